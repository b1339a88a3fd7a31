// Animated picture: playing a movie from the skin folder, starting and stopping it, a missing
// file, the rectangle readings, and the generated movie of the extended skin.
#include "skin/ext/SFEntryExt.h"
#include "skin/ext/SFQTPictureEx.h"
#include "tests/common/data_file_test_util.h"
#include "tests/common/event_loop_util.h"
#include "tests/common/test_files.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QMovie>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <string>

#include <sys/stat.h>

namespace {

// Two frames of one pixel, red then blue, 100 ms each, looping.
const char kTwoFrameGif[] =
    "47494638396101000100800000ff00000000ff21ff0b4e45545343415045322e30030100000021f904000a0000002c000000"
    "000100010000020244010021f904000a0000002c00000000010001000002024c01003b";

// Reports whether Qt's image plug-ins can read GIF; tests that need a running movie skip, or leave
// out their playing step, when it is false.
bool GifPlays() { return QMovie::supportedFormats().contains("gif"); }

// Each test gets a fresh temporary folder holding anim.gif, set as the skin path, and a shown
// 200x200 parent. Pictures made by Make are created under that parent, which is declared after the
// folder and so destroyed before it.
class PictureExTest : public ::testing::Test
{
protected:
    PictureExTest()
    {
        const QByteArray gif = QByteArray::fromHex(kTwoFrameGif);
        testutil::WriteFile(dir / "anim.gif",
                            std::string(gif.constData(), static_cast<std::size_t>(gif.size())));
        // The trailing slash lets a bare name such as anim.gif, passed to Load, be found in this
        // folder.
        SF_SetSkinPath(QString::fromStdString(dir.Path() + "/").toStdWString());
        parent.resize(200, 200);
        // The parent must be shown: a child reports isVisible only when its ancestors are visible,
        // and the tests read visibility and grab pixels.
        parent.show();
    }

    // Makes a picture at RECT 10,10,59,49 under the parent, with a white Window colour. An empty
    // picture's centre then reads white, which the missing-file tests compare against. On failure
    // it records the error and returns null, so callers ASSERT on the result.
    CSFQTPictureEx* Make(DWORD style = WS_VISIBLE)
    {
        auto* pic = dynamic_cast<CSFQTPictureEx*>(SF_CreatePictureEx(nullptr));
        EXPECT_NE(pic, nullptr);
        if (pic) {
            EXPECT_EQ(pic->Create(L"", style, RECT{10, 10, 59, 49}, &parent, 1), TRUE);
            QPalette pal = pic->palette();
            pal.setColor(QPalette::Window, Qt::white);
            pic->setPalette(pal);
        }
        return pic;
    }

    // Renders the widget into an image and reads its middle pixel; for the 50x40 picture from Make
    // that is pixel (25, 20).
    static QColor Centre(CSFQTPictureEx* pic)
    {
        const QImage shot = pic->grab().toImage();
        return shot.pixelColor(shot.width() / 2, shot.height() / 2);
    }

