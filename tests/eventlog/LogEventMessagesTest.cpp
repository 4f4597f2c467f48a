// The texts and presentation of the log entries: messages with their blanks and links, icons, die faces, the edit rule
// of messages.
#include "eventlog/JournalFixture.h"
#include "eventlog/LogEventXMLParser.h"
#include "infra/Colors.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "map/SeaArea.h"
#include "sequence/Segment.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "support/TestNames.h"

using namespace journal_test;

namespace {

// Builds the exact markup the messages are compared with: the link sits inside bold, which sits
// inside the colour tag, so a change of nesting in the entries fails every test that uses it. The
// id is the link's target, here a hex number written as digits or the name of a sea area.
std::string Link(const std::string& id, const std::string& text) {
  return "<color=\"blue\"><b><link=\"" + id + "\">" + text + "</link></b></color>";
}

// The outcome is given here and not worked out from the roll, because the test copies it straight
// into the entry. The expected prefix includes its leading blank and, where a sum is shown, the
// closing comma and blank.
struct ModifierCase {
  int dieRoll;
  int modifier;
  bool success;
  const char* modifierText;
};

class ModifierTextTest : public JournalTest, public ::testing::WithParamInterface<ModifierCase> {};

// Two kinds of entry must print the same prefix for the same roll and modifier. They differ in
// what follows: the alignment entry appends the nation's name in padded brackets, the
// expeditionary force entry appends nothing.
TEST_P(ModifierTextTest, AlignmentAndExpeditionaryForceEntriesShowTheModifiedRoll) {
  auto c = GetParam();
  AlignCountryLogEvent align;
  align.dieRoll = c.dieRoll;
  align.modifier = c.modifier;
  align.success = c.success;
  align.nationType = NationType::Ba;
  std::string name = GD::GetNation(NationType::Ba)->DisplayName();
  EXPECT_EQ(align.Message(), std::string(c.modifierText) +
                                 L::Str(c.success ? "Diplomacy_Align_OK" : "Diplomacy_Align_KO") + " ( " + name + " )");
  ExpForceLogEvent expedition;
  expedition.dieRoll = c.dieRoll;
  expedition.modifier = c.modifier;
  expedition.success = c.success;
  EXPECT_EQ(expedition.Message(),
            c.modifierText + L::Str(c.success ? "Diplomacy_ExpForce_Log" : "Diplomacy_ExpForce_Log_KO"));
}

// A modifier of zero prints as " - 0" with no sum and no comma. Otherwise the sign, the size and
// the modified roll appear: 3 with -2 gives " - 2 = 1, " and 2 with +3 gives " + 3 = 5, ".
INSTANTIATE_TEST_SUITE_P(Rolls, ModifierTextTest,
                         ::testing::Values(ModifierCase{4, 0, true, " - 0"}, ModifierCase{3, -2, false, " - 2 = 1, "},
                                           ModifierCase{2, 3, true, " + 3 = 5, "}),
                         [](const auto& info) {
                           // GoogleTest needs a distinct name for each case, so a new case must
                           // not repeat both the roll and the modifier of an existing one.
                           return test_support::PlainNames("Roll", info.param.dieRoll, "Modifier", info.param.modifier);
                         });

// The prefix follows the same sign and sum pattern as in the alignment entry, but an opening
// bracket comes directly after it where that entry has a comma.
TEST_F(JournalTest, TheAllianceEntryShowsTheModifiedRollWithoutTheClosingComma) {
  AllianceLogEvent alliance;
  alliance.dieRoll = 3;
  alliance.modifier = -2;
  EXPECT_EQ(alliance.Message(), " - 2 = 1 (" + L::Str("Log_AllianceDieRoll") + ")");
  // The same entry is asked again after the change, so the text has to be built from the current
  // fields on each call and not kept from the first.
  alliance.modifier = 0;
  EXPECT_EQ(alliance.Message(), " - 0 (" + L::Str("Log_AllianceDieRoll") + ")");
}

struct SiegeCase {
  int siegeValue;
  int dieRoll;
  bool broken;
  const char* key;
};

class SiegeMessageTest : public JournalTest, public ::testing::WithParamInterface<SiegeCase> {};

// A roll equal to the siege value is not enough: 4 against 4 surrenders, 5 against 4 holds. The
// broken flag takes precedence, since the same 5 against 4 then reads as a broken siege.
TEST_P(SiegeMessageTest, TheGarrisonHoldsOnlyOnARollAboveItsSiegeValue) {
  auto c = GetParam();
  SiegeLogEvent siege;
  siege.siegeValue = c.siegeValue;
  siege.dieRoll = c.dieRoll;
  siege.broken = c.broken;
  // The entry receives the city's name but no hex number, while the expected link still points at
  // the city's hex and shows that name.
  siege.cityName = grid->GetNameAtHex(cityHex);
  EXPECT_EQ(siege.Message(), L::Str(c.key) + " (" + Link(std::to_string(cityHex), siege.cityName) + ")");
}

// The text key alone names each case, so a second case with the same key would produce a duplicate
// test name.
INSTANTIATE_TEST_SUITE_P(Rolls, SiegeMessageTest,
                         ::testing::Values(SiegeCase{4, 4, false, "Siege_Surrender"},
                                           SiegeCase{4, 5, false, "Siege_Hold"}, SiegeCase{4, 5, true, "Siege_Broken"}),
                         [](const auto& info) { return test_support::PlainName(info.param.key); });

// The nation's name always leads, and the side decides which text follows it.
TEST_F(JournalTest, AWarEntryNamesTheSideJoinedAndForBothOnlyTheNation) {
  std::string name = GD::GetNation(NationType::RU)->DisplayName();
  WarLogEvent war;
  war.nationType = NationType::RU;
  // The neutral side breaks the pattern of the keys: it uses "Log_Neutral", without the "War" part
  // the other three have.
  for (auto [side, key] : std::vector<std::pair<SideType, std::string>>{{SideType::ProFrench, "Log_War_Pro"},
                                                                        {SideType::AntiFrench, "Log_War_Anti"},
                                                                        {SideType::Neutral, "Log_Neutral"},
                                                                        {SideType::Unformed, "Log_War_Unformed"}}) {
    war.onside = side;
    EXPECT_EQ(war.Message(), name + " " + L::Str(key));
  }
  // Both has no text of its own, but the blank after the name stays, so the comparison includes
  // that trailing blank.
  war.onside = SideType::Both;
  EXPECT_EQ(war.Message(), name + " ");
}

// Blanks are part of the expected texts, and their number differs from entry to entry, so each
// literal has to be kept as it stands. Entries whose success flag is not set here are expected to
// read as failures, with the "KO" keys.
TEST_F(JournalTest, CombatAndMovementMessagesKeepTheirBlanksAndLinks) {
  // Hex links show the grid's displayed location, unlike the siege entry, whose link shows the
  // city name.
  std::string hexLink = Link(std::to_string(cityHex), grid->DisplayedLocation(cityHex));
  // The area's name serves twice: untranslated as the link target and as the key of the translated
  // text.
  std::string seaLink = Link("NorthSea", L::Str("NorthSea"));

  // No hex is set on this entry or on the advance below; the link has to come from where the force
  // stands.
  WithdrawLogEvent withdraw;
  withdraw.force = Army(NationType::FR, 1);
  EXPECT_EQ(withdraw.Message(), " " + L::Str("Log_Withdraw") + "  " + hexLink);
  AdvanceAfterCombatLogEvent advance;
  advance.force = Army(NationType::FR, 1);
  EXPECT_EQ(advance.Message(), "   " + L::Str("Log_AdvanceAfterCombat") + "  " + hexLink);
  JoinBattleLogEvent join;
  EXPECT_EQ(join.Message(), "   " + L::Str("JoinBattle_KO"));
  PincerAttackLogEvent pincer;
  pincer.success = true;
  EXPECT_EQ(pincer.Message(), "   " + L::Str("Log_PincerAttack_OK"));
  OverrunLogEvent overrun;
  overrun.hex = cityHex;
  EXPECT_EQ(overrun.Message(), L::Str("Log_Overrun") + "  " + hexLink);
  // The side is expected in brackets as its plain enum name, not as a localized text.
  CavalryChargeLogEvent charge;
  charge.performedBySde = SideType::Both;
  EXPECT_EQ(charge.Message(), L::Str("ScenarioOption_CavalryCharge") + " (Both)");
  AttritionLogEvent attrition;
  attrition.loss = 3;
  EXPECT_EQ(attrition.Message(), L::Str("Log_Attrition") + " (3)");

  // The entry can hold both a hex and a sea area. The hex stays set when the sea is added below,
  // and the link then changes to the sea, so the sea takes precedence.
  InterceptionLogEvent interception;
  interception.hex = cityHex;
  EXPECT_EQ(interception.Message(), " " + L::Str("Log_Interception_KO") + ", " + hexLink);
  interception.sea = SeaAreaName::NorthSea;
  interception.success = true;
  EXPECT_EQ(interception.Message(), " " + L::Str("Log_Interception_OK") + ", " + seaLink);
  PursuitLogEvent pursuit;
  pursuit.sea = SeaAreaName::NorthSea;
  EXPECT_EQ(pursuit.Message(), " " + L::Str("Log_Pursuit_KO") + " " + seaLink);
  RunTheBlockadeLogEvent blockade;
  blockade.hex = cityHex;
  EXPECT_EQ(blockade.Message(), "   " + L::Str("Log_RunTheBlockade_KO") + " " + hexLink);
  NavalWithdrawLogEvent fleet;
  fleet.hex = cityHex;
  EXPECT_EQ(fleet.Message(), " " + L::Str("Log_Withdraw") + "  " + hexLink);
  // Surrender replaces the withdrawal text and also drops the link, although the hex is still set.
  fleet.surrender = true;
  EXPECT_EQ(fleet.Message(), " " + L::Str("Log_NavalSurrender"));

  EXPECT_EQ(LendLeaseLogEvent(NationType::EN, NationType::Pt, 4).Text(), L::Str("Log_LendLease") + " (4)");
  EXPECT_TRUE(ForeignWarLogEvent().Text().empty()) << "no war held, no status";
  // This entry shows no message even after one has been set on it.
  PrisonerExchangeLogEvent exchange;
  exchange.SetMessage("kept");
  EXPECT_TRUE(exchange.Message().empty());
}

// Builds the entry from its XML form, to check that the picture name is restored although the
// document doesn't contain it, and that the second die and the reason come from the attributes
// "dr2" and "r".
TEST_F(JournalTest, AForeignWarEntryReadBackUsesTheWarPicture) {
  auto read = Read("<Logs><fwle side=\"Both\" dr1=\"2\" dr2=\"3\" r=\"Reason_Key\" >\n</fwle></Logs>");
  // The reader returns entries of the base type. A wrong type gives null here, and the assertion
  // then ends the test before the pointer is used.
  auto war = std::dynamic_pointer_cast<ForeignWarLogEvent>(read.at(0));
  ASSERT_TRUE(war);
  EXPECT_EQ(war->imageName, "Icon_Spanish_War_Level");
  EXPECT_EQ(war->dieRoll2, 3);
  EXPECT_EQ(war->reason, "Reason_Key");
  EXPECT_FALSE(war->UseIcon());
}

// Covers which entries replace their plain icon with a composed sprite, and what that sprite
// contains: a die face in the rolling side's colour, or a nation with no die.
TEST_F(JournalTest, DiceEntriesShowTheirDieInTheRollingSidesColour) {
  AllianceLogEvent alliance;
  alliance.rollingSide = SideType::ProFrench;
  alliance.dieRoll = 5;
  EXPECT_TRUE(alliance.UseCustomSpriteIcon());
  EXPECT_EQ(alliance.CustomizeSprite(),
            (LogEventSprite{{}, NationType::Undefined, 5, Side::Color(SideType::ProFrench)}));

  SiegeLogEvent siege;
  EXPECT_TRUE(siege.UseCustomSpriteIcon());
  siege.broken = true;
  EXPECT_FALSE(siege.UseCustomSpriteIcon()) << "a broken siege shows its plain picture";

  AlignCountryLogEvent align;
  EXPECT_EQ(align.CustomizeSprite().imageName, "Event/Icon_Alignment");
  EXPECT_FALSE(align.UseDieSprite()) << "only under the campaign production rules";

  // Without a die the face is 0 and the colour white, so the nation alone fills the sprite.
  WarLogEvent war;
  war.nationType = NationType::PR;
  EXPECT_EQ(war.CustomizeSprite(), (LogEventSprite{{}, NationType::PR, 0, Colors::White}));
  // A scenario entry has a custom sprite only once a nation is set; by default it keeps its
  // ordinary icon.
  ScenarioLogEvent told;
  EXPECT_FALSE(told.UseCustomSpriteIcon());
  told.nationType = NationType::SP;
  EXPECT_TRUE(told.UseCustomSpriteIcon());
}

// The tint depends on the kind of entry, except for an advance, where it also depends on the
// force.
TEST_F(JournalTest, CombatRowsAreTintedByWhatHappened) {
  EXPECT_EQ(CounterAttackLogEvent().IconColor(), Colors::Cyan);
  EXPECT_EQ(JoinBattleLogEvent().IconColor(), Colors::Lime);
  EXPECT_EQ(WithdrawLogEvent().IconColor(), ImageUtil::colorMainThemeOrange);
  EXPECT_EQ(NavalWithdrawLogEvent().IconColor(), ImageUtil::colorMainThemeOrange);
  AdvanceAfterCombatLogEvent advance;
  advance.force = Army(NationType::FR, 1);
  EXPECT_EQ(advance.IconColor(), Colors::Lime);
  // The force is changed after the entry received it, and the tint follows: lime for a force that
  // joined later, cyan for one that opened the battle.
  advance.force->firstIntoBattle = true;
  EXPECT_EQ(advance.IconColor(), Colors::Cyan);
}

// A message read only by its sender has the sender's own side in readBy; Both, or the other side,
// means the opponent has seen it.
struct EditCase {
  bool online;
  SideType sender;
  SideType readBy;
  bool isTemp;
  bool mayEdit;
};

class MayEditTest : public JournalTest, public ::testing::WithParamInterface<EditCase> {};

// The segment belongs to the pro-French side in all cases, so offline a message from the
// anti-French side can't be edited even though only its sender has read it.
TEST_P(MayEditTest, OnlyTheSenderMayEditAMessageTheOpponentHasNotSeen) {
  auto c = GetParam();
  SetSegment<Segment>(1, SideType::ProFrench);
  // Hot seat is the starting point; the online cases then switch over, and the assertion below
  // confirms that the read-only mode matches before any rule is tested.
  scenario->gameType = GameType::HotSeat;
  if (c.online) PlayOnline(SideType::ProFrench);
  ASSERT_EQ(GD::ReadOnlyMode(), c.online);
  MessageLogEvent message;
  message.sendingSide = c.sender;
  message.readBySide = c.readBy;
  message.isTemp = c.isTemp;
  EXPECT_EQ(message.MayEdit(), c.mayEdit);
  // The action button must appear exactly when editing is allowed, so both are held to the same
  // expected value.
  EXPECT_EQ(message.UseActionButton(), c.mayEdit);
  // The pictures depend on the sender alone, not on the right to edit. The method ImageName gives
  // the read-only picture, while the field imageName, which differs only in its capital, holds the
  // same picture as the action button.
  EXPECT_EQ(message.ImageName(), "MessageReadOnly_" + EnumName(c.sender));
  EXPECT_EQ(message.ActionImageName(), "Message_" + EnumName(c.sender));
  EXPECT_EQ(message.imageName, "Message_" + EnumName(c.sender));
}

INSTANTIATE_TEST_SUITE_P(Messages, MayEditTest,
                         ::testing::Values(EditCase{false, SideType::ProFrench, SideType::ProFrench, false, true},
                                           EditCase{false, SideType::ProFrench, SideType::Both, false, false},
                                           EditCase{false, SideType::AntiFrench, SideType::AntiFrench, false, false},
                                           // Watching the opponent's turn: only a message not yet in the log.
                                           EditCase{true, SideType::ProFrench, SideType::ProFrench, true, true},
                                           EditCase{true, SideType::ProFrench, SideType::ProFrench, false, false},
                                           EditCase{true, SideType::ProFrench, SideType::AntiFrench, true, false}),
                         [](const auto& info) {
                           const EditCase& c = info.param;
                           // All four varying fields go into the name because two online cases
                           // differ only in whether the message has been sent.
                           return test_support::PlainNames(c.online ? "Online" : "Offline", "From", c.sender, "ReadBy",
                                                           c.readBy, c.isTemp ? "Unsent" : "Sent");
                         });

}  // namespace
