// The <LU> element: the written text, the reader's defaults and bounds, and what a save and reload keeps.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "units/LandUnitGroupXMLParser.h"
#include "units/UnitsFixture.h"

using namespace units_test;

namespace {

using T = LandUnitType;
using N = NationType;

class LandUnitXmlTest : public UnitsTest {
 protected:
  static std::size_t Elements(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = text.find("<LU "); at != std::string::npos; at = text.find("<LU ", at + 1)) ++count;
    return count;
  }

  // The units of one element text; null when the reader does not recognise it.
  LandUnitGroupPtr Read(const std::string& text, const LandUnitGroup* alreadyRead = nullptr) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str()));
    LandUnitGroupXMLParser parser;
    if (!parser.Parse(document.first_child(), alreadyRead)) return nullptr;
    return parser.units;
  }

  // A group written and read back element by element.
  LandUnitGroupPtr RoundTrip(const LandUnitGroup& group) {
    pugi::xml_document document;
    std::string text = "<LF>" + group.ToXML() + "</LF>";
    EXPECT_TRUE(document.load_string(text.c_str()));
    auto units = std::make_shared<LandUnitGroup>();
    for (auto element : document.first_child().children()) {
      LandUnitGroupXMLParser parser;
      EXPECT_TRUE(parser.Parse(element, units.get()));
      units->Add(parser.units);
    }
    return units;
  }
};

TEST_F(LandUnitXmlTest, StackIsWrittenAsItsFirstUnitAndCount) {
  auto group = LandUnit::BuildLandUnits(N::FR, T::I, 3);
  for (const auto& unit : *group) unit->movementAllowanceUsed = 2;
  EXPECT_EQ(group->ToXML(), "<LU t=\"I\" n=\"FR\" mau=\"2\" q=\"3\" />\n");
}

TEST_F(LandUnitXmlTest, EveryAttributeInItsOrder) {
  auto unit = Unit(T::C, N::Ba);
  unit->owningNationType = N::FR;
  unit->expeditionaryForce = N::EN;
  unit->movementAllowanceUsed = 4;
  unit->destroyed = true;
  EXPECT_EQ(unit->ToXML(1), "<LU t=\"C\" n=\"Ba\" on=\"FR\" ef=\"EN\" mau=\"4\" x=\"YES\" q=\"1\" />\n");

  auto leader = std::make_shared<Leader>(LeaderName::Davout);
  EXPECT_EQ(leader->ToXML(1), "<LU t=\"Leader\" n=\"FR\" ln=\"Davout\" />\n");
  leader->SetStatus(LeaderStatus::Injured);
  leader->monthsInjury = 3;
  leader->InvolveInCombat(true);
  leader->lastloyaltyCheck = 12;
  EXPECT_EQ(leader->ToXML(1),
            "<LU t=\"Leader\" n=\"FR\" ln=\"Davout\" s=\"Injured\" mi=\"3\" hf=\"YES\" ll=\"12\" />\n");
  auto generic = LandUnitGroup::BuildWithNIdenticalLandUnit(2, std::make_shared<Leader>(LeaderName::Lambda_FR_A));
  EXPECT_EQ(generic->ToXML(), "<LU t=\"Leader\" n=\"FR\" ln=\"Lambda_FR_A\" q=\"2\" />\n");
  EXPECT_EQ(LandUnitGroup().ToXML(), "");
}

TEST_F(LandUnitXmlTest, ReaderAppliesTheDefaultsAndTheHanoverRule) {
  auto one = Read("<LU t=\"I\" n=\"FR\" />");
  ASSERT_TRUE(one);
  ASSERT_EQ(one->Count(), 1);
  EXPECT_EQ(one->First()->type(), T::I);

  auto hanover = Read("<LU t=\"I\" n=\"Ha\" q=\"2\" />");
  ASSERT_EQ(hanover->Count(), 2);
  for (const auto& unit : *hanover) {
    EXPECT_EQ(unit->type(), T::L);
    EXPECT_EQ(unit->nationType(), N::Ha);
  }

  auto full = Read("<LU t=\"C\" on=\"FR\" ef=\"EN\" mau=\"4\" x=\"YES\" q=\"2\" />");
  ASSERT_EQ(full->Count(), 2);
  for (const auto& unit : *full) {
    EXPECT_EQ(unit->nationType(), N::FR);
    EXPECT_EQ(unit->owningNationType, N::FR);
    EXPECT_EQ(unit->expeditionaryForce, N::EN);
    EXPECT_EQ(unit->movementAllowanceUsed, 4);
    EXPECT_TRUE(unit->destroyed);
  }
}

