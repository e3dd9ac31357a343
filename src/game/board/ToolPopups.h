#pragma once
#include "game/board/IconGrid.h"
#include "parts/ObjectFactory.h"
#include "physics/ObjectKind.h"

namespace qv {

// The play screen's parts bin: how many of each kind are left, and the range
// of kinds it was filled with (-1 when empty).
struct PartsBin {
  int counts[kKindCount] = {};
  int minKind = -1;
  int maxKind = -1;
};

// Whether a kind number has a part the player can place: 0..24 without the
// kinds that have no class and the force fields.
bool IsPlaceableKind(int kind);

// What can be done to the board's target object: rotate and delete; in the
// editor lock or unlock, goals, save and load; in play the task; exit last.
class ObjectMenu : public IconGrid {
 public:
  ObjectMenu(Screen* parent, const IconTable* icons, bool playMode, bool targetLocked);
  void Layout(int maxWidth, int maxHeight) override;

 private:
  bool playMode_;
  bool targetLocked_;
};

// The parts to place: in the editor every placeable kind, then save and
// load; with a bin only the kinds left in it with their counts, then the
// task; exit last.
class PartsWindow : public IconGrid {
 public:
  // bin null: the editor's window.
  PartsWindow(Screen* parent, const IconTable* icons, const PartsBin* bin);
  void Layout(int maxWidth, int maxHeight) override;

 private:
  ObjectFactory factory_;
  const PartsBin* bin_;
};

}  // namespace qv
