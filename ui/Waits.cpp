/*
 * Holds the caller for a time, or for one pass over pending events, while Qt goes on handling
 * timers and repaints. Input either stays queued until the wait ends or is swallowed by a filter
 * on the application, which lasts as long as its stack object.
 */
#include "Waits.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace obrotki {

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    // Mouse moves, paints and timers pass.
    default:
        return false;
    }
}

} // namespace

InputBlocker::InputBlocker() { QCoreApplication::instance()->installEventFilter(this); }

InputBlocker::~InputBlocker() { QCoreApplication::instance()->removeEventFilter(this); }

bool InputBlocker::eventFilter(QObject*, QEvent* event)
{
    if (!IsUserInput(event->type()))
        return false;
    // An accepted shortcut override keeps a menu shortcut from firing.
    event->accept();
    return true;
}

void WaitMilliseconds(int milliseconds, InputDuringWait input)
{
    QEventLoop loop;
    // Must be started before exec(), which returns only once the loop quits.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    if (input == InputDuringWait::Defer) {
        // Excluded input is not lost; Qt delivers it when events are next processed without this
        // flag.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    InputBlocker blocker;
    loop.exec();
}

void RunPendingEventsDroppingInput()
{
    InputBlocker blocker;
    QCoreApplication::processEvents();
}

} // namespace obrotki
