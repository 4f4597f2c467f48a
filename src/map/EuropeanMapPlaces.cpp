// The Europe map's places: names, production cities, map areas, ports and sea areas.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "map/EuropeanMap.h"
#include "map/HexListText.h"
#include "map/Port.h"
#include "map/SeaArea.h"

namespace {
// Holds the fixed tables of what lies on the Europe map and the construction steps that copy them
// into the grid. Names come first, because production cities and ports are given by name and not
// by hex number. Map areas and sea areas are instead written as text lists of hexes and runs,
// which HexListText::Runs turns into ranges. The constructor calls the steps in a set order, with
// the Egypt names added only for the Egypt variant. Hex numbers are the row times 100 plus the
// column, so a run such as 205-211 stays within row 2.
struct PlaceName {
  int hex;
  // Views a string literal, which lives as long as the program, so the table owns no text.
  std::string_view name;
};

// Every city hex has a name; "Walcherin" is the one name on a hex without a city.
constexpr PlaceName kNames[] = {
    {107, "Gibraltar"},      {129, "Malta"},       {205, "Cadix"},
    {303, "Lagos"},          {309, "Granada"},     {312, "Cartagena"},
    {405, "Seville"},        {407, "Cordoba"},     {509, "Baylen"},
    {601, "Lisbon"},         {704, "Badajoz"},     {808, "Toledo"},
    {813, "Valencia"},       {902, "Vimieiro"},    {907, "Talavera"},
    {1009, "Madrid"},        {1029, "Naples"},     {1106, "Ciudad Rodrigo"},
    {1128, "Rome"},          {1202, "Oporto"},     {1217, "Barcelona"},
    {1309, "Burgos"},        {1314, "Saragossa"},  {1326, "Leghorn"},
    {1411, "Pamplona"},      {1419, "Marseilles"}, {1427, "Florence"},
    {1429, "San Marino"},    {1522, "Toulon"},     {1610, "San Sebastian"},
    {1611, "Bayonne"},       {1624, "Genoa"},      {1702, "Corunna"},
    {1715, "Toulouse"},      {1719, "Avignon"},    {1812, "Bordeaux"},
    {1820, "Grenoble"},      {1822, "Turin"},      {1919, "Lyon"},
    {1924, "Milan"},         {1926, "Mantua"},     {1928, "Venice"},
    {2011, "Rochefort"},     {2020, "Geneva"},     {2030, "Trieste"},
    {2116, "Nevers"},        {2121, "Neuchatel"},  {2213, "Tours"},
    {2219, "Dijon"},         {2223, "Zurich"},     {2226, "Innsbruck"},
    {2231, "Leoben"},        {2311, "Nantes"},     {2322, "Basel"},
    {2409, "Lorient"},       {2436, "Budapest"},   {2516, "Paris"},
    {2527, "Munich"},        {2607, "Brest"},      {2622, "Strasbourg"},
    {2623, "Baden"},         {2624, "Ulm"},        {2627, "Ratisbon"},
    {2633, "Vienna"},        {2718, "Rheims"},     {2724, "Stuttgart"},
    {2725, "Ansbach"},       {2810, "Cherbourg"},  {2813, "Le Havre"},
    {2816, "Amiens"},        {2820, "Verdun"},     {2821, "Metz"},
    {2833, "Olmutz"},        {2842, "Lemberg"},    {2909, "Plymouth"},
    {2923, "Mainz"},         {2925, "Wurzburg"},   {2930, "Prague"},
    {2937, "Cracow"},        {2939, "Lublin"},     {2952, "Poltava"},
    {3011, "Portsmouth"},    {3015, "Boulogne"},   {3016, "Lille"},
    {3018, "Brussels"},      {3019, "Namur"},      {3022, "Coblenz"},
    {3024, "Frankfurt"},     {3027, "Bayreuth"},   {3047, "Kiev"},
    {3053, "Kharkov"},       {3114, "Dover"},      {3115, "Calais"},
    {3120, "Liege"},         {3129, "Dresden"},    {3133, "Breslau"},
    {3209, "Cardiff"},       {3212, "London"},     {3218, "Antwerp"},
    {3221, "Cologne"},       {3226, "Weimar"},     {3227, "Leipzig"},
    {3240, "Brest-Litovsk"}, {3243, "Pinsk"},      {3317, "Walcherin"},
    {3319, "Amsterdam"},     {3337, "Warsaw"},     {3415, "Yarmouth"},
    {3424, "Cassel"},        {3453, "Orel"},       {3523, "Munster"},
    {3525, "Hanover"},       {3526, "Brunswick"},  {3527, "Magdeburg"},
    {3529, "Berlin"},        {3533, "Posen"},      {3541, "Grodno"},
    {3546, "Minsk"},         {3635, "Thorn"},      {3723, "Bremen"},
    {3724, "Hamburg"},       {3730, "Stettin"},    {3743, "Vilna"},
    {3825, "Lubeck"},        {3841, "Kovno"},      {3854, "Tula"},
    {3929, "Stralsund"},     {3936, "Danzig"},     {3937, "Königsberg"},
    {3939, "Memel"},         {3948, "Smolensk"},   {4046, "Vitebsk"},
    {4128, "Copenhagen"},    {4253, "Moscow"},     {4441, "Riga"},
    {4448, "Velikiye Luki"}, {4556, "Alexandrov"}, {4644, "Pskov"},
    {4727, "Gothenburg"},    {4847, "Novgorod"},   {5043, "Narva"},
    {5131, "Orebro"},        {5135, "Stockholm"},  {5245, "St. Petersburg"},
};

// Kept apart from kNames because only the MapEuropeWithEgypt variant lays them down. The two
// tables share no hex and no name, so these entries add to the land names and replace none of
// them.
constexpr PlaceName kEgyptNames[] = {
    {150, "Aswan"},     {251, "Kosseir"}, {349, "Girga"},       {350, "Dendara"},  {548, "Asyut"},
    {747, "Beni Suef"}, {847, "Cairo"},   {1045, "Alexandria"}, {1146, "Rosetta"}, {1149, "Damietta"},
    {1151, "El Arish"}, {1352, "Gaza"},   {1354, "Jerusalem"},  {1452, "Jaffa"},   {1553, "Acre"},
};

// Found through their names, so they are laid down after every name is stored.
constexpr std::string_view kProductionCities[] = {
    "London",   "Plymouth", "Copenhagen",     "Paris",   "Brussels", "Amsterdam", "Madrid",    "Lisbon",
    "Naples",   "Milan",    "Geneva",         "Munich",  "Wurzburg", "Stuttgart", "Frankfurt", "Vienna",
    "Budapest", "Cassel",   "Brunswick",      "Hanover", "Berlin",   "Dresden",   "Warsaw",    "Stockholm",
    "Kiev",     "Moscow",   "St. Petersburg", "Grodno",  "Turin"};
// The spelling has to equal the one in kNames character for character, the "ö" of "Königsberg"
// included, since the name is the only link to the hex.
constexpr std::string_view kLandwehrCities[] = {"Innsbruck", "Prague", "Königsberg"};
// No city stands in more than one of the three city tables, so each is added once and with one
// type. Moving a city to another type means taking it out of its old table as well.
constexpr std::string_view kNavalCities[] = {"Antwerp", "Portsmouth", "Toulon"};

// Runs of hexes by row, south to north; hexes in none of them are in the default area 2. Area 1
// is the Iberian peninsula, area 3 central and northern Europe, area 4 the east. Area 1 lays its
// row 16 run down twice, so that run stands twice in its list; 4141 ends in area 4, laid after 3.
constexpr std::string_view kArea1 =
    "106-107 205-211 302-312 402-412 502-513 601-613 702-714 801-813 902-914 1002-1014 1102-1116 1202-1216 "
    "1302-1316 1401-1414 1502-1514 1601-1612 1601-1612 1702 1712";

// Where areas 3 and 4 meet, one run usually stops just before the other starts: in row 43 this
// list ends at 4339 and kArea4 begins at 4340. They need not touch, though: in row 45 this list
// ends at 4533 and kArea4 begins at 4539, so 4534 to 4538 are in neither.
constexpr std::string_view kArea3 =
    "1832-1833 1932-1935 2031-2036 2131-2138 2230-2239 2330-2341 2429-2452 2529-2545 2628-2644 2728-2744 "
    "2827-2843 2927-2943 3026-3042 3126-3142 3225-3241 3325-3342 3424-3441 3524-3542 3623-3641 3723-3742 "
    "3823-3841 3924-3941 4023-4040 4124-4141 4223-4239 4323-4339 4423-4438 4523-4533 4623-4633 4727-4733 "
    "4826-4833 4926-4935 5027-5035 5129-5135 5230-5235 5332-5337";

// Runs that reach the eastern edge end at column 56 in an even row and at column 57 in an odd one,
// as 2844-2856 and 2944-2957 do, because an even row is one hex shorter. A run lengthened here has
// to keep to that.
constexpr std::string_view kArea4 =
    "2546-2552 2645-2651 2745-2752 2844-2856 2944-2957 3043-3056 3143-3157 3242-3256 3343-3357 3442-3456 "
    "3543-3557 3642-3656 3743-3757 3842-3856 3942-3957 4041-4056 4141-4157 4240-4256 4340-4357 4439-4456 "
    "4539-4557 4638-4656 4742-4757 4841-4856 4941-4957 5041-5056 5143-5157 5238-5256 5338-5357";

// A port carries no hex number. Its name has to match a place name exactly, or the port has no hex
// to belong to.
struct PortEntry {
  std::string_view name;
  float x;
  float z;
};

// The position is the port box's place in the map view's plane. "Alexandria" is named only on
// the Egypt map, so elsewhere it has no hex.
constexpr PortEntry kPorts[] = {
    {"Toulon", -94.7f, -183.5f},     {"Marseilles", -138.0f, -199.5f},
    {"Genoa", -70.0f, -168.0f},      {"Bayonne", -294.4f, -135.0f},
    {"Bordeaux", -305.0f, -111.4f},  {"Rochefort", -306.0f, -90.1f},
    {"Nantes", -322.0f, -66.3f},     {"Lorient", -338.5f, -48.6f},
    {"Le Havre", -268.3f, 29.7f},    {"Boulogne", -242.2f, 44.7f},
    {"Brest", -359.2f, 20.3f},       {"Calais", -216.4f, 89.7f},
    {"London", -233.8f, 90.0f},      {"Plymouth", -327.1f, 19.3f},
    {"Portsmouth", -294.2f, 44.7f},  {"Cardiff", -383.7f, 77.3f},
    {"Dover", -259.6f, 44.7f},       {"Yarmouth", -207.6f, 104.6f},
    {"Antwerp", -181.7f, 119.8f},    {"Amsterdam", -174.8f, 141.8f},
    {"Bremen", -127.5f, 173.0f},     {"Hamburg", -95.3f, 179.8f},
    {"Lubeck", -34.5f, 194.9f},      {"Stralsund", -17.2f, 194.9f},
    {"Copenhagen", -17.2f, 254.7f},  {"Stettin", 52.0f, 196.4f},
    {"Danzig", 100.0f, 225.0f},      {"Königsberg", 139.4f, 231.0f},
    {"Memel", 162.0f, 238.0f},       {"Stockholm", 156.8f, 368.5f},
    {"Riga", 234.0f, 300.0f},        {"St. Petersburg", 286.0f, 389.7f},
    {"Gibraltar", -334.2f, -390.5f}, {"Cadix", -409.3f, -369.0f},
    {"Lagos", -441.4f, -363.7f},     {"Lisbon", -477.0f, -290.0f},
    {"Vimieiro", -473.0f, -255.7f},  {"Oporto", -462.8f, -211.0f},
    {"Corunna", -471.3f, -123.0f},   {"San Sebastian", -327.0f, -129.9f},
    {"Barcelona", -171.0f, -228.0f}, {"Valencia", -228.0f, -270.5f},
    {"Cartagena", -255.5f, -345.4f}, {"Leghorn", -47.5f, -210.2f},
    {"Naples", 16.0f, -259.0f},      {"Venice", 17.6f, -105.3f},
    {"Trieste", 30.2f, -136.2f},     {"Malta", 53.2f, -370.2f},
    {"Alexandria", 294.5f, -223.0f},
};

// One row describes one sea area: the key by which its neighbours are attached, its position, and
// its shore.
struct SeaAreaEntry {
  // Has to be unique within kSeaAreas. AddSeaAreas attaches neighbours to every area bearing the
  // name, so a second row with the same one would receive them too.
  SeaAreaName name;
  float x;
  float z;
  // The land hexes on its shore, as hexes and runs.
  std::string_view coast;
};

// A hex may lie on the shore of two seas and then stands in both lists: 129 is in WesternMed and
// EasternMed, and 107 is in WesternMed and, through the run 106-107, in AtlanticOcean. A change to
// such a hex has to be made in both rows. The order of the rows becomes the order of the seaAreas
// list.
constexpr SeaAreaEntry kSeaAreas[] = {
    {SeaAreaName::WesternMed, -150.0f, -300.0f,
     "107 129 207-211 312 412 513 612-613 630 714 731 813 830 914 930 1014 1028-1029 1115-1116 1128 1216-1218 "
     "1226-1227 1317-1318 1326 1417 1419-1420 1425 1517 1519 1521-1522 1525 1617-1618 1622-1624"},
    {SeaAreaName::EasternMed, 150.0f, -330.0f,
     "129 531 631 732-733 832 834 933-934 1032-1033 1044-1045 1049-1050 1132 1146-1149 1151-1152 1231 1251 "
     "1330-1331 1352 1429 1452 1529 1553 1628 1728 1731 1828 1830 1928 1930-1931 2028-2030"},
    {SeaAreaName::AtlanticOcean, -420.0f, -40.0f,
     "106-107 205 302-305 402 502 601-602 702 801 902 1002 1102 1202 1302 1401 1502 1511 1601-1611 1702 1712 "
     "1811-1812 1912 2011 2111-2112 2210 2310-2311 2407-2409 2508 2607 2907-2909 3007 3108-3110 3207-3209 "
     "3307-3308 3408 3508 3607 3706-3707"},
    {SeaAreaName::NorthSea, -190.0f, 190.0f,
     "2607-2611 2711-2713 2810-2811 2813-2814 2909 2915 3009-3013 3015 3113-3116 3212-3213 3216-3218 3314-3315 "
     "3317-3320 3415 3418-3420 3513-3515 3519-3520 3613 3619-3621 3713 3722-3724 3823 3924 4023 4124 4223 "
     "4225-4228 4323 4326 4328-4329 4423 4425-4426 4428 4523 4526 4528 4623-4625 4627 4727 4826 4926"},
    {SeaAreaName::BalticSea, 150.0f, 300.0f,
     "3730-3731 3825-3832 3925 3928-3930 3933-3934 3936-3939 4025-4028 4034-4035 4037-4039 4125-4128 4130-4131 "
     "4139 4229 4231 4238 4331-4332 4339 4432 4438 4441 4533 4539 4541-4542 4633 4638-4640 4642 4733 4742 4833 "
     "4841 4934-4935 4941 5035 5041-5043 5135 5143-5146 5235 5238-5242 5245 5336-5338 5342-5345"},
};

// Added one way each, once every sea area exists; the list holds both ways of every pair.
constexpr std::pair<SeaAreaName, SeaAreaName> kSeaNeighbors[] = {
    {SeaAreaName::WesternMed, SeaAreaName::AtlanticOcean}, {SeaAreaName::WesternMed, SeaAreaName::EasternMed},
    {SeaAreaName::EasternMed, SeaAreaName::WesternMed},    {SeaAreaName::AtlanticOcean, SeaAreaName::NorthSea},
    {SeaAreaName::AtlanticOcean, SeaAreaName::WesternMed}, {SeaAreaName::NorthSea, SeaAreaName::BalticSea},
    {SeaAreaName::NorthSea, SeaAreaName::AtlanticOcean},   {SeaAreaName::BalticSea, SeaAreaName::NorthSea},
};
}  // namespace

