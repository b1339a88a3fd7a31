// Container view and pop-up menu: geometry, painting, masks, sink calls, the routing of
// the children's commands through the owner's message map, and menu choices.
#include "skin/SFEntry.h"
#include "skin/SFMsgMap.h"
#include "skin/SFQTButton.h"
#include "skin/SFQTMenu.h"
#include "skin/SFQTRadioBox.h"
#include "skin/SFQTView.h"
#include "skin/SFSkinString.h"
#include "tests/common/test_rect.h"
#include "tests/common/widget_test_util.h"
#include "tests/skin/owner_reaction.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testutil::Rect;
using testutil::Render;
using testutil::SendMouse;

typedef std::vector<std::string> Log;

// Joins a tag and three numbers into the form the expected logs compare against, e.g. Str("down",
// 0, 5, 6) gives "down(0,5,6)".
std::string Str(const char* tag, long a, long b, long c)
{
    return std::string(tag) + "(" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) +
           ")";
}

// A page sink with a message map, as the application's pages have.
class PageSink : public ISFViewEvent
{
    // Pairs with the SF_BEGIN_MSGMAP block below; ChildCommandsReachTheOwnersMessageMap depends on
    // this map to route the children's command ids and the UI message into the handlers.
    SF_DECLARE_MSGMAP()

public:
    void OnMenuButton() { log.push_back("menu"); }
    void OnSlot() { log.push_back("slot"); }
    // Logs the data before the id: SF_SendUIMessage(qview, 2, 77) matches the entry for message 2
    // and yields "ui(77,2,0)", so 77 arrives as data and 2 as the id.
    void OnProgress(WPARAM data, LPARAM id) { log.push_back(Str("ui", static_cast<long>(data), id, 0)); }

    // Logs and returns 0; CreateReadsInclusiveRectAndCallsOnCreate expects "create" as the last
    // entry once Create has returned.
    int OnCreate() override
    {
        log.push_back("create");
        return 0;
    }
    void OnDestroy() override { log.push_back("destroy"); }
    // Also logs whether the view has a mask at the moment of the report.
    // RoundCornersTakeEffectAtTheNextResize expects "nomask" here, which shows the sink is told of
    // the new size before the rounded mask is applied.
    void OnSize(UINT type, int cx, int cy) override
    {
        // GetUIWnd can be null when no window is held, hence the guard before mask() is read.
        QWidget* w = static_cast<QWidget*>(GetUIWnd());
        log.push_back(Str("size", type, cx, cy) + (w && w->mask().isEmpty() ? " nomask" : " mask"));
    }
    void OnLButtonDown(UINT flags, POINT pt) override { log.push_back(Str("down", flags, pt.x, pt.y)); }
    void OnLButtonDblClk(UINT flags, POINT pt) override { log.push_back(Str("dbl", flags, pt.x, pt.y)); }

    Log log;
};

// Id 139 matches the tool button, the range 159..164 covers the check box (160) and the radio box
// (163) but not the stray check box (500), and UI message 2 goes to OnProgress; message 3 has no
// entry.
SF_BEGIN_MSGMAP(PageSink)
    SF_ON_COMMAND(139, OnMenuButton)
    SF_ON_COMMAND_RANGE(159, 164, OnSlot)
    SF_ON_UI_MESSAGE(2, OnProgress)
SF_END_MSGMAP()

// ---- Container view ----------------------------------------------------------------------------

class SkinView : public ::testing::Test
{
protected:
    // The window is shown and exposed first because some tests press through its QWindow, where
    // the mouse only lands on exposed, mask-respecting geometry. The view starts without a parent;
    // orphan tracks it in case no test ever parents it.
    void SetUp() override
    {
        window.reset(new QWidget);
        window->resize(400, 300);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        view = SF_CreateView(&sink);
        ASSERT_NE(view, nullptr);
        qview = dynamic_cast<CSFQTView*>(view);
        ASSERT_NE(qview, nullptr);
        orphan = qview;
    }
    // The window goes first so that a view parented to it is destroyed, and reports OnDestroy,
    // while sink is still alive. orphan is null once the window or a test has deleted the view,
    // and deleting null does nothing.
    void TearDown() override
    {
        window.reset();  // windows go before their sinks
        delete orphan.data();
    }

