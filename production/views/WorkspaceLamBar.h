#pragma once
// The sheet-metal parts pane: a docking pane with the three sheet-metal
// exports on its toolbar and two tabs, the parts tree and the panels tree.
// The trees' contents, the selection's drawing, the right-click menus and
// the exports are the widgetless functions of production/AlberoLamiere.h
// and production/EsportaLamiere.h; the pane only shows and calls them.
#include "platform/ui/MessageBus.h"
#include "production/AlberoLamiere.h"
#include "production/EsportaLamiere.h"

#include <QDockWidget>
#include <QIcon>
#include <QList>
#include <QTreeWidget>

#include <functional>
#include <memory>

class QMenu;
class QProgressBar;
class QStatusBar;
class QTabWidget;
class QToolBar;

namespace zan {

class COffer;
class CProduzioneDwgView;
class Profile;

// What the pane reaches of the main window, set by it at construction.
struct ContestoLamBar {
    std::function<COffer*()> offerta;           // the active document's offer; null: none
    std::function<CProduzioneDwgView*()> vista; // the production drawing view
    std::function<void(int)> comando;           // a popup command, routed as the main window's menus
    std::function<QStatusBar*()> barraStato;    // where the exports show their progress
    std::function<void()> aggiornaViste;        // all views of the document updated
    std::function<Profile*()> profile;          // the user's profile
    std::function<QString()> cartellaExcel;     // the spreadsheet export folder
    // The widgetless functions, replaceable for the tests.
    std::function<AlberoLamiere(COffer&, int)> riempi = RiempiAlberoLamiere;
    std::function<bool(COffer&, CDisegnoProduzione&, int, const VoceLamiera&,
                       const std::vector<const VoceLamiera*>&)>
        seleziona = SelezionaVoceLamiera;
    std::function<std::optional<MenuVoceLamiera>(COffer&, const VoceLamiera&,
                                                 const std::vector<const VoceLamiera*>&, bool)>
        menu = MenuVoceAlbero;
};

// A tree of the pane: shows an AlberoLamiere; each item keeps the item data
// of its entry in RuoloDati and its icons from the shared image strip.
class CFoldersTree : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int RuoloDati = Qt::UserRole;

    CFoldersTree(int controlId, QWidget* parent = nullptr);

    // Replaces every item by those of the tree, then expands every item with children.
    void Mostra(AlberoLamiere albero, const QList<QIcon>& immagini);
    const AlberoLamiere& Albero() const { return m_albero; }
    // The items inserted by the last refill.
    int Conteggio() const { return m_albero.conteggio; }

    // The entry of an item, and its ancestors (parent first); null when
    // the item is not one of this tree's.
    const VoceLamiera* Voce(const QTreeWidgetItem* item) const;
    std::vector<const VoceLamiera*> Antenati(const QTreeWidgetItem* item) const;

private:
    void Aggiungi(QTreeWidgetItem* padre, const VoceLamiera& voce, const QList<QIcon>& immagini);
    AlberoLamiere m_albero;
};

class CWorkspaceLamBar : public QDockWidget, public CMessageTarget {
    Q_OBJECT
public:
    CWorkspaceLamBar(const QString& caption, ContestoLamBar contesto, QSize initialSize,
                     QWidget* parent = nullptr);
    ~CWorkspaceLamBar() override;

    // 1035 refills the trees (returns -1); the others are not the pane's.
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;
    // The shared small-image strip of the trees' items, the tabs' images
    // and the toolbar's three buttons (empty: the program's own), known
    // once the main window has loaded its bitmaps.
    void ImpostaImmagini(const QList<QIcon>& condivise, const QList<QIcon>& schede,
                         const QList<QIcon>& barra);
    // Commands 32861, 32862 and 32863; true when handled.
    bool OnCommand(int id);

    // The popup of a right click on the item of the active tab's tree;
    // null: no popup. Its actions carry their command in data().
    std::unique_ptr<QMenu> MenuPer(QTreeWidgetItem* item);

    CFoldersTree* AlberoParti() const { return m_parti; }
    CFoldersTree* AlberoPannelli() const { return m_pannelli; }
    CFoldersTree* AlberoAttivo() const;
    QTabWidget* Schede() const { return m_schede; }
    QToolBar* BarraStrumenti() const { return m_barra; }

private:
    void Riempi(WParam wParam, LParam lParam);
    void OnSelChanged(CFoldersTree* albero);
    void OnRClick(CFoldersTree* albero, const QPoint& pos);
    CDisegnoProduzione* Disegno() const;
    AvanzamentoLamiere IniziaAvanzamento(int totale);
    void FineAvanzamento();

    ContestoLamBar m_ctx;
    QList<QIcon> m_immagini;
    QToolBar* m_barra = nullptr;
    QTabWidget* m_schede = nullptr;
    CFoldersTree* m_parti = nullptr;
    CFoldersTree* m_pannelli = nullptr;
    QProgressBar* m_avanzamento = nullptr;
    bool m_riempimento = false;
};

} // namespace zan
