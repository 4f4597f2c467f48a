// The computer's scripted moves of 1814 and its own set-up: the allied holds of the first month and
// the English landings, the French opening on the Spanish border and in Italy, the fall-back on
// Paris and the defence of the Pyrenees, and the re-placing and splitting of the nicknamed armies.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "forces/LandForce.h"
#include "forces/LandForceAI.h"
#include "forces/MoveManager.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "map/HexGrid.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LateFrenchDefence.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonAtBay.h"
#include "sequence/GameSequence.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using ForcePtr = std::shared_ptr<LandForce>;
using early_scenario::PlaceHex;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr NationType EN = NationType::EN;
constexpr int BIARRITZ = 1511;
constexpr int PERPIGNAN = 1517;

using late_french_defence::HeldBy;
using late_french_defence::Turn;

// A fresh list of the side's forces for which `where` holds: the scripts split and move forces, so
// each step walks its own copy.
std::vector<ForcePtr> ForcesWhere(SideType side, const std::function<bool(int)>& where) {
  // SideType::Both lets forces of either side through; the predicate sees just the hex number.
  // Call this again after a step that splits or moves forces, since an older list does not show
  // the new ones.
  std::vector<ForcePtr> forces;
  for (const auto& force : later_war::ForcesInPlay(false))
    if ((side == SideType::Both || force->GetSide() == side) && where(force->hexNumber())) forces.push_back(force);
  return forces;
}
std::vector<ForcePtr> ForcesOn(SideType side, int hex) {
  return ForcesWhere(side, [hex](int at) { return at == hex; });
}

void EndAll(const std::vector<ForcePtr>& forces) {
  for (const auto& force : forces) force->EndMove(false);
}

void MoveAndEnd(const ForcePtr& force, int hex, bool useCache = true) {
  // With no valid target the force stays where it is, but its move still ends, so the rest of the
  // computer's turn does not pick it up as unmoved.
  if (hex >= 1) MoveManager::MoveOnMapByAI(force, hex, useCache);
  force->EndMove(false);
}

bool HoldsEnglish(const LandForce& force) {
  const auto units = force.GetLandUnits();
  // Leaders are among the units looked at, so a force whose only English member is a leader counts
  // too.
  return std::any_of(units.begin(), units.end(), [](const auto& unit) { return unit->nationType() == EN; });
}

int AirDistance(int a, int b) {
  auto grid = GD::map();
  // The -1 for a missing map or an invalid hex can never equal the distances 0 and 1 that the
  // callers test for, so such a force is left out.
  return grid && a >= 1 && b >= 1 ? grid->AirDistance(a, b) : -1;
}

void PlaceAt(const ForcePtr& force, int hex) {
  if (hex < 1) return;
  force->SetHexNumber(hex);
  ForceDisplayManager::Synchronize(force, true);
}

// The task force enters play on its hex as split forces do; one that received nothing is dropped.
void EnterPlay(const ForcePtr& parent, const ForcePtr& task, int hex) {
  if (task->Count() == 0 || hex < 1) return;
  task->ReplicateForce(*parent);
  GD::SetNewForceInPlayInHex(task, hex);
  ForceDisplayManager::Synchronize(task, true);
}

// The force goes to its hex, its units shuffled; walking them from the last to the first, `route`
// names the task force each goes to (0 or 1), or -1 to keep it.
void SplitInTwo(const ForcePtr& force, int hex, int firstHex, int secondHex,
                const std::function<int(const LandUnitPtr&, const LandForce&, const LandForce&)>& route) {
  PlaceAt(force, hex);
  // The shuffle makes it a matter of chance which units of a kind leave, because the routes below
  // fill their quotas in the order of the walk.
  if (auto units = force->landUnits()) units->Shuffle();
  ForcePtr tasks[2] = {std::make_shared<LandForce>(), std::make_shared<LandForce>()};
  auto units = force->GetLandUnits();
  for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
    // The route is asked again for each unit and sees both task forces as filled so far. That is
    // how a rule such as "at most one" can be kept without a counter.
    int to = route(*unit, *tasks[0], *tasks[1]);
    if (to == 0 || to == 1) force->TransferLandUnit(*unit, tasks[to]);
  }
  EnterPlay(force, tasks[0], firstHex);
  EnterPlay(force, tasks[1], secondHex);
  ForceDisplayManager::Synchronize(force, true);
}

int Steps(const std::vector<ForcePtr>& forces) {
  int steps = 0;
  for (const auto& force : forces) steps += force->CombatSteps(false);
  return steps;
}

}  // namespace

