#pragma once

namespace ModSystem {
// Display-mode changes do nothing on this platform: the game never changes the
// mode, so there is nothing to put back. The request is recorded for tests.
void ChangeRes(float width, float height);
struct ModeRequest {
    int width = 0;
    int height = 0;
    int count = 0;
};
const ModeRequest& lastModeRequest();
}  // namespace ModSystem
