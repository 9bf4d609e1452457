// The music loops: a melody over bass, chord stabs and a light beat, written as short
// sheets and rendered round a loop of whole bars, so note tails wrap to the start.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "content/sound/Clips.h"

namespace bb::sound {

namespace {

// Turns a named text sheet into one wave. Music finds the sheet in kSheets and hands it to Render,
// which splits the chords and melody into words, sizes the wave from the number of chords, then
// adds melody, bass, stabs and drums into it. The parsers return -1 for text they can't read, and
// Render leaves that note or chord out and carries on. Nothing is kept between calls and the drum
// noise is seeded from the sheet, so a name gives the same samples each time.
struct Sheet {
  std::string_view name;
  int bpm;
  std::uint32_t seed;
  std::string_view chords;  // one per bar: "C", "Am", "F#m", "Bb"
  std::string_view melody;  // notes "e5", "f#4:2", rests "r:2", lengths in eighths; "|" reads as a space
  std::string_view bass;  // 8 eighths a bar: R root, 3 third, 5 fifth, O octave, '.' holds
  std::string_view stabs;  // 8 eighths a bar: x plays the chord
  std::string_view kick, snare, hat;  // 16 sixteenths a bar: x hits
  int lead;  // index into LeadTable()
};

// The melody has to fill eight eighths for each chord: four chords in music_menu need 32. Render
// reports a different total but still plays the sheet.
constexpr Sheet kSheets[] = {
    {"music_menu", 100, 0x3E10, "C Am F G",
     "e4 g4 c5:2 g4 e4 g4:2 | a4 c5 e5:2 c5 a4 c5:2 | f4 a4 c5:2 d5 c5 a4:2 | g4 b4 d5 b4 a4 g4 f4 d4",
     "R...5...", "..x...x.", "x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", 0},
    {"music_race1", 132, 0x4A01, "G D Em C G D C D",
     "g4 b4 d5 b4 g4 b4 d5:2 | f#4 a4 d5 a4 f#4 a4 d5:2 | e4 g4 b4 g4 e5:2 d5 b4 | c5:2 b4 a4 g4:2 e4:2 | "
     "d5 d5 b4 d5 g5:2 d5:2 | a4 d5 f#5 e5 d5:2 a4:2 | e5 e5 d5 c5 e5:2 g4:2 | a4 b4 c5 d5 f#4:2 r:2",
     "R.RO5.R.", ".x.x.x.x", "x...x...x...x...", "....x.......x...", "..x...x...x...x.", 1},
    {"music_race2", 140, 0x4A02, "F Bb C F Dm Bb C C",
     "c5 a4 c5 f5:2 c5 a4 f4 | d5 bb4 d5 f5:2 d5 bb4:2 | e5 g5 e5 c5 g4:2 c5:2 | f5:2 c5 a4 f4:2 r:2 | "
     "d5 f5 a5:2 f5 d5 a4:2 | bb4 d5 f5:2 d5 bb4 f4:2 | c5 e5 g5 e5 c5 e5 g5:2 | a5 g5 f5 e5 d5:2 c5:2",
     "R.R.5.O.", ".x.x.x.x", "x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", 2},
    {"music_race3", 144, 0x4A03, "D A Bm G D A G A",
     "a4 d5 f#5 a5:2 f#5 d5:2 | e5 a4 c#5 e5:2 c#5 a4:2 | b4 d5 f#5 d5 b4 d5 f#5:2 | g5:2 f#5 e5 d5:2 b4:2 | "
     "f#5 f#5 e5 d5 a5:2 f#5:2 | e5 e5 d5 c#5 e5:2 a4:2 | d5 e5 f#5 g5 b5:2 g5 d5 | e5 c#5 a4 c#5 e5:2 r:2",
     "R.ROR.5O", "x.x.x.x.", "x...x...x...x...", "....x.......x..x", "xxx.xxx.xxx.xxx.", 3},
    {"music_endless", 128, 0x4E0D, "A E F#m D A E D E",
     "c#5 e5 a5 e5 c#5 e5 a5:2 | b4 e5 g#5 e5 b4 e5 g#5:2 | a5 f#5 c#5 f#5 a5:2 c#6:2 | b5 a5 f#5 d5 f#5:2 a5:2 | "
     "e5:2 c#5 e5 a5:2 e5:2 | e5:2 b4 e5 g#5:2 b5:2 | a5 f#5 d5 f#5 a5 b5 a5 f#5 | e5 f#5 g#5 b5 a5:2 r:2",
     "R.R5O.5R", ".x.x.x.x", "x...x...x...x...", "....x.......x...", "..x...x...x...x.", 0},
    // The rest picture's lullaby: slow, a soft flute over a quiet bass, no beat.
    {"music_rest", 72, 0x5E57, "C F C G",
     "e5:2 d5 c5 e5:4 | f5:2 e5 d5 c5:4 | e5:2 d5 c5 g4:4 | a4:2 b4:2 c5:4",
     "R.......", "........", "................", "................", "................", 0},
};

// Index 0 and unknown values both get the flute.
Table LeadTable(int lead) {
  switch (lead) {
    case 1: return Table({1, 0, 0.33f, 0, 0.2f, 0, 0.14f, 0, 0.11f});  // hollow square
    case 2: return Table({1, 0.45f, 0.25f, 0.15f, 0.09f, 0.05f});  // soft saw
    case 3: return Table({1, 0.05f, 0.5f, 0.03f, 0.25f, 0.02f, 0.1f});  // reedy
    default: return Table({1, 0.2f, 0.08f, 0.03f});  // flute
  }
}

// "c#5" -> 73; -1 for anything else.
int ParsePitch(std::string_view s) {
  // Semitones above C, indexed from 'a', so the row starts with a = 9 and b = 11.
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (s.size() < 2 || s[0] < 'a' || s[0] > 'g') return -1;
  int pc = kSteps[s[0] - 'a'];
  std::size_t i = 1;
  // The first letter is already taken, so a 'b' here is a flat: "bb4" is 11 - 1 = 10, giving 70.
  if (s[i] == '#' || s[i] == 'b') pc += s[i++] == '#' ? 1 : -1;
  // The octave digit must be the last character. The length is tested first, so "c#" is refused
  // without reading past its end.
  if (i + 1 != s.size() || s[i] < '0' || s[i] > '8') return -1;
  // The octave is raised by one because midi 60 is c4. The lowest result is 11 (cb0), so 0 stays
  // free for Render to mark a rest.
  return 12 * (s[i] - '0' + 1) + pc;
}

// "F#m" -> {pitch class 6, minor}; pitch class -1 if unreadable.
struct Chord {
  // 0 to 11 with C as 0; Render skips the bar's bass and stabs when it is negative.
  int pc = -1;
  bool minor = false;
};
Chord ParseChord(std::string_view s) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};
  if (s.empty() || s[0] < 'A' || s[0] > 'G') return {};
  Chord c{kSteps[s[0] - 'A']};
  std::size_t i = 1;
  if (i < s.size() && (s[i] == '#' || s[i] == 'b')) c.pc += s[i++] == '#' ? 1 : -1;
  if (i < s.size() && s[i] == 'm') c.minor = true, ++i;
  // Anything left over, as in "Cmaj", makes the whole chord unreadable, even though its root was
  // understood.
  if (i != s.size()) return {};
  // Brings "Cb" from -1 round to 11 and "B#" from 12 to 0, so a valid root can't be mistaken for
  // the -1 mark.
  c.pc = (c.pc + 12) % 12;
  return c;
}