// Only high mountain hexes on the French side of the range are watched, and each coalition force
// there is judged by itself. Two steps in one force on a pass raise the alarm, as does a single
// step on a mountain hex other than the two passes; a force without combat steps does not.
bool NapoleonAtBay::IsPyreneesAlarm() {
  auto grid = GD::map();
  if (!grid) return false;
  const auto pyrenees = late_french_defence::FrenchPyrenees();
  for (const auto& force : ForcesWhere(AFR, [&](int hex) {
         return std::find(pyrenees.begin(), pyrenees.end(), hex) != pyrenees.end() &&
                grid->HexHasTerrain(hex, TerrainType::HighMountain);
       })) {
    const int steps = force->CombatSteps(false);
    // A lone step on the two passes is a patrol, not an invasion.
    if (steps == 1 && (force->hexNumber() == 1512 || force->hexNumber() == 1516)) continue;
    if (steps >= 1) return true;
  }
  return false;
}

void NapoleonAtBay::AIScriptedMoves() {
  const SideType computer = GD::AISide();
  if (computer == AFR)
    AlliedScripts();
  else if (computer == PFR)
    FrenchScripts();
}

void NapoleonAtBay::AlliedScripts() {
  // These are hexes where AISetUp places the northern detachments and the Innsbruck one. Ending
  // their moves on turn 1 keeps them there for the month.
  if (Turn() == 1) {
    EndAll(ForcesWhere(SideType::Both, [](int hex) { return hex == 3320 || hex == 3321; }));
    EndAll(ForcesOn(SideType::Both, PlaceHex("Innsbruck")));
  }
  EnglishLandings();
}

// One landing hex is chosen for the whole call, then up to two combat units and one leader are
// shipped to it. Choosing first means that detachments from both departure places go to the same
// hex.
void NapoleonAtBay::EnglishLandings() {
  auto grid = GD::map();
  if (!grid) return;
  std::vector<int> candidates;
  auto add = [&](std::string_view place) {
    if (int hex = PlaceHex(place); hex >= 1) candidates.push_back(hex);
  };
  add("Bremen");
  // Hamburg stands in for Bremen, and San Sebastian for Barcelona, only when the first choice is
  // French. The French-held hex itself is struck out a few lines below.
  if (HeldBy("Bremen", PFR)) add("Hamburg");
  add("Barcelona");
  if (HeldBy("Barcelona", PFR)) add("San Sebastian");
  if (auto france = GD::GetNation(NationType::FR))
    for (int hex : france->PortHexes()) candidates.push_back(hex);
  // Walking from the end keeps the indexes still to be visited valid while entries are erased.
  for (int i = int(candidates.size()) - 1; i >= 0; --i)
    if (grid->ControllingSide(candidates[std::size_t(i)]) == PFR) candidates.erase(candidates.begin() + i);
  // Only a strictly higher score replaces the best below, so among equals the first one wins.
  // Shuffling beforehand makes that choice random.
  ListExtensions::Shuffle(candidates);
  // This force exists only to measure distances for an English C unit; it is not put into play.
  auto measure = std::make_shared<LandForce>();
  measure->AddLandUnit(LandUnit::BuildLandUnit(EN, LandUnitType::C));
  const int paris = PlaceHex("Paris");
  int best = -1;
  int bestScore = -9999;
  for (int hex : candidates) {
    auto owner = grid->OwningNation(hex);
    const NationType nation = owner ? owner->nationType() : NationType::Undefined;
    // The owner's bonus is weighed against the distance to Paris. A French port 4 away scores 6 -
    // 4 = 2, while a Dutch hex 1 away would score 4 - 1 = 3 and be preferred.
    int score = nation == NationType::FR ? 6 : nation == NationType::Ho ? 4 : nation == NationType::Ha ? 2 : 0;
    score -= grid->LandDistance(hex, paris, 10, measure.get());
    if (score > bestScore) {
      best = hex;
      bestScore = score;
    }
  }
  // No candidate is left when the French control them all, and then nobody sails.
  if (best < 1) return;
  // Both allowances are shared by the two departure places, and Barcelona is served first. If it
  // sends two combat units and no leader, London can add one leader and nothing more.
  int combatLeft = 2;
  int leadersLeft = 1;
  for (std::string_view departure : {"Barcelona", "London"}) {
    const int from = PlaceHex(departure);
    if (from < 1) continue;
    std::vector<ForcePtr> english;
    for (const auto& force : ForcesOn(SideType::Both, from))
      if (HoldsEnglish(*force)) english.push_back(force);
    // The loop runs on while either allowance is left, since a later force may hold the leader
    // that earlier ones lacked.
    for (auto force = english.rbegin(); force != english.rend() && (combatLeft > 0 || leadersLeft > 0); ++force) {
      auto shipped = std::make_shared<LandUnitGroup>();
      for (const auto& unit : (*force)->GetLandUnits()) {
        if (unit->nationType() != EN) continue;
        if (std::dynamic_pointer_cast<Leader>(unit)) {
          if (leadersLeft > 0) {
            shipped->Add(unit);
            --leadersLeft;
          }
        } else if (std::dynamic_pointer_cast<CombatLandUnit>(unit) && combatLeft > 0) {
          shipped->Add(unit);
          --combatLeft;
        }
      }
      // A force may hold English units and still have nothing to ship, for example when just its
      // leader is English and the leader's place is taken.
      if (shipped->Count() == 0) continue;
      if (auto detachment = (*force)->DetachSubForce(shipped)) {
        land_force_ai::LogMove(*detachment, best, "Scripted naval move");
        MoveManager::MoveOnMapByAIBySea(detachment, best);
      }
    }
    // The English who stay behind in Barcelona end their move here and so hold the city. The
    // forces are looked up again because the detachments have changed them. Those in London stay
    // free to move.
    if (departure == "Barcelona")
      for (const auto& force : ForcesOn(SideType::Both, from))
        if (HoldsEnglish(*force)) force->EndMove(false);
  }
}

