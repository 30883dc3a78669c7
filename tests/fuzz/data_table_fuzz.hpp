// tests/fuzz/data_table_fuzz.hpp — the body of the four data-table targets: one table file of
// record type T read against the shipped specials and inventory slots.
//
// Contract: the shipped Game/abilities.json and Game/inventory.json must be readable (the
// repository's, through QUOTA_SOURCE_DIR); they are read once per process, the specials bound
// to the kinds of one registry that lives as long.
#pragma once

#include "fuzz_support.hpp"
#include "quota/data/data_table.hpp"
#include "quota/rules/effects/effect_kind.hpp"

namespace quota_fuzz {

inline const quota::record_sources& shipped_sources() {
  static const quota::effect_kind_registry kinds;
  static const quota::special_table specials =
      quota::load_specials(QUOTA_SOURCE_DIR "/Game/abilities.json", kinds.by_name());
  static const quota::inventory_table slots(QUOTA_SOURCE_DIR "/Game/inventory.json");
  static const quota::record_sources sources{&specials, &slots, 57344, 16};
  return sources;
}

template <class T>
int read_table(const std::uint8_t* data, std::size_t size) {
  const quota::record_sources& sources = shipped_sources();
  const std::string& file = write_input(data, size);
  expect_clean_stop([&] { quota::data_table<T> table(file, sources); });
  return 0;
}

}  // namespace quota_fuzz
