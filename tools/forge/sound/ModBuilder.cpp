/*
 * Assembles a 31-sample MOD file image tagged "M.K.". It writes a 20-byte title, 31 sample
 * headers, the song length and a 128-entry order table, and the pattern cells. Each instrument's
 * signed 8-bit data follows in header order. NoteIndex turns note names into the semitone indices
 * that cells carry and that PeriodTable maps to periods.
 */
#include "ModBuilder.h"

#include "sound/ModTables.h"
#include "util/ByteOrder.h"

namespace qv::forge {
namespace {

void PutText(std::vector<std::uint8_t>* out, const std::string& text, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    // Zero-pads or truncates to size; a name that fills the field gets no terminator.
    out->push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
  }
}

}  // namespace

int NoteIndex(const std::string& name) {
  static const int kBase[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return kNoNote;
  int semitone = kBase[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  if (i >= name.size() || name[i] < '0' || name[i] > '6') return kNoNote;
  // Octave times 12 plus semitone: "C#3" gives 37 and "A2" gives 33. "Cb3" gives 35, the same
  // index as B2.
  return (name[i] - '0') * 12 + semitone;
}

std::vector<std::uint8_t> BuildMod(const std::string& title,
                                   const std::vector<ModInstrument>& instruments,
                                   const std::vector<int>& orders,
                                   const std::vector<ModPattern>& patterns) {
  std::vector<std::uint8_t> out;
  PutText(&out, title, 20);
  for (int s = 0; s < 31; ++s) {
    if (static_cast<std::size_t>(s) < instruments.size()) {
      const ModInstrument& in = instruments[static_cast<std::size_t>(s)];
      PutText(&out, in.name, 22);
      // Lengths and loop points are stored as big-endian 16-bit word counts; no loop is encoded as
      // start 0, length 1 word.
      AppendBe16(out, static_cast<std::uint16_t>(in.data.size() / 2));
      out.push_back(0);
      out.push_back(static_cast<std::uint8_t>(in.volume));
      AppendBe16(out, static_cast<std::uint16_t>(in.loopLength ? in.loopStart / 2 : 0));
      AppendBe16(out, static_cast<std::uint16_t>(in.loopLength ? in.loopLength / 2 : 1));
    } else {
      PutText(&out, "", 22);
      AppendBe16(out, 0);
      out.push_back(0);
      out.push_back(0);
      AppendBe16(out, 0);
      AppendBe16(out, 1);
    }
  }
  // The song length as one byte, then 127, then the orders padded with zeros to 128 entries.
  out.push_back(static_cast<std::uint8_t>(orders.size()));
  out.push_back(127);
  for (int i = 0; i < 128; ++i) {
    out.push_back(static_cast<std::size_t>(i) < orders.size()
                      ? static_cast<std::uint8_t>(orders[static_cast<std::size_t>(i)])
                      : 0);
  }
  PutText(&out, "M.K.", 4);
  for (const ModPattern& p : patterns) {
    for (const auto& row : p.cells) {
      for (const ModCell& c : row) {
        const int period = c.note == kNoNote ? 0 : PeriodTable(c.note);
        // Each cell packs into 4 bytes. For example, sample 0x12, period 0x1AC and effect 12 give
        // 0x11, 0xAC and 0x2C, followed by the parameter.
        out.push_back(static_cast<std::uint8_t>((c.sample & 0xF0) | ((period >> 8) & 0x0F)));
        out.push_back(static_cast<std::uint8_t>(period & 0xFF));
        out.push_back(static_cast<std::uint8_t>(((c.sample & 0x0F) << 4) | (c.effect & 0x0F)));
        out.push_back(static_cast<std::uint8_t>(c.parameter & 0xFF));
      }
    }
  }
  for (const ModInstrument& in : instruments) {
    for (std::int8_t v : in.data) out.push_back(static_cast<std::uint8_t>(v));
  }
  return out;
}

}  // namespace qv::forge
