/*
 * Turns a font file into a grey coverage sheet and draws and measures text with it. The file holds
 * an 8-bit indexed BMP sheet followed by fixed-size records: text metrics, 112 per-character width
 * records and a font description. Load and LoadBytes both free the old font and go through
 * LoadFrom, which decodes the sheet, reads the records, converts indices to coverage and calls
 * BuildTables to give each character its sheet rectangle, pen offset and advance. The font counts
 * as loaded only once coverage_ is set, which happens last. DrawText walks a string through
 * DrawStyled and DrawGlyph, and TextWidth sums the same pen steps without drawing.
 */
#include "gfx/Font.h"

#include <climits>
#include <cstring>

#include "gfx/BmpFile.h"
#include "gfx/Surface.h"
#include "util/Buffer.h"
#include "util/ByteOrder.h"
#include "util/MemoryFile.h"

namespace qv {
namespace {

constexpr int kMetricsBytes = 56;
constexpr int kWidthRecordBytes = 12;
constexpr int kDescriptionBytes = 60;
// 56 + 112 * 12 + 60 = 1460 bytes, the block ReadRecords reads in one call.
constexpr int kRecordBytes =
    kMetricsBytes + kFontRecordCount * kWidthRecordBytes + kDescriptionBytes;
// Pen offsets and advances of a damaged file are held to the largest sheet,
// so that no pen arithmetic can overflow.
constexpr long long kMaxGlyphStep = kBmpMaxSide;
// Pens further out than this are far off every surface; nothing is drawn.
constexpr long long kPenLimit = 1LL << 30;

// The little-endian bits are reinterpreted as signed, so stored bytes FC FF FF FF read as -4.
std::int32_t Get32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(ReadLe32(p));
}

long long Clamp(long long v, long long lo, long long hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

// Holds a 64-bit sum to the int range, e.g. 3000000000 comes back as INT_MAX.
int SaturateInt(long long v) {
  return static_cast<int>(Clamp(v, INT_MIN, INT_MAX));
}

// Only 32..127 get tables and are drawn, though width records exist for 32..143.
bool Drawable(int c) {
  return c >= kFontFirstChar && c <= kFontLastDrawable;
}

}  // namespace

Font::~Font() {
  Free();
}

// Returns to the unloaded state, with rects back to right = -1. Metrics, width records,
// description, letter spacing and line gap are left as they are, so spacing settings survive a
// reload.
void Font::Free() {
  FreeBuffer(coverage_);
  coverage_ = nullptr;
  sheetWidth_ = 0;
  sheetHeight_ = 0;
  cellWidth_ = 0;
  for (int c = 0; c < 256; ++c) {
    rects_[c] = GlyphRect();
    offsets_[c] = 0;
    advances_[c] = 0;
  }
}

// Free comes first, and coverage_ is only set at the end of LoadFrom, so any failure leaves the
// font unloaded.
bool Font::Load(const char* path) {
  Free();
  MemoryFile file;
  return file.Open(path, kModeReadExisting) && LoadFrom(file);
}

bool Font::LoadBytes(const void* data, int size) {
  Free();
  MemoryFile file;
  return file.OpenBytes(data, size) && LoadFrom(file);
}

bool Font::LoadFrom(MemoryFile& file) {
  // RLE8 sheets decode into indices; the records follow the pixel data.
  BmpFile sheet;
  // Other depths are refused because each pixel byte below is used as a palette index.
  if (!sheet.Load(file, BmpRle::kIndices) || sheet.BitCount() != 8) return false;
  // The records are read before anything is allocated, so a short file fails with nothing to free.
  if (!ReadRecords(file)) return false;
  const std::size_t count = static_cast<std::size_t>(sheet.Width()) * sheet.Height();
  auto* coverage = static_cast<std::uint8_t*>(AllocBuffer(count));
  if (coverage == nullptr) return false;
  // Only the blue byte of each palette entry counts.
  const std::uint8_t* palette = sheet.Palette();
  const std::uint8_t* indices = sheet.Bits();
  // Palette entries are four bytes apart, so index i's blue byte sits at i * 4. A value of 0 marks
  // an empty pixel that DrawGlyph skips.
  for (std::size_t i = 0; i < count; ++i) coverage[i] = palette[indices[i] * 4];
  sheetWidth_ = sheet.Width();
  sheetHeight_ = sheet.Height();
  // The tables come from the records just read and the sheet size set above, so both must come
  // before this call.
  BuildTables();
  // Set last, so IsLoaded turns true only with the sheet and tables complete.
  coverage_ = coverage;
  return true;
}

bool Font::ReadRecords(MemoryFile& file) {
  std::uint8_t bytes[kRecordBytes];
  // A short read returns before any parsing, so the previous records stay intact.
  if (file.Read(bytes, kRecordBytes) != kRecordBytes) return false;
  const std::uint8_t* p = bytes;
  // Eleven 32-bit values take 44 bytes; with the 12 below, the metrics fill their 56.
  for (std::int32_t& v : metrics_.values) {
    v = Get32(p);
    p += 4;
  }
  std::memcpy(metrics_.bytes, p, sizeof metrics_.bytes);
  p += 12;  // nine bytes and three of alignment
  for (FontWidthRecord& w : widths_) {
    w.a = Get32(p);
    w.b = static_cast<std::uint32_t>(Get32(p + 4));
    w.c = Get32(p + 8);
    p += kWidthRecordBytes;
  }
  // Five values (20 bytes), then 8 flag bytes at p and the 32-byte face name at p + 8, for 60
  // bytes in all.
  for (std::int32_t& v : description_.values) {
    v = Get32(p);
    p += 4;
  }
  std::memcpy(description_.bytes, p, sizeof description_.bytes);
  std::memcpy(description_.faceName, p + 8, sizeof description_.faceName);
  // The face name is text for whoever reads it: keep it terminated.
  description_.faceName[sizeof description_.faceName - 1] = 0;
  return true;
}

// Gives each drawable character an equal slice of the sheet. Example: a 1120-pixel sheet has
// cellWidth 10, and 'A' (65) starts at 1120 * 33 / 112 = 330. A record with A = 8, B = 40, C = 4
// gives span 12, right 342, offset 2 and advance 10 + 1 = 11.
void Font::BuildTables() {
  cellWidth_ = sheetWidth_ / kFontRecordCount;
  for (int c = kFontFirstChar; c <= kFontLastDrawable; ++c) {
    const FontWidthRecord& w = widths_[c - kFontFirstChar];
    GlyphRect& rect = rects_[c];
    // A 64-bit product, so wide sheets cannot overflow before the division.
    rect.left = static_cast<int>(static_cast<long long>(sheetWidth_) * (c - kFontFirstChar) /
                                 kFontRecordCount);
    rect.top = 0;
    // A + B in unsigned 32 bits, as the records are defined; a glyph that
    // would run past the sheet stops at its last column.
    const std::uint32_t span = (static_cast<std::uint32_t>(w.a) + w.b) >> 2;
    rect.right = static_cast<int>(
        Clamp(rect.left + static_cast<long long>(span), rect.left, sheetWidth_ - 1));
    rect.bottom = sheetHeight_;
    // A / 4 truncates toward zero, so A = -6 gives -1.
    offsets_[c] = static_cast<int>(Clamp(w.a / 4, -kMaxGlyphStep, kMaxGlyphStep));
    advances_[c] = static_cast<int>(
        Clamp(static_cast<long long>(w.b >> 2) + w.c / 4, -kMaxGlyphStep, kMaxGlyphStep));
  }
}

const FontWidthRecord& Font::WidthRecord(int c) const {
  static const FontWidthRecord kNone;
  // Covers all 112 records, 32..143, unlike drawing. Any other character gets a shared all-zero
  // record.
  if (c < kFontFirstChar || c >= kFontFirstChar + kFontRecordCount) return kNone;
  return widths_[c - kFontFirstChar];
}

int Font::CellWidth() const {
  return IsLoaded() ? cellWidth_ : 0;
}

int Font::LineHeight() const {
  return IsLoaded() ? sheetHeight_ + lineGap_ : 0;
}

int Font::GlyphAdvance(int c) const {
  if (!IsLoaded() || !Drawable(c)) return 0;
  // Both parts are clamped to plus or minus kMaxGlyphStep in BuildTables, so the sum fits in an
  // int.
  return offsets_[c] + advances_[c];
}

int Font::DrawGlyph(Surface& surface, int x, int y, int c, std::uint8_t r, std::uint8_t g,
                    std::uint8_t b, std::uint8_t alpha, const Box* clip) const {
  if (!IsLoaded() || !Drawable(c)) return 0;
  const int advance = offsets_[c] + advances_[c];
  // Invisible text still returns its advance, so later pen positions do not change.
  if (alpha == 0) return advance;
  const GlyphRect& rect = rects_[c];
  // Works in 64 bits from here on, so x plus an offset near an int limit cannot overflow.
  const long long left = static_cast<long long>(x) + offsets_[c];
  // The columns and rows that land inside the surface and the clip box.
  long long x0 = Clamp(left, 0, surface.Width());
  // x0..x1 and y0..y1 are half-open. The glyph is right - left + 1 columns wide and the full sheet
  // height tall.
  long long x1 = Clamp(left + rect.right - rect.left + 1, 0, surface.Width());
  long long y0 = Clamp(y, 0, surface.Height());
  long long y1 = Clamp(static_cast<long long>(y) + rect.bottom - rect.top, 0, surface.Height());
  // Clip edges are inclusive, hence the + 1 on right and bottom. Each bound is clamped against the
  // other, so an empty intersection leaves x1 == x0 or y1 == y0 and the loops run zero times.
  if (clip != nullptr) {
    x0 = Clamp(x0, clip->x.ToInt(), x1);
    x1 = Clamp(x1, x0, static_cast<long long>((clip->x + clip->w).ToInt()) + 1);
    y0 = Clamp(y0, clip->y.ToInt(), y1);
    y1 = Clamp(y1, y0, static_cast<long long>((clip->y + clip->h).ToInt()) + 1);
  }
  for (long long py = y0; py < y1; ++py) {
    // The sheet row is rect.top + (py - y); the column within the glyph's slice is px - left.
    const std::uint8_t* row =
        coverage_ + static_cast<std::size_t>(rect.top + (py - y)) * sheetWidth_ + rect.left;
    for (long long px = x0; px < x1; ++px) {
      const int v = row[px - left];
      if (v == 0) continue;
      // t is transparency for BlendPixel (0 opaque, 255 invisible). Coverage v = 200 at alpha 128
      // gives 255 - 25600 / 255 = 255 - 100 = 155.
      const int t = alpha == 255 ? 255 - v : 255 - (v * alpha) / 255;
      surface.BlendPixel(static_cast<int>(px), static_cast<int>(py), r, g, b,
                         static_cast<std::uint8_t>(t));
    }
  }
  return advance;
}

void Font::DrawStyled(Surface& surface, int x, int y, int c, std::uint8_t r, std::uint8_t g,
                      std::uint8_t b, int style, std::uint8_t alpha, const Box* clip) const {
  // The black copies are drawn before the coloured glyph, so the glyph ends up on top. Any style
  // other than these two draws only the glyph.
  if (style == kTextShadowed) {
    DrawGlyph(surface, x + 1, y + 1, c, 0, 0, 0, alpha, clip);
  } else if (style == kTextOutlined) {
    DrawGlyph(surface, x + 1, y - 1, c, 0, 0, 0, alpha, clip);
    DrawGlyph(surface, x - 1, y - 1, c, 0, 0, 0, alpha, clip);
    DrawGlyph(surface, x - 1, y + 1, c, 0, 0, 0, alpha, clip);
    DrawGlyph(surface, x + 1, y + 1, c, 0, 0, 0, alpha, clip);
  }
  DrawGlyph(surface, x, y, c, r, g, b, alpha, clip);
}

void Font::DrawText(Surface& surface, int x, int y, const char* text, std::uint8_t r,
                    std::uint8_t g, std::uint8_t b, int style, std::uint8_t alpha,
                    const Box* clip) const {
  if (text == nullptr || !IsLoaded()) return;
  // Half the line gap moves the row down, splitting the gap above and below.
  const long long base = static_cast<long long>(y) + lineGap_ / 2;
  // Pens beyond 2^30 either way are skipped rather than cast to int. The pen still advances, so
  // later characters stay in place.
  const bool rowVisible = base > -kPenLimit && base < kPenLimit;
  long long pen = x;
  for (const char* p = text; *p != 0; ++p) {
    const int c = static_cast<unsigned char>(*p);
    // Spaces are never drawn. They take half a cell and no letter spacing, e.g. 5 pixels for
    // cellWidth 10.
    if (c == ' ') {
      pen += cellWidth_ / 2;
      continue;
    }
    if (rowVisible && pen > -kPenLimit && pen < kPenLimit) {
      DrawStyled(surface, static_cast<int>(pen), static_cast<int>(base), c, r, g, b, style, alpha,
                 clip);
    }
    // Characters outside 32..127 have GlyphAdvance 0 but still add letter spacing.
    pen += GlyphAdvance(c) + static_cast<long long>(letterSpacing_);
  }
}

int Font::TextWidth(const char* text) const {
  if (text == nullptr || !IsLoaded()) return 0;
  long long width = 0;
  for (const char* p = text; *p != 0; ++p) {
    const int c = static_cast<unsigned char>(*p);
    // Mirrors DrawText's pen steps. With cellWidth 10, letter spacing 2 and both letters advancing
    // 13, "A B" measures 15 + 5 + 15 = 35.
    width += c == ' ' ? cellWidth_ / 2 : GlyphAdvance(c) + static_cast<long long>(letterSpacing_);
  }
  return SaturateInt(width);
}

}  // namespace qv
