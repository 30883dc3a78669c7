// A watched replay, headless with the spectator's keys as TERMINAL_SCRIPT: the bottom row says
// that it plays and at which frame, the arrow stands where the recording moved the mouse, Space
// pauses and goes on, + and - change the speed, Esc skips undrawn to the end, and at the end the
// row hands over to the player until a key, also to a program that then waits for one. The
// recording's own checks still hold throughout. A game's tape started later in the run is
// watched the same way, counted from its start, with the end line the game gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/terminal/headless_fixture.hpp"

namespace {

constexpr int FRAMES = 80;

// A program that prints what it has read on row 0 and runs for FRAMES frames unless closed;
// the window is 60 x 10 cells. With `game`, five frames of a title come first, then `game` is
// called as a game starts. Returns what it read.
std::string play(const terminal_options& options, const std::function<void()>& game = {}) {
  terminal_scope terminal = terminal_open(options);
  terminal_set8("window: size=60x10");
  terminal_set8("input: events=keypress+mousemove");
  if (game) {
    for (int frame = 0; frame < 5; ++frame) terminal_refresh();
    game();
  }
  std::string read;
  for (int frame = 0; frame < FRAMES; ++frame) {
    terminal_clear();
    terminal_print8(0, 0, read.c_str());
    terminal_refresh();
    while (terminal_has_input()) {
      const int code = terminal_read();
      if (code == 3) return read;
      read += code >= 1000 ? '+' : static_cast<char>(code);
    }
  }
  terminal.close();
  return read;
}

class WatchedReplay : public Headless {
 protected:
  // Records a game of A, a mouse move to (7, 4) and B, without the close at its end, so that
  // the player takes over when it ends.
  std::string record() {
    use_script("WAIT 2\nA\nWAIT 3\nMOUSE 7 4\nWAIT 3\nB\nWAIT 10\n");
    const std::string recording = path_of("recording.txt");
    play({recording, {}, "", {}, ""});
    std::string text = read_file("recording.txt");
    text = text.substr(0, text.rfind("CLOSE"));
    std::ofstream(recording, std::ios::trunc) << text;
    return recording;
  }

