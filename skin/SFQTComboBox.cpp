/*
 * A skinned combo box on QComboBox. SetSkin loads one picture sheet and, for each of seven parts,
 * a source rectangle. paintEvent draws one part chosen from the mouse state, the enabled flag, the
 * open list and whether the list fits below, unless origin style 1 hands painting back to Qt.
 * Changes the owner makes itself run inside CSFQTOwnerChange and are never reported. Every other
 * selection change reaches the owner through m_reports, which each event() holds while the event
 * is handled; a choice in the open list is held further, until textActivated or a queued call ends
 * it.
 */
#include "skin/SFQTComboBox.h"

#include "skin/SFQTControlHelpers.h"
#include "skin/SFQTOwnerChange.h"
#include "skin/SFSkinString.h"

#include <QAbstractItemView>
#include <QColor>
#include <QCommonStyle>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QScreen>
#include <QSize>
#include <QWheelEvent>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Mode field of each cell field [1]..[7], in part order.
const int kModeField[CSFQTComboBox::PartCount] = {8, 9, 11, 10, 12, 13, 14};

}  // namespace

// The list style, applied only when a skin is set.
const char* CSFQTComboBox::ListStyleSheet()
{
    return "QComboBox {subcontrol-position: bottom;}"
           "QComboBox QAbstractItemView {border: 1px solid darkgray;border-top-width: 0px;outline:0px;"
           "background-color: rgb(227,227,227);"
           "selection-background-color: rgb(132,144,167);"
           "subcontrol-origin: content;"
           "background-clip:content;"
           "position: absolute;}"
           "QComboBox QAbstractItemView::item:selected {Background: rgba(255,0,0,50%);}";
}

CSFQTComboBox::CSFQTComboBox(ISFComboBoxEvent* pEvent)
    : QComboBox(nullptr),
      CSFComboBox(pEvent),
      m_nState(StateNormal),
      m_bListOpen(0),
      m_nOriginStyle(0),
      m_nOwnerChange(0),
      m_reports(this)
{
    // A plain style of the control's own keeps the list opening below the control.
    QCommonStyle* own = new QCommonStyle;
    // The combo owns the style because setStyle does not take ownership.
    own->setParent(this);
    setStyle(own);
    setFrame(false);
    // The list's viewport never takes focus.
    view()->viewport()->setFocusPolicy(Qt::NoFocus);
    connect(this, &QComboBox::currentIndexChanged, this, &CSFQTComboBox::OnSelectChanged);
    // The last thing the toolkit does with a choice.
    connect(this, &QComboBox::textActivated, this, &CSFQTComboBox::OnChoiceDone);
}

// A choice still held goes unreported: the held reports go with the combo.
CSFQTComboBox::~CSFQTComboBox() = default;

