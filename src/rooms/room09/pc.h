// The studio's computer and its printer: what the computer's buttons do, and which printer view
// the flags choose.
#pragma once

#include "inventory/item.h"
#include "rooms/common/step.h"

namespace latchkey::studio {

struct Printing {
  const Item& usb;     // in the computer, it holds the file to print
  const Item& paper;   // in the printer, it takes the print
  const Item& paper2;  // the printout
  bool& printed;
};

// Screen 294: the computer's display is a clip of three pages.
Step open_folder(const Printing& pc);
Step cancel();
Step print(const Printing& pc);
// The message line of the folder's page forgets a refusal once the printout is out.
Step clear_message(const Printing& pc);

// Empty (295), with the paper in (296), or with the printout waiting (297).
Step printer(const Printing& pc);

}  // namespace latchkey::studio
