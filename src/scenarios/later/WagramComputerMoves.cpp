// The computer opponent's moves in 1809: both sides' opening orders, the Dutch leader's march, the
// English expedition from London and Walcherin, the destinations of its strategic moves and of its
// leaders, the advance from Walcherin and the withdrawal of the Poles towards their own country.
#include <algorithm>
#include <string_view>
#include <vector>

#include "ai/AIMoveManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveManager.h"
#include "forces/MoveOption.h"
#include "infra/CollectionUtil.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "infra/LogUtil.h"
#include "operations/LandBattle.h"
#include "scenario/Hedgehog.h"
#include "scenarios/later/CampaignInRussiaComputerSupport.h"
#include "scenarios/later/Wagram.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

using namespace russia_computer;

namespace {

using ForcePtr = std::shared_ptr<LandForce>;
using U = LandUnitType;
constexpr NationType AU = NationType::AU;
constexpr NationType EN = NationType::EN;
constexpr NationType Po = NationType::Po;

int Month() {
  auto sequence = GD::GameSequence();
  // Without a sequence the month is 0, which fails every month test in this file.
  return sequence ? sequence->month : 0;
}

// The computer's own forces on the hex, in the game's order; the other side's are not its to move.
std::vector<ForcePtr> ForcesOn(int hex) {
  std::vector<ForcePtr> forces;
  if (hex < 1) return forces;
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->hexNumber() == hex && force->GetSide() == Computer()) forces.push_back(force);
  return forces;
}
// Null when the computer has no force there; the opening orders use that to skip a hex the set-up
// left empty.
ForcePtr FirstOn(int hex) {
  auto forces = ForcesOn(hex);
  return forces.empty() ? nullptr : forces.front();
}
int StepsOf(const std::vector<ForcePtr>& forces) {
  int steps = 0;
  for (const auto& force : forces) steps += force->CombatSteps(false);
  return steps;
}

// Returns the first match in the game's order, or null. The side is checked, so an enemy force
// with the same nickname is never picked up.
ForcePtr Nicknamed(std::string_view nick) {
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->GetSide() == Computer() && force->nickName && *force->nickName == nick) return force;
  return nullptr;
}

// Unlike the two searches above, this does not check the side; the caller has to name a leader of
// its own.
ForcePtr ForceOfLeader(LeaderName name) {
  auto leader = GD::FindLeader(name);
  return leader ? leader->FindForce() : nullptr;
}

// The units to detach: leaders by name, then as many units of the nation and type as asked, never
// fewer than none.
std::shared_ptr<LandUnitGroup> Units(std::vector<LeaderName> leaders, NationType nation = AU, U type = U::I,
                                     int count = 0) {
  // The units built here are new objects that describe what is wanted by name, nation and type.
  // Detach hands them to the force, which gives up its own units for them.
  auto units = std::make_shared<LandUnitGroup>();
  for (LeaderName leader : leaders) units->Add(std::make_shared<Leader>(leader));
  for (int i = 0; i < count; ++i) units->Add(LandUnit::BuildLandUnit(nation, type));
  return units;
}

// The detachment taken from the force, or none when the force held no such unit; the force may
// have been given fewer units than asked.
ForcePtr Detach(const ForcePtr& force, const std::shared_ptr<LandUnitGroup>& units) {
  // A null force gives a null detachment, and Move and End accept null in turn, so the three can
  // be nested without checks between them.
  if (!force || units->Count() == 0) return nullptr;
  auto detached = force->DetachSubForce(units);
  return detached && detached->Count() > 0 ? detached : nullptr;
}

// A move the force cannot make leaves it where it stands.
void Move(const ForcePtr& force, int hex) {
  if (force && hex >= 1) MoveManager::MoveOnMapByAI(force, hex, true);
}
void End(const ForcePtr& force, bool includingLeaders = false) {
  if (force) force->EndMove(includingLeaders);
}

bool HoldsNation(const LandForce& force, NationType nation) {
  for (const auto& unit : force.GetLandUnits())
    if (unit && unit->nationType() == nation) return true;
  return false;
}

bool IsIn(const std::vector<int>& hexes, int hex) { return std::find(hexes.begin(), hexes.end(), hex) != hexes.end(); }

}  // namespace

