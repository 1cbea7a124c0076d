/*
 * Questions about sprites and backgrounds go to whichever Graphics is current; for no background,
 * the width and height are 0.
 */
#include "platform/graphics/sprite.hpp"

#include "platform/graphics/graphics.hpp"

namespace ixla {

using engine::Graphics;

const SpriteShape& sprite_shape(Sprite sprite) { return Graphics::current().shape(sprite); }

int background_get_width(Background background) { return Graphics::current().pictures().width(background); }
int background_get_height(Background background) { return Graphics::current().pictures().height(background); }

}  // namespace ixla
