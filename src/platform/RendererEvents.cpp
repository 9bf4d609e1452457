// SDL events turned into our own input events in layout pixels.
#include "platform/RendererInternal.h"

namespace bb {

namespace {

// Scancodes name physical key positions, not printed letters: on a French keyboard the key
// labelled Q sits where SDL_SCANCODE_A is, so it gives Key::A. Keys not listed become Unknown, and
// Handle still queues an event for them.
Key KeyFromScancode(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_AC_BACK: return Key::AndroidBack;
    case SDL_SCANCODE_F11: return Key::F11;
    case SDL_SCANCODE_F12: return Key::F12;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    default: return Key::Unknown;
  }
}

// Buttons outside the list become Other and still reach the gamepad mapping.
PadButton PadButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return PadButton::Other;
  }
}

InputEvent Plain(InputEvent::Kind kind) {
  InputEvent e;
  e.kind = kind;
  return e;
}

// Lives for one PollEvents call and holds only references. Whatever must survive between polls,
// such as held fingers and the mouse button state, is kept in Impl.
struct Translator {
  Renderer& r;
  Renderer::Impl& m;
  std::vector<InputEvent>& out;
  float mouseScaleX = 1, mouseScaleY = 1;  // window coordinates to output pixels

  // The mouse uses id 0 and finger ids start at 1, so the two never share an id. Positions are
  // stored in output pixels and converted to layout only here, so a late release uses the mapping
  // in force when it is sent.
  void Pointer(InputEvent::Kind kind, long long id, Vec2 windowPixels) {
    out.push_back({kind, id, r.WindowToLayout(windowPixels), Key::Unknown});
  }
  Vec2 Mouse(int x, int y) const {
    return {static_cast<float>(x) * mouseScaleX, static_cast<float>(y) * mouseScaleY};
  }
  // SDL gives finger positions as fractions of the window, so the output size alone scales them: x
  // = 0.5 on a 1080-pixel-wide output gives 540.
  Vec2 Finger(const SDL_TouchFingerEvent& f) const {
    return {f.x * static_cast<float>(m.outputW), f.y * static_cast<float>(m.outputH)};
  }

  // Lets go of everything held, so nothing stays pressed while we are away.
  void ReleaseAll() {
    // Each release is sent at the finger's last known place. With the map emptied afterwards, a
    // real SDL_FINGERUP that comes later finds no entry and sends no second release.
    for (const auto& [finger, held] : m.fingers) Pointer(InputEvent::PointerUp, held.id, held.pos);
    m.fingers.clear();
    if (m.mouseDown) Pointer(InputEvent::PointerUp, 0, m.lastMousePos);
    m.mouseDown = false;
  }

