// The wait dialog: its animation plays centred in a 100 x 100 dialog in the middle of the
// screen until timer 2 or UI message 2 cancels it; a missing animation leaves it empty.
#include "app/ProgressDlgEventImp.h"
#include "skin/SFEntry.h"
#include "tests/app/dialog_test_support.h"
#include "tests/common/data_file_test_util.h"
#include "tests/common/event_loop_util.h"
#include "tests/common/test_files.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QScreen>

#include <chrono>
#include <memory>
#include <string>

#include <sys/stat.h>

namespace {

// Holds what the modal callback sees while the dialog runs; the checks come after DoModalDlg
// returns, since an ASSERT inside the callback only leaves the callback.
struct Seen
{
    QRect label;
    QRect dialog;
    bool playing = false;
    bool valid = false;
    int frames = 0;
    // True when the current frame changed within 400 ms of pumping events, so a single-frame or
    // missing animation leaves it false.
    bool advanced = false;
};

TEST(ProgressDialog, AnimationPlaysCentredUntilTheWaitEnds)
{
    SF_SetSkinPath(QStringLiteral(TESSALY_EXT_SKIN_DIR).toStdWString());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    // The label rectangle is the given size centred in the 100 x 100 dialog: (100 - 32) / 2 = 34
    // on both axes for 32 x 32, and for 21 x 10 the integer halves (100 - 21) / 2 = 39 and (100 -
    // 10) / 2 = 45.
    const struct
    {
        const wchar_t* name;
        int width, height;
        bool byTimer;  // else by UI message 2
        QRect label;
        int frames;
    } cases[] = {
        {L"Waiting.gif", 32, 32, true, QRect(34, 34, 32, 32), 8},
        {L"Waiting.gif", 32, 32, false, QRect(34, 34, 32, 32), 8},
        {L"missing.gif", 21, 10, true, QRect(39, 45, 21, 10), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.byTimer ? "timer" : "message") << " " << c.width);
        auto sink = std::make_unique<CProgressDlgEventImp>(c.name, c.width, c.height);
        CSFDialog* dlg = SF_CreateDialog(sink.get(), nullptr, 0);
        ASSERT_NE(dlg, nullptr);
        sink->SetDlg(dlg);
        EXPECT_EQ(dlg->Create(L"", nullptr), 1);
        EXPECT_EQ(sink->Label(), nullptr);  // built when the modal run starts, not on Create
        EXPECT_EQ(sink->Movie(), nullptr);

        // The timer fires during the modal run and ends it with 2; the message cases get no timer,
        // so only the posted message can end them.
        if (c.byTimer)
            dlg->SetDlgTimer(CProgressDlgEventImp::kIdClose, 600);
        Seen seen;
        ModalAnswer answer([&](QWidget* w) {
            QLabel* label = sink->Label();
            QMovie* movie = sink->Movie();
            ASSERT_TRUE(label && movie);
            seen.label = label->geometry();
            seen.dialog = w->geometry();
            seen.playing = movie->state() == QMovie::Running;
            seen.valid = movie->isValid();
            seen.frames = movie->frameCount();
            const int first = movie->currentFrameNumber();
            // Waits at most 400 ms for the movie to move to another frame, so a stalled animation
            // fails the check instead of hanging.
            testutil::PumpUntil([&] { return movie->currentFrameNumber() != first; }, 400);
            seen.advanced = movie->currentFrameNumber() != first;
            // Posted from inside the modal run, this message is what makes DoModalDlg return in
            // the message cases.
            if (!c.byTimer)
                SF_PostUIMessage(w, CProgressDlgEventImp::kIdClose, 0);
        });
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(dlg->DoModalDlg(), 2);
        EXPECT_TRUE(answer.Answered());
        if (c.byTimer) {
            // The bound is 550 rather than 600 ms, leaving 50 ms of slack for the timer.
            EXPECT_GE(clock.elapsed(), 550);
        }

        EXPECT_EQ(seen.label, c.label);
        EXPECT_EQ(seen.dialog.size(), QSize(100, 100));
        EXPECT_EQ(seen.dialog.center(), screen.center());
        // A missing file still gives a label and a movie, but the movie is not valid and has no
        // frames.
        EXPECT_EQ(seen.valid, c.frames > 0);
        if (c.frames > 0) {
            EXPECT_EQ(seen.frames, c.frames);
            EXPECT_TRUE(seen.playing);
        }
        EXPECT_EQ(seen.advanced, c.frames > 1);

        // Tracks the movie so that, after the dialog and then the sink are destroyed, a null
        // pointer shows the movie went with them.
        QPointer<QMovie> movie(sink->Movie());
        SF_DestroyDialog(dlg);
        sink.reset();
        EXPECT_TRUE(movie.isNull());
    }
}

// The animation is read as the data files are: a FIFO or a folder in its place is a missing
// animation, and the wait starts at once (a FIFO used to hold it for good).
TEST(ProgressDialog, AnAnimationThatCannotBeReadIsAMissingOne)
{
    testutil::TempDir dir;
    const std::string fifo = dir / "fifo.gif";
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    ASSERT_EQ(0, ::mkdir((dir / "folder.gif").c_str(), 0700));
    // The trailing slash lets the animation name be joined straight onto the skin path.
    SF_SetSkinPath(QString::fromStdString(dir.Path() + "/").toStdWString());
    for (const wchar_t* name : {L"fifo.gif", L"folder.gif"}) {
        SCOPED_TRACE(QString::fromWCharArray(name).toStdString());
        auto sink = std::make_unique<CProgressDlgEventImp>(name, 32, 32);
        CSFDialog* dlg = SF_CreateDialog(sink.get(), nullptr, 0);
        ASSERT_NE(dlg, nullptr);
        sink->SetDlg(dlg);
        ASSERT_EQ(dlg->Create(L"", nullptr), 1);
        BOOL result = TRUE;
        testing::internal::CaptureStderr();
        // Calls the init handler directly instead of running the modal loop, so a read that blocks
        // is caught within the 5 s bound.
        EXPECT_TRUE(testutil::FinishesWithinOnThisThread(
            std::chrono::seconds(5), [&] { result = sink->Dlg_OnInitDialog(false); }, {fifo}));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, FALSE);
        EXPECT_NE(err.find(dir / QString::fromWCharArray(name).toStdString()), std::string::npos) << err;
        ASSERT_TRUE(sink->Label() && sink->Movie());
        // Even without a readable animation the label keeps the given 32 x 32 size, centred at 34,
        // 34.
        EXPECT_EQ(sink->Label()->geometry(), QRect(34, 34, 32, 32));
        EXPECT_FALSE(sink->Movie()->isValid());
        SF_DestroyDialog(dlg);
    }
}

}  // namespace
