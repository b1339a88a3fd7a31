// The time-line as an owner uses it: made by the factory, laid out and skinned with the
// generated pictures, driven by mouse and wheel events on the painted panel and by its child
// controls, and heard through a recording sink.
#include "skin/SFQTButton.h"
#include "skin/SFQTSliderCtrl.h"
#include "skin/ext/CSFQTPlayProgressPanel.h"
#include "skin/ext/ImagePlayProgressLayout.h"
#include "skin/ext/ImagePlayProgressStyle.h"
#include "skin/ext/SFEntryExt.h"
#include "skin/ext/SFQtPlayProgressPanel.h"
#include "skin/ext/SFSkinRecordsExt.h"
#include "tests/common/widget_test_util.h"
#include "tests/skin/ext/play_progress_test_data.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Id handed to Create; every sink call carries it back as nID, and the tests compare it against
// this value.
constexpr UINT kId = 77;
// Time area: x 100..879 (780 px), y 20..119; label column x 0..99; four rows of 25 px from y 20.
constexpr int kTimeLeft = 100;
// At zoom 1 the 780 px span one day of 86400 s, so one pixel is about 110 s. That is why 86400 /
// kTimeWidth serves as the one-pixel tolerance in the EXPECT_NEAR checks below.
constexpr int kTimeWidth = 780;
// Row r spans y 20 + 25r to 44 + 25r. The line at a row's top edge, for example y 45 between rows
// 0 and 1, belongs to no row.
constexpr int kRowTop = 20;
constexpr int kRowHeight = 25;

// Start of the first test day; times are written as kDay1 plus seconds of the day, and the panel's
// ruler is read as if that day begins at x = kTimeLeft.
const int kDay1 = playprogress::Utc(2024, 5, 6);

// Panel x of a time of day, and the y inside a row clear of its boundary lines and labels.
int XAt(int secondsOfDay) { return kTimeLeft + kTimeWidth * secondsOfDay / 86400; }
// Example: XAt(12 * 3600) = 100 + 780 * 43200 / 86400 = 490, and RowY(0) = 20 + 0 + 18 = 38. The
// integer division truncates, so XAt is exact only at whole pixels and valid only at zoom 1 with
// no scroll.
int RowY(int row) { return kRowTop + row * kRowHeight + 18; }

// One notification flattened into a single shape. pos holds nPos for "position" and nTime for
// "over". Fields that a kind does not carry stay zero, and record stays 0 except for "position".
struct SinkCall
{
    std::string what;
    int channel = 0, record = 0, pos = 0, cut = 0;
    bool move = false;
    POINT pt{0, 0};
    UINT id = 0;
};

// Appends every callback in the order it arrives, so tests can check both how many notifications a
// gesture produced and their sequence.
class RecordingSink : public IPlayProgressEvent
{
public:
    std::vector<SinkCall> calls;

    void OnPositionChanged(UINT nID, int nChannel, int nRecordID, int nPos, VIDEOCUT_TYPE cut,
                           bool bMove) override
    {
        // The aggregate initialiser follows the field order what, channel, record, pos, cut, move,
        // pt, id; the VIDEOCUT_TYPE is stored as int for plain comparison.
        calls.push_back({"position", nChannel, nRecordID, nPos, static_cast<int>(cut), bMove, {0, 0}, nID});
    }
    void OnSetHighlight(UINT nID, int nChannel) override
    {
        calls.push_back({"highlight", nChannel, 0, 0, 0, false, {0, 0}, nID});
    }
    void OnMouseOverChannel(UINT nID, int nChannel, POINT pt, int nTime) override
    {
        calls.push_back({"over", nChannel, 0, nTime, 0, false, pt, nID});
    }
    void PPP_OnMouseLeave(UINT nID) override { calls.push_back({"leave", 0, 0, 0, 0, false, {0, 0}, nID}); }
};

// Every fixture and test uses this one layout, so the geometry constants above hold for all of
// them.
ImagePlayProgressLayout Layout() { return playprogress::PanelLayout(); }

// A channel named "Cam " and its id.
PlayProgressChannel Channel(int id, std::vector<PlayProgressRecord> records)
{
    return playprogress::Channel(id, std::move(records), L"Cam ");
}

// Channel 1: 10:00-11:00 (type 2) and 23:30 to 00:30 of the next day (type 4).
PlayProgressChannel TwoDayChannel()
{
    // Record 102 runs past midnight, which gives the panel a second day to step to;
    // Data().bNextDay is then true. In the painting tests the type 2 bar reads green and the type
    // 4 bar red.
    return Channel(1, {{101, kDay1 + 10 * 3600, kDay1 + 11 * 3600, 2},
                       {102, kDay1 + 23 * 3600 + 1800, kDay1 + 86400 + 1800, 4}});
}

// Builds one panel per test, sized and skinned like a real owner would, with the recording sink
// attached.
class PlayProgressPanelTest : public ::testing::Test
{
protected:
    // The order matters for the assertions that follow. The control is created inside a 900 x 200
    // parent at 900 x 170, then laid out, then skinned, and only then is the painted child looked
    // up.
    void SetUp() override
    {
        SF_SetSkinPath(QStringLiteral(TESSALY_EXT_SKIN_DIR).toStdWString());
        parent.resize(900, 200);
        facade = SF_CreatePlayProgressPanel(&sink);
        ASSERT_NE(facade, nullptr);
        // The factory returns the abstract interface; the cast reaches the Qt control, whose
        // Data(), ScrollBar(), Zoomer() and buttons the tests inspect directly.
        control = dynamic_cast<CSFQTPlayProgressPanel*>(facade);
        ASSERT_NE(control, nullptr);
        // Create reports success as 1; the parent becomes the owner of the control.
        ASSERT_EQ(facade->Create(L"", WS_VISIBLE, 0, RECT{0, 0, 900, 170}, &parent, kId), 1);
        ImagePlayProgressLayout layout = Layout();
        facade->SetSkinLayout(&layout);
        ImagePlayProgressStyle style = TimelineSkinRecord();
        facade->SetSkin(&style);
        // Mouse and wheel events go to this painted child, not to the control; the leave event, by
        // contrast, is sent to the control itself.
        panel = control->findChild<SFQtPlayProgressPanel*>();
        ASSERT_NE(panel, nullptr);
    }