  // Runs a controller mapping step and turns its key changes into key events.
  template <class F>
  void PadKeys(F step) {
    // One controller event may change no key, one or several, so the step fills a list and each
    // change becomes its own event, shaped like a keyboard one.
    std::vector<GamepadKeys::KeyChange> changes;
    step(changes);
    for (const auto& [key, down] : changes) out.push_back({down ? InputEvent::KeyDown : InputEvent::KeyUp, 0, Vec2{}, key});
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: out.push_back(Plain(InputEvent::Quit)); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // SDL can also report touches as mouse events. The finger cases already handle those
        // touches, so taking both would give two presses for one tap.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // Only real changes of state pass. A button-up that arrives after ReleaseAll has already
        // sent the release is dropped here.
        if (down == m.mouseDown) break;
        m.mouseDown = down;
        m.lastMousePos = Mouse(e.button.x, e.button.y);
        Pointer(down ? InputEvent::PointerDown : InputEvent::PointerUp, 0, m.lastMousePos);
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Remembered even with no button down, because wheel events take their position from it.
        m.lastMousePos = Mouse(e.motion.x, e.motion.y);
        Pointer(InputEvent::PointerMove, 0, m.lastMousePos);
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // With the normal direction, y = 1 ends up as -1 and y = -1 as 1; a flipped wheel reverses
        // both. When x and y are both non-zero, x wins and y is ignored.
        const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        InputEvent w = Plain(InputEvent::Wheel);
        w.pos = m.lastMousePos;
        // A horizontal wheel counts as it is; a vertical one turns the list too.
        w.wheel = sign * static_cast<float>(e.wheel.x != 0 ? e.wheel.x : -e.wheel.y);
        out.push_back(w);
        break;
      }
      case SDL_FINGERDOWN: {
        // A second down for a finger already held keeps its entry and id. The counter moves on
        // only for a new entry, so a finger id that SDL reuses for a later touch still gets a
        // fresh id from us.
        auto [it, added] = m.fingers.try_emplace(e.tfinger.fingerId, HeldFinger{m.nextFingerId, {}});
        if (added) ++m.nextFingerId;
        it->second.pos = Finger(e.tfinger);
        Pointer(InputEvent::PointerDown, it->second.id, it->second.pos);
        break;
      }
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        auto it = m.fingers.find(e.tfinger.fingerId);
        if (it == m.fingers.end()) break;  // a finger we never saw go down
        const long long id = it->second.id;
        it->second.pos = Finger(e.tfinger);
        Pointer(e.type == SDL_FINGERUP ? InputEvent::PointerUp : InputEvent::PointerMove, id, it->second.pos);
        // Erased last, because the event above still reads the position through the iterator.
        if (e.type == SDL_FINGERUP) m.fingers.erase(it);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A key held down gives one KeyDown; the system's auto-repeats stop here.
        if (e.key.repeat) break;
        out.push_back({e.type == SDL_KEYDOWN ? InputEvent::KeyDown : InputEvent::KeyUp, 0, Vec2{},
                       KeyFromScancode(e.key.keysym.scancode)});
        break;
      case SDL_CONTROLLERDEVICEADDED:
        // In this event `which` is a device index, while the removal event carries a joystick
        // instance id. The map is therefore keyed by the instance id read from the opened
        // controller.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
          m.pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = m.pads.find(e.cdevice.which); it != m.pads.end()) {
          SDL_GameControllerClose(it->second);
          m.pads.erase(it);
          // An unplugged controller sends no button-ups, so its keys have to be let go here. The
          // key state is shared by all controllers.
          PadKeys([&](auto& changes) { m.padKeys.ReleaseAll(changes); });
        }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        PadKeys([&](auto& changes) {
          m.padKeys.Button(PadButtonOf(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN, changes);
        });
        break;
      case SDL_CONTROLLERAXISMOTION:
        PadKeys([&](auto& changes) {
          const PadAxis axis = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX   ? PadAxis::LeftX
                               : e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY ? PadAxis::LeftY
                                                                           : PadAxis::Other;
          // SDL's range is -32768 to 32767, so full right gives exactly 1 and full left slightly
          // less than -1 (about -1.00003).
          m.padKeys.Axis(axis, static_cast<float>(e.caxis.value) / 32767.0f, changes);
        });
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The layout is updated before Resized is queued, so the caller handles that event
            // with the new mapping. The kept frame has the old size and cannot be drawn over.
            m.UpdateLayout();
            m.keptValid = false;
            out.push_back(Plain(InputEvent::Resized));
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            // Releases go out first, so the caller sees every pointer up before it learns of the
            // minimizing.
            ReleaseAll();
            out.push_back(Plain(InputEvent::Minimized));
            break;
          case SDL_WINDOWEVENT_RESTORED: out.push_back(Plain(InputEvent::Restored)); break;
          case SDL_WINDOWEVENT_EXPOSED: out.push_back(Plain(InputEvent::Exposed)); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: ReleaseAll(); break;
          default: break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        m.keptValid = false;  // the kept frame's pixels are gone
        out.push_back(Plain(InputEvent::Exposed));
        break;
      // Mobile systems report leaving and returning this way; both become the same Minimized and
      // Restored events that a desktop window gives.
      case SDL_APP_WILLENTERBACKGROUND:
        m.backgrounded = true;
        ReleaseAll();
        out.push_back(Plain(InputEvent::Minimized));
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        m.backgrounded = false;
        out.push_back(Plain(InputEvent::Restored));
        break;
      default: break;
    }
  }
};

}  // namespace

// Empties SDL's queue and returns the events in the order they arrived.
std::vector<InputEvent> Renderer::PollEvents() {
  std::vector<InputEvent> out;
  Impl& m = *impl_;
  if (!m.window) return out;  // offscreen: the queue belongs to whoever has a window
  Translator t{*this, m, out};
  int ww = 0, wh = 0;
  SDL_GetWindowSize(m.window, &ww, &wh);
  // Mouse positions come in window units, and a high-density screen has more output pixels than
  // that: an 800-wide window with 1600 output pixels gives a scale of 2, so x = 100 becomes 200. A
  // zero window size keeps the scale at 1 and avoids a division by zero.
  if (ww > 0 && wh > 0) {
    t.mouseScaleX = static_cast<float>(m.outputW) / static_cast<float>(ww);
    t.mouseScaleY = static_cast<float>(m.outputH) / static_cast<float>(wh);
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) t.Handle(e);
  return out;
}

}  // namespace bb
