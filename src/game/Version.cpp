/*
 * Hands out the version text that the build defines as QV_VERSION_STRING.
 */
#include "game/Version.h"

namespace qv {

const char* GameVersion() {
  return QV_VERSION_STRING;
}

}  // namespace qv
