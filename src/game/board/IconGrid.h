#pragma once
#include "math/Geometry.h"
#include "ui/Screen.h"

namespace qv {

class IconTable;
class Surface;

// Size of one icon cell: a 25 x 25 icon in a 27-pixel pitch.
constexpr int kIconCell = 27;
constexpr int kIconSize = 25;
constexpr int kIconGridMaxItems = 50;
// The popup's state in which it takes keys.
constexpr int kIconGridActive = 3;

// A popup of icons in a grid that answers the board with one command: code 2
// with the chosen icon's command, or -1 when it is cancelled. It holds the
// stylus from its layout until it answers and never closes itself.
class IconGrid : public Screen {
 public:
  struct Item {
    int slot = -1;     // in the icon table
    int command = -1;  // sent when chosen
    int count = -1;    // printed on the icon; -1 none
  };

  IconGrid(Screen* parent, const IconTable* icons);
  ~IconGrid() override;

  void Draw() override;
  bool OnKey(int key, bool pressed) override;
  bool OnStylus(int x, int y, int action) override;

  // Appends the first icon of the table with this number; false (nothing
  // added) when there is none.
  bool AddItem(int iconNumber, int command, int count);
  // Sizes the grid to whole cells within maxWidth x maxHeight (0 x 0 keeps
  // the present size), centres it on the back buffer and takes the stylus.
  virtual void Layout(int maxWidth, int maxHeight);
  virtual int State() const { return state_; }

  int Columns() const { return columns_; }
  int ItemCount() const { return itemCount_; }
  const Item& ItemAt(int i) const { return items_[i]; }
  int Selected() const { return selected_; }
  // The square of item i's icon, as drawn and hit by the stylus.
  Box IconBox(int i) const;
  // The item whose icon holds the point, else -1.
  int ItemAt(int x, int y) const;

 protected:
  int layoutCount_ = 0;

 private:
  int SelectedCommand() const;
  void DrawItem(Surface& target, int i) const;

  int width_ = 150;
  int height_ = 150;
  int state_ = kIconGridActive;
  int selected_ = 0;
  Item items_[kIconGridMaxItems];
  int itemCount_ = 0;
  int columns_ = 1;
  const IconTable* icons_;
};

}  // namespace qv
