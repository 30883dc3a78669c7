// quota/view/game_view.hpp — how one game is shown and played through the terminal.
//
// The view draws the game's frames (the four map layers, the messages, the side panel and the
// page over them), reads the player's input at the player's turn and turns it into the game's
// events; it is the game's player controller. It holds its own state, which no rule reads: the
// open page, the side panel's order and page of the player's specials, the special chosen for
// each mouse button, the clock of the slides, which of the game's changes its last frame showed
// and a question waiting for its answer. A view is made for one game, which must outlive it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "quota/data/ability.hpp"
#include "quota/rules/game.hpp"
#include "quota/rules/player_controller.hpp"
#include "quota/view/options_page.hpp"
#include "quota/view/page_state.hpp"
#include "quota/view/slide_fader.hpp"
#include "tessel/paths.hpp"

namespace quota {

class special;

class game_view final : public player_controller {
 public:
  // The slides are timed by `clock` (the frames', while a run is recorded or replayed).
  explicit game_view(game& shown, animation_clock clock = animation_clock::monotonic());

  game_view(const game_view&) = delete;
  game_view& operator=(const game_view&) = delete;

  const configuration& config() const { return mGame.config(); }

  // The player controller: show_frame; input as handle_input takes it; one event once dead.
  void present() override;
  bool take_turn(const std::shared_ptr<actor>& player) override;
  void after_death() override;

  void draw_frame();  // animate, clear, the four map layers, the panel, refresh
  void show_frame();  // the same, but refreshes the frame already built if nothing changed
  void draw_terrain();
  void draw_items();
  void draw_actors();
  void draw_messages();
  void draw_panel();
  // The open page, else the death summary once the player is dead (both of the extended view).
  void draw_page();
  // Drains the waiting input: true when a command used the player's turn.
  bool handle_input(const std::shared_ptr<actor>& player);
  // Carries out a command of play (not a page's): true when it used the player's turn.
  bool obey(const std::shared_ptr<actor>& player, int command);
  // Waits for one event once the player is dead: the window closing ends the game; with pages
  // ESCAPE does too, and the page keys still work.
  void handle_input_after_death();
  // A key for the pages: it opens one, or goes to the one that is open.
  void page_input(int code, int command);
  // The leave_game command asks first; the answer is the next key (quota/view/leave_game.cpp).
  void ask_to_leave();
  void answer_to_leave(int code);
  // A key for the options page: it opens it, or changes and writes the settings, or closes it.
  void options_input(int code, int command);
  bool use_ability(const std::shared_ptr<actor>& player, bool primary);
  // The player's "Inventory" special used at his own cell: true when it was performed (else
  // one line says it did nothing).
  bool pick_up(const std::shared_ptr<actor>& player);
  // The usable special after the left-click ability, in the panel's order, takes its place.
  void next_left_click();
  // The right-click ability on the wizard himself; where abilities are told apart, one that is
  // aimed elsewhere (Travel, an attack) gives way to the first heal when he is hurt or short of
  // mana, else to Study. True when a special was performed; else one line says why not.
  bool use_on_self(const std::shared_ptr<actor>& player);
  // The left-click ability used at the nearest hostile creature the last view showed; one that
  // is not an attack, or cannot be paid for, gives way to the first charged missile in the
  // panel's order. True when performed; when nothing is used one line says why.
  bool use_at_nearest(const std::shared_ptr<actor>& player);
  // The player's specials in the order of the panel's rows.
  std::vector<std::shared_ptr<special>> panel_specials();
  // The special a button means: the one chosen for it while the player still has it under the
  // button's identity, else the first usable special of that identity in the panel's order;
  // null when there is none. (Where abilities are not told apart, a click on the map still
  // takes the first of the identity that can be paid for.)
  std::shared_ptr<special> ability(bool primary);
  // `s` becomes the button's ability.
  void choose(bool primary, const std::shared_ptr<special>& s);
  bool mouse_in_map() const;
  tessel::position<tessel::map_pos> look_target() const;

  game& mGame;
  // The page shown over the game.
  page_state mPage;
  // The options page, and the settings file it writes (the content's, unless a test says
  // otherwise).
  options_state mOptions;
  std::filesystem::path mSettingsFile;
  // The side panel's rows of the player's specials (in row order) and its page.
  std::vector<std::weak_ptr<special>> mPanelOrder;
  int mPanelPage = 0;
  // The specials chosen for the left and the right button, where abilities are told apart.
  std::weak_ptr<special> mLeftChoice;
  std::weak_ptr<special> mRightChoice;
  // Fades the slides frame by frame.
  slide_fader mSlides;
  // The game's change count when the frame shown was built; a frame is built first of all.
  std::uint64_t mShownChanges = ~std::uint64_t{0};
  // "Leave this game?" was asked and the next key answers it.
  bool mAskingToLeave = false;
};

}  // namespace quota
