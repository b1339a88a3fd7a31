// The held reports on their own: what a hold keeps, when it sends, and that sending stops once
// a report has deleted the control.
#include "skin/SFQTHeldReports.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace {

// A control that owns its reports, as every control does.
struct Control : QObject
{
    CSFQTHeldReports reports{this};
};

TEST(HeldReports, SentInTheOrderTheyAroseWhenTheOutermostHoldEnds)
{
    // depth: holds open around the reports; the reports are made at the innermost one.
    for (const int depth : {0, 1, 2, 3}) {
        SCOPED_TRACE("holds " + std::to_string(depth));
        Control c;
        std::string sent;
        {
            std::vector<std::unique_ptr<CSFQTHeldReports::Hold>> holds;
            for (int i = 0; i < depth; ++i)
                holds.push_back(std::make_unique<CSFQTHeldReports::Hold>(c.reports));
            for (const char r : std::string("abc"))
                c.reports.Send([&sent, r] { sent += r; });
            // Every hold but the outermost ends: nothing goes out yet.
            while (holds.size() > 1) {
                holds.pop_back();
                EXPECT_EQ(depth > 0 ? "" : "abc", sent);
            }
        }
        EXPECT_EQ("abc", sent);
        // Sent once: a later hold has nothing left to send.
        {
            const CSFQTHeldReports::Hold again(c.reports);
        }
        EXPECT_EQ("abc", sent);
    }
}

TEST(HeldReportsOwner, AReportThatDeletesTheControlStopsTheRest)
{
    auto* c = new Control;
    std::string sent;
    {
        const CSFQTHeldReports::Hold outer(c->reports);
        const CSFQTHeldReports::Hold inner(c->reports);
        c->reports.Send([&sent] { sent += 'a'; });
        c->reports.Send([&sent, c] {
            sent += 'b';
            delete c;
        });
        c->reports.Send([&sent] { sent += 'c'; });
    }
    EXPECT_EQ("ab", sent);
}

// A later hold outlives the frame that opened it: its reports wait for EndLaterHold (or an
// inner hold's end does not send them), go out once, and stop at a report that deletes the
// control; reports still held when the control is destroyed go unsent.
TEST(HeldReportsOwner, ALaterHoldSendsAtItsEndOrNotAtAll)
{
    {
        Control c;
        std::string sent;
        EXPECT_TRUE(c.reports.OpenLaterHold());
        EXPECT_FALSE(c.reports.OpenLaterHold());  // open already
        c.reports.Send([&sent] { sent += 'a'; });
        {
            const CSFQTHeldReports::Hold inner(c.reports);
            c.reports.Send([&sent] { sent += 'b'; });
        }
        EXPECT_EQ("", sent);
        EXPECT_TRUE(c.reports.EndLaterHold());
        EXPECT_EQ("ab", sent);
        EXPECT_FALSE(c.reports.LaterHoldOpen());
        EXPECT_TRUE(c.reports.EndLaterHold());  // nothing open
        EXPECT_EQ("ab", sent);
    }
    {
        auto* c = new Control;
        std::string sent;
        c->reports.OpenLaterHold();
        c->reports.Send([&sent, c] {
            sent += 'a';
            delete c;
        });
        c->reports.Send([&sent] { sent += 'b'; });
        EXPECT_FALSE(c->reports.EndLaterHold());
        EXPECT_EQ("a", sent);
    }
    {
        std::string sent;
        {
            Control c;
            c.reports.OpenLaterHold();
            c.reports.Send([&sent] { sent += 'a'; });
        }
        EXPECT_EQ("", sent);
    }
}

}  // namespace
