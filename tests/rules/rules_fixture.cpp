#include "rules_fixture.hpp"

#include <stdexcept>
#include <utility>

#include "quota/data/config.hpp"
#include "terminal/terminal.hpp"

namespace rules_test {

namespace {

using namespace quota;

actor* participant(game_event& event, std::int32_t hook) {
  switch (hook) {
    case TRAVEL_CHECK:
    case TRAVEL_RESOLVE:
      return event.kind == TRAVEL ? static_cast<event_travel&>(event).traveller.get() : nullptr;
    case STRIKE_CHECK:
    case STRIKE_RESOLVE:
      return event.kind == STRIKE ? static_cast<event_strike&>(event).striker.get() : nullptr;
    case STRUCK_CHECK:
    case STRUCK_RESOLVE:
      return event.kind == STRIKE ? static_cast<event_strike&>(event).target.get() : nullptr;
    case ATTACKED_CHECK:
    case ATTACKED_RESOLVE:
      return event.kind == ATTACK ? static_cast<event_attack&>(event).defender.get() : nullptr;
    case DEAL_DAMAGE_CHECK:
    case DEAL_DAMAGE_RESOLVE:
      return event.kind == DAMAGE ? static_cast<event_damage&>(event).source.get() : nullptr;
    case TAKE_DAMAGE_CHECK:
    case TAKE_DAMAGE_RESOLVE:
      return event.kind == DAMAGE ? static_cast<event_damage&>(event).victim.get() : nullptr;
    case DIE_CHECK:
    case DIE_RESOLVE:
      return event.kind == DIE ? static_cast<event_die&>(event).victim.get() : nullptr;
    case KILL_CHECK:
    case KILL_RESOLVE:
      return event.kind == DIE ? static_cast<event_die&>(event).killer.get() : nullptr;
    case USE_CHECK:
    case USE_RESOLVE:
      return event.kind == ACTIVATE ? static_cast<event_activate&>(event).user.get() : nullptr;
    default: return event.kind == LOS ? static_cast<event_los&>(event).observer.get() : nullptr;
  }
}

void open_gate(game_event& event) {
  switch (event.kind) {
    case TRAVEL: static_cast<event_travel&>(event).allowed = true; break;
    case STRIKE: static_cast<event_strike&>(event).confirmed = true; break;
    case ATTACK: static_cast<event_attack&>(event).hit = true; break;
    case DAMAGE: static_cast<event_damage&>(event).confirmed = true; break;
    case DIE: static_cast<event_die&>(event).confirmed = true; break;
    case ACTIVATE: static_cast<event_activate&>(event).performed = true; break;
    case LOS: static_cast<event_los&>(event).noticed = true; break;
    default: break;
  }
}

const char* const SETTINGS = R"({
  "FONT_SIZE": 20, "LEVEL_WIDTH_TRIM": 12, "LEVEL_HEIGHT_TRIM": 8, "LEVEL_PADDING": 1,
  "DUNGEON_LEVELS": 2, "FOV_WIDTH": 20, "UI_BOTTOM": 1, "UI_LEFT": 1, "UI_RIGHT": 12)";

template <std::int32_t Hook, bool Opens>
void recording_handler(game_event& event, game&) {
  actor* who = participant(event, Hook);
  if (who == nullptr) return;
  journal().push_back({Hook, who->mId});
  if (Opens && Hook % 2 == 1) open_gate(event);  // check hooks are the odd ones
}

template <bool Opens, std::int32_t... Hooks>
std::vector<std::pair<std::int32_t, effect_handler>> recording_table(
    std::integer_sequence<std::int32_t, Hooks...>) {
  return {{Hooks + 1, &recording_handler<Hooks + 1, Opens>}...};
}

}  // namespace

quota::content_files rules_files(bool extended) {
  return quota_test::repository_files(std::string(SETTINGS) +
                                      ", \"EXTENDED_UI\": " + (extended ? "true" : "false") + "}");
}

scenario::scenario(const std::vector<std::string>& picture, unsigned seed, bool extended)
    : drawn_game(rules_files(extended), picture, seed, 2) {}

scenario& scenario::empty() {
  leave_only_the_player();
  return *this;
}

std::vector<record>& journal() {
  static std::vector<record> seen;
  return seen;
}

const effect_kind* recorder_kind() {
  static const effect_kind kind(
      "Recorder", recording_table<false>(std::make_integer_sequence<std::int32_t, LAST_HOOK>()),
      TEST_KIND);
  return &kind;
}

const effect_kind* opener_kind() {
  static const effect_kind kind(
      "Opener", recording_table<true>(std::make_integer_sequence<std::int32_t, LAST_HOOK>()),
      TEST_KIND);
  return &kind;
}

std::shared_ptr<special> make_special(const effect_kind* kind, const std::string& json) {
  picojson::value value;
  const std::string error = picojson::parse(value, json);
  if (!error.empty() || !value.is<picojson::object>()) throw std::runtime_error("bad special");
  // Read as a "Travel" special (so named unless the JSON names it) bound to the kind.
  value.get<picojson::object>()["effect"] = picojson::value("Travel");
  return std::make_shared<special>(json_node(value, ""),
                                   [kind](const std::string&) { return kind; });
}

void give(actor& a, std::vector<std::shared_ptr<special>> specials) {
  a.mStats.specials = std::move(specials);
}

scripted_terminal::scripted_terminal(const std::vector<std::string>& lines)
    : mSession("rules-script") {
  std::string script;
  for (const std::string& line : lines) script += line + '\n';
  mSession.use_script(script);
  mTerminal.emplace();
}

void fill_field(const game& g, game_map::field_type& field, position<map_pos> source) {
  field.reset();
  field.add_source(source);
  const game_map& map = g.mMap;
  field.propagate(
      static_cast<unsigned>(g.config().PATHING_MAX_DISTANCE),
      [&map](position<map_pos> p) { return !map.is_blocked(p); },
      [](const map_pos& p) { return p; }, [](const map_pos& p) { return p; });
}

}  // namespace rules_test
