// Check box and radio box: picture choice, toggling by mouse, keyboard and facade, the
// reports to the sink and the parent, picture fitting, painting and re-skinning.
#include "skin/SFEntry.h"
#include "skin/SFMsgMap.h"
#include "skin/SFQTCheckBox.h"
#include "skin/SFQTRadioBox.h"
#include "skin/SFQTToggleHelpers.h"
#include "skin/SFSkinString.h"
#include "tests/common/test_rect.h"
#include "tests/common/widget_test_util.h"
#include "tests/skin/owner_reaction.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testutil::Rect;
using testutil::SendEnter;
using testutil::SendLeave;
using testutil::SendMouse;

// Everything the sinks and the parent hear, in order; the tests compare whole vectors, so both the
// count and the order of entries matter.
typedef std::vector<std::string> Log;

// Builds the log form tag(a,b,x,y). For example, Str("check", 1, 165, 0, 0) gives
// "check(1,165,0,0)", which is how the expected logs are written.
std::string Str(const char* tag, int a, int b, int x, int y)
{
    return std::string(tag) + "(" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(x) +
           "," + std::to_string(y) + ")";
}

// A parent window that records the commands its children send it.
class CommandParent : public QWidget
{
public:
    // The log is borrowed, not owned. In both fixtures the log is declared before the parent, so
    // the parent and its children are destroyed before the log they write to.
    explicit CommandParent(Log* log) : m_log(log) {}

protected:
    void customEvent(QEvent* event) override
    {
        // Only events of the skin library's custom type are logged. Any other custom event is
        // dropped and never shows up in an expected log.
        if (event->type() != CSFCustomEvent::EventType())
            return;
        // The static_cast is valid only because the type test above has passed.
        const CSFCustomEvent* ev = static_cast<const CSFCustomEvent*>(event);
        // wParam and lParam are narrowed to int for the log. The tests expect the sending
        // control's id in the last field, e.g. "cmd(273,0,0,165)".
        m_log->push_back(
            Str("cmd", ev->nMsg, ev->nCode, static_cast<int>(ev->wParam), static_cast<int>(ev->lParam)));
    }

private:
    Log* m_log;
};

// Logs button down, button up and check-state changes. BTN_OnMouseMove is not overridden, so moves
// never reach the log here.
class CheckSink : public ISFCheckBoxEvent
{
public:
    explicit CheckSink(Log* log) : m_log(log) {}
    void BTN_OnLButtonDown() override { m_log->push_back("down"); }
    void BTN_OnLButtonUp() override { m_log->push_back("up"); }
    // Logs as check(state,id,x,y). The click tests expect a point of (0,0) here even for mouse
    // clicks.
    void Check_OnCheckStateChanged(int check, int id, POINT pt) override
    {
        m_log->push_back(Str("check", check, id, pt.x, pt.y));
    }

private:
    Log* m_log;
};

// Logs only clicks. The radio tests expect the release point in box coordinates for mouse clicks
// and (0,0) for the Space key.
class RadioSink : public ISFRadioBoxEvent
{
public:
    explicit RadioSink(Log* log) : m_log(log) {}
    void RADIO_OnClicked(int check, int id, POINT pt) override
    {
        m_log->push_back(Str("radio", check, id, pt.x, pt.y));
    }

private:
    Log* m_log;
};

// Eight distinct opaque colours, one per picture number.
const QRgb kColors[8] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00,
                         0xFF00FFFF, 0xFFFF00FF, 0xFF804000, 0xFF004080};
// A background colour unlike all eight picture colours, so a pixel the widget left unpainted can
// be told apart from a painted one.
const QRgb kSentinel = 0xFF123456;

// The widget painted alone onto a sentinel colour (no window background).
QImage Render(QWidget* w) { return testutil::Render(w, kSentinel); }

// Skin pictures written into a fresh folder that becomes the skin folder.
class SkinFolder
{
public:
    // Constructing one points the skin path at this temporary folder, so picture names such as
    // p0.png resolve inside it through SkinFilePath and SetSkin.
    SkinFolder() { SetSkinPath(QStringToWide(m_dir.path() + "/")); }
    // False when the temporary folder could not be made; both fixtures assert this before writing
    // pictures.
    bool IsValid() const { return m_dir.isValid(); }

    // Writes a one-colour PNG under the given name. An existing file of that name is replaced,
    // which the fitting tests rely on when they overwrite p0.png.
    void Solid(const QString& name, QSize size, QRgb color) const
    {
        QImage img(size, QImage::Format_ARGB32);
        img.fill(color);
        img.save(m_dir.filePath(name), "PNG");
    }
    // Every pixel distinct, with a partly transparent alpha, so misplaced pixels show.
    QImage Pattern(const QString& name, QSize size) const
    {
        // ARGB32 keeps the per-pixel alpha, so the partial transparency survives the PNG round
        // trip.
        QImage img(size, QImage::Format_ARGB32);
        // qRgba keeps the low 8 bits of each channel. For example, pixel (2,1) becomes r=21, g=16,
        // b=17, a=203, and alpha always stays between 200 and 249.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                img.setPixel(x, y, qRgba(x * 9 + 3, y * 11 + 5, (x * 7 + y * 3) & 0xFF, 200 + (x + y) % 50));
        // Saved before returning. Callers reload the file through QPixmap so that they compare
        // against the same decoded pixels the control loads.
        img.save(m_dir.filePath(name), "PNG");
        return img;
    }
    // "p0.png" .. "p7.png" in the eight colours.
    void EightSolids(QSize size) const
    {
        // Rewrites p0.png to p7.png on every call, so picture n always shows kColors[n].
        for (int i = 0; i < 8; ++i)
            Solid(QString("p%1.png").arg(i), size, kColors[i]);
    }

private:
    QTemporaryDir m_dir;
};

// Fills slots 0 to 7 with "p0.png" to "p7.png". Record must be indexable by int with slots that
// accept a std::wstring, as ImageCheckBox and ImageRadioBox are.
template <class Record>
Record EightNames()
{
    Record r;
    for (int i = 0; i < 8; ++i)
        r[i] = L"p" + std::to_wstring(i) + L".png";
    return r;
}

