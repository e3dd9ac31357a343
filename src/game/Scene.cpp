#include "game/Scene.h"

#include "game/SceneRenderer.h"
#include "puzzle/ShippedLevels.h"
#include "util/MemoryStream.h"

namespace qv {

Scene::Scene() : puzzle_(std::make_unique<Puzzle>()) {}

Scene::~Scene() = default;

bool Scene::Load(const std::string& path) {
  running_ = false;
  snapshot_.clear();
  levelNumber_ = LevelNumberOf(path);
  return puzzle_->LoadPuzzle(path.c_str());
}

bool Scene::LoadWhole(const std::string& path) {
  auto loaded = std::make_unique<Puzzle>();
  if (!loaded->LoadPuzzle(path.c_str())) return false;
  running_ = false;
  snapshot_.clear();
  levelNumber_ = LevelNumberOf(path);
  puzzle_ = std::move(loaded);
  return true;
}

bool Scene::Start() {
  MemoryStream out;
  if (!puzzle_->SaveTo(out)) return false;
  snapshot_ = out.Bytes();
  running_ = true;
  return true;
}

void Scene::Stop() {
  if (!running_) return;
  running_ = false;
  // The snapshot is read into a puzzle of its own, so the one in play is
  // replaced only by a complete world.
  auto restored = std::make_unique<Puzzle>();
  MemoryStream in(snapshot_);
  if (!restored->LoadFrom(in)) return;
  restored->textToSave = puzzle_->textToSave;
  restored->textLoaded = puzzle_->textLoaded;
  puzzle_ = std::move(restored);
}

void Scene::Tick(Surface& screen) {
  if (running_) GetWorld().StepPhysics();
  Draw(screen);
}

void Scene::Draw(Surface& screen) {
  DrawScene(screen, GetWorld(), running_, levelNumber_);
}

}  // namespace qv
