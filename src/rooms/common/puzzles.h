// The kinds of puzzle that several rooms share. Each is the handler of a family of numbered pieces.
//
// `answer` names an entry of the layout's "answers", which lists one value for each piece in the
// order of their numbers; "any" matches whatever its piece shows. `wheels` and the like are
// patterns (names.h). The pieces hold the state themselves, so a puzzle starts afresh with its
// view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "rooms/common/step.h"

namespace latchkey {

// Serves the digit keys, the "_reset" key and the enter key. The answer lists the code's digits.
Step keypad(const char* display, const char* answer, const Step& solved);

// A wheel that wraps from 9 to 0 does not try the lock.
Step digit_lock(const char* wheels, const char* answer, const Step& solved);

// Serves the wheels' buttons and the enter button. A wrong word puts the wheels back to "A".
Step letter_lock(const char* wheels, const char* letters, const char* answer, const Step& solved);

// A button of a timer panel. The start button is the room's own, made of the next two.
Step timer_counter(const char* counters);
[[nodiscard]] Condition texts_match(const char* fields, const char* answer);
Step set_texts(const char* fields, const char* text);

// The answer lists the pieces' numbers in the order of pressing. A wrong press only undoes the
// progress, even on the first piece. The room restarts the puzzle when its view is entered.
Step order_puzzle(std::size_t& progress, const char* answer, const Step& solved);
Step restart(std::size_t& progress);
// Marks the tapped piece among its family, by their alphas.
Step highlight(double others, double tapped);

// A tap moves a slider on to its next stop, and round from the last. The answer counts the stops
// from 0 at the top.
enum class Slide { kUp, kDown };
Step slider_puzzle(Slide direction, Sound sound, const char* answer, const Step& solved);

// The answer lists angles above -180 and up to 180.
Step rotation_puzzle(int degrees, Sound sound, const char* answer, const Step& solved);

// Each switch is a clip of seven views. The answer lists their positions, 0 to 6.
Step switch_puzzle(const char* switches, const char* answer, const Step& solved);

// The cycle begins with black, as which an untinted piece counts. The answer lists "#rrggbb".
Step colour_puzzle(std::initializer_list<std::uint32_t> cycle, const char* answer,
                   const Step& solved);

// The answer lists the numbers of the pieces that must be lit; all the others must be dark.
Step toggle_grid(double dark_alpha, Sound sound, const char* answer, const Step& solved);

}  // namespace latchkey
