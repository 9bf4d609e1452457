/*
 * Turns text into strokes in two passes: one path is built for the whole text, then painted twice,
 * wide in ink and narrower in the fill colour. Glyphs are described in units of the capital
 * height, and scaled and moved into place one after another. The width function and the path
 * builder step forward by the same glyph width and gap, which is what keeps the text centred, so a
 * change to one must be made in the other.
 */
#include "content/art/Lettering.h"

namespace bb::art {
namespace {

constexpr float kGap = 0.2f;  // space between letters, in capital heights

// Width of a glyph in capital heights; the glyph is drawn in a box from y 0 (top) to 1 (base).
float GlyphWidth(char ch) {
  switch (ch) {
    case '1': return 0.5f;
    case '!': return 0.2f;
    case ' ': return 0.35f;
    case 'G': case 'O': return 0.9f;
    case 'B': case 'R': case '4': return 0.72f;
    // Unknown characters also take this width, while GlyphPath adds nothing for them, which makes
    // the gap.
    default: return 0.66f;
  }
}

// Adds the centre line of one glyph, in glyph units.
void GlyphPath(Canvas& c, char ch) {
  switch (ch) {
    case '0': c.Ellipse(0.33f, 0.5f, 0.3f, 0.48f); break;
    case '1': c.MoveTo(0.08f, 0.22f); c.LineTo(0.34f, 0.02f); c.LineTo(0.34f, 1); break;
    case '2':
      // Angles run clockwise from the right, as y grows downwards, and may pass 360: 180 to 400
      // sweeps 220 degrees over the top and ends at the lower right.
      c.MoveTo(0.05f, 0.3f); c.Arc(0.35f, 0.3f, 0.28f, 180, 400);
      c.LineTo(0.05f, 1); c.LineTo(0.65f, 1);
      break;
    case '3':
      c.MoveTo(0.08f, 0.12f); c.Arc(0.33f, 0.26f, 0.24f, 210, 450);
      c.Arc(0.33f, 0.74f, 0.26f, 270, 510);
      break;
    case '4': c.MoveTo(0.52f, 1); c.LineTo(0.52f, 0); c.LineTo(0.04f, 0.68f); c.LineTo(0.7f, 0.68f); break;
    case '5':
      c.MoveTo(0.6f, 0); c.LineTo(0.14f, 0); c.LineTo(0.1f, 0.46f);
      c.Arc(0.34f, 0.68f, 0.3f, 225, 495);
      break;
    case '6':
      c.MoveTo(0.58f, 0.04f); c.CurveTo(0.3f, 0.04f, 0.06f, 0.3f, 0.06f, 0.7f);
      c.Circle(0.35f, 0.72f, 0.28f);
      break;
    case '7': c.MoveTo(0.04f, 0); c.LineTo(0.64f, 0); c.LineTo(0.24f, 1); break;
    case '8': c.Circle(0.33f, 0.25f, 0.23f); c.Circle(0.33f, 0.74f, 0.26f); break;
    case '9':
      c.Circle(0.32f, 0.28f, 0.27f);
      c.MoveTo(0.59f, 0.3f); c.CurveTo(0.59f, 0.7f, 0.4f, 0.96f, 0.1f, 0.98f);
      break;
    // The dot is a line just 0.001 long, which the thick pen widens.
    case '!': c.MoveTo(0.1f, 0.02f); c.LineTo(0.1f, 0.62f); c.MoveTo(0.1f, 0.95f); c.LineTo(0.1f, 0.951f); break;
    case 'B':
      c.MoveTo(0.05f, 1); c.LineTo(0.05f, 0); c.LineTo(0.42f, 0); c.Arc(0.42f, 0.24f, 0.24f, 270, 450);
      c.LineTo(0.05f, 0.48f);
      c.MoveTo(0.42f, 0.48f); c.Arc(0.44f, 0.74f, 0.26f, 270, 450); c.LineTo(0.05f, 1);
      break;
    case 'G':
      c.MoveTo(0.82f, 0.18f); c.ArcBack(0.45f, 0.5f, 0.45f, 320, 0); c.LineTo(0.55f, 0.5f);
      break;
    case 'O': c.Ellipse(0.45f, 0.5f, 0.43f, 0.5f); break;
    case 'R':
      c.MoveTo(0.05f, 1); c.LineTo(0.05f, 0); c.LineTo(0.4f, 0); c.Arc(0.4f, 0.25f, 0.25f, 270, 450);
      c.LineTo(0.05f, 0.5f); c.MoveTo(0.34f, 0.5f); c.LineTo(0.68f, 1);
      break;
    case 'a': c.Circle(0.3f, 0.73f, 0.26f); c.MoveTo(0.58f, 0.46f); c.LineTo(0.58f, 1); break;
    case 'd': c.Circle(0.3f, 0.73f, 0.26f); c.MoveTo(0.58f, 0); c.LineTo(0.58f, 1); break;
    case 'e':
      c.MoveTo(0.06f, 0.73f); c.LineTo(0.6f, 0.73f); c.ArcBack(0.33f, 0.73f, 0.27f, 0, -310);
      break;
    case 'o': c.Circle(0.33f, 0.73f, 0.27f); break;
    // The stem reaches 1.22, below the base line, and neither width nor centring takes that into
    // account.
    case 'p': c.MoveTo(0.06f, 0.46f); c.LineTo(0.06f, 1.22f); c.Circle(0.35f, 0.73f, 0.27f); break;
    default: break;
  }
}

void TextPath(Canvas& c, std::string_view text, float cx, float cy, float height) {
  const float w = LetteringWidth(text, height);
  float x = cx - w / 2;
  for (const char ch : text) {
    c.Save();
    c.Translate(x, cy - height / 2);
    c.Scale(height, height);
    GlyphPath(c, ch);
    // Undoing the scale here lets the later strokes use canvas units.
    c.Restore();
    x += (GlyphWidth(ch) + kGap) * height;
  }
}

}  // namespace

float LetteringWidth(std::string_view text, float height) {
  float w = 0;
  for (const char ch : text) w += (GlyphWidth(ch) + kGap) * height;
  // The loop adds a gap after each letter and the last is taken off. "10" at height 100 gives 70 +
  // 86 - 20 = 136. Empty text would otherwise come out negative.
  return text.empty() ? 0 : w - kGap * height;
}

void DrawLettering(Canvas& c, std::string_view text, float cx, float cy, float height, Color fill) {
  const float stroke = height * 0.2f;
  TextPath(c, text, cx, cy, height);
  // The rim adds a tenth of the height but at least 5, which applies below height 50. The path is
  // kept for the fill.
  c.StrokeKeep(kInk, stroke + std::max(5.0f, height * 0.1f));
  c.Stroke(fill, stroke);
}

}  // namespace bb::art
