// The command line of the generator. Every option takes one value; sizes are whole
// numbers between the minimum that still holds rooms and doorways and a sanity maximum.
// Without --seed, a number in QUOTA_DUNGEON_SEED is the seed; otherwise there is none and
// the caller draws one.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quota::dungeon_tool {

inline constexpr int maximum_level_size = 1000;
inline constexpr const char* seed_variable = "QUOTA_DUNGEON_SEED";

struct generator_options {
  int levels = 5;
  int width = 60;
  int height = 30;
  std::string output = "dungeon.txt";
  std::optional<std::uint64_t> seed;
  bool help = false;
};

// A command line that cannot be run; the message says what is wrong with it.
class usage_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The one-line synopsis printed with every usage error.
std::string usage_line();
// The synopsis followed by what each option means and its limits.
std::string usage_text();

// `arguments` excludes the program name; `seed_from_environment` is the value of
// QUOTA_DUNGEON_SEED or null. Throws usage_error.
generator_options parse_options(const std::vector<std::string>& arguments,
                                const char* seed_from_environment);

}  // namespace quota::dungeon_tool
