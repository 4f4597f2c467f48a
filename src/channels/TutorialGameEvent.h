// The tutorial channel, declared with the tutorial scenarios that start it.
#pragma once

#include "scenario/TutorialGameEvent.h"