// The pixel of the source that an expanded picture shows at x (or y): the quadrants keep
// their own pixels, everything between them repeats the middle column (row).
int SourceCoord(int x, int outSize, int picSize)
{
    // The top-left part takes half the picture and the bottom-right part takes the rest, which is
    // the larger share for odd sizes. For picSize 15 and outSize 40: half=7, rest=8; x<7 maps to
    // x, x≥32 maps to x-25 (so 32 gives 7 and 39 gives 14), and x from 7 to 31 repeats column 7.
    const int half = picSize / 2;
    const int rest = picSize - half;
    if (x < half)
        return x;
    if (x >= outSize - rest)
        return x - (outSize - rest) + half;
    return half;
}

// ---- Check box ---------------------------------------------------------------------------------

class SkinCheckBox : public ::testing::Test
{
protected:
    // Pictures are written before SetSkin names them. The log is cleared last so that nothing sent
    // during setup counts against a test.
    void SetUp() override
    {
        ASSERT_TRUE(skin.IsValid());
        // 16 x 16 matches the box exactly, so no picture is cut or expanded.
        skin.EightSolids(QSize(16, 16));
        parent.reset(new CommandParent(&log));
        parent->resize(200, 100);
        box = new CSFQTCheckBox(&sink);
        // Create treats right and bottom as exclusive: 230-214 gives a width of 16. The char*
        // title is read as UTF-8, as the comparison with fromUtf8 checks.
        ASSERT_EQ(box->Create("Disk \xC3\xA9", 0, Rect(214, 10, 230, 26), parent.get(), 165), TRUE);
        ASSERT_EQ(box->text(), QString::fromUtf8("Disk \xC3\xA9"));
        // Text would cover the sampled pixels with some fonts.
        box->SetWindowTextW(L"");
        ImageCheckBox names = EightNames<ImageCheckBox>();
        ASSERT_EQ(box->SetSkin(&names), TRUE);
        parent->show();
        // Waiting for exposure makes later rendering and synthetic mouse events act on a shown
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.get()));
        log.clear();
    }

    // Pixel (1,1) lies inside the 16 x 16 picture whatever the state, so it reads out which
    // picture is drawn.
    QRgb Shown() { return Render(box).pixel(1, 1); }
    // Starting from -1 exposes a GetCheck that writes nothing; the call itself must return 0.
    int Check()
    {
        int c = -1;
        EXPECT_EQ(box->GetCheck(&c), 0);
        return c;
    }

    SkinFolder skin;
    Log log;
    CheckSink sink{&log};
    std::unique_ptr<CommandParent> parent;
    CSFQTCheckBox* box = nullptr;  // owned by parent
};

TEST_F(SkinCheckBox, CreateReadsExclusiveRectAndLeavesStateAlone)
{
    // The geometry comes from the exclusive Create rectangle: Rect(214,10,230,26) gives 16 x 16.
    EXPECT_EQ(box->geometry(), QRect(214, 10, 16, 16));
    EXPECT_EQ(box->parentWidget(), parent.get());
    EXPECT_EQ(box->ControlId(), 165u);
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(box->MouseState(), CSFQTCheckBox::StateNormal);
    // Unlike Create, MoveWindow with a RECT includes right and bottom: 24-5+1 = 20 wide and 20-6+1
    // = 15 high.
    RECT rc = Rect(5, 6, 24, 20);
    box->MoveWindow(&rc);
    EXPECT_EQ(box->geometry(), QRect(5, 6, 20, 15));
    // A null out-pointer is accepted and still returns 0.
    EXPECT_EQ(box->GetCheck(nullptr), 0);
}

// Checked states use pictures 0, 1 and 2 (normal, hover, pressed) and unchecked states use 3, 4
// and 5. Disabled uses 6 when checked and 7 when unchecked. With check=0, on=3 gives leave 3,
// enter 4, press 5.
TEST_F(SkinCheckBox, PictureFollowsCheckMouseAndEnableStates)
{
    for (int check = 0; check <= 1; ++check) {
        box->SetCheck(check);
        const int on = check ? 0 : 3;
        // Leaving first makes each pass start from the normal picture, whatever the last pass left
        // behind.
        SendLeave(box);
        EXPECT_EQ(box->CurrentPictureIndex(), on + 0);
        EXPECT_EQ(Shown(), kColors[on + 0]);
        SendEnter(box, QPointF(1, 1));
        EXPECT_EQ(box->CurrentPictureIndex(), on + 1);
        EXPECT_EQ(Shown(), kColors[on + 1]);
        SendMouse(box, QEvent::MouseButtonPress, QPoint(4, 4));
        EXPECT_EQ(box->CurrentPictureIndex(), on + 2);
        EXPECT_EQ(Shown(), kColors[on + 2]);
        // Released outside: the pointer is still treated as over it until it leaves.
        SendMouse(box, QEvent::MouseButtonRelease, QPoint(100, 100));
        EXPECT_EQ(box->CurrentPictureIndex(), on + 1);
        // The disabled picture replaces the hover picture kept after the outside release.
        box->EnableWindow(0);
        EXPECT_EQ(box->CurrentPictureIndex(), check ? 6 : 7);
        EXPECT_EQ(Shown(), kColors[check ? 6 : 7]);
        // Re-enabled so the next pass starts from an enabled box.
        box->EnableWindow(1);
    }
}

TEST_F(SkinCheckBox, ClickInsideTogglesThenReportsToSinkAndParent)
{
    // A press and a release at the same inside point form the click that toggles.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(Check(), 1);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(Check(), 0);
    // Per click the order is down, up, the sink's state change, then the parent's command. The
    // sink therefore hears the new state before the parent does.
    const Log expected = {"down", "up", "check(1,165,0,0)", "cmd(273,0,0,165)",
                          "down", "up", "check(0,165,0,0)", "cmd(273,0,0,165)"};
    EXPECT_EQ(log, expected);
}

