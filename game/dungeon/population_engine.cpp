/*
 * Reseeding acts on the same function-local engine, so references obtained earlier continue with
 * the new sequence.
 */
#include "game/dungeon/population_engine.hpp"

namespace quota {

std::mt19937& population_engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

void seed_population_engine(unsigned seed) { population_engine().seed(seed); }

}  // namespace quota
