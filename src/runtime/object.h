#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/layout.h"

namespace latchkey {

class Clip;
class Stage;

// A view that a tap may show: a screen, or a view of a clip on the screen.
struct Destination {
  std::string clip;  // empty for a screen
  int view = 0;
  // When not 0, the view so many on from the one that the tapped object's own clip shows, as in a
  // run of views that a tap steps through; the clip and view above are then not used.
  int onward = 0;
  // A way out of play, as to the menus, which a player takes seldom. Its pictures are listed in
  // reach after those of every other way, so that a room's own come first where room is short.
  bool aside = false;

  friend bool operator==(const Destination&, const Destination&) = default;
};

inline Destination views_onward(int count) { return {"", 0, count}; }

// What a handler may show, as far as it can tell. It may not be all: see Stage::pictures_in_reach.
using Reach = std::vector<Destination>;

// A picture, button, text field or clip that stands on a view.
//
// An object that leaves the stage lives on until the next press, so a handler or script may go on
// using its references after it has shown another view. Keep none for longer: look it up again.
class Object {
 public:
  // Is given the object that was tapped.
  using Handler = std::function<void(Object&)>;

  Object(const ObjectLayout& layout, Stage& stage, Clip* parent);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  [[nodiscard]] const ObjectLayout& layout() const { return layout_; }
  [[nodiscard]] const std::string& name() const { return layout_.name; }
  [[nodiscard]] Stage& stage() const { return stage_; }
  // Null for the outermost clip.
  [[nodiscard]] Clip* parent() const { return parent_; }
  // Null unless it is a clip.
  [[nodiscard]] virtual Clip* as_clip() { return nullptr; }

  [[nodiscard]] bool visible() const { return visible_; }
  void set_visible(bool visible);
  [[nodiscard]] double alpha() const { return alpha_; }
  void set_alpha(double alpha);
  // Switching it off for a clip does so for all that the clip holds.
  [[nodiscard]] bool mouse_enabled() const { return mouse_enabled_; }
  void set_mouse_enabled(bool enabled);
  // Reads as 0x000000 while there is none.
  [[nodiscard]] Colour tint() const { return tint_.value_or(0); }
  [[nodiscard]] bool tinted() const { return tint_.has_value(); }
  void set_tint(Colour tint);
  [[nodiscard]] const std::string& text() const { return text_; }
  void set_text(std::string text);
  // The file below the assets that it shows, if any.
  [[nodiscard]] const std::string& picture() const { return picture_; }
  void set_picture(std::string picture);

  // x and y are the middle of the box; width and height are its sides, however it is turned.
  [[nodiscard]] const Area& area() const { return area_; }
  [[nodiscard]] double x() const { return area_.middle.x; }
  void set_x(double x);
  [[nodiscard]] double y() const { return area_.middle.y; }
  void set_y(double y);
  [[nodiscard]] double width() const { return area_.width; }
  void set_width(double width);
  [[nodiscard]] double height() const { return area_.height; }
  void set_height(double height);
  // Degrees clockwise, kept within -180..180 (see wrap_degrees).
  [[nodiscard]] double rotation() const { return area_.rotation; }
  void set_rotation(double degrees);

  // An object has one handler of each kind, so attaching again never doubles; null detaches.
  // Only a solid object is ever tapped.
  void on_click(Handler handler, Reach reach = {});
  void on_press(Handler handler);
  [[nodiscard]] bool has_handler() const { return click_ || press_; }
  [[nodiscard]] const Reach& reach() const { return reach_; }

 private:
  friend class Stage;

  template <typename T>
  void change(T& property, T value);

  const ObjectLayout& layout_;
  Stage& stage_;
  Clip* parent_;
  Area area_;
  bool visible_;
  bool mouse_enabled_ = true;
  double alpha_;
  std::optional<Colour> tint_;
  std::string text_;
  std::string picture_;
  Handler click_;
  Reach reach_;
  Handler press_;
};

}  // namespace latchkey
