// tests/fuzz/fuzz_support.hpp — what the fuzz targets share: the input as a file for the
// loaders that take a file name, and the line between an expected stop and a fault.
//
// Contract: expect_clean_stop(body) runs body and swallows exactly quota::fatal_error, the one
// type in which bad input reaches the caller; anything else (a failed check outside a loader, a
// stray lookup or parse error) escapes, and libFuzzer counts it as a crash.
// input_file() is one scratch file per process in the temporary folder, rewritten for every
// input.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "quota/common/failure.hpp"

namespace quota_fuzz {

inline const std::string& input_file() {
  static const std::string name = (std::filesystem::temp_directory_path() /
                                   ("quota-fuzz-" + std::to_string(getpid()) + ".input"))
                                      .string();
  return name;
}

inline const std::string& write_input(const std::uint8_t* data, std::size_t size) {
  std::ofstream(input_file(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return input_file();
}

template <class Body>
void expect_clean_stop(Body&& body) {
  try {
    body();
  } catch (const quota::fatal_error&) {
  }
}

}  // namespace quota_fuzz