TEST_F(SkinCheckBox, ReleaseOutsideKeepsStateAndReportsNothing)
{
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(8, 8));
    // (60,60) lies outside the 16 x 16 box, so the release ends the press without toggling,
    // although down and up are still reported.
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(60, 60));
    // Leaving brings the picture back to 3, the unchecked normal picture.
    SendLeave(box);
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(box->CurrentPictureIndex(), 3);
    EXPECT_EQ(Shown(), kColors[3]);
    const Log expected = {"down", "up"};
    EXPECT_EQ(log, expected);

    // A right-button click inside toggles nothing either.
    log.clear();
    // What a right button reports for down and up is not fixed here, so the loop below only checks
    // that no state change was logged.
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(8, 8));
    EXPECT_EQ(Check(), 0);
    for (const std::string& entry : log)
        EXPECT_EQ(entry.find("check"), std::string::npos) << entry;
}

TEST_F(SkinCheckBox, SpaceKeyTogglesAndReportsLikeAClick)
{
    // Key events go to the focused widget, so Space reaches the box only after this.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(Check(), 1);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(Check(), 0);
    // Space reports no down or up, only the state change with point (0,0) and the parent's
    // command.
    const Log expected = {"check(1,165,0,0)", "cmd(273,0,0,165)", "check(0,165,0,0)", "cmd(273,0,0,165)"};
    EXPECT_EQ(log, expected);
}

TEST_F(SkinCheckBox, SetCheckIsSilentAndRepaints)
{
    box->SetCheck(1);
    EXPECT_EQ(Check(), 1);
    // Checked with the mouse in its normal state shows picture 0.
    EXPECT_EQ(Shown(), kColors[0]);
    // Any nonzero value reads back as 1.
    box->SetCheck(5);
    EXPECT_EQ(Check(), 1);
    box->SetCheck(0);
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(Shown(), kColors[3]);
    // No SetCheck call reached the sink or the parent.
    EXPECT_TRUE(log.empty());
}

TEST_F(SkinCheckBox, WithoutSinkStillTogglesAndSendsCommand)
{
    // With no sink the box toggles alone; it is owned by the parent once Create has run.
    CSFQTCheckBox* bare = new CSFQTCheckBox(nullptr);
    bare->Create(nullptr, 0, Rect(0, 0, 16, 16), parent.get(), 7);
    bare->show();
    QTest::mouseClick(bare, Qt::LeftButton, {}, QPoint(3, 3));
    int c = 0;
    bare->GetCheck(&c);
    EXPECT_EQ(c, 1);
    // Only the parent's command appears, carrying the new box's id 7.
    const Log expected = {"cmd(273,0,0,7)"};
    EXPECT_EQ(log, expected);
}

// Each case gives a buffer size, the expected text and the expected count. The count is the number
// of characters copied, at most size-1 followed by a terminator, so a size of 7 fits "Filter" and
// a size of 4 gives "Fil".
TEST_F(SkinCheckBox, ReadOutNeverWritesPastTheBuffer)
{
    box->SetWindowTextW(L"Filter");
    struct Case
    {
        int size;
        const wchar_t* expected;  // nullptr: buffer untouched
        int result;
    };
    const Case cases[] = {
        {20, L"Filter", 6}, {7, L"Filter", 6}, {4, L"Fil", 3}, {1, L"", 0}, {0, nullptr, 0}};
    for (const Case& c : cases) {
        wchar_t buf[32];
        // Filling with '#' shows any element the call wrote.
        std::fill(std::begin(buf), std::end(buf), L'#');
        EXPECT_EQ(box->GetWindowTextW(buf, c.size), c.result) << c.size;
        if (c.expected) {
            EXPECT_EQ(std::wstring(buf), std::wstring(c.expected)) << c.size;
        } else {
            EXPECT_EQ(buf[0], L'#');
        }
        // Nothing at or past index size may change, even when the text is longer than the buffer.
        for (int i = c.size; i < 32; ++i)
            ASSERT_EQ(buf[i], L'#') << "size " << c.size << " wrote index " << i;
    }
    // A null buffer returns 0.
    EXPECT_EQ(box->GetWindowTextW(nullptr, 10), 0);
}

TEST_F(SkinCheckBox, PicturesKeptWhenPictureOneHasTheBoxSize)
{
    // Picture 1 is exactly the box size; the larger picture 0 is then left whole too.
    skin.Pattern("p0.png", QSize(32, 32));
    skin.Pattern("p1.png", QSize(16, 16));
    const QImage big = QPixmap(SkinFilePath(L"p0.png")).toImage();
    const QImage exact = QPixmap(SkinFilePath(L"p1.png")).toImage();
    CSFQTCheckBox* b = new CSFQTCheckBox(nullptr);
    b->Create("", 0, Rect(0, 0, 16, 16), parent.get(), 1);
    ImageCheckBox names = EightNames<ImageCheckBox>();
    b->SetSkin(&names);
    b->show();  // the first resize event
    // A second resize event of the same size must leave both pictures as they are.
    QResizeEvent ev(QSize(16, 16), QSize(16, 16));
    QApplication::sendEvent(b, &ev);
    // Picture 0 stays 32 x 32 and is not cut to the box, because picture 1 already matched the box
    // size.
    EXPECT_EQ(b->Picture(0).toImage(), big);
    EXPECT_EQ(b->Picture(1).toImage(), exact);
    // Growing it afterwards expands every picture from its centre.
    b->MoveWindow(0, 0, 24, 20);
    EXPECT_EQ(b->Picture(0).size(), QSize(24, 20));
    EXPECT_EQ(b->Picture(1).size(), QSize(24, 20));
}

