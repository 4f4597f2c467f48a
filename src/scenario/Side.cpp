// The side tables.
#include "state/Side.h"

#include "infra/Colors.h"
#include "infra/LocalizeManager.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "state/Nation.h"

// Answers questions about a side from the nations in GD and from fixed tables of image names and
// text keys. Opposite pairs the two playing sides and also None with Both; any other value, such
// as Random, gives None. The nation lists are gathered anew on each call, so they follow a change
// of alignment at once, and MainNation and Color build on them.
SideType Side::Opposite(SideType side) {
  switch (side) {
    case SideType::None:
      return SideType::Both;
    case SideType::ProFrench:
      return SideType::AntiFrench;
    case SideType::AntiFrench:
      return SideType::ProFrench;
    default:
      return SideType::None;
  }
}

std::vector<std::shared_ptr<Nation>> Side::MajorNations(SideType side) {
  std::vector<std::shared_ptr<Nation>> result;
  for (const auto& nation : GD::AllNations())
    if (nation->side == side && nation->isMajor) result.push_back(nation);
  return result;
}

std::vector<std::shared_ptr<Nation>> Side::Nations(SideType side) {
  std::vector<std::shared_ptr<Nation>> result;
  for (const auto& nation : GD::AllNations())
    if (nation->side == side) result.push_back(nation);
  return result;
}

std::shared_ptr<Nation> Side::MainNation(SideType side) {
  auto majors = MajorNations(side);
  // A side without a major power, such as one not yet aligned, gets a nation built for Undefined.
  if (majors.empty()) return Nation::BuildNation(NationType::Undefined);
  // Without a scenario the scenario default answers: France for the French side, England otherwise.
  NationType mainType = GD::scenario()                ? GD::scenario()->MainNationType(side)
                        : side == SideType::ProFrench ? NationType::FR
                                                      : NationType::EN;
  // The scenario's main nation counts only while it is among this side's majors. If England has
  // left the anti-French side, the first major in the order of GD::AllNations stands in.
  auto main = GD::GetNation(mainType);
  for (const auto& nation : majors)
    if (nation == main) return main;
  return majors.front();
}

::Color Side::Color(SideType side) {
  if (side == SideType::ProFrench || side == SideType::AntiFrench) return MainNation(side)->CounterBackgroundColor();
  return Colors::White;
}

namespace {
// None and any side not listed give an empty name. The texts become std::string, so a caller
// without an image passes "" and never null.
std::string BySide(SideType side, const char* proFrench, const char* antiFrench, const char* both, const char* random) {
  switch (side) {
    case SideType::ProFrench:
      return proFrench;
    case SideType::AntiFrench:
      return antiFrench;
    case SideType::Both:
      return both;
    case SideType::Random:
      return random;
    default:
      return "";
  }
}
}  // namespace

std::string Side::FlagImageName(SideType side) {
  return BySide(side, "HOME_PFR", "HOME_AFR", "HOME_AFRPFR", "HOME_AFRPFR");
}

std::string Side::ButtonStartImageName(SideType side) {
  return BySide(side, "Btn_Play_PFR", "Btn_Play_AFR", "Btn_Play_Both", "Btn_Play_Random");
}

std::string Side::PlaySideTranslationKey(SideType side) {
  return BySide(side, "Play_PFR", "Play_AFR", "Play_Both", "Play_Random");
}

std::string Side::MedalImageName(SideType side) {
  return BySide(side, "PFR_Medal_Victory", "AFR_Medal_Victory", "", "");
}

std::string Side::ScealImageName(SideType side) { return BySide(side, "PFR_Seal_Victory", "AFR_Seal_Victory", "", ""); }

// Any value other than the two playing sides, None included, reads as a draw.
std::string Side::VictoryTitle(SideType side) {
  if (side == SideType::ProFrench) return L::Str("Victory_French");
  if (side == SideType::AntiFrench) return L::Str("Victory_AntiFrench");
  return L::Str("Victory_Draw");
}

std::string Side::TranslationKey_The(SideType side) { return "The " + EnumName(side); }
