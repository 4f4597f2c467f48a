// The Polish question, answered at the peace of Tilsit: no Poland, the Grand Duchy of Warsaw, the
// Kingdom of Poland or a greater Poland, each with its own order of treaty steps.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "eventlog/LogEvent.h"
#include "map/HexGrid.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using N = NationType;
using U = LandUnitType;

// A row of the force-pool additions: a leader, or units of a nation and type.
struct PoolRow {
  PoolRow(LeaderName name) : leader(name) {}  // NOLINT: a leader reads as a row of the additions
  PoolRow(NationType nationType, LandUnitType unitType, int quantity)
      : nation(nationType), type(unitType), count(quantity) {}
  LeaderName leader = LeaderName::None;
  NationType nation = NationType::Undefined;
  LandUnitType type = LandUnitType::I;
  int count = 0;
};

// One answer: its key and log text, what it hands out, and the letters of its steps in the order
// they run (a key, b Tilsit, c peace, d Poland formed, e pool, f Polish land, g Magdeburg,
// h territories, i expulsion, j England's troops, k log entry).
struct Answer {
  std::string_view key;
  const char* logKey;
  std::vector<PoolRow> pool;
  std::vector<NationType> rebuilt;
  std::vector<NationType> expelledFrom;
  std::string_view order;
};

void AddToPool(const std::vector<PoolRow>& rows) {
  for (const PoolRow& row : rows) {
    if (row.leader != LeaderName::None)
      GD::AddToForcePool(LandUnitPtr(std::make_shared<Leader>(row.leader)));
    else
      GD::AddToForcePool(LandUnit::BuildLandUnits(row.nation, row.type, row.count));
  }
  GD::ApplyTempLossAndForcePool();
}

int CurrentTurn() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->AbsoluteTurn() : 0;
}

}  // namespace

bool TheGrandCampaign::PolishQuestionAnswered() const {
  return HasEvent(GCG_PO_DUCHY) || HasEvent(GCG_PO_NOPOLAND) || HasEvent(GCG_PO_KINGDOM) ||
         HasEvent(GCG_PO_GREATERPOLAND);
}

bool TheGrandCampaign::NoPoland() const { return HasEvent(GCG_PO_NOPOLAND); }

bool TheGrandCampaign::MustAnswerPolishQuestionNow() const {
  if (HasEvent(GCG_TILSIT)) return false;
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  if (!std::dynamic_pointer_cast<AllianceSegment>(segment) || segment->side != SideType::ProFrench) return false;
  return NbTimesMPConqered(N::AU) >= 1 && NbTimesMPConqered(N::PR) >= 1;
}

bool TheGrandCampaign::MayNationFormDuchy(NationType nationType) const {
  return nationType == N::Po && !PolishQuestionAnswered() && MustAnswerPolishQuestionNow();
}

bool TheGrandCampaign::MayNationBeRelegatedToHistory(NationType nationType) const {
  return MayNationFormDuchy(nationType);
}

bool TheGrandCampaign::MayNationFormKingdom(NationType nationType) const {
  if (!MayNationFormDuchy(nationType) || !HasEvent(GCG_TILSIT_DIEROLL)) return false;
  int roll = EventValue(GCG_TILSIT_DIEROLL);
  return roll >= 6 && roll <= 8;
}

bool TheGrandCampaign::MayNationFormGreaterKingdom(NationType nationType) const {
  return MayNationFormDuchy(nationType) && HasEvent(GCG_TILSIT_DIEROLL) && EventValue(GCG_TILSIT_DIEROLL) >= 9;
}

namespace {

void RunAnswer(TheGrandCampaign& campaign, NationType nationType, const Answer& answer) {
  const std::string turn = std::to_string(CurrentTurn());
  auto grid = GD::map();
  for (char step : answer.order) {
    switch (step) {
      case 'a':
        if (nationType == N::Po) campaign.events[std::string(answer.key)] = turn;
        break;
      case 'b':
        campaign.events[std::string(TheGrandCampaign::GCG_TILSIT)] = turn;
        break;
      case 'c':
        // Each reversion runs the alignment reactions, which rebuild Prussia and Russia with the
        // answer's key already in force.
        if (auto prussia = GD::GetNation(N::PR)) prussia->RevertToNeutrality(false);
        if (auto russia = GD::GetNation(N::RU)) {
          russia->RevertToNeutrality(true);
          russia->SetTimedNeutrality(24);
        }
        break;
      case 'd':
        if (auto poland = GD::GetNation(N::Po)) poland->Form(N::Undefined);
        break;
      case 'e':
        AddToPool(answer.pool);
        break;
      case 'f':
        if (auto poland = GD::GetNation(N::Po)) poland->TakeControlOverTerritory(SideType::ProFrench);
        break;
      case 'g':
        if (grid) grid->GetControlWithoutEnemy("Magdeburg", SideType::ProFrench);
        break;
      case 'h':
        for (N type : answer.rebuilt)
          if (auto nation = GD::GetNation(type)) nation->ResetTerritory();
        break;
      case 'i':
        for (N type : answer.expelledFrom)
          if (auto nation = GD::GetNation(type))
            campaign.ExpellEnemyUnitsFromTerritory(nation->Territory(), SideType::ProFrench, 2);
        break;
      case 'j':
        // England sends troops to the continent once the east is at peace.
        AddToPool({{N::EN, U::I, 4}});
        break;
      case 'k': {
        auto entry = std::make_shared<ScenarioLogEvent>();
        entry->side = SideType::Both;
        entry->nationType = N::Po;
        entry->isMajor = true;
        entry->SetMessage(answer.logKey);
        GD::AddLogEvent(entry);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace

void TheGrandCampaign::ReleagateToHistory(NationType nationType) {
  RunAnswer(*this, nationType,
            {GCG_PO_NOPOLAND, "Scenario_GrandCampaign_Log_Poland_No", {}, {N::We, N::PR, N::Ba}, {N::PR}, "abkcghij"});
}

void TheGrandCampaign::FormDuchy(NationType nationType) {
  RunAnswer(*this, nationType,
            {GCG_PO_DUCHY,
             "Scenario_GrandCampaign_Log_Poland_Duchy",
             {{N::Po, U::I, 4}, LeaderName::Poniatowski},
             {N::PR, N::AU, N::We, N::Ba},
             {N::PR},
             "abcdefkghji"});
}

void TheGrandCampaign::FormKingdom(NationType nationType) {
  RunAnswer(*this, nationType,
            {GCG_PO_KINGDOM,
             "Scenario_GrandCampaign_Log_Poland_Kingdom",
             {{N::Po, U::I, 8}, LeaderName::Poniatowski, {N::Po, U::P, 1}, {N::RU, U::I, 4}, {N::PR, U::L, 6}},
             {N::PR, N::RU, N::AU, N::Ba},
             {N::PR, N::Po},
             "abcdefhijk"});
}

void TheGrandCampaign::FormGreaterKingdom(NationType nationType) {
  RunAnswer(*this, nationType,
            {GCG_PO_GREATERPOLAND,
             "Scenario_GrandCampaign_Log_Poland_Greater",
             {{N::Po, U::I, 10},
              LeaderName::Kosciuszko,
              LeaderName::Poniatowski,
              {N::Po, U::P, 2},
              {N::RU, U::I, 4},
              {N::RU, U::GI, 4},
              {N::PR, U::L, 6},
              LeaderName::Gneisenau},
             {N::PR, N::RU, N::AU, N::Ba},
             {N::PR, N::Po},
             "abcdefhijk"});
}
