/*
 * Checks the car catalogue as data: index ranges, picture names, prices, and the agreement between
 * each car's physics numbers and the layout of its picture. The tests share no state and read the
 * same table, in which a car's position doubles as its index.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "content/CarCatalogue.h"
#include "content/art/ArtLibrary.h"

namespace bb {
namespace {

TEST(CarCatalogue, EveryCarSitsInItsCategoryRange) {
  const auto& cars = Cars();
  ASSERT_EQ(cars.size(), 78u);
  // Both ends are inclusive and the ranges join without gaps from 0 to 77, so the inner loop meets
  // each of the 78 cars once.
  const std::pair<CarCategory, std::pair<int, int>> ranges[] = {
      {CarCategory::Normal, {0, 11}},   {CarCategory::Classic, {12, 23}},  {CarCategory::Sports, {24, 29}},
      {CarCategory::Transport, {30, 35}}, {CarCategory::Racing, {36, 41}}, {CarCategory::Toys, {42, 47}},
      {CarCategory::Girls, {48, 53}},   {CarCategory::SuperHero, {54, 59}}, {CarCategory::Fruits, {60, 65}},
      {CarCategory::Animal, {66, 71}},  {CarCategory::Candy, {72, 77}}};
  for (const auto& [category, range] : ranges) {
    EXPECT_EQ(CategoryRange(category), range) << CategoryName(category);
    for (int i = range.first; i <= range.second; ++i) {
      const CarInfo* car = FindCar(i);
      ASSERT_NE(car, nullptr);
      EXPECT_EQ(car->index, i);
      EXPECT_EQ(car->category, category) << car->name;
      EXPECT_FALSE(car->name.empty());
    }
  }
  EXPECT_EQ(FindCar(-1), nullptr);
  EXPECT_EQ(FindCar(78), nullptr);
}

TEST(CarCatalogue, PictureNamesAreUniqueAndKeySafe) {
  std::set<std::string> seen;
  for (const CarInfo& car : Cars()) {
    EXPECT_TRUE(seen.insert(car.picture).second) << car.picture;
    ASSERT_FALSE(car.picture.empty());
    // The cast matters because isalnum is undefined for a negative char.
    for (const char ch : car.picture + car.wheel) {
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_') << car.picture << " / " << car.wheel;
    }
  }
}

TEST(CarCatalogue, FirstThreeFreeThenPricesRiseWithinAndAcrossCategories) {
  const auto& cars = Cars();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cars[static_cast<std::size_t>(i)].price, 0);
  // Car 3 is compared with the last free car, at 0. Comparing neighbours by index carries the rise
  // over category borders and rules out equal prices.
  for (std::size_t i = 3; i < cars.size(); ++i) {
    EXPECT_GT(cars[i].price, cars[i - 1].price) << cars[i].name;
    EXPECT_EQ(cars[i].price % 50, 0) << cars[i].name;
    EXPECT_GE(cars[i].price, 200);
    EXPECT_LE(cars[i].price, 5000);
  }
}

TEST(CarCatalogue, WheelsInThePictureMatchThePhysics) {
  for (const CarInfo& car : Cars()) {
    SCOPED_TRACE(car.name);
    EXPECT_GE(car.wheelRadius, 0.55f);
    EXPECT_LE(car.wheelRadius, 0.75f);
    // A wheelScale of 1 means a radius of 0.7, so the bounds above hold the scale to roughly 0.79
    // to 1.07.
    EXPECT_NEAR(car.wheelRadius, 0.7f * car.wheelScale, 1e-5f);
    const CarPictureLayout l = CarLayout(car);
    const float ppu = l.pixelsPerUnit;
    EXPECT_NEAR(l.frontWheel.x - l.bodyCentre.x, car.wheelBaseHalf * ppu, 1e-3f);
    EXPECT_NEAR(l.bodyCentre.x - l.rearWheel.x, car.wheelBaseHalf * ppu, 1e-3f);
    // The sign flips because picture y runs down while physics y runs up: an offset of -0.5 at 100
    // pixels per unit puts the wheel 50 pixels below the body centre.
    EXPECT_NEAR(l.rearWheel.y - l.bodyCentre.y, -car.wheelOffsetY * ppu, 1e-3f);
    EXPECT_EQ(l.rearWheel.y, l.frontWheel.y);
    EXPECT_NEAR(l.wheelRadius, car.wheelRadius * ppu, 1e-3f);
    // The chassis box fits in the picture, and the wheels do not touch each other.
    EXPECT_LE(car.chassisWidth * ppu, static_cast<float>(l.width));
    EXPECT_GE(l.bodyCentre.y - car.chassisHeight / 2 * ppu, 0.0f);
    // Both wheels share one radius, so they stay apart while the diameter is less than the
    // distance between their centres.
    EXPECT_LT(2 * l.wheelRadius, l.frontWheel.x - l.rearWheel.x);
  }
}

}  // namespace
}  // namespace bb
