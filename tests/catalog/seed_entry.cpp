#include "seed_entry.hpp"

#include <ctime>
#include <iostream>
#include <random>
#include <sstream>

#include "census.hpp"
#include "quota/data/config.hpp"
#include "quota/dungeon/configured_dungeon.hpp"
#include "quota/rules/game.hpp"
#include "quota/shell/startup.hpp"
#include "quota/shell/terminal_setup.hpp"
#include "quota/view/game_view.hpp"
#include "terminal/terminal.hpp"
#include "tests/support/content_fixture.hpp"
#include "tests/support/random_input.hpp"
#include "tests/support/settled_slides.hpp"

namespace quota_catalog {

namespace {

constexpr int EVENTS = 150;

// The day every catalogued game starts on, so that the welcome notice never changes.
std::tm catalog_date() {
  std::tm date{};
  date.tm_year = 2026 - 1900;
  date.tm_mon = 0;
  date.tm_mday = 1;
  return date;
}

// A frame's lines without the first, "frame N", which counts refreshes rather than shows play.
std::vector<std::string> picture_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("frame ", 0) != 0) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> seed_entry(unsigned seed, quota_test::headless_session& session) {
  // As `quota --seed` starts: the content and both engines; the generator gets the seed.
  const quota_test::test_content loaded(quota_test::repository_files_for_this_build());
  quota::seeded_random random = quota::run_random(seed);
  const quota::configuration& c = loaded.config();
  std::mt19937 input(seed);
  session.use_script(
      quota_test::random_script(input, EVENTS, c.WINDOW_WIDTH_CELLS, c.WINDOW_HEIGHT_CELLS));

  std::vector<std::string> entry{"seed " + std::to_string(seed)};
  terminal_scope terminal = quota::open_terminal({}, c);
  {
    quota::game g(loaded.content, random, quota::game_mode::NORMAL,
                  quota::fetch_configured_dungeon(c, seed, std::cerr), catalog_date());
    quota::game_view view(g);
    const std::vector<std::string> population = census(g);
    entry.insert(entry.end(), population.begin(), population.end());
    while (!g.mOver) {  // the frame loop; past the script's end the window closes
      view.draw_frame();
      g.step(view);
    }
    // The slides follow the clock: the last frame shows every tile at its resting place.
    quota_test::settle_slides(g);
    view.draw_frame();
  }
  terminal.close();  // writes the last presented frame as last.txt
  entry.push_back("last frame");
  const std::vector<std::string> frame = picture_lines(session.read("last.txt"));
  entry.insert(entry.end(), frame.begin(), frame.end());
  return entry;
}

}  // namespace quota_catalog