TEST_F(SkinCheckBox, GrowingExpandsEveryPictureFromItsCentre)
{
    // Odd and even picture sizes; the box grows from the picture size to 40 x 30.
    const QSize sizes[] = {QSize(16, 16), QSize(15, 13)};
    for (const QSize& ps : sizes) {
        // Each pass overwrites pat.png and reloads it, so src always matches the picture under
        // test.
        skin.Pattern("pat.png", ps);
        const QImage src = QPixmap(SkinFilePath(L"pat.png")).toImage().convertToFormat(QImage::Format_ARGB32);
        ImageCheckBox names;
        // Only slots 0 to 5 are named, which leaves slots 6 and 7 empty.
        for (int i = 0; i < 6; ++i)
            names[i] = L"pat.png";
        CSFQTCheckBox* b = new CSFQTCheckBox(nullptr);
        // With an exclusive rectangle the box starts exactly at the picture size, so only the
        // later growth changes the pictures.
        b->Create("", 0, Rect(0, 0, ps.width(), ps.height()), parent.get(), 1);
        b->SetSkin(&names);
        b->show();
        b->MoveWindow(0, 0, 40, 30);
        for (int i = 0; i < 6; ++i) {
            const QImage out = b->Picture(i).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(out.size(), QSize(40, 30));
            // Each output pixel must equal the source pixel that SourceCoord picks, so both the
            // copied quadrants and the repeated middle column and row are checked.
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(out.pixel(x, y),
                              src.pixel(SourceCoord(x, 40, ps.width()), SourceCoord(y, 30, ps.height())))
                        << "picture " << i << " of " << ps.width() << "x" << ps.height() << " at " << x << ","
                        << y;
        }
        // Pictures [6] and [7] were never loaded and stay null.
        EXPECT_TRUE(b->Picture(6).isNull());
        // Deleting the child takes it out of the parent at once, so the boxes do not pile up
        // across passes.
        delete b;
    }
}

TEST_F(SkinCheckBox, LargerPicturesAreCutToTheirTopLeftPart)
{
    // The picture is larger than the 20 x 10 box in both directions.
    skin.Pattern("big.png", QSize(32, 24));
    const QImage src = QPixmap(SkinFilePath(L"big.png")).toImage().convertToFormat(QImage::Format_ARGB32);
    ImageCheckBox names;
    names[0] = names[1] = L"big.png";
    CSFQTCheckBox* b = new CSFQTCheckBox(nullptr);
    b->Create("", 0, Rect(0, 0, 20, 10), parent.get(), 1);
    b->SetSkin(&names);
    b->show();  // the pending resize event fits the pictures
    // Both named pictures end up as exactly the top-left 20 x 10 of the source.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(b->Picture(i).toImage().convertToFormat(QImage::Format_ARGB32), src.copy(0, 0, 20, 10))
            << i;
}

TEST(SkinCheckBoxExpand, DegenerateInputsComeBackUnchanged)
{
    QPixmap pic(8, 8);
    pic.fill(Qt::red);
    // A zero-width target returns the picture unchanged at 8 x 8.
    EXPECT_EQ(ExpandPixmapFromCentre(pic, QSize(0, 10)).size(), QSize(8, 8));
    EXPECT_TRUE(ExpandPixmapFromCentre(QPixmap(), QSize(10, 10)).isNull());
    // A one-pixel picture fills the whole area with its pixel.
    QPixmap dot(1, 1);
    dot.fill(Qt::green);
    const QImage out = ExpandPixmapFromCentre(dot, QSize(5, 4)).toImage();
    ASSERT_EQ(out.size(), QSize(5, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(out.pixelColor(x, y), QColor(Qt::green)) << x << "," << y;
}

TEST(SkinCheckBoxFactory, FactoryGivesTheQtControlAndSetSkinRefusesNull)
{
    // The factory returns the Qt control behind the abstract type. Having no parent, it is deleted
    // directly here.
    CSFCheckBox* check = SF_CreateCheckBox(nullptr);
    ASSERT_NE(check, nullptr);
    EXPECT_NE(dynamic_cast<CSFQTCheckBox*>(check), nullptr);
    // SetSkin with a null name record fails with FALSE, and likewise for the radio box below.
    EXPECT_EQ(check->SetSkin(nullptr), FALSE);
    delete check;
    CSFRadioBox* radio = SF_CreateRadioBox(nullptr);
    ASSERT_NE(radio, nullptr);
    EXPECT_NE(dynamic_cast<CSFQTRadioBox*>(radio), nullptr);
    EXPECT_EQ(radio->SetSkin(nullptr), FALSE);
    delete radio;
}

// ---- Radio box ---------------------------------------------------------------------------------

class SkinRadioBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(skin.IsValid());
        // 20 x 20 pictures sit inside the 100 x 40 box, so the painting tests can see the icon's
        // position.
        skin.EightSolids(QSize(20, 20));
        parent.reset(new CommandParent(&log));
        parent->resize(400, 300);
        // The parent is shown before the box is made. WS_VISIBLE then shows the box as soon as
        // Create runs.
        parent->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.get()));
        box = MakeBox(159, Rect(10, 10, 110, 50));
        log.clear();
    }

    // The box falls back to the fixture's sink when none is given. EXPECT is used instead of
    // ASSERT because ASSERT cannot return from a function that returns a value.
    CSFQTRadioBox* MakeBox(UINT id, const RECT& rc, ISFRadioBoxEvent* s = nullptr)
    {
        CSFQTRadioBox* b = new CSFQTRadioBox(s ? s : &sink);
        EXPECT_EQ(b->Create(L"", WS_VISIBLE, rc, parent.get(), id), TRUE);
        ImageRadioBox names = EightNames<ImageRadioBox>();
        EXPECT_EQ(b->SetSkin(&names), TRUE);
        return b;
    }

    SkinFolder skin;
    Log log;
    RadioSink sink{&log};
    std::unique_ptr<CommandParent> parent;
    CSFQTRadioBox* box = nullptr;  // owned by parent
};

TEST_F(SkinRadioBox, CreateGeometryVisibilityAndRects)
{
    EXPECT_EQ(box->geometry(), QRect(10, 10, 100, 40));
    EXPECT_TRUE(box->isVisible());
    // Not auto-exclusive, so siblings never uncheck each other; the slot page keeps exclusivity
    // itself.
    EXPECT_FALSE(box->autoExclusive());
    EXPECT_TRUE(box->isCheckable());
    RECT rc;
    // The client rectangle is inclusive, ending at width-1 = 99 and height-1 = 39.
    box->GetRadioClientRect(&rc);
    EXPECT_EQ(rc.right, 99);
    EXPECT_EQ(rc.bottom, 39);
    // The window rectangle is in global coordinates, starting at the box's mapped top-left corner.
    box->GetRadioWindowRect(&rc);
    const QPoint tl = box->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(rc.left, tl.x());
    EXPECT_EQ(rc.bottom, tl.y() + 39);
    // MoveWindow with a RECT is inclusive here too: 219+1 by 99+1.
    RECT move = Rect(0, 0, 219, 99);
    box->MoveWindow(&move);
    EXPECT_EQ(box->geometry(), QRect(0, 0, 220, 100));
    CSFQTRadioBox* hidden = new CSFQTRadioBox(nullptr);
    // Without WS_VISIBLE the box stays hidden and IsWindowVisible returns 0.
    hidden->Create(L"x", 0, Rect(0, 0, 10, 10), parent.get(), 1);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(hidden->IsWindowVisible(), 0);
    EXPECT_EQ(box->IsWindowVisible(), 1);
    EXPECT_EQ(box->IsWindow(), TRUE);
}

