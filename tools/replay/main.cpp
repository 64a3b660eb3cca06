/*
 * Runs a replay script from a file or from standard input and prints what its lines return. A
 * missing argument counts as `-`, which means standard input. Whatever throws on the way, from a
 * bad argument to a failed expectation, ends in one message on standard error and a failing exit
 * status.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "platform/camera.h"
#include "platform/folders.h"
#include "platform/images.h"
#include "replay/replay.h"
#include "runtime/file_error.h"

namespace latchkey {
namespace {

constexpr const char* kUsage =
    "usage: latchkey-replay [FILE]\n"
    "Plays the game without a window, by the commands in FILE or on standard input:\n"
    "  tap NAME | tap X Y | wait MS | activate | deactivate | level N\n"
    "  expect [not] WHAT... | shot FILE.png | state\n";

void play(std::istream& script, const std::string& name) {
  const Folders folders = find_folders();
  Replay replay(load_game_layout(folders.assets));
  // Built at the first `shot`, so a script without one never sets up a camera. The lambda refers
  // to these locals, which outlast its calls because they all happen inside `replay.run`.
  std::optional<Camera> camera;
  replay.set_camera([&](const std::string& file) {
    if (!camera) camera.emplace(folders);
    save_png(camera->shoot(replay.stage(), replay.platform().banner), file);
  });
  replay.run(script, name, std::cout);
}

void play_file(const std::string& path) {
  std::ifstream file(path);
  // On some systems a directory opens as a stream without an error, so it is ruled out separately.
  if (!file || std::filesystem::is_directory(path)) throw FileError(path, "cannot be opened");
  play(file, path);
}

}  // namespace
}  // namespace latchkey

int main(int argc, char** argv) try {
  const std::string argument = argc > 1 ? argv[1] : "-";
  if (argc > 2) throw std::runtime_error("latchkey-replay takes one file; try --help");
  if (argument == "--help") {
    std::cout << latchkey::kUsage;
  } else if (argument == "-") {
    latchkey::play(std::cin, "stdin");
  } else {
    latchkey::play_file(argument);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
