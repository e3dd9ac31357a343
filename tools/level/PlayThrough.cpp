/*
 * Plays a level through the real application using only stylus taps and drags, then checks that
 * the run ends the way the level requires. Player owns one GameApp and starts it once, so a
 * campaign can share it across several runs. PlayThroughRun first loads the solution from the
 * input bytes and collects its free parts. It then opens the level, places every part that is not
 * a rope or belt, ties the ropes and belts to the parts already on the board, and presses Start.
 * It waits for the congratulation and then checks Replay. Each step reports a failure through
 * Fail, which fills the shared result and returns false.
 */
#include "PlayThrough.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "Commands.h"
#include "Probe.h"
#include "game/GameApp.h"
#include "game/Hands.h"
#include "game/Options.h"
#include "game/Placement.h"
#include "game/Progress.h"
#include "game/TextPages.h"
#include "game/board/BoardButtons.h"
#include "game/board/BoardCommands.h"
#include "game/board/IconGrid.h"
#include "game/board/PlayScreen.h"
#include "game/board/ToolPopups.h"
#include "game/board/TutorialScreen.h"
#include "gfx/PngWriter.h"
#include "math/Geometry.h"
#include "physics/GameObject.h"
#include "physics/TiedLine.h"
#include "physics/World.h"
#include "puzzle/Puzzle.h"
#include "puzzle/TaskCheck.h"
#include "ui/GameKeys.h"
#include "ui/MessageBox.h"
#include "ui/PushButton.h"
#include "ui/Screen.h"
#include "util/Folders.h"
#include "util/MemoryStream.h"

namespace qv::level {
namespace {

// Ticks from a fresh application to its main menu: the loading screen hands
// over within these.
constexpr int kTicksToMenu = 40;

struct Point {
  int x = 0;
  int y = 0;
};

// Rounds the centre of a box to whole units; the run taps here for buttons, arrows and dialog
// controls.
Point Middle(const Box& box) {
  return {(box.x + box.w / 2).ToInt(), (box.y + box.h / 2).ToInt()};
}

int Px(Fixed world) {
  return WorldToPixel(world);
}

// Compares corners after converting them to pixels, so a game object matches a solution object
// whose fixed-point position differs by less than a pixel. Kind and orientation must match as
// well.
bool SameSpot(const GameObject& a, const GameObject& b) {
  const Box ba = a.GetBox(), bb = b.GetBox();
  return a.GetKind() == b.GetKind() && Px(ba.x) == Px(bb.x) && Px(ba.y) == Px(bb.y) &&
         a.GetOrientation() == b.GetOrientation();
}

// Names a part by its kind and its pixel corner; used only in failure messages.
std::string PartName(const GameObject& part) {
  const Box b = part.GetBox();
  return "the part of kind " + std::to_string(part.GetKind()) + " at pixel (" +
         std::to_string(Px(b.x)) + ", " + std::to_string(Px(b.y)) + ")";
}

// The application and the steps a player's stylus takes on it.
class Player {
 public:
  // The application is only created here; Init starts it.
  Player() : app_(std::make_unique<GameApp>()) {}

  GameApp& App() { return *app_; }
  // Calling Init again after a successful start does nothing and returns true, which lets a
  // campaign reuse one running application. The start counts only if the main menu exists after
  // kTicksToMenu ticks.
  bool Init() {
    if (started_) return true;
    if (!app_->Init(kScreenWidth, kScreenHeight)) return false;
    Tick(kTicksToMenu);
    started_ = app_->GetMainMenu() != nullptr;
    return started_;
  }
  // Stops early once the application asks to quit, so a count is an upper bound.
  void Tick(int count = 1) {
    for (int i = 0; i < count && !app_->QuitRequested(); ++i) app_->Tick();
  }
  void Tap(Point p) { TapAt(*app_, p.x, p.y); }
  // Sends a press, a move to the midpoint, a move to the end and a release. For example, from (10,
  // 20) to (30, 40) it moves through (20, 30) first.
  void Drag(Point from, Point to) {
    app_->OnStylus(from.x, from.y, kStylusPress);
    app_->OnStylus((from.x + to.x) / 2, (from.y + to.y) / 2, kStylusMove);
    app_->OnStylus(to.x, to.y, kStylusMove);
    app_->OnStylus(to.x, to.y, kStylusRelease);
  }
  // Taps the icon of a popup that sends this command.
  bool TapItem(const IconGrid* popup, int command) { return TapPopupItem(*app_, popup, command); }

