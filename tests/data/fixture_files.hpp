// tests/data/fixture_files.hpp — small data files written by a test into a private temporary
// folder, removed when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quota::testing {

class fixture_files : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    mFolder =
        std::filesystem::temp_directory_path() / ("quota_data_" + std::to_string(::getpid()) + "_" +
                                                  info->test_suite_name() + "_" + info->name());
    std::filesystem::create_directories(mFolder);
  }

  void TearDown() override { std::filesystem::remove_all(mFolder); }

  // Writes `content` to a file of that name in the folder and returns its path.
  std::string write(const std::string& name, const std::string& content) const {
    const std::string path = (mFolder / name).string();
    std::ofstream(path) << content;
    return path;
  }

  std::string missing(const std::string& name) const { return (mFolder / name).string(); }

 private:
  std::filesystem::path mFolder;
};

// Runs `load` and returns the report it fails with ("" when it does not fail).
template <class Load>
std::string failure_of(Load&& load) {
  try {
    load();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return "";
}

}  // namespace quota::testing
