// The saved form of the journal: every saved kind written, read back and written again alike; golden texts; old and
// hostile inputs.
#include <functional>
#include <typeinfo>

#include "eventlog/JournalFixture.h"
#include "eventlog/LogEventXMLParser.h"
#include "forces/LandForceXML.h"
#include "infra/LogUtil.h"
#include "operations/LandBattle.h"
#include "operations/NavalBattle.h"
#include "support/TestNames.h"
#include "units/Admiral.h"
#include "units/Leader.h"

using namespace journal_test;

namespace {

// Holds the characters that need escaping in an attribute: quotes, an ampersand, angle brackets
// and a line break. A raw line break would come back from an XML parser as a space, so it has to
// be written as a character reference.
const std::string kTypedText = "He said \"go\" & <march>\nat dawn";

bool LogHolds(const std::string& part) {
  for (const auto& entry : LogUtil::Entries())
    if (entry.condition.find(part) != std::string::npos) return true;
  return false;
}

// The element name expected in the saved text and a maker that builds a new filled entry at each
// call, so that tests can alter their entry freely.
struct SavedKind {
  const char* tag;
  std::function<std::shared_ptr<LogEvent>(JournalTest&)> make;
};

// Gives the fields shared by all kinds values other than those a new entry has here (side Both,
// March 1805, not major), so that a field lost in writing or reading shows up.
template <class Entry>
std::shared_ptr<Entry> Filled() {
  auto entry = std::make_shared<Entry>();
  entry->side = SideType::AntiFrench;
  entry->SetMessage(kTypedText);
  entry->month = 7;
  entry->year = 1809;
  entry->isMajor = true;
  return entry;
}

// Adds what the land combat kinds share. Round 2 is used because a new entry already has round 1
// and a lost round would go unnoticed.
template <class Entry>
std::shared_ptr<Entry> LandCombat() {
  auto entry = Filled<Entry>();
  entry->battleNumber = 3;
  entry->battleRound = 2;
  entry->isAttacking = false;
  return entry;
}

// The naval counterpart, which has no battle number but a place.
template <class Entry>
std::shared_ptr<Entry> NavalCombat() {
  auto entry = Filled<Entry>();
  entry->battleRound = 2;
  // A new entry of this sort counts as attacking, so false is the value that proves the field is
  // really saved.
  entry->isAttacking = false;
  entry->sea = SeaAreaName::NorthSea;
  // The place is given by the sea area with the hex left at 0. The golden text for a withdrawal
  // further down shows the other form, a hex alone.
  entry->hex = 0;
  return entry;
}

// The helpers are public because the makers below are plain lambdas outside the class. Each call
// builds a new force or group.
class SavedKindTest : public JournalTest {
 public:
  std::shared_ptr<LandForce> LandCopy() { return Army(NationType::FR, 2); }
  std::shared_ptr<NavalForce> NavalCopy() { return Fleet(NationType::EN, 3); }
  std::shared_ptr<LandUnitGroup> Units() { return LandUnit::BuildLandUnits(NationType::AU, LandUnitType::I, 3); }
};

// Tests below pick makers by position (1, 13, 15, 20, 22 and 26), and one checks the total of 33.
// A new kind inserted in the middle shifts those positions, so they have to be adjusted with it.
std::vector<SavedKind> Kinds() {
  return {
      {"adle",
       [](JournalTest&) {
         auto e = Filled<AdmiralLogEvent>();
         e->leaderName = AdmiralName::Nelson;
         // Injured is chosen because the months belong to it; for a killed admiral they are not
         // written, as the golden text shows.
         e->leaderStatus = LeaderStatus::Injured;
         e->months = 3;
         return e;
       }},
      {"aacle",
       [](JournalTest& t) {
         auto e = LandCombat<AdvanceAfterCombatLogEvent>();
         // The cast holds only when the test runs on SavedKindTest, so these makers must not be
         // called with another fixture.
         e->force = static_cast<SavedKindTest&>(t).LandCopy();
         return e;
       }},
      {"acle",
       [](JournalTest&) {
         auto e = Filled<AlignCountryLogEvent>();
         e->nationType = NationType::Ba;
         e->success = true;
         e->rollingSide = SideType::ProFrench;
         e->dieRoll = 5;
         // A negative modifier, so that the sign is tested as well.
         e->modifier = -2;
         return e;
       }},
      {"ale",
       [](JournalTest&) {
         auto e = Filled<AllianceLogEvent>();
         e->rollingSide = SideType::ProFrench;
         e->dieRoll = 6;
         e->modifier = 3;
         return e;
       }},
      {"atle",
       [](JournalTest&) {
         auto e = Filled<AttritionLogEvent>();
         e->rollingSide = SideType::ProFrench;
         e->dieRoll = 2;
         e->loss = 4;
         return e;
       }},
      {"ccle",
       [](JournalTest&) {
         auto e = LandCombat<CavalryChargeLogEvent>();
         e->performedBySde = SideType::Both;
         return e;
       }},
      {"csle",
       [](JournalTest&) {
         auto e = Filled<CitySurrenderLogEvent>();
         // A name with an ampersand and quotes: escaping is needed here too, not just in the
         // message.
         e->cityName = "Wien & \"Vorstadt\"";
         return e;
       }},
      {"cqle",
       [](JournalTest&) {
         auto e = Filled<ConquestLogEvent>();
         e->nationType = NationType::PR;
         return e;
       }},
      {"cale", [](JournalTest&) { return LandCombat<CounterAttackLogEvent>(); }},
      {"dcle", [](JournalTest&) { return LandCombat<DeclineCombatLogEvent>(); }},
      {"efle",
       [](JournalTest& t) {
         auto e = Filled<ExpForceLogEvent>();
         e->rollingSide = SideType::AntiFrench;
         e->dieRoll = 4;
         e->modifier = 1;
         e->success = true;
         e->units = static_cast<SavedKindTest&>(t).Units();
         return e;
       }},
      {"fwle",
       [](JournalTest&) {
         auto e = Filled<ForeignWarLogEvent>();
         e->dieRoll1 = 3;
         e->dieRoll2 = 5;
         // The reason is free text as well and gets an ampersand for the same cause.
         e->reason = "ForeignWar_Reason & more";
         return e;
       }},
      {"figle", [](JournalTest&) { return LandCombat<FrenchImperialGuardLogEvent>(); }},
      {"intle",
       [](JournalTest& t) {
         auto e = Filled<InterceptionLogEvent>();
         e->success = true;
         e->sea = SeaAreaName::WesternMed;
         // Nothing but their order tells the two fleets apart in the text: the first read is the
         // intercepting one, the second the intercepted.
         e->interceptingForce = static_cast<SavedKindTest&>(t).NavalCopy();
         e->interceptedForce = static_cast<SavedKindTest&>(t).NavalCopy();
         return e;
       }},
      {"jble",
       [](JournalTest& t) {
         auto e = LandCombat<JoinBattleLogEvent>();
         e->success = true;
         e->force = static_cast<SavedKindTest&>(t).LandCopy();
         return e;
       }},
      {"lble",
       [](JournalTest&) {
         auto e = Filled<LandBattleLogEvent>();
         e->landBattle = std::make_shared<LandBattle>();
         e->landBattle->number = 4;
         e->landBattle->attackerSide = SideType::ProFrench;
         return e;
       }},
      {"lulle",
       [](JournalTest& t) {
         auto e = Filled<LandUnitLossLogEvent>();
         e->cause = LandUnitLossCause::Retreat;
         e->units = static_cast<SavedKindTest&>(t).Units();
         return e;
       }},
      {"lle",
       [](JournalTest&) {
         auto e = Filled<LeaderLogEvent>();
         e->leaderName = LeaderName::Blucher;
         e->leaderStatus = LeaderStatus::Injured;
         e->months = 2;
         return e;
       }},
      {"llle",
       [](JournalTest&) {
         auto e = Filled<LendLeaseLogEvent>();
         e->givingNation = NationType::EN;
         e->receivingNation = NationType::SP;
         e->pts = 6;
         return e;
       }},
      {"mle",
       [](JournalTest&) {
         auto e = Filled<MessageLogEvent>();
         e->sendingSide = SideType::ProFrench;
         return e;
       }},
      {"nble",
       [](JournalTest& t) {
         auto e = Filled<NavalBattleLogEvent>();
         e->battle = std::make_shared<NavalBattle>();
         e->battle->number = 2;
         e->battle->attackerSide = SideType::AntiFrench;
         // The hex has to be one that exists on the map, since reading refuses others with a log
         // line.
         e->battle->hexNumber = t.cityHex;
         return e;
       }},
      {"nwile",
       [](JournalTest& t) {
         auto e = NavalCombat<NavalWithdrawLogEvent>();
         e->surrender = true;
         e->force = static_cast<SavedKindTest&>(t).NavalCopy();
         return e;
       }},
      {"ole",
       [](JournalTest& t) {
         auto e = Filled<OverrunLogEvent>();
         e->hex = t.cityHex;
         e->overruningForce = static_cast<SavedKindTest&>(t).LandCopy();
         // One unit against the two of the overrunning army, so a mix-up of the two forces would
         // show in the counts.
         e->overrunForce = t.Army(NationType::AU, 1);
         return e;
       }},
      {"pale",
       [](JournalTest& t) {
         auto e = LandCombat<PincerAttackLogEvent>();
         e->success = true;
         e->force = static_cast<SavedKindTest&>(t).LandCopy();
         return e;
       }},
      {"pele",
       [](JournalTest& t) {
         auto e = Filled<PrisonerExchangeLogEvent>();
         e->units = static_cast<SavedKindTest&>(t).Units();
         return e;
       }},
      {"pule",
       [](JournalTest& t) {
         auto e = NavalCombat<PursuitLogEvent>();
         e->success = true;
         e->force = static_cast<SavedKindTest&>(t).NavalCopy();
         return e;
       }},
      {"rle",
       [](JournalTest& t) {
         auto e = Filled<ReinforcementLogEvent>();
         e->rollingSide = SideType::ProFrench;
         e->dieRoll = 5;
         e->units = static_cast<SavedKindTest&>(t).Units();
         // This kind holds two groups at once, land and naval. They differ in size, 3 and 2, so
         // that each can be recognised after reading.
         e->navalUnits = NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, 2);
         return e;
       }},
      {"rtble",
       [](JournalTest& t) {
         auto e = Filled<RunTheBlockadeLogEvent>();
         e->success = true;
         e->hex = t.cityHex;
         e->force = static_cast<SavedKindTest&>(t).NavalCopy();
         return e;
       }},
      {"sle",
       [](JournalTest&) {
         auto e = Filled<ScenarioLogEvent>();
         e->nationType = NationType::SP;
         e->dieRoll1 = 2;
         e->dieRoll2 = 6;
         e->drm = -1;
         return e;
       }},
      {"sile",
       [](JournalTest&) {
         auto e = Filled<SiegeLogEvent>();
         e->cityName = "Mantova";
         e->rollingSide = SideType::ProFrench;
         e->dieRoll = 5;
         // The broken flag is left alone here: a broken siege is written without its roll, as the
         // golden text shows, and then these numbers would not be tested.
         e->siegeValue = 4;
         return e;
       }},
      {"sule",
       [](JournalTest&) {
         auto e = Filled<SurrenderLogEvent>();
         e->surrenderedSide = SideType::AntiFrench;
         return e;
       }},
      {"wle",
       [](JournalTest&) {
         auto e = Filled<WarLogEvent>();
         e->onside = SideType::AntiFrench;
         e->nationType = NationType::RU;
         return e;
       }},
      {"wile",
       [](JournalTest& t) {
         auto e = LandCombat<WithdrawLogEvent>();
         e->force = static_cast<SavedKindTest&>(t).LandCopy();
         return e;
       }},
  };
}

