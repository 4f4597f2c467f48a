// Options and feature modules: the classes built by name, their texts, the options string, the
// saved <Option> line, confirmation on the joining device and the start of a game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/GameData.h"
#include "infra/LocalizeManager.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "scenario/Option.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"

namespace {

using test_support::GameStateTest;

// The user settings and the current game header are shared by all tests, and the modules and
// ConfirmOptions read them. The fixture therefore clears the settings before each test and drops
// the header after it, so that no test depends on the one before.
class OptionTest : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    // A localAttrition or autoLosses setting left on by an earlier test would make the modules
    // selected by default and have them added at the start of a game.
    UD::ResetForTests();
  }
  void TearDown() override {
    // Without a header ConfirmOptions takes the game for a solo one, and a test below relies on
    // starting that way.
    GD::SetGameHeader(nullptr);
    GameStateTest::TearDown();
  }

  // Makes the header current as well as returning it, so calling it for its effect alone is
  // enough; the return value is for tests that read the header afterwards.
  static std::shared_ptr<GameHeader> OnlineHeader() {
    auto header = std::make_shared<GameHeader>();
    header->gameType = GameType::Online;
    GD::SetGameHeader(header);
    return header;
  }

  // A new object for each test, since the test framework builds a new fixture every time. Options
  // and strategies added in one test never reach another.
  Scenario plain;
};

