// Reward pieces a screen can drop in: the gift box with its timer button,
// the offer pop-up host with the rating pop-up, the achievement timer badge
// with its celebration, the won car's moment, and the reward buttons that
// play a rewarded advert.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/UiKit.h"

namespace bb {

class Button;
class CarWonCheer;
class Claimed_Controller1;
class GifPlayAnimation_Controller;
class GifBoxMain_Controller;
class RandomPopUp_Handler;
class RewardVideoAdCaller_CB;

struct GiftBox {
  GameObject* boxes = nullptr;  // first stage: three wobbling boxes
  GameObject* open = nullptr;   // second stage: the opened box and its prize
  GifPlayAnimation_Controller* chooser = nullptr;
  GifBoxMain_Controller* prize = nullptr;
};
// The gift box's two stages on `canvas`, hidden; `giftTimer` carries the gift
// timer the box choice starts.
GiftBox BuildGiftBox(Engine& e, GameObject* canvas, GameObject* giftTimer);

// A gift button with the gift timer's countdown under it: locked and dimmed
// while the timer runs; a tap opens `boxes`.
Claimed_Controller1* BuildGiftTimer(Engine& e, GameObject* parent, ui::Place place, GameObject* boxes);

// The host that shows the rating pop-up or the gift box now and then when
// the screen is shown; built last, so its pop-ups lie over the screen.
// `rate`, if given, is what the rating pop-up's rate button does (it should
// ask a grown-up first).
RandomPopUp_Handler* BuildOfferPopups(Engine& e, GameObject* canvas, GameObject* giftBoxes,
                                      std::function<void()> rate = {});

// The trophy badge counting down to the Normal and Classic cars, with the
// celebration pop-up it opens when the time is up.
GameObject* BuildAchievementTimer(Engine& e, GameObject* canvas, ui::Place place);

// The won car's moment (CarWonCheer), once per screen.
CarWonCheer* BuildCarWonCheer(Engine& e);

// What a screen's back key needs of the reward pieces: the pop-ups' close
// buttons, to list before the screen's own back button, and the opened gift
// box, while which the key waits (it would otherwise lose the prize).
struct RewardPopups {
  std::vector<Button*> closes;
  GameObject* giftOpen = nullptr;
};

// Everything the main page needs of the above, in one call.
RewardPopups AddRewardPanels(Engine& e, GameObject* canvas, ui::Place giftButton, ui::Place trophyBadge,
                             std::function<void()> rate = {});

// The garage, map and level screens: the gift button and the trophy badge on
// the top row beside the back button (top left). They carry no offer pop-ups:
// the offer cycle moves one step per showing of the main page only.
RewardPopups AddMenuRewardPanels(Engine& e, GameObject* canvas);

// A picture button that plays a rewarded advert and pays reward `kind` (an
// advert picture with a sparkle); the child chooses it, nothing plays by itself.
Button* RewardButton(Engine& e, GameObject* parent, const std::string& name, int kind, ui::Place place);

// How a reward button answers a press that plays no advert: with no
// connection it pays its reward all the same (as the unlock meter and the
// gift box do); used up or resting, it says not yet. RewardButton has both.
void AnswerWithoutAdvert(Engine& e, Button* button, RewardVideoAdCaller_CB* caller);

// A reward button that rests after paying: for `hours` of wall-clock time
// (counted on while the game is closed) it is switched off and dimmed with its
// countdown under it, so adverts are not watched back to back. `timer` picks
// the cooldown timer, 2, 3 or 4; every button has its own.
Button* CooldownRewardButton(Engine& e, GameObject* parent, const std::string& name, int kind, ui::Place place,
                             int timer, float hours);
// How long a free-coins advert button rests.
inline constexpr float kFreeCoinsRestHours = 0.25f;

}  // namespace bb
