// The game's sound effects, synthesised.
#include <algorithm>

#include "Synth.h"

namespace qv::forge {
namespace {

// MIDI 69 is 440 Hz and each step is one semitone: 67 gives 440 * 2^(-2/12), about 392 Hz.
double Frequency(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A brass-like tone: odd and even harmonics that brighten as it swells.
void AddBrassNote(std::vector<double>* out, int rate, double start, double length, int midi) {
  const double f = Frequency(midi);
  const int first = static_cast<int>(start * rate);
  const int count = static_cast<int>(length * rate);
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const double t = i / double(rate);
    // 30 ms linear attack, a 50 ms release at the note's end, and a 15% swell at the onset that
    // decays away.
    const double attack = std::min(1.0, t / 0.03);
    const double release = std::min(1.0, (length - t) / 0.05);
    const double env = attack * std::max(0.0, release) * (0.85 + 0.15 * std::exp(-t * 6));
    // A 0.4% vibrato at 5.5 Hz, only after the first quarter second.
    const double vibrato = t > 0.25 ? 0.004 * std::sin(2 * kPi * 5.5 * t) : 0;
    // Phase accumulates, so frequency changes never make the waveform jump.
    phase += 2 * kPi * f * (1 + vibrato) / rate;
    const double bright = 0.4 + 0.6 * attack;
    double v = 0;
    // Harmonic h weighs bright^(h-1)/h. Bright climbs from 0.4 to 1 during the attack, so the tone
    // opens from dull to full.
    for (int h = 1; h <= 8; ++h) v += std::sin(h * phase) * std::pow(bright, h - 1) / h;
    const std::size_t at = static_cast<std::size_t>(first + i);
    // Samples beyond the buffer are dropped, so a note running past its end is cut off.
    if (at < out->size()) (*out)[at] += v * env;
  }
}

}  // namespace

std::vector<double> MakeTrumpet(int rate) {
  // Ta-ta-taa ta-TAAA: G4 C5 E5, E5 G5.
  struct Note {
    double start, length;
    int midi;
  };
  const Note notes[] = {
      {0.00, 0.14, 67}, {0.16, 0.14, 72}, {0.32, 0.30, 76}, {0.66, 0.14, 76}, {0.82, 0.90, 79}};
  // A 1.8 s buffer; the last note ends at 0.82 + 0.90 = 1.72 s.
  std::vector<double> s(static_cast<std::size_t>(1.8 * rate), 0.0);
  for (const Note& n : notes) AddBrassNote(&s, rate, n.start, n.length, n.midi);
  Normalise(&s, 0.85 * kEffectsLevel);
  Edges(&s, 8, 200);
  return s;
}

std::vector<double> MakeExplosion(int rate) {
  const int count = static_cast<int>(1.4 * rate);
  std::vector<double> s(static_cast<std::size_t>(count));
  Noise noise(0xB00Bu);
  double low = 0, lower = 0;
  for (int i = 0; i < count; ++i) {
    const double t = i / double(rate);
    // The crack is bright; the rumble darkens as it dies away.
    const double cutoff = 0.05 + 0.6 * std::exp(-t * 8);
    // Two one-pole lowpasses. The coefficient of low falls from 0.65 toward 0.05, darkening the
    // noise, and lower follows low at a fixed 0.08 for the rumble.
    low += cutoff * (noise.Next() - low);
    lower += 0.08 * (low - lower);
    // A low sine starting at 55 Hz whose pitch slides down, fading by exp(-5t); it skips the 4 ms
    // attack envelope.
    const double thump = std::sin(2 * kPi * (55 - 25 * t) * t) * std::exp(-t * 5);
    const double env = std::exp(-t * 3.2) * std::min(1.0, t / 0.004);
    s[static_cast<std::size_t>(i)] = (0.7 * low + 1.4 * lower) * env + 0.6 * thump;
  }
  Normalise(&s, 0.9 * kEffectsLevel);
  Edges(&s, 4, 400);
  return s;
}

std::vector<double> MakeLaser(int rate) {
  const int count = static_cast<int>(0.35 * rate);
  std::vector<double> s(static_cast<std::size_t>(count));
  Noise noise(0x1A5Eu);
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const double t = i / double(rate);
    // Pitch sweeps from 2500 Hz toward 300 Hz, and the noise crack has faded within a few tens of
    // milliseconds.
    const double f = 300 + 2200 * std::exp(-t * 14);
    phase += 2 * kPi * f / rate;
    const double tone = std::sin(phase) + 0.3 * std::sin(2 * phase);
    const double crack = noise.Next() * std::exp(-t * 60);
    s[static_cast<std::size_t>(i)] = (0.8 * tone + crack) * std::exp(-t * 9);
  }
  Normalise(&s, 0.8 * kEffectsLevel);
  Edges(&s, 4, 200);
  return s;
}

std::vector<double> MakeCage(int rate) {
  // De-do-de-do, quickening and rising as the wheel gets going.
  std::vector<double> s;
  double phase = 0;
  for (int k = 0; k < 10; ++k) {
    // Notes shorten by 9 ms each, from 0.16 s to 0.079 s, alternate 520 and 390 Hz, and rise 2.5%
    // per step. Phase carries over between notes so the joins stay smooth.
    const double length = 0.16 - 0.009 * k;
    const double f = (k % 2 == 0 ? 520.0 : 390.0) * (1 + 0.025 * k);
    const int count = static_cast<int>(length * rate);
    for (int i = 0; i < count; ++i) {
      const double t = i / double(rate);
      phase += 2 * kPi * f / rate;
      const double env = std::min(1.0, t / 0.008) * std::min(1.0, (length - t) / 0.02);
      // tanh of a scaled sine gives a rounded square wave.
      const double square = std::tanh(3 * std::sin(phase));
      s.push_back(0.7 * square * env);
    }
  }
  Normalise(&s, 0.8 * kEffectsLevel);
  Edges(&s, 8, 100);
  return s;
}

std::vector<double> MakeRabbit(int rate) {
  // Three happy squeaks upward, then a little trill.
  std::vector<double> s(static_cast<std::size_t>(0.9 * rate), 0.0);
  const double starts[] = {0.0, 0.14, 0.28, 0.46};
  const double lengths[] = {0.1, 0.1, 0.14, 0.4};
  const double base[] = {900, 1100, 1350, 1600};
  for (int n = 0; n < 4; ++n) {
    double phase = 0;
    const int first = static_cast<int>(starts[n] * rate);
    const int count = static_cast<int>(lengths[n] * rate);
    for (int i = 0; i < count; ++i) {
      const double t = i / double(rate);
      const double trill = n == 3 ? 80 * std::sin(2 * kPi * 18 * t) : 0;
      // Each squeak glides up 35% over its length; the fourth adds a trill of 80 Hz depth, 18
      // times a second.
      const double f = base[n] * (1 + 0.35 * t / lengths[n]) + trill;
      phase += 2 * kPi * f / rate;
      const double env = std::sin(kPi * t / lengths[n]);
      // Indexing is unchecked, so starts plus lengths must stay inside the 0.9 s buffer; the last
      // note ends at 0.86 s. The half-sine envelope is zero at both ends.
      s[static_cast<std::size_t>(first + i)] += (std::sin(phase) + 0.2 * std::sin(3 * phase)) * env;
    }
  }
  Normalise(&s, 0.8 * kEffectsLevel);
  Edges(&s, 8, 100);
  return s;
}

}  // namespace qv::forge
