// The message history: the whole log, a run of equal lines shown once with its count.
#include <cstddef>

#include "quota/view/pages.hpp"

namespace quota {

namespace {

// Empty lines space the log out and are never counted.
std::vector<std::string> collapsed(const message_log& log) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < log.size();) {
    std::size_t run = 1;
    while (!log[i].empty() && i + run < log.size() && log[i + run] == log[i]) ++run;
    lines.push_back(run == 1 ? log[i] : log[i] + " (\u00D7" + std::to_string(run) + ")");
    i += run;
  }
  return lines;
}

}  // namespace

page_text history_page(const message_log& log, const key_map& keys, int width) {
  page_text page;
  page.title = "Messages, newest at the bottom";
  page.lines = wrapped(collapsed(log), width);
  page.footer = scrolling_footer(keys, CMD_MESSAGES);
  return page;
}

}  // namespace quota
