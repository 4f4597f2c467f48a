// The 1812 computer opponent's strategies: the summer offensive or defence, the autumn outlook once
// France can no longer win, and the Russian alarm over a French march on St. Petersburg.
#include "forces/LandForceGroup.h"
#include "scenarios/later/CampaignInRussiaComputerSupport.h"
#include "scenarios/later/TheCampaignInRussia.h"

using namespace russia_computer;

void TheCampaignInRussia::UpdateAIStrategy() {
  const SideType side = Computer();
  const bool frenchMayWin = Turn() < AISTRATEGY_SWITCHTURN || MaySideWin(PFR);
  if (side == PFR) {
    if (frenchMayWin) {
      AddAIStrategy(AIStrategy::Attack);
      AddAIStrategy(AIStrategy::Win);
    } else {
      AddAIStrategy(AIStrategy::Defense);
      // The plans of the summer are given up for good.
      RemoveAIStrategy(AIStrategy::North);
      RemoveAIStrategy(AIStrategy::Center);
      RemoveAIStrategy(AIStrategy::South);
      AddAIStrategy(AIStrategy::Draw);
    }
    return;
  }
  if (frenchMayWin) {
    AddAIStrategy(AIStrategy::Defense);
    AddAIStrategy(AIStrategy::Draw);
  } else {
    AddAIStrategy(AIStrategy::Attack);
    AddAIStrategy(AIStrategy::Win);
  }
  if (CheckFrenchMoveToStPetersburg())
    AddAIStrategy(AIStrategy::North);
  else
    RemoveAIStrategy(AIStrategy::North);
}

bool TheCampaignInRussia::MaySideWin(SideType side) const {
  if (side == AFR) return false;
  // The first key pair must both be within reach, and one of the second.
  for (const char* place : {"Smolensk", "Warsaw"})
    if (!MaySideGrabObjective(PFR, place, -1)) return false;
  return MaySideGrabObjective(PFR, "Moscow", -1) || MaySideGrabObjective(PFR, "St. Petersburg", -1);
}

bool TheCampaignInRussia::IsMoscowEndangered() const {
  return AIHasStrategy(AIStrategy::Draw) && Controls(PFR, HexOf("Smolensk")) &&
         !MaySideGrabObjective(PFR, "St. Petersburg", -1);
}

bool TheCampaignInRussia::CheckFrenchMoveToStPetersburg() const {
  if (Computer() == PFR) return false;
  const int turn = Turn();
  if (turn >= 5) return MaySideGrabObjective(PFR, "St. Petersburg", -1);
  if (turn != 3 && turn != 4) return false;
  auto grid = GD::map();
  if (!grid) return false;
  const int centre = HexOf(turn == 3 ? "Riga" : "Pskov");
  if (centre < 0) return false;
  LandForceGroup near;
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->GetSide() == PFR && grid->AirDistance(force->hexNumber(), centre) < 4) near.Add(force);
  return near.CombatSteps(NationColor(NationType::FR)) > near.BestPrintedLeaderShip() + 10;
}
