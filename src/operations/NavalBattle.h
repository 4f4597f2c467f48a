// A naval battle in progress, as the fleet rules see it.
#pragma once

#include "operations/Battle.h"

class NavalBattle : public Battle {};
