/*
 * Pairs key names with their codes in one table, built on the first call and shared by reference
 * afterwards. The recorder searches it by code to write an event's line, so two names for one code
 * would make it record the first.
 */
#include "terminal/key_codes.hpp"

namespace terminal_keys {

namespace {

std::vector<std::pair<std::string, int>> build_names() {
  std::vector<std::pair<std::string, int>> names = {
      {"LBUTTON", 1}, {"RBUTTON", 2}, {"CLOSE", 3},  {"MBUTTON", 7},  {"BACK", 8},
      {"TAB", 9},     {"RETURN", 13}, {"SHIFT", 16}, {"CONTROL", 17}, {"PAUSE", 19},
      {"ESCAPE", 27}, {"SPACE", 32},  {"PRIOR", 33}, {"NEXT", 34},    {"END", 35},
      {"HOME", 36},   {"LEFT", 37},   {"UP", 38},    {"RIGHT", 39},   {"DOWN", 40},
      {"INSERT", 45}, {"DELETE", 46}, {"<", '<'},    {">", '>'}};
  // Digits and letters are coded as their own characters: '0' is 48 and 'A' is 65.
  for (char digit = '0'; digit <= '9'; ++digit) names.push_back({std::string(1, digit), digit});
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    names.push_back({std::string(1, letter), letter});
  // NUMPAD0 is 96 and NUMPAD9 is 105, just below MULTIPLY.
  for (int digit = 0; digit <= 9; ++digit)
    names.push_back({"NUMPAD" + std::to_string(digit), 96 + digit});
  names.insert(
      names.end(),
      {{"MULTIPLY", 106}, {"ADD", 107}, {"SUBTRACT", 109}, {"DECIMAL", 110}, {"DIVIDE", 111}});
  // F1 is 112, the code after DIVIDE, and F12 is 123.
  for (int f = 1; f <= 12; ++f) names.push_back({"F" + std::to_string(f), 111 + f});
  names.insert(names.end(), {{"SEMICOLON", 186},
                             {"EQUALS", 187},
                             {"COMMA", 188},
                             {"MINUS", 189},
                             {"PERIOD", 190},
                             {"SLASH", 191},
                             {"GRAVE", 192},
                             {"LBRACKET", 219},
                             {"BACKSLASH", 220},
                             {"RBRACKET", 221},
                             {"APOSTROPHE", 222}});
  return names;
}

}  // namespace

const std::vector<std::pair<std::string, int>>& all_key_names() {
  // Initialised once even if threads race to the first call, so the returned reference stays valid
  // while the program runs.
  static const std::vector<std::pair<std::string, int>> names = build_names();
  return names;
}

}  // namespace terminal_keys
