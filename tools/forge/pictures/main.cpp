// quirkvale-forge: draws every picture and renders every font of the game.
//   quirkvale-forge <Images folder> [--sheets <folder for contact sheets>]
//                   [--app-icons <hicolor folder> <application id>]
#include <cstdio>
#include <cstring>
#include <string>

#include "AppIcon.h"
#include "ContactSheets.h"
#include "FontForge.h"
#include "Icons.h"
#include "SystemPictures.h"
#include "parts/PartSprites.h"

namespace {

// Reports on stderr which stage failed and gives exit status 1.
int Fail(const char* what) {
  std::fprintf(stderr, "quirkvale-forge: %s failed\n", what);
  return 1;
}

// Exit status 2 marks bad arguments, distinct from a failed stage.
int Usage() {
  std::fprintf(stderr,
               "usage: quirkvale-forge <Images folder> [--sheets <folder>] "
               "[--app-icons <hicolor folder> <application id>]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string images = argv[1];
  std::string sheets;
  std::string hicolor;
  std::string appId;
  // Options follow the images folder in any order. --sheets takes one value and --app-icons takes
  // two. A flag without enough values, or any other word, falls to Usage. A repeated option keeps
  // its last values.
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sheets") == 0 && i + 1 < argc) {
      sheets = argv[++i];
    } else if (std::strcmp(argv[i], "--app-icons") == 0 && i + 2 < argc) {
      hicolor = argv[++i];
      appId = argv[++i];
    } else {
      return Usage();
    }
  }
  // The font folder comes from the QV_FONT_DIR macro. Both the fonts and the system pictures'
  // title read from it.
  const std::string fontDir = QV_FONT_DIR;
  // Stages run in this order, and the first failure stops the run. Contact sheets and app icons
  // are made only when their options were given, after all pictures are forged.
  if (!qv::forge::ForgeFonts(images, fontDir)) return Fail("fonts");
  if (!qv::forge::ForgeSystemPictures(images, fontDir)) return Fail("system pictures");
  if (!qv::forge::ForgeWindowIcon(images)) return Fail("window icon");
  if (!qv::forge::ForgeIcons(images)) return Fail("icons");
  if (!qv::forge::ForgePartSprites(images)) return Fail("part sprites");
  if (!sheets.empty() && !qv::forge::WriteContactSheets(images, sheets)) {
    return Fail("contact sheets");
  }
  if (!hicolor.empty() && !qv::forge::ForgeAppIcons(hicolor, appId)) return Fail("app icons");
  return 0;
}
