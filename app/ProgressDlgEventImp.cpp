/*
 * Plays an animation from the skin folder in a small dialog and cancels the dialog when timer or
 * UI message kIdClose arrives. Dlg_OnInitDialog builds the label and the movie only once, on the
 * pass that is not Create, so a later modal run reuses them and only restarts the movie. Each call
 * on the dialog is skipped while m_pDlg is null, so SetDlg must come before the modal run for the
 * dialog to be sized, centred or cancelled.
 */
#include "app/ProgressDlgEventImp.h"

#include "skin/SFSkinString.h"

#include <QLabel>
#include <QMovie>
#include <QWidget>

namespace {

constexpr int kDialogSize = 100;

}  // namespace

// The dialog's own timers reach the sink through OnDlgTimer, UI messages through this map:
// both end the wait.
SF_BEGIN_MSGMAP(CProgressDlgEventImp)
    SF_ON_UI_MESSAGE(CProgressDlgEventImp::kIdClose, OnCloseMessage)
SF_END_MSGMAP()

CProgressDlgEventImp::CProgressDlgEventImp(const wchar_t* name, int width, int height)
    : m_pDlg(nullptr),
      m_pLabel(nullptr),
      m_strName(name ? name : L""),
      m_nWidth(width),
      m_nHeight(height),
      m_pMovie(nullptr)
{}

CProgressDlgEventImp::~CProgressDlgEventImp()
{
    if (m_pMovie) {
        m_pMovie->stop();
        delete m_pMovie;
        m_pMovie = nullptr;
    }
}

BOOL CProgressDlgEventImp::Dlg_OnInitDialog(bool bCreate)
{
    // On the Create pass nothing is built; the label and the animation wait for the modal run.
    if (bCreate)
        return TRUE;

    if (!m_pLabel) {
        m_pLabel = new QLabel(static_cast<QWidget*>(GetUIWnd()));
        // Centres the label in the square dialog: for a 32 x 32 animation the offsets are (100 -
        // 32) / 2 = 34, so the label spans 34 to 66 on both axes.
        m_pLabel->setGeometry((kDialogSize - m_nWidth) / 2, (kDialogSize - m_nHeight) / 2, m_nWidth,
                              m_nHeight);
    }
    if (!m_pMovie) {
        m_pMovie = new QMovie();
        SetMovieFile(*m_pMovie, SkinFilePath(m_strName));
    }
    m_pLabel->setMovie(m_pMovie);
    m_pMovie->start();

    if (m_pDlg) {
        m_pDlg->MoveWindow(0, 0, kDialogSize, kDialogSize);
        m_pDlg->CenterWindow(nullptr);
    }
    return FALSE;
}

void CProgressDlgEventImp::OnDlgTimer(UINT id)
{
    if (id != kIdClose)
        return;
    // The timer is killed before cancelling, so it cannot end the wait a second time.
    if (m_pDlg)
        m_pDlg->KillDlgTimer(kIdClose);
    OnCloseMessage();
}

void CProgressDlgEventImp::OnCloseMessage()
{
    if (m_pDlg)
        m_pDlg->MFCCancel();
}
