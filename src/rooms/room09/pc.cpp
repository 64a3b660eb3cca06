/*
 * Builds the steps for the computer's folder and print button, its message line and the printer's
 * view; printing sets the shared flag that the message line and the printer later test.
 */
#include "rooms/room09/pc.h"

#include "rooms/common/shapes.h"

namespace latchkey::studio {
namespace {

constexpr const char* kPages = "s09_pcmc";
constexpr const char* kMessage = "s09_pctxt";

constexpr int kPrinterEmpty = 295;
constexpr int kPrinterLoaded = 296;
constexpr int kPrinterWithPrintout = 297;

}  // namespace

Step open_folder(const Printing& pc) {
  // Without the stick the folder is empty (page 2); with it, the file to print (page 3).
  return {sndClick, when(pc.usb.test, clip_view(kPages, 3)).otherwise(clip_view(kPages, 2))};
}

Step cancel() { return {sndClick, clip_view(kPages, 1)}; }

Step print(const Printing& pc) {
  // The printed flag is tested first, so a second press with the paper still in only shows the
  // message.
  return {sndClick, when(pc.printed, set_text(kMessage, "Already Printed!"))
                        .or_when(pc.paper.test, {set(pc.printed), sndCoffe, kPrinterWithPrintout})
                        .otherwise(set_text(kMessage, "Paper type is not valid!"))};
}

Step clear_message(const Printing& pc) { return when(pc.printed, set_text(kMessage, "")); }

Step printer(const Printing& pc) {
  // The taken printout must come first: with paper in and printed set, the next case would still
  // choose 297 instead of 295.
  return when(pc.paper2.pos, kPrinterEmpty)
      .or_when(pc.paper.test, when(pc.printed, kPrinterWithPrintout).otherwise(kPrinterLoaded))
      .otherwise(kPrinterEmpty);
}

}  // namespace latchkey::studio