    void Press(QPoint at) { testutil::SendMouse(panel, QEvent::MouseButtonPress, at); }
    void Move(QPoint at) { testutil::SendMouse(panel, QEvent::MouseMove, at); }
    void Release(QPoint at) { testutil::SendMouse(panel, QEvent::MouseButtonRelease, at); }
    // A move with no button held is a hover: it yields an "over" notification instead of dragging
    // the cursor.
    void Hover(QPoint at) { testutil::SendMouse(panel, QEvent::MouseMove, at, Qt::NoButton); }
    void Wheel(QPoint at, int delta) { testutil::SendWheel(panel, at, delta); }
    // Renders only the painted panel, so pixel coordinates match the panel's own coordinates used
    // by XAt and RowY.
    QImage Grab() { return panel->grab().toImage(); }
    const PlayProgressData& Data() const { return control->Data(); }

    // The parent owns the control and the painted panel, so destroying it at teardown destroys
    // them; the three pointers below are never deleted by the fixture.
    QWidget parent;
    RecordingSink sink;
    CSFPlayProgressPanel* facade = nullptr;
    CSFQTPlayProgressPanel* control = nullptr;
    SFQtPlayProgressPanel* panel = nullptr;
};

// The colour tests are relative, red more than twice green and above 100, so they tolerate shading
// inside a bar's picture.
bool RedDominant(QRgb c) { return qRed(c) > 2 * qGreen(c) && qRed(c) > 100; }
bool GreenDominant(QRgb c) { return qGreen(c) > 2 * qRed(c) && qGreen(c) > 100; }
// Exact match on the colour the tests read wherever nothing is drawn over the time area; any bar,
// cursor or cut changes it.
bool PanelGrey(QRgb c) { return qRed(c) == 50 && qGreen(c) == 50 && qBlue(c) == 50; }

// ---- Facade -----------------------------------------------------------------------------

TEST_F(PlayProgressPanelTest, ReservedOperationsThrowTheirTexts)
{
    // Pairs each reserved operation, called through a member pointer, with the exact C string it
    // is expected to throw.
    const struct
    {
        void (CSFPlayProgressPanel::*op)();
        const char* text;
    } reserved[] = {{&CSFPlayProgressPanel::Reserved6, "unimplemented"},
                    {&CSFPlayProgressPanel::Reserved7, "umimplemented"},
                    {&CSFPlayProgressPanel::Reserved8, "unimplemented"},
                    {&CSFPlayProgressPanel::Reserved10, "umimplemented"},
                    {&CSFPlayProgressPanel::Reserved30, "unimplemented"}};
    // If an operation returns, ADD_FAILURE records it and the loop continues. A throw of any type
    // other than const char* would escape and fail the test.
    for (const auto& r : reserved) {
        try {
            (facade->*r.op)();
            ADD_FAILURE() << r.text << " not thrown";
        } catch (const char* text) {
            EXPECT_STREQ(text, r.text);
        }
    }
    // Reserved11 is the one reserved operation here expected to return normally.
    EXPECT_NO_THROW(facade->Reserved11());
    // The control has a parent, so the destroy call leaves it in place; the next line proves it is
    // still attached.
    SF_DestroyPlayProgressPanel(facade);  // the parent owns it: nothing happens
    EXPECT_EQ(control->parentWidget(), &parent);
}

// Runs without a sink, without a skin and without a layout, to show every call is accepted in that
// state.
TEST(PlayProgressPanelOrder, NullRecordsAndZoomBeforeLayout)
{
    QWidget parent;
    CSFPlayProgressPanel* facade = SF_CreatePlayProgressPanel(nullptr);
    ASSERT_NE(facade, nullptr);
    facade->Create(L"", WS_VISIBLE, 0, RECT{0, 0, 900, 170}, &parent, 1);
    facade->SetSkin(nullptr);
    facade->SetSkinLayout(nullptr);
    // With no layout the time width is unknown: the zoom of 10 is stored, but nDayWidth stays 0
    // until a layout arrives.
    facade->SetZoom(10);
    facade->AddChannel(TwoDayChannel());
    // Channel 2 does not exist yet at this point. The call is repeated after the channel is added
    // with no records, and in both cases its position stays 0.
    facade->SetPositionOffset(2, 30);
    facade->AddChannel(Channel(2, {}));
    facade->SetPositionOffset(2, 30);
    EXPECT_EQ(facade->GetPosition(2), 0);
    auto* control = dynamic_cast<CSFQTPlayProgressPanel*>(facade);
    EXPECT_EQ(control->Data().nDayZoom, 10);
    EXPECT_EQ(control->Data().nDayWidth, 0);
    // Painting must also work with no layout.
    control->grab();

    ImagePlayProgressLayout layout = Layout();
    facade->SetSkinLayout(&layout);
    // Once the layout gives the width, the stored zoom applies: nDayWidth = 10 * 780 = 7800. The
    // scroll bar then ranges up to nDayWidth - width = 7020, which is 9 * 780.
    EXPECT_EQ(control->Data().width, kTimeWidth);
    EXPECT_EQ(control->Data().nDayWidth, 10 * kTimeWidth);
    EXPECT_EQ(control->ScrollBar()->maximum(), 9 * kTimeWidth);
}

TEST_F(PlayProgressPanelTest, PositionWindowAndHeldMouse)
{
    facade->AddChannel(TwoDayChannel());
    const int end = kDay1 + 86400 + 1800;
    // end + 10 is accepted, but setting end + 11 leaves the position at end + 10. Times past that
    // point are not stored as given.
    facade->SetPosition(1, end + 10);
    EXPECT_EQ(facade->GetPosition(1), end + 10);
    facade->SetPosition(1, end + 11);
    EXPECT_EQ(facade->GetPosition(1), end + 10);

    // While the button is held, SetPosition and SetPositionOffset from the owner leave the
    // position as the press set it, so the user's drag is not overwritten.
    Press(QPoint(XAt(12 * 3600), RowY(0)));
    const int pressed = facade->GetPosition(1);
    facade->SetPosition(1, kDay1 + 10 * 3600);
    facade->SetPositionOffset(1, 0);
    EXPECT_EQ(facade->GetPosition(1), pressed);
    Release(QPoint(XAt(12 * 3600), RowY(0)));
    // After the release the owner's setting takes effect again.
    facade->SetPosition(1, kDay1 + 10 * 3600);
    EXPECT_EQ(facade->GetPosition(1), kDay1 + 10 * 3600);
}

// ---- Mouse, wheel and child controls ----------------------------------------------------

