// terminal/key_codes.hpp — the names and codes of every input event the terminal reports.
//
// Contract: 98 names with 98 distinct codes; names match exactly, case included. ">" and "<"
// are the typed characters (a keyboard gives them with Shift), coded as their characters. Mouse
// movement is reported with MOUSE_MOVE_CODE and each notch of the mouse wheel with
// WHEEL_UP_CODE or WHEEL_DOWN_CODE, which no name uses.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace terminal_keys {

constexpr int CLOSE = 3;
constexpr int MOUSE_MOVE_CODE = 1000;
constexpr int WHEEL_UP_CODE = 1001;    // away from the user
constexpr int WHEEL_DOWN_CODE = 1002;  // towards the user

// Every key name with its code, in ascending code order.
const std::vector<std::pair<std::string, int>>& all_key_names();

}  // namespace terminal_keys
