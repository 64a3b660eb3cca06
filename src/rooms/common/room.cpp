/*
 * Turns a room's declarations into what happens on entering views and tapping hotspots. The
 * declaring methods fill maps of steps, aliases and flags; enter() reads them beside the layout's
 * lists for the entered view, attaches handlers, shows objects by flags and runs the entry steps.
 * A tap then runs its step and, if the screen stays, tests the flags again. Handlers must be
 * declared before the first enter(), because handling() also remembers that a hotspot has none.
 */
#include "rooms/common/room.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "inventory/inventory.h"
#include "rooms/common/names.h"
#include "runtime/stage.h"

namespace latchkey {
namespace {

// A second entry for one key is a slip that would otherwise silently lose one of the two.
template <typename Map, typename Key, typename Value>
void add_once(Map& map, const Key& key, const Value& value, const std::string& what) {
  if (!map.emplace(key, value).second) throw std::logic_error(what + " is declared twice");
}

}  // namespace

Room::Room(const World& world) : Scene(world) {}

Room::~Room() = default;

// Flags are applied before the entry steps, so that a step such as that of overlay_when() has the
// last word on what is visible. The item pictures come last, since those steps may change flags.
void Room::enter(Clip& entered) {
  const ObjectLayout::Entering& entering = entered.layout().entering(entered.view());
  const auto objects = entered.objects();
  for (const unsigned place : entering.buttons) {
    if (!objects[place]->has_handler()) attach_handler(*objects[place]);
  }
  for (const unsigned place : entering.flagged) show_by_flags(*objects[place]);
  if (!entered.parent()) run_for_shown_screen(screen_entries_);
  for (const auto& [name, step] : object_entries_) {
    if (entered.find(name)) run(step);
  }
  show_item_pictures();
}

void Room::leave_for_menu() { run_for_shown_screen(menu_exits_); }

std::string Room::handler_of(std::string_view hotspot) const {
  // For "s11_lock2" this tries the alias "s11_lock2", the handler "f11_lock2", the alias
  // "s11_lock#" and then the handler "f11_lock#". A name that does not begin with 's' can be
  // served by an alias alone.
  for (std::string name : {std::string(hotspot), NumberedName(hotspot).pattern()}) {
    if (const auto alias = aliases_.find(name); alias != aliases_.end()) return alias->second;
    if (!name.starts_with('s')) continue;
    name.front() = 'f';
    if (handlers_.contains(name)) return name;
  }
  return {};
}

std::vector<std::string> Room::handler_names() const {
  std::vector<std::string> names;
  for (const auto& [name, step] : handlers_) names.push_back(name);
  return names;
}

void Room::item(const char* button, Item& state, const ItemVariant& variant) {
  // "s08_sd2" has the flags "sd2_pos_08" and "sd2_test_08".
  const std::string_view name(button);
  // In "s08_sd2" the underscore is at 3, so stem is 4, the room is the 2 characters from 1, "08",
  // and the item is "sd2".
  const std::size_t stem = name.find('_') + 1;
  const std::string room(name.substr(1, stem - 2));
  const std::string item(name.substr(stem));
  flag((item + "_pos_" + room).c_str(), state.pos);
  flag((item + "_test_" + room).c_str(), state.test);
  Reach reach = variant.selected.reach();
  for (const Destination& more : variant.deselected.reach()) reach.push_back(more);
  world().inventory.add(
      button, state, [this, step = variant.selected] { run(step); },
      [this, step = variant.deselected] { run(step); }, std::move(reach));
  Object& shown = world().stage.root().get(button);
  if (!shown.layout().pictures.empty()) pictured_items_.push_back(&shown);
}

void Room::on(const char* handler, const Step& step) {
  add_once(handlers_, handler, step, handler);
}

void Room::on(std::initializer_list<const char*> handlers, const Step& step) {
  for (const char* handler : handlers) on(handler, step);
}

void Room::alias(const char* hotspot, const char* handler) {
  // The handler must be given exactly as declared: if only "f11_lock#" was declared, "f11_lock1"
  // is refused.
  if (!handlers_.contains(handler)) {
    throw std::logic_error(std::string(handler) + " must be declared before its aliases");
  }
  add_once(aliases_, hotspot, handler, hotspot);
}

void Room::alias(std::initializer_list<const char*> hotspots, const char* handler) {
  for (const char* hotspot : hotspots) alias(hotspot, handler);
}

void Room::on_enter(int screen, const Step& step) {
  add_once(screen_entries_, screen, step, "the entry of screen " + std::to_string(screen));
}

void Room::on_enter(const char* object, const Step& step) {
  add_once(object_entries_, object, step, std::string("the entry of ") + object);
}

void Room::overlay_when(const char* object, Condition made) {
  // The layout hides an overlay either way: at alpha 0, or not visible.
  on_enter(object, when(std::move(made), {reveal(object), set_alpha(object, 1)}));
}

// Keeps the address, not the value, so `value` must be a field that lives as long as the room.
// RoomWith::reset() assigns to the fields in place, which keeps these addresses good.
void Room::flag(const char* name, const bool& value) {
  add_once(flags_, name, &value, std::string("the flag ") + name);
}

bool Room::flags_hold(const std::vector<std::string>& when, const std::vector<std::string>& unless,
                      const std::string& shown) const {
  const auto holds = [](const bool* flag) { return *flag; };
  const std::vector<const bool*>& all = flags_named(when, shown);
  // This call may add to named_flags_, but references to elements of an unordered_map survive
  // that, so `all` stays good.
  const std::vector<const bool*>& none = flags_named(unless, shown);
  // Empty lists hold, so a picture without conditions can always be chosen.
  return std::all_of(all.begin(), all.end(), holds) &&
         std::none_of(none.begin(), none.end(), holds);
}

const std::vector<const bool*>& Room::flags_named(const std::vector<std::string>& names,
                                                  const std::string& shown) const {
  // The key is the list's address, so the layout's lists must stay where they are while the room
  // uses them.
  if (const auto known = named_flags_.find(&names); known != named_flags_.end()) {
    return known->second;
  }
  const auto lacks = [&](const std::string& name) {
    return std::logic_error(shown + " is shown by " + name + ", which the room lacks");
  };
  std::vector<const bool*> flags;
  for (const std::string& name : names) {
    const auto found = flags_.find(name);
    if (found == flags_.end()) throw lacks(name);
    flags.push_back(found->second);
  }
  return named_flags_.emplace(&names, std::move(flags)).first->second;
}

void Room::show_by_flags(Object& object) const {
  const ObjectLayout& layout = object.layout();
  // An object without flags keeps whatever visibility it has, so steps can govern it.
  if (layout.when.empty() && layout.unless.empty()) return;
  object.set_visible(flags_hold(layout.when, layout.unless, object.name()));
}

void Room::show_item_pictures() const {
  for (Object* button : pictured_items_) {
    const std::vector<FlaggedPicture>& pictures = button->layout().pictures;
    // Searches from the end: of several pictures whose flags hold, the last listed wins. If none
    // does, the button goes back to the layout's own picture.
    const auto shown = std::find_if(pictures.rbegin(), pictures.rend(), [&](const auto& each) {
      return flags_hold(each.when, each.unless, each.picture);
    });
    button->set_picture(shown == pictures.rend() ? button->layout().picture : shown->picture);
  }
}

void Room::on_menu(int screen, const Step& step) {
  add_once(menu_exits_, screen, step, "the menu exit of screen " + std::to_string(screen));
}

const Room::Handling& Room::handling(const ObjectLayout& hotspot) {
  const auto [known, added] = handlings_.try_emplace(&hotspot);
  if (added) {
    const auto handler = handlers_.find(handler_of(hotspot.name));
    if (handler != handlers_.end()) {
      Handling& found = known->second;
      found.step = &handler->second;
      found.reach = found.step->reach();
      // complete_level() could only name a placeholder; the shell now tells the screen that it
      // stands for.
      std::replace(found.reach.begin(), found.reach.end(), kAfterLevel,
                   world().shell.after_level());
    }
  }
  return known->second;
}

void Room::attach_handler(Object& hotspot) {
  const Handling& handling = this->handling(hotspot.layout());
  if (!handling.step) return;
  // The step is captured by reference: handlers_ is a std::map, whose elements do not move when
  // others are added.
  hotspot.on_click(
      [this, &step = *handling.step](Object& object) {
        const int screen = world().stage.root().view();
        handle_tap(object, step);
        // A tap that changes what the room remembers without leaving the screen, such as taking a
        // thing that stays in sight, must change its pictures too; a new screen has done so.
        if (world().stage.root().view() == screen) show_all_by_flags(world().stage.root());
        show_item_pictures();
      },
      handling.reach);
}

// Goes down into nested clips, unlike enter(), which treats only the clip that it is given. The
// places in `clips` must hold clips, as as_clip() can be null for other objects.
void Room::show_all_by_flags(const Clip& clip) const {
  const ObjectLayout::Entering& entering = clip.layout().entering(clip.view());
  const auto objects = clip.objects();
  for (const unsigned place : entering.flagged) show_by_flags(*objects[place]);
  for (const unsigned place : entering.clips) show_all_by_flags(*objects[place]->as_clip());
}

void Room::run_for_shown_screen(const std::map<int, Step>& steps) {
  const auto found = steps.find(world().stage.root().view());
  if (found != steps.end()) run(found->second);
}

}  // namespace latchkey
