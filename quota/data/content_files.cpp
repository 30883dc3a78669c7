#include "quota/data/content_files.hpp"

#include <sstream>

#include "terminal/regular_file.hpp"

namespace quota {

namespace {

// Far beyond any configuration or data file of the game; a device that never ends stops here.
constexpr std::size_t MAX_CONTENT_BYTES = 16 << 20;

}  // namespace

content_files::content_files(std::filesystem::path folder) : mFolder(std::move(folder)) {}

content_files& content_files::replace(const std::string& name, std::string text) {
  mTexts[name] = std::move(text);
  return *this;
}

content_files& content_files::with_settings(std::filesystem::path file) {
  mSettings = std::move(file);
  return *this;
}

bool content_files::exists(const std::string& name) const {
  std::error_code ignored;
  return mTexts.count(name) == 1 || std::filesystem::exists(mFolder / name, ignored);
}

json_document content_files::read(const std::string& name) const {
  const auto text = mTexts.find(name);
  if (text != mTexts.end()) {
    std::istringstream in(text->second);
    return json_document(name, in);
  }
  // A pipe, device or folder is refused rather than waited on or read without end.
  const terminal_core::file_text file =
      terminal_core::read_regular_file((mFolder / name).string(), MAX_CONTENT_BYTES);
  std::istringstream in(file.text);
  if (!file.opened) in.setstate(std::ios::failbit);  // reported as the stream check "in.good()"
  return json_document(name, in);
}

}  // namespace quota
