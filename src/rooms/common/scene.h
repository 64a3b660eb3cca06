#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rooms/common/sounds.h"
#include "runtime/object.h"

namespace latchkey {

class Clip;
class ExamineView;
class Inventory;
class Object;
class Stage;
class Step;
class Timers;

// What a room asks of the game around it.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual void play(Sound sound) = 0;
  // Ends the level being played and goes on to what follows it.
  virtual void complete_level() = 0;
  // The screen that complete_level() goes on to from the level being played.
  [[nodiscard]] virtual Destination after_level() const = 0;
};

// Everything that the rooms share. It all outlives them.
struct World {
  Stage& stage;
  Timers& timers;
  Inventory& inventory;
  ExamineView& examine;
  Shell& shell;
};

// What a running handler can see and do.
class Scene {
 public:
  explicit Scene(const World& world) : world_(world) {}

  [[nodiscard]] const World& world() const { return world_; }

  void play(Sound sound) const;
  void show(int screen) const;
  void run(const Step& step);

  // An object of the shown screen, at any depth of its clips. Null when there is none.
  [[nodiscard]] Object* find(std::string_view name) const;
  // These throw std::out_of_range instead.
  [[nodiscard]] Object& object(std::string_view name) const;
  [[nodiscard]] Clip& clip(std::string_view name) const;

  // The hotspot whose handler is running, and its number: 2 for "s11_lock2".
  [[nodiscard]] Object& tapped() const;
  [[nodiscard]] int tapped_number() const;
  // The tapped hotspot and those beside it that differ from it in number, in order.
  [[nodiscard]] std::vector<Object*> tapped_family() const;

  [[nodiscard]] const std::vector<std::string>& answer(std::string_view name) const;

 protected:
  void handle_tap(Object& hotspot, const Step& handler);

 private:
  World world_;
  Object* tapped_ = nullptr;
};

}  // namespace latchkey