// The words are views into `s`, so its text must outlive them; the sheets' literals do.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '|')) ++i;
    std::size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '|') ++j;
    // Separators at the end of the text leave an empty piece, which must not become a word.
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

Wave Kick() {
  Wave w = Silence(0.25);
  double phase = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch drops from 150 Hz towards 50 Hz. Adding up the phase in cycles keeps the sine
    // continuous while the frequency moves.
    phase += (50 + 100 * std::exp(-t / 0.04)) / kRate;
    w[i] = static_cast<float>(std::sin(kTau * phase) * std::exp(-t / 0.07)) * Smoothstep(t / 0.002) *
           Smoothstep((0.25 - t) / 0.02);
  }
  return w;
}

Wave Snare(Rng& rng) {
  Wave w = Silence(0.2);
  OnePole hp(1500);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // High-passed noise makes the rattle and a 190 Hz sine the body; the outer fades bring both
    // ends to silence.
    w[i] = Smoothstep(t / 0.002) * static_cast<float>(0.8 * hp.High(rng.Noise()) * std::exp(-t / 0.05) +
                                                      0.5 * std::sin(kTau * 190 * t) * std::exp(-t / 0.04)) *
           Smoothstep((0.2 - t) / 0.02);
  }
  return w;
}

Wave Hat(Rng& rng) {
  Wave w = Silence(0.05);
  OnePole hp(6000);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    w[i] = hp.High(rng.Noise()) * static_cast<float>(std::exp(-t / 0.012)) * Smoothstep((0.05 - t) / 0.01);
  }
  return w;
}

