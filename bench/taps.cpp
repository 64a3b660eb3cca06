// Plays replay scripts in a real window of the given size, and prints its measurements as JSON.
// Memory is measured in the game itself, clicked in its window.
// Usage: bench-taps WIDTH HEIGHT FILE.play...

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/floor.h"
#include "bench/news.h"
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

// In seconds.
struct Samples {
  std::vector<double> rules;   // of every tap
  std::vector<double> frames;  // from a tap to the finished frame of a new view
  std::vector<double> floors;  // for each of those, its picture alone
  // For each of those, where its time went: the game's painting, which waits for any picture not
  // decoded ahead and makes the textures, and the present; then the same frame painted again, when
  // all is uploaded, and the least that a frame needs at that size: a clear, a copy of a texture
  // already made, and a present.
  std::vector<double> paints;
  std::vector<double> presents;
  std::vector<double> repaints;
  std::vector<double> least;
  std::vector<std::string> views;
};

class Bench {
 public:
  Bench(int width, int height) {
    if (!mixer_.loop("sndmusic", 1)) throw std::runtime_error("there is no sound");
    SDL_SetWindowSize(SDL_RenderGetWindow(&window_.renderer()), width, height);
    // The X server answers in its own time.
    for (int tries = 0; painter_.screen_size().width != width; ++tries) {
      if (tries == 100) throw std::runtime_error("the window keeps its size");
      SDL_Delay(10);
      SDL_PumpEvents();
    }
  }

  [[nodiscard]] std::string renderer() const {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(&window_.renderer(), &info);
    return info.name;
  }

  // Draws whenever the stage has changed, as the game does, but times only the taps that bring a
  // view not seen before.
  void pass(const std::vector<std::string>& scripts, Samples& samples) {
    samples_ = &samples;
    for (const std::string& script : scripts) play(script);
  }

 private:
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
        if (pictures_.take_news(replay.stage()).changed) draw(replay);
      }
      look_at_screen();
    }
  }

  void tap(Replay& replay, Point point) {
    auto& sounds = replay.platform().recorded_audio.sounds;
    sounds.clear();
    const double rules = seconds_for([&] {
      replay.stage().press(point);
      replay.stage().release(point);
    });
    const News news = pictures_.take_news(replay.stage());
    std::erase(sounds, "sndmusic");
    double paint = 0;
    double present = 0;
    const double output = seconds_for([&] {
      for (const std::string& sound : sounds) mixer_.play(sound);
      if (news.changed) std::tie(paint, present) = draw(replay);
    });

    samples_->rules.push_back(rules);
    if (!news.view) return;
    samples_->frames.push_back(rules + output);
    samples_->paints.push_back(paint);
    samples_->presents.push_back(present);
    // Painting again moves the cache on a frame, so only when asked.
    if (repaint_) {
      samples_->repaints.push_back(seconds_for([&] { draw(replay); }));
      samples_->views.push_back(news.view->object->layout().picture);
    }
    samples_->floors.push_back(draw_alone(*news.view));
  }

  // As a player does before the next tap, while what it may show is made ready.
  void look_at_screen() {
    while (painter_.prepare_ahead()) SDL_Delay(1);
  }

  // The seconds that the painting and the present took.
  std::pair<double, double> draw(Replay& replay) {
    return {seconds_for([&] { painter_.paint(replay.stage(), replay.platform().banner); }),
            seconds_for([&] { SDL_RenderPresent(&window_.renderer()); })};
  }

  // Returns the floor of the tap: the view decoded and shown alone. The least frame, its copy
  // shown again, is timed apart, so that it is not counted in the floor too.
  double draw_alone(const Shown& view) {
    SDL_Renderer* renderer = &window_.renderer();
    const std::string path = folders_.assets + "/" + view.object->layout().picture;
    const SDL_Rect box = Viewport(painter_.screen_size()).to_pixels(view.box);
    Texture picture;
    const double floor = seconds_for([&] {
      picture.reset(floor::load_view(renderer, path.c_str()));
      if (!floor::show(renderer, picture.get(), &box)) throw FileError(path, "cannot be drawn");
    });
    samples_->least.push_back(seconds_for([&] { floor::show(renderer, picture.get(), &box); }));
    return floor;
  }

  Folders folders_ = find_folders();
  Window window_{folders_.assets + "/shell/icon.png"};
  Painter painter_{window_.renderer(), folders_};
  Mixer mixer_{folders_.assets + "/sounds"};
  Pictures pictures_;
  Samples* samples_ = nullptr;  // of the pass being played
  bool repaint_ = SDL_getenv("BENCH_REPAINT") != nullptr;
};

nlohmann::json measure(int width, int height, const std::vector<std::string>& scripts) {
  Bench bench(width, height);
  Samples samples;
  bench.pass(scripts, samples);
  return {
      {"rules", samples.rules},   {"frames", samples.frames},     {"floors", samples.floors},
      {"paints", samples.paints}, {"presents", samples.presents}, {"repaints", samples.repaints},
      {"least", samples.least},   {"views", samples.views},       {"renderer", bench.renderer()}};
}

}  // namespace
}  // namespace latchkey

int main(int argc, char** argv) try {
  if (argc < 4) throw std::runtime_error("usage: bench-taps WIDTH HEIGHT FILE.play...");
  std::cout << latchkey::measure(std::stoi(argv[1]), std::stoi(argv[2]), {argv + 3, argv + argc})
            << '\n';
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