void Wagram::AIScriptedMoves() {
  const int turn = Turn();
  if (Computer() == PFR) {
    if (turn == 1) ProFrenchOpening();
    if (turn == 2) {
      // The force is looked up before the order, and the leader takes one Dutch infantry unit
      // along if the force has one.
      auto force = ForceOfLeader(LeaderName::Lambda_Ho);
      Move(Detach(force, Units({LeaderName::Lambda_Ho}, NationType::Ho, U::I, 1)), HexOf("Antwerp"));
    }
  } else if (Computer() == AFR) {
    // The expedition is considered on every turn after the first from July 1809, the month in
    // which TurnReinforcement brings the English to Walcherin.
    if (turn == 1)
      AntiFrenchOpening();
    else if (auto sequence = GD::GameSequence(); sequence && sequence->year == 1809 && sequence->month >= 7)
      EnglishExpedition();
  }
}

void Wagram::ProFrenchOpening() {
  // This leader is split off before Napoleon's force moves; if the two stand together, he would
  // otherwise be carried along to 2626.
  auto strasbourg = Detach(ForceOfLeader(LeaderName::Lambda_FR_A), Units({LeaderName::Lambda_FR_A}));
  Move(ForceOfLeader(LeaderName::Napoleon), 2626);
  Move(strasbourg, HexOf("Strasbourg"));
  auto bavarian = Detach(ForceOfLeader(LeaderName::Lambda_FR_B), Units({LeaderName::Lambda_FR_B}));
  auto massenaForce = ForceOfLeader(LeaderName::Massena);
  // The hex is noted before Massena leaves, because the other leader is to take his place there.
  // If Massena has no force it is -1, and Move then does nothing.
  const int left = massenaForce ? massenaForce->hexNumber() : -1;
  Move(Detach(massenaForce, Units({LeaderName::Massena})), HexOf("Munich"));
  Move(bavarian, left);
  // The French corps may not march in the first month: nothing more moves in this phase.
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->GetSide() == PFR) force->EndMove(true);
}

// The Austrian opening, written for the hexes AISetUp uses: each order looks for a force on a
// set-up hex and is skipped when none stands there.
void Wagram::AntiFrenchOpening() {
  const int posen = HexOf("Posen");
  // Hex 3034 is where AISetUp puts up to two cavalry units from Charles's army. With the Poland
  // option played they get no order here.
  if (auto poland = FirstOn(3034); poland && !IsOptionPlayed(OptionType::Wagram_Poland)) {
    auto riders = Detach(poland, Units({}, AU, U::C, 1));
    Move(riders, posen);
    End(riders);
    // One cavalry unit tries for Posen first. If none could be split off or it fell short, the
    // rest of the force goes itself; if it arrived, the rest keeps its place and its move.
    if (!riders || riders->hexNumber() != posen) {
      Move(poland, posen);
      End(poland);
    }
  }
  End(Nicknamed("Prague"));
  // These are the detachments AISetUp makes for the Saxony plan; they close up on 3029, the hex of
  // the Prague army.
  for (int from : {2730, 2931})
    if (auto force = FirstOn(from)) {
      Move(force, 3029);
      End(force);
    }
  if (auto hungary = FirstOn(2131)) {
    // One force makes two marches, so End comes only after the second. The units split off between
    // them stay on the hex reached by the first march, which need not be Trieste if the way was
    // barred.
    Move(hungary, HexOf("Trieste"));
    Detach(hungary, Units({}, AU, U::L, 2));
    Move(hungary, HexOf("Budapest"));
    End(hungary);
  }
  if (auto vienna = FirstOn(HexOf("Vienna"))) {
    // AISetUp may already have placed a detachment on 2530. Above 2 steps there, the Vienna force
    // goes next door to 2531; the two hexes form the first zone in Hedgehogs.
    Move(vienna, StepsOn(2530) > 2 ? 2531 : 2530);
    End(vienna);
  }
  auto john = Nicknamed("John");
  // CharlesOpening gives John's army its orders when Italy is not in force. This test keeps the
  // army from being moved by both methods.
  if (john && AIHasStrategy(AIStrategy::Italy) && john->hexNumber() == 2230) {
    // The army drops one unit of type L on 2230 and another after the march to 2229, then goes on
    // to 2028 with the rest.
    Detach(john, Units({}, AU, U::L, 1));
    Move(john, 2229);
    Detach(john, Units({}, AU, U::L, 1));
    Move(john, 2028);
    End(john);
  }
  CharlesOpening();
}

