// quota/dungeon/dungeon_source.hpp — obtaining the dungeon of one play-through: running the
// generator, reading what it wrote (or the fallback) and deleting it.
//
// Contract: fetch_dungeon holds the lock of the dungeon file's folder from before the generator
// runs until the file is read and deleted, so that games sharing a folder take turns and each
// reads the dungeon its own generator wrote (a wait for another game is reported on `reports`
// and bounded, see quota/dungeon/folder_lock.hpp). A generator that runs past the time limit is
// stopped, reported in one line on `reports`, and the fallback file is read as for a generator
// that wrote nothing. When the fallback is read because the generator left no file or the file
// cannot be opened, a line on `reports` says so and why (the generator's exit status, the
// system's reason). Reading fails as read_dungeon_file does; the dungeon file is deleted
// (when so configured) only after a successful read.
#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

#include "quota/dungeon/dungeon_text.hpp"
#include "quota/dungeon/folder_lock.hpp"
#include "quota/dungeon/generator_run.hpp"

namespace quota {

struct dungeon_source {
  std::string mGenerator;  // the command line, run through the shell
  std::string mFile;       // what the generator writes
  std::string mFallback;   // read when mFile cannot be opened
  bool mDelete;            // delete mFile after reading
  std::chrono::milliseconds mTimeLimit;
  environment_changes mEnvironment = {};  // set for the generator alone
  std::string mFolder = {};               // where the generator runs; "" for the working folder
  std::chrono::milliseconds mLockLimit = LOCK_WAIT_LIMIT;  // the longest wait for the folder
};

dungeon_text fetch_dungeon(const dungeon_source& source, std::size_t cells, std::ostream& reports);

}  // namespace quota
