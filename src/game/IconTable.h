#pragma once
#include <memory>

#include "gfx/Surface.h"

namespace qv {

// One picture of the tool popups with the number the popups look it up by.
struct Icon {
  std::unique_ptr<Surface> surface;
  int number = -1;  // -1 until loaded
};

// The part and tool icons of the board's popups, loaded once at the end of
// the loading screen from "Z_Icons": one per placeable part kind, then the
// ten tools.
class IconTable {
 public:
  static constexpr int kCapacity = 39;

  // Loads every icon with its alpha map; false as soon as one picture or map
  // is missing, with the icons before it kept.
  bool Load();
  int Count() const { return count_; }
  // Slot i; null outside 0..Count()-1.
  const Icon* At(int slot) const;
  // The first slot holding an icon with this number, -1 when there is none.
  int FindSlot(int number) const;

 private:
  bool Add(const char* file, int number);

  Icon icons_[kCapacity];
  int count_ = 0;
};

}  // namespace qv
