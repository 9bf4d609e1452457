// The pieces the menu screens share: their core objects and the loading overlay.
#include "content/CarCatalogue.h"
#include "content/UiKit.h"
#include "content/scenes/RewardPanels.h"
#include "content/scenes/SceneHelpers.h"
#include "content/scenes/SceneParts.h"
#include "game/ads/AdsManager.h"
#include "game/audio/Sound_Effect.h"
#include "game/save/Keys.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"

namespace bb {

using ui::At;

// Gives a menu scene its camera, sounds, music and sky, and returns the canvas for the caller's
// panels. The sky goes in first, so it lies behind whatever is added later.
GameObject* BuildMenuCore(Engine& e, int skyMap) {
  AdsManager::Ensure(e);
  GameObject* cam = e.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->localPosition = {0, 0, -15};
  cam->AddComponent<Camera>()->background = Color::Hex(0x8fd8ff);
  AddClickSounds(e);
  AddMenuMusic(e);
  GameObject* canvas = ui::Canvas(e, "Canvas");
  ScreenSky(e, canvas, "Sky", skyMap);
  return canvas;
}

// Returns the overlay hidden. Showing it starts the drive, because LoadingOverlayView resets its
// clock when enabled. With a scene name the view loads that scene once the seconds have passed;
// with an empty name it only plays the picture.
GameObject* BuildLoadingOverlay(Engine& e, GameObject* canvas, const std::string& name, double seconds,
                                const std::string& scene) {
  GameObject* root = ui::Fill(e, canvas, name, Color::Hex(0x2a3b6e));
  ScreenSky(e, root, name + "_Sky", 4);
  // Grass under the hills down to the screen's bottom edge, in the hills' own green.
  ui::Picture(e, root, name + "_Grass", "", At(0.5f, 0, 0, 60, 1920, 120), Color::Hex(0x5fbc47))->preserveAspect = false;
  ui::Picture(e, root, name + "_Hills", "BG_Country_Far", At(0.5f, 0.5f, 0, -100, 1920, 700))->preserveAspect = false;
  Image* road = ui::Picture(e, root, name + "_Road", "", At(0.5f, 0.5f, 0, -190, 1500, 40), Color::Hex(0x4a4e57));
  road->preserveAspect = false;

  // The player's own car drives along, bouncing on the road.
  const CarInfo* car = FindCar(e.prefs().GetInt(keys::SelectedCar, 0));
  GameObject* drive = ui::Group(e, root, name + "_Car", At(0.5f, 0.5f, -600, -100, 360, 180));
  Image* picture = WholeCarPicture(e, drive, name + "_CarPicture", At(0.5f, 0.5f, 0, 0, 360, 180));
  // A saved number that matches no car falls back to the first one. The view looks the choice up
  // again at each showing, so a car chosen later still appears.
  picture->sprite = car ? car->picture : Cars().front().picture;
  Slider* bar = ui::Bar(e, root, name + "_Bar", At(0.5f, 0.5f, 0, -330, 1100, 70));
  // The road is 1500 wide about the centre, so it ends at 750 and the flag at 760 marks its
  // finish.
  ui::Picture(e, root, name + "_Flag", "Finish_Flag", At(0.5f, 0.5f, 760, -110, 160, 160));
  auto* spin = ui::Picture(e, root, name + "_Wheel", "Wheel_Sport", At(0.5f, 0.5f, 0, 250, 170, 170))->gameObject()
                   ->AddComponent<SimpleAnimation>();
  spin->kind = AnimationKind::Spin;
  spin->speed = 0.8f;
  // Keeps the wheel turning at time scale zero, in step with the view's own unscaled clock.
  spin->unscaledTime = true;

  auto* view = root->AddComponent<LoadingOverlayView>();
  view->car = drive;
  view->carPicture = picture;
  view->bar = bar;
  view->seconds = seconds;
  view->scene = scene;
  root->SetActive(false);
  return root;
}

}  // namespace bb
