// The alliance die, the alignment roll and the expeditionary-force request, on a scenario whose
// diplomatic hooks the tests answer.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "eventlog/DiplomacyLogEvents.h"
#include "eventlog/LogEventManager.h"
#include "forces/ForcesFixture.h"
#include "infra/RandomSource.h"
#include "persistence/FileManager.h"
#include "scenarios/DiplomacyRules.h"
#include "state/Side.h"

namespace {

using S = SideType;

// Answers the diplomatic hooks from public fields. By default the permissions are granted, but no
// side may roll and no bonus applies, so a test that depends on the alliance die being open must
// fill mayRoll itself.
class DiplomacyScenario : public forces_test::MovementScenario {
 public:
  bool AllianceMaySideRoll(SideType side) const override { return mayRoll.contains(side); }
  int AllianceNationBonusForSide(SideType side, NationType nation) const override {
    // The method is const, so the lookup uses find and not the index operator, which would insert
    // an entry. A pair without an entry counts as a bonus of 0.
    auto found = bonus.find({side, nation});
    return found == bonus.end() ? 0 : found->second;
  }
  // The nation and side are ignored: one switch answers for all of them, and the three forms of
  // state below share mayForm in the same way.
  bool MayAttemptToAlign(NationType, SideType) const override { return mayAlign; }
  bool MayNationAcceptAnExpeditonaryForce(NationType) const override { return mayAcceptForce; }
  bool MayDoWNation(NationType) const override { return mayDeclareWar; }
  bool MayCountryBeAnnexed(NationType, SideType) const override { return mayAnnex; }
  bool MayNationBeRelegatedToHistory(NationType) const override { return mayRelegate; }
  bool MayNationFormDuchy(NationType) const override { return mayForm; }
  bool MayNationFormKingdom(NationType) const override { return mayForm; }
  bool MayNationFormGreaterKingdom(NationType) const override { return mayForm; }

