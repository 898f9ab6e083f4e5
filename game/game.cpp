#include "game/game.h"

namespace game {

Game::Game(GameWindow& window, engine::TickClock& clock)
    : window_(window), engine_(*this, window, clock), board_(window, engine_) {
    // The tables are pure data; building them here lets the window's creation start the
    // welcome with GameStep(evInit) without a further call.
    engine_.InitEngine();
}

void Game::ScheduleStep(int ms) {
    window_.StartTimer(Timer::Timer1, ms);
}

void Game::SetFameState(TFameState state) {
    fameState_ = state;
    window_.DrawFameGlyph(state);
}

}  // namespace game
