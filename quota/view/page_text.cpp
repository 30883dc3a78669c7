// The pieces every page shares: key names and wrapping.
#include "quota/view/pages.hpp"

#include <map>

#include "quota/view/wrap_text.hpp"

namespace quota {

// Letters, digits, F-keys and the angle brackets read as they are named.
std::string readable_key_name(const std::string& name) {
  static const std::map<std::string, std::string> words = {{"LBUTTON", "left button"},
                                                           {"RBUTTON", "right button"},
                                                           {"MBUTTON", "middle button"},
                                                           {"CLOSE", "closing the window"},
                                                           {"BACK", "Backspace"},
                                                           {"TAB", "Tab"},
                                                           {"RETURN", "Enter"},
                                                           {"SHIFT", "Shift"},
                                                           {"CONTROL", "Ctrl"},
                                                           {"PAUSE", "Pause"},
                                                           {"ESCAPE", "Esc"},
                                                           {"SPACE", "Space"},
                                                           {"PRIOR", "Page Up"},
                                                           {"NEXT", "Page Down"},
                                                           {"END", "End"},
                                                           {"HOME", "Home"},
                                                           {"LEFT", "Left"},
                                                           {"UP", "Up"},
                                                           {"RIGHT", "Right"},
                                                           {"DOWN", "Down"},
                                                           {"INSERT", "Insert"},
                                                           {"DELETE", "Delete"},
                                                           {"MULTIPLY", "Keypad *"},
                                                           {"ADD", "Keypad +"},
                                                           {"SUBTRACT", "Keypad -"},
                                                           {"DECIMAL", "Keypad ."},
                                                           {"DIVIDE", "Keypad /"},
                                                           {"SEMICOLON", ";"},
                                                           {"EQUALS", "="},
                                                           {"COMMA", ","},
                                                           {"MINUS", "-"},
                                                           {"PERIOD", "."},
                                                           {"SLASH", "/"},
                                                           {"GRAVE", "`"},
                                                           {"BACKSLASH", "\\"},
                                                           {"APOSTROPHE", "'"}};
  const auto word = words.find(name);
  if (word != words.end()) return word->second;
  if (name.size() == 7 && name.compare(0, 6, "NUMPAD") == 0) return "Keypad " + name.substr(6);
  return name;
}

namespace {

std::string joined_keys(const key_map& keys, int command,
                        std::string (*name_of)(const std::string&)) {
  std::string list;
  for (int code : keys.keys_for(command)) {
    if (!list.empty()) list += ", ";
    list += name_of(keys.key_names().at(code));
  }
  return list.empty() ? "no key" : list;
}

std::string as_named(const std::string& name) { return name; }

}  // namespace

std::string key_list(const key_map& keys, int command) {
  return joined_keys(keys, command, as_named);
}

std::string readable_key_list(const key_map& keys, int command) {
  return joined_keys(keys, command, readable_key_name);
}

std::string scrolling_footer(const key_map& keys, int command) {
  return "Scroll: UP, DOWN, PRIOR, NEXT. Close: ESCAPE, " + key_list(keys, command) + ".";
}

std::vector<std::string> wrapped(const std::vector<std::string>& paragraphs, int width) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    std::vector<std::string> rows = wrap_text(paragraph, width);
    lines.insert(lines.end(), rows.begin(), rows.end());
  }
  return lines;
}

}  // namespace quota
