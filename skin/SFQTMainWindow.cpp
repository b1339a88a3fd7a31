/*
 * The frameless top-level main window built on the shared skinned-window template. It forwards
 * dialog calls to its sink, centres and skins itself, and switches between a normal and a
 * maximised geometry, which it tracks in m_bMaximized and m_normalGeometry. Title-button releases
 * emit signals that ConnectTitleActions queues to close, maximise, minimise or restore. Keys,
 * hover, leave, session lock and close requests are reported to the sink. A close the sink does
 * not veto quits the application when no other ordinary visible top-level window is left.
 */
#include "skin/SFQTMainWindow.h"

#include "skin/SFQTDeleteGuard.h"
#include "skin/SFSkinString.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>

namespace {

// Applied after the base is built: no native frame, because the skinned frame draws the title and
// handles its buttons, while the system-menu and min/max hints are kept.
constexpr Qt::WindowFlags kMainWindowFlags =
    Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint;

// Point in a size animation at which it counts as finished.
constexpr int kAnimationEndMs = 250;

}  // namespace

// The base gets no flags and fill 0. The starting geometry is saved at once, so a restore that
// comes before any maximise still has a size to return to.
CSFQTMainWindow::CSFQTMainWindow(ISFDialogEvent* pEvent, QWidget* parent)
    : CSFQTSkinWindow(pEvent, parent, Qt::WindowFlags(), 0),
      m_pAnimation(nullptr),
      m_bMaximized(false)
{
    m_normalGeometry = geometry();
    setWindowFlags(kMainWindowFlags);
    // Connected once here. Each title signal is queued, so its action runs after the emitting
    // handler has returned.
    ConnectTitleActions();
}

CSFQTMainWindow::~CSFQTMainWindow() { ReleaseFrame(); }

// ---- CSFDialog ---------------------------------------------------------------------------

int CSFQTMainWindow::DoModalDlg() { return -1; }

void CSFQTMainWindow::DoOK()
{
    // With no sink, OK does nothing.
    if (Sink())
        Sink()->Dlg_OnOK();
}

void CSFQTMainWindow::DoCancel()
{
    if (Sink()) {
        // Dlg_OnCancel may destroy this window. The sink's window pointer is cleared first, and
        // the guard stops the emit below from touching a freed object.
        const CSFQTDeleteGuard guard(this);
        Sink()->m_pUIWnd = nullptr;
        Sink()->Dlg_OnCancel();
        if (guard.IsDeleted())
            return;
    }
    // Also emitted when there is no sink. The queued close then passes through closeEvent, where
    // the sink may veto it.
    Q_EMIT sgnClose();
}

void CSFQTMainWindow::CenterWindow(void** /*unused*/)
{
    // With no screen, the work area is an empty rect.
    QScreen* s = screen();
    const QRect work = s ? s->availableGeometry() : QRect();
    QRect area = work;
    // A parent replaces the screen as the area to centre in. For a top-level window its rect is
    // moved to global coordinates, because move() on a window takes screen positions.
    if (QWidget* parent = parentWidget()) {
        area = parent->rect();
        if (isWindow())
            area.moveTopLeft(parent->mapToGlobal(QPoint(0, 0)));
    }
    // The size to place comes from the skin, the current size and the work area. The centred
    // position is kept in m_ptCenter.
    m_ptCenter = CenteredPosition(PlacementSize(m_skin, size(), work), area);
    move(m_ptCenter);
}

void CSFQTMainWindow::SetSkin(DialogStyle* style)
{
    // A null style leaves the current skin unchanged.
    if (style)
        ReadSkin(*style);
}

int CSFQTMainWindow::IsDlgZoomed() { return m_bMaximized ? TRUE : FALSE; }

int CSFQTMainWindow::ModifyDlgStyleEx(DWORD /*remove*/, DWORD /*add*/, UINT /*flags*/) { return TRUE; }

void CSFQTMainWindow::SetWindowTextW(const wchar_t* text)
{
    SetTitleText(WideToQString(text));
    update();
}

