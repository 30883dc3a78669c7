// The options page over the game: opened on the running settings, each change written at once
// to the user's settings file, and the page telling where it went or why it could not.
#include <exception>

#include "quota/data/config.hpp"
#include "quota/data/settings_file.hpp"
#include "quota/view/game_view.hpp"
#include "quota/view/page_drawing.hpp"

namespace quota {

void game_view::options_input(int code, int command) {
  const key_map& names = config().mKeys;
  if (!mOptions.open) {
    mOptions = open_options(config());
    mOptions.notice = mSettingsFile.empty()
                          ? "There is no settings file: nothing is written."
                          : "Changes are written to " + mSettingsFile.string() + ".";
    return;
  }
  const int rows = text_rows(window_box(config()));
  if (options_key(mOptions, code, command, names, rows) != options_outcome::changed) return;
  if (mSettingsFile.empty()) return;
  try {
    write_settings(mSettingsFile, settings_members(mOptions, names));
    mOptions.notice = "Written to " + mSettingsFile.string() + ".";
  } catch (const std::exception& failure) {
    mOptions.notice = failure.what();
  }
}

}  // namespace quota
