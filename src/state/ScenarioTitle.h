// The identity of a scenario, saved and sent by name.
#pragma once

#include "infra/Enum.h"

// Gives each scenario an explicit number, then lists the same enumerators for the name support of
// infra/Enum.h. The two lists have to be kept in step.
enum class ScenarioTitle {
  // Zero, so a value-initialised ScenarioTitle is None.
  None = 0,
  Help = 1,
  Egypt = 2,
  TheItalianCampaign = 3,
  Marengo = 4,
  Austerlitz = 5,
  NapoleonApogee = 6,
  Wagram = 7,
  Russia = 8,
  StruggleOfNations = 9,
  NapoleonAtBay = 10,
  Waterloo = 11,
  PeninsulaWar = 12,
  Spain = 13,
  FinalGlory = 14,
  FullCampaign = 15,
  // The tutorials run unbroken from 16 to 27, but ordinary scenarios follow from 28, so a test for
  // 16 or more would also catch EgyptNaval.
  Tutorial_Overrun = 16,
  Tutorial_Supply = 17,
  Tutorial_Movement = 18,
  Tutorial_Attrition = 19,
  Tutorial_ForcedMarching = 20,
  Tutorial_LandAttack = 21,
  Tutorial_LandCombat = 22,
  Tutorial_Retreat = 23,
  Tutorial_JoinBattle = 24,
  Tutorial_Assault = 25,
  Tutorial_LeaderCasualties = 26,
  Tutorial_Entrenchment = 27,
  EgyptNaval = 28,
  TheGrandCampaign = 29,
  Kosciuszko = 30,
  LaMarseillaise = 31
};
// Names all 32 enumerators, 0 to 31. Renaming one changes the identity under which it is saved and
// sent.
PELLMOOR_ENUM_NAMES(ScenarioTitle, None, Help, Egypt, TheItalianCampaign, Marengo, Austerlitz, NapoleonApogee, Wagram,
                    Russia, StruggleOfNations, NapoleonAtBay, Waterloo, PeninsulaWar, Spain, FinalGlory, FullCampaign,
                    Tutorial_Overrun, Tutorial_Supply, Tutorial_Movement, Tutorial_Attrition, Tutorial_ForcedMarching,
                    Tutorial_LandAttack, Tutorial_LandCombat, Tutorial_Retreat, Tutorial_JoinBattle, Tutorial_Assault,
                    Tutorial_LeaderCasualties, Tutorial_Entrenchment, EgyptNaval, TheGrandCampaign, Kosciuszko,
                    LaMarseillaise);
