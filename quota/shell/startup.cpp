/*
 * Turns the run's folders into loaded content and an optional seed into a random source; neither
 * function keeps state or needs the other.
 */
#include "quota/shell/startup.hpp"

#include <ctime>
#include <random>

namespace quota {

content load_content(const effect_kind_registry& kinds, const run_folders& folders) {
  return content(content_files(folders.mData).with_settings(folders.mSettings), kinds.by_name());
}

seeded_random run_random(std::optional<unsigned> seed) {
  // Tests whether a seed is present, so a given seed of 0 still replays.
  if (seed) return seeded_random(*seed);
  return seeded_random(static_cast<unsigned>(std::time(nullptr)), std::random_device{}());
}

}  // namespace quota
