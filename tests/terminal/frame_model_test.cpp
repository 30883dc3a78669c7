// The drawing state's revision: the window skips comparing a frame whose revision matches the
// one it showed, so every call that may change the items must give a new revision.
#include <gtest/gtest.h>

#include <functional>

#include "terminal/frame_model.hpp"

namespace {

using terminal_core::frame_model;

TEST(FrameModel, EveryCallThatMayChangeTheItemsGivesANewRevisionAndACopyKeepsIt) {
  struct case_t {
    const char* call;
    std::function<void(frame_model&)> draw;
    bool changes;
  };
  const case_t cases[] = {
      {"put", [](frame_model& f) { f.put(1, 1, 0, 0, 'a'); }, true},
      {"print", [](frame_model& f) { f.print(0, 0, "hi"); }, true},
      {"clear", [](frame_model& f) { f.clear(); }, true},
      {"clear_area", [](frame_model& f) { f.clear_area(0, 0, 2, 2); }, true},
      {"set_layer", [](frame_model& f) { f.set_layer(3); }, false},
      {"set_color", [](frame_model& f) { f.set_color(0xFF00FF00); }, false},
      {"set_composition", [](frame_model& f) { f.set_composition(true); }, false},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(test.call);
    frame_model frame;
    frame.put(0, 0, 0, 0, 'q');
    const frame_model shown = frame;
    EXPECT_EQ(shown.revision(), frame.revision());
    test.draw(frame);
    EXPECT_EQ(frame.revision() != shown.revision(), test.changes);
    if (frame.revision() == shown.revision()) {
      EXPECT_TRUE(frame.same_items(shown));
    }
  }
}

}  // namespace