 private:
  std::unique_ptr<GameApp> app_;
  bool started_ = false;
};

// Holds references to the caller's input, result and player, so all three must outlive the run.
// One object plays one level once.
class PlayThroughRun {
 public:
  // fromNextLevel: the level is reached by the previous level's
  // congratulation instead of being started from the level selection.
  PlayThroughRun(const LevelInput& input, std::string path, Player& player, bool fromNextLevel,
                 PlayThroughResult* result)
      : input_(input),
        path_(std::move(path)),
        result_(*result),
        player_(player),
        fromNextLevel_(fromNextLevel) {}

  // Ropes and belts are tied only after every other part is placed. TieLine finds each end's
  // object on the board through FindInGame, so those objects must already be there.
  bool Run() {
    if (!LoadSolution() || !player_.Init()) return Fail("the game does not start");
    if (!Open()) return false;
    for (GameObject* part : freeParts_) {
      if (AsTiedLine(part) == nullptr && !PlacePart(*part)) return false;
    }
    for (GameObject* part : freeParts_) {
      if (AsTiedLine(part) != nullptr && !TieLine(*part)) return false;
    }
    return RunToTheEnd();
  }

 private:
  // Keeps only the latest reason, and returning false lets callers write return Fail(...).
  bool Fail(const std::string& why) {
    result_.failure = why;
    return false;
  }

  // The pointers in freeParts_ point into solution_'s world and stay valid for as long as
  // solution_ lives. Removed objects and non-free objects are skipped.
  bool LoadSolution() {
    solution_ = std::make_unique<Puzzle>();
    MemoryStream in(input_.bytes);
    if (!solution_->LoadFrom(in)) return false;
    const World& world = solution_->GetWorld();
    for (int i = 0; i < world.Count(); ++i) {
      GameObject* o = world.At(i);
      if (o != nullptr && !o->IsRemoved() && IsFreePart(*o)) freeParts_.push_back(o);
    }
    return true;
  }

  // Starts the puzzle as the player reaches it: a level from the level
  // selection's command, a tutorial page by the tutorial's next arrows.
  bool Open() {
    GameApp& app = player_.App();
    // A tutorial page is numbered by the digits after "tutor" in its name, and its page index is
    // that number minus one. For example, tutor3 takes two taps on the next arrow to reach page
    // index 2.
    if (input_.tutorial) {
      app.OnCommand(nullptr, kCommandLearn, 0, 0);
      player_.Tick();
      TutorialScreen* tutorial = app.GetTutorial();
      if (tutorial == nullptr) return Fail("Learn does not open the tutorial");
      int number = 0;
      std::sscanf(input_.name.c_str(), "tutor%d", &number);
      for (int page = 1; page < number; ++page) {
        player_.Tap(Middle(tutorial->NextRect()));
        player_.Tick();
      }
      if (tutorial->Page() != number - 1) return Fail("the next arrow does not reach the page");
      board_ = tutorial;
    } else {
      // A level is entered in one of three ways: from the previous congratulation in a campaign,
      // by number for a shipped level, or as an opened file otherwise.
      if (fromNextLevel_) {
        if (!TapNextLevel()) return false;
      } else if (input_.shipped && input_.levelNumber > 0) {
        app.StartPuzzle(input_.levelNumber);
      } else {
        app.StartPuzzleFile(kOpenedFileNumber, path_.c_str());
      }
      player_.Tick();
      board_ = app.GetPlayScreen();
      if (board_ == nullptr) return Fail("the level does not open in the play screen");
      TaskDialog* task = app.GetTaskDialog();
      if (task == nullptr) return Fail("no task dialog comes");
      // The level counts as open only when the task dialog's Ok has been tapped and the dialog is
      // gone one tick later.
      player_.Tap(Middle(task->OkButton().GetRect()));
      player_.Tick();
      if (app.GetTaskDialog() != nullptr) return Fail("the task dialog's Ok does not close it");
    }
    return true;
  }

