// Positions and areas on the stage. Everything here is in stage units, with y growing downward.
#pragma once

namespace latchkey {

inline constexpr int kStageWidth = 1080;
inline constexpr int kStageHeight = 540;

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  [[nodiscard]] Point middle() const { return {left + width / 2, top + height / 2}; }
};

// A rectangle turned clockwise about its middle.
struct Area {
  Point middle;
  double width = 0;
  double height = 0;
  double rotation = 0;

  [[nodiscard]] static Area of(const Rect& rect);
  // The point at an offset from the middle, measured along the area's own sides.
  [[nodiscard]] Point at(Point offset) const;
  [[nodiscard]] bool contains(Point point) const;
  // The smallest upright rectangle around it.
  [[nodiscard]] Rect bounds() const;
};

// Where `area` ends up when the rectangle `from` is moved, stretched and turned into `to` and
// takes it along.
[[nodiscard]] Area carry(const Area& area, const Rect& from, const Area& to);

// Brings an angle into -180..180. Both ends stay as they are: puzzles tell them apart.
[[nodiscard]] double wrap_degrees(double degrees);

}  // namespace latchkey