  std::set<SideType> mayRoll;
  std::map<std::pair<SideType, NationType>, int> bonus;
  bool mayAlign = true;
  bool mayAcceptForce = true;
  bool mayDeclareWar = true;
  bool mayAnnex = true;
  bool mayRelegate = true;
  bool mayForm = true;
};

// France holds the west of the grid, Austria the east; Austria's capital stands on 909.
class DiplomacyRulesTest : public forces_test::ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    diplomacy = UseScenario<DiplomacyScenario>();
    // Saves are caught in memory, one string for each, so tests can count them and search their
    // text. The sink reports Written, so the calling code goes on as after a successful save.
    FileManager::ForTests::SetSaveSink([this](const std::string&, const std::string& xml) {
      saved.push_back(xml);
      return SaveFileResult::Written;
    });
  }
  void TearDown() override {
    // The sink captures this fixture and must be removed before the fixture is gone. Resetting the
    // random source drops scripted draws that a test left unused, so they cannot reach the next
    // one.
    FileManager::ForTests::SetSaveSink(nullptr);
    RandomSource::ForTests::Reset();
    ForcesTest::TearDown();
  }
  // Sets the global modifier directly. Negative values favour the pro-French side, positive ones
  // the anti-French side.
  void Modifier(int d) { diplomacy->SetAllianceDRMUnlimitedCache(d); }
  // Installs a movement segment of the given side. The side matters because the bonus added to a
  // country's modifier is that of the active side.
  void ActiveSide(SideType side) { SetSegment<MovementSegment>(side == S::ProFrench ? 1570 : 2570, side); }
  // Makes the hex a capital and gives it to the controller. Here GetControl is called with a side
  // to set the control, not to read it.
  void Capital(int hex, SideType controller) {
    grid->HexWithNumber(hex)->ResetTerrain(TerrainType::Capital);
    grid->GetControl(hex, controller);
  }
  template <class E>
  std::shared_ptr<E> LastEntry() const {
    auto log = GD::logEventManager();
    // Walks back from the newest entry, so the latest of the wanted kind is returned even when
    // other kinds were logged after it. The result is null if there is none, so callers check it
    // before use.
    for (int i = log->count() - 1; i >= 0; --i)
      if (auto entry = std::dynamic_pointer_cast<E>((*log)[i])) return entry;
    return nullptr;
  }
  static std::vector<std::string> Kinds(const LandUnitGroup& group) {
    std::vector<std::string> kinds;
    for (const auto& unit : group) {
      // Leaders are listed by name and troops by type, so a comparison of these lists also checks
      // where the leader stands among the units.
      auto leader = std::dynamic_pointer_cast<Leader>(unit);
      kinds.push_back(leader ? EnumName(leader->leaderName) : EnumName(unit->type()));
    }
    return kinds;
  }

  // An agreement on a 1 that has nothing to form: spent, logged as refused, no force in play.
  void ExpectAgreedWithoutForce() {
    Modifier(-3);
    int forcesBefore = GD::GetForces(true).Count();
    // The first draw is the agreement die and the other two make the strength roll. With a
    // modifier of -3 the pro-French side succeeds on 1 to 3, so the 1 agrees; the strength roll is
    // 3 + 3 = 6.
    RandomSource::ForTests::ScriptNextDraws({1, 3, 3});
    ExpeditionaryForceRequest request = DiplomacyRules::RequestExpeditionaryForce(NationType::AU);
    EXPECT_TRUE(request.agreed);
    EXPECT_EQ(request.force, nullptr);
    EXPECT_EQ(GD::GetForces(true).Count(), forcesBefore);
    // The index operator creates a missing key, which does no harm for an event that should exist.
    // For the flag that must be absent, contains is used, since indexing would add it.
    EXPECT_EQ(diplomacy->events["EXPFORCE_ATTEMPTED"], "1");
    EXPECT_FALSE(diplomacy->events.contains("GCG_AU_EXPFORCE"));
    auto entry = LastEntry<ExpForceLogEvent>();
    // A failed assertion here leaves only this helper; the test that called it goes on.
    ASSERT_NE(entry, nullptr);
    // The request was agreed, yet the log calls it a failure: success in the entry means that a
    // force was formed, not that the die was good.
    EXPECT_FALSE(entry->success);
    EXPECT_EQ(saved.size(), 1u);
  }

  std::shared_ptr<DiplomacyScenario> diplomacy;
  std::vector<std::string> saved;
};

TEST_F(DiplomacyRulesTest, GlobalDieShowsTheThresholdOfTheFavouredSideWhenItMayRoll) {
  struct Case {
    int d;
    std::set<SideType> mayRoll;
    int face;
    SideType colour;
    bool noRoll;
    std::string text;
  };
  // For the favoured side the die shows its limit: at -3 the pro-French succeed up to face 3, at
  // +2 the anti-French from face 5. A modifier of 0, or a favoured side that may not roll, gives
  // face 1 without a side's colour and counts as no roll. The text always carries a sign, even for
  // 0.
  for (const Case& c : std::vector<Case>{{0, {S::ProFrench, S::AntiFrench}, 1, S::None, true, "+0"},
                                         {-3, {S::ProFrench}, 3, S::ProFrench, false, "-3"},
                                         {2, {S::AntiFrench}, 5, S::AntiFrench, false, "+2"},
                                         {-3, {S::AntiFrench}, 1, S::None, true, "-3"},
                                         {4, {S::ProFrench}, 1, S::None, true, "+4"},
                                         {-4, {S::ProFrench}, 4, S::ProFrench, false, "-4"}}) {
    Modifier(c.d);
    diplomacy->mayRoll = c.mayRoll;
    EXPECT_EQ(DiplomacyRules::DieValue(), c.face) << c.d;
    EXPECT_EQ(DiplomacyRules::DieColor(), Side::Color(c.colour)) << c.d;
    EXPECT_EQ(DiplomacyRules::NoRoll(), c.noRoll) << c.d;
    EXPECT_EQ(DiplomacyRules::ModifierText(diplomacy->AllianceDRM()), c.text) << c.d;
  }
}

