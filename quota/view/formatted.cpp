/*
 * Formats into a local buffer and passes the text to the terminal only when formatted_text::format
 * accepts it.
 */
#include "quota/view/formatted.hpp"

#include <cstdio>

#include "terminal/terminal.hpp"

namespace quota {

bool formatted_text::format(const char* format, std::va_list arguments) {
  if (format == nullptr) return false;
  // vsnprintf returns the length the whole text needs, without its ending zero, or a negative
  // number on failure: 1023 fits, 1024 does not.
  int length = std::vsnprintf(mText, CAPACITY, format, arguments);
  // A result that does not fit would arrive cut short; such text is dropped whole.
  return length > 0 && static_cast<std::size_t>(length) < CAPACITY;
}

void set_formatted(const char* format, ...) {
  formatted_text buffer;
  std::va_list arguments;
  va_start(arguments, format);
  bool ready = buffer.format(format, arguments);
  va_end(arguments);
  if (ready) terminal_set8(buffer.text());
}

void print_formatted(int x, int y, const char* format, ...) {
  formatted_text buffer;
  std::va_list arguments;
  va_start(arguments, format);
  bool ready = buffer.format(format, arguments);
  va_end(arguments);
  if (ready) terminal_print8(x, y, buffer.text());
}

}  // namespace quota
