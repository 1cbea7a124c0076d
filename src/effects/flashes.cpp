/*
 * Lists the flash and steady glow types; their behaviour is all in the header.
 */
#include "effects/flashes.hpp"

namespace ixla {
namespace {

const ObjectTypes<obj_fx_flashDiskS, obj_fx_flashDiskXS, obj_fx_plasmaDiskS, obj_fx_xplosionMed_Disk,
                  obj_fx_plasmaDiskXS, obj_fx_blitzSparkDisk>
    types;

}  // namespace
}  // namespace ixla
