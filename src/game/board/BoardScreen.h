#pragma once
#include <cstdint>
#include <memory>

#include "game/Placement.h"
#include "game/board/BoardCommands.h"
#include "gfx/Surface.h"
#include "math/Fixed.h"
#include "ui/Screen.h"

namespace qv {

class BoardButtons;
class GameApp;
class GameObject;
class GoalDialog;
class IconGrid;
class LoopRope;
class MessageBox;
class Rope;
class UserPuzzleDialog;
class World;
struct PartsBin;

// The page on which a puzzle is built and run. The player moves a cursor with
// the arrows or the stylus, carries parts with Enter or by dragging, ties
// ropes and belts hook by hook, opens the tool popups with Choose or a tap,
// and starts and stops the simulation with Start; every run stops back to
// exactly the state it started from. The editor is this class in mode 1; the
// play screen derives from it in mode 2.
//
// The world belongs to the application's scene and is replaced whole by a
// stop or a load, so the board never keeps a pointer into it across one:
// held and hovered are cleared (and a carried new part discarded) whenever
// that happens.
class BoardScreen : public Screen {
 public:
  BoardScreen(GameApp& app, int mode);
  ~BoardScreen() override;

  void Interrupt() override {}
  void Draw() override;
  bool OnKey(int code, bool pressed) override;
  bool OnStylus(int x, int y, int action) override;
  int OnCommand(Screen* sender, int code, int value, int extra) override;

  // Play mode: every goal that is set is met.
  virtual bool IsTaskSolved() const;
  virtual void OpenObjectMenu();
  virtual void OpenPartsWindow();

  // A tool command (code 2): a part kind to take up, or a tool value acting
  // on the target object. Save and load act on path when there is one, else
  // open their dialog. Returns the load's result for a load with a path.
  virtual int OnTool(int value, const char* path);

  int Mode() const { return mode_; }
  bool IsRunning() const;
  int CursorX() const { return cursorX_; }
  int CursorY() const { return cursorY_; }
  GameObject* Held() const { return held_; }
  GameObject* Hovered() const { return hovered_; }
  // Whether the held object is a part not placed in the world yet.
  bool HoldsNewPart() const { return newPart_ != nullptr; }
  // Whether the held object, where it is now, may not be placed.
  bool HeldOverlaps() const;
  // The object under a screen point: the held one first, then world order.
  GameObject* ObjectAt(int x, int y) const;

  IconGrid* ObjectMenuPopup() const { return objectMenu_.get(); }
  IconGrid* PartsWindowPopup() const { return partsWindow_.get(); }
  GoalDialog* GoalWindow() const { return goalWindow_.get(); }
  UserPuzzleDialog* FileDialog() const { return fileDialog_.get(); }
  MessageBox* ExitBox() const { return exitBox_.get(); }
  BoardButtons& Buttons() const { return *buttons_; }

 protected:
  World& GetWorld() const;
  GameApp& App() const { return app_; }
  // The play screen's parts bin: the kinds the parts window offers, and
  // where discarded parts go back to. The editor has none.
  virtual const PartsBin* Bin() const { return nullptr; }
  virtual void ReturnToBin(int /*kind*/) {}
  // Loads a puzzle file into the scene; a file that cannot be read whole
  // leaves the puzzle as it was.
  virtual bool LoadPuzzleFile(const char* path);
  // The world was replaced: forget every pointer into the old one.
  void ForgetWorld();
  // The object the tools act on: the held one, else the one under the cursor.
  GameObject* Target() const;
  // Puts the held object down for good before something else happens:
  // returns it when it stays in the world, null when it was discarded.
  GameObject* SettleHeld();
  // Closes the object menu and the parts window.
  void ClosePopups();
  // A popup, dialog or box of the board is up and keeps input from it.
  virtual bool HasOverlay() const;

  // One tick of a run: steps the world and draws it.
  virtual void RunTick(Surface* target);
  // The colour the board is cleared to while nothing runs.
  virtual void StillBackground(std::uint8_t* r, std::uint8_t* g, std::uint8_t* b) const;
  // Drawn over the still scene, under the cursor and the held part.
  virtual void DrawAboveScene(Surface& /*target*/) {}
  // A run was stopped by the player and the world is back at its snapshot.
  virtual void OnRunStopped() {}

 private:
  // Input.
  void MoveCursorByKey(int code);
  void EnterKey();
  void StartKey();
  void StylusPress(int x, int y);
  void StylusMove(int x, int y);
  void StylusRelease(int x, int y);
  void SetCursor(int x, int y);
  void TakeGrab(const GameObject& object);

  // The held object.
  void Hold(GameObject* object);
  void PickUp(GameObject* object);
  void PlaceHeld();
  bool AddHeldToWorld();
  void DiscardNewPart();
  void TakeNewPart(int kind);
  void DeleteObject(GameObject* object);
  // The object is about to be deleted: no pointer of the board keeps it.
  void ForgetObject(const GameObject* object);
  void RemoveTiedTo(const GameObject* object);
  bool InWorld(const GameObject* object) const;
  bool IsTie(const GameObject* object) const;
  bool IsFinishedTie(const GameObject* object) const;

  // Ropes and belts.
  void TieStep();
  void RopeStep(Rope& rope);
  void BeltStep(LoopRope& belt);
  bool NextTieHook(bool finished, GameObject** object, int* hook);
  void FinishTie();
  bool TieIsOpen() const;
  bool TieInReach() const;
  bool FindHookUnderCursor(GameObject** object, int* hook) const;
  bool TieTakes(const GameObject& object, int hook, int mode) const;

  // Commands.
  void CloseSender(Screen* sender);
  void OpenGoalDialog();
  void OpenFileDialog(bool saveMode);
  void ApplyGoal();
  void AskExit();
  void Exit();
  bool SavePuzzleFile(const char* path);
  template <class Page>
  void Retire(std::unique_ptr<Page>& page);

  // Drawing.
  void UpdateButtons();
  void DrawStill(Surface& target);
  void DrawMarks(Surface& target, const GameObject& object) const;
  void DrawOverlays(Surface& target);
  void DrawTieOverlay(Surface& target);
  void DrawHeldOverlay(Surface& target);
  void DrawImage(Surface& target, const Surface& image, int x, int y) const;

  GameApp& app_;
  int lastDirection_ = 0;
  Fixed cursorSpeed_;
  int cursorStep_ = 1;
  std::unique_ptr<GoalDialog> goalWindow_;
  std::unique_ptr<UserPuzzleDialog> fileDialog_;
  std::unique_ptr<MessageBox> exitBox_;
  GameObject* held_ = nullptr;
  // Owns the held object while it is not in the world.
  std::unique_ptr<GameObject> newPart_;
  GameObject* hovered_ = nullptr;
  int cursorX_ = 0;
  int cursorY_ = 0;
  int grabX_ = 0;
  int grabY_ = 0;
  int pressX_ = 0;
  int pressY_ = 0;
  bool dragging_ = false;
  // The last press went to tying a rope or belt: its release is spent.
  bool pressTied_ = false;
  std::unique_ptr<IconGrid> objectMenu_;
  std::unique_ptr<IconGrid> partsWindow_;
  std::unique_ptr<BoardButtons> buttons_;
  int mode_;
  Surface cursorImage_;
  Surface ropeCursorImage_;
  Surface beltCursorImage_;
  Surface lockImage_;
  Surface targetImage_;
};

}  // namespace qv
