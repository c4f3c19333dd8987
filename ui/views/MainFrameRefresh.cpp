// The fixed recalculation after every change of the unit, the small
// messages that trigger it or repaint, the summary texts of the dialog bar,
// the machine combo and the status panes, and the company given to offers
// stored without one.
#include "app/ZanApp.h"
#include "foundation/controls/views/ProgressBar.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/OfferQueries.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/MainFrame.h"
#include "ui/views/PropsPane.h"
#include "ui/views/WorkspaceBar.h"
#include "ui/views/ZanView.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVariant>

#include <initializer_list>

namespace zan {

namespace {

constexpr int kCmdSizeSelection = 32774;

// Fills the printf-style conversions of a stored text in order: %d with an
// optional zero flag and width takes the next number, %s the next text, %%
// is a percent sign. A conversion without a value, or of another kind, stays
// as it stands: a text from the database never reads beyond its values.
QString FormatStored(const QString& format, std::initializer_list<QVariant> values) {
    QString out;
    auto next = values.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != u'%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        if (format[i + 1] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        const bool zero = format[j] == u'0';
        if (zero) ++j;
        int width = 0;
        while (j < format.size() && format[j].isDigit() && width < 100)
            width = width * 10 + format[j++].digitValue();
        if (j >= format.size() || next == values.end() || (format[j] != u'd' && format[j] != u's')) {
            out += c;
            continue;
        }
        const QString value = format[j] == u'd' ? QString::number(next->toLongLong()) : next->toString();
        ++next;
        if (zero && format[j] == u'd' && value.startsWith(u'-'))
            out += u'-' + value.mid(1).rightJustified(width - 1, u'0'); // zeros after the sign
        else
            out += value.rightJustified(width, zero && format[j] == u'd' ? u'0' : u' ');
        i = j;
    }
    return out;
}

int UsoInternoProfilo(const Profile& profile) {
    return profile.GetProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 0);
}

} // namespace

// ---- recalculation -------------------------------------------------------------------------

void CMainFrame::RecalcUnit() {
    COffer* o = Offer();
    if (!m_bUnitReady || !o) return;
    m_pDoc->UpdateAllViews(nullptr, hint::BeforeRecalcOrSave);
    o->UpdatePosizioniSezioni(false);
    {
        const bool old = o->RiapplicaMacchina;
        o->RiapplicaMacchina = true;
        if (o->IDMacchina > 0) o->SetMacchina(o->IDMacchina, o->IDAhuRip, o->PosRipresa);
        o->RiapplicaMacchina = old;
    }
    if (o->IDMacchina != -1 && m_bAutoRecalc) {
        CHintObj value(1);
        m_pDoc->UpdateAllViews(nullptr, hint::UnitRecalculated, &value);
    }
    // The fan pages select their fans on the hint, and a fan being selected
    // is not valid: a box sized meanwhile took the net passage. Prepare the
    // sections again with every section valid before the length is taken
    // (a unit without its size has nothing to prepare).
    if (!o->ModoEsecutivo && o->Alt1 > 0 && o->Base1 > 0 && o->IsSezioniCalcolate()) o->PreparaSezioni();
    o->AggiornaSezioniRipresa();
    o->CalcLunghezzaMacchina();
    o->CalcAltezzaMacchina();
    OnUpdateProperties();
    if (m_wndWorkspace) m_wndWorkspace->RefreshCaption();
}

LResult CMainFrame::OnRecalcUnit(WParam, LParam) {
    // A value of a section changed in its page: the unit is to be saved.
    if (m_pDoc) m_pDoc->SetModifiedFlag();
    if (m_bAutoRecalc) RecalcUnit();
    return 1;
}

LResult CMainFrame::OnRecalcUnitIfNeeded(WParam, LParam) {
    const COffer* o = Offer();
    if (o && !o->BloccoProduzione) RecalcUnit();
    return 1;
}

