// The Europe map's terrain: the hexes off the land map, the land and its cities, the Egypt corner.
#include <array>
#include <string_view>

#include "map/EuropeanMap.h"
#include "map/HexListText.h"

namespace {
// Land terrain, one letter per hex, north row first, column 1 at the left: # off the land map
// (sea, and land beyond the edges), . Clear, f Forest, m LowMountain, M HighMountain, v Swamp,
// d ClearDesert, s Sand. The rows 1 to 15 beyond column 44 are the Egypt corner, hidden here.
constexpr std::array<std::string_view, 53> kRows = {
    "###############################ffffffffffffffff#fffffffff",  // 53
    "#############################fffff.##.....##...fffffffff#",  // 52
    "############################f......#######....vv...ffffff",  // 51
    "##########################ff#..ff..#####......vvf...ffff#",  // 50
    "#########################.f....ff..#####..f.f.vvff......f",  // 49
    "#########################.f..vvv.#######.f..f.vmmff.....#",  // 48
    "##########################..ffff.########...f.v.mf.......",  // 47
    "######################...#.fffff.####.f.#.......m.......#",  // 46
    "######################....#.ffff.#####ff.................",  // 45
    "######################....#fff..#####.f.........f.......#",  // 44
    "######################....#..f..######.f.................",  // 43
    "######################.......f.######.ff................#",  // 42
    "#######################.....#..#######............f......",  // 41
    "######################......#####..#.............f......#",  // 40
    "#######################..##.f.##.........f........f......",  // 39
    "######################.....ff.........ff................#",  // 38
    "#####..m.....########......ff.......ff.f.................",  // 37
    "######.m.....#####..................f.f...f.............#",  // 36
    "#######.m......###........................ff.............",  // 35
    "#######.m......##....ff..m...............fffv...........#",  // 34
    "######..m......#.....fff.mm..............vvvvv...........",  // 33
    "######.......##......fff................vvvvvv..........#",  // 32
    "#######.............fffff..................vff...........",  // 31
    "######.m.....#.....ff.f.f.mmmmm............ff...........#",  // 30
    "######...#####.....fff.ff.mm...mmm...m...................",  // 29
    "#########..#..........ff..m...mm..mmmm..................#",  // 28
    "##########............f....m.......mm.mmm...........#####",  // 27
    "######.....ff.......f.......ff.........mm..........######",  // 26
    "#######.ff..........f..f................mm..........#####",  // 25
    "######..........fff...f.....MM.mm.......mm###############",  // 24
    "#########........ff.MM.MMM.MM............################",  // 23
    "#########..f....f..MMMM..MMMMM..m......##################",  // 22
    "##########.ff.......MM..f.M...M..m....###################",  // 21
    "##########......m..MM...........m...#####################",  // 20
    "###########.....mm..mm......#...mm.######################",  // 19
    "##########.....mm..MMM......#..mm########################",  // 18
    "#.#########.....m....MM.m...##..#########################",  // 17
    "......m..............m..mmm.#############################",  // 16
    "#.....mmm.mMMMMMm#....##...m.############################",  // 15
    "mmmm.............#..####...m.############################",  // 14
    "#.........mmm.....#######...m..##########################",  // 13
    "#..........mmmm...#######...m..##########################",  // 12
    "#..m...mmmmmm...###########.....#########################",  // 11
    "#..mmmmm...m..#############..m...##########.#############",  // 10
    "#..........m..###############.m...#######################",  // 9
    ".............################.m.#.#########.#############",  // 8
    "#........m....################m..########################",  // 7
    "....mmmmmm...################..############.#############",  // 6
    "#........mm..#################.##########################",  // 5
    "#......mmm..###############################.#############",  // 4
    "#......m....#############################################",  // 3
    "####.......################################.#############",  // 2
    "#####..#####################.############################",  // 1
};
// Numbers in this and the following lists are row * 100 + column, the same scheme LayRow uses for
// the letters: 3621 is row 36, column 21. A listed hex still has its own letter in kRows, so 3621
// is first laid as Clear from its "." and then given Lake by LayFlags.
constexpr std::string_view kLakes = "3621 4524 4550 4650 4841 5132";

// A hex may stand in several lists. 1820 is here and in kCities, and its letter in kRows is M, so
// it gets three AddTerrain calls: HighMountain, RiverTail, City.
constexpr std::string_view kRiverTails =
    "408 410 710 912 1031 1109 1110 1112 1404 1410 1428 1509 1514 1515 1620 1722 1820 2016 2019 2117 2125 2127 "
    "2134 2217 2229 2319 2418 2423 2519 2520 2521 2524 2621 2642 2730 2746 2817 2818 2841 2917 2918 2932 2934 "
    "2936 2944 3026 3145 3310 3318 3334 3343 3344 3410 3445 3451 3522 3540 3552 3553 3639 3645 3650 3651 3843 "
    "3945 3946 4050 4152 4153 4250 4345 4447 4450 4542 4547 4652 4842 4942";

// The three city lists are kept disjoint, so a hex is given one city size: a city that grows must
// leave this list when it enters kMajorCities or kCapitals.
constexpr std::string_view kCities =
    "129 303 312 407 509 902 907 1314 1326 1411 1429 1719 1820 2011 2020 2030 2116 2121 2213 2219 2231 2311 2322 "
    "2409 2623 2627 2724 2725 2810 2813 2816 2820 2821 2833 2842 2909 2923 2925 2939 2952 3011 3015 3019 3022 "
    "3024 3027 3114 3115 3120 3209 3226 3243 3415 3523 3526 3635 3723 3730 3743 3825 3841 3854 3929 3936 3939 "
    "4046 4448 4556 4644 4727 4847 5043 5131";

constexpr std::string_view kMajorCities =
    "107 205 309 405 601 704 808 813 1029 1106 1128 1202 1217 1309 1419 1427 1522 1610 1611 1624 1702 1715 1812 "
    "1822 1919 1924 1926 1928 2223 2226 2527 2607 2622 2624 2718 2930 2937 3016 3018 3047 3053 3129 3133 3218 "
    "3221 3227 3240 3337 3424 3453 3525 3527 3533 3541 3546 3724 3948 4441";

constexpr std::string_view kCapitals = "1009 2436 2516 2633 3212 3319 3529 3937 4128 4253 5135 5245";

// Each port also stands in one of the three city lists: 129 in kCities, 107 in kMajorCities, 3212
// in kCapitals. Port is a flag added to the city, not a replacement for it.
constexpr std::string_view kPorts =
    "107 129 205 303 312 601 813 902 1029 1202 1217 1326 1419 1522 1610 1611 1624 1702 1812 1928 2011 2030 2311 "
    "2409 2607 2813 2909 3011 3015 3114 3115 3209 3212 3218 3319 3415 3723 3724 3730 3825 3929 3936 3937 4128 "
    "4441 5135 5245";

// The Egypt corner on the Egypt map with an Egypt scenario: rows 15 down to 1, columns 44 to 57.
constexpr std::array<std::string_view, 15> kEgyptRows = {
    "#########dsmss",  // 15
    "########d....#",  // 14
    "########ddddds",  // 13
    "#######ddsd.s#",  // 12
    "##vvvv#ddssdds",  // 11
    "ddvvvvdddsdss#",  // 10
    "#ssvddddssddds",  // 9
    "mssvdddsdssss#",  // 8
    "#ssvvsdsdsdddd",  // 7
    "sssvvsmmds..s#",  // 6
    "#sssvvsm#ddddd",  // 5
    "ssssvvv##dddd#",  // 4
    "#ssssvvv##dddd",  // 3
    "sssssvvd##ddd#",  // 2
    "#ssssvvdd##ddd",  // 1
};
// Same numbering as the land lists, not positions within kEgyptRows: 545 is row 5, column 45, the
// second letter of that row's string.
constexpr std::string_view kEgyptLakes = "545 644 645 1254 1355";

constexpr std::string_view kEgyptRiverTails = "852";

constexpr std::string_view kEgyptCities = "150 251 349 350 548 747 1146 1149 1151 1352 1354 1452 1553";

constexpr std::string_view kEgyptMajorCities = "1045";

constexpr std::string_view kEgyptCapitals = "847";

constexpr std::string_view kEgyptPorts = "1045";

// Hidden on every map once the corner is laid down: its sea, with or without the Egypt terrain.
constexpr std::string_view kEgyptSeaHexes =
    "153-154 252-253 352-353 451-452 552 1145 1150 1244-1250 1345-1351 1444-1451 1545-1552";

// One less than kEgyptBlockFirstColumn, because the strings of kEgyptRows begin one column before
// the block. In rows 2, 4, 6, 8 and 10 column 44 is land in kRows as well, so hexes such as 1044
// get a letter from both tables.
constexpr int kFirstEgyptColumn = 44;
// The block of rows 1 to 15, columns 45 to 57, that stays off the map unless an Egypt scenario
// is played.
constexpr int kEgyptBlockLastRow = 15;
// Together with the width this gives columns 45 to 57, since 45 + 13 - 1 = 57, which is also the
// length of a kRows string. Widening the map means changing both.
constexpr int kEgyptBlockFirstColumn = 45;
constexpr int kEgyptBlockWidth = 13;
// Row 12, column 21. Its letter in kRows is "#", so by default it is hidden with the sea around
// it.
constexpr int kMarengoAtSeaHex = 1221;

TerrainType TerrainOfLetter(char letter) {
  switch (letter) {
    case 'f':
      return TerrainType::Forest;
    case 'm':
      return TerrainType::LowMountain;
    case 'M':
      return TerrainType::HighMountain;
    case 'v':
      return TerrainType::Swamp;
    case 'd':
      return TerrainType::ClearDesert;
    case 's':
      return TerrainType::Sand;
    // Takes "." and also every letter not named above, so a mistyped letter in a table becomes
    // Clear without any error.
    default:
      return TerrainType::Clear;
  }
}

// Lays each letter's terrain; "#" lays nothing. The string's first letter is at firstColumn.
void LayRow(EuropeanMap& map, int row, std::string_view letters, int firstColumn) {
  // The row's strings carry no number of their own, so a missing or extra letter shifts everything
  // to its right by one hex.
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i] == '#') continue;
    // For Egypt row 10 the third letter is v at i = 2, so 10 * 100 + 44 + 2 = 1046 becomes Swamp.
    // Columns must stay below 100, or the sum would run into the next row's numbers.
    map.AddTerrain(TerrainOfLetter(letters[i]), row * 100 + firstColumn + int(i));
  }
}

