/*
 * Merges the given members into the settings file by reading the old content, overlaying the new
 * and replacing the file in one rename. Each failure ends in cannot_write, which throws, so no
 * later step runs after a failed one.
 */
#include "quota/data/settings_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "quota/common/failure.hpp"

namespace quota {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void cannot_write(const fs::path& file, const std::string& reason) {
  throw fatal_error("cannot write the settings file \"" + file.string() + "\": " + reason);
}

// The members already in the file; none when there is no file yet.
picojson::object members_of(const fs::path& file) {
  std::error_code missing;
  if (!fs::exists(file, missing)) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) cannot_write(file, "it cannot be read");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  picojson::value old;
  const std::string error = picojson::parse(old, text);
  // Stopping here keeps a file with a typing mistake from being overwritten with the new members
  // alone.
  if (!error.empty()) cannot_write(file, "it is no JSON (" + error + ")");
  if (!old.is<picojson::object>()) cannot_write(file, "it is no JSON object");
  return old.get<picojson::object>();
}

}  // namespace

void write_settings(const fs::path& file, const picojson::object& members) {
  picojson::object merged = members_of(file);
  // The merge is one level deep: a member that is itself an object is replaced whole.
  for (const auto& [name, value] : members) merged[name] = value;
  std::error_code failure;
  // A bare file name has no parent, and there is then no folder to create.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), failure);
  if (failure) cannot_write(file, failure.message());
  // The new file lies in the same folder because a rename cannot cross file systems. For
  // "config.json" it is ".config.json.new".
  const fs::path written = file.parent_path() / ("." + file.filename().string() + ".new");
  {
    std::ofstream out(written, std::ios::trunc | std::ios::binary);
    out << picojson::value(merged).serialize(true);
    out.flush();
    // Stream errors persist, so this one test covers opening, writing and flushing.
    if (!out) {
      std::remove(written.c_str());
      cannot_write(file, "writing failed");
    }
  }
  if (std::rename(written.c_str(), file.c_str()) != 0) {
    // Saved first, since the removal may change errno.
    const int error = errno;
    std::remove(written.c_str());
    cannot_write(file, std::strerror(error));
  }
}

}  // namespace quota
