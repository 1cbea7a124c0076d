#pragma once

// What every file of the game starts from: the engine, and a typed name for each asset.

#include "platform/platform.hpp"
#include "resources/names.hpp"
