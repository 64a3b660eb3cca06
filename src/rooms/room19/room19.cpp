// Level 17: a neon arcade. A key in a ball opens the slot machine, whose screen wakes the other
// machines; played in the right order they make the phone show the code of the pad with the key.
#include <chrono>
#include <string>
#include <string_view>

#include "rooms/common/room.h"
#include "runtime/clip.h"
#include "runtime/timers.h"

namespace latchkey {
namespace {

constexpr int kPhoneMarks = 4;
constexpr double kEmptyMark = 0.4;
// A throw is thirty ticks, each at most a frame.
constexpr std::chrono::milliseconds kThrowPeriod{2};
constexpr int kThrowTicks = 30;

struct State {
  Item cutter, coin, ball, key1, stick, stick2, sd, mobile, key2;  // stick2 is the stick unfolded
  bool ipass = false;  // the slot panel's word: the car, sword and gun machines are on
  bool imob = false;   // the machines were played in order
  bool ipad = false;   // the pad took its code
  std::string order;   // how far the order has gone: "", "a", "b" or "c"
  int count = 0;       // presses the phone has recorded since it was last cleared
};

// Where the ball stands before it is thrown, in whole units, as the basket machine's view has it.
struct BallPlace {
  int x = 0, y = 0, width = 0, height = 0;
};

class Arcade final : public RoomWith<State> {
 public:
  explicit Arcade(const World& world) : RoomWith(world) {
    item("s19_cutter", cutter, tool());
    item("s19_coin", coin, plain());
    item("s19_ball", ball, shows(when(cutter.test, closeup(83)).otherwise(closeup(82))));
    item("s19_key1", key1, plain());
    item("s19_stick", stick, unfolds_into(stick2, sndBlade));
    item("s19_stick2", stick2, plain());
    item("s19_sd", sd, tool());
    item("s19_mobile", mobile, {.selected = phone_selected(), .deselected = phone_deselected()});
    item("s19_key2", key2, plain());

    on("f19_back1", back(615));  // the hall
    on("f19_back2", back(616));  // the basket machine
    on("f19_back3", back(619));  // the car
    on("f19_back4", back(625));  // the sword stand
    on("f19_back5", back(631));  // the gun stand
    on("f19_back6", back(636));  // the slot machine
    on("f19_back7", back(642));  // the slot machine, switched on
    on("f19_back8", back(638));  // the slot machine, open and emptied
    on("f19_back9", back(644));  // the pad

    // The sword stand gives the cutter and the basket machine the ball; the cutter opens the ball.
    on("f19_sword", navigate(625));
    on("f19_sword2", navigate(until_taken(cutter, 627, 628)));
    on("f19_getcutter", pick_up(cutter, 628));
    on("f19_sword4", navigate(626));
    on("f19_basket", navigate(616));
    on("f19_basket2", navigate(until_taken(ball, 617, 618)));
    on("f19_getball", pick_up(ball, 618));
    on("f19_usecutter", use(cutter, sndWhip, closeup(83)));
    on("f19_getkey1", take_out(key1, ball));

    // Key 1 opens the slot machine's door, behind which lie the phone and the pad.
    on("f19_slot", navigate(636));
    on("f19_openslot", key_lock(key1, sndOpenbox, until_taken(mobile, 637, 638)));
    on("f19_getmobile", pick_up(mobile, 638));
    on("f19_closeslot", mover(sndClosebox, 636));
    on("f19_slot3", navigate(644));

    // The coin under the car seat wakes the slot machine's screen, where the word is entered.
    on("f19_car", navigate(619));
    on("f19_car2", navigate(620));
    on("f19_seat", mover(sndMove1, until_taken(coin, 621, 622)));
    on("f19_getcoin", pick_up(coin, 622));
    on("f19_seat2", mover(sndClick, 620));
    on("f19_usecoin",
       when(coin.test, {sndLap1, 642}).otherwise(use(coin, {sndCoin, sndLap1}, 642)));
    alias("s19_screen", "f19_usecoin");
    on("f19_screen2", mover(sndLap1, 643));
    const Step panel_on = clip_view("s19_slotmc", 3);
    on("f19_activbtn",
       {sndClick, when(ipass, {sndBeep, panel_on}).otherwise(clip_view("s19_slotmc", 2))});
    flag("ipass_19", ipass);  // the machines' screens, woken, on every view that shows them
    on({"f19_pass#", "f19_enterp"},
       letter_lock("locktxt#_19", "ADGMRSWX", "s19_word", solve(ipass, sndBeepreset, panel_on)));
    on("f19_backs", {sndClick, clip_view("s19_slotmc", 1)});

    // Then the other machines are on.
    on("f19_car3", mover(sndLap1, when(ipass, 624).otherwise(623)));
    on("f19_sword3", mover(sndLap1, when(ipass, 630).otherwise(629)));
    on("f19_guns", navigate(631));
    on("f19_guns2", mover(sndLap1, when(ipass, 635).otherwise(634)));

    // The stick from the gun stand reaches the card in the slot machine's side, for the phone.
    on("f19_gun1", mover(sndMove1, until_taken(stick, 632, 633)));
    on("f19_getstick", pick_up(stick, 633));
    on("f19_gun2", mover(sndTick, 631));
    on("f19_slot2", navigate(until_taken(sd, 639, 641)));
    on("f19_usestick", borrow(stick2, sndBlade, 640));
    on("f19_back6b", {give(stick2), back(636)});
    on_menu(640, give(stick2));
    on("f19_getsd", pick_up(sd, 641));
    on("f19_usesd", use(sd, sndTick, closeup(85)));
    on("f19_usesd2", close_examine());

    // With the phone out, the machines played in order make it show the pad's code.
    on_enter("s19_mobmc",
             when(mobile.foc, unless(imob, show_phone_screen())).otherwise(hide("s19_mobmc")));
    on("f19_mguns", station(sndGun2, "", 0, "a"));
    on("f19_mcar", station(sndHorn, "a", 1, "b"));
    on("f19_msword", station(sndSword, "b", 2, "c"));
    on("f19_basket3", {sndBall, [this] { play_basket(); }, [this] { throw_ball(); }});
    flag("imob_19", imob);  // the phone's button shows the code from then on
    on_enter(616, [this] { keep_ball(); });

    // The pad takes the code whether or not the phone has shown it.
    on("f19_openpad", combination_lock(ipad, sndOpenbox, until_taken(key2, 645, 646), 647));
    on({"f19_no#", "f19_enter", "f19_reset"},
       keypad("s19_numtxt", "s19_code",
              solve(ipad, sndOpenbox, {discard(mobile), deselect(), 645})));
    on("f19_getkey2", pick_up(key2, 646));
    on("f19_closepad", mover(sndClosebox, 644));

    on("f19_door", navigate(648));
    on("f19_opendoor", key_lock(key2, sndOpendoor, 649));
    on("f19_endlevel", complete_level());
  }

