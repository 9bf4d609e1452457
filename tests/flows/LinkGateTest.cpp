// Links out of the app: every one waits for a grown-up at the parental gate,
// whichever button or operation asks for it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flows/FlowSupport.h"
#include "game/ads/AdsManager.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/driving/Star_Controller.h"
#include "game/save/Keys.h"
#include "game/shell/MainMenuButtons_CB.h"
#include "game/shell/Main_Exit.h"
#include "game/shell/Main_Page.h"
#include "game/shell/PopupHandler_CB.h"
#include "game/shell/PrivacyPolicyBtn.h"
#include "platform/SettingsStore.h"
#include "support/GateSupport.h"

namespace bb {
namespace {

// Every operation that opens a link, called straight from a button with no
// gate in front: nothing opens, and the same call behind a passed gate opens
// its link. A pass lasts for its own call: a link asked for afterwards opens nothing.
TEST(LinkGate, NoOperationOpensALinkWithoutAPassedGate) {
  Harness h;
  AdsManager::Ensure(h.engine());
  h.engine().RegisterScene("S", [](Engine&) {});
  h.Load("S");
  GameObject* o = h.engine().CreateObject("Links");
  auto* page = o->AddComponent<Main_Page>();
  auto* menu = o->AddComponent<MainMenuButtons_CB>();
  auto* exit = o->AddComponent<Main_Exit>();
  auto* popup = o->AddComponent<PopupHandler_CB>();
  auto* privacy = o->AddComponent<PrivacyPolicyBtn>();
  auto* stars = o->AddComponent<Star_Controller>();
  auto* results = o->AddComponent<LevelComplete_Controller>();
  const struct {
    const char* name;
    std::function<void()> open;
  } links[] = {
      {"main page more games", [page] { page->OnClickMore_Game(); }},
      {"main page rate", [page] { page->OnClickRate_Us(); }},
      {"main page privacy", [page] { page->Vist_Web(); }},
      {"menu more games", [menu] { menu->MoreGames(); }},
      {"menu rate", [menu] { menu->RateUsLink(); }},
      {"menu privacy", [menu] { menu->PrivacyPolicyLink(); }},
      {"exit screen rate", [exit] { exit->Rate_Us(); }},
      {"exit screen privacy", [exit] { exit->VisitWeb(); }},
      {"rating reminder", [popup] { popup->RateUs(); }},
      {"privacy button", [privacy] { privacy->VisitWebsite(); }},
      {"results stars rate", [stars] { stars->OnCheckRate(); }},
      {"results rating heart", [results] { results->RateUsLoad(); }},
      {"advert service privacy", [] { AdsManager::Instance->VisitPrivacyPolicy(); }},
  };
  Engine& e = h.engine();
  for (const auto& link : links) {
    SCOPED_TRACE(link.name);
    const std::size_t opened = e.openedUrls().size();
    link.open();
    EXPECT_EQ(e.openedUrls().size(), opened) << "opened without the gate";
    PassGate(h, link.open);
    ASSERT_EQ(e.openedUrls().size(), opened + 1) << "the gate passed, the link opens";
    EXPECT_FALSE(e.openedUrls().back().empty());
    link.open();
    EXPECT_EQ(e.openedUrls().size(), opened + 1) << "the pass was used up";
  }
  EXPECT_EQ(AdsManager::Instance->service.Count(AdRequest::OpenLink), 5) << "only the opened privacy pages count";
}

// Every button of the game that leads out of the app: pressed, it shows the
// gate and opens nothing; the back key closes the gate alone; holding the
// gate's two spots opens exactly one link.
TEST(LinkGate, EveryLinkButtonOpensTheGateFirst) {
  const struct {
    const char* scene;
    int offerStep;                   // step of the offer cycle on arrival (3: the rating offer)
    bool privacyAccepted;            // false: the privacy notice is up
    const char* panel;               // a prompt the game shows before the button (nullptr: none)
    std::vector<const char*> taps;   // what opens the button's panel
    const char* button;
  } cases[] = {
      {"Main_Page", 0, true, nullptr, {}, "MoreGamesButton"},
      {"Main_Page", 0, true, nullptr, {"RateButton"}, "RateNow"},
      {"Main_Page", 0, true, nullptr, {"SettingsButton"}, "SettingsRate"},
      {"Main_Page", 0, true, nullptr, {"SettingsButton"}, "SettingsMoreGames"},
      {"Main_Page", 0, true, nullptr, {"SettingsButton"}, "SettingsPrivacy"},
      {"Main_Page", 0, false, nullptr, {}, "PrivacyRead"},
      {"Main_Page", 3, true, nullptr, {}, "RateUsNow"},
      {"GamePlay", 0, true, "RateUs", {}, "RateButton"},
  };
  for (const auto& c : cases)
    for (bool grownUp : {false, true}) {
      SCOPED_TRACE(std::string(c.scene) + " " + c.button + (grownUp ? ", gate passed" : ", gate closed"));
      GameHarness h;
      h.engine().prefs().SetInt(keys::PrivacyPolicy, c.privacyAccepted ? 1 : 0);
      h.engine().prefs().SetInt(keys::RandomSelected, c.offerStep);
      h.Load(c.scene);
      h.Frames(2);
      if (h.IsShown("UnlockCoins")) h.Tap("UnlockCoinsClose");  // the garage's own tip
      if (c.panel) h.Find(c.panel)->SetActive(true);
      for (const char* t : c.taps) ASSERT_TRUE(h.Tap(t)) << t;
      h.Frames(1);
      const Engine& e = h.engine();
      ASSERT_TRUE(h.Tap(c.button));
      h.Frames(1);
      EXPECT_TRUE(h.IsShown("ParentalGate"));
      EXPECT_TRUE(e.openedUrls().empty());
      if (grownUp) {
        ASSERT_TRUE(h.Hold("GateSpotA") && h.Hold("GateSpotB"));
        h.Seconds(3.1);
        EXPECT_EQ(e.openedUrls().size(), 1u);
        h.Release("GateSpotA");
        h.Release("GateSpotB");
        if (c.panel) {
          EXPECT_FALSE(h.IsShown(c.panel)) << "the prompt went away with its link";
        }
      } else {
        h.Seconds(5);  // waiting at the gate opens nothing
        h.Back();      // the back key closes the gate, and only the gate
        h.Frames(2);
        EXPECT_FALSE(h.IsShown("ParentalGate"));
        EXPECT_EQ(e.ActiveSceneName(), c.scene);
        if (c.panel) {
          EXPECT_TRUE(h.IsShown(c.panel));
        }
        EXPECT_TRUE(e.openedUrls().empty());
      }
      EXPECT_EQ(e.refusedUrls(), 0) << "nothing asked for a link outside the gate";
    }
}

}  // namespace
}  // namespace bb
