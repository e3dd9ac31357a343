#pragma once

namespace qv {

class Screen;

// The board's own panels (the button strip and the icon popups) lie flat on
// the scene: the dialog texture, or the blended grey when the widget is
// transparent, inside a one-pixel dark frame, without the raised bevel of
// the dialogs.
void DrawFlatPanel(const Screen& widget);

}  // namespace qv
