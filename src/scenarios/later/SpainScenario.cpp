// The war of 1811: the two orders of battle and pools, and the set-up areas of the forces the
// players place themselves, by their whole nicknames and from the positions of the moment.
#include "scenarios/later/SpainScenario.h"

#include <string>
#include <string_view>

#include "forces/LandForce.h"
#include "scenarios/later/IbericaSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"

namespace {

using later_war::StackEntry;
using L_ = LeaderName;
using U = LandUnitType;
constexpr NationType FR = NationType::FR;
constexpr NationType SP = NationType::SP;
constexpr NationType EN = NationType::EN;
constexpr NationType Pt = NationType::Pt;
constexpr NationType It = NationType::It;
constexpr NationType Rc = NationType::Rc;

std::optional<std::string> Nick(const char* text) { return std::string(text); }

// Compares the whole nickname, so "Spain" and "SPINF" stay apart. A force without a nickname
// matches nothing.
bool Nicknamed(const LandForce& force, std::string_view nick) { return force.nickName && *force.nickName == nick; }

// The hexes of the other forces in play, one entry per force, that pass the test.
template <class Test>
std::vector<int> OtherForcesHexes(const LandForce& force, Test test) {
  // Two forces on one hex give that hex twice, so the result is a list of positions and not a set.
  std::vector<int> hexes;
  // The force itself is left out by address, since its own hex must not count as that of a
  // companion or an obstacle.
  for (const auto& other : later_war::ForcesInPlay(false))
    if (other.get() != &force && test(*other)) hexes.push_back(other->hexNumber());
  return hexes;
}

// The test is a plain function pointer, which suits the named tests below; empty unit slots are
// skipped, and one matching unit is enough.
bool HoldsUnit(const LandForce& force, bool (*test)(const LandUnit&)) {
  for (const auto& unit : force.GetLandUnits())
    if (unit && test(*unit)) return true;
  return false;
}

// A unit whose nation cannot be found counts as not minor.
bool IsMinor(const LandUnit& unit) {
  auto nation = GD::GetNation(unit.nationType());
  return nation && !nation->isMajor;
}

bool IsSpanishInfantry(const LandUnit& unit) { return unit.type() == U::I && unit.nationType() == SP; }

// The hexes of the nation's land, in territory order, where no other force stands.
std::vector<int> EmptyHexesOf(const LandForce& force, NationType nation) {
  // The test accepts every other force, so friend and enemy alike block a hex. The force being
  // placed is not counted, which keeps its present hex on offer if it stands there alone.
  std::vector<int> occupied = OtherForcesHexes(force, [](const LandForce&) { return true; });
  std::vector<int> hexes;
  // Walking the territory rather than the occupied hexes keeps the territory's order in the
  // result.
  for (int hex : iberica::Territory(nation))
    if (std::find(occupied.begin(), occupied.end(), hex) == occupied.end()) hexes.push_back(hex);
  return hexes;
}

}  // namespace

void SpainScenario::ProFrenchSetUp() {
  // Two rows may name one city: Victor's stack and the Polish unit at Seville are separate rows.
  // The Spanish unit at Madrid needs its type written out, because OwnedBy is called on it to give
  // it to France. "FF" and "FSF" start on numbered hexes, and their nicknames let ForceSetUpHexes
  // offer them other places.
  later_war::PlaceRows({
      {"Ciudad Rodrigo", -1, {L_::Marmont, L_::Ney, {8, FR, U::I}, {1, FR, U::C}}, {}},
      {"Burgos", -1, {L_::Bessieres, {5, FR, U::I}, {1, FR, U::C}}, {}},
      {"Badajoz", -1, {L_::Soult, {4, FR, U::I}, {1, FR, U::C}}, {}},
      {"Madrid",
       -1,
       {L_::Lambda_FR_A, L_::Joseph, {4, FR, U::I}, {1, Rc, U::I}, StackEntry(1, SP, U::I).OwnedBy(FR)},
       {}},
      {"Seville", -1, {L_::Victor, {2, FR, U::I}}, {}},
      {"San Sebastian", -1, {L_::Lambda_FR_B, {4, FR, U::I}}, {}},
      {"Barcelona", -1, {L_::Lambda_FR_C, {2, FR, U::I}, {1, It, U::I}}, {}},
      {"Toledo", -1, {{2, FR, U::I}}, {}},
      {"Cordoba", -1, {{2, FR, U::I}}, {}},
      {"Baylen", -1, {{2, FR, U::I}}, {}},
      {"Granada", -1, {{2, FR, U::I}, {1, Rc, U::I}}, {}},
      {"Pamplona", -1, {{1, FR, U::I}, {1, NationType::Na, U::I}}, {}},
      {"Saragossa", -1, {{1, FR, U::I}, {1, It, U::I}}, {}},
      {"Talavera", -1, {{1, FR, U::I}, {1, Rc, U::I}}, {}},
      {"Seville", -1, {{1, NationType::Po, U::I}}, {}},
      {"", 1510, {L_::Lambda_FR_D, L_::Lambda_FR_E, {2, FR, U::I}, {1, FR, U::C}}, Nick("FF")},
      {"", 1410, {{1, It, U::C}}, Nick("FSF")},
  });
  // Each pool entry is added by its own call, from the 12 French infantry down to the Italian
  // cavalry.
  for (const StackEntry& entry : {StackEntry{12, FR, U::I},
                                  {1, FR, U::GI},
                                  {1, NationType::Po, U::I},
                                  {1, NationType::Sz, U::I},
                                  {1, It, U::I},
                                  {1, It, U::C}})
    iberica::AddToPool({entry});
}

