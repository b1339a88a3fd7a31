/*
 * Bridges the CSFView facade to a Qt widget: the facade calls set geometry, colours and
 * visibility, while the overridden event handlers turn paint, resize and mouse events into drawing
 * and sink calls. Rectangles from the facade arrive with inclusive corners and are converted
 * before any geometry is set. Every sink call that may delete the view runs under a
 * CSFQTDeleteGuard and stops touching the view once it reports deletion. The resize report is
 * queued through m_reports and sent only after the event handled in event() is finished.
 */
#include "skin/SFQTView.h"

#include "skin/SFMsgMap.h"
#include "skin/SFQTControlHelpers.h"
#include "skin/SFQTDeleteGuard.h"
#include "skin/SFQTRadioBox.h"
#include "skin/SFSkinString.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QResizeEvent>

namespace {

POINT ToPoint(const QPoint& p)
{
    POINT pt;
    pt.x = p.x();
    pt.y = p.y();
    return pt;
}

}  // namespace

CSFQTView::CSFQTView(ISFViewEvent* pEvent)
    : QWidget(nullptr),
      CSFView(pEvent),
      m_nTopOffset(0),
      m_bgColor(92, 101, 118),
      m_nFrameWidth(0),
      m_frameColor(128, 128, 128),
      m_nRadius(0),
      m_nID(0),
      m_reports(this)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The sink's pointer holds the QWidget base of this object, not the CSFView base, so a reader
    // must cast it back to QWidget*.
    if (m_pEvent)
        m_pEvent->m_pUIWnd = static_cast<void*>(static_cast<QWidget*>(this));
}

CSFQTView::~CSFQTView()
{
    // OnDestroy runs while the sink still sees the view through m_pUIWnd; the pointer is cleared
    // only afterwards.
    if (m_pEvent) {
        m_pEvent->OnDestroy();
        m_pEvent->m_pUIWnd = nullptr;
    }
}

int CSFQTView::Create(const wchar_t* /*className*/, const wchar_t* title, DWORD style, const RECT& rc,
                      void* parentUI, UINT id)
{
    // setParent(QWidget*) keeps the hint flags and makes the view a child of parentUI.
    setParent(static_cast<QWidget*>(parentUI));
    setWindowTitle(WideToQString(title));
    setGeometry(InclusiveRectToQRect(rc));
    m_nID = id;
    // The sink's OnCreate runs after the geometry and visibility are set, so it sees the final
    // placement.
    setVisible((style & WS_VISIBLE) != 0);
    if (m_pEvent)
        m_pEvent->OnCreate();
    return 1;
}

void CSFQTView::ShowWindow(int show) { setVisible(show != 0); }

void CSFQTView::SetBackground(const wchar_t* name)
{
    m_bgPicture = LoadSkinPicture(SkinFilePath(name));
    update();
}

void CSFQTView::MoveWindow(RECT* rc)
{
    if (!rc)
        return;
    const QRect g = InclusiveRectToQRect(*rc);
    MoveWindow(g.x(), g.y(), g.width(), g.height());
}

void CSFQTView::MoveWindow(int x, int y, int w, int h)
{
    // A hidden view only records the new size for its next showing, which is why the move is done
    // hidden and the pending resize is delivered by hand below.
    const bool visible = isVisible();
    if (visible)
        hide();
    setGeometry(x, y, w, h);
    if (!visible)
        return;
    // The resize the hidden view keeps for its showing is delivered here, so that the sink may
    // delete the view from OnSize without the toolkit's showing going on with a freed view.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        const CSFQTDeleteGuard guard(this);
        setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resized(size(), QSize());
        QCoreApplication::sendEvent(this, &resized);
        if (guard.IsDeleted())
            return;
    }
    show();
}

void CSFQTView::GetViewClientRect(RECT* rc)
{
    if (rc)
        *rc = WidgetClientRect(*this);
}

void CSFQTView::GetViewWindowRect(RECT* rc)
{
    if (rc)
        *rc = WidgetScreenRect(*this);
}

void CSFQTView::Screen2Client(POINT* pt)
{
    if (!pt)
        return;
    *pt = ToPoint(mapFromGlobal(QPoint(pt->x, pt->y)));
}

void CSFQTView::Screen2Client(RECT* rc)
{
    if (!rc)
        return;
    *rc = ScreenRectToClient(*this, *rc);
}

int CSFQTView::isShow() { return isVisible() ? 1 : 0; }

// The base class is named explicitly because this override hides QWidget::isWindow.
int CSFQTView::isWindow() { return QWidget::isWindow() ? 1 : 0; }

