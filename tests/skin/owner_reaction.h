// The ways an owner may answer a control's notification that end the control: it deletes the
// control, deletes the panel the control sits in, or opens a modal run (a nested event loop)
// during which the user closes the panel. A test arms a reaction for one notification and
// checks that the control touched nothing of itself afterwards (the sanitizer build and the
// valgrind run see any touch).
#pragma once

#include "skin/SFMsgMap.h"

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace testutil {

enum class OwnerReaction
{
    DeleteControl,
    DeletePanel,
    ClosePanelInModalRun,
};

inline constexpr std::initializer_list<OwnerReaction> kOwnerReactions = {
    OwnerReaction::DeleteControl, OwnerReaction::DeletePanel, OwnerReaction::ClosePanelInModalRun};

inline const char* ReactionName(OwnerReaction reaction)
{
    switch (reaction) {
    case OwnerReaction::DeleteControl:
        return "deletes the control";
    case OwnerReaction::DeletePanel:
        return "deletes the panel";
    case OwnerReaction::ClosePanelInModalRun:
        return "closes the panel in a modal run";
    }
    return "?";
}

// Carries reaction out from inside a notification of control, which sits in panel. In the modal
// run the panel closes itself (and is deleted on close) from inside the run, as a user's click on
// its close box would; the run ends once it is gone.
inline void EndControl(OwnerReaction reaction, QPointer<QWidget> control, QPointer<QWidget> panel)
{
    switch (reaction) {
    case OwnerReaction::DeleteControl:
        delete control.data();
        break;
    case OwnerReaction::DeletePanel:
        delete panel.data();
        break;
    case OwnerReaction::ClosePanelInModalRun: {
        if (!panel)
            return;
        QEventLoop loop;
        QObject::connect(panel.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // never hang a test
        panel->setAttribute(Qt::WA_DeleteOnClose);
        QTimer::singleShot(0, &loop, [panel] {
            if (panel)
                panel->close();
        });
        loop.exec();
        break;
    }
    }
}

// Carries the armed reaction out once, at the notification named trigger, and counts what the
// owner hears after that (every such notification is a fault). Notifications heard while the
// reaction is under way (inside a deletion or the modal run) are neither answered nor counted.
class OwnerReactor
{
public:
    // deleteControl, where given, is how the owner deletes the control (a control with its own
    // destroy entry); first, where given, is what the owner does in the notification before it
    // ends the control (ending a modal run with OK, say).
    void Arm(OwnerReaction reaction, QWidget* control, QWidget* panel, std::string trigger,
             std::function<void()> deleteControl = {}, std::function<void()> first = {})
    {
        m_reaction = reaction;
        m_control = control;
        m_panel = panel;
        m_trigger = std::move(trigger);
        m_deleteControl = std::move(deleteControl);
        m_first = std::move(first);
        m_armed = true;
        m_fired = false;
        m_heardAfter = 0;
    }

    // Called by the owner's sink with the name of each notification it hears.
    void Heard(const std::string& what)
    {
        if (m_fired) {
            ++m_heardAfter;
            return;
        }
        if (!m_armed || what != m_trigger)
            return;
        m_armed = false;
        if (m_first)
            m_first();
        if (m_reaction == OwnerReaction::DeleteControl && m_deleteControl)
            m_deleteControl();
        else
            EndControl(m_reaction, m_control, m_panel);
        m_fired = true;
    }

    bool Fired() const { return m_fired; }
    int HeardAfter() const { return m_heardAfter; }

private:
    OwnerReaction m_reaction = OwnerReaction::DeleteControl;
    QPointer<QWidget> m_control;
    QPointer<QWidget> m_panel;
    std::string m_trigger;
    std::function<void()> m_deleteControl;
    std::function<void()> m_first;
    bool m_armed = false;
    bool m_fired = false;
    int m_heardAfter = 0;
};

// The panel a control sits in: a window that hands each command its children send it to the
// owner, as "command".
class OwnerPanel : public QWidget
{
public:
    explicit OwnerPanel(std::function<void(const std::string&)> heard) : m_heard(std::move(heard))
    {
        resize(300, 200);
    }

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() == CSFCustomEvent::EventType())
            m_heard("command");
    }

private:
    std::function<void(const std::string&)> m_heard;
};

}  // namespace testutil
