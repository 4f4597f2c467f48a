// The Europe map's hex sides: rivers, bridges, passes, sea crossings, water and coast-only sides.
#include <string>
#include <string_view>
#include <vector>

#include "infra/LogUtil.h"
#include "map/EuropeanMap.h"
#include "map/HexListText.h"

namespace {
// Each token is the lower hex of one or more sides, then one letter per side toward a higher
// neighbour: e east (hex + 1), r north-east (hex + 101 in an even row, hex + 100 in an odd one),
// l north-west (hex + 100 in an even row, hex + 99 in an odd one).
constexpr std::string_view kRiverSides =
    "303e 304el 305l 307r 308l 403er 404e 405rl 406erl 411rl 412l 503e 504l 603er 605r 606rl 607rl 608rl 609l "
    "612r 613rl 703el 704rl 705erl 707r 708rl 709l 712er 802e 803rl 804rl 805rl 806erl 808e 809l 811e 832r 909er "
    "910rl 911l 932er 1008e 1009e 1010e 1011l 1102r 1103rl 1104rl 1105rl 1106rl 1107rl 1108rl 1116r 1128l 1204e "
    "1205l 1207e 1208l 1213r 1214rl 1215erl 1227e 1228l 1305er 1308e 1309l 1311r 1312rl 1313erl 1328er 1408e "
    "1519l 1613e 1614erl 1618er 1619erl 1714er 1718e 1719l 1723l 1726r 1727rl 1728l 1812r 1813erl 1818er 1819rl "
    "1822e 1823rl 1824rl 1825erl 1827r 1828l 1918e 1919l 1925er 1927er 2015r 2016l 2018e 2024e 2025e 2026e 2029r "
    "2113r 2114rl 2115erl 2129e 2135rl 2136rl 2137erl 2138r 2211rl 2212erl 2230rl 2231rl 2232rl 2233rl 2234erl "
    "2237er 2317er 2322r 2323l 2336r 2337erl 2416er 2417rl 2418erl 2421e 2422l 2435e 2436l 2515r 2516erl 2517rl "
    "2518l 2519r 2522e 2523l 2525rl 2526rl 2527l 2529r 2530rl 2531rl 2532l 2534r 2535rl 2536erl 2548er 2614er "
    "2615rl 2616l 2617e 2618erl 2620er 2622e 2623l 2626e 2627rl 2628erl 2631e 2632rl 2633erl 2634er 2641r 2646r "
    "2647erl 2651r 2714erl 2716e 2717rl 2718l 2720er 2721er 2723e 2724l 2734er 2740r 2741erl 2750r 2751erl 2814r "
    "2815rl 2816rl 2818r 2819erl 2820e 2821l 2823er 2829er 2832r 2833erl 2836r 2837l 2838r 2839erl 2848r 2849erl "
    "2919e 2920l 2921e 2922rl 2923erl 2924rl 2925rl 2926l 2929e 2930l 2937e 2938erl 2941er 2948er 3019e 3020l "
    "3022er 3029er 3033er 3037er 3040er 3043er 3047er 3048rl 3049l 3111r 3112rl 3113l 3118er 3120er 3122er 3129er "
    "3131r 3132l 3133erl 3137er 3140er 3141rl 3142rl 3143erl 3146r 3147erl 3148l 3149e 3150l 3209e 3210e 3211l "
    "3218r 3219erl 3220rl 3221erl 3228er 3230er 3236e 3237l 3238r 3239erl 3243r 3244erl 3245erl 3247er 3248l "
    "3249e 3250l 3311er 3328er 3330e 3331l 3336r 3337erl 3338erl 3339l 3345e 3347e 3348el 3349l 3350e 3351l "
    "3427er 3430e 3431l 3433er 3435erl 3438e 3439l 3447er 3448el 3449l 3526r 3527erl 3530r 3531erl 3532rl 3533erl "
    "3535er 3539e 3541l 3547er 3548er 3549e 3550rl 3551l 3553l 3623r 3624rl 3625erl 3629e 3630l 3634e 3635l 3640e "
    "3641l 3645r 3646erl 3647er 3649e 3650e 3652er 3730e 3735e 3736l 3741er 3742rl 3743l 3745er 3747er 3752e "
    "3753l 3835e 3836l 3838r 3839rl 3840erl 3844e 3846e 3847rl 3848l 3852e 3853l 3856r 3938e 3948e 3949rl 3950l "
    "3953er 3954rl 3955rl 3956erl 4044r 4045erl 4046rl 4047l 4052er 4144er 4147e 4148rl 4149l 4154rl 4155rl "
    "4156rl 4157l 4242r 4243erl 4248e 4249l 4251erl 4252rl 4253erl 4342er 4349e 4350l 4352r 4353l 4355r 4356rl "
    "4357l 4441er 4444er 4445rl 4446l 4447e 4448l 4450r 4451erl 4452e 4453rl 4454erl 4544er 4548e 4549l 4550e "
    "4643e 4648er 4748er 4752e 4753l 4843l 4847r 4852e 4853l 4944l 4947e 4948l 4953e 5043e 5047e 5048l 5146l "
    "5148er";

// A bridge is a connection of its own type, not a mark on a river entry. The side 303e (303 to
// 304) therefore stands both here and in kRiverSides, and removing it from one table leaves the
// other as it was.
constexpr std::string_view kBridgeSides =
    "303e 307r 404e 406e 702e 703e 704r 708r 709l 806r 909r 1103l 1128l 1228l 1308e 1714e 1718e 1726r 1812r 1819l "
    "1822e 1823r 1919l 2015r 2114l 2211l 2231r 2435e 2436l 2516erl 2517r 2527l 2529r 2618e 2622e 2627l 2633r "
    "2714l 2717r 2816l 2819e 2820e 2833e 2920l 2923rl 2924r 2929e 3022e 3037e 3047r 3112r 3118r 3120r 3129e 3133r "
    "3140r 3143r 3148l 3219r 3221r 3228r 3237l 3239e 3243r 3337erl 3527el 3531er 3533e 3541l 3623r 3630l 3634e "
    "3646e 3647r 3743l 3840e 3846e 3847r 3938e 3948e 3953r 4045e 4046l 4052r 4154l 4243r 4249l 4251e 4253rl 4355r "
    "4441e 4447e 4544r 5043e 5146l";

// The passes can form a line across several rows: 2123l leads from an odd row to 2222, 2222l from
// an even row to 2322, and 2322r from an odd row to 2422.
constexpr std::string_view kMountainPassSides =
    "1920e 1921e 1922e 2020e 2021e 2026r 2123l 2127r 2222l 2227r 2322r 2328r 3408e 3409e";

// The first token is the crossing behind the retreat exception: 32 is an even row, so 3217l joins
// 3217 and 3317. The table gives only the side; that the retreat works in one direction comes from
// MayForceRetreatTo.
constexpr std::string_view kSeaCrossingSides = "3217l 4125e 4127l 4228e";

constexpr std::string_view kAllSeaSides =
    "412r 502l 513r 601e 602l 613r 630r 1318l 1610e 1728r 1811rl 1812l 1830l 1930l 2011l 2021l 2022e 2023r 2029e "
    "2210rl 2323r 2610r 2713r 3108rl 3109rl 3110l 3113r 3114el 3216r 3217er 3218l 3317e 3320l 3419er 3514l 3519er "
    "3723r 3731l 3830el 3925r 3928l 3929l 3936e 3939l 4025er 4026l 4027e 4038er 4123r 4126el 4225er 4226el 4228er "
    "4231r 4426l 4441l 4541e 4643r 4731l 4743e 4744l 4830e 4831l 4843er 4847e 4928e 4929l 4931e 4943e 4953r 5042r "
    "5043l 5052e 5143l 5145r 5146r 5147rl 5148l 5242r 5247e";

// Entries laid down between hexes that are not neighbours: no look-up between neighbours reaches
// them, but they are part of the side table.
constexpr std::string_view kRiverPairs = "2529-2630 2530-2631 2724-2825 2922-3023 3132-3233 5045-5144";
// The second hex is 108 above the first. A side letter can only add 1, 99, 100 or 101, so this
// entry cannot be written as a token.
constexpr std::string_view kBridgePairs = "3541-3649";
constexpr std::string_view kAllSeaPairs = "4834-4943";
// 1602 is 101 above 1501, but r adds only 100 in an odd row, so this too has to be a pair.
constexpr std::string_view kLandOnlyPairs = "1501-1602";

// Sides a naval force moving along the coast may not cross, laid down last.
constexpr std::string_view kLandOnlySides =
    "602l 630e 631l 731e 732r 933erl 949r 1217rl 1601e 1931l 2408l 2508r 2611r 2711er 2908l 3009rl 3010l 3012r "
    "3013l 3207r 3208l 3318e 3319l 3418e 3829l 3924e 4027l 4124e 4126l 4127e 4128l 4227e 4326l 4539r 5043r 5241r";

// The Nile and the coast of the Egypt corner, as pairs.
constexpr std::string_view kEgyptRiverSides =
    "149-150 150-249 249-250 250-350 349-449 350-351 350-449 350-450 448-449 448-549 548-549 548-648 647-648 "
    "647-748 747-748 747-847 846-847 847-947 947-948 947-1047 948-1047 1046-1047 1046-1147 1047-1048 1048-1148 "
    "1146-1147 1454-1455 1455-1555 1555-1556";

// Each of these pairs also stands in kEgyptRiverSides, so a bridge moved to another side needs a
// river entry there as well if it is still to cross the river.
constexpr std::string_view kEgyptBridgeSides = "149-150 350-449 846-847 1046-1047 1047-1048 1048-1148";

// The lower hex comes first, as in the tokens, and the differences follow the same rule: 450-551
// is side r of an even row (101), and 550-650 is side r of an odd row (100).
constexpr std::string_view kEgyptAllSeaSides =
    "450-551 550-551 550-650 649-650 649-750 651-652 652-752 749-750 749-849 752-753 848-849 1148-1149 1151-1251";

// Splits each token into its hex number and its letters and gives one pair per letter, lower hex
// first, in table order. For example, 406erl gives 406-407, 406-507 and 406-506, while 703el gives
// 703-704 and 703-802. A token that cannot be read is logged and left out, and the rest of the
// table is still used. Repeated sides are kept, and the pairs are not compared with the edges of
// the map.
std::vector<std::pair<int, int>> SidesOfTokens(std::string_view tokens) {
  std::vector<std::pair<int, int>> sides;
  for (std::string_view token : HexListText::Tokens(tokens)) {
    std::size_t letters = token.find_first_not_of("0123456789");
    // A token that starts with a letter has no number to read, so it gets an empty list and fails
    // the next test. A token of digits alone gives npos here, and substr then takes all of it.
    std::vector<int> hexes = letters == 0 ? std::vector<int>() : HexListText::Hexes(token.substr(0, letters));
    // Has to come before the lines below: front() needs a hex in the list, and substr(letters)
    // would throw for npos. "303" is turned away for having no letter, "e303" for having no
    // number.
    if (hexes.size() != 1 || letters == std::string_view::npos) {
      LogUtil::LogMessage("EuropeanMap: skipped the side token \"" + std::string(token) + "\"");
      continue;
    }
    int hex = hexes.front();
    // The division drops the column, leaving the row: 3217 / 100 is 32, an even row. Parity
    // matters because odd rows are shifted to the left, so the upper neighbours of a hex have
    // different column numbers in odd and even rows.
    bool evenRow = (hex / 100) % 2 == 0;
    for (char letter : token.substr(letters)) {
      switch (letter) {
        case 'e':
          sides.emplace_back(hex, hex + 1);
          break;
        case 'r':
          // From 606 in an even row this gives 707, and from 705 in an odd row it gives 805. The l
          // case is one less each time: 706 and 804.
          sides.emplace_back(hex, hex + (evenRow ? 101 : 100));
          break;
        case 'l':
          sides.emplace_back(hex, hex + (evenRow ? 100 : 99));
          break;
        default:
          // Only the unknown letter is dropped; the other letters of the token still give their
          // sides.
          LogUtil::LogMessage("EuropeanMap: skipped the side letter of \"" + std::string(token) + "\"");
          break;
      }
    }
  }
  return sides;
}

void AddSides(EuropeanMap& map, std::string_view tokens, HexSideType type) {
  for (const auto& [hex1, hex2] : SidesOfTokens(tokens)) map.AddHexConnection(hex1, hex2, type);
}

// Hands the pairs on as text, because AddHexConnections takes a list of strings such as
// "2529-2630". Each view is copied into a string of its own for that.
void AddPairs(EuropeanMap& map, std::string_view pairs, HexSideType type) {
  std::vector<std::string> connections;
  for (std::string_view pair : HexListText::Tokens(pairs)) connections.emplace_back(pair);
  map.AddHexConnections(connections, type);
}
}  // namespace

