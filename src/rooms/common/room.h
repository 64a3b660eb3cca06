// All that a room's source file needs (docs/making-a-room.md).
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "inventory/item.h"
#include "rooms/common/names.h"
#include "rooms/common/puzzles.h"
#include "rooms/common/scene.h"
#include "rooms/common/shapes.h"
#include "rooms/common/step.h"

namespace latchkey {

// The rules of a run of screens. The layout says which hotspots stand where; the room says what
// each does.
class Room : public Scene {
 public:
  explicit Room(const World& world);
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;
  virtual ~Room();

  // Forgets all that has been played.
  virtual void reset() {}
  // A screen of the room, a close-up or a clip on either has entered a view.
  void enter(Clip& entered);
  // The player is about to leave by the menu button.
  void leave_for_menu();

  // The name of the hotspot's handler; empty if it has none.
  [[nodiscard]] std::string handler_of(std::string_view hotspot) const;
  [[nodiscard]] std::vector<std::string> handler_names() const;

 protected:
  void item(const char* button, Item& state, const ItemVariant& variant);

  // "f15_swing" handles the hotspot "s15_swing" wherever it stands, and "f11_lock#" handles
  // "s11_lock1", "s11_lock2" and so on.
  void on(const char* handler, const Step& step);
  void on(std::initializer_list<const char*> handlers, const Step& step);
  // Gives hotspots a handler of another name. A full name holds over a pattern.
  void alias(const char* hotspot, const char* handler);
  void alias(std::initializer_list<const char*> hotspots, const char* handler);

  void on_enter(int screen, const Step& step);
  // Runs on entering any screen, close-up or view of a clip on which this object stands.
  void on_enter(const char* object, const Step& step);
  // An overlay is a picture of a change, laid hidden over the views that show the changed thing
  // from afar, such as a mask; from the first entry on which `made` holds, it shows.
  void overlay_when(const char* object, Condition made);
  // Names a room state flag by which the layout shows pictures, as "ilock_08". An item's picked-up
  // and used flags are named by item(), as "sd2_pos_08" and "sd2_test_08".
  void flag(const char* name, const bool& value);
  // For a screen on which an item is out of the bar until the way back returns it: the menu button
  // must do the same, or the item would be lost.
  void on_menu(int screen, const Step& step);

 private:
  template <typename Value>
  using ByName = std::map<std::string, Value, std::less<>>;

  // The step that a hotspot runs, or null, and the screens that it may lead to.
  struct Handling {
    const Step* step = nullptr;
    Reach reach;
  };

  void attach_handler(Object& hotspot);
  // Found once: a hotspot is made anew whenever its screen is entered.
  const Handling& handling(const ObjectLayout& hotspot);
  // Shows an object that the layout shows by flags exactly while they say so.
  void show_by_flags(Object& object) const;
  void show_all_by_flags(const Clip& clip) const;
  // Gives each item's button the picture that its flags choose.
  void show_item_pictures() const;
  [[nodiscard]] bool flags_hold(const std::vector<std::string>& when,
                                const std::vector<std::string>& unless,
                                const std::string& shown) const;
  // The flags that a list of the layout names, found once: a room tests them for every object of
  // a view that it enters, and after every tap that stays on it.
  const std::vector<const bool*>& flags_named(const std::vector<std::string>& names,
                                              const std::string& shown) const;
  void run_for_shown_screen(const std::map<int, Step>& steps);

  ByName<Step> handlers_;
  ByName<std::string> aliases_;
  ByName<Step> object_entries_;
  ByName<const bool*> flags_;
  std::unordered_map<const ObjectLayout*, Handling> handlings_;
  mutable std::unordered_map<const std::vector<std::string>*, std::vector<const bool*>>
      named_flags_;
  std::map<int, Step> screen_entries_;
  std::map<int, Step> menu_exits_;
  // The items whose buttons change their picture with the game's flags. The buttons stand on
  // every screen, so they can be kept.
  std::vector<Object*> pictured_items_;
};

// A room whose memory is the plain struct State, the fields of which it names directly.
template <typename State>
class RoomWith : public Room, protected State {
 public:
  using Room::Room;

  void reset() override { static_cast<State&>(*this) = State{}; }
};

}  // namespace latchkey