void Wagram::CharlesOpening() {
  auto charles = Nicknamed("Charles");
  if (!charles) return;
  if (AIHasStrategy(AIStrategy::DefensiveLine)) {
    // Louis leaves first because Hiller's share below is measured on what Charles has left.
    auto louis = Detach(charles, Units({LeaderName::Louis}, AU, U::I, 3));
    Move(louis, 2728);
    End(louis);
    // Hiller is asked to keep what Charles has above 10 steps. With 21 steps left after Louis's
    // departure he asks for 11 infantry units; at 10 or fewer he asks for none and is split off
    // alone. His detachment stays put while Charles marches on to 2729.
    End(Detach(charles, Units({LeaderName::Hiller}, AU, U::I, std::max(0, charles->CombatSteps(false) - 10))));
    Move(charles, 2729);
  } else {
    const int ratisbon = HexOf("Ratisbon");
    // An empty Ratisbon is the goal; if anything is counted there, the columns make for 2628
    // instead.
    const int d = StepsOn(ratisbon) == 0 ? ratisbon : 2628;
    const int v = StepsOn(HexOf("Munich"));
    // Taken before any detachment leaves, so the sum for the screen below starts from the full
    // army.
    const int c = charles->CombatSteps(false);
    if (!AIHasStrategy(AIStrategy::Italy)) {
      // Without John's army the screen is measured on Charles's own steps.
      auto john = Nicknamed("John");
      const int j = john ? john->CombatSteps(false) : 0;
      Move(john, 2528);
      // The screen is what Charles and John have together beyond four times the steps at Munich
      // plus 4. With 20 and 6 steps against 4 at Munich it is 26 - 16 - 4 = 6; against 6 at Munich
      // the sum is -2 and is raised to 0. The upper bound is Charles's own infantry, since John's
      // units cannot be taken from him.
      const int infantry = std::clamp(c + j - 4 * v - 4, 0, charles->CombatSteps(U::I, false));
      auto screen = Units({}, AU, U::I, infantry);
      // One cavalry unit is always asked for, so the group is not empty even when the infantry
      // count is 0.
      screen->Add(LandUnit::BuildLandUnit(AU, U::C));
      End(Detach(charles, screen));
      if (john) {
        Move(john, d);
        // The army itself stops at the goal; the leader John is split off from it and returns to
        // 2528, where Charles arrives at the end.
        Move(Detach(john, Units({LeaderName::John})), 2528);
        End(john);
      }
    }
    auto louis = Detach(charles, Units({LeaderName::Louis}, AU, U::I, 3));
    Move(louis, d);
    End(louis);
    // Hiller's detachment gets no march order and holds the hex that Charles leaves.
    End(Detach(charles, Units({LeaderName::Hiller}, AU, U::I, 10)));
    Move(charles, 2528);
  }
  End(charles);
}

void Wagram::EnglishExpedition() {
  const int london = HexOf("London");
  const int walcherin = HexOf("Walcherin");
  const int antwerp = HexOf("Antwerp");
  const int amsterdam = HexOf("Amsterdam");
  std::vector<int> landings;
  for (int city : {antwerp, amsterdam})
    if (Controls(AFR, city)) landings.push_back(city);
  // The fleet sails only to a city the coalition already controls; with neither in its hands the
  // force in London is given no order here.
  if (auto fleet = FirstOn(london); fleet && !landings.empty()) {
    MoveManager::MoveOnMapByAIBySea(fleet, CollectionUtil::RandomItem(landings));
    End(fleet);
  }
  // Read after the London move, so the list shows the island as it is now.
  const auto onIsland = ForcesOn(walcherin);
  if (onIsland.empty()) return;
  const ForcePtr first = onIsland.front();
  std::vector<int> open, targets;
  for (int city : {antwerp, amsterdam}) {
    // A city without pro-French steps is open whoever controls it. An occupied one becomes a
    // target only if the French side controls it; otherwise it is in neither list.
    if (StepsOn(city, PFR) == 0)
      open.push_back(city);
    else if (Controls(PFR, city))
      targets.push_back(city);
  }
  ListExtensions::Shuffle(open);
  ListExtensions::Shuffle(targets);
  // With both cities open and 2 or more steps on the island, one English combat unit is sent to
  // one city and the first force to the other. The shuffle above decides which city gets which.
  if (open.size() == 2 && StepsOf(onIsland) >= 2) {
    LandUnitPtr english;
    for (const auto& force : onIsland)
      for (const auto& unit : force->GetLandUnits())
        if (!english && unit->IsCombat() && unit->nationType() == EN) english = unit;
    if (english) {
      auto units = std::make_shared<LandUnitGroup>();
      units->Add(english);
      MoveManager::MoveOnMapByAIBySea(Detach(first, units), open[1]);
    }
    MoveManager::MoveOnMapByAIBySea(first, open[0]);
    return;
  }
  // Also reached when both cities are open but the island has fewer than 2 steps: the first force
  // then takes whichever the shuffle put in front.
  if (!open.empty()) {
    MoveManager::MoveOnMapByAIBySea(first, open[0]);
    End(first);
    return;
  }
  End(first);
  std::vector<int> weighted;
  for (int city : targets) {
    const int held = StepsOn(city, PFR);
    // Weak garrisons are put in the list more often. With 2 steps at Antwerp and 5 at Amsterdam
    // the list holds Antwerp four times and Amsterdam once, so Antwerp is drawn four times in
    // five. A garrison of 0 cannot occur here, as that city would be open.
    weighted.insert(weighted.end(), std::size_t(held <= 2 ? 4 : held <= 4 ? 2 : 1), city);
  }
  // Neither city is the enemy's to take: there is nothing to attack.
  if (weighted.empty()) return;
  ListExtensions::Shuffle(weighted);
  LandForceGroup attackers;
  for (const auto& force : onIsland) attackers.Add(force);
  // The attack is only entered in the computer's plans here. AIAdvanceAfterCombat has its own
  // branch for a battle fought from Walcherin.
  AIMoveManager::AddLandAttack(std::make_shared<SimulatedLandBattle>(attackers, weighted.front(), AFR));
}

