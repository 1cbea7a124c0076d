/*
 * Shows an info ball's tip as pages of typed text. Creation holds the player and loads the first
 * tip, so the box has text even if select is not called from outside. A later select swaps in
 * another tip.
 */
#include "interface/info_ball_box.hpp"

#include "core/global.hpp"

namespace ixla {
namespace {

constexpr int mostPages = 4;

// The row is the ball's number, so the order matters. Rows with fewer than four pages are filled
// up with empty views, and the typewriter is handed the whole row either way.
constexpr std::string_view tips[totalInfoBalls][mostPages]{
    {"##Welcome to IXLA!", "#Find all of these info balls to get a cool steam achievement!", "#Good Luck!"},
    {"#Wow. You crawled into this place!", "#Hope you are not afraid of spiders!", "#Roll on!"},
    {"#Oh! Found me.", "You can jump further by transforming into the ball in mid air!", "#Hope that helps!",
     "#Move on!"},
    {"#Thank you!", "#It was getting wet out here."},
    {"#There is someone else in this cave!", "#That old man. Rufus is his name.", "#I think he likes mushrooms."},
    {"#Rocket jump! Yeah!", "#I learnt that from a multiplayer shooter."},
    {"#Yeah!", "#You can use grenades to jump too!"},
    {"#Watch out for those flying meatballs!", "#I guess you know that by now..."},
    {"#What a smell!", "#Thanks for finding me!"},
    {"#Interesting creatures here.", "#Look at them!", "#Pretty but deadly."},
    {"#Now that was quite a stunt!", "#Do not try this at home!", "#Crazy!"},
    {"#Quite a jump again!", "#I guess you are getting good at this!", "#Nice!"},
    {"#These turrets can get pretty nasty!", "However there is a weapon to break them with one shot!", "#Try it!"},
    {"#Now this is where it gets HARD!", "#You are almost free!", "#Move on!"},
    {"#Time to say good bye!", "#Maybe try it WITHOUT dying and killing next time!", "#Now go!"},
};

const ObjectTypes<obj_ui_ingameInfoBallTxt> types;

}  // namespace

void obj_ui_ingameInfoBallTxt::select(int txtSel) {
  // A number outside the table is ignored, and the text already loaded stays. A valid one builds a
  // new typewriter.
  if (txtSel >= 0 && txtSel < totalInfoBalls) typewriter = Typewriter(tips[txtSel]);
}

void obj_ui_ingameInfoBallTxt::create() {
  Parent::create();
  holdPlayer();
  select(0);
}

}  // namespace ixla
