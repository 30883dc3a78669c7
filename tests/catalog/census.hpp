// tests/catalog/census.hpp — who and what a freshly built game put where, as lines of text.
//
// Contract: for every level in order, a line "level K", then its actors in turn order
// ("actor NAME X Y") and its items in the order of the map's cells, each pile in its own order
// ("item NAME X Y"); then every actor that stands nowhere ("actor NAME off the map"). Nothing
// in it depends on ids or addresses, so two games of one seed give the same lines.
#pragma once

#include <string>
#include <vector>

#include "quota/rules/game.hpp"

namespace quota_catalog {

std::vector<std::string> census(const quota::game& g);

}  // namespace quota_catalog
