/*
 * Turns the rooms' TOML files into plans, and rejects keys, names and values that do not fit. One
 * reader loads the shared legends and marks, then reads each room against them. Within a room,
 * listed instances are placed before those drawn as marks in the layers, which settles the order
 * of creation. The checks count on reject not returning, since the code after them uses the value
 * just tested.
 */
#include "platform/runtime/room_plan.hpp"

#include <charconv>
#include <map>
#include <sstream>

#include "platform/catalogue.hpp"
#include "platform/graphics/pictures.hpp"
#include "platform/runtime/collision.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/toml_file.hpp"

namespace ixla::engine {
namespace {

/// What a character of a map places, relative to its cell's corner.
using Marks = std::map<char, Placement>;

const toml::array& list_or_empty(const toml::table& table, std::string_view key) {
  // Static, because the function returns a reference that must outlive the call when the key is
  // absent.
  static const toml::array empty;
  return table.contains(key) ? as_array(table.at(key)) : empty;
}

bool flag_or(const toml::table& table, std::string_view key, bool otherwise) {
  return table.contains(key) ? as_flag(table.at(key)) : otherwise;
}

std::array<int, 2> point_or_origin(const toml::table& table, std::string_view key) {
  return table.contains(key) ? as_wholes<2>(table.at(key)) : std::array{0, 0};
}

int named(const toml::node& node, const Names& names, const std::string& kind) {
  const int index = index_of(names, as_text(node));
  if (index < 0) reject(node, "unknown " + kind + " " + as_text(node));
  return index;
}

const ObjectType* named_object(const toml::node& node) {
  const ObjectType* type = find_type(as_text(node));
  if (type == nullptr) reject(node, "unknown object " + as_text(node));
  return type;
}

Colour read_colour(const toml::node& node) {
  const std::string& text = as_text(node);
  int rgb = 0;
  const char* end = std::from_chars(text.data(), text.data() + text.size(), rgb, 16).ptr;
  // The parser alone would accept fewer digits, stop at a stray character or take a minus sign.
  // "-12345" has six characters and is read to its end, so only the last test refuses it.
  if (text.size() != 6 || end != text.data() + text.size() || rgb < 0) reject(node, "expected a colour as RRGGBB");
  return make_colour_rgb(rgb >> 16, rgb >> 8, rgb);
}

ViewPlan read_view(const toml::table& table) {
  reject_unknown_keys(table, {"size", "follow", "border"});
  const auto [width, height] = as_wholes<2>(required(table, "size"), 1);
  const auto [hborder, vborder] = point_or_origin(table, "border");
  // Filled by position, so the values must keep the order of the members of ViewPlan.
  return {width, height, table.contains("follow") ? named_object(table.at("follow")) : nullptr, hborder, vborder};
}

// Keeps references to the catalogue and the pictures, so both must outlive it. Reading a room
// changes nothing in the reader, so one room's own marks cannot leak into the next.
class RoomReader {
 public:
  RoomReader(const Catalogue& catalogue, const Pictures& pictures)
      : catalogue_(catalogue),
        pictures_(pictures),
        legends_(read_toml(catalogue.folder / "backgrounds/tiles.toml")),
        commonMarks_(read_marks(read_toml(catalogue.folder / "rooms/marks.toml"), {})) {}

  RoomPlan read(const toml::table& file) const {
    reject_unknown_keys(file, {"size", "speed", "colour", "view", "backdrops", "instances", "marks", "layers"});
    const auto [width, height] = as_wholes<2>(required(file, "size"), 1);
    RoomPlan plan{.width = width, .height = height, .speed = as_whole(required(file, "speed"), 1, 240)};
    if (file.contains("colour")) plan.colour = read_colour(file.at("colour"));
    if (file.contains("view")) plan.view = read_view(as_table(file.at("view")));
    for (const toml::node& backdrop : list_or_empty(file, "backdrops")) read_backdrop(as_table(backdrop), plan);
    for (const toml::node& instance : list_or_empty(file, "instances")) {
      plan.instances.push_back(
          read_placement(as_table(instance), {"at"}, as_wholes<2>(required(as_table(instance), "at"))));
    }
    // A room's own marks are laid over a copy of the common ones, and replace those with the same
    // character.
    const Marks marks = file.contains("marks") ? read_marks(as_table(file.at("marks")), commonMarks_) : commonMarks_;
    for (const toml::node& layer : list_or_empty(file, "layers")) read_layer(as_table(layer), marks, plan);
    return plan;
  }