TEST_F(DiplomacyRulesTest, RowModifierAddsTheActiveSidesBonusAndStaysBounded) {
  diplomacy->mayRoll = {S::ProFrench, S::AntiFrench};
  diplomacy->bonus[{S::ProFrench, NationType::AU}] = 2;
  diplomacy->bonus[{S::AntiFrench, NationType::AU}] = -3;
  Modifier(-2);
  ActiveSide(S::ProFrench);
  // The active side's bonus of 2 is added to the global -2 and gives 0; the anti-French bonus of
  // -3 is left out.
  EXPECT_EQ(DiplomacyRules::RowModifier(NationType::AU), 0);
  // The bonus moved t to 0: face 1 in the global die's colour, the pro-French one here.
  DiplomacyDie die = DiplomacyRules::RowDie(NationType::AU);
  EXPECT_EQ(die.face, 1);
  EXPECT_EQ(die.color, DiplomacyRules::DieColor());
  EXPECT_EQ(die.color, Side::Color(S::ProFrench));

  ActiveSide(S::AntiFrench);
  // Now the anti-French bonus counts: -2 - 3 = -5. The row stops at -4, while the modifier of the
  // expeditionary request keeps the full -5.
  EXPECT_EQ(DiplomacyRules::RowModifier(NationType::AU), -4);
  EXPECT_EQ(DiplomacyRules::ExpeditionaryModifier(NationType::AU), -5);
  EXPECT_EQ(DiplomacyRules::RowDie(NationType::AU).face, 4);

  // The global 3 plus the bonus of 2 makes 5, which the row cuts to +4.
  Modifier(3);
  diplomacy->bonus[{S::AntiFrench, NationType::AU}] = 2;
  diplomacy->mayRoll = {S::ProFrench};
  // t = +4 favours the anti-French side, which may not roll.
  die = DiplomacyRules::RowDie(NationType::AU);
  EXPECT_EQ(die.face, 1);
  EXPECT_EQ(die.color, Side::Color(S::None));
}

TEST_F(DiplomacyRulesTest, AlignmentCellsReadOkOnSuccessXForTheProFrenchAndKoForTheAntiFrench) {
  struct Case {
    int t;
    SideType bySide;
    std::vector<std::string> cells;
  };
  // The pro-French succeed when face plus t is 0 or less, so -4 gives faces 1 to 4. The
  // anti-French need more than 6, so +2 gives 5 and 6. At 0 no face succeeds for either side, and
  // a modifier that favours the other side never helps: -2 + 6 is only 4. A side other than these
  // two gets empty cells.
  for (const Case& c : std::vector<Case>{{-4, S::ProFrench, {"OK", "OK", "OK", "OK", "X", "X"}},
                                         {2, S::AntiFrench, {"KO", "KO", "KO", "KO", "OK", "OK"}},
                                         {0, S::ProFrench, {"X", "X", "X", "X", "X", "X"}},
                                         {0, S::AntiFrench, {"KO", "KO", "KO", "KO", "KO", "KO"}},
                                         {-2, S::AntiFrench, {"KO", "KO", "KO", "KO", "KO", "KO"}},
                                         {-1, S::Both, {"", "", "", "", "", ""}}}) {
    std::vector<std::string> cells;
    for (int face = 1; face <= 6; ++face) cells.push_back(DiplomacyRules::AlignmentCell(c.t, face, c.bySide));
    EXPECT_EQ(cells, c.cells) << c.t << " " << EnumName(c.bySide);
  }
}

