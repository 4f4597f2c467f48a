// Questions about a side: its opposite, its nations, its colour and the names that show it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infra/Color.h"
#include "state/SideType.h"

class Nation;

class Side {
 public:
  // ProFrench and AntiFrench swap, None and Both swap; every other value has no opposite (None).
  static SideType Opposite(SideType side);
  // The game's nations on that side, in the game's order (majors only for MajorNations).
  static std::vector<std::shared_ptr<Nation>> MajorNations(SideType side);
  static std::vector<std::shared_ptr<Nation>> Nations(SideType side);
  // The scenario's main nation of the side when it is a major of that side, else the first
  // major of the side; a fresh Undefined nation, not stored, when the side has no major.
  static std::shared_ptr<Nation> MainNation(SideType side);
  static ::Color Color(SideType side);

  static std::string FlagImageName(SideType side);
  static std::string ButtonStartImageName(SideType side);
  static std::string PlaySideTranslationKey(SideType side);
  static std::string MedalImageName(SideType side);
  static std::string ScealImageName(SideType side);
  static std::string VictoryTitle(SideType side);
  // The localisation key of the side's name with its article ("The ProFrench").
  static std::string TranslationKey_The(SideType side);
};
