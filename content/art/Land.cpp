/*
 * Turns the names written in level files into lands, castle sprites and kinds of water, and lists
 * the accepted names for messages. Lookups need an exact match and give nullopt otherwise; the
 * land lookups and lists share kNames.
 */
#include "content/art/Land.h"

#include <iterator>

namespace content {

namespace {

// Indexed by the value of Land, so the order must follow the enum; the assertion below compares
// only the counts.
constexpr std::string_view kNames[] = {"meadow", "river", "forest", "snow", "stronghold"};
static_assert(std::size(kNames) == std::size(kLands));
constexpr std::string_view kGate = "gate";

template <typename Names>
std::string Quoted(const Names& names) {
  std::string out;
  for (std::string_view name : names) {
    // Empty only before the first name, since the quotes alone make it non-empty.
    if (!out.empty()) out += ", ";
    out += "\"" + std::string(name) + "\"";
  }
  return out;
}

}  // namespace

std::string_view LandName(Land land) {
  return kNames[static_cast<size_t>(land)];
}

std::optional<Land> LandNamed(std::string_view name) {
  for (Land land : kLands)
    if (LandName(land) == name) return land;
  return std::nullopt;
}

std::string LandNames() {
  return Quoted(kNames);
}

std::string CastleSprite(Land land) {
  return land == Land::Meadow ? "base" : "base/" + std::string(LandName(land));
}

std::optional<std::string> CastleSpriteNamed(std::string_view name) {
  // The gate is a castle but not a Land, so it is matched before the lands: "gate" gives
  // "base/gate", "snow" gives "base/snow" and "meadow" just "base".
  if (name == kGate) return "base/" + std::string(kGate);
  if (std::optional<Land> land = LandNamed(name)) return CastleSprite(*land);
  return std::nullopt;
}

std::string CastleNames() {
  return LandNames() + ", \"" + std::string(kGate) + "\"";
}

std::optional<Water::Kind> WaterKindNamed(std::string_view name) {
  if (name == "stream") return Water::Kind::Stream;
  if (name == "marsh") return Water::Kind::Marsh;
  return std::nullopt;
}

std::optional<Water::Crossing> CrossingNamed(std::string_view name) {
  if (name == "bridge") return Water::Crossing::Bridge;
  if (name == "ford") return Water::Crossing::Ford;
  if (name == "broken") return Water::Crossing::Broken;
  return std::nullopt;
}

}  // namespace content
