// Admirals: their nation and leadership, the casualty check, capture, death when left alone, and their <NU> fields.
#include "units/Admiral.h"

#include "infra/XmlText.h"
#include "state/GD.h"

namespace {

// Sets an admiral's fate and writes it out. A casualty, a redeployment or a surrender sets the
// status first and calls RemoveFromMap after it. Clone and IsSimilar add the admiral's name to
// what NavalUnit handles, and the XML adds his fields to NavalUnit's, leaving out those at their
// defaults.
std::string Attribute(const char* name, const std::string& value) {
  return std::string(name) + "=\"" + XmlEscape(value) + "\" ";
}

}  // namespace

Admiral::Admiral(AdmiralName name) : NavalUnit(NavalUnitType::Admiral, "Admiral") { SetAdmiralDefaults(name); }

Admiral::Admiral(NavalUnitType) : NavalUnit(NavalUnitType::Admiral, "Admiral") {
  SetAdmiralDefaults(AdmiralName::None);
}

void Admiral::SetAdmiralDefaults(AdmiralName name) {
  admiralName = name;
  type_ = NavalUnitType::Admiral;
  _NationType = GetNationType(name);
  hasFoughtThisCombatPhase = false;
  status = LeaderStatus::None;
  monthsInjury = 0;
}

bool Admiral::IsLambda() const { return EnumName(admiralName).find("Lambda") != std::string::npos; }

LeaderStatus Admiral::CheckCasualty(bool mayRedeploy) {
  // Two dice reach 11 in 3 of 36 throws. A 5 and a 6 followed by a 4 injure him for 4 months; a
  // following 6 kills him. FateEntry reads the status this roll sets, so it must come after it.
  if (RollCasualty(kCasualtyThreshold, !IsLambda(), true)) {
    RemoveFromMap();
    GD::AddLogEvent(FateEntry<AdmiralLogEvent>(admiralName));
  } else if (mayRedeploy) {
    Redeploy();
  }
  // When he was neither hurt nor redeployed, this is the status he already had.
  return status;
}

void Admiral::Redeploy() {
  if (!FindForce()) return;
  status = LeaderStatus::Captured;
  RemoveFromMap();
}

void Admiral::Surrender() {
  status = LeaderStatus::Captured;
  RemoveFromMap();
}

NavalUnitPtr Admiral::Clone() const {
  auto clone = std::make_shared<Admiral>(admiralName);
  CopyAttributes(*clone);
  return clone;
}

bool Admiral::IsSimilar(const NavalUnitPtr& unit) const {
  auto other = std::dynamic_pointer_cast<Admiral>(unit);
  return other && NavalUnit::IsSimilar(unit) && other->admiralName == admiralName;
}

void Admiral::DestroyWithoutRecordingLoss(bool state) { status = state ? LeaderStatus::Killed : LeaderStatus::None; }

std::string Admiral::ToXMLWithoutHeaders() const {
  std::string text = NavalUnit::ToXMLWithoutHeaders() + Attribute("ln", EnumName(admiralName));
  if (status != LeaderStatus::None) text += Attribute("s", EnumName(status));
  if (monthsInjury > 0) text += Attribute("mi", std::to_string(monthsInjury));
  if (hasFoughtThisCombatPhase) text += Attribute("hf", "YES");
  return text;
}
