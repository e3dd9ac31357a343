/*
 * Plays a loaded Module as a four-track tracker. Begin maps each sample to a 16.16 fixed-point
 * span of the module's bytes and resets the song position, keeping pointers into module.data for
 * the whole of playback. MixFrame is then called once per output frame. It reads a row every speed
 * ticks, runs per-tick effects on the ticks in between and mixes every track. ReadRow decodes each
 * track's 4-byte cell and applies its row effect, which may request a jump through
 * nextOrder/nextRow; AdvanceRow then follows that jump or steps to the next row, or marks the song
 * ended.
 */
#include "sound/MusicPlayer.h"

#include <algorithm>

#include "sound/ModTables.h"
#include "sound/Module.h"

namespace qv {
namespace {

constexpr int kEffectArpeggio = 0;
constexpr int kEffectSlideUp = 1;
constexpr int kEffectSlideDown = 2;
constexpr int kEffectTonePortamento = 3;
constexpr int kEffectVibrato = 4;
constexpr int kEffectToneVolume = 5;
constexpr int kEffectVibratoVolume = 6;
constexpr int kEffectSampleOffset = 9;
constexpr int kEffectVolumeSlide = 10;
constexpr int kEffectPositionJump = 11;
constexpr int kEffectSetVolume = 12;
constexpr int kEffectPatternBreak = 13;
constexpr int kEffectExtended = 14;
constexpr int kEffectSpeed = 15;

constexpr int kExtPatternLoop = 6;
constexpr int kExtFineVolumeUp = 10;
constexpr int kExtFineVolumeDown = 11;
constexpr int kExtNoteCut = 12;
constexpr int kExtNoteDelay = 13;
constexpr int kExtPatternDelay = 14;

constexpr int kRowsPerPattern = 64;

// The note x semitones above note, kept inside its finetune's row.
int NoteAbove(int note, int x) {
  // Notes are numbered finetune * kNoteCount + index, so row is the finetune and the index is
  // capped at the last note instead of spilling into the next finetune's row.
  const int row = note / kNoteCount;
  const int index = std::min(note % kNoteCount + x, kNoteCount - 1);
  return row * kNoteCount + index;
}

}  // namespace

void MusicPlayer::SetChannelVolume(int v) {
  Channel::SetChannelVolume(v);
  // Each track's volume is refreshed against the new channel volume.
  for (ModTrack& t : tracks) UpdateTrackVolume(t);
}

void MusicPlayer::SetPan(int p) {
  pan = std::clamp(p, 0, 255);
  // Tracks 0 and 3 share one value and tracks 1 and 2 the mirrored one: pan 255 gives b 0, so 64
  // and 192; pan 0 gives b 63, so 127 and 129.
  const int b = (16320 - 64 * pan) >> 8;
  tracks[0].pan = tracks[3].pan = b + 64;
  tracks[1].pan = tracks[2].pan = 192 - b;
}

void MusicPlayer::Begin(const Module& module) {
  song = module.data.data();
  patterns = song + kModHeaderSize;
  songLength = ModSongLength(song);
  const std::uint8_t* sampleData =
      patterns + static_cast<std::size_t>(module.PatternCount()) * kModPatternSize;
  samples[0] = ModSampleInfo{};
  for (int s = 1; s <= kModSampleCount; ++s) {
    const ModSampleRecord r = ReadModSample(song, s);
    ModSampleInfo& info = samples[s];
    info = ModSampleInfo{};
    const std::uint64_t words = r.words;
    // An empty sample keeps zeroed info with null data, so MixTrack skips it, and it takes no
    // bytes from sampleData.
    if (words == 0) continue;
    const std::uint64_t loopWords = r.loopWords;
    // Lengths become bytes in 16.16 fixed point; a loop of one word or less counts as no loop.
    info.length = (2 * words) << 16;
    info.loopStart = (2 * static_cast<std::uint64_t>(r.loopStartWords)) << 16;
    info.loopLength = loopWords > 1 ? (2 * loopWords) << 16 : 0;
    info.finetune = r.finetune;
    info.volume = r.volume;
    info.data = sampleData;
    sampleData += 2 * words;
  }

  baseFrequency = 44100;
  frequency = module.rate;
  tickRate = 50;
  SetPitch(module.pitch);  // sets dirty
  speed = 6;
  tickCounter = 6;  // the first frame reads row 0
  frameCounter = 0;
  order = 0;
  pattern = song[kModOrderOffset];
  rowOffset = 0;
  const int r = song[kModRestartOffset];
  // A restart value of 127 or one beyond the song sends a looping song back to order 0.
  restart = (r == 127 || r >= songLength) ? 0 : r;
  nextOrder = nextRow = kNoJump;
  patternDelay = 0;
  ended_ = false;
  for (ModTrack& t : tracks) t = ModTrack{};
  SetPan(module.pan);
  loop = module.loop ? 1 : 0;
  SetChannelVolume(module.volume);
  Start();
}

void MusicPlayer::MixFrame(int outputRate, bool stereo, std::int32_t* left, std::int32_t* right) {
  if (dirty) {
    // frequency becomes an 8.8 ratio to 44100, at least 1 so the division below stays defined. At
    // output 44100, ratio 256 and tick rate 50, samplesPerTick is 225792, which is 882 frames of
    // 256 each, so there is one tick every 882 frames.
    std::uint64_t ratio = (static_cast<std::uint64_t>(std::max(frequency, 0)) << 8) / 44100u;
    ratio = std::max<std::uint64_t>(ratio, 1);
    const std::uint64_t rateFixed = static_cast<std::uint64_t>(outputRate) << 16;
    samplesPerTick = static_cast<std::uint32_t>(
        std::max<std::uint64_t>(rateFixed / (ratio * static_cast<std::uint64_t>(tickRate)), 256));
    dirty = 0;
  }
  if (tickCounter >= speed) {
    // A pattern delay spends whole row times without reading a row.
    if (patternDelay > 0) {
      --patternDelay;
    } else {
      // The last row has had its full time: the song is over.
      if (ended_) {
        // ended_ is set when the last row is read, so the stop waits until that row has played its
        // ticks.
        Stop();
        return;
      }
      ReadRow(outputRate);
    }
    tickCounter = 0;
  }
  frameCounter += 256;
  if (frameCounter >= samplesPerTick) {
    frameCounter -= samplesPerTick;
    ++tickCounter;
    // Effects run on ticks 1 to speed-1; the tick that reaches speed is followed at once by the
    // next row read.
    if (tickCounter != speed) TickEffects(outputRate);
  }
  for (ModTrack& t : tracks) MixTrack(t, stereo, left, right);
}

void MusicPlayer::ReadRow(int outputRate) {
  // rowOffset is four times the row number, so rowOffset * 4 lands on the row's 16 bytes (four
  // 4-byte cells).
  const std::uint8_t* row = patterns + static_cast<std::size_t>(pattern) * kModPatternSize +
                            static_cast<std::size_t>(rowOffset) * 4;
  for (int i = 0; i < kModTrackCount; ++i) ReadCell(tracks[i], row + 4 * i, outputRate);
  AdvanceRow();
}

void MusicPlayer::AdvanceRow() {
  // A jump requested by a row effect takes precedence over the normal step, and a jump to
  // songLength or beyond ends the song.
  if (nextOrder != kNoJump) {
    if (nextOrder >= songLength) {
      ended_ = true;
      return;
    }
    order = nextOrder;
    pattern = song[kModOrderOffset + static_cast<std::size_t>(order)];
    rowOffset = nextRow;
    nextOrder = nextRow = kNoJump;
    return;
  }
  rowOffset += 4;
  // 4 * 64 = 256 marks the end of a pattern.
  if (rowOffset < 4 * kRowsPerPattern) return;
  rowOffset = 0;
  ++order;
  if (order >= songLength) {
    if (!loop) {
      ended_ = true;
      return;
    }
    order = restart;
  }
  pattern = song[kModOrderOffset + static_cast<std::size_t>(order)];
}

void MusicPlayer::ReadCell(ModTrack& t, const std::uint8_t* cell, int outputRate) {
  // The sample number's high nibble is in cell[0] and its low nibble in cell[2]; the period is the
  // remaining 12 bits of cell[0] and cell[1].
  const int sample = (cell[0] & 0xF0) | (cell[2] >> 4);
  const int period = ((cell[0] & 0x0F) << 8) | cell[1];
  t.effect = cell[2] & 0x0F;
  t.parameter = cell[3];
  t.x = cell[3] >> 4;
  t.y = cell[3] & 0x0F;
  // Sample numbers above 31 name nothing and are ignored.
  if (sample != 0 && sample <= kModSampleCount) {
    t.sample = sample;
    t.volume = samples[sample].volume;
    UpdateTrackVolume(t);
  }
  // Tone portamento and note delay keep the sample position and period; the first slides toward
  // the new period and the second applies it on a later tick.
  const bool delayed = t.effect == kEffectExtended && t.x == kExtNoteDelay;
  if (period != 0 && t.effect != kEffectTonePortamento && t.effect != kEffectToneVolume &&
      !delayed) {
    t.position = 0;
    // The finetune of the track's current sample picks the row of the note table.
    t.note = samples[t.sample].finetune * kNoteCount + NoteOfPeriod(period);
    t.period = PeriodTable(t.note);
  }
  // The step is recomputed every row, even without a new note.
  if (t.sample != 0) t.step = StepTable(outputRate, t.period);
  RowEffect(t, period, outputRate);
}

void MusicPlayer::RowEffect(ModTrack& t, int cellPeriod, int outputRate) {
  switch (t.effect) {
    case kEffectArpeggio:
      if (t.parameter != 0) {
        t.arpeggioCounter = 0;
        t.arpeggioSteps[0] = StepTable(outputRate, t.period);
        t.arpeggioSteps[1] = StepTable(outputRate, PeriodTable(NoteAbove(t.note, t.x)));
        t.arpeggioSteps[2] = StepTable(outputRate, PeriodTable(NoteAbove(t.note, t.y)));
      }
      break;
    case kEffectSlideUp:
    case kEffectSlideDown:
      // Slides start from the period in force when the row is read.
      t.portamentoPeriod = t.period;
      break;
    case kEffectTonePortamento:
      if (cellPeriod != 0) {
        t.toneTarget =
            PeriodTable(samples[t.sample].finetune * kNoteCount + NoteOfPeriod(cellPeriod));
      } else if (t.toneTarget == 0) {
        t.toneTarget = PeriodTable(t.note);
      }
      // A zero parameter reuses the previous speed.
      if (t.parameter != 0) t.toneSpeed = t.parameter;
      break;
    case kEffectVibrato:
      if (t.parameter != 0) {
        t.vibratoSpeed = t.x;
        t.vibratoDepth = t.y;
        t.vibratoPosition = 0;
      }
      break;
    case kEffectToneVolume:
    case kEffectVibratoVolume:
    case kEffectVolumeSlide:
      // Up takes precedence over down: 0x30 and 0x34 both give +3, and 0x0F gives -15.
      t.slideAmount = t.parameter == 0 ? 0 : (t.x != 0 ? t.x : -t.y);
      break;
    case kEffectSampleOffset:
      // The offset is in units of 256 bytes; a zero parameter reuses the last offset, which is
      // still applied.
      if (t.parameter != 0) t.sampleOffset = static_cast<std::uint64_t>(t.parameter * 256) << 16;
      t.position = t.sampleOffset;
      break;
    case kEffectPositionJump:
      // Without looping, a jump to the current or an earlier order would never end, so it ends the
      // song instead.
      if (loop || t.parameter > order) {
        nextOrder = t.parameter;
        nextRow = 0;
      } else {
        nextOrder = songLength;
      }
      break;
    case kEffectSetVolume:
      t.volume = t.parameter;  // deliberately not limited to 64
      UpdateTrackVolume(t);
      break;
    case kEffectPatternBreak: {
      // A break moves to the next order; at the last order it wraps to restart when looping, or
      // ends the song and skips the row.
      if (order + 1 < songLength) {
        nextOrder = order + 1;
      } else if (loop) {
        nextOrder = restart;
      } else {
        nextOrder = songLength;
        break;
      }
      // The row is written in decimal digits, so 0x12 means row 12 and rowOffset 48; rows of 64 or
      // more start at row 0.
      const int row = 10 * t.x + t.y;
      nextRow = 4 * (row < kRowsPerPattern ? row : 0);
      break;
    }
    case kEffectExtended:
      switch (t.x) {
        case kExtPatternLoop:
          // E60 marks the loop start while no loop runs. E6y loads the count y on its first pass
          // and decrements it on later passes. For y = 2 this jumps back twice, so the section
          // plays three times.
          if (t.y == 0) {
            if (!t.loopRunning) t.loopRow = rowOffset / 4;
            break;
          }
          if (!t.loopRunning) {
            t.loopRunning = true;
            t.loopCount = t.y;
          } else {
            --t.loopCount;
          }
          if (t.loopCount > 0) {
            nextOrder = order;
            nextRow = 4 * t.loopRow;
          } else {
            t.loopRunning = false;
          }
          break;
        case kExtFineVolumeUp:
          t.volume = std::min(t.volume + t.y, kMaxChannelVolume);
          UpdateTrackVolume(t);
          break;
        case kExtFineVolumeDown:
          t.volume = std::max(t.volume - t.y, 0);
          UpdateTrackVolume(t);
          break;
        case kExtNoteCut:
          t.cutCounter = t.y;
          break;
        case kExtNoteDelay:
          t.delayedPeriod = cellPeriod;
          // The delayed period is applied on the tick that finds the counter at -1.
          t.delayCounter = t.y - 1;
          break;
        case kExtPatternDelay:
          patternDelay = t.y;
          break;
        default:
          break;
      }
      break;
    case kEffectSpeed:
      if (t.parameter >= 1 && t.parameter <= 32) {
        speed = t.parameter;
      } else if (t.parameter > 32) {
        // Tempo values over 32 set ticks per second: 125 gives 50. dirty makes MixFrame recompute
        // samplesPerTick.
        tickRate = t.parameter * 2 / 5;
        dirty = 1;
      }
      break;
    default:
      break;
  }
}

void MusicPlayer::TickEffects(int outputRate) {
  for (ModTrack& t : tracks) TickEffect(t, outputRate);
}

void MusicPlayer::TickEffect(ModTrack& t, int outputRate) {
  switch (t.effect) {
    case kEffectArpeggio:
      if (t.parameter != 0) {
        // Each tick cycles through the base note, note + x and note + y.
        t.arpeggioCounter = (t.arpeggioCounter + 1) % 3;
        t.step = t.arpeggioSteps[t.arpeggioCounter];
      }
      break;
    case kEffectSlideUp:
    case kEffectSlideDown: {
      // Sliding up lowers the period, which raises the pitch.
      const int delta = t.effect == kEffectSlideUp ? -t.parameter : t.parameter;
      t.portamentoPeriod = ClampPeriod(t.portamentoPeriod + delta);
      t.period = t.portamentoPeriod;
      const std::uint32_t step = StepTable(outputRate, t.period);
      // A zero step is ignored, so the track keeps sounding at its previous rate.
      if (step != 0) t.step = step;
      break;
    }
    case kEffectTonePortamento:
      TonePortamento(t, outputRate);
      break;
    case kEffectToneVolume:
      TonePortamento(t, outputRate);
      SlideVolume(t);
      break;
    case kEffectVibrato:
      Vibrato(t, outputRate);
      break;
    case kEffectVibratoVolume:
      Vibrato(t, outputRate);
      SlideVolume(t);
      break;
    case kEffectVolumeSlide:
      SlideVolume(t);
      break;
    case kEffectExtended:
      if (t.x == kExtNoteCut && t.cutCounter != kNoCounter) {
        if (t.cutCounter > 0) --t.cutCounter;
        // Reaching zero silences the track through effective, not by stopping it.
        if (t.cutCounter == 0) t.effective = 0;
      } else if (t.x == kExtNoteDelay && t.delayCounter != kNoCounter) {
        if (t.delayCounter == -1) {
          // The delayed note keeps the sample's position.
          t.period = ClampPeriod(t.delayedPeriod);
          t.step = StepTable(outputRate, t.period);
          t.delayCounter = kNoCounter;
        } else {
          --t.delayCounter;
        }
      }
      break;
    default:
      break;
  }
}

void MusicPlayer::TonePortamento(ModTrack& t, int outputRate) {
  if (t.period < t.toneTarget) {
    t.period = std::min(t.period + t.toneSpeed, t.toneTarget);
  } else if (t.period > t.toneTarget) {
    const int moved = t.period - t.toneSpeed;
    // The period moves toward the target by toneSpeed and never overshoots it.
    t.period = moved < t.toneTarget ? t.toneTarget : moved;
  }
  t.period = ClampPeriod(t.period);
  t.step = StepTable(outputRate, t.period);
}

void MusicPlayer::Vibrato(ModTrack& t, int outputRate) {
  const int i = t.vibratoPosition;
  // Positions 0-31 add the scaled sine and 32-63 subtract it, and the position wraps at 64.
  const int offset = (VibratoSine(i & 31) * t.vibratoDepth) >> 7;
  const int played = i < 32 ? t.period + offset : t.period - offset;
  t.step = StepTable(outputRate, ClampPeriod(played));
  t.vibratoPosition = (i + t.vibratoSpeed) & 63;
}

void MusicPlayer::SlideVolume(ModTrack& t) {
  t.volume = std::clamp(t.volume + t.slideAmount, 0, kMaxChannelVolume);
  UpdateTrackVolume(t);
}

void MusicPlayer::MixTrack(ModTrack& t, bool stereo, std::int32_t* left, std::int32_t* right) {
  const ModSampleInfo& s = samples[t.sample];
  if (s.data == nullptr) return;
  // Past the loop end the position steps back by one loop length; an unlooped sample goes quiet
  // after its length while the position keeps advancing.
  if (s.loopLength != 0 && t.position >= s.loopStart + s.loopLength) t.position -= s.loopLength;
  if (t.position < s.length) {
    // Bytes are signed 8-bit, indexed by the integer part of the 16.16 position.
    const int v = static_cast<std::int8_t>(s.data[t.position >> 16]);
    if (!stereo) {
      *left += v * t.effective;
    } else {
      // h is the right share of the volume: effective 64 at pan 64 gives 48 left and 16 right,
      // doubled in stereo.
      const int h = (t.effective * t.pan) >> 8;
      *left += (t.effective - h) * 2 * v;
      *right += h * 2 * v;
    }
  }
  t.position += t.step;
}

}  // namespace qv