TEST_F(PlayProgressPanelTest, PressAndReleaseInARowReportTheTime)
{
    facade->AddChannel(TwoDayChannel());
    facade->AddChannel(Channel(2, {{201, kDay1 + 3600, kDay1 + 7200, 8}}));
    sink.calls.clear();

    // On a row boundary, or below the rows: nothing.
    Press(QPoint(XAt(12 * 3600), kRowTop + kRowHeight));
    Release(QPoint(XAt(12 * 3600), kRowTop + kRowHeight));
    EXPECT_TRUE(sink.calls.empty());

    // A press in row 1 reports only the highlight of channel 2. The position is reported later, on
    // the release.
    Press(QPoint(XAt(12 * 3600), RowY(1)));
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].what, "highlight");
    EXPECT_EQ(sink.calls[0].channel, 2);
    EXPECT_EQ(sink.calls[0].id, kId);
    EXPECT_TRUE(control->IsMouseHeld());
    Release(QPoint(XAt(12 * 3600), RowY(1)));
    EXPECT_FALSE(control->IsMouseHeld());
    ASSERT_EQ(sink.calls.size(), 2u);
    const SinkCall& pos = sink.calls[1];
    EXPECT_EQ(pos.what, "position");
    EXPECT_EQ(pos.channel, 2);
    // 12:00 lies outside channel 2's only record (01:00 to 02:00), so the release reports record
    // -1 with VIDEOCUT_RIGHT and move false.
    EXPECT_EQ(pos.record, -1);
    EXPECT_EQ(pos.cut, VIDEOCUT_RIGHT);
    EXPECT_FALSE(pos.move);
    // kDay1 + 43200 is 12:00; the tolerance is one pixel, 110 s.
    EXPECT_NEAR(pos.pos, kDay1 + 43200, 86400 / kTimeWidth);
    EXPECT_EQ(Data().nHighlight, 2);

    // Hovering reports the channel, the screen point and the time of day; leaving is heard.
    sink.calls.clear();
    Hover(QPoint(XAt(6 * 3600), RowY(0)));
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].what, "over");
    EXPECT_EQ(sink.calls[0].channel, 1);
    EXPECT_NEAR(sink.calls[0].pos, 6 * 3600, 86400 / kTimeWidth);
    // The reported point is in global screen coordinates, not panel coordinates.
    const QPoint global = panel->mapToGlobal(QPoint(XAt(6 * 3600), RowY(0)));
    EXPECT_EQ(sink.calls[0].pt.x, global.x());
    EXPECT_EQ(sink.calls[0].pt.y, global.y());
    testutil::SendLeave(control);
    ASSERT_EQ(sink.calls.size(), 2u);
    EXPECT_EQ(sink.calls[1].what, "leave");
    EXPECT_EQ(sink.calls[1].id, kId);
}

TEST_F(PlayProgressPanelTest, WheelZoomIsReadFromTheScrollBar)
{
    facade->AddChannel(TwoDayChannel());
    // The owner's zoom keeps the highlighted channel's cursor (10:00) where it is on screen.
    auto cursorX = [this] { return Data().TimeToX(facade->GetPosition(1)) - Data().nDayOffset; };
    const int cursorBefore = cursorX();
    facade->SetZoom(20);
    EXPECT_EQ(Data().nDayWidth, 20 * kTimeWidth);
    // Zooming from 1 to 20 keeps the cursor within one pixel of where it was on screen.
    EXPECT_NEAR(cursorX(), cursorBefore, 1);
    facade->SetZoom(1);

    const QPoint at(XAt(12 * 3600), RowY(0));
    // The maximum is (zoom - 1) * 780. 49 notches take the zoom from 1 to 50, one more notch to
    // 52, one notch back to 50, and 40 further notches stop at 100.
    for (int i = 0; i < 49; ++i)
        Wheel(at, 120);
    EXPECT_EQ(control->ScrollBar()->maximum(), 49 * kTimeWidth);
    Wheel(at, 120);
    EXPECT_EQ(control->ScrollBar()->maximum(), 51 * kTimeWidth);
    Wheel(at, -120);
    EXPECT_EQ(control->ScrollBar()->maximum(), 49 * kTimeWidth);
    for (int i = 0; i < 40; ++i)
        Wheel(at, 120);
    EXPECT_EQ(control->ScrollBar()->maximum(), 99 * kTimeWidth);
    // The wheel keeps the time under the mouse (each step truncates by up to a pixel).
    EXPECT_NEAR(Data().XToTime(at.x() - kTimeLeft), 12 * 3600, 900);
    int lo = 0, hi = 0;
    // The zoomer's range 1..100 is the day-mode zoom range, and its position follows every change
    // of zoom.
    control->Zoomer()->GetRange(lo, hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 100);
    EXPECT_EQ(control->Zoomer()->GetPos(), 100);

    // The scroll bar moves the day; the zoom buttons zoom out and in.
    control->ScrollBar()->setValue(1000);
    EXPECT_EQ(Data().nDayOffset, 1000);
    // Each button changes the zoom by one step at this level: 100 goes to 99, then back to 100.
    testutil::Click(control->ZoomOutButton());
    EXPECT_EQ(Data().nDayZoom, 99);
    testutil::Click(control->ZoomInButton());
    EXPECT_EQ(Data().nDayZoom, 100);
    facade->SetZoom(1);
    // At zoom 1 the whole day fits in the view, so there is nothing to scroll.
    EXPECT_EQ(control->ScrollBar()->maximum(), 0);
    EXPECT_EQ(control->Zoomer()->GetPos(), 1);

    // A press on the zoomer zooms to its value.
    testutil::Click(control->Zoomer());
    const int zoom = control->Zoomer()->GetPos();
    EXPECT_GT(zoom, 40);
    EXPECT_LT(zoom, 60);
    EXPECT_EQ(Data().nDayZoom, zoom);
    EXPECT_EQ(control->ScrollBar()->maximum(), (zoom - 1) * kTimeWidth);
}

TEST_F(PlayProgressPanelTest, RowButtonsAndHighlightKeepTheViewInStep)
{
    // Six one-row channels against four visible rows, so the top row can range from 0 to 2.
    for (int id = 1; id <= 6; ++id)
        facade->AddChannel(Channel(id, {{id, kDay1 + id * 3600, kDay1 + id * 3600 + 600, 2}}));
    testutil::Click(control->RowDownButton());
    testutil::Click(control->RowDownButton());
    // The third click changes nothing: top row 2 already shows the last of the six channels.
    testutil::Click(control->RowDownButton());
    EXPECT_EQ(Data().nTopRow, 2);
    testutil::Click(control->RowUpButton());
    EXPECT_EQ(Data().nTopRow, 1);
    facade->ScrollChannelUp();
    EXPECT_EQ(Data().nTopRow, 0);

    facade->SetZoom(20);
    // Highlighting channel 5 scrolls the rows so that nTopRow becomes 2. The scroll bar's range
    // and value stay in step with nDayWidth - width and nDayOffset at zoom 20.
    facade->SetHighlightChannel(5);
    EXPECT_EQ(Data().nHighlight, 5);
    EXPECT_EQ(Data().nTopRow, 2);
    EXPECT_EQ(control->ScrollBar()->minimum(), 0);
    EXPECT_EQ(control->ScrollBar()->maximum(), Data().nDayWidth - Data().width);
    EXPECT_EQ(control->ScrollBar()->value(), Data().nDayOffset);
}

