/*
 * Keeps progress as a set of keys whose presence is all that counts: tut1 for a finished tutorial,
 * level2 for an unlocked level. load() fills the set from the store, the queries look at the set
 * alone, and record() adds to both. load() has to come before anything is recorded, because it
 * sets the store pointer.
 */
#include "shell/progress.h"

#include <vector>

#include "rooms/catalogue.h"

namespace latchkey {
namespace {

constexpr int kTutorialCount = 2;

std::string level_key(int level) { return "level" + std::to_string(level); }
std::string tutorial_key(int level) { return "tut" + std::to_string(level); }

std::vector<std::string> all_keys() {
  std::vector<std::string> keys;
  for (int level = 1; level <= kTutorialCount; ++level) keys.push_back(tutorial_key(level));
  // Starts at 2, since is_unlocked() grants level 1 without a key.
  for (int level = 2; level <= kLevelCount; ++level) keys.push_back(level_key(level));
  return keys;
}

}  // namespace

void Progress::load(Platform& platform) {
  savedstuff_ = &platform.open_store("myStuff");
  if (savedstuff_->size() == 0) return;
  for (const std::string& key : all_keys()) {
    if (savedstuff_->read(key)) keys_.insert(key);
  }
}

bool Progress::is_unlocked(int level) const {
  return level == 1 || keys_.contains(level_key(level));
}

void Progress::unlock(int level) { record({level_key(level)}); }

bool Progress::is_tutorial_due(int level) const {
  return level <= kTutorialCount && !keys_.contains(tutorial_key(level));
}

// One flush for both keys: a crash between two flushes would keep the tutorial finished but lose
// the unlock that it earned.
void Progress::finish_tutorial(int level) { record({tutorial_key(level), level_key(level + 1)}); }

void Progress::unlock_everything() {
  // This includes the tutorials' keys, so levels 1 and 2 then start at their own screens. The
  // store is not touched.
  for (const std::string& key : all_keys()) keys_.insert(key);
}

void Progress::record(std::initializer_list<std::string> keys) {
  for (const std::string& key : keys) {
    keys_.insert(key);
    savedstuff_->write(key);
  }
  savedstuff_->flush();
}

}  // namespace latchkey
