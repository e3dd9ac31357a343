#include "parts/PartSprites.h"

#include <cstdio>
#include <filesystem>

#include "Frame.h"
#include "parts/Families.h"
#include "parts/PartTable.h"
#include "physics/PartConventions.h"

namespace qv::forge {
namespace {

// A frame the game loads and no forger wrote would draw nothing: every frame
// the part table names must exist with its companion.
bool EveryPartFrameWritten(const std::string& root) {
  bool ok = true;
  for (const PartKindInfo& part : PartKinds()) {
    if (part.frames == nullptr) continue;
    for (int i = 0; i < part.frames->count; ++i) {
      for (const ByteString& name : {part.frames->PictureName(i), part.frames->AlphaName(i)}) {
        if (std::filesystem::exists(HostPath(root, name.Text()))) continue;
        std::fprintf(stderr, "quirkvale-forge: %s was not written\n", name.Text());
        ok = false;
      }
    }
  }
  return ok;
}

}  // namespace

bool ForgePartSprites(const std::string& imagesRoot) {
  using Forger = bool (*)(const std::string&);
  const Forger forgers[] = {
      ForgeBalls,  ForgeGround,           ForgeRopeBlock,        ForgeFireParts,  ForgeBomb,
      ForgePistol, ForgeLeverAndScissors, ForgeBucketAndBalloon, ForgeDriveTrain, ForgeAnimals};
  bool ok = true;
  for (Forger forge : forgers) ok = forge(imagesRoot) && ok;
  return EveryPartFrameWritten(imagesRoot) && ok;
}

}  // namespace qv::forge
