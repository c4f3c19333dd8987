#pragma once
// The tab view of a section: a row of tabs over the section's pages (its
// inputs, a check sheet, the sub-sections of a mixing box, its controls).
// The page being left gets message 1144 when the user starts a change, the
// page that became active 1145. A change can be refused: the controls page
// of a unit without controls cannot be opened.
#include "platform/ui/MessageBus.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <functional>
#include <vector>

class QStackedWidget;

namespace zan {

class CBaseSect;
class COffer;

// A page of a tab view: a window that receives messages, its section and
// type, and the initial update (sent once).
class CPaginaSezione : public QWidget, public CMessageTarget {
    Q_OBJECT
public:
    explicit CPaginaSezione(QWidget* parent = nullptr);

    // The initial update; a second call does nothing.
    void InviaInitialUpdate();
    bool IsInizializzata() const { return m_inizializzata; }
    // The controls page (the tab view refuses it for a unit without controls).
    virtual bool IsPaginaRegolazione() const { return false; }

    int tipoSezione = 0;          // the type the page was created for
    CBaseSect* section = nullptr; // the section shown (not owned)
    COffer* documento = nullptr;  // the document's offer (not owned)

protected:
    virtual void OnInitialUpdate() {}

private:
    bool m_inizializzata = false;
};

// A tab bar that asks before it changes its tab by mouse, keyboard or wheel.
class CBarraSchede : public QTabBar {
    Q_OBJECT
public:
    explicit CBarraSchede(QWidget* parent = nullptr);
    // Asked with the index of the tab to activate; false keeps the current tab.
    std::function<bool(int index)> chiedi;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    bool consenti(int index);
};

class CTabFormView : public QWidget, public CMessageTarget {
    Q_OBJECT
public:
    using CreaPagina = std::function<CPaginaSezione*()>;

    explicit CTabFormView(QWidget* parent = nullptr);
    ~CTabFormView() override;

    // Adds a page at the end, made by crea, with its label and tooltip; the
    // page gets the document and, with initialUpdate, its initial update at
    // once. Null (and nothing added) when crea makes no page.
    CPaginaSezione* AddVista(const QString& label, const CreaPagina& crea, COffer* documento,
                             const QString& tooltip, bool initialUpdate);
    // -1 the active page (null without pages); null outside 0..count-1.
    CPaginaSezione* GetVista(int index) const;
    int GetNumViste() const { return int(m_pagine.size()); }
    int GetTabAttiva() const;
    // Activates a page; nothing for an index outside 0..count-1.
    void SetTabAttiva(int index);
    // Gives the tabs the images of strip bitmapId (images imageWidth pixels
    // wide, trasparente as the transparent colour), image i to page i. False
    // when the strip cannot be read.
    bool SetupTab(int bitmapId, int imageWidth, QColor trasparente);
    bool SetupTab(const QString& file, int imageWidth, QColor trasparente);
    // The folder of the image strips ("<id>.png"); the program's drawings folder by default.
    static QString CartellaStrisce();
    static void SetCartellaStrisce(const QString& folder);

    QString GetTooltip(int index) const;
    void SetLabel(int index, const QString& label);
    QString GetLabel(int index) const;
    CBarraSchede* Barra() const { return m_barra; }
    // The answer to a change towards index: 0 allowed, 99 refused. The
    // active page gets 1144 first.
    long OnCambioScheda(int index);

    // The section-view messages go to the first page: 1041 (the section's
    // warning for the controls) and 1049 (the pane's caption), with their
    // arguments; 0 without pages. A tab view that answers them itself
    // handles them before calling this.
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;

    COffer* documento = nullptr; // the document's offer (not owned)
    CBaseSect* section = nullptr;
    int tipoSezione = 0;

protected:
    // Sends the message to every window inside the view, the pages and the
    // windows on them; a window that a handler closes meanwhile is skipped.
    void InviaATutteLeFinestre(unsigned code, WParam wParam, LParam lParam);

private:
    void onCorrente(int index);

    CBarraSchede* m_barra;
    QStackedWidget* m_stack;
    std::vector<CPaginaSezione*> m_pagine;
    QStringList tooltips;
    bool m_aggiungendo = false;
};

} // namespace zan