TEST_F(OptionTest, EachTypeBuildsItsClassWithItsScopeSideAndKeys) {
  struct Case {
    OptionType type;
    // Held by reference because a std::type_info cannot be copied.
    const std::type_info& cls;
    OptionScope scope;
    SideType favours;
    const char* nameKey;
    const char* descriptionKey;
  };
  using S = OptionScope;
  using T = SideType;
  // The text keys cannot be formed from the type's name. The description ends in _Description,
  // _Desc or _Details, Kosciuzsko_Longer borrows the name key of Austerlitz_Longer, and the
  // Partisans row uses two differently built keys. A new row has to take its keys from its class.
  const Case cases[] = {
      {OptionType::Austerlitz_Shorter, typeid(Option_Austerlitz_Shorter), S::Scenario, T::AntiFrench,
       "Scenario_Austerlitz_Option_Shorter", "Scenario_Austerlitz_Option_Shorter_Description"},
      {OptionType::Austerlitz_Longer, typeid(Option_Austerlitz_Longer), S::Scenario, T::ProFrench,
       "Scenario_Austerlitz_Option_Longer", "Scenario_Austerlitz_Option_Longer_Description"},
      {OptionType::Marengo_Charles, typeid(Option_Marengo_Charles), S::Scenario, T::AntiFrench,
       "Scenario_Marengo_Option_Charles", "Scenario_Marengo_Option_Charles_Description"},
      {OptionType::Marengo_Moreau, typeid(Option_Marengo_Moreau), S::Scenario, T::AntiFrench,
       "Scenario_Marengo_Option_Moreau", "Scenario_Marengo_Option_Moreau_Description"},
      {OptionType::StruggleOfNations_Soult, typeid(Option_StruggleOfNations_Soult), S::Scenario, T::AntiFrench,
       "Scenario_StruggleOfNations_Option_Soult", "Scenario_StruggleOfNations_Option_Soult_Description"},
      {OptionType::CavalryCharge, typeid(Option_CavalryCharge), S::Game, T::AntiFrench, "ScenarioOption_CavalryCharge",
       "ScenarioOption_CavalryCharge_Desc"},
      {OptionType::FrenchImperialGuard, typeid(Option_FrenchImperialGuard), S::Game, T::ProFrench,
       "ScenarioOption_FrenchImperialGuard", "ScenarioOption_FrenchImperialGuard_Desc"},
      {OptionType::ManoeuvreSurLesArrieres, typeid(Option_ManoeuvreSurLesArrieres), S::Game, T::ProFrench,
       "ScenarioOption_ManoeuvreSurLesArrieres", "ScenarioOption_ManoeuvreSurLesArrieres_Desc"},
      {OptionType::Egypt_Plague, typeid(Option_Egypt_Plague), S::Scenario, T::AntiFrench, "Scenario_Egypt_Plague",
       "Scenario_Egypt_Plague_Description"},
      {OptionType::Wagram_Poland, typeid(Option_Wagram_Poland), S::Scenario, T::ProFrench,
       "Scenario_Wagram_Option_Poland", "Scenario_Wagram_Option_Poland_Description"},
      {OptionType::Wagram_Tyrol, typeid(Option_Wagram_Tyrol), S::Scenario, T::AntiFrench,
       "Scenario_Wagram_Option_Tyrol", "Scenario_Wagram_Option_Tyrol_Description"},
      {OptionType::Kosciuszko_Turkey, typeid(Option_Kosciuszko_Turkey), S::Scenario, T::ProFrench,
       "Scenario_Kosciuszko_Option_Turkey", "Scenario_Kosciuszko_Option_Turkey_Description"},
      {OptionType::Kosciuszko_Partisans, typeid(Option_Kosciuszko_Partisans), S::Scenario, T::ProFrench,
       "Scenario_SpecialRules_Partisans", "Scenario_Kosciuszko_SpecialRules_Partisans"},
      {OptionType::Kosciuzsko_Longer, typeid(Option_Kosciuzsko_Longer), S::Scenario, T::AntiFrench,
       "Scenario_Austerlitz_Option_Longer", "Scenario_Kosciuszko_Option_Longer_Description"},
      {OptionType::LocalAttrition, typeid(Option_LocalAttrition), S::Scenario, T::Both, "Step_Attrition_Local",
       "Step_Attrition_Local_Details"},
      {OptionType::AutoLosses, typeid(Option_AutoLosses), S::Scenario, T::Both, "Option_AutoLosses",
       "Option_AutoLosses_Details"},
  };
  // Guards the table's completeness: a type added to the enumeration without a row here fails at
  // once. The 16 rows must match all values except None.
  ASSERT_EQ(std::size(cases), EnumValues<OptionType>().size() - 1) << "every type but None";
  for (const Case& c : cases) {
    auto option = Option::BuildOptionFromName(c.type);
    // An assertion rather than an expectation, since the lines below dereference the pointer.
    ASSERT_NE(option, nullptr) << EnumName(c.type);
    // typeid on the dereferenced pointer gives the class actually built, so a plain Option
    // returned for a type that has its own class would fail.
    EXPECT_EQ(typeid(*option), c.cls) << EnumName(c.type);
    EXPECT_EQ(option->name, c.type);
    EXPECT_EQ(option->scope, c.scope) << EnumName(c.type);
    EXPECT_EQ(option->advantagingSide, c.favours) << EnumName(c.type);
    // None of the options changes its favoured side for Marengo, so the answer by title must equal
    // the stored field.
    EXPECT_EQ(option->AdvantagingSideForScenarioTitle(ScenarioTitle::Marengo), c.favours) << EnumName(c.type);
    EXPECT_EQ(option->DisplayName(), L::Str(c.nameKey)) << EnumName(c.type);
    EXPECT_EQ(option->Description(), L::Str(c.descriptionKey)) << EnumName(c.type);
    // Exactly these two types are feature modules. They are also the rows that favour Both, as
    // they give neither side an advantage.
    bool module = c.type == OptionType::LocalAttrition || c.type == OptionType::AutoLosses;
    EXPECT_EQ(option->isFeature(), module) << EnumName(c.type);
    EXPECT_FALSE(option->toBeConfirmed);
    EXPECT_FALSE(option->MayBeActivatedDuringPlay());
    // The same type by its saved name.
    auto byText = Option::BuildOptionFromName(std::string_view(EnumName(c.type)));
    ASSERT_NE(byText, nullptr) << EnumName(c.type);
    EXPECT_EQ(typeid(*byText), c.cls);
  }
  EXPECT_EQ(Option::BuildOptionFromName(OptionType::None), nullptr);
  // The cast makes a value that is no enumerator. The builder has to answer null for it, just as
  // it does for None.
  EXPECT_EQ(Option::BuildOptionFromName(OptionType(1)), nullptr) << "no type of that number";
  // "Cavalry" is only the beginning of CavalryCharge: a name must match as a whole.
  EXPECT_EQ(Option::BuildOptionFromName(std::string_view("Cavalry")), nullptr);
  EXPECT_EQ(Option::BuildOptionFromName(std::string_view("")), nullptr);
}

