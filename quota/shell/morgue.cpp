/*
 * Turns a finished game into an entry, stores each entry as a text file of its own, and reads the
 * folder back to rank the games. Writer and reader meet in that text: a title line, then "name:
 * value" lines whose names must be spelled alike on both sides. Reading skips a file that does not
 * parse, while a failed write throws. The files carry no order; ranking is done on the entries
 * once read.
 */
#include "quota/shell/morgue.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "quota/common/failure.hpp"
#include "quota/data/actor.hpp"
#include "quota/rules/game.hpp"
#include "quota/shell/run_folders.hpp"

namespace quota {

namespace fs = std::filesystem;

namespace {

const char* const TITLE = "Quota morgue entry";
const char* const NO_SEED = "unknown";

std::string iso_date(const std::tm& date) {
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &date);
  return text;
}

// The lines "name: value" after the title, by name.
std::map<std::string, std::string> fields_of(const std::string& text) {
  // A wrong or missing title gives an empty map, which read_morgue_text then rejects at its first
  // number.
  std::map<std::string, std::string> fields;
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != TITLE) return fields;
  while (std::getline(in, line)) {
    // The first ": " splits the line, so a value may itself contain one. A repeated name keeps its
    // last value.
    const std::size_t colon = line.find(": ");
    if (colon != std::string::npos) fields[line.substr(0, colon)] = line.substr(colon + 2);
  }
  return fields;
}

