#pragma once
#include <ctime>
#include <string>

namespace qv {

class Surface;

// The folder F12 saves into: $XDG_PICTURES_DIR, else the pictures folder set
// in xdg-user-dirs' user-dirs.dirs, else the per-user folder. A pictures
// folder must exist and must not be the home folder itself (xdg-user-dirs'
// way of saying "none").
std::string PicturesFolder();
// The XDG_PICTURES_DIR entry of a user-dirs.dirs text, with $HOME expanded;
// empty when there is none.
std::string PicturesEntry(const std::string& userDirsText, const std::string& home);
// "quirkvale-2025-01-31_14-05-09.png"; attempt 2 and up add "-2", "-3", ...
std::string ScreenshotName(const std::tm& when, int attempt);
// Writes the screen, scaled up, as a new PNG in folder named by the local
// time `now`, never replacing a file. Returns its path, or empty on failure
// (no half-written file stays).
std::string SaveScreenshot(const Surface& screen, int scale, const std::string& folder,
                           std::time_t now);

}  // namespace qv
