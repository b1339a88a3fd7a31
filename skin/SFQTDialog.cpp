/*
 * Implements the skinned dialog on top of the skin-window base. The constructor forces frameless
 * dialog flags, SetSkin reads the title-button pictures and the title alignment and colour, and
 * the mouse and key handlers feed the frame and the sink. OK, Cancel and done all write the
 * outcome of a modal run into an int that DoModalDlg shares through m_pModalResult. That outcome
 * therefore survives an owner that deletes the dialog from inside Dlg_OnOK or Dlg_OnCancel. Each
 * sink call that may destroy the dialog is bracketed by a delete guard, and nothing of the dialog
 * is touched once the guard reports the deletion.
 */
#include "skin/SFQTDialog.h"

#include "skin/SFQTDeleteGuard.h"
#include "skin/SFSkinPicture.h"
#include "skin/SFSkinString.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>

namespace {

constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint;

Qt::WindowFlags FlagsFromBits(DWORD bits) { return Qt::WindowFlags::fromInt(static_cast<int>(bits)); }

}  // namespace

CSFQTDialog::CSFQTDialog(ISFDialogEvent* pEvent, QWidget* parent, int flags)
    : CSFQTSkinWindow(pEvent, parent, Qt::WindowFlags::fromInt(flags), -1),
      m_nTitleAlign(0),
      m_titleColor(Qt::black),
      m_pModalResult()
{
    // Whatever flags reached the base are overridden, so every dialog is frameless and its title
    // bar comes from the skin.
    setWindowFlags(kDialogFlags);
    ConnectTitleActions();
}

CSFQTDialog::~CSFQTDialog()
{
    for (auto& triple : m_buttonPictures) {
        for (QPixmap& pm : triple)
            pm = QPixmap();
    }
    ReleaseFrame();
}

// ---- CSFDialog ---------------------------------------------------------------------------

int CSFQTDialog::DoModalDlg()
{
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    const CSFQTDeleteGuard guard(this);
    // Shared with the dialog while it runs, so that it outlives a dialog destroyed in the run.
    const auto result = std::make_shared<int>(QDialog::Rejected);
    // The result of an enclosing run is kept and put back after this one, so nested modal runs
    // each write their own int.
    const std::shared_ptr<int> outer = m_pModalResult;
    m_pModalResult = result;
    // The sink may destroy the dialog while initialising it; the run then never starts and the
    // initial Rejected gives 2.
    if (Sink())
        Sink()->Dlg_OnInitDialog(false);
    if (!guard.IsDeleted()) {
        setFocus();
        const int ran = exec();
        // A dialog destroyed during the run leaves the result its last OK or Cancel wrote.
        if (!guard.IsDeleted()) {
            *result = ran;
            m_pModalResult = outer;
        }
    }
    // Rejected (0) maps to 2, so a Cancel, a close or a run that never started returns 2, and
    // Accepted returns 1; any other value given to done passes through, e.g. done(5) returns 5.
    return *result == 0 ? 2 : *result;
}

void CSFQTDialog::DoOK() { accept(); }

void CSFQTDialog::DoCancel() { reject(); }

void CSFQTDialog::CenterWindow(void** /*unused*/)
{
    QScreen* s = screen();
    const QRect work = s ? s->availableGeometry() : QRect();
    // Without a screen the work area is an empty rectangle; the computed position is kept in
    // m_ptCenter as well as applied.
    m_ptCenter = CenteredPosition(PlacementSize(m_skin, size(), work), work);
    move(m_ptCenter);
}

void CSFQTDialog::SetSkin(DialogStyle* style)
{
    if (!style)
        return;
    ReadSkin(*style);

    // [58]..[69] hold the pictures of buttons 1, 3, 2 and 4 in that order.
    static const int kButtonOfGroup[4] = {1, 3, 2, 4};
    // Group g, cell s reads field 58 + 3g + s into button kButtonOfGroup[g]; e.g. g = 1, s = 2
    // reads [63] into m_buttonPictures[2][2], the pressed picture of button 3.
    for (int g = 0; g < 4; ++g) {
        for (int s = 0; s < 3; ++s)
            m_buttonPictures[kButtonOfGroup[g] - 1][s] =
                CSFSkinPicture::FromNameOrNone((*style)[58 + g * 3 + s]).Pixmap();
    }

    const std::wstring& align = (*style)[53];
    // Any value other than center or right gives 0, left alignment.
    m_nTitleAlign = align == L"center" ? 1 : align == L"right" ? 2 : 0;
    m_titleColor = HexStringToQColor((*style)[48]);
}

int CSFQTDialog::IsDlgZoomed() { return TRUE; }

