/*
 * Builds a hidden full-screen overlay and runs it once shown. BuildLoadingOverlay creates the
 * scenery, car and bar, and hands them to a LoadingOverlayView on the root. Activating the root
 * restarts the view's clock; one fraction of elapsed time then drives both car and bar, and at 1
 * the named scene is requested.
 */
#include "content/scenes/SharedLoadingOverlay.h"

#include <algorithm>
#include <cmath>

#include "content/CarCatalogue.h"
#include "content/UiKit.h"
#include "content/scenes/SharedCarPicture.h"
#include "content/scenes/SharedSkies.h"
#include "game/save/Keys.h"
#include "platform/Animation.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

using ui::At;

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
  // An unknown saved car id falls back to the first car in the catalogue.
  picture->sprite = car ? car->picture : Cars().front().picture;
  Slider* bar = ui::Bar(e, root, name + "_Bar", At(0.5f, 0.5f, 0, -330, 1100, 70));
  ui::Picture(e, root, name + "_Flag", "Finish_Flag", At(0.5f, 0.5f, 760, -110, 160, 160));
  auto* spin = ui::Picture(e, root, name + "_Wheel", "Wheel_Sport", At(0.5f, 0.5f, 0, 250, 170, 170))->gameObject()
                   ->AddComponent<SimpleAnimation>();
  spin->kind = AnimationKind::Spin;
  spin->speed = 0.8f;
  // The view counts unscaled time too, so wheel, car and bar keep moving together while game time
  // is paused.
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

// The choice is read again at each showing because the player may have picked another car since
// the overlay was built. An unknown id leaves the picture as it was.
void LoadingOverlayView::OnEnable() {
  shownFor_ = 0;
  if (const CarInfo* chosen = FindCar(Prefs().GetInt(keys::SelectedCar, 0)); chosen && carPicture)
    carPicture->sprite = chosen->picture;
  loading_ = false;
}

void LoadingOverlayView::Update() {
  shownFor_ += time().unscaledDeltaTime;
  // With `seconds` at 2.5, 1.25 s gives t = 0.5, a half-full bar and the car at x 0 on the default
  // road. Zero or negative `seconds` counts as finished at once, which also avoids the division.
  float t = seconds > 0 ? static_cast<float>(std::min(1.0, shownFor_ / seconds)) : 1.0f;
  if (bar) bar->SetValue(bar->minValue + (bar->maxValue - bar->minValue) * t);
  if (car)
    if (auto* rt = car->GetComponent<RectTransform>())
      rt->anchoredPosition = {roadFrom + (roadTo - roadFrom) * t,
                              roadY + 14 * std::fabs(std::sin(static_cast<float>(shownFor_) * 7))};
  // Update keeps running at t = 1 while the scene loads, so `loading_` limits the request to one
  // per showing. Without a scene name the overlay simply stays up with a full bar.
  if (t >= 1 && !scene.empty() && !loading_) {
    loading_ = true;
    engine().LoadSceneAsync(scene);
  }
}

}  // namespace bb
