/*
 * Implements the single-line field: facade calls map onto the line edit, while the textChanged and
 * returnPressed signals and the field's own focus-out become sink reports. Every event the field
 * handles runs inside a hold of m_reports, so those reports, sent through Send, go out only after
 * the toolkit has finished with the event. m_nEnterSuppress ties Return to focus-out:
 * ConfirmReturn raises it while it drops the focus. focusOutEvent and the queued
 * EDIT_OnEnterPressed both check it, so one Return gives one confirmation.
 */
#include "skin/SFQTEditCtrl.h"

#include "skin/SFQTControlHelpers.h"
#include "skin/SFQTDeleteGuard.h"
#include "skin/SFSkinString.h"

#include <QApplication>
#include <QBrush>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <string>

CSFQTEditCtrl::CSFQTEditCtrl(ISFEditCtrlEvent* pEvent)
    : QLineEdit(nullptr),
      CSFEditCtrl(pEvent),
      m_nEnterSuppress(0),
      m_pValidator(nullptr),
      m_reports(this)
{
    setAutoFillBackground(true);
    setFrame(false);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);

    connect(this, &QLineEdit::textChanged, this, &CSFQTEditCtrl::OnTextChange);
    connect(this, &QLineEdit::returnPressed, this, &CSFQTEditCtrl::OnKeyPressed);
}

CSFQTEditCtrl::~CSFQTEditCtrl() = default;

int CSFQTEditCtrl::Create(DWORD style, const RECT& rc, void* parentUI, UINT id, bool password)
{
    setParent(static_cast<QWidget*>(parentUI));
    // Right and bottom are exclusive, e.g. (10, 10, 110, 40) gives a 100 x 30 field at (10, 10).
    setGeometry(OnePastRectToQRect(rc));
    m_nID = id;
    setVisible((style & WS_VISIBLE) != 0);
    if (password)
        setEchoMode(QLineEdit::Password);
    return 1;
}

void CSFQTEditCtrl::SetCursor() {}

int CSFQTEditCtrl::SetSkin(const wchar_t* picture)
{
    const QPixmap pixmap = LoadSkinPicture(SkinFilePath(picture));
    // A missing file gives an empty brush, so paintEvent then draws no picture.
    const QBrush brush = pixmap.isNull() ? QBrush() : QBrush(pixmap);
    // Once skinned, the field's own sheet keeps the style from filling the text area over
    // the skin; until then the style fills it with the palette's Base like any line edit.
    if (styleSheet().isEmpty())
        setStyleSheet(QStringLiteral("QLineEdit{background:transparent;border:none;}"));
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Base, brush);
    setPalette(pal);
    m_skinBrush = brush;
    update();
    return 1;
}

void CSFQTEditCtrl::ShowWindow(int show) { setVisible(show != 0); }

void CSFQTEditCtrl::MoveWindow(RECT* rc)
{
    if (!rc)
        return;
    setGeometry(InclusiveRectToQRect(*rc));
}

void CSFQTEditCtrl::MoveWindow(int x, int y, int w, int h) { setGeometry(x, y, w, h); }

int CSFQTEditCtrl::GetWindowTextW(wchar_t* buf, int size) const
{
    const std::wstring wide = QStringToWide(text());
    CopyWideOut(wide, buf, size);
    return static_cast<int>(wide.size());
}

void CSFQTEditCtrl::SetWindowTextW(const wchar_t* text)
{
    // The toolkit goes on with the field after it reports the change.
    const CSFQTHeldReports::Hold hold(m_reports);
    // The textChanged report raised here waits for the hold, so it is sent after setText has
    // finished.
    setText(WideToQString(text));
}

void CSFQTEditCtrl::EnableWindow(int enable) { setEnabled(enable != 0); }

void CSFQTEditCtrl::SetReadOnly(int readOnly)
{
    // Enabling first means a field disabled earlier ends up read-only rather than still disabled.
    setEnabled(true);
    setReadOnly(readOnly != 0);
}

void CSFQTEditCtrl::GetEditCtrolPos(RECT& rc) { rc = QRectToInclusiveRect(geometry()); }

void CSFQTEditCtrl::SetRegExp() { SetPatternValidator(QStringLiteral("[A-Za-z0-9]+$")); }

