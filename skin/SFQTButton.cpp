/*
 * A skinned push button that serves the CSFButton calls on top of QPushButton and paints itself
 * from skin pictures. m_nState (normal, hover, pressed or released) and the enabled flag pick one
 * of five pictures, and mouse handlers move m_nState. Each mouse handler reports to the
 * ISFButtonEvent owner first, under a delete guard, and changes state only afterwards. A click
 * reports BTN_OnClicked and then sends WM_COMMAND with the button's ID to the parent widget. When
 * enabled, hover and press start a fade that drives m_fPicTransparence through a property
 * animation the button owns.
 */
#include "skin/SFQTButton.h"

#include "skin/SFMsgMap.h"
#include "skin/SFQTControlHelpers.h"
#include "skin/SFQTDeleteGuard.h"
#include "skin/SFSkinString.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QPoint>
#include <QPropertyAnimation>

#include <string>

namespace {

// Mouse-move traces, off unless the category is enabled (QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(lcSkinButton, "tessaly.skin.button", QtWarningMsg)

constexpr int kPicModeTopLeft = 3;
// Length of one fade: opacity goes 1.0 to 0.5 and back to 1.0 over this time.
constexpr int kFadeMs = 300;
// Pen for the label of a disabled button, used instead of m_textColor.
const QColor kDisabledTextColor = QColor::fromRgba(0xFF6B6B6Bu);

// Every mouse report passes this point, not the cursor position.
const POINT kNoPoint = {0, 0};

}  // namespace

CSFQTButton::CSFQTButton(ISFButtonEvent* pEvent)
    : QPushButton(nullptr),
      CSFButton(pEvent),
      m_nTextFlags(Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine),
      m_bElideRight(false),
      m_nState(StateNormal),
      m_bKeepAfterRelease(false),
      m_bReEnter(true),
      m_textColor(Qt::black),
      m_textOffset(0, 0),
      m_bTooltipEnable(true),
      m_pAnimation(nullptr),
      m_fPicTransparence(1.0f),
      m_bAnimation(false),
      m_nPicMode(0)
{
    // Each click, whether from the mouse or the keyboard, goes through OnClicked.
    connect(this, &QAbstractButton::clicked, this, &CSFQTButton::OnClicked);
}

CSFQTButton::~CSFQTButton()
{
    // The animation is a child object; stop it so it never writes into a dying button.
    if (m_pAnimation)
        m_pAnimation->stop();
}

// ---- Facade -----------------------------------------------------------------------------

BOOL CSFQTButton::Create(const wchar_t* text, DWORD style, const RECT& rc, void* parent, UINT id)
{
    // setParent hides the widget, so visibility from WS_VISIBLE is applied last.
    setParent(static_cast<QWidget*>(parent));
    // Create takes a rectangle whose right and bottom edges lie outside it, while
    // MoveWindow(RECT*) takes edges that lie inside.
    setGeometry(OnePastRectToQRect(rc));
    setText(WideToQString(text));
    setVisible((style & WS_VISIBLE) != 0);
    // The ID goes into every report and into the WM_COMMAND sent on a click.
    m_nID = id;
    return TRUE;
}

void CSFQTButton::SetCursor() {}

BOOL CSFQTButton::SetSkin(ImageButtonStyle* style)
{
    // A null style leaves all pictures as they were.
    if (!style)
        return FALSE;
    // Decoded when first painted: most states are never shown.
    auto load = [](const std::wstring& name, CSFSkinPicture& pic) {
        if (!name.empty())
            pic = CSFSkinPicture::FromName(name);
    };
    // Fields are read as [0] normal, [1] hover, [2] pressed and [3] disabled; released reuses the
    // hover picture from [1].
    load((*style)[1], m_picHover);
    load((*style)[2], m_picPressed);
    load((*style)[0], m_picNormal);
    load((*style)[3], m_picDisabled);
    load((*style)[1], m_picReleased);
    update();
    return TRUE;
}

void CSFQTButton::ShowWindow(int show) { setVisible(show != 0); }

void CSFQTButton::MoveWindow(RECT* rc)
{
    if (!rc)
        return;
    setGeometry(InclusiveRectToQRect(*rc));
}

void CSFQTButton::MoveWindow(int x, int y, int w, int h) { setGeometry(x, y, w, h); }

void CSFQTButton::EnableWindow(int enable) { setEnabled(enable != 0); }

void CSFQTButton::SetTextColor(COLORREF color)
{
    m_textColor = ColorRefToQColor(color);
    update();
}

void CSFQTButton::SetTextOffset(int x, int y) { m_textOffset = QSize(x, y); }