TEST_F(LandUnitXmlTest, ReaderRefusesWhatIsNotAUnitElement) {
  for (const char* text :
       {"<LU t=\"None\" q=\"1\" />", "<LU n=\"FR\" />", "<LU t=\"Dragoon\" />", "<LU t=\"99\" />", "<NU t=\"I\" />"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Read(text), nullptr);
  }
  auto byNumber = Read("<LU t=\"6\" />");
  ASSERT_TRUE(byNumber);
  EXPECT_EQ(byNumber->First()->type(), T::I);
}

TEST_F(LandUnitXmlTest, ReaderBoundsQuantitiesAndFallsBackOnUnknownNames) {
  struct Row {
    const char* q;
    int count;
  } rows[] = {{"", 1}, {"abc", 0}, {"-5", 0}, {"0", 0}, {"7", 7}, {"1000000000", LandUnitGroupXMLParser::kMaxQuantity}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.q);
    auto units = Read(std::string("<LU t=\"I\" q=\"") + row.q + "\" />");
    ASSERT_TRUE(units);
    EXPECT_EQ(units->Count(), row.count);
  }
  EXPECT_TRUE(test_support::LogContains("cut to 100"));

  auto unknown = Read("<LU t=\"I\" n=\"Atlantis\" on=\"Nowhere\" ef=\"77\" mau=\"-4\" />");
  ASSERT_EQ(unknown->Count(), 1);
  EXPECT_EQ(unknown->First()->nationType(), N::FR);
  EXPECT_EQ(unknown->First()->owningNationType, N::Undefined);
  EXPECT_EQ(unknown->First()->expeditionaryForce, N::Undefined);
  EXPECT_EQ(unknown->First()->movementAllowanceUsed, 0);
}

// A unit whose move has ended stands at 99 points spent and may spend on (a forced march, a
// retreat); read back, it has spent as many, and a damaged value is held within the bound.
TEST_F(LandUnitXmlTest, PointsSpentBeyondAnEndedMoveReadBackAsWritten) {
  auto units = LandUnit::BuildLandUnits(N::FR, LandUnitType::I, 1);
  units->First()->EndMove();
  units->First()->ExpandMovementAllowance(3);
  auto read = Read(units->ToXML());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Count(), 1);
  EXPECT_EQ(read->First()->movementAllowanceUsed, 102);
  EXPECT_EQ(read->ToXML(), units->ToXML());

  auto damaged = Read("<LU t=\"I\" mau=\"2000000000\" />");
  ASSERT_TRUE(damaged);
  EXPECT_EQ(damaged->First()->movementAllowanceUsed, 99999);
}

TEST_F(LandUnitXmlTest, LeadersAreBuiltByNameWithTheirState) {
  auto units =
      Read("<LU t=\"Leader\" n=\"AU\" on=\"EN\" ef=\"RU\" ln=\"Davout\" s=\"Captured\" mi=\"2\" hf=\"x\" ll=\"9\" />");
  ASSERT_EQ(units->Count(), 1);
  auto davout = std::dynamic_pointer_cast<Leader>(units->First());
  ASSERT_TRUE(davout);
  EXPECT_EQ(davout->nationType(), N::FR);
  EXPECT_EQ(davout->owningNationType, N::Undefined);
  EXPECT_EQ(davout->expeditionaryForce, N::RU);
  EXPECT_EQ(davout->status, LeaderStatus::Captured);
  EXPECT_EQ(davout->monthsInjury, 2);
  EXPECT_TRUE(davout->hasFoughtThisCombatPhase);
  EXPECT_EQ(davout->lastloyaltyCheck, 9);

  auto plain = std::dynamic_pointer_cast<Leader>(Read("<LU t=\"Leader\" ln=\"Ney\" />")->First());
  EXPECT_EQ(plain->monthsInjury, 0);
  EXPECT_EQ(plain->lastloyaltyCheck, -1);
  EXPECT_EQ(plain->status, LeaderStatus::None);

  EXPECT_EQ(Read("<LU t=\"Leader\" ln=\"Lambda_FR\" q=\"3\" />")->Count(), 3);
}

