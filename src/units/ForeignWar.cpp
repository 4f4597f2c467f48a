// The war's own state, its committed units, its journal entries and its saved <ForeignWar> element.
#include "units/ForeignWar.h"

#include <algorithm>

#include "eventlog/DiplomacyLogEvents.h"
#include "infra/LocalizeManager.h"
#include "infra/XmlText.h"
#include "state/GD.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

// Moves a war through its statuses and holds the units committed to it. Prepare leads from Peace
// to InPreparation, Start from either of these to JustStarted, and CleanAtEnd from JustEnded to
// Peace or Over; called in another status, they leave the status as it is. Both groups exist from
// construction on, so the methods use them without a null check. ToXML writes the form that
// ForeignWarXMLParser reads back.
ForeignWar::ForeignWar(ForeignWarType warType)
    : type(warType),
      committedLandUnits(std::make_shared<LandUnitGroup>()),
      committedNavalUnits(std::make_shared<NavalUnitGroup>()) {}

namespace {

// A group added to or taken from itself would change under its own walk: a copy of its list walks instead.
template <class Group>
std::shared_ptr<Group> Detached(const std::shared_ptr<Group>& group, const std::shared_ptr<Group>& own) {
  // Compares pointers: a different group passes through uncopied, even if it holds the same units.
  return group == own ? std::make_shared<Group>(group->ToList()) : group;
}

}  // namespace

void ForeignWar::AddLandUnit(const std::shared_ptr<LandUnit>& unit) { committedLandUnits = committedLandUnits + unit; }

void ForeignWar::AddLandUnits(const std::shared_ptr<LandUnitGroup>& group) {
  committedLandUnits = committedLandUnits + Detached(group, committedLandUnits);
}

void ForeignWar::RemoveLandUnit(const std::shared_ptr<LandUnit>& unit) {
  committedLandUnits = committedLandUnits - unit;
}

void ForeignWar::RemoveLandUnits(const std::shared_ptr<LandUnitGroup>& group) {
  committedLandUnits = committedLandUnits - Detached(group, committedLandUnits);
}

void ForeignWar::AddNavalUnit(const std::shared_ptr<NavalUnit>& unit) {
  committedNavalUnits = committedNavalUnits + unit;
}

void ForeignWar::AddNavalUnits(const std::shared_ptr<NavalUnitGroup>& group) {
  committedNavalUnits = committedNavalUnits + Detached(group, committedNavalUnits);
}

void ForeignWar::RemoveNavalUnit(const std::shared_ptr<NavalUnit>& unit) {
  committedNavalUnits = committedNavalUnits - unit;
}

void ForeignWar::RemoveNavalUnits(const std::shared_ptr<NavalUnitGroup>& group) {
  committedNavalUnits = committedNavalUnits - Detached(group, committedNavalUnits);
}

std::shared_ptr<ForeignWar> ForeignWar::Clone() const {
  auto copy = std::make_shared<ForeignWar>(type);
  copy->status = status;
  copy->remainingTurns = remainingTurns;
  copy->escalation = escalation;
  // Clones replace the constructor's empty groups, so units added to or removed from this war
  // later do not show in the copy.
  copy->committedLandUnits = committedLandUnits->Clone();
  copy->committedNavalUnits = committedNavalUnits->Clone();
  return copy;
}

std::string ForeignWar::DisplayedText() const { return L::Str("ForeignWar_" + EnumName(type)); }

std::string ForeignWar::DisplayedStatus() const {
  std::string text = L::Str("ForeignWar_" + EnumName(status));
  // With 12 months left, a war in preparation shows its status text followed by (12); at 0 the
  // brackets are dropped.
  bool counting = status == ForeignWarStatus::InPreparation || status == ForeignWarStatus::Ongoing;
  if (counting && remainingTurns >= 1) text += " (" + std::to_string(remainingTurns) + ")";
  return text;
}

