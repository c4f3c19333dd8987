// Loading the current unit's sections with their views from the offers
// database, and switching between the machines of the open offer.
#include "app/ZanApp.h"
#include "foundation/controls/views/ProgressBar.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "ui/ZanDoc.h"
#include "ui/views/MainFrame.h"
#include "ui/views/WorkspaceBar.h"
#include "ui/views/ZanView.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QPointer>
#include <QSignalBlocker>

#include <set>

namespace zan {

namespace {

// The wait cursor and the status-bar progress for the length of a load.
// The unit view does not paint meanwhile: until the last row is read the
// unit keeps the return split of its row over fewer sections than it names
// (the progress repaints the window while the rows are read).
class LoadScope {
public:
    explicit LoadScope(CMainFrame& frame) : m_frame(frame), m_view(frame.m_pUnitView) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (m_view) {
            m_viewUpdates = m_view->updatesEnabled();
            m_view->setUpdatesEnabled(false);
        }
    }
    ~LoadScope() {
        if (m_progress) {
            m_frame.EndStatusProgress();
            m_frame.UpdateStatusPanes();
        }
        if (m_view) m_view->setUpdatesEnabled(m_viewUpdates);
        QApplication::restoreOverrideCursor();
    }
    void BeginProgress(int range) {
        m_bar = m_frame.BeginStatusProgress(range);
        m_progress = true;
    }
    // The text beside the status-bar progress.
    void ProgressText(const QString& text) {
        if (m_bar) m_bar->SetText(text);
    }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

private:
    CMainFrame& m_frame;
    QPointer<QWidget> m_view;
    bool m_viewUpdates = true;
    CProgressBar* m_bar = nullptr;
    bool m_progress = false;
};

// One row of the section query, read by column number.
struct RigaSezione {
    int idSezOfferta = 0, idOfferRighe = 0, idSezione = 0;
    short posizione = 0, crea = 0;
    int moveOnTop = 0;
    short adiabatico = 0;
    int noEurovent = 0;
    bool noEuroventNull = true;
};

// False when a column does not fit its field (the row is not taken).
bool LeggiRiga(const db::Recordset& rs, RigaSezione& r) {
    auto fits = [](db::ColumnStatus s) { return s == db::ColumnStatus::Ok || s == db::ColumnStatus::IsNull; };
    const bool ok = fits(rs.read(1, r.idSezOfferta)) && fits(rs.read(2, r.idOfferRighe)) &&
                    fits(rs.read(3, r.idSezione)) && fits(rs.read(4, r.posizione)) &&
                    fits(rs.read(5, r.crea)) && fits(rs.read(6, r.moveOnTop)) &&
                    fits(rs.read(7, r.adiabatico));
    const db::ColumnStatus noEuro = rs.read(8, r.noEurovent);
    r.noEuroventNull = noEuro != db::ColumnStatus::Ok;
    return ok && fits(noEuro);
}

void SelezionaRiga(QComboBox* combo, int idOfferRighe) {
    if (!combo) return;
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(combo->findData(idOfferRighe));
}

} // namespace

