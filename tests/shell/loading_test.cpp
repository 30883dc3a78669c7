// The loading notice, drawn on the headless terminal inside this process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quota/shell/title_screen.hpp"
#include "terminal/terminal.hpp"
#include "tests/support/headless_session.hpp"

namespace {

TEST(ShowLoading, ReplacesTheScreenWithTheNoticeAlone) {
  quota_test::headless_session session("loading");
  terminal_scope terminal;
  terminal_print8(5, 5, "left over");
  quota::show_loading();
  terminal_close();
  EXPECT_EQ(session.read("last.txt"), "frame 1\nlayer 0\nprint 0 0 0xffffffff Loading...\n");
}

}  // namespace
