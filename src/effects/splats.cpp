/*
 * Lists the three splat objects in `types` and adds no behaviour.
 */
#include "effects/splats.hpp"

namespace ixla {
namespace {

const ObjectTypes<obj_fx_bloodSplat, obj_fx_bloodSplatG, obj_fx_bloodSplatB> types;

}  // namespace
}  // namespace ixla