TEST_F(SkinRadioBox, ClicksToggleAndReportTheReleasePoint)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(30, 12));
    EXPECT_EQ(box->GetCheck(), 1);
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(box->GetCheck(), 0);
    EXPECT_FALSE(box->isChecked());
    // Each report carries the release point in box coordinates, (30,12) and then (5,6).
    const Log expected = {"radio(1,159,30,12)", "cmd(273,0,0,159)", "radio(0,159,5,6)", "cmd(273,0,0,159)"};
    EXPECT_EQ(log, expected);

    // Released outside: nothing changes, nobody hears of it.
    log.clear();
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(30, 12));
    // x=300 lies outside the 100-wide box, so the press ends without a toggle or any report.
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(300, 12));
    EXPECT_EQ(box->GetCheck(), 0);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(log.empty());
}

TEST_F(SkinRadioBox, SiblingsAreNotExclusive)
{
    // Placed below the fixture's box without overlapping it, with id 160.
    CSFQTRadioBox* other = MakeBox(160, Rect(10, 60, 110, 100));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(50, 20));
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(box->GetCheck(), 1);
    EXPECT_EQ(other->GetCheck(), 1);
    EXPECT_TRUE(box->isChecked());
}

TEST_F(SkinRadioBox, SpaceKeyTogglesAndReports)
{
    // Needs focus so that the key event reaches the box.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->GetCheck(), 1);
    EXPECT_TRUE(box->isChecked());
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->GetCheck(), 0);
    EXPECT_FALSE(box->isChecked());
    // Space reports point (0,0).
    const Log expected = {"radio(1,159,0,0)", "cmd(273,0,0,159)", "radio(0,159,0,0)", "cmd(273,0,0,159)"};
    EXPECT_EQ(log, expected);
}

TEST_F(SkinRadioBox, SetCheckIsSilentAndResetsTheMouseState)
{
    SendEnter(box, QPointF(1, 1));
    // Unchecked hover shows picture 4.
    EXPECT_EQ(box->CurrentPictureIndex(), 4);
    box->SetCheck(7);
    EXPECT_EQ(box->GetCheck(), 1);
    EXPECT_TRUE(box->isChecked());
    // SetCheck resets the mouse state: the pointer has not left, yet picture 0 (checked normal) is
    // shown instead of hover.
    EXPECT_EQ(box->CurrentPictureIndex(), 0);
    // (5,20) falls on the icon, which is drawn at x 0..19 and y 10..29 in the 40-high box.
    EXPECT_EQ(Render(box).pixel(5, 20), kColors[0]);
    box->SetCheck(0);
    EXPECT_EQ(Render(box).pixel(5, 20), kColors[3]);
    EXPECT_TRUE(log.empty());
}

TEST_F(SkinRadioBox, PictureFollowsMouseAndDisabledWins)
{
    for (int check = 0; check <= 1; ++check) {
        box->SetCheck(check);
        const int on = check ? 0 : 3;
        SendEnter(box, QPointF(1, 1));
        EXPECT_EQ(box->CurrentPictureIndex(), on + 1);
        SendMouse(box, QEvent::MouseButtonPress, QPoint(50, 20));
        EXPECT_EQ(box->CurrentPictureIndex(), on + 2);
        // The disabled picture wins even over the pressed state.
        box->SetEnabled(0);
        EXPECT_EQ(box->CurrentPictureIndex(), check ? 6 : 7);
        EXPECT_EQ(Render(box).pixel(5, 20), kColors[check ? 6 : 7]);
        // Mouse events do not reach a disabled box.
        SendMouse(box, QEvent::MouseButtonRelease, QPoint(50, 20));
        SendEnter(box, QPointF(1, 1));
        EXPECT_EQ(box->CurrentPictureIndex(), check ? 6 : 7);
        EXPECT_EQ(box->GetCheck(), check);
        box->SetEnabled(1);
        // Re-enabled and released far outside, then left, so the next pass starts from the normal
        // picture with no toggle.
        SendMouse(box, QEvent::MouseButtonRelease, QPoint(500, 20));
        SendLeave(box);
        EXPECT_EQ(box->CurrentPictureIndex(), on);
    }
}

TEST_F(SkinRadioBox, DoubleClickIsSwallowedButItsSecondReleaseToggles)
{
    const QPoint p(40, 20);
    // The first press and release toggle the box on.
    SendMouse(box, QEvent::MouseButtonPress, p);
    SendMouse(box, QEvent::MouseButtonRelease, p);
    // The double-click event toggles nothing and returns the mouse state to normal.
    SendMouse(box, QEvent::MouseButtonDblClick, p);
    EXPECT_EQ(box->MouseState(), CSFQTRadioBox::StateNormal);
    // The release that follows the double-click still toggles, back to 0, and is reported like any
    // click.
    SendMouse(box, QEvent::MouseButtonRelease, p);
    EXPECT_EQ(box->GetCheck(), 0);
    const Log expected = {"radio(1,159,40,20)", "cmd(273,0,0,159)", "radio(0,159,40,20)", "cmd(273,0,0,159)"};
    EXPECT_EQ(log, expected);
}