TEST_F(OptionTest, AnOptionWithoutItsOwnTextsShowsTheKeysOfItsName) {
  Option option;
  // Only the name is set, so the base class falls back on it: the enumerator's name is the title
  // key, and the same name with _Description added is the description key.
  option.name = OptionType::Egypt_Plague;
  EXPECT_EQ(option.DisplayName(), L::Str("Egypt_Plague"));
  EXPECT_EQ(option.Description(), L::Str("Egypt_Plague_Description"));
  EXPECT_FALSE(option.SelectedBydefault());
}

TEST_F(OptionTest, TheModulesRememberTheirChoiceInTheUserSettings) {
  auto attrition = Option::BuildOptionFromName(OptionType::LocalAttrition);
  auto losses = Option::BuildOptionFromName(OptionType::AutoLosses);
  EXPECT_FALSE(attrition->SelectedBydefault());
  // Select writes through to the user settings. The newly built module two lines on answers true
  // as well, which shows that the choice is not kept in the option object.
  attrition->Select(true);
  EXPECT_TRUE(UD::shared()->localAttrition);
  EXPECT_TRUE(Option::BuildOptionFromName(OptionType::LocalAttrition)->SelectedBydefault());
  EXPECT_FALSE(losses->SelectedBydefault()) << "each module has its own setting";
  losses->Select(true);
  // Unticking must write too: on and then off has to end with the setting off.
  losses->Select(false);
  EXPECT_FALSE(UD::shared()->autoLosses);
}

TEST_F(OptionTest, ConfirmingKeepsAPlainOptionAndAModuleOnlyWhenItsSettingIsOn) {
  auto charge = Option::BuildOptionFromName(OptionType::CavalryCharge);
  // Confirm does two things: it clears the mark and it answers whether the option stays in the
  // game. A plain option always stays, whereas a module answers with this device's own setting and
  // loses the mark even when it is refused.
  charge->toBeConfirmed = true;
  EXPECT_TRUE(charge->Confirm());
  EXPECT_FALSE(charge->toBeConfirmed);
  auto losses = Option::BuildOptionFromName(OptionType::AutoLosses);
  losses->toBeConfirmed = true;
  EXPECT_FALSE(losses->Confirm());
  EXPECT_FALSE(losses->toBeConfirmed);
  // The setting is read at the moment of the call, so the same object that refused above now
  // accepts.
  UD::SetAutoLosses(true);
  EXPECT_TRUE(losses->Confirm());
}

TEST_F(OptionTest, TheOptionLineCarriesTheMarkOnlyWhileAwaitingConfirmation) {
  auto charge = Option::BuildOptionFromName(OptionType::CavalryCharge);
  // The attribute is left out altogether when nothing awaits confirmation, and the line ends with
  // a newline.
  EXPECT_EQ(charge->ToXML(), "<Option name=\"CavalryCharge\" />\n");
  charge->toBeConfirmed = true;
  EXPECT_EQ(charge->ToXML(), "<Option name=\"CavalryCharge\" toBeConfirmed=\"YES\" />\n");
}

