#pragma once
#include <memory>
#include <span>

namespace qv {

class GameObject;
struct FrameSetInfo;

using PartCreator = std::unique_ptr<GameObject> (*)();

// Everything the game knows of one kind number. The display name and the
// frame set are the class's own constants; the rest is written in the table.
struct PartKindInfo {
  int kind;
  // A new object with its initial values; null for the kinds the factory
  // never makes (a palette picture only, or made by other parts).
  PartCreator create;
  const char* displayName;  // what GetName says; null: nothing
  const char* sourceName;   // the word level sources use; null: not written there
  const char* iconFile;     // palette picture under "Z_Icons\"; null: none
  int iconNumber;           // the palette's identity for it; -1: none
  // The class's pictures, whose folder is the part's picture folder; null:
  // it draws none.
  const FrameSetInfo* frames;
};

// Every kind, in kind order: the parts 0..24, the force fields, then the
// kinds that parts make while the world runs.
std::span<const PartKindInfo> PartKinds();
// The entry of a kind number; null for numbers the game does not know.
const PartKindInfo* FindPartKind(int kind);

}  // namespace qv