// Runs for every variant. The table has each hex once, so no entry meets a name that an earlier
// one has stored.
void EuropeanMap::AddPlaceNames() {
  for (const PlaceName& place : kNames) AddNameOnMap(place.hex, std::string(place.name));
}

// The constructor calls this after the Egypt terrain is laid and before the production cities and
// ports are added, so the names are in place by the time "Alexandria" is needed as a port.
void EuropeanMap::AddEgyptPlaceNames() {
  for (const PlaceName& place : kEgyptNames) AddNameOnMap(place.hex, std::string(place.name));
}

// The type comes from the table a city stands in, not from the entry itself, so each table needs
// its own pass.
void EuropeanMap::AddProductionCities() {
  for (std::string_view city : kProductionCities) AddProductionCity(city, ProductionCityType::Production);
  for (std::string_view city : kLandwehrCities) AddProductionCity(city, ProductionCityType::Landwehr);
  for (std::string_view city : kNavalCities) AddProductionCity(city, ProductionCityType::Naval);
}

// Areas are filled in the order 1, 3, 4, and the order decides what happens to a hex listed twice:
// 4141 is first added to area 3 by 4124-4141 and then to area 4 by 4141-4157. Area 2 has no pass
// because it is the default area, whose list the constructor fixes in the very next step. A hex
// put into an area after that step would come too late to be taken into account there.
void EuropeanMap::AddMapAreas() {
  for (const NSRange& run : HexListText::Runs(kArea1)) AddHexesToArea(run, 1);
  for (const NSRange& run : HexListText::Runs(kArea3)) AddHexesToArea(run, 3);
  for (const NSRange& run : HexListText::Runs(kArea4)) AddHexesToArea(run, 4);
}

