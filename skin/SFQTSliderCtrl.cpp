/*
 * A horizontal QSlider with its own style, drawn from pieces cut out of one skin sheet, with a
 * range of 0–100 by default. A left press or drag jumps the value to the pointer. In on-change
 * mode every change is reported to the sink at once. In on-release mode the report waits for the
 * mouse release, or for the release of the key that moved the slider. The wheel works only in
 * on-change mode. Every report runs under a delete guard, and the handlers stop as soon as the
 * slider is gone.
 */
#include "skin/SFQTSliderCtrl.h"

#include "skin/QSliderExStyle.h"
#include "skin/SFQTControlHelpers.h"
#include "skin/SFQTDeleteGuard.h"
#include "skin/SFSkinString.h"

#include <QCursor>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <cstdint>

// A skin picture file that becomes the cursor while the pointer is over the slider.
const wchar_t* const CSFQTSliderCtrl::kHandCursorName = L"hand_pointing.png";

CSFQTSliderCtrl::CSFQTSliderCtrl(ISFSliderCtrlEvent* pEvent)
    : QSlider(Qt::Horizontal, nullptr),
      CSFSliderCtrl(pEvent),
      m_style(new QSliderExStyle),
      m_bPressed(0),
      m_bTooltipEnable(1),
      m_nTooltipKind(0),
      m_mode(SLIDER_RESPONSE_ON_CHANGE),
      m_nHeldKey(0)
{
    // The style is parented to the slider so it is freed with it, because setStyle does not take
    // ownership.
    m_style->setParent(this);
    setStyle(m_style);
    setRange(0, 100);
    setValue(0);
}

CSFQTSliderCtrl::~CSFQTSliderCtrl() = default;

