// Leaders and admirals out of play: injuries, deaths and captures, prisoners and their release,
// and the leaders and admirals found on the map.
#include <gtest/gtest.h>

#include <functional>

#include "forces/ForcesFixture.h"
#include "forces/NavalForce.h"
#include "game/GameData.h"
#include "state/GD.h"
#include "support/RecordingViews.h"
#include "units/Admiral.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"

namespace {

using L = LeaderName;
using U = LandUnitType;

// Puts leaders and admirals out of play through GD's static calls and checks the lists and lookups
// that GD answers with. The scenario installed by the fixture has a switch that closes the force
// pool, and the date is fixed at June 1805, against which reinforcement months are judged. Units
// sent to the pool with AddToForcePool wait in a temporary pool until ApplyTempLossAndForcePool
// commits them, so tests that need them there call both in that order. The admiral tests build on
// the same fixture and add fleets.
class PoolScenario : public forces_test::MovementScenario {
 public:
  bool MayLandUnitGoToForcePool(const LandUnit& unit) const override {
    // The switch can only refuse: when it is true, the base scenario still decides.
    return poolAllowed && Scenario::MayLandUnitGoToForcePool(unit);
  }
  bool poolAllowed = true;
};

class LeadersOutOfPlayTest : public forces_test::ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    // The pointer is kept so that a test can flip poolAllowed after the scenario is in use.
    pool = UseScenario<PoolScenario>();
    // Tests name their reinforcement months relative to this date: {1805, 6} is the current month,
    // {1805, 5} is past and {1805, 7} is to come.
    sequence->year = 1805;
    sequence->month = 6;
  }

  // Makes a new counter on each call. Tests that check for the very same leader must hold on to
  // the pointer.
  static std::shared_ptr<Leader> Named(L name) { return std::make_shared<Leader>(name); }
  static LandUnitPtr Unit(U type) { return LandUnit::BuildLandUnit(NationType::FR, type); }

  std::shared_ptr<PoolScenario> pool;
};

TEST_F(LeadersOutOfPlayTest, InjuryRecordsReplaceEachOtherAndHealToZeroWithoutLeaving) {
  GD::InjureLeader(L::Ney, 3);
  // The later record wins even though it is shorter. After two months of healing Ney goes 1, 0, 0
  // and Lannes 2, 1, 0; a kept 3 would leave Ney at 1.
  GD::InjureLeader(L::Ney, 1);
  GD::InjureLeader(L::Lannes, 2);
  GD::HeaLLeaders();
  GD::HeaLLeaders();

  auto injured = GD::InjuredLeaders();
  ASSERT_EQ(injured.size(), 2u);
  for (const auto& leader : injured) EXPECT_EQ(leader->monthsInjury, 0) << EnumName(leader->leaderName);
  GD::RemoveInjuredLeader(L::Ney);
  // Davout has no record, so removing him must leave the list as it is.
  GD::RemoveInjuredLeader(L::Davout);
  ASSERT_EQ(GD::InjuredLeaders().size(), 1u);
  EXPECT_EQ(GD::InjuredLeaders()[0]->leaderName, L::Lannes);
}

TEST_F(LeadersOutOfPlayTest, KilledLeadersAreListedOnceAsNewCounters) {
  GD::KillLeader(L::Lannes);
  // Killing the same leader again must not add a second entry.
  GD::KillLeader(L::Lannes);
  EXPECT_TRUE(GD::IsLeaderKilled(L::Lannes));
  EXPECT_FALSE(GD::IsLeaderKilled(L::Ney));
  auto killed = GD::KilledLeaders();
  ASSERT_EQ(killed.size(), 1u);
  EXPECT_EQ(killed[0]->status, LeaderStatus::Killed);
  // Changes the returned counter only, to show that the record behind the list is not reached
  // through it.
  killed[0]->status = LeaderStatus::None;
  EXPECT_EQ(GD::KilledLeaders()[0]->status, LeaderStatus::Killed) << "each call builds new counters";
}

