// quota/data/settings_file.hpp — writing the user's own settings file, the one read over the
// shipped config.json.
//
// Contract: the given members replace those of the same name in the file; every other member
// the user wrote stays as it was. A missing file (and its missing folders) is made. The file is
// written beside itself under a hidden name and renamed over the old one, so a reader meets the
// old file or the new one, never half of either. A file there that is not a JSON object, or one
// that cannot be written, fails with a fatal_error naming the file and the reason, and the file
// is left as it was.
#pragma once

#include <filesystem>

#include <picojson.h>

namespace quota {

void write_settings(const std::filesystem::path& file, const picojson::object& members);

}  // namespace quota