// Writing, reading and writing again must give the same text, which covers the fields of every
// kind without naming them. The shared fields are also checked one by one, since an error made
// alike in both writings would pass the comparison.
TEST_F(SavedKindTest, EverySavedKindReadsBackAsTheSameKindAndWritesTheSameTextAgain) {
  auto kinds = Kinds();
  ASSERT_EQ(kinds.size(), 33u);
  // The offline round comes first because PlayOnline changes the fixture's game and nothing here
  // turns it back.
  for (bool online : {false, true}) {
    if (online) PlayOnline(SideType::ProFrench);
    for (const auto& kind : kinds) {
      SCOPED_TRACE(std::string(kind.tag) + (online ? " online" : ""));
      auto entry = kind.make(*this);
      // Who has read an entry is saved only in online games, so a value other than None is worth
      // setting just there.
      if (online) entry->readBySide = SideType::ProFrench;
      std::string first = entry->ToXML();
      // Searching backwards from position 0 can match only at the very start. The space after the
      // name makes sure that the whole tag is compared.
      ASSERT_EQ(first.rfind("<" + std::string(kind.tag) + " ", 0), 0u) << first;
      EXPECT_NE(first.find("msg=\"He said &quot;go&quot; &amp; &lt;march&gt;&#10;at dawn\""), std::string::npos);

      auto read = Read(Logs({entry}));
      ASSERT_EQ(read.size(), 1u);
      const LogEvent& back = *read[0];
      // Both operands are references to polymorphic objects, so typeid gives the actual kind and
      // not the base class.
      EXPECT_EQ(typeid(back), typeid(*entry));
      EXPECT_EQ(back.RawMessage(), kTypedText);
      EXPECT_EQ(back.side, SideType::AntiFrench);
      EXPECT_EQ(back.month, 7);
      EXPECT_EQ(back.year, 1809);
      EXPECT_TRUE(back.isMajor);
      EXPECT_EQ(read[0]->ToXML(), first);
    }
  }
}

