// The headers that nearly every test program's source reaches, parsed once per program instead of
// once per source: gtest alone takes about two seconds of parsing in a sanitized unoptimised
// build, about as long as many a test's own code. Only headers that read the same in every source
// belong here: the standard library, gtest and the outside libraries that the game's headers
// bring. The game's own headers stay out: a change to one would build every test again, and a
// source that forgot an include would still build here and fail elsewhere.
#pragma once

#include <gtest/gtest.h>
#include <tsl/ordered_map.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>
