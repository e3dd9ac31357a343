/*
 * Draws three PNG pictures of one level for the report and gathers its puzzle text, the tick its
 * task is met and its parts bin. DrawLevelPictures drives one Scene in a fixed order: the loaded
 * scene with the solution in place, then the run up to the first solved tick, then the stopped
 * scene with its free parts taken out and its task objects framed. LoadPicture and MarkTaskObjects
 * supply the framing picture, and Write turns a failed PNG write into the caller's error text.
 */
#include "ReportPictures.h"

#include "Commands.h"
#include "game/Scene.h"
#include "game/SceneRenderer.h"
#include "gfx/PngWriter.h"
#include "gfx/ScreenBuffer.h"
#include "parts/ObjectFactory.h"
#include "puzzle/TaskCheck.h"
#include "util/Folders.h"

namespace qv::level {
namespace {

bool LoadPicture(const std::string& file, Surface* picture) {
  const std::string path = std::string(ImagesFolder().Text()) + file;
  // With no backslash in the name, rfind gives npos and npos + 1 wraps to 0, so "A_" goes before
  // the whole name; for Z_System\Target.bmp slash is 9 and the alpha file is
  // Z_System\A_Target.bmp.
  const std::size_t slash = file.rfind('\\') + 1;
  const std::string alpha =
      std::string(ImagesFolder().Text()) + file.substr(0, slash) + "A_" + file.substr(slash);
  if (!picture->LoadBitmap(path.c_str())) return false;
  // The result is not checked, so a picture with no alpha file still counts as loaded.
  picture->LoadAlpha(alpha.c_str());
  return true;
}

// Task objects framed, with the editor's goal mark at their lower right.
void MarkTaskObjects(World& world, Surface& screen) {
  Surface target;
  const bool haveTarget = LoadPicture("Z_System\\Target.bmp", &target);
  for (int i = 0; i < world.Count(); ++i) {
    const GameObject& o = *world.At(i);
    if (o.IsRemoved() || !o.HasTargets()) continue;
    // Box values are halved before drawing: an x of 100 draws at 50. The frame then lies 2 pixels
    // outside the halved box on every side.
    const int x = o.box.x.ToInt() / 2, y = o.box.y.ToInt() / 2;
    const int w = o.box.w.ToInt() / 2, h = o.box.h.ToInt() / 2;
    screen.DrawRect(x - 2, y - 2, w + 4, h + 4, 230, 20, 20);
    if (haveTarget) {
      target.DrawTo(screen, x + w - 5, y + h - 5, target.Width(), target.Height(), 0);
    }
  }
}

bool Write(const Surface& screen, const std::string& file, std::string* error) {
  if (WritePng(screen, file.c_str(), 1)) return true;
  *error = "cannot write " + file;
  return false;
}

}  // namespace

bool DrawLevelPictures(const std::string& path, int limit, const std::string& prefix,
                       LevelPictures* out, std::string* error) {
  const std::string game = GamePath(path);
  ScreenBuffer screen;
  Scene scene;
  if (!scene.Load(game)) {
    *error = "does not load";
    return false;
  }
  out->text = scene.GetPuzzle().textLoaded.Text();
  // The play screen shows the level's colour while the player places parts.
  DrawScene(screen.Get(), scene.GetWorld(), true, scene.LevelNumber());
  if (!Write(screen.Get(), prefix + "-solution.png", error)) return false;
  scene.Start();
  out->solvedTick = 0;
  // The loop ends at the first solved tick; when none comes within limit, solvedTick stays 0 and
  // the -solved picture holds whatever the last Tick drew.
  for (int t = 1; t <= limit && out->solvedTick == 0; ++t) {
    scene.Tick(screen.Get());
    if (IsTaskSolved(scene.GetWorld())) out->solvedTick = t;
  }
  if (!Write(screen.Get(), prefix + "-solved.png", error)) return false;
  // The start picture is drawn after Stop, from the stopped scene with its free parts counted into
  // binCounts, not from the state the run reached.
  scene.Stop();
  TakeFreeParts(scene.GetWorld(), out->binCounts);
  DrawScene(screen.Get(), scene.GetWorld(), true, scene.LevelNumber());
  MarkTaskObjects(scene.GetWorld(), screen.Get());
  return Write(screen.Get(), prefix + "-start.png", error);
}

bool WriteKindIcon(int kind, const std::string& file) {
  const char* icon = IconFile(kind);
  Surface picture;
  if (icon == nullptr || !LoadPicture(std::string("Z_Icons\\") + icon, &picture)) return false;
  return WritePng(picture, file.c_str(), 1, picture.Alpha() != nullptr);
}

}  // namespace qv::level