// A whole decimal number that fits an int; none otherwise.
std::optional<long long> number_of(const std::string& text) {
  // Eleven characters hold "-2147483648" but also "99999999999", so stoll cannot overflow here,
  // yet callers must still check the range.
  if (text.empty() || text.size() > 11) return std::nullopt;
  std::size_t used = 0;
  try {
    const long long value = std::stoll(text, &used);
    // stoll stops at the first character it cannot use: "12x" uses 2 of 3 and is refused.
    if (used != text.size()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Deeper level first, then more experience, then the earlier date; year-first dates of fixed width
// compare correctly as text.
bool better(const morgue_entry& a, const morgue_entry& b) {
  if (a.deepest_level != b.deepest_level) return a.deepest_level > b.deepest_level;
  if (a.experience != b.experience) return a.experience > b.experience;
  return a.date < b.date;
}

// A name for a new entry that no file of the folder has yet: the date and the seed, with a
// count when that is taken.
fs::path free_name(const fs::path& folder, const morgue_entry& entry) {
  const std::string stem =
      entry.date + "-" + (entry.seed ? std::to_string(*entry.seed) : std::string(NO_SEED));
  std::error_code ignored;
  // The first try has no count: with seed 7 the names end in "-7.txt", then "-7-2.txt", then
  // "-7-3.txt".
  for (int count = 1;; ++count) {
    const fs::path name = folder / (stem + (count > 1 ? "-" + std::to_string(count) : "") + ".txt");
    if (!fs::exists(name, ignored)) return name;
  }
}

}  // namespace

morgue_entry morgue_entry_of(const game& finished, std::optional<unsigned> seed,
                             const std::tm& date) {
  const actor& player = *finished.mPlayer;
  morgue_entry entry;
  // The reader refuses an entry with an empty killer, so a death without a recorded one needs a
  // word here.
  entry.killer = player.mKilledBy.empty() ? "unknown" : player.mKilledBy;
  entry.deepest_level = player.mDeepestLevel;
  entry.registered_kills = player.mKills;
  entry.unregistered_kills = player.mUnregisteredKills;
  entry.experience = player.mXP;
  entry.character_level = player.mLevel;
  entry.turns = finished.mRound;
  entry.mode = finished.mEasy ? "easy" : "normal";
  entry.seed = seed;
  entry.date = iso_date(date);
  return entry;
}

std::string morgue_text(const morgue_entry& entry) {
  std::ostringstream text;
  text << TITLE << "\n"
       << "killed by: " << entry.killer << "\n"
       << "deepest level: " << entry.deepest_level << "\n"
       << "registered kills: " << entry.registered_kills << "\n"
       << "unregistered kills: " << entry.unregistered_kills << "\n"
       << "experience: " << entry.experience << "\n"
       << "character level: " << entry.character_level << "\n"
       << "turns: " << entry.turns << "\n"
       << "mode: " << entry.mode << "\n"
       << "seed: " << (entry.seed ? std::to_string(*entry.seed) : std::string(NO_SEED)) << "\n"
       << "date: " << entry.date << "\n";
  return text.str();
}

std::optional<morgue_entry> read_morgue_text(const std::string& text) {
  std::map<std::string, std::string> fields = fields_of(text);
  morgue_entry entry;
  const std::pair<const char*, int*> numbers[] = {{"deepest level", &entry.deepest_level},
                                                  {"registered kills", &entry.registered_kills},
                                                  {"unregistered kills", &entry.unregistered_kills},
                                                  {"experience", &entry.experience},
                                                  {"character level", &entry.character_level},
                                                  {"turns", &entry.turns}};
  for (const auto& [name, field] : numbers) {
    // A missing name yields an empty string, which number_of refuses, so all six numbers are
    // required.
    const std::optional<long long> value = number_of(fields[name]);
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    *field = static_cast<int>(*value);
  }
  entry.killer = fields["killed by"];
  entry.mode = fields["mode"];
  entry.date = fields["date"];
  if (entry.killer.empty() || entry.mode.empty() || entry.date.empty()) return std::nullopt;
  // The seed is optional: "unknown" or a number outside the unsigned range leaves it empty without
  // rejecting the entry.
  const std::optional<long long> seed = number_of(fields["seed"]);
  if (seed && *seed >= 0 && *seed <= UINT32_MAX) entry.seed = static_cast<unsigned>(*seed);
  return entry;
}

fs::path add_to_morgue(const fs::path& folder, const morgue_entry& entry) {
  make_private_folder(folder);
  const fs::path file = free_name(folder, entry);
  // Hidden while written, so that a reader never meets half an entry.
  const fs::path written = folder / ("." + file.filename().string() + ".new");
  {
    // Truncating clears whatever an interrupted write left under the same hidden name.
    std::ofstream out(written, std::ios::trunc);
    out << morgue_text(entry);
    // Buffered text may fail only when it reaches the file, so it is flushed before the stream is
    // tested.
    out.flush();
    if (!out) {
      std::remove(written.c_str());
      throw fatal_error("quota: cannot write the morgue entry \"" + file.string() + "\"");
    }
  }
  // The stream is closed by now, and both names lie in one folder, so the entry appears whole in a
  // single step.
  if (std::rename(written.c_str(), file.c_str()) != 0) {
    // Saved first, because remove may overwrite errno.
    const int error = errno;
    std::remove(written.c_str());
    throw fatal_error("quota: cannot write the morgue entry \"" + file.string() +
                      "\": " + std::strerror(error));
  }
  return file;
}

std::vector<morgue_entry> read_morgue(const fs::path& folder) {
  std::vector<morgue_entry> entries;
  std::error_code missing;
  // A folder that cannot be opened sets the error code and gives an empty list, so a first run
  // needs no special case.
  for (fs::directory_iterator file(folder, missing), end; !missing && file != end;
       file.increment(missing)) {
    const std::string name = file->path().filename().string();
    // The leading dot marks entries still being written.
    if (name.empty() || name.front() == '.' || file->path().extension() != ".txt") continue;
    std::ifstream in(file->path());
    std::ostringstream text;
    text << in.rdbuf();
    // A file that cannot be opened leaves the text empty, so it fails the title check and is
    // skipped.
    if (std::optional<morgue_entry> entry = read_morgue_text(text.str()))
      entries.push_back(std::move(*entry));
  }
  return entries;
}

std::vector<morgue_entry> best_games(std::vector<morgue_entry> entries, std::size_t count) {
  // Entries equal in level, experience and date stay in the order they were read.
  std::stable_sort(entries.begin(), entries.end(), better);
  if (entries.size() > count) entries.resize(count);
  return entries;
}

std::string best_game_line(const morgue_entry& entry) {
  return "level " + std::to_string(entry.deepest_level) + ", " + std::to_string(entry.experience) +
         " XP, " + entry.mode + ", killed by " + entry.killer + " on turn " +
         std::to_string(entry.turns) + ", " + entry.date;
}

}  // namespace quota
