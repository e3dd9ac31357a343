/*
 * Encodes pictures as in-memory BMP files and writes them through WriteFileAtomically. One encoder
 * takes top-down RGB triples and produces 24-bit; the other takes grey levels and produces 8-bit
 * with a grey palette, stored plainly or as RLE8. Each encoder first writes the headers with zero
 * sizes, then appends pixel rows bottom-up as BMP stores them. Finish then patches the file size
 * and the image size.
 */
#include "gfx/BmpWriter.h"

#include "util/AtomicFile.h"
#include "util/ByteOrder.h"

namespace qv {
namespace {

// File header and info header; sizes are patched once the data is known.
void PutHeaders(std::vector<std::uint8_t>& out, int width, int height, int bitCount,
                int compression, int colours) {
  out.push_back('B');
  out.push_back('M');
  AppendLe32(out, 0);  // file size
  AppendLe16(out, 0);
  AppendLe16(out, 0);
  // Pixel data starts after the 54 header bytes and 4 bytes per palette entry: 54 for 24-bit, 1078
  // for 256 colours.
  AppendLe32(out, 14 + 40 + 4 * colours);  // bits offset
  AppendLe32(out, 40);
  AppendLe32(out, static_cast<std::uint32_t>(width));
  AppendLe32(out, static_cast<std::uint32_t>(height));
  AppendLe16(out, 1);
  AppendLe16(out, static_cast<std::uint16_t>(bitCount));
  AppendLe32(out, static_cast<std::uint32_t>(compression));
  AppendLe32(out, 0);     // image size
  AppendLe32(out, 2835);  // 72 dpi
  AppendLe32(out, 2835);
  AppendLe32(out, static_cast<std::uint32_t>(colours));
  AppendLe32(out, 0);
}

void Finish(std::vector<std::uint8_t>& out, std::size_t dataStart) {
  // Offset 2 is the file size and offset 34 the image size; the image size counts only the bytes
  // after dataStart.
  WriteLe32(out.data() + 2, static_cast<std::uint32_t>(out.size()));
  WriteLe32(out.data() + 34, static_cast<std::uint32_t>(out.size() - dataStart));
}

// One row of RLE8: runs of equal bytes, literal stretches where runs are short.
void EncodeRleRow(std::vector<std::uint8_t>& out, const std::uint8_t* row, int width) {
  int x = 0;
  while (x < width) {
    int run = 1;
    while (x + run < width && run < 255 && row[x + run] == row[x]) ++run;
    // Runs of three or more, and the last one or two bytes of a row, are written as runs, because
    // absolute mode needs at least three bytes.
    if (run >= 3 || width - x < 3) {
      out.push_back(static_cast<std::uint8_t>(run));
      out.push_back(row[x]);
      x += run;
      continue;
    }
    // Literal: gather until a run of three starts or 255 bytes are taken.
    int start = x;
    int n = 0;
    while (x < width && n < 255) {
      // The stretch stops before three equal bytes, so that run is encoded as a run next.
      if (x + 2 < width && row[x] == row[x + 1] && row[x] == row[x + 2]) break;
      ++x;
      ++n;
    }
    // Pairs 0,1 and 0,2 are escapes, so a literal of one or two bytes becomes runs of length one
    // instead.
    if (n < 3) {
      for (int i = 0; i < n; ++i) {
        out.push_back(1);
        out.push_back(row[start + i]);
      }
      continue;
    }
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(row[start + i]);
    // Literal stretches are padded to an even length.
    if (n & 1) out.push_back(0);
  }
}

bool Save(const char* path, const std::vector<std::uint8_t>& bytes) {
  return WriteFileAtomically(path, bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(int width, int height, const std::uint8_t* rgb) {
  std::vector<std::uint8_t> out;
  PutHeaders(out, width, height, 24, 0, 0);
  std::size_t dataStart = out.size();
  // For example, width 10 gives 30 bytes a row and 2 bytes of padding.
  const int pad = (4 - (width * 3) % 4) % 4;
  for (int y = height - 1; y >= 0; --y) {
    const std::uint8_t* p = rgb + static_cast<std::size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x, p += 3) {
      // BMP stores each pixel as blue, green, red.
      out.push_back(p[2]);
      out.push_back(p[1]);
      out.push_back(p[0]);
    }
    for (int i = 0; i < pad; ++i) out.push_back(0);
  }
  Finish(out, dataStart);
  return out;
}

std::vector<std::uint8_t> EncodeBmpGrey8(int width, int height, const std::uint8_t* grey,
                                         bool rle) {
  std::vector<std::uint8_t> out;
  PutHeaders(out, width, height, 8, rle ? 1 : 0, 256);
  // Entry i is grey level i, so each stored byte is its own grey.
  for (int i = 0; i < 256; ++i) {
    auto v = static_cast<std::uint8_t>(i);
    out.insert(out.end(), {v, v, v, 0});
  }
  std::size_t dataStart = out.size();
  const int pad = (4 - width % 4) % 4;
  for (int y = height - 1; y >= 0; --y) {
    const std::uint8_t* row = grey + static_cast<std::size_t>(y) * width;
    if (rle) {
      EncodeRleRow(out, row, width);
      out.push_back(0);
      out.push_back(y == 0 ? 1 : 0);  // end of line, or of bitmap after the top row
    } else {
      out.insert(out.end(), row, row + width);
      for (int i = 0; i < pad; ++i) out.push_back(0);
    }
  }
  Finish(out, dataStart);
  return out;
}

bool WriteBmp24(const char* path, int width, int height, const std::uint8_t* rgb) {
  return Save(path, EncodeBmp24(width, height, rgb));
}

bool WriteBmpGrey8(const char* path, int width, int height, const std::uint8_t* grey, bool rle) {
  return Save(path, EncodeBmpGrey8(width, height, grey, rle));
}

}  // namespace qv