    testutil::TempDir dir;
    QWidget parent;
};

TEST_F(PictureExTest, PlaysTheMovieFromTheSkinFolder)
{
    if (!GifPlays())
        GTEST_SKIP() << "no GIF reader among the image plug-ins";
    CSFQTPictureEx* pic = Make();
    ASSERT_NE(pic, nullptr);
    // With no movie loaded, both starting and stopping report FALSE.
    EXPECT_EQ(pic->SetAnimation(1), FALSE);  // nothing loaded yet
    EXPECT_EQ(pic->SetAnimation(0), FALSE);

    EXPECT_EQ(pic->Load(L"anim.gif", 0), TRUE);
    // The skin folder's file, read whole: its two frames.
    EXPECT_EQ(pic->Movie()->frameCount(), 2);
    // Load starts playback by itself, without a call to SetAnimation.
    EXPECT_EQ(pic->Movie()->state(), QMovie::Running);
    // Both frames come round, each filling the centre.
    EXPECT_TRUE(testutil::PumpUntil([&] { return Centre(pic) == QColor(Qt::red); }, 3000));
    EXPECT_TRUE(testutil::PumpUntil([&] { return Centre(pic) == QColor(Qt::blue); }, 3000));
    EXPECT_TRUE(testutil::PumpUntil([&] { return Centre(pic) == QColor(Qt::red); }, 3000));
}

TEST_F(PictureExTest, ShowWindowAndSetAnimationStartAndStop)
{
    if (!GifPlays())
        GTEST_SKIP() << "no GIF reader among the image plug-ins";
    CSFQTPictureEx* pic = Make();
    ASSERT_NE(pic, nullptr);
    ASSERT_EQ(pic->Load(L"anim.gif", 0), TRUE);
    // The steps run in order on one picture, so each row's expected state follows from the rows
    // before it.
    const struct
    {
        const char* what;
        std::function<int()> act;  // the result, or 1 for an operation without one
        bool visible;
        QMovie::MovieState state;
    } steps[] = {
        {"hide", [&] { return pic->ShowWindow(0), 1; }, false, QMovie::NotRunning},
        {"show", [&] { return pic->ShowWindow(1), 1; }, true, QMovie::Running},
        {"stop", [&] { return pic->SetAnimation(0); }, true, QMovie::NotRunning},
        {"start", [&] { return pic->SetAnimation(1); }, true, QMovie::Running},
    };
    // Hiding stops the movie and showing restarts it, apart from any SetAnimation call.
    for (const auto& s : steps) {
        EXPECT_EQ(s.act(), 1) << s.what;
        EXPECT_EQ(pic->isVisible(), s.visible) << s.what;
        EXPECT_EQ(pic->Movie()->state(), s.state) << s.what;
    }
}

TEST_F(PictureExTest, MissingFileLoadsAndShowsNothing)
{
    CSFQTPictureEx* pic = Make();
    ASSERT_NE(pic, nullptr);
    // Playing a movie first makes the later white check prove that the failed load cleared what
    // was drawn, not merely that nothing was ever drawn.
    if (GifPlays()) {
        ASSERT_EQ(pic->Load(L"anim.gif", 0), TRUE);
        ASSERT_TRUE(testutil::PumpUntil([&] { return Centre(pic) != QColor(Qt::white); }, 3000));
    }
    // Loading a missing file still returns TRUE, and afterwards the picture acts as if nothing
    // were loaded.
    EXPECT_EQ(pic->Load(L"missing.gif", 0), TRUE);
    EXPECT_EQ(pic->SetAnimation(1), FALSE);
    EXPECT_EQ(pic->SetAnimation(0), FALSE);
    // Lets any pending repaint happen before the grab.
    QCoreApplication::processEvents();
    EXPECT_EQ(Centre(pic), QColor(Qt::white));
}

// The file is read as the data files are: a FIFO or a folder in the skin folder loads as a
// missing file, at once (a FIFO used to hold Load for good), and a picture loaded after it
// plays again.
TEST_F(PictureExTest, FilesThatCannotBeReadLoadAsMissingFiles)
{
    const std::string fifo = dir / "fifo.gif";
    // A FIFO and a folder that both carry a .gif name are made in the skin folder.
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    ASSERT_EQ(0, ::mkdir((dir / "folder.gif").c_str(), 0700));
    CSFQTPictureEx* pic = Make();
    ASSERT_NE(pic, nullptr);
    for (const wchar_t* name : {L"fifo.gif", L"folder.gif"}) {
        SCOPED_TRACE(QString::fromWCharArray(name).toStdString());
        if (GifPlays()) {
            ASSERT_EQ(pic->Load(L"anim.gif", 0), TRUE);
            ASSERT_TRUE(testutil::PumpUntil([&] { return Centre(pic) != QColor(Qt::white); }, 3000));
        }
        BOOL loaded = FALSE;
        // Stderr is captured to check that the failed read names the file.
        testing::internal::CaptureStderr();
        // Load must return within five seconds on this thread.
        EXPECT_TRUE(testutil::FinishesWithinOnThisThread(std::chrono::seconds(5),
                                                         [&] { loaded = pic->Load(name, 0); }, {fifo}));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(loaded, TRUE);
        // The message must contain the file's full path in the skin folder.
        EXPECT_NE(err.find(dir / QString::fromWCharArray(name).toStdString()), std::string::npos) << err;
        EXPECT_EQ(pic->SetAnimation(1), FALSE);
        QCoreApplication::processEvents();
        EXPECT_EQ(Centre(pic), QColor(Qt::white));
    }
}

TEST_F(PictureExTest, RectangleReadingsAndVisibility)
{
    CSFQTPictureEx* pic = Make();
    ASSERT_NE(pic, nullptr);
    // Create treats the RECT's right and bottom as inclusive: 10..59 gives a width of 50 and
    // 10..49 a height of 40.
    EXPECT_EQ(pic->geometry(), QRect(10, 10, 50, 40));  // inclusive
    EXPECT_TRUE(pic->isVisible());
    RECT rc{10, 10, 59, 49};
    // MoveWindow with a RECT treats the same numbers as one past the edge, giving 49x39.
    pic->MoveWindow(&rc);
    EXPECT_EQ(pic->geometry(), QRect(10, 10, 49, 39));  // one past
    // The four-integer MoveWindow leaves the geometry as it was.
    pic->MoveWindow(0, 0, 5, 5);
    EXPECT_EQ(pic->geometry(), QRect(10, 10, 49, 39));  // ignored
    EXPECT_EQ(pic->SetSkin(), FALSE);
    EXPECT_EQ(pic->Draw(), FALSE);

    // Without WS_VISIBLE the picture stays hidden even under a shown parent.
    CSFQTPictureEx* hidden = Make(0);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
}

TEST_F(PictureExTest, GeneratedMovieHasItsFrames)
{
    if (!GifPlays())
        GTEST_SKIP() << "no GIF reader among the image plug-ins";
    // Switches to the extended skin folder, which the build names, to load its generated busy
    // movie.
    SF_SetSkinPath(QStringLiteral(TESSALY_EXT_SKIN_DIR).toStdWString());
    CSFQTPictureEx* pic = Make();
    ASSERT_NE(pic, nullptr);
    ASSERT_EQ(pic->Load(L"PictureEx_Busy.gif", 0), TRUE);
    QMovie* movie = pic->Movie();
    ASSERT_TRUE(movie->isValid());
    EXPECT_EQ(movie->frameCount(), 8);
    // Frames are read by jumping to them directly, so no playback timing is involved.
    ASSERT_TRUE(movie->jumpToFrame(0));
    const QImage first = movie->currentImage();
    ASSERT_TRUE(movie->jumpToFrame(1));
    const QImage second = movie->currentImage();
    EXPECT_EQ(first.size(), QSize(48, 48));
    EXPECT_NE(first, second);
    EXPECT_EQ(first.pixelColor(0, 0), QColor(255, 255, 255));
    // With a movie loaded, starting it reports TRUE.
    EXPECT_EQ(pic->SetAnimation(1), TRUE);
}

// The owner is never shown; only ownership and destruction are checked here.
TEST_F(PictureExTest, DeletedWithItsParentWhilePlaying)
{
    auto* owner = new QWidget;
    auto* pic = dynamic_cast<CSFQTPictureEx*>(SF_CreatePictureEx(nullptr));
    ASSERT_NE(pic, nullptr);
    pic->Create(L"", WS_VISIBLE, RECT{0, 0, 20, 20}, owner, 1);
    pic->Load(L"anim.gif", 0);
    // QPointer becomes null once the widget it tracks is destroyed.
    QPointer<QWidget> alive(pic);
    // Destroying a picture that has a parent leaves it alive, and destroying null is accepted.
    SF_DestroyPictureEx(pic);
    SF_DestroyPictureEx(nullptr);
    EXPECT_FALSE(alive.isNull());
    // Deleting the parent deletes the picture, even while its movie is loaded.
    delete owner;
    EXPECT_TRUE(alive.isNull());
}

}  // namespace