// The copy has to agree in kind and in text, and changing it must leave the original alone.
TEST_F(SavedKindTest, EveryKindCopiesItselfWholeAndTheCopyIsAnotherObject) {
  for (const auto& kind : Kinds()) {
    SCOPED_TRACE(kind.tag);
    auto entry = kind.make(*this);
    entry->readBySide = SideType::ProFrench;
    auto copy = entry->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, entry);
    EXPECT_EQ(typeid(*copy), typeid(*entry));
    EXPECT_EQ(copy->ToXML(), entry->ToXML());
    // Checked separately because outside online games the text does not contain the reader, so
    // equal texts would not reveal its loss.
    EXPECT_EQ(copy->readBySide, SideType::ProFrench);
    copy->SetMessage("changed");
    EXPECT_EQ(entry->RawMessage(), kTypedText);
  }
}

TEST_F(SavedKindTest, HeldCopiesComeBackWithTheirUnitsAndOutOfPlay) {
  // Position 22 is the overrun entry and 26 further down the reinforcement. If the order in Kinds
  // changes, the cast yields null.
  auto overrun = std::dynamic_pointer_cast<OverrunLogEvent>(Kinds()[22].make(*this));
  auto back = std::dynamic_pointer_cast<OverrunLogEvent>(Read(Logs({overrun}))[0]);
  ASSERT_TRUE(back->overruningForce && back->overrunForce);
  EXPECT_EQ(back->overruningForce->Count(), 2);
  EXPECT_EQ(back->overrunForce->Count(), 1);
  EXPECT_EQ(back->overrunForce->hexNumber(), cityHex);
  // Forces inside an entry are a record of what happened; if reading registered them, the map
  // would gain armies and fleets that are not in the game.
  EXPECT_TRUE(GD::RegisteredForces().empty()) << "read copies never enter play";

  auto reinforcement = std::dynamic_pointer_cast<ReinforcementLogEvent>(Kinds()[26].make(*this));
  auto read = std::dynamic_pointer_cast<ReinforcementLogEvent>(Read(Logs({reinforcement}))[0]);
  EXPECT_EQ(read->units->Count(), 3);
  EXPECT_EQ(read->navalUnits->Count(), 2);
}

