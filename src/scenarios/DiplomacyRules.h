// The arithmetic of the alliance die and of the two diplomatic rolls of a country (bringing it
// over, asking it for an expeditionary force), and what a roll does to the game. The alliance
// window and its dialogs only show what these answer.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "infra/Color.h"
#include "state/NationType.h"
#include "state/SideType.h"

class LandForce;
class LandUnitGroup;

// A die as the window draws it: the face that marks the threshold and the rolling side's colour.
struct DiplomacyDie {
  int face = 1;
  ::Color color;
};

// What a country row offers the player on this device.
struct DiplomacyCountryActions {
  bool align = false;
  bool declareWar = false;
  bool annex = false;
  bool expeditionaryForce = false;
  bool relegateToHistory = false;
  bool duchy = false;
  bool kingdom = false;
  bool greaterKingdom = false;
};

struct AlignmentAttempt {
  int dieRoll = 0;
  int modifier = 0;
  bool success = false;
};

struct ExpeditionaryForceRequest {
  int dieRoll = 0;
  int strengthRoll = 0;
  int modifier = 0;
  bool agreed = false;
  // The force put in play; none when the country refused or had nothing to send.
  std::shared_ptr<LandForce> force;
};

class DiplomacyRules {
 public:
  // The global alliance die: the face a roll of the favoured side must not pass (pro-French,
  // d < 0) or must reach (anti-French, d > 0); 1 when d is 0 or that side may not roll.
  static int DieValue();
  // The favoured side's colour when it may roll, else the colour of no side.
  static ::Color DieColor();
  // No alliance roll this turn: d is 0, or the side it favours may not roll.
  static bool NoRoll();
  // "-3" for a negative modifier, "+0" or "+2" otherwise.
  static std::string ModifierText(int modifier);

  // The row modifier t: the global modifier and the country's bonus for the active side, bounded
  // to -4..+4 like the global one.
  static int RowModifier(NationType nationType);
  // The die of a country row: the face of t for the side it favours when that side may roll,
  // else face 1 in DieColor.
  static DiplomacyDie RowDie(NationType nationType);

  // Whether a roll brings the country over: the pro-French side needs t + roll below 1, the
  // anti-French side above 6; no other side ever succeeds.
  static bool AlignmentSucceeds(int modifier, int dieRoll, SideType bySide);
  // The outcome cell of a face: "OK" on success, else "X" for the pro-French side and "KO" for
  // the anti-French side (the two sides' tables read differently on purpose); empty for others.
  static std::string AlignmentCell(int modifier, int face, SideType bySide);
  // Rolls the attempt of bySide on the country and applies it: the log entry, the country brought
  // over (a neutral enters the war on bySide, a country at war turns neutral), the flag that
  // spends the phase's attempt, then one save.
  static AlignmentAttempt AttemptAlignment(NationType nationType, SideType bySide);
  // A successful attempt: a neutral enters the war on bySide, a country at war turns neutral.
  static void BringOver(NationType nationType, SideType bySide);

  // The expeditionary modifier a: the global modifier and the country's bonus for the active
  // side, not bounded.
  static int ExpeditionaryModifier(NationType nationType);
  static bool ExpeditionaryAgrees(int modifier, int dieRoll, SideType activeSide);
  // The size band of r = strength roll - |a|: 0 small (r > 6), 1 medium (3..6), 2 large (r < 3).
  // A large |a| always enlarges the force, whichever side asks.
  static int ExpeditionaryStrength(int strengthRoll, int modifier);
  // "S - |a| = r", as the size row shows it.
  static std::string StrengthText(int strengthRoll, int modifier);
  // The units a force of that size asks for, in template order: fresh units, never put in play.
  static std::shared_ptr<LandUnitGroup> ExpedtionaryForceUnits(int strength, NationType nationType);
  // Rolls the request of the active side and applies it: on agreement the force is formed from
  // like units on the map and stands on a capital; the request is spent and logged either way,
  // and the game saved once, after everything it changed.
  static ExpeditionaryForceRequest RequestExpeditionaryForce(NationType nationType);
  // Forms the force of that size from the country's like units on the map and puts it in play on
  // its first expeditionary city; none (and no unit moved) when it has no such city or no like unit.
  static std::shared_ptr<LandForce> CreateExpedtionaryForce(NationType nationType, int strength, SideType activeSide);

  // The buttons of a country row for the player on this device.
  static DiplomacyCountryActions CountryActions(NationType nationType, SideType deviceSide);
  // The Napoleon markers: exile shows one die, return two; a face of 0 hides that die.
  static int NapoleonExileDie(int modifier);
  static std::pair<int, int> NapoleonReturnDice(int modifier);

  static constexpr const char* kAllianceAttempted = "ALLIANCE_ATTEMPTED";
  static constexpr const char* kExpForceAttempted = "EXPFORCE_ATTEMPTED";
  // The flag of the country's one expeditionary force; empty for the others.
  static std::string ExpForceGivenKey(NationType nationType);
};