TEST_F(DiplomacyRulesTest, SuccessfulAlignmentBringsANeutralIntoTheWarAndSavesTheSpentAttempt) {
  auto prussia = GD::GetNation(NationType::PR);
  // The starting side decides what success does: a neutral joins the side that rolled, while a
  // country already at war only becomes neutral.
  prussia->SetSide(S::Neutral);
  Modifier(-4);
  // A 4 is the highest face that succeeds at -4, as 4 - 4 = 0, so this draw tests the very edge of
  // the rule.
  RandomSource::ForTests::ScriptNextDraws({4});

  AlignmentAttempt attempt = DiplomacyRules::AttemptAlignment(NationType::PR, S::ProFrench);

  EXPECT_EQ(attempt.dieRoll, 4);
  EXPECT_EQ(attempt.modifier, -4);
  EXPECT_TRUE(attempt.success);
  EXPECT_EQ(prussia->Side(), S::ProFrench);
  EXPECT_EQ(prussia->alignmentType, AlignmentType::Diplomacy);
  auto entry = LastEntry<AlignCountryLogEvent>();
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->success);
  EXPECT_EQ(entry->nationType, NationType::PR);
  EXPECT_EQ(entry->modifier, -4);
  EXPECT_EQ(entry->rollingSide, S::ProFrench);
  ASSERT_EQ(saved.size(), 1u);
  // Finding the spent attempt inside the saved text proves the order: the event is recorded before
  // the game is saved, so loading that save cannot give the attempt back.
  EXPECT_NE(saved[0].find("ALLIANCE_ATTEMPTED ; 1"), std::string::npos) << saved[0].substr(0, 400);
}

TEST_F(DiplomacyRulesTest, AFailedRollLeavesTheCountryButSpendsTheAttempt) {
  auto prussia = GD::GetNation(NationType::PR);
  prussia->SetSide(S::Neutral);
  Modifier(-4);
  // One face beyond the limit: 5 - 4 = 1, which is no longer 0 or less.
  RandomSource::ForTests::ScriptNextDraws({5});
  EXPECT_FALSE(DiplomacyRules::AttemptAlignment(NationType::PR, S::ProFrench).success);
  EXPECT_EQ(prussia->Side(), S::Neutral);
  EXPECT_EQ(diplomacy->events["ALLIANCE_ATTEMPTED"], "1");
  ASSERT_NE(LastEntry<AlignCountryLogEvent>(), nullptr);
  EXPECT_FALSE(LastEntry<AlignCountryLogEvent>()->success);
}

TEST_F(DiplomacyRulesTest, SuccessOnACountryAtWarMakesItNeutralNotAnAlly) {
  // Austria fights on the anti-French side; the pro-French success pulls it out of the war.
  Modifier(-3);
  // The draw succeeds, since 2 - 3 = -1, so the neutral result comes from Austria's earlier side
  // and not from a failed roll.
  RandomSource::ForTests::ScriptNextDraws({2});
  EXPECT_TRUE(DiplomacyRules::AttemptAlignment(NationType::AU, S::ProFrench).success);
  EXPECT_EQ(austria->Side(), S::Neutral);
}

TEST_F(DiplomacyRulesTest, TheBonusOfTheActiveSideCountsWhileSuccessIsJudgedForTheRollingSide) {
  auto prussia = GD::GetNation(NationType::PR);
  prussia->SetSide(S::Neutral);
  // The active side is deliberately not the side that rolls, and their bonuses pull in opposite
  // directions. The anti-French -2 gives -2 - 2 = -4 and the 4 succeeds; the pro-French 3 would
  // give +1 and the same die would fail.
  ActiveSide(S::AntiFrench);
  diplomacy->bonus[{S::AntiFrench, NationType::PR}] = -2;
  diplomacy->bonus[{S::ProFrench, NationType::PR}] = 3;
  Modifier(-2);
  RandomSource::ForTests::ScriptNextDraws({4});
  AlignmentAttempt attempt = DiplomacyRules::AttemptAlignment(NationType::PR, S::ProFrench);
  EXPECT_EQ(attempt.modifier, -4);
  // Judged for the pro-French, 4 - 4 = 0 is a success. Judged for the active anti-French it would
  // fail, as the sum would have to exceed 6.
  EXPECT_TRUE(attempt.success);
  EXPECT_EQ(prussia->Side(), S::ProFrench);
}

