#pragma once
// CDlgTratSheet: the modeless window with the psychrometric chart of the
// current unit's air treatment. One page, CDlgTratGraph; no inputs. The
// sheet deletes itself when its window is closed; every opening is a
// further, independent window.
//
// The chart page rebuilds the offer's list of chart points when it is
// activated and draws that list on every paint. It holds the list weakly:
// when the offer goes away (another offer loaded), the page binds to the
// list of the offer then active, or draws the bare chart when there is none.
#include "airprops/treatment/TreatmentSource.h"

#include <QDialog>
#include <QIcon>

class QTabWidget;
class CMollierWnd;

class CDlgTratGraph : public QWidget {
    Q_OBJECT
public:
    explicit CDlgTratGraph(ActiveOfferProvider activeOffer, QWidget* parent = nullptr);

    CMollierWnd* Chart() const { return m_chart; }
    // Binds the chart to the active offer's list (page initialisation).
    void OnInitDialog();
    // Rebuilds the active offer's list and binds it (page activation).
    void OnSetActive();
    // Rebinds when the bound list has gone; true when a list is bound.
    bool EnsureBound();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ActiveOfferProvider m_activeOffer;
    CMollierWnd* m_chart;
    bool m_bActivated = false;
};

class CDlgTratSheet : public QDialog {
    Q_OBJECT
public:
    // Caption (replaced by text 21430 at initialisation), parent, first page.
    CDlgTratSheet(const QString& caption, QWidget* parent, int firstPage, ActiveOfferProvider activeOffer);

    CDlgTratGraph* Page() const { return m_page; }
    QTabWidget* Tabs() const { return m_tabs; }

    // The tab icons of the main window (image 17 is this sheet's).
    static void SetSharedImageList(const QList<QIcon>& icons);

    // Opens a further sheet owned by the main window: modeless, deleted on close.
    static CDlgTratSheet* Open(QWidget* mainWindow, ActiveOfferProvider activeOffer);

private:
    QTabWidget* m_tabs;
    CDlgTratGraph* m_page;
};
