/*
 * Keeps an item's foc, selected_ and the slot's alpha in step by changing them together in
 * set_selected(). The handlers that add() installs toggle the selection on a click, and the other
 * calls change it from code. An item must be added first, since buttons_.at() throws for an
 * unknown one.
 */
#include "inventory/inventory.h"

#include <string>
#include <utility>

#include "runtime/clip.h"

namespace latchkey {
namespace {

constexpr double kSelectedSlotAlpha = 0.5;

}  // namespace

void Inventory::add(std::string_view button, Item& item, Reaction selected, Reaction deselected,
                    Reach reach) {
  Object& object = screens_.get(button);
  buttons_[&item] = &object;
  object.set_visible(false);
  object.on_click(
      [this, &item, selected = std::move(selected), deselected = std::move(deselected)](Object&) {
        // The selection changes before the reaction runs, so the reaction sees the new state.
        if (item.foc) {
          deselect();
          deselected();
        } else {
          select(item);
          selected();
        }
      },
      std::move(reach));
}

void Inventory::give(const Item& item) { buttons_.at(&item)->set_visible(true); }

void Inventory::remove(const Item& item) {
  if (item.foc) deselect();
  buttons_.at(&item)->set_visible(false);
}

void Inventory::exchange_selected_for(Item& item) {
  // remove() nulls selected_ on its way, but it refers to the item itself, so it can still hide
  // the button.
  if (selected_) remove(*selected_);
  give(item);
  select(item);
}

void Inventory::deselect() {
  if (selected_) set_selected(*selected_, false);
}

void Inventory::clear() {
  for (const auto& [item, button] : buttons_) remove(*item);
}

void Inventory::select(Item& item) {
  deselect();
  set_selected(item, true);
}

void Inventory::set_selected(Item& item, bool selected) {
  item.foc = selected;
  selected_ = selected ? &item : nullptr;
  const int slot = buttons_.at(&item)->layout().slot;
  screens_.get("invplace_btn" + std::to_string(slot)).set_alpha(selected ? kSelectedSlotAlpha : 1);
}

}  // namespace latchkey
