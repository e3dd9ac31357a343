/*
 * Loads uncompressed BMP files into byte buffers. ReadPicture gets an RGB picture plus an opacity
 * plane from a sibling file named with an "A_" prefix, and ReadFontPreview gets a one-byte
 * coverage sheet plus three 112-entry tables stored after its pixels. Both go through Decode,
 * which checks the header and turns the stored bottom-up rows into top-first rows. FindNoCase lets
 * the companion file differ from the expected name in letter case.
 */
#include "BmpRead.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "util/ByteOrder.h"

namespace qv::forge {
namespace {

// Past the end reads as 0.
std::uint32_t U32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return at + 4 > d.size() ? 0 : ReadLe32(&d[at]);
}
std::uint16_t U16(const std::vector<std::uint8_t>& d, std::size_t at) {
  return at + 2 > d.size() ? 0 : ReadLe16(&d[at]);
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Decodes an uncompressed file into rows top first with `channels` bytes per
// pixel (3: r g b; 1: the blue byte of the palette entry). Returns the offset
// just past the pixel data, 0 on failure.
std::size_t Decode(const std::vector<std::uint8_t>& d, int channels, int* w, int* h,
                   std::vector<std::uint8_t>* out) {
  // An unreadable file arrives here as an empty vector and fails this check, as does anything
  // shorter than the 54 bytes of file and info header or not starting with "BM".
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return 0;
  std::uint32_t header = U32(d, 14);
  int width = static_cast<int>(U32(d, 18));
  int height = static_cast<int>(U32(d, 22));
  int bits = U16(d, 28);
  // A top-down file stores a negative height, which stays negative after the cast, so only
  // bottom-up files pass. The compression field must also be 0, and only 8- and 24-bit pixels are
  // handled.
  if (width <= 0 || height <= 0 || U32(d, 30) != 0 || (bits != 8 && bits != 24)) return 0;
  std::size_t palette = 14 + header;
  // For an 8-bit file, a colour count of 0 means a full 256-entry palette. A 24-bit file has no
  // palette, so its pixels start right after the header.
  std::uint32_t colours = bits == 8 ? (U32(d, 46) ? U32(d, 46) : 256) : 0;
  std::size_t pixels = palette + colours * 4;
  // Rows are padded to 4 bytes: 25 pixels at 24 bits is 75 bytes, so the stride is 76; at 8 bits
  // the stride is 28.
  std::size_t stride = (static_cast<std::size_t>(width) * bits / 8 + 3) & ~std::size_t{3};
  if (pixels + stride * height > d.size()) return 0;
  out->assign(static_cast<std::size_t>(width) * height * channels, 0);
  for (int y = 0; y < height; ++y) {
    // Output row y comes from stored row height-1-y, because the file keeps the bottom row first.
    const std::uint8_t* row = &d[pixels + stride * (height - 1 - y)];
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* bgr = bits == 24 ? row + x * 3 : &d[palette + row[x] * 4u];
      std::uint8_t* o = &(*out)[(static_cast<std::size_t>(y) * width + x) * channels];
      if (channels == 1) {
        o[0] = bgr[0];
      } else {
        o[0] = bgr[2];
        o[1] = bgr[1];
        o[2] = bgr[0];
      }
    }
  }
  *w = width;
  *h = height;
  return pixels + stride * height;
}

std::string Lower(std::string s) {
  // The cast to unsigned char keeps tolower defined for bytes above 127.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::string FindNoCase(const std::string& path) {
  namespace fs = std::filesystem;
  // An exact match wins. Otherwise the parent folder is scanned, and the first entry whose name
  // matches without regard to case is returned. The result is empty if nothing matches or the
  // folder can't be listed.
  if (fs::exists(path)) return path;
  fs::path p(path);
  std::error_code ec;
  std::string want = Lower(p.filename().string());
  for (const auto& e : fs::directory_iterator(p.parent_path(), ec)) {
    if (Lower(e.path().filename().string()) == want) return e.path().string();
  }
  return {};
}

bool ReadPicture(const std::string& path, Picture* out) {
  if (Decode(ReadAll(path), 3, &out->width, &out->height, &out->rgb) == 0) return false;
  std::filesystem::path p(path);
  std::string alphaPath = FindNoCase((p.parent_path() / ("A_" + p.filename().string())).string());
  int w = 0, h = 0;
  // A missing, undecodable or differently sized companion does not fail the load; the picture is
  // made fully opaque instead.
  if (alphaPath.empty() || Decode(ReadAll(alphaPath), 1, &w, &h, &out->alpha) == 0 ||
      w != out->width || h != out->height) {
    out->alpha.assign(static_cast<std::size_t>(out->width) * out->height, 255);
  }
  return true;
}

bool ReadFontPreview(const std::string& path, FontPreview* out) {
  std::vector<std::uint8_t> d = ReadAll(path);
  std::size_t at = Decode(d, 1, &out->sheetWidth, &out->sheetHeight, &out->coverage);
  // After the pixels, 56 bytes are skipped and 112 records of 12 bytes follow, so 1400 bytes must
  // remain.
  if (at == 0 || at + 56 + 112 * 12 > d.size()) return false;
  at += 56;
  for (int i = 0; i < 112; ++i, at += 12) {
    out->a[i] = static_cast<std::int32_t>(U32(d, at));
    out->b[i] = U32(d, at + 4);
    out->c[i] = static_cast<std::int32_t>(U32(d, at + 8));
  }
  return true;
}

}  // namespace qv::forge
