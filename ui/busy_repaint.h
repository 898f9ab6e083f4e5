#pragma once

namespace ui {

// Runs one pass of the event loop for the window system's own requests alone, while the thread is
// busy (the computer's search): the windows repaint where they were uncovered or moved, and the
// window system learns of their new places. User input stays queued for when the busy call has
// returned, where the stale-input filter drops it; no timer fires and no socket is read, so none
// of the game's own work runs. Events posted to objects are still sent, as the event loop offers
// no way to hold them: the program posts only repaints and the stale-input filter's marker.
void ServeRepaintsWhileBusy();

}  // namespace ui
