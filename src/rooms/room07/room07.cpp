// Level 10: a boutique. The scanner reads the code of the handbag, which holds a bank card. With
// that and the order book from the box, the till opens the drawer that holds the door's key.
#include <algorithm>
#include <string>

#include "rooms/common/room.h"
#include "runtime/clip.h"

namespace latchkey {
namespace {

constexpr int kLargestQuantity = 19;

// Changes the till's counter that belongs to the tapped key.
Step recount(int (*next)(int)) {
  return [next](Scene& scene) {
    Object& counter = scene.object(numbered("cashtxt#_07", scene.tapped_number()));
    counter.set_text(std::to_string(next(std::stoi(counter.text()))));
  };
}

int one_more(int quantity) { return quantity == kLargestQuantity ? 0 : quantity + 1; }
int one_less(int quantity) { return std::max(quantity - 1, 0); }

struct State {
  Item key1, sticker1, sticker2, scanner, notebook, card, key2;
  bool ibag = false;   // the handbag's digits are solved
  bool ibox = false;   // the box's knobs are solved
  bool icash = false;  // the till has accepted the order
};

class Boutique final : public RoomWith<State> {
 public:
  explicit Boutique(const World& world) : RoomWith(world) {
    const Step reading = {sndBeepreset, closeup(45)};
    item("s07_key1", key1, plain());
    item("s07_sticker1", sticker1, plain());
    item("s07_sticker2", sticker2, tool());
    item("s07_scanner", scanner, shows(when(sticker2.test, reading).otherwise(closeup(44))));
    item("s07_notebook", notebook, shows(closeup(42)));
    item("s07_card", card, plain());
    item("s07_key2", key2, plain());
    // The pictures follow the solved handbag and box.
    flag("ibag_07", ibag);
    flag("ibox_07", ibox);

    on("f07_back1", back(200));  // the whole shop
    on("f07_back2", back(201));  // the rail
    on("f07_back3", back(209));  // the shoe rack
    on("f07_back4", back(212));  // the handbag
    on("f07_back5", back(216));  // the box
    on("f07_back6", back(220));  // the counter
    // The till, with the card in its reader once it is paid.
    const Step at_till = when(card.test, 226).otherwise(223);
    on("f07_back7", back(at_till));

    // The halves of a bar code stick to the trousers and the dress.
    on("f07_shirts", navigate(201));
    on("f07_pants", navigate(203));
    on("f07_pant1", mover(sndMove1, until_taken(sticker1, 204, 205)));
    on("f07_getsticker1", pick_up_part(sticker1.pos, sticker2.pos, sticker1, sticker2, 205));
    alias("s07_pant2", "f07_pants");
    on("f07_dress", navigate(206));
    on("f07_dress1", mover(sndMove1, until_taken(sticker2, 207, 208)));
    on("f07_getsticker2", pick_up_part(sticker2.pos, sticker1.pos, sticker1, sticker2, 208));
    alias("s07_dress2", "f07_dress");

    // The key under the shoes opens the counter's closet.
    on("f07_rack", navigate(209));
    on("f07_shoes1", navigate(until_taken(key1, 210, 211)));
    on("f07_getkey1", pick_up(key1, 211));
    alias("s07_shoes2", "f07_rack");
    on("f07_cashier", navigate(220));
    on("f07_opencloset", key_lock(key1, sndOpencloset, until_taken(scanner, 221, 222)));
    on("f07_getscanner", pick_up(scanner, 222));
    on("f07_closecloset", mover(sndClosecloset, 220));

    // The scanner's reading opens the handbag.
    on("f07_usesticker2", use(sticker2, sndBeepreset, closeup(45)));
    on("f07_bag1", navigate(212));
    on("f07_openbag", combination_lock(ibag, sndOpenbox, until_taken(card, 213, 214), 215));
    on("f07_lock#", digit_lock("locktxt#_07", "s07_lock",
                               solve(ibag, sndOpenbox, {deselect(), discard(scanner), 213})));
    on("f07_getcard", pick_up(card, 214));
    on("f07_closebag", mover(sndClosebox, 212));

    // The chart behind the shirts opens the box.
    on("f07_shirt1", mover(sndMove1, 202));
    alias("s07_shirt2", "f07_shirts");
    on("f07_box1", navigate(216));
    on("f07_openbox", combination_lock(ibox, sndMove1, until_taken(notebook, 217, 218), 219));
    on("f07_boxbtns", rotation_puzzle(90, sndClick, "s07_knobs", solve(ibox, sndMove1, 217)));
    alias("s07_boxbtn#", "f07_boxbtns");
    on("f07_getnotebook", pick_up(notebook, 218));
    on("f07_closebox", mover(sndMovechair, 216));
    on("f07_opennotebook", mover(sndOpenbook, closeup(43)));
    on("f07_closenotebook", mover(sndClosebook, closeup(42)));

    // Once it has the card, the till takes the notebook's order and opens the drawer.
    const Step drawer = until_taken(key2, 224, 225);
    const auto page = [](int view) { return clip_view("s07_computermc", view); };
    on("f07_computer", navigate(at_till));
    on("f07_usecard", use(card, sndBeep, 226).otherwise({sndLap1, 227}));
    on("f07_entercash", {sndClick, when(card.test, page(3)).otherwise(page(2))});
    on("f07_addbtn#", {sndClick, recount(one_more)});
    on("f07_subtract#", {sndClick, recount(one_less)});
    const Step accept = solve(icash, {sndBeepreset, sndOpendrwr1}, {discard(notebook), drawer});
    const Step refuse = {sndBeep, set_text("cashtxt4_07", "Sorry! You can't buy this amount.")};
    on("f07_checkout",
       {sndClick, when(texts_match("cashtxt#_07", "s07_order"), accept).otherwise(refuse)});
    on("f07_opendrwr", combination_lock(icash, sndOpendrwr1, drawer, sndClosed));
    on("f07_getkey2", pick_up(key2, 225));
    on("f07_closedrwr", mover(sndClosedrwr1, 226));  // only a paid till opens it

    on("f07_door", navigate(228));
    on("f07_opendoor", key_lock(key2, sndOpendoor, 229));
    on("f07_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room07(const World& world) { return std::make_unique<Boutique>(world); }

}  // namespace latchkey