  // CurrentLevel is checked right after the tap, with no tick in between; Open ticks afterwards.
  bool TapNextLevel() {
    GameApp& app = player_.App();
    const PlayScreen* previous = app.GetPlayScreen();
    MessageBox* box = previous != nullptr ? previous->CongratsBox() : nullptr;
    if (box == nullptr || std::string(box->YesButton().Label()) != "Next Level") {
      return Fail("the previous level's congratulation offers no \"Next Level\"");
    }
    player_.Tap(Middle(box->YesButton().GetRect()));
    if (app.CurrentLevel() != input_.levelNumber) {
      return Fail("\"Next Level\" opens level " + std::to_string(app.CurrentLevel()));
    }
    return true;
  }

  World& GameWorld() { return player_.App().GetScene().GetWorld(); }
  BoardArea Area() const { return GameBoardArea(); }

  // Only tutorial screens have arrows. The back arrow counts only from page index 1 on.
  bool OnArrow(Point p) const {
    auto* tutorial = dynamic_cast<TutorialScreen*>(board_);
    if (tutorial == nullptr) return false;
    return BoxHolds(tutorial->NextRect(), p.x, p.y) ||
           (tutorial->Page() > 0 && BoxHolds(tutorial->BackRect(), p.x, p.y));
  }

  // A spot of empty board (no object, no arrow) away from a box.
  bool EmptySpot(const Box& away, Point* spot) const {
    // Scans the board above the button strip on a 6-pixel grid that starts 8 pixels in from the
    // edges. It skips points on objects or arrows and points within 24 pixels of the away box's
    // corner on both axes. For example, with that corner at (40, 40), the first grid point (8, 8)
    // is 32 pixels away on each axis, so it is used.
    const BoardArea area = Area();
    for (int y = 8; y < area.stripTop - 8; y += 6) {
      for (int x = 8; x < area.width - 8; x += 6) {
        const Point p{x, y};
        if (board_->ObjectAt(x, y) != nullptr || OnArrow(p)) continue;
        if (std::abs(x - Px(away.x)) < 24 && std::abs(y - Px(away.y)) < 24) continue;
        *spot = p;
        return true;
      }
    }
    return false;
  }

  // Takes a part of this kind from the parts window opened on empty board.
  bool TakeFromBin(const GameObject& part) {
    // Tapping empty board opens the parts window, and the popup's command for a part is its kind.
    // The step succeeds only when the board then holds a new part.
    Point spot;
    if (!EmptySpot(part.GetBox(), &spot)) return Fail("no empty board to open the parts window on");
    player_.Tap(spot);
    if (!player_.TapItem(board_->PartsWindowPopup(), part.GetKind())) {
      return Fail("the parts window offers no " + PartName(part));
    }
    if (board_->Held() == nullptr || !board_->HoldsNewPart()) {
      return Fail("taking " + PartName(part) + " from the parts window holds nothing");
    }
    return true;
  }

