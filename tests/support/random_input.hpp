// tests/support/random_input.hpp — random player input as a headless terminal script.
//
// Contract: the same engine state gives the same script. Events: direction keys, rest, both
// mouse buttons over a random cell of the whole window (map and panel), mouse moves alone and
// WAITs. The script holds `events` events and no CLOSE: the headless terminal closes the window
// when the script ends.
#pragma once

#include <random>
#include <string>

namespace quota_test {

std::string random_script(std::mt19937& engine, int events, int window_columns, int window_rows);

}  // namespace quota_test
