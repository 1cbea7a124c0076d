/*
 * Runs a small game step by step and compares the events its actors note, as words like "a.step",
 * with the expected order. Tests create actors after launch(), give them scripts by event name and
 * call step(), which returns the notes made meanwhile. Others check movement, views, particles,
 * maps, collisions and paths by the numbers left behind, or drawing by the colours in the picture.
 * A second room must be described before launch(), since that is where room descriptions are read
 * and refused.
 */
#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/graphics/camera.hpp"
#include "platform/graphics/gl_context.hpp"
#include "platform/graphics/window.hpp"
#include "platform/small_game.hpp"

namespace ixla::engine {
namespace {

using testing::HasSubstr;

/// Notes its events under its name, and can be given something to do in each.
struct Actor : Object<Actor> {
  static constexpr ObjectInfo info{.name = "Actor", .sprite = SmallGame::square};

  std::string name = "new";
  std::string reported;  ///< The events to note, between blanks.
  // Each runs after the note for its event, and also when the event isn't reported.
  std::map<std::string, std::function<void()>> script;
  int number = 0;
  std::vector<SteamReply> replies;

  void report(const std::string& event) {
    // The match is by substring, so no event's name may lie within another's; an empty list notes
    // nothing.
    if (reported == "all" || reported.find(event) != std::string::npos) SmallGame::note(name + "." + event);
    if (script.contains(event)) script[event]();
  }

  void configure(Settings& settings) override { settings.read("number", number, 0, 9); }
  void roomStart() override { report("start"); }
  void roomEnd() override { report("leave"); }
  void gameEnd() override { report("quit"); }
  void asyncSteam(const SteamReply& reply) override {
    replies.push_back(reply);
    report("reply");
  }
  void onDestroy() override { report("destroy"); }
  void beginStep() override { report("begin"); }
  void alarm3() override { report("alarm"); }
  void keyHeld(Key) override { report("key"); }
  void mouseLeftPressed() override { report("click"); }
  void step() override { report("step"); }
  void outsideRoom() override { report("outside"); }
  void collisions() override { report("collide"); }
  void endStep() override { report("end"); }
  void draw() override { report("draw"); }
  void drawEnd() override { report("over"); }
  void drawGui() override { report("gui"); }
  void animationEnd() override { report("wrap"); }
};

struct Traveller : Object<Traveller, Actor> {
  static constexpr ObjectInfo info{.name = "Traveller", .persistent = true};
};

struct Greeter : Object<Greeter, Actor> {
  static constexpr ObjectInfo info{.name = "Greeter"};

