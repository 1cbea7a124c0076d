#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Gives the view the size that the zoom setting asks for.
void scr_cameraSetZoom();
void toggleZoom();
Point viewCentre();
void listenFromViewCentre();

/// Where the view's corner lies when the instance is in its middle.
Point viewAround(const Instance& target);
void centreViewOn(const Instance& target);
/// Moves the view towards that by at most `pixels` along each axis.
void slideViewTowards(const Instance& target, double pixels);

/// Puts the view's corner on the instance.
void scr_cameraJumpToMe(const Instance& self);
/// Eases the view a fifth of the way to centring the instance.
void scr_cameraMovement(const Instance& self);
/// Eases it a tenth of the way.
void scr_cameraMoveToMe(const Instance& self);
/// Slows the engine's own following.
void scr_cameraMakeSmooth();
void scr_changeRoom();

}  // namespace ixla
