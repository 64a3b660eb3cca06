// Level 5: a farmyard. An axe splits the barrel's pumpkin, and the hook inside fishes the door's
// key out of the tractor's chimney.
#include <array>
#include <string>
#include <vector>

#include "rooms/common/room.h"
#include "runtime/clip.h"

namespace latchkey {
namespace {

// The segments of the small, the middle and the big ring, in the order of the answer.
constexpr std::array kRings = {"s17_cirs#", "s17_cirm#", "s17_cirb#"};
constexpr int kSegments = 4;

int lit_segments(const Scene& scene, const std::string& ring) {
  int count = kSegments;
  while (count > 0 && !scene.object(numbered(ring, count)).visible()) --count;
  return count;
}

// Lights one more segment of the tapped ring, or puts out all four.
void advance_ring(Scene& scene) {
  const std::string ring = scene.tapped().name() + '#';
  const int count = (lit_segments(scene, ring) + 1) % (kSegments + 1);
  for (int i = 1; i <= kSegments; ++i) scene.object(numbered(ring, i)).set_visible(i <= count);
}

bool rings_match(const Scene& scene) {
  std::vector<std::string> counts;
  counts.reserve(kRings.size());
  for (const char* ring : kRings) counts.push_back(std::to_string(lit_segments(scene, ring)));
  return counts == scene.answer("s17_rings");
}

struct State {
  Item axe1, axe2, axe3, hint, wire, pumpkin, hook, hook2, key;
  bool ibarel = false;
};

class Farmyard final : public RoomWith<State> {
 public:
  explicit Farmyard(const World& world) : RoomWith(world) {
    item("s17_axe1", axe1, shows(closeup(77)));
    item("s17_axe2", axe2, tool());
    item("s17_axe3", axe3, plain());
    item("s17_hint", hint, shows({sndPaper, closeup(81)}));
    item("s17_wire", wire, tool());
    item("s17_pumpkin", pumpkin, plain());
    item("s17_hook", hook, shows(closeup(79)));
    item("s17_hook2", hook2, plain());
    item("s17_key", key, plain());
    flag("ibarel_17", ibarel);

    on("f17_back1", back(565));  // the whole yard

    // The axe's handle lies by the boxes. The one that opens (568, 569) is empty.
    on("f17_boxes", navigate(until_taken(axe1, 566, 567)));
    on("f17_getaxe1", pick_up(axe1, 567));
    on("f17_movebox", mover(sndOpenbox, 569));
    on("f17_movebox4", mover(sndClosebox, 566));
    on("f17_movebox2", mover(sndOpenbox, 568));
    on("f17_movebox3", mover(sndClosebox, 567));

    // Its head is stuck in the chopping block by the logs.
    const Step logs = when(hook.pos, 574)
                          .or_when(axe3.test, 573)
                          .or_when(pumpkin.test, 572)
                          .otherwise(until_taken(axe2, 570, 571));
    on("f17_logs", navigate(logs));
    on("f17_back2", back(logs));
    on("f17_wheel", navigate(575));
    on("f17_getaxe2", pick_up(axe2, 571));
    on("f17_useaxe2", combine(axe2, axe1, axe3, sndTick, closeup(78)));

    // The hint hangs by the barrels, and shows how to set the rings (579), which start dark.
    on("f17_barels", navigate(576));
    on("f17_gethint", unless(hint.pos, pick_up(hint, Step())));
    on("f17_openbarel", combination_lock(ibarel, sndMove1, until_taken(pumpkin, 577, 578), 579));
    on({"f17_cirs", "f17_cirm", "f17_cirb"},
       {sndLock, advance_ring, when(rings_match, solve(ibarel, sndMove1, 577))});
    on("f17_back3", back(576));
    on("f17_getpumpkin", pick_up(pumpkin, 578));
    on("f17_closebarel", mover(sndClosebox, 576));

    // Split on the block, the pumpkin gives up a hook.
    on("f17_usepumpkin", use(pumpkin, sndClick, 572));
    on("f17_useaxe3", use(axe3, {sndBlade, sndMovechair}, 573));
    on("f17_gethook", pick_up(hook, 574));

    // The wire hangs at the back of the tractor.
    on("f17_tractor", navigate(580));
    on("f17_back4", back(580));
    on("f17_rear1", navigate(until_taken(wire, 581, 582)));
    on("f17_getwire", pick_up(wire, 582));
    on("f17_usewire", combine(wire, hook, hook2, sndClick, closeup(80)));

    // The key dangles over the chimney (584). Whoever leaves it there gets the hook back.
    on("f17_chimney", navigate(583));
    on("f17_usehook2", borrow(hook2, sndBlade, 584));
    on("f17_back5", back({give(hook2), 580}));
    on_menu(584, give(hook2));
    on("f17_getkey", pick_up(key, {discard(hint), deselect(), 583}));

    // The door: locked (585), unlocked (586), open (587).
    on("f17_door", navigate(when(key.test, 586).otherwise(585)));
    on("f17_opendoor", key_lock(key, sndOpendoor, 587));
    on("f17_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room17(const World& world) { return std::make_unique<Farmyard>(world); }

}  // namespace latchkey
