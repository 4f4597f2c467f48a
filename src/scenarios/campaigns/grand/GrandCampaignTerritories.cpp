// The grand campaign's answers to the nations' territory questions, the annexation of Holland and
// who surrenders at a conquest.
#include <memory>
#include <string>

#include "eventlog/LogEvent.h"
#include "map/HexGrid.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace {

using N = NationType;

void LogMajorEvent(const char* key, NationType nationType, SideType readBy = SideType::None) {
  auto entry = std::make_shared<ScenarioLogEvent>();
  entry->side = SideType::Both;
  entry->nationType = nationType;
  entry->isMajor = true;
  entry->readBySide = readBy;
  entry->SetMessage(key);
  GD::AddLogEvent(entry);
}

// A nation that is not found gives NotInPlay, which differs from Unformed, so a test for Unformed
// fails for it.
SideType SideOf(NationType nationType) {
  auto nation = GD::GetNation(nationType);
  return nation ? nation->side : SideType::NotInPlay;
}

bool IsMajor(NationType nationType) {
  auto nation = GD::GetNation(nationType);
  return nation && nation->isMajor;
}

}  // namespace

// Dalmatia and Venetia read the same key and so change hands together; Tirol has a key of its own.
bool TheGrandCampaign::DalmatiaPartOfAustria() const { return !HasEvent(GCG_PRESBURG_VENETIA); }
bool TheGrandCampaign::IsTirolPartOfAustria() const { return !HasEvent(GCG_PRESBURG_TIROL); }
bool TheGrandCampaign::IsVenetiaPartOfAustria() const { return !HasEvent(GCG_PRESBURG_VENETIA); }
bool TheGrandCampaign::GrandDuchyOfPoland() const { return HasEvent(GCG_PO_DUCHY); }
bool TheGrandCampaign::KingdomOfPoland() const { return HasEvent(GCG_PO_KINGDOM); }
bool TheGrandCampaign::GreaterPoland() const { return HasEvent(GCG_PO_GREATERPOLAND); }

// Two conquests of Austria are not enough by themselves: one of the three Polish states must also
// exist. With two conquests and no Polish state, the answer stays true.
bool TheGrandCampaign::IsWesternGaliciaPartOfAustria() const {
  if (NbTimesMPConqered(N::AU) < 2) return true;
  if (GrandDuchyOfPoland() || KingdomOfPoland()) return false;
  return !GreaterPoland();
}

// Unlike the western part, this one is not lost to the duchy. After two conquests with only the
// duchy formed, Western Galicia is gone and Eastern Galicia is still Austrian.
bool TheGrandCampaign::IsEasternGaliciaPartOfAustria() const {
  if (NbTimesMPConqered(N::AU) < 2) return true;
  if (KingdomOfPoland()) return false;
  return !GreaterPoland();
}

// Prussia can lose Magdeburg only when the Polish question ended in neither the kingdom nor the
// greater kingdom; then it keeps the city just as long as N::We is unformed.
bool TheGrandCampaign::IsMagdeburgPartOfPrussia() const {
  if (!PolishQuestionAnswered() || KingdomOfPoland() || GreaterPoland()) return true;
  return SideOf(N::We) == SideType::Unformed;
}

// The side is tested before the annexation key: while France is unconquered, an anti-French
// Holland is not French even if the key is set. Once France has been conquered, the key alone
// decides.
bool TheGrandCampaign::IsHollandPartOfFrance() const {
  if (SideOf(N::Ho) == SideType::AntiFrench && NbTimesMPConqered(N::FR) == 0) return false;
  return HasEvent(AnnexedKey(N::Ho));
}

bool TheGrandCampaign::IsBelgiumPartOfHolland() const {
  return (HasEvent(AnnexedKey(N::Ho)) && SideOf(N::Ho) == SideType::AntiFrench) || NbTimesMPConqered(N::FR) >= 1;
}

bool TheGrandCampaign::IsPiedmontPartOfFrance() const { return NbTimesMPConqered(N::FR) == 0; }
bool TheGrandCampaign::IsRhinelandPartOfFrance() const { return NbTimesMPConqered(N::FR) == 0; }
bool TheGrandCampaign::IsAnsbachPartOfPrussia() const { return !HasEvent(GCG_TILSIT); }
bool TheGrandCampaign::IsWestPrussiaPartOfPrussia() const { return !HasEvent(GCG_PO_GREATERPOLAND); }

// The duchy is tested first, so its answer wins if a later Polish key is set as well.
NationType TheGrandCampaign::ByalstokController() const {
  if (GrandDuchyOfPoland()) return N::RU;
  if (KingdomOfPoland() || GreaterPoland()) return N::Po;
  return N::PR;
}

