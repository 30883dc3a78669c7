/*
 * Checks the headless terminal through its public calls: a script named in the environment before
 * opening supplies the input, and text files in the dump folder show what was drawn. Refreshes are
 * the clock, numbering the frames and releasing events held back by WAIT or FRAME. Reading moves
 * through the script, applying mouse positions and snapshots on the way, and gives code 3, the
 * close event, once the script runs out.
 */
#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>

#include "terminal/media.hpp"
#include "tests/terminal/headless_fixture.hpp"

namespace {

// Media whose pictures are empty files, so that a test sees which pictures were asked for.
class marked_pictures : public terminal_core::media {
 public:
  std::string load_tileset(const terminal_core::tileset_setting&) override { return {}; }
  std::string load_font(const terminal_core::font_setting&) override { return {}; }
  void write_picture(const terminal_core::frame_model&, const terminal_core::grid_geometry&,
                     const std::string& file) override {
    // Creates the file and closes it at once. The braces matter: with parentheses this would
    // declare a variable called file.
    std::ofstream{file};
  }
  std::unique_ptr<terminal_core::backend> open_window(
      const terminal_core::grid_geometry&) override {
    return nullptr;
  }
};

TEST_F(Headless, KeysOfTheScriptThenTheCloseEventForever) {
  use_script("1\n# skipped\n\nNUMPAD2\nESCAPE\n");
  terminal_scope terminal;
  EXPECT_TRUE(terminal_has_input());
  EXPECT_EQ(terminal_read(), 49);
  // 98 is the code of NUMPAD2; the comment and the blank line before it gave no event.
  EXPECT_EQ(terminal_read_ext(TK_READ_FLAGS), 98);
  EXPECT_EQ(terminal_read(), 27);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(terminal_has_input());
    EXPECT_EQ(terminal_read(), 3);
  }
}

TEST_F(Headless, WithoutAScriptEveryReadIsTheCloseEvent) {
  terminal_scope terminal;
  EXPECT_TRUE(terminal_has_input());
  EXPECT_EQ(terminal_read(), 3);
  EXPECT_EQ(terminal_read(), 3);
}

TEST_F(Headless, ABadScriptStopsTheOpeningWithFileAndLine) {
  const std::string path = use_script("UP\n\nFOO\n");
  try {
    terminal_scope terminal;
    FAIL() << "opened";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(std::string(failure.what()), path + ":3: unknown event 'FOO'");
  }
  setenv("TERMINAL_SCRIPT", path_of("missing.txt").c_str(), 1);
  EXPECT_THROW(terminal_scope terminal, std::runtime_error);
}

TEST_F(Headless, WaitHoldsInputBackForThatManyRefreshes) {
  use_script("WAIT 2\nA\n");
  terminal_scope terminal;
  EXPECT_FALSE(terminal_has_input());
  terminal_refresh();
  // One of the two refreshes has passed, so A is still held back.
  EXPECT_FALSE(terminal_has_input());
  terminal_refresh();
  EXPECT_TRUE(terminal_has_input());
  EXPECT_EQ(terminal_read(), 'A');
}

TEST_F(Headless, FrameHoldsInputBackUntilThatFrame) {
  use_script("FRAME 2\nA\nFRAME 2\nB\n");
  terminal_scope terminal;
  terminal_refresh();
  EXPECT_FALSE(terminal_has_input());
  terminal_refresh();
  EXPECT_EQ(terminal_read(), 'A');
  EXPECT_EQ(terminal_read(), 'B');  // its frame has passed already
}

TEST_F(Headless, ABlockingReadDoesNotWaitForFrames) {
  use_script("WAIT 5\nB\n");
  terminal_scope terminal;
  EXPECT_EQ(terminal_read(), 'B');
}

TEST_F(Headless, MouseEventsMoveTheMouseCellWhenRead) {
  use_script("MOUSE 5 7\nLBUTTON\nMOUSE 9 1\n");
  terminal_scope terminal;
  terminal_set8("input: events=keypress+mousemove, sticky-close=false");
  // Asking for input does not consume the move, so the mouse cell below is still at 0.
  EXPECT_TRUE(terminal_has_input());
  EXPECT_EQ(terminal_state(TK_MOUSE_X), 0);  // not read yet
  EXPECT_EQ(terminal_read(), 1000);
  EXPECT_EQ(terminal_state(TK_MOUSE_X), 5);
  EXPECT_EQ(terminal_state(TK_MOUSE_Y), 7);
  EXPECT_EQ(terminal_read(), 1);
  EXPECT_EQ(terminal_read(), 1000);
  EXPECT_EQ(terminal_state(TK_MOUSE_X), 9);
  EXPECT_EQ(terminal_state(TK_MOUSE_Y), 1);
}

