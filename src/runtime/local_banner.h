#pragma once

#include <functional>
#include <optional>

#include "runtime/geometry.h"
#include "runtime/services.h"

namespace latchkey {

// The standard creative, in stage units.
inline constexpr PixelSize kBannerSize{320, 50};

// A banner without an advertising network. Its owner offers it a creative and draws it.
class LocalBanner final : public Banner {
 public:
  void on_loaded(std::function<void()> handler) override;
  void load() override { requested_ = true; }
  [[nodiscard]] PixelSize creative_size() const override { return creative_; }
  [[nodiscard]] int width() const override { return width_; }
  void set_width(int width) override { width_ = width; }
  void move_to(int x, int y) override;
  void show() override { shown_ = true; }

  // Reports a creative of this size as loaded, if the game has asked for one.
  void offer(PixelSize creative);
  // Where it stands, in pixels of the full screen; nothing until it is shown.
  [[nodiscard]] std::optional<Rect> place() const;

 private:
  std::function<void()> loaded_;
  PixelSize creative_;
  int x_ = 0;
  int y_ = 0;
  int width_ = 0;
  bool requested_ = false;
  bool shown_ = false;
};

}  // namespace latchkey
