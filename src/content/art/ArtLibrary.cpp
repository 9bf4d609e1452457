/*
 * Finds a drawing function by its name and runs it at the scale asked for, and holds the tables of
 * map keys and ground colours. On first use the art modules fill one list and an index from name
 * to position is built over it; both stay unchanged afterwards. Finished pictures are not kept, so
 * each DrawArt call with a known name draws again.
 */
#include "content/art/ArtLibrary.h"

#include <cstdio>
#include <unordered_map>

#include "content/art/ArtModules.h"
#include "content/art/Canvas.h"

namespace bb {
namespace {

// byName holds positions rather than pointers, so it stays valid when the registry is moved or
// copied.
struct Registry {
  art::ArtList list;
  std::unordered_map<std::string, std::size_t> byName;
};

Registry BuildRegistry() {
  Registry r;
  art::AddCarArt(r.list);
  art::AddPropArt(r.list);
  art::AddHazardArt(r.list);
  art::AddFlagArt(r.list);
  art::AddIconArt(r.list);
  art::AddUiArt(r.list);
  art::AddMapArt(r.list);
  art::AddBackgroundArt(r.list);
  art::AddSkyArt(r.list);
  art::AddMiniGameArt(r.list);
  art::AddColouringArt(r.list);
  art::AddMenuArt(r.list);
  art::AddRewardArt(r.list);
  for (std::size_t i = 0; i < r.list.size(); ++i) {
    // emplace leaves an existing key alone, so the entry added first wins. The later one stays in
    // the list but cannot be reached by name.
    if (!r.byName.emplace(r.list[i].name, i).second) {
      std::fprintf(stderr, "[art] picture name '%s' is drawn twice; keeping the first\n", r.list[i].name.c_str());
    }
  }
  return r;
}

// The table of drawing functions is built once and never changes.
const Registry& TheRegistry() {
  // Built on the first call; the language makes other threads wait until it is ready.
  static const Registry registry = BuildRegistry();
  return registry;
}

}  // namespace

Picture DrawArt(std::string_view name, float scale) {
  const Registry& r = TheRegistry();
  const auto it = r.byName.find(std::string(name));
  if (it == r.byName.end()) {
    // The length is passed along because a string_view need not end in a null.
    std::fprintf(stderr, "[art] no picture named '%.*s'\n", static_cast<int>(name.size()), name.data());
    return {};
  }
  // Must outlive the draw() call below, whose canvases take their scale from it.
  const art::ArtScale drawnAt(scale);
  return r.list[it->second].draw();
}

std::vector<std::string> ArtNames() {
  const Registry& r = TheRegistry();
  std::vector<std::string> names;
  names.reserve(r.list.size());
  for (const auto& e : r.list) {
    // The pointer difference is the entry's position. A repeated name passes only at its indexed
    // position, so A, B, A gives A, B.
    if (r.byName.at(e.name) == static_cast<std::size_t>(&e - r.list.data())) names.push_back(e.name);
  }
  return names;
}

const char* MapKey(int mapNumber) {
  static constexpr const char* kKeys[kMapCount] = {"City",     "Candy",    "Beach",  "Country", "Forest",
                                                   "IceCream", "Mountain", "Racing", "Snow"};
  // Maps count from 1 and the table from 0: map 6 reads kKeys[5], "IceCream".
  if (mapNumber < 1 || mapNumber > kMapCount) return "";
  return kKeys[mapNumber - 1];
}

GroundTheme GroundThemeFor(int mapNumber) {
  const auto h = [](unsigned rgb) { return Color::Hex(rgb); };
  switch (mapNumber) {
    case 1: return {h(0x5A5F6B), h(0x3E424C), h(0xD9DDE3), h(0xFFFFFF), 0.3f, 0.9f};    // asphalt, kerb
    case 2: return {h(0xFF8FC7), h(0xE0609F), h(0xFFFFFF), h(0xFFE3F3), 0.35f, 0.9f};   // pink, icing
    case 3: return {h(0xF4D58D), h(0xDDB35E), h(0xFFF0C2), h(0xFFFFFF), 0.25f, 0.85f};  // sand
    case 4: return {h(0x9C6B3E), h(0x7A5030), h(0x5CC93B), h(0x9BE86A), 0.35f, 0.9f};   // earth, grass
    case 5: return {h(0x5E4128), h(0x3F2B1A), h(0x3E8E41), h(0x6CC16F), 0.35f, 0.9f};   // dark earth, moss
    case 6: return {h(0x7B4A2D), h(0x5A331E), h(0xFFF4D6), h(0xFFFFFF), 0.4f, 0.9f};    // chocolate, cream
    case 7: return {h(0x8A8F98), h(0x666B74), h(0x58B84A), h(0x8FDB74), 0.3f, 0.9f};    // rock, grass
    case 8: return {h(0x4A4E57), h(0x33363D), h(0xE53935), h(0xFFFFFF), 0.3f, 0.95f};   // asphalt, kerb
    case 9: return {h(0xDDEBF7), h(0xB7CDE3), h(0xFFFFFF), h(0xF2FAFF), 0.4f, 0.3f};    // snow, ice
    default: break;
  }
  std::fprintf(stderr, "[art] no ground theme for map %d; using the country one\n", mapNumber);
  // Map 4 has its own case, so this goes only one call deep.
  return GroundThemeFor(4);
}

}  // namespace bb