 private:
  [[nodiscard]] Object* phone_screen() const {
    Object* phone = find("s19_mobmc");
    return phone && phone->visible() ? phone : nullptr;
  }

  // The marks light up one by one as presses are recorded; the fourth lights the error mark too.
  void redraw_phone() const {
    for (int mark = 1; mark <= kPhoneMarks; ++mark) {
      object(numbered("s19_m#", mark)).set_alpha(mark <= count ? 1 : kEmptyMark);
    }
    if (count == kPhoneMarks) object("s19_errror").set_alpha(1);
  }

  // A fifth press only clears the phone, and so cannot begin the order.
  void record_press() {
    if (imob) return;
    if (count == kPhoneMarks) {
      count = 0;
      order.clear();
      object("s19_errror").set_alpha(0);
    } else {
      ++count;
    }
    redraw_phone();
  }

  Step show_phone_screen() {
    return [this] {
      if (Object* phone = find("s19_mobmc")) {
        phone->set_visible(true);
        redraw_phone();
      }
    };
  }

  // Its close-ups until the card is in and after the order is played; in between, its screen.
  Step phone_selected() {
    return when(imob, {sndLap1, closeup(86)})
        .otherwise(unless(sd.test, closeup(84)).otherwise(show_phone_screen()));
  }

  Step phone_deselected() {
    return {hide_examine(), [this] {
              if (Object* phone = phone_screen()) phone->set_visible(false);
            }};
  }

  // Counts only while the phone's screen is out on the machine's view.
  Step station(Sound sound, std::string_view expected, int expected_count, std::string_view next) {
    return {sound, [this, expected, expected_count, next] {
              if (!phone_screen()) return;
              order = order == expected && count == expected_count ? next : "";
              record_press();
            }};
  }

  // The basket machine is the last of the order.
  void play_basket() {
    Object* phone = phone_screen();
    if (!phone) return;
    if (order == "c" && count == 3) {
      imob = true;
      phone->set_visible(false);
      play(sndLap1);
      run(closeup(86));
    } else {
      order.clear();
      record_press();
    }
  }

  void keep_ball() {
    Object& ball_clip = object("s19_ballmc");
    ball_ = {static_cast<int>(ball_clip.x()), static_cast<int>(ball_clip.y()),
             static_cast<int>(ball_clip.width()), static_cast<int>(ball_clip.height())};
    ball_clip.set_visible(false);
  }

  // The ball drops through the hoop, shrinking and turning. A throw that ends while a later one
  // runs stops that one, and the ball is back in its place; off this view there is no ball.
  void throw_ball() {
    object("s19_ballmc").set_visible(true);
    const auto fly = [this] {
      if (Object* flying = find("s19_ballmc")) {
        flying->set_height(flying->height() - 1);
        flying->set_width(flying->width() - 1);
        flying->set_rotation(flying->rotation() + 4);
        flying->set_y(flying->y() + 1);
      }
    };
    const auto land = [this] {
      world().timers.stop(latest_throw_);
      if (Object* landed = find("s19_ballmc")) {
        landed->set_x(ball_.x);
        landed->set_y(ball_.y);
        landed->set_width(ball_.width);
        landed->set_height(ball_.height);
        landed->set_visible(false);
      }
    };
    latest_throw_ = world().timers.start(kThrowPeriod, kThrowTicks, fly, land);
  }

  // Neither is the level's to forget: the view sets the one, and a throw the other.
  BallPlace ball_;
  Timers::Id latest_throw_{};
};

}  // namespace

std::unique_ptr<Room> make_room19(const World& world) { return std::make_unique<Arcade>(world); }

}  // namespace latchkey
