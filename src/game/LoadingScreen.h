#pragma once
#include <memory>

#include "gfx/Surface.h"
#include "parts/ObjectFactory.h"
#include "ui/Screen.h"

namespace qv {

class GameApp;
class GameObject;

// The first page: makes one object of every part kind, one kind per tick, so
// that every part's pictures are in memory before play, then loads the icon
// table and hands over to the main menu. Draws a progress bar meanwhile.
class LoadingScreen : public Screen {
 public:
  // A child of the application covering the whole screen.
  explicit LoadingScreen(GameApp& app);
  ~LoadingScreen() override;

  void Draw() override;

  int Loaded() const { return loaded_; }
  int Total() const { return total_; }

 private:
  void DrawTexts(Surface& target);
  // One step of the work; may end with this page closed.
  void Work();
  void LoadKind(int kind);

  GameApp& app_;
  ObjectFactory factory_;
  int total_;
  int loaded_ = 0;
  std::unique_ptr<Surface> logo_;
};

// Whether every frame of the object's picture set has its pixels; objects
// without pictures have nothing to miss.
bool PicturesComplete(const GameObject& object);

// Draws a picture centred on the target; an empty one draws nothing.
void DrawCentred(const Surface& picture, Surface& target);

}  // namespace qv
