// Leaving a game from the keyboard: the leave_game command asks "Leave this game? (y/n)" in
// the message log, and the next key answers. Y (by its code, whatever the key map makes of it)
// ends the game as the window closing does, so the title comes back; mouse movement answers
// nothing; any other key goes on with the game, the turn untouched. A saved game's tape ends
// with the Y that left it: played back to resume the game, that Y leaves nothing, so the
// player takes over there instead of being sent back to the title, and the log says so rather
// than ending on a question that no longer waits for an answer.
#include "quota/rules/message_log.hpp"
#include "quota/view/game_view.hpp"
#include "terminal/key_codes.hpp"
#include "terminal/terminal.hpp"

namespace quota {

namespace {

constexpr int YES = 'Y';  // "Y"

}  // namespace

void game_view::ask_to_leave() {
  add_message(mGame.mMessages, config(), "Leave this game? (y/n)");
  mAskingToLeave = true;
}

void game_view::answer_to_leave(int code) {
  if (code == terminal_keys::MOUSE_MOVE_CODE) return;
  mAskingToLeave = false;
  if (code == YES) {
    if (terminal_tape_replaying() == 0)
      mGame.mOver = true;
    else
      add_message(mGame.mMessages, config(), "You are back in your saved game.");
  } else if (!mGame.mOver) {
    add_message(mGame.mMessages, config(), "You stay in the game.");
  }
}

}  // namespace quota