std::vector<int> Wagram::AIStrategicMove_DestinationHexes(const LandForce& force) const {
  const int p = TurnsLeft(PFR);
  const int month = Month();
  const int hex = force.hexNumber();
  std::vector<int> hexes;
  if (force.GetSide() == PFR) {
    // From July a force in Paris gets a single goal, and none of the lists below is considered.
    if (hex == HexOf("Paris") && month >= 7) return {HexOf(month <= 8 ? "Amsterdam" : "Cassel")};
    hexes = VictoryCities();
    if (!AlliancePhaseDeleted())
      for (NationType type : {AU, NationType::FR, NationType::It, NationType::Sw, NationType::Ho, NationType::We,
                              NationType::Sa, NationType::Ba, Po})
        if (auto nation = GD::GetNation(type))
          for (int city : nation->MajorCities()) hexes.push_back(city);
    auto grid = GD::map();
    const int innsbruck = HexOf("Innsbruck");
    // Cities already held are dropped, and so is Innsbruck when it is 5 or more away by land. The
    // distance search takes a non-const force, hence the cast.
    std::erase_if(hexes, [&](int city) {
      if (Controls(PFR, city)) return true;
      return city == innsbruck && grid && grid->LandDistance(hex, innsbruck, 5, const_cast<LandForce*>(&force)) >= 5;
    });
    // This must follow the pruning above: Polish cities count as goals even when the French side
    // holds them, and would be struck out if added earlier. It applies to forces with Polish units
    // within 6 hexes of Warsaw.
    if (grid && HoldsNation(force, Po) && grid->AirDistance(hex, HexOf("Warsaw")) <= 6)
      if (auto poland = GD::GetNation(Po))
        for (int city : poland->CityHexes())
          if (!Controls(AFR, city)) hexes.push_back(city);
    if (grid)
      for (const auto& attack : AIMoveManager::LandAttacks()) {
        if (!attack || IsIn(hexes, attack->attackHexNumber)) continue;
        // The steps of both sides within one hex of either end of the attack are added up, each
        // force once. From 10 steps on, the battle is big enough to draw reinforcements to its
        // starting hex.
        int steps = 0;
        for (const auto& other : later_war::ForcesInPlay(false))
          if (grid->AirDistance(other->hexNumber(), attack->defenseHexNumber) <= 1 ||
              grid->AirDistance(other->hexNumber(), attack->attackHexNumber) <= 1)
            steps += other->CombatSteps(false);
        if (steps >= 10) hexes.push_back(attack->attackHexNumber);
      }
  }
  auto main = force.MainNation();
  // A force without a main nation matches none of the branches below and keeps the list as built
  // so far, which is empty for the coalition.
  const NationType nation = main ? main->nationType() : NationType::Undefined;
  if (nation == NationType::RU) {
    // Russia can be on either side. Vienna is added to the French list if it fights for France and
    // is the only goal if it fights for the coalition.
    hexes.push_back(HexOf("Vienna"));
  } else if (nation == NationType::PR) {
    // The Prussian list replaces everything before it: Berlin until the coalition controls it, and
    // Cassel and Prague from then on.
    hexes = Controls(AFR, HexOf("Berlin")) ? std::vector<int>{HexOf("Cassel"), HexOf("Prague")}
                                           : std::vector<int>{HexOf("Berlin")};
  } else if (nation == EN) {
    hexes.clear();
    // The English get a goal only with exactly two French turns left and a foothold in Amsterdam
    // or Antwerp; at other times the list stays empty.
    if (p == 2 && (Controls(AFR, HexOf("Amsterdam")) || Controls(AFR, HexOf("Antwerp")))) hexes = {HexOf("Cassel")};
  } else if (nation == AU) {
    hexes.clear();
    for (std::string_view place : AIHasStrategy(AIStrategy::Attack)
                                      ? std::vector<std::string_view>{"Munich", "Prague", "Innsbruck", "Milan", "Posen"}
                                      : std::vector<std::string_view>{"Prague", "Vienna"})
      hexes.push_back(HexOf(place));
    for (int zone : Hedgehog::AllHexes(AIMoveManager::Hedgehogs())) hexes.push_back(zone);
  }
  return hexes;
}

