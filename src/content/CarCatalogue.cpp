/*
 * Holds the garage's cars as one table and turns it, on first use, into the list that lookups
 * read. A car's place in the table is its index, and BuildCars derives category, price and picture
 * name from that index, while the row itself gives the name, colours, silhouette, decoration and
 * wheel. The category ranges are the second half of the data and must stay in step with both the
 * table and the order of the CarCategory enum. The finished list is never changed, so lookups hand
 * out references and pointers into it.
 */
#include "content/CarCatalogue.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace bb {
namespace {

using S = BodyShape;
using D = Decoration;

// Raw form of a car, kept to literals and plain numbers; BuildCars copies the texts into strings
// and passes the packed colours through Color::Hex. The number comes last with a default of 0, so
// rows without a racing number can leave it out.
struct Row {
  const char* name;
  BodyShape shape;
  unsigned body, accent, window;
  Decoration decoration;
  const char* wheel;
  int number = 0;
};

// Shared by the rows that name it, so a change here retints only those windows; rows with a window
// value of their own, such as the classic and sports cars, keep theirs.
constexpr unsigned kGlass = 0xBFEFFF;

// One row per car, in index order; the category follows from the index.
const std::array<Row, kCarCount> kRows = {{
    // Normal 0-11
    {"Red Bubble", S::Round, 0xF23A3A, 0xFFD23F, kGlass, D::Face, "Wheel"},
    {"Blue Buddy", S::Hatchback, 0x2F8CFF, 0xFFFFFF, kGlass, D::None, "Wheel"},
    {"Sunny Zoom", S::Hatchback, 0xFFD000, 0xFF7A00, kGlass, D::Face, "Wheel"},
    {"Green Bean", S::Sedan, 0x3CC64B, 0xFFFFFF, kGlass, D::None, "Wheel"},
    {"Orange Pop", S::Wagon, 0xFF8A1F, 0xFFE066, kGlass, D::None, "Wheel"},
    {"Purple Puff", S::Round, 0x9B5DE5, 0xFFD6FF, kGlass, D::Face, "Wheel"},
    {"Sky Hopper", S::Pickup, 0x5BC8F5, 0xFFFFFF, kGlass, D::None, "Wheel"},
    {"Pink Pebble", S::Hatchback, 0xFF7EB6, 0xFFFFFF, kGlass, D::Stars, "Wheel"},
    {"Teal Tootle", S::Sedan, 0x12B5A5, 0xFFE066, kGlass, D::None, "Wheel"},
    {"Lemon Van", S::Van, 0xFFE94D, 0x3CC64B, kGlass, D::Face, "Wheel"},
    {"Cherry Cruiser", S::Sedan, 0xC8102E, 0xFFFFFF, kGlass, D::Stars, "Wheel"},
    {"Mint Mover", S::Pickup, 0x7FE3B0, 0x2F8CFF, kGlass, D::None, "Wheel"},
    // Classic 12-23
    {"Old Timer", S::Vintage, 0x8C1C13, 0xF4D35E, 0xD7F2FF, D::None, "Wheel_Classic"},
    {"Granny Beetle", S::Round, 0x6EC6FF, 0xFFFFFF, 0xD7F2FF, D::None, "Wheel_Classic"},
    {"Sunday Roadster", S::Vintage, 0xF2E3BC, 0xC8102E, 0xD7F2FF, D::None, "Wheel_Classic"},
    {"Chrome Comet", S::Sedan, 0x4ECDC4, 0xFFFFFF, 0xD7F2FF, D::Stars, "Wheel_Classic"},
    {"Cream Wagon", S::Wagon, 0xFFF1C1, 0x8C5A2B, 0xD7F2FF, D::None, "Wheel_Classic"},
    {"Grandpa Jeep", S::Jeep, 0x6B8E23, 0xF4D35E, 0xD7F2FF, D::None, "Wheel_Classic"},
    {"Ruby Beetle", S::Round, 0xE63946, 0xFFFFFF, 0xD7F2FF, D::Face, "Wheel_Classic"},
    {"Golden Oldie", S::Vintage, 0xF4B400, 0x5D2E0C, 0xD7F2FF, D::None, "Wheel_Classic"},
    {"Seaside Sedan", S::Sedan, 0x1D70B8, 0xFFF1C1, 0xD7F2FF, D::None, "Wheel_Classic"},
    {"Milk Float", S::Van, 0xFFFFFF, 0x2F8CFF, 0xD7F2FF, D::Face, "Wheel_Classic"},
    {"Cocoa Pickup", S::Pickup, 0x8C5A2B, 0xFFE066, 0xD7F2FF, D::None, "Wheel_Classic"},
    {"Royal Roadster", S::Vintage, 0x3A2E8C, 0xF4D35E, 0xD7F2FF, D::Stars, "Wheel_Classic"},
    // Sports 24-29
    {"Zippy Red", S::Sports, 0xFF2A2A, 0xFFFFFF, 0x2B3A55, D::Flames, "Wheel_Sport"},
    {"Lime Lightning", S::Sports, 0x9EF01A, 0x1B1B1B, 0x2B3A55, D::Stars, "Wheel_Sport"},
    {"Blue Bolt", S::Sports, 0x0077FF, 0xFFD000, 0x2B3A55, D::Flames, "Wheel_Sport"},
    {"Sunset Speeder", S::Sports, 0xFF7A00, 0xFFE066, 0x2B3A55, D::None, "Wheel_Sport"},
    {"Purple Rocket", S::Sports, 0x7B2CBF, 0xFF7EB6, 0x2B3A55, D::Stars, "Wheel_Sport"},
    {"Golden Arrow", S::Sports, 0xFFC300, 0xFF2A2A, 0x2B3A55, D::Flames, "Wheel_Sport"},
    // Transport 30-35
    {"School Bus", S::Bus, 0xFFC300, 0x1B1B1B, kGlass, D::Face, "Wheel"},
    {"Fire Truck", S::Truck, 0xE5262B, 0xFFFFFF, kGlass, D::Siren, "Wheel"},
    {"Police Van", S::Van, 0x2F5DFF, 0xFFFFFF, kGlass, D::Siren, "Wheel"},
    {"Ambulance", S::Van, 0xFFFFFF, 0xFF3B3B, kGlass, D::Siren, "Wheel"},
    {"Farm Tractor", S::Tractor, 0x2FA84F, 0xFFD000, kGlass, D::Face, "Wheel_Tractor"},
    {"Dump Truck", S::Truck, 0xFF9F1C, 0x3A3A3A, kGlass, D::None, "Wheel_Tractor"},
    // Racing 36-41
    {"Racer One", S::Formula, 0xE10600, 0xFFFFFF, 0x2B3A55, D::RacingNumber, "Wheel_Sport", 1},
    {"Racer Two", S::Formula, 0x00A3E0, 0xFFD000, 0x2B3A55, D::RacingNumber, "Wheel_Sport", 2},
    {"Racer Three", S::Sports, 0x1B1B1B, 0xFFD000, 0x2B3A55, D::RacingNumber, "Wheel_Sport", 3},
    {"Racer Four", S::Formula, 0x00B050, 0xFFFFFF, 0x2B3A55, D::RacingNumber, "Wheel_Sport", 4},
    {"Racer Five", S::Sports, 0xFF6F00, 0x1B1B1B, 0x2B3A55, D::RacingNumber, "Wheel_Sport", 5},
    {"Racer Six", S::Formula, 0xB5179E, 0xFFFFFF, 0x2B3A55, D::RacingNumber, "Wheel_Sport", 6},
    // Toys 42-47
    {"Wind-up Wally", S::Round, 0xFF3B3B, 0xFFD000, kGlass, D::WindupKey, "Wheel_Toy"},
    {"Block Buggy", S::Buggy, 0x2F8CFF, 0xFFD000, kGlass, D::Face, "Wheel_Toy"},
    {"Tin Tootler", S::Vintage, 0x3CC64B, 0xFF3B3B, kGlass, D::WindupKey, "Wheel_Toy"},
    {"Teddy Jeep", S::Jeep, 0xFFB703, 0x2F8CFF, kGlass, D::Face, "Wheel_Toy"},
    {"Robo Racer", S::Buggy, 0x9AA5B1, 0xFF3B3B, kGlass, D::Face, "Wheel_Toy"},
    {"Choo Choo", S::Bus, 0xFF3B3B, 0x2F8CFF, kGlass, D::WindupKey, "Wheel_Toy"},
    // Girls 48-53
    {"Princess Pink", S::Round, 0xFF7EB6, 0xFFFFFF, kGlass, D::Bow, "Wheel_Flower"},
    {"Lilac Lovely", S::Vintage, 0xC77DFF, 0xFFD6FF, kGlass, D::Hearts, "Wheel_Flower"},
    {"Fairy Floss", S::Hatchback, 0xFFB3DE, 0x9B5DE5, kGlass, D::Bow, "Wheel_Flower"},
    {"Heart Hopper", S::Buggy, 0xFF4D8D, 0xFFFFFF, kGlass, D::Hearts, "Wheel_Flower"},
    {"Unicorn Van", S::Van, 0xE0C3FC, 0xFF7EB6, kGlass, D::Bow, "Wheel_Flower"},
    {"Rosy Roadster", S::Sports, 0xFF5C8A, 0xFFE066, 0x7A3B69, D::Hearts, "Wheel_Flower"},
    // Super hero 54-59
    {"Captain Zoom", S::Sports, 0x1D4ED8, 0xE11D48, 0x1B2A4A, D::Hero, "Wheel_Sport"},
    {"Mighty Red", S::Jeep, 0xDC2626, 0xFACC15, 0x1B2A4A, D::Hero, "Wheel_Sport"},
    {"Night Shadow", S::Sports, 0x2D2D3A, 0xFACC15, 0x1B2A4A, D::Hero, "Wheel_Sport"},
    {"Green Guardian", S::Buggy, 0x16A34A, 0x7C3AED, 0x1B2A4A, D::Hero, "Wheel_Sport"},
    {"Star Flash", S::Formula, 0xF97316, 0x1D4ED8, 0x1B2A4A, D::Hero, "Wheel_Sport"},
    {"Wonder Wheels", S::Round, 0xDB2777, 0xFACC15, 0x1B2A4A, D::Hero, "Wheel_Sport"},
    // Fruits 60-65
    {"Banana Buggy", S::Buggy, 0xFFE135, 0x7A5C00, kGlass, D::Banana, "Wheel"},
    {"Strawberry Speedster", S::Round, 0xF43F5E, 0x22C55E, kGlass, D::Strawberry, "Wheel"},
    {"Watermelon Wagon", S::Round, 0x34A853, 0xFF5A6E, kGlass, D::Watermelon, "Wheel"},
    {"Orange Roller", S::Round, 0xFF9500, 0x22C55E, kGlass, D::Orange, "Wheel"},
    {"Apple Auto", S::Round, 0xE11D2A, 0x22C55E, kGlass, D::Apple, "Wheel"},
    {"Pineapple Cruiser", S::Round, 0xFFC83D, 0x2E9E44, kGlass, D::Pineapple, "Wheel"},
    // Animal 66-71
    {"Kitty Car", S::Round, 0xFFA94D, 0xFFE8CC, kGlass, D::Cat, "Wheel_Toy"},
    {"Puppy Pal", S::Round, 0xC08552, 0xFFF1DC, kGlass, D::Dog, "Wheel_Toy"},
    {"Bunny Hop", S::Round, 0xF5F5F5, 0xFFB3C6, kGlass, D::Bunny, "Wheel_Toy"},
    {"Panda Pod", S::Round, 0xFFFFFF, 0x2B2B2B, kGlass, D::Panda, "Wheel_Toy"},
    {"Tiger Zoom", S::Round, 0xFF8C1A, 0x2B2B2B, kGlass, D::Tiger, "Wheel_Toy"},
    {"Froggy Jumper", S::Round, 0x5FD35F, 0xFFFFFF, kGlass, D::Frog, "Wheel_Toy"},
    // Candy 72-77
    {"Candy Cane Cruiser", S::Van, 0xFFFFFF, 0xEF233C, kGlass, D::CandyStripes, "Wheel_Candy"},
    {"Lolly Racer", S::Sports, 0x4CC9F0, 0xFF4D8D, 0x3A2E8C, D::Lollipop, "Wheel_Candy"},
    {"Donut Dasher", S::Round, 0xE9B872, 0xFF7EB6, kGlass, D::Donut, "Wheel_Candy"},
    {"Cupcake Cutie", S::Round, 0xFFB3DE, 0xFFE066, kGlass, D::Cupcake, "Wheel_Candy"},
    {"Bubblegum Bus", S::Bus, 0xFF9ECF, 0x7FE3FF, kGlass, D::CandyStripes, "Wheel_Candy"},
    {"Gumdrop Jeep", S::Jeep, 0x8E44AD, 0xFFE066, kGlass, D::Lollipop, "Wheel_Candy"},
}};

// The position in this array is the CarCategory value. The pairs, with both ends included, must
// cover 0 to 77 without a gap: CategoryOf falls back to Normal, so a gap would quietly put a car
// among the normal ones. Moving a boundary also renumbers pictures, since their names count from
// the first index of the category.
constexpr std::array<std::pair<int, int>, kCarCategoryCount> kRanges = {{
    {0, 11}, {12, 23}, {24, 29}, {30, 35}, {36, 41}, {42, 47}, {48, 53}, {54, 59}, {60, 65}, {66, 71}, {72, 77},
}};

// Wheel size by silhouette: chunky off-roaders get big wheels, buses small ones.
float WheelScaleFor(BodyShape shape) {
  // The result multiplies the standard radius of 0.7: a bus gets 0.8 * 0.7 = 0.56, a sedan 0.86 *
  // 0.7 = 0.602. There is no default label, so compilers that check enum switches can report a
  // shape added without a size.
  switch (shape) {
    case S::Bus: return 0.8f;
    case S::Hatchback:
    case S::Sedan:
    case S::Wagon:
    case S::Van:
    case S::Round:
    case S::Sports:
    case S::Vintage: return 0.86f;
    case S::Pickup:
    case S::Truck:
    case S::Formula: return 0.93f;
    case S::Jeep:
    case S::Buggy:
    case S::Tractor: return 1.0f;
  }
  // Reached only by a value that is not one of the enumerators; it gets the standard size.
  return 1.0f;
}

// Walks the ranges in order, and the position of the matching pair becomes the enum value: index
// 31 fits {30, 35} at position 3, which is Transport.
CarCategory CategoryOf(int index) {
  for (int c = 0; c < kCarCategoryCount; ++c) {
    if (index >= kRanges[static_cast<std::size_t>(c)].first && index <= kRanges[static_cast<std::size_t>(c)].second) {
      return static_cast<CarCategory>(c);
    }
  }
  // An index outside 0 to 77 ends here. BuildCars never passes one, as it counts through the
  // table.
  return CarCategory::Normal;
}

// Cars 0-2 are free; the rest climb evenly from 200 to 5,000 coins in steps of 50.
int PriceOf(int index) {
  if (index < 3) return 0;
  // The divisor is 74, the distance from car 3 to car 77, so t runs from 0 to 1. Without the casts
  // this would be a whole-number division, giving 0 for each car before the last.
  const float t = static_cast<float>(index - 3) / static_cast<float>(kCarCount - 4);
  // Rounds to the nearest 50 by counting in fifties: car 4 comes to 264.9, which is 5.3 fifties,
  // rounded to 5 and so 250 coins. Car 40 is halfway and costs 2,600. The unrounded price grows by
  // about 65 per car, more than one step, so no two priced cars cost the same.
  return static_cast<int>(std::lround((200.0f + 4800.0f * t) / 50.0f)) * 50;
}

// Fields not set here, such as chassis size, motor torque and suspension, keep their defaults from
// CarInfo, so in the physics values the cars differ only by wheel size.
std::vector<CarInfo> BuildCars() {
  std::vector<CarInfo> cars;
  cars.reserve(kRows.size());
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const Row& row = kRows[i];
    CarInfo car;
    car.index = static_cast<int>(i);
    car.category = CategoryOf(car.index);
    car.name = row.name;
    // The picture number restarts at 0 in each category: Fire Truck has index 31 and its range
    // starts at 30, which gives Car_Transport_01. The category must already be set at this point.
    const int first = kRanges[static_cast<std::size_t>(car.category)].first;
    char picture[48];
    // Uses the key and not the shown name, because the space in "Super hero" is not allowed in an
    // art name. The longest result has 16 characters, well within the buffer.
    std::snprintf(picture, sizeof picture, "Car_%s_%02d", CategoryKey(car.category), car.index - first);
    car.picture = picture;
    car.wheel = row.wheel;
    car.price = PriceOf(car.index);
    car.shape = row.shape;
    car.body = Color::Hex(row.body);
    car.accent = Color::Hex(row.accent);
    car.window = Color::Hex(row.window);
    car.wheelScale = WheelScaleFor(row.shape);
    car.wheelRadius = 0.7f * car.wheelScale;
    car.decoration = row.decoration;
    car.number = row.number;
    cars.push_back(std::move(car));
  }
  return cars;
}

}  // namespace

