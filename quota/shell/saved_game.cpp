#include "quota/shell/saved_game.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "quota/common/failure.hpp"
#include "quota/data/actor.hpp"
#include "quota/shell/run_folders.hpp"
#include "quota/view/game_view.hpp"
#include "terminal/terminal.hpp"

namespace quota {

namespace fs = std::filesystem;

namespace {

constexpr const char* TITLE_LINE = "Quota saved game: the title resumes it with R";
constexpr const char* WATCHED_DEATH_END =
    "The recording has ended in the wizard's death: Esc brings back the title.";

// The save of the game in progress, the copy a resumed game records while its tape is replayed,
// and the title's line of level and turn.
fs::path save_file(const fs::path& folder) { return folder / "game.rec"; }
fs::path copy_file(const fs::path& folder) { return folder / "game.new"; }
fs::path info_file(const fs::path& folder) { return folder / "game.txt"; }
// The tape of a game that has just ended in a death, until it joins the game's morgue entry.
fs::path death_file(const fs::path& folder) { return folder / "died.rec"; }

const char* mode_name(game_mode mode) { return mode == game_mode::EASY ? "easy" : "normal"; }

std::string iso_date(const std::tm& date) {
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &date);
  return text;
}

std::optional<std::string> file_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes `text` beside `file` and renames it into place, so that nobody reads half of it.
bool replace_file(const fs::path& file, const std::string& text) {
  const fs::path written = file.string() + ".part";
  {
    std::ofstream out(written, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) return false;
  }
  std::error_code failed;
  fs::rename(written, file, failed);
  return !failed;
}

// A save's header, read back.
struct save_header {
  std::vector<std::string> lines;  // as written, without the "# "
  game_start start;
  std::string random;
};

std::vector<std::string> header_lines(const game_start& start, const std::string& random) {
  return {TITLE_LINE, std::string("mode ") + mode_name(start.mode),
          "seed " + std::to_string(*start.seed), "date " + iso_date(start.date),
          "random " + random};
}

// The header of a save's text; throws std::runtime_error saying what it lacks.
save_header read_header(const std::string& text) {
  save_header header;
  std::istringstream in(text);
  std::string line;
  bool titled = false, moded = false, seeded = false, dated = false;
  while (std::getline(in, line) && line.rfind("# ", 0) == 0) {
    const std::string field = line.substr(2);
    header.lines.push_back(field);
    unsigned long seed = 0;
    int year = 0, month = 0, day = 0;
    char end = 0;
    if (field == TITLE_LINE) {
      titled = true;
    } else if (field == "mode easy" || field == "mode normal") {
      header.start.mode = field == "mode easy" ? game_mode::EASY : game_mode::NORMAL;
      moded = true;
    } else if (std::sscanf(field.c_str(), "seed %lu%c", &seed, &end) == 1 && seed <= 0xFFFFFFFFul) {
      header.start.seed = static_cast<unsigned>(seed);
      seeded = true;
    } else if (std::sscanf(field.c_str(), "date %4d-%2d-%2d%c", &year, &month, &day, &end) == 3 &&
               year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= 31) {
      header.start.date.tm_year = year - 1900;
      header.start.date.tm_mon = month - 1;
      header.start.date.tm_mday = day;
      dated = true;
    } else if (field.rfind("random ", 0) == 0) {
      header.random = field.substr(7);
    }
  }
  const char* missing = !titled                 ? "title"
                        : !moded                ? "mode"
                        : !seeded               ? "seed"
                        : !dated                ? "date"
                        : header.random.empty() ? "random state"
                                                : nullptr;
  if (missing != nullptr) throw std::runtime_error(std::string("its header gives no ") + missing);
  return header;
}

// The save's text without a last line that a crash cut short; the save is rewritten so when it
// had one.
std::string whole_lines(const fs::path& file) {
  std::string text = file_text(file).value_or("");
  if (text.empty() || text.back() == '\n') return text;
  text.erase(text.find_last_of('\n') == std::string::npos ? 0 : text.find_last_of('\n') + 1);
  if (!replace_file(file, text))
    throw std::runtime_error("it cannot be rewritten without its cut last line");
  return text;
}

// Renames `tape` to the first free "aside-N.rec" of `folder`, its whole reason `why` in
// "aside-N.rec.why" beside it; the new name. Throws fatal_error when the tape cannot be moved,
// since left where it is it might be replaced unsaid.
fs::path keep_aside(const fs::path& folder, const fs::path& tape, const std::string& why) {
  std::error_code failed;
  fs::path aside;
  for (int count = 1;; ++count) {
    aside = folder / ("aside-" + std::to_string(count) + ".rec");
    if (!fs::exists(aside, failed)) break;
  }
  fs::rename(tape, aside, failed);
  if (failed)
    throw fatal_error("quota: cannot set \"" + tape.string() + "\" aside as \"" +
                      aside.filename().string() + "\": " + failed.message());
  replace_file(aside.string() + ".why", why + "\n");
  return aside;
}

// The game a tape's header starts, with the random source as it was when the game began.
std::unique_ptr<game> taped_game(const save_header& header, const content& data,
                                 seeded_random& random, const dungeon_maker& dungeon) {
  if (!random.restore(header.random)) throw std::runtime_error("its random state is unreadable");
  return std::make_unique<game>(data, random, header.start.mode, dungeon(header.start.seed),
                                header.start.date);
}

}  // namespace

