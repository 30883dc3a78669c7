// The morgue: an entry's file and its reading back, new entries under names of their own and
// never half-written, the best games in their order, and the switch that keeps games only in
// the extended view.
#include "quota/shell/morgue.hpp"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quota/data/actor.hpp"
#include "quota/rules/game.hpp"
#include "quota/shell/kept_games.hpp"
#include "tests/support/content_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using quota::morgue_entry;

// Carries sample entries from text to file to ranking, and finished games into a morgue folder.
// The entries differ only in depth, experience and date, so a test can tell which one it got back.
// The text and ranking tests work on values in memory, while the others write below the fixture's
// temporary folder, which TearDown removes with all it holds. The last test depends on its order:
// the game is finished alive before it is marked dead, and the recorded and replayed runs start
// from the file the played run left.
morgue_entry entry(int deepest, int experience, const std::string& date = "2026-12-30") {
  morgue_entry e;
  e.killer = "Cave Troll";
  e.deepest_level = deepest;
  e.registered_kills = 3;
  e.unregistered_kills = 1;
  e.experience = experience;
  e.character_level = 2;
  e.turns = 812;
  e.mode = "normal";
  e.seed = 42;
  e.date = date;
  return e;
}

std::string read_file(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class morgue_test : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quota-morgue-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so it needs a writable buffer, and
    // pattern names the folder only after the call. A failed ASSERT here keeps the test body from
    // running.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    mRoot = pattern;
  }
  void TearDown() override { fs::remove_all(mRoot); }

  fs::path mRoot;
};

TEST_F(morgue_test, an_entry_is_a_readable_text_that_reads_back_whole) {
  morgue_entry e = entry(3, 450);
  const std::string text = quota::morgue_text(e);
  EXPECT_EQ(text,
            "Quota morgue entry\nkilled by: Cave Troll\ndeepest level: 3\nregistered kills: 3\n"
            "unregistered kills: 1\nexperience: 450\ncharacter level: 2\nturns: 812\n"
            "mode: normal\nseed: 42\ndate: 2026-12-30\n");
  const auto back = quota::read_morgue_text(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(quota::morgue_text(*back), text);
  // The seed is the one field shown to be optional: an entry without it still reads back, while
  // one without its turns or killer does not.
  e.seed.reset();
  const auto unseeded = quota::read_morgue_text(quota::morgue_text(e));
  ASSERT_TRUE(unseeded);
  EXPECT_FALSE(unseeded->seed);
}

TEST_F(morgue_test, texts_that_are_no_entry_count_for_nothing) {
  const std::string whole = quota::morgue_text(entry(3, 450));
  // The line must occur in the text: erase at npos throws, so a reworded entry fails the test
  // instead of being checked unchanged.
  auto without = [&](const std::string& line) {
    std::string text = whole;
    text.erase(text.find(line), line.size());
    return text;
  };
  auto with = [&](const std::string& line, const std::string& other) {
    std::string text = whole;
    text.replace(text.find(line), line.size(), other);
    return text;
  };
  // Besides missing lines, the cases cover an empty text, a lost heading, a word for a number, a
  // number too large for a 32-bit int (99999999999 is above 2147483647) and a digit followed by a
  // stray letter.
  for (const std::string& text :
       {std::string(), std::string("hello\n"), whole.substr(whole.find('\n') + 1),
        without("turns: 812\n"), without("killed by: Cave Troll\n"),
        with("experience: 450", "experience: lots"), with("turns: 812", "turns: 99999999999"),
        with("deepest level: 3", "deepest level: 3x")})
    EXPECT_FALSE(quota::read_morgue_text(text)) << text;
}

TEST_F(morgue_test, entries_get_names_of_their_own_and_leave_nothing_half_written) {
  const fs::path folder = mRoot / "share/quota/morgue";
  const fs::path first = quota::add_to_morgue(folder, entry(1, 10));
  // Same date and same seed 42 as the first entry, so the plain name is taken and this one gets
  // the suffix -2.
  const fs::path second = quota::add_to_morgue(folder, entry(2, 20));
  EXPECT_EQ(first.filename(), "2026-12-30-42.txt");
  EXPECT_EQ(second.filename(), "2026-12-30-42-2.txt");
  EXPECT_EQ(read_file(second), quota::morgue_text(entry(2, 20)));
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(folder))
    names.push_back(file.path().filename().string());
  EXPECT_EQ(names.size(), 2u) << "a file besides the entries";
  std::ofstream(folder / "notes.txt") << "not an entry\n";
  // This text is a whole entry, so only its name can keep it out of the count. The notes file is
  // the reverse case: an ordinary name with contents that are no entry.
  std::ofstream(folder / ".2026-12-31-1.txt.new") << quota::morgue_text(entry(4, 9));
  EXPECT_EQ(quota::read_morgue(folder).size(), 2u);
  EXPECT_TRUE(quota::read_morgue(mRoot / "none").empty());
}

