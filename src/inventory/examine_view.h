#pragma once

#include "runtime/object.h"

namespace latchkey {

class Clip;
class Stage;

// The overlay that shows an item close up. It lies over the screen and never changes it.
class ExamineView {
 public:
  // Is made before the stage shows its first screen.
  explicit ExamineView(Stage& stage);

  void show(int closeup);
  // Where show() leads, for a handler to tell.
  [[nodiscard]] static Destination destination(int closeup);
  // Stays on its close-up.
  void hide();
  // Goes back to its empty view as well.
  void close();

 private:
  [[nodiscard]] Clip& clip() const;

  Stage& stage_;
};

}  // namespace latchkey