  // The bottom row of a snapshot, and whether the pointer shows at (7, 4).
  std::string bottom_row(const std::string& name) const {
    const std::string text = read_file(name + ".txt");
    const std::size_t at = text.find("print 0 9 ");
    if (at == std::string::npos) return "(none)";
    const std::size_t start = text.find(' ', at + 10) + 1;
    return text.substr(start, text.find('\n', start) - start);
  }
  bool pointer_shown(const std::string& name) const {
    return read_file(name + ".txt").find("put 7 4 0 0 0x2196") != std::string::npos;
  }
};

TEST_F(WatchedReplay, SaysItPlaysPausesChangesSpeedAndHandsOver) {
  const std::string recording = record();
  use_script(
      "WAIT 2\nSNAPSHOT start\nWAIT 6\nSNAPSHOT moved\nSPACE\nWAIT 1\nSNAPSHOT paused\n"
      "EQUALS\nSNAPSHOT faster\nSPACE\nWAIT 2\nSNAPSHOT playing\nMINUS\nMINUS\nMINUS\nWAIT 2\n"
      "SNAPSHOT slow\nSUBTRACT\nADD\nADD\nADD\nWAIT 30\nSNAPSHOT ended\nC\nWAIT 1\nSNAPSHOT "
      "mine\n");
  terminal_options options{"", {}, recording, {}, ""};
  options.watched_replay = true;
  EXPECT_EQ(play(options), "A+BC");
  const struct {
    const char* snapshot;
    const char* row;
    bool pointer;
  } frames[] = {
      {"start", "Replay frame 3/19, 1x. Space: pause, +/-: speed, Esc: skip to the end", false},
      {"moved", "Replay frame 9/19, 1x. Space: pause, +/-: speed, Esc: skip to the end", true},
      {"paused", "Replay paused at frame 10/19, 1x. Space: go on, +/-: speed, Esc: skip", true},
      {"faster", "Replay paused at frame 10/19, 2x. Space: go on, +/-: speed, Esc: skip", true},
      // At 2x only every second frame is shown.
      {"playing", "Replay frame 14/19, 2x. Space: pause, +/-: speed, Esc: skip to the end", true},
      {"slow", "Replay frame 16/19, 1/4x. Space: pause, +/-: speed, Esc: skip to the end", true},
      {"ended", "The recording has ended: you are in control now.", false},
      {"mine", "(none)", false},
  };
  for (const auto& frame : frames) {
    SCOPED_TRACE(frame.snapshot);
    EXPECT_EQ(bottom_row(frame.snapshot), frame.row);
    EXPECT_EQ(pointer_shown(frame.snapshot), frame.pointer);
  }
}

TEST_F(WatchedReplay, EscapeAndAFastReplaySkipUndrawnToTheEnd) {
  const std::string recording = record();
  for (const bool fast : {false, true}) {
    SCOPED_TRACE(fast ? "fast" : "escape");
    use_script(std::string(fast ? "" : "WAIT 3\nESCAPE\nWAIT 1\n") +
               "SNAPSHOT skipping\nWAIT 1\nSNAPSHOT ended\nC\n");
    terminal_options options{"", {}, recording, {}, ""};
    options.watched_replay = true;
    options.fast_replay = fast;
    EXPECT_EQ(play(options), "A+BC");
    EXPECT_EQ(bottom_row("skipping"), "Skipping to the end of the recording, undrawn...");
    EXPECT_EQ(bottom_row("ended"), "The recording has ended: you are in control now.");
    // The frame after the notice is the recording's last, with all its input read.
    EXPECT_EQ(read_file("ended.txt").rfind("frame 20\nlayer 0\nprint 0 0 0xffffffff A+B\n", 0), 0u)
        << read_file("ended.txt");
  }
}

TEST_F(WatchedReplay, AGameTapeIsWatchedLikeARecordingCountedFromItsStart) {
  use_script("WAIT 2\nA\nWAIT 3\nMOUSE 7 4\nWAIT 3\nB\nWAIT 10\n");
  const std::string tape = path_of("tape.rec");
  play({}, [&] { terminal_tape_record(tape, {"a tape"}); });
  // Past the title's frames, the line counts the tape's; the end says what the game gives it.
  use_script(
      "WAIT 1\nSNAPSHOT start\nWAIT 6\nSNAPSHOT moved\nWAIT 10\nSNAPSHOT ended\nC\nWAIT 1\n"
      "SNAPSHOT mine\n");
  terminal_options options;
  options.watched_replay = true;
  bool replaying = false;
  EXPECT_EQ(play(options,
                 [&] {
                   terminal_tape_watch(tape, false);
                   terminal_tape_watch_ending("The game is over: any key goes on.");
                   replaying = terminal_tape_replaying() != 0;
                 }),
            "A+BC");
  EXPECT_TRUE(replaying);
  EXPECT_EQ(bottom_row("start"),
            "Replay frame 2/9, 1x. Space: pause, +/-: speed, Esc: skip to the end");
  EXPECT_TRUE(pointer_shown("moved"));
  EXPECT_EQ(bottom_row("ended"), "The game is over: any key goes on.");
  EXPECT_EQ(bottom_row("mine"), "(none)");
  // A close mid-way is the game's at once: the tape plays no further.
  use_script("WAIT 3\nCLOSE\nX\n");
  EXPECT_EQ(play(options, [&] { terminal_tape_watch(tape, false); }), "A");
}

TEST_F(WatchedReplay, AGameWaitingForAKeyAtTheEndShowsItsLastFrameWithTheLine) {
  // Checks would fail: this program draws otherwise than the one the recording was made by.
  const std::string recording = path_of("recording.txt");
  std::ofstream(recording) << "FRAME 2\nA\nFRAME 5\nMOUSE 7 4\nFRAME 8\nB\n";
  // A fast replay shows nothing after its notice; a game that then waits for a key (a death's
  // summary) draws no more frames, and its last must still be shown, with the line.
  use_script("WAIT 1\nSNAPSHOT ended\nC\n");
  terminal_options options{"", {}, recording, {}, ""};
  options.watched_replay = options.fast_replay = true;
  terminal_scope terminal = terminal_open(options);
  terminal_set8("window: size=60x10");
  std::string read;
  do {
    terminal_clear();
    terminal_print8(0, 0, read.c_str());
    terminal_refresh();
    const int code = terminal_read();
    read += code >= 1000 ? '+' : static_cast<char>(code);
  } while (read.back() != 'C' && read.back() != 3);
  EXPECT_EQ(read, "ABC");
  EXPECT_EQ(bottom_row("ended"), "The recording has ended: you are in control now.");
  EXPECT_NE(read_file("ended.txt").find("print 0 0 0xffffffff AB\n"), std::string::npos)
      << read_file("ended.txt");
}

TEST_F(WatchedReplay, UnwatchedHeadlessReplaysPlayTheRecordingAsTheirScript) {
  const std::string recording = record();
  use_script("ESCAPE\nSPACE\n");  // not read: the recording is the script
  EXPECT_EQ(play({"", {}, recording, {}, ""}), "A+B");
}

}  // namespace