TEST_F(SavedKindTest, AnEntryThatLostItsChildIsWrittenEmptyAndReadsBackWithoutIt) {
  // The four kinds are an advance after combat, an interception, a land battle and a naval battle.
  // Of the casts below only the one for the entry at hand succeeds, so each pass removes just that
  // entry's own child.
  for (const auto& make : {Kinds()[1].make, Kinds()[13].make, Kinds()[15].make, Kinds()[20].make}) {
    auto entry = make(*this);
    if (auto e = std::dynamic_pointer_cast<AdvanceAfterCombatLogEvent>(entry)) e->force.reset();
    // Both fleets are cleared in one statement joined by a comma, so the condition covers both.
    if (auto e = std::dynamic_pointer_cast<InterceptionLogEvent>(entry))
      e->interceptingForce.reset(), e->interceptedForce.reset();
    if (auto e = std::dynamic_pointer_cast<LandBattleLogEvent>(entry)) e->landBattle.reset();
    if (auto e = std::dynamic_pointer_cast<NavalBattleLogEvent>(entry)) e->battle.reset();
    std::string text = entry->ToXML();
    // The element stays, with an opening and a closing tag and nothing between them, and is not
    // left out of the journal.
    EXPECT_NE(text.find(" ></"), std::string::npos) << text;
    auto read = Read(Logs({entry}));
    ASSERT_EQ(read.size(), 1u) << text;
    // Equal texts mean that reading did not invent a child for the empty element.
    EXPECT_EQ(read[0]->ToXML(), text);
  }
}