TEST_F(OptionTest, TheOptionsStringMarksOptionsAwaitingConfirmationAndSkipsUnknownPieces) {
  // Pieces are divided by " -- " and a trailing "?" sets the mark. "Lancers" names no type and is
  // dropped without disturbing its neighbours, so the string written back holds two pieces in
  // their first order.
  plain.LoadOptionsFromString("CavalryCharge? -- Lancers -- FrenchImperialGuard");
  EXPECT_EQ(plain.GetOptionNames(),
            (std::vector<OptionType>{OptionType::CavalryCharge, OptionType::FrenchImperialGuard}));
  EXPECT_TRUE(plain.IsOptionToBeConfirmed(OptionType::CavalryCharge));
  EXPECT_FALSE(plain.IsOptionToBeConfirmed(OptionType::FrenchImperialGuard));
  // Asking about an option that is not held gives false and no failure.
  EXPECT_FALSE(plain.IsOptionToBeConfirmed(OptionType::AutoLosses)) << "not held";
  EXPECT_EQ(plain.OptionsToString(), "CavalryCharge? -- FrenchImperialGuard");

  Scenario other;
  other.LoadOptionsFromString("");
  EXPECT_TRUE(other.options.empty());
  EXPECT_EQ(other.OptionsToString(), "");
  // A later piece of the same type replaces the entry; "None" and empty pieces name nothing.
  other.LoadOptionsFromString("AutoLosses? --  -- None -- AutoLosses -- None?");
  ASSERT_EQ(other.GetOptionNames(), std::vector<OptionType>{OptionType::AutoLosses});
  // The first piece set the mark with its "?" and the last one, without it, took it away: the
  // later entry counts as a whole, mark included.
  EXPECT_FALSE(other.IsOptionToBeConfirmed(OptionType::AutoLosses));
  // Options of other types already held stay.
  other.LoadOptionsFromString("Egypt_Plague");
  // Loading adds to what is held. A caller that wants the string alone has to call ResetOptions
  // first, as the joining-device test does.
  EXPECT_EQ(other.OptionsToString(), "AutoLosses -- Egypt_Plague");
}

TEST_F(OptionTest, SettingOptionsReplacesThemAndAMissingListKeepsThem) {
  // None in the list is passed over and takes no entry, so three values leave two options.
  plain.SetOptions(std::vector<OptionType>{OptionType::CavalryCharge, OptionType::None, OptionType::Wagram_Tyrol});
  EXPECT_EQ(plain.GetOptionNames(), (std::vector<OptionType>{OptionType::CavalryCharge, OptionType::Wagram_Tyrol}));
  EXPECT_TRUE(plain.IsOptionPlayed(OptionType::Wagram_Tyrol));
  // nullopt and an empty list differ: the first means that nothing was said about options and
  // changes nothing, the second clears them.
  plain.SetOptions(std::nullopt);
  EXPECT_EQ(plain.GetOptionNames().size(), 2u) << "a missing list keeps them";
  plain.SetOptions(std::vector<OptionType>{});
  EXPECT_TRUE(plain.options.empty()) << "an empty list empties them";
}

TEST_F(OptionTest, EveryScenarioOffersOptionsAndBothVisibleModules) {
  EXPECT_TRUE(plain.AreOptionsAvailableForThisScenario());
  std::vector<OptionType> modules;
  for (const auto& module : plain.AvailableFeatureModules()) {
    EXPECT_TRUE(module->isFeature());
    modules.push_back(module->name);
  }
  // The order counts as well as the content: LocalAttrition is offered before AutoLosses.
  EXPECT_EQ(modules, (std::vector<OptionType>{OptionType::LocalAttrition, OptionType::AutoLosses}));
}

// A scenario offering no option of its own.
class NoOptionScenario : public Scenario {
 public:
  // This is the only hook overridden, so the false answer below hangs on the scenario's own
  // options and not on the feature modules.
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> AvailableOptions() const override { return {}; }
};

TEST_F(OptionTest, AScenarioWithoutOptionsShowsNoOptionsButton) {
  EXPECT_FALSE(NoOptionScenario().AreOptionsAvailableForThisScenario());
}