// The list is built on the first call, and the language makes that happen once even if threads
// race for it. It then lives until the program ends, so pointers to its elements can be kept, as
// the car templates do.
const std::vector<CarInfo>& Cars() {
  static const std::vector<CarInfo> cars = BuildCars();
  return cars;
}

const CarInfo* FindCar(int index) {
  const auto& cars = Cars();
  // The test for negative values has to come before the cast, which would turn -1 into a huge
  // position.
  if (index < 0 || index >= static_cast<int>(cars.size())) return nullptr;
  return &cars[static_cast<std::size_t>(index)];
}

std::pair<int, int> CategoryRange(CarCategory category) {
  const auto c = static_cast<std::size_t>(category);
  // The cast makes a negative value huge, so this one test catches both ends. The pair {0, -1} is
  // an empty range: a loop from first to last runs zero times.
  if (c >= kRanges.size()) return {0, -1};
  return kRanges[c];
}

// Text for display, free to hold spaces; it differs from CategoryKey only for SuperHero.
const char* CategoryName(CarCategory category) {
  switch (category) {
    case CarCategory::Normal: return "Normal";
    case CarCategory::Classic: return "Classic";
    case CarCategory::Sports: return "Sports";
    case CarCategory::Transport: return "Transport";
    case CarCategory::Racing: return "Racing";
    case CarCategory::Toys: return "Toys";
    case CarCategory::Girls: return "Girls";
    case CarCategory::SuperHero: return "Super hero";
    case CarCategory::Fruits: return "Fruits";
    case CarCategory::Animal: return "Animal";
    case CarCategory::Candy: return "Candy";
  }
  return "Unknown";
}

// These texts become part of the picture names built in BuildCars, so changing one renames the
// pictures of that whole category.
const char* CategoryKey(CarCategory category) {
  switch (category) {
    case CarCategory::Normal: return "Normal";
    case CarCategory::Classic: return "Classic";
    case CarCategory::Sports: return "Sports";
    case CarCategory::Transport: return "Transport";
    case CarCategory::Racing: return "Racing";
    case CarCategory::Toys: return "Toys";
    case CarCategory::Girls: return "Girls";
    case CarCategory::SuperHero: return "SuperHero";
    case CarCategory::Fruits: return "Fruits";
    case CarCategory::Animal: return "Animal";
    case CarCategory::Candy: return "Candy";
  }
  return "Unknown";
}

}  // namespace bb