// The flags of the cities and lakes of one region or corner.
void LayFlags(EuropeanMap& map, std::string_view lakes, std::string_view riverTails, std::string_view cities,
              std::string_view majorCities, std::string_view capitals, std::string_view ports) {
  // All six lists have the same type, so two swapped arguments still compile; the order must match
  // the parameters. The callers lay the letters first and these flags afterwards, on top of them.
  map.AddTerrain(TerrainType::Lake, HexListText::Hexes(lakes));
  map.AddTerrain(TerrainType::RiverTail, HexListText::Hexes(riverTails));
  map.AddTerrain(TerrainType::City, HexListText::Hexes(cities));
  map.AddTerrain(TerrainType::MajorCity, HexListText::Hexes(majorCities));
  map.AddTerrain(TerrainType::Capital, HexListText::Hexes(capitals));
  map.AddTerrain(TerrainType::Port, HexListText::Hexes(ports));
}
}  // namespace

// Turns the "#" letters of kRows into Hidden, one call for each unbroken run in a row. The land
// letters themselves are laid by LayLandTerrain from the same table, so an edit to kRows changes
// both the shape and the terrain.
void EuropeanMap::HideOffMapHexes(bool keepMarengoAtSeaHex, bool keepEgyptBlock) {
  for (int row = int(kRows.size()); row >= 1; --row) {
    // The table starts with the northernmost row, so the index counts down from the top: row 53 is
    // entry 0 and row 1 is entry 52.
    std::string_view letters = kRows[std::size_t(kRows.size()) - std::size_t(row)];
    // In rows 1 to 15 the scan stops at column 44. The "#" letters beyond it only stand for the
    // Egypt block, and hiding them here would defeat keepEgyptBlock.
    int lastColumn = row <= kEgyptBlockLastRow ? kEgyptBlockFirstColumn - 1 : int(letters.size());
    int column = 1;
    while (column <= lastColumn) {
      // Columns count from 1 and letters from 0, hence c - 1. The exception makes one sea hex
      // count as land, which splits its run: row 12 has "#" in columns 19 to 25, hidden as one run
      // of 7 from 1219, or, with 1221 kept, as 2 from 1219 and 4 from 1222.
      auto hidden = [&](int c) {
        return letters[std::size_t(c - 1)] == '#' && !(keepMarengoAtSeaHex && row * 100 + c == kMarengoAtSeaHex);
      };
      if (!hidden(column)) {
        ++column;
        continue;
      }
      // The column is known to be hidden here, so the loop below advances at least once: the run
      // is never empty and the outer loop always ends.
      int start = column;
      while (column <= lastColumn && hidden(column)) ++column;
      // The range holds a first hex number and a length. Numbers within a row are consecutive, so
      // a run can be a plain range as long as it does not cross into another row.
      AddTerrainRow(TerrainType::Hidden, NSRange(row * 100 + start, column - start));
    }
  }
  // A kept block still has sea in it, which this method leaves alone; HideEgyptSeaHexes hides that
  // from its own list.
  if (keepEgyptBlock) return;
  for (int row = kEgyptBlockLastRow; row >= 1; --row)
    AddTerrainRow(TerrainType::Hidden, NSRange(row * 100 + kEgyptBlockFirstColumn, kEgyptBlockWidth));
}

