// The fixture of the journal tests: a game on the map of Europe with an empty journal, and helpers that write and read
// <Logs>.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "eventlog/LogEventManager.h"
#include "eventlog/LogEventXMLParser.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "game/GameData.h"
#include "map/HexGrid.h"
#include "map/MapTestSupport.h"
#include "map/SeaArea.h"
#include "persistence/GameHeader.h"
#include "state/GD.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace journal_test {

class JournalTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    static std::shared_ptr<HexGrid> europe = HexGrid::BuildMap(MapType::MapEurope);
    Install(europe);
    grid = europe;
    sequence->month = 3;
    sequence->year = 1805;
    log = std::make_shared<LogEventManager>();
    GameData::Instance()->SetLogEventManager(log);
    for (int hex : grid->AllOnMapHexes())
      if (!grid->GetNameAtHex(hex).empty()) {
        cityHex = hex;
        break;
      }
  }

 public:
  // Makes the game an online game whose side to play is `local`; nobody is signed in, so this
  // device plays that side but may only watch.
  void PlayOnline(SideType local) {
    auto header = std::make_shared<GameHeader>();
    header->gameType = GameType::Online;
    for (SideType side : {SideType::ProFrench, SideType::AntiFrench}) {
      auto player = std::make_shared<Player>();
      player->side = side;
      header->players.push_back(player);
    }
    header->activeSide = local;
    GD::SetGameHeader(header);
  }

  // A copy of a force out of play, as entries hold them.
  std::shared_ptr<LandForce> Army(NationType nation, int infantry) const {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < infantry; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::I));
    force->SetHexNumber(cityHex);
    return force;
  }

  std::shared_ptr<NavalForce> Fleet(NationType nation, int squadrons) const {
    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(nation, NavalUnitType::S, squadrons));
    fleet->PlaceAtSea(SeaAreaName::WesternMed);
    return fleet;
  }

  static std::string Logs(const std::vector<std::shared_ptr<LogEvent>>& entries) {
    std::string text = "<Logs>";
    for (const auto& entry : entries) text += entry->ToXML() + "\n";
    return text + "</Logs>\n";
  }

  // The entries a fresh journal reads from the text.
  static std::vector<std::shared_ptr<LogEvent>> Read(const std::string& text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str())) << text;
    LogEventManager reader;
    reader.ParseEventLog(document.document_element());
    return reader.Get();
  }

  std::shared_ptr<HexGrid> grid;
  std::shared_ptr<LogEventManager> log;
  int cityHex = 0;
};

}  // namespace journal_test
