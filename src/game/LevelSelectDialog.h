#pragma once
#include <memory>

#include "ui/Dialog.h"
#include "ui/ListBox.h"
#include "ui/PushButton.h"

namespace qv {

struct Options;

constexpr int kLevelRowCount = 81;

// The list of the 71 shipped levels and the player's ten slots, each row
// labelled with its number and, a tick at a time, the puzzle's title. Rows
// not open yet are greyed; solved levels carry a mark. Select sends the
// application command 17 with the row, Cancel command 18.
class LevelSelectDialog : public Dialog {
 public:
  explicit LevelSelectDialog(Screen* parent);
  ~LevelSelectDialog() override;

  void SetRect(int x, int y, int w, int h) override;
  void Draw() override;
  int OnCommand(Screen* sender, int code, int value, int extra) override;

  // One row per puzzle number, labels only; the titles follow in Draw.
  void Fill(const Options& options);
  // Whether there is a puzzle to start: every shipped level, a player's slot
  // only when its file can be read.
  bool IsLevelAvailable(int number) const;
  // Greyed: not open yet by the progress, or an empty slot.
  bool IsLevelLocked(int number) const;

  ListBox& List() const { return *list_; }
  int TitlesLoaded() const { return titlesLoaded_; }

 private:
  void LoadNextTitle();

  std::unique_ptr<ListBox> list_;
  std::unique_ptr<PushButton> select_;
  std::unique_ptr<PushButton> cancel_;
  const Options* options_ = nullptr;
  int titlesLoaded_ = kLevelRowCount;
};

// The row label of a puzzle number: "NN. " for a level, "My NN. " for a slot.
ByteString LevelLabel(int number);
// The first line of a puzzle's text.
ByteString FirstLine(const char* text);

}  // namespace qv
