// What a browser does where the desktop differs (see ../desktop_host.cpp). The page's half of it
// is web/files.js, which fetches the files and keeps the data folder in IndexedDB.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_store.h"
#include "platform/report.h"
#include "platform/sdl_platform.h"

namespace latchkey {
namespace {

enum class FileState { kComing, kHere, kFailed };

// Asks for a file of the assets folder, which comes before anything that was asked ahead.
EM_JS(int, want_file, (const char* path), { return Module.latchkey.want(UTF8ToString(path)); });
// The files, one a line, in the order wanted. They replace what was asked ahead before. The first
// call also sends for the sounds.
EM_JS(void, ask_ahead, (const char* paths),
      { Module.latchkey.ahead(UTF8ToString(paths).split("\n")); });
EM_JS(void, keep_data_folder, (), { Module.latchkey.keepDataFolder(); });

// The store's file is in memory; each flush copies the data folder to the browser's storage.
class BrowserStore final : public Store {
 public:
  explicit BrowserStore(std::string path) : file_(std::move(path)) {}

  [[nodiscard]] std::size_t size() const override { return file_.size(); }
  [[nodiscard]] bool read(std::string_view key) const override { return file_.read(key); }
  void write(std::string_view key) override { file_.write(key); }
  void flush() override {
    file_.flush();
    keep_data_folder();
  }

 private:
  FileStore file_;
};

void step(void* loop) {
  try {
    if (!static_cast<SdlPlatform::Loop*>(loop)->step()) emscripten_cancel_main_loop();
  } catch (const std::exception& error) {
    report(error.what());
    emscripten_cancel_main_loop();
  }
}

// A hidden page gets no animation frames, so it is told of its hiding here, straight away.
EM_BOOL on_visibility(int /*event*/, const EmscriptenVisibilityChangeEvent* /*change*/,
                      void* loop) {
  step(loop);
  return EM_FALSE;
}

}  // namespace

bool SdlPlatform::run(Stage& stage, Timers& timers, const ActivityHandler& on_activity) {
  // The loop lasts as long as the page: the browser never ends it.
  auto* loop = new Loop(*this, stage, timers, on_activity);
  emscripten_set_visibilitychange_callback(loop, EM_FALSE, on_visibility);
  emscripten_set_main_loop_arg(step, loop, 0, EM_FALSE);
  return false;
}

std::unique_ptr<Store> SdlPlatform::make_store(std::string path) {
  return std::make_unique<BrowserStore>(std::move(path));
}

bool SdlPlatform::pictures_at_hand(const Stage& stage) {
  bool at_hand = true;
  for (const Shown& shown : stage.shown()) {
    const std::string& picture = shown.object->layout().picture;
    // One that failed to come is at hand all the same: reading it reports the problem.
    if (!picture.empty()) {
      at_hand &= want_file(picture.c_str()) != static_cast<int>(FileState::kComing);
    }
  }
  // What is ahead waits until what is shown has come. It is what the desktop decodes ahead.
  static std::optional<std::vector<std::string>> asked;
  if (!at_hand) return false;
  if (std::vector<std::string> in_reach = stage.pictures_in_reach(); in_reach != asked) {
    asked = std::move(in_reach);
    std::string paths;
    for (const std::string& path : *asked) paths += path + '\n';
    ask_ahead(paths.c_str());
  }
  return true;
}

bool SdlPlatform::sound_at_hand(std::string_view sound) {
  const std::string file = "sounds/" + std::string(sound) + ".ogg";
  return want_file(file.c_str()) != static_cast<int>(FileState::kComing);
}

}  // namespace latchkey
