// The stage as its layout files describe it (docs/layouts.md). It does not change in play.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"

namespace latchkey {

using Colour = std::uint32_t;  // 0xrrggbb
inline constexpr Colour kWhite = 0xffffff;

enum class Kind { kPicture, kButton, kText, kClip };
enum class Font { kSans, kMono };

struct TextStyle {
  Font font = Font::kSans;
  double size = 24;
  Colour colour = kWhite;
};

// A picture that an item's button shows instead of its own while the game's flags say so.
struct FlaggedPicture {
  std::string picture;
  std::vector<std::string> when;
  std::vector<std::string> unless;
};

struct ViewRange {
  int first = 0;
  int last = 0;

  [[nodiscard]] bool contains(int view) const { return first <= view && view <= last; }
};

// An object as it is written: the state in which it is made.
struct ObjectLayout {
  static constexpr int kSlots = 6;

  Kind kind = Kind::kPicture;
  std::string name;
  std::vector<ViewRange> views;
  Rect box;
  Rect hit;
  bool solid = false;
  int layer = 0;
  std::string picture;
  std::optional<Colour> fill;
  bool visible = true;
  double alpha = 1;
  double rotation = 0;
  std::optional<Colour> tint;
  std::string text;
  TextStyle style;
  int slot = 0;  // 0 for anything but an item's button
  std::vector<double> stops;
  // The game's flags by which a room shows the object on entering its view: all of `when` hold
  // and none of `unless`. Empty for an object that the room does not show so.
  std::vector<std::string> when;
  std::vector<std::string> unless;
  // An item's button shows the last of these whose flags hold, or else `picture`: the item as it
  // is changed in play.
  std::vector<FlaggedPicture> pictures;

  // A clip's own objects, from the bottom up, and the views that they list by number, in order.
  std::vector<ObjectLayout> objects;
  std::vector<int> own_views;

  // Those of a view's objects, by their places in its list, that entering it concerns: the buttons,
  // which are given their handlers, those that the room shows by their flags, and the clips.
  struct Entering {
    std::vector<unsigned> buttons;
    std::vector<unsigned> flagged;
    std::vector<unsigned> clips;
  };
  // The objects on each view, by their place in `objects`. The stage has thousands of objects,
  // and to visit each of them on every tap would be most of the rules' work. The views are cut
  // where any object's range begins or ends, and each piece lists the objects on all of it.
  struct ViewIndex {
    std::vector<int> starts;                    // of each piece, in order
    std::vector<std::vector<unsigned>> pieces;  // the objects on each, in order
    // The rest is found once the layout is whole (Layout::finish): a walk along a view's objects
    // would find most of their layouts far from the cache, and a tap makes several.
    std::vector<Entering> entering;  // for each piece
    // The objects' names in order, each once, and the objects of each, in order.
    std::vector<std::string> names;
    std::vector<std::vector<unsigned>> named;
  };
  ViewIndex index;

  // Their places in `objects`, from the bottom up. A span of the index, since every entry of a
  // view walks it.
  [[nodiscard]] std::span<const unsigned> objects_on(int view) const;
  [[nodiscard]] const Entering& entering(int view) const;
  // Their places in `objects`, on any view, in order.
  [[nodiscard]] std::span<const unsigned> objects_named(std::string_view name) const;

 private:
  // The piece of the index in which the view lies; none before the first.
  [[nodiscard]] std::optional<std::size_t> piece_of(int view) const;
};

class Layout {
 public:
  Layout();

  // Merges a file in; one that uses `inside` comes after the file that places the clip. Both
  // throw a FileError. All files are added before a Stage is made from the layout.
  void add_file(const std::string& path);
  void add_text(std::string_view json, const std::string& file_name);
  // Indexes what play looks up in the whole layout. The Stage calls it.
  void finish();

  // The outermost clip.
  [[nodiscard]] const ObjectLayout& root() const { return root_; }
  // These throw std::out_of_range for a name that no file has.
  [[nodiscard]] int screen(std::string_view label) const;
  [[nodiscard]] const std::vector<std::string>& answer(std::string_view name) const;

  [[nodiscard]] bool has_label(std::string_view label) const { return labels_.contains(label); }

 private:
  ObjectLayout root_;
  std::map<std::string, int, std::less<>> labels_;
  std::map<std::string, std::vector<std::string>, std::less<>> answers_;
};

}  // namespace latchkey