// ---- Painting ---------------------------------------------------------------------------

TEST_F(PlayProgressPanelTest, BarsFollowTheTypeFilterAndTheDay)
{
    facade->AddChannel(TwoDayChannel());
    const int y = RowY(0);
    const struct
    {
        int mask;
        bool red, green;
    } cases[] = {{1, true, true}, {4, true, false}, {5, true, true}, {2, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        facade->SetRecordTypeFilter(c.mask);
        const QImage img = Grab();
        // The probes are 23:45 inside record 102, 10:30 inside record 101, and 15:10, where
        // neither channel has a record.
        EXPECT_EQ(RedDominant(img.pixel(XAt(23 * 3600 + 2700), y)), c.red);
        EXPECT_EQ(GreenDominant(img.pixel(XAt(10 * 3600 + 1800), y)), c.green);
        EXPECT_TRUE(PanelGrey(img.pixel(XAt(15 * 3600 + 600), y)));
    }

    // The next-day button: the record crossing midnight runs from 00:00 to 00:30.
    facade->SetRecordTypeFilter(1);
    ASSERT_TRUE(Data().bNextDay);
    // (888, 10) lies on the next-day button at the top right, and the step happens on the release.
    Release(QPoint(888, 10));
    EXPECT_EQ(Data().GetCurrentDate(1), (PlayProgressDate{2024, 5, 7}));
    EXPECT_TRUE(Data().bPrevDay);
    const QImage next = Grab();
    // On 2024-05-07 only the part of record 102 after midnight remains. It shows at 00:15 (x 108)
    // and 00:28:20, while 00:40 and 10:30 are empty.
    EXPECT_TRUE(RedDominant(next.pixel(XAt(900), y)));
    EXPECT_TRUE(RedDominant(next.pixel(XAt(1700), y)));
    EXPECT_TRUE(PanelGrey(next.pixel(XAt(2400), y)));
    EXPECT_FALSE(GreenDominant(next.pixel(XAt(10 * 3600 + 1800), y)));
}

// Pixels of the painted panel at its edges, each probe after its own setting of zoom, scroll,
// cursor and type filter. Channel 1 in row 0 is highlighted.
TEST_F(PlayProgressPanelTest, PaintedEdgesReadBackFromTheImage)
{
    // x 879, the time area's last pixel column.
    const int kRight = kTimeLeft + kTimeWidth - 1;
    // Matches only the exact colour of the row rules and ruler ticks.
    auto rule = [](QRgb c) { return c == QColor(Qt::darkGray).rgb(); };
    auto highlight = [](QRgb c) { return c == qRgb(56, 182, 255); };
    // A labelled ruler tick exactly on the time area's last pixel column.
    auto tickAtRightEdge = [this, kRight] {
        // Chooses the ruler level for the current pixels per hour. It then takes a labelled unit
        // about three quarters of the way along the day, rounded down to a multiple of
        // nLabelEvery, and scrolls so that this tick falls on kRight.
        const PlayProgressData::RulerLevel level = PlayProgressData::RulerLevelFor(Data().nDayWidth / 24);
        const int unit = level.nLastUnit * 3 / 4 / level.nLabelEvery * level.nLabelEvery;
        control->ScrollBar()->setValue(
            static_cast<int>(Data().DaySecondsToX(std::int64_t(unit) * level.nUnitSeconds)) -
            (kRight - kTimeLeft));
    };
    // Each probe first sets zoom, mask and cursor, then resets the scroll to 0, then runs its own
    // scroll if it has one. That way no probe inherits the view left by the one before.
    const struct
    {
        const char* name;
        int zoom, mask, cursor;  // cursor: seconds of the day
        std::function<void()> scroll;
        QPoint at;
        std::function<bool(QRgb)> is;
        bool expected;
    } probes[] = {
        {"the rule of the bottom row",
         1,
         1,
         0,
         {},
         {XAt(5 * 3600 + 900), kRowTop + 3 * kRowHeight},
         rule,
         true},
        {"the rule's right end", 1, 1, 0, {}, {kRight, kRowTop + 2 * kRowHeight}, rule, true},
        {"the highlight's right edge", 1, 1, 0, {}, {kRight, RowY(0)}, highlight, true},
        {"nothing right of the highlight", 1, 1, 0, {}, {kRight + 1, RowY(0)}, highlight, false},
        {"a tick on the right edge", 2, 1, 0, tickAtRightEdge, {kRight, RowY(1)}, rule, true},
        // Scrolled to 12:00 at zoom 100: the record ending at 12:00:01 shows at the left edge.
        {"a bar ending as the view starts",
         100,
         1,
         0,
         [this] { control->ScrollBar()->setValue(39000); },
         {kTimeLeft, RowY(0)},
         GreenDominant,
         true},
        {"type 6 with the mask at 2", 1, 2, 0, {}, {XAt(15 * 3600 + 1800), RowY(0)}, GreenDominant, false},
        {"type 6 with the mask at 4", 1, 4, 0, {}, {XAt(15 * 3600 + 1800), RowY(0)}, GreenDominant, false},
        {"type 6 with the mask at 6", 1, 6, 0, {}, {XAt(15 * 3600 + 1800), RowY(0)}, GreenDominant, true},
    };
    // Record 101 is type 2 and ends one second after 12:00. Record 102 is type 6: of the masks
    // tried, only 6 shows it.
    facade->AddChannel(Channel(1, {{101, kDay1 + 11 * 3600, kDay1 + 12 * 3600 + 1, 2},
                                   {102, kDay1 + 15 * 3600, kDay1 + 16 * 3600, 6}}));
    ASSERT_EQ(Data().nHighlight, 1);
    for (const auto& p : probes) {
        SCOPED_TRACE(p.name);
        facade->SetZoom(p.zoom);
        facade->SetRecordTypeFilter(p.mask);
        // A cursor value of 0 means the default of 11:00; every probe uses that default.
        facade->SetPosition(1, kDay1 + (p.cursor ? p.cursor : 11 * 3600));
        control->ScrollBar()->setValue(0);
        if (p.scroll)
            p.scroll();
        const QRgb c = Grab().pixel(p.at);
        // The pixel is printed in hex when a probe fails.
        EXPECT_EQ(p.is(c), p.expected) << std::hex << c;
    }
    // A cursor scrolled out of view (12:00 is at the left edge at zoom 100) draws neither its
    // line nor its label at the edge: the edge looks as with the cursor well inside the view.
    auto edge = [this](int cursor, int x) {
        facade->SetPosition(1, kDay1 + cursor);
        control->ScrollBar()->setValue(39000);
        return Grab().copy(x, kRowTop, 40, kRowHeight);
    };
    facade->SetZoom(100);
    facade->SetRecordTypeFilter(1);
    // A cursor at 12:05 is about 271 px inside the view, clear of both strips, so these two strips
    // serve as references.
    const QImage leftClear = edge(12 * 3600 + 300, kTimeLeft);
    const QImage rightClear = edge(12 * 3600 + 300, kRight - 39);
    EXPECT_EQ(edge(11 * 3600, kTimeLeft), leftClear);
    EXPECT_EQ(edge(13 * 3600, kRight - 39), rightClear);
    // 12:00:10 is 9 px from the left edge, inside the strip. 12:12:50 is at x 795, 45 px short of
    // the right strip starting at 840, yet it still changes that strip, so what the cursor draws
    // reaches past its line.
    EXPECT_NE(edge(12 * 3600 + 10, kTimeLeft), leftClear);
    EXPECT_NE(edge(12 * 3600 + 770, kRight - 39), rightClear);
}

// A drag that leaves the time area on the left sets the cursor to the time at its left edge.
TEST_F(PlayProgressPanelTest, DragPastTheLeftEdgeStopsAtTheTimeThere)
{
    facade->AddChannel(TwoDayChannel());
    // At zoom 2 the day is 1560 px wide; an offset of 390 px is a quarter of the day, so the view
    // starts at 06:00.
    facade->SetZoom(2);
    control->ScrollBar()->setValue(kTimeWidth / 2);  // the view starts at 06:00
    Press(QPoint(XAt(5 * 3600), RowY(0)));
    // x 50 is in the label column, left of the time area; the cursor stops at the time of the
    // view's left edge, not at that of the mouse x.
    Move(QPoint(kTimeLeft / 2, RowY(0)));
    EXPECT_EQ(facade->GetPosition(1), kDay1 + 6 * 3600);
    Release(QPoint(kTimeLeft / 2, RowY(0)));
    EXPECT_EQ(facade->GetPosition(1), kDay1 + 6 * 3600);
}

TEST_F(PlayProgressPanelTest, SkinPicturesArePainted)
{
    // Matches the enabled day-button picture (blue) and the disabled one (equal red and blue, mid
    // grey) at the buttons' pixels.
    auto blue = [](QRgb c) { return qBlue(c) > 200 && qRed(c) < 120; };
    auto grey = [](QRgb c) { return qRed(c) == qBlue(c) && qRed(c) > 90 && qRed(c) < 130; };
    // No day to step to: neither day button is drawn.
    facade->AddChannel(Channel(2, {{201, kDay1 + 3600, kDay1 + 7200, 8}}));
    // With only one day of records there is nothing to step to, and the button spot shows the
    // empty panel colour.
    EXPECT_TRUE(PanelGrey(Grab().pixel(887, 10)));
    // A later day: the next-day button enabled, the previous-day one disabled; then the other way.
    facade->AddChannel(TwoDayChannel());
    QImage img = Grab();
    EXPECT_TRUE(blue(img.pixel(887, 10)));
    EXPECT_TRUE(grey(img.pixel(10, 10)));
    // Stepping to the next day swaps the buttons: the next-day one turns disabled and the
    // previous-day one enabled.
    Release(QPoint(887, 10));
    img = Grab();
    EXPECT_TRUE(grey(img.pixel(887, 10)));
    EXPECT_TRUE(blue(img.pixel(10, 10)));

    // The background covers the control where no child does.
    facade->SetBackground(TimelineBackgroundPicture().c_str());
    // (50, 165) is below the painted panel within the control, where only the background picture
    // is drawn.
    EXPECT_EQ(control->grab().toImage().pixel(50, 165), qRgb(28, 30, 34));
}

TEST_F(PlayProgressPanelTest, CutRangeIsSetPaintedAndDragged)
{
    facade->AddChannel(TwoDayChannel());
    // Before EnableVideoCut, SetCutPos leaves the cut untouched, so cut[0] is still 0.
    facade->SetCutPos(0, kDay1 + 3 * 3600);
    facade->SetCutPos(2, kDay1 + 3 * 3600);
    EXPECT_EQ(Data().cut[0], 0);

    facade->EnableVideoCut(1);
    facade->SetCutPos(0, kDay1 + 4 * 3600);
    // The position is a double truncated to whole seconds: 8 h plus 0.9 s is stored as 8 h. The
    // 1e300 on the next line leaves cut[1] unchanged.
    facade->SetCutPos(1, kDay1 + 8 * 3600 + 0.9);
    facade->SetCutPos(1, 1e300);
    EXPECT_EQ(Data().cut[0], kDay1 + 4 * 3600);
    EXPECT_EQ(Data().cut[1], kDay1 + 8 * 3600);
    const QImage img = Grab();
    // 06:10 lies between the cut edges at 04:00 and 08:00, in the empty row 3, and shows the cut
    // colour. 09:10 is outside the cut and shows the empty panel colour.
    const QRgb inside = img.pixel(XAt(6 * 3600 + 600), RowY(3));
    EXPECT_GT(qRed(inside), qGreen(inside));
    EXPECT_GT(qGreen(inside), qBlue(inside));
    EXPECT_GT(qRed(inside), 90);
    EXPECT_TRUE(PanelGrey(img.pixel(XAt(9 * 3600 + 600), RowY(3))));

    // Dragging near each edge moves that edge and reports which one.
    sink.calls.clear();
    // The press is 300 s inside the left edge at 04:00, close enough to grab that edge. The drag
    // then carries it to 03:05.
    Press(QPoint(XAt(4 * 3600 + 300), RowY(0)));
    Move(QPoint(XAt(3 * 3600 + 300), RowY(0)));
    Release(QPoint(XAt(3 * 3600 + 300), RowY(0)));
    // The second drag grabs the right edge from 300 s inside it and moves it to 09:00.
    Press(QPoint(XAt(8 * 3600 - 300), RowY(0)));
    Move(QPoint(XAt(9 * 3600), RowY(0)));
    Release(QPoint(XAt(9 * 3600), RowY(0)));
    // Each drag yields two position calls: the first with move false, the second with move true.
    // Neither drag produces a highlight call.
    ASSERT_EQ(sink.calls.size(), 4u);
    const struct
    {
        int cut;
        bool move;
    } expected[] = {
        {VIDEOCUT_LEFT, false}, {VIDEOCUT_LEFT, true}, {VIDEOCUT_RIGHT, false}, {VIDEOCUT_RIGHT, true}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sink.calls[i].what, "position");
        EXPECT_EQ(sink.calls[i].channel, 1);
        EXPECT_EQ(sink.calls[i].cut, expected[i].cut);
        EXPECT_EQ(sink.calls[i].move, expected[i].move);
    }
    EXPECT_NEAR(Data().cut[0], kDay1 + 3 * 3600 + 300, 86400 / kTimeWidth);
    EXPECT_NEAR(Data().cut[1], kDay1 + 9 * 3600, 86400 / kTimeWidth);
    // The release of a cut drag lets the owner set the cut again.
    EXPECT_FALSE(control->IsMouseHeld());
    facade->SetCutPos(0, kDay1);
    EXPECT_EQ(Data().cut[0], kDay1);
}