bool CMainFrame::LoadInfoSezioni(IWaitProgress* wait) {
    COffer* o = Offer();
    if (!o) return false;
    LoadScope scope(*this);
    OnUpdateProperties();
    // The views of the unit loaded before belong to sections the unit row's
    // load has already dropped.
    if (!m_arViews.empty()) RemoveSectionViews(0, 0);

    CDBOfferte& cmd = OffersDatabase();
    db::Recordset sezioni;
    if (!cmd.IsOpen() || !sezioni.open(cmd.Session(), o->GetQuerySezioni(), {o->IDOfferRighe})) {
        o->LineaRipresa = false;
        MessageBox(QStringLiteral("Can't open selected offer"));
        return false;
    }
    o->LineaRipresa = false;
    const int idMacchina = o->IDMacchina, idAhuRip = o->IDAhuRip;
    const int righe = sezioni.recordCount();
    scope.BeginProgress(righe);
    sezioni.moveFirst();

    // Every option row of the unit, walked forward once while the sections load.
    db::Recordset accessori;
    if (!accessori.open(
            cmd.Session(),
            QStringLiteral(
                "SELECT IDAccessorio, IDValAccessorio, OFFERTA_SEZIONI.IDSezOfferta, "
                "SEZIONE_ACCESSORI.QtyAccessorio FROM OFFERTA_SEZIONI INNER JOIN SEZIONE_ACCESSORI "
                "ON OFFERTA_SEZIONI.IDSezOfferta=SEZIONE_ACCESSORI.IDSezOfferta WHERE "
                "OFFERTA_SEZIONI.IDOfferRighe = ? ORDER BY posizione, OFFERTA_SEZIONI.IDSEZOFFERTA"),
            {o->IDOfferRighe})) {
        MessageBox(QStringLiteral("Can't open selected offer"));
        return false;
    }
    accessori.moveFirst();

    o->InCaricamento = true;
    o->SezioniCaricate = false;
    m_bUnitReady = false;
    FanRefreshScope fanOff(false);
    // Whatever happens below, the frame stays usable: the flags of a load are
    // cleared on every way out.
    struct Ready {
        CMainFrame& f;
        COffer& o;
        ~Ready() {
            o.InCaricamento = false;
            f.m_bUnitReady = true;
        }
    } ready{*this, *o};

    const QString testoAttesa = theTextTable.Text(25040) + u' ' + o->TestoRigaCorrente;
    if (wait) wait->SetMessageText(testoAttesa);

    // The option rows of a section row already passed (a row not made, a
    // linked row) are skipped, so that each section starts at its own rows.
    std::set<int> passate;
    auto saltaPassate = [&](int propria) {
        while (accessori.hasRow()) {
            const int id = accessori.toInt(3);
            if (id != propria && !passate.count(id)) break;
            accessori.moveNext();
        }
    };
    auto caricaOpzioni = [&](CBaseSect& s, int key) {
        saltaPassate(-1);
        const db::Recordset::Bookmark inizio = accessori.bookmark();
        bool ok = s.LoadSezione(accessori, o->IDOffer, key);
        // The controls twin keeps its options under its section's row.
        if (o->REGOLAZIONE && s.Gemella && s.Gemella->IdSezione != -1) {
            if (inizio != db::Recordset::kNoBookmark) accessori.setBookmark(inizio);
            s.Gemella->IdSezOfferta = key;
            ok = s.Gemella->LoadSezione(accessori, o->IDOffer, key) && ok;
        }
        saltaPassate(key);
        return ok;
    };

    const int posRipresa = o->PosRipresa;
    // The split the unit row stored holds, not the one the first divider
    // proposed, while it names a loaded section; else the sections give it.
    auto fissaRipresa = [&] {
        if (posRipresa != -1) o->PosRipresa = posRipresa;
        if (o->PosRipresa >= o->GetNumSezioni()) o->UpdatePosizioniSezioni(false);
    };
    bool ventilatore = false, riuscito = true;
    int contate = 0;
    for (; sezioni.hasRow(); sezioni.moveNext()) {
        RigaSezione r;
        const bool leggibile = LeggiRiga(sezioni, r);
        if (!leggibile) {
            MessageBox(QStringLiteral("The section row %1 of the unit cannot be read.").arg(r.idSezOfferta));
            riuscito = false;
        } else if (r.crea != 0) {
            // A linked row: its section makes it.
        } else if (r.idSezione == 99) {
            if (o->REGOLAZIONE && o->RegolazioneExtra) {
                o->RegolazioneExtra->IdSezOfferta = r.idSezOfferta;
                if (!caricaOpzioni(*o->RegolazioneExtra, r.idSezOfferta)) riuscito = false;
            }
        } else {
            const int tipo = r.idSezione == SezRecuperatoreStatico && r.adiabatico == 1
                                 ? SezRecuperatoreAdiabatico
                                 : r.idSezione;
            if (CBaseSect* s = m_pDoc->AddSezione(tipo, -1)) {
                if (s->Accessori.isEmpty()) s->CaricaAccessoriCatalogo();
                if (s->Gemella && s->Gemella->Accessori.isEmpty()) s->Gemella->CaricaAccessoriCatalogo();
                if (r.idSezione == SezVentilatore) ventilatore = true;
                if (!m_pActiveView && m_wndWorkspace) m_pActiveView = m_wndWorkspace->CurrentView();
                if (!CreateSectionView(s->IdSezione, s, -1)) {
                    // The section without its view leaves the unit: list and views stay in step.
                    o->RemoveSezione(o->GetNumSezioni() - 1);
                    fissaRipresa();
                    sezioni.close();
                    accessori.close();
                    return false;
                }
                s->SetOnTop(r.moveOnTop != 0);
                if (!r.noEuroventNull) s->NOEUROVENT = r.noEurovent;
                scope.ProgressText(s->GetNomeSezione(0));
                s->IdSezOfferta = r.idSezOfferta;
                const int indice = o->GetNumSezioni() - 1;
                if (posRipresa != -1 && indice < posRipresa) {
                    if (idAhuRip > 0) s->SetMacchina(idAhuRip);
                } else if (idMacchina > 0) {
                    s->SetMacchina(idMacchina);
                }
                if (!caricaOpzioni(*s, r.idSezOfferta)) {
                    MessageBox(
                        QStringLiteral("The options of section row %1 cannot be read.").arg(r.idSezOfferta));
                    riuscito = false;
                }
                if (s->OnTop) o->LineaRipresa = true;
            }
        }
        passate.insert(r.idSezOfferta);
        ++contate;
        if (wait && righe > 0) wait->SetPercentComplete(int(double(contate) / righe * 100.0));
        StepStatusProgress();
    }
    fissaRipresa();
    theFanRefresh = false;
    sezioni.close();
    if (wait) wait->SetPercentComplete(93);

    try {
        o->UpdateIspezioni();
        m_pDoc->UpdateAllViews(nullptr, hint::SectionsLoaded);
        o->SezioniCaricate = true;
        m_bAutoRecalc = true;
        if (idMacchina != -1 && m_bAutoRecalc) {
            CHintObj value(1);
            m_pDoc->UpdateAllViews(nullptr, hint::UnitRecalculated, &value);
        }
        m_bUnitReady = true;
        if (wait) {
            wait->SetPercentComplete(97);
            wait->SetPercentComplete(99);
        }
        theFanRefresh = true;
        o->AggiornaSezioniRipresa();
        if (!ventilatore) {
            o->PreparaSezioni();
        } else if (o->PosRipresa != -1) {
            if (wait) wait->SetPercentComplete(99);
            if (o->HasVentilatoreRipresa()) {
                m_pDoc->UpdateSezioni(true, 0, 1);
                m_pDoc->UpdateSezioni(false, 0, 0);
            } else {
                m_pDoc->UpdateSezioni(false, 0, 1);
                m_pDoc->UpdateSezioni(true, 0, 0);
            }
        } else {
            o->UpdateVentViewsEx(false, 0, 1);
        }
        if (const CBaseSect* d = o->PosRipresa != -1 ? o->GetSezione(o->PosRipresa) : nullptr;
            d && (d->IdSezione == SezRecuperatoreStatico || d->IdSezione == SezRecuperatoreRotativo)) {
            m_pDoc->UpdateAllViews(nullptr, hint::ReturnFanPlacement);
            m_pDoc->UpdateAllViews(nullptr, hint::SupplyFanPlacement);
        }
        o->InCaricamento = false;
        o->CalcLunghezzaMacchina();
        OnUpdateProperties();
        if (!o->LoadExtraGiunzioniIspezioni(cmd, o->IDOfferRighe)) riuscito = false;
        if (wait) wait->SetPercentComplete(100);
        o->CalcTrattamenti();
        CVentHint mandata(false);
        m_pDoc->UpdateAllViews(nullptr, hint::SideRefreshAfterLoad, &mandata);
        if (o->PosRipresa != -1) {
            CVentHint ripresa(true);
            m_pDoc->UpdateAllViews(nullptr, hint::SideRefreshAfterLoad, &ripresa);
        }
        // The upper-deck flags before the groups: an upper-deck section's
        // group is searched backwards.
        o->AggiornaSezioniSopra();
        o->CaricaGruppiSezioni();
        o->AggiornaSezioniRipresa();
    } catch (const std::exception&) {
        MessageBox(QStringLiteral("ERRORE"));
        riuscito = false;
    }
    accessori.close();
    if (riuscito) m_pDoc->SetModifiedFlag(false);
    return riuscito;
}