// For example 12 and 305 are acceptable, while 7 and 05 are not, so neither of those confirms on
// Return or focus-out.
void CSFQTEditCtrl::InputNumberOnly() { SetPatternValidator(QStringLiteral("^[1-9]\\d+$")); }

void CSFQTEditCtrl::SetPatternValidator(const QString& pattern)
{
    // The new validator is installed before the old one is deleted, so the field never refers to a
    // deleted validator.
    QValidator* previous = m_pValidator;
    m_pValidator = new QRegularExpressionValidator(QRegularExpression(pattern), this);
    setValidator(m_pValidator);
    delete previous;
}

bool CSFQTEditCtrl::event(QEvent* event)
{
    // Every event, not only keys and focus changes, runs inside a hold, so reports from signals
    // emitted during the handling wait until QLineEdit::event has returned.
    const CSFQTHeldReports::Hold hold(m_reports);
    return QLineEdit::event(event);
}

void CSFQTEditCtrl::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // While ConfirmReturn drops the focus, its Return confirmation already covers this input.
    if (m_nEnterSuppress > 0)
        return;
    // Focus taken by the field's own context menu is no confirmation.
    if (event->reason() == Qt::PopupFocusReason) {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && popup->parentWidget() == this)
            return;
    }
    // Input the validator does not fully accept, such as 7 under InputNumberOnly, is not
    // confirmed.
    if (!hasAcceptableInput())
        return;
    // Both halves are queued; inside event's hold they go out in this order once the focus-out has
    // been handled.
    editingFinishe();
    OnEditingFinished();
}

void CSFQTEditCtrl::paintEvent(QPaintEvent* event)
{
    // Filled before the base paint, so the text is drawn over the picture; with no brush the base
    // class paints alone.
    if (m_skinBrush.style() != Qt::NoBrush) {
        QPainter painter(this);
        painter.fillRect(rect(), m_skinBrush);
    }
    QLineEdit::paintEvent(event);
}

void CSFQTEditCtrl::OnTextChange(const QString& text)
{
    // The text is captured by value, because the report may run after the hold ends, when the
    // field's text may have changed again.
    m_reports.Send([this, text] {
        if (!m_pEvent)
            return;
        std::wstring wide = QStringToWide(text);
        m_pEvent->EDIT_OnTextChange(m_nID, &wide[0]);
    });
}

void CSFQTEditCtrl::OnKeyPressed()
{
    m_reports.Send([this] { ConfirmReturn(); });
}

void CSFQTEditCtrl::ConfirmReturn()
{
    // Only acceptable input gets here: the toolkit reports Return for nothing else.
    const CSFQTDeleteGuard guard(this);
    // Raised before the sink call and the focus drop, so focusOutEvent and any queued
    // EDIT_OnEnterPressed from editingFinishe skip this input.
    ++m_nEnterSuppress;
    if (m_pEvent) {
        std::wstring wide = QStringToWide(text());
        m_pEvent->EDIT_OnEnterPressed(m_nID, &wide[0]);
        // The sink may have deleted the field; then nothing of it is touched, not even the
        // counter.
        if (guard.IsDeleted())
            return;
    }
    // clearFocus runs focusOutEvent, which the raised counter turns back; handlers run by the
    // focus change may also delete the field.
    clearFocus();
    if (guard.IsDeleted())
        return;
    --m_nEnterSuppress;
    // The counter drops before the second half of the pair is sent.
    OnEditingFinished();
}

void CSFQTEditCtrl::editingFinishe()
{
    m_reports.Send([this] {
        // Checked when the report is sent, not when it is queued, so a Return confirmation that
        // began in between still suppresses it.
        if (m_nEnterSuppress > 0 || !m_pEvent)
            return;
        std::wstring wide = QStringToWide(text());
        m_pEvent->EDIT_OnEnterPressed(m_nID, &wide[0]);
    });
}

void CSFQTEditCtrl::OnEditingFinished()
{
    m_reports.Send([this] {
        if (!m_pEvent)
            return;
        std::wstring wide = QStringToWide(text());
        m_pEvent->EDIT_OnEditingFinished(m_nID, &wide[0]);
    });
}
