/*
 * Builds the icon lists of the board's two popup grids. The object menu's middle entries depend on
 * play versus editor mode and on whether the target is locked. The parts window lists either the
 * bin's remaining kinds with their counts or every placeable kind. Each Layout adds its items in
 * order, records the item count in layoutCount_, and only then lets IconGrid::Layout place them.
 */
#include "game/board/ToolPopups.h"

#include "game/board/BoardCommands.h"

namespace qv {

// The range test comes first, so a negative number or one at kKindCount or above never reaches
// IsFieldKind.
bool IsPlaceableKind(int kind) {
  return kind >= 0 && kind < kKindCount && kind != kKindFox && kind != kKindWolf &&
         kind != kKindMan && !IsFieldKind(kind);
}

ObjectMenu::ObjectMenu(Screen* parent, const IconTable* icons, bool playMode, bool targetLocked)
    : IconGrid(parent, icons), playMode_(playMode), targetLocked_(targetLocked) {}

void ObjectMenu::Layout(int maxWidth, int maxHeight) {
  AddItem(kIconRotate, kToolRotate, -1);
  AddItem(kIconDelete, kToolDelete, -1);
  if (playMode_) {
    AddItem(kIconTask, kToolTask, -1);
  } else {
    if (targetLocked_) {
      AddItem(kIconUnlock, kToolUnlock, -1);
    } else {
      AddItem(kIconLock, kToolLock, -1);
    }
    AddItem(kIconGoals, kToolGoals, -1);
    AddItem(kIconSave, kToolSave, -1);
    AddItem(kIconLoad, kToolLoad, -1);
  }
  AddItem(kIconExit, kToolExit, -1);
  layoutCount_ = ItemCount();
  IconGrid::Layout(maxWidth, maxHeight);
}

PartsWindow::PartsWindow(Screen* parent, const IconTable* icons, const PartsBin* bin)
    : IconGrid(parent, icons), bin_(bin) {}

void PartsWindow::Layout(int maxWidth, int maxHeight) {
  if (bin_ != nullptr) {
    // An empty bin has minKind and maxKind at -1, so the loop does not run and only the task and
    // exit items appear; the kKindCount bound keeps counts indexed inside the array.
    const int first = bin_->minKind < 0 ? 0 : bin_->minKind;
    for (int kind = first; kind <= bin_->maxKind && kind < kKindCount; ++kind) {
      if (bin_->counts[kind] > 0) AddItem(IconNumber(kind), kind, bin_->counts[kind]);
    }
    AddItem(kIconTask, kToolTask, -1);
  } else {
    // Without a bin, the kinds come from the factory's own count and are filtered by
    // IsPlaceableKind.
    for (int kind = 0; kind < factory_.KindCount(); ++kind) {
      if (IsPlaceableKind(kind)) AddItem(IconNumber(kind), kind, -1);
    }
    AddItem(kIconSave, kToolSave, -1);
    AddItem(kIconLoad, kToolLoad, -1);
  }
  AddItem(kIconExit, kToolExit, -1);
  layoutCount_ = ItemCount();
  IconGrid::Layout(maxWidth, maxHeight);
}

}  // namespace qv
