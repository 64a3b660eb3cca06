// Plays replay scripts twice over in a real window, and prints its measurements as JSON.
// Usage: bench-taps FILE.play...
#include <SDL_image.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/mixer.h"
#include "platform/painter.h"
#include "platform/window.h"
#include "replay/replay.h"
#include "runtime/file_error.h"

namespace latchkey {
namespace {

double seconds_for(const auto& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long peak_resident_bytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024;
}

// Less the freed blocks that the allocator keeps at hand, which vary by a picture or two.
long held_bytes() {
  malloc_trim(0);
  long mapped = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// As against an item's icon or a puzzle's piece.
bool is_view(const Area& box) { return box.height == kStageHeight && box.width > box.height; }

// In seconds.
struct Samples {
  std::vector<double> rules;   // of every tap
  std::vector<double> frames;  // from a tap to the finished frame of a new view
  std::vector<double> floors;  // for each of those, its picture alone
};

class Bench {
 public:
  Bench() {
    if (!mixer_.loop("sndmusic", 1)) throw std::runtime_error("there is no sound");
  }

  // Leaves out the frames that bring no new picture: they tell nothing and would double the time.
  void pass(const std::vector<std::string>& scripts, Samples* samples) {
    samples_ = samples;
    seen_.clear();
    for (const std::string& script : scripts) play(script);
  }

 private:
  struct News {
    bool any_picture = false;
    std::optional<Shown> view;
  };

  void play(const std::string& path) {
    std::ifstream script(path);
    if (!script) throw FileError(path, "cannot be opened");
    Replay replay(load_game_layout(folders_.assets));
    painter_.offer_creative(replay.platform().banner);
    for (std::string line; std::getline(script, line);) {
      SDL_PumpEvents();
      if (Words words(line); words.skip("tap")) {
        tap(replay, replay.tap_point(words));
      } else if (!words.skip("expect")) {
        replay.run_line(line);
        if (take_news(replay.stage()).any_picture) draw(replay);
      }
    }
  }

  void tap(Replay& replay, Point point) {
    auto& sounds = replay.platform().recorded_audio.sounds;
    sounds.clear();
    const double rules = seconds_for([&] {
      replay.stage().press(point);
      replay.stage().release(point);
    });
    const News news = take_news(replay.stage());
    std::erase(sounds, "sndmusic");
    const double output = seconds_for([&] {
      for (const std::string& sound : sounds) mixer_.play(sound);
      if (news.any_picture) draw(replay);
    });

    if (!samples_) return;
    samples_->rules.push_back(rules);
    if (!news.view) return;
    samples_->frames.push_back(rules + output);
    samples_->floors.push_back(seconds_for([&] { draw_alone(*news.view); }));
  }

  News take_news(const Stage& stage) {
    News news;
    for (const Shown& shown : stage.shown()) {
      const std::string& picture = shown.object->layout().picture;
      if (picture.empty() || !seen_.insert(picture).second) continue;
      news.any_picture = true;
      if (is_view(shown.box) && !news.view) news.view = shown;
    }
    return news;
  }

  void draw(Replay& replay) {
    painter_.paint(replay.stage(), replay.platform().banner);
    SDL_RenderPresent(&window_.renderer());
  }

  void draw_alone(const Shown& view) {
    SDL_Renderer* renderer = &window_.renderer();
    const std::string path = folders_.assets + "/" + view.object->layout().picture;
    const Texture picture(checked(IMG_LoadTexture(renderer, path.c_str()), "load a picture"));
    const SDL_Rect box = Viewport(painter_.screen_size()).to_pixels(view.box);
    SDL_RenderCopy(renderer, picture.get(), nullptr, &box);
    SDL_RenderPresent(renderer);
  }

  Folders folders_ = find_folders();
  Window window_{folders_.assets + "/shell/icon.png"};
  Painter painter_{window_.renderer(), folders_};
  Mixer mixer_{folders_.assets + "/sounds"};
  std::set<std::string> seen_;
  Samples* samples_ = nullptr;  // null while nothing is recorded
};

nlohmann::json measure(const std::vector<std::string>& scripts) {
  Bench bench;
  Samples samples;
  bench.pass(scripts, &samples);
  const long after_one_pass = held_bytes();
  bench.pass(scripts, nullptr);
  const long after_two = held_bytes();
  return {{"rules", samples.rules},
          {"frames", samples.frames},
          {"floors", samples.floors},
          {"peak", peak_resident_bytes()},
          {"held", {after_one_pass, after_two}}};
}

}  // namespace
}  // namespace latchkey

int main(int argc, char** argv) try {
  std::cout << latchkey::measure({argv + 1, argv + argc}) << '\n';
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
