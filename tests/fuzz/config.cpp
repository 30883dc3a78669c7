// The configuration reader on any config.json text.
#include "quota/data/config.hpp"
#include "fuzz_support.hpp"
#include "quota/data/content_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& file = quota_fuzz::write_input(data, size);
  // Reading the file and building the configuration both run inside the body, so bad input in
  // either must surface as quota::fatal_error.
  quota_fuzz::expect_clean_stop([&] {
    quota::with_file_context(
        file, [&] { return quota::configuration(quota::content_files().read(file).root()); });
  });
  return 0;
}