TEST_F(PlayProgressPanelTest, RecordModeReportsTheRecordUnderTheMouse)
{
    facade->AddChannel(TwoDayChannel());
    // Record mode for channel 1. Day zoom no longer applies: the zoomer shows 0..1 at 1, and the
    // scroll bar has no range.
    facade->SetViewMode(1, 1);
    ASSERT_TRUE(Data().bRecordMode);
    int lo = -1, hi = -1;
    control->Zoomer()->GetRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 1);
    EXPECT_EQ(control->Zoomer()->GetPos(), 1);
    EXPECT_EQ(control->ScrollBar()->maximum(), 0);
    sink.calls.clear();
    // The span 10:00 .. 00:30 next day is 14.5 h across 780 px; records end to end are
    // 1 h then 1 h, so 25 % of the width lies in the first record.
    const int x = kTimeLeft + kTimeWidth / 4;
    Press(QPoint(x, RowY(1)));
    Release(QPoint(x, RowY(1)));
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].what, "position");
    EXPECT_EQ(sink.calls[0].channel, 1);
    EXPECT_EQ(sink.calls[0].record, 101);
    // 52200 / 4 = 13050 s after 10:00; the one-pixel tolerance at 52200 s over 780 px is 66 + 1 =
    // 67 s.
    EXPECT_NEAR(sink.calls[0].pos, kDay1 + 10 * 3600 + 52200 / 4, 52200 / kTimeWidth + 1);
    // In record mode a press produces no highlight call, and the release leaves the mouse not
    // held.
    EXPECT_FALSE(control->IsMouseHeld());
    // A notch up leaves nRecordZoom at 1, which is the top of the zoomer's 0..1 range.
    Wheel(QPoint(x, RowY(1)), 120);
    EXPECT_EQ(Data().nRecordZoom, 1);
    EXPECT_FALSE(Grab().isNull());

    // An unknown record channel, and no sink at all: every path runs.
    facade->SetViewMode(404, 1);
    Press(QPoint(x, RowY(1)));
    Move(QPoint(x + 5, RowY(1)));
    Release(QPoint(x + 5, RowY(1)));
    Grab();
    facade->SetViewMode(1, 0);
    EXPECT_FALSE(Data().bRecordMode);
}

