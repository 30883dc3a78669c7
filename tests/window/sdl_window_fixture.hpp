// A test that opens the SDL window on the display the environment names: skipped without one
// (terminal_window.sh runs these tests under Xvfb), and the headless backend again afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "terminal/sdl/sdl_media.hpp"
#include "terminal/terminal.hpp"

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display";
    setenv("TERMINAL_BACKEND", "window", 1);
    mOptions.open_media = terminal_core::open_sdl_media;
  }
  void TearDown() override { setenv("TERMINAL_BACKEND", "headless", 1); }

  terminal_options mOptions;
};
