// The 1812 computer side's own set-up: after the fixed order of battle it shifts some armies by
// their nicknames, splits off detachments and rolls where the southern Russian armies stand.
#include <functional>
#include <string>
#include <string_view>

#include "infra/DiceUtil.h"
#include "scenarios/later/CampaignInRussiaComputerSupport.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "state/ForceDisplayManager.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

using namespace russia_computer;

namespace {

using ForcePtr = std::shared_ptr<LandForce>;

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The force stands on the hex from now on; the registry's index follows the hex.
void MoveTo(const ForcePtr& force, int hex) {
  if (hex < 1) return;
  force->SetHexNumber(hex);
  ForceDisplayManager::Synchronize(force, true);
}

// The force goes to its hex and leaves behind, on the detachment hex, the units that `takes`
// chooses walking its units from the last to the first; the detachment enters play as a force of
// its own when it received any unit.
void Split(const ForcePtr& force, int hex, int detachmentHex,
           const std::function<bool(const LandUnitPtr&, const LandForce&)>& takes) {
  MoveTo(force, hex);
  auto detachment = std::make_shared<LandForce>();
  auto units = force->GetLandUnits();
  for (auto unit = units.rbegin(); unit != units.rend(); ++unit)
    if (takes(*unit, *detachment)) force->TransferLandUnit(*unit, detachment);
  if (detachment->Count() == 0 || detachmentHex < 1) {
    // Nothing to leave there: the units chosen, if any, stay with their force.
    for (const auto& unit : detachment->GetLandUnits()) detachment->TransferLandUnit(unit, force);
    return;
  }
  detachment->ReplicateForce(*force);
  GD::SetNewForceInPlayInHex(detachment, detachmentHex);
  ForceDisplayManager::Synchronize(force, true);
  ForceDisplayManager::Synchronize(detachment, true);
}

int LeadersIn(const LandForce& force) { return int(force.Leaders().size()); }

// A roll of 2 giving 1 moves the force to the hex; a 2 moves it there only when some steps already
// stand on the other hex, else it stays.
void RollTowards(const ForcePtr& force, int hex, int companionHex) {
  if (DiceUtil::DX(2) == 1 || StepsOn(companionHex) >= 1) MoveTo(force, hex);
}

}  // namespace

void TheCampaignInRussia::AISetUp(SideType side) {
  for (const auto& force : later_war::ForcesInPlay(false)) {
    if (force->GetSide() != side || !force->nickName || force->nickName->empty()) continue;
    const std::string nick = *force->nickName;
    if (Contains(nick, "Danzig")) {
      MoveTo(force, AIHasStrategy(AIStrategy::North) ? 3836 : HexOf("Danzig"));
    } else if (nick == "Warsaw") {
      MoveTo(force, 3437);
    } else if (nick == "Thorn") {
      force->landUnits()->Shuffle();
      Split(force, 3736, 3636, [](const LandUnitPtr& unit, const LandForce& detachment) {
        if (unit->IsCombat()) return DiceUtil::DX(2) == 1;
        const int leaders = LeadersIn(detachment);
        return leaders == 0 || (leaders == 1 && DiceUtil::DX(2) == 1);
      });
    } else if (Contains(nick, "Vilna")) {
      Split(force, 3842, 3843, [](const LandUnitPtr& unit, const LandForce& detachment) {
        auto leader = std::dynamic_pointer_cast<Leader>(unit);
        if (leader) return leader->leaderName == LeaderName::Constantine;
        return unit->IsInfantry() && detachment.CombatSteps(false) <= 1;
      });
    } else if (Contains(nick, "Pinsk")) {
      Split(force, 3343, HexOf("Pinsk"), [](const LandUnitPtr& unit, const LandForce& detachment) {
        return unit->IsInfantry() && detachment.CombatSteps(false) <= 2;
      });
    } else if (Contains(nick, "Kovno")) {
      MoveTo(force, HexOf("Kovno"));
    } else if (Contains(nick, "Grodno")) {
      MoveTo(force, HexOf("Grodno"));
      if (DiceUtil::DX(3) >= 2)
        MoveTo(force, 3641);
      else
        RollTowards(force, 3441, 3341);
    } else if (Contains(nick, "Brest-Litovsk")) {
      MoveTo(force, HexOf("Brest-Litovsk"));
      RollTowards(force, 3341, 3441);
    }
  }
}
