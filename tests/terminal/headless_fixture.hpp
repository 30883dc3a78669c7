// tests/terminal/headless_fixture.hpp — a headless terminal with its own dump folder.
//
// Each test gets an empty temporary folder as TERMINAL_DUMP and no script until it writes one;
// each test owns its terminal (a terminal_scope), and the folder is removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "terminal/terminal.hpp"

class Headless : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    mFolder = std::filesystem::temp_directory_path() /
              ("quota-terminal-" + std::string(test->name()) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(mFolder);
    std::filesystem::create_directories(mFolder);
    setenv("TERMINAL_BACKEND", "headless", 1);
    setenv("TERMINAL_DUMP", mFolder.c_str(), 1);
    unsetenv("TERMINAL_SCRIPT");
  }

  void TearDown() override { std::filesystem::remove_all(mFolder); }

  // Writes the script and names it in TERMINAL_SCRIPT; returns its path.
  std::string use_script(const std::string& text) {
    const std::string path = (mFolder / "script.txt").string();
    std::ofstream(path) << text;
    setenv("TERMINAL_SCRIPT", path.c_str(), 1);
    return path;
  }

  std::string path_of(const std::string& name) const { return (mFolder / name).string(); }

  std::string read_file(const std::string& name) const {
    std::ifstream in(path_of(name));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path mFolder;
};
