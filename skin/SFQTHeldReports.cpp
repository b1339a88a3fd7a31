#include "skin/SFQTHeldReports.h"

#include <utility>

CSFQTHeldReports::CSFQTHeldReports(QObject* control) : m_control(control) {}

CSFQTHeldReports::~CSFQTHeldReports()
{
    m_pending.clear();
    m_pLaterHold.reset();
}

bool CSFQTHeldReports::OpenLaterHold()
{
    if (m_pLaterHold)
        return false;
    m_pLaterHold = std::make_unique<Hold>(*this);
    return true;
}

bool CSFQTHeldReports::EndLaterHold()
{
    if (!m_pLaterHold)
        return true;
    const CSFQTDeleteGuard guard(m_control);
    // Taken off first: its reports may delete the control and this queue with it.
    std::unique_ptr<Hold> hold = std::move(m_pLaterHold);
    hold.reset();
    return !guard.IsDeleted();
}

void CSFQTHeldReports::Send(std::function<void()> report)
{
    if (m_nHolds > 0)
        m_pending.push_back(std::move(report));
    else
        report();
}

CSFQTHeldReports::Hold::Hold(CSFQTHeldReports& reports) : m_reports(reports), m_guard(reports.m_control)
{
    ++m_reports.m_nHolds;
}

CSFQTHeldReports::Hold::~Hold()
{
    if (m_guard.IsDeleted() || --m_reports.m_nHolds > 0)
        return;
    while (!m_reports.m_pending.empty()) {
        // Taken off first: the report may delete the control and this queue with it.
        const std::function<void()> report = std::move(m_reports.m_pending.front());
        m_reports.m_pending.pop_front();
        report();
        if (m_guard.IsDeleted())
            return;
    }
}

CSFQTHeldReports::OwnerCall::OwnerCall(CSFQTHeldReports& reports)
    : m_reports(reports),
      m_guard(reports.m_control),
      m_first(reports.m_pending.size())
{
    ++m_reports.m_nHolds;
}

CSFQTHeldReports::OwnerCall::~OwnerCall()
{
    if (m_guard.IsDeleted())
        return;
    --m_reports.m_nHolds;
    // Those before m_first belong to an outer hold (or to the sending that made this call) and
    // wait for it.
    while (m_reports.m_pending.size() > m_first) {
        const auto at = m_reports.m_pending.begin() + static_cast<std::ptrdiff_t>(m_first);
        // Taken off first: the report may delete the control and this queue with it.
        const std::function<void()> report = std::move(*at);
        m_reports.m_pending.erase(at);
        report();
        if (m_guard.IsDeleted())
            return;
    }
}