// Golden texts, one per content shape.
TEST_F(JournalTest, EachContentShapeIsWrittenExactly) {
  // The spacing counts too: two blanks before the closing mark, and no line break after this kind.
  // Month 3 and year 1805 come from the fixture's game, as nothing here sets them.
  auto alliance = std::make_shared<AllianceLogEvent>();
  alliance->side = SideType::ProFrench;
  alliance->rollingSide = SideType::ProFrench;
  alliance->dieRoll = 4;
  alliance->modifier = -2;
  EXPECT_EQ(alliance->ToXML(), "<ale side=\"ProFrench\" m=\"3\" y=\"1805\" rs=\"ProFrench\" dr=\"4\" drm=\"-2\"  />");

  auto counter = std::make_shared<CounterAttackLogEvent>();
  counter->battleNumber = 2;
  // Not attacking is written by leaving the attribute out, while the untouched round 1 is written.
  counter->isAttacking = false;
  EXPECT_EQ(counter->ToXML(), "<cale side=\"Both\" m=\"3\" y=\"1805\" bn=\"2\" br=\"1\"  ></cale>");

  // The arguments are the giver, the receiver and the points, in that order. This kind breaks the
  // line before its closing tag.
  auto lend = std::make_shared<LendLeaseLogEvent>(NationType::EN, NationType::Pt, 5);
  EXPECT_EQ(lend->ToXML(), "<llle side=\"Both\" m=\"3\" y=\"1805\" gn=\"EN\" rn=\"Pt\" p=\"5\"  >\n</llle>");

  auto war = std::make_shared<ForeignWarLogEvent>();
  // Being major adds an attribute only when true. Of the two dice, the first is written with its
  // starting value 1 and the second, at 0, is left out.
  war->isMajor = true;
  EXPECT_EQ(war->ToXML(), "<fwle side=\"Both\" m=\"3\" y=\"1805\" im=\"YES\" dr1=\"1\"  >\n</fwle>");

  auto units = LandUnit::BuildLandUnits(NationType::AU, LandUnitType::I, 2);
  auto loss = std::make_shared<LandUnitLossLogEvent>();
  loss->cause = LandUnitLossCause::Attrition;
  loss->units = units;
  // The units write themselves between the tags, and here the line break comes after the closing
  // tag. Such differences between kinds are part of the saved form.
  EXPECT_EQ(loss->ToXML(),
            "<lulle side=\"Both\" m=\"3\" y=\"1805\" c=\"Attrition\"  >" + units->ToXML() + "</lulle>\n");

  auto siege = std::make_shared<SiegeLogEvent>();
  siege->cityName = "Mantova";
  siege->broken = true;
  // A roll is set on purpose although the siege is broken: the expected text has the broken flag
  // and no roll.
  siege->dieRoll = 6;
  EXPECT_EQ(siege->ToXML(), "<sile side=\"Both\" m=\"3\" y=\"1805\" cn=\"Mantova\" b=\"YES\"  />");

  auto fleet = Fleet(NationType::EN, 1);
  auto withdraw = std::make_shared<NavalWithdrawLogEvent>();
  withdraw->hex = cityHex;
  withdraw->force = fleet;
  // With a hex given, no sea area appears in the text. The attacking flag is written here because
  // it was left at its starting value.
  EXPECT_EQ(withdraw->ToXML(), "<nwile side=\"Both\" m=\"3\" y=\"1805\" br=\"1\" ia=\"YES\" h=\"" +
                                   std::to_string(cityHex) + "\"  >" + fleet->ToXML() + "</nwile>");

  auto admiral = std::make_shared<AdmiralLogEvent>();
  admiral->leaderName = AdmiralName::Nelson;
  admiral->leaderStatus = LeaderStatus::Killed;
  // Months are set but must not appear, since the admiral is killed and not injured.
  admiral->months = 3;
  EXPECT_EQ(admiral->ToXML(), "<adle side=\"Both\" m=\"3\" y=\"1805\" ln=\"Nelson\" ls=\"Killed\"  />");
}

// Both kinds of battle entry keep the commanders they name once these have left the map: a land
// battle's leaders and a naval battle's admiral read back by name, and the entry writes the same.
TEST_F(JournalTest, BattleEntriesKeepCommandersWhoHaveLeftTheMap) {
  auto land = std::make_shared<LandBattleLogEvent>();
  land->landBattle = std::make_shared<LandBattle>();
  land->landBattle->number = 2;
  land->landBattle->attackingLeader = std::make_shared<Leader>(LeaderName::Ney);
  land->landBattle->defendingLeader = std::make_shared<Leader>(LeaderName::Mack);
  auto naval = std::make_shared<NavalBattleLogEvent>();
  naval->battle = std::make_shared<NavalBattle>();
  naval->battle->number = 3;
  naval->battle->hexNumber = 0;
  naval->battle->seaAreaName = SeaAreaName::WesternMed;
  naval->battle->defendingLeader = std::make_shared<Admiral>(AdmiralName::Nelson);
  // Makes sure that neither can be found in the game, so the reader cannot simply pick up an
  // existing commander and has to make one from the name.
  ASSERT_EQ(GD::FindLeader(LeaderName::Mack), nullptr);
  ASSERT_EQ(GD::FindAdmiral(AdmiralName::Nelson), nullptr);

  auto read = Read(Logs({land, naval}));
  ASSERT_EQ(read.size(), 2u);
  auto landBack = std::dynamic_pointer_cast<LandBattleLogEvent>(read[0]);
  auto navalBack = std::dynamic_pointer_cast<NavalBattleLogEvent>(read[1]);
  ASSERT_TRUE(landBack && landBack->landBattle && navalBack && navalBack->battle);
  ASSERT_TRUE(landBack->landBattle->attackingLeader && landBack->landBattle->defendingLeader);
  EXPECT_EQ(landBack->landBattle->attackingLeader->leaderName, LeaderName::Ney);
  EXPECT_EQ(landBack->landBattle->defendingLeader->leaderName, LeaderName::Mack);
  ASSERT_NE(navalBack->battle->defendingLeader, nullptr);
  EXPECT_EQ(navalBack->battle->defendingLeader->admiralName, AdmiralName::Nelson);
  // No attacking admiral was ever set, so reading must leave that place empty and not fill it from
  // the defender.
  EXPECT_EQ(navalBack->battle->attackingLeader, nullptr);
  EXPECT_EQ(landBack->ToXML(), land->ToXML());
  EXPECT_EQ(navalBack->ToXML(), naval->ToXML());
}