TEST_F(OptionTest, OnTheJoiningDeviceAModuleStaysOnlyWhenThatPlayersSettingSelectsIt) {
  // Each round starts again from the same three pieces. The reset is needed because loading keeps
  // options that are already held, and a round could otherwise inherit a confirmed one.
  auto load = [this] {
    plain.ResetOptions();
    plain.LoadOptionsFromString("CavalryCharge? -- LocalAttrition? -- Egypt_Plague");
  };
  load();
  // Asking for an online game is not enough. Nothing is confirmed unless the argument and the
  // current header both say Online, and the cases here fail one condition at a time.
  plain.ConfirmOptions(GameType::Online);
  EXPECT_EQ(plain.OptionsToString(), "CavalryCharge? -- LocalAttrition? -- Egypt_Plague") << "no header: a solo game";

  OnlineHeader();
  load();
  plain.ConfirmOptions(GameType::Solo);
  EXPECT_EQ(plain.OptionsToString(), "CavalryCharge? -- LocalAttrition? -- Egypt_Plague") << "asked for a solo game";
  // With both conditions met, CavalryCharge loses its mark and stays, LocalAttrition is dropped
  // because the setting is off, and Egypt_Plague, which had no mark, is left as it was.
  plain.ConfirmOptions(GameType::Online);
  EXPECT_EQ(plain.OptionsToString(), "CavalryCharge -- Egypt_Plague") << "the joiner's setting is off";

  // The same string with the setting on now keeps the module, without its mark and in its old
  // place.
  UD::SetLocalAttrition(true);
  load();
  plain.ConfirmOptions(GameType::Online);
  EXPECT_EQ(plain.OptionsToString(), "CavalryCharge -- LocalAttrition -- Egypt_Plague");

  // A header is present this time, but it keeps its default game type, which does not count as
  // online.
  GD::SetGameHeader(std::make_shared<GameHeader>());
  load();
  plain.ConfirmOptions(GameType::Online);
  EXPECT_EQ(plain.OptionsToString(), "CavalryCharge? -- LocalAttrition? -- Egypt_Plague") << "a solo header";
}

TEST_F(OptionTest, AtTheStartOptionsAreDrawnAtRandomAndTickedModulesAdded) {
  UD::SetAutoLosses(true);
  plain.optionsAtRandom = true;
  // Both choices are meant to vanish: the random draw replaces whatever was set before, and
  // LocalAttrition is not ticked in the settings, so it is not added back.
  plain.SetOptions(std::vector<OptionType>{OptionType::Egypt_Plague, OptionType::LocalAttrition});
  // One roll per available option, in the order offered: manoeuvre, charge, guard.
  test_support::ScriptRolls({1, 2, 1});
  plain.PrepareOptionsForNewGame(GameType::Solo);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
  EXPECT_EQ(plain.OptionsToString(), "ManoeuvreSurLesArrieres -- FrenchImperialGuard -- AutoLosses");

  // Online, the added module awaits the other player, and the header carries the string.
  auto header = OnlineHeader();
  Scenario online;
  // The AutoLosses setting is still on from above, but the module is already chosen, so it is
  // neither doubled nor marked. optionsAtRandom is off here and the choices are kept.
  online.SetOptions(std::vector<OptionType>{OptionType::CavalryCharge, OptionType::AutoLosses});
  online.PrepareOptionsForNewGame(GameType::Online);
  EXPECT_EQ(online.OptionsToString(), "CavalryCharge -- AutoLosses") << "a module already chosen is not added again";
  UD::SetLocalAttrition(true);
  // A second call keeps what is there and adds only the newly ticked module at the end, with the
  // mark because the game is online. The header then holds the same text, marks included.
  online.PrepareOptionsForNewGame(GameType::Online);
  EXPECT_EQ(online.OptionsToString(), "CavalryCharge -- AutoLosses -- LocalAttrition?");
  EXPECT_EQ(header->options, "CavalryCharge -- AutoLosses -- LocalAttrition?");
}

