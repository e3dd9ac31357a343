/*
 * Loads the popup icons into a fixed array in a set order: one icon per placeable part kind, in
 * kind order, then the tool pictures in table order. Each icon is a bitmap from the "Z_Icons"
 * folder plus an alpha map named "A_" followed by the same file name. Popups look icons up by slot
 * index or by their number.
 */
#include "game/IconTable.h"

#include "parts/ObjectFactory.h"
#include "util/Folders.h"

namespace qv {
namespace {

struct ToolIcon {
  const char* file;
  int number;
};

// The tools after the parts. "stretch.bmp" is loaded although no popup shows it.
constexpr ToolIcon kToolIcons[] = {
    {"save.bmp", 25},    {"load.bmp", 16},     {"stretch.bmp", 31}, {"rotate.bmp", 24},
    {"ZBucket.bmp", 34}, {"ztarget.bmp", 37},  {"zlock2.bmp", 36},  {"zlock1.bmp", 35},
    {"exit.bmp", 10},    {"ztarget2.bmp", 38},
};

// Kinds without a class have icon files but no part to place.
bool IsPlaceableKind(int kind) {
  return kind != kKindFox && kind != kKindWolf && kind != kKindMan && !IsFieldKind(kind);
}

}  // namespace

bool IconTable::Load() {
  for (int kind = 0; kind < kKindCount; ++kind) {
    if (IsPlaceableKind(kind) && !Add(IconFile(kind), IconNumber(kind))) return false;
  }
  for (const ToolIcon& tool : kToolIcons) {
    if (!Add(tool.file, tool.number)) return false;
  }
  return true;
}

const Icon* IconTable::At(int slot) const {
  return slot >= 0 && slot < count_ ? &icons_[slot] : nullptr;
}

int IconTable::FindSlot(int number) const {
  for (int i = 0; i < count_; ++i) {
    if (icons_[i].number == number) return i;
  }
  return -1;
}

bool IconTable::Add(const char* file, int number) {
  // A full table refuses the icon, which makes Load report failure.
  if (file == nullptr || count_ >= kCapacity) return false;
  const ByteString folder = ImagesFolder() + "Z_Icons\\";
  auto surface = std::make_unique<Surface>();
  if (!surface->LoadBitmap((folder + file).CStr())) return false;
  if (!surface->LoadAlpha((folder + "A_" + file).CStr())) return false;
  // count_ moves on only after both pictures have loaded, so a failed Add never leaves a
  // half-filled slot counted.
  icons_[count_].surface = std::move(surface);
  icons_[count_].number = number;
  ++count_;
  return true;
}

}  // namespace qv
