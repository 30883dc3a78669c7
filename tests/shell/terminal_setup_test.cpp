// The settings the game sends when it opens the window, on the headless terminal inside this
// process: any title or file name arrives whole, and a file that cannot be loaded stops the
// start-up with a report naming its key and the whole file name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "quota/common/failure.hpp"
#include "quota/shell/terminal_setup.hpp"
#include "terminal/terminal.hpp"
#include "tests/support/config_fixture.hpp"
#include "tests/support/headless_session.hpp"

namespace {

namespace fs = std::filesystem;

const char* const FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// A JSON string of `text`, quotes and backslashes escaped.
std::string json_string(const std::string& text) {
  std::string json = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') json += '\\';
    json += c;
  }
  return json + "\"";
}

// The fixture with the shipped tileset and a font that exists, then the given members.
quota::configuration configured(const std::string& members) {
  const std::string tileset = json_string(QUOTA_SOURCE_DIR "/assets/tileset.png");
  return quota_test::build_configuration("{\"TILESET_FILE_STR\": " + tileset +
                                         ", \"FONT_FILE_STR\": " + json_string(FONT) + members +
                                         "}");
}

// Width and height of a PNG file, from its header.
std::pair<int, int> png_size(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto number = [&](int at) {
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  return {number(16), number(20)};
}

TEST(OpenTerminal, AnyTitleKeepsTheConfiguredWindow) {
  // 31 tiles of 2 cells of 16 pixels by 19 tiles of 1 cell of 32 pixels.
  for (const char* title : {"Quota's game", "Quota, the \"game\"", " spaced, 'both' \"kinds\" "}) {
    quota_test::headless_session session("setup");
    terminal_scope terminal =
        quota::open_terminal({}, configured(", \"TITLE_STR\": " + json_string(title)));
    terminal_refresh();
    terminal.close();
    EXPECT_EQ(png_size(session.folder() / "last.png"), std::make_pair(992, 608)) << title;
  }
}

TEST(OpenTerminal, FileNamesArriveWholeAndMissingFilesStopIt) {
  const struct {
    const char* key;
    const char* name;
    fs::path original;  // copied to the name; empty: the file is missing
  } cases[] = {
      {"TILESET_FILE_STR", "tiles, 'quoted'.png", QUOTA_SOURCE_DIR "/assets/tileset.png"},
      {"FONT_FILE_STR", " it's, a=font.ttf", FONT},
      {"TILESET_FILE_STR", "no, 'such' tiles.png", ""},
      {"FONT_FILE_STR", "no \"such\", font.ttf", ""},
  };
  for (const auto& c : cases) {
    quota_test::headless_session session("setup");
    const fs::path file = session.folder() / c.name;
    if (!c.original.empty()) fs::copy_file(c.original, file);
    const quota::configuration settings =
        configured(", " + json_string(c.key) + ": " + json_string(file.string()));
    try {
      const terminal_scope terminal = quota::open_terminal({}, settings);
      EXPECT_FALSE(c.original.empty()) << "no report for the missing " << c.name;
    } catch (const quota::fatal_error& failure) {
      EXPECT_TRUE(c.original.empty()) << failure.what();
      EXPECT_THAT(failure.what(),
                  testing::StartsWith(std::string("config.json: key \"") + c.key + "\": "));
      EXPECT_THAT(failure.what(), testing::HasSubstr("'" + file.string() + "'"));
    }
  }
}

}  // namespace
