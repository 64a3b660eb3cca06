/*
 * Works out what a room adds by loading the shell's layout alone and again with the room's on top,
 * and then subtracting the first from the second. Spots and hotspots go through that subtraction,
 * while items are picked by their slot.
 */
#include "tests/levels/room_assets.h"

#include <algorithm>
#include <functional>

#include "tests/paths.h"

namespace latchkey {
namespace {

// Visits each object before those inside it, but never the clip it was given.
void for_each_object(const ObjectLayout& clip,
                     const std::function<void(const ObjectLayout&)>& visit) {
  for (const ObjectLayout& object : clip.objects) {
    visit(object);
    for_each_object(object, visit);
  }
}

std::set<Spot> spots_in(const Layout& layout) {
  std::set<Spot> spots;
  for (const int screen : layout.root().own_views) spots.insert({.screen = screen});
  // examine_mc must be directly under the root in both layouts, as the shell's is searched as
  // well.
  const auto examine = std::ranges::find(layout.root().objects, "examine_mc", &ObjectLayout::name);
  for (const int closeup : examine->own_views) spots.insert({.closeup = closeup});
  return spots;
}

// A tutorial borrows the names of its room's objects, so a name alone does not tell whose it is.
std::multiset<std::string> hotspots_in(const Layout& layout) {
  std::multiset<std::string> names;
  for_each_object(layout.root(), [&names](const ObjectLayout& object) {
    if (is_hotspot(object)) names.insert(object.name);
  });
  return names;
}

template <typename T, typename Set>
void add_difference(std::set<T>& result, const Set& more, const Set& fewer) {
  // Both inputs must be sorted, as sets are. Copies count: a name found twice in `both` and once
  // in `shell` leaves one, so the room's own hotspot survives.
  std::ranges::set_difference(more, fewer, std::inserter(result, result.end()));
}

}  // namespace

RoomAssets::RoomAssets(const CatalogueEntry& room) {
  Layout shell;
  shell.add_file(assets_dir() + "/shell/layout.json");
  // The room's file is added to a copy, which leaves the shell as it was for the comparison.
  Layout both = shell;
  both.add_file(assets_dir() + "/" + room.folder() + "/layout.json");

  add_difference(spots, spots_in(both), spots_in(shell));
  add_difference(hotspots, hotspots_in(both), hotspots_in(shell));
  for (const ObjectLayout& object : both.root().objects) {
    if (object.slot != 0) items.insert(object.name);
  }
}

std::set<std::string> pictures_in(const ObjectLayout& clip) {
  std::set<std::string> pictures;
  for_each_object(clip, [&pictures](const ObjectLayout& object) {
    if (!object.picture.empty()) pictures.insert(object.picture);
    for (const FlaggedPicture& each : object.pictures) pictures.insert(each.picture);
  });
  return pictures;
}

}  // namespace latchkey
