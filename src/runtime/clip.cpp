#include "runtime/clip.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/stage.h"

namespace latchkey {
namespace {

[[noreturn]] void fail(const Clip& clip, const std::string& lack) {
  throw std::out_of_range((clip.parent() ? "clip " + clip.name() : "the stage") + " has no " +
                          lack);
}

template <typename T>
T& checked(T* object, const Clip& clip, const char* kind, std::string_view name) {
  if (!object) fail(clip, kind + std::string(name) + " on view " + std::to_string(clip.view()));
  return *object;
}

}  // namespace

bool Clip::has_view(int view) const {
  const auto& views = layout().own_views;
  return std::binary_search(views.begin(), views.end(), view);
}

void Clip::show(int view) {
  if (!has_view(view)) fail(*this, "view " + std::to_string(view));
  if (view != view_) place_objects(view);
  enter_view();
}

void Clip::show(std::string_view label) {
  if (parent()) fail(*this, "labels");
  show(stage().layout().screen(label));
}

void Clip::next_view() {
  const auto& views = layout().own_views;
  const auto next = std::upper_bound(views.begin(), views.end(), view_);
  if (next != views.end()) show(*next);
}

void Clip::previous_view() {
  const auto& views = layout().own_views;
  const auto shown = std::lower_bound(views.begin(), views.end(), view_);
  if (shown != views.begin()) show(*std::prev(shown));
}

void Clip::on_view(int view, Script script) { on_views(view, view, std::move(script)); }

void Clip::on_views(int first, int last, Script script) {
  scripts_.push_back({{first, last}, std::move(script)});
}

void Clip::on_every_view(Script script) {
  on_views(1, std::numeric_limits<int>::max(), std::move(script));
}

// The objects stand in the order of the places that the view lists, so an object's place there is
// where it stands.
Object* Clip::find(std::string_view name) const {
  const std::span<const unsigned> places = layout().objects_on(view_);
  for (const unsigned place : layout().objects_named(name)) {
    const auto at = std::lower_bound(places.begin(), places.end(), place);
    if (at != places.end() && *at == place) return objects_[at - places.begin()].get();
  }
  return nullptr;
}

Clip* Clip::find_clip(std::string_view name) const {
  Object* object = find(name);
  return object ? object->as_clip() : nullptr;
}

Object& Clip::get(std::string_view name) const {
  return checked(find(name), *this, "object ", name);
}

Clip& Clip::get_clip(std::string_view name) const {
  return checked(find_clip(name), *this, "clip ", name);
}

// Runs no scripts, so that the first one to run finds the whole view in place.
void Clip::place_objects(int view) {
  auto before = std::exchange(objects_, {});
  auto old = before.begin();
  const std::span<const unsigned> places = layout().objects_on(view);
  objects_.reserve(places.size());
  // Both lists are in the order of the layout's objects, and so of their addresses.
  for (const unsigned place : places) {
    const ObjectLayout* entry = &layout().objects[place];
    while (old != before.end() && &(*old)->layout() < entry) ++old;
    if (old != before.end() && &(*old)->layout() == entry) {
      objects_.push_back(std::move(*old++));
    } else if (entry->kind == Kind::kClip) {
      auto clip = std::make_unique<Clip>(*entry, stage(), this);
      clip->place_objects(1);
      objects_.push_back(std::move(clip));
    } else {
      objects_.push_back(std::make_unique<Object>(*entry, stage(), this));
    }
  }
  for (auto& gone : before) {
    if (gone) stage().retired_.push_back(std::move(gone));
  }
  view_ = view;
  stage().changed_ = true;
}

void Clip::enter_view() {
  const unsigned entry = ++entries_;
  const auto superseded = [&] { return entries_ != entry; };

  // A clip's set-up may show another view of this one.
  std::vector<Object*> shown;
  shown.reserve(objects_.size());
  for (const auto& object : objects_) shown.push_back(object.get());
  for (Object* object : shown) {
    if (Clip* clip = object->as_clip()) clip->start();
    if (superseded()) return;
  }
  if (stage().any_view_) stage().any_view_(*this);
  // A script may add scripts, so each is copied out before it runs.
  for (std::size_t i = 0, count = scripts_.size(); i < count && !superseded(); ++i) {
    if (scripts_[i].views.contains(view_)) Script(scripts_[i].run)(*this);
  }
}

void Clip::start() {
  if (std::exchange(started_, true)) return;
  const unsigned entry = entries_;
  const auto& set_ups = stage().clip_set_ups_;
  if (const auto set_up = set_ups.find(name()); set_up != set_ups.end()) set_up->second(*this);
  if (entries_ == entry) enter_view();  // unless the set-up has shown a view itself
}

}  // namespace latchkey