    // The sink-side handle is the view itself, cast back to QWidget.
    QWidget* ViewWidget() const { return static_cast<QWidget*>(view->GetUIWnd()); }

    PageSink sink;
    std::unique_ptr<QWidget> window;
    // Not deleted by the fixture directly: a view given a parent by Create dies with window.
    CSFView* view = nullptr;  // owned by window once created
    CSFQTView* qview = nullptr;
    // A guarded pointer, so TearDown can delete a view that was never parented without
    // double-deleting one that was.
    QPointer<QWidget> orphan;  // the view, until its window or a test deletes it
};

// Create and the rect getters use inclusive right and bottom edges: (10,20)-(109,69) gives a 100 x
// 50 widget, and the client rect reads back as 0,0 to 99,49.
TEST_F(SkinView, CreateReadsInclusiveRectAndCallsOnCreate)
{
    EXPECT_EQ(ViewWidget(), static_cast<QWidget*>(qview));
    EXPECT_TRUE(qview->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(qview->hasMouseTracking());
    EXPECT_EQ(qview->focusPolicy(), Qt::StrongFocus);

    // The wide title, which contains one non-ASCII character, must reach windowTitle unchanged;
    // the UTF-8 bytes in the check encode the same character.
    ASSERT_EQ(view->Create(nullptr, L"Page \u9875", WS_VISIBLE, Rect(10, 20, 109, 69), window.get(), 145), 1);
    EXPECT_EQ(qview->geometry(), QRect(10, 20, 100, 50));
    EXPECT_EQ(qview->parentWidget(), window.get());
    EXPECT_EQ(qview->windowTitle(), QString::fromUtf8("Page \xE9\xA1\xB5"));
    EXPECT_EQ(qview->ControlId(), 145u);
    EXPECT_EQ(view->isShow(), 1);
    EXPECT_EQ(view->isWindow(), 0);
    EXPECT_EQ(view->SubclassWindow(), 1);
    EXPECT_EQ(view->UnsubclassWindow(), nullptr);
    ASSERT_FALSE(sink.log.empty());
    EXPECT_EQ(sink.log.back(), "create");

    RECT rc;
    view->GetViewClientRect(&rc);
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 0);
    EXPECT_EQ(rc.right, 99);
    EXPECT_EQ(rc.bottom, 49);
    view->GetViewWindowRect(&rc);
    const QPoint tl = window->mapToGlobal(QPoint(10, 20));
    EXPECT_EQ(rc.left, tl.x());
    EXPECT_EQ(rc.top, tl.y());
    EXPECT_EQ(rc.right, tl.x() + 99);
    EXPECT_EQ(rc.bottom, tl.y() + 49);

    POINT pt;
    pt.x = tl.x() + 5;
    pt.y = tl.y() + 6;
    // Screen2Client subtracts the view's global top-left: a screen point 5,6 past it becomes 5,6,
    // and a 10-pixel screen rect starting at it becomes 0..9.
    view->Screen2Client(&pt);
    EXPECT_EQ(pt.x, 5);
    EXPECT_EQ(pt.y, 6);
    RECT sr = Rect(tl.x(), tl.y(), tl.x() + 9, tl.y() + 9);
    view->Screen2Client(&sr);
    EXPECT_EQ(sr.left, 0);
    EXPECT_EQ(sr.right, 9);

    // Also inclusive: (1,58)-(998,697) gives 998 wide (998-1+1) and 640 high (697-58+1).
    RECT move = Rect(1, 58, 998, 697);
    view->MoveWindow(&move);
    EXPECT_EQ(qview->geometry(), QRect(1, 58, 998, 640));
    EXPECT_EQ(view->isShow(), 1);

    // Without a sink there is nowhere to keep the window handle, so GetUIWnd stays null. The view
    // is parented to window, so TearDown's reset deletes it.
    CSFView* hidden = SF_CreateView(nullptr);
    hidden->Create(nullptr, nullptr, 0, Rect(0, 0, 9, 9), window.get(), 1);
    EXPECT_EQ(hidden->isShow(), 0);
    EXPECT_EQ(hidden->GetUIWnd(), nullptr);  // no sink to hold the window
}

