// The war of 1808: the two orders of battle, the Spanish and Portuguese pool, the area of the
// Valencia garrison, the alignment of the peninsula and the special rules' text.
#include <string>

#include "forces/LandForce.h"
#include "infra/LocalizeManager.h"
#include "scenarios/later/IbericaSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/PeninsulaWar.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace {

using L_ = LeaderName;
using U = LandUnitType;
constexpr NationType FR = NationType::FR;
constexpr NationType SP = NationType::SP;
constexpr NationType EN = NationType::EN;
constexpr NationType Pt = NationType::Pt;

std::optional<std::string> Nick(const char* text) { return std::string(text); }

}  // namespace

// The hooks of the shared base are defined here and hold for both wars of the peninsula.
std::string IbericaScenario::AIDisclaimer() const { return L::Str("Scenario_IA_Spain"); }

// The two set-up methods are virtual, so this one path places whichever war is being played.
void IbericaScenario::SetUp(SideType side) {
  if (side == SideType::AntiFrench)
    AntiFrenchSetUp();
  else if (side == SideType::ProFrench)
    ProFrenchSetUp();
  // This runs after the placement, when the side's set-up has already handed its pool entries to
  // AddToPool; moved above the branches, it would run before they exist.
  GD::ApplyTempLossAndForcePool();
}

// Forwards to a static member, so the alignment needs no PeninsulaWar object and the war of 1811
// starts with the same sides.
void IbericaScenario::InitAlignment() { PeninsulaWar::InitAlignmentScenario(); }

std::optional<std::string> IbericaScenario::SpecialRulesSummary() const {
  return PeninsulaWar::SpecialRulesSummaryText();
}

void PeninsulaWar::ProFrenchSetUp() {
  // Empty braces at the end of a row mean no nickname. The Valencia garrison alone carries one,
  // which lets ForceSetUpHexes offer it an area; the Polish, Swiss and Italian units simply share
  // French stacks.
  later_war::PlaceRows({
      {"Madrid", -1, {L_::Murat, {5, FR, U::I}, {1, NationType::Po, U::I}, {1, FR, U::C}}, {}},
      {"Burgos", -1, {L_::Bessieres, {3, FR, U::I}, {1, NationType::Sz, U::I}}, {}},
      {"Cordoba", -1, {L_::Lambda_FR_A, {2, FR, U::I}, {1, NationType::Sz, U::I}}, {}},
      {"Lisbon", -1, {L_::Lambda_FR_B, {4, FR, U::I}, {1, FR, U::C}}, {}},
      {"Toledo", -1, {{3, FR, U::I}}, {}},
      {"Valencia", -1, {{2, FR, U::I}}, Nick("Valencia")},
      {"Barcelona", -1, {{1, FR, U::I}, {1, NationType::It, U::I}}, {}},
      {"Pamplona", -1, {{1, FR, U::I}}, {}},
  });
}

void PeninsulaWar::AntiFrenchSetUp() {
  // The Spanish row for Valencia has no nickname, unlike the French one, so it is given no set-up
  // area although both rows name the same city.
  later_war::PlaceRows({
      {"Corunna", -1, {L_::Blake, {5, SP, U::I}, {1, SP, U::C}}, {}},
      {"Saragossa", -1, {L_::Palafox, {5, SP, U::I}, {1, SP, U::C}}, {}},
      {"Seville", -1, {L_::Castanos, {5, SP, U::I}, {1, SP, U::C}}, {}},
      {"Ciudad Rodrigo", -1, {L_::Cuesta, {2, SP, U::I}}, {}},
      {"Valencia", -1, {{3, SP, U::I}}, {}},
      {"Granada", -1, {{2, SP, U::I}}, {}},
      {"Gibraltar", -1, {{1, EN, U::I}}, {}},
  });
  // The first element spells out its type because the loop deduces the list's type from it; bare
  // braces alone would give it nothing to deduce from. Each entry goes to the pool in a call of
  // its own: 10 Spanish M, then 6 Spanish P, then the four Portuguese kinds.
  for (const later_war::StackEntry& entry :
       {later_war::StackEntry{10, SP, U::M}, {6, SP, U::P}, {8, Pt, U::I}, {1, Pt, U::C}, {6, Pt, U::M}, {3, Pt, U::P}})
    iberica::AddToPool({entry});
}

// The whole nickname must match here, not a part of it. A force without a nickname, or with
// another one, gets an empty list.
std::vector<int> PeninsulaWar::ForceSetUpHexes(const LandForce& force) const {
  if (force.nickName && *force.nickName == "Valencia")
    return {1012, 1013, 1014, 912, 913, 914, 811, 812, 712, 713, 714, 612, 613};
  return {};
}

void PeninsulaWar::InitAlignmentScenario() {
  // The reset comes before the additions, and France, Spain and England have their sides before
  // the minor nations enter.
  Nation::ResetAlignment();
  Nation::AddNationsToSide({FR}, SideType::ProFrench);
  Nation::AddNationsToSide({SP, EN}, SideType::AntiFrench);
  using N = NationType;
  // Of the fourteen nations in the list Portugal alone goes to the anti-French side; the other
  // thirteen join France. Nations the game does not know are skipped, and false keeps these
  // entries out of the log.
  for (N type : {N::Ba, N::Wu, N::Rc, N::It, N::Na, N::Sw, N::Sa, N::Pt, N::Sz, N::Ho, N::He, N::We, N::Br, N::Po})
    if (auto nation = GD::GetNation(type))
      nation->EnterWarOnSide(type == N::Pt ? SideType::AntiFrench : SideType::ProFrench, false);
}

std::string PeninsulaWar::SpecialRulesSummaryText() {
  // The lambda yields a string, which lets the literals around it be joined with +. A section is a
  // bold heading, a line break and its text, with a blank line after it, the last section
  // included.
  auto K = [](const char* key) { return L::Str(key); };
  return "<b>" + K("Scenario_SpecialRules_Supply") + "</b>\n" + K("Scenario_PeninsulaWar_SpecialRules_Supply") +
         "\n\n<b>" + K("Scenario_SpecialRules_MovementRestriction") + "</b>\n" +
         K("Scenario_PeninsulaWar_SpecialRules_Movement") + "\n\n<b>" +
         K("Scenario_PeninsulaWar_SpecialRules_Gibraltar") + "</b>\n" +
         K("Scenario_PeninsulaWar_SpecialRules_Gibraltar_Description") + "\n\n<b>" +
         K("Scenario_SpecialRules_Replacements") + "</b>\n" + K("Scenario_SpecialRules_Replacements_Description") +
         "\n" + K("Scenario_PeninsulaWar_SpecialRules_Replacement") + "\n\n<b>" +
         K("Scenario_SpecialRules_Withdrawal") + "</b>\n" + K("Scenario_PeninsulaWar_SpecialRules_Withdrawal") + "\n\n";
}