LResult CMainFrame::RefreshUnitView(WParam, LParam) {
    if (m_pUnitView) m_pUnitView->viewport()->update();
    if (m_wndWorkspace) m_wndWorkspace->RefreshCaption();
    return 1;
}

LResult CMainFrame::OnUpdateUnitView(WParam wParam, LParam lParam) {
    if (m_pUnitView) {
        m_pUnitView->SetDrawingParams(int(wParam), int(lParam));
        m_pUnitView->viewport()->update();
    }
    return -1;
}

LResult CMainFrame::OnSizeSelectionRequest(WParam, LParam) {
    if (m_arViews.empty()) return 0;
    OnCmdMsg(kCmdSizeSelection);
    return 1;
}

LResult CMainFrame::OnCheckispezMessage(WParam, LParam) {
    OnCheckispez(0);
    return -1;
}

LResult CMainFrame::OnRefreshLamBar(WParam, LParam) {
    if (m_bProduzione) SendMessage(dynamic_cast<CMessageTarget*>(m_wndLamBar), msg::FillView, 0, 0);
    return 1;
}

LResult CMainFrame::OnLayerVisibility(WParam wParam, LParam lParam) {
    if (m_bProduzione && m_pDwgView) m_pDwgView->OnMessage(msg::LayerVisibility, wParam, lParam);
    return 1;
}

// ---- summary texts ---------------------------------------------------------------------------

QString CMainFrame::LettereRiga(int n) {
    if (n < 1) return {};
    if (n <= 26) return QString(QChar(u'A' + (n - 1)));
    const int k = (n - 27) / 26 + 1;
    return QString(k, u'A') + QChar(u'A' + (n - 26 * k - 1));
}

QStringList CMainFrame::VociMacchine(const COffer& offer) {
    QStringList voci;
    for (size_t i = 0; i < offer.RigheOfferta.size(); ++i) {
        const RigheOffertaS& r = offer.RigheOfferta[i];
        if (offer.ModoTemplate)
            voci << QStringLiteral("TMP%1 - %2").arg(i).arg(r.riferimento);
        else
            voci << QStringLiteral("%1:%2-%3/%4 - %5")
                        .arg(i + 1)
                        .arg(offer.ANNO - 2000, 2, 10, QChar(u'0'))
                        .arg(offer.PROGR, 4, 10, QChar(u'0'))
                        .arg(LettereRiga(r.posMacchina), r.riferimento);
    }
    return voci;
}

std::vector<std::pair<int, QString>> CMainFrame::TestiBarraDialogo(const COffer& o, int usoInterno) {
    std::vector<std::pair<int, QString>> testi;
    const int portata = o.GetPortata(99);
    testi.emplace_back(1082, portata >= 1 ? QStringLiteral("%1 m³/h").arg(portata) : QString());
    // The model text as the printed offer gives it (the return part's for a unit with a return split).
    testi.emplace_back(1081, o.GetNumeroMacchina(99) >= 1 ? o.GetSiglaStampa() : QString());
    testi.emplace_back(1002, o.PrefissoCodice);
    // A section without a valid length leaves the unit's length unknown (-1):
    // "?" in its place, never a number.
    const int lunghezza = o.GetLunghezzaUta();
    testi.emplace_back(1160, o.IDMacchina > 0
                                 ? QStringLiteral("%1x%2x%3 mm")
                                       .arg(o.GetLarghezzaUta())
                                       .arg(o.AltezzaMacchina)
                                       .arg(lunghezza < 0 ? QStringLiteral("?") : QString::number(lunghezza))
                                 : QString());
    if (usoInterno >= 10)
        testi.emplace_back(1161, o.IDMacchina > 0 ? QString::asprintf("%.1f h", o.ORE_UTA) : QString());
    // The price calculation weighs the unit: until then (or when it could
    // not) there is no weight to show.
    testi.emplace_back(1162, o.PESO_UTA > 0 ? QString::asprintf("%.0fkg", o.PESO_UTA) : QString());
    // Text 102710 is the quantity label: the number of units of the row.
    testi.emplace_back(
        1163, QStringLiteral("%1 N°%2").arg(theTextTable.Text(102710), QString::number(o.NMACCHINE)));
    testi.emplace_back(1109, QString());
    return testi;
}

