// One whole frame, drawn the same way by the frame loop and before the player's turn; shown
// again as it is while nothing has changed since it was built.
#include "quota/view/game_view.hpp"
#include "terminal/terminal.hpp"

namespace quota {

namespace {

void build_frame(game_view& view) {
  terminal_clear();
  view.draw_terrain();
  view.draw_items();
  view.draw_actors();
  view.draw_messages();
  view.draw_panel();
  view.draw_page();
  view.mShownChanges = view.mGame.mChanges;
}

}  // namespace

game_view::game_view(game& shown, animation_clock clock)
    : mGame(shown), mSettingsFile(shown.mContent.mSettingsFile), mSlides(clock) {}

void game_view::present() { show_frame(); }

void game_view::draw_frame() {
  mSlides.fade(mGame);
  build_frame(*this);
  terminal_refresh();
}

void game_view::show_frame() {
  const bool sliding = mSlides.fade(mGame);
  if (sliding || mShownChanges != mGame.mChanges) build_frame(*this);
  // Refreshed all the same: the window paces the loop there, and scripts count refreshes.
  terminal_refresh();
}

}  // namespace quota
