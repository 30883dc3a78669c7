#include "quota/view/wrap_text.hpp"

#include <algorithm>
#include <utility>

namespace quota {

namespace {

// The length of the colour tag starting at `at`, or 0 when none starts there.
std::size_t tag_length(const std::string& text, std::size_t at) {
  if (text.compare(at, 7, "[color=") != 0 && text.compare(at, 8, "[/color]") != 0) return 0;
  const std::size_t close = text.find(']', at);
  return close == std::string::npos ? 0 : close - at + 1;
}

bool continues_code_point(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// One piece of the line, as a stretch of its bytes: a tag, or one code point of text. Frames
// wrap the same lines again and again, so pieces point into the line instead of copying it.
struct piece {
  std::size_t at;
  std::size_t length;
  bool tag;
};

std::vector<piece> pieces_of(const std::string& text) {
  std::vector<piece> pieces;
  pieces.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = text[at] == '[' ? tag_length(text, at) : 0;
    const bool tag = length != 0;
    if (!tag) {
      length = 1;
      while (at + length < text.size() && continues_code_point(text[at + length])) ++length;
    }
    pieces.push_back({at, length, tag});
    at += length;
  }
  return pieces;
}

}  // namespace

std::size_t visible_length(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t tag = text[at] == '[' ? tag_length(text, at) : 0;
    if (tag != 0) {
      at += tag;
      continue;
    }
    ++count;
    ++at;
    while (at < text.size() && continues_code_point(text[at])) ++at;
  }
  return count;
}

std::vector<std::string> wrap_text(const std::string& text, int width) {
  const std::size_t room = static_cast<std::size_t>(std::max(width, 1));
  // Most lines are untagged and already fit (no more bytes than room, so no more code points):
  // they come back whole, only their trailing blanks dropped, as the general walk would give.
  // A tagged line that fits likewise: every piece joins the first row.
  if ((text.size() <= room && text.find('[') == std::string::npos) ||
      visible_length(text) <= room) {
    return {text.substr(0, text.find_last_not_of(' ') + 1)};
  }
  const std::vector<piece> pieces = pieces_of(text);
  const auto is_blank = [&](std::size_t i) {
    return !pieces[i].tag && pieces[i].length == 1 && text[pieces[i].at] == ' ';
  };
  std::vector<std::string> rows;
  // The tag in force where the current row starts, as a stretch of the text (length 0: none).
  piece colour{0, 0, true};
  std::size_t start = 0;
  while (start < pieces.size()) {
    // Take as many pieces as fit; remember the last blank to break after.
    std::size_t end = start, used = 0, blank = pieces.size();
    while (end < pieces.size() && (pieces[end].tag || used < room)) {
      if (!pieces[end].tag) {
        ++used;
        if (is_blank(end)) blank = end;
      }
      ++end;
    }
    // Inside a word, go back to the last blank; the blanks at a break are dropped.
    if (end < pieces.size() && !is_blank(end) && blank < pieces.size()) end = blank + 1;
    std::string row = text.substr(colour.at, colour.length);
    if (start < end) {
      const std::size_t first = pieces[start].at;
      row.append(text, first, pieces[end - 1].at + pieces[end - 1].length - first);
    }
    for (std::size_t i = start; i < end; ++i) {
      if (!pieces[i].tag) continue;
      const bool closing = text.compare(pieces[i].at, pieces[i].length, "[/color]") == 0;
      colour = closing ? piece{0, 0, true} : pieces[i];
    }
    while (!row.empty() && row.back() == ' ') row.pop_back();
    rows.push_back(std::move(row));
    start = end;
    while (start < pieces.size() && is_blank(start)) ++start;
  }
  if (rows.empty()) rows.emplace_back();
  return rows;
}

}  // namespace quota
