/*
 * Works out each folder of a run from the executable's place and the environment, which is passed
 * in as a function. Finding only looks at the disk; make_private_folder is the one function here
 * that changes it. An empty path for the executable passes through as an empty bin, which skips
 * the folders beside it.
 */
#include "quota/shell/run_folders.hpp"

#include <string>
#include <system_error>

#include "quota/common/failure.hpp"

namespace quota {

namespace fs = std::filesystem;

namespace {

const char* const APPLICATION = "quota";

bool holds_configuration(const fs::path& folder) {
  std::error_code ignored;
  return fs::is_regular_file(folder / "config.json", ignored);
}

fs::path data_folder(const fs::path& bin, const environment_lookup& variable) {
  const char* chosen = variable("QUOTA_DATA_DIR");
  if (chosen != nullptr && *chosen != '\0') return chosen;
  if (!bin.empty()) {
    // With the executable in /opt/q/bin this tries /opt/q/share/quota, then /opt/q; the installed
    // layout wins when both hold a configuration.
    for (const fs::path& candidate : {bin.parent_path() / "share" / APPLICATION, bin.parent_path()})
      if (holds_configuration(candidate)) return candidate;
  }
  return {};
}

fs::path tools_folder(const fs::path& bin) {
  if (bin.empty()) return {};
  const fs::path installed = bin.parent_path() / "libexec" / APPLICATION;
  std::error_code ignored;
  return fs::is_directory(installed, ignored) ? installed : bin;
}

// VARIABLE/quota when VARIABLE is an absolute path, else HOME/BELOW_HOME/quota.
fs::path user_folder(const environment_lookup& variable, const char* name, const char* below_home) {
  // With the variable unset or relative and HOME=/home/u, the state folder becomes
  // /home/u/.local/state/quota.
  const char* value = variable(name);
  if (value != nullptr && fs::path(value).is_absolute()) return fs::path(value) / APPLICATION;
  const char* home = variable("HOME");
  if (home == nullptr || *home == '\0')
    throw fatal_error(std::string("quota: neither ") + name +
                      " nor HOME is set, so there is no folder for the game's own files");
  return fs::path(home) / below_home / APPLICATION;
}

}  // namespace

run_folders find_run_folders(const fs::path& executable, const environment_lookup& variable) {
  const fs::path bin = executable.parent_path();
  run_folders folders;
  folders.mData = data_folder(bin, variable);
  folders.mTools = tools_folder(bin);
  folders.mState = user_folder(variable, "XDG_STATE_HOME", ".local/state");
  folders.mShared = user_folder(variable, "XDG_DATA_HOME", ".local/share");
  folders.mSettings = user_folder(variable, "XDG_CONFIG_HOME", ".config") / "config.json";
  const char* runtime = variable("XDG_RUNTIME_DIR");
  // The state folder is the fallback, so mState must be set before this.
  folders.mDungeon = runtime != nullptr && fs::path(runtime).is_absolute()
                         ? fs::path(runtime) / APPLICATION
                         : folders.mState;
  return folders;
}

fs::path running_executable() {
  std::error_code unknown;
  fs::path file = fs::read_symlink("/proc/self/exe", unknown);
  return unknown ? fs::path() : file;
}

void make_private_folder(const fs::path& folder) {
  std::error_code failure;
  if (fs::is_directory(folder, failure)) return;
  fs::path made;
  // The path grows by one component a turn, so parents come before children; folders that exist
  // already are passed over with their permissions unchanged.
  for (const fs::path& step : folder) {
    made /= step;
    if (fs::is_directory(made, failure)) continue;
    // A false result without an error means that the folder appeared in the meantime, so the loop
    // goes on.
    if (fs::create_directory(made, failure))
      fs::permissions(made, fs::perms::owner_all, failure);
    else if (failure)
      throw fatal_error("quota: cannot make the folder \"" + folder.string() +
                        "\": " + failure.message());
  }
}

}  // namespace quota
