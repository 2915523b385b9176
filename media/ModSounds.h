#pragma once

namespace ModSounds {
// Readies the sound output of the main window.
void loadsounds();
// Plays a built-in sound by id, without waiting for it to end.
void setsounds(int soundid);
}  // namespace ModSounds