TEST_F(OptionTest, TickingARowAddsOrRemovesTheOptionThenTellsIt) {
  auto attrition = Option::BuildOptionFromName(OptionType::LocalAttrition);
  // One call changes two things: the scenario's own list and, for a module, the user setting
  // through Select. Online, the ticked module also gets the mark.
  plain.TickOption(attrition, true, GameType::Online);
  EXPECT_TRUE(plain.IsOptionToBeConfirmed(OptionType::LocalAttrition));
  EXPECT_TRUE(UD::shared()->localAttrition);
  // Unticking undoes both, so the option leaves the list and the setting goes off.
  plain.TickOption(attrition, false, GameType::Online);
  EXPECT_FALSE(plain.IsOptionPlayed(OptionType::LocalAttrition));
  EXPECT_FALSE(UD::shared()->localAttrition);
  // A solo game has nobody to ask, so the option is added without a mark.
  plain.TickOption(Option::BuildOptionFromName(OptionType::CavalryCharge), true, GameType::Solo);
  EXPECT_EQ(plain.OptionsToString(), "CavalryCharge");
}

TEST_F(OptionTest, AStrategyDropsItsOppositeAndIsHeldOnce) {
  plain.AddAIStrategy(AIStrategy::Defense);
  // Attack pushes out Defense, its opposite, so the list holds one entry and not two. Adding
  // Attack once more changes nothing.
  plain.AddAIStrategy(AIStrategy::Attack);
  EXPECT_EQ(plain.aiStrategies, std::vector<AIStrategy>{AIStrategy::Attack});
  plain.AddAIStrategy(AIStrategy::Attack);
  EXPECT_EQ(plain.aiStrategies, std::vector<AIStrategy>{AIStrategy::Attack});
  plain.AddAIStrategy(AIStrategy::Center);
  plain.AddAIStrategy(AIStrategy::North);
  plain.AddAIStrategy(AIStrategy::Draw);
  EXPECT_EQ(plain.aiStrategies,
            (std::vector<AIStrategy>{AIStrategy::Attack, AIStrategy::Center, AIStrategy::North, AIStrategy::Draw}));
  // From Attack, Center, North, Draw, adding South removes North and goes to the end, giving
  // Attack, Center, Draw, South. Win then does the same to Draw. A replacement does not take the
  // place of the strategy it pushes out.
  plain.AddAIStrategy(AIStrategy::South);
  plain.AddAIStrategy(AIStrategy::Win);
  EXPECT_EQ(plain.aiStrategies,
            (std::vector<AIStrategy>{AIStrategy::Attack, AIStrategy::Center, AIStrategy::South, AIStrategy::Win}));
  EXPECT_TRUE(plain.AIHasStrategy(AIStrategy::South));
  plain.RemoveAIStrategy(AIStrategy::South);
  // Sea is not held, and removing it must do nothing: four entries less South leave three.
  plain.RemoveAIStrategy(AIStrategy::Sea);
  EXPECT_FALSE(plain.AIHasStrategy(AIStrategy::South));
  EXPECT_EQ(plain.aiStrategies.size(), 3u);

  struct Pair {
    AIStrategy strategy, opposite;
  };
  // Each pair is checked both ways, because dropping an opposite has to work whichever of the two
  // was added first.
  for (const Pair& p : {Pair{AIStrategy::Attack, AIStrategy::Defense}, Pair{AIStrategy::North, AIStrategy::South},
                        Pair{AIStrategy::Draw, AIStrategy::Win}}) {
    EXPECT_EQ(Scenario::OppositeAIStrategy(p.strategy), p.opposite);
    EXPECT_EQ(Scenario::OppositeAIStrategy(p.opposite), p.strategy);
  }
  // Strategies without an opposite answer None, which is why Center could stay in the list above
  // beside all the others.
  for (AIStrategy other : {AIStrategy::None, AIStrategy::Center, AIStrategy::Sea, AIStrategy::Danube})
    EXPECT_EQ(Scenario::OppositeAIStrategy(other), AIStrategy::None) << EnumName(other);
}

}  // namespace