NationType ForeignWar::MajorNationInvolved() const {
  switch (type) {
    case ForeignWarType::IrishRebellion:
    case ForeignWarType::American:
      return NationType::EN;
    case ForeignWarType::RussoSwedish:
    case ForeignWarType::TurkoRussian:
      return NationType::RU;
    // A type without a case answers Undefined, so a new war needs one here and in
    // OtherNationInvolved to name its nations.
    default:
      return NationType::Undefined;
  }
}

NationType ForeignWar::OtherNationInvolved() const {
  switch (type) {
    case ForeignWarType::IrishRebellion:
      return NationType::Ei;
    case ForeignWarType::RussoSwedish:
      return NationType::Sw;
    case ForeignWarType::TurkoRussian:
      return NationType::TU;
    case ForeignWarType::American:
      return NationType::Us;
    default:
      return NationType::Undefined;
  }
}

bool ForeignWar::MayNationSupportTheWarWithProduction(NationType nationType) const {
  // EN gets false even for the two wars in which it is the major nation.
  return nationType == NationType::RU && (type == ForeignWarType::RussoSwedish || type == ForeignWarType::TurkoRussian);
}

void ForeignWar::Prepare() {
  if (status != ForeignWarStatus::Peace) return;
  status = ForeignWarStatus::InPreparation;
  remainingTurns = kPreparationTurns;
}

void ForeignWar::Start() {
  // Stands before the status check, so a call during an Ongoing war still sets escalation to 0.
  escalation = 0;
  if (status == ForeignWarStatus::Peace || status == ForeignWarStatus::InPreparation)
    status = ForeignWarStatus::JustStarted;
}

// The floor lifts a negative count: -3 becomes 0, while 2 becomes 3. MayEscalate is not asked
// here.
void ForeignWar::Escalate() { escalation = std::max(escalation + 1, 0); }

void ForeignWar::FreeUnits() {
  // New groups instead of emptied ones: a holder of the old pointer keeps its units.
  committedLandUnits = std::make_shared<LandUnitGroup>();
  committedNavalUnits = std::make_shared<NavalUnitGroup>();
}

void ForeignWar::CleanAtEnd() {
  if (status != ForeignWarStatus::JustEnded) return;
  // From Peace a TurkoRussian war can be prepared or started again; Over is a status that neither
  // Prepare nor Start leaves.
  status = MayReOccur() ? ForeignWarStatus::Peace : ForeignWarStatus::Over;
  remainingTurns = 0;
}

std::shared_ptr<ForeignWarLogEvent> ForeignWar::AddLogEvent(int dieRoll1, int dieRoll2, const std::string& reason,
                                                            bool isMajor) const {
  // The war is cloned here, so its status, counters and units must already be as the entry should
  // report them; after FreeUnits the entry would hold no units.
  auto event = std::make_shared<ForeignWarLogEvent>(this);
  event->dieRoll1 = dieRoll1;
  event->dieRoll2 = dieRoll2;
  event->reason = reason;
  event->side = SideType::Both;
  event->isMajor = isMajor;
  if (isMajor) event->PlaySound();
  GD::AddLogEvent(event);
  return event;
}

std::string ForeignWar::ToXML() const {
  auto attribute = [](const char* name, const std::string& value) {
    return std::string(name) + "=\"" + XmlEscape(value) + "\" ";
  };
  std::string text = "<ForeignWar ";
  text += attribute("t", EnumName(type));
  text += attribute("s", EnumName(status));
  // Left out at 0, the value the reader assumes when the attribute is missing.
  if (remainingTurns > 0) text += attribute("rt", std::to_string(remainingTurns));
  if (escalation > 0) text += attribute("esc", std::to_string(escalation));
  text += ">\n";
  if (committedLandUnits->Count() > 0) text += committedLandUnits->ToXML();
  if (committedNavalUnits->Count() > 0) text += committedNavalUnits->ToXML();
  text += "</ForeignWar>\n";
  return text;
}

// The entry keeps the war as it stands now: later months must not rewrite what it reports.
ForeignWarLogEvent::ForeignWarLogEvent(const ForeignWar* foreignWar) {
  if (foreignWar) war = foreignWar->Clone();
}
