#pragma once

#include "resources/resources.hpp"

namespace ixla {

class obj_ixla;

/// Where a portal leads.
struct PortalLink {
  int directionOut = 0;  ///< The way the player must face to pass, and still faces on arriving.
  Room goToRoom{0};
  int exitSpawnToX = 0;
  int exitSpawnToY = 0;

  void read(Settings& settings);

  Point arrival() const { return {static_cast<double>(exitSpawnToX), exitSpawnToY + 10.0}; }
  /// A little further in, clear of the portal that leads back.
  Point respawnPoint() const { return {arrival().x + 32 * directionOut, arrival().y}; }
  void carry(obj_ixla& player) const;
};

/// Takes the player on foot to another room.
class obj_par_lvlent_portal : public Object<obj_par_lvlent_portal> {
 public:
  static constexpr ObjectInfo info{.name = "obj_par_lvlent_portal", .sprite = spr_core};

  PortalLink link;

  void create() override { image_speed = 0; }
  void configure(Settings& settings) override { link.read(settings); }
  void step() override;

 protected:
  /// Outlines the portal and says where it leads, while the debug overlay is on.
  void drawDebugTarget(bool withArrival) const;
};

}  // namespace ixla
