#include "census.hpp"

#include "quota/data/actor.hpp"
#include "quota/data/data_table.hpp"
#include "quota/data/item.hpp"

namespace quota_catalog {

namespace {

// Actors and items keep a copy of their record, which holds the shown name, not the table's
// key; the key is the table's name of the record with that shown name.
template <class T>
std::string template_key(const quota::data_table<T>& table, const std::string& shown) {
  for (std::size_t i = 0; i < table.mEntries.size(); ++i)
    if (table.mEntries[i].name == shown) return table.mNames[i];
  return "'" + shown + "'";  // not from the table
}

std::string actor_key(const quota::actor& a) {
  return template_key(a.mContent.mActorTemplates, a.mBase.name);
}

std::string at_cell(const tessel::map_pos& p) {
  return std::to_string(p.cell().x) + ' ' + std::to_string(p.cell().y);
}

bool on_map(const quota::game& g, const quota::actor& a) {
  return !a.mPosition.none && g.mMap.mChart->contains(a.mPosition);
}

}  // namespace

std::vector<std::string> census(const quota::game& g) {
  std::vector<std::string> lines;
  const quota::game_map& map = g.mMap;
  for (std::size_t level = 0; level < map.mGrids.size(); ++level) {
    lines.push_back("level " + std::to_string(level));
    for (const auto& [id, a] : g.mTurnOrder)
      if (on_map(g, *a) && a->mPosition.level() == level)
        lines.push_back("actor " + actor_key(*a) + ' ' + at_cell(a->mPosition));
    for (const tessel::map_pos& p : *map.mRange) {
      if (p.level() != level) continue;
      for (const auto& thing : map.mItems->pile(p))
        lines.push_back("item " + template_key(g.mContent.mItemTemplates, thing->mTemplate->name) +
                        ' ' + at_cell(p));
    }
  }
  for (const auto& [id, a] : g.mTurnOrder)
    if (!on_map(g, *a)) lines.push_back("actor " + actor_key(*a) + " off the map");
  return lines;
}

}  // namespace quota_catalog
