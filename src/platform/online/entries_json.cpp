/*
 * Writes leaderboard rows as JSON text and reads them back, with one object whose "entries" array
 * holds a name, score and rank for each row. Both directions hold only the root in a `Json`, which
 * frees the whole tree on return, so the pointers taken from it are borrowed.
 */
#include <json.h>

#include <memory>

#include "platform/online/online.hpp"

namespace ixla {
namespace {

using Json = std::unique_ptr<json_object, decltype(&json_object_put)>;

/// Null unless `object` is an object that has the member, of that type.
json_object* member(const json_object* object, const char* key, json_type type) {
  // A missing key gives null, which json-c counts as json_type_null alone, so this one check
  // rejects absent and mistyped members alike.
  json_object* value = json_object_object_get(object, key);
  return json_object_is_type(value, type) ? value : nullptr;
}

}  // namespace

std::string engine::json_encode_entries(const std::vector<LeaderboardEntry>& entries) {
  const Json reply(json_object_new_object(), json_object_put);
  json_object* rows = json_object_new_array();
  // Adding hands ownership to the parent, so `rows` must not be released separately.
  json_object_object_add(reply.get(), "entries", rows);
  for (const LeaderboardEntry& entry : entries) {
    json_object* row = json_object_new_object();
    json_object_object_add(row, "name", json_object_new_string(entry.name.c_str()));
    json_object_object_add(row, "score", json_object_new_int(entry.score));
    json_object_object_add(row, "rank", json_object_new_int(entry.rank));
    json_object_array_add(rows, row);
  }
  // The text belongs to `reply`; it is copied into the returned string before `reply` is freed.
  return json_object_to_json_string(reply.get());
}

std::optional<std::vector<LeaderboardEntry>> json_decode_entries(std::string_view json) {
  const Json reply(json_tokener_parse(std::string(json).c_str()), json_object_put);
  const json_object* rows = member(reply.get(), "entries", json_type_array);
  if (rows == nullptr) return std::nullopt;
  std::vector<LeaderboardEntry> entries;
  for (std::size_t i = 0; i < json_object_array_length(rows); ++i) {
    const json_object* row = json_object_array_get_idx(rows, i);
    json_object* name = member(row, "name", json_type_string);
    const json_object* score = member(row, "score", json_type_int);
    const json_object* rank = member(row, "rank", json_type_int);
    // One bad row rejects the whole reply, whereas an empty array is valid and gives an empty
    // vector.
    if (name == nullptr || score == nullptr || rank == nullptr) return std::nullopt;
    entries.push_back({json_object_get_string(name), json_object_get_int(score), json_object_get_int(rank)});
  }
  return entries;
}

}  // namespace ixla