int CSFQTView::SubclassWindow() { return 1; }

void* CSFQTView::UnsubclassWindow() { return nullptr; }

void CSFQTView::SetRoundCornerRadius(UINT radius) { m_nRadius = radius; }

void CSFQTView::SetBGClr(UINT color)
{
    // Example: 0x80FF0000 gives red 0, green 0, blue 255 and alpha 255 - 0x80 = 127.
    m_bgColor =
        QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
               static_cast<int>((color >> 16) & 0xFFu), 255 - static_cast<int>((color >> 24) & 0xFFu));
    update();
}

void CSFQTView::SetFrameClr(UINT color, int width)
{
    m_frameColor = QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                          static_cast<int>((color >> 16) & 0xFFu), 255);
    m_nFrameWidth = width;
    update();
}

void CSFQTView::AddRadioBox(CSFQTRadioBox* radio) { AddRowWidget(m_radioBoxes, radio); }

void CSFQTView::AddRowWidget(RowList& row, QWidget* control)
{
    if (!control)
        return;
    // The previous control of the kind that still exists.
    QWidget* previous = nullptr;
    // Scans backwards past entries whose control was deleted (their QPointer is null), so the new
    // control lines up after the last one still alive.
    for (int i = row.size() - 1; i >= 0 && !previous; --i)
        previous = row.at(i).data();
    control->setParent(this);
    row.append(QPointer<QWidget>(control));
    // right() is the last covered column. For example, a previous control at x 10 with width 80
    // has right() 89, so the new one goes to x 99.
    const int x = previous ? previous->geometry().right() + 10 : 10;
    control->move(x, m_nTopOffset);
}

void CSFQTView::paintEvent(QPaintEvent* event)
{
    {
        // The painter is scoped so it ends before the base paint handler runs.
        QPainter p(this);
        if (!m_bgPicture.isNull())
            p.drawPixmap(rect(), m_bgPicture);
        else
            p.fillRect(rect(), m_bgColor);
        if (m_nFrameWidth != 0) {
            QPen pen(m_frameColor);
            pen.setWidth(1);
            pen.setCosmetic(true);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // The rectangle is shrunk by one so the one-pixel cosmetic line falls inside the
            // widget. The pen is always one pixel wide, whatever m_nFrameWidth holds.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    QWidget::paintEvent(event);
}

bool CSFQTView::event(QEvent* event)
{
    // Size reports queued through m_reports while this event is handled wait until this hold goes
    // out of scope after the toolkit's dispatch returns.
    const CSFQTHeldReports::Hold hold(m_reports);
    return QWidget::event(event);
}

// The toolkit goes on with the view after its resize handler, so the size report, and the
// mask after it, wait until the toolkit is done with the event.
void CSFQTView::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    // The size is captured by value because the report runs after the event object is gone.
    // Without a sink only the mask is updated.
    m_reports.Send([this, size] {
        if (m_pEvent) {
            const CSFQTDeleteGuard guard(this);
            m_pEvent->OnSize(0, size.width(), size.height());
            if (guard.IsDeleted())
                return;
        }
        UpdateRoundMask();
    });
    QWidget::resizeEvent(event);
}

void CSFQTView::UpdateRoundMask()
{
    // A radius of 0 leaves any mask set earlier in place; it is neither replaced nor removed.
    if (m_nRadius == 0 || width() <= 0 || height() <= 0)
        return;
    QBitmap mask(size());
    // color0 pixels are cut away and color1 pixels stay visible, so only the rounded rectangle
    // remains.
    mask.fill(Qt::color0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const qreal r = static_cast<qreal>(m_nRadius);
    path.addRoundedRect(QRectF(0, 0, width(), height()), r, r);
    p.fillPath(path, Qt::color1);
    p.end();
    setMask(mask);
}

void CSFQTView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pEvent) {
        const CSFQTDeleteGuard guard(this);
        m_pEvent->OnLButtonDown(0, ToPoint(event->position().toPoint()));
        if (guard.IsDeleted())
            return;  // the event stays accepted: the toolkit passes it to no parent
    }
    QWidget::mousePressEvent(event);
}

void CSFQTView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A left double click is consumed even without a sink and never reaches the base handler.
    if (event->button() == Qt::LeftButton) {
        if (m_pEvent)
            m_pEvent->OnLButtonDblClk(0, ToPoint(event->position().toPoint()));
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void CSFQTView::customEvent(QEvent* event) { SF_DispatchCustomEvent(m_pEvent, event); }
