#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/object.h"

namespace latchkey {

// An object with numbered views, one of which it shows. The outermost clip's are the screens.
class Clip final : public Object {
 public:
  // Is given the clip that has entered a view.
  using Script = std::function<void(Clip&)>;

  using Object::Object;

  [[nodiscard]] Clip* as_clip() override { return this; }

  // 0 until the outermost clip shows its first screen; any other clip starts on view 1.
  [[nodiscard]] int view() const { return view_; }
  [[nodiscard]] bool has_view(int view) const;

  // Objects that stand on both views stay as they are; the others go, or are made as written.
  // Then the new clips' scripts run, and then this clip's. Showing the view already shown only
  // runs its scripts again. Throws std::out_of_range if there is no such view.
  void show(int view);
  // Only the outermost clip has labels.
  void show(std::string_view label);
  // These stay where they are at the last and the first view.
  void next_view();
  void previous_view();

  // Scripts run on every later entry of their views, in the order in which they were added. Once
  // one of them has shown another view, the rest are skipped.
  void on_view(int view, Script script);
  void on_views(int first, int last, Script script);
  void on_every_view(Script script);

  // What stands directly on the shown view, from the bottom up, as long as the view stays. It
  // copies nothing, since the hit test and the scripts of a view walk it on every tap.
  [[nodiscard]] std::span<const std::unique_ptr<Object>> objects() const { return objects_; }
  // Null when the shown view has no such object. Nested clips are not searched.
  [[nodiscard]] Object* find(std::string_view name) const;
  [[nodiscard]] Clip* find_clip(std::string_view name) const;
  // These throw std::out_of_range instead.
  [[nodiscard]] Object& get(std::string_view name) const;
  [[nodiscard]] Clip& get_clip(std::string_view name) const;

 private:
  struct ViewScript {
    ViewRange views;
    Script run;
  };

  void place_objects(int view);
  void enter_view();
  void start();

  int view_ = 0;
  unsigned entries_ = 0;
  bool started_ = false;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<ViewScript> scripts_;
};

}  // namespace latchkey
