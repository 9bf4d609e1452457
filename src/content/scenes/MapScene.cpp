// The map screen ("Map_Selection"): the nine maps as big cards in a scrolling
// list, each with its picture, lock, play and try buttons and, in endless
// mode, its best distance; the restricted maps' and congratulation pop-ups.
#include <algorithm>
#include <string>

#include "content/CarCatalogue.h"
#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/art/ArtLibrary.h"
#include "content/scenes/SharedBackKey.h"
#include "content/scenes/SharedCarPicture.h"
#include "content/scenes/SharedLoadingOverlay.h"
#include "content/scenes/SharedRewards.h"
#include "content/scenes/SharedSceneCores.h"
#include "game/ads/AdsManager.h"
#include "game/save/Keys.h"
#include "game/save/UnlockedCarList.h"
#include "game/tracks/Map_Selection.h"
#include "game/tracks/Map_View.h"
#include "platform/Animation.h"
#include "platform/Particles.h"
#include "platform/ScrollRect.h"
#include "platform/SettingsStore.h"

namespace bb {

using ui::At;

namespace {
constexpr float kCard = 600;
// The extra 120 is a margin of 60 at each end; with nine maps the width is 600 * 9 + 120 = 5520.
constexpr float kListWidth = kCard * kMapCount + 120;

// Returns a std::string so that the key can be joined straight onto a literal such as "Endless_".
std::string MapName(int m) { return MapKey(m); }

// The maps the career has opened can be played from this screen: the newest
// open map is the one whose play button is marked. A restricted map is
// open to the child who owns its car.
class OpenedMapsPlayable : public Component {
 public:
  void Awake() override {
    SettingsStore& p = Prefs();
    int opened = p.GetInt(keys::AllMap, 0) == 1 ? kMapCount - 1 : std::clamp(p.GetInt(keys::NewMap, 0), 0, kMapCount - 1);
    if (opened > p.GetInt(keys::SelectedMapUnlock, 0)) p.SetInt(keys::SelectedMapUnlock, opened);
    MarkRestrictedMapCars(p, kCarCount);
  }
};

GameObject* CarPopup(Engine& e, GameObject* canvas, const std::string& name, int car, std::vector<Ref<Button>>& closes) {
  GameObject* pop = ui::PopupPanel(e, canvas, name, {900, 640});
  // On the panel, so the pieces grow in with it.
  GameObject* panel = pop->FindChild(name + "_Panel");
  // The car as it drives, wheels and all.
  WholeCarPicture(e, panel, name + "_Car", At(0.5f, 0.5f, -60, 110, 420, 210))->sprite = Cars()[static_cast<std::size_t>(car)].picture;
  ui::Picture(e, panel, name + "_Lock", "Icon_Lock", At(0.5f, 0.5f, 240, 150, 150, 150))->raycastTarget = false;
  Ref<GameObject> p = pop;
  closes.emplace_back(ui::PictureButton(e, panel, name + "_Close", "Icon_Close", At(0.5f, 0.5f, 0, -190, 190, 190),
                                        [p] { SetShown(p, false); }));
  pop->SetActive(false);
  return pop;
}
}  // namespace

void BuildMapSelection(Engine& e) {
  GameObject* canvas = BuildMenuCore(e, 4);
  GameObject* screen = e.CreateObject("MapSelection");
  screen->AddComponent<OpenedMapsPlayable>();
  auto* view = screen->AddComponent<Map_View>();
  auto* maps = screen->AddComponent<Map_Selection>();
  auto* records = screen->AddComponent<MapSetDistance_Controller>();
  for (int m = 1; m <= kMapCount; ++m) maps->SceneString.push_back("Endless_" + MapName(m));
  maps->Green = "Button_Green";
  maps->yellow = "Button_Orange";
  maps->MapSprite = {"Map_City", "Map_Country", "Map_Beach", "Map_Mountain", "Map_Snow", "Map_Racing"};
  records->DistanceText.emplace_back(nullptr);

  // The list of map cards, low enough that the top row's countdowns stay
  // clear of the cards' record badges.
  GameObject* list = ui::Group(e, canvas, "MapList", At(0.5f, 0.5f, 0, -95, 1920, 820));
  list->GetComponent<RectTransform>()->SetAnchors({0, 0.5f}, {1, 0.5f});
  list->GetComponent<RectTransform>()->sizeDelta = {0, 820};
  list->AddComponent<Image>()->color = Color::Clear();
  GameObject* content = ui::Group(e, list, "MapContent", At(0.5f, 0.5f, kListWidth / 2 - 960, 0, kListWidth, 800));
  list->AddComponent<ScrollRect>()->content = content->GetComponent<RectTransform>();
  auto* intro = content->AddComponent<SimpleAnimation>();
  intro->kind = AnimationKind::PopIn;
  intro->speed = 1.6f;
  maps->mapContent = content;
  view->mapConetent = content;

  Ref<Map_Selection> ms = maps;
  Ref<Map_View> mv = view;
  for (int m = 1; m <= kMapCount; ++m) {
    std::string n = std::to_string(m);
    float x = 60 + kCard * (static_cast<float>(m) - 0.5f);
    GameObject* card = ui::Group(e, content, "MapCard" + n, At(0, 0.5f, x, 0, kCard, 800));
    Image* frame = ui::Picture(e, card, "MapFrame" + n, "Panel", At(0.5f, 0.5f, 0, 0, 570, 780));
    frame->preserveAspect = false;
    frame->type = ImageType::Sliced;
    frame->raycastTarget = false;
    Image* picture = ui::Picture(e, card, "MapPicture" + n, "MapIcon_" + MapName(m), At(0.5f, 0.5f, 0, 140, 520, 420));
    picture->raycastTarget = false;
    view->currentMap.emplace_back(picture->gameObject());
    view->newMap.push_back("Map_" + MapName(m));
    GameObject* lock = ui::Picture(e, card, "MapLock" + n, "Icon_Lock", At(0.5f, 0.5f, 0, 140, 220, 220))->gameObject();
    lock->GetComponent<Image>()->raycastTarget = false;
    view->Lock.emplace_back(lock);

    // Play: the map's levels (or its endless drive).
    Button* play = ui::PictureButton(e, card, "MapPlay" + n, "Button_Orange", At(0.5f, 0.5f, 0, -230, 330, 230), [ms, mv, m] {
      if (mv) mv->OnCheckLoading();
      if (ms) ms->LoadMapSelection(m);
    });
    play->GetComponent<Image>()->preserveAspect = false;
    ui::Picture(e, play->gameObject(), "MapPlayIcon" + n, "Icon_Play", At(0.5f, 0.5f, 0, 0, 170, 170))->raycastTarget = false;
    play->SetEnabled(false);
    play->gameObject()->SetActive(false);
    maps->playbtn.emplace_back(play->gameObject());
    maps->playbtn1.emplace_back(play);

    // Try: one race on a map not yet open, after an advert; the three
    // restricted maps ask for their car instead.
    Button* tryButton = ui::PictureButton(e, card, "MapTry" + n, "Button_Blue", At(0.5f, 0.5f, 0, -230, 330, 230));
    tryButton->GetComponent<Image>()->preserveAspect = false;
    if (m >= 7) {
      tryButton->AddListener([ms, m] { if (ms) ms->OnClickRestrictMap(m); });
      ui::Picture(e, tryButton->gameObject(), "MapTryIcon" + n, "Icon_Garage", At(0.5f, 0.5f, 0, 0, 170, 170))->raycastTarget = false;
    } else {
      Engine* engine = &e;
      tryButton->AddListener([ms, m, engine] {
        if (!ms) return;
        ms->OnCheckTryFunction(m);
        AdsManager& ads = AdsManager::Ensure(*engine);
        // With no connection no advert can play: the try is given all the same.
        if (!ads.IsOnline()) {
          ms->OnTempTry();
          return;
        }
        ads.ShowRewarded([ms] { if (ms) ms->OnTempTry(); }, "TryMap");
      });
      ui::Picture(e, tryButton->gameObject(), "MapTryIcon" + n, "Icon_Ad", At(0.5f, 0.5f, 0, 0, 170, 170))->raycastTarget = false;
    }
    maps->trybtn.emplace_back(tryButton->gameObject());

    // The endless record.
    Image* badge = ui::Picture(e, card, "MapRecord" + n, "Name_Tag", At(0.5f, 0.5f, 0, 330, 380, 110));
    badge->preserveAspect = false;
    badge->raycastTarget = false;
    ui::Picture(e, badge->gameObject(), "MapRecordIcon" + n, "Icon_Trophy", At(0, 0.5f, 55, 0, 90, 90))->raycastTarget = false;
    records->DistanceText.emplace_back(
        ui::Label(e, badge->gameObject(), "MapRecordText" + n, "0", At(0.5f, 0.5f, 40, 0, 260, 90), 56));
    records->Distnce.emplace_back(badge->gameObject());
  }

  // Back, pop-ups and the loading overlay.
  RewardPopups rewards = AddMenuRewardPanels(e, canvas);
  std::vector<Ref<Button>> closes(rewards.closes.begin(), rewards.closes.end());
  maps->ForestPop = CarPopup(e, canvas, "ForestPop", kRestrictedMapCars[0].car, closes);
  maps->candypop = CarPopup(e, canvas, "candypop", kRestrictedMapCars[1].car, closes);
  maps->iccreampop = CarPopup(e, canvas, "iccreampop", kRestrictedMapCars[2].car, closes);

  GameObject* congrats = ui::PopupPanel(e, canvas, "CongrtsPop", {1000, 800});  // tall enough for its button
  GameObject* congratsPanel = congrats->FindChild("CongrtsPop_Panel");
  Image* congratsMap = ui::Picture(e, congratsPanel, "CongratsMap", "Map_Country", At(0.5f, 0.5f, 0, 90, 600, 420));
  congratsMap->raycastTarget = false;
  maps->SpriteRendererMap = congratsMap;
  maps->NameText = ui::Label(e, congratsPanel, "CongratsName", "", At(0.5f, 0.5f, 0, -170, 700, 90), 64);
  auto* confetti = congrats->AddComponent<ParticleSystem>();
  confetti->burstCount = 80;
  confetti->loop = false;
  confetti->randomColors = true;
  confetti->spread = 360;
  confetti->startSpeed = 7;
  closes.emplace_back(ui::PictureButton(e, congratsPanel, "CongratsClose", "Icon_Check", At(0.5f, 0.5f, 0, -300, 170, 170),
                                        [ms] { if (ms) ms->AutoHideCongrats(); }));
  congrats->SetActive(false);
  maps->CongrtsPop = congrats;

  Button* back = ui::PictureButton(e, canvas, "BackButton", "Icon_Back", At(0, 1, 130, -120, 170, 170),
                                   [ms] { if (ms) ms->checkback(); });
  maps->Back = back->gameObject();
  GameObject* loading = BuildLoadingOverlay(e, canvas, "Loading", 3.5);
  maps->Loading = loading;
  view->Loading = loading;
  auto* backKey = screen->AddComponent<BackKeyTaps>();
  backKey->buttons = closes;
  backKey->buttons.emplace_back(back);
  backKey->busy = loading;
  backKey->busyToo = {rewards.giftOpen};
}

}  // namespace bb
