#pragma once
// The production-information form beside the production drawing: the
// widgets of dialog 10001 over the widgetless form (CProduzioneInfoModel).
// The window keeps its widgets equal to the form's controls, writes every
// user change into them before it calls the form, shows the form's two
// grids in table views and reports their edits and clicks; messages 1035
// and 1034 and the document's hints go to the form.
#include "platform/ui/MessageBus.h"
#include "production/InfoProduzione.h"

#include <QWidget>

#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zan::grid {
class GridTableView;
}

namespace zan {

class CProduzioneInfoView : public QWidget, public CMessageTarget {
    Q_OBJECT
public:
    // The form is laid out for `pixelsPerInch` (0: the screen's); the
    // context is the form's host without the window's own callbacks
    // (controls update and wait cursor), which the window supplies.
    explicit CProduzioneInfoView(CProduzioneInfoModel::Host contesto, QWidget* parent = nullptr,
                                 int pixelsPerInch = 0);
    ~CProduzioneInfoView() override;

    // The form as a hidden child of `parent` at (0, 0, 300, 300) with
    // control id 59654, after its initial update.
    static CProduzioneInfoView* CreateFormWindow(QWidget* parent, CProduzioneInfoModel::Host contesto,
                                                 int pixelsPerInch = 0);

    CProduzioneInfoModel& Modello() { return m_modello; }

    // 1035 (fill) and 1034 (the production views go off); both answer 0.
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;

    // The initial update: the form's own, then the widgets laid out for the
    // screen scale (pixels per inch / 96) and filled from the form.
    void OnInitialUpdate();
    // The widgets take the form's controls; the grids are shown again.
    void AggiornaControlli();

    // The widget of a control id (null: none).
    QWidget* Controllo(int id) const;
    grid::GridTableView* VistaSezioni() const { return m_vistaSezioni; }
    grid::GridTableView* VistaOmega() const { return m_vistaOmega; }
    double Scala() const { return m_dScala; }
    // Dialog units to pixels at the form's scale.
    QRect Rettangolo(int x, int y, int w, int h) const;
    // The dialog's whole size at the form's scale.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreaControlli();
    QCheckBox* Casella(int id, const char* testo, int x, int y, int w, int h = 13);
    QPushButton* Pulsante(int id, const char* testo, int x, int y, int w, int h = 14);
    QComboBox* Lista(int id, int x, int y, int w);
    QLabel* Etichetta(int id, const char* testo, int x, int y, int w, int h = 10);
    void Posiziona(QWidget* w, int x, int y, int width, int height);
    void Comando(int id);
    void CasellaCambiata(int id, bool on);
    void ListaCambiata(int id, int indice);
    void CollegaGriglia(grid::GridTableView* vista, CMyGridWnd& griglia);
    void MostraGriglia(grid::GridTableView* vista, CMyGridWnd& griglia);
    void Testi();
    void Attesa(bool on);

    CProduzioneInfoModel m_modello;
    Connection m_hints;
    int m_nDpi = 96;
    double m_dScala = 1.0;
    int m_nAttesa = 0;
    bool m_bAggiornamento = false;
    std::map<int, QWidget*> m_controlli;
    // The captions as the layout gives them, before the language's texts.
    std::map<int, QString> m_testiLayout;
    grid::GridTableView* m_vistaSezioni = nullptr;
    grid::GridTableView* m_vistaOmega = nullptr;
};

} // namespace zan
