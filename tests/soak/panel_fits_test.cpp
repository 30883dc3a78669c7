// A random-input game on a generated dungeon with the shipped configuration, with a click on
// the side panel and a snapshot after every input event: every text of every frame lies inside
// the window, and the messages stay above the side panel.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "quota/data/config.hpp"
#include "quota/dungeon/configured_dungeon.hpp"
#include "quota/rules/game.hpp"
#include "quota/shell/startup.hpp"
#include "quota/shell/terminal_setup.hpp"
#include "quota/view/game_view.hpp"
#include "soak_folder.hpp"
#include "terminal/terminal.hpp"
#include "tests/support/content_fixture.hpp"
#include "tests/support/random_input.hpp"

namespace {

constexpr unsigned SEED = 7;
constexpr int EVENTS = 120;
constexpr int MESSAGE_LAYER = 51;

// The cells a printed text takes: code points outside colour tags.
int visible_length(const std::string& text) {
  int cells = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (text.compare(at, 7, "[color=") == 0 || text.compare(at, 8, "[/color]") == 0) {
      const std::size_t close = text.find(']', at);
      if (close != std::string::npos) {
        at = close + 1;
        continue;
      }
    }
    ++cells;
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return cells;
}

// One line per text of the frame that leaves the window or, for a message, reaches the panel.
std::vector<std::string> faults_of(const quota::configuration& c, const std::string& frame_text,
                                   int message_rows) {
  std::vector<std::string> faults;
  std::istringstream lines(frame_text);
  int layer = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "layer") in >> layer;
    if (word != "print") continue;
    int x = 0, y = 0;
    std::string colour, text;
    in >> x >> y >> colour;
    in.get();
    std::getline(in, text);
    const int end = x + visible_length(text);
    const bool inside =
        x >= 0 && y >= 0 && y < c.WINDOW_HEIGHT_CELLS && end <= c.WINDOW_WIDTH_CELLS;
    const bool above_panel = layer != MESSAGE_LAYER || y < message_rows;
    if (!inside || !above_panel) faults.push_back(line);
  }
  return faults;
}

TEST(PanelFits, EveryTextOfEveryFrameOfARandomGameStaysInTheWindow) {
  soak::soak_folder folder;
  folder.enter();
  const std::filesystem::path frames = folder.path() / "frames";
  std::filesystem::create_directory(frames);
  setenv("TERMINAL_BACKEND", "headless", 1);
  setenv("TERMINAL_DUMP", frames.c_str(), 1);
  const quota_test::test_content loaded;
  quota::seeded_random random = quota::run_random(SEED);
  const quota::configuration& c = loaded.config();

  std::mt19937 engine(SEED);
  std::istringstream events(
      quota_test::random_script(engine, EVENTS, c.WINDOW_WIDTH_CELLS, c.WINDOW_HEIGHT_CELLS));
  // Besides the random events, clicks on the specials list with either button, so that
  // abilities (and their longer labels) change often.
  const int panel_column = (c.UI_LEFT + c.FOV_WIDTH) * c.REL_TILE_WIDTH;
  std::uniform_int_distribution<int> panel_row(c.UI_TOP * c.REL_TILE_HEIGHT,
                                               c.WINDOW_HEIGHT_CELLS - 1);
  std::bernoulli_distribution left_button(0.5);
  std::ostringstream script;
  int snapshots = 0;
  for (std::string event; std::getline(events, event);) {
    script << event << "\nMOUSE " << panel_column + 1 << " " << panel_row(engine) << "\n"
           << (left_button(engine) ? "LBUTTON" : "RBUTTON") << "\nSNAPSHOT f" << snapshots++
           << "\n";
  }
  const std::string script_file = (folder.path() / "game.txt").string();
  std::ofstream(script_file) << script.str();
  setenv("TERMINAL_SCRIPT", script_file.c_str(), 1);

  terminal_scope terminal = quota::open_terminal({}, c);
  {
    quota::game g(loaded.content, random, quota::game_mode::EASY,
                  quota::fetch_configured_dungeon(c, SEED, std::cerr));
    quota::game_view view(g);
    while (!g.mOver) {
      view.draw_frame();
      g.step(view);
    }
  }
  terminal.close();
  unsetenv("TERMINAL_DUMP");
  unsetenv("TERMINAL_SCRIPT");

  int checked = 0;
  for (int i = 0; i < snapshots; ++i) {
    std::ifstream in(frames / ("f" + std::to_string(i) + ".txt"));
    if (!in) continue;  // the player died: the frames after its death are not asked for
    std::stringstream text;
    text << in.rdbuf();
    ++checked;
    for (const std::string& fault : faults_of(c, text.str(), c.UI_TOP * c.REL_TILE_HEIGHT))
      ADD_FAILURE() << "frame f" << i << ": " << fault;
  }
  EXPECT_GT(checked, EVENTS / 2);
}

}  // namespace
