/*
 * Cuts the catalog text into sections keyed by seed and compares one section with a played entry.
 * Each section keeps its starting line number, so a difference can be reported by its line in the
 * whole file.
 */
#include "catalog_file.hpp"

#include <algorithm>
#include <sstream>

namespace quota_catalog {

std::map<unsigned, catalog_section> read_sections(const std::string& text) {
  std::map<unsigned, catalog_section> sections;
  std::istringstream in(text);
  catalog_section* current = nullptr;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.rfind("seed ", 0) == 0) {
      // A seed that appears twice keeps only its later section. The pointer stays valid as
      // sections are added, because std::map does not move its elements.
      current = &sections[static_cast<unsigned>(std::stoul(line.substr(5)))];
      *current = catalog_section{number, {}};
    }
    if (current) current->lines.push_back(line);
  }
  return sections;
}

std::string first_difference(const catalog_section& section,
                             const std::vector<std::string>& entry) {
  const std::vector<std::string>& expected = section.lines;
  const std::size_t common = std::min(expected.size(), entry.size());
  // Only the common length is compared, so neither list is read past its end: with 3 lines
  // expected and 2 equal ones given, at is 2 and the entry's side shows "(none)".
  const std::size_t at =
      std::mismatch(expected.begin(), expected.begin() + common, entry.begin()).first -
      expected.begin();
  if (at == expected.size() && at == entry.size()) return "";
  const auto line_or_none = [](const std::vector<std::string>& lines, std::size_t i) {
    return i < lines.size() ? "'" + lines[i] + "'" : std::string("(none)");
  };
  std::ostringstream report;
  report << "catalog.txt line " << section.first_line + static_cast<int>(at) << " is "
         << line_or_none(expected, at) << " but the game gives " << line_or_none(entry, at);
  return report.str();
}

}  // namespace quota_catalog
