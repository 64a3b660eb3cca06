// What a tap has brought about, as both ways of measuring taps count it.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "runtime/stage.h"

namespace latchkey {

struct News {
  bool changed = false;       // a frame is drawn
  std::optional<Shown> view;  // of a picture not seen before in the pass
};

class Pictures {
 public:
  void forget() { seen_.clear(); }

  News take_news(Stage& stage) {
    News news{stage.take_changed(), std::nullopt};
    for (const Shown& shown : stage.shown()) {
      const std::string& picture = shown.object->layout().picture;
      if (picture.empty() || !seen_.insert(picture).second) continue;
      if (is_view(shown.box) && !news.view) news.view = shown;
    }
    return news;
  }

 private:
  // As against an item's icon or a puzzle's piece.
  static bool is_view(const Area& box) {
    return box.height == kStageHeight && box.width > box.height;
  }

  std::set<std::string> seen_;
};

}  // namespace latchkey
