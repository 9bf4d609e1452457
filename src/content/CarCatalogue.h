// The 78 cars of the garage: names, prices, looks and physics values.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace bb {

enum class CarCategory { Normal, Classic, Sports, Transport, Racing, Toys, Girls, SuperHero, Fruits, Animal, Candy };
constexpr int kCarCategoryCount = 11;
constexpr int kCarCount = 78;

// Silhouette of the car body in its picture.
enum class BodyShape { Hatchback, Sedan, Wagon, Pickup, Van, Bus, Truck, Sports, Formula, Jeep, Buggy, Round, Vintage, Tractor };

// What is painted on or around the body. Fruit, Donut and Cupcake replace the body outline.
enum class Decoration {
  None, Face, Bow, Hero, Stars, Hearts, Flames, Siren, RacingNumber, WindupKey,
  Banana, Strawberry, Watermelon, Orange, Apple, Pineapple,
  Cat, Dog, Bunny, Panda, Tiger, Frog,
  CandyStripes, Lollipop, Donut, Cupcake
};

struct CarInfo {
  int index = 0;
  CarCategory category = CarCategory::Normal;
  std::string name;     // shown to parents; children go by the picture
  std::string picture;  // art name of the body, letters/digits/underscore only
  std::string wheel;    // art name of the wheel sprite
  int price = 0;        // coins
  BodyShape shape = BodyShape::Hatchback;
  Color body, accent, window;
  float wheelScale = 1;  // wheel size relative to the standard 0.7 wheel: wheelRadius = 0.7 * wheelScale
  Decoration decoration = Decoration::None;
  int number = 0;  // painted racing number (RacingNumber only)

  // Physics, in world units (y up). The wheels sit at x = -/+ wheelBaseHalf, y = wheelOffsetY
  // relative to the chassis centre.
  float chassisWidth = 3.2f;
  float chassisHeight = 0.8f;
  float chassisMass = 8;
  float wheelRadius = 0.7f;
  float wheelDensity = 1;
  float wheelFriction = 0.9f;
  float motorTorque = 60;
  float suspensionHz = 5;
  float suspensionDamping = 0.7f;
  float wheelBaseHalf = 1.15f;
  float wheelOffsetY = -0.65f;
};

// All cars, ordered by index (Cars()[i].index == i).
const std::vector<CarInfo>& Cars();
// nullptr when the index is out of range.
const CarInfo* FindCar(int index);
// First and last index of a category, both inclusive.
std::pair<int, int> CategoryRange(CarCategory category);
const char* CategoryName(CarCategory category);
// Letters only, used in picture names ("SuperHero").
const char* CategoryKey(CarCategory category);

}  // namespace bb
