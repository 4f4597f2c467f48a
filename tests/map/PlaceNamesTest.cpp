// Every place name by which the scenarios place and test forces resolves to its hex on the map it
// is used on, so that a misspelt name fails here and not in a scenario.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "infra/Constants.h"
#include "map/EuropeanMapTestSupport.h"
#include "scenarios/early/EgyptScenario.h"

namespace {

using map_test::EuropeMapTest;

// Compares names with expected hex numbers on two maps, the plain map of Europe and the one with
// Egypt. Two tables of name and hex feed the first two tests: the European table must hold on both
// maps, while the Egyptian names must resolve on the second and be unknown on the first. The last
// test starts from the city constants instead and uses the two maps to check each other. A place
// that moves on the map therefore needs its table row changed too.
struct PlaceCase {
  std::string_view name;
  int hex;
};

// The places the scenarios name on the map of Europe, with the hexes they expect.
constexpr PlaceCase kEuropePlaces[] = {
    {"Gibraltar", 107},   {"Malta", 129},      {"Cadix", 205},          {"Granada", 309},
    {"Cartagena", 312},   {"Seville", 405},    {"Cordoba", 407},        {"Baylen", 509},
    {"Lisbon", 601},      {"Badajoz", 704},    {"Toledo", 808},         {"Valencia", 813},
    {"Talavera", 907},    {"Madrid", 1009},    {"Naples", 1029},        {"Ciudad Rodrigo", 1106},
    {"Barcelona", 1217},  {"Burgos", 1309},    {"Saragossa", 1314},     {"Pamplona", 1411},
    {"Marseilles", 1419}, {"Florence", 1427},  {"Toulon", 1522},        {"San Sebastian", 1610},
    {"Bayonne", 1611},    {"Genoa", 1624},     {"Corunna", 1702},       {"Toulouse", 1715},
    {"Bordeaux", 1812},   {"Grenoble", 1820},  {"Turin", 1822},         {"Lyon", 1919},
    {"Milan", 1924},      {"Mantua", 1926},    {"Venice", 1928},        {"Rochefort", 2011},
    {"Geneva", 2020},     {"Trieste", 2030},   {"Nevers", 2116},        {"Neuchatel", 2121},
    {"Tours", 2213},      {"Dijon", 2219},     {"Zurich", 2223},        {"Innsbruck", 2226},
    {"Leoben", 2231},     {"Basel", 2322},     {"Budapest", 2436},      {"Paris", 2516},
    {"Munich", 2527},     {"Brest", 2607},     {"Strasbourg", 2622},    {"Baden", 2623},
    {"Ulm", 2624},        {"Ratisbon", 2627},  {"Vienna", 2633},        {"Rheims", 2718},
    {"Stuttgart", 2724},  {"Ansbach", 2725},   {"Cherbourg", 2810},     {"Le Havre", 2813},
    {"Amiens", 2816},     {"Verdun", 2820},    {"Metz", 2821},          {"Olmutz", 2833},
    {"Lemberg", 2842},    {"Plymouth", 2909},  {"Mainz", 2923},         {"Wurzburg", 2925},
    {"Prague", 2930},     {"Cracow", 2937},    {"Lublin", 2939},        {"Portsmouth", 3011},
    {"Boulogne", 3015},   {"Lille", 3016},     {"Brussels", 3018},      {"Namur", 3019},
    {"Coblenz", 3022},    {"Frankfurt", 3024}, {"Bayreuth", 3027},      {"Kiev", 3047},
    {"Kharkov", 3053},    {"Dover", 3114},     {"Calais", 3115},        {"Liege", 3120},
    {"Dresden", 3129},    {"Breslau", 3133},   {"London", 3212},        {"Antwerp", 3218},
    {"Cologne", 3221},    {"Weimar", 3226},    {"Leipzig", 3227},       {"Brest-Litovsk", 3240},
    {"Pinsk", 3243},      {"Walcherin", 3317}, {"Amsterdam", 3319},     {"Warsaw", 3337},
    {"Yarmouth", 3415},   {"Cassel", 3424},    {"Munster", 3523},       {"Hanover", 3525},
    {"Brunswick", 3526},  {"Magdeburg", 3527}, {"Berlin", 3529},        {"Posen", 3533},
    {"Grodno", 3541},     {"Minsk", 3546},     {"Thorn", 3635},         {"Bremen", 3723},
    {"Hamburg", 3724},    {"Stettin", 3730},   {"Vilna", 3743},         {"Lubeck", 3825},
    {"Kovno", 3841},      {"Stralsund", 3929}, {"Danzig", 3936},        {"Königsberg", 3937},
    {"Memel", 3939},      {"Smolensk", 3948},  {"Vitebsk", 4046},       {"Copenhagen", 4128},
    {"Moscow", 4253},     {"Riga", 4441},      {"Pskov", 4644},         {"Novgorod", 4847},
    {"Narva", 5043},      {"Stockholm", 5135}, {"St. Petersburg", 5245}};

// The places the Egypt scenarios name in the Egypt corner of the map with Egypt.
constexpr PlaceCase kEgyptPlaces[] = {{"Aswan", 150},      {"Kosseir", 251},   {"Girga", 349},     {"Dendara", 350},
                                      {"Asyut", 548},      {"Beni Suef", 747}, {"Cairo", 847},     {"Alexandria", 1045},
                                      {"Rosetta", 1146},   {"Damietta", 1149}, {"El Arish", 1151}, {"Gaza", 1352},
                                      {"Jerusalem", 1354}, {"Jaffa", 1452},    {"Acre", 1553}};

// Each row is checked with EXPECT and prints its name, so one run reports every wrong place and
// not just the first.
TEST_F(EuropeMapTest, PlacesOfTheScenariosResolveOnThePlainMap) {
  auto grid = BuildPlain();
  for (const auto& place : kEuropePlaces) EXPECT_EQ(grid->GetHexFromName(place.name), place.hex) << place.name;
  // -1 is the answer for an unknown name. Expecting it here makes sure that the Egyptian names do
  // not leak onto the plain map.
  for (const auto& place : kEgyptPlaces) EXPECT_EQ(grid->GetHexFromName(place.name), -1) << place.name;
}

TEST_F(EuropeMapTest, PlacesOfTheScenariosResolveOnTheEgyptMap) {
  // This map is built with its own scenario, unlike the plain one.
  auto grid = Build(MapType::MapEuropeWithEgypt, std::make_shared<EgyptScenario>());
  // The same table as on the plain map: adding the Egypt corner must neither renumber nor rename
  // the European places, so Paris stays 2516 on both.
  for (const auto& place : kEuropePlaces) EXPECT_EQ(grid->GetHexFromName(place.name), place.hex) << place.name;
  for (const auto& place : kEgyptPlaces) EXPECT_EQ(grid->GetHexFromName(place.name), place.hex) << place.name;
}

// The constants are separate from the tables above, so a constant can be wrong while both table
// tests pass.
TEST_F(EuropeMapTest, EveryCityConstantNamesAPlaceOfTheMap) {
  auto plain = BuildPlain();
  auto egypt = Build(MapType::MapEuropeWithEgypt, std::make_shared<EgyptScenario>());
  int inEgyptCorner = 0;
  for (std::string_view city : Constants::AllCities) {
    // The Egypt map is asked first because it has to know every constant, European and Egyptian
    // alike; the plain map is then used to tell the two kinds apart.
    int hex = egypt->GetHexFromName(city);
    EXPECT_NE(hex, -1) << city;
    // Resolving is not enough, as a name can also stand on a hex without a city.
    EXPECT_TRUE(egypt->HasCity(hex)) << city;
    // Outside the Egypt corner every constant names the same hex on the plain map.
    if (plain->GetHexFromName(city) == -1) {
      // A constant unknown to the plain map is taken to be in the Egypt corner. A European name
      // missing from the plain map would land here too, and shows up as a wrong total below.
      ++inEgyptCorner;
    } else {
      // Compares the maps with each other, so no expected number has to be kept for a constant.
      EXPECT_EQ(plain->GetHexFromName(city), hex) << city;
    }
  }
  // Counts constants, not rows of kEgyptPlaces, which has fifteen. A new constant for a place in
  // Egypt raises this number.
  EXPECT_EQ(inEgyptCorner, 14);
  // This constant is looked up on its own, against the same hex as its row in the European table.
  EXPECT_EQ(plain->GetHexFromName(Constants::Hex_Walcherin), 3317);
}

}  // namespace
