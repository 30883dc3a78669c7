/*
 * Feeds texts to read_dungeon_text, from strings and from a stream without an end, and odd paths
 * to read_dungeon_file, then checks the cells, marker positions or error that come back. A text
 * holds one character per cell, with whitespace skipped, and mMarkers keeps the flat indices at
 * which each marker stood. The caller passes the cell count, so short, long and endless input each
 * have a defined result.
 */
#include "quota/dungeon/dungeon_text.hpp"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <streambuf>

#include <gtest/gtest.h>

#include "quota/common/failure.hpp"

namespace quota {
namespace {

dungeon_text read(const std::string& content, std::size_t cells) {
  std::istringstream in(content);
  return read_dungeon_text(in, cells);
}

TEST(DungeonText, LayoutAndWhitespaceDoNotMatter) {
  // Two levels of 3 columns by 2 rows.
  const std::string lines = "#.a\n..#\n\n#a.\r\n#..\n";
  // 12 is 2 levels of 2 rows of 3. Without its whitespace the text has exactly that many
  // characters, so neither repeating nor cutting off plays a part.
  const dungeon_text expected = read(lines, 12);
  for (const std::string& layout :
       {std::string("#.a..##a.#.."), std::string(" #.a ..#\t#a.\v#\f.. "),
        std::string("#\n.\na\n.\n.\n#\n#\na\n.\n#\n.\n.\n")}) {
    const dungeon_text text = read(layout, 12);
    EXPECT_EQ(text.mCells, expected.mCells) << layout;
    EXPECT_EQ(text.mMarkers, expected.mMarkers) << layout;
  }
  EXPECT_EQ(expected.mCells, "#.a..##a.#..");
}

TEST(DungeonText, MarkersKeepReadingOrderAndSignedByteOrder) {
  // Flat indices: b at 0, a at 2, 4 and 6, the byte 0xE9 at 3. The walls appended below lie past
  // the seventh cell.
  const std::string content = std::string("b.a") + static_cast<char>(0xE9) + "a.a";
  const dungeon_text text = read(content + "#####", 7);
  ASSERT_EQ(text.mMarkers.size(), 3u);
  auto first = text.mMarkers.begin();
  EXPECT_EQ(first->first, static_cast<signed char>(0xE9));  // negative as a signed byte
  EXPECT_EQ(first->second, std::vector<std::size_t>({3}));
  EXPECT_EQ(text.mMarkers.at('a'), std::vector<std::size_t>({2, 4, 6}));
  EXPECT_EQ(text.mMarkers.at('b'), std::vector<std::size_t>({0}));
}

TEST(DungeonText, EarlyEndRepeatsTheLastCharacterRead) {
  struct early_end {
    std::string content;
    std::string cells;
    std::vector<std::size_t> markerCells;  // of marker 'x'
  };
  // The closing newline is not what gets repeated: "#.\n" gives two cells and the other four copy
  // the '.'. A repeated marker is listed for each cell it fills.
  const early_end cases[] = {
      {"#.\n", "#.....", {}},      {"..#  \n\n", "..####", {}}, {".x", ".xxxxx", {1, 2, 3, 4, 5}},
      {"", "######", {}},           // nothing read at all: every cell is wall
      {" \n\t\r\n", "######", {}},  // whitespace only reads as nothing
  };
  for (const early_end& c : cases) {
    const dungeon_text text = read(c.content, 6);
    EXPECT_EQ(text.mCells, c.cells) << c.content;
    if (c.markerCells.empty()) {
      EXPECT_TRUE(text.mMarkers.empty()) << c.content;
    } else {
      EXPECT_EQ(text.mMarkers.at('x'), c.markerCells) << c.content;
    }
  }
}

TEST(DungeonText, CharactersAfterTheLastCellAreIgnored) {
  const dungeon_text text = read("..##zz\nmore", 4);
  EXPECT_EQ(text.mCells, "..##");
  EXPECT_TRUE(text.mMarkers.empty());
}

// A source that never ends, counting what it hands out.
class endless_floor : public std::streambuf {
 public:
  std::size_t mHandedOut = 0;

 protected:
  // Counts whole refills of 4096 characters, not the characters consumed. Twelve cells need one
  // refill, and the test's bound leaves room for read-ahead.
  int_type underflow() override {
    mHandedOut += sizeof mChunk;
    std::fill(std::begin(mChunk), std::end(mChunk), '.');
    setg(mChunk, mChunk, mChunk + sizeof mChunk);
    return traits_type::to_int_type('.');
  }

 private:
  char mChunk[4096];
};

TEST(DungeonText, AnEndlessSourceIsReadOnlyAsFarAsTheCellsNeed) {
  endless_floor source;
  std::istream in(&source);
  EXPECT_EQ(read_dungeon_text(in, 12).mCells, "............");
  EXPECT_LT(source.mHandedOut, std::size_t(1) << 20);
}

// Something that is no regular file has no end to read up to, or is no text at all: each is
// refused in one line that names it, whether it stands as the dungeon file or as the fallback.
TEST(DungeonFile, WhatIsNoRegularFileIsRefusedNamingIt) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "quota-dungeon-file-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so the path is taken from pattern only
  // after this call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  fs::create_directory(folder / "a_folder");
  ASSERT_EQ(mkfifo((folder / "a_pipe").c_str(), 0644), 0);
  const std::string missing = (folder / "missing.txt").string();
  for (const std::string& odd :
       {(folder / "a_folder").string(), (folder / "a_pipe").string(), std::string("/dev/zero")}) {
    for (const bool as_fallback : {false, true}) {
      try {
        // With as_fallback the first path does not exist, so the odd one is reached as the second
        // argument.
        read_dungeon_file(as_fallback ? missing : odd, odd, 12);
        ADD_FAILURE() << odd << " was read";
      } catch (const fatal_error& failure) {
        const std::string report = failure.what();
        EXPECT_NE(report.find("\"" + odd + "\""), std::string::npos) << report;
        EXPECT_NE(report.find("not a regular file"), std::string::npos) << report;
        EXPECT_EQ(report.find('\n'), std::string::npos) << report;
      }
    }
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace quota
