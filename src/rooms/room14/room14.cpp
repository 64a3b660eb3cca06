// Level 13: an old library. The newspaper's password frees the clock's hands, the banner shows the
// time to set them to, and the clock holds the door's key.
#include "rooms/common/room.h"

namespace latchkey {
namespace {

struct State {
  Item key1, mag, paper2, paper, ladder, po, key2;  // paper2 is folded; po is the clock's hands
  bool ipass = false;                               // the computer is unlocked
  bool iclock = false;                              // the clock is set
};

class Library final : public RoomWith<State> {
 public:
  explicit Library(const World& world) : RoomWith(world) {
    item("s14_key1", key1, plain());
    item("s14_mag", mag, plain());
    item("s14_paper2", paper2, unfolds_into(paper, sndPaper));
    item("s14_paper", paper, plain());
    item("s14_ladder", ladder, plain());
    item("s14_po", po, plain());
    item("s14_key2", key2, plain());
    // The pictures follow the computer and the clock.
    flag("ipass_14", ipass);
    flag("iclock_14", iclock);

    on({"f14_back1", "f14_back4c"}, back(when(ladder.test, 501).otherwise(500)));  // the library
    on("f14_back2", back(502));  // the stack by the corner
    on("f14_back3", back(508));  // the stack with the locked book
    on("f14_back4", back(513));  // the reading table

    // On the table, a book holds the paper and the cards hide a key.
    on("f14_rack3", navigate(513));
    on("f14_bookb1", mover(sndMove1, until_taken(paper2, 514, 515)));
    on("f14_getpaper", pick_up(paper2, 515));
    on("f14_bookb2", mover(sndClosebook, 513));
    on("f14_cards", navigate(518));
    on("f14_movecard", mover(sndMove1, until_taken(key1, 519, 520)));
    on("f14_getkey1", pick_up(key1, 520));
    on("f14_movecard2", navigate(518));

    // The key unlocks the book with the magnifier, which reads the time off the banner.
    on("f14_rack2", navigate(508));
    on("f14_book1", navigate(when(key1.test, 510).otherwise(509)));
    on("f14_book2", use(key1, sndTick, 510));
    on("f14_book3", mover(sndMove1, until_taken(mag, 511, 512)));
    on("f14_getmag", pick_up(mag, 512));
    on("f14_book5", mover(sndClosebook, 510));
    on("f14_banner", navigate(516));
    on("f14_usemag", borrow(mag, sndLap1, 517));
    on("f14_usemag2", {sndGetitem, give(mag), 516});
    on("f14_back4b", {give(mag), back(513)});
    on_menu(517, give(mag));

    // Laid on the newspaper, the paper leaves the computer's password showing.
    const Step newspaper = when(paper.test, 523).otherwise(522);
    on("f14_newspaper", navigate(newspaper));
    on("f14_news1", navigate(when(paper.test, 525).otherwise(524)));
    on("f14_usepaper", use(paper, sndPaperflip, 525));
    on("f14_back5", back(newspaper));

    const Step asks_password = clip_view("s14_findermc", 2);
    const Step unlocked = clip_view("s14_findermc", 3);
    on("f14_finder", navigate(521));
    on("f14_find1", {sndClick, sndLap1, when(ipass, unlocked).otherwise(asks_password)});
    on({"f14_pass#", "f14_enter"},
       letter_lock("locktxt#_14", "ABCDEFGH", "s14_word", solve(ipass, sndBeepreset, unlocked)));

    // That frees the books before the hands. The ladder stands in the corner beside them.
    on("f14_rack1", navigate(502));
    on("f14_books1", when(ipass, 505));
    on("f14_movebooks", mover(sndMove1, until_taken(po, 506, 507)));
    on("f14_getpo", pick_up(po, 507));
    on("f14_movebooks2", mover(sndClosebook, 505));
    on("f14_corner", navigate(until_taken(ladder, 503, 504)));
    on("f14_getladder", pick_up(ladder, 504));

    // Up the ladder, the hands go on the clock, which opens at the banner's time.
    on("f14_rack4", navigate(526));
    on("f14_useladder", use(ladder, sndMovechair, 527));
    on("f14_rack4b", navigate(527));
    on({"f14_clock", "f14_useladder2"}, navigate(when(iclock, 528).otherwise(531)));
    on_enter(531, unless(po.test, {hide("s14_cpo2"), hide("s14_cpo1")}));
    on("f14_usepo", use(po, sndLock, {reveal("s14_cpo2"), reveal("s14_cpo1")}));
    on("f14_cpo",
       rotation_puzzle(30, sndTick, "s14_time", solve(iclock, sndClick, {discard(mag), 529})));
    alias("s14_cpo#", "f14_cpo");
    on("f14_openclock", mover(sndClick, until_taken(key2, 529, 530)));
    on("f14_getkey2", pick_up(key2, 530));
    on("f14_closeclock", mover(sndClosebox, 528));

    on("f14_door", navigate(532));
    on("f14_opendoor", key_lock(key2, sndOpendoor, 533));
    on("f14_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room14(const World& world) { return std::make_unique<Library>(world); }

}  // namespace latchkey
