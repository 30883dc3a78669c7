// The saves of a state folder belong to one holder at a time: a second lock taken meanwhile is
// not held, the folder is made private when missing, and the lock passes on once its holder
// lets go; a folder that cannot be made fails naming the lock file.
#include "quota/shell/save_lock.hpp"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "quota/common/failure.hpp"

namespace {

namespace fs = std::filesystem;

class SaveLock : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quota-save-lock-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    mRoot = pattern;
  }
  void TearDown() override { fs::remove_all(mRoot); }

  fs::path mRoot;
};

TEST_F(SaveLock, OneHolderAtATimeAndTheNextOnceItLetsGo) {
  const fs::path state = mRoot / "state/quota";
  std::optional<quota::save_lock> first(std::in_place, state);
  EXPECT_TRUE(first->held());
  EXPECT_EQ(fs::status(state).permissions(), fs::perms::owner_all);
  EXPECT_FALSE(quota::save_lock(state).held());
  first.reset();
  EXPECT_TRUE(quota::save_lock(state).held());
  EXPECT_TRUE(fs::exists(state / "game.lock"));
}

TEST_F(SaveLock, AFolderThatCannotBeMadeFailsNamingIt) {
  std::ofstream(mRoot / "file") << "not a folder";
  try {
    quota::save_lock lock(mRoot / "file/quota");
    FAIL() << "a lock was taken under a file";
  } catch (const quota::fatal_error& failure) {
    EXPECT_NE(std::string(failure.what()).find((mRoot / "file/quota").string()), std::string::npos)
        << failure.what();
  }
}

}  // namespace
