// Fruit and sweet cars: the body is the treat itself, on a plain plate between the wheels,
// with a face at the front.
#include <cmath>

#include "content/art/CarArt.h"

namespace bb::art {
namespace {

const Color kWhite = Color::White();

void Plate(Canvas& c, const CarPictureLayout& l) {
  c.RoundRect(20, l.rearWheel.y - 16, 216, 18, 9);
  c.FillOutlined(Color::Hex(0x4A4A58), 4);
}

}  // namespace

// The plate goes down first, the body covers part of it and the face comes last. Each case moves
// the face to suit its own shape; a decoration with no case here gets only the plate and a face at
// the starting positions below.
void DrawTreatBody(Canvas& c, const CarInfo& car, const CarPictureLayout& l) {
  Plate(c, l);
  const Color b = car.body, a = car.accent;
  float eyeX = 196, eyeY = 58, mouthX = 214, mouthY = 80;
  switch (car.decoration) {
    case Decoration::Banana: {
      // One curve sags to about y 98 at its middle and the other returns through about y 53, which
      // leaves a crescent some 45 thick there.
      c.MoveTo(8, 40); c.CurveTo(30, 118, 220, 118, 250, 34);
      c.CurveTo(206, 58, 60, 58, 8, 40); c.ClosePath();
      // The final true keeps the path, so the stroke on the next line inks the same shape.
      c.FillLinear(0, 50, 0, 110, Shade(b, 0.3f), Shade(b, -0.1f), true);
      c.Stroke(kInk, 5);
      c.MoveTo(30, 62); c.CurveTo(80, 92, 180, 92, 228, 56);
      c.Stroke(Shade(b, -0.3f), 3);
      c.Circle(10, 41, 6); c.FillOutlined(a, 3);
      c.RoundRect(240, 20, 12, 18, 4); c.FillOutlined(Color::Hex(0x8A6A1C), 3);
      eyeX = 146; eyeY = 66; mouthX = 160; mouthY = 82;
      break;
    }
    case Decoration::Strawberry: {
      c.MoveTo(30, 40); c.CurveTo(70, 6, 170, 10, 250, 76);
      c.CurveTo(200, 112, 80, 110, 30, 96); c.CurveTo(10, 84, 10, 54, 30, 40); c.ClosePath();
      c.FillRadial(110, 50, 150, Shade(b, 0.3f), Shade(b, -0.1f), true);
      c.Stroke(kInk, 5);
      for (int i = 0; i < 16; ++i) {
        // Multiplying and taking the remainder scatters the seeds, yet gives the same places at
        // every drawing. Seed 1 lands at (87, 59).
        const float sx = 50 + static_cast<float>((i * 37) % 150), sy = 36 + static_cast<float>((i * 23) % 56);
        // Leaves room for the eyes: seed 8 would fall at (196, 52) and is skipped, while seed 4 at
        // (198, 72) stays.
        if (sx > 170 && sy < 60) continue;
        c.Ellipse(sx, sy, 2.5f, 4);
        c.Fill(Color::Hex(0xFFE98A));
      }
      for (int i = 0; i < 5; ++i) {
        c.Save(); c.Translate(46, 64); c.Rotate(-140.0f + 50.0f * static_cast<float>(i));
        // The centre lies 18 out and the half-length is also 18, so the leaf's inner end stays on
        // the pivot (46, 64) at any turn.
        c.Ellipse(18, 0, 18, 8);
        c.FillOutlined(a, 3);
        c.Restore();
      }
      eyeX = 178; eyeY = 48; mouthX = 192; mouthY = 68;
      break;
    }
    case Decoration::Watermelon: {
      c.MoveTo(8, 98); c.CurveTo(8, 0, 248, 0, 248, 98); c.ClosePath();
      c.FillOutlined(b, 5);
      c.MoveTo(20, 98); c.CurveTo(20, 16, 236, 16, 236, 98); c.ClosePath();
      c.Fill(Color::Hex(0xEFFFD9));
      c.MoveTo(28, 98); c.CurveTo(28, 26, 228, 26, 228, 98); c.ClosePath();
      c.FillOutlined(a, 3);
      for (int i = 0; i < 7; ++i) {
        const float sx = 60 + 22 * static_cast<float>(i), sy = 74 - 10 * std::sin(static_cast<float>(i) * 0.9f);
        // The front is kept for the face: i = 5 gives exactly 170 and is drawn, i = 6 gives 192
        // and is not.
        if (sx > 170) continue;
        c.Ellipse(sx, sy, 3, 5);
        c.Fill(kInk);
      }
      eyeX = 176; eyeY = 52; mouthX = 190; mouthY = 70;
      break;
    }
    case Decoration::Orange:
    case Decoration::Apple: {
      const bool apple = car.decoration == Decoration::Apple;
      if (apple) {
        c.MoveTo(128, 26); c.CurveTo(170, 4, 246, 20, 246, 64); c.CurveTo(246, 100, 200, 108, 128, 104);
        c.CurveTo(56, 108, 10, 100, 10, 64); c.CurveTo(10, 20, 86, 4, 128, 26); c.ClosePath();
      } else {
        c.Ellipse(128, 62, 118, 46);
      }
      c.FillRadial(90, 40, 170, Shade(b, 0.35f), Shade(b, -0.1f), true);
      c.Stroke(kInk, 5);
      if (!apple) {
        for (int i = 0; i < 18; ++i) {
          // dx stays within 40 to 189 and dy within 40 to 87, a box whose corners all lie inside
          // the orange's ellipse, so the dots need no clip.
          const float dx = 40 + static_cast<float>((i * 53) % 150), dy = 40 + static_cast<float>((i * 31) % 48);
          c.Circle(dx, dy, 2);
          c.Fill(Shade(b, -0.2f));
        }
      }
      // The stalk and its leaf, inside the picture's top edge.
      c.MoveTo(126, 24); c.CurveTo(125, 17, 128, 12, 133, 7);
      c.Stroke(Color::Hex(0x7A4A1E), 6);
      c.Save(); c.Translate(137, 16); c.Rotate(-15);
      c.Ellipse(13, 0, 13, 6);
      c.FillOutlined(a, 3);
      c.Restore();
      c.Ellipse(70, 40, 22, 9);
      c.Fill(WithAlpha(kWhite, 0.5f));
      eyeX = 184; eyeY = 46; mouthX = 198; mouthY = 66;
      break;
    }
    case Decoration::Pineapple: {
      for (int i = 0; i < 5; ++i) {
        // The leaves come before the body, which then covers their roots.
        c.Save(); c.Translate(44, 40); c.Rotate(-150.0f + 28.0f * static_cast<float>(i));
        c.MoveTo(0, -8); c.LineTo(36, 0); c.LineTo(0, 8); c.ClosePath();
        c.FillOutlined(i % 2 ? a : Shade(a, 0.25f), 3);
        c.Restore();
      }
      c.Ellipse(136, 64, 110, 42);
      c.FillLinear(0, 20, 0, 106, Shade(b, 0.3f), Shade(b, -0.15f), true);
      c.Save();
      // Takes the ellipse kept by the fill above, so the lattice, whose lines start well outside
      // it, stops at the skin.
      c.Clip();
      for (float x = -40; x < 300; x += 26) {
        c.MoveTo(x, 20); c.LineTo(x + 90, 110);
        c.MoveTo(x + 90, 20); c.LineTo(x, 110);
      }
      c.Stroke(Shade(b, -0.3f), 3);
      c.Restore();
      // The lattice has replaced the path, so the ellipse is laid again; inking it last keeps the
      // lattice lines from crossing the outline.
      c.Ellipse(136, 64, 110, 42);
      c.Stroke(kInk, 5);
      eyeX = 186; eyeY = 50; mouthX = 200; mouthY = 68;
      break;
    }
    case Decoration::Donut: {
      c.MoveTo(10, 98); c.CurveTo(10, 8, 246, 8, 246, 98); c.ClosePath();
      c.FillOutlined(b, 5);
      c.MoveTo(18, 80); c.CurveTo(14, 14, 242, 14, 238, 80);
      for (int i = 0; i < 7; ++i) {
        // The lower edge runs back from right to left in seven drips of 31.4, from 238 to about
        // 18, where the upper curve began. Their ends alternate between y 76 and 82. A different
        // count needs a different width.
        const float x0 = 238 - 31.4f * static_cast<float>(i), x1 = x0 - 31.4f;
        c.CurveTo(x0 - 4, 96, x1 + 4, 96, x1 + 0.1f, 76 + (i % 2) * 6.0f);
      }
      c.ClosePath();
      c.FillOutlined(a, 4);
      const Color sprinkle[] = {Color::Hex(0xFFE066), Color::Hex(0x4CC9F0), kWhite, Color::Hex(0x7BE07B)};
      for (int i = 0; i < 16; ++i) {
        const float sx = 40 + static_cast<float>((i * 41) % 140), sy = 34 + static_cast<float>((i * 17) % 36);
        c.Save(); c.Translate(sx, sy); c.Rotate(static_cast<float>(i * 47));
        c.RoundRect(-6, -2, 12, 4, 2);
        c.Fill(sprinkle[i % 4]);
        c.Restore();
      }
      eyeX = 182; eyeY = 44; mouthX = 196; mouthY = 64;
      break;
    }
    case Decoration::Cupcake: {
      c.Polygon({{26, 56}, {230, 56}, {212, 104}, {44, 104}});
      c.FillOutlined(a, 5);
      // The pleats lean towards x 128 as the cup narrows: the one from x = 50 ends at 57.8, the
      // one from x = 204 at 196.4.
      for (float x = 50; x < 220; x += 22) { c.MoveTo(x, 60); c.LineTo(x + (128 - x) * 0.1f, 100); }
      c.Stroke(Shade(a, -0.2f), 3);
      c.MoveTo(16, 62);
      c.CurveTo(4, 34, 40, 26, 56, 30); c.CurveTo(70, 6, 120, 2, 136, 20);
      c.CurveTo(160, 4, 214, 10, 214, 34); c.CurveTo(246, 32, 252, 60, 236, 64);
      c.ClosePath();
      c.FillLinear(0, 0, 0, 64, Shade(b, 0.4f), b, true);
      c.Stroke(kInk, 5);
      c.Circle(128, 14, 9);
      c.FillOutlined(Color::Hex(0xE0002A), 3);
      eyeX = 176; eyeY = 38; mouthX = 190; mouthY = 70;
      break;
    }
    default:
      break;
  }
  DrawEye(c, eyeX, eyeY, 11);
  DrawEye(c, eyeX + 26, eyeY, 11);
  DrawSmile(c, mouthX, mouthY, 20);
  DrawCheek(c, mouthX - 24, mouthY - 6);
}


}  // namespace bb::art
