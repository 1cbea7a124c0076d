#pragma once

#include "platform/catalogue.hpp"

namespace ixla {

/// The name of every asset, in the order of their ids.
engine::Catalogue gameCatalogue();

}  // namespace ixla