// Before any colour is set the fill is 92,101,118.
TEST_F(SkinView, PaintsColourFrameAndPicture)
{
    view->Create(nullptr, nullptr, WS_VISIBLE, Rect(0, 0, 59, 39), window.get(), 1);
    EXPECT_EQ(Render(qview, 0).pixelColor(30, 20), QColor(92, 101, 118));

    // The colour value keeps red in its low byte: 0x000000FF paints opaque red (ARGB 0xFFFF0000).
    view->SetBGClr(0x000000FF);
    EXPECT_EQ(Render(qview, 0).pixel(30, 20), 0xFFFF0000u);
    // The top byte is treated as transparency: 0xFF gives alpha 0, and 0x80 gives 127 (255 - 128).
    // In both cases red stays in the low byte and blue in the third byte.
    view->SetBGClr(0xFF0000FF);
    EXPECT_EQ(qview->BackgroundColor(), QColor(255, 0, 0, 0));
    EXPECT_EQ(qAlpha(Render(qview, 0).pixel(30, 20)), 0);
    view->SetBGClr(0x80FF0000);
    EXPECT_EQ(qview->BackgroundColor(), QColor(0, 0, 255, 127));

    view->SetBGClr(0x000000FF);
    // A one-pixel frame covers all four edges, corners included, while 1,1 and 58,38 just inside
    // still show the red fill. With the flag set to 0 the corner shows the fill again.
    view->SetFrameClr(0x00FF0000, 1);  // blue
    QImage img = Render(qview, 0);
    const QPoint edges[] = {{0, 0}, {59, 0}, {0, 39}, {59, 39}, {30, 0}, {0, 20}, {59, 20}, {30, 39}};
    for (const QPoint& p : edges)
        EXPECT_EQ(img.pixel(p), 0xFF0000FFu) << p.x() << "," << p.y();
    EXPECT_EQ(img.pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(img.pixel(58, 38), 0xFFFF0000u);
    view->SetFrameClr(0x00FF0000, 0);
    EXPECT_EQ(Render(qview, 0).pixel(0, 0), 0xFFFF0000u);

    // A background picture is stretched over the whole view.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage pic(4, 4, QImage::Format_ARGB32);
    pic.fill(0xFF00A000);
    pic.save(dir.filePath("bg.png"), "PNG");
    // The skin path is switched to the temporary folder, so SetBackground's relative name is
    // looked up there. The 4 x 4 picture is stretched to 60 x 40, so both far corners show its
    // green.
    SetSkinPath(QStringToWide(dir.path() + "/"));
    view->SetBackground(L"bg.png");
    img = Render(qview, 0);
    EXPECT_EQ(img.pixel(0, 0), 0xFF00A000u);
    EXPECT_EQ(img.pixel(59, 39), 0xFF00A000u);
}

TEST_F(SkinView, RoundCornersTakeEffectAtTheNextResize)
{
    // A radius alone sets no mask. The mask is built only by the next resize, after the sink has
    // already heard the size report.
    view->Create(nullptr, nullptr, WS_VISIBLE, Rect(50, 50, 149, 109), window.get(), 1);
    view->SetRoundCornerRadius(8);
    EXPECT_TRUE(qview->mask().isEmpty());
    sink.log.clear();
    view->MoveWindow(50, 50, 120, 80);
    ASSERT_FALSE(sink.log.empty());
    EXPECT_EQ(sink.log.front(), "size(0,120,80) nomask");  // the sink hears first
    const QRegion mask = qview->mask();
    // The four corner pixels lie outside the rounded 120 x 80 mask, while the centre and the
    // middle of each edge lie inside.
    for (const QPoint& corner : {QPoint(0, 0), QPoint(119, 0), QPoint(0, 79), QPoint(119, 79)})
        EXPECT_FALSE(mask.contains(corner)) << corner.x() << "," << corner.y();
    EXPECT_TRUE(mask.contains(QPoint(60, 40)));
    EXPECT_TRUE(mask.contains(QPoint(60, 0)));
    EXPECT_TRUE(mask.contains(QPoint(0, 40)));

    // Outside the mask the view does not get the mouse.
    sink.log.clear();
    // Pressing through the window's QWindow lets the toolkit hit-test against the mask. The view
    // sits at 50,50, so window point 50,50 is the masked-off corner and 110,90 is view point
    // 60,40.
    QWindow* win = window->windowHandle();
    ASSERT_NE(win, nullptr);
    QTest::mousePress(win, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_TRUE(sink.log.empty());
    QTest::mousePress(win, Qt::LeftButton, {}, QPoint(110, 90));
    QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(110, 90));
    ASSERT_EQ(sink.log.size(), 1u);
    EXPECT_EQ(sink.log[0], "down(0,60,40)");
}

// Only a left press and a left double click reach the sink. The releases and the right-button
// press log nothing, and the double click is not preceded by a second "down" entry.
TEST_F(SkinView, LeftPressAndDoubleClickReachTheSink)
{
    view->Create(nullptr, nullptr, WS_VISIBLE, Rect(0, 0, 99, 99), window.get(), 1);
    sink.log.clear();
    SendMouse(qview, QEvent::MouseButtonPress, QPoint(5, 6), Qt::LeftButton);
    SendMouse(qview, QEvent::MouseButtonRelease, QPoint(5, 6), Qt::LeftButton);
    SendMouse(qview, QEvent::MouseButtonPress, QPoint(7, 8), Qt::RightButton);
    SendMouse(qview, QEvent::MouseButtonRelease, QPoint(7, 8), Qt::RightButton);
    SendMouse(qview, QEvent::MouseButtonDblClick, QPoint(9, 10), Qt::LeftButton);
    const Log expected = {"down(0,5,6)", "dbl(0,9,10)"};
    EXPECT_EQ(sink.log, expected);
}

TEST_F(SkinView, DestructionTellsTheSinkAndClearsItsWindow)
{
    view->Create(nullptr, nullptr, WS_VISIBLE, Rect(0, 0, 99, 99), window.get(), 1);
    // The view has a parent, so SF_DestroyView leaves it to the parent. The sink still holds the
    // window until window.reset() destroys it; then it hears "destroy" once and its handle is
    // cleared.
    SF_DestroyView(view);  // the parent owns it: still alive
    EXPECT_EQ(sink.GetUIWnd(), static_cast<void*>(static_cast<QWidget*>(qview)));
    EXPECT_EQ(qview->parentWidget(), window.get());
    sink.log.clear();
    window.reset();
    const Log expected = {"destroy"};
    EXPECT_EQ(sink.log, expected);
    EXPECT_EQ(sink.GetUIWnd(), nullptr);

    // An unparented view can be deleted directly and tells its sink in the same way.
    PageSink other;
    CSFView* direct = SF_CreateView(&other);
    delete direct;
    ASSERT_FALSE(other.log.empty());
    EXPECT_EQ(other.log.back(), "destroy");
    EXPECT_EQ(other.GetUIWnd(), nullptr);
}

TEST_F(SkinView, ChildCommandsReachTheOwnersMessageMap)
{
    // The children below are given the view's UI handle as their parent, so their commands reach
    // this view, and through it PageSink's map.
    view->Create(nullptr, L"ToolBar", WS_VISIBLE, Rect(0, 0, 399, 99), window.get(), 144);
    void* parentUI = view->GetUIWnd();

    CSFButton* button = SF_CreateButton(nullptr);
    ASSERT_NE(button, nullptr);
    button->Create(L"", WS_VISIBLE, Rect(300, 6, 324, 30), parentUI, 139);
    CSFCheckBox* check = SF_CreateCheckBox(nullptr);
    check->Create("", WS_VISIBLE, Rect(10, 10, 26, 26), parentUI, 160);
    CSFRadioBox* radio = SF_CreateRadioBox(nullptr);
    radio->Create(L"", WS_VISIBLE, Rect(40, 10, 80, 30), parentUI, 163);
    CSFCheckBox* stray = SF_CreateCheckBox(nullptr);
    stray->Create("", WS_VISIBLE, Rect(90, 10, 106, 26), parentUI, 500);
    qview->show();

    sink.log.clear();
    QTest::mouseClick(dynamic_cast<QWidget*>(button), Qt::LeftButton, {}, QPoint(12, 12));
    QTest::mouseClick(dynamic_cast<QWidget*>(check), Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(dynamic_cast<QWidget*>(radio), Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(dynamic_cast<QWidget*>(stray), Qt::LeftButton, {}, QPoint(8, 8));
    SF_SendUIMessage(qview, 2, 77);
    SF_SendUIMessage(qview, 3, 78);  // no entry
    // One entry per matched command, in click order. The stray id 500 and message 3 add nothing.
    const Log expected = {"menu", "slot", "slot", "ui(77,2,0)"};
    EXPECT_EQ(sink.log, expected);
}

TEST_F(SkinView, ViewWithoutSinkOrMapIgnoresCommands)
{
    // An event interface with no message map, next to a view with no sink at all: both must drop
    // the button's command and the UI message, and still resize and paint.
    struct NoMapSink : ISFViewEvent
    {
    } noMap;
    CSFView* views[] = {SF_CreateView(nullptr), SF_CreateView(&noMap)};
    for (CSFView* v : views) {
        CSFQTView* q = dynamic_cast<CSFQTView*>(v);
        v->Create(nullptr, nullptr, WS_VISIBLE, Rect(0, 0, 99, 99), window.get(), 1);
        CSFQTButton* b = new CSFQTButton(nullptr);
        b->Create(L"", WS_VISIBLE, Rect(10, 10, 30, 30), q, 139);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
        SF_SendUIMessage(q, 2, 1);
        q->resize(50, 50);
        EXPECT_EQ(q->size(), QSize(50, 50));
        EXPECT_FALSE(Render(q, 0).isNull());
    }
    window.reset();  // the no-map sink goes after its view
}

// The top offset sets every control's y to 7. Buttons and radio boxes each keep their own x
// cursor, starting at 10 with a 9-pixel gap: b2 lands at 10+22+9 = 41, and r2 at 10+30+9 = 49.
// Adding a control also reparents it to the view.
TEST_F(SkinView, RowHelpersLineControlsUpByKind)
{
    view->Create(nullptr, nullptr, WS_VISIBLE, Rect(0, 0, 299, 39), window.get(), 1);
    qview->SetTopOffset(7);
    CSFQTButton* b1 = new CSFQTButton(nullptr);
    b1->resize(22, 22);
    CSFQTButton* b2 = new CSFQTButton(nullptr);
    b2->resize(22, 22);
    CSFQTRadioBox* r1 = new CSFQTRadioBox(nullptr);
    r1->resize(30, 20);
    CSFQTRadioBox* r2 = new CSFQTRadioBox(nullptr);
    r2->resize(30, 20);
    qview->AddButton(b1);
    qview->AddRadioBox(r1);
    qview->AddButton(b2);
    qview->AddRadioBox(r2);
    EXPECT_EQ(b1->geometry(), QRect(10, 7, 22, 22));
    EXPECT_EQ(b2->geometry(), QRect(41, 7, 22, 22));
    EXPECT_EQ(r1->geometry(), QRect(10, 7, 30, 20));
    EXPECT_EQ(r2->geometry(), QRect(49, 7, 30, 20));
    EXPECT_EQ(b2->parentWidget(), static_cast<QWidget*>(qview));
    EXPECT_EQ(r2->parentWidget(), static_cast<QWidget*>(qview));
}

// ---- Menu --------------------------------------------------------------------------------------

class MenuSink : public ISFMenuEvent
{
public:
    // Records every id. For 153, and only while menu is set, it clears the menu and rebuilds it
    // from inside the choice; the new entries get the same ids and the same separator pattern, so
    // six actions again.
    void Menu_OnAction(int id) override
    {
        ids.push_back(id);
        if (id == 153 && menu) {
            // Rebuilt from inside the choice, as a language switch does.
            menu->Clear();
            menu->AddAction(L"Hilfe", 151);
            menu->AddSeparator();
            menu->AddAction(L"Info", 152);
            menu->AddSeparator();
            menu->AddAction(L"Sprache", 153);
            menu->AddSeparator();
        }
    }
    std::vector<int> ids;
    CSFMenu* menu = nullptr;
};

class SkinMenu : public ::testing::Test
{
protected:
    // Builds six actions: three entries, each followed by a separator. AddAction returns an
    // untyped pointer that is the QAction.
    void SetUp() override
    {
        menu = SF_CreateMenu(&sink);
        ASSERT_NE(menu, nullptr);
        qmenu = dynamic_cast<CSFQTMenu*>(menu);
        ASSERT_NE(qmenu, nullptr);
        help = static_cast<QAction*>(menu->AddAction(L"Help", 151));
        menu->AddSeparator();
        about = static_cast<QAction*>(menu->AddAction(L"About", 152));
        menu->AddSeparator();
        language = static_cast<QAction*>(menu->AddAction(L"\u8bed\u8a00", 153));
        menu->AddSeparator();
    }
    void TearDown() override { SF_DestroyMenu(menu); }

    // Pops up at global 100,80 and waits until the menu is exposed, so that actionGeometry and the
    // clicks land on the shown entries.
    void Open()
    {
        menu->Popup(100, 80);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qmenu));
    }
    // The centre of an entry in the menu's own coordinates, where QTest clicks.
    QPoint At(QAction* a) const { return qmenu->actionGeometry(a).center(); }

    MenuSink sink;
    CSFMenu* menu = nullptr;
    CSFQTMenu* qmenu = nullptr;
    QAction* help = nullptr;
    QAction* about = nullptr;
    QAction* language = nullptr;
};

TEST_F(SkinMenu, EntriesCarryTheirIdsAndPopUpAtThePoint)
{
    EXPECT_EQ(about->data().toInt(), 152);
    EXPECT_EQ(language->text(), QString::fromUtf8("\xE8\xAF\xAD\xE8\xA8\x80"));
    EXPECT_EQ(qmenu->actions().size(), 6);
    // This menu has no skin call to succeed, so SetSkin returns 0.
    EXPECT_EQ(menu->SetSkin(), 0);
    Open();
    EXPECT_TRUE(qmenu->isVisible());
    EXPECT_EQ(qmenu->geometry().topLeft(), QPoint(100, 80));
}

TEST_F(SkinMenu, LeftClickReportsTheChosenIdOnce)
{
    Open();
    QTest::mouseClick(qmenu, Qt::LeftButton, {}, At(about));
    EXPECT_EQ(sink.ids, std::vector<int>{152});
    EXPECT_FALSE(qmenu->isVisible());
}

TEST_F(SkinMenu, OnlyLeftMouseChoicesOfItsOwnEntriesReport)
{
    // Right button, separator, keyboard, an entry with id 0.
    Open();
    // A click may close the menu, so each later case reopens it only if needed.
    QTest::mouseClick(qmenu, Qt::RightButton, {}, At(about));
    EXPECT_TRUE(sink.ids.empty()) << "right button";

    sink.ids.clear();
    if (!qmenu->isVisible())
        Open();
    const QAction* separator = qmenu->actions().at(1);
    ASSERT_TRUE(separator->isSeparator());
    QTest::mouseClick(qmenu, Qt::LeftButton, {},
                      qmenu->actionGeometry(const_cast<QAction*>(separator)).center());
    // A left click on a separator is reported as id 0, the same value an entry added with id 0
    // gives below, so 0 does not tell them apart.
    EXPECT_EQ(sink.ids, std::vector<int>{0}) << "separator";

    sink.ids.clear();
    if (!qmenu->isVisible())
        Open();
    qmenu->setActiveAction(help);
    // Choosing with Return reaches no sink, because only left-mouse choices are reported.
    QTest::keyClick(qmenu, Qt::Key_Return);
    EXPECT_TRUE(sink.ids.empty()) << "keyboard";

    sink.ids.clear();
    // Added after SetUp, so it is appended after the last separator.
    QAction* zero = static_cast<QAction*>(menu->AddAction(L"Zero", 0));
    Open();
    QTest::mouseClick(qmenu, Qt::LeftButton, {}, At(zero));
    EXPECT_EQ(sink.ids, std::vector<int>{0}) << "id 0";
}

TEST_F(SkinMenu, SubMenuEntriesDoNotReachTheSink)
{
    // The submenu's action is appended last and carries the title. Its entries do not reach the
    // sink, even one that carries an id in its data.
    QMenu* sub = static_cast<QMenu*>(menu->AddMenu(L"More"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(qmenu->actions().last()->menu(), sub);
    EXPECT_EQ(sub->title(), QString("More"));
    QAction* inner = sub->addAction("Inner");
    inner->setData(QVariant(9));
    sub->popup(QPoint(300, 300));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sub));
    QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(inner).center());
    EXPECT_TRUE(sink.ids.empty());
}

