// quota/data/content_files.hpp — where the content's JSON files are read from: a folder (the
// working folder unless told otherwise), with any file replaced by a text held in memory.
//
// Files are named as the game names them ("config.json", "Game/actors.json"), and the reports
// of a failed read use that name, wherever the file was read from. A file that neither the
// folder nor the texts hold fails as a file that cannot be opened does ("in.good()"); one that
// is a folder, pipe or device, or larger than 16 MiB, is refused saying so. A name that is an
// absolute path is read from there. The user's own settings file, when named, is read over
// "config.json" (see read_configuration).
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "quota/common/json.hpp"

namespace quota {

class content_files {
 public:
  explicit content_files(std::filesystem::path folder = {});

  // From now on `text` is read in place of the file `name`.
  content_files& replace(const std::string& name, std::string text);
  // From now on `file`, when it exists, holds settings of the user's own.
  content_files& with_settings(std::filesystem::path file);
  const std::filesystem::path& settings() const { return mSettings; }

  bool exists(const std::string& name) const;
  json_document read(const std::string& name) const;

 private:
  std::filesystem::path mFolder;
  std::map<std::string, std::string> mTexts;
  std::filesystem::path mSettings;
};

}  // namespace quota
