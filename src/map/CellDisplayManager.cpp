// The highlight of a move or retreat status, and the colours of the highlights.
#include "map/CellDisplayManager.h"

#include "infra/Colors.h"
#include "infra/Constants.h"
#include "infra/ImageUtil.h"

// Turns the flags describing a move or a retreat into a highlight, and a highlight into the colour
// that fills the hex. A caller first gets a CellSelectStatusType from one of the two status
// methods, then hands it to CellInnerColor. Nothing is stored between calls, so the result depends
// on the argument alone. A status without a case becomes None, and None in turn becomes a clear
// fill.
CellSelectStatusType CellDisplayManager::Move2SelectStatus(CellMoveStatusType status) {
  using M = CellMoveStatusType;
  using S = CellSelectStatusType;
  // Tested before the switch because a switch compares whole values: Overrun joined with another
  // flag equals no single case below and would end as None.
  if (HasAllFlags(status, M::Overrun)) return S::Option;
  switch (status) {
    case M::MoveOK:
    case M::BySea:
      return S::LightOK;
    case M::ForcedMarch1:
      return S::ForcedMarch1;
    case M::ForcedMarch2:
      return S::ForcedMarch2;
    case M::ForcedMarch3:
      return S::ForcedMarch3;
    case M::MoveError:
    case M::MoveErrorProhibited:
      return S::LightError;
    case M::Battle:
      return S::Battle;
    default:
      return S::None;
  }
}

// Matches whole values, so joined flags get no highlight: City with CityOverstacking is 4 + 8 =
// 12, which has no case. Eliminated (16) and None (0) take the default too.
CellSelectStatusType CellDisplayManager::Retreat2SelectStatus(CellRetreatStatusType status) {
  switch (status) {
    case CellRetreatStatusType::OK:
      return CellSelectStatusType::LightOK;
    case CellRetreatStatusType::EnemyHex:
      return CellSelectStatusType::Loss;
    case CellRetreatStatusType::City:
      return CellSelectStatusType::Option;
    case CellRetreatStatusType::CityOverstacking:
      return CellSelectStatusType::Warning;
    default:
      return CellSelectStatusType::None;
  }
}

Color CellDisplayManager::CellInnerColor(CellSelectStatusType cellStatus) {
  using S = CellSelectStatusType;
  switch (cellStatus) {
    case S::Action:
    case S::Battle:
      return ImageUtil::colorBlueBattleMovement;
    case S::Focus:
      return ImageUtil::colorSelectFocus;
    case S::OK:
      return ImageUtil::colorSelectOK;
    case S::LightOK:
      return ImageUtil::colorSelectLightOK;
    case S::Error:
      return ImageUtil::colorSelectError;
    case S::LightError:
      return ImageUtil::colorSelectLightError;
    case S::Warning:
      return ImageUtil::colorSelectWarning;
    case S::LightWarning:
      return ImageUtil::colorSelectLightWarning;
    case S::Info:
      return ImageUtil::colorSelectInfo;
    case S::LightInfo:
      return ImageUtil::colorSelectLightInfo;
    case S::Option:
      return ImageUtil::colorSelectOption;
    case S::LightOption:
      return ImageUtil::colorSelectLightOption;
    case S::ForcedMarch1:
      return ImageUtil::colorForcedMarch1;
    case S::ForcedMarch2:
      return ImageUtil::colorForcedMarch2;
    case S::ForcedMarch3:
    // Loss has no colour of its own. An enemy hex in a retreat therefore looks the same as a third
    // forced march.
    case S::Loss:
      return ImageUtil::colorForcedMarch3;
    case S::CountrySideProFR:
      return ImageUtil::colorCountrySide1;
    case S::CountrySideAntiFR:
      return ImageUtil::colorCountrySide2;
    case S::CountryNeutral:
      return ImageUtil::colorCountryNeutral;
    default:
      return Colors::Clear;
  }
}

// The status is ignored: the border keeps one colour whatever the highlight.
Color CellDisplayManager::CellBorderColor(CellSelectStatusType) { return Constants::hexBorderColor; }

bool CellDisplayManager::HasMoveStatus(CellMoveStatusType status1, CellMoveStatusType status2) {
  return HasAllFlags(status1, status2);
}
