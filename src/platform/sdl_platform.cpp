#include "platform/sdl_platform.h"

#include <algorithm>
#include <utility>

namespace latchkey {

SdlPlatform::Loop::Loop(SdlPlatform& platform, const Game& game, Clock::time_point launch)
    : platform_(platform),
      stage_(game.stage),
      timers_(game.timers),
      on_activity_(game.on_activity),
      pointer_(platform.window_, game.stage),
      launch_(launch) {
  platform_.painter_.offer_creative(platform_.banner_);
}

bool SdlPlatform::Loop::step() {
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  timers_.advance_to(now());
  platform_.mixer_.start_waiting_music();
  stale_ = stage_.take_changed() || stale_;
  if (stale_) draw();
  for (auto& [file, store] : platform_.stores_) store->save();
  pointer_.update_cursor();
  // What the next tap may show is readied between frames, a little at each pass.
  preparing_ = platform_.painter_.prepare_ahead();
  return !quit_;
}

void SdlPlatform::Loop::wait() const {
  // While pictures are decoded ahead, a pass looks in now and then to make their textures.
  constexpr int kPreparingMilliseconds = 2;
  int timeout = milliseconds_to_next_tick();
  if (preparing_ && (timeout < 0 || timeout > kPreparingMilliseconds)) {
    timeout = kPreparingMilliseconds;
  }
  // Without an event to fill, SDL leaves the one that came in the queue for the next step.
  SDL_WaitEventTimeout(nullptr, timeout);
}

Timers::Time SdlPlatform::Loop::now() const {
  return std::chrono::duration_cast<Timers::Time>(Clock::now() - launch_);
}

// -1, which is for ever, while no timer runs.
int SdlPlatform::Loop::milliseconds_to_next_tick() const {
  const auto tick = timers_.next_tick();
  if (!tick) return -1;
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*tick - now());
  return std::max(0, static_cast<int>(wait.count()));
}

void SdlPlatform::Loop::draw() {
  if (platform_.present(stage_)) stale_ = false;  // or a later step draws it
}

void SdlPlatform::Loop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      handle(event.window);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      set_active(true);
      stale_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      set_active(false);
      break;
    case SDL_RENDER_DEVICE_RESET:
      platform_.painter_.forget_textures();
      stale_ = true;
      break;
    case SDL_KEYDOWN:
      platform_.window_.handle_key(event.key);
      break;
    default:
      pointer_.handle(event);
  }
}

void SdlPlatform::Loop::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      set_active(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_HIDDEN:  // in a browser: another tab, or the screen gone off
      set_active(false);
      break;
    case SDL_WINDOWEVENT_SHOWN:
      set_active(true);
      stale_ = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      platform_.painter_.offer_creative(platform_.banner_);
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
      stale_ = true;
      break;
    default:
      break;
  }
}

// A phone reports one change twice: by the focus and by the lifecycle.
void SdlPlatform::Loop::set_active(bool active) {
  if (std::exchange(active_, active) == active) return;
  if (!active) pointer_.cancel();
  on_activity_(active);
}

bool SdlPlatform::Launch::step() {
  // The start's slices fill about half of a frame's time.
  constexpr auto kSlicing = std::chrono::milliseconds(8);
  if (loop_) return loop_->step();
  if (!shown_) {
    if (platform_.present(splash_)) shown_ = Loop::Clock::now();
    return true;
  }
  if (!fonts_at_hand()) return true;
  platform_.painter_.open_fonts();
  for (const auto until = Loop::Clock::now() + kSlicing; Loop::Clock::now() < until;) {
    if (const std::optional<Game> game = start_()) {
      loop_.emplace(platform_, *game, *shown_);
      break;
    }
  }
  return true;
}

void SdlPlatform::Launch::wait() const {
  if (loop_) loop_->wait();
}

void SdlPlatform::StoreAfterFrame::save() {
  if (std::exchange(due_, false)) store_->flush();
}

SdlPlatform::SdlPlatform(const Folders& folders)
    : window_(folders.assets + "/shell/icon.png"),
      painter_(window_.renderer(), folders),
      mixer_(folders.assets + "/sounds", sound_at_hand) {}

bool SdlPlatform::present(const Stage& stage) {
  if (!pictures_at_hand(stage)) return false;
  painter_.paint(stage, banner_);
  SDL_RenderPresent(&window_.renderer());
  return true;
}

Store& SdlPlatform::open_store(std::string_view name) {
  const std::string file = std::string(name) + ".txt";
  auto& store = stores_[file];
  if (!store) {
    const SdlString folder(SDL_GetPrefPath(nullptr, "latchkey"));
    store = std::make_unique<StoreAfterFrame>(make_store(folder ? folder.get() + file : ""));
  }
  return *store;
}

}  // namespace latchkey
