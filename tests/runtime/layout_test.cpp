/*
 * Merges JSON layout texts into one Layout and looks at the outcome from both sides. A good second
 * file must add to the first one's objects, while a bad one must be refused with a FileError that
 * gives its name and the cause on a single line. Both tests start from the same small shell, whose
 * label, answer and clip the later files extend or contradict.
 */
#include "runtime/layout.h"

#include <gmock/gmock.h>

#include <string>

#include "runtime/file_error.h"
#include "runtime/stage.h"

namespace latchkey {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

Layout shell() {
  Layout layout;
  layout.add_text(R"({"labels": {"mm": 5}, "answers": {"dial": ["1", "2"]}, "objects": [
    {"kind": "clip", "name": "examine", "views": [[1, 9]], "box": [0, 0, 9, 9], "layer": 40}]})",
                  "shell.json");
  return layout;
}

TEST(LayoutTest, FilesMergeByLayerAndIntoEachOthersClips) {
  Layout layout = shell();
  layout.add_text(R"({
    "objects": [{"kind": "picture", "name": "room", "views": [7], "box": [0, 0, 9, 9], "aim": [4, 5]}],
    "inside": {"examine": [{"kind": "button", "name": "use", "views": [74], "box": [0, 0, 9, 9]}]}})",
                  "room.json");
  EXPECT_THAT(layout.answer("dial"), testing::ElementsAre("1", "2"));

  Stage stage(layout);
  // The examine clip spans views 1 to 9, yet that alone does not make 6 a view of the root; 7 is
  // one through the room picture.
  EXPECT_FALSE(stage.root().has_view(6));
  stage.root().show(7);
  // View 74 exists in the clip only through the second file's "inside" part.
  stage.root().get_clip("examine").show(74);
  std::string order;
  for (const Shown& shown : stage.shown()) order += shown.object->name() + " ";
  // The room picture was added last but has no layer of its own, so it lies beneath the clip at
  // layer 40. The clip's own content follows the clip.
  EXPECT_EQ(order, "room examine use ");
}

TEST(LayoutTest, ABadFileIsNamedInOneLine) {
  // `more` comes last in the object, so a key repeated there, such as "kind" or "views", takes the
  // place of the one before it.
  const auto button = [](const std::string& more) {
    return R"({"objects": [{"kind": "button", "views": [1], "box": [0, 0, 9, 9], )" + more + "}]}";
  };
  std::string nested_clips;
  constexpr int kDepth = 100'000;
  for (int depth = 0; depth < kDepth; ++depth) {
    nested_clips += R"({"kind": "clip", "views": [1], "box": [0, 0, 9, 9], "objects": [)";
  }
  // The brackets are all closed again, so that the depth is at fault and not the syntax.
  for (int depth = 0; depth < kDepth; ++depth) nested_clips += "]}";
  // Each pair holds a file's text and a part of the message it must cause. The label 6 and the
  // answer "3" are bad only because the shell already gives 5 and "1", "2".
  const std::pair<std::string, std::string> cases[] = {
      {"", "parse error"},
      {"{\"objects\": [\n{\"kind\"", "parse error"},
      {"[]", "an object"},
      {R"({"objects": [{"kind": "button", "views": [1]}]})", "box"},
      {R"({"labels": {"mm": 6}})", "mm"},
      {R"({"answers": {"dial": ["3"]}})", "dial"},
      {R"({"inside": {"nowhere": []}})", "nowhere"},
      {button(R"("kind": "lever")"), "lever"},
      {button(R"("views": [[9, 2]])"), "views"},
      {button(R"("hit": [0, 0, -1, 9], "name": "door")"), "door"},
      {button(R"("tint": "#12345g")"), "#rrggbb"},
      {button(R"("slot": 7)"), "slot"},
      {button(R"("aim": [4])"), "a point"},
      {button(R"("visible": "yes")"), "visible"},
      {button(R"("colur": "#ffffff")"), "colur"},
      {button(R"("when": ["ilock_08", 3])"), "flag"},
      {button(R"("pictures": [{"picture": "b.webp"}])"), "the flags that show it"},
      {button(R"("pictures": [{"picture": "b.webp", "if": ["ilock_08"]}])"), "picture, when"},
      {R"({"objects": [)" + std::string(200'000, '[') + std::string(200'000, ']') + "]}", "deep"},
      {R"({"objects": [)" + nested_clips + "]}", "deep"},
  };
  for (const auto& bad : cases) {
    // A fresh shell for each case keeps what one bad file may have merged out of the next.
    EXPECT_THAT([&] { shell().add_text(bad.first, "bad.json"); },
                testing::ThrowsMessage<FileError>(
                    AllOf(StartsWith("bad.json: "), HasSubstr(bad.second), Not(HasSubstr("\n")))))
        << bad.first;
  }
}

}  // namespace
}  // namespace latchkey