int Wagram::AILeaderStrategicMoveDestination(const Leader& leader) const {
  auto force = leader.FindForce();
  if (!force) return -1;
  auto sequence = GD::GameSequence();
  // Giving the leader's present hex as the destination keeps him with his force on the first turn,
  // so the opening moves find him there.
  if (sequence && sequence->IsFirstTurn() && leader.GetSide() == AFR && !leader.IsLambda()) return force->hexNumber();
  if (leader.GetSide() == PFR && leader.nationType() == NationType::Ho) {
    if (Month() == 5) return HexOf("Antwerp");
    if (Month() == 6) return HexOf("Paris");
  }
  return -1;
}

void Wagram::AIAdvanceAfterCombat(const LandBattle* battle) {
  if (!battle) return;
  // Only attacks launched from Walcherin are handled here; the rest take the general course.
  if (battle->attackHexNumber != HexOf("Walcherin")) {
    HistoricalScenario::AIAdvanceAfterCombat(battle);
    return;
  }
  LogUtil::LogMessage("AI Advance after combat begin");
  LandForceGroup forces = battle->CommittedForces(Computer());
  forces.Shuffle();
  for (int i = forces.Count() - 1; i >= 0; --i) {
    auto force = forces[i];
    // The right to advance and the options are asked anew for each force, so an advance just made
    // counts for the next one. The shuffle above makes it random who goes first.
    if (force && force->MayAdvanceAfterCombat(true) && !force->AdvanceAfterCombatOptions().empty())
      MoveManager::AdvanceAfterCombat(force, battle->defenseHexNumber);
  }
  LogUtil::LogMessage("AI Advance after combat end");
}

void Wagram::AIWithdrawal(const LandBattle& battle) {
  if (Computer() != PFR) return;
  auto grid = GD::map();
  if (!grid) return;
  // Poland of 1809 is the Grand Duchy of Warsaw: its territory is the Duchy's.
  auto duchy = GD::GetNation(Po);
  const int warsaw = HexOf("Warsaw");
  const int thorn = HexOf("Thorn");
  for (const auto& force : battle.CommittedForces(PFR)) {
    if (!force || !HoldsNation(*force, Po)) continue;
    const int hex = force->hexNumber();
    // The fallback goal, kept when neither Warsaw nor Thorn qualifies. Those two are goals only
    // while the coalition holds them and the force is not already there.
    int aim = HexOf("Königsberg");
    if (Controls(AFR, warsaw) && hex != warsaw)
      aim = warsaw;
    else if (Controls(AFR, thorn) && hex != thorn &&
             (IsOptionPlayed(OptionType::Wagram_Poland) || Controls(PFR, HexOf("Posen"))))
      aim = thorn;
    int best = -999;
    int bestHex = -1;
    for (const auto& option : force->WithdrawalOptions()) {
      if (!option) continue;
      // Ground inside the duchy is worth ten hexes of distance. A duchy hex 3 away from the goal
      // scores 7 and beats a hex outside it 1 away, which scores -1.
      const int score = (duchy && duchy->TerritoryContains(option->hex) ? 10 : 0) - grid->AirDistance(option->hex, aim);
      if (score > best) {
        best = score;
        // On a tie the later option wins half the time, so the choice does not always fall on the
        // first in the list.
        bestHex = option->hex;
      } else if (score == best && DiceUtil::DX(2) == 1) {
        bestHex = option->hex;
      }
    }
    // A score below 0 sets no preference: that is a hex outside the duchy other than the goal
    // itself, or one inside it more than 10 from the goal. With no options the score stays at
    // -999. The retreat below is carried out in either case.
    if (best >= 0) force->preferredRetreatHex = bestHex;
    MoveManager::RetreatAllForcesFromHex(hex, force, false);
  }
}