  void create() override {
    SmallGame::note("create");
    reported = "start";
  }
};

const ObjectTypes<Actor, Traveller, Greeter> types;

template <class T = Actor>
Actor& actor(const char* name, const char* reported) {
  Actor& made = instance_create<T>(0, 0);
  made.name = name;
  made.reported = reported;
  return made;
}

using Runtime = SmallGame;

TEST_F(Runtime, AStepRunsItsEventsInOrder) {
  launch();
  Actor& a = actor("a", "all");
  // These settings give events their cause within a single step: the alarm runs out, the animation
  // passes its last frame, and the box moves from 0..15 to -17..-2, out of the room.
  a.alarm[3] = 1;
  a.image_speed = 4;
  a.set_hspeed(-17);
  game->input.set_key(vk_space, true);
  game->input.set_button(mb_left, true);
  EXPECT_EQ(step(), "a.begin a.alarm a.key a.click a.step a.outside a.collide a.end a.draw a.over a.gui a.wrap");
}

TEST_F(Runtime, ADownloadIsAnsweredAsJsonFirstThingInTheNextStep) {
  launch();
  steam_create_leaderboard("board", lb_sort_ascending, lb_disp_time_sec);
  steam_upload_score("board", 83);
  Actor& a = actor("a", "reply begin step");
  int request = 0;
  a.script["step"] = [&] {
    // The guard keeps it to one request, so the third step can show that the answer comes only
    // once.
    if (request == 0) request = steam_download_scores("board", 1, 5);
  };
  EXPECT_EQ(step(), "a.begin a.step");
  EXPECT_EQ(step(), "a.reply a.begin a.step");
  ASSERT_EQ(a.replies.size(), 1U);
  EXPECT_EQ(a.replies[0].id, request);
  const auto rows = json_decode_entries(a.replies[0].entries);
  ASSERT_TRUE(rows && rows->size() == 1);
  EXPECT_EQ((*rows)[0].score, 83);
  EXPECT_EQ((*rows)[0].rank, 1);
  EXPECT_EQ(step(), "a.begin a.step");
}

TEST_F(Runtime, StepsGoByAgeAndDrawingByDepthAndTheInvisibleStillAnimate) {
  launch();
  actor("near", "step draw").depth = -1;
  actor("far", "step draw").depth = 5;
  Actor& unseen = actor("unseen", "draw gui wrap");
  unseen.visible = false;
  unseen.image_speed = -0.5;
  // near was created first and steps first, but drawing starts at the greatest depth. unseen gets
  // no draw or gui, yet its index goes from 0 by -0.5 and wraps to 3.5 in a sprite of four frames.
  EXPECT_EQ(step(), "near.step far.step far.draw near.draw unseen.wrap");
  EXPECT_EQ(unseen.image_index, 3.5);
}

TEST_F(Runtime, DestroyRunsAtOnceAndOnceAndLoopsSurviveIt) {
  launch();
  Actor& a = actor("a", "step destroy end");
  Actor& b = actor("b", "step destroy");
  const Handle<Actor> handle = b;
  a.script["step"] = [&] {
    // The loop must visit neither the 50 made during it nor b, which is destroyed before its turn.
    // A visit to either would make 50 more and break the count at the end.
    for (Actor& each : with<Actor>()) {
      for (int i = 0; i < 50; ++i) actor("young", "step").visible = false;
      each.instance_destroy();
      b.instance_destroy();
    }
    // Though destroyed, b can still be read through its reference within the same step.
    note(b.name);
  };
  EXPECT_TRUE(handle);
  EXPECT_EQ(step(), "a.step a.destroy b.destroy b");
  EXPECT_FALSE(handle);
  EXPECT_EQ(instance_number<Actor>(), 50);
}

TEST_F(Runtime, ARoomChangeDropsTheRestOfTheStepAndRunsNoDestroy) {
  describeSecondRoom("instances = [{ object = 'Greeter', at = [3, 4], number = 7 }]");
  launch();
  actor<Traveller>("traveller", "step end leave start");
  // The change cuts the step short as soon as door has had its turn: late gets no step and the
  // traveller no end.
  actor("door", "step leave destroy").script["step"] = room_goto_next;
  actor("late", "step");
  EXPECT_EQ(step(), "traveller.step door.step traveller.leave door.leave create code traveller.start new.start");
  EXPECT_EQ(room(), second);
  EXPECT_EQ(instance_number<Actor>(), 2);
  EXPECT_EQ(instance_first<Greeter>()->number, 7);
  step();
  EXPECT_NEAR(delta_seconds(), 1.0 / 30, 1e-12);
}

TEST_F(Runtime, ClosingTheWindowRunsGameEnd) {
  launch();
  const QuitSignals signals;
  const GlContext context("Ixla", GlContext::Display::offscreen);
  Window window(context, assets->pictures);
  actor("a", "step quit").script["step"] = [] {
    // The quit is queued during the first step and ends run after it, so a.step is logged once.
    SDL_Event close{.type = SDL_QUIT};
    SDL_PushEvent(&close);
  };
  game->run(window);
  EXPECT_EQ(log, "a.step a.quit");
}

TEST_F(Runtime, DeactivatedInstancesAreFrozenAndCannotBeFound) {
  launch();
  const Actor& awake = actor("awake", "");
  Actor& sleeper = actor("sleeper", "alarm");
  const Handle<Actor> handle = sleeper;
  // Five frozen steps take nothing from the alarm and move nothing. Two live steps then bring 2.5
  // down to 0.5, by which time the alarm has gone off, and move x from 0 to 2.
  sleeper.alarm[3] = 2.5;
  sleeper.set_hspeed(1);
  instance_deactivate_all(awake);
  EXPECT_EQ(step(5), "");
  EXPECT_FALSE(handle || awake.place_meeting<Actor>(0, 0));
  instance_activate_all();
  EXPECT_EQ(step(2), "sleeper.alarm");
  EXPECT_EQ(handle->x, 2);
}

TEST_F(Runtime, FrictionActsBeforeGravityAndTheMove) {
  launch();
  Actor& stone = actor("stone", "");
  stone.motion_set(0, 3);
  stone.friction = 1;
  stone.gravity = 0.5;
  step();
  // Friction leaves 3 - 1 = 2 along x, then gravity adds 0.5 downwards. With gravity first,
  // friction would shorten a speed of about 3.04 and x would come out near 2.01.
  EXPECT_EQ(stone.x, 2);
  EXPECT_EQ(stone.y, 0.5);
}

TEST_F(Runtime, TheMouseMovesWithTheViewAndTheViewFollowsWithinItsBorders) {
  launch();
  Actor& followed = actor("followed", "");
  view_object = &object_type<Actor>;
  view_hborder = 200;
  followed.x = 1000;
  game->input.move_pointer({100, 50});
  step();
  // The view must keep 200 beyond x = 1000, so its right edge goes to 1200 and, being 480 wide, it
  // starts at 720. The window shows it at twice its size: pointer 100 is 50 in the view, and 720 +
  // 50 = 770.
  EXPECT_EQ(view_xview, 720);
  EXPECT_EQ(mouse_x(), 770);
  EXPECT_EQ(mouse_y(), 25);
}

TEST_F(Runtime, ParticlesLeaveTrailsAndDie) {
  launch();
  const ParticleType smoke{.life = {3, 3}};
  const ParticleType chunk{.speed = {1, 2}, .life = {3, 3}, .trail = &smoke};
  ParticleSystem system;
  part_particles_create(system, 0, 0, chunk, 2);
  step(2);
  // Two chunks, and the smoke that each left in two steps: 2 + 2 * 2 = 6.
  EXPECT_EQ(system.count(), 6);
  step(3);
  EXPECT_EQ(system.count(), 0);
}

TEST_F(Runtime, AMapPlacesTilesAndAnchoredMarks) {
  describeSecondRoom(R"(
    marks = { A = { object = 'Actor', anchor = 'floor', xscale = 2, number = 3 } }
    layers = [{ depth = 50, set = 'tiles', legend = 'ground', at = [1, 2], rows = "r.g\n.A" }])");
  launch();
  room_goto(second);
  step();
  // Cells are 16 wide and the map starts at cell (1, 2), so g in its third column covers x 48..63
  // and y 32..47; this asks for its last pixel. left is the green tile's place in the image.
  EXPECT_EQ(tile_layer_find(50, 63, 47)->left, 16);
  EXPECT_FALSE(tile_layer_find(50, 32, 32) || tile_layer_find(60, 16, 32) || tile_layer_find(50, -1, -1));
  // The mark's cell is x 32..47, y 48..63. At xscale 2 the box is 32 wide, centred over the cell
  // as 24..55, with its bottom on the cell's last row.
  EXPECT_EQ(instance_first<Actor>()->bbox(), (Box{24, 48, 55, 63}));

  tile_delete(*tile_layer_find(50, 16, 32));
  EXPECT_FALSE(tile_layer_find(50, 16, 32));
  room_restart();
  step();
  EXPECT_TRUE(tile_layer_find(50, 16, 32));
}

TEST_F(Runtime, OnlyOpaqueTilesHideWhatLiesBehindThem) {
  files.paint("backgrounds/tiles.png", 32, 16, {{{0, 0, 15, 15}, red}, {{16, 0, 23, 15}, green}});
  describeSecondRoom(R"(
    colour = '0000ff'
    backdrops = [{ layer = 0, image = 'tiles', at = [16, 8], htiled = true }]
    layers = [{ depth = 60, set = 'tiles', legend = 'ground', rows = "rg.g" },
              { depth = 50, set = 'tiles', legend = 'ground', rows = "grrg" }])");
  launch();
  room_goto(second);
  Camera camera(assets->pictures);
  const auto halfTilesAlong = [&](int y) {
    step(2);
    const Image image = camera.take(game->graphics.frame());
    std::string colours;
    for (int x = 0; x < 80; x += 8) {
      const Pixel pixel = image.at(2 * x, 2 * y);
      colours += pixel == red ? 'r' : pixel == green ? 'g' : pixel == blue ? 'b' : '?';
    }
    return colours;
  };
  // This row lies above the backdrop, which starts at y = 8. The front green tile's clear half
  // shows the red tile behind it; at x = 56 both layers are clear and the room's blue remains.
  EXPECT_EQ(halfTilesAlong(0), "grrrrrgbbb");
  EXPECT_EQ(halfTilesAlong(8), "grrrrrgrgb");
  EXPECT_EQ(halfTilesAlong(16), "gbrrgbrrgb");

  for (const int x : {16, 32}) tile_delete(*tile_layer_find(50, x, 0));
  // Behind the deleted tiles, x = 16 shows the back layer's green half and x = 24 the backdrop
  // through its clear half; from 32 to 47 the back layer has a gap.
  EXPECT_EQ(halfTilesAlong(8), "grgrgbgrgb");
}

TEST_F(Runtime, ADamagedRoomIsRefusedWithItsFileAndTheReason) {
  const std::pair<const char*, const char*> cases[]{
      {"instances = [{ object = 'Nobody', at = [0, 0] }]", "unknown object Nobody"},
      {"instances = [{ object = 'Actor', at = [0, 0], colour = 1 }]", "setting or unfit value: colour"},
      {"instances = [{ object = 'Actor', at = [0, 0], number = 10 }]", "setting or unfit value: number"},
      {"instances = [{ object = 'Actor', at = [0, 0], number = 'attic' }]", "unknown room for number: attic"},
      {"instances = [{ object = 'Actor' }]", "at is missing"},
      {"layers = [{ depth = 1, set = 'tiles', legend = 'ground', rows = 'r?' }]", "neither a tile nor a mark"},
      {"layers = [{ depth = 1, set = 'tiles', legend = 'ground', at = [30, 0], rows = 'r' }]", "outside the room"},
      {"gravity = 3", "unknown key gravity"},
      {"instances = [{ object = 'Act", "line 3"},
  };
  for (const auto& [contents, reason] : cases) {
    describeSecondRoom(contents);
    // launch alone must throw, though nothing goes to the second room.
    EXPECT_THAT([&] { launch(); },
                testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("second.toml"), HasSubstr(reason))));
  }
}

