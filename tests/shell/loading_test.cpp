// The loading notice, drawn on the headless terminal inside this process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/shell/title_screen.hpp"
#include "terminal/terminal.hpp"

namespace {

namespace fs = std::filesystem;

TEST(show_loading, replaces_the_screen_with_the_notice_alone) {
  std::string pattern = (fs::temp_directory_path() / "quota-loading-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  setenv("TERMINAL_BACKEND", "headless", 1);
  setenv("TERMINAL_DUMP", pattern.c_str(), 1);
  unsetenv("TERMINAL_SCRIPT");
  terminal_open();
  terminal_print8(5, 5, "left over");
  quota::show_loading();
  terminal_close();
  std::ifstream in(fs::path(pattern) / "last.txt");
  std::stringstream text;
  text << in.rdbuf();
  fs::remove_all(pattern);
  EXPECT_EQ(text.str(), "frame 1\nlayer 0\nprint 0 0 0xffffffff Loading...\n");
}

}  // namespace
