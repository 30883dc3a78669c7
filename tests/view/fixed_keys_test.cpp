// The keys read by their code agree with the terminal's key-name table.
#include "quota/view/fixed_keys.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/key_codes.hpp"

namespace quota {
namespace {

// Scans the key-name table in order and returns the code of the first entry with exactly this
// name. An unknown name records a failure without stopping the test, so the caller's loop still
// checks its remaining rows.
int code_named(const std::string& name) {
  for (const auto& [key, code] : terminal_keys::all_key_names())
    if (key == name) return code;
  ADD_FAILURE() << "no key named " << name;
  // The failure is already recorded here; -1 only gives the caller's comparison a value to print.
  return -1;
}

TEST(FixedKeys, EachCodeIsTheCodeOfItsKeyName) {
  struct row {
    int code;
    const char* name;
  };
  // The names must be spelled as the table has them: PAGE_UP is found under "PRIOR", PAGE_DOWN
  // under "NEXT".
  const std::vector<row> rows = {{ESCAPE, "ESCAPE"},
                                 {PAGE_UP, "PRIOR"},
                                 {PAGE_DOWN, "NEXT"},
                                 {ARROW_UP, "UP"},
                                 {ARROW_DOWN, "DOWN"},
                                 {DIGIT_1, "1"},
                                 {DIGIT_2, "2"},
                                 {NUMPAD_1, "NUMPAD1"},
                                 {NUMPAD_2, "NUMPAD2"},
                                 {F1, "F1"},
                                 {terminal_keys::CLOSE, "CLOSE"}};
  for (const row& r : rows) EXPECT_EQ(r.code, code_named(r.name)) << r.name;
}

}  // namespace
}  // namespace quota