// Collision and paths.

struct Wall : Object<Wall> {
  static constexpr ObjectInfo info{
      .name = "Wall", .sprite = SmallGame::square, .visible = false, .solid = true, .fixed = true};
};

struct Ramp : Object<Ramp, Wall> {
  static constexpr ObjectInfo info{.name = "Ramp", .sprite = SmallGame::ramp, .fixed = true};
};

TEST_F(Runtime, BoxesAreInclusiveAndFollowScaleAndRotation) {
  launch();
  Actor& a = actor("a", "");
  instance_create<Wall>(16, 0);
  EXPECT_FALSE(a.place_meeting<Wall>(0, 0));
  EXPECT_TRUE(a.place_meeting<Wall>(1, 15));
  EXPECT_FALSE(a.place_meeting<Wall>(1, 16));
  EXPECT_FALSE(a.place_meeting<Actor>(0, 0));

  a.image_xscale = -2;
  EXPECT_EQ(a.bbox(), (Box{-32, 0, -1, 15}));
  a.image_angle = 90;
  EXPECT_EQ(a.bbox(), (Box{0, 0, 15, 31}));
}

TEST_F(Runtime, QueriesFindDescendantsByTheirPixelsAlsoBeyondTheRoom) {
  launch();
  const Actor& a = actor("a", "");
  for (const double at : {1000.0, -500.0}) {
    Wall& ramp = instance_create<Ramp>(at, at);
    // The actor's box reaches 15 beyond its position: from at - 7 it touches the ramp's column 8,
    // from at - 8 only column 7, where the ramp has no pixels to meet.
    EXPECT_EQ(a.instance_place<Wall>(at - 7, at - 7), &ramp);
    EXPECT_FALSE(a.place_meeting<Wall>(at - 8, at));
    EXPECT_TRUE(a.collision_point<Wall>(at + 7, at + 7, false));
    EXPECT_FALSE(a.collision_point<Wall>(at + 7, at + 7, true));
    EXPECT_TRUE(a.collision_line<Wall>(at - 300, at - 300, at + 9, at + 9, true));
    EXPECT_FALSE(a.collision_line<Wall>(at - 300, at + 4, at + 300, at + 4, true));
    // The line's own bounding box overlaps the ramp's, but the line cuts past the corner: its
    // offsets from at add up to -4 all along.
    EXPECT_FALSE(a.collision_line<Wall>(at - 9, at + 5, at + 5, at - 9, false));
    // The corner is 3 and 4 away, so exactly 5, and counts as touched; from 4 and 4 it is about
    // 5.66 away.
    EXPECT_TRUE(a.collision_circle<Wall>(at - 3, at - 4, 5, false));
    EXPECT_FALSE(a.collision_circle<Wall>(at - 3, at - 4, 5, true));
    EXPECT_FALSE(a.collision_circle<Wall>(at - 4, at - 4, 5, false));
    ramp.instance_destroy();
    step();
    EXPECT_FALSE(a.place_meeting<Wall>(at, at));
  }
}

