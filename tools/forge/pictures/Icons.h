#pragma once
#include <string>

namespace qv::forge {

constexpr int kIconSize = 25;

// File names in Z_Icons of the tools; the parts' are in the part table.
const char* const* ToolIconFiles(int* count);

// Draws every icon with its "A_" companion into imagesRoot/Z_Icons.
bool ForgeIcons(const std::string& imagesRoot);

}  // namespace qv::forge
