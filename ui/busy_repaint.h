#pragma once

namespace ui {

// Runs one pass of the event loop for the window system's requests, while the thread is busy (the
// computer's search): the windows repaint where they were uncovered or moved, and the window
// system learns of their new places. No timer fires and no socket is read, so none of the game's
// own work runs. Events posted to objects are still sent, as the event loop offers no way to hold
// them: the program posts only repaints and the stale-input filter's marker.
//
// User input is delivered too, and the caller's windows must drop it. Held back, it would stay in
// the X connection's queue after the busy call returned, until some later event woke the event
// loop: past the passes in which the stale-input filter drops it.
void ServeRepaintsWhileBusy();

}  // namespace ui