// DT_CENTER wins over DT_RIGHT and the default is left. Text is always vertically centred on one
// line. Once DT_END_ELLIPSIS turns elision on, a later call without the flag leaves it on.
void CSFQTButton::SetTextAlign(UINT flags)
{
    int align = Qt::AlignLeft;
    if (flags & DT_CENTER)
        align = Qt::AlignHCenter;
    else if (flags & DT_RIGHT)
        align = Qt::AlignRight;
    m_nTextFlags = align | Qt::AlignVCenter | Qt::TextSingleLine;
    if (flags & DT_END_ELLIPSIS)
        m_bElideRight = true;
    update();
}

void CSFQTButton::SetTooltipEnable(int enable) { m_bTooltipEnable = enable != 0; }

void CSFQTButton::SetToolTipText(const wchar_t* text) { setToolTip(WideToQString(text)); }

int CSFQTButton::GetWindowTextW(wchar_t* buf, int size) { return CopyTextOut(text(), buf, size); }

void CSFQTButton::SetWindowTextW(const wchar_t* text)
{
    setText(WideToQString(text));
    update();
}

void CSFQTButton::GetBTNWindowRect(RECT* rc)
{
    if (rc)
        *rc = WidgetScreenRect(*this);
}

void CSFQTButton::EnableAnimation(int enable) { m_bAnimation = enable != 0; }

BOOL CSFQTButton::IsEnabled() { return isEnabled() ? TRUE : FALSE; }

// Sets the state even when it is unchanged and always repaints, unlike ChangeState.
void CSFQTButton::SetBtnState(int state)
{
    m_nState = state;
    update();
}

// ---- Qt side ----------------------------------------------------------------------------

void CSFQTButton::SetPicMode(int mode)
{
    m_nPicMode = mode;
    update();
}

// Keeping moves the button to Released at once; clearing the flag returns it to Normal.
void CSFQTButton::SetKeepAfterRelease(int keep)
{
    m_bKeepAfterRelease = keep != 0;
    ChangeState(m_bKeepAfterRelease ? StateReleased : StateNormal);
}

// Written by the fade animation on each step; repaint draws at once rather than queueing.
void CSFQTButton::setPicTransparence(float value)
{
    m_fPicTransparence = value;
    repaint();
}

// Disabled overrides every state, and any state value not listed draws the normal picture.
const QPixmap& CSFQTButton::CurrentPicture() const
{
    if (!isEnabled())
        return m_picDisabled.Pixmap();
    switch (m_nState) {
    case StateHover:
        return m_picHover.Pixmap();
    case StatePressed:
        return m_picPressed.Pixmap();
    case StateReleased:
        return m_picReleased.Pixmap();
    default:
        return m_picNormal.Pixmap();
    }
}

// Insets 2 pixels at each side and centres a band one font-height tall. Example: height 30 and
// font height 16 give inset (30-1-16)/2 = 6, so rows 6 to 23. A font taller than the button gives
// a negative inset that widens the band.
QRect CSFQTButton::TextRect() const
{
    const int fh = QFontMetrics(font()).height();
    const int inset = (height() - 1 - fh) / 2;
    return rect().adjusted(2, inset, -2, -inset);
}

QString CSFQTButton::TextToDraw() const
{
    if (!m_bElideRight)
        return text();
    // Elision measures against the same width that painting uses.
    return QFontMetrics(font()).elidedText(text(), Qt::ElideRight, TextRect().width());
}

// Repeated states are ignored, so mouse moves do not repaint continually.
void CSFQTButton::ChangeState(int state)
{
    if (state == m_nState)
        return;
    m_nState = state;
    update();
}

void CSFQTButton::StartFade()
{
    if (!m_bAnimation)
        return;
    // A fade still running on a disabled button is left to finish.
    if (m_pAnimation && m_pAnimation->state() == QAbstractAnimation::Running && !isEnabled())
        return;
    if (m_pAnimation) {
        // A new fade replaces the one still held: stop it and release it here, so no
        // animation is ever left without an owner pointer.
        QPropertyAnimation* old = m_pAnimation;
        m_pAnimation = nullptr;
        disconnect(old, nullptr, this, nullptr);
        old->stop();
        delete old;
    }
    // Parented to the button, so the animation is destroyed with it; it drives the property by the
    // name "picTransparence".
    QPropertyAnimation* anim = new QPropertyAnimation(this, "picTransparence", this);
    m_pAnimation = anim;
    connect(anim, &QAbstractAnimation::finished, this, &CSFQTButton::OnAnimationPicTransFinished);
    anim->setDuration(kFadeMs);
    // Keyframes dip to half opacity at the midpoint; the easing curve shapes progress between
    // them.
    anim->setKeyValueAt(0.0, 1.0f);
    anim->setKeyValueAt(0.5, 0.5f);
    anim->setKeyValueAt(1.0, 1.0f);
    anim->setEasingCurve(QEasingCurve::OutInBack);
    anim->start();
}

// ---- Painting and events ----------------------------------------------------------------

void CSFQTButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // The opacity covers the text as well as the picture.
    painter.setOpacity(m_fPicTransparence);
    const QPixmap& pic = CurrentPicture();
    if (!pic.isNull()) {
        // Mode 3 draws the picture unscaled at the top left; every other mode stretches it over
        // the whole button.
        if (m_nPicMode == kPicModeTopLeft)
            painter.drawPixmap(0, 0, pic);
        else
            painter.drawPixmap(rect(), pic);
    }
    if (text().isEmpty())
        return;
    painter.setPen(isEnabled() ? m_textColor : kDisabledTextColor);
    painter.drawText(TextRect(), m_nTextFlags, TextToDraw());
}

// Each report may delete the button (its owner closes the panel it sits in); the handler then
// returns at once and touches nothing of it.
void CSFQTButton::enterEvent(QEnterEvent* event)
{
    const CSFQTDeleteGuard guard(this);
    if (m_pEvent)
        m_pEvent->BTN_OnMouseMove(static_cast<int>(m_nID), 0, kNoPoint);
    if (guard.IsDeleted())
        return;
    // With m_bReEnter set, a button left in Released stays released when the mouse comes back, and
    // no fade starts.
    if (!(m_bReEnter && m_nState == StateReleased)) {
        ChangeState(StateHover);
        StartFade();
    }
    QPushButton::enterEvent(event);
}

void CSFQTButton::leaveEvent(QEvent* event)
{
    const CSFQTDeleteGuard guard(this);
    if (m_pEvent)
        m_pEvent->BTN_OnMouseLeave(static_cast<int>(m_nID), 0, 0);
    if (guard.IsDeleted())
        return;
    // Leaving returns to Released when the keep flag is set, else to Normal.
    ChangeState(m_bKeepAfterRelease ? StateReleased : StateNormal);
    QPushButton::leaveEvent(event);
}

void CSFQTButton::mousePressEvent(QMouseEvent* event)
{
    const CSFQTDeleteGuard guard(this);
    // A right press is not reported, yet it still shows the pressed picture and fades.
    if (m_pEvent && event->button() != Qt::RightButton)
        m_pEvent->BTN_OnLButtonDown(static_cast<int>(m_nID), 0, kNoPoint);
    if (guard.IsDeleted())
        return;
    ChangeState(StatePressed);
    StartFade();
    QPushButton::mousePressEvent(event);
}

void CSFQTButton::mouseMoveEvent(QMouseEvent* event)
{
    qCDebug(lcSkinButton) << "mousemove over";
    // Dragging with the left button reports a move and holds the pressed look.
    if (event->buttons() & Qt::LeftButton) {
        const CSFQTDeleteGuard guard(this);
        if (m_pEvent)
            m_pEvent->BTN_OnMouseMove(static_cast<int>(m_nID), 0, kNoPoint);
        if (guard.IsDeleted())
            return;
        ChangeState(StatePressed);
    }
    // Normal and Released both turn to Hover here, so a kept Released state ends at the next plain
    // move.
    if (m_nState != StatePressed && m_nState != StateHover) {
        qCDebug(lcSkinButton) << "mousemove enter";
        ChangeState(StateHover);
    }
    QPushButton::mouseMoveEvent(event);
}

void CSFQTButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The state turns to Released before the owner hears of it, even if the report then deletes
    // the button. The base handler afterwards emits clicked() for a release over the button.
    ChangeState(StateReleased);
    const CSFQTDeleteGuard guard(this);
    if (m_pEvent)
        m_pEvent->BTN_OnLButtonUp(static_cast<int>(m_nID), 0, kNoPoint);
    if (guard.IsDeleted())
        return;
    QPushButton::mouseReleaseEvent(event);
}

void CSFQTButton::focusOutEvent(QFocusEvent* /*event*/) { ChangeState(StateNormal); }

void CSFQTButton::resizeEvent(QResizeEvent* /*event*/) {}

void CSFQTButton::OnClicked()
{
    const CSFQTDeleteGuard guard(this);
    if (m_pEvent)
        m_pEvent->BTN_OnClicked(static_cast<int>(m_nID));
    if (guard.IsDeleted())
        return;
    // The command goes to the parent QObject; with no parent or no application object, only
    // BTN_OnClicked is reported.
    QObject* target = parent();
    if (!target || !QCoreApplication::instance())
        return;
    // Delivered at once (sendEvent: not queued, not spontaneous), so the parent's handler
    // has run when clicked() returns.
    CSFCustomEvent command(static_cast<int>(WM_COMMAND), 0, 0, static_cast<LPARAM>(m_nID));
    QCoreApplication::sendEvent(target, &command);
}

// Called for the current fade only, because a replaced fade is disconnected before it is deleted.
// The sender is still emitting, so deletion is deferred.
void CSFQTButton::OnAnimationPicTransFinished()
{
    QPropertyAnimation* anim = qobject_cast<QPropertyAnimation*>(sender());
    if (anim && anim == m_pAnimation)
        m_pAnimation = nullptr;
    if (anim)
        anim->deleteLater();
}
