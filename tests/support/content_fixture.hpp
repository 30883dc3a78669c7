// tests/support/content_fixture.hpp — the content a test plays with, and the effect kinds it is
// bound to, built as the game builds them.
//
// Contract: test_content reads its files from `files` (by default the test's working folder;
// repository_files() for the repository's own, whatever the folder), in the game's order and
// with its reports. The kinds live as long as the content. The shipped generator command names
// the generator by its bare name, which the program looks for beside itself; a test runs the
// generator of the build it belongs to.
#pragma once

#include <filesystem>
#include <string>

#include "quota/data/config.hpp"
#include "quota/data/content.hpp"
#include "quota/data/content_files.hpp"
#include "quota/dungeon/dungeon_text.hpp"
#include "quota/rules/effects/effect_kind.hpp"

namespace quota_test {

// The repository's config.json and Game/ files.
quota::content_files repository_files();
// The same, with the top-level members of the JSON object `changes` replacing those of the
// repository's config.json (in memory; no file is written); a null member removes the key.
quota::content_files repository_files(const std::string& changes);
// The files of `folder` with its config.json changed in the same way.
quota::content_files changed_files(const std::filesystem::path& folder, const std::string& changes);

// `command` (the shipped generator command) with its program replaced by the quoted path of this
// build's generator; throws std::invalid_argument when it does not start with quota-dungeon.
std::string this_builds_generator(const std::string& command);
// The repository's files with the generator command of config.json run from this build.
quota::content_files repository_files_for_this_build();

struct test_content {
  explicit test_content(const quota::content_files& files = quota::content_files());
  test_content(const test_content&) = delete;
  test_content& operator=(const test_content&) = delete;

  const quota::configuration& config() const { return content.mConfig; }

  const quota::effect_kind_registry kinds;
  const quota::content content;
};

// The dungeon of a text (a dungeon file's contents) for the configuration's levels.
quota::dungeon_text dungeon_of(const quota::configuration& settings, const std::string& text);

}  // namespace quota_test
