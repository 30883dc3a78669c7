// Where a run finds its data and generator, and where the user's files go: the data folder in
// its order of choice, the generator of the installed layout or beside the program, and the
// user's folders from the XDG variables or under HOME.
#include "quota/shell/run_folders.hpp"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "quota/common/failure.hpp"

namespace {

namespace fs = std::filesystem;

// Lays out small folder trees under a temporary root and asks find_run_folders what it makes of
// them. Variables come from mVariables through the lookup in found(), so a test sets that map
// first and calls found() afterwards. The data and tools tests need real folders, because what
// exists beside the program decides the answer; the user's folders are only compared as paths.
// HOME is set from the start so that tests about other folders do not fail for want of it.
class RunFoldersTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quota-folders-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    mRoot = pattern;
  }
  void TearDown() override { fs::remove_all(mRoot); }

  // Makes the folder (under the root) and, when asked, a config.json in it.
  fs::path folder(const std::string& name, bool with_configuration = false) const {
    // create_directories also accepts a folder that is already there, so "checkout" can get its
    // config.json after "checkout/build" was made.
    fs::create_directories(mRoot / name);
    if (with_configuration) std::ofstream(mRoot / name / "config.json") << "{}";
    return mRoot / name;
  }

  quota::run_folders found(const fs::path& executable) const {
    // A variable missing from the map gives null, one set to nothing gives an empty string, and
    // the two stay distinct. The pointer leads into the map's own string, so the map must not
    // change while it is in use.
    return quota::find_run_folders(executable, [this](const char* name) -> const char* {
      const auto value = mVariables.find(name);
      return value == mVariables.end() ? nullptr : value->second.c_str();
    });
  }

  fs::path mRoot;
  std::map<std::string, std::string> mVariables{{"HOME", "/home/player"}};
};

TEST_F(RunFoldersTest, TheDataFolderIsTheFirstThatApplies) {
  const fs::path installed = folder("usr/bin");
  folder("usr/share/quota", true);
  folder("usr/libexec/quota");
  const fs::path checkout_build = folder("checkout/build");
  folder("checkout", true);
  const fs::path stray = folder("stray/bin");
  folder("stray/share/quota");  // no config.json: not a data folder
  const struct {
    const char* name;
    fs::path executable;
    // Null means the variable is not set; an empty string means it is set but empty.
    const char* data_variable;
    fs::path data;
    fs::path tools;
  } rows[] = {
      {"installed", installed / "quota", nullptr, mRoot / "usr/share/quota",
       mRoot / "usr/libexec/quota"},
      {"a checkout's build", checkout_build / "quota", nullptr, mRoot / "checkout", checkout_build},
      {"QUOTA_DATA_DIR first", installed / "quota", "/opt/data", "/opt/data",
       mRoot / "usr/libexec/quota"},
      {"an empty QUOTA_DATA_DIR counts for nothing", checkout_build / "quota", "",
       mRoot / "checkout", checkout_build},
      {"nothing beside the program: the working folder", stray / "quota", nullptr, "", stray},
      {"no known program: the working folder", "", nullptr, "", ""},
  };
  for (const auto& row : rows) {
    if (row.data_variable != nullptr)
      mVariables["QUOTA_DATA_DIR"] = row.data_variable;
    else
      mVariables.erase("QUOTA_DATA_DIR");
    // The variable was set or erased just above for this row, so a value from the row before
    // cannot leak in. An empty path in mData stands for the working folder.
    const quota::run_folders folders = found(row.executable);
    EXPECT_EQ(folders.mData, row.data) << row.name;
    EXPECT_EQ(folders.mTools, row.tools) << row.name;
  }
}

TEST_F(RunFoldersTest, TheUsersFoldersFollowTheVariablesOrHome) {
  const struct {
    const char* name;
    std::map<std::string, std::string> variables;
    // The settings path names the config.json file itself, while the other three are folders.
    fs::path dungeon, settings, state, shared;
  } rows[] = {
      {"HOME alone",
       {{"HOME", "/h"}},
       "/h/.local/state/quota",
       "/h/.config/quota/config.json",
       "/h/.local/state/quota",
       "/h/.local/share/quota"},
      {"every variable",
       {{"HOME", "/h"},
        {"XDG_RUNTIME_DIR", "/run/user/7"},
        {"XDG_CONFIG_HOME", "/c"},
        {"XDG_STATE_HOME", "/s"},
        {"XDG_DATA_HOME", "/d"}},
       "/run/user/7/quota",
       "/c/quota/config.json",
       "/s/quota",
       "/d/quota"},
      {"relative values count for nothing",
       {{"HOME", "/h"}, {"XDG_RUNTIME_DIR", "run"}, {"XDG_CONFIG_HOME", "c"}},
       "/h/.local/state/quota",
       "/h/.config/quota/config.json",
       "/h/.local/state/quota",
       "/h/.local/share/quota"},
      {"no runtime folder: the state folder",
       {{"XDG_STATE_HOME", "/s"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_DATA_HOME", "/d"}},
       "/s/quota",
       "/c/quota/config.json",
       "/s/quota",
       "/d/quota"},
  };
  for (const auto& row : rows) {
    // The whole map is replaced, the fixture's HOME included. The last row therefore has no HOME
    // at all and still succeeds, since the state, settings and data variables are set.
    mVariables = row.variables;
    const quota::run_folders folders = found("");
    EXPECT_EQ(folders.mDungeon, row.dungeon) << row.name;
    EXPECT_EQ(folders.mSettings, row.settings) << row.name;
    EXPECT_EQ(folders.mState, row.state) << row.name;
    EXPECT_EQ(folders.mShared, row.shared) << row.name;
  }
}

TEST_F(RunFoldersTest, WithoutHomeAFolderThatIsNeededFailsNamingItsVariable) {
  // The runtime and settings folders have their variables, but the state folder has neither its
  // own nor HOME. XDG_DATA_HOME is absent too, yet the expected report names the state variable.
  mVariables = {{"XDG_RUNTIME_DIR", "/run/user/7"}, {"XDG_CONFIG_HOME", "/c"}};
  try {
    found("");
    FAIL() << "found folders without HOME";
  } catch (const quota::fatal_error& failure) {
    EXPECT_STREQ(failure.what(),
                 "quota: neither XDG_STATE_HOME nor HOME is set, so there is no folder for the "
                 "game's own files");
  }
}

TEST_F(RunFoldersTest, APrivateFolderIsMadeWithItsParentsForTheUserAlone) {
  const fs::path made = mRoot / "a/b/quota";
  quota::make_private_folder(made);
  quota::make_private_folder(made);  // once there, nothing to do
  for (const fs::path& step : {mRoot / "a", mRoot / "a/b", made}) {
    ASSERT_TRUE(fs::is_directory(step)) << step;
    // The parents made on the way must be as private as the last folder. The mask keeps only the
    // read, write and execute bits, so a set-group-ID bit inherited from the temporary folder
    // would not matter.
    EXPECT_EQ(fs::status(step).permissions() & fs::perms::all, fs::perms::owner_all) << step;
  }
  // A plain file where a parent folder should be makes the creation fail. The check stops at the
  // colon and leaves the reason after it open.
  std::ofstream(mRoot / "file") << "x";
  try {
    quota::make_private_folder(mRoot / "file/quota");
    FAIL() << "made a folder below a file";
  } catch (const quota::fatal_error& failure) {
    EXPECT_NE(std::string(failure.what())
                  .find("cannot make the folder \"" + (mRoot / "file/quota").string() + "\": "),
              std::string::npos)
        << failure.what();
  }
}

}  // namespace
