// Log entries of diplomacy: alignment of a country, expeditionary forces, foreign wars.
#pragma once

#include <memory>
#include <string>

#include "eventlog/LogEvent.h"

class ForeignWar;
class LandUnitGroup;

// A die roll to bring a neutral country onto the rolling side.
class AlignCountryLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(AlignCountryLogEvent)
  AlignCountryLogEvent() { imageName = "Icon_Alignment"; }
  std::string Message() const override;
  bool UseCustomSpriteIcon() const override { return true; }
  LogEventSprite CustomizeSprite() const override;
  bool UseDieSprite() const override;
  LogEventSprite CustomizeDieSprite() const override;
  std::string ToXML() const override;

  bool success = false;
  NationType nationType = NationType::Undefined;
  SideType rollingSide = SideType::None;
  int dieRoll = 1;
  int modifier = 0;
};

// A die roll to raise an expeditionary force; on success it holds the force's units.
class ExpForceLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(ExpForceLogEvent)
  ExpForceLogEvent();
  std::string Message() const override;
  bool UseCustomSpriteIcon() const override { return true; }
  LogEventSprite CustomizeSprite() const override;
  bool UseDieSprite() const override;
  LogEventSprite CustomizeDieSprite() const override;
  std::string ToXML() const override;

  // Not saved: a read entry has none.
  NationType nationType = NationType::Undefined;
  SideType rollingSide = SideType::ProFrench;
  int dieRoll = 1;
  int modifier = 0;
  std::shared_ptr<LandUnitGroup> units;
  bool success = false;
};

// A step of a foreign war (the war outside the map): its dice, the reason given and the war as it
// stood at that moment.
class ForeignWarLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(ForeignWarLogEvent)
  // Used when reading a saved entry.
  ForeignWarLogEvent() { imageName = "Icon_Spanish_War_Level"; }
  // Keeps a copy of the war (none for null); defined with the war in units/ForeignWar.cpp.
  explicit ForeignWarLogEvent(const ForeignWar* foreignWar);
  bool UseIcon() const override { return false; }
  // Shown by the row in place of a message: the war's status and the reason.
  std::string Text() const;
  std::string ToXML() const override;

  int dieRoll1 = 1;
  int dieRoll2 = 0;
  // A localisation key.
  std::string reason;
  // The entry's own copy; none in an entry read without a <ForeignWar> child.
  std::shared_ptr<ForeignWar> war;
};
