/*
 * Draws the wall signs: two that type out a message and two posters under an overlay that plays
 * away. TextSign keeps the count of letters shown and advances it in draw(); its subclasses pass
 * in the layout and the headline. Poster creates its overlay on the same spot, and from then on
 * the overlay alone watches for the player, animates and destroys itself, leaving the poster in
 * view.
 */
#include "player/ixla.hpp"

namespace ixla {
namespace {

/// Types its message onto itself, a letter a frame.
class TextSign : public Instance {
 public:
  void draw() override {
    const std::string_view message = text[txtSel];
    draw_self();
    draw_set_colour(txtCol_slvrDrk);
    draw_set_font(layout.font);
    // The count starts at 0, so the first draw shows no text. CHOOSE#YOUR#WEAPON has 18
    // characters, with each # counted as one, and stands complete on the 19th draw.
    draw_text_ext(x + txtBoxX, y + layout.txtBoxY, message.substr(0, typed_letters), layout.lineSeparation, wrapWidth);
    // Advances with drawing, not in a step handler, and stops at the full length.
    if (typed_letters < message.size()) ++typed_letters;
    // Colour and font are shared with whatever is drawn afterwards, so both are set again here.
    draw_set_colour(c_white);
    draw_set_font(fnt_pp2s);
  }

 protected:
  struct Layout {
    Font font;
    int txtBoxY;
    int lineSeparation;
  };

  TextSign(const Layout& signLayout, std::string_view headline)
      : layout(signLayout),
        text{headline,
             "The test level has no ending at the moment. But feel free to look around!##Check out the STEAM HUB for "
             "more information!",
             "Heyaaaa!",
             "Whooot",
             "etc...",
             "etc...",
             ""} {}

 private:
  static constexpr int txtBoxX = 20;
  static constexpr int wrapWidth = 90;
  static constexpr int txtSel = 0;

  Layout layout;
  // Holds views, not copies, so a headline must outlive its sign. The string literals passed below
  // do.
  std::array<std::string_view, 7> text;
  std::size_t typed_letters = 0;
};

struct obj_lvl_static_promoMSG : Object<obj_lvl_static_promoMSG, TextSign> {
  static constexpr ObjectInfo info{.name = "obj_lvl_static_promoMSG", .sprite = spr_lvl_static_promoMSG, .depth = 59};

  obj_lvl_static_promoMSG()
      : Object({.font = fnt_cb, .txtBoxY = 60, .lineSeparation = 6},
               "Early Access:## WELCOME!# Visit the STEAM Hub!# And share your thoughts!") {}
};

struct obj_lvl_static_wallPromo_chooseWpn : Object<obj_lvl_static_wallPromo_chooseWpn, TextSign> {
  static constexpr ObjectInfo info{
      .name = "obj_lvl_static_wallPromo_chooseWpn", .sprite = spr_lvl_static_wallPromoBlank, .depth = 59};

  obj_lvl_static_wallPromo_chooseWpn()
      : Object({.font = fnt_pp2s, .txtBoxY = 27, .lineSeparation = 12}, "CHOOSE#YOUR#WEAPON") {}

  void create() override { image_speed = 0; }
};

/// Hides a poster until the player first passes it, then plays once and is gone.
class PosterOverlay : public Instance {
 public:
  void create() override { image_speed = 0; }
  void step() override {
    // Contact just starts the animation. It runs on to its end even if the player steps away, as
    // nothing here sets the speed back to 0.
    if (place_meeting<obj_ixla>(x, y)) image_speed = 0.25F;
  }
  void draw() override { draw_sprite(sprite_index, image_index, x, y); }
  // Reached only once the player has started the animation, because create() holds it at speed 0.
  void animationEnd() override { instance_destroy(); }
};

// Overlay must be an object type that instance_create() can make at a position. The overlays used
// here have depth 58 against the poster's 59, which puts them in front.
template <class Overlay>
struct Poster : Instance {
  void create() override {
    image_speed = 0;
    instance_create<Overlay>(x, y);
  }
};

struct obj_lvl_static_wallPromo_quarnex_overlay : Object<obj_lvl_static_wallPromo_quarnex_overlay, PosterOverlay> {
  static constexpr ObjectInfo info{.name = "obj_lvl_static_wallPromo_quarnex_overlay",
                                   .sprite = spr_lvl_static_wallPromoQuarnex_overlay,
                                   .depth = 58};
};

struct obj_lvl_static_wallPromo_quarnex
    : Object<obj_lvl_static_wallPromo_quarnex, Poster<obj_lvl_static_wallPromo_quarnex_overlay>> {
  static constexpr ObjectInfo info{
      .name = "obj_lvl_static_wallPromo_quarnex", .sprite = spr_lvl_static_wallPromoQuarnex, .depth = 59};
};

struct obj_lvl_static_wallPromo_tov_overlay : Object<obj_lvl_static_wallPromo_tov_overlay, PosterOverlay> {
  static constexpr ObjectInfo info{
      .name = "obj_lvl_static_wallPromo_tov_overlay", .sprite = spr_lvl_static_wallPromo_tov_overlay, .depth = 58};
};

struct obj_lvl_static_wallPromo_Weapon
    : Object<obj_lvl_static_wallPromo_Weapon, Poster<obj_lvl_static_wallPromo_tov_overlay>> {
  static constexpr ObjectInfo info{
      .name = "obj_lvl_static_wallPromo_Weapon", .sprite = spr_lvl_static_wallPromoWpn, .depth = 59};
};

const ObjectTypes<obj_lvl_static_promoMSG, obj_lvl_static_wallPromo_chooseWpn, obj_lvl_static_wallPromo_quarnex,
                  obj_lvl_static_wallPromo_quarnex_overlay, obj_lvl_static_wallPromo_Weapon,
                  obj_lvl_static_wallPromo_tov_overlay>
    types;

}  // namespace
}  // namespace ixla