  // A point of the held part that the stylus grabs it by, which after the
  // move lands off the tutorial's arrows.
  bool GrabPoint(const GameObject& held, int dx, int dy, Point* grab) const {
    // Scans the held part's pixels row by row. A pixel is used only if the board reports that very
    // part there, the pixel and its destination after (dx, dy) are both on screen, and neither
    // lies on an arrow.
    const Box b = held.GetBox();
    for (int y = Px(b.y); y < Px(b.y + b.h); ++y) {
      for (int x = Px(b.x); x < Px(b.x + b.w); ++x) {
        if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) continue;
        const Point to{x + dx, y + dy};
        if (to.x < 0 || to.y < 0 || to.x >= kScreenWidth || to.y >= kScreenHeight) continue;
        if (board_->ObjectAt(x, y) != &held || OnArrow({x, y}) || OnArrow(to)) continue;
        *grab = {x, y};
        return true;
      }
    }
    return false;
  }

  // Drags a part (held or on the board) so its corner lands at the target's.
  bool DragTo(GameObject& part, const GameObject& target) {
    // The offset lines up the pixel corners. When it is zero and the part is already on the board,
    // no drag is needed, but a newly held part still needs one to be put down.
    const int dx = Px(target.GetBox().x) - Px(part.GetBox().x);
    const int dy = Px(target.GetBox().y) - Px(part.GetBox().y);
    if (dx == 0 && dy == 0 && !board_->HoldsNewPart()) return true;
    Point grab;
    if (!GrabPoint(part, dx, dy, &grab)) {
      return Fail("no point of " + PartName(part) + " to drag it to " + PartName(target) + " by");
    }
    player_.Drag(grab, {grab.x + dx, grab.y + dy});
    return true;
  }

  // The game's object that stands where the solution has this one.
  GameObject* FindInGame(const GameObject& solutionPart) {
    // Returns the first live object that matches by kind, pixel corner and orientation, or null.
    World& world = GameWorld();
    for (int i = 0; i < world.Count(); ++i) {
      GameObject* o = world.At(i);
      if (o != nullptr && !o->IsRemoved() && SameSpot(*o, solutionPart)) return o;
    }
    return nullptr;
  }

  // Explains a failure against the solution's world, not the game's. Being off the board is
  // reported before any overlap.
  std::string WhyNotPlaced(const GameObject& part) {
    if (!IsInsideBoard(part, Area())) return "it is outside the screen or under the button strip";
    if (const GameObject* other = FindOverlap(solution_->GetWorld(), part)) {
      return "it overlaps " + PartName(*other);
    }
    return "the board does not put it down there";
  }

  // Drags the held new part by (dx, dy); true when the board put it down.
  bool DropHeldBy(int dx, int dy) {
    // The drop counts only if the board holds nothing after the release.
    GameObject* held = board_->Held();
    Point grab;
    if (held == nullptr || !GrabPoint(*held, dx, dy, &grab)) return false;
    player_.Drag(grab, {grab.x + dx, grab.y + dy});
    return board_->Held() == nullptr;
  }

  // Puts the held new part down: at the target's corner when it fits there
  // as it is, else on the first free spot of the board, to be turned there.
  bool PutDown(const GameObject& target) {
    // If the part does not fit at the target corner as it is, PutDown tries board points on an
    // 8-pixel grid above the strip. Before each try it reads the held part's position again, so
    // each offset aims at the grid point from wherever the last drag left the part.
    const GameObject& held = *board_->Held();
    const int x0 = Px(held.GetBox().x), y0 = Px(held.GetBox().y);
    if (DropHeldBy(Px(target.GetBox().x) - x0, Px(target.GetBox().y) - y0)) return true;
    const BoardArea area = Area();
    for (int y = 0; y < area.stripTop; y += 8) {
      for (int x = 0; x < area.width; x += 8) {
        const GameObject* now = board_->Held();
        if (DropHeldBy(x - Px(now->GetBox().x), y - Px(now->GetBox().y))) return true;
      }
    }
    return false;
  }

