/*
 * A skinned check box built on QPushButton. m_bChecked and a mouse state (normal, hover, pressed)
 * pick one of eight pictures, with two more for the disabled case. A click toggles m_bChecked,
 * reports the new value to the owner and then sends the box's ID to the parent. Press, move and
 * release are reported first, under a delete guard, before the state or base handler runs.
 */
#include "skin/SFQTCheckBox.h"

#include "skin/SFQTControlHelpers.h"
#include "skin/SFQTDeleteGuard.h"
#include "skin/SFQTToggleHelpers.h"
#include "skin/SFSkinString.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

CSFQTCheckBox::CSFQTCheckBox(ISFCheckBoxEvent* pEvent)
    : QPushButton(nullptr),
      CSFCheckBox(pEvent),
      m_nState(StateNormal),
      m_bChecked(false),
      m_nID(0)
{
    setEnabled(true);
    // Each clicked() flips the flag once in OnCheckStateChanged.
    connect(this, &QAbstractButton::clicked, this, &CSFQTCheckBox::OnCheckStateChanged);
}

CSFQTCheckBox::~CSFQTCheckBox() = default;

// The style is ignored. Because setParent leaves the widget hidden, the box stays hidden until
// ShowWindow.
BOOL CSFQTCheckBox::Create(const char* text, DWORD /*style*/, const RECT& rc, void* parent, UINT id)
{
    setGeometry(OnePastRectToQRect(rc));
    setText(Utf8ToQString(text));
    setParent(static_cast<QWidget*>(parent));
    m_nID = id;
    return TRUE;
}

void CSFQTCheckBox::SetCursor() {}

void CSFQTCheckBox::ShowWindow(int show) { setVisible(show != 0); }

void CSFQTCheckBox::MoveWindow(RECT* rc)
{
    if (!rc)
        return;
    setGeometry(InclusiveRectToQRect(*rc));
}

void CSFQTCheckBox::MoveWindow(int x, int y, int w, int h) { setGeometry(x, y, w, h); }

// Changes only the picture: no report and no command. An unchanged value returns early.
void CSFQTCheckBox::SetCheck(int check)
{
    if (check == (m_bChecked ? 1 : 0))
        return;
    m_bChecked = check != 0;
    update();
}

// The state comes back through out; the return value is 0 in every case.
int CSFQTCheckBox::GetCheck(int* out)
{
    if (out)
        *out = m_bChecked ? 1 : 0;
    return 0;
}

int CSFQTCheckBox::GetWindowTextW(wchar_t* buf, int size) { return CopyTextOut(text(), buf, size); }

void CSFQTCheckBox::SetWindowTextW(const wchar_t* text) { setText(WideToQString(text)); }

BOOL CSFQTCheckBox::SetSkin(ImageCheckBox* style)
{
    if (!style)
        return FALSE;
    SFLoadStatePictures(*style, m_pics);
    return TRUE;
}

void CSFQTCheckBox::EnableWindow(int enable) { setEnabled(enable != 0); }

// Index map: checked uses 0 normal, 1 hover or released, 2 pressed, 6 disabled; unchecked uses 3,
// 4, 5 and 7.
int CSFQTCheckBox::CurrentPictureIndex() const
{
    if (!isEnabled())
        return m_bChecked ? 6 : 7;
    switch (m_nState) {
    case StateHover:
    case StateReleased:
        return m_bChecked ? 1 : 4;
    case StatePressed:
        return m_bChecked ? 2 : 5;
    default:
        return m_bChecked ? 0 : 3;
    }
}

const QPixmap& CSFQTCheckBox::Picture(int index) const { return SFStatePicture(m_pics, index); }

void CSFQTCheckBox::SetState(int state)
{
    if (m_nState == state)
        return;
    m_nState = state;
    update();
}

void CSFQTCheckBox::enterEvent(QEnterEvent* event)
{
    SetState(StateHover);
    QPushButton::enterEvent(event);
}

void CSFQTCheckBox::leaveEvent(QEvent* event)
{
    SetState(StateNormal);
    QPushButton::leaveEvent(event);
}

// Each report may delete the box (its owner closes the panel it sits in); the handler then
// returns at once and touches nothing of it.
void CSFQTCheckBox::mousePressEvent(QMouseEvent* event)
{
    const CSFQTDeleteGuard guard(this);
    if (m_pEvent)
        m_pEvent->BTN_OnLButtonDown();
    if (guard.IsDeleted())
        return;
    SetState(StatePressed);
    QPushButton::mousePressEvent(event);
}

void CSFQTCheckBox::mouseMoveEvent(QMouseEvent* event)
{
    const CSFQTDeleteGuard guard(this);
    if ((event->buttons() & Qt::LeftButton) && m_pEvent)
        m_pEvent->BTN_OnMouseMove();
    if (guard.IsDeleted())
        return;
    QPushButton::mouseMoveEvent(event);
}

void CSFQTCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Hover is set before the report, since the mouse is still over the box.
    SetState(StateHover);
    const CSFQTDeleteGuard guard(this);
    if (m_pEvent)
        m_pEvent->BTN_OnLButtonUp();
    if (guard.IsDeleted())
        return;
    // The base handler emits clicked() only for a release over the box; the flag is turned
    // there, so a release elsewhere leaves the box, its picture and its owner in step.
    QPushButton::mouseReleaseEvent(event);
}

void CSFQTCheckBox::OnCheckStateChanged()
{
    // The flag flips before the report, so the owner receives the new value, 1 for checked.
    m_bChecked = !m_bChecked;
    update();
    const CSFQTDeleteGuard guard(this);
    if (m_pEvent)
        m_pEvent->Check_OnCheckStateChanged(m_bChecked ? 1 : 0, static_cast<int>(m_nID), POINT{0, 0});
    if (guard.IsDeleted())
        return;
    SFSendCommandToParent(this, m_nID);
}

void CSFQTCheckBox::paintEvent(QPaintEvent* event)
{
    // With no picture for this state, the box paints as a plain push button.
    const QPixmap& pic = m_pics[CurrentPictureIndex()];
    if (pic.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.drawPixmap(rect(), pic);
    const QString label = text();
    if (label.isEmpty())
        return;
    const QFontMetrics fm(font());
    const int tw = fm.horizontalAdvance(label);
    const int fh = fm.height();
    if (!isEnabled())
        p.setPen(QColor::fromRgba(0xFF6B6B6Bu));
    // The label is centred in integer pixels. Example: width 100 and text width 40 give x =
    // (100-1-40)/2 = 29.
    p.drawText(QRectF((width() - 1 - tw) / 2, (height() - 1 - fh) / 2, tw, fh + 1), label, QTextOption());
}

void CSFQTCheckBox::resizeEvent(QResizeEvent* event)
{
    FitStatePictures(m_pics, 8, size());
    QPushButton::resizeEvent(event);
}
