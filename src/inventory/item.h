#pragma once

namespace latchkey {

// What a room remembers about one of its items. Whether it is held is its button's visibility.
struct Item {
  bool pos = false;   // has been picked up
  bool foc = false;   // is selected; only the Inventory writes this
  bool test = false;  // has done its job
};

}  // namespace latchkey
