// The real game on the real layouts, driven by text commands (docs/replay.md).
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "replay/headless_platform.h"
#include "replay/observe.h"
#include "replay/words.h"
#include "runtime/stage.h"
#include "runtime/timers.h"
#include "shell/game_stage.h"

namespace latchkey {

class Replay {
 public:
  // Launches the game, with `progress` in its store. It stands on the splash screen.
  explicit Replay(Layout layout, MemoryStore::Keys progress = {});

  // Carries out one line and returns what it prints. Throws if the line fails.
  std::string run_line(std::string_view line);
  // Runs line after line. Throws std::runtime_error with "NAME:LINE: what is wrong".
  void run(std::istream& script, const std::string& name, std::ostream& out);
  // The same for lines held in a text; returns what they print.
  std::string run(const std::string& script);

  // Where `tap` would tap, given the words that follow it.
  [[nodiscard]] Point tap_point(Words& words) const;

  // Without one, `shot` does nothing.
  void set_camera(std::function<void(const std::string& file)> camera);

  [[nodiscard]] HeadlessPlatform& platform() { return platform_; }
  [[nodiscard]] Stage& stage() { return stage_; }
  [[nodiscard]] GameStage& game() { return game_; }

 private:
  // How much of the platform's record had been written at some moment.
  struct Mark {
    std::size_t sounds = 0;
    std::size_t pages = 0;
  };

  void act(const std::string& command, Words& words);
  [[nodiscard]] Mark mark() const;
  [[nodiscard]] Effects since(Mark mark) const;

  HeadlessPlatform platform_;
  Stage stage_;
  Timers timers_;
  GameStage game_;
  std::function<void(const std::string&)> camera_;
  Mark last_state_;
  Mark last_action_;
};

}  // namespace latchkey
