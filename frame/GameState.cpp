/*
 * Keeps the game's single state as a function-local static, created on first use.
 */
#include "frame/GameState.h"

GameState& gs()
{
    static GameState state;
    return state;
}

void resetGameState() { gs() = GameState(); }