void CMainFrame::OnSelchangeRigaOfferta() {
    COffer* o = Offer();
    if (!o) return;
    QComboBox* combo = MachineCombo();
    // Until a new row is loaded the combo names the unit that is loaded.
    if (!m_pDoc->SaveModifiedOffer()) {
        SelezionaRiga(combo, o->IDOfferRighe);
        return;
    }
    if (!combo) return;
    const int id = combo->currentData().toInt();
    const QString testo = combo->currentText();
    if (id == o->IDOfferRighe) return;
    const QString domanda = theTextTable.Text(25120) + u'\n' + testo + QStringLiteral(" ?");
    if (MessageBox(domanda, {}, MsgButtons::YesNo, MsgIcon::Question) != IDYES) {
        SelezionaRiga(combo, o->IDOfferRighe);
        return;
    }
    const int vecchia = o->IDOfferRighe;
    const QString vecchioTesto = o->TestoRigaCorrente;
    RemoveSectionViews(0, 0);
    if (!o->LoadRigaOfferta(id)) {
        // The row could not be read: the unit loaded before comes back.
        if (o->LoadRigaOfferta(vecchia)) {
            o->TestoRigaCorrente = vecchioTesto;
            LoadInfoSezioni(nullptr);
        }
        SelezionaRiga(combo, o->IDOfferRighe);
        return;
    }
    o->IDOfferRighe = id;
    o->TestoRigaCorrente = testo;
    LoadInfoSezioni(nullptr);
    o->SetCaratteristichePannelli();
}

} // namespace zan
