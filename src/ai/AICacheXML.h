// The saved forms of the computer's cached answers that more than one table keeps: its hedgehogs and
// the values of cities, in the computer's own tables and in the scenarios that cache them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "state/SideType.h"

class Hedgehog;

namespace ai_cache_xml {

using CityValues = std::map<std::tuple<int, SideType, bool>, int>;
using Hedgehogs = std::vector<std::shared_ptr<Hedgehog>>;

// One <tag z="size ; hexes -- "/> per zone, its sizes in the order first given.
std::string HedgehogsXML(const char* tag, const Hedgehogs& zones);
// A zone of such an element; a size or a hex that is none is dropped with a log line.
std::shared_ptr<Hedgehog> ReadHedgehog(const pugi::xml_node& element);

// What a scenario keeps between the computer's clearings: the city values found (hex, side, siege)
// and the hedgehogs built, written as <CityValues> and <Hedgehogs>; none when nothing is kept.
std::string ComputerAnswersXML(const CityValues& values, const std::optional<Hedgehogs>& zones);
// Reads one such child into the tables; false when it is neither.
bool ReadComputerAnswer(const pugi::xml_node& element, CityValues& values, std::optional<Hedgehogs>& zones);

}  // namespace ai_cache_xml