void CSFQTMainWindow::SetDlgIcon(const wchar_t* name)
{
    // The same icon becomes both this window's icon and the application default.
    const QIcon icon(LoadSkinPicture(SkinFilePath(name)));
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

void CSFQTMainWindow::MacShowMaximize(bool on)
{
    // on is read only while not maximised. Once maximised, any call restores the window.
    if (!m_bMaximized) {
        if (!on)
            return;  // never maximised: nothing to restore
        // While a size animation runs, the call jumps it to its end instead of starting a second
        // change.
        if (m_pAnimation) {
            m_pAnimation->setCurrentTime(kAnimationEndMs);
            return;
        }
        // Saved before leaving the normal state, so a later restore returns here.
        m_normalGeometry = geometry();
        if (PlacementRefused()) {
            showMaximized();
            m_bMaximized = true;
            return;
        }
        QScreen* s = QGuiApplication::primaryScreen();
        const QRect a = s ? s->availableGeometry() : QRect();
        // Built from QRect's inclusive right and bottom. For example, an area of 1920x1040 at
        // (0,0) gives {0,0,1919,1039}.
        RECT rc = {a.left(), a.top(), a.right(), a.bottom()};
        MoveWindow(&rc);
        m_bMaximized = true;
        return;
    }
    if (m_pAnimation) {
        m_pAnimation->setCurrentTime(kAnimationEndMs);
        return;
    }
    // The restore mirrors the path that was used to maximise.
    if (PlacementRefused())
        showNormal();
    else
        MoveWindow(m_normalGeometry.x(), m_normalGeometry.y(), m_normalGeometry.width(),
                   m_normalGeometry.height());
    m_bMaximized = false;
}

bool CSFQTMainWindow::OnWindowMessage(UINT msg, WPARAM wParam, LPARAM /*lParam*/)
{
    // Only session changes are handled. The result is always false, so every message also goes on
    // to default handling.
    if (msg == WM_WTSSESSION_CHANGE) {
        if (Sink()) {
            if (wParam == WTS_SESSION_LOCK)
                Sink()->OnMsgScreenLock(1);
            else if (wParam == WTS_SESSION_UNLOCK)
                Sink()->OnMsgScreenLock(0);
        }
        qDebug("WM_WTSSESSION_CHANGE return ");
    }
    return false;
}

void CSFQTMainWindow::SetTitleText(const QString& text)
{
    // The Qt window title is set as well, so the platform shows the same text as the drawn title.
    PlaceTitleLabel(text, 0, 8, QColor(Qt::black));
    setWindowTitle(text);
}

// ---- Slots -------------------------------------------------------------------------------

void CSFQTMainWindow::OnSwitchSize() {}

void CSFQTMainWindow::OnAniShowMaxFinished()
{
    // Clearing the pointer ends the jump-to-end path in MacShowMaximize.
    delete m_pAnimation;
    m_pAnimation = nullptr;
    showMaximized();
}

void CSFQTMainWindow::OnAniShowNorFinished()
{
    delete m_pAnimation;
    m_pAnimation = nullptr;
    showNormal();
}

// ---- Qt ----------------------------------------------------------------------------------

void CSFQTMainWindow::PaintWindowPicture(QPainter& p, int w, int h) const
{
    // A frame picture at least as large as the window is shown cut, not composed.
    const QPixmap& sheet = m_skin.framePicture;
    // For example, an 800x600 sheet in a 640x480 window draws its top-left 640x480. In a 1024x600
    // window the picture is composed instead.
    if (sheet.width() >= w && sheet.height() >= h)
        p.drawPixmap(0, 0, sheet, 0, 0, w, h);
    else
        PaintFramePicture(p, m_skin, w, h);
}

void CSFQTMainWindow::mousePressEvent(QMouseEvent* e)
{
    // The frame gets the maximised flag with the press. The base handler still runs afterwards.
    FramePress(e, m_bMaximized);
    QMainWindow::mousePressEvent(e);
}

void CSFQTMainWindow::mouseMoveEvent(QMouseEvent* e)
{
    // The drag goes to the frame only when the left button is the only button held. Hover is
    // reported on every move.
    if (e->buttons() == Qt::LeftButton)
        FrameMove(e, true, m_bMaximized);
    if (Sink())
        Sink()->OnDlgMouseHover();
}

void CSFQTMainWindow::keyPressEvent(QKeyEvent* e)
{
    // Keys go only to the sink, translated. The base handler is not called.
    if (Sink())
        Sink()->OnDlgKeyDown(ModifierCode(e->modifiers()), MainWindowKeyCode(e->key()));
}

void CSFQTMainWindow::keyReleaseEvent(QKeyEvent* e)
{
    if (Sink())
        Sink()->OnDlgKeyUp(ModifierCode(e->modifiers()), MainWindowKeyCode(e->key()));
}

void CSFQTMainWindow::closeEvent(QCloseEvent* e)
{
    qDebug("CSFQTMainWindow::closeEvent!");
    // A return value of 1 from Dlg_Close vetoes the close, and the window stays open.
    if (Sink() && Sink()->Dlg_Close() == 1) {
        e->ignore();
        return;
    }
    e->accept();
    QuitIfLastWindow();
}

void CSFQTMainWindow::QuitIfLastWindow()
{
    // A window hidden before it is closed does not end the event loop by itself.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Any other visible, parentless window that quits on close, and is not a popup, tooltip,
    // splash screen or desktop, keeps the application running.
    for (QWidget* w : windows) {
        if (w == this || !w->isWindow() || !w->isVisible() || w->parentWidget() ||
            !w->testAttribute(Qt::WA_QuitOnClose))
            continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
            continue;
        return;
    }
    // Queued, so the quit happens after closeEvent has returned.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void CSFQTMainWindow::leaveEvent(QEvent* e)
{
    if (Sink())
        Sink()->OnDlgMouseLeave();
    QMainWindow::leaveEvent(e);
}
