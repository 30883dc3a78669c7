#include "quota/dungeon/dungeon_source.hpp"

#include <cstdio>

#include "quota/dungeon/folder_lock.hpp"
#include "quota/dungeon/generator_run.hpp"

namespace quota {

dungeon_text fetch_dungeon(const dungeon_source& source, std::size_t cells, std::ostream& reports) {
  const folder_lock turn(source.mFile);
  const bool finished =
      run_generator(source.mGenerator, source.mTimeLimit, source.mEnvironment, source.mFolder);
  if (!finished)
    reports << "quota: the dungeon generator \"" << source.mGenerator << "\" ran longer than "
            << source.mTimeLimit.count() << " ms and was stopped; playing the fallback dungeon \""
            << source.mFallback << "\"" << std::endl;
  // Whatever a stopped generator left behind may be half a dungeon: only the fallback is read.
  dungeon_text text =
      read_dungeon_file(finished ? source.mFile : source.mFallback, source.mFallback, cells);
  if (source.mDelete) std::remove(source.mFile.c_str());
  return text;
}

}  // namespace quota
