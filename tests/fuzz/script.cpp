// The headless terminal's script reader on any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "terminal/script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  terminal_core::parse_script(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
