/*
 * Starts from the command line's seed and today's date, then lets a replayed recording overwrite
 * both. Replay is settled before recording, so a run that does both writes the replayed seed and
 * date into the new header.
 */
#include "quota/shell/run_plan.hpp"

#include <random>

#include "quota/rules/message_log.hpp"
#include "quota/shell/recording.hpp"
#include "quota/shell/saved_game.hpp"

namespace quota {

run_plan plan_run(const command_line& options) {
  run_plan plan;
  plan.seed = options.seed;
  plan.date = local_date();
  if (options.text) plan.terminal.backend = "text";
  if (options.replay && is_game_tape(*options.replay)) {
    plan.watched = *options.replay;
    plan.watched_fast = options.fast;
  } else if (options.replay) {
    const recorded_run recorded = read_recording_header(*options.replay);
    plan.seed = recorded.seed;
    plan.date = recorded.date;
    plan.terminal.replay_file = *options.replay;
    plan.terminal.fast_replay = options.fast;
  }
  if (options.record) {
    if (!plan.seed) plan.seed = std::random_device{}();
    plan.terminal.record_file = *options.record;
    plan.terminal.record_header = recording_header({*plan.seed, plan.date});
  }
  // A watched tape also gets the frame clock, since it too comes from --replay.
  if (options.record || options.replay) plan.clock = animation_clock::by_frames();
  return plan;
}

}  // namespace quota
