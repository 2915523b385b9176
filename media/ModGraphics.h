#pragma once

namespace ModGraphics {
// Measures the desktop into screenwidth/screenheight and shows the start-up logo.
void Loadgraphics();
}  // namespace ModGraphics
