// The options page as a screen uses it: opened on the running settings, each change written at
// once to the user's settings file, and the page telling where it went or why it could not.
#include <exception>

#include "quota/data/config.hpp"
#include "quota/data/settings_file.hpp"
#include "quota/view/game_view.hpp"
#include "quota/view/options_page.hpp"
#include "quota/view/page_drawing.hpp"

namespace quota {

options_state open_options(const configuration& settings,
                           const std::filesystem::path& settings_file) {
  options_state page = open_options(settings);
  page.notice = settings_file.empty() ? "There is no settings file: nothing is written."
                                      : "Changes are written to " + settings_file.string() + ".";
  return page;
}

options_outcome options_page_key(options_state& page, int code, int command,
                                 const configuration& settings,
                                 const std::filesystem::path& settings_file) {
  const key_map& names = settings.mKeys;
  const int rows = text_rows(window_box(settings));
  const options_outcome outcome = options_key(page, code, command, names, rows);
  if (outcome != options_outcome::changed || settings_file.empty()) return outcome;
  try {
    write_settings(settings_file, settings_members(page, names));
    page.notice = "Written to " + settings_file.string() + ".";
  } catch (const std::exception& failure) {
    page.notice = failure.what();
  }
  return outcome;
}

void game_view::options_input(int code, int command) {
  if (mOptions.open)
    options_page_key(mOptions, code, command, config(), mSettingsFile);
  else
    mOptions = open_options(config(), mSettingsFile);
}

}  // namespace quota
