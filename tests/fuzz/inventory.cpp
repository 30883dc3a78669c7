// The inventory reader on any inventory.json text.
#include "quota/data/inventory.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& file = quota_fuzz::write_input(data, size);
  quota_fuzz::expect_clean_stop([&] { quota::inventory_table table(file); });
  return 0;
}
