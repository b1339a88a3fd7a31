// Holds a control's notifications while the toolkit works on the control, and sends them, in
// the order they arose, once the toolkit is done with it. A toolkit widget goes on touching
// itself after it emits a change (it redraws its text, selects it, restarts its timers), so an
// owner that deletes the control from inside a notification sent from there would leave the
// toolkit working on freed memory. Sent at the end of the outermost hold, the notification is
// the last thing that touches the control:
//
//     bool CMyCtrl::event(QEvent* e)
//     {
//         const CSFQTHeldReports::Hold hold(m_reports);
//         return QSpinBox::event(e);  // changes are reported as the hold ends
//     }
//     void CMyCtrl::OnValueChanged(int v) { m_reports.Send([this, v] { m_pSink->OnChanged(v); }); }
//
// Sending stops as soon as one report has deleted the control.
#pragma once

#include "skin/SFQTDeleteGuard.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

class CSFQTHeldReports
{
public:
    explicit CSFQTHeldReports(QObject* control);
    // Reports still held when the control is destroyed go unsent.
    ~CSFQTHeldReports();
    CSFQTHeldReports(const CSFQTHeldReports&) = delete;
    CSFQTHeldReports& operator=(const CSFQTHeldReports&) = delete;

    // Sends the report at once when no hold is open, else keeps it for the end of the
    // outermost hold.
    void Send(std::function<void()> report);

    // True while a hold is open: a report now would wait.
    bool Holding() const { return m_nHolds > 0; }

    // While one lives, reports wait. Made on the stack of an event handler or facade call of
    // the control, around the toolkit's work; holds nest.
    class Hold
    {
    public:
        explicit Hold(CSFQTHeldReports& reports);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        CSFQTHeldReports& m_reports;
        CSFQTDeleteGuard m_guard;  // the queue goes with the control
    };

    // A facade call whose own reports the owner hears before the call returns, also when the
    // owner makes it from inside a report sent while a hold is open (the owner's resize of
    // the video window reports the new layout inside its MoveWindow). Holds as Hold does
    // while the toolkit works; as it ends it sends the reports that arose inside it, ahead of
    // those an outer hold keeps, since the toolkit is done with the call by then.
    class OwnerCall
    {
    public:
        explicit OwnerCall(CSFQTHeldReports& reports);
        ~OwnerCall();
        OwnerCall(const OwnerCall&) = delete;
        OwnerCall& operator=(const OwnerCall&) = delete;

    private:
        CSFQTHeldReports& m_reports;
        CSFQTDeleteGuard m_guard;
        std::size_t m_first;  // where the call's reports start in the queue
    };

    // A hold that outlives the frame that opens it, for reports raised where the control has
    // no handler of its own on the stack (inside another widget's events): open until
    // EndLaterHold, which the caller makes when the toolkit is done and also posts to the event
    // loop, so that the reports go out at the latest there. True when this call opened it,
    // false when it was open already.
    bool OpenLaterHold();
    bool LaterHoldOpen() const { return m_pLaterHold != nullptr; }
    // Ends the later hold: its reports go out, oldest first, unless another hold is still
    // open; false when one of them deleted the control. Nothing open: true.
    bool EndLaterHold();

private:
    QObject* m_control;
    int m_nHolds = 0;
    std::deque<std::function<void()>> m_pending;
    std::unique_ptr<Hold> m_pLaterHold;
};
