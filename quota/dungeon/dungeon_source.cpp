#include "quota/dungeon/dungeon_source.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "quota/dungeon/folder_lock.hpp"
#include "quota/dungeon/generator_run.hpp"

namespace quota {

dungeon_text fetch_dungeon(const dungeon_source& source, std::size_t cells, std::ostream& reports) {
  const folder_lock turn(source.mFile, source.mLockLimit, reports);
  // A game ended by a signal while its generator runs leaves no dungeon file behind.
  const std::optional<int> status =
      run_generator(source.mGenerator, source.mTimeLimit, source.mEnvironment, source.mFolder,
                    [&] { std::remove(source.mFile.c_str()); });
  const std::string playing = "; playing the fallback dungeon \"" + source.mFallback + "\"";
  if (!status)
    reports << "quota: the dungeon generator \"" << source.mGenerator << "\" ran longer than "
            << source.mTimeLimit.count() << " ms and was stopped" << playing << std::endl;
  // The fallback is played then, as always; a line says why, so that a broken generator or a
  // dungeon file the game may not read does not pass for a generated dungeon.
  const auto say_why = [&](int error) {
    reports << "quota: ";
    if (error == ENOENT)
      reports << "the dungeon generator \"" << source.mGenerator << "\" ended with status "
              << *status << " and left no dungeon file \"" << source.mFile << "\"";
    else
      reports << "cannot open the dungeon file \"" << source.mFile
              << "\": " << std::strerror(error);
    reports << playing << std::endl;
  };
  // Whatever a stopped generator left behind may be half a dungeon: only the fallback is read.
  dungeon_text text = status ? read_dungeon_file(source.mFile, source.mFallback, cells, say_why)
                             : read_dungeon_file(source.mFallback, source.mFallback, cells);
  if (source.mDelete) std::remove(source.mFile.c_str());
  return text;
}

}  // namespace quota
