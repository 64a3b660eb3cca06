// What a browser does where the desktop differs (see ../desktop_host.cpp). The page's half of it
// is web/files.js, which fetches the files and keeps the data folder in IndexedDB.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "platform/file_store.h"
#include "platform/fonts.h"
#include "platform/report.h"
#include "platform/sdl_platform.h"

namespace latchkey {
namespace {

enum class FileState { kComing, kHere, kFailed };

// Asks for a file as the page names it, which comes before anything that was asked ahead.
EM_JS(int, want_file, (const char* path), { return Module.latchkey.want(UTF8ToString(path)); });
// The files, one a line, in the order wanted. They replace what was asked ahead before, unless
// they are the same. The first call also sends for the sounds.
EM_JS(void, ask_ahead, (const char* paths), { Module.latchkey.ahead(UTF8ToString(paths)); });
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

void step(void* launch) {
  try {
    if (!static_cast<SdlPlatform::Launch*>(launch)->step()) emscripten_cancel_main_loop();
  } catch (const std::exception& error) {
    report(error.what());
    emscripten_cancel_main_loop();
  }
}

// A hidden page gets no animation frames, so it is told of its hiding here, straight away.
EM_BOOL on_visibility(int /*event*/, const EmscriptenVisibilityChangeEvent* /*change*/,
                      void* launch) {
  step(launch);
  return EM_FALSE;
}

// One that failed to come is at hand all the same: reading it reports the problem.
bool at_hand(const std::string& page_file) {
  return want_file(page_file.c_str()) != static_cast<int>(FileState::kComing);
}

}  // namespace

bool SdlPlatform::run(const Stage& splash, Start start) {
  // The launch lasts as long as the page: the browser never ends it.
  auto* launch = new Launch(*this, splash, std::move(start));
  emscripten_set_visibilitychange_callback(launch, EM_FALSE, on_visibility);
  emscripten_set_main_loop_arg(step, launch, 0, EM_FALSE);
  return false;
}

std::unique_ptr<Store> SdlPlatform::make_store(std::string path) {
  return std::make_unique<BrowserStore>(std::move(path));
}

bool SdlPlatform::file_at_hand(const std::string& file) { return at_hand("assets/" + file); }

// The page keeps them in a folder of their own (web/files.js).
bool SdlPlatform::fonts_at_hand() {
  return at_hand(std::string("fonts/") + Fonts::kSansFile) &&
         at_hand(std::string("fonts/") + Fonts::kMonoFile);
}

bool SdlPlatform::pictures_at_hand(const Stage& stage) {
  bool all_here = true;
  for (const Shown& shown : stage.shown()) {
    const std::string& picture = shown.object->picture();
    if (!picture.empty()) all_here &= file_at_hand(picture);
  }
  // What is ahead waits until what is shown has come. It is what the desktop decodes ahead.
  if (!all_here) return false;
  std::string paths;
  for (const std::string& path : stage.pictures_in_reach()) paths += path + '\n';
  ask_ahead(paths.c_str());
  return true;
}

bool SdlPlatform::sound_at_hand(std::string_view sound) {
  return file_at_hand("sounds/" + std::string(sound) + ".ogg");
}

}  // namespace latchkey
