// A terminal's recording replays its input at the same frames, and a replay that shows other
// pictures than the recording did stops at the first check that differs.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/terminal/headless_fixture.hpp"

namespace {

// A session whose input depends on what it draws: what it reads at a frame decides the next
// drawing, as a game's input does. Returns the codes read.
std::string play(const terminal_options& options) {
  terminal_scope terminal = terminal_open(options);
  terminal_set8("input: events=keypress+mousemove");
  std::string read;
  for (int frame = 0; frame < 12; ++frame) {
    terminal_clear();
    terminal_print8(0, 0, read.c_str());
    terminal_refresh();
    while (terminal_has_input()) {
      const int code = terminal_read();
      if (code == 3) return read;
      read += code >= 1000 ? '+' : static_cast<char>(code);  // the mouse moves or its wheel turns
    }
  }
  terminal_close();
  return read;
}

class Recording : public Headless {};

TEST_F(Recording, ReplaysTheSameEventsAtTheSameFramesWithItsHeader) {
  use_script("WAIT 1\nA\nWAIT 3\nMOUSE 2 3\nB\nWAIT 2\nWHEEL DOWN\nC\n");
  const std::string recording = path_of("recording.txt");
  EXPECT_EQ(play({recording, {"made by a test"}, "", {}, ""}), "A+B+C");
  const std::string text = read_file("recording.txt");
  EXPECT_EQ(text.rfind("# made by a test\nFRAME 2\nCHECK ", 0), 0u) << text;
  EXPECT_NE(text.find("\nFRAME 5\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nMOUSE 2 3\nB\nFRAME 7\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nWHEEL DOWN\nC\n"), std::string::npos) << text;

  unsetenv("TERMINAL_SCRIPT");  // the replay alone gives the input
  EXPECT_EQ(play({path_of("again.txt"), {}, recording, {}, ""}), "A+B+C");
  // The replay's own recording is the same game, event for event and frame for frame.
  EXPECT_EQ(read_file("again.txt"), text.substr(text.find('\n') + 1));
}

TEST_F(Recording, AReplayThatShowsAnotherPictureStopsAtTheCheckThatDiffers) {
  use_script("WAIT 1\nA\nWAIT 1\nB\n");
  const std::string recording = path_of("recording.txt");
  play({recording, {}, "", {}, ""});
  std::string text = read_file("recording.txt");
  const std::size_t second = text.rfind("CHECK ");
  text.replace(second + 6, 16, "0123456789abcdef");
  std::ofstream(recording, std::ios::trunc) << text;
  unsetenv("TERMINAL_SCRIPT");
  try {
    play({"", {}, recording, {}, ""});
    FAIL() << "the replay went on";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(std::string(failure.what()),
              recording +
                  ":5: the game no longer matches the recording here (frame 3 shows "
                  "another picture)");
  }
}

}  // namespace