// The script has three stages: the opening on turn 1, then the fall-back on Paris if a trigger is
// met, otherwise a held border on turns 2 and 3. The alarm is read before the opening moves
// anything. The fall-back can follow the opening on turn 1, and from turn 4 it applies on every
// turn.
void NapoleonAtBay::FrenchScripts() {
  const bool alarm = IsPyreneesAlarm();
  const int turn = Turn();
  if (turn == 1) FrenchOpening();
  const int paris = PlaceHex("Paris");
  const int lyon = PlaceHex("Lyon");
  // On turn 5 all earlier objectives turn into Paris. This also redirects the army from Venice,
  // which FrenchOpening had sent towards Lyon.
  if (turn == 5)
    for (const auto& force : later_war::ForcesInPlay(false))
      if (force->objectiveHex >= 1 || force->hexNumber() == lyon) force->objectiveHex = paris;
  const int bayonne = PlaceHex("Bayonne");
  const bool fallBack =
      alarm || turn > 3 || HeldBy("Toulouse", AFR) || HeldBy("Nevers", AFR) || HeldBy("Bordeaux", AFR);
  if (fallBack) {
    // These forces leave a garrison and get Paris as their objective, but their move is not ended,
    // so they can still march this turn.
    for (const auto& force : ForcesOn(PFR, bayonne)) {
      force->objectiveHex = paris;
      land_force_ai::AIDetachGarrison(*force);
    }
    for (const auto& force : ForcesOn(PFR, BIARRITZ)) {
      force->objectiveHex = paris;
      // The need is asked anew for each force. While Bayonne still wants troops, the force passes
      // through the city and drops a garrison before it goes on to 1913; otherwise it marches
      // there directly.
      if (AIGarrisonNeedAtHex("Bayonne") > 0) {
        MoveManager::MoveOnMapByAI(force, bayonne, true);
        land_force_ai::AIDetachGarrison(*force);
      }
      MoveAndEnd(force, 1913);
    }
    const auto sudOuest = late_french_defence::FrenchSouthWest();
    for (const auto& force :
         ForcesWhere(PFR, [&](int hex) { return std::find(sudOuest.begin(), sudOuest.end(), hex) != sudOuest.end(); }))
      force->objectiveHex = paris;
    return;
  }
  // A calm turn 1 stops here, because the opening has already given the border forces their moves.
  if (turn != 2 && turn != 3) return;
  EndAll(ForcesWhere(PFR, [bayonne](int hex) { return hex == bayonne || hex == BIARRITZ; }));
  // Coalition steps on the hex itself count as an attack; enemies merely next to it do not.
  const bool perpignanAttacked = Steps(ForcesOn(AFR, PERPIGNAN)) >= 1;
  const int toulouse = PlaceHex("Toulouse");
  for (const auto& force : ForcesWhere(PFR, [](int hex) {
         // Forces on the hex or next to it act together: all withdraw to Toulouse if it is
         // attacked, or all stand still if not.
         int distance = AirDistance(hex, PERPIGNAN);
         return distance == 0 || distance == 1;
       })) {
    if (perpignanAttacked)
      MoveAndEnd(force, toulouse);
    else
      force->EndMove(false);
  }
  EndAll(ForcesOn(PFR, toulouse));
}