int CSFQTComboBox::Create(DWORD style, const RECT& rc, void* parentUI, UINT id)
{
    setParent(static_cast<QWidget*>(parentUI));
    setGeometry(OnePastRectToQRect(rc));
    m_nID = id;
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CSFQTComboBox::SetCursor() {}

int CSFQTComboBox::SetSkin(ImageComboBoxStyle* skin)
{
    // While origin style 1 is set, skins are refused and 0 is returned.
    if (!skin || m_nOriginStyle == 1)
        return 0;
    m_skin = LoadSkinPicture(SkinFilePath((*skin)[0]));
    for (int part = 0; part < PartCount; ++part) {
        // Fields [1] to [7] hold the part rectangles; an empty field leaves that part as it was. A
        // part stretches only when its mode field reads exactly "stretch".
        const std::wstring& cell = (*skin)[part + 1];
        if (cell.empty())
            continue;
        m_parts[part].loaded = true;
        m_parts[part].stretch = (*skin)[kModeField[part]] == L"stretch";
        m_parts[part].source = StringToQRect(cell);
    }
    setStyleSheet(QString::fromLatin1(ListStyleSheet()));
    update();
    return 1;
}

void CSFQTComboBox::ShowWindow(int show) { setVisible(show != 0); }

void CSFQTComboBox::MoveWindow(RECT* rc)
{
    if (!rc)
        return;
    const QRect g = InclusiveRectToQRect(*rc);
    MoveWindow(g.x(), g.y(), g.width(), g.height());
}

void CSFQTComboBox::MoveWindow(int x, int y, int w, int h) { setGeometry(x, y, w, h); }

int CSFQTComboBox::AddString(const wchar_t* text)
{
    // For example, adding the first item makes index 0 current, and that currentIndexChanged goes
    // unreported.
    const CSFQTOwnerChange change(m_nOwnerChange);
    // A transparent 1 x 25 icon on every item fixes the row height of the list.
    QPixmap spacer(1, ItemHeight);
    spacer.fill(Qt::transparent);
    setIconSize(QSize(1, ItemHeight));
    addItem(QIcon(spacer), WideToQString(text));
    // Returns the new item's index: the third item added returns 2.
    return count() - 1;
}

int CSFQTComboBox::DeleteString(UINT index)
{
    // Out-of-range indexes return -1; otherwise the count left is returned.
    if (index >= static_cast<UINT>(count()))
        return -1;
    const CSFQTOwnerChange change(m_nOwnerChange);
    removeItem(static_cast<int>(index));
    return count();
}

// A null buf returns only the length, so callers can size a buffer; buf must hold that length plus
// one for the terminator.
int CSFQTComboBox::GetLBText(int index, wchar_t* buf) const
{
    if (index < 0 || index >= count())
        return -1;
    const std::wstring wide = QStringToWide(itemText(index));
    if (buf) {
        std::copy(wide.begin(), wide.end(), buf);
        buf[wide.size()] = L'\0';
    }
    return static_cast<int>(wide.size());
}

int CSFQTComboBox::GetCurSel() const { return currentIndex(); }

int CSFQTComboBox::SetCurSel(int index)
{
    if (index < 0 || index >= count())
        return -1;
    {
        // The scope closes before GetCurSel, so the returned index is the new one.
        const CSFQTOwnerChange change(m_nOwnerChange);
        setCurrentIndex(index);
    }
    return GetCurSel();
}

int CSFQTComboBox::GetCount() const { return count(); }

void CSFQTComboBox::EnableWindow(int enable) { setEnabled(enable != 0); }

void CSFQTComboBox::SetOriginStyle(int style)
{
    m_nOriginStyle = style;
    update();
}

void CSFQTComboBox::Clear()
{
    const CSFQTOwnerChange change(m_nOwnerChange);
    clear();
}

void CSFQTComboBox::ResetContent()
{
    // Removing from the end keeps each lower index valid, and every removal runs as an owner
    // change.
    for (int i = count() - 1; i >= 0; --i)
        DeleteString(static_cast<UINT>(i));
}

void CSFQTComboBox::OnSelectChanged(int sel)
{
    // Changes made by the owner's own calls are not reported back to it.
    if (CSFQTOwnerChange::Running(m_nOwnerChange))
        return;
    if (!m_reports.Holding()) {
        // Not from an event on the combo itself: a choice in the open list, which the toolkit
        // ends with "activated". Should that never come, the choice is let go from the event
        // loop.
        m_reports.OpenLaterHold();
        QMetaObject::invokeMethod(this, &CSFQTComboBox::OnChoiceDone, Qt::QueuedConnection);
    }
    // Sent through m_reports, so the report may wait until the hold around it ends.
    m_reports.Send([this, sel] {
        if (m_pEvent)
            m_pEvent->SelectChanged(static_cast<int>(m_nID), sel);
    });
}

void CSFQTComboBox::OnChoiceDone() { m_reports.EndLaterHold(); }

bool CSFQTComboBox::event(QEvent* event)
{
    // The hold lasts for this event, so reports raised while it is handled are sent through
    // m_reports.
    const CSFQTHeldReports::Hold hold(m_reports);
    return QComboBox::event(event);
}

// ---- Paint state ------------------------------------------------------------------------

void CSFQTComboBox::SetState(int state)
{
    m_nState = state;
    update();
}

bool CSFQTComboBox::ListActive() const
{
    // The list counts as active only when it is a separate window that has focus.
    const QWidget* list = view()->window();
    return list && list != window() && list->isActiveWindow();
}

// With no screen known, the list is taken to fit. Example: 5 rows of 25 = 125, plus a top at y 700
// and height 30, needs 855; a screen bottom of 799 fails, so the upper part is drawn.
bool CSFQTComboBox::ListFitsBelow() const
{
    const QScreen* s = screen();
    if (!s)
        return true;
    const int rows = std::min(maxVisibleItems(), count());
    const int needed = rows * ItemHeight + mapToGlobal(QPoint(0, 0)).y() + height();
    return !(s->geometry().bottom() < needed);
}

void CSFQTComboBox::showPopup()
{
    // Pressed is set before the list opens, so the open part shows while it is visible.
    m_nState = StatePressed;
    m_bListOpen = 1;
    update();
    QComboBox::showPopup();
}

void CSFQTComboBox::hidePopup()
{
    QComboBox::hidePopup();
    if (m_nState != StateNormal)
        m_nState = StateNormal;
    m_bListOpen = 0;
    update();
}

void CSFQTComboBox::mousePressEvent(QMouseEvent* event)
{
    SetState(StatePressed);
    QComboBox::mousePressEvent(event);
}

void CSFQTComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    SetState(StateNormal);
    QComboBox::mouseReleaseEvent(event);
}

void CSFQTComboBox::enterEvent(QEnterEvent* event)
{
    if (!ListActive() && m_nState != StateHover)
        SetState(StateHover);
    QComboBox::enterEvent(event);
}

void CSFQTComboBox::leaveEvent(QEvent* event)
{
    if (!ListActive() && m_nState != StateNormal)
        SetState(StateNormal);
    QComboBox::leaveEvent(event);
}

void CSFQTComboBox::focusInEvent(QFocusEvent* event)
{
    // Gaining focus clears any pressed or open look left from the list.
    m_nState = StateNormal;
    m_bListOpen = 0;
    update();
    QComboBox::focusInEvent(event);
}

void CSFQTComboBox::wheelEvent(QWheelEvent* event)
{
    // The wheel never steps through the items.
    event->ignore();
}

void CSFQTComboBox::paintEvent(QPaintEvent* event)
{
    if (m_nOriginStyle == 1) {
        QComboBox::paintEvent(event);
        return;
    }

    // Disabled overrides everything, and an open list always paints as pressed.
    int state = m_nState;
    if (!isEnabled())
        state = StateDisabled;
    else if (m_bListOpen)
        state = StatePressed;

    int part = PartNormal;
    switch (state) {
    case StateHover:
        part = PartHover;
        break;
    case StatePressed:
        part = ListFitsBelow() ? PartOpenBelow : PartOpenAbove;
        break;
    case StateDisabled:
        part = PartDisabled;
        break;
    default:
        break;
    }

    QPainter painter(this);
    const SkinPart& cell = m_parts[part];
    // An unloaded part or a missing sheet leaves the background undrawn; otherwise the part is
    // scaled to the whole control.
    if (cell.loaded && !m_skin.isNull())
        painter.drawPixmap(rect(), m_skin, cell.source);

    // The text keeps clear of a square as wide as the control is high at the right end. Example:
    // 120 x 24 centres text in the first 96 pixels.
    const QRect textArea(0, 0, std::max(0, width() - height()), height());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(textArea, Qt::AlignCenter, currentText());
}
