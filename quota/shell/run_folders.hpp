// quota/shell/run_folders.hpp — where a run finds its data and its generator, and where it keeps
// what it writes for the user.
//
// Contract: the data folder is the first of QUOTA_DATA_DIR (when set and not empty), the
// installed layout beside the executable (BIN/../share/quota), a source checkout whose build
// folder holds the executable (BUILD/..), and the working folder (the empty path); the two
// folders beside the executable count only when they hold "config.json". The generator is
// looked for in BIN/../libexec/quota when that folder exists, else beside the executable. The
// user's folders follow the XDG variables (only absolute values count) with their usual
// defaults under HOME: the dungeon file lives in XDG_RUNTIME_DIR/quota, else in the state
// folder; a run without HOME nor the variable of a folder it needs fails naming both. Nothing
// is created here: make_private_folder makes a folder when it is first written to.
#pragma once

#include <filesystem>
#include <functional>

namespace quota {

struct run_folders {
  std::filesystem::path mData;      // config.json, Game/, the tileset, the fallback dungeon
  std::filesystem::path mTools;     // the dungeon generator
  std::filesystem::path mDungeon;   // the dungeon file and its lock
  std::filesystem::path mSettings;  // the user's config.json (read when present)
  std::filesystem::path mState;     // XDG_STATE_HOME/quota
  std::filesystem::path mShared;    // XDG_DATA_HOME/quota
};

// The value of an environment variable, null when unset.
using environment_lookup = std::function<const char*(const char*)>;

// `executable` is the program's own file (empty when unknown: the folders beside it are then
// not looked at).
run_folders find_run_folders(const std::filesystem::path& executable,
                             const environment_lookup& variable);

// The running program's own file, read from the system; empty when it cannot be told.
std::filesystem::path running_executable();

// Makes `folder` and its missing parents, the new ones readable by the user alone; a folder
// that cannot be made fails naming it and the reason.
void make_private_folder(const std::filesystem::path& folder);

}  // namespace quota
