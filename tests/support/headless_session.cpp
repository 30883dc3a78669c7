/*
 * Gives a test its own temporary folder and points the process environment at it, so that a
 * headless terminal opened here, or a game started as a child process, finds its script and dump
 * folder there. The environment belongs to the whole process, so two sessions alive together would
 * overwrite each other's settings.
 */
#include "tests/support/headless_session.hpp"

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quota_test {

namespace fs = std::filesystem;

headless_session::headless_session(const std::string& name) {
  // mkdtemp replaces the six X in place, so the pattern must be a writable string and afterwards
  // holds the real folder name.
  std::string pattern = (fs::temp_directory_path() / ("quota-" + name + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  mFolder = pattern;
  setenv("TERMINAL_BACKEND", "headless", 1);
  setenv("TERMINAL_DUMP", mFolder.c_str(), 1);
  unsetenv("TERMINAL_SCRIPT");
}

headless_session::~headless_session() {
  unsetenv("TERMINAL_SCRIPT");
  unsetenv("TERMINAL_DUMP");
  std::error_code ignored;  // a destructor must not throw; the folder is in /tmp anyway
  fs::remove_all(mFolder, ignored);
}

void headless_session::use_script(const std::string& script) {
  const fs::path file = mFolder / "script.txt";
  // The unnamed stream closes at the end of the statement, so the script is complete before the
  // environment names it.
  std::ofstream(file, std::ios::trunc) << script;
  setenv("TERMINAL_SCRIPT", file.c_str(), 1);
}

std::string headless_session::read(const std::string& file) const {
  std::ifstream in(mFolder / file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int headless_session::run_quota(const std::string& workdir, const std::string& arguments) const {
  // The game inherits this process's terminal environment; its user's files go to the folder.
  const std::string command =
      "cd '" + workdir + "' && env -u XDG_RUNTIME_DIR -u XDG_STATE_HOME -u XDG_CONFIG_HOME " +
      "-u XDG_DATA_HOME HOME='" + (mFolder / "home").string() + "' QUOTA_DATA_DIR=\"$PWD\" '" +
      QUOTA_BINARY_DIR "/quota' " + arguments + " >'" + (mFolder / "out.txt").string() + "' 2>'" +
      (mFolder / "err.txt").string() + "'";
  // std::system returns a wait status, not the exit code, hence the macros below.
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace quota_test