TEST_F(SkinMenu, ClearThenPopupShowsAnEmptyMenu)
{
    // After Clear the menu still pops up, visible and with no entries.
    menu->Clear();
    EXPECT_TRUE(qmenu->actions().isEmpty());
    menu->Popup(50, 50);
    EXPECT_TRUE(qmenu->isVisible());
    EXPECT_TRUE(qmenu->actions().isEmpty());
}

TEST_F(SkinMenu, RebuildingFromInsideTheChoiceIsSafe)
{
    // Arms the rebuild in MenuSink for this choice only; it is unset before the second click so
    // that one does not rebuild again.
    sink.menu = menu;
    Open();
    QTest::mouseClick(qmenu, Qt::LeftButton, {}, At(language));
    EXPECT_EQ(sink.ids, std::vector<int>{153});
    EXPECT_FALSE(qmenu->isVisible());
    const QList<QAction*> actions = qmenu->actions();
    ASSERT_EQ(actions.size(), 6);
    EXPECT_EQ(actions[0]->text(), QString("Hilfe"));
    EXPECT_EQ(actions[4]->data().toInt(), 153);
    // The rebuilt menu works as before.
    sink.menu = nullptr;
    Open();
    // In the rebuilt list, index 2 is "Info" with id 152, so the second report is 152.
    QTest::mouseClick(qmenu, Qt::LeftButton, {}, At(actions[2]));
    EXPECT_EQ(sink.ids, (std::vector<int>{153, 152}));
}

