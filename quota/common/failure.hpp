// quota/common/failure.hpp — how every part of the game fails: the check facility, fatal errors
// and name lookups.
//
// Failure contract: nothing in the game recovers from bad configuration or data. Every such
// failure reaches the caller as a fatal_error whose message is one line naming what failed (the
// condition, the file and key, or the unknown name); the entry point prints it on stderr and
// exits non-zero. A failed check (tessel::check_failure) marks a fault of the program itself.
#pragma once

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tessel/check.hpp"

#define QUOTA_CHECK(condition) TESSEL_CHECK(condition)

namespace quota {

// A failure of outside input (configuration, data files, command line) that stops the program.
struct fatal_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs `body`; any exception it throws is rethrown as a fatal_error prefixed with `file`, so a
// report from deep inside a loader still names the file that was being read. A failed check
// passes unchanged: it is a broken contract of the program, not bad input.
template <class Body>
auto with_file_context(const std::string& file, Body&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const tessel::check_failure&) {
    throw;
  } catch (const std::exception& failure) {
    throw fatal_error(file + ": " + failure.what());
  }
}

// Runs `body`, whose checks guard outside input (a file that must open, sizes a grid must
// accept): a failed check is rethrown as a fatal_error with the check's own report.
template <class Body>
auto checked_input(Body&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const tessel::check_failure& failure) {
    throw fatal_error(failure.what());
  }
}

// Looks a name up in an ordered map; an unknown name fails saying what kind of name it is
// (`what`: "special", "slot", ...), the name itself and the map's lookup error:
// unknown special "X" (invalid map<K, T> key). With the key `path` of the file that gave the
// name, the report starts key "WIZARD.Specials.0": .
template <class Map, class Key>
auto lookup(Map& map, const Key& key, const char* what, const std::string& path = "")
    -> decltype(map.at(key)) {
  auto found = map.find(key);
  if (found == map.end()) {
    std::ostringstream name;
    name << key;
    throw std::out_of_range((path.empty() ? "" : "key \"" + path + "\": ") + "unknown " + what +
                            " \"" + name.str() + "\" (invalid map<K, T> key)");
  }
  return found->second;
}

}  // namespace quota