TEST_F(Runtime, ABounceMirrorsTheHeadingInTheSurface) {
  launch();
  for (int x = 0; x < 160; x += 16) instance_create<Wall>(x, 100);
  Actor& ball = actor("ball", "");
  // Five steps bring the ball's bottom from 69 to 99, just above the walls, and the sixth would
  // enter them. It falls at 315 degrees and must leave near 45.
  ball.y = 54;
  ball.set_velocity(6, 6);
  ball.script["collide"] = [&] { ball.move_bounce_solid(); };
  step(8);
  EXPECT_NEAR(ball.direction(), 45, 11);
  EXPECT_LT(ball.bbox().bottom, 100);
}

TEST_F(Runtime, APathIsShortestCutsNoCornerAndIsFollowedToItsEnd) {
  launch();
  PathGrid grid = mp_grid_create(5, 5, 10);
  for (int row = 0; row < 3; ++row) mp_grid_add_cell(grid, 2, row);
  Actor& flier = actor("flier", "");
  flier.x = flier.y = 5;
  flier.path_start(*mp_grid_path(grid, 5, 5, 45, 5), 1);
  // Down, round the wall's end without touching its corners, and up again: 60 straight and two diagonals.
  step(88);
  // After 88 steps of length 1 the flier is just short of the end, since the path is 60 + 2 *
  // 14.14 = 88.28 long.
  EXPECT_GT(flier.y, 5);
  step(5);
  EXPECT_EQ(flier.x, 45);
  EXPECT_EQ(flier.y, 5);

  EXPECT_FALSE(mp_grid_path(grid, 5, 5, 25, 5) || mp_grid_path(grid, -1, 5, 5, 5));
  mp_grid_add_cell(grid, 3, 3);
  mp_grid_add_cell(grid, 4, 4);
  // The far side can now be reached only by diagonal steps between two blocked cells, such as from
  // (3, 4) to (4, 3), and those would cut corners.
  EXPECT_FALSE(mp_grid_path(grid, 5, 5, 45, 5));
}

}  // namespace
}  // namespace ixla::engine
