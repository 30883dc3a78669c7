/*
 * Builds a script by rolling a percentage for each event and writing the matching lines, with all
 * randomness taken from the caller's engine. Both window sizes must be at least 1, since the cell
 * ranges run from 0 to size - 1.
 */
#include "tests/support/random_input.hpp"

#include <array>
#include <sstream>

namespace quota_test {

std::string random_script(std::mt19937& engine, int events, int window_columns, int window_rows) {
  // Both the arrow keys and the keypad, so that the bindings and the key map are used.
  static constexpr std::array<const char*, 16> directions = {
      "UP",      "PRIOR",   "RIGHT",   "NEXT",    "DOWN",    "END",     "LEFT",    "HOME",
      "NUMPAD8", "NUMPAD9", "NUMPAD6", "NUMPAD3", "NUMPAD2", "NUMPAD1", "NUMPAD4", "NUMPAD7"};
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<std::size_t> direction(0, directions.size() - 1);
  std::uniform_int_distribution<int> column(0, window_columns - 1);
  std::uniform_int_distribution<int> row(0, window_rows - 1);
  std::uniform_int_distribution<int> refreshes(1, 3);
  std::ostringstream script;
  for (int i = 0; i < events; ++i) {
    // The rolls split into 55% directions, 10% rest, 13% left clicks (65 to 77), 12% right clicks
    // (78 to 89), 5% moves and 5% waits.
    const int roll = percent(engine);
    if (roll < 55) {
      script << directions[direction(engine)] << '\n';
    } else if (roll < 65) {
      script << "PERIOD\n";
    } else if (roll < 90) {
      // A click is one event but two script lines.
      script << "MOUSE " << column(engine) << ' ' << row(engine) << '\n'
             << (roll < 78 ? "LBUTTON" : "RBUTTON") << '\n';
    } else if (roll < 95) {
      script << "MOUSE " << column(engine) << ' ' << row(engine) << '\n';
    } else {
      script << "WAIT " << refreshes(engine) << '\n';
    }
  }
  return script.str();
}

}  // namespace quota_test
