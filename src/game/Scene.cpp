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
  loaded->GetWorld().SetSize(width_, height_);
  running_ = false;
  snapshot_.clear();
  levelNumber_ = LevelNumberOf(path);
  puzzle_ = std::move(loaded);
  return true;
}

void Scene::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  GetWorld().SetSize(width, height);
}

bool Scene::Start() {
  MemoryStream out;
  if (!puzzle_->SaveTo(out)) return false;
  snapshot_ = out.Bytes();
  // The run starts from the snapshot itself, not from the world as the editor
  // left it (whose previous boxes and animation frames no file holds), so the
  // first run goes exactly like every replay.
  if (!RestoreSnapshot()) return false;
  running_ = true;
  return true;
}

void Scene::Stop() {
  if (!running_) return;
  running_ = false;
  RestoreSnapshot();
}

bool Scene::Replay() {
  running_ = false;
  if (snapshot_.empty() || !RestoreSnapshot()) return false;
  running_ = true;
  return true;
}

bool Scene::RestoreSnapshot() {
  // The snapshot is read into a puzzle of its own, so the one in play is
  // replaced only by a complete world.
  auto restored = std::make_unique<Puzzle>();
  MemoryStream in(snapshot_);
  if (!restored->LoadFrom(in)) return false;
  restored->GetWorld().SetSize(width_, height_);
  restored->textToSave = puzzle_->textToSave;
  restored->textLoaded = puzzle_->textLoaded;
  puzzle_ = std::move(restored);
  return true;
}

void Scene::Tick(Surface& screen) {
  if (running_) GetWorld().StepPhysics();
  Draw(screen);
}

void Scene::Draw(Surface& screen) {
  DrawScene(screen, GetWorld(), running_, levelNumber_);
}

}  // namespace qv