bool is_game_tape(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string first;
  return std::getline(in, first) && first == std::string("# ") + TITLE_LINE;
}

saved_games::saved_games(const presentation& view, fs::path state, run_kind kind,
                         std::string unkept)
    : mSaves(view.keeps_games && kind == run_kind::played), mFolder(std::move(state)),
      mUnkept(std::move(unkept)) {
  std::error_code ignored;
  if (!mSaves) return;
  mLock.emplace(mFolder);
  if (!mLock->held()) {
    mSaves = false;
    mLockedOut = true;
    return;
  }
  // A run that stopped between a death and its morgue entry left the death's tape; it is kept
  // aside before any new death could take its name.
  if (fs::exists(death_file(mFolder), ignored)) {
    const fs::path aside = keep_aside(
        mFolder, death_file(mFolder),
        "this game ended in the wizard's death, but the run stopped before its morgue entry was "
        "written; quota --replay FILE plays it again");
    mDeathNote = "A death's tape kept as " + aside.filename().string() +
                 ": its morgue entry was never written.";
  }
  if (!fs::exists(save_file(mFolder), ignored)) return;
  // A save the title could not resume is set aside at once, so that the title says so.
  try {
    read_header(whole_lines(save_file(mFolder)));
  } catch (const std::runtime_error& failure) {
    set_aside(failure.what());
  }
}

title_notes saved_games::notes() const {
  title_notes notes;
  std::error_code ignored;
  if (mSaves && fs::exists(save_file(mFolder), ignored)) {
    notes.resumable = true;
    // Back from a game left or closed in this run, the title says the game was kept.
    std::string line =
        mKeptJustNow ? "Your game was kept: R resumes it" : "Press R to resume your saved game";
    const std::optional<std::string> text = file_text(save_file(mFolder));
    try {
      line += std::string(" (") + mode_name(read_header(text.value_or("")).start.mode) + " mode";
      std::istringstream info(file_text(info_file(mFolder)).value_or(""));
      int level = 0, turn = 0;
      std::string word;
      if (info >> word >> level >> word >> turn)
        line += ", dungeon level " + std::to_string(level) + ", turn " + std::to_string(turn);
      line += ")";
    } catch (const std::runtime_error&) {
      // The header is checked when the run starts; a save changed since shows no details.
    }
    notes.lines.push_back(line + ".");
  }
  for (const std::string* note : {&mAsideNote, &mDeathNote})
    if (!note->empty()) notes.lines.push_back(*note);
  if (mSaves && !mUnkept.empty()) notes.lines.push_back("Saving is off: " + mUnkept + ".");
  if (mLockedOut)
    notes.lines.push_back(
        "Another Quota game is running and keeps the saved game: this one is "
        "not saved.");
  return notes;
}

std::unique_ptr<game> saved_games::play_new(const content& data, seeded_random& random,
                                            const game_start& start, const dungeon_maker& dungeon,
                                            animation_clock clock) {
  mLastStart = start;
  const dungeon_text made = dungeon(start.seed);
  // The draws the game starts from, taken before it makes its first.
  const std::string random_state = random.state_text();
  auto played = std::make_unique<game>(data, random, start.mode, made, start.date);
  make_private_folder(mFolder);
  std::error_code ignored;
  fs::remove(info_file(mFolder), ignored);
  // The header is whole before the save takes the name the title looks for.
  terminal_tape_record(copy_file(mFolder).string(), header_lines(start, random_state));
  fs::rename(copy_file(mFolder), save_file(mFolder));
  return play(std::move(played), clock, tape_use::fresh);
}