 private:
  Background named_background(const toml::node& node) const {
    return {named(node, catalogue_.backgrounds, "background")};
  }

  void read_backdrop(const toml::table& table, RoomPlan& plan) const {
    reject_unknown_keys(table, {"layer", "image", "at", "visible", "htiled", "vtiled"});
    const auto [x, y] = point_or_origin(table, "at");
    // The number is used as an index into the array of eight layers, hence the range 0 to 7. If
    // two backdrops name the same layer, the later one replaces the earlier entirely.
    plan.backgrounds[as_whole(required(table, "layer"), 0, std::tuple_size_v<BackgroundLayers> - 1)] = {
        .index = named_background(required(table, "image")),
        .visible = flag_or(table, "visible", true),
        .htiled = flag_or(table, "htiled", false),
        .vtiled = flag_or(table, "vtiled", false),
        .x = static_cast<double>(x),
        .y = static_cast<double>(y)};
  }

  /// Every key that is neither the engine's nor one of `placeKeys` is a setting of the object's own.
  Placement read_placement(const toml::table& table, std::initializer_list<std::string_view> placeKeys,
                           std::array<int, 2> at) const {
    Placement placed{named_object(required(table, "object")), static_cast<double>(at[0]), static_cast<double>(at[1])};
    for (const auto& [key, value] : table) {
      // The caller reads the place keys itself; without this test they would be taken for settings
      // of the object.
      if (key == "object" || std::ranges::count(placeKeys, key.str()) > 0) continue;
      if (key == "xscale") {
        placed.xscale = as_real(value);
      } else if (key == "yscale") {
        placed.yscale = as_real(value);
      } else if (key == "angle") {
        placed.angle = as_real(value);
      } else if (value.is_string()) {
        // Text can only be the name of a room here, and it is resolved to an index at once, so a
        // misspelt room fails on loading.
        placed.settings.push_back(
            {.key = std::string(key), .room = {named(value, catalogue_.rooms, "room for " + std::string(key) + ":")}});
      } else {
        placed.settings.push_back({.key = std::string(key), .number = as_whole(value)});
      }
    }
    // Tries the settings on an object made just for this. Its configure takes what it knows from a
    // copy, and whatever remains has an unknown key, the wrong kind or a number out of range. A
    // setting of 9 that the object reads with the limits 1 to 5 is thus refused. The entries in
    // the placement itself stay complete.
    if (!placed.settings.empty()) {
      Settings settings(placed.settings);
      placed.type->make()->configure(settings);
      if (!settings.unread().empty()) {
        reject(table, "unknown setting or unfit value: " + settings.unread().front().key);
      }
    }
    return placed;
  }

  Marks read_marks(const toml::table& table, Marks marks) const {
    for (const auto& [key, value] : table) {
      // The length counts bytes, as maps are read byte by byte; a character outside ASCII takes
      // several and is refused.
      if (key.length() != 1) reject(value, "a mark is one character");
      const toml::table& mark = as_table(value);
      // The position is still relative to a cell here; read_layer adds the cell's corner for each
      // use of the mark.
      Placement placed = read_placement(mark, {"anchor", "offset"}, point_or_origin(mark, "offset"));
      // Comes after the placement is read, since the box depends on its scale and angle.
      if (mark.contains("anchor")) anchor(placed, mark.at("anchor"));
      marks.insert_or_assign(key.str().front(), std::move(placed));
    }
    return marks;
  }

  /// Moves a mark's object so that the named spot of its box lies on the same spot of the cell.
  void anchor(Placement& placed, const toml::node& name) const {
    static const std::map<std::string, Point> spots{{"corner", {0, 0}},     {"roof", {0.5, 0}},  {"left", {0, 0.5}},
                                                    {"centre", {0.5, 0.5}}, {"right", {1, 0.5}}, {"floor", {0.5, 1}}};
    if (!spots.contains(as_text(name))) reject(name, "unknown anchor " + as_text(name));
    const Point spot = spots.at(as_text(name));
    const ObjectInfo& info = placed.type->info;
    // The mask takes precedence over the visible picture, so it is the colliding shape that gets
    // aligned.
    const Sprite sprite = info.mask ? info.mask : info.sprite;
    const Box box = sprite ? place_box(pictures_.shape(sprite), {}, placed.xscale, placed.yscale, placed.angle) : Box{};
    // Shares out the room left in the cell and takes off the box's own start. A box 8 wide that
    // starts at -4, anchored at the centre, moves by floor(0.5 * 8) + 4 = 8 and so covers the cell
    // from 4 on. An offset already in the placement is kept.
    placed.x += floor(spot.x * (tile_size - box.width())) - box.left;
    placed.y += floor(spot.y * (tile_size - box.height())) - box.top;
  }