TEST_F(SkinMenu, CreateGivesAParentAndKeepsItAPopup)
{
    QWidget owner;
    // A parent is set, but the window type stays Qt::Popup, so it still opens as a pop-up.
    EXPECT_EQ(menu->Create(0, Rect(0, 0, 0, 0), &owner, 5), 1);
    EXPECT_EQ(qmenu->parentWidget(), &owner);
    EXPECT_EQ(qmenu->windowType(), Qt::Popup);
    // Unparents the menu so that the deletion checked below is SF_DestroyMenu's and not the stack
    // owner's. Nulling menu leaves TearDown nothing to destroy.
    menu->Create(0, Rect(0, 0, 0, 0), nullptr, 5);  // back to no parent before owner goes
    QPointer<QMenu> guard(qmenu);
    SF_DestroyMenu(menu);
    menu = nullptr;
    EXPECT_TRUE(guard.isNull());
}

}  // namespace

// Hands the view's size and press reports to the owner's reactor, which may end the view's
// life from inside one; every report after that is a fault.
class EndingViewSink : public ISFViewEvent
{
public:
    // Each size and press report goes to the reactor, which may end the view or its panel from
    // inside the call.
    void OnSize(UINT, int, int) override { reactor.Heard("size"); }
    void OnLButtonDown(UINT, POINT) override { reactor.Heard("down"); }
    // Set only when the view is being destroyed, so the test can confirm the sink heard its end.
    void OnDestroy() override { destroyed = true; }

