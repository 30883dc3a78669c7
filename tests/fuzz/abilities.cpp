// The specials reader on any text of a specials file.
#include "fuzz_support.hpp"
#include "quota/data/ability.hpp"
#include "quota/rules/effects/effect_kind.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const quota::effect_kind_registry kinds;
  const std::string& file = quota_fuzz::write_input(data, size);
  quota_fuzz::expect_clean_stop([&] { quota::load_specials(file, kinds.by_name()); });
  return 0;
}