Wave Render(const Sheet& sheet) {
  const std::vector<std::string_view> chordNames = Words(sheet.chords);
  const int bars = static_cast<int>(chordNames.size());
  // An eighth is half a beat, so 30 / bpm seconds: 0.3 s at 100 bpm, which makes a four-bar loop
  // 9.6 s.
  const double eighth = 30.0 / sheet.bpm;
  Wave w = Silence(bars * 8 * eighth);
  const long long frames = static_cast<long long>(w.size());
  // Places a step by its share of the whole wave, so rounding errors don't add up from bar to bar.
  // With 423360 frames and 4 bars, at(8, 8) is 105840, the start of the second bar.
  auto at = [&](int step, int perBar) { return static_cast<int>(std::llround(static_cast<double>(step) * frames / (bars * perBar))); };

  // Melody.
  const Table lead = LeadTable(sheet.lead);
  int pos = 0;
  for (std::string_view word : Words(sheet.melody)) {
    const std::size_t colon = word.find(':');
    const std::string_view pitch = word.substr(0, colon);
    // No colon means one eighth. Text that isn't a number gives 0 from atoi and is refused below.
    const int length = colon == std::string_view::npos ? 1 : std::atoi(std::string(word.substr(colon + 1)).c_str());
    const int midi = pitch == "r" ? 0 : ParsePitch(pitch);
    if (midi < 0 || length <= 0) {
      std::fprintf(stderr, "[audio] %s: bad note '%.*s', skipped\n", std::string(sheet.name).c_str(),
                   static_cast<int>(word.size()), word.data());
      // `pos` stays put, so the notes after a skipped word come earlier and the total below no
      // longer matches.
      continue;
    }
    // Rests make no sound but still move `pos`. Notes sound for 90% of their length, and those of
    // two eighths or more get vibrato.
    if (midi > 0)
      AddNote(w, at(pos, 8), lead, {MidiHz(midi), length * eighth * 0.9, 0.35f, length >= 2 ? 0.004f : 0.0f},
              {0.01, 0.15, 0.7f, 0.06}, true);
    pos += length;
  }
  if (pos != bars * 8)
    std::fprintf(stderr, "[audio] %s: the melody lasts %d eighths, the loop %d\n", std::string(sheet.name).c_str(),
                 pos, bars * 8);

  // Bass and chord stabs, bar by bar.
  const Table bass({1, 0.5f, 0.2f, 0.1f, 0.05f});
  const Table keys({1, 0.3f, 0.1f});
  for (int bar = 0; bar < bars; ++bar) {
    const Chord chord = ParseChord(chordNames[static_cast<std::size_t>(bar)]);
    // Without a root, bass and stabs rest for this bar; melody and drums play on.
    if (chord.pc < 0) continue;
    const int third = chord.minor ? 3 : 4;
    for (int e = 0; e < 8 && e < static_cast<int>(sheet.bass.size()); ++e) {
      const char c = sheet.bass[static_cast<std::size_t>(e)];
      // A '.' gives -1 and is skipped here, because the note before it has already counted it in
      // its length.
      const int interval = c == 'R' ? 0 : c == '3' ? third : c == '5' ? 7 : c == 'O' ? 12 : -1;
      if (interval < 0) continue;
      // Counts the dots that follow, up to the bar line: in "R...5..." both notes last four
      // eighths.
      int length = 1;
      while (e + length < 8 && sheet.bass[static_cast<std::size_t>(e + length)] == '.') ++length;
      // Roots start from midi 36, so an Am bar has its R at 45 and its 5 at 52.
      AddNote(w, at(bar * 8 + e, 8), bass, {MidiHz(36 + chord.pc + interval), length * eighth * 0.85, 0.45f},
              {0.004, 0.18, 0.35f, 0.05}, true);
    }
    for (int e = 0; e < 8 && e < static_cast<int>(sheet.stabs.size()); ++e) {
      if (sheet.stabs[static_cast<std::size_t>(e)] != 'x') continue;
      // Root, third and fifth from midi 60 up: Am plays 69, 72 and 76.
      for (int interval : {0, third, 7})
        AddNote(w, at(bar * 8 + e, 8), keys, {MidiHz(60 + chord.pc + interval), eighth * 0.6, 0.1f},
                {0.003, 0.08, 0.3f, 0.04}, true);
    }
  }

  // The beat.
  Rng rng(sheet.seed);
  const Wave kick = Kick();
  // Snare and Hat draw from the same generator, so swapping these calls would change the sound of
  // both.
  const Wave snare = Snare(rng);
  const Wave hat = Hat(rng);
  const std::pair<std::string_view, std::pair<const Wave*, float>> drums[] = {
      {sheet.kick, {&kick, 0.55f}}, {sheet.snare, {&snare, 0.3f}}, {sheet.hat, {&hat, 0.12f}}};
  for (int bar = 0; bar < bars; ++bar)
    for (const auto& [pattern, sound] : drums)
      for (int s = 0; s < 16 && s < static_cast<int>(pattern.size()); ++s)
        if (pattern[static_cast<std::size_t>(s)] == 'x') AddWave(w, *sound.first, at(bar * 16 + s, 16), sound.second, true);
  // The layers are only summed and may go beyond -1..1; Synthesize passes the result to Finish,
  // which sets the level.
  return w;
}

}  // namespace

Wave Music(std::string_view name) {
  for (const Sheet& sheet : kSheets)
    if (sheet.name == name) return Render(sheet);
  return {};
}

}  // namespace bb::sound
