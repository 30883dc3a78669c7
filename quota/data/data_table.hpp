// quota/data/data_table.hpp — a name-keyed table of records read from one JSON file, and the
// four tables of the game: actor templates, item templates, temps and level-ups.
//
// Records are in the order of their names (ascending byte-wise); entry i of mEntries is named
// by entry i of mNames and mIndex maps a name to i. A failure (missing file, bad JSON, missing
// or mistyped key, unknown special or slot) throws a report prefixed by the file name, and the
// table is then not built at all. Every level-up of the game's own table must cost at least 1
// point (require_prices).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "quota/data/content_files.hpp"
#include "quota/data/templates.hpp"

namespace quota {

template <class T>
class data_table {
 public:
  data_table(const std::string& file, const record_sources& sources,
             const content_files& files = content_files());

  // The record of a name; an unknown name fails with "FILE: unknown template "NAME" (invalid
  // map<K, T> key)", so the report says which file lacks the template the game asked for.
  const T& at(const std::string& name) const {
    return with_file_context(
        mFile, [&]() -> const T& { return mEntries[lookup(mIndex, name, "template")]; });
  }

  std::vector<T> mEntries;
  std::vector<std::string> mNames;
  std::map<std::string, int> mIndex;
  std::string mFile;
};

template <class T>
data_table<T>::data_table(const std::string& file, const record_sources& sources,
                          const content_files& files)
    : mFile(file) {
  with_file_context(file, [&] {
    json_document document = files.read(file);
    json_node root = document.root();
    // Built into locals and published only when the whole file has been read.
    std::vector<T> entries;
    std::vector<std::string> names;
    std::map<std::string, int> index;
    for (const auto& [name, value] : root.object()) {
      index[name] = static_cast<int>(entries.size());
      entries.push_back(T::from_json(root.child(value, name), sources));
      names.push_back(name);
    }
    mEntries.swap(entries);
    mNames.swap(names);
    mIndex.swap(index);
  });
}

// Fails, naming the file and the key, unless every record costs at least 1 ("Value").
void require_prices(const data_table<temp>& table);

}  // namespace quota
