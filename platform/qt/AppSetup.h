#pragma once

// What every run of the game needs of the application object: its name (which
// names the data folder) and the fonts the screens were drawn for.
void PrepareApplication();
