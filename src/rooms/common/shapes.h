// The words in which rooms are written (docs/making-a-room.md). Each makes a Step and does nothing
// until that runs. Items and flags are kept by reference, so they are fields of the room's state.
#pragma once

#include "inventory/item.h"
#include "rooms/common/step.h"

namespace latchkey {

// Single effects.

Step silence();
Step set(bool& flag);
Step clear(bool& flag);
Step give(const Item& item);
// Takes the item out of the bar, whether or not it is there.
Step discard(const Item& item);
Step deselect();
// The item has done its job and leaves the bar.
Step spend(Item& item);
Step closeup(int view);
Step hide_examine();
Step close_examine();
Step reveal(const char* object);
Step hide(const char* object);
Step set_alpha(const char* object, double alpha);
Step set_text(const char* field, const char* text);
Step clip_view(const char* clip, int view);
// Stands in a reach for the screen that follows the level, which only the shell can tell.
inline const Destination kAfterLevel{"after the level", 0};
Step complete_level();

// Getting about.

Step navigate(const Step& view);
// Moves, opens or shuts something that has no lock.
Step mover(const Step& sound, const Step& view);
Step back(const Step& view);
// The place with the item in it, or without once it has been picked up.
Step until_taken(const Item& item, const Step& full, const Step& emptied);

// Items in the room. The uses decline while their item is not selected.

Step pick_up(Item& item, const Step& then);
// One of two like parts: the bar shows `one` for the first that is found, `both` after the second.
Step pick_up_part(bool& found, const bool& other_found, const Item& one, const Item& both,
                  const Step& then);
Step use(Item& item, const Step& sound, const Step& then);
// The item leaves the bar without being spent, so that a later step can give it back.
Step borrow(Item& item, const Step& sound, const Step& then);
// Needs the item only the first time.
Step replay_use(Item& item, const Step& sound, const Step& then);

// Locks.

Step key_lock(Item& key, const Step& sound, const Step& open);
Step combination_lock(const bool& solved, const Step& sound, const Step& open, const Step& locked);
// The end of a puzzle.
Step solve(bool& solved, const Step& sound, const Step& then);

// Items in a close-up. A tool that leaves the examined item in the bar is a plain use().

Step combine(Item& tool, const Item& examined, const Item& result, const Step& sound,
             const Step& then);
Step take_out(const Item& content, const Item& examined);

// What a click on an item's button does besides selecting or deselecting it.
struct ItemVariant {
  Step selected;
  Step deselected;
};

[[nodiscard]] ItemVariant plain();
// Leaves the examine view open, so that it can be applied there.
[[nodiscard]] ItemVariant tool();
[[nodiscard]] ItemVariant shows(const Step& its_closeup);
[[nodiscard]] ItemVariant unfolds_into(Item& second_form, Sound sound);

}  // namespace latchkey