// The plain generic name carries no nation of its own: the element's nation is the leaders', on
// first reading and after a save and reload.
TEST_F(LandUnitXmlTest, ALeaderWithoutAKnownNameIsReadAsGenericLeadersOfItsNationAndComesBackSo) {
  struct Case {
    const char* text;
    NationType nation;
    NationType owner;
    int count;
  };
  const Case cases[] = {
      {"<LU t=\"Leader\" n=\"AU\" q=\"2\" />", N::AU, N::Undefined, 2},
      {"<LU t=\"Leader\" n=\"SP\" on=\"FR\" ln=\"Nobody\" />", N::SP, N::FR, 1},
      {"<LU t=\"Leader\" n=\"RU\" ln=\"Lambda\" hf=\"YES\" />", N::RU, N::Undefined, 1},
      {"<LU t=\"Leader\" n=\"PR\" q=\"0\" />", N::PR, N::Undefined, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto units = Read(c.text);
    ASSERT_TRUE(units);
    for (const auto& read : {units, RoundTrip(*units)}) {
      ASSERT_EQ(read->Count(), c.count);
      for (const auto& unit : *read) {
        auto leader = std::dynamic_pointer_cast<Leader>(unit);
        ASSERT_TRUE(leader);
        EXPECT_TRUE(leader->IsLambda());
        EXPECT_EQ(leader->nationType(), c.nation);
        EXPECT_EQ(leader->owningNationType, c.owner);
      }
    }
    EXPECT_EQ(RoundTrip(*units)->ToXML(), units->ToXML());
  }
  EXPECT_TRUE(
      test_support::LogContains("LU element: leaders without a known name are read as generic leaders of AU (2)"));
  // A generic leader built for a nation is written so as to come back as that nation's.
  auto built = LandUnit::BuildLandUnits(N::TU, T::Leader, 1);
  auto back = RoundTrip(*built);
  ASSERT_EQ(back->Count(), 1);
  EXPECT_EQ(back->First()->nationType(), N::TU);
}

TEST_F(LandUnitXmlTest, ASecondCopyOfAUniqueLeaderIsDropped) {
  EXPECT_EQ(Read("<LU t=\"Leader\" ln=\"Napoleon\" q=\"5\" />")->Count(), 1);
  LandUnitGroup already(LandUnitPtr(std::make_shared<Leader>(LeaderName::Napoleon)));
  EXPECT_EQ(Read("<LU t=\"Leader\" ln=\"Napoleon\" />", &already)->Count(), 0);
  EXPECT_EQ(Read("<LU t=\"Leader\" ln=\"Ney\" />", &already)->Count(), 1);
}

// Writing a stack as its first unit would give every unit that unit's points spent and
// expeditionary nation; a reload or an undo must hand them back unchanged.
TEST_F(LandUnitXmlTest, UnitsThatDifferInWhatIsSavedAreNotStackedTogether) {
  auto group = LandUnit::BuildLandUnits(N::FR, T::I, 4);
  (*group)[0]->movementAllowanceUsed = 1;
  (*group)[2]->expeditionaryForce = N::EN;
  auto generic = std::make_shared<Leader>(LeaderName::Lambda_FR_A);
  auto injured = std::make_shared<Leader>(LeaderName::Lambda_FR_A);
  injured->lastloyaltyCheck = 4;
  group->Add(generic);
  group->Add(injured);

  auto back = RoundTrip(*group);
  ASSERT_EQ(back->Count(), 6);
  int spent = 0, expeditionary = 0, loyalty = 0;
  for (const auto& unit : *back) {
    spent += unit->movementAllowanceUsed;
    expeditionary += unit->expeditionaryForce == N::EN;
    if (auto leader = std::dynamic_pointer_cast<Leader>(unit)) loyalty += leader->lastloyaltyCheck == 4;
  }
  EXPECT_EQ(spent, 1);
  EXPECT_EQ(expeditionary, 1);
  EXPECT_EQ(loyalty, 1);
  // Equal units saved alike still share one element.
  EXPECT_EQ(group->AllStacks().size(), 2u);
  // The two plain infantry units are not neighbours, so each takes its own element.
  EXPECT_EQ(group->AllStacksForSaving().size(), 6u);
}

// A force gives up its first units of a kind (a garrison, a detachment), so the units come back in
// the order they were saved in, not gathered by kind or sorted for display.
TEST_F(LandUnitXmlTest, ReadBackUnitsKeepTheirOrder) {
  struct Row {
    NationType nation;
    std::vector<LandUnitType> types;
    std::vector<int> spent;
    std::size_t elements;
  } rows[] = {
      {N::FR, {T::I, T::GI, T::I}, {0, 0, 0}, 3},
      {N::RU, {T::C, T::GC, T::C, T::GC}, {0, 0, 0, 0}, 4},
      {N::RU, {T::GI, T::I, T::I, T::GI}, {0, 0, 0, 0}, 3},
      {N::AU, {T::I, T::I, T::I}, {1, 0, 1}, 3},
      {N::AU, {T::I, T::I, T::C}, {2, 2, 0}, 2},
  };
  for (const auto& row : rows) {
    LandUnitGroup group;
    for (std::size_t i = 0; i < row.types.size(); ++i) {
      auto unit = Unit(row.types[i], row.nation);
      unit->movementAllowanceUsed = row.spent[i];
      group.Add(unit);
    }
    const std::string text = group.ToXML();
    EXPECT_EQ(group.AllStacksForSaving().size(), row.elements) << text;
    EXPECT_EQ(Elements(text), row.elements) << text;
    auto back = RoundTrip(group);
    ASSERT_EQ(back->Count(), int(row.types.size())) << text;
    for (std::size_t i = 0; i < row.types.size(); ++i) {
      EXPECT_EQ((*back)[int(i)]->type(), row.types[i]) << text << " unit " << i;
      EXPECT_EQ((*back)[int(i)]->movementAllowanceUsed, row.spent[i]) << text << " unit " << i;
    }
    EXPECT_EQ(back->ToXML(), text);
  }
}

// A stack larger than a reader takes in one element is written as several, each of its first unit;
// a unit that stops a run starts a new one, and the units after it do not join the stack before.
TEST_F(LandUnitXmlTest, ALargeStackTakesSeveralElementsAndARunEndsAtTheFirstUnitUnlikeIt) {
  constexpr int most = LandUnitGroupXMLParser::kMaxQuantity;
  auto group = LandUnit::BuildLandUnits(N::FR, T::I, most + 3);
  auto spent = Unit(T::I, N::FR);
  spent->movementAllowanceUsed = 2;
  group->Add(spent);
  group->Add(LandUnit::BuildLandUnits(N::FR, T::I, 2));
  group->Add(std::make_shared<Leader>(LeaderName::Davout));
  const std::string plain = "<LU t=\"I\" n=\"FR\" ";
  EXPECT_EQ(group->ToXML(), plain + "q=\"" + std::to_string(most) + "\" />\n" + plain + "q=\"3\" />\n" + plain +
                                "mau=\"2\" q=\"1\" />\n" + plain + "q=\"2\" />\n" +
                                "<LU t=\"Leader\" n=\"FR\" ln=\"Davout\" />\n");
  auto back = RoundTrip(*group);
  EXPECT_EQ(back->Count(), group->Count());
  EXPECT_EQ(back->ToXML(), group->ToXML());
}

TEST_F(LandUnitXmlTest, RoundTripGivesBackTheSameText) {
  auto group = LandUnit::BuildLandUnits(N::AU, T::GC, 2);
  group->Add(LandUnit::BuildLandUnits(N::FR, T::CT, 1));
  group->Add(Unit(T::Supply));
  group->Add(Unit(T::Production_Naval, N::EN));
  auto ney = std::make_shared<Leader>(LeaderName::Ney);
  ney->SetStatus(LeaderStatus::Demoted);
  group->Add(ney);
  (*group)[1]->destroyed = true;
  std::string text = group->ToXML();
  EXPECT_EQ(RoundTrip(*group)->ToXML(), text);
}

}  // namespace