  /// The pictures that the characters of a layer stand for. A layer without a tile set holds only marks.
  std::map<char, TileLayer::Cell> read_legend(const toml::table& layer) const {
    std::map<char, TileLayer::Cell> legend;
    if (!layer.contains("set")) return legend;
    const Background set = named_background(layer.at("set"));
    const toml::node& name = required(layer, "legend");
    if (!legends_.contains(as_text(name))) reject(name, "unknown legend " + as_text(name));
    for (const auto& [key, value] : as_table(legends_.at(as_text(name)))) {
      const auto [column, row] = as_wholes<2>(value, 0);
      // The division drops a partial cell at the edge: a set 70 pixels wide has columns 0 to 3.
      // Every entry is checked against this layer's set, even characters that its rows never use.
      const bool inSet = column < pictures_.width(set) / tile_size && row < pictures_.height(set) / tile_size;
      if (key.length() != 1 || !inSet) {
        reject(value, "expected one character, and a cell of " + as_text(layer.at("set")));
      }
      legend[key.str().front()] = {set, static_cast<short>(column * tile_size), static_cast<short>(row * tile_size)};
    }
    return legend;
  }

  void read_layer(const toml::table& layer, const Marks& marks, RoomPlan& plan) const {
    reject_unknown_keys(layer, {"depth", "set", "legend", "at", "rows"});
    const auto legend = read_legend(layer);
    // Without a legend there is no tile layer and no depth is required. The null pointer is never
    // used then, as no character can be found in an empty legend. Otherwise the pointer stays
    // valid, because nothing adds to the plan's tile layers while the rows are read.
    TileLayer* tiles =
        legend.empty() ? nullptr : &layer_at(plan.tiles, as_whole(required(layer, "depth")), plan.width, plan.height);
    const auto [left, top] = point_or_origin(layer, "at");
    const toml::node& rows = required(layer, "rows");
    std::istringstream lines(as_text(rows));
    int row = top;
    for (std::string line; std::getline(lines, line); ++row) {
      for (int column = left; column < left + std::ssize(line); ++column) {
        const char character = line[column - left];
        // Skipped before the bounds are tested, so blank padding may reach beyond the room.
        if (character == ' ' || character == '.') continue;
        const auto refuse = [&](const char* why) {
          reject(rows, "'" + std::string(1, character) + "' in column " + std::to_string(column) + " of row " +
                           std::to_string(row) + why);
        };
        // A cell counts if its corner is inside: in a room 100 wide, column 6 starts at 96 and is
        // allowed, column 7 at 112 is not. This matches the size that layer_at gives the grid.
        if (column < 0 || row < 0 || column * tile_size >= plan.width || row * tile_size >= plan.height) {
          refuse(" lies outside the room");
        } else if (const auto cell = legend.find(character); cell != legend.end()) {
          tiles->cells(column, row) = cell->second;
        } else if (const auto mark = marks.find(character); mark != marks.end()) {
          // Works on a copy, so the shared mark keeps its position relative to the cell for its
          // next use.
          Placement& placed = plan.instances.emplace_back(mark->second);
          placed.x += column * tile_size;
          placed.y += row * tile_size;
        } else {
          refuse(" is neither a tile nor a mark");
        }
      }
    }
  }

  const Catalogue& catalogue_;
  const Pictures& pictures_;
  toml::table legends_;
  // Must stay declared after the catalogue and the pictures, because its initialiser calls
  // read_marks, which uses both.
  Marks commonMarks_;
};

}  // namespace

std::vector<RoomPlan> load_rooms(const Catalogue& catalogue, const Pictures& pictures) {
  const RoomReader reader(catalogue, pictures);
  std::vector<RoomPlan> plans;
  for (const auto& file : catalogue.locate(catalogue.rooms, {"rooms"}, ".toml")) {
    plans.push_back(reader.read(read_toml(file)));
  }
  return plans;
}

}  // namespace ixla::engine
