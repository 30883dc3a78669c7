#include "quota/data/data_table.hpp"

namespace quota {

// A level-up is bought with character points, and those are few (15 per experience level):
// with every price at least 1, an actor holds a bounded number of bought level-ups however long
// the game, so the sums of their stats stay within an int.
void require_prices(const data_table<temp>& table) {
  with_file_context(table.mFile, [&] {
    for (std::size_t i = 0; i < table.mEntries.size(); ++i)
      if (table.mEntries[i].value < 1)
        throw std::runtime_error("key \"" + table.mNames[i] + ".Value\": a level-up's price " +
                                 std::to_string(table.mEntries[i].value) + " is below 1");
  });
}

}  // namespace quota
