/*
 * Implements the shared helpers of the rules tests: small configured games, recording effect
 * kinds, specials made from JSON, scripted terminal input and a filled path field. The overloads
 * of participant and gate tell, for each event type, whose call it is and which flag decides it.
 * recording_table builds one handler per hook on top of them, and recorder keeps two such tables
 * that share one journal.
 */
#include "rules_fixture.hpp"

#include <stdexcept>
#include <utility>

#include "quota/data/config.hpp"
#include "terminal/terminal.hpp"

namespace rules_test {

namespace {

using namespace quota;

// Whose chain runs the hook.
actor* participant(const event_travel& travel, hook_id) { return travel.traveller.get(); }
actor* participant(const event_strike& strike, hook_id hook) {
  const bool striker = hook == hook_id::STRIKE_CHECK || hook == hook_id::STRIKE_RESOLVE;
  return (striker ? strike.striker : strike.target).get();
}
actor* participant(const event_attack& attack, hook_id) { return attack.defender.get(); }
actor* participant(const event_damage& damage, hook_id hook) {
  const bool source = hook == hook_id::DEAL_DAMAGE_CHECK || hook == hook_id::DEAL_DAMAGE_RESOLVE;
  return (source ? damage.source : damage.victim).get();
}
// The dying actor's own hooks are filed under the victim, the remaining hooks of this event under
// the killer.
actor* participant(const event_die& death, hook_id hook) {
  const bool victim = hook == hook_id::DIE_CHECK || hook == hook_id::DIE_RESOLVE;
  return (victim ? death.victim : death.killer).get();
}
actor* participant(const event_activate& use, hook_id) { return use.user.get(); }
actor* participant(const event_los& sight, hook_id) { return sight.observer.get(); }

// The gates are returned by reference so that a handler's write lands in the event itself.
bool& gate(event_travel& travel) { return travel.allowed; }
bool& gate(event_strike& strike) { return strike.confirmed; }
bool& gate(event_attack& attack) { return attack.hit; }
bool& gate(event_damage& damage) { return damage.confirmed; }
bool& gate(event_die& death) { return death.confirmed; }
bool& gate(event_activate& use) { return use.performed; }
bool& gate(event_los& sight) { return sight.noticed; }

// Left without its closing brace: rules_files appends the EXTENDED_UI entry and the brace, so this
// text alone is not valid JSON.
const char* const SETTINGS = R"({
  "FONT_SIZE": 20, "LEVEL_WIDTH_TRIM": 12, "LEVEL_HEIGHT_TRIM": 8, "LEVEL_PADDING": 1,
  "DUNGEON_LEVELS": 2, "FOV_WIDTH": 20, "UI_BOTTOM": 1, "UI_LEFT": 1, "UI_RIGHT": 12)";

// A handler for every hook that writes its calls into the journal.
template <std::size_t... Slots>
std::vector<filed_handler> recording_table(std::vector<record>& journal, bool opens,
                                           std::index_sequence<Slots...>) {
  // The journal is captured by reference and must outlive the handlers. The generic event
  // parameter picks the matching overloads, so an event type used by any hook needs both a
  // participant and a gate.
  return {on<all_hooks()[Slots]>([&journal, opens](auto& event, game&) {
    constexpr hook_id hook = all_hooks()[Slots];
    // The participant is dereferenced unchecked, so an event must carry the actor whose hook runs.
    journal.push_back({hook, participant(event, hook)->mId});
    // Only check hooks open the gate; resolve hooks just record, even for the opener.
    if (opens && is_check(hook)) gate(event) = true;
  })...};
}

constexpr auto EVERY_HOOK = std::make_index_sequence<HOOK_COUNT>();

}  // namespace

quota::content_files rules_files(bool extended) {
  return quota_test::repository_files(std::string(SETTINGS) +
                                      ", \"EXTENDED_UI\": " + (extended ? "true" : "false") + "}");
}

scenario::scenario(const std::vector<std::string>& picture, unsigned seed, bool extended)
    : quota_test::scenario(rules_files(extended), picture, seed, game_mode::NORMAL) {}

// The journal is declared before both kinds, so it exists when their handlers bind to it and is
// destroyed after them.
recorder::recorder()
    : mRecording("Recorder", recording_table(journal, false, EVERY_HOOK), TEST_KIND),
      mOpening("Opener", recording_table(journal, true, EVERY_HOOK), TEST_KIND) {}

std::shared_ptr<special> make_special(const effect_kind* kind, const std::string& json) {
  picojson::value value;
  const std::string error = picojson::parse(value, json);
  // Valid JSON that is not an object, such as 3, is rejected too, since a key is written into it
  // next.
  if (!error.empty() || !value.is<picojson::object>()) throw std::runtime_error("bad special");
  // Read as a "Travel" special (so named unless the JSON names it) bound to the kind.
  value.get<picojson::object>()["effect"] = picojson::value("Travel");
  // The lookup ignores the effect name and returns the given kind, which stays owned by the
  // caller.
  return std::make_shared<special>(json_node(value, ""),
                                   [kind](const std::string&) { return kind; });
}

// Only mStats changes; mBase.specials, which some monster tests set themselves, stays as it was.
void give(actor& a, std::vector<std::shared_ptr<special>> specials) {
  a.mStats.specials = std::move(specials);
}

scripted_terminal::scripted_terminal(const std::vector<std::string>& lines)
    : mSession("rules-script") {
  std::string script;
  for (const std::string& line : lines) script += line + '\n';
  // Each line ends in a newline, so {"a", "b"} becomes two entered lines. The session is declared
  // before the terminal and therefore outlasts it.
  mSession.use_script(script);
  mTerminal.emplace();
}

// The field is reset first, so that one source is what it spreads from, through cells the map does
// not report as blocked.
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
