// The nation model: construction, the registry's order and look-ups, colours, territory and minor groups.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "forces/LandForce.h"
#include "game/GameData.h"
#include "infra/Colors.h"
#include "infra/LocalizeManager.h"
#include "infra/NSRange.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/TestScenario.h"

using namespace test_support;

namespace {

using N = NationType;

class NationTest : public GameStateTest {
 protected:
  // Changes the registered nation in place, creating it on first request, so the order of these
  // calls sets the registry order that several tests assert.
  std::shared_ptr<Nation> Major(N type, SideType side, Color color) {
    auto nation = GD::GetNation(type);
    nation->isMajor = true;
    nation->side = side;
    nation->counterBackgroundColor = color;
    return nation;
  }
  // Without a third argument the conqueror is set back to Undefined, so a second call for the same
  // nation also clears an earlier conquest. isMajor is left alone.
  std::shared_ptr<Nation> Minor(N type, SideType side, N conqueror = N::Undefined) {
    auto nation = GD::GetNation(type);
    nation->side = side;
    nation->conqueringNationType = conqueror;
    return nation;
  }
  // Reduces nations to their types in the same order, so a test can compare both membership and
  // order with a plain list.
  static std::vector<N> Types(const std::vector<std::shared_ptr<Nation>>& nations) {
    std::vector<N> types;
    for (const auto& nation : nations) types.push_back(nation->nationType());
    return types;
  }
};

TEST_F(NationTest, TypesWithoutACountryBuildAPlainNotInPlayNationOfUndefinedType) {
  // The last value is a number cast to the enum, standing for a type the builder does not know.
  for (N type : {N::Minor, N::Bd, N(99)}) {
    auto nation = Nation::BuildNation(type);
    EXPECT_EQ(nation->nationType(), N::Undefined) << EnumName(type);
    EXPECT_EQ(nation->side, SideType::NotInPlay);
  }
  // The registry also hands out a nation for such a type, and its display name is that of
  // Undefined, not of the type asked for.
  auto minor = GD::GetNation(N::Minor);
  EXPECT_EQ(minor->DisplayName(), L::Str("Nation_Undefined"));
  EXPECT_EQ(minor->Flag(), "");
}

TEST_F(NationTest, CountryNationsCarryTheirTypeAndDefaults) {
  // Eire keeps every base answer.
  auto eire = Nation::BuildNation(N::Ei);
  EXPECT_EQ(eire->nationType(), N::Ei);
  // The flag is a fixed beginning plus the same short name that Prefix returns.
  EXPECT_EQ(eire->Flag(), "Lambda_Ei");
  EXPECT_EQ(eire->Prefix(), "Ei");
  EXPECT_EQ(eire->DisplayName(), L::Str("Nation_Ei"));
  EXPECT_EQ(eire->displayOrder, 99999);
  EXPECT_EQ(eire->entryLevel, 13);
  EXPECT_EQ(eire->timedNeutrality, -1);
  EXPECT_EQ(eire->alignmentType, AlignmentType::None);
  EXPECT_TRUE(eire->UnnamedLeadersPool()->Count() == 0);
}

TEST_F(NationTest, RegistryKeepsOneNationPerTypeInTheOrderOfFirstRequest) {
  auto prussia = GD::GetNation(N::PR);
  GD::GetNation(N::FR);
  GD::GetNation(N::AU);
  // The second request returns the same object and does not move Prussia from its first place in
  // the list below.
  EXPECT_EQ(GD::GetNation(N::PR), prussia);
  EXPECT_EQ(Types(GD::AllNations()), (std::vector<N>{N::PR, N::FR, N::AU}));
}

// A look-up answers the nation the registry holds at that moment: after the nation is replaced,
// after the registry is emptied, and in a new game object.
TEST_F(NationTest, ALookUpAnswersTheNationTheRegistryHoldsNow) {
  auto first = GD::GetNation(N::PR);
  GD::GetNation(N::FR);
  // Asks a second time on purpose: if look-ups remember their last answer, it is remembered now,
  // and the replacement below has to displace it.
  ASSERT_EQ(GD::GetNation(N::PR), first);

  auto replacement = Nation::BuildNation(N::PR);
  // BuildNation alone does not register anything; SetNation does. The replacement takes over
  // Prussia's place ahead of France instead of going to the end.
  GD::shared()->SetNation(replacement);
  EXPECT_EQ(GD::GetNation(N::PR), replacement) << "replaced";
  EXPECT_EQ(Types(GD::AllNations()), (std::vector<N>{N::PR, N::FR}));

  GD::shared()->InitGameData();
  auto afterEmptying = GD::GetNation(N::PR);
  // The test still holds the replaced nation, so its address cannot be reused and unequal pointers
  // really mean a new object. The same goes for the comparison after the next reset.
  EXPECT_NE(afterEmptying, replacement) << "emptied";
  EXPECT_EQ(Types(GD::AllNations()), std::vector<N>{N::PR});

  GameData::ResetForTests();
  auto inNewGame = GD::GetNation(N::PR);
  EXPECT_NE(inNewGame, afterEmptying) << "a new game object";
  EXPECT_EQ(GD::GetNation(N::PR), inNewGame);
  EXPECT_EQ(Types(GD::AllNations()), std::vector<N>{N::PR});
}

TEST_F(NationTest, FilteredLookUpsComeInReverseRegistryOrder) {
  // Registration order is FR, AU, RU, EN, Ba, and the results below read it backwards. EN is
  // registered but not in play, so it is missing from every list.
  Major(N::FR, SideType::ProFrench, Colors::Blue);
  Major(N::AU, SideType::AntiFrench, Colors::White);
  Major(N::RU, SideType::Neutral, Colors::Green);
  Major(N::EN, SideType::NotInPlay, Colors::Red);
  Minor(N::Ba, SideType::ProFrench, N::FR);

  EXPECT_EQ(Types(Nation::MajorNationsInPlay()), (std::vector<N>{N::RU, N::AU, N::FR}));
  EXPECT_EQ(Nation::MajorNationsTypesInPlay(SideType::AntiFrench), std::vector<N>{N::AU});
  EXPECT_EQ(Nation::ActionMajorNationsTypes(), (std::vector<N>{N::AU, N::FR}));
  // Neutral Russia is in play but is not an action nation, so asking for that side gives an empty
  // list instead of N::RU.
  EXPECT_EQ(Nation::ActionMajorNationsTypes(SideType::Neutral), std::vector<N>{});
  EXPECT_EQ(Types(Nation::AllNationsInPlay()), (std::vector<N>{N::Ba, N::RU, N::AU, N::FR}));
  // The colours follow the order of MajorNationsInPlay: Russia's, Austria's, France's.
  EXPECT_EQ(Nation::NationsColors(), (std::vector<Color>{Colors::Green, Colors::White, Colors::Blue}));
}

// The colours are handed out as a kept list. A loop still walking it when a nation is built (an
// owner found by a scan) or leaves play walks the colours it began with; the next request sees
// the new ones, and a change that leaves the majors as they were rewrites nothing.
TEST_F(NationTest, ALoopOverTheColoursKeepsItsListWhenTheMajorsChange) {
  Major(N::FR, SideType::ProFrench, Colors::Blue);
  Major(N::AU, SideType::AntiFrench, Colors::White);
  Major(N::RU, SideType::AntiFrench, Colors::Green);
  const std::vector<Color> three{Colors::Green, Colors::White, Colors::Blue};
  // begin and end come from two separate calls, which makes a range only because both calls refer
  // to the same kept list. A list returned by value would give iterators into two different
  // temporaries.
  auto first = Nation::NationsColors().begin();
  auto last = Nation::NationsColors().end();
  ASSERT_EQ(std::vector<Color>(first, last), three);

  Minor(N::Ba, SideType::ProFrench, N::FR);
  EXPECT_EQ(Nation::NationsColors().begin(), first) << "the majors did not change: the list is not rewritten";

  GD::GetNation(N::AU)->side = SideType::NotInPlay;
  // The side was written directly on the nation, so the ownership version is raised before the
  // colours are asked for again.
  Nation::BumpOwnershipVersion();
  EXPECT_EQ(Nation::NationsColors(), (std::vector<Color>{Colors::Green, Colors::Blue}));
  // The old iterators still read three colours: the shorter list was put elsewhere, not written
  // over the one a caller may be walking.
  EXPECT_EQ(std::vector<Color>(first, last), three) << "fewer majors";

  // Begins a second walk over the two-colour list. After the next change three generations are
  // checked at once: the current list, this one and the first.
  auto second = Nation::NationsColors().begin();
  auto secondEnd = Nation::NationsColors().end();
  Major(N::EN, SideType::AntiFrench, Colors::Red);
  // Austria is out and EN, registered last, comes first in the reversed order.
  EXPECT_EQ(Nation::NationsColors(), (std::vector<Color>{Colors::Red, Colors::Green, Colors::Blue}));
  EXPECT_EQ(std::vector<Color>(second, secondEnd), (std::vector<Color>{Colors::Green, Colors::Blue})) << "more majors";
  EXPECT_EQ(std::vector<Color>(first, last), three);
}

TEST_F(NationTest, CounterColourIdentifiesTheMajorPowerAndItsSatellites) {
  Major(N::FR, SideType::ProFrench, Colors::Blue);
  Major(N::AU, SideType::AntiFrench, Colors::White);
  auto bavaria = Minor(N::Ba, SideType::ProFrench, N::FR);
  auto saxony = Minor(N::Sa, SideType::AntiFrench, N::FR);

  EXPECT_EQ(bavaria->CounterBackgroundColor(), Colors::Blue);
  EXPECT_EQ(bavaria->CounterForegroundColor(), Colors::Yellow);
  // Blue with its third component just below 1 still finds France, so colours are matched with a
  // tolerance; comparing the floats exactly would fail here.
  EXPECT_EQ(Nation::MajorNationTypeFromColor(Color(0, 0, 1.0f - 1e-6f, 1)), N::FR);
  // No major wears red, and the look-up says so with Undefined instead of falling back to some
  // nation.
  EXPECT_EQ(Nation::MajorNationTypeFromColor(Colors::Red), N::Undefined);
  EXPECT_EQ(Nation::MajorNationType(N::Ba), N::FR);
  EXPECT_EQ(Nation::MajorNationType(N::Undefined), N::Undefined);
  // Saxony wears France's colour but fights on the other side: no satellite.
  EXPECT_EQ(Types(Nation::Satellites(N::FR)), std::vector<N>{N::Ba});
  EXPECT_TRUE(bavaria->IsSatelliteOf(N::FR));
  EXPECT_FALSE(saxony->IsSatelliteOf(N::FR));
  // Bavaria is itself a minor, and nothing follows it.
  EXPECT_TRUE(Nation::Satellites(N::Ba).empty());
}

// The colour asked again, right after a change of the majors, is answered from the majors as they
// are now.
TEST_F(NationTest, TheMajorOfAColourAskedAgainFollowsTheMajors) {
  Major(N::FR, SideType::ProFrench, Colors::Blue);
  auto austria = Major(N::AU, SideType::AntiFrench, Colors::White);
  // One change, the question asked after it and the major expected. An empty change repeats a
  // question with nothing altered.
  struct Step {
    const char* change;
    std::function<void()> make;
    Color asked;
    N major;
  };
  // The steps add up and must stay in order. Near-blue is asked just before France leaves play and
  // again just after, so a remembered answer would be caught. Later Austria and Russia are both
  // blue, and the reversed registry order reaches Russia first.
  const std::vector<Step> steps{
      {"first question", [] {}, Colors::Blue, N::FR},
      {"the same again", [] {}, Colors::Blue, N::FR},
      {"another colour", [] {}, Colors::White, N::AU},
      {"a near colour", [] {}, Color(0, 0, 1.0f - 1e-6f, 1), N::FR},
      {"France leaves play", [] { GD::GetNation(N::FR)->side = SideType::NotInPlay; }, Color(0, 0, 1.0f - 1e-6f, 1),
       N::Undefined},
      {"Austria repainted blue", [austria] { austria->counterBackgroundColor = Colors::Blue; },
       Color(0, 0, 1.0f - 1e-6f, 1), N::AU},
      {"a new major of that colour, ahead in the scan", [this] { Major(N::RU, SideType::AntiFrench, Colors::Blue); },
       Colors::Blue, N::RU},
      {"Austria white again", [austria] { austria->counterBackgroundColor = Colors::White; }, Colors::White, N::AU},
  };
  for (const Step& step : steps) {
    // Names the step in a failure message; the two expected values alone would not tell which
    // change went wrong.
    SCOPED_TRACE(step.change);
    step.make();
    EXPECT_EQ(Nation::MajorNationTypeFromColor(step.asked), step.major);
  }
}

TEST_F(NationTest, MinorWithoutPatronIsWhiteWithYellowTextAndSatelliteOfAWhiteMajor) {
  // The major is put on the pro-French side to match Eire below, since a shared colour does not
  // make a satellite when the sides differ.
  Major(N::AU, SideType::ProFrench, Colors::White);
  // Eire follows no major by default.
  auto eire = Minor(N::Ei, SideType::ProFrench);
  EXPECT_EQ(eire->CounterBackgroundColor(), Colors::White);
  EXPECT_EQ(eire->CounterForegroundColor(), Colors::Yellow);
  // Eire has no conqueror. White is simply its fallback colour, and that is enough to count it
  // with a white major on the same side.
  EXPECT_TRUE(eire->IsSatelliteOf(N::AU));
}

TEST_F(NationTest, ConquestRepaintsAMinorAndMovesItToTheConqueror) {
  Major(N::FR, SideType::ProFrench, Colors::Blue);
  Major(N::PR, SideType::ProFrench, Colors::Black);
  auto hanover = Minor(N::Ha, SideType::ProFrench, N::PR);
  // Asked before the conquest too, so that an answer kept from this call would be noticed after
  // the change.
  EXPECT_EQ(Nation::MajorNationType(N::Ha), N::PR);
  hanover->conqueringNationType = N::FR;
  EXPECT_EQ(Nation::MajorNationType(N::Ha), N::FR);
}

TEST_F(NationTest, TerritoryAddsEachHexOnceAndRemovesWhatIsPresent) {
  auto nation = GD::GetNation(N::Sz);
  // ContainsHex does not build the territory, so the list is still empty when the first hexes are
  // added. Later Territory calls find a filled list and return it without mixing in the nation's
  // home hexes.
  EXPECT_FALSE(nation->ContainsHex(3301));
  // Traced through: the range gives 3301, 3302, 3303; the single 3302 is already there; the list
  // adds 3400, skips 3301 and adds 3401; a range of length 0 adds nothing.
  nation->AddTerritory(NSRange(3301, 3));
  nation->AddTerritory(3302);
  nation->AddTerritory(std::vector<int>{3400, 3301, 3401});
  nation->AddTerritory(NSRange(5000, 0));
  EXPECT_EQ(nation->Territory(), (std::vector<int>{3301, 3302, 3303, 3400, 3401}));
  // Removes 3302 and 3303. The following 9999 is not present and removing it changes nothing. Two
  // hexes are left at the end; an emptied list would count as unbuilt and be built again by the
  // next Territory call.
  nation->RemoveTerritory(NSRange(3302, 2));
  nation->RemoveTerritory(9999);
  nation->RemoveTerritory(std::vector<int>{3400});
  EXPECT_EQ(nation->Territory(), (std::vector<int>{3301, 3401}));
  EXPECT_TRUE(nation->ContainsHex(3401));
}

TEST_F(NationTest, HomeTerritoryByColourJoinsTheFormedNationsInPlayOfThatColour) {
  Major(N::FR, SideType::ProFrench, Colors::Blue);
  auto france = GD::GetNation(N::FR);
  // Adding to the unbuilt territory keeps France's home hexes out, so the expected result can be
  // written in full.
  france->AddTerritory(std::vector<int>{2516, 2517});
  auto bavaria = Minor(N::Ba, SideType::ProFrench, N::FR);
  bavaria->AddTerritory(std::vector<int>{2517, 3000});
  auto holland = Minor(N::Ho, SideType::Unformed, N::FR);
  holland->AddTerritory(1800);
  // Here the nations come in registry order, not reversed. The lists are simply joined, so 2517,
  // held by both, appears twice, and unformed Holland's 1800 is left out.
  EXPECT_EQ(Nation::HomeTerritoryByColor(Colors::Blue), (std::vector<int>{2516, 2517, 2517, 3000}));
}

// A nation whose territory, when built, brings another nation into the registry.
class BringingNation : public Nation {
 public:
  // brought may be null, in which case building the territory registers nobody.
  BringingNation(N type, std::shared_ptr<Nation> brought, int hex)
      : Nation(type), brought_(std::move(brought)), hex_(hex) {}
  void ResetTerritory() override {
    // exchange empties brought_ before SetNation runs, so the nation is registered once, however
    // many times the territory is built again.
    if (brought_) GD::shared()->SetNation(std::exchange(brought_, nullptr));
    hexes = {hex_};
  }

