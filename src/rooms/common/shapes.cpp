/*
 * Builds the steps of which rooms are made, from single effects up to locks and item uses. They
 * capture references and pointers and act through the Scene when they run, so the items, flags and
 * strings passed in must outlive them. An item's fields carry state between steps: pick_up() sets
 * pos, spend() sets test, and foc guards the uses. A guarded step declines when its condition
 * fails, which lets otherwise() go on to the next choice.
 */
#include "rooms/common/shapes.h"

#include "inventory/examine_view.h"
#include "inventory/inventory.h"
#include "rooms/common/scene.h"
#include "runtime/clip.h"

namespace latchkey {

Step silence() { return {}; }

Step set(bool& flag) {
  return [&flag] { flag = true; };
}

Step clear(bool& flag) {
  return [&flag] { flag = false; };
}

Step give(const Item& item) {
  return [&item](Scene& scene) { scene.world().inventory.give(item); };
}

Step discard(const Item& item) {
  return [&item](Scene& scene) { scene.world().inventory.remove(item); };
}

Step deselect() {
  return [](Scene& scene) { scene.world().inventory.deselect(); };
}

Step spend(Item& item) { return {set(item.test), discard(item)}; }

Step closeup(int view) {
  // The destination is declared beside the lambda, since a reach cannot be read out of a lambda's
  // code.
  return leads_to({ExamineView::destination(view)},
                  [view](Scene& scene) { scene.world().examine.show(view); });
}

Step hide_examine() {
  return [](Scene& scene) { scene.world().examine.hide(); };
}

Step close_examine() {
  return [](Scene& scene) { scene.world().examine.close(); };
}

Step reveal(const char* object) {
  return [object](Scene& scene) { scene.object(object).set_visible(true); };
}

Step hide(const char* object) {
  return [object](Scene& scene) { scene.object(object).set_visible(false); };
}

Step set_alpha(const char* object, double alpha) {
  return [object, alpha](Scene& scene) { scene.object(object).set_alpha(alpha); };
}

Step set_text(const char* field, const char* text) {
  return [field, text](Scene& scene) { scene.object(field).set_text(text); };
}

Step clip_view(const char* clip, int view) {
  return leads_to({{clip, view}}, [clip, view](Scene& scene) { scene.clip(clip).show(view); });
}

Step complete_level() {
  return leads_to({kAfterLevel}, [](Scene& scene) { scene.world().shell.complete_level(); });
}

Step navigate(const Step& view) { return view; }

Step mover(const Step& sound, const Step& view) { return {sound, view}; }

Step back(const Step& view) { return {close_examine(), view}; }

Step until_taken(const Item& item, const Step& full, const Step& emptied) {
  return when(item.pos, emptied).otherwise(full);
}

// pos is set before `then` runs, so a screen that `then` enters already finds the item taken.
Step pick_up(Item& item, const Step& then) { return {sndGetitem, set(item.pos), give(item), then}; }

Step pick_up_part(bool& found, const bool& other_found, const Item& one, const Item& both,
                  const Step& then) {
  // Each part's hotspot passes its own flag first. The first tap finds other_found false and gives
  // `one`; the tap on the other part finds it true and exchanges `one` for `both`.
  return {sndGetitem, set(found),
          when(other_found, {discard(one), give(both)}).otherwise(give(one)), then};
}

Step use(Item& item, const Step& sound, const Step& then) {
  return when(item.foc, {sound, spend(item), then});
}

Step borrow(Item& item, const Step& sound, const Step& then) {
  // Unlike use(), this leaves test alone, so the item does not count as used.
  return when(item.foc, {sound, discard(item), then});
}

Step replay_use(Item& item, const Step& sound, const Step& then) {
  // The first use sets test through spend(), so later runs take the first branch and no longer
  // look at foc.
  return when(item.test, {sound, then}).otherwise(use(item, sound, then));
}

Step key_lock(Item& key, const Step& sound, const Step& open) {
  // The outcomes in order: a key already used opens; a selected key is spent and opens; otherwise
  // only sndClosed plays.
  return replay_use(key, sound, open).otherwise(sndClosed);
}

Step combination_lock(const bool& solved, const Step& sound, const Step& open, const Step& locked) {
  return when(solved, {sound, open}).otherwise(locked);
}

Step solve(bool& solved, const Step& sound, const Step& then) { return {set(solved), sound, then}; }

Step combine(Item& tool, const Item& examined, const Item& result, const Step& sound,
             const Step& then) {
  // The exchange sits inside use(), so while the tool is not selected the whole step declines and
  // the bar is unchanged.
  return use(tool, sound, {discard(examined), give(result), then});
}

Step take_out(const Item& content, const Item& examined) {
  return {sndGetitem, discard(examined), give(content), close_examine()};
}

ItemVariant plain() { return {.selected = hide_examine(), .deselected = hide_examine()}; }

ItemVariant tool() { return {}; }

ItemVariant shows(const Step& its_closeup) {
  return {.selected = its_closeup, .deselected = hide_examine()};
}

ItemVariant unfolds_into(Item& second_form, Sound sound) {
  const Step unfold = [&second_form](Scene& scene) {
    scene.world().inventory.exchange_selected_for(second_form);
  };
  return {.selected = {sound, unfold}, .deselected = {}};
}

}  // namespace latchkey
