// Remembered lookups by name answer as Engine::Find does, through every
// change of the hierarchy: shown, hidden, made, destroyed, moved, reloaded.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ObjectLookup.h"

namespace bb {
namespace {

TEST(ObjectLookup, AnswersAsFindDoesThroughHierarchyChanges) {
  Engine e;
  e.RegisterScene("A", [](Engine& en) { en.CreateObject("Pedal"); });
  e.LoadSceneNow("A");
  ObjectLookup lookup;
  // Several names at once, as a driver asks: after a change one walk answers
  // them all, each with the first object of its name, or none.
  auto same = [&](const char* step) {
    SCOPED_TRACE(step);
    for (const char* name : {"Pedal", "Panel", "Missing"}) {
      EXPECT_EQ(lookup.Find(e, name), e.Find(name)) << name;
      EXPECT_EQ(lookup.Find(e, name), e.Find(name)) << name << ", the remembered answer";
    }
  };
  same("first look");
  GameObject* pedal = e.Find("Pedal");
  ASSERT_NE(pedal, nullptr);
  pedal->SetActive(false);
  same("hidden");
  GameObject* parent = e.CreateObject("Panel");
  GameObject* other = e.CreateObject("Pedal", parent);
  same("a second one made");
  EXPECT_EQ(lookup.Find(e, "Pedal"), other);
  parent->SetActive(false);
  same("its parent hidden");
  pedal->SetActive(true);
  same("shown again");
  e.Destroy(pedal);
  e.Frame(1.0 / 60);
  same("destroyed");
  parent->SetActive(true);
  same("the parent shown");
  other->SetParent(nullptr);
  same("moved to the top");
  other->name = "Brake";
  same("renamed");
  e.LoadSceneNow("A");
  same("scene loaded again");
  EXPECT_NE(lookup.Find(e, "Pedal"), nullptr);
}

}  // namespace
}  // namespace bb
