/*
 * Shows a row for every puzzle number, first with bare labels, then fills in one title per draw.
 * Row r holds puzzle r + 1. Until Fill stores the options, titlesLoaded_ stays at the row count
 * and no titles load. Select and Cancel report to the parent through Send.
 */
#include "game/LevelSelectDialog.h"

#include <string>

#include "game/GameApp.h"
#include "game/Options.h"
#include "game/Progress.h"
#include "gfx/Surface.h"
#include "puzzle/Puzzle.h"
#include "ui/UiResources.h"

namespace qv {
namespace {

PushButton* MakeButton(std::unique_ptr<PushButton>& slot, Screen* parent, int id,
                       const char* label) {
  slot = std::make_unique<PushButton>(parent);
  slot->SetId(id);
  slot->SetText(label);
  return slot.get();
}

bool IsSolved(int number, const Options& options) {
  return number >= kFirstLevel && number <= kLastLevel && number <= options.highestLevel;
}

}  // namespace

ByteString LevelLabel(int number) {
  ByteString label;
  if (number >= kFirstUserSlot) {
    // Slots are numbered from the last shipped level, so number kLastLevel + 1 shows "My 01. ".
    // Padding to two digits turns level 7 into "07. ".
    label.Format("My %02d. ", number - kLastLevel);
  } else {
    label.Format("%02d. ", number);
  }
  return label;
}

ByteString FirstLine(const char* text) {
  if (text == nullptr) return ByteString();
  const std::string whole(text);
  // With no line break, find_first_of gives npos and substr takes the whole text; "Gears\r\nmore"
  // gives "Gears".
  return ByteString(whole.substr(0, whole.find_first_of("\r\n")).c_str());
}

LevelSelectDialog::LevelSelectDialog(Screen* parent) : Dialog(parent, false) {
  list_ = std::make_unique<ListBox>(this);
  MakeButton(select_, this, 1, " Select ");
  MakeButton(cancel_, this, 2, " Cancel ");
}

LevelSelectDialog::~LevelSelectDialog() = default;

void LevelSelectDialog::SetRect(int x, int y, int w, int h) {
  Dialog::SetRect(x, y, w, h);
  const int b = ButtonHeight();
  const int m = MenuFont().LineHeight();
  // The list starts two menu lines down, below the title Draw writes, and stops two button heights
  // above the bottom to leave room for the buttons.
  list_->SetRect(x + 5, y + 2 * m, w - 10, h - 2 * b - 2 * m);
  select_->SetRect(x + b / 2, y + h - b - b / 2, 0, 0);
  cancel_->SetPosition(x + w - b / 2, y + h - b - b / 2);
}

void LevelSelectDialog::Fill(const Options& options) {
  options_ = &options;
  for (int number = 1; number <= kLevelRowCount; ++number) {
    list_->AddItem(LevelLabel(number).Text(), IsSolved(number, options), IsLevelLocked(number));
  }
  titlesLoaded_ = 0;
}

bool LevelSelectDialog::IsLevelAvailable(int number) const {
  if (number >= kFirstLevel && number <= kLastLevel) return true;
  return options_ != nullptr && number >= kFirstUserSlot && number <= kLastUserSlot &&
         IsPuzzleOpen(number, *options_);
}

bool LevelSelectDialog::IsLevelLocked(int number) const {
  return options_ == nullptr || !IsPuzzleOpen(number, *options_);
}

void LevelSelectDialog::Draw() {
  if (!visible_) return;
  Dialog::Draw();
  if (Surface* target = BackBuffer()) {
    const Font& font = MenuFont();
    const char* title = "Select level";
    font.DrawText(*target, rect_.x.ToInt() + (rect_.w.ToInt() - font.TextWidth(title)) / 2,
                  rect_.y.ToInt() + 5, title, 255, 255, 255, kTextShadowed, 255, nullptr);
  }
  LoadNextTitle();
}

// One file per tick, so opening the list never waits on the disk.
void LevelSelectDialog::LoadNextTitle() {
  if (titlesLoaded_ >= kLevelRowCount || options_ == nullptr) return;
  const int number = titlesLoaded_ + 1;
  ByteString text;
  // An unreadable file leaves the row with its bare label, and the counter still moves on, so that
  // file is never retried.
  if (ReadPuzzleText(PuzzlePath(number).CStr(), &text)) {
    list_->SetItem(titlesLoaded_, (LevelLabel(number) + FirstLine(text.CStr())).Text(),
                   IsSolved(number, *options_));
  }
  ++titlesLoaded_;
}

// Sending closes this dialog: nothing is touched after it.
int LevelSelectDialog::OnCommand(Screen*, int code, int value, int) {
  // Only button releases with id 1 (Select) or 2 (Cancel) are claimed.
  if (code != kCommandButtonUp || (value != 1 && value != 2)) return 0;
  if (value == 2) {
    Send(nullptr, kCommandCancelLevel, 0, 0);
  } else if (const int row = list_->Selected(); IsLevelAvailable(row + 1)) {
    Send(nullptr, kCommandStartLevel, row, 0);
  }
  return 1;
}

}  // namespace qv