  // After the put-down, each round finds the nearest unsettled placed part of the kind. If its
  // orientation matches, the part is dragged to the target; otherwise it is turned once through
  // its menu. The loop allows one round more than the orientation count. For example, with a count
  // of 4, going from orientation 0 to 3 takes three turns and matches in the fourth round.
  bool PlacePart(const GameObject& target) {
    if (!TakeFromBin(target)) return false;
    if (!PutDown(target)) {
      return Fail("placing " + PartName(target) + ": " + WhyNotPlaced(target) +
                  ", and no free spot takes it to be turned");
    }
    for (int turn = 0; turn <= target.GetOrientationCount(); ++turn) {
      GameObject* placed = PlacedNear(target);
      if (placed == nullptr)
        return Fail("placing " + PartName(target) + ": it is not on the board");
      if (placed->GetOrientation() == target.GetOrientation()) {
        if (!DragTo(*placed, target)) return false;
        GameObject* done = FindInGame(target);
        if (done == nullptr || board_->Held() != nullptr) {
          return Fail("placing " + PartName(target) + ": " + WhyNotPlaced(target));
        }
        // Settled parts are skipped by PlacedNear, so a later part of the same kind is matched to
        // the next new copy instead of this one.
        settled_.push_back(done);
        ++result_.parts;
        return true;
      }
      if (!Rotate(*placed)) return Fail("turning " + PartName(target) + " through its menu fails");
    }
    return Fail("turning " + PartName(target) + " never reaches orientation " +
                std::to_string(target.GetOrientation()));
  }

  // The placed part of the target's kind nearest the target's corner that is
  // not already one of the solution's.
  GameObject* PlacedNear(const GameObject& target) {
    // Measures distance as the Manhattan distance in pixels between corners. Locked objects are
    // ignored. When two parts are equally near, the one found first wins, because the comparison
    // is strict.
    World& world = GameWorld();
    GameObject* best = nullptr;
    int bestDistance = 0;
    for (int i = 0; i < world.Count(); ++i) {
      GameObject* o = world.At(i);
      if (o == nullptr || o->IsRemoved() || o->GetKind() != target.GetKind() || o->IsLocked())
        continue;
      if (IsSettled(*o)) continue;
      const int d = std::abs(Px(o->GetBox().x) - Px(target.GetBox().x)) +
                    std::abs(Px(o->GetBox().y) - Px(target.GetBox().y));
      if (best == nullptr || d < bestDistance) {
        best = o;
        bestDistance = d;
      }
    }
    return best;
  }
  bool IsSettled(const GameObject& o) const {
    for (const GameObject* s : settled_) {
      if (s == &o) return true;
    }
    return false;
  }

  // The tap goes on the first pixel of the part's box that the board reports as this part and that
  // is off the arrows. Success is judged only by the orientation changing.
  bool Rotate(GameObject& placed) {
    const Box b = placed.GetBox();
    Point p{-1, -1};
    for (int y = Px(b.y); y < Px(b.y + b.h) && p.x < 0; ++y) {
      for (int x = Px(b.x); x < Px(b.x + b.w); ++x) {
        if (board_->ObjectAt(x, y) == &placed && !OnArrow({x, y})) {
          p = {x, y};
          break;
        }
      }
    }
    if (p.x < 0) return false;
    const int before = placed.GetOrientation();
    player_.Tap(p);
    if (!player_.TapItem(board_->ObjectMenuPopup(), kToolRotate)) return false;
    return placed.GetOrientation() != before;
  }

