// Which renderer the window asks SDL for: the environment's request and the GL drivers that
// count as rasterising in software.
#include "terminal/sdl/renderer_choice.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using terminal_core::renderer_request;

// A null setting stands for a variable that is not set, as getenv returns it, and is treated like
// an empty one or "auto".
TEST(RendererChoice, TheVariableNamesARendererOrLeavesTheChoiceToTheWindow) {
  const struct {
    const char* setting;
    renderer_request request;
  } cases[] = {{nullptr, renderer_request::automatic},
               {"", renderer_request::automatic},
               {"auto", renderer_request::automatic},
               {"software", renderer_request::software},
               {"accelerated", renderer_request::accelerated}};
  for (const auto& c : cases)
    EXPECT_EQ(terminal_core::requested_renderer(c.setting), c.request)
        << (c.setting == nullptr ? "unset" : c.setting);
  // Names must match exactly: a capital letter, an unknown word and a trailing blank are each
  // refused with an exception instead of falling back to automatic.
  for (const char* wrong : {"Software", "gl", "software "}) {
    try {
      terminal_core::requested_renderer(wrong);
      ADD_FAILURE() << wrong;
    } catch (const std::runtime_error& failure) {
      // The message has to quote the value unchanged after the variable's name, so that even the
      // stray blank of "software " can be seen.
      EXPECT_NE(std::string(failure.what()).find("TERMINAL_RENDERER is '" + std::string(wrong)),
                std::string::npos)
          << failure.what();
    }
  }
}

// The AMD entry names LLVM just as the llvmpipe one does, so finding "LLVM" in the string must not
// be enough to count as software. An empty name does not count either.
TEST(RendererChoice, MesasProcessorRasterisersCountAsSoftwareAndGpusDoNot) {
  const struct {
    const char* gl_renderer;
    bool software;
  } cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
               {"softpipe", true},
               {"Mesa DRI swrast", true},
               {"Software Rasterizer", true},
               {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
               {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
               {"AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0-18-amd64)", false},
               {"", false}};
  for (const auto& c : cases)
    EXPECT_EQ(terminal_core::software_rasteriser(c.gl_renderer), c.software) << c.gl_renderer;
}

}  // namespace
