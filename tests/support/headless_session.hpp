// tests/support/headless_session.hpp — the headless terminal's environment for one test: an
// empty temporary folder that receives the frame dumps, and the input script inside it.
//
// Contract: while the session lives, TERMINAL_BACKEND is "headless", TERMINAL_DUMP names the
// folder and TERMINAL_SCRIPT the script last given (unset before the first). The caller opens
// the terminal and owns it (a terminal_scope), ending it before the session ends; the end unsets
// the script and the dump folder and deletes the folder.
#pragma once

#include <filesystem>
#include <string>

namespace quota_test {

class headless_session {
 public:
  // `name` tells the folders of different tests apart ("quota-NAME-XXXXXX").
  explicit headless_session(const std::string& name);
  ~headless_session();
  headless_session(const headless_session&) = delete;
  headless_session& operator=(const headless_session&) = delete;

  // Writes the script into the folder and names it in TERMINAL_SCRIPT.
  void use_script(const std::string& script);

  // The whole text of a file in the folder, "" when it is missing.
  std::string read(const std::string& file) const;

  // Runs the built game in `workdir`, which is also its data folder, with the arguments on this
  // session's terminal and with "home" of the folder as its HOME; its standard output goes to
  // "out.txt" and its error output to "err.txt" of the folder.
  // Returns its exit status, -1 when it did not exit.
  int run_quota(const std::string& workdir, const std::string& arguments) const;

  const std::filesystem::path& folder() const { return mFolder; }

 private:
  std::filesystem::path mFolder;
};

}  // namespace quota_test