// Makes the same ports for every variant. "Alexandria" is created even on a map where no hex has
// that name, so code that goes through the ports has to allow for one without a hex.
void EuropeanMap::AddPorts() {
  std::vector<std::shared_ptr<Port>> list;
  for (const PortEntry& port : kPorts) list.push_back(std::make_shared<Port>(std::string(port.name), port.x, port.z));
  // Replaces the whole list instead of adding to it, so running this step again would not double
  // the ports.
  ports = std::move(list);
  // Fitted over the ports to the view positions of their own hexes: a box then lies in the sea
  // about a hex and a half off its port, as the table means it.
  boxPlaneOrigin = {-493.8f, -406.0f};
}

// Works in two passes over a local list: first every area with its coast, then the links between
// areas. The member is set only at the end, so it never holds areas whose neighbours are still to
// be added.
void EuropeanMap::AddSeaAreas() {
  std::vector<std::shared_ptr<SeaArea>> list;
  for (const SeaAreaEntry& entry : kSeaAreas) {
    auto seaArea = std::make_shared<SeaArea>(entry.name, entry.x, entry.z);
    // A range is a first hex and a count, not a first and a last hex: 207-211 is passed on as
    // location 207 with length 5.
    for (const NSRange& run : HexListText::Runs(entry.coast)) seaArea->AddCoastalRow(run.location, run.length);
    // The pointer is moved into the list and is empty afterwards, so the coast has to be added
    // before this line.
    list.push_back(std::move(seaArea));
  }
  // Each pair gives the second area to the first and nothing back: the pair WesternMed,
  // AtlanticOcean makes the Atlantic a neighbour of WesternMed, and the reverse needs its own
  // entry. A link is stored as a name and not as a pointer, so the areas do not own one another. A
  // pair whose first name matches no area adds nothing and gives no message.
  for (const auto& [name, neighbor] : kSeaNeighbors)
    for (const auto& seaArea : list)
      if (seaArea->name == name) seaArea->AddNeighbor(neighbor);
  seaAreas = std::move(list);
}
