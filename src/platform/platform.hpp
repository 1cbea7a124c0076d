#pragma once

// All that game code calls of the engine.

#include "platform/audio/audio.hpp"
#include "platform/graphics/draw.hpp"
#include "platform/graphics/surface.hpp"
#include "platform/graphics/text.hpp"
#include "platform/input/input.hpp"
#include "platform/online/steam.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/numbers.hpp"
#include "platform/runtime/object.hpp"
#include "platform/runtime/particles.hpp"
#include "platform/runtime/paths.hpp"
#include "platform/runtime/room.hpp"
#include "platform/runtime/settings.hpp"
#include "platform/runtime/strings.hpp"
#include "platform/runtime/tiles.hpp"
#include "platform/storage/files.hpp"