TEST(PlayProgressPanelSink, NoSinkAndResizing)
{
    // Shown: a hidden widget hears of its new size only when it is shown.
    QWidget parent;
    // The parent is shown so that MoveWindow's new size reaches the control's resize handling
    // during the test.
    parent.resize(1000, 200);
    parent.show();
    CSFPlayProgressPanel* facade = SF_CreatePlayProgressPanel(nullptr);
    ASSERT_NE(facade, nullptr);
    facade->Create(L"", WS_VISIBLE, 0, RECT{0, 0, 900, 170}, &parent, 3);
    ImagePlayProgressLayout layout = Layout();
    facade->SetSkinLayout(&layout);
    facade->AddChannel(TwoDayChannel());
    facade->EnableVideoCut(1);
    auto* control = dynamic_cast<CSFQTPlayProgressPanel*>(facade);
    auto* panel = control->findChild<SFQtPlayProgressPanel*>();
    const QPoint at(XAt(12 * 3600), RowY(0));
    // With no sink, both the cut-edge drag and the plain drag must run without any notification
    // target.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease})
        testutil::SendMouse(panel, type, at);
    facade->EnableVideoCut(0);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease})
        testutil::SendMouse(panel, type, at);
    testutil::SendLeave(control);

    // Growing the control by 100 px widens the time area and moves the next-day button.
    RECT rc{0, 0, 999, 169};
    facade->MoveWindow(&rc);
    EXPECT_EQ(control->width(), 1000);
    EXPECT_EQ(control->Data().width, kTimeWidth + 100);
    EXPECT_EQ(control->Data().nextDayRect.left(), 980);
    EXPECT_EQ(control->ScrollBar()->width(), kTimeWidth + 100);
    // A 100 px control is narrower than the 120 px of fixed columns, and the time width is held at
    // 0 instead of going negative.
    facade->MoveWindow(0, 0, 100, 170);
    EXPECT_EQ(control->Data().width, 0);
    // A hover and a paint must still work when the time area has no width.
    testutil::SendMouse(panel, QEvent::MouseMove, QPoint(10, RowY(0)), Qt::NoButton);
    control->grab();
}

// ---- Channels through the facade -------------------------------------------------------

bool Yellowish(QRgb c) { return qRed(c) > 100 && qGreen(c) > 90 && qBlue(c) < 80; }

TEST_F(PlayProgressPanelTest, GetChannelHandsOutTheStoredChannelReadOnly)
{
    // The day filing points into the stored records: callers get them read-only.
    static_assert(std::is_same_v<decltype(facade->GetChannel(1)), const PlayProgressChannel*>);
    facade->AddChannel(TwoDayChannel());
    const PlayProgressChannel* channel = facade->GetChannel(1);
    ASSERT_NE(channel, nullptr);
    // The helper appends the id to "Cam ", giving "Cam 1".
    EXPECT_EQ(channel->strName, L"Cam 1");
    ASSERT_EQ(channel->records.size(), 2u);
    EXPECT_EQ(channel->records[0].nRecordID, 101);
    EXPECT_EQ(channel->records[1].nRecordID, 102);
    EXPECT_EQ(facade->GetChannel(5), nullptr);

    // A changed channel is handed in again: the bars follow it.
    PlayProgressChannel changed = *channel;
    changed.records = {{103, kDay1 + 15 * 3600, kDay1 + 16 * 3600, 8}};
    // Adding a channel whose id already exists replaces the stored one, records included.
    facade->AddChannel(changed);
    ASSERT_EQ(facade->GetChannel(1)->records.size(), 1u);
    const QImage img = Grab();
    EXPECT_TRUE(Yellowish(img.pixel(XAt(15 * 3600 + 1800), RowY(0))));
    EXPECT_TRUE(PanelGrey(img.pixel(XAt(10 * 3600 + 1800), RowY(0))));
}

