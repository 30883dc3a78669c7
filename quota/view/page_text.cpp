// The pieces every page shares: key names and wrapping.
#include "quota/view/pages.hpp"

#include "quota/data/key_words.hpp"
#include "quota/view/wrap_text.hpp"

namespace quota {

std::string scrolling_footer(const key_map& keys, int command) {
  return "Scroll: Up, Down, Page Up, Page Down. Close: Esc, " + keys_named(keys, command) + ".";
}

// An empty paragraph still gives one empty row from wrap_text, so an empty string in the list
// shows as a blank line. The order is kept and nothing is added between paragraphs.
std::vector<std::string> wrapped(const std::vector<std::string>& paragraphs, int width) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    std::vector<std::string> rows = wrap_text(paragraph, width);
    lines.insert(lines.end(), rows.begin(), rows.end());
  }
  return lines;
}

}  // namespace quota
