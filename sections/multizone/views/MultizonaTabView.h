#pragma once
// The multizone section's views: its tab view, one page for the section's
// own data (options and outlets) and one page per embedded coil (the coil
// kinds' pages on the section's coils), and that first page.
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionPages.h"
#include "sections/framework/views/SectionViewFactory.h"

class QLabel;
class QLineEdit;

namespace zan {

class CMultizonaSect;
class CSectionGrid;

// The multizone's own page (dialog 199): the option grid (1064), the
// number of outlets (1009), the message label (1062) and the page's caption
// (1151).
class CMultizonaTab1 : public CPaginaGriglia, public CBaseView {
    Q_OBJECT
public:
    explicit CMultizonaTab1(QWidget* parent = nullptr);

    CMultizonaSect* Multizona() const;
    CSectionGrid* GetGriglia() const { return m_griglia; }
    // The outlets and the option grid into the section (salva) or from it.
    // An outlets text that is no whole number from 0 up is not taken: the
    // field shows the section's number again.
    void DoDataExchange(bool salva);
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;

protected:
    void OnInitialUpdate() override;
    int OnCambioAccessorio(int row, int column) override;
    void OnHint(long hint, CHintObj* payload) override;

private:
    CSectionGrid* m_griglia;
    QLineEdit* m_partenze;
    QLabel* m_titolo;
    QLabel* m_testoPartenze;
};

class CMultizonaTabView : public CTabFormView, public CBaseView, public IContenitorePagine {
    Q_OBJECT
public:
    explicit CMultizonaTabView(QWidget* parent = nullptr);
    ~CMultizonaTabView() override;

    // The five pages: the section's own, the water heating coil, the water
    // cooling coil, the steam coil and the DX evaporator. A page that
    // cannot be made shows "Unable to create tabview" and no further page
    // is added; false only when the first cannot be made.
    bool InitialUpdate(CBaseSect* section, COffer* doc) override;
    // Pages 0, 1 and 2 in the same direction.
    void DoDataExchange(bool salva);
    // 1035: to every window inside the view, -1; 1041: (0, 1) to the first page.
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;

    // Makes a page (the multizone's pages by default; tests replace it to
    // make one fail): index 0 to 4.
    std::function<CPaginaSezione*(int index)> creaPagina;

private:
    CMultizonaSect* m_multizona = nullptr;
};

} // namespace zan