TEST_F(LeadersOutOfPlayTest, EachForceGivesItsFirstLeaderToTheMapList) {
  auto ney = Named(L::Ney);
  // Lannes stands behind Ney in the same force and is therefore not listed. The force at 607 has
  // no leader and adds nothing.
  Place(606, {Unit(U::I), ney, Named(L::Lannes)});
  Place(607, {Unit(U::I)});
  auto davout = Named(L::Davout);
  Place(608, {davout});
  // Shared pointers compare by address, so the list must hold the placed leaders themselves and
  // not copies.
  EXPECT_EQ(GD::AllLeadersOnMap(), (std::vector<std::shared_ptr<Leader>>{ney, davout}));
}

struct EverOnPlayCase {
  const char* name;
  // Takes the base fixture because EverOnPlayTest is declared only below. A case that needs
  // PlaceNey casts down, which holds because the test passes itself.
  std::function<void(LeadersOutOfPlayTest&)> arrange;
  bool expected;
};

class EverOnPlayTest : public LeadersOutOfPlayTest, public ::testing::WithParamInterface<EverOnPlayCase> {
 public:
  // Public so that the case lambdas, which stand outside the class, can reach the protected
  // helpers through it.
  void PlaceNey() { Place(606, {Unit(U::I), Named(L::Ney)}); }
};

