// Links in rich text: hexes and sea areas on the map, and only web addresses opened in the browser.
#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "game/GameData.h"
#include "map/HexGrid.h"
#include "map/MapTestSupport.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "support/TestNames.h"
#include "support/TestScenario.h"
#include "widgets/LinkHandlers.h"

namespace {

class Focus : public IMapFocus {
 public:
  void CenterOnSeaArea(SeaAreaName name) override { seen.push_back(EnumName(name)); }
  void CenterOnHex(int hex) override { seen.push_back(std::to_string(hex)); }
  std::vector<std::string> seen;
};

class Hud : public NullHud {
 public:
  void HideCurrentWindow() override { ++hidden; }
  int hidden = 0;
};

class LinkHandlersTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // The grid decides which numbers count as hexes: 202 is on it and 999 is not, as the tests
    // assert before relying on it.
    Install(std::make_shared<map_test::TestGrid>(4, 3, 101));
    engine::Screen::ResetForTests();
    IMapFocus::Register(focus);
    SceneViews::SetHud(hud);
    handler = engine::SceneObject::Create("label")->AddComponent<GoToHexLinkHandler>();
  }
  void TearDown() override {
    engine::Screen::ResetForTests();
    MapTest::TearDown();
  }
  std::shared_ptr<Focus> focus = std::make_shared<Focus>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  GoToHexLinkHandler* handler = nullptr;
};

TEST_F(LinkHandlersTest, AHexLinkHidesTheWindowAndCentresTheMapOnAHexOfTheGrid) {
  ASSERT_NE(GD::map()->HexWithNumber(202), nullptr);
  handler->OnLinkClicked("202");
  EXPECT_EQ(focus->seen, std::vector<std::string>{"202"});
  EXPECT_EQ(hud->hidden, 1);
}

TEST_F(LinkHandlersTest, IdentifiersThatAreNeitherASeaAreaNorAHexDoNothing) {
  ASSERT_EQ(GD::map()->HexWithNumber(999), nullptr);
  // A number must be the whole text, so "12x" is not read as 12. The window must stay open too,
  // since it is hidden only when there is somewhere to go.
  for (const char* id : {"", "Paris", "None", "12x", "-200", "999"}) handler->OnLinkClicked(id);
  EXPECT_TRUE(focus->seen.empty());
  EXPECT_EQ(hud->hidden, 0);
}

TEST_F(LinkHandlersTest, ASeaAreaLinkNeedsTheSeaAreaOnTheMap) {
  auto map = GD::map();
  // Only NorthSea is put on the map, so the click on RedSea below adds no entry and hides nothing.
  map->seaAreas.push_back(std::make_shared<SeaArea>(SeaAreaName::NorthSea, 0.0f, 0.0f));
  handler->OnLinkClicked("NorthSea");
  handler->OnLinkClicked("RedSea");
  EXPECT_EQ(focus->seen, std::vector<std::string>{"NorthSea"});
  EXPECT_EQ(hud->hidden, 1);
}

struct UrlCase {
  const char* url;
  bool opened;
};

class UrlHandlerTest : public LinkHandlersTest, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(UrlHandlerTest, OnlyWebAddressesAreOpened) {
  auto* link = engine::SceneObject::Create("link")->AddComponent<GoToURLHandler>();
  link->URL = GetParam().url;
  // The argument says whether the click hit the link.
  link->OnLinkClicked(true);
  EXPECT_EQ(engine::Screen::OpenedUrls().size(), GetParam().opened ? 1u : 0u);
  if (!GetParam().opened) {
    // A refused address is written to the log, so that a dead link can be traced.
    EXPECT_TRUE(test_support::LogContains(GetParam().url));
  }
}

INSTANTIATE_TEST_SUITE_P(Addresses, UrlHandlerTest,
                         ::testing::Values(UrlCase{"https://example.org/rules", true},
                                           UrlCase{"HTTP://example.org", true}, UrlCase{"file:///etc/passwd", false},
                                           UrlCase{"javascript:alert(1)", false}, UrlCase{"/usr/bin/xterm", false},
                                           UrlCase{"https://", false}),
                         [](const auto& info) { return test_support::PlainName(info.param.url); });

TEST_F(LinkHandlersTest, AClickBesideTheLinkOrWithoutAddressOpensNothing) {
  auto* link = engine::SceneObject::Create("link")->AddComponent<GoToURLHandler>();
  // The URL has not been set yet, so even a click on the link has nothing to open.
  link->OnLinkClicked(true);
  link->URL = "https://example.org";
  link->OnLinkClicked(false);
  EXPECT_TRUE(engine::Screen::OpenedUrls().empty());
}

}  // namespace