TEST_F(JournalTest, OnlineGamesWriteWhoHasReadAnEntryAndReadItBackUnchanged) {
  PlayOnline(SideType::ProFrench);
  auto message = std::make_shared<MessageLogEvent>();
  message->SetMessage("hi");
  message->sendingSide = SideType::ProFrench;
  // Even an entry that nobody has read states so in an online game. Leaving the attribute out
  // would make it look the same as one from an offline save.
  EXPECT_EQ(message->ToXML(),
            "<mle side=\"Both\" msg=\"hi\" m=\"3\" y=\"1805\" rbs=\"None\" sendingSide=\"ProFrench\"  />");
  for (SideType read : {SideType::None, SideType::AntiFrench, SideType::Both}) {
    message->readBySide = read;
    // None, one side and both must each come back as saved, whichever side this device plays.
    EXPECT_EQ(Read(Logs({message}))[0]->readBySide, read);
  }
}

TEST_F(JournalTest, OutsideOnlineGamesEntriesReadBackAsReadByThisDevicesSide) {
  scenario->aiSide = SideType::AntiFrench;
  auto alliance = std::make_shared<AllianceLogEvent>();
  // Set to the computer's side so that it differs from the result expected after reading: offline
  // the value is not saved, and the reader puts in the side of the human player here.
  alliance->readBySide = SideType::AntiFrench;
  std::string text = alliance->ToXML();
  EXPECT_EQ(text.find("rbs"), std::string::npos);
  EXPECT_EQ(Read(Logs({alliance}))[0]->readBySide, GD::SidePlayedByHumanPlayerOnThisDevice());
  // Without this the comparison above could hold with None on both sides and prove nothing.
  EXPECT_NE(GD::SidePlayedByHumanPlayerOnThisDevice(), SideType::None);
}

// Attributes equal to the starting value are left out when writing, so reading must take their
// absence as that value and not as an error.
TEST_F(JournalTest, OptionalAttributesLeftOutKeepTheConstructorValues) {
  auto back =
      std::dynamic_pointer_cast<ScenarioLogEvent>(Read("<Logs><sle side=\"Both\" m=\"1\" y=\"1800\" /></Logs>")[0]);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->nationType, NationType::Undefined);
  EXPECT_EQ(back->dieRoll1, 0);
  EXPECT_EQ(back->dieRoll2, 0);
  EXPECT_EQ(back->drm, 0);
  // The entry writes just what it was read from, with no zeros added for the dice or the modifier.
  EXPECT_EQ(back->ToXML(), "<sle side=\"Both\" m=\"1\" y=\"1800\"  />");

  auto killed = std::dynamic_pointer_cast<AdmiralLogEvent>(
      Read("<Logs><adle side=\"Both\" m=\"1\" y=\"1800\" ln=\"Nelson\" ls=\"Killed\" /></Logs>")[0]);
  // The text of a killed admiral never carries months, so after reading they are 0.
  EXPECT_EQ(killed->months, 0);
  // This entry has neither side nor date, only its first die, and is still accepted.
  auto war = std::dynamic_pointer_cast<ForeignWarLogEvent>(Read("<Logs><fwle dr1=\"4\"></fwle></Logs>")[0]);
  EXPECT_EQ(war->dieRoll2, 0);
  // The picture is not in the text; the constructor supplies it, so reading must not blank it.
  EXPECT_EQ(war->imageName, "Icon_Spanish_War_Level");
}

// The text to read, a part of the line it must leave in the log, and how many entries must come
// out of it.
struct OldInputCase {
  const char* text;
  const char* logLine;
  int entries;
};

class OldAndHostileInputTest : public JournalTest, public ::testing::WithParamInterface<OldInputCase> {};

// One bad part must not cost the rest of the journal. An unknown element is dropped, giving 0
// entries, whereas an entry with unknown names, a hex off the map or a surplus fleet is kept.
TEST_P(OldAndHostileInputTest, IsReadAsFarAsItIsSoundAndLeavesALogLine) {
  auto [text, logLine, entries] = GetParam();
  EXPECT_EQ(int(Read(text).size()), entries);
  EXPECT_TRUE(LogHolds(logLine)) << logLine;
}