// Lays nothing in the Egypt block, where kRows has only "#". The hex spared by keepMarengoAtSeaHex
// gets no letter terrain here either, as its letter is "#" too.
void EuropeanMap::LayLandTerrain() {
  for (int row = int(kRows.size()); row >= 1; --row)
    LayRow(*this, row, kRows[std::size_t(kRows.size()) - std::size_t(row)], 1);
  LayFlags(*this, kLakes, kRiverTails, kCities, kMajorCities, kCapitals, kPorts);
}

// Meant for a map whose Egypt block was kept. A "#" in kEgyptRows neither lays nor hides anything,
// so a change of coast there must be repeated in kEgyptSeaHexes: row 1 has "#" in columns 53 and
// 54, listed as 153-154.
void EuropeanMap::LayEgyptTerrain() {
  // Same countdown as for the land, with 15 rows: row 15 is entry 0, row 1 is entry 14.
  for (int row = int(kEgyptRows.size()); row >= 1; --row)
    LayRow(*this, row, kEgyptRows[std::size_t(kEgyptRows.size()) - std::size_t(row)], kFirstEgyptColumn);
  LayFlags(*this, kEgyptLakes, kEgyptRiverTails, kEgyptCities, kEgyptMajorCities, kEgyptCapitals, kEgyptPorts);
}

void EuropeanMap::HideEgyptSeaHexes() {
  // Both ends of a written run belong to it: 1244-1250 covers the seven "#" letters that open row
  // 12 of kEgyptRows.
  for (const NSRange& run : HexListText::Runs(kEgyptSeaHexes)) AddTerrainRow(TerrainType::Hidden, run);
}
