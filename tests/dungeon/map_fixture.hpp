// tests/dungeon/map_fixture.hpp — writing dungeon files for the game_map tests.
//
// The tests run in tests/dungeon/workdir, whose config.json describes 3 levels of 20 × 10 cells
// with a padding of 2, a generator that does nothing, "test_dungeon.txt" as the dungeon file
// (deleted after reading) and "test_fallback_dungeon.txt" as the fallback. Tests of this folder
// may run in parallel processes, so every test that touches those files holds the dungeon lock
// for its whole run. fetched() obtains the dungeon as the game does (quota/dungeon/
// configured_dungeon.hpp).
#pragma once

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "quota/common/failure.hpp"
#include "quota/data/config.hpp"
#include "quota/data/content.hpp"
#include "quota/dungeon/configured_dungeon.hpp"
#include "tests/support/dungeon_fixture.hpp"

namespace quota::testing {

class map_files : public ::testing::Test {
 protected:
  void SetUp() override {
    mLock.emplace(config());
    std::remove(config().DUNGEON_FILENAME.c_str());
    std::remove(config().FALLBACK_DUNGEON_FILENAME.c_str());
  }

  void TearDown() override {
    std::remove(config().DUNGEON_FILENAME.c_str());
    std::remove(config().FALLBACK_DUNGEON_FILENAME.c_str());
    mLock.reset();
  }

  const configuration& config() const { return mSettings; }
  dungeon_text fetched() const {
    return fetch_configured_dungeon(config(), std::nullopt, std::cerr);
  }

  // What the maps of a test draw from.
  quota_test::scripted_random random;

  int levels() const { return config().DUNGEON_LEVELS; }
  int width() const { return config().LEVEL_WIDTH_TRIM; }
  int height() const { return config().LEVEL_HEIGHT_TRIM; }
  int padding() const { return config().LEVEL_PADDING; }

  // Every cell of every level as `fill`, in reading order without whitespace.
  std::string filled(char fill) const {
    return std::string(static_cast<std::size_t>(levels() * width() * height()), fill);
  }

  // The reading index of the file cell at row r, column c of level l.
  std::size_t at(int level, int row, int column) const {
    return static_cast<std::size_t>((level * height() + row) * width() + column);
  }

  // The same characters with every row on a line of its own and a blank line between levels.
  std::string as_lines(const std::string& cells) const {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      text += cells[i];
      if ((i + 1) % static_cast<std::size_t>(width()) == 0) text += '\n';
      if ((i + 1) % static_cast<std::size_t>(width() * height()) == 0) text += '\n';
    }
    return text;
  }

  static void write(const std::string& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary);
    out << content;
  }

  static bool exists(const std::string& file) { return std::ifstream(file).good(); }

 private:
  const configuration mSettings = read_configuration(content_files());
  std::optional<quota_test::dungeon_lock> mLock;
};

}  // namespace quota::testing