    testutil::OwnerReactor reactor;  // armed once the view is set up
    bool destroyed = false;
};

// An owner may end the view, or the panel it sits in, from inside its size and press reports:
// the view touches nothing of itself afterwards and reports nothing more.
TEST(ViewOwner, TheOwnerMayEndTheViewFromItsReports)
{
    const struct
    {
        const char* on;
        std::function<void(CSFView*)> act;
    } cases[] = {
        {"down",
         [](CSFView* v) { SendMouse(dynamic_cast<QWidget*>(v), QEvent::MouseButtonPress, QPoint(5, 6)); }},
        {"size", [](CSFView* v) { v->MoveWindow(0, 0, 150, 80); }},
    };
    for (const auto& c : cases) {
        for (testutil::OwnerReaction how : testutil::kOwnerReactions) {
            SCOPED_TRACE(std::string(c.on) + " " + testutil::ReactionName(how));
            EndingViewSink sink;
            QPointer<QWidget> panel = new QWidget;
            panel->resize(400, 300);
            CSFView* view = SF_CreateView(&sink);
            // The corner radius makes each resize also rebuild the mask after the size report, so
            // the "size" case also covers that step running after the view may be gone.
            view->Create(nullptr, L"Page", WS_VISIBLE, Rect(0, 0, 99, 99), panel, 144);
            view->SetRoundCornerRadius(4);
            panel->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
            // A guarded pointer, which becomes null when any reaction deletes the view, directly
            // or through the panel.
            QPointer<QWidget> control = dynamic_cast<QWidget*>(view);
            sink.reactor.Arm(how, control, panel, c.on);

            c.act(view);
            // Lets a reaction that finishes through the event loop complete before the checks.
            QApplication::processEvents();
            EXPECT_TRUE(sink.reactor.Fired());
            EXPECT_TRUE(control.isNull());
            EXPECT_TRUE(sink.destroyed);
            // Nothing may be reported after the reaction fired, whichever of the view or the panel
            // it ended.
            EXPECT_EQ(sink.reactor.HeardAfter(), 0);
            // Null when the reaction deleted the panel; deleting null does nothing.
            delete panel.data();
        }
    }
}

