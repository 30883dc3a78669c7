// quota/view/fixed_keys.hpp — the keys that the title screen and the pages read by their code,
// whatever the configuration binds: leaving, paging, scrolling, choosing a mode and
// changing options.
//
// Contract: each code is the one the terminal's key-name table gives the key named in its
// comment. The window's close event is terminal_keys::CLOSE.
#pragma once

namespace quota {

constexpr int RETURN = 13;       // "RETURN"
constexpr int ESCAPE = 27;       // "ESCAPE"
constexpr int PAGE_UP = 33;      // "PRIOR"
constexpr int PAGE_DOWN = 34;    // "NEXT"
constexpr int ARROW_LEFT = 37;   // "LEFT"
constexpr int ARROW_UP = 38;     // "UP"
constexpr int ARROW_RIGHT = 39;  // "RIGHT"
constexpr int ARROW_DOWN = 40;   // "DOWN"
constexpr int DIGIT_1 = '1';     // "1"
constexpr int DIGIT_2 = '2';     // "2"
constexpr int NUMPAD_1 = 97;     // "NUMPAD1"
constexpr int NUMPAD_2 = 98;     // "NUMPAD2"
constexpr int F1 = 112;          // "F1"

}  // namespace quota
