#include "ui/held_keys.h"

#include <QKeyEvent>

namespace ui {

namespace {

// A physical key: its scan code where the window system gives one, as a digit and its shifted
// character are one key; otherwise its key code.
quint64 KeyOf(const QKeyEvent& event) {
    const quint32 scanCode = event.nativeScanCode();
    return scanCode != 0 ? (quint64{1} << 32) | scanCode : static_cast<quint32>(event.key());
}

}  // namespace

bool HeldKeys::Press(const QKeyEvent& event) {
    KeyState& key = keys_[KeyOf(event)];
    // The X server's clock has 32 bits and wraps.
    const bool repeatPair =
        key.released && static_cast<quint32>(event.timestamp() - key.releasedAt) < kRepeatPairMs;
    const bool fresh = !event.isAutoRepeat() && !key.down && !repeatPair;
    key.down = true;
    key.released = false;
    return fresh;
}

void HeldKeys::Release(const QKeyEvent& event) {
    if (event.isAutoRepeat()) return;
    KeyState& key = keys_[KeyOf(event)];
    key.down = false;
    key.released = true;
    key.releasedAt = event.timestamp();
}

}  // namespace ui
