#pragma once

#include <initializer_list>
#include <set>
#include <string>

#include "runtime/services.h"

namespace latchkey {

// Which tutorials are finished and which levels unlocked. The store is read once; from then on an
// unlock holds for the run whatever becomes of its write.
class Progress {
 public:
  void load(Platform& platform);

  [[nodiscard]] bool is_unlocked(int level) const;
  void unlock(int level);
  // Tutorials are numbered like the levels they teach.
  [[nodiscard]] bool is_tutorial_due(int level) const;
  void finish_tutorial(int level);
  void unlock_everything();

 private:
  // Writes the keys and then flushes once.
  void record(std::initializer_list<std::string> keys);

  Store* savedstuff_ = nullptr;
  std::set<std::string> keys_;
};

}  // namespace latchkey