int CSFQTSliderCtrl::Create(DWORD style, const RECT& rc, void* parentUI, UINT id, SLIDER_RESPONSE_MODE mode)
{
    setParent(static_cast<QWidget*>(parentUI));
    m_nID = id;
    setGeometry(OnePastRectToQRect(rc));
    const int width = rc.right - rc.left;
    // The groove pieces are stretched to the control width only here, so SetSkin must come before
    // Create for them to span it. For example, rc {10,0,210,20} gives a width of 200.
    for (int piece : {PieceGrooveLeft, PieceGrooveRight}) {
        QPixmap& groove = m_pieces[piece];
        if (!groove.isNull())
            groove = groove.scaled(width, groove.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    m_mode = mode;
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CSFQTSliderCtrl::SetCursor() {}

int CSFQTSliderCtrl::SetSkin(ImageSliderStyle* skin)
{
    if (!skin)
        return 0;
    // Entry 0 names the sheet. Each piece entry is a rect string cut from that sheet, and an empty
    // entry clears its piece.
    const QPixmap sheet = LoadSkinPicture(SkinFilePath((*skin)[0]));
    for (int piece = PieceGrooveLeft; piece < PieceEnd; ++piece) {
        const std::wstring& cell = (*skin)[piece];
        m_pieces[piece] = cell.empty() ? QPixmap() : sheet.copy(StringToQRect(cell));
    }
    updateGeometry();
    update();
    return 1;
}

void CSFQTSliderCtrl::ShowWindow(int show) { setVisible(show != 0); }

void CSFQTSliderCtrl::MoveWindow(RECT* rc)
{
    if (rc)
        setGeometry(InclusiveRectToQRect(*rc));
}

void CSFQTSliderCtrl::MoveWindow(int x, int y, int w, int h) { setGeometry(x, y, w, h); }

int CSFQTSliderCtrl::GetPos() const { return value(); }

void CSFQTSliderCtrl::GetRange(int& min, int& max) const
{
    min = minimum();
    max = maximum();
}

void CSFQTSliderCtrl::SetPos(int pos) { setValue(pos); }

void CSFQTSliderCtrl::SetRange(int min, int max, int /*redraw*/) { setRange(min, max); }

void CSFQTSliderCtrl::SetTooltipEnable(int enable, int kind)
{
    m_bTooltipEnable = enable;
    m_nTooltipKind = kind;
}

void CSFQTSliderCtrl::EnableWindow(int enable) { setEnabled(enable != 0); }

const QPixmap& CSFQTSliderCtrl::Piece(int piece) const
{
    static const QPixmap none;
    // An out-of-range index gets a shared null pixmap.
    return piece >= PieceGrooveLeft && piece < PieceEnd ? m_pieces[piece] : none;
}

QString CSFQTSliderCtrl::ToolTipText(int value, int min, int max, int kind)
{
    // A non-zero kind shows the raw value. Otherwise the share is computed in 64 bits, so
    // value*1000 cannot overflow. For example, value 37 with range 0..200 gives 185 permille,
    // shown as "18%".
    if (kind != 0)
        return QStringLiteral("%1").arg(value);
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    // An empty span has no share to show: nothing, or all once the value is at max.
    if (span <= 0)
        return QStringLiteral("%1%").arg(value >= max ? 100 : 0);
    const std::int64_t permille = static_cast<std::int64_t>(value) * 1000 / span;
    return QStringLiteral("%1%").arg(permille / 10);
}

int CSFQTSliderCtrl::ValueAt(const QMouseEvent* event) const
{
    const bool horizontal = orientation() == Qt::Horizontal;
    const QPixmap& handle = m_pieces[PieceHandle];
    const int at =
        horizontal ? static_cast<int>(event->position().x()) : static_cast<int>(event->position().y());
    return QSliderExStyle::ValueAtPointer(at, horizontal ? width() : height(),
                                          horizontal ? handle.width() : handle.height(), minimum(),
                                          maximum());
}

bool CSFQTSliderCtrl::FollowPointer(const QMouseEvent* event)
{
    // The pointer position along the slider's axis is mapped, together with the handle length,
    // onto the range.
    const int v = ValueAt(event);
    // An unchanged value is neither set nor reported. The result is false only when a report
    // deleted the slider.
    if (v == value())
        return true;
    setValue(v);
    if (m_mode == SLIDER_RESPONSE_ON_CHANGE)
        return Report();
    return true;
}

bool CSFQTSliderCtrl::Report()
{
    if (!m_pEvent)
        return true;
    const CSFQTDeleteGuard guard(this);
    m_pEvent->SF_OnSliderPos(static_cast<int>(m_nID), value());
    return !guard.IsDeleted();
}

// Each report may delete the slider (its owner closes the panel it sits in); the handler then
// returns at once and touches nothing of it.
void CSFQTSliderCtrl::mousePressEvent(QMouseEvent* event)
{
    // Other buttons are dropped without calling the base, so no default page step happens.
    if (event->button() != Qt::LeftButton)
        return;
    if (!FollowPointer(event))
        return;
    // A drag is followed only after a left press has set this flag.
    m_bPressed = 1;
    update();
}

void CSFQTSliderCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // Moves are accepted even when not handled, so they do not pass on to the parent.
    event->accept();
    if (!(event->buttons() & Qt::LeftButton) || !m_bPressed)
        return;
    if (!FollowPointer(event))
        return;
    if (m_bTooltipEnable)
        QToolTip::showText(event->globalPosition().toPoint(),
                           ToolTipText(value(), minimum(), maximum(), m_nTooltipKind), this);
}

void CSFQTSliderCtrl::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    // In on-release mode the report comes first. If it deleted the slider, the flag and repaint
    // are skipped.
    if (m_mode == SLIDER_RESPONSE_ON_RELEASE && !Report())
        return;
    m_bPressed = 0;
    update();
}

void CSFQTSliderCtrl::wheelEvent(QWheelEvent* event)
{
    if (m_mode != SLIDER_RESPONSE_ON_CHANGE)
        return;
    QSlider::wheelEvent(event);
    // A wheel turn at either end is left to the parents; once the slider is gone the toolkit
    // must not pass it on through the freed widget, so it ends here.
    if (!Report())
        event->accept();
}

void CSFQTSliderCtrl::keyPressEvent(QKeyEvent* event)
{
    const int before = value();
    // The base ignores keys it does not handle, so accepting first lets isAccepted tell whether
    // the slider used the key.
    event->accept();
    QSlider::keyPressEvent(event);
    if (!event->isAccepted())
        return;  // not a key that moves the slider
    // In on-release mode the key is remembered and reported at its release. In on-change mode a
    // report is sent only when the value changed.
    if (m_mode == SLIDER_RESPONSE_ON_RELEASE)
        m_nHeldKey = event->key();
    else if (value() != before)
        Report();
}

void CSFQTSliderCtrl::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat releases and other keys go to the base. Only the real release of the held key
    // reports, once.
    if (event->isAutoRepeat() || event->key() != m_nHeldKey || m_nHeldKey == 0) {
        QSlider::keyReleaseEvent(event);
        return;
    }
    m_nHeldKey = 0;
    Report();
}

void CSFQTSliderCtrl::enterEvent(QEnterEvent* event)
{
    QSlider::enterEvent(event);
    // The cursor picture is loaded on every entry. A null picture leaves the cursor unchanged.
    const QPixmap hand = LoadSkinPicture(SkinFilePath(kHandCursorName));
    if (!hand.isNull())
        setCursor(QCursor(hand, kHandCursorHotX, kHandCursorHotY));
}
