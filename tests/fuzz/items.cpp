// The data-table reader on any items.json text.
#include "data_table_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return quota_fuzz::read_table<quota::item_template>(data, size);
}
