#pragma once

#include <QElapsedTimer>
#include <Qt>

class QEvent;

namespace ui {

// Tells apart the click that activated the main window when a window over it went away.
//
// A window manager moves the focus first and only then replays the click to the window it
// activated, as its own process finds time: the press arrives after the activation, at a button
// or a hole that the player never meant to click.
class ActivationClickFilter {
  public:
    // The window was just activated, perhaps by a click that is still to come: the next mouse
    // press is that click, to be dropped with its release, when it arrives within a second and
    // before the pointer has moved or a key was pressed (after either, it is a click of its own).
    // Not when the click came first (ClickCameFirst) just before.
    void DropActivatingClick();
    // A press reached the window while a window over it held control, and was dropped there.
    // Without a window manager that press is what activates the window: an activation that
    // follows at once has had its click.
    void ClickCameFirst() { clickFirst_.start(); }
    // True when `event` is the activating click, its release included, to be discarded.
    bool IsActivatingClick(const QEvent& event);

  private:
    // Whether a press arriving now is the click behind the activation; asked once per activation.
    bool TakeActivatingClick();

    // Started by DropActivatingClick, invalid once the activating click has come or cannot come.
    QElapsedTimer activatingClick_;
    // Started by ClickCameFirst, invalid once an activation has taken it.
    QElapsedTimer clickFirst_;
    // The buttons whose press was dropped: their release (and a double-click) is dropped as well.
    Qt::MouseButtons droppedButtons_;
};

}  // namespace ui