int CSFQTDialog::ModifyDlgStyleEx(DWORD remove, DWORD add, UINT /*flags*/)
{
    const bool wasVisible = isVisible();
    Qt::WindowFlags f = windowFlags();
    if (remove)
        f &= ~FlagsFromBits(remove);
    if (add)
        f |= FlagsFromBits(add);
    // Changing a widget's window flags hides it, so a dialog that was visible is shown again.
    setWindowFlags(f);
    if (wasVisible)
        show();
    return TRUE;
}

void CSFQTDialog::SetWindowTextW(const wchar_t* text) { SetTitleText(WideToQString(text)); }

void CSFQTDialog::SetDlgIcon(const wchar_t* path)
{
    const QIcon icon(LoadSkinPicture(WideToQString(path)));
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

void CSFQTDialog::MacShowMaximize(bool on)
{
    if (on)
        showMaximized();
    else
        showNormal();
}

int CSFQTDialog::HasFocus() { return hasFocus() ? TRUE : FALSE; }

void CSFQTDialog::SetFocus() { activateWindow(); }

int CSFQTDialog::IsActiveWindow() { return isActiveWindow() ? TRUE : FALSE; }

void CSFQTDialog::ActiveWindow()
{
    raise();
    activateWindow();
}

void CSFQTDialog::SetTitleText(const QString& text) { PlaceTitleLabel(text, m_nTitleAlign, 5, m_titleColor); }

const CSFQTSkinFrame::PictureTriple* CSFQTDialog::TitlePictures() const { return m_buttonPictures; }

// ---- Qt ----------------------------------------------------------------------------------

void CSFQTDialog::accept()
{
    // The shared pointer is copied first: if the sink deletes the dialog, the member is gone, but
    // the copy still lets this OK end the modal run with Accepted.
    const std::shared_ptr<int> modalResult = m_pModalResult;
    const CSFQTDeleteGuard guard(this);
    if (Sink())
        Sink()->Dlg_OnOK();
    if (!guard.IsDeleted())
        QDialog::accept();
    else if (modalResult)
        *modalResult = QDialog::Accepted;  // the OK still ends the run
}

void CSFQTDialog::reject()
{
    // Copied first for the same reason as in accept, so a deleting Cancel still ends the run with
    // Rejected.
    const std::shared_ptr<int> modalResult = m_pModalResult;
    const CSFQTDeleteGuard guard(this);
    if (Sink())
        Sink()->Dlg_OnCancel();
    if (!guard.IsDeleted())
        QDialog::reject();
    else if (modalResult)
        *modalResult = QDialog::Rejected;
}

void CSFQTDialog::done(int result)
{
    // Outside a modal run m_pModalResult is empty, and only the Qt dialog's own result is set.
    if (m_pModalResult)
        *m_pModalResult = result;
    QDialog::done(result);
}

bool CSFQTDialog::eventFilter(QObject* /*watched*/, QEvent* /*event*/) { return true; }

void CSFQTDialog::OnSwitchSize() {}

bool CSFQTDialog::event(QEvent* e) { return QDialog::event(e); }

void CSFQTDialog::mousePressEvent(QMouseEvent* e)
{
    FramePress(e, isMaximized());
    QDialog::mousePressEvent(e);
}

void CSFQTDialog::mouseMoveEvent(QMouseEvent* e)
{
    // Only exactly the left button, or no button, reaches FrameMove, with the pressed flag true or
    // false. Any other combination, such as left with right, skips it, but the sink still hears
    // the hover.
    const Qt::MouseButtons buttons = e->buttons();
    if (buttons == Qt::LeftButton)
        FrameMove(e, true, isMaximized());
    else if (buttons == Qt::NoButton)
        FrameMove(e, false, isMaximized());
    if (Sink())
        Sink()->OnDlgMouseHover();
}

void CSFQTDialog::keyPressEvent(QKeyEvent* e)
{
    // Not passed on: Escape and Return reach only the sink.
    if (Sink())
        Sink()->OnDlgKeyDown(ModifierCode(e->modifiers()), DialogKeyCode(e->key()));
}

void CSFQTDialog::closeEvent(QCloseEvent* e)
{
    // The Qt dialog's own handler would reject: a close is not a Cancel.
    if (Sink() && Sink()->Dlg_Close() == 1)
        e->ignore();
    else
        e->accept();
}

void CSFQTDialog::leaveEvent(QEvent* e)
{
    // Leaving clears the hot title button, and each button from BtnClose to BtnExtra is repainted
    // so that none stays highlighted.
    m_nHotButton = BtnNone;
    m_nHotState = StateNormal;
    for (int b = BtnClose; b <= BtnExtra; ++b)
        RepaintButton(b);
    if (Sink())
        Sink()->OnDlgMouseLeave();
    QDialog::leaveEvent(e);
}