TEST_F(Headless, WithoutMouseMoveEventsTheMouseStillMoves) {
  use_script("MOUSE 4 2\nRBUTTON\n");
  terminal_scope terminal;
  terminal_set8("input: events=keypress, sticky-close=false");
  // With move events off, this read applies the move silently and returns the next event, RBUTTON,
  // as 2.
  EXPECT_EQ(terminal_read(), 2);
  EXPECT_EQ(terminal_state(TK_MOUSE_X), 4);
  EXPECT_EQ(terminal_state(TK_MOUSE_Y), 2);
}

TEST_F(Headless, SnapshotWritesTheLastRefreshedFrameAndCloseWritesLast) {
  use_script("SNAPSHOT first\nA\nSNAPSHOT second\n");
  terminal_options options;
  options.open_media = [](bool) { return std::make_unique<marked_pictures>(); };
  terminal_scope terminal(options);
  terminal_set8("window: size=4x2, cellsize=8x8");
  terminal_composition(1);
  terminal_layer(20);
  terminal_put(1, 1, 0xE000);
  terminal_refresh();
  // Drawn after the refresh, so the first snapshot must lack it; it stays among the items and
  // appears in frame 2.
  terminal_print8(0, 0, "not refreshed yet");
  // Asking for input is enough to carry out the SNAPSHOT ahead of A: the files are checked before
  // anything is read.
  EXPECT_TRUE(terminal_has_input());
  const std::string first = "frame 1\nlayer 20\nput 1 1 0 0 0xe000 0xffffffff\n";
  EXPECT_EQ(read_file("first.txt"), first);
  EXPECT_TRUE(std::filesystem::exists(path_of("first.png")));
  EXPECT_EQ(terminal_read(), 'A');

  terminal_refresh();
  EXPECT_EQ(terminal_read(), 3);  // the snapshot acts on the way to the script's end
  const std::string second =
      "frame 2\nlayer 20\nput 1 1 0 0 0xe000 0xffffffff\nprint 0 0 0xffffffff not refreshed yet\n";
  EXPECT_EQ(read_file("second.txt"), second);

  // Clearing drops the items but not the frame count, so the last dump is the bare line of frame
  // 3.
  terminal_clear();
  terminal_refresh();
  terminal_close();
  EXPECT_EQ(read_file("last.txt"), "frame 3\n");
  EXPECT_TRUE(std::filesystem::exists(path_of("last.png")));
}

TEST_F(Headless, StickyCloseRepeatsTheCloseEvent) {
  for (const bool sticky : {false, true}) {
    use_script("CLOSE\nA\n");
    terminal_scope terminal;
    terminal_set8(sticky ? "input: sticky-close=true" : "input: sticky-close=false");
    EXPECT_EQ(terminal_read(), 3);
    EXPECT_TRUE(terminal_has_input());
    // A sticky close is never passed, so A stays out of reach; otherwise the close is consumed
    // like a key.
    EXPECT_EQ(terminal_read(), sticky ? 3 : 'A') << sticky;
    terminal_close();
  }
}

TEST_F(Headless, DrawingBeforeOpeningOrAfterClosingIsHarmless) {
  terminal_put(0, 0, 'x');
  terminal_print8(0, 0, nullptr);
  terminal_refresh();
  EXPECT_EQ(terminal_read(), 3);
  terminal_scope terminal;
  terminal_print8(0, 0, nullptr);
  terminal_close();
  // The refresh made before opening does not count: the terminal starts at frame 0.
  EXPECT_EQ(read_file("last.txt"), "frame 0\n");
  EXPECT_EQ(terminal_read(), 3);
}

TEST_F(Headless, TheTerminalIsOpenWhileItsOwnerHoldsIt) {
  {
    terminal_scope first;
    terminal_refresh();
    // Moving neither closes the terminal nor restarts its count: one refresh before the move, one
    // after it and one after first.close() make frame 3.
    terminal_scope moved(std::move(first));  // hands the open terminal on
    terminal_refresh();
    first.close();  // no longer its terminal
    EXPECT_FALSE(std::filesystem::exists(path_of("last.txt")));
    terminal_refresh();
  }
  EXPECT_EQ(read_file("last.txt"), "frame 3\n");  // the owner's end closed it
  terminal_refresh();
  EXPECT_EQ(terminal_read(), 3);

  terminal_scope older;
  terminal_refresh();
  {
    // Opening closes the older terminal, which writes its dump after one refresh. The newer one
    // counts from 0 again, so its two refreshes give frame 2.
    terminal_scope newer;  // closes the older one first
    EXPECT_EQ(read_file("last.txt"), "frame 1\n");
    terminal_refresh();
    terminal_refresh();
  }
  EXPECT_EQ(read_file("last.txt"), "frame 2\n");
  // A scope whose terminal was replaced must leave the dump of the newer one alone.
  older.close();  // closed already: writes nothing
  EXPECT_EQ(read_file("last.txt"), "frame 2\n");
  EXPECT_EQ(terminal_read(), 3);
}

}  // namespace
