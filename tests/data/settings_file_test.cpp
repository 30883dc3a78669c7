// Writing the user's settings file: the members given replace their namesakes and every other
// member stays; a missing file and folder are made; a file that is no JSON object is refused and
// left as it was; nothing half-written is left beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fixture_files.hpp"
#include "quota/common/failure.hpp"
#include "quota/data/settings_file.hpp"

namespace quota {
namespace {

using testing::failure_of;

std::string text_of(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SettingsFile : public testing::fixture_files {};

TEST_F(SettingsFile, KeepsTheOtherMembersOrRefusesAFileItCannotRead) {
  const struct {
    const char* old_text;  // nullptr: no file yet
    const char* written;   // the whole file afterwards; nullptr: refused
    const char* report;
  } rows[] = {
      {nullptr, R"({"FONT_SIZE":9})", ""},
      {R"({"FONT_SIZE": 30, "TITLE_STR": "Mine"})", R"({"FONT_SIZE":9,"TITLE_STR":"Mine"})", ""},
      {"[1]", nullptr, "it is no JSON object"},
      {"{", nullptr, "it is no JSON"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.old_text ? row.old_text : "no file");
    const std::filesystem::path file = std::filesystem::path(missing("quota")) / "config.json";
    std::filesystem::remove_all(file.parent_path());
    if (row.old_text) {
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << row.old_text;
    }
    const picojson::object members = {{"FONT_SIZE", picojson::value(9.0)}};
    const std::string report = failure_of([&] { write_settings(file, members); });
    if (row.written) {
      EXPECT_EQ(report, "");
      picojson::value read;
      picojson::parse(read, text_of(file));
      EXPECT_EQ(read.serialize(), row.written);
    } else {
      EXPECT_NE(report.find("\"" + file.string() + "\": " + row.report), std::string::npos)
          << report;
      EXPECT_EQ(text_of(file), row.old_text);
    }
    int files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(file.parent_path()))
      ++files;
    EXPECT_EQ(files, 1);  // no hidden file left over
  }
}

}  // namespace
}  // namespace quota