TEST_F(morgue_test, the_best_games_go_by_depth_then_experience_then_the_earlier_date) {
  const std::vector<morgue_entry> entries = {entry(1, 900),
                                             entry(3, 100, "2026-12-31"),
                                             entry(3, 100, "2026-12-01"),
                                             entry(4, 0),
                                             entry(2, 50),
                                             entry(3, 300),
                                             entry(0, 0)};
  const std::vector<morgue_entry> best = quota::best_games(entries, 5);
  const std::vector<std::pair<int, int>> expected = {{4, 0}, {3, 300}, {3, 100}, {3, 100}, {2, 50}};
  ASSERT_EQ(best.size(), expected.size());
  for (std::size_t i = 0; i < best.size(); ++i)
    EXPECT_EQ(std::make_pair(best[i].deepest_level, best[i].experience), expected[i]) << i;
  // The two games at level 3 with 100 XP were given with the later date first, so a sort that
  // ignored dates but kept the given order would fail here.
  EXPECT_EQ(best[2].date, "2026-12-01");
  EXPECT_EQ(quota::best_game_line(best[0]),
            "level 4, 0 XP, normal, killed by Cave Troll on turn 812, 2026-12-30");
  EXPECT_EQ(quota::best_games(entries, 2).size(), 2u);
}

TEST_F(morgue_test, a_died_game_is_kept_only_in_the_extended_view) {
  std::ifstream fallback(QUOTA_SOURCE_DIR "/Game/fallback_dungeon.txt");
  const std::string dungeon((std::istreambuf_iterator<char>(fallback)),
                            std::istreambuf_iterator<char>());
  for (const bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "extended" : "plain");
    const quota_test::test_content loaded(quota_test::repository_files(
        extended ? R"({"EXTENDED_UI": true})" : R"({"EXTENDED_UI": false})"));
    quota::seeded_random random(5);
    quota::game g(loaded.content, random, quota::game_mode::NORMAL,
                  quota_test::dungeon_of(loaded.config(), dungeon));
    const fs::path morgue = mRoot / (extended ? "extended" : "plain");
    const quota::kept_games kept(loaded.config().mPresentation, morgue, quota::run_kind::played);
    std::tm date{};
    // std::tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026.
    date.tm_year = 126;
    date.tm_mon = 11;
    date.tm_mday = 30;
    kept.finished(g, 7, date);  // alive: nothing to keep
    EXPECT_FALSE(fs::exists(morgue));
    g.mPlayer->mAlive = false;
    g.mPlayer->mKilledBy = "Giant Rat";
    kept.finished(g, 7, date);
    EXPECT_EQ(fs::exists(morgue), extended);
    // With no seed asked for, the extended view supplies one and the plain view leaves it unset; a
    // seed that was given passes through in both.
    EXPECT_EQ(kept.run_seed(std::nullopt).has_value(), extended);
    EXPECT_EQ(kept.run_seed(3u), 3u);
    const std::vector<std::string> lines = kept.best_lines();
    if (!extended) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "1. level 0, 0 XP, normal, killed by Giant Rat on turn 0, 2026-12-30");
    EXPECT_TRUE(fs::exists(morgue / "2026-12-30-7.txt"));
    // A recorded run keeps its games but lists none; a replayed one does neither.
    const quota::kept_games recorded(loaded.config().mPresentation, morgue,
                                     quota::run_kind::recorded);
    EXPECT_TRUE(recorded.best_lines().empty());
    recorded.finished(g, 7, date);
    const quota::kept_games replayed(loaded.config().mPresentation, morgue,
                                     quota::run_kind::replayed);
    replayed.finished(g, 7, date);
    // The played and recorded runs each added a file although date and seed are the same; a replay
    // that kept its game would make this 3.
    EXPECT_EQ(quota::read_morgue(morgue).size(), 2u);
    EXPECT_TRUE(replayed.best_lines().empty());
  }
}

}  // namespace
