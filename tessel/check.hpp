// tessel/check.hpp — the one check facility of tessel and of every program built on it.
//
// Contract: TESSEL_CHECK(condition) is active in every build (NDEBUG does not remove it).
// When the condition is false it throws tessel::check_failure whose message is
//   "Assertion failed: CONDITION, file SOURCE, line N"
// Throwing instead of aborting lets a program report the failure on one line and exit with a
// non-zero status, and lets tests and fuzzers observe it. Callers never catch it to recover:
// a failed check is a broken contract, not a condition to handle.
#pragma once

#include <stdexcept>
#include <string>

namespace tessel {

struct check_failure : std::logic_error {
  using std::logic_error::logic_error;
};

[[noreturn]] inline void check_failed(const char* condition, const char* source, int line) {
  throw check_failure(std::string("Assertion failed: ") + condition + ", file " + source +
                      ", line " + std::to_string(line));
}

}  // namespace tessel

#define TESSEL_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::tessel::check_failed(#condition, __FILE__, __LINE__))
