/*
 * Encodes font data in the layout Font::LoadFrom reads. The coverage sheet goes out as an 8-bit
 * grey BMP, optionally run-length encoded, followed by metrics, width records and description as
 * little-endian fields. WriteFontFile encodes in memory and hands the bytes to WriteFileAtomically
 * in one call.
 */
#include "gfx/FontWriter.h"

#include "gfx/BmpWriter.h"
#include "util/AtomicFile.h"
#include "util/ByteOrder.h"

namespace qv {
std::vector<std::uint8_t> EncodeFontFile(const FontFileData& font, bool rle) {
  std::vector<std::uint8_t> out =
      EncodeBmpGrey8(font.sheetWidth, font.sheetHeight, font.coverage.data(), rle);
  for (std::int32_t v : font.metrics.values) AppendLe32(out, static_cast<std::uint32_t>(v));
  out.insert(out.end(), font.metrics.bytes, font.metrics.bytes + 9);
  // Three zero bytes bring the metrics to 56, matching the 12 bytes the reader skips after the
  // first nine.
  out.insert(out.end(), {0, 0, 0});  // alignment
  for (const FontWidthRecord& w : font.widths) {
    AppendLe32(out, static_cast<std::uint32_t>(w.a));
    AppendLe32(out, w.b);
    AppendLe32(out, static_cast<std::uint32_t>(w.c));
  }
  for (std::int32_t v : font.description.values) AppendLe32(out, static_cast<std::uint32_t>(v));
  out.insert(out.end(), font.description.bytes, font.description.bytes + 8);
  out.insert(out.end(), font.description.faceName, font.description.faceName + 32);
  return out;
}

bool WriteFontFile(const char* path, const FontFileData& font, bool rle) {
  std::vector<std::uint8_t> bytes = EncodeFontFile(font, rle);
  return WriteFileAtomically(path, bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace qv