TEST_F(PlayProgressPanelTest, RemovingChannelsThroughTheFacade)
{
    facade->AddChannel(TwoDayChannel());
    facade->AddChannel(Channel(2, {{201, kDay1 + 3600, kDay1 + 7200, 8}}));
    // Channel -1 sets the position of every channel; channel 1 is the highlighted one.
    facade->SetPosition(-1, kDay1 + 3600);
    ASSERT_EQ(Data().nHighlight, 1);
    EXPECT_TRUE(Yellowish(Grab().pixel(XAt(5400), RowY(1))));

    facade->RemoveChannel(1);
    EXPECT_EQ(facade->GetChannel(1), nullptr);
    EXPECT_NE(facade->GetChannel(2), nullptr);
    EXPECT_EQ(facade->GetPosition(1), 0);
    // Removing the highlighted channel leaves no highlight (-1) rather than moving it to channel
    // 2. bNextDay drops because only channel 1 reached the next day.
    EXPECT_EQ(Data().nHighlight, -1);
    EXPECT_FALSE(Data().bNextDay);
    // Channel 2 moves up into the first row.
    QImage img = Grab();
    EXPECT_TRUE(Yellowish(img.pixel(XAt(5400), RowY(0))));
    EXPECT_TRUE(PanelGrey(img.pixel(XAt(5400), RowY(1))));
    EXPECT_TRUE(PanelGrey(img.pixel(XAt(10 * 3600 + 1800), RowY(0))));

    // An unknown id leaves the remaining channels as they are.
    facade->RemoveChannel(404);
    EXPECT_NE(facade->GetChannel(2), nullptr);
    facade->AddChannel(TwoDayChannel());
    facade->RemoveAllChannels();
    EXPECT_EQ(facade->GetChannel(1), nullptr);
    EXPECT_EQ(facade->GetChannel(2), nullptr);
    EXPECT_EQ(facade->GetPosition(-1), 0);
    // With no channels left the top row is -1, and position queries return 0.
    EXPECT_EQ(Data().nTopRow, -1);
    img = Grab();
    EXPECT_TRUE(PanelGrey(img.pixel(XAt(5400), RowY(0))));
    EXPECT_TRUE(PanelGrey(img.pixel(XAt(10 * 3600 + 1800), RowY(0))));
}

// ---- Cursors and cut far off, and the day's clock ---------------------------------------

bool White(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }
// The same test as the cut interior check in CutRangeIsSetPaintedAndDragged: red over green over
// blue, with red above 90.
bool CutColoured(QRgb c) { return qRed(c) > qGreen(c) && qGreen(c) > qBlue(c) && qRed(c) > 90; }

TEST_F(PlayProgressPanelTest, SyncCursorIsOneLineThroughAllRows)
{
    facade->AddChannel(TwoDayChannel());
    facade->AddChannel(Channel(2, {{201, kDay1 + 3600, kDay1 + 7200, 8}}));
    facade->SetPosition(-1, kDay1 + 14 * 3600);
    // 14:00 lies outside every record, so a white line there can only be the sync cursor.
    const int x = XAt(14 * 3600);
    // Off: only the channels' own cursors (at their first starts); the empty rows stay clear.
    EXPECT_FALSE(White(Grab().pixel(x, RowY(3))));
    facade->SetSyncCursor(1);
    EXPECT_TRUE(Data().bSyncCursor);
    QImage img = Grab();
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        // The sync cursor crosses all four rows, including rows 2 and 3, which have no channel.
        EXPECT_TRUE(White(img.pixel(x, RowY(row))));
    }
    // The channels' own cursors are not drawn while the one cursor is.
    EXPECT_FALSE(White(img.pixel(XAt(10 * 3600), RowY(0))));
    facade->SetSyncCursor(0);
    EXPECT_FALSE(Data().bSyncCursor);
    img = Grab();
    EXPECT_FALSE(White(img.pixel(x, RowY(3))));
    // Turning it off brings back channel 1's own cursor at 10:00 and clears the empty rows.
    EXPECT_TRUE(White(img.pixel(XAt(10 * 3600), RowY(0))));
}

TEST_F(PlayProgressPanelTest, FarOffCutEdgesStayOnTheirSide)
{
    const int start = kDay1 + 12 * 3600;
    // Day mode at zoom 100 with the view at 12:00: one edge a century back, the other at 12:05.
    facade->AddChannel(Channel(1, {{1, start, start + 60, 2}}));
    facade->SetZoom(100);
    facade->ScrollToTime(start);
    facade->EnableVideoCut(1);
    // An INT_MIN edge lies far left of the view. The cut must still fill from the left edge to
    // 12:05 (about 271 px in), and nothing at x 870.
    facade->SetCutPos(0, INT_MIN);
    facade->SetCutPos(1, start + 300);
    QImage img = Grab();
    EXPECT_TRUE(CutColoured(img.pixel(kTimeLeft + 10, RowY(2))));
    EXPECT_TRUE(CutColoured(img.pixel(kTimeLeft + 250, RowY(2))));
    EXPECT_FALSE(CutColoured(img.pixel(kTimeLeft + kTimeWidth - 10, RowY(2))));

    // Record mode over a 60 s span: from the middle to an edge a lifetime later.
    facade->SetViewMode(1, 1);
    facade->SetCutPos(0, start + 30);
    // With the right edge at INT_MAX, the cut runs from 12:00:30 to the view's right edge, and
    // nothing lies left of the middle.
    facade->SetCutPos(1, INT_MAX);
    img = Grab();
    EXPECT_FALSE(CutColoured(img.pixel(kTimeLeft + 10, RowY(2))));
    EXPECT_TRUE(CutColoured(img.pixel(kTimeLeft + kTimeWidth / 2 + 10, RowY(2))));
    EXPECT_TRUE(CutColoured(img.pixel(kTimeLeft + kTimeWidth - 10, RowY(2))));
}

TEST_F(PlayProgressPanelTest, PressLateOnTheLastDayOf32BitTimeClamps)
{
    // The record runs to INT_MAX, the largest time an int holds.
    facade->AddChannel(Channel(1, {{1, playprogress::Utc(2038, 1, 19), INT_MAX, 2}}));
    sink.calls.clear();
    // 23:00 of that day lies past INT_MAX. Both the reported position and the stored ones, for
    // channel 1 and for -1, come out as INT_MAX.
    const QPoint at(XAt(23 * 3600), RowY(0));
    Press(at);
    Release(at);
    ASSERT_EQ(sink.calls.size(), 2u);
    EXPECT_EQ(sink.calls[1].what, "position");
    EXPECT_EQ(sink.calls[1].pos, INT_MAX);
    EXPECT_EQ(facade->GetPosition(1), INT_MAX);
    EXPECT_EQ(facade->GetPosition(-1), INT_MAX);
}

