/*
 * Builds a small layout from JSON text and runs a Room on it, with the test object itself serving
 * as the room's shell. The fragments that entry() and entries() return each start with a comma, so
 * they can be joined freely; layout_with() drops the first comma, wraps the rest in brackets and
 * hands the boxes out. Taps go through the stage, and the sounds they cause gather in one list
 * that the next tap clears.
 */
#include "tests/rooms/test_room.h"

#include <nlohmann/json.hpp>

#include "rooms/common/names.h"

namespace latchkey {
namespace {

using Json = nlohmann::json;

// Puts the objects side by side, so that none covers another.
void spread(Json& objects, int& column) {
  for (Json& object : objects) {
    // The nested call carries on with the same counter: the two slots take columns 0 and 1, the
    // examine clip 2 and its close button 3, so a test's first object starts at x = 40.
    object["box"] = {10 * column++, 0, 10, 10};
    if (object.contains("objects")) spread(object["objects"], column);
  }
}

Layout layout_with(const std::string& objects, const std::string& answer) {
  const std::string frame = entries("button", "invplace_btn#", 2, R"("views": [1, 2, 3])") +
                            entry("clip", "examine_mc",
                                  R"("views": [1, 2, 3], "visible": false,
               "objects": [{"kind": "button", "name": "close1_btn", "views": [1, 2, 3]}])");
  Json file{{"objects", Json::parse("[" + (frame + objects).substr(1) + "]")}};
  if (!answer.empty()) file["answers"]["answer"] = Json::parse("[" + answer + "]");
  int column = 0;
  spread(file["objects"], column);
  Layout layout;
  layout.add_text(file.dump(), "test");
  return layout;
}

}  // namespace

std::string entry(const std::string& kind, const std::string& name, const std::string& more) {
  Json object{{"kind", kind}, {"name", name}, {"views", {1}}};
  // Keys in `more` win over the defaults, so "views" given there replaces view 1.
  object.update(Json::parse("{" + more + "}"));
  return "," + object.dump();
}

std::string entries(const std::string& kind, const std::string& pattern, int count,
                    const std::string& more) {
  std::string all;
  for (int number = 1; number <= count; ++number)
    all += entry(kind, numbered(pattern, number), more);
  return all;
}

TestWorld::TestWorld(const std::string& objects, const std::string& answer)
    : stage(layout_with(objects, answer)) {}

TestRoom::TestRoom(const std::string& objects, const std::string& answer)
    : TestWorld(objects, answer), Room({stage, timers, inventory, examine, *this}) {
  // Starting on screen 3 makes begin() a real change of screen. The hook is set afterwards, so
  // this first showing does not pass through it to enter().
  show(3);
  stage.on_any_view([this](Clip& entered) { enter(entered); });
}

std::vector<Sound> TestRoom::tap(const std::string& name) {
  sounds.clear();
  // The middle is taken before the press, as a handler may remove the object.
  const Point middle = object(name).area().middle;
  stage.press(middle);
  stage.release(middle);
  return sounds;
}

std::vector<Sound> TestRoom::tap(const std::string& pattern, std::initializer_list<int> numbers) {
  // An empty list taps nothing and returns the sounds of an earlier tap.
  for (const int number : numbers) tap(numbered(pattern, number));
  return sounds;
}

int TestRoom::shown_closeup() const {
  const Clip& view = clip("examine_mc");
  return view.visible() ? view.view() : 0;
}

}  // namespace latchkey