// In the third input both entries have names nobody knows and both are still read, hence 2; only
// the line about the nation is looked for. Test names are made from the log line, so those lines
// must differ.
INSTANTIATE_TEST_SUITE_P(
    Inputs, OldAndHostileInputTest,
    ::testing::Values(OldInputCase{"<Logs><ScenarioLogEvent msg=\"Scn_Key\" m=\"4\" y=\"1796\" /></Logs>",
                                   "<ScenarioLogEvent> of an older save", 1},
                      OldInputCase{"<Logs><Unknown side=\"Both\" /></Logs>", "<Unknown> is no log entry", 0},
                      OldInputCase{"<Logs><ale side=\"Sideways\" rs=\"Up\" /><wle n=\"Atlantis\" /></Logs>",
                                   "\"Atlantis\" is no known name", 2},
                      OldInputCase{"<Logs><ole h=\"999999\" /></Logs>", "hex 999999 is not on the map", 1},
                      OldInputCase{"<Logs><intle><NF /><NF /><NF /></intle></Logs>", "fleets after the second dropped",
                                   1}),
    [](const auto& info) { return test_support::PlainName(info.param.logLine); });

TEST_F(JournalTest, AnOldScenarioEntryReadsWithItsMessageAndDate) {
  auto read = Read("<Logs><ScenarioLogEvent msg=\"Scn_Key\" m=\"4\" y=\"1796\" /></Logs>");
  ASSERT_EQ(read.size(), 1u);
  auto entry = std::dynamic_pointer_cast<ScenarioLogEvent>(read[0]);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->RawMessage(), "Scn_Key");
  EXPECT_EQ(entry->month, 4);
  EXPECT_EQ(entry->year, 1796);
  // Older saves spell the attributes out in full and write True for a major entry. They must be
  // read just as the short forms are.
  auto legacy = Read("<Logs><ale message=\"old\" month=\"2\" year=\"1799\" isMajor=\"True\" /></Logs>");
  EXPECT_EQ(legacy[0]->RawMessage(), "old");
  EXPECT_EQ(legacy[0]->month, 2);
  EXPECT_EQ(legacy[0]->year, 1799);
  EXPECT_TRUE(legacy[0]->isMajor);
}

// The fleets hold 1, 2 and 3 units, so the counts tell which ones were kept: 1 and 2 mean the
// third was ignored and did not replace the second.
TEST_F(JournalTest, AnInterceptionWithThreeFleetsKeepsTheFirstTwo) {
  auto first = Fleet(NationType::EN, 1);
  auto second = Fleet(NationType::FR, 2);
  auto third = Fleet(NationType::SP, 3);
  auto read =
      Read("<Logs><intle side=\"Both\" >" + first->ToXML() + second->ToXML() + third->ToXML() + "</intle></Logs>");
  auto entry = std::dynamic_pointer_cast<InterceptionLogEvent>(read.at(0));
  ASSERT_TRUE(entry->interceptingForce && entry->interceptedForce);
  EXPECT_EQ(entry->interceptingForce->Count(), 1);
  EXPECT_EQ(entry->interceptedForce->Count(), 2);
}

// An overrun puts the first force on the overrunning side and each later one in the other place,
// so of 1, 2 and 3 units the first and the last remain. A withdrawal has one place, where the last
// force wins and the count is 3.
TEST_F(JournalTest, ForcesRepeatedInAnEntryKeepTheFirstOverrunnerAndOtherwiseTheLastForce) {
  auto one = Army(NationType::FR, 1);
  auto two = Army(NationType::FR, 2);
  auto three = Army(NationType::AU, 3);
  std::string forces = land_force_xml::ToXML(*one) + land_force_xml::ToXML(*two) + land_force_xml::ToXML(*three);
  auto read = Read("<Logs><ole side=\"Both\" >" + forces + "</ole><wile side=\"Both\" >" + forces + "</wile></Logs>");
  ASSERT_EQ(read.size(), 2u);
  auto overrun = std::dynamic_pointer_cast<OverrunLogEvent>(read[0]);
  EXPECT_EQ(overrun->overruningForce->Count(), 1);
  EXPECT_EQ(overrun->overrunForce->Count(), 3);
  EXPECT_EQ(std::dynamic_pointer_cast<WithdrawLogEvent>(read[1])->force->Count(), 3);
}