  // Every end's object must already be on the board. The hooks are then clicked in the solution's
  // order.
  bool TieLine(const GameObject& solutionLine) {
    const TiedLine& line = *AsTiedLine(&solutionLine);
    const bool rope = solutionLine.GetKind() == kKindRope;
    std::vector<HookRef> wanted;
    for (int k = 0; k < line.EndCount(); ++k) {
      GameObject* object = FindInGame(*line.End(k)->object);
      if (object == nullptr) {
        return Fail("the rope's end " + std::to_string(k) + " is on " +
                    PartName(*line.End(k)->object) + ", which is not on the board");
      }
      wanted.push_back(HookRef{object, line.End(k)->hook});
    }
    if (!TakeFromBin(solutionLine)) return false;
    std::vector<HookRef> tied;
    for (std::size_t k = 0; k < wanted.size(); ++k) {
      // The choices are asked for given the ends tied so far. A choice is used only if its hook is
      // exactly the wanted one; if several match, the last is taken.
      const std::vector<HookChoice> choices =
          rope ? RopeChoices(GameWorld(), tied, Area()) : BeltChoices(GameWorld(), tied, Area());
      const HookChoice* choice = nullptr;
      for (const HookChoice& c : choices) {
        if (c.hook == wanted[k]) choice = &c;
      }
      const std::string end = "end " + std::to_string(k) + " of the " + (rope ? "rope" : "belt") +
                              " (hook " + std::to_string(wanted[k].hook) + " of " +
                              PartName(*wanted[k].object) + ")";
      if (choice == nullptr) return Fail(end + " cannot be clicked: no spot takes it alone");
      const TiedLine* held = AsTiedLine(board_->Held());
      // Each click before the last must add exactly one end to the held line. The last click must
      // leave nothing held, because that finishes the line.
      const int before = held != nullptr ? held->EndCount() : -1;
      player_.Tap({choice->spotX, choice->spotY});
      held = AsTiedLine(board_->Held());
      const bool last = k + 1 == wanted.size();
      if (!last && (held == nullptr || held->EndCount() != before + 1)) {
        return Fail("clicking " + end + " does not tie it");
      }
      if (last && board_->Held() != nullptr) return Fail("clicking " + end + " does not finish it");
      tied.push_back(wanted[k]);
    }
    // A rope or belt counts both as a tie and as a placed part.
    ++result_.ties;
    ++result_.parts;
    return true;
  }

  bool RunToTheEnd() {
    // Requires that nothing is held and every bin count is zero, which proves that each part of
    // the bin was laid out.
    if (board_->Held() != nullptr) return Fail("a part is still held before the start");
    for (int kind = 0; kind < kKindCount; ++kind) {
      if (board_->GetBin().counts[kind] != 0) {
        return Fail("the bin still counts " + std::to_string(board_->GetBin().counts[kind]) +
                    " of kind " + std::to_string(kind) + " with the solution laid out");
      }
    }
    if (!Shot("laid")) return false;
    player_.Tap(Middle(board_->Buttons().StartButton().GetRect()));
    if (!board_->IsRunning()) return Fail("\"Start puzzle\" does not start the run");
    // A tutorial page only has to meet its task in time.
    result_.limit = input_.limit + (input_.tutorial ? 0 : kSolveDelay + 1);
    if (!WaitForTheEnd(&result_.ticks)) {
      return Fail(input_.tutorial ? "the task is not met within the tick limit"
                                  : "no congratulation within the tick limit plus 61");
    }
    if (!Shot("solved")) return false;
    // Tutorials have no congratulation, so they end without Replay.
    return input_.tutorial || Replay();
  }

  // The screen as the player sees it, drawn by one more tick (the board is
  // either not running yet or stopped), as NAME-WHAT.png at twice the size.
  bool Shot(const char* what) {
    // With no shots folder, no picture is taken and no extra tick is spent.
    if (result_.shotsFolder.empty()) return true;
    player_.Tick();
    const Surface* screen = player_.App().BackBufferSurface();
    const std::string file = result_.shotsFolder + "/" + input_.name + "-" + what + ".png";
    if (screen == nullptr || !WritePng(*screen, file.c_str(), 2)) {
      return Fail("cannot write " + file);
    }
    return true;
  }

