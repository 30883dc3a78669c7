// tests/catalog/catalog_file.hpp — the committed catalog: its sections, one per seed, and the
// first place where a seed's entry leaves its section.
//
// Contract: a section starts at a line "seed N" and runs to the next such line or the end; no
// other line of an entry starts with "seed ". Line numbers count from 1 in the whole file.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace quota_catalog {

struct catalog_section {
  int first_line = 0;              // the line of its "seed N" header
  std::vector<std::string> lines;  // the header included
};

std::map<unsigned, catalog_section> read_sections(const std::string& text);

// "" when the entry equals the section, else where they first part: the catalog's line
// number, the line there and the line the entry has instead ("(none)" past either end).
std::string first_difference(const catalog_section& section, const std::vector<std::string>& entry);

}  // namespace quota_catalog