TEST_F(JournalTest, ASaveOfSixThousandEntriesIsReadUpToFiveThousand) {
  std::string text = "<Logs>";
  for (int i = 0; i < 6000; ++i) text += "<ale side=\"Both\" dr=\"3\" />";
  text += "</Logs>";
  // The limit cuts the reading short without refusing the save: 5000 entries are kept, the other
  // thousand are dropped, and the log says so.
  EXPECT_EQ(int(Read(text).size()), LogEventManager::MAXREADLOGS);
  EXPECT_TRUE(LogHolds("entries beyond 5000 dropped"));
}

TEST_F(JournalTest, TheEnemyTurnNoticeIsNeverSavedButTemporaryMessagesAre) {
  // The notice is added as an ordinary entry before the alliance, so its absence from the text
  // below is due to its kind.
  GD::AddLogEvent(std::make_shared<EnemyTurnLogEvent>());
  auto alliance = std::make_shared<AllianceLogEvent>();
  GD::AddLogEvent(alliance);
  auto message = std::make_shared<MessageLogEvent>();
  message->SetMessage("later");
  log->AddTempMessage(message, false);
  // The temporary message comes after the entries, inside the same element and with nothing to
  // mark it as temporary. Each item ends with a line break.
  EXPECT_EQ(GameData::Instance()->GetLogsXML(), "<Logs>" + alliance->ToXML() + "\n" + message->ToXML() + "\n</Logs>\n");
  EXPECT_EQ(GameData::Instance()->GetLogsXML().find("EnemyTurn"), std::string::npos);
}

TEST_F(JournalTest, TemporaryMessagesAreWrittenBackToBackAndReadAsLogEntriesWhenThisDeviceMayPlay) {
  for (const char* text : {"one", "two"}) {
    auto message = std::make_shared<MessageLogEvent>();
    message->SetMessage(text);
    log->AddTempMessage(message, false);
  }
  std::string text = log->TempMessgesToXML();
  auto messages = log->Get();
  // Unlike the journal, nothing stands between the messages; the only line break follows the
  // closing tag.
  EXPECT_EQ(text, "<TempMessages>" + messages[0]->ToXML() + messages[1]->ToXML() + "</TempMessages>\n");

  pugi::xml_document document;
  document.load_string(text.c_str());
  // A second, empty journal does the reading, so that the messages still held by the first cannot
  // be mistaken for the ones read.
  LogEventManager other;
  other.SetTempMessages(document.document_element());
  ASSERT_FALSE(GD::ReadOnlyMode());
  // Because this device may play, the messages become ordinary entries, in their old order, and
  // none stays temporary.
  EXPECT_EQ(other.count(), 2);
  EXPECT_EQ(other.TempMessagesCount(), 0);
  EXPECT_EQ(other[1]->RawMessage(), "two");
}

TEST_F(JournalTest, ASnapshotTextIsAppendedWithItsDatesAndAnyOtherTextIsRefused) {
  auto alliance = std::make_shared<AllianceLogEvent>();
  // A date other than the game's March 1805, so that stamping the entry on loading would be
  // noticed.
  alliance->month = 11;
  alliance->year = 1799;
  std::string snapshot = Logs({alliance});
  // Well-formed text with another root element is refused as well as text that breaks off, and
  // neither may leave anything in the journal.
  EXPECT_FALSE(GameData::Instance()->LoadLogsFromXML("<LandForces></LandForces>"));
  EXPECT_FALSE(GameData::Instance()->LoadLogsFromXML("<Logs><ale"));
  EXPECT_EQ(log->count(), 0);
  ASSERT_TRUE(GameData::Instance()->LoadLogsFromXML(snapshot));
  ASSERT_EQ(log->count(), 1);
  EXPECT_EQ((*log)[0]->month, 11);
  EXPECT_EQ((*log)[0]->year, 1799);
}

// The journal's text must stand directly before the closing tag of the whole document.
TEST_F(JournalTest, ASaveWritesTheJournalLastAndALoadReadsItBack) {
  auto alliance = std::make_shared<AllianceLogEvent>();
  alliance->dieRoll = 5;
  GD::AddLogEvent(alliance);
  std::string document = GameData::Instance()->ToXML(false);
  EXPECT_NE(document.find(GameData::Instance()->GetLogsXML() + "</GameData>\n"), std::string::npos);

  // Emptied first, so that the entry found after loading can only have come from the document.
  log->Clear();
  pugi::xml_document parsed;
  ASSERT_TRUE(parsed.load_string(document.c_str()));
  GameData::Instance()->LoadXML(parsed.document_element());
  // The journal is fetched anew, since the load may have put another one in place of the
  // fixture's.
  ASSERT_EQ(GD::logEventManager()->count(), 1);
  EXPECT_EQ(std::dynamic_pointer_cast<AllianceLogEvent>((*GD::logEventManager())[0])->dieRoll, 5);
}

}  // namespace
