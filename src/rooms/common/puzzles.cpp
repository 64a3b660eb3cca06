/*
 * Builds the rooms' puzzles out of steps and conditions that look up their objects and answer in
 * the scene whenever they run. The usual course is that a tap changes one piece, then what all the
 * pieces show is read as text and compared with the answer, and a match runs the solved step. The
 * state lies in the objects themselves, except for the progress of order_puzzle, which the caller
 * holds. Patterns and answer names are kept as bare pointers, so they must outlive the steps, as
 * string literals do.
 */
#include "rooms/common/puzzles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/common/names.h"
#include "rooms/common/scene.h"
#include "runtime/clip.h"

namespace latchkey {
namespace {

constexpr std::string_view kAnyValue = "any";
constexpr std::string_view kDigits = "0123456789";
constexpr const char* kWrongCode = "Wrong!";
constexpr int kSwitchPositions = 7;

// Gives what a piece shows, the way an answer writes it.
using Reader = std::string (*)(Object&);

// Compares place by place, and a different number of pieces and answers is no match. The answer 1,
// any, 3 accepts pieces that read 1, 7, 3.
bool match(const std::vector<Object*>& pieces, Reader read,
           const std::vector<std::string>& answer) {
  return std::equal(pieces.begin(), pieces.end(), answer.begin(), answer.end(),
                    [read](Object* piece, const std::string& wanted) {
                      return wanted == kAnyValue || read(*piece) == wanted;
                    });
}

// The objects of a pattern, from number 1 on.
std::vector<Object*> all_of(const Scene& scene, const char* pattern) {
  // Stops at the first gap: with numbers 1, 2 and 4 present, only the first two are found.
  std::vector<Object*> objects;
  for (int number = 1; Object* object = scene.find(numbered(pattern, number)); ++number) {
    objects.push_back(object);
  }
  return objects;
}

// The object of a pattern that has the tapped hotspot's number.
Object& counterpart(const Scene& scene, const char* pattern) {
  return scene.object(numbered(pattern, scene.tapped_number()));
}

Condition objects_match(const char* pattern, Reader read, const char* answer) {
  return
      [=](const Scene& scene) { return match(all_of(scene, pattern), read, scene.answer(answer)); };
}

// For pieces that are tapped themselves. objects_match is for those that are found by a pattern,
// whatever was tapped.
Condition family_matches(Reader read, const char* answer) {
  return
      [=](const Scene& scene) { return match(scene.tapped_family(), read, scene.answer(answer)); };
}

bool tapped_a_numbered_key(const Scene& scene) {
  return NumberedName(scene.tapped().name()).has_number();
}

// Any text that is not in the cycle becomes its first.
Step turn_wheel(const char* wheels, std::string_view cycle) {
  return [=](Scene& scene) {
    Object& wheel = counterpart(scene, wheels);
    // The size is checked because find would place an empty text at 0, and a longer one wherever
    // it occurs in the cycle. With "ABC", A turns to B, C to A, and an empty text to A.
    const auto place = wheel.text().size() == 1 ? cycle.find(wheel.text()) : cycle.npos;
    wheel.set_text({cycle[place == cycle.npos ? 0 : (place + 1) % cycle.size()]});
  };
}

// An empty wheel counts as 0.
Step turn_digit(const char* wheels) {
  // Comes before the turn, so that the first tap on an empty wheel shows 1. The turn alone would
  // make it 0.
  const auto fill_in = [wheels](Scene& scene) {
    Object& wheel = counterpart(scene, wheels);
    if (wheel.text().empty()) wheel.set_text("0");
  };
  return {fill_in, turn_wheel(wheels, kDigits)};
}

void type_digit(const Scene& scene, Object& display, std::size_t length) {
  // Must come before the length check, as the message's own characters would count as digits
  // typed.
  if (display.text() == kWrongCode) display.set_text("");
  // A full display ignores further digits, without a beep.
  if (display.text().size() >= length) return;
  scene.play(sndBeep);
  display.set_text(display.text() + std::to_string(scene.tapped_number()));
}

// Gives an index into stops, the first of two that are equally near. With stops 100, 150 and 200,
// a slider at 160 is at index 1, so it need not stand exactly on a stop.
std::size_t nearest_stop(const Object& slider) {
  const std::vector<double>& stops = slider.layout().stops;
  const auto distance = [&slider](double stop) { return std::abs(stop - slider.y()); };
  return std::min_element(stops.begin(), stops.end(),
                          [&](double a, double b) { return distance(a) < distance(b); }) -
         stops.begin();
}

std::string read_text(Object& field) { return field.text(); }
std::string read_stop(Object& slider) { return std::to_string(nearest_stop(slider)); }
// The angle is rounded but not folded into one turn, so an answer must use the range that
// rotation() gives.
std::string read_angle(Object& piece) { return std::to_string(std::lround(piece.rotation())); }
// Views count from 1 and positions from 0: view 3 reads as "2". The piece must be a clip.
std::string read_position(Object& lever) { return std::to_string(lever.as_clip()->view() - 1); }

// Answers must be in lower case and keep their leading zeros, as in "#00ff7f", since they are
// compared as text.
std::string read_colour(Object& piece) {
  char text[sizeof "#rrggbb"];
  std::snprintf(text, sizeof text, "#%06x", piece.tint() & kWhite);
  return text;
}

}  // namespace

// The key's name decides: one with a number types it, one ending in "_reset" clears the display,
// and any other checks the code. The answer's parts are joined, so 1, 2, 3 makes "123" and allows
// three digits; "any" has no special meaning here.
Step keypad(const char* display, const char* answer, const Step& solved) {
  // The solved step runs inside the lambda, so its reach is handed to leads_to separately.
  return leads_to(solved.reach(), [=](Scene& scene) {
    Object& field = scene.object(display);
    const std::vector<std::string>& digits = scene.answer(answer);
    const std::string code = std::accumulate(digits.begin(), digits.end(), std::string());
    if (tapped_a_numbered_key(scene)) return type_digit(scene, field, code.size());

    scene.play(sndBeepreset);
    if (scene.tapped().name().ends_with("_reset")) {
      field.set_text("");
    } else if (field.text() == code) {
      scene.run(solved);
    } else {
      field.set_text(kWrongCode);
    }
  });
}

// A tap that turns its wheel from 9 round to 0 is not checked. For the answer 3, 0 the second
// wheel has to be at 0 already when the first is turned to 3.
Step digit_lock(const char* wheels, const char* answer, const Step& solved) {
  const auto wrapped = [wheels](const Scene& scene) {
    return counterpart(scene, wheels).text() == "0";
  };
  return {sndLock, turn_digit(wheels), unless(wrapped, when(texts_match(wheels, answer), solved))};
}

// A key without a number checks the word. If it is wrong, all the wheels go back to "A", whatever
// letters they turn through.
Step letter_lock(const char* wheels, const char* letters, const char* answer, const Step& solved) {
  return {sndClick, when(tapped_a_numbered_key, turn_wheel(wheels, letters))
                        .or_when(texts_match(wheels, answer), solved)
                        .otherwise({sndBeep, set_texts(wheels, "A")})};
}

Step timer_counter(const char* counters) { return {sndBeep, turn_digit(counters)}; }

Condition texts_match(const char* fields, const char* answer) {
  return objects_match(fields, read_text, answer);
}

Step set_texts(const char* fields, const char* text) {
  return [=](Scene& scene) {
    for (Object* field : all_of(scene, fields)) field->set_text(text);
  };
}

// Keeps a reference to progress, which must outlive the step. A wrong tap starts over and does not
// count as a first one: for the order 2, 1, 3, the taps 2, 1, 2 leave progress at 0.
Step order_puzzle(std::size_t& progress, const char* answer, const Step& solved) {
  return leads_to(solved.reach(), [&progress, answer, solved](Scene& scene) {
    const std::vector<std::string>& order = scene.answer(answer);
    progress = order.at(progress) == std::to_string(scene.tapped_number()) ? progress + 1 : 0;
    if (progress < order.size()) return;
    // Back to 0, so that the next tap does not index past the end of the order.
    progress = 0;
    scene.run(solved);
  });
}

Step restart(std::size_t& progress) {
  return [&progress] { progress = 0; };
}

Step highlight(double others, double tapped) {
  return [=](Scene& scene) {
    for (Object* piece : scene.tapped_family()) piece->set_alpha(others);
    // Set last, so that the tapped piece keeps its own alpha although the loop may have set it
    // too.
    scene.tapped().set_alpha(tapped);
  };
}

Step slider_puzzle(Slide direction, Sound sound, const char* answer, const Step& solved) {
  const auto slide = [direction](Scene& scene) {
    Object& slider = scene.tapped();
    const std::vector<double>& stops = slider.layout().stops;
    // Going up is written as going ahead by all stops but one, since an unsigned index cannot go
    // below 0. With five stops, up from index 0 gives 4, and down from 4 gives 0. The slider needs
    // at least one stop.
    const std::size_t ahead = direction == Slide::kDown ? 1 : stops.size() - 1;
    slider.set_y(stops.at((nearest_stop(slider) + ahead) % stops.size()));
  };
  return {sound, slide, when(family_matches(read_stop, answer), solved)};
}

Step rotation_puzzle(int degrees, Sound sound, const char* answer, const Step& solved) {
  const auto turn = [degrees](Scene& scene) {
    scene.tapped().set_rotation(scene.tapped().rotation() + degrees);
  };
  return {sound, turn, when(family_matches(read_angle, answer), solved)};
}

Step switch_puzzle(const char* switches, const char* answer, const Step& solved) {
  const auto advance = [switches](Scene& scene) {
    Clip& lever = scene.clip(numbered(switches, scene.tapped_number()));
    // After the last view comes the first: 3 goes to 4, and 7 to 7 % 7 + 1 = 1.
    lever.show(lever.view() % kSwitchPositions + 1);
  };
  return {advance, when(objects_match(switches, read_position, answer), solved), sndClick};
}

Step colour_puzzle(std::initializer_list<std::uint32_t> cycle, const char* answer,
                   const Step& solved) {
  // Copied into a vector, because the list's own array may be gone by the time the step runs.
  const auto recolour = [colours = std::vector(cycle)](Scene& scene) {
    auto colour = std::find(colours.begin(), colours.end(), scene.tapped().tint());
    // A tint outside the cycle stays as it is, though the answer is still checked.
    if (colour == colours.end()) return;
    scene.tapped().set_tint(++colour == colours.end() ? colours.front() : *colour);
  };
  return {sndLock, recolour, when(family_matches(read_colour, answer), solved)};
}

Step toggle_grid(double dark_alpha, Sound sound, const char* answer, const Step& solved) {
  // Anything but exactly 1 counts as dark, so dark_alpha must differ from 1 for a piece ever to go
  // out.
  const auto is_lit = [](const Object& piece) { return piece.alpha() == 1; };
  const auto toggle = [=](Scene& scene) {
    scene.tapped().set_alpha(is_lit(scene.tapped()) ? dark_alpha : 1);
  };
  // The order does not matter but the count does: pieces 2 and 5 lit match the answer 5, 2, but
  // not 5 alone. Numbers are compared as text, so "02" is not "2".
  const auto pattern_shows = [=](const Scene& scene) {
    std::vector<std::string_view> lit;
    for (const Object* piece : scene.tapped_family()) {
      if (is_lit(*piece)) lit.push_back(NumberedName(piece->name()).digits);
    }
    const std::vector<std::string>& wanted = scene.answer(answer);
    return std::is_permutation(lit.begin(), lit.end(), wanted.begin(), wanted.end());
  };
  return {sound, toggle, when(pattern_shows, solved)};
}

}  // namespace latchkey
