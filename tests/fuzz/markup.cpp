// The text parser of terminal_print8 (UTF-8 with colour tags) on any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "terminal/markup.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  terminal_core::parse_markup(text, 0xFFFFFFFFu);
  terminal_core::color_from_name(text);
  return 0;
}
