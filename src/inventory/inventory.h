#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "inventory/item.h"
#include "runtime/object.h"

namespace latchkey {

class Clip;
class Object;

// The bar: six slots, and over them a button for every item of every room. At most one item is
// selected. It is always a held one, and its slot alone is dimmed.
class Inventory {
 public:
  using Reaction = std::function<void()>;

  explicit Inventory(Clip& screens) : screens_(screens) {}

  // From now on a click on the button toggles the item's selection and then runs a reaction, which
  // may show these views.
  void add(std::string_view button, Item& item, Reaction selected, Reaction deselected,
           Reach reach = {});

  void give(const Item& item);
  void remove(const Item& item);
  // Another item takes over the selected one's place in the bar, and its selection.
  void exchange_selected_for(Item& item);
  void deselect();
  void clear();

 private:
  void select(Item& item);
  void set_selected(Item& item, bool selected);

  Clip& screens_;
  // The buttons stand on every screen, so they can be kept.
  std::unordered_map<const Item*, Object*> buttons_;
  Item* selected_ = nullptr;
};

}  // namespace latchkey
