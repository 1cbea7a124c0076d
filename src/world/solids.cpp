/*
 * Defines the slopes and lists them, with the types from the header, in one ObjectTypes constant.
 * Each of the four shapes has a bare type, whose triangle is both sprite and collision shape, and
 * children that show a material's picture over the same triangle. Movement looks for
 * obj_par_Solid, so it finds both kinds through their parents.
 */
#include "world/solids.hpp"

namespace ixla {
namespace {

/// It has no parent, so nothing stands on it.
struct obj_sol_JumpThru : Object<obj_sol_JumpThru> {
  static constexpr ObjectInfo info{.name = "obj_sol_JumpThru", .sprite = spr_sol_JumpThru, .fixed = true};
};

// No mask is named, as the triangle serves for both. It stays hidden, so a bare slope can lie
// beneath scenery that is drawn some other way.
constexpr ObjectInfo bareSlope(std::string_view name, Sprite triangle) {
  return {.name = name, .sprite = triangle, .depth = 49, .visible = false, .solid = true, .fixed = true};
}

// The mask comes from the bare slope, so the picture has no say in where feet stand. It should
// still match the triangle, which the slope test in pictures_test.cpp checks pixel by pixel.
constexpr ObjectInfo dressedSlope(std::string_view name, Sprite picture, const ObjectInfo& bare) {
  return {.name = name, .sprite = picture, .mask = bare.sprite, .depth = 49, .fixed = true};
}

// A slope is named for the pixels it takes to rise by one, and for its high side.

struct obj_sol_Slope1R : Object<obj_sol_Slope1R, obj_par_Solid> {
  // Eight pixels to the right lead eight up. That is the steepest that followSlope can climb,
  // since it lifts by one pixel at most for each pixel walked.
  static constexpr ObjectInfo info = bareSlope("obj_sol_Slope1R", spr_sol_Slope1R);
};
struct obj_slope1_soil_R : Object<obj_slope1_soil_R, obj_sol_Slope1R> {
  // Parent is the bare slope, whose info must be complete by now because this constant is computed
  // from it.
  static constexpr ObjectInfo info = dressedSlope("obj_slope1_soil_R", spr_slope1_soil_R, Parent::info);
};
struct obj_slope1_sewer_R : Object<obj_slope1_sewer_R, obj_sol_Slope1R> {
  static constexpr ObjectInfo info = dressedSlope("obj_slope1_sewer_R", spr_slope1_sewer_R, Parent::info);
};
struct obj_slope1_fac_R : Object<obj_slope1_fac_R, obj_sol_Slope1R> {
  static constexpr ObjectInfo info = dressedSlope("obj_slope1_fac_R", spr_slope1_fac_R, Parent::info);
};

// The mirror image: the ground rises towards the left, so a walk to the right leads down.
struct obj_sol_Slope1L : Object<obj_sol_Slope1L, obj_par_Solid> {
  static constexpr ObjectInfo info = bareSlope("obj_sol_Slope1L", spr_sol_Slope1L);
};
struct obj_slope1_soil_L : Object<obj_slope1_soil_L, obj_sol_Slope1L> {
  static constexpr ObjectInfo info = dressedSlope("obj_slope1_soil_L", spr_slope1_soil_L, Parent::info);
};
struct obj_slope1_sewer_L : Object<obj_slope1_sewer_L, obj_sol_Slope1L> {
  static constexpr ObjectInfo info = dressedSlope("obj_slope1_sewer_L", spr_slope1_sewer_L, Parent::info);
};
struct obj_slope1_fac_L : Object<obj_slope1_fac_L, obj_sol_Slope1L> {
  static constexpr ObjectInfo info = dressedSlope("obj_slope1_fac_L", spr_slope1_fac_L, Parent::info);
};

// Eight pixels to the right lead four up, so followSlope has nothing to do on every other pixel.
struct obj_sol_Slope2R : Object<obj_sol_Slope2R, obj_par_Solid> {
  static constexpr ObjectInfo info = bareSlope("obj_sol_Slope2R", spr_sol_Slope2R);
};
struct obj_slope2_soil_R : Object<obj_slope2_soil_R, obj_sol_Slope2R> {
  static constexpr ObjectInfo info = dressedSlope("obj_slope2_soil_R", spr_slope2_soil_R, Parent::info);
};
// The gentle slopes come in conc where the steep ones come in sewer, so a level cannot swap one
// gradient for the other in every material.
struct obj_slope2_conc_R : Object<obj_slope2_conc_R, obj_sol_Slope2R> {
  static constexpr ObjectInfo info = dressedSlope("obj_slope2_conc_R", spr_slope2_conc_R, Parent::info);
};
struct obj_slope2_fac_R : Object<obj_slope2_fac_R, obj_sol_Slope2R> {
  static constexpr ObjectInfo info = dressedSlope("obj_slope2_fac_R", spr_slope2_fac_R, Parent::info);
};

struct obj_sol_Slope2L : Object<obj_sol_Slope2L, obj_par_Solid> {
  static constexpr ObjectInfo info = bareSlope("obj_sol_Slope2L", spr_sol_Slope2L);
};
struct obj_slope2_soil_L : Object<obj_slope2_soil_L, obj_sol_Slope2L> {
  static constexpr ObjectInfo info = dressedSlope("obj_slope2_soil_L", spr_slope2_soil_L, Parent::info);
};
struct obj_slope2_conc_L : Object<obj_slope2_conc_L, obj_sol_Slope2L> {
  static constexpr ObjectInfo info = dressedSlope("obj_slope2_conc_L", spr_slope2_conc_L, Parent::info);
};
struct obj_slope2_fac_L : Object<obj_slope2_fac_L, obj_sol_Slope2L> {
  static constexpr ObjectInfo info = dressedSlope("obj_slope2_fac_L", spr_slope2_fac_L, Parent::info);
};

// A new slope has to be added here as well as declared, and a dressed one also belongs in the list
// of names in the slope test. Parents stand before their children throughout.
const ObjectTypes<obj_par_Solid, obj_sol_Block, obj_par_JumpThru, obj_sol_JumpThru, obj_sol_Slope1R, obj_slope1_soil_R,
                  obj_slope1_sewer_R, obj_slope1_fac_R, obj_sol_Slope1L, obj_slope1_soil_L, obj_slope1_sewer_L,
                  obj_slope1_fac_L, obj_sol_Slope2R, obj_slope2_soil_R, obj_slope2_conc_R, obj_slope2_fac_R,
                  obj_sol_Slope2L, obj_slope2_soil_L, obj_slope2_conc_L, obj_slope2_fac_L>
    types;

}  // namespace
}  // namespace ixla
