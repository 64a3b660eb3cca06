// Turns replay scripts into what a player does in a window of the given size: the playthroughs one
// after another, from the splash screen of a game with everything unlocked, as often as asked.
// Usage: bench-clicks WIDTH HEIGHT PASSES FILE.play...
//
// It prints a line for each thing done:
//   click X Y CHANGES NEW  a click at that pixel; CHANGES is 1 if a frame follows, NEW is 1 if it
//                          shows a view not seen before in the pass
//   wait MS                time to let pass
//   pass N                 the Nth pass begins
//   play NAME              the playthrough of that name begins
//   store KEY              before the launch, the progress that unlocks everything
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/news.h"
#include "platform/folders.h"
#include "platform/viewport.h"
#include "replay/observe.h"
#include "replay/replay.h"
#include "rooms/catalogue.h"
#include "runtime/file_error.h"

namespace latchkey {
namespace {

// From the end of one level or the middle of it to the level select, and on.
constexpr const char* kWaysToTheLevels[] = {"menu_btn", "menuwin_btn", "ratelater_btn", "play_btn"};
constexpr const char* kSplashWait = "wait 3000";

class Player {
 public:
  Player(PixelSize window, const MemoryStore::Keys& progress)
      : viewport_(window), replay_(load_game_layout(find_folders().assets), progress) {
    wait(kSplashWait);
  }

  void pass(int number, const std::vector<std::string>& scripts) {
    std::cout << "pass " << number << '\n';
    pictures_.forget();
    for (const std::string& path : scripts) play(path);
  }

 private:
  void play(const std::string& path) {
    std::ifstream script(path);
    if (!script) throw FileError(path, "cannot be opened");
    std::cout << "play " << std::filesystem::path(path).stem().string() << '\n';
    for (std::string line; std::getline(script, line);) {
      if (Words words(line); words.skip("tap")) {
        click(replay_.tap_point(words));
      } else if (words.skip("level")) {
        go_to_level(words.whole_number());
      } else if (words.skip("wait")) {
        wait(line);
      }
    }
  }

  void go_to_level(int level) {
    const std::string button = "selectlvl_btn" + std::to_string(level);
    for (int step = 0; !find_tap(replay_.stage(), button); ++step) {
      const char* const* way = std::ranges::find_if(kWaysToTheLevels, [&](const char* name) {
        return find_tap(replay_.stage(), name).has_value();
      });
      if (way == std::end(kWaysToTheLevels) || step == 5) {
        throw std::runtime_error("no way to level " + std::to_string(level));
      }
      click(*find_tap(replay_.stage(), *way));
    }
    click(*find_tap(replay_.stage(), button));
    replay_.run_line("expect screen level_" + std::to_string(level));
  }

  void click(Point point) {
    const SDL_Point pixel = pixel_for(point);
    // The game sees the pixel, so that is what is played here too.
    const Point seen = seen_at(pixel);
    replay_.stage().press(seen);
    replay_.stage().release(seen);
    const News news = pictures_.take_news(replay_.stage());
    std::cout << "click " << pixel.x << ' ' << pixel.y << ' ' << news.changed << ' '
              << news.view.has_value() << '\n';
  }

  // The pixel nearest the point that hits what the point hits. A point picked near the edge of a
  // hotspot may round to a pixel on its neighbour, and the game would go another way.
  [[nodiscard]] SDL_Point pixel_for(Point point) {
    constexpr int kReach = 2;
    const SDL_Rect nearest = viewport_.to_pixels(Area{point, 0, 0, 0});
    const Object* target = replay_.stage().hit_test(point);
    for (int ring = 0; ring <= kReach; ++ring) {
      for (int dy = -ring; dy <= ring; ++dy) {
        for (int dx = -ring; dx <= ring; ++dx) {
          const SDL_Point pixel{nearest.x + dx, nearest.y + dy};
          if (replay_.stage().hit_test(seen_at(pixel)) == target) return pixel;
        }
      }
    }
    throw std::runtime_error("no pixel near the tap reaches what it reaches");
  }

  [[nodiscard]] Point seen_at(SDL_Point pixel) const {
    return viewport_.to_stage({static_cast<double>(pixel.x), static_cast<double>(pixel.y)});
  }

  void wait(const std::string& line) {
    replay_.run_line(line);
    pictures_.take_news(replay_.stage());
    std::cout << line << '\n';
  }

  Viewport viewport_;
  Replay replay_;
  Pictures pictures_;
};

void print_clicks(PixelSize window, int passes, const std::vector<std::string>& scripts) {
  MemoryStore::Keys progress;
  for (int level = 1; level <= kLevelCount; ++level) {
    progress.insert("level" + std::to_string(level));
    progress.insert("tut" + std::to_string(level));
  }
  for (const std::string& key : progress) std::cout << "store " << key << '\n';
  Player player(window, progress);
  for (int pass = 1; pass <= passes; ++pass) player.pass(pass, scripts);
}

}  // namespace
}  // namespace latchkey

int main(int argc, char** argv) try {
  if (argc < 5) throw std::runtime_error("usage: bench-clicks WIDTH HEIGHT PASSES FILE.play...");
  latchkey::print_clicks({std::stoi(argv[1]), std::stoi(argv[2])}, std::stoi(argv[3]),
                         {argv + 4, argv + argc});
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
