// quota/view/formatted.hpp — printf-style wrappers over the terminal's configuration and print
// calls.
//
// Contract: each call formats into its own 1024-byte buffer, at most 1023 characters, so the text
// is always terminated. A missing format, an empty result, a formatting failure or output that
// does not fit sends nothing to the terminal at all (never a truncated string).
#pragma once

#include <cstdarg>
#include <cstddef>

namespace quota {

// One formatting buffer; `format` decides whether the result may be sent.
class formatted_text {
 public:
  static constexpr std::size_t CAPACITY = 1024;  // bytes, the terminating zero included

  // True when `format` is given and produced 1 to CAPACITY - 1 characters.
  bool format(const char* format, std::va_list arguments);
  const char* text() const { return mText; }

 private:
  char mText[CAPACITY] = {};
};

void set_formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
void print_formatted(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));

}  // namespace quota
