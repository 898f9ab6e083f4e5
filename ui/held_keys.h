#pragma once

#include <QHash>

class QKeyEvent;

namespace ui {

// Which keys are held down, told by their presses and releases, so that a key acts once however
// long it is held.
//
// The key's own repeat flag is not enough. Under X a held key repeats as a release and a press
// made together by the server, and Qt marks the pair as repeated only when it sees the press
// already queued behind the release. Such a release is no release here: a press that follows a
// release of its key within kRepeatPairMs by the events' clock continues the same hold, as no
// hand lifts and presses a key again that fast.
class HeldKeys {
  public:
    static constexpr quint32 kRepeatPairMs = 20;

    // Records a press; true when it is a fresh press, the key having been up before it.
    bool Press(const QKeyEvent& event);
    // Records a release; one marked as a repeat keeps the key down.
    void Release(const QKeyEvent& event);
    // Forgets every key: releases made while another program had the keyboard are never seen.
    void Clear() { keys_.clear(); }

  private:
    struct KeyState {
        bool down = false;
        quint64 releasedAt = 0;  // the events' clock at the last release
        bool released = false;   // there was a release at all
    };

    QHash<quint64, KeyState> keys_;
};

}  // namespace ui