TEST_F(PlayProgressPanelTest, DaylightSavingDayPressAndCursorFollowTheRuler)
{
    // The zone lasts as long as this scope object does, so the panel reads local times under a
    // rule with a spring-forward day.
    const playprogress::ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 10:00 to 11:00 on the clock of the day the clocks go forward.
    const int start = playprogress::Utc(2024, 3, 31, 8);
    facade->AddChannel(Channel(1, {{1, start, start + 3600, 2}}));
    sink.calls.clear();
    const QPoint at(XAt(10 * 3600 + 1800), RowY(0));
    Press(at);
    Release(at);
    ASSERT_EQ(sink.calls.size(), 2u);
    // A press at 10:30 on the day's ruler maps back to start + 1800, within one pixel, on a day
    // where the clock skips an hour.
    EXPECT_NEAR(sink.calls[1].pos, start + 1800, 86400 / kTimeWidth);

    // A cursor at the record's start is drawn on the start of its bar.
    facade->SetPosition(1, start);
    const QImage img = Grab();
    EXPECT_TRUE(White(img.pixel(XAt(10 * 3600), RowY(0))));
    // The cursor sits on the bar's start at 10:00, not one hour to its left.
    EXPECT_FALSE(White(img.pixel(XAt(9 * 3600), RowY(0))));
}

// ---- An owner that deletes the control from a notification ------------------------------

// The sink deletes the control at the first call of the kind it waits for; the control must
// not touch itself afterwards (ASan reports any use of the freed control).
class DeletingSink : public RecordingSink
{
public:
    // The kind of notification on which to delete the control, compared against the names passed
    // to Hit.
    std::string deleteOn;
    // A QPointer becomes null once the widget is deleted. This makes the deletion happen at most
    // once and lets the test see that it happened.
    QPointer<QWidget> victim;

    void OnPositionChanged(UINT nID, int nChannel, int nRecordID, int nPos, VIDEOCUT_TYPE cut,
                           bool bMove) override
    {
        // Each override records the call first and then may delete, so the recorded list also
        // shows which call triggered the deletion.
        RecordingSink::OnPositionChanged(nID, nChannel, nRecordID, nPos, cut, bMove);
        Hit("position");
    }
    void OnSetHighlight(UINT nID, int nChannel) override
    {
        RecordingSink::OnSetHighlight(nID, nChannel);
        Hit("highlight");
    }
    void OnMouseOverChannel(UINT nID, int nChannel, POINT pt, int nTime) override
    {
        RecordingSink::OnMouseOverChannel(nID, nChannel, pt, nTime);
        Hit("over");
    }
    void PPP_OnMouseLeave(UINT nID) override
    {
        RecordingSink::PPP_OnMouseLeave(nID);
        Hit("leave");
    }

private:
    void Hit(const char* what)
    {
        // A later notification of the same kind finds victim null and does nothing.
        if (deleteOn == what && victim)
            delete victim.data();
    }
};

TEST(PlayProgressPanelDelete, OwnerDeletesTheControlInsideANotification)
{
    struct Case
    {
        const char* name;
        const char* deleteOn;
        std::function<void(CSFPlayProgressPanel*)> setUp;
        std::function<void(QWidget* panel, QWidget* control)> act;
    };
    // 12:00 in row 0 is inside the time area and outside every record of channel 1.
    const QPoint inRow(XAt(12 * 3600), RowY(0));
    // One press in a row triggers the "highlight" call.
    auto press = [inRow](QWidget* panel, QWidget*) {
        testutil::SendMouse(panel, QEvent::MouseButtonPress, inRow);
    };
    auto pressMoveRelease = [inRow](QWidget* panel, QWidget*) {
        testutil::SendMouse(panel, QEvent::MouseButtonPress, inRow);
        testutil::SendMouse(panel, QEvent::MouseMove, inRow + QPoint(20, 0));
        testutil::SendMouse(panel, QEvent::MouseButtonRelease, inRow + QPoint(20, 0));
    };
    auto nothing = [](CSFPlayProgressPanel*) {};
    // With cuts enabled, the press itself reports a position, so a "position" deletion can happen
    // on the press.
    auto cut = [](CSFPlayProgressPanel* f) { f->EnableVideoCut(1); };
    const Case cases[] = {
        {"press reports the highlight", "highlight", nothing, press},
        {"release reports the position", "position", nothing, pressMoveRelease},
        {"press moves a cut edge", "position", cut, press},
        {"record-mode release", "position", [](CSFPlayProgressPanel* f) { f->SetViewMode(1, 1); },
         pressMoveRelease},
        {"release in the label column", "highlight", nothing,
         [](QWidget* panel, QWidget*) {
             // A release on a channel's label, in the x 0..99 column, highlights that channel.
             testutil::SendMouse(panel, QEvent::MouseButtonRelease, QPoint(50, RowY(1)));
         }},
        {"hover", "over", nothing,
         [inRow](QWidget* panel, QWidget*) {
             testutil::SendMouse(panel, QEvent::MouseMove, inRow, Qt::NoButton);
         }},
        {"leave", "leave", nothing, [](QWidget*, QWidget* control) { testutil::SendLeave(control); }},
    };
    // Each case builds its own parent, sink and control, so deleting one control cannot affect the
    // next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        parent.resize(900, 200);
        DeletingSink sink;
        CSFPlayProgressPanel* facade = SF_CreatePlayProgressPanel(&sink);
        ASSERT_NE(facade, nullptr);
        facade->Create(L"", WS_VISIBLE, 0, RECT{0, 0, 900, 170}, &parent, kId);
        ImagePlayProgressLayout layout = Layout();
        facade->SetSkinLayout(&layout);
        facade->AddChannel(TwoDayChannel());
        facade->AddChannel(Channel(2, {{201, kDay1 + 3600, kDay1 + 7200, 8}}));
        auto* control = dynamic_cast<CSFQTPlayProgressPanel*>(facade);
        ASSERT_NE(control, nullptr);
        // The set-up runs before victim and deleteOn are assigned, so any notification it triggers
        // deletes nothing.
        c.setUp(facade);
        sink.victim = control;
        sink.deleteOn = c.deleteOn;
        // The painted panel is a child of the control, so deleting the control inside the callback
        // also deletes the widget that is handling the event.
        c.act(control->Panel(), control);
        // A null QPointer proves the deletion took place during the action; any later use of the
        // freed control would then show up under ASan.
        EXPECT_TRUE(sink.victim.isNull());
    }
}

}  // namespace