TEST_P(EverOnPlayTest, LooksAtTheMapTheRecordsThePrisonersThePoolAndTheReinforcementsToCome) {
  GetParam().arrange(*this);
  EXPECT_EQ(GD::HasLeaderEverBeenOnPlay(L::Ney), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, EverOnPlayTest,
    ::testing::Values(
        EverOnPlayCase{"OnTheMap", [](auto& t) { static_cast<EverOnPlayTest&>(t).PlaceNey(); }, true},
        EverOnPlayCase{"Killed", [](auto&) { GD::KillLeader(L::Ney); }, true},
        EverOnPlayCase{"InjuredLongAgo",
                       [](auto&) {
                         // One month heals to 0 and stays there, but the record remains, and the
                         // record is what counts as having been in play.
                         GD::InjureLeader(L::Ney, 1);
                         GD::HeaLLeaders();
                         GD::HeaLLeaders();
                       },
                       true},
        EverOnPlayCase{"Prisoner", [](auto&) { GD::CaptureLandUnit(std::make_shared<Leader>(L::Ney)); }, true},
        EverOnPlayCase{"InTheCommittedPool",
                       [](auto&) {
                         GD::AddToForcePool(std::make_shared<Leader>(L::Ney));
                         // Commits the temporary pool. Without this step the answer is false, as
                         // the OnlyInTheTemporaryPool case shows.
                         GD::ApplyTempLossAndForcePool();
                       },
                       true},
        EverOnPlayCase{"ArrivingThisMonth",
                       [](auto&) {
                         // A group due in the current month still counts as to come; the one for
                         // month 5 further down does not.
                         GD::AddDynamicLandReinforcement(
                             {1805, 6}, std::make_shared<LandUnitGroup>(LandUnitPtr(std::make_shared<Leader>(L::Ney))));
                       },
                       true},
        EverOnPlayCase{"OnlyInTheTemporaryPool", [](auto&) { GD::AddToForcePool(std::make_shared<Leader>(L::Ney)); },
                       false},
        EverOnPlayCase{"OnlyScheduledForAPastMonth",
                       [](auto&) {
                         GD::AddDynamicLandReinforcement(
                             {1805, 5}, std::make_shared<LandUnitGroup>(LandUnitPtr(std::make_shared<Leader>(L::Ney))));
                       },
                       false},
        EverOnPlayCase{"AnotherLeaderEverywhere",
                       [](auto&) {
                         // Records of other leaders must not answer for Ney.
                         GD::KillLeader(L::Lannes);
                         GD::CaptureLandUnit(std::make_shared<Leader>(L::Davout));
                       },
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeadersOutOfPlayTest, CapturedLeadersAreThePrisonersThemselvesMarkedCaptured) {
  auto ney = Named(L::Ney);
  auto infantry = Unit(U::I);
  // The infantry is passed twice, so 3 entries must give 2 prisoners.
  GD::CaptureLandUnits(std::make_shared<LandUnitGroup>(std::vector<LandUnitPtr>{infantry, ney, infantry}));
  EXPECT_EQ(GD::GetCapturedLandUnits()->Count(), 2) << "each prisoner once";
  // Capturing leaves the status untouched; it is the call to CapturedLeaders that marks the
  // leader. These checks therefore have to stay in this order.
  EXPECT_EQ(ney->status, LeaderStatus::None);
  auto captured = GD::CapturedLeaders();
  EXPECT_EQ(captured, (std::vector<std::shared_ptr<Leader>>{ney}));
  EXPECT_EQ(ney->status, LeaderStatus::Captured);
  EXPECT_EQ(GD::GetCapturedLandUnits([](const LandUnitPtr& unit) { return unit->type() == U::I; })->ToList(),
            (std::vector<LandUnitPtr>{infantry}));
}

struct FreeCase {
  const char* name;
  bool backToForcePool;
  bool scenarioAllows;
  bool inPool;
};

class FreeLeaderTest : public LeadersOutOfPlayTest, public ::testing::WithParamInterface<FreeCase> {};

// The leader's pointer is kept from capture to release, so the pool can be searched for that very
// object. Both the caller's wish and the scenario's permission are needed: in the three cases,
// lacking either one leaves him free but outside the pool.
TEST_P(FreeLeaderTest, TheVeryLeaderGoesToTheCommittedPoolOnlyWhenAskedAndAllowed) {
  const auto& c = GetParam();
  pool->poolAllowed = c.scenarioAllows;
  auto ney = Named(L::Ney);
  // Set by hand, since capturing does not do it, so that the later return to None proves that
  // freeing resets the status.
  ney->status = LeaderStatus::Captured;
  GD::CaptureLandUnit(ney);
  // Lannes is not a prisoner; asking for him must not release Ney.
  GD::FreeLeader(L::Lannes, true);
  EXPECT_EQ(GD::GetCapturedLandUnits()->Count(), 1);

  GD::FreeLeader(L::Ney, c.backToForcePool);

  EXPECT_EQ(GD::GetCapturedLandUnits()->Count(), 0);
  EXPECT_EQ(ney->status, LeaderStatus::None);
  // Looks in the pool itself, because a clone would hold other objects and Contains is asked about
  // this one.
  EXPECT_EQ(GD::LandForcePoolUncloned()->Contains(ney), c.inPool);
  // The freed leader enters the committed pool directly and does not wait for
  // ApplyTempLossAndForcePool.
  EXPECT_EQ(GD::shared()->landForcePoolTemp->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Choices, FreeLeaderTest,
                         ::testing::Values(FreeCase{"BackAndAllowed", true, true, true},
                                           FreeCase{"NotBack", false, true, false},
                                           FreeCase{"BackButRefused", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeadersOutOfPlayTest, FreeingByPredicateAnswersTheFreedAndKeepsUnitsThatNeverEnterThePool) {
  auto infantry = Unit(U::I);
  auto train = Unit(U::CT);
  auto cavalry = Unit(U::C);
  GD::CaptureLandUnits(std::make_shared<LandUnitGroup>(std::vector<LandUnitPtr>{infantry, train, cavalry}));

  // The answer lists what was released, not what reached the pool: the train is in it but not in
  // the pool below. The cavalry fails the predicate and stays a prisoner.
  auto freed = GD::FreeLandUnits([](const LandUnitPtr& unit) { return unit->type() != U::C; }, true);

  EXPECT_EQ(freed->ToList(), (std::vector<LandUnitPtr>{infantry, train}));
  EXPECT_EQ(GD::GetCapturedLandUnits()->ToList(), (std::vector<LandUnitPtr>{cavalry}));
  EXPECT_EQ(GD::LandForcePoolUncloned()->ToList(), (std::vector<LandUnitPtr>{infantry}))
      << "a kind that may not go to the pool is only released";
}

TEST_F(LeadersOutOfPlayTest, UnitsEverywhereComeFromTheMapThePrisonersThePoolAndTheReinforcementsInThatOrder) {
  auto isInfantry = [](const LandUnitPtr& unit) { return unit->type() == U::I; };
  auto onMap = Unit(U::I);
  Place(606, {onMap, Unit(U::C)});
  auto prisoner = Unit(U::I);
  GD::CaptureLandUnit(prisoner);
  GD::AddToForcePool(Unit(U::I));
  // The pooled infantry must be committed first to be found in the pool.
  GD::ApplyTempLossAndForcePool();
  auto toCome = Unit(U::I);
  GD::AddDynamicLandReinforcement({1805, 7}, std::make_shared<LandUnitGroup>(toCome));
  // January lies before the fixture's June, so this infantry is left out: five are made and four
  // are found. The cavalry at 606 is dropped by the predicate.
  GD::AddDynamicLandReinforcement({1805, 1}, std::make_shared<LandUnitGroup>(Unit(U::I)));

  auto everywhere = GD::GetLandUnitsEverywhere(isInfantry);

  ASSERT_EQ(everywhere->Count(), 4);
  EXPECT_EQ((*everywhere)[0], onMap);
  EXPECT_EQ((*everywhere)[1], prisoner);
  // A caller that changes this unit would change only the copy, whereas the entries from the map,
  // the prisoners and the reinforcements are the units themselves.
  EXPECT_NE((*everywhere)[2], (*GD::LandForcePoolUncloned())[0]) << "the pool is looked at through a clone";
  EXPECT_EQ((*everywhere)[3], toCome);
}

TEST_F(LeadersOutOfPlayTest, CapturedListsTheCapturedElement) {
  // With no prisoners the element is still written, with nothing inside.
  EXPECT_EQ(GD::shared()->GetCapturedLandUnitsXML(), "<Captured></Captured>\n");
  auto prisoner = Unit(U::I);
  GD::CaptureLandUnit(prisoner);
  auto group = std::make_shared<LandUnitGroup>(prisoner);
  EXPECT_EQ(GD::shared()->GetCapturedLandUnitsXML(), "<Captured>" + group->ToXML() + "</Captured>\n");
}

class AdmiralsOutOfPlayTest : public LeadersOutOfPlayTest {
 protected:
  // Fills the fleet before putting it in play and hands back the force that GD answers with, which
  // the tests then compare or look up by number.
  std::shared_ptr<NavalForce> FleetWith(const std::vector<NavalUnitPtr>& units, int hex) {
    auto fleet = std::make_shared<NavalForce>();
    for (const auto& unit : units) fleet->AddNavalUnit(unit);
    return GD::SetNewNavalForceInPlayInHex(fleet, hex);
  }
};

// One row gives the admiral's state before he leaves and the records expected afterwards; at most
// one of the three records is expected.
struct AdmiralFateCase {
  const char* name;
  LeaderStatus status;
  int months;
  bool captured;
  bool killed;
  int injuredMonths;  // -1: no record
};

class AdmiralFateTest : public AdmiralsOutOfPlayTest, public ::testing::WithParamInterface<AdmiralFateCase> {};

TEST_P(AdmiralFateTest, LeavingTheMapRecordsTheAdmiralByHisStatus) {
  const auto& c = GetParam();
  // Records which fleets are asked to redraw, so the test can see that removing the admiral
  // refreshes his fleet exactly once.
  auto display = std::make_shared<test_support::RecordingNavalForceDisplay>();
  SceneViews::SetNavalForceDisplay(display);
  auto nelson = std::make_shared<Admiral>(AdmiralName::Nelson);
  // The ship keeps the fleet from being empty once the admiral has gone.
  auto fleet = FleetWith({NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S), nelson}, 505);
  // Status and months must be set before RemoveFromMap, which chooses the record from them.
  nelson->status = c.status;
  nelson->monthsInjury = c.months;

  nelson->RemoveFromMap();

  EXPECT_FALSE(fleet->GetNavalUnits().empty());
  EXPECT_EQ(GD::FindAdmiral(AdmiralName::Nelson), nullptr);
  EXPECT_EQ(display->synchronized, (std::vector<std::shared_ptr<NavalForce>>{fleet}));
  EXPECT_EQ(GD::CapturedAdmirals().size(), c.captured ? 1u : 0u);
  EXPECT_EQ(GD::IsAdmiralKilled(AdmiralName::Nelson), c.killed);
  auto injured = GD::InjuredAdmirals();
  if (c.injuredMonths < 0) {
    EXPECT_TRUE(injured.empty());
  } else {
    ASSERT_EQ(injured.size(), 1u);
    EXPECT_EQ(injured[0]->monthsInjury, c.injuredMonths);
  }
  // The display was registered on SceneViews and not on the fixture, so it is taken out again
  // here.
  SceneViews::SetNavalForceDisplay({});
}

// The injured admiral's 4 months must arrive in the record unchanged. The unhurt one leaves the
// map without entering a record at all.
INSTANTIATE_TEST_SUITE_P(Fates, AdmiralFateTest,
                         ::testing::Values(AdmiralFateCase{"Captured", LeaderStatus::Captured, 0, true, false, -1},
                                           AdmiralFateCase{"Injured", LeaderStatus::Injured, 4, false, false, 4},
                                           AdmiralFateCase{"Killed", LeaderStatus::Killed, 0, false, true, -1},
                                           AdmiralFateCase{"Unhurt", LeaderStatus::None, 0, false, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdmiralsOutOfPlayTest, AnAdmiralLeftAloneAtSeaIsKilledAndRecorded) {
  auto nelson = std::make_shared<Admiral>(AdmiralName::Nelson);
  // No ship is added, so the admiral is the whole fleet and KillIfAlone has its condition met.
  auto fleet = FleetWith({nelson}, 505);
  fleet->PlaceAtSea(SeaAreaName::NorthSea);
  nelson->KillIfAlone();
  EXPECT_TRUE(GD::IsAdmiralKilled(AdmiralName::Nelson));
  // The fleet goes with its last unit. The local pointer keeps the object alive, so its number can
  // still be read.
  EXPECT_EQ(GD::GetNavalForce(fleet->number), nullptr);
}

TEST_F(AdmiralsOutOfPlayTest, AdmiralRecordsKeepEachNameOnceAndHealLikeLeaders) {
  GD::CaptureAdmiral(AdmiralName::Nelson);
  GD::CaptureAdmiral(AdmiralName::Nelson);
  GD::KillAdmiral(AdmiralName::Nelson);
  GD::KillAdmiral(AdmiralName::Nelson);
  // The same admiral is now captured, killed and injured; the three records are kept apart and
  // none clears another. Three healings take the 2 months to 1, 0 and 0, never below zero.
  GD::InjureAdmiral(AdmiralName::Nelson, 2);
  GD::HealAdmirals();
  GD::HealAdmirals();
  GD::HealAdmirals();

  auto captured = GD::CapturedAdmirals();
  ASSERT_EQ(captured.size(), 1u);
  EXPECT_EQ(captured[0]->status, LeaderStatus::Captured);
  ASSERT_EQ(GD::KilledAdmirals().size(), 1u);
  EXPECT_EQ(GD::KilledAdmirals()[0]->status, LeaderStatus::Killed);
  ASSERT_EQ(GD::InjuredAdmirals().size(), 1u);
  EXPECT_EQ(GD::InjuredAdmirals()[0]->monthsInjury, 0);
  GD::RemoveInjuredAdmiral(AdmiralName::Nelson);
  EXPECT_TRUE(GD::InjuredAdmirals().empty());
}

TEST_F(AdmiralsOutOfPlayTest, AdmiralsOnTheMapAreTheFirstOfEachFleet) {
  auto nelson = std::make_shared<Admiral>(AdmiralName::Nelson);
  FleetWith({NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S), nelson}, 508);
  // A fleet without an admiral must add nothing to the list, not even an empty pointer.
  FleetWith({NavalUnit::BuildNavalUnit(NationType::FR, NavalUnitType::S)}, 505);
  EXPECT_EQ(GD::FindAdmiral(AdmiralName::Nelson), nelson);
  EXPECT_EQ(GD::AllAdmiralsOnMap(), (std::vector<std::shared_ptr<Admiral>>{nelson}));
}

}  // namespace
