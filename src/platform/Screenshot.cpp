/*
 * Chooses a screenshot folder from the environment, the user-dirs file or the per-user folder, and
 * writes a PNG there under a time-stamped name. Each candidate name is created exclusively before
 * the image is written, so an existing file is skipped rather than replaced. Up to kMaxAttempts
 * names are tried.
 */
#include "platform/Screenshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "gfx/PngWriter.h"
#include "util/Folders.h"

namespace qv {
namespace {

constexpr int kMaxAttempts = 100;

bool IsFolder(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string WithoutSlash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? v : "";
}

bool Usable(const std::string& folder, const std::string& home) {
  // Only an absolute path to an existing folder that is not the home folder counts.
  return !folder.empty() && folder[0] == '/' && IsFolder(folder) &&
         WithoutSlash(folder) != WithoutSlash(home);
}

}  // namespace

std::string PicturesEntry(const std::string& userDirsText, const std::string& home) {
  std::istringstream in(userDirsText);
  const std::string key = "XDG_PICTURES_DIR=";
  std::string found;
  for (std::string line; std::getline(in, line);) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    // A quoted value keeps what lies between the first two quotes; an unclosed quote makes the
    // line ignored.
    if (value.size() >= 2 && value.front() == '"') {
      std::size_t close = value.find('"', 1);
      if (close == std::string::npos) continue;
      value = value.substr(1, close - 1);
    }
    // Only a leading $HOME is expanded: "$HOME/Pictures" with home "/home/a" becomes
    // "/home/a/Pictures".
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    found = value;  // the last entry wins, as when the file is sourced
  }
  return found;
}

std::string PicturesFolder() {
  const std::string home = Env("HOME");
  std::string folder = Env("XDG_PICTURES_DIR");
  if (Usable(folder, home)) return WithoutSlash(folder);
  std::string config = Env("XDG_CONFIG_HOME");
  // A missing or relative config location falls back to .config under HOME.
  if (config.empty() || config[0] != '/') config = home + "/.config";
  folder = PicturesEntry(ReadText(config + "/user-dirs.dirs"), home);
  if (Usable(folder, home)) return WithoutSlash(folder);
  return WithoutSlash(UserFolder().Text());
}

std::string ScreenshotName(const std::tm& when, int attempt) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &when);
  std::string name = "quirkvale-";
  name += stamp;
  // Attempt 1 has no suffix, so the second shot within one second gets "-2".
  if (attempt > 1) {
    name += '-';
    name += std::to_string(attempt);
  }
  name += ".png";
  return name;
}

std::string SaveScreenshot(const Surface& screen, int scale, const std::string& folder,
                           std::time_t now) {
  std::tm local{};
  if (::localtime_r(&now, &local) == nullptr) return "";
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    const std::string path = folder + "/" + ScreenshotName(local, attempt);
    // Claims the name first, so two shots in one second never meet.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      // Any error other than an existing file ends the search with no file made.
      if (errno == EEXIST) continue;
      return "";
    }
    ::close(fd);
    if (WritePng(screen, path.c_str(), scale)) return path;
    ::unlink(path.c_str());
    return "";
  }
  return "";
}

}  // namespace qv
