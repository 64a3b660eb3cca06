#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/folders.h"
#include "platform/mixer.h"
#include "platform/painter.h"
#include "platform/pointer.h"
#include "platform/system_browser.h"
#include "platform/window.h"
#include "runtime/local_banner.h"
#include "runtime/stage.h"
#include "runtime/timers.h"

namespace latchkey {

// The game's services in a real window.
class SdlPlatform final : public Platform {
 public:
  // Is told true on an activation and false on a deactivation; the two alternate.
  using ActivityHandler = std::function<void(bool active)>;

  explicit SdlPlatform(const Folders& folders);

  Audio& audio() override { return mixer_; }
  Browser& browser() override { return browser_; }
  Store& open_store(std::string_view name) override;
  Banner& create_banner(std::string_view /*ad_unit*/) override { return banner_; }
  [[nodiscard]] PixelSize full_screen_size() const override { return painter_.screen_size(); }

  // What the loop runs.
  struct Game {
    Stage& stage;
    Timers& timers;
    ActivityHandler on_activity;
  };
  // Makes the game a slice at a time, and gives it with the last slice. A browser has its thread
  // back between two slices.
  using Start = std::function<std::optional<Game>()>;

  // The event loop, one pass at a time. The desktop sleeps between passes; a browser, which must
  // have its thread back, runs one pass an animation frame.
  class Loop {
   public:
    using Clock = std::chrono::steady_clock;

    // The timers count from `launch`.
    Loop(SdlPlatform& platform, const Game& game, Clock::time_point launch);

    // Handles the events that came, runs the ticks that are due and draws if something changed.
    // False once the player has quit.
    bool step();
    // Sleeps until the next event or tick.
    void wait() const;

   private:
    [[nodiscard]] Timers::Time now() const;
    [[nodiscard]] int milliseconds_to_next_tick() const;
    void draw();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void set_active(bool active);

    SdlPlatform& platform_;
    Stage& stage_;
    Timers& timers_;
    ActivityHandler on_activity_;
    Pointer pointer_;
    Clock::time_point launch_;
    std::optional<bool> active_;  // unknown until the first notification
    bool stale_ = true;           // the window does not show the stage as it is
    bool preparing_ = false;      // pictures are being decoded ahead
    bool quit_ = false;
  };

  // The splash screen as soon as its pictures are at hand; then the fonts, which it does without,
  // and the start's slices, a few a pass; and then the loop, whose timers count from the splash
  // screen's first frame: the game is made in the time that the splash screen is on show. Events
  // wait for the loop.
  class Launch {
   public:
    Launch(SdlPlatform& platform, const Stage& splash, Start start)
        : platform_(platform), splash_(splash), start_(std::move(start)) {}

    // False once the player has quit.
    bool step();
    // Sleeps as the loop does, once there is one.
    void wait() const;

   private:
    SdlPlatform& platform_;
    const Stage& splash_;
    Start start_;
    std::optional<Loop::Clock::time_point> shown_;
    std::optional<Loop> loop_;
  };

  // A store whose flushes wait for the end of the loop's pass: a sync to the disk takes longer
  // than the frame that the same tap brings, which comes first.
  class StoreAfterFrame final : public Store {
   public:
    explicit StoreAfterFrame(std::unique_ptr<Store> store) : store_(std::move(store)) {}
    StoreAfterFrame(const StoreAfterFrame&) = delete;
    StoreAfterFrame& operator=(const StoreAfterFrame&) = delete;
    ~StoreAfterFrame() override { save(); }

    [[nodiscard]] std::size_t size() const override { return store_->size(); }
    [[nodiscard]] bool read(std::string_view key) const override { return store_->read(key); }
    void write(std::string_view key) override { store_->write(key); }
    void flush() override { due_ = true; }
    // Flushes the store if a flush is due.
    void save();

   private:
    std::unique_ptr<Store> store_;
    bool due_ = false;
  };

  // Hands the launch to the host. The desktop runs it here until the player quits, and tells that
  // it has ended. A browser calls its step once an animation frame from then on, after this has
  // returned false, so that what it uses must outlive the call.
  bool run(const Stage& splash, Start start);

  // Whether a file of the assets folder can be read. In a browser it may still be coming; asking
  // sends for it.
  static bool file_at_hand(const std::string& file);

 private:
  // The same for the fonts.
  static bool fonts_at_hand();
  // Draws the stage, and tells so, once every picture on show can be read.
  bool present(const Stage& stage);
  // Whether every picture on show can be read. A browser fetches those that have not yet come,
  // and, ahead of need, those that the next taps may show.
  bool pictures_at_hand(const Stage& stage);
  // Whether a sound can be read. In a browser the sounds come after the first frame, and one that
  // is wanted before it has come is sent for at once; the mixer leaves it out meanwhile.
  static bool sound_at_hand(std::string_view sound);
  // The store in this file; an empty path stands for a data folder that could not be had.
  static std::unique_ptr<Store> make_store(std::string path);

  Window window_;
  Painter painter_;
  Mixer mixer_;
  SystemBrowser browser_;
  LocalBanner banner_;
  std::map<std::string, std::unique_ptr<StoreAfterFrame>, std::less<>> stores_;
};

}  // namespace latchkey