// Runs for every variant, before the Egypt sides. The tokens and the pairs of a type are two
// halves of one table, so a type that has both needs both calls.
void EuropeanMap::AddLandSides() {
  AddSides(*this, kRiverSides, HexSideType::River);
  AddPairs(*this, kRiverPairs, HexSideType::River);
  AddSides(*this, kBridgeSides, HexSideType::Bridge);
  AddPairs(*this, kBridgePairs, HexSideType::Bridge);
  AddSides(*this, kMountainPassSides, HexSideType::MountainPass);
  AddSides(*this, kSeaCrossingSides, HexSideType::SeaCrossing);
  AddSides(*this, kAllSeaSides, HexSideType::AllSea);
  AddPairs(*this, kAllSeaPairs, HexSideType::AllSea);
}

// Called only for MapEuropeWithEgypt, once that corner has its terrain and names. Its tables hold
// nothing but pairs, so SidesOfTokens is not involved.
void EuropeanMap::AddEgyptSides() {
  AddPairs(*this, kEgyptRiverSides, HexSideType::River);
  AddPairs(*this, kEgyptBridgeSides, HexSideType::Bridge);
  AddPairs(*this, kEgyptAllSeaSides, HexSideType::AllSea);
}

// Separate from AddLandSides because the constructor runs it as its final step, after the Egypt
// sides, the ports and the sea areas.
void EuropeanMap::AddLandOnlySides() {
  AddSides(*this, kLandOnlySides, HexSideType::LandOnly);
  AddPairs(*this, kLandOnlyPairs, HexSideType::LandOnly);
}