TEST_F(DiplomacyRulesTest, ExpeditionaryAgreementAndSizeFollowTheUnboundedModifier) {
  struct Agreement {
    int a;
    SideType side;
    std::vector<int> agreeingFaces;
  };
  // The limits are those of the alignment roll, but the modifier may go beyond 4: at -7 even a 6
  // agrees, as 6 - 7 = -1. Had it been cut to -4, faces 5 and 6 would refuse.
  for (const Agreement& c : std::vector<Agreement>{{-3, S::ProFrench, {1, 2, 3}},
                                                   {2, S::AntiFrench, {5, 6}},
                                                   {0, S::ProFrench, {}},
                                                   {0, S::AntiFrench, {}},
                                                   {-7, S::ProFrench, {1, 2, 3, 4, 5, 6}},
                                                   {-3, S::AntiFrench, {}}}) {
    std::vector<int> faces;
    for (int face = 1; face <= 6; ++face)
      if (DiplomacyRules::ExpeditionaryAgrees(c.a, face, c.side)) faces.push_back(face);
    EXPECT_EQ(faces, c.agreeingFaces) << c.a << " " << EnumName(c.side);
  }
  struct Size {
    int roll;
    int a;
    std::string text;
    int strength;
  };
  // The size of the modifier is subtracted whatever its sign, so both 2 and -2 take 2 off the
  // roll. A result of 2 or less gives strength 2, 3 to 6 gives 1, and 7 or more gives 0; a low
  // result therefore means a large force, and a negative one still counts as 2.
  for (const Size& c : std::vector<Size>{{8, -3, "8 - 3 = 5", 1},
                                         {4, 2, "4 - 2 = 2", 2},
                                         {12, 0, "12 - 0 = 12", 0},
                                         {9, -2, "9 - 2 = 7", 0},
                                         {9, 3, "9 - 3 = 6", 1},
                                         {5, -2, "5 - 2 = 3", 1},
                                         {2, -6, "2 - 6 = -4", 2}}) {
    EXPECT_EQ(DiplomacyRules::StrengthText(c.roll, c.a), c.text);
    EXPECT_EQ(DiplomacyRules::ExpeditionaryStrength(c.roll, c.a), c.strength) << c.text;
  }
  // The modifier of the request is not bounded like the alignment's.
  diplomacy->bonus[{S::ProFrench, NationType::AU}] = -3;
  Modifier(-6);
  // The result is -7 and not -9: the global -6 is first held at -4 and then the bonus of -3 is
  // added. Only this sum is left unbounded, while the row cuts it back to -4.
  EXPECT_EQ(DiplomacyRules::ExpeditionaryModifier(NationType::AU), -7);
  EXPECT_EQ(DiplomacyRules::RowModifier(NationType::AU), -4);
}