void NapoleonAtBay::FrenchOpening() {
  const int bayonne = PlaceHex("Bayonne");
  // The cavalry is split off first, and the loop below fetches the forces again so that the new
  // detachments march to Biarritz as well.
  for (const auto& force : ForcesOn(PFR, bayonne)) land_force_ai::AIDetachCavalery(*force);
  auto rearguard = std::make_shared<LandForce>();
  for (const auto& force : ForcesOn(PFR, bayonne)) {
    // The strength is measured again before each transfer, so the force gives up infantry until it
    // falls below 11 steps. With one-step units, a force of 13 hands over three and marches with
    // 10.
    for (const auto& unit : force->GetLandUnits())
      if (unit->IsInfantry() && force->CombatSteps(false) >= 11) force->TransferLandUnit(unit, rearguard);
    MoveAndEnd(force, BIARRITZ);
  }
  // The rearguard holds Bayonne only when Soult had infantry to spare: no empty force enters play.
  if (rearguard->Count() > 0 && bayonne >= 1) {
    // The rearguard's move is ended before it enters play, so it stays in Bayonne.
    rearguard->EndMove(false);
    GD::SetNewForceInPlayInHex(rearguard, bayonne);
    ForceDisplayManager::Synchronize(rearguard, true);
  }
  const int barcelona = PlaceHex("Barcelona");
  auto nearBarcelona = [barcelona](int hex) { return AirDistance(hex, barcelona) == 1; };
  // Splitting off the cavalry first lets the two arms part: in the next loop forces with cavalry
  // steps go to 1617 and the rest to Perpignan.
  for (const auto& force : ForcesWhere(PFR, nearBarcelona)) land_force_ai::AIDetachCavalery(*force);
  for (const auto& force : ForcesWhere(PFR, nearBarcelona))
    MoveAndEnd(force, force->CavalrySteps(false) >= 1 ? 1617 : PERPIGNAN);
  const int lyon = PlaceHex("Lyon");
  for (const auto& force : ForcesOn(PFR, PlaceHex("Venice"))) {
    MoveAndEnd(force, PlaceHex("Milan"), false);
    // The objective outlasts this turn: AIStrategicMove_DestinationHexes returns it as the sole
    // goal until the scripts change it.
    force->objectiveHex = lyon;
  }
}

// Armies are found by nickname. A force of the other side, one without a nickname or one whose
// nickname is not listed keeps the place it was given before.
void NapoleonAtBay::AISetUp(SideType side) {
  for (const auto& force : later_war::ForcesInPlay(false)) {
    if (force->GetSide() != side || !force->nickName) continue;
    const std::string nick = *force->nickName;
    if (nick == "Amsterdam2") {
      PlaceAt(force, 3320);
    } else if (nick == "Amsterdam1") {
      // Only English troops leave with the second detachment; a Prussian corps gives it none.
      SplitInTwo(force, 3320, 3219, 3321, [](const LandUnitPtr& unit, const LandForce& first, const LandForce& second) {
        // The first L unit met in the shuffled order goes to 3219. Once that task force has a
        // member, further L units do not join it.
        if (unit->type() == LandUnitType::L && first.Count() == 0) return 0;
        const bool englishFoot =
            unit->nationType() == EN && (unit->type() == LandUnitType::I || std::dynamic_pointer_cast<Leader>(unit));
        // Up to three English infantry units or leaders go to 3321: the test still passes with two
        // aboard and fails with three.
        if (englishFoot && second.Count() <= 2) return 1;
        return -1;
      });
    } else if (nick == "Coblenz") {
      PlaceAt(force, 3222);
    } else if (nick == "Frankfurt1") {
      PlaceAt(force, 3023);
    } else if (nick == "Frankfurt2") {
      PlaceAt(force, 2924);
    } else if (nick == "Frankfurt3") {
      PlaceAt(force, 2824);
    } else if (nick == "Munich1") {
      PlaceAt(force, 2524);
    } else if (nick == "Munich2") {
      SplitInTwo(force, PlaceHex("Munich"), PlaceHex("Ansbach"), PlaceHex("Innsbruck"),
                 [](const LandUnitPtr& unit, const LandForce&, const LandForce& innsbruck) {
                   if (auto leader = std::dynamic_pointer_cast<Leader>(unit)) {
                     // Wittgenstein goes to Innsbruck and Barclay to Ansbach; other leaders stay
                     // in Munich.
                     if (leader->leaderName == LeaderName::Wittgenstein) return 1;
                     return leader->leaderName == LeaderName::Barclay ? 0 : -1;
                   }
                   if (!unit->IsCombat()) return -1;
                   // The die favours Innsbruck while it is weak. With no steps there each roll
                   // sends the unit to it, with 3 steps a roll of 4 to 6 does, and with 6 none
                   // can. The others go to Ansbach, so no combat unit is kept in Munich.
                   return DiceUtil::DX(6) > innsbruck.CombatSteps(false) ? 1 : 0;
                 });
    }
  }
}
