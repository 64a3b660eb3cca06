/*
 * Ranks the pictures of a stage's layout by how many screens away they are, and returns their
 * names without repeats. The first shown picture outside the menus' folder settles which folder
 * counts; then the layout is walked, clips included, and what lies in that folder is sorted by
 * distance. From the menus, the pictures of the levels' first screens are added behind. Folders
 * are passed about as views into the layout's own strings, so the stage must stay unchanged during
 * the call.
 */
#include "platform/web/fetch_ahead.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <string_view>

namespace latchkey {
namespace {

constexpr std::string_view kMenus = "shell/";
constexpr int kLevels = 20;

struct Wanted {
  int distance;
  std::string picture;
};

// The slash is part of the folder: "shell/a" gives "shell/". Without a slash, find returns npos,
// and adding 1 wraps it to 0, so the folder is empty.
std::string_view folder_of(const std::string& picture) {
  return std::string_view(picture).substr(0, picture.find('/') + 1);
}

// A room's pictures lie in a folder of their own; the menus' pictures are in every room.
std::string_view room_folder(const Stage& stage) {
  for (const Shown& shown : stage.shown()) {
    const std::string_view folder = folder_of(shown.object->layout().picture);
    if (!folder.empty() && folder != kMenus) return folder;
  }
  return kMenus;
}

// For views 3 to 5, screen 4 is at distance 0 and screen 7 at 2, from the nearer end. With several
// ranges the nearest counts.
int distance(const ObjectLayout& object, int screen) {
  int nearest = INT_MAX;
  for (const ViewRange& views : object.views) {
    nearest = std::min(nearest, views.contains(screen) ? 0
                                                       : std::min(std::abs(views.first - screen),
                                                                  std::abs(views.last - screen)));
  }
  return nearest;
}

// What a clip holds, such as the close-ups, comes a step after the clip itself.
void collect(const ObjectLayout& object, int distance, std::string_view folder,
             std::vector<Wanted>& wanted) {
  // The folder sought is not empty, so an object without a picture is passed over here, while what
  // it holds is still visited.
  if (folder_of(object.picture) == folder) wanted.push_back({distance, object.picture});
  for (const ObjectLayout& inner : object.objects) collect(inner, distance + 1, folder, wanted);
}

}  // namespace

std::vector<std::string> pictures_ahead(const Stage& stage) {
  const ObjectLayout& root = stage.layout().root();
  const int screen = stage.root().view();
  const std::string_view folder = room_folder(stage);

  std::vector<Wanted> wanted;
  for (const ObjectLayout& object : root.objects) {
    collect(object, distance(object, screen), folder, wanted);
  }
  // Stable, so that pictures equally far away keep the layout's order.
  std::stable_sort(wanted.begin(), wanted.end(),
                   [](const Wanted& a, const Wanted& b) { return a.distance < b.distance; });
  // Added after the sort, these stay in the order of the levels, behind the menus' own pictures.
  // The folder is not checked here, since each room has another.
  if (folder == kMenus) {
    for (int level = 1; level <= kLevels; ++level) {
      const std::string label = "level_" + std::to_string(level);
      if (!stage.layout().has_label(label)) continue;
      const int first = stage.layout().screen(label);
      for (const ObjectLayout& object : root.objects) {
        // What stands on many screens, such as the items' buttons, comes when its room does.
        const auto starts_there = [first](const ViewRange& views) { return views.first == first; };
        if (!object.picture.empty() &&
            std::any_of(object.views.begin(), object.views.end(), starts_there)) {
          wanted.push_back({INT_MAX, object.picture});
        }
      }
    }
  }

  std::vector<std::string> pictures;
  // The first mention wins, which is the nearest one. The set holds views into the strings of
  // wanted, so nothing may be added to wanted from here on.
  std::set<std::string_view> listed;
  for (const Wanted& each : wanted) {
    if (listed.insert(each.picture).second) pictures.push_back(each.picture);
  }
  return pictures;
}

}  // namespace latchkey
