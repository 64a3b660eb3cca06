/*
 * Steers one clip under the stage's root by its numbered views, and looks it up afresh at each
 * call instead of keeping a reference.
 */
#include "inventory/examine_view.h"

#include "runtime/stage.h"

namespace latchkey {
namespace {

constexpr const char* kClipName = "examine_mc";
constexpr int kEmptyView = 1;

}  // namespace

ExamineView::ExamineView(Stage& stage) : stage_(stage) {
  // The click handler keeps `this`, so the view has to outlive any click on the button.
  stage.define_clip(kClipName, [this](Clip& examine) {
    examine.get("close1_btn").on_click([this](Object&) { close(); });
  });
}

void ExamineView::show(int closeup) {
  clip().set_visible(true);
  clip().show(closeup);
}

Destination ExamineView::destination(int closeup) { return {kClipName, closeup}; }

void ExamineView::hide() { clip().set_visible(false); }

void ExamineView::close() {
  hide();
  clip().show(kEmptyView);
}

Clip& ExamineView::clip() const { return stage_.root().get_clip(kClipName); }

}  // namespace latchkey
