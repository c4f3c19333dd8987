#pragma once
// CGrid1: the grid of machine sizes in which exactly one row is chosen at a
// time. Column 1 is the check box; choosing a row marks it, clears the mark
// of every other row and tells the parent (message 1048, the row as wParam).
#include "foundation/grid/views/GenGridWnd.h"
#include "platform/ui/MessageBus.h"

namespace zan {

class CGrid1 : public CGenGridWnd {
    Q_OBJECT
public:
    explicit CGrid1(QWidget* parent = nullptr);

    // The window that receives message 1048 (not owned; may be null).
    void SetDestinatario(CMessageTarget* target) { m_pDestinatario = target; }

    // The row-selection notification: only state 1 acts.
    void OnSelezioneRiga(int row, int stato);
    // Marks a row without telling the parent (the page restoring its choice);
    // 0 clears every mark.
    void SegnaRiga(int row);

    int m_nRigaScelta = 0; // 0 = none
    int m_nFlag = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onCheckBox(int row, int col);
    CMessageTarget* m_pDestinatario = nullptr;
    bool m_bInAggiornamento = false;
};

} // namespace zan
