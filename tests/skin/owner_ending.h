// What an owner may do from inside a control's notification that ends the control: delete it,
// delete the panel (the window) it sits in, or ask the user something in a nested event loop
// (a modal question) during which the user closes the panel. The tests that use it check that
// the control touches nothing of itself afterwards and reports nothing more.
#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace testutil {

enum class Ending
{
    Control,
    Panel,
    NestedLoop
};

constexpr Ending kEndings[] = {Ending::Control, Ending::Panel, Ending::NestedLoop};

inline const char* EndingName(Ending how)
{
    switch (how) {
    case Ending::Control:
        return "deletes the control";
    case Ending::Panel:
        return "deletes the panel";
    case Ending::NestedLoop:
        return "closes the panel in a nested loop";
    }
    return "";
}

// Carries out how, from inside a notification of control, which sits in panel.
inline void EndControl(Ending how, QPointer<QWidget> control, QPointer<QWidget> panel)
{
    switch (how) {
    case Ending::Control:
        delete control.data();
        break;
    case Ending::Panel:
        delete panel.data();
        break;
    case Ending::NestedLoop: {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [panel, &loop] {
            delete panel.data();
            loop.quit();
        });
        loop.exec();
        break;
    }
    }
}

}  // namespace testutil
