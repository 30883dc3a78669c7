#include "quota/data/content_files.hpp"

#include <fstream>
#include <sstream>

namespace quota {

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
  std::ifstream in(mFolder / name);
  return json_document(name, in);
}

}  // namespace quota
