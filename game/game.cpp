#include "game/game.h"

namespace game {

Game::Game(GameWindow& window, engine::TickClock& clock)
    : window_(window), engine_(*this, window, clock), board_(window, engine_) {}

void Game::ScheduleStep(int ms) {
    window_.StartTimer(Timer::Step, ms);
}

void Game::SetFameState(FameState state) {
    fameState_ = state;
    window_.DrawFameGlyph(state);
}

}  // namespace game
