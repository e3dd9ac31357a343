#pragma once

namespace qv {

// The version of this build, as in the VERSION file ("0.1.0").
const char* GameVersion();

}  // namespace qv
