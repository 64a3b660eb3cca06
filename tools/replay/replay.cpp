/*
 * Turns script lines into actions on the game and reports on their results. `run` hands each line
 * to `run_line`, which answers `state`, `expect` and `shot` itself and passes other commands to
 * `act`. The platform's record of sounds and pages only grows during this, so a `Mark` of its
 * lengths is enough to tell later what is new. Two marks are kept apart: one moves with each
 * action and serves `expect`, the other moves with each `state`.
 */
#include "replay/replay.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "replay/expectations.h"

namespace latchkey {
namespace {

// Called while `game_` is being initialised, so the progress is in the store before the game can
// read it. It goes into `flushed` as well, or a restart before the first flush would find nothing.
HeadlessPlatform& with_progress(HeadlessPlatform& platform, MemoryStore::Keys progress) {
  platform.store.keys = progress;
  platform.store.flushed = std::move(progress);
  return platform;
}

// A test may have emptied the record since `start` was taken.
std::vector<std::string> tail(const std::vector<std::string>& record, std::size_t start) {
  return {record.begin() + static_cast<std::ptrdiff_t>(std::min(start, record.size())),
          record.end()};
}

}  // namespace

Replay::Replay(Layout layout, MemoryStore::Keys progress)
    : stage_(std::move(layout)),
      game_(with_progress(platform_, std::move(progress)), stage_, timers_) {}

void Replay::set_camera(std::function<void(const std::string&)> camera) {
  camera_ = std::move(camera);
}

std::string Replay::run_line(std::string_view line) {
  Words words(line);
  if (words.empty()) return {};
  const std::string command = words.word();
  if (command == "state") {
    words.end();
    // The exchange returns the old mark and sets the new one. With 3 sounds at the last `state`
    // and 5 now, the last two are printed; the first `state` reaches back to the launch.
    return state_json(stage_, since(std::exchange(last_state_, mark()))) + "\n";
  }
  if (command == "expect") {
    check_expectation(words, stage_, platform_.store, since(last_action_));
  } else if (command == "shot") {
    if (words.empty()) throw std::runtime_error("shot needs a file name");
    if (camera_) camera_(words.rest());
  } else {
    // Set before the action, so that `expect` sees what the action itself caused. A `wait` counts
    // too: after `tap` and then `wait`, the sounds of the tap are no longer among the latest.
    last_action_ = mark();
    act(command, words);
    words.end();
  }
  return {};
}

void Replay::act(const std::string& command, Words& words) {
  if (command == "tap") {
    const Point point = tap_point(words);
    stage_.press(point);
    stage_.release(point);
  } else if (command == "wait") {
    const std::chrono::milliseconds span(words.whole_number());
    if (span.count() < 0) throw std::runtime_error("the clock only goes forward");
    // Moves the game's clock by hand, so no real time is spent waiting.
    timers_.advance_to(timers_.now() + span);
  } else if (command == "activate") {
    game_.activate();
  } else if (command == "deactivate") {
    game_.deactivate();
  } else if (command == "level") {
    const int level = words.whole_number();
    if (!stage_.layout().has_label("level_" + std::to_string(level))) {
      throw std::runtime_error("there is no level " + std::to_string(level));
    }
    game_.jump_to_level(level);
  } else {
    throw std::runtime_error("unknown command \"" + command + '"');
  }
}

Point Replay::tap_point(Words& words) const {
  // Braces evaluate from left to right, so the first number is X; a call with parentheses would
  // not promise that.
  if (words.at_number()) return {words.number(), words.number()};
  const std::string name = words.word();
  if (const auto point = find_tap(stage_, name)) return *point;
  throw std::runtime_error("no tap reaches " + name + " on screen " +
                           std::to_string(stage_.root().view()));
}

void Replay::run(std::istream& script, const std::string& name, std::ostream& out) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Blank lines and comments count too, so the number in an error matches the script.
    ++number;
    try {
      // Flushed after each line, so that a program driving the replay through a pipe gets each
      // answer before it sends the next command.
      out << run_line(line) << std::flush;
    } catch (const std::exception& error) {
      throw std::runtime_error(name + ":" + std::to_string(number) + ": " + error.what());
    }
  }
}

std::string Replay::run(const std::string& script) {
  std::istringstream lines(script);
  std::ostringstream out;
  run(lines, "script", out);
  return out.str();
}

Replay::Mark Replay::mark() const {
  return {platform_.recorded_audio.sounds.size(), platform_.recorded_browser.pages.size()};
}

Effects Replay::since(Mark mark) const {
  return {tail(platform_.recorded_audio.sounds, mark.sounds),
          tail(platform_.recorded_browser.pages, mark.pages)};
}

}  // namespace latchkey
