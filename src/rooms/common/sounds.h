#pragma once

#include <string_view>

namespace latchkey {

// In the order of the files in assets/sounds.
enum class Sound {
  sndBall,
  sndBeep,
  sndBeepreset,
  sndBlade,
  sndBtn,
  sndClean,
  sndClick,
  sndClosebook,
  sndClosebox,
  sndClosecloset,
  sndClosed,
  sndClosedrwr1,
  sndClosefridge,
  sndClosewardrobe,
  sndCoffe,
  sndCoin,
  sndGetitem,
  sndGlass,
  sndGun,
  sndGun2,
  sndHorn,
  sndIron,
  sndLap1,
  sndLock,
  sndMove1,
  sndMovechair,
  sndMusic,
  sndOpenbook,
  sndOpenbox,
  sndOpencloset,
  sndOpendoor,
  sndOpendrwr1,
  sndOpenfridge,
  sndOpenwardrobe,
  sndPaper,
  sndPaperflip,
  sndSaw,
  sndScratch,
  sndSpill,
  sndSpray,
  sndSword,
  sndTick,
  sndToy,
  sndWater1,
  sndWater2,
  sndWhip
};
using enum Sound;

// The name by which Audio knows it: "sndgetitem".
[[nodiscard]] std::string_view file_name(Sound sound);

}  // namespace latchkey
