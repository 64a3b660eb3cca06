#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/clip.h"
#include "runtime/geometry.h"
#include "runtime/layout.h"

namespace latchkey {

// An object on show, with all that the clips around it do to it worked in.
struct Shown {
  Object* object = nullptr;
  Area box;
  Area hit;
  double alpha = 1;
  Colour tint = kWhite;
  bool takes_taps = false;
};

// A picture that one tap may show, and where it would stand as written.
struct InReach {
  std::string picture;
  Area box;
  int ways = 1;           // the screens, of those that the shown hotspots lead to, that show it
  bool backdrop = false;  // the lowest picture of a way, which its others stand on
};

// The live objects of a layout, and the pointer's way to them.
class Stage {
 public:
  // It is empty until the root shows a screen.
  explicit Stage(Layout layout);

  [[nodiscard]] const Layout& layout() const { return layout_; }
  [[nodiscard]] Clip& root() { return root_; }
  [[nodiscard]] const Clip& root() const { return root_; }

  // Gives clips their scripts: `set_up` runs whenever a clip of this name has been made, at any
  // depth, and the scripts it adds for view 1 run straight after.
  void define_clip(std::string name, Clip::Script set_up);
  // Runs whenever any clip has entered a view, ahead of that clip's own scripts.
  void on_any_view(Clip::Script script) { any_view_ = std::move(script); }

  // Every visible object, from the bottom up.
  [[nodiscard]] std::vector<Shown> shown() const;
  // The topmost object that takes taps at this point, or null.
  [[nodiscard]] Object* hit_test(Point point) const;
  // The pictures, as the layout names them, of the views that one tap on what is shown may lead
  // to, each once, the nearest hotspot's first, and those of ways aside last. Pictures that stand
  // hidden as written are left out, unless a room may show them by its flags; a handler that does
  // not tell its reach adds none. A picture that several ways show is listed where the first of
  // them lists it.
  [[nodiscard]] std::vector<std::string> pictures_in_reach() const;
  // The same with the places where they first stand.
  [[nodiscard]] std::vector<InReach> in_reach() const;

  // A click is a press and a release on the same object.
  void press(Point point);
  void release(Point point);
  void cancel_press() { pressed_ = nullptr; }

  // Whether anything has come to look different since the last call.
  [[nodiscard]] bool take_changed();

 private:
  friend class Clip;
  friend class Object;

  Layout layout_;
  Clip root_;
  std::map<std::string, Clip::Script, std::less<>> clip_set_ups_;
  Clip::Script any_view_;
  // Objects that have left the stage. They are freed at the next press, when no handler runs.
  std::vector<std::unique_ptr<Object>> retired_;
  Object* pressed_ = nullptr;
  bool changed_ = true;
};

// The hit test over a list from Stage::shown, for callers that try many points.
[[nodiscard]] Object* hit_test(const std::vector<Shown>& shown, Point point);

}  // namespace latchkey