 private:
  std::shared_ptr<Nation> brought_;
  int hex_;
};

// Every territory of the colour is asked, those of nations registered on the way included.
TEST_F(NationTest, AHomeCityOfANationBroughtInWhileTheColoursTerritoriesAreBuiltIsFound) {
  // A reference to the live registry, not a copy, so the later finds see a nation added in the
  // meantime.
  const auto& registry = GD::shared()->RegisteredNations();
  ASSERT_EQ(registry.find(N::Sw), registry.end());
  auto brought = std::make_shared<BringingNation>(N::Sw, nullptr, 3000);
  auto bringing = std::make_shared<BringingNation>(N::Ba, brought, 2516);
  // Both nations get the same side and colour, so the brought one qualifies for the search as soon
  // as it is registered.
  for (const std::shared_ptr<BringingNation>& nation : {brought, bringing}) {
    nation->isMajor = true;
    nation->side = SideType::ProFrench;
    nation->counterBackgroundColor = Colors::Blue;
  }
  GD::shared()->SetNation(bringing);
  // Hex 3000 belongs to N::Sw alone, while the nation registered so far holds 2516. The search
  // succeeds only if it reaches a nation that joined the registry while the first one's territory
  // was being built.
  EXPECT_TRUE(Nation::HomeTerritoryByColorContains(Colors::Blue, 3000));
  ASSERT_NE(registry.find(N::Sw), registry.end());
  EXPECT_EQ(registry.find(N::Sw)->second, brought);
  EXPECT_FALSE(Nation::HomeTerritoryByColorContains(Colors::Red, 3000));
}

struct AlignmentCase {
  SideType side;
  const char* key;
  Color color;
};

TEST_F(NationTest, DisplayedAlignmentFollowsTheSide) {
  // Both has no text or colour of its own: it shows the same as NotInPlay.
  const AlignmentCase cases[] = {
      {SideType::ProFrench, "Alignment_ProFrench", Colors::Blue},
      {SideType::AntiFrench, "Alignment_AntiFrench", Colors::Red},
      {SideType::Neutral, "Alignment_Neutral", Colors::Black},
      {SideType::Unformed, "Alignment_Unformed", Colors::Gray},
      {SideType::Both, "Alignment_NotInPlay", Colors::Green},
      {SideType::NotInPlay, "Alignment_NotInPlay", Colors::Green},
  };
  // One nation goes through all the sides, so the text and colour have to be worked out from the
  // side at the moment of asking.
  auto nation = GD::GetNation(N::Sw);
  for (const auto& c : cases) {
    nation->side = c.side;
    EXPECT_EQ(nation->DisplayedAlignment(), L::Str(c.key)) << EnumName(c.side);
    EXPECT_EQ(nation->DisplayedAlignmentColor(), c.color) << EnumName(c.side);
  }
}

TEST_F(NationTest, StateTestsCountANationNotInPlayAsAtWar) {
  auto nation = GD::GetNation(N::De);
  // A nation just created starts out of play, and IsAtWar still answers true; a caller interested
  // in real belligerents has to ask IsInPlay as well.
  EXPECT_TRUE(nation->IsNotInPlay());
  EXPECT_TRUE(nation->IsAtWar());
  nation->side = SideType::Neutral;
  EXPECT_FALSE(nation->IsAtWar());
  EXPECT_TRUE(nation->IsInPlay());
  EXPECT_FALSE(nation->IsOccupied());
  nation->occupiedBy = SideType::ProFrench;
  EXPECT_EQ(nation->OccupyingSide(), SideType::ProFrench);
}

TEST_F(NationTest, MinorGroupsHoldTheirMembersInOrder) {
  // No nation is given a side here, so the lists show each group's full membership, whatever the
  // state of its members. The order is fixed and is asserted too.
  EXPECT_EQ(Nation::MinorNationGroup(MinorNationGroupType::Baltic, false), (std::vector<N>{N::Sw, N::Po, N::De}));
  EXPECT_EQ(Nation::MinorNationGroup(MinorNationGroupType::Italian, false), (std::vector<N>{N::It, N::Na, N::Sz}));
  EXPECT_EQ(Nation::MinorNationGroup(MinorNationGroupType::German, false),
            (std::vector<N>{N::Rc, N::He, N::We, N::Ba, N::Ha, N::Br, N::Sa, N::Wu}));
  EXPECT_EQ(Nation::MinorNationGroup(MinorNationGroupType::Portugual, false), std::vector<N>{N::Pt});
  EXPECT_EQ(Nation::MinorNationGroup(MinorNationGroupType::Western, false), (std::vector<N>{N::Pt, N::Ho}));
  // The group None is empty with the other flag value as well.
  EXPECT_TRUE(Nation::MinorNationGroup(MinorNationGroupType::None, true).empty());
  EXPECT_EQ(Nation::MinorNationGroupDisplayedText(MinorNationGroupType::Baltic), L::Str("MinorGroup_Baltic"));
}

TEST_F(NationTest, FrenchGroupOnTheFrenchSideEndsWithSpainAndPortugalWhateverTheirSide) {
  // Both are set against France, yet the pro-French list below still ends with them.
  Minor(N::SP, SideType::AntiFrench);
  Minor(N::Pt, SideType::AntiFrench);
  EXPECT_EQ(Nation::MinorNationGroup(MinorNationGroupType::AllFR, SideType::ProFrench), (std::vector<N>{N::SP, N::Pt}));
  Minor(N::SP, SideType::ProFrench);
  Minor(N::Pt, SideType::ProFrench);
  // A pro-French Portugal also follows France by default, so the registry scan lists it first.
  EXPECT_EQ(Nation::MinorNationGroup(MinorNationGroupType::AllFR, SideType::ProFrench),
            (std::vector<N>{N::Pt, N::SP, N::Pt, N::SP, N::Pt}));
  // The special ending does not apply to the other side: asked for AntiFrench, the group does not
  // contain Spain.
  EXPECT_FALSE(Nation::MinorNationsGroupContains(MinorNationGroupType::AllFR, N::SP, SideType::AntiFrench));
}

// Puts a force of `steps` combat units of a nation on a hex.
void PlaceForce(int number, N nation, int hex, int steps, bool destroyed = false) {
  // The force is filled completely, with nation, hex and units, before it goes into the shared
  // game.
  auto force = std::make_shared<LandForce>();
  force->number = number;
  force->SetNationType(nation);
  force->SetHexNumber(hex);
  for (int i = 0; i < steps; ++i) {
    auto unit = std::make_shared<CombatLandUnit>();
    unit->SetNationType(nation);
    unit->destroyed = destroyed;
    force->LandUnits->Add(unit);
  }
  // The number is the key, and insert leaves an existing entry untouched, so each force in a test
  // needs a number of its own.
  GD::shared()->_Forces.insert({number, force});
}

TEST_F(NationTest, InvadedPortugalLeavesTheWesternGroupButStillCountsForFullAlignment) {
  Minor(N::Pt, SideType::AntiFrench)->AddTerritory(std::vector<int>{1001, 1002});
  Minor(N::Ho, SideType::AntiFrench);
  // A nation just created is not in play; the sides are set so that the forces below belong to an
  // enemy and a friend of Portugal.
  GD::GetNation(N::FR)->side = SideType::ProFrench;
  GD::GetNation(N::EN)->side = SideType::AntiFrench;
  // Neither force invades: the first stands on Portuguese hex 1002 but is on Portugal's side, the
  // second is hostile but stands on 3000, outside the territory.
  PlaceForce(1, N::EN, 1002, 2);
  PlaceForce(2, N::FR, 3000, 1);
  EXPECT_FALSE(GD::GetNation(N::Pt)->HasBeenInvaded());
  EXPECT_EQ(Nation::MinorNationGroup(MinorNationGroupType::Western, SideType::AntiFrench),
            (std::vector<N>{N::Pt, N::Ho}));

  // Destroyed units of an invader still count.
  PlaceForce(3, N::FR, 1001, 2, true);
  EXPECT_TRUE(GD::GetNation(N::Pt)->HasBeenInvaded());
  // Portugal's side has not changed; the French force on 1001 alone takes it out of the list.
  EXPECT_EQ(Nation::MinorNationGroup(MinorNationGroupType::Western, SideType::AntiFrench), std::vector<N>{N::Ho});
  EXPECT_TRUE(Nation::IsMinorGroupStateFullyAligned(MinorNationGroupType::Western, SideType::AntiFrench));
}

TEST_F(NationTest, NeutralNationIsNeverInvaded) {
  // The force below stands on this very hex and belongs to a nation at war, so the neutral side is
  // what decides the answer.
  Minor(N::Sz, SideType::Neutral)->AddTerritory(3000);
  GD::GetNation(N::FR)->side = SideType::ProFrench;
  PlaceForce(1, N::FR, 3000, 1);
  EXPECT_FALSE(GD::GetNation(N::Sz)->HasBeenInvaded());
}

TEST_F(NationTest, FullAlignmentSkipsUnformedMembersAndNeedsAMember) {
  Minor(N::It, SideType::ProFrench);
  // An unformed member is passed over. The group counts as aligned through its other two until one
  // of them turns neutral below.
  Minor(N::Na, SideType::Unformed);
  Minor(N::Sz, SideType::ProFrench);
  EXPECT_TRUE(Nation::IsMinorGroupStateFullyAligned(MinorNationGroupType::Italian, SideType::ProFrench));
  Minor(N::Sz, SideType::Neutral);
  EXPECT_FALSE(Nation::IsMinorGroupStateFullyAligned(MinorNationGroupType::Italian, SideType::ProFrench));
  for (N type : {N::Sw, N::Po, N::De}) Minor(type, SideType::Unformed);
  // With every member unformed there is none left to disagree, so the group counts as aligned,
  // even for a side nobody has joined. None differs because it has no members at all, and that
  // gives false.
  EXPECT_TRUE(Nation::IsMinorGroupStateFullyAligned(MinorNationGroupType::Baltic, SideType::AntiFrench));
  EXPECT_FALSE(Nation::IsMinorGroupStateFullyAligned(MinorNationGroupType::None, SideType::ProFrench));
}

}  // namespace
