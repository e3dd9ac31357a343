#pragma once
#include <vector>

#include "game/board/PlayScreen.h"
#include "gfx/Surface.h"
#include "math/Geometry.h"
#include "util/ByteString.h"

namespace qv {

constexpr int kTutorialPages = 16;

// Sixteen small puzzles, one a page, each played like a level with its text
// in the lower half of the screen and arrows to the next and the previous
// page. A tutorial puzzle is never declared solved; after the last page the
// player is back at the main menu.
class TutorialScreen : public PlayScreen {
 public:
  explicit TutorialScreen(GameApp& app);
  ~TutorialScreen() override;

  bool IsTaskSolved() const override { return false; }
  bool OnKey(int code, bool pressed) override;
  bool OnStylus(int x, int y, int action) override;

  // Opens the first page and places the arrows.
  void Begin();
  void NextPage();
  void PreviousPage();

  int Page() const { return page_; }
  const std::vector<ByteString>& Lines() const { return lines_; }
  const Box& NextRect() const { return nextRect_; }
  const Box& BackRect() const { return backRect_; }

 protected:
  int ColourLevel() const override { return 0; }
  void RunTick(Surface* target) override;
  void DrawAboveScene(Surface& target) override;

 private:
  bool LoadPage();
  // Which arrow a point is on: 1 next, -1 back (from the second page on),
  // 0 none.
  int ArrowAt(int x, int y) const;
  void FollowArrow(int arrow);
  void DrawText(Surface& target) const;

  int page_ = 0;
  std::vector<ByteString> lines_;
  Surface nextImage_;
  Box nextRect_;
  Box backRect_;
};

}  // namespace qv
