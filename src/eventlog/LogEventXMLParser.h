// The readers of the saved log entries, one per kind, and the order in which a <Logs> element offers them its children.
#pragma once

#include <memory>
#include <pugixml.hpp>

#include "eventlog/DiplomacyLogEvents.h"
#include "eventlog/EnemyTurnLogEvent.h"
#include "eventlog/LandCombatLogEvent.h"
#include "eventlog/LogEvent.h"
#include "eventlog/MonthlyLogEvents.h"
#include "eventlog/NavalCombatLogEvent.h"
#include "eventlog/OverrunLogEvent.h"
#include "eventlog/ReinforcementLogEvent.h"
#include "eventlog/SiegeLogEvent.h"
#include "eventlog/UnitLogEvents.h"
#include "persistence/XMLParser.h"
#include "state/GD.h"

// A saved game comes from outside (a file, or the other player's device): unknown names read as
// their defaults, hexes off the map as 0, children of an unexpected kind are skipped, and the
// number of units and forces one entry may hold is bounded.
template <class T>
class LogEventXMLParser : public XMLParser {
 public:
  // The most unit elements one entry reads.
  static constexpr int MAXUNITELEMENTS = 200;

  // Whether the element was this reader's; when it was, Get() holds the entry read.
  bool Parse(const pugi::xml_node& element) override { return ParseEvent(element); }
  // Creates the entry and reads the attributes every entry has.
  virtual bool ParseEvent(const pugi::xml_node& element);
  std::shared_ptr<T> Get() const { return _LogEvent; }

 protected:
  std::shared_ptr<T> _LogEvent;
};

// The long names are those of saves of an older layout; they are never written.
template <class T>
bool LogEventXMLParser<T>::ParseEvent(const pugi::xml_node& element) {
  auto First = [&element](const char* shortName, const char* longName) {
    return xml_attribute::Present(element, shortName) ? shortName : longName;
  };
  _LogEvent = std::make_shared<T>();
  _LogEvent->side = xml_attribute::Enumeration(element, "side", SideType::None);
  _LogEvent->SetMessage(xml_attribute::Text(element, First("msg", "message")));
  _LogEvent->year = xml_attribute::WholeNumber(element, First("year", "y"));
  _LogEvent->isMajor = xml_attribute::Flag(element, "im") || xml_attribute::Flag(element, "isMajor");
  _LogEvent->month = xml_attribute::WholeNumber(element, First("m", "month"));
  if (GD::IsMultiPlayerGame())
    _LogEvent->readBySide = xml_attribute::Enumeration(element, First("rbs", "readBySide"), SideType::None);
  else
    _LogEvent->ThisHasJustBeenReadByThisSide(GD::SidePlayedByHumanPlayerOnThisDevice());
  return true;
}

// The combat attributes of the two combat families, read into an entry.
class LandCombatLogEventXMLParser {
 public:
  virtual ~LandCombatLogEventXMLParser() = 0;
  static void ParseEvent(const pugi::xml_node& element, LandCombatLogEvent& entry);
};

class NavalCombatLogEventXMLParser {
 public:
  virtual ~NavalCombatLogEventXMLParser() = 0;
  static void ParseEvent(const pugi::xml_node& element, NavalCombatLogEvent& entry);
};

#define PELLMOOR_LOG_READER(Kind)                            \
  class Kind##XMLParser : public LogEventXMLParser<Kind> {   \
   public:                                                   \
    bool ParseEvent(const pugi::xml_node& element) override; \
  }
#define PELLMOOR_LOG_READER_WITH_CHILDREN(Kind)              \
  class Kind##XMLParser : public LogEventXMLParser<Kind> {   \
   public:                                                   \
    bool Parse(const pugi::xml_node& element) override;      \
    bool ParseEvent(const pugi::xml_node& element) override; \
  }

PELLMOOR_LOG_READER(AdmiralLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(AdvanceAfterCombatLogEvent);
PELLMOOR_LOG_READER(AlignCountryLogEvent);
PELLMOOR_LOG_READER(AllianceLogEvent);
PELLMOOR_LOG_READER(AttritionLogEvent);
PELLMOOR_LOG_READER(CavalryChargeLogEvent);
PELLMOOR_LOG_READER(CitySurrenderLogEvent);
PELLMOOR_LOG_READER(ConquestLogEvent);
PELLMOOR_LOG_READER(CounterAttackLogEvent);
PELLMOOR_LOG_READER(DeclineCombatLogEvent);
PELLMOOR_LOG_READER(EnemyTurnLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(ExpForceLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(ForeignWarLogEvent);
PELLMOOR_LOG_READER(FrenchImperialGuardLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(InterceptionLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(JoinBattleLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(LandUnitLossLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(LandBattleLogEvent);
PELLMOOR_LOG_READER(LeaderLogEvent);
PELLMOOR_LOG_READER(LendLeaseLogEvent);
PELLMOOR_LOG_READER(MessageLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(NavalBattleLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(OverrunLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(PincerAttackLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(PrisonerExchangeLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(PursuitLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(ReinforcementLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(RunTheBlockadeLogEvent);
PELLMOOR_LOG_READER(ScenarioLogEvent);
PELLMOOR_LOG_READER(SiegeLogEvent);
PELLMOOR_LOG_READER(SurrenderLogEvent);
PELLMOOR_LOG_READER(WarLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(WithdrawLogEvent);
PELLMOOR_LOG_READER_WITH_CHILDREN(NavalWithdrawLogEvent);

#undef PELLMOOR_LOG_READER
#undef PELLMOOR_LOG_READER_WITH_CHILDREN
