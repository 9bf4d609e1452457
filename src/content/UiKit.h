// Small helpers for laying out screens: canvases, pictures, labels, buttons,
// pedals and bars, all placed by anchor and offset in the 1920x1080 layout.
#pragma once

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb::ui {

// An anchor point in the parent, 0..1 from the bottom-left.
struct Place {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 offset;             // layout pixels from the anchor
  Vec2 size{100, 100};
};

GameObject* Canvas(Engine& e, const std::string& name, int sortingOrder = 0, GameObject* parent = nullptr);
// A rectangle that fills its parent.
GameObject* Fill(Engine& e, GameObject* parent, const std::string& name, Color color = Color::Clear());
GameObject* Group(Engine& e, GameObject* parent, const std::string& name, Place place);
Image* Picture(Engine& e, GameObject* parent, const std::string& name, const std::string& sprite, Place place,
               Color color = Color::White());
Text* Label(Engine& e, GameObject* parent, const std::string& name, const std::string& text, Place place,
            float fontSize = 56, Color color = Color::White(), TextAlign align = TextAlign::Center);
// A button with a picture; the click runs `onClick`.
Button* PictureButton(Engine& e, GameObject* parent, const std::string& name, const std::string& sprite, Place place,
                      std::function<void()> onClick = {});
// A pill button with words on it, for the grown-ups' pages only (a child's
// screens use pictures): the label is the child named name + "_Label".
Button* WordButton(Engine& e, GameObject* parent, const std::string& name, const std::string& words, Place place,
                   float fontSize = 44, const std::string& sprite = "Button_Blue", std::function<void()> onClick = {});
// A press-and-hold control (pedals, horn).
PointerEvents* HoldButton(Engine& e, GameObject* parent, const std::string& name, const std::string& sprite,
                          Place place, std::function<void()> onDown, std::function<void()> onUp);
// A horizontal bar: background picture and a filled picture on top.
bb::Slider* Bar(Engine& e, GameObject* parent, const std::string& name, Place place, const std::string& back = "Bar_Back",
                const std::string& fill = "Bar_Fill");

// A pop-up: a dim backdrop over the whole canvas (catching taps) and a
// framed panel of `size` in the middle that pops in when shown. Returns the
// backdrop; the panel is its child named name + "_Panel".
GameObject* PopupPanel(Engine& e, GameObject* canvas, const std::string& name, Vec2 size);

// A place anchored at one of the screen's corners or edges.
inline Place At(float ax, float ay, float x, float y, float w, float h) { return {{ax, ay}, {x, y}, {w, h}}; }

}  // namespace bb::ui
