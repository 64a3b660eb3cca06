/*
 * Places, stretches and hit-tests rectangles that may be turned about their middle. One helper
 * does the turning: Area::at applies it, Area::contains undoes it, and carry goes through Area::at
 * to take an area along with its frame.
 */
#include "runtime/geometry.h"

#include <cmath>
#include <numbers>

namespace latchkey {
namespace {

// With y downward a positive angle turns clockwise: (1, 0) turned by 90 degrees lands at about (0,
// 1).
Point turn(Point point, double degrees) {
  if (degrees == 0) return point;
  const double radians = degrees * std::numbers::pi / 180;
  const double sin = std::sin(radians);
  const double cos = std::cos(radians);
  return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

// A side of length zero has no ratio, so what lies along it keeps its scale.
double stretch(double from, double to) { return from == 0 ? 1 : to / from; }

}  // namespace

Area Area::of(const Rect& rect) { return {rect.middle(), rect.width, rect.height, 0}; }

Point Area::at(Point offset) const {
  const Point turned = turn(offset, rotation);
  return {middle.x + turned.x, middle.y + turned.y};
}

bool Area::contains(Point point) const {
  const Point offset = turn({point.x - middle.x, point.y - middle.y}, -rotation);
  // The left and top sides belong to the area, the right and bottom do not, so an area without
  // width or height contains nothing.
  return -width / 2 <= offset.x && offset.x < width / 2 && -height / 2 <= offset.y &&
         offset.y < height / 2;
}

Rect Area::bounds() const {
  const Point across = turn({width, 0}, rotation);
  const Point down = turn({0, height}, rotation);
  const double outer_width = std::abs(across.x) + std::abs(down.x);
  const double outer_height = std::abs(across.y) + std::abs(down.y);
  return {middle.x - outer_width / 2, middle.y - outer_height / 2, outer_width, outer_height};
}

Area carry(const Area& area, const Rect& from, const Area& to) {
  const double across = stretch(from.width, to.width);
  const double down = stretch(from.height, to.height);
  const Point pivot = from.middle();
  return {to.at({(area.middle.x - pivot.x) * across, (area.middle.y - pivot.y) * down}),
          area.width * across, area.height * down, area.rotation + to.rotation};
}

// fmod keeps the sign: 270 becomes -90, 540 becomes 180, and -180 stays.
double wrap_degrees(double degrees) {
  const double angle = std::fmod(degrees, 360);
  if (angle > 180) return angle - 360;
  if (angle < -180) return angle + 360;
  return angle + 0.0;  // turns -0 into 0
}

}  // namespace latchkey