NationType TheGrandCampaign::SilesiaController() const {
  if (!GreaterPoland()) return N::PR;
  return NbTimesMPConqered(N::AU) < 2 ? N::AU : N::Po;
}

// A missing war record counts as a war not yet over, so Finland stays Swedish.
bool TheGrandCampaign::IsFinlandPartofSweden() const {
  auto war = ForeignWar(ForeignWarType::RussoSwedish);
  return !war || war->status != ForeignWarStatus::Over;
}

void TheGrandCampaign::FormDalmatia() {
  // An Austrian defeat already dated the treaty; the date stays.
  if (!HasEvent(GCG_PRESBURG_VENETIA)) events[std::string(GCG_PRESBURG_VENETIA)] = "ON";
  LogMajorEvent("Scenario_GrandCampaign_Log_DalmatiaFormed", N::It);
}

// Erasing drops a treaty turn as well as a plain "ON", so both Venetia and Dalmatia count as
// Austrian again. Without the key the erase does nothing, but the log entry is still written.
void TheGrandCampaign::UnformDalmatia() {
  events.erase(std::string(GCG_PRESBURG_VENETIA));
  LogMajorEvent("Scenario_GrandCampaign_Log_DalmatiaUnformed", N::It);
}

bool TheGrandCampaign::MayCountryBeAnnexed(NationType nationType, SideType side) const {
  if (nationType != N::Ho || side != SideType::ProFrench) return false;
  auto sequence = GD::GameSequence();
  auto grid = GD::map();
  // The year test makes January 1810 the earliest possible month, and one conquest of France rules
  // annexation out for good.
  if (!sequence || !grid || NbTimesMPConqered(N::FR) > 0 || sequence->GetYearMonth().year <= 1809) return false;
  if (SideOf(N::Ho) != SideType::ProFrench || HasEvent(AnnexedKey(N::Ho))) return false;
  for (const char* city : {"Brussels", "Amsterdam", "Antwerp"})
    if (grid->ControllingSide(city) != SideType::ProFrench) return false;
  return true;
}

// Repeats only the nation, side and already-annexed tests. The date, Holland's alignment and the
// three cities are judged by MayCountryBeAnnexed, which the caller has to ask first.
void TheGrandCampaign::Annex(NationType nationType, SideType side) {
  if (nationType != N::Ho || side != SideType::ProFrench || HasEvent(AnnexedKey(N::Ho))) return;
  auto holland = GD::GetNation(N::Ho);
  auto sequence = GD::GameSequence();
  if (!holland || !sequence) return;
  holland->DestroyAllLandUnitsFromMap(true);
  GD::ApplyTempLossAndForcePool();
  // The pool is emptied before the new units are added; done later, this would also remove the
  // N::Ho units built below.
  holland->RemoveAllUnitsFromForcePool();
  GD::ApplyTempLossAndForcePool();
  GD::AddToForcePool(LandUnit::BuildLandUnits(N::FR, LandUnitType::I, 3));
  for (auto [type, count] : {std::pair{LandUnitType::M, 1}, std::pair{LandUnitType::L, 2},
                             std::pair{LandUnitType::I, 5}, std::pair{LandUnitType::C, 2}})
    GD::AddToForcePool(LandUnit::BuildLandUnits(N::Ho, type, count));
  GD::ApplyTempLossAndForcePool();
  // The key is set before Holland is unformed, so a territory question asked during that step
  // already finds the annexation recorded.
  events[AnnexedKey(N::Ho)] = std::to_string(sequence->AbsoluteTurn());
  LogMajorEvent("Scenario_GrandCampaign_Log_Holland_Annexed", N::Ho, SideType::ProFrench);
  holland->Unform(N::Undefined);
}

bool TheGrandCampaign::DoLandUnitsSurrenderUponConquest(NationType nationType) const {
  if (IsMajor(nationType)) return false;
  return nationType != N::It && nationType != N::Po && nationType != N::Pt;
}

// Italy and Poland are exceptions for land units only: as minors they keep their troops when
// conquered but lose their ships, while N::Pt keeps both.
bool TheGrandCampaign::DoNavalUnitsSurrenderUponConquest(NationType nationType) const {
  return !IsMajor(nationType) && nationType != N::Pt;
}

bool TheGrandCampaign::NoUnitsBuild(NationType nationType, SideType side) const {
  return side == SideType::AntiFrench && (nationType == N::Po || nationType == N::It);
}
