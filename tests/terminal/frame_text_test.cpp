/*
 * Pins down the text form of a frame and, through it, how the drawing model stores, replaces and
 * removes items. Most tests draw into a model and compare the whole text, so a change to the
 * format breaks them even when the model still behaves. Layer, colour and composition are state of
 * the model that later draws pick up, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "terminal/frame_model.hpp"
#include "terminal/frame_text.hpp"

namespace terminal_core {
namespace {

TEST(FrameText, ListsLayersInAscendingOrderWithItemsInDrawingOrder) {
  frame_model frame;
  frame.set_composition(true);
  frame.set_layer(51);
  frame.print(2, 0, "[color=red]any[color=white] text");
  frame.set_layer(20);
  frame.put(2, 3, 0, 0, 0xE000);
  frame.set_color(0x40FFFFFF);
  // Shares cell (2,3) with the put before it; both stay because composition is on, and they are
  // listed in the order drawn.
  frame.put(2, 3, -32, 64, 0xE001);
  frame.set_color(0xFF00FF00);
  frame.put(0, 0, 0, 0, 'A');
  // Changing the layer keeps the colour, so the next put is still 0xff00ff00.
  frame.set_layer(40);
  frame.put(1, 1, 7, -3, 0x10FFFF);
  EXPECT_EQ(frame_to_text(frame, 7),
            "frame 7\n"
            "layer 20\n"
            "put 2 3 0 0 0xe000 0xffffffff\n"
            "put 2 3 -32 64 0xe001 0x40ffffff\n"
            "put 0 0 0 0 0x0041 0xff00ff00\n"
            "layer 40\n"
            "put 1 1 7 -3 0x10ffff 0xff00ff00\n"
            "layer 51\n"
            "print 2 0 0xffffffff [color=red]any[color=white] text\n");
}

TEST(FrameText, EmptyFrameIsOnlyItsNumber) {
  EXPECT_EQ(frame_to_text(frame_model{}, 0), "frame 0\n");
}

TEST(FrameModel, ClearEmptiesEveryLayerAndClearAreaOnlyTheCurrentOnesRectangle) {
  frame_model frame;
  frame.set_composition(true);
  // Both layers get the same items, and layer 4 stays current after the loop, so only that one can
  // lose items to clear_area.
  for (int layer : {3, 4}) {
    frame.set_layer(layer);
    frame.put(0, 0, 0, 0, 'a');
    frame.put(1, 1, 0, 0, 'b');
    frame.put(2, 2, 0, 0, 'c');
    frame.print(1, 2, "text");
  }
  frame.clear_area(1, 1, 1, 2);  // cells (1,1) and (1,2) of layer 4
  EXPECT_EQ(frame_to_text(frame, 1),
            "frame 1\n"
            "layer 3\n"
            "put 0 0 0 0 0x0061 0xffffffff\n"
            "put 1 1 0 0 0x0062 0xffffffff\n"
            "put 2 2 0 0 0x0063 0xffffffff\n"
            "print 1 2 0xffffffff text\n"
            "layer 4\n"
            "put 0 0 0 0 0x0061 0xffffffff\n"
            "put 2 2 0 0 0x0063 0xffffffff\n");
  frame.clear_area(-5, -5, 2147483647, 2147483647);  // huge sizes do not overflow
  // Layer 3 still holds its items here, since clear_area works on layer 4 alone.
  frame.clear();
  EXPECT_EQ(frame_to_text(frame, 2), "frame 2\n");
}

TEST(FrameModel, CompositionDecidesWhetherAPutStacksOrReplaces) {
  frame_model frame;
  frame.put(0, 0, 0, 0, 'a');
  frame.put(0, 0, 5, 5, 'b');  // off: replaces the cell
  frame.put(1, 0, 0, 0, 'c');
  frame.set_composition(true);
  frame.put(1, 0, 0, 0, 'd');  // on: stacks
  EXPECT_EQ(frame_to_text(frame, 1),
            "frame 1\n"
            "layer 0\n"
            "put 0 0 5 5 0x0062 0xffffffff\n"
            "put 1 0 0 0 0x0063 0xffffffff\n"
            "put 1 0 0 0 0x0064 0xffffffff\n");
}

// Texts are kept beside the items: removing some prints must leave every other its own text.
TEST(FrameModel, PrintsThatStayKeepTheirTextsAndTextsDecideSameItems) {
  frame_model frame;
  frame.print(0, 0, "first");
  frame.print(0, 1, "second");
  frame.print(0, 2, "third");
  frame.clear_area(0, 0, 1, 1);  // the first print
  frame.print(0, 2, "fourth");   // composition off: replaces the third
  frame.print(0, 3, "fifth");
  EXPECT_EQ(frame_to_text(frame, 1),
            "frame 1\n"
            "layer 0\n"
            "print 0 1 0xffffffff second\n"
            "print 0 2 0xffffffff fourth\n"
            "print 0 3 0xffffffff fifth\n");
  // Column 0, rows 0 to 3, covers all three remaining prints, so the frame is empty but has a
  // history of removed texts.
  frame.clear_area(0, 0, 1, 4);
  frame_model same;
  frame_model other;
  // With composition on, the three prints at the same cell stack instead of replacing one another.
  for (frame_model* model : {&frame, &same, &other}) model->set_composition(true);
  for (const char* text : {"second", "fourth", "fifth"}) {
    frame.print(0, 0, text);
    same.print(0, 0, text);
  }
  // Differs from the others only in its last text; positions, colours and item count are equal, so
  // same_items has to look at the texts.
  for (const char* text : {"second", "fourth", "sixth"}) other.print(0, 0, text);
  EXPECT_TRUE(frame.same_items(same));
  EXPECT_FALSE(frame.same_items(other));
}

TEST(FrameModel, LayerNumbersOutsideTheRangeAreClamped) {
  frame_model frame;
  frame.set_layer(-1);
  EXPECT_EQ(frame.current_layer(), 0);
  frame.set_layer(300);
  EXPECT_EQ(frame.current_layer(), 255);
}

}  // namespace
}  // namespace terminal_core
