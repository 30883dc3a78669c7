// tests/data/shipped_content.hpp — a test fixture holding the content of the repository's own
// config.json and Game/ files, with the tables under the names the game's code reads them by.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quota/data/content.hpp"
#include "quota/rules/effects/effect_kind.hpp"
#include "tests/support/content_fixture.hpp"

namespace quota::testing {

class shipped_content : public ::testing::Test {
 protected:
  const content& data() const { return mLoaded.content; }
  const configuration& config() const { return data().mConfig; }
  const data_table<actor_template>& actor_templates() const { return data().mActorTemplates; }
  const data_table<item_template>& item_templates() const { return data().mItemTemplates; }
  const data_table<temp>& temps() const { return data().mTemps; }
  const data_table<temp>& levelups() const { return data().mLevelups; }
  const inventory_table& inventory() const { return data().mInventory; }
  const std::vector<const effect_kind*>& all_effect_kinds() const { return mLoaded.kinds.kinds(); }
  const effect_kind* find_effect_kind(const std::string& name) const {
    return mLoaded.kinds.find(name);
  }

 private:
  const quota_test::test_content mLoaded{quota_test::repository_files()};
};

}  // namespace quota::testing