  // Replay runs the same solution from the same start, so it is
  // congratulated at the same tick.
  bool Replay() {
    // The congratulation's No button is the Replay control. The replay must have removed the box
    // and be running right after the tap, and it must end at exactly the tick of the first run.
    MessageBox* box = board_->CongratsBox();
    player_.Tap(Middle(box->NoButton().GetRect()));
    if (board_->CongratsBox() != nullptr || !board_->IsRunning()) {
      return Fail("the congratulation's Replay does not run the puzzle again");
    }
    if (!WaitForTheEnd(&result_.replayTicks) || result_.replayTicks != result_.ticks) {
      return Fail("Replay is not congratulated at tick " + std::to_string(result_.ticks));
    }
    return true;
  }

  bool WaitForTheEnd(int* ticks) {
    GameApp& app = player_.App();
    // Ticks are counted from 1 up to result_.limit. The wait ends early with false once the shown
    // screen is no longer this board.
    for (int tick = 1; tick <= result_.limit; ++tick) {
      player_.Tick();
      if (input_.tutorial ? IsTaskSolved(GameWorld()) : board_->CongratsBox() != nullptr) {
        *ticks = tick;
        return true;
      }
      if (app.GetPlayScreen() != board_ && app.GetTutorial() != board_) return false;
    }
    return false;
  }

  const LevelInput& input_;
  std::string path_;
  PlayThroughResult& result_;
  std::unique_ptr<Puzzle> solution_;
  std::vector<GameObject*> freeParts_;
  std::vector<const GameObject*> settled_;
  Player& player_;
  bool fromNextLevel_ = false;
  PlayScreen* board_ = nullptr;
};

}  // namespace

// If the input cannot be read, the failure comes back without any game being started. The inner
// block destroys the application before the user folder override is cleared.
PlayThroughResult PlayThrough(const std::string& path, const std::string& userFolder,
                              const std::string& shotsFolder) {
  PlayThroughResult result;
  result.shotsFolder = shotsFolder;
  LevelInput input;
  std::string error;
  if (!ReadLevelInput(path, &input, &error)) {
    result.failure = error;
    return result;
  }
  SetUserFolderOverride(userFolder.c_str());
  {
    Player player;
    PlayThroughRun run(input, GamePath(path), player, false, &result);
    result.ok = run.Run();
  }
  SetUserFolderOverride("");
  return result;
}

// One application plays every level. A level before kLastLevel must raise the highest reached
// level to at least its own number. The loop stops at the first failure, including one in reading
// the input, so the last result is the failed one.
std::vector<PlayThroughResult> PlayThroughCampaign(const std::vector<std::string>& paths,
                                                   const std::string& userFolder) {
  std::vector<PlayThroughResult> results;
  SetUserFolderOverride(userFolder.c_str());
  {
    Player player;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      PlayThroughResult& result = results.emplace_back();
      LevelInput input;
      if (!ReadLevelInput(paths[i], &input, &result.failure)) break;
      PlayThroughRun run(input, GamePath(paths[i]), player, i > 0, &result);
      result.ok = run.Run();
      const Options& options = player.App().GetOptions();
      if (result.ok && input.levelNumber < kLastLevel && options.highestLevel < input.levelNumber) {
        result.ok = false;
        result.failure = "solving it does not raise the progress";
      }
      if (!result.ok) break;
    }
    // The last level has nothing to go on to: "OK" returns to the menu.
    const PlayScreen* last = player.App().GetPlayScreen();
    MessageBox* box = last != nullptr ? last->CongratsBox() : nullptr;
    // The OK check runs only when the last level tried succeeded. Its tap and one tick must bring
    // back the main menu.
    if (!results.empty() && results.back().ok) {
      if (box == nullptr || std::string(box->YesButton().Label()) != "OK") {
        results.back().ok = false;
        results.back().failure = "the last level's congratulation offers no \"OK\"";
      } else {
        player.Tap(Middle(box->YesButton().GetRect()));
        player.Tick();
        if (player.App().GetMainMenu() == nullptr) {
          results.back().ok = false;
          results.back().failure = "\"OK\" after the last level does not return to the menu";
        }
      }
    }
  }
  SetUserFolderOverride("");
  return results;
}

}  // namespace qv::level