// Hands each choice to the owner's reactor, which may end the menu's life from inside the first.
class EndingMenuSink : public ISFMenuEvent
{
public:
    // Records the id before handing the choice on, so ids shows how many reports arrived, even
    // from a menu already ended.
    void Menu_OnAction(int id) override
    {
        ids.push_back(id);
        reactor.Heard("choice");
    }

    testutil::OwnerReactor reactor;
    std::vector<int> ids;
};

// An owner may destroy the menu, or the dialog that is its parent, from inside the choice
// while the toolkit is still at work on the release: the menu touches nothing of itself
// afterwards and the choice is reported once.
TEST(MenuOwner, TheOwnerMayEndTheMenuFromTheChoice)
{
    for (testutil::OwnerReaction how : testutil::kOwnerReactions) {
        SCOPED_TRACE(testutil::ReactionName(how));
        EndingMenuSink sink;
        QPointer<QWidget> panel = new QWidget;
        panel->resize(200, 100);
        panel->show();
        CSFMenu* menu = SF_CreateMenu(&sink);
        menu->Create(0, Rect(0, 0, 0, 0), panel, 5);
        menu->AddAction(L"Help", 151);
        QAction* about = static_cast<QAction*>(menu->AddAction(L"About", 152));
        QPointer<CSFQTMenu> qmenu = dynamic_cast<CSFQTMenu*>(menu);
        // Besides the menu and its panel, the reactor is given a callable that ends the menu
        // through SF_DestroyMenu.
        sink.reactor.Arm(how, qmenu.data(), panel, "choice", [menu] { SF_DestroyMenu(menu); });
        menu->Popup(100, 80);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qmenu));

        const QPoint at = qmenu->actionGeometry(about).center();
        // A separate press and release, so the choice, and the reaction that ends the menu, fire
        // while the toolkit is still handling the release.
        QTest::mousePress(qmenu, Qt::LeftButton, {}, at);
        QTest::mouseRelease(qmenu, Qt::LeftButton, {}, at);
        QApplication::processEvents();
        EXPECT_EQ(sink.ids, std::vector<int>{152});
        // The menu is gone after every reaction; the choice above was reported once.
        EXPECT_TRUE(qmenu.isNull());
        delete panel.data();
    }
}
