// A room without the game around it, on a layout of a few lines.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "inventory/examine_view.h"
#include "inventory/inventory.h"
#include "rooms/common/room.h"
#include "runtime/stage.h"
#include "runtime/timers.h"

namespace latchkey {

// The stage of a TestRoom: screens 1 to 3, close-ups 2 and 3, and slots 1 and 2.
struct TestWorld : Shell {
  TestWorld(const std::string& objects, const std::string& answer);

  void play(Sound sound) override { sounds.push_back(sound); }
  void complete_level() override {}
  [[nodiscard]] Destination after_level() const override { return {"", 3}; }

  Stage stage;
  Timers timers;
  Inventory inventory{stage.root()};
  ExamineView examine{stage};
  std::vector<Sound> sounds;
};

class TestRoom : private TestWorld, public Room {
 public:
  // `objects` is a list of layout entries without its brackets, and `answer` likewise lists the
  // answer that is called "answer".
  explicit TestRoom(const std::string& objects, const std::string& answer = "");

  using Room::alias;
  using Room::flag;
  using Room::item;
  using Room::on;
  using Room::on_enter;

  // Enters screen 1, once the handlers are declared.
  void begin() { show(1); }
  // Taps through the hit test and returns the sounds of the last tap.
  std::vector<Sound> tap(const std::string& name);
  std::vector<Sound> tap(const std::string& pattern, std::initializer_list<int> numbers);

  [[nodiscard]] int screen() const { return stage.root().view(); }
  // 0 while the examine view is hidden.
  [[nodiscard]] int shown_closeup() const;
};

// Layout entries, each in a place of its own. `more` adds keys or replaces them.
[[nodiscard]] std::string entry(const std::string& kind, const std::string& name,
                                const std::string& more = "");
[[nodiscard]] std::string entries(const std::string& kind, const std::string& pattern, int count,
                                  const std::string& more = "");

}  // namespace latchkey
