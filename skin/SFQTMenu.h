// The pop-up menu: entries carry integer command ids in their data, and a left-button
// choice of an entry of this menu is reported to the sink as Menu_OnAction(id).
//
// The choice is reported once the toolkit has finished the release (the entry triggered, the
// menu closed), so that the owner may destroy the menu, or the window it belongs to, from
// inside Menu_OnAction.
#pragma once

#include "skin/SFInterface.h"
#include "skin/SFQTHeldReports.h"

#include <QMenu>

class CSFQTMenu : public QMenu, public CSFMenu
{
    Q_OBJECT

public:
    explicit CSFQTMenu(ISFMenuEvent* pEvent);
    ~CSFQTMenu() override;
    CSFQTMenu(const CSFQTMenu&) = delete;
    CSFQTMenu& operator=(const CSFQTMenu&) = delete;

    // ---- CSFMenu ----
    // Gives the menu the Qt parent parentUI (it stays a pop-up); the rest is not used.
    int Create(DWORD style, const RECT& rc, void* parentUI, UINT id) override;
    int SetSkin() override;  // 0
    // Appends a plain sub-menu and returns its QMenu*; its entries do not reach the sink.
    void* AddMenu(const wchar_t* title) override;
    void Popup(int x, int y) override;  // screen position of the top-left corner
    // Appends an entry whose data is id; returns its QAction*.
    void* AddAction(const wchar_t* text, int id) override;
    void AddSeparator() override;
    void Clear() override;

    ISFMenuEvent* Sink() const { return m_pEvent; }

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CSFQTHeldReports m_reports;
};