QString CMainFrame::TestoStatoOfferta(const COffer& o) {
    // An offer gets its year and number when it is first saved; until then
    // (-1) the pane shows no number, as the offer-id pane shows no id.
    if (o.ANNO < 0 || o.PROGR < 0) return {};
    return FormatStored(theTextTable.Text(28030), {int(o.ANNO) - 2000, int(o.PROGR), o.PrefissoCodice});
}

void CMainFrame::OnUpdateProperties() {
    COffer* o = Offer();
    if (!o || o->InCaricamento) return;
    for (const auto& [id, text] : TestiBarraDialogo(*o, UsoInternoProfilo(profile())))
        SetDialogBarText(id, text);
    if (auto* props = m_wndProps ? qobject_cast<CWorkspacePropsBar*>(m_wndProps->widget()) : nullptr)
        props->FillUnitProperties(o);

    if (QComboBox* combo = MachineCombo()) {
        {
            // Filling the combo is no change of machine.
            const QSignalBlocker quiet(combo);
            combo->clear();
            const QStringList voci = VociMacchine(*o);
            int selected = -1;
            for (int i = 0; i < voci.size(); ++i) {
                const int id = o->RigheOfferta[size_t(i)].idOfferRighe;
                combo->addItem(voci[i], id);
                if (id == o->IDOfferRighe) selected = i;
            }
            combo->setCurrentIndex(selected);
            if (selected != -1) o->TestoRigaCorrente = combo->itemText(selected);
        }
        combo->update();
    }
    // The machine pane shows the entry just selected.
    UpdateStatusPanes();
}

// ---- status panes ----------------------------------------------------------------------------

void CMainFrame::RegisterStatusPanes() {
    CCommandTable& c = *m_commands;
    c.SetUpdateHandler(59142, [this](CCommandTable::State& s) {
        s.enabled = true;
        SetPaneText(2, theUserName);
    });
    c.SetUpdateHandler(59143, [this](CCommandTable::State& s) {
        s.enabled = true;
        if (const COffer* o = Offer())
            SetPaneText(3, o->IDOffer == -1 ? QString() : QString::number(o->IDOffer));
    });
    c.SetUpdateHandler(59147, [this](CCommandTable::State& s) {
        s.enabled = true;
        const COffer* o = Offer();
        const QComboBox* combo = MachineCombo();
        if (!o || !combo) return;
        SetPaneText(1, combo->currentText());
        SetPaneText(0, TestoStatoOfferta(*o));
        // The idle message a finished progress left would cover pane 0.
        if (statusBar()->currentMessage() == CProgressBar::IdleMessage()) statusBar()->clearMessage();
    });
}

void CMainFrame::UpdateStatusPanes() {
    for (int id : {59142, 59143, 59147})
        m_commands->Update(id);
}

// ---- the company of offers without one -------------------------------------------------------

void CMainFrame::AssignCompanyToOffers(bool silent, int productLine, bool testDb) {
    if (productLine == 3) return;
    CDBOfferte& db = testDb ? m_app.m_dbOfferteTest : m_app.m_dbOfferte;
    const EsitoCompany esito = AssegnaCompanyOfferte(db, COffer::GetIdCompany(productLine).toInt());
    if (silent) return;
    switch (esito) {
    case EsitoCompany::Errore:
        MessageBox(theTextTable.Text(168610));
        break;
    case EsitoCompany::NessunaOfferta:
        MessageBox(theTextTable.Text(168620));
        break;
    case EsitoCompany::Assegnata:
        MessageBox(theTextTable.Text(168600));
        break;
    }
}

} // namespace zan