TEST_F(SkinRadioBox, ReadOutIsTerminatedAndBounded)
{
    box->SetWindowTextW(L"Slot");
    struct Case
    {
        int size;
        const wchar_t* expected;
        int result;
    };
    // A size of 5 fits "Slot" plus its terminator, a size of 4 cuts it to "Slo", and a size of 0
    // writes nothing.
    const Case cases[] = {{10, L"Slot", 4}, {5, L"Slot", 4}, {4, L"Slo", 3}, {1, L"", 0}, {0, nullptr, 0}};
    for (const Case& c : cases) {
        wchar_t buf[16];
        std::fill(std::begin(buf), std::end(buf), L'#');
        EXPECT_EQ(box->GetWindowTextW(buf, c.size), c.result) << c.size;
        if (c.expected) {
            EXPECT_EQ(std::wstring(buf), std::wstring(c.expected)) << c.size;
        }
        // Nothing at or past index size may change.
        for (int i = c.size; i < 16; ++i)
            ASSERT_EQ(buf[i], L'#') << "size " << c.size << " wrote index " << i;
    }
    EXPECT_EQ(box->GetWindowTextW(nullptr, 8), 0);
}

TEST_F(SkinRadioBox, BoldUsesQt6Weights)
{
    // Heavy bold gives at least the DemiBold weight, and the text font follows the widget font.
    box->SetBoldHeavy(1);
    EXPECT_GE(box->font().weight(), QFont::DemiBold);
    EXPECT_EQ(box->TextFont().weight(), box->font().weight());
    // Turning bold off returns both fonts to the Normal weight.
    box->SetBoldHeavy(0);
    EXPECT_EQ(box->font().weight(), QFont::Normal);
    EXPECT_EQ(box->TextFont().weight(), QFont::Normal);
}

TEST_F(SkinRadioBox, TextAlignFlags)
{
    // Vertical centring and a single line are always set; only the horizontal flag changes.
    const int base = Qt::AlignVCenter | Qt::TextSingleLine;
    // The default matches align 1, the horizontal centre.
    EXPECT_EQ(box->TextFlags(), base | Qt::AlignHCenter);
    // Align 0 adds no horizontal flag, and align 2 right-aligns.
    box->SetTextAlign(0);
    EXPECT_EQ(box->TextFlags(), base);
    box->SetTextAlign(2);
    EXPECT_EQ(box->TextFlags(), base | Qt::AlignRight);
    box->SetTextAlign(1);
    EXPECT_EQ(box->TextFlags(), base | Qt::AlignHCenter);
}

TEST_F(SkinRadioBox, PaintingPlacesIconBackgroundAndTiles)
{
    // Box 100 x 40, icon 20 x 20 at (0, 10).
    const QRgb green = 0xFF00C000;
    // The first colour fills the background when checked and the second when unchecked, as the
    // change to the second colour after SetCheck(0) shows.
    box->SetBkColor(RGB(0, 0xC0, 0), RGB(0, 0, 0xC0));
    box->SetCheck(1);

    // The background covers the whole box, and the icon is painted over it at (0,10) to (19,29).
    QImage img = Render(box);
    EXPECT_EQ(img.pixel(0, 0), green);  // whole rectangle
    EXPECT_EQ(img.pixel(99, 39), green);
    EXPECT_EQ(img.pixel(0, 10), kColors[0]);
    EXPECT_EQ(img.pixel(19, 29), kColors[0]);
    EXPECT_EQ(img.pixel(19, 30), green);

    // Without the full rectangle the background shrinks to a band: rows 2..37 and columns 19..98.
    // Everything outside keeps the sentinel.
    box->SetBkRect(false);
    img = Render(box);
    EXPECT_EQ(img.pixel(0, 0), kSentinel);
    EXPECT_EQ(img.pixel(50, 1), kSentinel);
    EXPECT_EQ(img.pixel(50, 2), green);
    EXPECT_EQ(img.pixel(98, 37), green);
    EXPECT_EQ(img.pixel(99, 20), kSentinel);
    EXPECT_EQ(img.pixel(50, 38), kSentinel);
    EXPECT_EQ(img.pixel(18, 5), kSentinel);  // the band starts at the icon's right edge
    EXPECT_EQ(img.pixel(19, 5), green);
    // The icon is painted over the band where the two overlap in column 19.
    EXPECT_EQ(img.pixel(19, 20), kColors[0]);
    box->SetCheck(0);
    EXPECT_EQ(Render(box).pixel(50, 2), 0xFF0000C0u);

    // Icon centred together with offset and (empty) text: left = (100 - 20 - 0 - 10 - 1) / 2.
    box->SetBkColor(RGB(0, 0xC0, 0), RGB(0, 0xC0, 0));
    box->SetBkRect(true);
    box->SetTextOffset(10);
    box->SetIconAlign(1);
    // (100-20-0-10-1)/2 = 34 in integer division, so the icon covers columns 34 to 53.
    img = Render(box);
    EXPECT_EQ(img.pixel(33, 20), green);
    EXPECT_EQ(img.pixel(34, 20), kColors[3]);
    EXPECT_EQ(img.pixel(53, 20), kColors[3]);
    EXPECT_EQ(img.pixel(54, 20), green);

    // Tiling: copies at 0, 20, 40, 60; one at 80 would end at column 99, not left of 99.
    box->SetExpendBGImge(1);
    img = Render(box);
    EXPECT_EQ(img.pixel(0, 20), kColors[3]);
    EXPECT_EQ(img.pixel(79, 20), kColors[3]);
    EXPECT_EQ(img.pixel(80, 20), green);
}

TEST_F(SkinRadioBox, OddHeightCentresTheIconRoundingDown)
{
    // (41-20)/2 rounds down to 10, so the icon keeps rows 10 to 29 and the unset background leaves
    // the sentinel above and below it.
    box->MoveWindow(10, 10, 100, 41);
    const QImage img = Render(box);
    EXPECT_EQ(img.pixel(5, 9), kSentinel);
    EXPECT_EQ(img.pixel(5, 10), kColors[3]);
    EXPECT_EQ(img.pixel(5, 29), kColors[3]);
    EXPECT_EQ(img.pixel(5, 30), kSentinel);
}

