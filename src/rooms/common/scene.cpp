/*
 * Lets a running step reach the stage, the sounds and the tapped hotspot. Objects are looked up by
 * name from the root at each call, so a step need keep no pointer to an object of a screen. The
 * tapped methods work only while handle_tap() runs a handler.
 */
#include "rooms/common/scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rooms/common/names.h"
#include "rooms/common/step.h"
#include "runtime/stage.h"

namespace latchkey {
namespace {

// Searches depth first and gives the first match, so of two objects with one name the earlier in
// this order is found. `clip` itself is not tested.
Object* find_within(const Clip& clip, std::string_view name) {
  for (const auto& object : clip.objects()) {
    if (object->name() == name) return object.get();
    const Clip* nested = object->as_clip();
    if (Object* found = nested ? find_within(*nested, name) : nullptr) return found;
  }
  return nullptr;
}

}  // namespace

void Scene::play(Sound sound) const { world_.shell.play(sound); }

void Scene::show(int screen) const { world_.stage.root().show(screen); }

void Scene::run(const Step& step) { step.run(*this); }

Object* Scene::find(std::string_view name) const { return find_within(world_.stage.root(), name); }

Object& Scene::object(std::string_view name) const {
  if (Object* found = find(name)) return *found;
  throw std::out_of_range("screen " + std::to_string(world_.stage.root().view()) +
                          " has no object " + std::string(name));
}

Clip& Scene::clip(std::string_view name) const { return object(name).parent()->get_clip(name); }

Object& Scene::tapped() const {
  if (!tapped_) throw std::logic_error("only a hotspot's handler has a tapped object");
  return *tapped_;
}

int Scene::tapped_number() const { return NumberedName(tapped().name()).number(); }

std::vector<Object*> Scene::tapped_family() const {
  const std::string_view stem = NumberedName(tapped().name()).stem;
  std::vector<Object*> family;
  for (const auto& sibling : tapped().parent()->objects()) family.push_back(sibling.get());
  // The prefix alone is not enough: "s11_locker1" begins with "s11_lock" but has a stem of its
  // own.
  std::erase_if(family, [stem](const Object* object) {
    if (!object->name().starts_with(stem)) return true;
    const NumberedName name(object->name());
    return name.stem != stem || !name.has_number();
  });
  const auto order = [](const Object* piece) {
    const NumberedName name(piece->name());
    return std::pair(name.number(), name.rest);
  };
  // Compares numbers by value, so that piece 10 follows piece 9 and not piece 1.
  std::sort(family.begin(), family.end(),
            [&](const Object* a, const Object* b) { return order(a) < order(b); });
  return family;
}

const std::vector<std::string>& Scene::answer(std::string_view name) const {
  return world_.stage.layout().answer(name);
}

// tapped_ is cleared afterwards, so a callback that runs later gets std::logic_error from
// tapped().
void Scene::handle_tap(Object& hotspot, const Step& handler) {
  tapped_ = &hotspot;
  run(handler);
  tapped_ = nullptr;
}

}  // namespace latchkey
