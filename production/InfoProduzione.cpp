// The production-information form: initial update, fill and switch-off,
// the display options, the commands and the hints of the drawing's context
// menu.
#include "production/InfoProduzione.h"

#include "casing/BaseFrame.h"
#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>
#include <cmath>

namespace zan {

double CMyGridWnd::Numero(int riga, int colonna) const {
    bool ok = false;
    const double v = griglia.value(riga, colonna).trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

void CMyGridWnd::OnCellaModificata(int, int) {
    modificata = true;
    cellaCambiata = true;
}

// Only the omega grid, number 2, counts a button click as an edit. In the sections grid the click
// leaves modificata as it was.
void CMyGridWnd::OnPulsanteCella(int, int) {
    if (numero == 2) modificata = true;
}

// The grid numbers must be set here because OnPulsanteCella decides by them. calcolaQuoteModuli
// gets a working default that can be replaced, while refreshDisegnoProduzione stays empty until
// someone assigns it, so its callers test it first.
CProduzioneInfoModel::CProduzioneInfoModel(Host host) : m_host(std::move(host)) {
    m_wndGridSezioni.numero = 1;
    m_wndGridOmega.numero = 2;
    calcolaQuoteModuli = [](COffer& o) { o.CalcolaQuoteModuli(); };
}

CProduzioneInfoModel::~CProduzioneInfoModel() = default;

COffer* CProduzioneInfoModel::Offerta() const {
    return m_host.offerta ? m_host.offerta() : nullptr;
}

// The payload object lives on this stack frame, so it is valid only while UpdateAllViews runs; an
// observer must not keep the pointer. Without a payload observers receive null and have to check
// for it.
void CProduzioneInfoModel::Invia(long hint, bool conPayload) {
    if (conPayload) {
        CHintObj obj(DisplayPayload());
        updateHints().UpdateAllViews(this, hint, &obj);
    } else
        updateHints().UpdateAllViews(this, hint, nullptr);
}

void CProduzioneInfoModel::InviaValore(long hint, int valore) {
    CHintObj obj(valore);
    updateHints().UpdateAllViews(this, hint, &obj);
}

void CProduzioneInfoModel::AlFrame(unsigned messaggio, long wParam, long lParam) {
    if (m_host.inviaAlFrame) m_host.inviaAlFrame(messaggio, wParam, lParam);
}

void CProduzioneInfoModel::Attesa(bool on) {
    if (m_host.attesa) m_host.attesa(on);
}

// A host without this callback counts as interactive, so ResetDisplayOptions then refreshes the
// drawing.
bool CProduzioneInfoModel::Interattivo() const {
    return m_host.interattivo ? m_host.interattivo() : true;
}

void CProduzioneInfoModel::Aggiorna() {
    if (m_host.aggiornaControlli) m_host.aggiornaControlli();
}

namespace {

// Update hints and window messages of the form.
constexpr long kRidisegna = 1056, kDatiCambiati = 1057, kStratiQuote = 1091, kRipristino = 1104;
constexpr long kBasamento = 1107, kSpeciale = 1120, kTipoCad = 1127, kFineRiempimento = 1228;
constexpr long kEliminaLavorazione = 1226;
constexpr unsigned kMsgAggiorna2D = 1076, kMsgStrato = 1082;

constexpr int kPareti = 6;

// Tests both the fixed limit of six walls and the real size of the module's wall list, so the
// indices can be used directly afterwards. A selection of -1, meaning nothing chosen, fails at the
// first comparison.
bool SelezioneValida(const COffer& o, int modulo, int parete) {
    return modulo >= 0 && modulo < int(o.Moduli.size()) && parete >= 0 && parete < kPareti &&
           parete < int(o.Moduli[size_t(modulo)].Pareti.size());
}

} // namespace

QString CProduzioneInfoModel::Testo(int id, const char* italiano) const {
    return theTextTable.TextOr(id, QString::fromUtf8(italiano));
}

// The text is looked up now and stored, so a later change of the text table does not reach m_testi
// until this runs again. A second call for the same id replaces the first text.
void CProduzioneInfoModel::ImpostaTesto(int id, int testo, const char* italiano) {
    m_testi[id] = Testo(testo, italiano);
}

// The two adjustments are independent and add up. Six sections and 5200 mm give 60 - 5 + 10 = 65;
// four sections and 3000 mm give 50; eight sections and 7500 mm give 85. The limits are inclusive
// below: exactly 4000 mm adds nothing and exactly 7000 mm still adds 10.
double CProduzioneInfoModel::DimensioneTestoQuote(int sezioni, double lunghezza) {
    double h = 60;
    if (sezioni >= 5 && sezioni <= 7)
        h -= 5;
    else if (sezioni < 5)
        h -= 10;
    if (lunghezza > 4000 && lunghezza <= 7000)
        h += 10;
    else if (lunghezza > 7000)
        h += 25;
    return RoundTo(h, 0);
}

void CProduzioneInfoModel::OnInitialUpdate(int pixelsPerInch) {
    ImpostaTesto(10239, 43030, "Ricalcolo struttura");
    ImpostaTesto(47959, 43090, "Omega standard");
    ImpostaTesto(47960, 43100, "Lunghezze standard");
    ImpostaTesto(10106, 43120, "Elimina omega");
    ImpostaTesto(10119, 43130, "Modifica dimensioni Zan");
    ImpostaTesto(10120, 43180, "Sposta omega adiacenti");
    ImpostaTesto(10123, 12610, "Visualizzazione__");
    m_controlli.linguaggioVisibile = true;

    // The layout scale is relative to 96 pixels per inch: 120 gives 1.25. Zero or a negative value
    // falls back to 1.0, so the grids never get an empty or mirrored layout.
    LayoutGriglie(pixelsPerInch > 0 ? pixelsPerInch / 96.0 : 1.0);

    m_controlli.parete = 0;

    m_linguaggi = m_host.linguaggi ? m_host.linguaggi() : QStringList{};
    // The print language wins over the program language. The selection is changed only when the
    // name is in the list, so an empty list leaves the selector's value untouched.
    const QString corrente = thePrintLanguage.isEmpty() ? theProgramLanguage : thePrintLanguage;
    if (m_linguaggi.contains(corrente)) m_controlli.linguaggio = corrente;

    ImpostaTesto(10108, 43140, "Mostra cartiglio");
    ImpostaTesto(10107, 43150, "Mostra Pianta");
    ImpostaTesto(12390, 43160, "Linguaggio_");
    ImpostaTesto(10239, 43030, "Ricalcolo struttura");
    ImpostaTesto(47960, 43100, "Lunghezze standard");
    ImpostaTesto(10106, 43120, "Elimina omega");
    ImpostaTesto(47959, 43090, "Omega standard");

    m_controlli.mostraPianta = true;
    m_controlli.mostraCartiglio = true;
    Aggiorna();
}

// An id that was never given a text yields an empty string and adds no entry to the map.
QString CProduzioneInfoModel::TestoControllo(int id) const {
    const auto it = m_testi.find(id);
    return it == m_testi.end() ? QString() : it->second;
}

long CProduzioneInfoModel::OnFill(long) {
    m_bRicalcoloForzato = false;
    m_bRefreshAbilitato = true;
    // The two flags above are reset on every fill, but a unit whose LunghezzeCustom is already set
    // keeps its production data: the rest of the fill is skipped and no question is asked.
    COffer* o = Offerta();
    if (!o || o->LunghezzeCustom) return 0;

    m_controlli.tipoCad = o->TipoCad;

    const double dimensione = DimensioneTestoQuote(o->GetNumSezioni(), o->GetLunghezzaUta());
    // The host hands out a reference, so this assignment writes the document's own text size. The
    // edit box below gets the same number without decimals.
    if (m_host.dimensioneTesto) m_host.dimensioneTesto() = dimensione;
    m_controlli.dimensioneTesto = QString::number(dimensione, 'f', 0);

    m_bAbilitaSoloVanoTecnico = o->VanoTecnico != 0;
    // Without a technical compartment the option is cleared in both the controls and the unit.
    // Clearing only the unit would not last, since RefreshDrawing copies the control back into it.
    if (!m_bAbilitaSoloVanoTecnico) {
        m_controlli.soloVanoTecnico = false;
        o->SoloVanoTecnico = false;
    }

    // Stored production data of the unit row: offer to load them. The
    // load button is always shown, so the lookup runs for every saved row.
    if (o->IDOfferRighe != -1) {
        // Stays false when there is no connection, the connection is closed or the query fails.
        // Each of these then continues as an ordinary fill, without a message.
        bool trovati = false;
        if (CDBCmdBase* cmd = o->GetConnessione(); cmd && cmd->IsOpen()) {
            trovati = cmd->OpenQuery(
                          QStringLiteral("SELECT IDOFFEREXE FROM OFFERTE_ESECUTIVO WHERE IDOFFERRIGHE=?"),
                          {o->IDOfferRighe}) &&
                      cmd->HasRow();
            cmd->CloseQuery();
        }
        if (trovati) {
            // -1 means that no answer is held and the user must be asked. Any other value is an
            // earlier answer, used again without showing the box.
            int risposta = o->RispostaCaricamentoEsecutivo;
            if (risposta == -1)
                risposta =
                    MessageBox(thePrintTextTable.TextOr(
                                   710120, QStringLiteral("Ci sono modifiche all'esecutivo salvate per "
                                                          "questa macchina.\nCaricare le modifiche?")),
                               {}, MsgButtons::YesNo, MsgIcon::Information);
            if (risposta == IDYES) {
                // The path for stored data: both flags are set and wall B is selected before the
                // sections grid is filled, and the stored values are loaded last, over the filled
                // grid and the copied module layout. The hint goes out after that, so observers
                // see the loaded state. The filter values and the structure changes of the
                // ordinary fill are not run here.
                o->LunghezzeCustom = true;
                o->ModoEsecutivo = true;
                m_controlli.parete = 1;
                FillSezioniGrid();
                CopyModuleLayout();
                LoadEsecutivo();
                Invia(kFineRiempimento, false);
            }
            const bool stampaDwg = m_host.stampaDwg && m_host.stampaDwg();
            // The second question appears only in a DWG print run that may remember answers, and
            // only while none is held. Agreeing stores the first answer, whether yes or no, and
            // later fills then skip both questions.
            if (stampaDwg && o->RispostaCaricamentoEsecutivo == -1 && o->RicordaRispostaEsecutivo &&
                MessageBox(thePrintTextTable.TextOr(710121, QStringLiteral("Non mostrare più il messaggio di "
                                                                           "richiesta?\nVerrà mantenuta la "
                                                                           "risposta data in precedenza.")),
                           {}, MsgButtons::YesNo, MsgIcon::Information) == IDYES)
                o->RispostaCaricamentoEsecutivo = risposta;
            // This return stands after the second question so that a refusal can be remembered
            // too. A refusal then falls through to the ordinary fill below.
            if (risposta == IDYES) {
                Aggiorna();
                return 0;
            }
        }
    }

    FillSezioniGrid();
    if (!o->LunghezzeCustom) {
        // The grid is locked while the hidden filter columns are written, so the window does not
        // repaint in between; the redraw flag then asks for one repaint with everything in place.
        m_wndGridSezioni.bloccata = true;
        FillValoriFiltri();
        m_wndGridSezioni.bloccata = false;
        m_wndGridSezioni.daRidisegnare = true;
    }
    o->LunghezzeCustom = true;
    o->ModoEsecutivo = true;
    m_controlli.parete = 1;
    m_wndGridSezioni.modificata = true;
    m_wndGridOmega.modificata = false;
    if (refreshDisegnoProduzione) refreshDisegnoProduzione(*o);
    ApplyStructureChanges(true, true);
    Invia(kFineRiempimento, false);
    AggiornaPulsanteUguale();
    CopyModuleLayout();
    // Set after all the steps above, so whatever they changed does not count as a user's edit and
    // OnViewHidden does not ask to save an untouched fill.
    m_bSalvato = true;
    Aggiorna();
    return 0;
}

long CProduzioneInfoModel::OnViewHidden(long motivo) {
    m_bRicalcoloForzato = false;
    // The question has to come before everything else: the code below clears the sections' custom
    // sizes and the stored modules, and a save after that would lose the edits. With nothing
    // unsaved the box is not shown.
    if (!m_bSalvato && MessageBox(theTextTable.TextOr(
                                      13460, QStringLiteral("Salvare le modifiche apportate all'esecutivo?")),
                                  {}, MsgButtons::YesNo) == IDYES)
        SaveEsecutivo();
    COffer* o = Offerta();
    ControlliInfoProduzione& c = m_controlli;
    if (o) o->ControlloDimensioniPannelli = true;
    c.mostraCartiglio = c.mostraPianta = c.spostaOmegaAdiacenti = c.soloVanoTecnico = false;
    c.ricalcoloAutomatico = true;
    m_bRefreshAbilitato = true;

    c.vistaFrontale = false;
    if (m_host.moduloEvidenziato) m_host.moduloEvidenziato(-1);
    c.layerOmega = c.layerQuote = c.mostraQuotePreventivo = c.layerQuotePannelli = c.layerProfiliOmega =
        false;
    c.controlloPannelli = true;

    if (o) o->SoloVanoTecnico = false;
    c.abilitaLayerQuotePannelli = c.abilitaLayerQuote = true;

    if (o) {
        o->ModuloScelto = -1;
        o->PareteScelta = -1;
    }
    // This hint is sent while plan and title block are still off. They are switched on again only
    // afterwards, ready for the next time the form is shown.
    Invia(kRipristino, false);
    c.mostraPianta = c.mostraCartiglio = true;

    if (o) {
        // Reasons 1002 and 1004 keep the sections' production length and height; any other reason,
        // such as 1000, sets them to zero. Reason 1004 also keeps the changed base-frame flag
        // further down.
        const bool mantieni = motivo == 1004 || motivo == 1002;
        for (int i = 0; i < o->GetNumSezioni(); ++i) {
            CBaseSect* s = o->GetSezione(i);
            if (!s) continue;
            // The custom length and width (the section's shifts).
            s->LunghezzaProduzione = 0;
            s->BaseProduzione = 0;
            // Production-door flags back to automatic, no door from production.
            s->PortaEsecutivoExtra = 1;
            s->PortaEsecutivo = 0;
            if (!mantieni) {
                // The production length and height.
                s->LunghezzaCustom = 0;
                s->AltezzaCustom = 0;
            }
            // Called last for each section, once all its custom fields have their final values.
            s->SetQuotaCustom();
        }
        o->ListaPannelliLamiera = true;
        o->UsaModuliMemorizzati = false;
        o->ModuliMemorizzati.clear();
        if (motivo != 1004) o->BasamentoCambiato = false;
        o->DimensioniUnitaModificate = false;
        // The remembered answer survives the switch-off only in a DWG print run with remembering
        // on, so the next OnFill can use it. In every other case it returns to -1 and the user is
        // asked again.
        if (!(m_host.stampaDwg && m_host.stampaDwg()) || !o->RicordaRispostaEsecutivo)
            o->RispostaCaricamentoEsecutivo = -1;
    }
    Aggiorna();
    return 0;
}

void CProduzioneInfoModel::ResetDisplayOptions() {
    m_controlli.mostraPianta = true;
    Invia(kStratiQuote, false);
    m_controlli.mostraPianta = true;
    m_controlli.mostraCartiglio = true;
    if (GetLineaProdotto() == 2) m_controlli.layerQuote = true;
    // While the frame draws report pictures the refresh is skipped, and with it the refill of the
    // omega grid. The closing hint is sent in both cases.
    if (Interattivo()) RefreshDrawing();
    Invia(kFineRiempimento, false);
    Aggiorna();
}

// The technical-compartment option is copied to the unit before the grid is filled and the hint
// sent, so both work with the current choice. When the hint is suppressed the omega grid is still
// refilled. With wall A the suppressed return value is also 0, so 0 alone does not prove that the
// hint went out.
int CProduzioneInfoModel::RefreshDrawing() {
    if (!m_bRefreshAbilitato) return 0;
    if (COffer* o = Offerta()) o->SoloVanoTecnico = m_controlli.soloVanoTecnico;
    FillOmegaGrid();
    if (m_bSopprimiRefresh) return m_controlli.parete;
    Invia(kRidisegna, true);
    return 0;
}

// Each option has its own decimal digit: plan 1, front view 100, title block 1000, technical
// compartment only 10000. Plan and title block together give 1001, and a receiver can split the
// digits again.
int CProduzioneInfoModel::GetDisplayFlags() const {
    return (m_controlli.mostraPianta ? 1 : 0) + (m_controlli.mostraCartiglio ? 1000 : 0) +
           (m_controlli.soloVanoTecnico ? 10000 : 0) + (m_controlli.vistaFrontale ? 100 : 0);
}

// The wall uses the low 16 bits and the flags the bits above. Flags 1001 with wall B give 1001 *
// 65536 + 1 = 65601537. The largest flags value, 11101, still fits a positive 32-bit int after the
// shift.
int CProduzioneInfoModel::DisplayPayload() const {
    return (GetDisplayFlags() << 16) | m_controlli.parete;
}

// The print texts are switched to the selected language before the refresh, so that a title block
// drawn in answer to the hint finds them in place.
void CProduzioneInfoModel::OnMostraCartiglio() {
    if (m_controlli.linguaggioVisibile && m_host.apriLinguaggio)
        m_host.apriLinguaggio(m_controlli.linguaggio);
    RefreshDrawing();
}

bool CProduzioneInfoModel::OnCommand(int id) {
    COffer* o = Offerta();
    // The first parameter tells the frame which layer button was used. The second carries only
    // plan and title block, not the state of the layer itself.
    const auto strato = [&](long wParam) {
        AlFrame(kMsgStrato, wParam,
                (m_controlli.mostraPianta ? 1 : 0) + (m_controlli.mostraCartiglio ? 1000 : 0));
    };
    switch (id) {
    case 10105:
        RefreshDrawing();
        AggiornaPulsanteUguale();
        break;
    case 10107:
        // The stored height is cleared before the refresh, so the drawing that follows does not
        // start from the old value.
        if (m_host.azzeraAltezzaDisegno) m_host.azzeraAltezzaDisegno();
        RefreshDrawing();
        AggiornaPulsanteUguale();
        break;
    case 10108:
        OnMostraCartiglio();
        break;
    case 12340:
        // A new language matters to the drawing only through the title block, so nothing is
        // reopened while that is hidden.
        if (m_controlli.mostraCartiglio) OnMostraCartiglio();
        break;
    case 10110:
        strato(2);
        break;
    case 10112:
        strato(1);
        break;
    case 10111:
        strato(0);
        break;
    case 10117:
        strato(3);
        break;
    case 10114:
        if (m_host.disegnoSpeciale && m_host.disegnoSpeciale())
            Invia(kSpeciale, false);
        else
            RefreshDrawing();
        break;
    case 10239:
        OnRicalcoloStruttura();
        break;
    case 47959:
        OnOmegaStandard();
        break;
    case 47960:
        OnLunghezzeStandard();
        break;
    case 10119:
        OnModificaDimensioni();
        break;
    case 10130:
        OnApplicaLunghezze();
        break;
    case 32887:
        // The enabling rule is checked again here because a command can arrive without passing
        // through the window's enabling, and OnDimModulo needs a valid chosen module.
        if (IsCommandEnabled(32887)) OnDimModulo();
        break;
    case 10106:
        OnEliminaOmega();
        break;
    case 32869:
        OnAggiungiOmegaVerticale();
        break;
    case 32872:
        Attesa(true);
        Attesa(false);
        break;
    case 32883:
        // The other views hear of it; the form deletes the machining itself
        // (a broadcast does not come back to its sender).
        Invia(kEliminaLavorazione, false);
        EliminaLavorazione();
        break;
    case 10115:
        SaveEsecutivo();
        break;
    case 10116:
        LoadEsecutivo();
        break;
    case 6:
        if (m_host.dlg3D) m_host.dlg3D();
        break;
    case 10131:
        // The type is stored before the hint so that observers reading the unit already find the
        // new one. The hint is sent even when there is no offer.
        if (o) o->TipoCad = m_controlli.tipoCad;
        Invia(kTipoCad, false);
        break;
    case 10132:
        if (o) o->DisegnaLamiera = m_controlli.disegnaLamiera;
        break;
    default:
        return false;
    }
    // Every known id ends here, so the widgets follow whatever the command changed. An unknown id
    // returns earlier and leaves them alone.
    Aggiorna();
    return true;
}

bool CProduzioneInfoModel::IsCommandEnabled(int id) const {
    switch (id) {
    case 32887: {
        const COffer* o = Offerta();
        return o && o->ModuloScelto >= 0 && o->ModuloScelto < int(o->Moduli.size());
    }
    case 6:
        return bool(m_host.dlg3D);
    // Ids without a rule of their own count as enabled, so a true result does not mean that
    // OnCommand knows the id.
    default:
        return true;
    }
}

// The button is off only while the inspection wall is selected: wall B (1) when latoispezione is
// 1, otherwise wall D (3). With no offer wall D is assumed. Call this after each change of the
// wall.
void CProduzioneInfoModel::AggiornaPulsanteUguale() {
    const COffer* o = Offerta();
    const int ispezione = o && o->latoispezione == 1 ? 1 : 3;
    m_controlli.abilitaUguale = m_controlli.parete != ispezione;
}

void CProduzioneInfoModel::OnUpdate(CHintObserver*, long hint, CHintObj* payload) {
    COffer* o = Offerta();
    // Wraps the omega additions: the grid is marked as changed before the addition and the data as
    // unsaved after it, even if the addition itself finds nothing to do.
    const auto omega = [&](auto aggiungi) {
        if (o) o->GrigliaOmegaModificata = 1;
        aggiungi();
        m_bSalvato = false;
    };
    switch (hint) {
    case 1066:
        omega([&] { AddOmegaOnPanel(false, false); });
        break;
    case 1078:
        omega([&] { AddOmegaOnPanel(true, false); });
        break;
    case 1080:
        omega([&] { AddOmegaOnPanel(true, true); });
        break;
    case 1081:
        omega([&] { AddOmegaOnPanel(false, true); });
        break;
    case 1306:
        omega([&] { AddOmegaRing(); });
        break;
    case 1083:
        RimuoviRipristinaPannello(true);
        break;
    case 1079:
        RimuoviRipristinaPannello(false);
        break;
    case 1227:
        LavorazionePannello();
        break;
    case 1226:
        EliminaLavorazione();
        break;
    case 1224:
        // Both flags must be set. They are cleared only after the sizes are handled, so any
        // RefreshDrawing reached from that call still holds back its hint.
        if (m_bRipristinaDimensioniIniziali && m_bSopprimiRefresh) {
            OnModificaDimensioni();
            m_bRipristinaDimensioniIniziali = false;
            m_bSopprimiRefresh = false;
        }
        break;
    case 1225:
        ApplyOmegaGrid(false);
        break;
    case 1230:
        // The low word is read as a signed 16-bit number, so 65535 counts as -1 and is ignored
        // like zero or a missing payload.
        if (payload && short(payload->Low()) > 0) FillOmegaGrid();
        break;
    case 1093:
        // Sends the redraw hint directly: unlike RefreshDrawing it does not refill the omega grid
        // and ignores the flags that hold a refresh back.
        Invia(kRidisegna, true);
        break;
    case 1101:
        if (payload && payload->Low() != 0) {
            m_nSelezioneNascosta = payload->Low();
            Aggiorna();
        }
        break;
    case 1108:
        AggiungiRinforzo(false);
        break;
    case 1109:
        AggiungiRinforzo(true);
        break;
    default:
        return;
    }
}

// A selected index of 0 or more means a panel of the current wall. A negative one means a closed
// side of the module, which can only be restored here, not removed. Either way the panel lists are
// then updated for that one module and wall.
void CProduzioneInfoModel::RimuoviRipristinaPannello(bool rimuovi) {
    COffer* o = Offerta();
    if (!o) return;
    const int modulo = o->ModuloScelto, indice = o->PannelloSelezionato, parete = m_controlli.parete;
    bool porta = false;
    if (indice >= 0) {
        if (!SelezioneValida(*o, modulo, parete)) return;
        std::vector<svilPann>& pannelli = o->Moduli[size_t(modulo)].Pareti[size_t(parete)].Sviluppi;
        if (indice >= int(pannelli.size())) return;
        svilPann& p = pannelli[size_t(indice)];
        if (rimuovi) {
            // The panel is only marked empty and stays in the list, so the other indices do not
            // shift and a later restore finds it with its door code intact.
            p.bEmpty = true;
            porta = p.bDoor > 0;
        } else
            p.bEmpty = false;
        m_bSalvato = false;
        o->PareteSelezionata = short(parete);
    } else {
        if (rimuovi || modulo < 0 || modulo >= int(o->Moduli.size())) return;
        // Index -2 stands for side 0, any other negative index for side 2.
        const int lato = indice == -2 ? 0 : 2;
        o->Moduli[size_t(modulo)].LatiChiusi[lato] = 1;
        o->PareteSelezionata = short(lato);
        o->CalcolaPannelli(false, 0);
        m_bSalvato = false;
    }
    // The unit counts the selected module from 1 while ModuloScelto counts from 0, so module index
    // 0 becomes 1. The selection limits the calls below and must go back to -1 afterwards.
    o->ModuloSelezionato = short(modulo + 1);
    o->MarcaPannelliFondo();
    for (ProfiliDim& d : o->ProfiliDimensioni)
        if (d.Tipo == 5) {
            d.Valore = 0;
            d.Conta = 0;
        }
    o->UpdatePannelliSoloLamiera();
    o->MarkPannelli();
    o->SortPannelliStd();
    o->ModuloSelezionato = o->PareteSelezionata = -1;
    // Removing a door panel changes the module dimensions, so they are recalculated and the redraw
    // hint follows the frame's update. In all other cases the data-changed hint is sent before
    // that update.
    if (porta) {
        if (calcolaQuoteModuli) calcolaQuoteModuli(*o);
    } else
        Invia(kDatiCambiati, true);
    AlFrame(kMsgAggiorna2D, 1, 0);
    if (porta) Invia(kRidisegna, true);
}

void CProduzioneInfoModel::LavorazionePannello() {
    COffer* o = Offerta();
    if (!o || !m_host.dlgLavorazioni) return;
    const int modulo = o->ModuloScelto, indice = o->PannelloSelezionato, parete = m_controlli.parete;
    if (!SelezioneValida(*o, modulo, parete) || indice < 0) return;
    infoPannelliSezione& m = o->Moduli[size_t(modulo)];
    std::vector<svilPann>& pannelli = m.Pareti[size_t(parete)].Sviluppi;
    if (indice >= int(pannelli.size()) || pannelli[size_t(indice)].bEmpty) return;
    // This is a reference into the wall's panel list, so nothing may add or remove panels of that
    // wall until its last use below.
    svilPann& p = pannelli[size_t(indice)];
    CBaseSect* sezione = nullptr;
    // The dialog works on the panel itself and may set the section pointer. After a cancel nothing
    // further is recalculated, and a null section only skips the door data.
    if (m_host.dlgLavorazioni(p, m, parete, sezione) != IDOK) return;

    o->ApplicaGiochiPorta(p, true);
    if (sezione) {
        const bool porta = p.bDoor > 0;
        // Not automatic; the door comes from production when the panel is one.
        sezione->PortaEsecutivoExtra = 0;
        sezione->PortaEsecutivo = porta ? 1 : 0;
        if (porta && !sezione->IsPortaRichiesta(true)) {
            // The second-door flag is the removable door (kind 2); the
            // panel carries the section's door value in its door code.
            sezione->PortaSecondaria = p.bDoor == 2 ? 1 : 0;
            sezione->GetCodiceManiglie(p.lucey);
            p.nManiglie = short(sezione->NumeroManiglie);
            p.inc = short(sezione->ValorePorta);
        } else if (!sezione->IsPortaRichiesta(true)) {
            // The panel is no door, so handles and door value left from an earlier one are cleared
            // from the section.
            sezione->NumeroManiglie = 0;
            sezione->ValorePorta = 0;
        }
    }
    // Switched off only for the recalculation and the hints below, and on again at the end
    // together with the section's automatic door flags. A new early return in between would leave
    // these temporary values in the unit.
    o->ListaPannelliLamiera = false;
    o->ModuloSelezionato = short(modulo + 1);
    o->PareteSelezionata = short(parete);
    o->MarcaPannelliFondo();
    o->UpdatePannelliSoloLamiera();
    o->MarkPannelli();
    o->SortPannelliStd();
    o->ModuloSelezionato = o->PareteSelezionata = -1;
    AlFrame(kMsgAggiorna2D, 1, 0);
    // With the unit's door option on the module dimensions follow the door.
    if (o->OpzionePorte && calcolaQuoteModuli) calcolaQuoteModuli(*o);
    Invia(kDatiCambiati, true);
    o->ListaPannelliLamiera = true;
    if (sezione) {
        sezione->PortaEsecutivoExtra = 1;
        sezione->PortaEsecutivo = 0;
    }
}

void CProduzioneInfoModel::EliminaLavorazione() {
    COffer* o = Offerta();
    if (!o) return;
    const int voce = o->PannelloLavorazioneSelezionato;
    // Machining ids start at 8000, so a selection of 8002 means index 2. Lower values become
    // negative and are rejected below.
    const int indice = o->LavorazioneSelezionata - 8000;
    if (voce < 0 || voce >= int(o->Pannelli.size())) return;
    const PannelliDim& d = o->Pannelli[size_t(voce)];
    if (indice < 0 || indice >= int(d.lavorazioni.size())) return;
    const PannelliDim tipo = d; // the faces are walked while panels change
    for (const panelFace& f : tipo.facce) {
        const QString t = f.etichetta.trimmed();
        if (t.size() < 2) continue;
        bool ok = false;
        // A face label is the module number followed by the wall letter: "12B" gives number 12 and
        // wall 1, so module index 11. Labels without a valid number, or with a letter outside A to
        // F, are skipped.
        const int numero = t.left(t.size() - 1).toInt(&ok);
        const int parete = t.back().toUpper().unicode() - u'A';
        if (!ok || !SelezioneValida(*o, numero - 1, parete)) continue;
        for (svilPann& p : o->Moduli[size_t(numero - 1)].Pareti[size_t(parete)].Sviluppi) {
            // Panels belong to the selected type when the opening agrees within 0.1 in both
            // directions and the door code is equal. Empty panels and panels without an opening
            // never match.
            if (p.bEmpty || !p.HasOpening() || std::abs(p.lucex - tipo.luceX) > 0.1 ||
                std::abs(p.lucey - tipo.luceY) > 0.1 || p.bDoor != tipo.bDoor)
                continue;
            // A matching panel may carry fewer machinings than the selected type, hence the check
            // before erasing.
            if (indice < int(p.lavorazioni.size())) p.lavorazioni.erase(p.lavorazioni.begin() + indice);
            m_bSalvato = false;
        }
    }
    o->UpdatePannelliSoloLamiera();
    AlFrame(kMsgAggiorna2D, 1, 0);
    Invia(kRidisegna, true);
}

void CProduzioneInfoModel::AggiungiRinforzo(bool lungoY) {
    COffer* o = Offerta();
    if (!o) return;
    const int modulo = o->ModuloScelto;
    if (modulo < 0 || modulo >= int(o->Moduli.size())) return;
    const double dx = std::abs(o->SelezioneX2 - o->SelezioneX1),
                 dy = std::abs(o->SelezioneY2 - o->SelezioneY1);
    // Both sides of the selection must be larger than zero; written this way the test also rejects
    // values that are not numbers.
    if (!(dx > 0) || !(dy > 0)) return;
    std::vector<infoBasamento>& lista = o->Moduli[size_t(modulo)].Basamento;
    infoBasamento r;
    // The new reinforcement starts as a copy of an existing one, otherwise of the first base-frame
    // entry, otherwise of a default entry. Fields not set below therefore keep the values of that
    // model.
    const auto rinforzo =
        std::find_if(lista.begin(), lista.end(), [](const infoBasamento& b) { return b.BRINFORZO; });
    if (rinforzo != lista.end())
        r = *rinforzo;
    else if (!lista.empty())
        r = lista.front();
    r.BRINFORZO = 1;
    r.SUBASE = lungoY ? 1 : 0;
    // The length follows the chosen direction and the position is centred across it. A selection
    // from (100, 200) to (700, 260) gives along X length 600 at (100, 230), and along Y length 60
    // at (400, 200). The first corner is taken as the lower one.
    if (lungoY) {
        r.BTELAIO = dy;
        r.XRINFORZO = o->SelezioneX1 + dx / 2;
        r.YRINFORZO = o->SelezioneY1;
    } else {
        r.BTELAIO = dx;
        r.XRINFORZO = o->SelezioneX1;
        r.YRINFORZO = o->SelezioneY1 + dy / 2;
    }
    r.ATELAIO = 0;
    r.LunghezzaM = 0;
    r.Testo1.clear();
    r.Testo2.clear();
    r.Testo3.clear();
    r.Testo4.clear();
    r.POSLAMIERATO = -1;
    r.NTELAIO = 1;
    lista.push_back(r);
    o->CollectBasamentoInfo();
    Invia(kBasamento, false);
    // The flag is raised only while the frame handles the message and then returns to its former
    // value, so the callback must do its work before it returns to see it.
    const bool prima = o->BasamentoCambiato;
    o->BasamentoCambiato = true;
    AlFrame(kMsgAggiorna2D, 1, 0);
    o->BasamentoCambiato = prima;
}

} // namespace zan