void SpainScenario::AntiFrenchSetUp() {
  // The rows are gathered in a vector because the loops below append to it. The "SPINF" row holds
  // two leaders and no troops, which is why its area is made of the hexes where friendly Spanish
  // infantry stands.
  std::vector<later_war::OrderRow> rows{
      {"Badajoz", -1, {L_::Blake, L_::Beresford, L_::Castanos, {2, SP, U::I}, {2, EN, U::I}}, Nick("Castanos")},
      {"Corunna", -1, {{2, SP, U::I}, {1, SP, U::M}}, {}},
      {"Valencia", -1, {{2, SP, U::I}, {1, SP, U::M}}, {}},
      {"Cadix", -1, {L_::Lambda_EN, {1, SP, U::I}, {1, SP, U::M}, {1, EN, U::I}}, {}},
      {"Cartagena", -1, {{1, SP, U::I}, {1, SP, U::M}}, {}},
      {"Badajoz", -1, {L_::Palafox, L_::Cuesta}, Nick("SPINF")},
  };
  // Each hex gets a row of its own, so this makes six separate forces with one nickname, and each
  // can be moved on its own.
  for (int hex : {1108, 1109, 1110, 1111, 1112, 1113}) rows.push_back({"", hex, {{1, SP, U::P}}, Nick("Spain")});
  rows.push_back(
      {"Ciudad Rodrigo", -1, {L_::Wellington, {5, EN, U::I}, {2, Pt, U::I}, {1, Pt, U::C}}, Nick("Wellington")});
  rows.push_back({"Lisbon", -1, {L_::Hill, {1, SP, U::I}}, {}});
  rows.push_back({"Gibraltar", -1, {{1, EN, U::I}}, {}});
  for (int hex : {1302, 1303, 1304}) rows.push_back({"", hex, {{1, Pt, U::P}}, Nick("Portugal")});
  // The M units at Lisbon share the nickname of the three single P units, so four forces choose
  // from the same free Portuguese hexes.
  rows.push_back({"Lisbon", -1, {{6, Pt, U::M}}, Nick("Portugal")});
  // All rows are placed in one call, once the list is complete, in the order they were added.
  later_war::PlaceRows(rows);
  for (const StackEntry& entry : {StackEntry{6, SP, U::M}, {14, SP, U::I}, {3, SP, U::C}, {2, EN, U::I}, {4, Pt, U::I}})
    iberica::AddToPool({entry});
}

// Several answers depend on where the other forces stand at the moment of the call, so a list kept
// from an earlier call may no longer hold after a force has moved.
std::vector<int> SpainScenario::ForceSetUpHexes(const LandForce& force) const {
  SideType side = force.side();
  auto ofSide = [side](const LandForce& other) { return other.side() == side; };
  // "FF" may join a force of its own side that stands on Spanish land; its own position is not
  // among the choices unless another such force is there.
  if (Nicknamed(force, "FF"))
    return OtherForcesHexes(
        force, [&](const LandForce& other) { return ofSide(other) && iberica::InTerritory(SP, other.hexNumber()); });
  // "FSF" may join a force of its side that holds at least one unit of a nation that is not major,
  // wherever that force stands.
  if (Nicknamed(force, "FSF"))
    return OtherForcesHexes(force, [&](const LandForce& other) { return ofSide(other) && HoldsUnit(other, IsMinor); });
  if (Nicknamed(force, "Castanos")) return {603, 703, 803};
  if (Nicknamed(force, "SPINF"))
    return OtherForcesHexes(
        force, [&](const LandForce& other) { return ofSide(other) && HoldsUnit(other, IsSpanishInfantry); });
  // This list and the one for "Castanos" are fixed and do not look at who is there, so both offer
  // 803.
  if (Nicknamed(force, "Wellington")) return {1004, 1104, 1105, 1204, 803};
  // A P unit nicknamed "Portugal" loses the hexes of the other forces with that nickname too, so
  // the list shrinks as they spread out.
  if (Nicknamed(force, "Portugal")) return EmptyHexesOf(force, Pt);
  if (Nicknamed(force, "Spain")) return EmptyHexesOf(force, SP);
  // A force with no nickname, or with one not handled above, has no area to choose from.
  return {};
}
