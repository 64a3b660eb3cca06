/*
 * Judges the words that follow `expect` against the stage, the store and the latest effects. The
 * first word chooses a branch of `examine`, which takes the further words it needs and returns
 * both a verdict and a description of what was there. `check_expectation` takes off a leading
 * `not` beforehand and compares it with the verdict afterwards, so no branch deals with negation.
 * A malformed line, or an object that has to be on show to be measured and is not, throws from
 * inside, and `not` does not turn that into a pass.
 */
#include "replay/expectations.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace latchkey {
namespace {

struct Finding {
  bool holds;
  std::string found;
};

template <typename T>
Finding equals(const T& actual, const T& wanted) {
  std::ostringstream found;
  found << "it is \"" << actual << '"';
  return {actual == wanted, found.str()};
}

Finding among(const auto& names, const std::string& wanted) {
  std::string found = names.empty() ? "there is none" : "there is";
  for (const std::string& name : names) found += " " + name;
  return {std::ranges::count(names, wanted) > 0, found};
}

Finding fact(bool holds) { return {holds, holds ? "it is" : "it is not"}; }

Object& shown_object(const Stage& stage, const std::string& name) {
  if (Object* object = find_shown(stage, name)) return *object;
  throw std::runtime_error(name + " is not on show");
}

Finding examine(Words& words, const Stage& stage, const MemoryStore& store, const Effects& latest) {
  const std::string form = words.word();
  if (form == "screen") {
    // A number is compared with the view as it stands, while any other word, such as `level_10`,
    // is looked up as a screen label.
    return equals(stage.root().view(),
                  words.at_number() ? words.whole_number() : stage.layout().screen(words.word()));
  }
  if (form == "closeup") return equals(closeup(stage), words.whole_number());
  if (form == "held") return among(held_items(stage), words.word());
  if (form == "sound") return among(latest.sounds, words.word());
  if (form == "page") return among(latest.pages, words.word());
  if (form == "stored") return among(store.flushed, words.word());
  if (form == "visible") return fact(find_shown(stage, words.word()) != nullptr);
  if (form == "target") {
    const auto point = find_tap(stage, words.word());
    // Finding a point is not enough: an object without a handler can be hit there too, and then it
    // is no target.
    return fact(point && stage.hit_test(*point)->has_handler());
  }
  if (form == "slot") {
    // Taken in a statement of its own, since C++ leaves the order of a call's arguments open and
    // both values come off `words`.
    const int slot = words.whole_number();
    return equals(slot_alpha(stage, slot), words.number());
  }
  if (form == "text") {
    const Object& field = shown_object(stage, words.word());
    return equals(field.text(), words.rest());
  }
  if (form == "alpha") {
    const Object& object = shown_object(stage, words.word());
    return equals(object.alpha(), words.number());
  }
  if (form == "turned") {
    const Object& object = shown_object(stage, words.word());
    // Both sides are rounded, so an object at 89.6 degrees meets `turned NAME 90`.
    return equals(std::lround(object.rotation()), std::lround(words.number()));
  }
  if (form == "picture") {
    const Object& object = shown_object(stage, words.word());
    return equals(object.picture(), words.word());
  }
  if (form == "view") {
    const Clip* clip = shown_object(stage, words.word()).as_clip();
    if (!clip) throw std::runtime_error("only a clip has views");
    return equals(clip->view(), words.whole_number());
  }
  throw std::runtime_error("unknown expectation \"" + form + '"');
}

}  // namespace

void check_expectation(Words words, const Stage& stage, const MemoryStore& store,
                       const Effects& latest) {
  // Read from a copy, because `rest` empties the words it is called on. The claim keeps its `not`
  // for the message.
  const std::string claim = Words(words).rest();
  const bool wanted = !words.skip("not");
  const Finding finding = examine(words, stage, store, latest);
  words.end();
  if (finding.holds != wanted) {
    throw std::runtime_error("expected " + claim + ", but " + finding.found);
  }
}

}  // namespace latchkey