TEST_F(SkinRadioBox, FadeRunsAndIsReplacedSafely)
{
    box->EnableAnimation(1);
    // With animation on, a hover change starts a fade.
    SendEnter(box, QPointF(1, 1));
    EXPECT_TRUE(box->IsFadeRunning());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(40, 20));  // starts a new fade over the old
    EXPECT_TRUE(box->IsFadeRunning());
    QElapsedTimer timer;
    timer.start();
    // Polls every 20 ms for at most 20 s, so a fade that never ends fails the check below instead
    // of hanging the run.
    while (box->IsFadeRunning() && timer.elapsed() < 20000)
        QTest::qWait(20);
    EXPECT_FALSE(box->IsFadeRunning());
    // A finished fade leaves the picture fully opaque at 1.0.
    EXPECT_FLOAT_EQ(box->GetPicTransparence(), 1.0f);
    box->EnableAnimation(0);
    // With animation off, a hover change starts no fade.
    SendEnter(box, QPointF(1, 1));
    EXPECT_FALSE(box->IsFadeRunning());
}

// The result slots of the search page: six 220 x 100 boxes re-skinned with the models'
// pictures at run time, kept exclusive by the page's own handler.
class SlotPage : public ISFRadioBoxEvent
{
public:
    // Ids 159 to 164 map to slots 0 to 5. Any other id is ignored and not counted as a click.
    void RADIO_OnClicked(int check, int id, POINT /*pt*/) override
    {
        const int i = id - 159;
        if (i < 0 || i > 5)
            return;
        ++clicks;
        // A checked slot becomes the only checked one. SetCheck reports to no one, so this does
        // not call back into the handler.
        if (check) {
            for (int k = 0; k < 6; ++k)
                boxes[k]->SetCheck(k == i ? 1 : 0);
        } else {
            // Unchecking clears only the clicked slot, which leaves none selected.
            boxes[i]->SetCheck(0);
        }
    }
    // Returns the index of the one checked slot, -1 when none is checked, and -2 as soon as a
    // second checked slot is found.
    int Checked() const
    {
        int found = -1;
        for (int k = 0; k < 6; ++k)
            if (boxes[k]->GetCheck()) {
                if (found >= 0)
                    return -2;  // more than one
                found = k;
            }
        return found;
    }

    // Filled in by the test; Checked reads all six, so every slot must be set first.
    CSFRadioBox* boxes[6] = {};
    int clicks = 0;
};

TEST_F(SkinRadioBox, ResultSlotsAreReskinnedAndKeptExclusive)
{
    const QRgb na = 0xFF808080, frame = 0xFF2060E0, plain = 0xFFE06020;
    // The placeholder has the box's size, while the model pictures are smaller at 200 x 80.
    skin.Solid("na.png", QSize(220, 100), na);
    skin.Solid("M_1_Frame.png", QSize(200, 80), frame);
    skin.Solid("M_1.png", QSize(200, 80), plain);

    SlotPage page;
    parent->resize(700, 250);
    for (int i = 0; i < 6; ++i) {
        page.boxes[i] = SF_CreateRadioBox(&page);
        ASSERT_NE(page.boxes[i], nullptr);
        // Three columns at 230-pixel steps and two rows at 110-pixel steps, giving ids 159 to 164.
        const int x = (i % 3) * 230, y = (i / 3) * 110;
        page.boxes[i]->Create(L"", WS_VISIBLE, Rect(x, y, x + 220, y + 100), parent.get(), 159 + i);
        ImageRadioBox names;
        for (int k = 0; k < 8; ++k)
            names[k] = L"na.png";
        page.boxes[i]->SetSkin(&names);
    }
    // The factory's type is not a QWidget pointer, so the cast reaches the widget for rendering
    // and clicks.
    QWidget* slot0 = dynamic_cast<QWidget*>(page.boxes[0]);
    ASSERT_NE(slot0, nullptr);
    EXPECT_EQ(Render(slot0).pixel(110, 50), na);

    // Re-skin: the on look gets the frame picture, the off look the plain one; [6] and [7]
    // keep the placeholder. Model pictures are drawn at their own size, centred vertically.
    ImageRadioBox model;
    model[0] = model[1] = model[2] = L"M_1_Frame.png";
    model[3] = model[4] = model[5] = L"M_1.png";
    for (int i = 0; i < 6; ++i) {
        page.boxes[i]->SetSkin(&model);
        // SetCheck is silent, so the page is not called and clicks stays 0.
        page.boxes[i]->SetCheck(i == 0 ? 1 : 0);
    }
    QImage img = Render(slot0);
    // Drawn at its own size and centred vertically: (100-80)/2 = 10, so the frame covers rows 10
    // to 89 and columns 0 to 199.
    EXPECT_EQ(img.pixel(0, 10), frame);
    EXPECT_EQ(img.pixel(199, 89), frame);
    EXPECT_EQ(img.pixel(100, 9), kSentinel);
    EXPECT_EQ(img.pixel(200, 50), kSentinel);
    QWidget* slot3 = dynamic_cast<QWidget*>(page.boxes[3]);
    EXPECT_EQ(Render(slot3).pixel(100, 50), plain);
    // Disabled falls back to the placeholder that the model left in slots 6 and 7.
    page.boxes[3]->SetEnabled(0);
    EXPECT_EQ(Render(slot3).pixel(100, 50), na);
    page.boxes[3]->SetEnabled(1);

    // Clicking another slot moves the selection; clicking the selected one clears it.
    EXPECT_EQ(page.Checked(), 0);
    // The box toggles itself on; the page's handler then checks slot 3 and unchecks slot 0.
    QTest::mouseClick(slot3, Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_EQ(page.Checked(), 3);
    EXPECT_EQ(Render(slot3).pixel(100, 50), frame);
    EXPECT_EQ(Render(slot0).pixel(100, 50), plain);
    QWidget* slot5 = dynamic_cast<QWidget*>(page.boxes[5]);
    // A first click selects slot 5. A second click toggles it off, and the handler clears it,
    // leaving none.
    QTest::mouseClick(slot5, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(page.Checked(), 5);
    QTest::mouseClick(slot5, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(page.Checked(), -1);
    EXPECT_EQ(page.clicks, 3);
    // Each click also reached the parent as a command with the slot's id.
    const Log expected = {"cmd(273,0,0,162)", "cmd(273,0,0,164)", "cmd(273,0,0,164)"};
    EXPECT_EQ(log, expected);
}

// ---- The owner ends the box from a notification -----------------------------------------

// The owner of one box: its sink and its panel's command handler log what they hear and answer
// the armed notification with a reaction that ends the box (deleting the box, deleting the
// panel, or a modal run in which the panel is closed).
struct EndingOwner : ISFCheckBoxEvent, ISFRadioBoxEvent
{
    EndingOwner()
    {
        // Each notification is logged before the reactor sees it, so the trigger is the last entry
        // when the reaction ends the box.
        heard = [this](const std::string& what) {
            log.push_back(what);
            reactor.Heard(what);
        };
    }
    void BTN_OnLButtonDown() override { heard("down"); }
    void BTN_OnLButtonUp() override { heard("up"); }
    void BTN_OnMouseMove() override { heard("move"); }
    void Check_OnCheckStateChanged(int, int, POINT) override { heard("check"); }
    void RADIO_OnClicked(int, int, POINT) override { heard("radio"); }

    Log log;
    testutil::OwnerReactor reactor;
    // The same callback is handed to each panel, so the panel's command handler reports into this
    // log as well.
    std::function<void(const std::string&)> heard;
};

// The label for the trace, a step run before arming, the action expected to raise the trigger, and
// the notification word that sets the reaction off.
struct EndingWay
{
    const char* what;
    std::function<void(QWidget*)> setup;
    std::function<void(QWidget*)> act;
    std::string trigger;
};

// Makes a box on a fresh panel for each way and each reaction, arms the reaction and acts: the
// box must be gone, the owner must have heard nothing after the trigger, and nothing may touch
// the box afterwards (the sanitizer build and the valgrind run check).
template <class Make>
void EachWayEndsTheBox(EndingOwner& owner, const std::vector<EndingWay>& ways, Make make)
{
    for (const EndingWay& way : ways)
        for (const testutil::OwnerReaction reaction : testutil::kOwnerReactions) {
            SCOPED_TRACE(std::string(way.what) + ", the owner " + testutil::ReactionName(reaction));
            // QPointer becomes null if the reaction deletes the panel, so the cleanup below never
            // deletes it twice.
            QPointer<QWidget> panel = new testutil::OwnerPanel(owner.heard);
            QWidget* box = make(panel.data());
            ASSERT_NE(box, nullptr);
            panel->show();
            // Setup runs before the log is cleared and the reaction is armed, so its own
            // notifications set nothing off.
            way.setup(box);
            owner.log.clear();
            owner.reactor.Arm(reaction, box, panel.data(), way.trigger);
            // Tracks the box, which the reaction may delete together with the panel or by itself.
            QPointer<QWidget> alive(box);
            way.act(box);
            EXPECT_TRUE(alive.isNull());
            ASSERT_FALSE(owner.log.empty());
            // The trigger must be the last thing heard: nothing may be reported after the box has
            // ended.
            EXPECT_EQ(owner.log.back(), way.trigger);
            // Deleting a null pointer does nothing, so this only cleans up a box or panel that
            // survived.
            delete alive.data();
            delete panel.data();
        }
}

void Nothing(QWidget*) {}
// (8,8) lies inside both the 50 x 30 check box and the 100 x 40 radio box.
void Press(QWidget* w) { SendMouse(w, QEvent::MouseButtonPress, QPoint(8, 8)); }
void Release(QWidget* w) { SendMouse(w, QEvent::MouseButtonRelease, QPoint(8, 8)); }
void ClickIt(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, 8)); }
void Space(QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }
// The click through the window system, whose own handling goes on after the box's.
void ClickInTheWindow(QWidget* w)
{
    // The point is mapped into the top-level window, because the click is sent to that window's
    // QWindow and not to the widget.
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), QPoint(8, 8)));
}

