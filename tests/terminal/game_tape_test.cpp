// A game's tape counts its frames from where it starts, leaves out the window's close, and
// replays into a terminal that has shown any number of frames before, the mouse back on the cell
// it stood on when the tape began, wherever it stands now; a tape whose pictures
// differ stops the replay at the check that differs and hands the input back; a tape replayed
// undrawn shows the picture it ends on, even to a game that then waits for a key.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/terminal/headless_fixture.hpp"

namespace {

// `before` frames of a title, then a game whose drawing shows what it has read, taped to or
// replayed from `tape`. Returns the codes the game read. A `pointing` title first reads the
// script's waiting events (the mouse moves there), and its game draws the mouse cell too.
std::string play(int before, bool replay, const std::string& tape, bool pointing = false) {
  terminal_scope terminal = terminal_open();
  for (int frame = 0; frame < before; ++frame) terminal_refresh();
  while (pointing && terminal_has_input()) terminal_read();
  if (replay)
    terminal_tape_replay(tape);
  else
    terminal_tape_record(tape, {"a tape"});
  std::string read;
  for (int frame = 0; frame < 12; ++frame) {
    terminal_clear();
    const std::string mouse = std::to_string(terminal_state(TK_MOUSE_X)) + "," +
                              std::to_string(terminal_state(TK_MOUSE_Y)) + " ";
    terminal_print8(0, 0, ((pointing ? mouse : "") + read).c_str());
    terminal_refresh();
    while (terminal_has_input()) {
      const int code = terminal_read();
      if (code == 3) return read;
      read += static_cast<char>(code);
    }
  }
  return read;
}

class GameTape : public Headless {};

TEST_F(GameTape, CountsItsOwnFramesAndReplaysAfterAnyTitle) {
  use_script("WAIT 4\nA\nWAIT 2\nB\nCLOSE\n");
  const std::string tape = path_of("tape.rec");
  EXPECT_EQ(play(3, false, tape), "AB");
  const std::string text = read_file("tape.rec");
  // The script's pauses start at the game's first frame, the fourth the terminal showed: A comes
  // at the run's frame 8, the game's 5, and B three frames later.
  EXPECT_EQ(text.rfind("# a tape\nMOUSE 0 0\nFRAME 5\nCHECK ", 0), 0u) << text;
  EXPECT_NE(text.find("\nA\nFRAME 7\nCHECK "), std::string::npos) << text;
  EXPECT_EQ(text.find("CLOSE"), std::string::npos) << text;
  unsetenv("TERMINAL_SCRIPT");  // past the tape, the backend's own input: the close
  for (int before : {0, 7}) EXPECT_EQ(play(before, true, tape), "AB") << before;
}

TEST_F(GameTape, ReplaysFromTheMouseCellItStartedOn) {
  use_script("MOUSE 4 7\nWAIT 1\nA\nWAIT 1\nB\nCLOSE\n");
  const std::string tape = path_of("tape.rec");
  EXPECT_EQ(play(0, false, tape, true), "AB");
  // The mouse now stands elsewhere: the tape's pictures show it where the game began.
  use_script("MOUSE 9 2\nWAIT 100\n");
  EXPECT_EQ(play(0, true, tape, true), "AB");
}

TEST_F(GameTape, AMismatchStopsTheReplayAndTheBackendTakesOver) {
  use_script("WAIT 1\nA\nWAIT 1\nB\n");
  const std::string tape = path_of("tape.rec");
  play(0, false, tape);
  std::string text = read_file("tape.rec");
  text.replace(text.rfind("CHECK ") + 6, 16, "0123456789abcdef");
  std::ofstream(tape, std::ios::trunc) << text;
  use_script("Z\n");
  terminal_scope terminal = terminal_open();
  terminal_tape_replay(tape);
  std::string read;
  try {
    for (int frame = 0; frame < 12; ++frame) {
      terminal_clear();
      terminal_print8(0, 0, read.c_str());
      terminal_refresh();
      while (terminal_has_input()) read += static_cast<char>(terminal_read());
    }
    FAIL() << "the replay went on";
  } catch (const std::runtime_error& failure) {
    EXPECT_NE(std::string(failure.what()).find(tape + ":"), std::string::npos) << failure.what();
  }
  EXPECT_EQ(read, "A");
  EXPECT_EQ(terminal_tape_replaying(), 0);
  ASSERT_TRUE(terminal_has_input());
  EXPECT_EQ(terminal_read(), 'Z');
}

TEST_F(GameTape, AnUndrawnReplayShowsThePictureItEndsOnBeforeTheNextKey) {
  use_script("WAIT 1\nA\nWAIT 1\nB\n");
  const std::string tape = path_of("tape.rec");
  play(0, false, tape);
  // The game draws what it has read and waits for each key; the backend's first key comes
  // only once the tape has ended.
  use_script("SNAPSHOT ended\nZ\n");
  terminal_scope terminal = terminal_open();
  terminal_tape_replay(tape);
  std::string read;
  do {
    terminal_clear();
    terminal_print8(0, 0, read.c_str());
    terminal_refresh();
    read += static_cast<char>(terminal_read());
  } while (read.back() != 'Z');
  EXPECT_EQ(read, "ABZ");
  EXPECT_NE(read_file("ended.txt").find(" AB\n"), std::string::npos) << read_file("ended.txt");
}

}  // namespace