TEST_F(DiplomacyRulesTest, TemplatesListTheSizesUnitsInOrderSpainHavingItsOwn) {
  using V = std::vector<std::string>;
  // Spells out pairs of kind and number as a flat list, so {"I", 2} followed by {"C", 1} becomes
  // I, I, C, the form that Kinds returns.
  auto units = [](std::initializer_list<std::pair<std::string, int>> parts) {
    V kinds;
    for (const auto& [kind, n] : parts)
      for (int i = 0; i < n; ++i) kinds.push_back(kind);
    return kinds;
  };
  // The expected leader is read from the nation's own pool and not written down, so the test does
  // not depend on who comes first there. A nation with no unnamed leader adds nothing to the list.
  auto unnamedOf = [](NationType type) {
    auto available = GD::GetNation(type)->AvailableUnnamedLeaders();
    return available && available->Count() > 0
               ? V{EnumName(std::dynamic_pointer_cast<Leader>(available->First())->leaderName)}
               : V{};
  };
  auto join = [](std::initializer_list<V> parts) {
    V all;
    for (const V& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  V au = unnamedOf(NationType::AU);
  V sp = unnamedOf(NationType::SP);
  // With an empty list the large Spanish row would still match, but it would no longer show that
  // the leader comes after the troops.
  ASSERT_FALSE(sp.empty()) << "Spain's large force needs an unnamed leader to show its place";
  struct Case {
    int strength;
    NationType nation;
    V kinds;
  };
  // Austria's leader stands before the troops, Spain's after them and only in the large force. The
  // three Austrian rows expect the same leader, so drawing up a template must not take him out of
  // the pool.
  for (const Case& c :
       std::vector<Case>{{0, NationType::AU, join({au, units({{"I", 4}, {"C", 1}}), {"Random_AU"}})},
                         {1, NationType::AU, join({au, units({{"I", 8}, {"C", 2}}), {"Random_AU"}})},
                         {2, NationType::AU, join({au, units({{"I", 12}, {"C", 3}}), {"Random_AU"}})},
                         {0, NationType::SP, join({units({{"I", 2}}), {"Random_SP"}})},
                         {1, NationType::SP, join({units({{"I", 4}, {"C", 1}}), {"Random_SP"}})},
                         {2, NationType::SP, join({units({{"I", 6}, {"C", 2}}), sp, {"Random_SP"}})},
                         // No random leader for a country without one.
                         {0, NationType::Sa, join({unnamedOf(NationType::Sa), units({{"I", 4}, {"C", 1}})})}}) {
    EXPECT_EQ(Kinds(*DiplomacyRules::ExpedtionaryForceUnits(c.strength, c.nation)), c.kinds)
        << c.strength << " " << EnumName(c.nation);
  }
}

TEST_F(DiplomacyRulesTest, TheForceHoldsOnlyLikeUnitsTakenFromTheMapAndStandsOnTheCapital) {
  Capital(909, S::AntiFrench);
  ActiveSide(S::AntiFrench);
  auto infantry = LandUnit::BuildLandUnit(NationType::AU, LandUnitType::I);
  auto cavalry = LandUnit::BuildLandUnit(NationType::AU, LandUnitType::C);
  auto guard = LandUnit::BuildLandUnit(NationType::AU, LandUnitType::GI);
  // Infantry and guard share a stack, so the test can see that one is taken out and the other
  // stays behind.
  auto first = Place(808, {infantry, guard});
  auto second = Place(1010, {cavalry});
  // French infantry is of the wanted type but of another nation; it must still be complete at the
  // end.
  auto french = Place(303, Units(LandUnitType::I, 2));
  int forcesBefore = GD::GetForces(false).Count();

  // Strength 1 asks for more units than the map can give. The template is only a wish list: the
  // force consists of the units found, without new ones being built to fill it.
  auto force = DiplomacyRules::CreateExpedtionaryForce(NationType::AU, 1, S::AntiFrench);

  ASSERT_NE(force, nullptr);
  // Eight infantry and two cavalry were asked; the map had one of each, and no guard is alike.
  EXPECT_EQ(force->GetLandUnits(), (std::vector<LandUnitPtr>{cavalry, infantry}));
  EXPECT_EQ(force->hexNumber(), 909);
  // Being found by its number shows that the force was entered in the game and not merely built
  // and returned.
  EXPECT_EQ(GD::GetForce(force->number), force);
  // The units remain Austrian but carry a mark for the nation they now serve, which is England
  // when the anti-French side asks.
  for (const auto& unit : force->GetLandUnits()) EXPECT_EQ(unit->expeditionaryForce, NationType::EN);
  EXPECT_EQ(first->GetLandUnits(), std::vector<LandUnitPtr>{guard});
  EXPECT_EQ(french->GetLandUnits().size(), 2u);
  // The emptied stack leaves play, the new one enters it.
  EXPECT_EQ(GD::GetForces(false).Count(), forcesBefore);
  (void)second;
}

TEST_F(DiplomacyRulesTest, AnAgreedRequestIsAppliedThenSavedOnceWithTheForceAndItsFlag) {
  Capital(909, S::AntiFrench);
  ActiveSide(S::AntiFrench);
  Modifier(2);
  // The units are kept so that the force can later be checked against these very objects: it must
  // take units from the map, not create similar ones.
  auto infantry = Units(LandUnitType::I, 3, NationType::AU);
  Place(808, infantry);
  // Agreement on a 5 (2 + 5 > 6), strength 1 + 3 = 4: r = 2, the large force.
  RandomSource::ForTests::ScriptNextDraws({5, 1, 3});

  ExpeditionaryForceRequest request = DiplomacyRules::RequestExpeditionaryForce(NationType::AU);

  EXPECT_TRUE(request.agreed);
  // The request keeps the plain sum of the two strength dice; the modifier is taken off only when
  // the text and the size are worked out.
  EXPECT_EQ(request.strengthRoll, 4);
  EXPECT_EQ(DiplomacyRules::StrengthText(request.strengthRoll, request.modifier), "4 - 2 = 2");
  ASSERT_NE(request.force, nullptr);
  EXPECT_EQ(request.force->hexNumber(), 909);
  for (const auto& unit : request.force->GetLandUnits())
    EXPECT_NE(std::find(infantry.begin(), infantry.end(), unit), infantry.end());
  EXPECT_EQ(diplomacy->events["EXPFORCE_ATTEMPTED"], "1");
  EXPECT_EQ(diplomacy->events["GCG_AU_EXPFORCE"], "1");
  auto entry = LastEntry<ExpForceLogEvent>();
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->success);
  // For a force that was formed the entry holds the strength roll, 1 + 3 = 4, and not the 5 of the
  // agreement die.
  EXPECT_EQ(entry->dieRoll, 4);
  ASSERT_NE(entry->units, nullptr);
  EXPECT_EQ(entry->units->Count(), int(request.force->GetLandUnits().size()));
  // Exactly one save, and the searches below show that it came last: it already holds both events,
  // the number of the new force and its hex.
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_NE(saved[0].find("GCG_AU_EXPFORCE ; 1"), std::string::npos);
  EXPECT_NE(saved[0].find("EXPFORCE_ATTEMPTED ; 1"), std::string::npos);
  EXPECT_NE(saved[0].find(" n=\"" + std::to_string(request.force->number) + "\""), std::string::npos);
  EXPECT_NE(saved[0].find(" h=\"909\""), std::string::npos);
}

TEST_F(DiplomacyRulesTest, ARefusalSpendsTheRequestWithoutAForce) {
  Capital(909, S::AntiFrench);
  Modifier(-3);
  Place(808, Units(LandUnitType::I, 3, NationType::AU));
  // The 4 refuses by one, as 4 - 3 = 1. The strength dice are drawn all the same, which is why the
  // request still reports 3 + 3 = 6.
  RandomSource::ForTests::ScriptNextDraws({4, 3, 3});
  ExpeditionaryForceRequest request = DiplomacyRules::RequestExpeditionaryForce(NationType::AU);
  EXPECT_FALSE(request.agreed);
  EXPECT_EQ(request.force, nullptr);
  EXPECT_EQ(request.strengthRoll, 6);
  EXPECT_EQ(diplomacy->events["EXPFORCE_ATTEMPTED"], "1");
  EXPECT_FALSE(diplomacy->events.contains("GCG_AU_EXPFORCE"));
  ASSERT_NE(LastEntry<ExpForceLogEvent>(), nullptr);
  EXPECT_FALSE(LastEntry<ExpForceLogEvent>()->success);
  // For a refusal the entry holds the agreement die, 4, and not the strength roll of 6, so what
  // this field means depends on success.
  EXPECT_EQ(LastEntry<ExpForceLogEvent>()->dieRoll, 4);
  EXPECT_EQ(saved.size(), 1u);
}

TEST_F(DiplomacyRulesTest, WithNoCapitalTheAgreedRequestIsSpentAndNoForceIsPutInPlay) {
  // Fitting Austrian infantry is on the map, so the missing capital is the only reason why no
  // force appears.
  Place(808, Units(LandUnitType::I, 3, NationType::AU));
  ExpectAgreedWithoutForce();
}

TEST_F(DiplomacyRulesTest, WithNoLikeUnitOnTheMapNoEmptyForceIsPutInPlay) {
  Capital(909, S::AntiFrench);
  // Here the capital is there, but the only units placed are French, so nothing matches the
  // template and an empty force must not be created.
  Place(303, Units(LandUnitType::I, 3));
  ExpectAgreedWithoutForce();
}

TEST_F(DiplomacyRulesTest, CountryButtonsFollowTheHooksTheDeviceSideAndTheSegment) {
  Capital(909, S::AntiFrench);
  diplomacy->mayRoll = {S::ProFrench, S::AntiFrench};
  Modifier(-2);
  // At -2 the pro-French side is the favoured one, it may roll, and Austria's capital is in
  // anti-French hands, so nothing closes a button.
  DiplomacyCountryActions pro = DiplomacyRules::CountryActions(NationType::AU, S::ProFrench);
  EXPECT_TRUE(pro.align);
  EXPECT_TRUE(pro.expeditionaryForce);
  EXPECT_TRUE(pro.declareWar);
  EXPECT_TRUE(pro.annex && pro.relegateToHistory && pro.duchy && pro.kingdom && pro.greaterKingdom);
  // The global modifier favours the other side: the anti-French player may ask nothing, whatever
  // the country's own bonus.
  diplomacy->bonus[{S::ProFrench, NationType::AU}] = 6;
  // In the row the bonus of 6 would turn -2 into +4, in favour of the anti-French. Alignment and
  // the request stay closed to them all the same, because the buttons follow the global modifier.
  // Declaring war does not depend on it.
  DiplomacyCountryActions anti = DiplomacyRules::CountryActions(NationType::AU, S::AntiFrench);
  EXPECT_FALSE(anti.align);
  EXPECT_FALSE(anti.expeditionaryForce);
  EXPECT_TRUE(anti.declareWar);

  // In a land combat segment the request is closed while alignment stays open, so the two buttons
  // do not share one condition.
  SetSegment<LandCombatSegment>(1620, S::ProFrench);
  pro = DiplomacyRules::CountryActions(NationType::AU, S::ProFrench);
  EXPECT_FALSE(pro.expeditionaryForce);
  EXPECT_TRUE(pro.align);

  // A movement segment is restored first, so the segment cannot be what closes the request this
  // time. The capital then passes to the pro-French side, and the button must go.
  ActiveSide(S::ProFrench);
  grid->GetControl(909, S::ProFrench);
  EXPECT_FALSE(DiplomacyRules::CountryActions(NationType::AU, S::ProFrench).expeditionaryForce);
}

// Stands for a device that only looks on: it denies the right to change the game and leaves the
// rest to NullHud.
class WatchingHud : public NullHud {
 public:
  bool MayChangeTheGame() const override { return false; }
};

TEST_F(DiplomacyRulesTest, AWatchingDeviceIsOfferedNoActionThatChangesTheGame) {
  auto hud = std::make_shared<WatchingHud>();
  SceneViews::SetHud(hud);
  Capital(909, S::AntiFrench);
  // The side and the modifier are as favourable as in the test of the buttons, so a refusal here
  // can be put down to the watching device.
  diplomacy->mayRoll = {S::ProFrench};
  Modifier(-2);
  DiplomacyCountryActions actions = DiplomacyRules::CountryActions(NationType::AU, S::ProFrench);
  EXPECT_FALSE(actions.annex);
  EXPECT_FALSE(actions.relegateToHistory);
  EXPECT_FALSE(actions.duchy);
  EXPECT_FALSE(actions.kingdom);
  EXPECT_FALSE(actions.greaterKingdom);
  // Once the watching view is gone the same call offers annexation again, which proves that the
  // hooks would have permitted it throughout.
  SceneViews::SetHud({});
  hud.reset();
  EXPECT_TRUE(DiplomacyRules::CountryActions(NationType::AU, S::ProFrench).annex);
}

TEST_F(DiplomacyRulesTest, NapoleonMarkersShowTheDiceOfTheModifier) {
  struct Case {
    int modifier;
    int exile;
    std::pair<int, int> returning;
  };
  // The exile die shows the size of a negative modifier up to 6, and 0 otherwise. The return dice
  // split that size in two with the larger half first: -5 gives 3 and 2, -14 stops at 6 and 6. At
  // -1 both stay 0, since two dice cannot show a total of 1.
  for (const Case& c : std::vector<Case>{
           {-5, 5, {3, 2}}, {-14, 6, {6, 6}}, {-1, 1, {0, 0}}, {0, 0, {0, 0}}, {-2, 2, {1, 1}}, {3, 0, {0, 0}}}) {
    EXPECT_EQ(DiplomacyRules::NapoleonExileDie(c.modifier), c.exile) << c.modifier;
    EXPECT_EQ(DiplomacyRules::NapoleonReturnDice(c.modifier), c.returning) << c.modifier;
  }
}

}  // namespace