TEST(CheckBoxOwner, EveryNotificationMayEndTheBox)
{
    SkinFolder skin;
    skin.EightSolids(QSize(16, 16));
    EndingOwner owner;
    // "drag" and "release" press during setup, so only the move or the release can act as the
    // trigger.
    const std::vector<EndingWay> ways = {
        {"press", Nothing, Press, "down"},
        {"drag", Press, [](QWidget* w) { SendMouse(w, QEvent::MouseMove, QPoint(9, 9)); }, "move"},
        {"release", Press, Release, "up"},
        {"click", Nothing, ClickIt, "check"},
        {"Space", Nothing, Space, "check"},
        {"click in the window", Nothing, ClickInTheWindow, "check"},
        {"the panel's command", Nothing, ClickIt, "command"},
    };
    // A factory result of another type comes back null, which fails the ASSERT_NE inside
    // EachWayEndsTheBox.
    EachWayEndsTheBox(owner, ways, [&owner](QWidget* panel) -> QWidget* {
        auto* box = dynamic_cast<CSFQTCheckBox*>(SF_CreateCheckBox(&owner));
        if (!box)
            return nullptr;
        box->Create("Disk", 0, Rect(10, 10, 60, 40), panel, 165);
        ImageCheckBox names = EightNames<ImageCheckBox>();
        box->SetSkin(&names);
        return box;
    });
}

// The video window's record box comes this way too (its window is the box's sink).
TEST(RadioBoxOwner, EveryNotificationMayEndTheBox)
{
    SkinFolder skin;
    skin.EightSolids(QSize(20, 20));
    EndingOwner owner;
    // The radio sink has no down or up notifications, so only clicks, Space and the panel's
    // command serve as triggers.
    const std::vector<EndingWay> ways = {
        {"click", Nothing, ClickIt, "radio"},
        {"Space", Nothing, Space, "radio"},
        {"click in the window", Nothing, ClickInTheWindow, "radio"},
        {"the panel's command after a click", Nothing, ClickIt, "command"},
        {"the panel's command after Space", Nothing, Space, "command"},
    };
    EachWayEndsTheBox(owner, ways, [&owner](QWidget* panel) -> QWidget* {
        auto* box = dynamic_cast<CSFQTRadioBox*>(SF_CreateRadioBox(&owner));
        if (!box)
            return nullptr;
        box->Create(L"Record", WS_VISIBLE, Rect(10, 10, 110, 50), panel, 159);
        ImageRadioBox names = EightNames<ImageRadioBox>();
        box->SetSkin(&names);
        box->EnableAnimation(1);  // the fade touches the box after a release
        return box;
    });
}

}  // namespace