std::unique_ptr<game> saved_games::resume(const content& data, seeded_random& random,
                                          const dungeon_maker& dungeon, animation_clock clock) {
  save_header header;
  std::unique_ptr<game> played;
  try {
    header = read_header(whole_lines(save_file(mFolder)));
    played = taped_game(header, data, random, dungeon);
  } catch (const std::runtime_error& failure) {
    set_aside(failure.what());
    return nullptr;
  }
  mLastStart = header.start;
  try {
    terminal_tape_replay(save_file(mFolder).string());
  } catch (const std::runtime_error& failure) {
    terminal_tape_stop();
    set_aside(failure.what());
    return nullptr;
  }
  // Once the replay has put the mouse where the game started, so that the copy starts there too.
  terminal_tape_record(copy_file(mFolder).string(), header.lines);
  return play(std::move(played), clock, tape_use::resumed);
}

std::unique_ptr<game> saved_games::watch(const fs::path& tape, bool fast, const content& data,
                                         seeded_random& random, const dungeon_maker& dungeon,
                                         animation_clock clock) {
  std::unique_ptr<game> played;
  try {
    const save_header header = read_header(file_text(tape).value_or(""));
    played = taped_game(header, data, random, dungeon);
    mLastStart = header.start;
  } catch (const std::runtime_error& failure) {
    throw fatal_error("quota: cannot watch \"" + tape.string() + "\": " + failure.what());
  }
  terminal_tape_watch(tape.string(), fast);
  return play(std::move(played), clock, tape_use::watched);
}

void saved_games::keep_death_tape(const fs::path& entry) const {
  std::error_code failed;
  // A death's tape of another running game is that game's to keep.
  if (!mSaves || !fs::exists(death_file(mFolder), failed)) return;
  fs::path beside = entry;
  beside.replace_extension(".rec");
  fs::rename(death_file(mFolder), beside, failed);
  // The state and the morgue may lie on different disks.
  if (failed) {
    fs::copy_file(death_file(mFolder), beside, fs::copy_options::overwrite_existing, failed);
    if (failed)
      throw fatal_error("quota: cannot keep the game's tape as \"" + beside.string() +
                        "\": " + failed.message());
    fs::remove(death_file(mFolder), failed);
  }
}

std::unique_ptr<game> saved_games::play(std::unique_ptr<game> played, animation_clock clock,
                                        tape_use use) {
  const fs::path save = save_file(mFolder), copy = copy_file(mFolder);
  std::error_code ignored;
  game_view view(*played, clock);
  // A watched tape is only shown: nothing of it is saved.
  bool replaying = use != tape_use::fresh, saved = use != tape_use::watched;
  std::int32_t told_round = -1;
  while (!played->mOver) {
    view.show_frame();
    try {
      played->step(view);
    } catch (const std::runtime_error& failure) {
      if (!replaying || use == tape_use::watched) throw;
      terminal_tape_stop();
      fs::remove(copy, ignored);
      set_aside(failure.what());
      return nullptr;
    }
    if (replaying && !terminal_tape_replaying()) {
      // The copy holds all the save held: it takes its place and grows from here.
      replaying = false;
      if (saved) fs::rename(copy, save, ignored);
    }
    // A death's tape ends on the summary, where only Esc (or closing) goes on.
    if (use == tape_use::watched && !played->mPlayer->mAlive)
      terminal_tape_watch_ending(WATCHED_DEATH_END);
    if (!saved) continue;
    if (!played->mPlayer->mAlive) {
      terminal_tape_stop();
      // The whole tape (the save, also while the copy replays into it) goes to the morgue.
      fs::rename(save, death_file(mFolder), ignored);
      for (const fs::path& file : {copy, info_file(mFolder)}) fs::remove(file, ignored);
      saved = false;
    } else if (!replaying && played->mRound != told_round) {
      told_round = played->mRound;
      const int level = played->mMap.contains(played->mPlayer->mPosition)
                            ? static_cast<int>(played->mPlayer->mPosition.level())
                            : 0;
      replace_file(info_file(mFolder), "level " + std::to_string(level) + " turn " +
                                           std::to_string(played->mRound) + "\n");
    }
  }
  terminal_tape_stop();
  // A game over before its tape had replayed keeps the save it came from.
  if (saved && replaying) fs::remove(copy, ignored);
  mKeptJustNow = saved;
  return played;
}

void saved_games::set_aside(const std::string& why) {
  // Every reason names the save, as a mismatch report does with its line.
  const std::string named = save_file(mFolder).string();
  const fs::path aside =
      keep_aside(mFolder, save_file(mFolder), why.rfind(named, 0) == 0 ? why : named + ": " + why);
  std::error_code ignored;
  fs::remove(info_file(mFolder), ignored);
  // The reason is for whoever looks into the file; the player is told what became of the game.
  mAsideNote =
      "Your saved game could not be restored; it is kept as " + aside.filename().string() + ".";
}

}  // namespace quota
