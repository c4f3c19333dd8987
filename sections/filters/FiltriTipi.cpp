// The six filter kinds and the heat-recovery filter bank: titles,
// pictures, default family and efficiency, the options that choose them and
// the kinds' own rules of validity, length, pre-filter and drawing.
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/filters/Filtri.h"
#include "sections/filters/FiltriOpzioni.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTexts.h"

#include <QLoggingCategory>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace zan {

namespace {

Q_LOGGING_CATEGORY(lcTipi, "zan.filtri.tipi")

// Section warnings.
constexpr int kMsgPredisposizione = 47850; // frame prepared only
constexpr int kMsgSporco = 157373;         // the final drop is above the cells' limit
constexpr int kMsgIspezione = 30065;       // the inspection section is missing
constexpr int kMsgPassaggioBasso = 30060;  // the roll filter's passage is too low
constexpr int kMsgRotativo = 157401;       // roll filters refused by the brand

// The kinds' option ids, in section type order (the table Opzioni answers from).
constexpr std::array<filtri::OpzioniTipo, 6> kOpzioniTipi{{
    // activated carbon
    {.tipo = SezFiltroCarbone,
     .predisposizione = 16,
     .valorePredisposizione = 42,
     .efficienza = 17,
     .telaio = 18,
     .manometro = 140,
     .valoreManometro = 675,
     .valorePressostato = 676,
     .reportA = 141,
     .valoriReportA = {367, 368, 369},
     .reportB = 142,
     .valoreReportB = 371,
     .pannelloSpeciale = 115,
     .valorePannelloSpeciale = 301,
     .doppiaMandata = 180,
     .valoreDoppiaMandata = 496,
     .reportC = 187,
     .valoreReportC = 510,
     .valoriManometroTesti = {364, 365, 366, 426, 593},
     .riapplica = {17, -1, -1}},
    // panel cells
    {.tipo = SezFiltroCella,
     .efficienza = 1,
     .famiglia = 212,
     .telaio = 5,
     .manometro = 127,
     .valoreManometro = 677,
     .valorePressostato = 678,
     .reportA = 128,
     .valoriReportA = {333, 334, 335},
     .reportB = 129,
     .valoreReportB = 337,
     .pannelloSpeciale = 130,
     .valorePannelloSpeciale = 339,
     .doppiaMandata = 181,
     .valoreDoppiaMandata = 497,
     .reportC = 188,
     .valoreReportC = 513,
     .valoriManometroTesti = {330, 331, 332, 427, 592}},
    // bags
    {.tipo = SezFiltroTasca,
     .predisposizione = 2,
     .valorePredisposizione = 4,
     .efficienza = 6,
     .efficienzaPrefiltro = 3,
     .senzaPrefiltro = 7,
     .famigliaPrefiltro = 214,
     .telaio = 5,
     .manometro = 131,
     .valoreManometro = 679,
     .valorePressostato = 680,
     .reportA = 132,
     .valoriReportA = {343, 344, 345},
     .reportB = 133,
     .valoreReportB = 347,
     .pannelloSpeciale = 106,
     .valorePannelloSpeciale = 283,
     .doppiaMandata = 182,
     .valoreDoppiaMandata = 498,
     .reportC = 189,
     .valoreReportC = 515,
     .valoriManometroTesti = {340, 341, 342, 428, 594},
     .riapplica = {6, 5, 3}},
    // panel cells and bags
    {.tipo = SezFiltroCellaTasca,
     .predisposizione = 7,
     .valorePredisposizione = 17,
     .efficienza = 11,
     .efficienzaPrefiltro = 8,
     .senzaPrefiltro = 20,
     .famigliaPrefiltro = 215,
     .telaio = 10,
     .manometro = 134,
     .valoreManometro = 681,
     .valorePressostato = 682,
     .reportA = 135,
     .valoriReportA = {351, 352, 353},
     .reportB = 136,
     .valoreReportB = 355,
     .pannelloSpeciale = 109,
     .valorePannelloSpeciale = 289,
     .doppiaMandata = 183,
     .valoreDoppiaMandata = 499,
     .reportC = 190,
     .valoreReportC = 517,
     .valoriManometroTesti = {348, 349, 350, 429, 595},
     .riapplica = {11, 10, 8}},
    // absolute filters
    {.tipo = SezFiltroAssoluto,
     .predisposizione = 12,
     .valorePredisposizione = 30,
     .efficienza = 13,
     .telaio = 14,
     .manometro = 137,
     .valoreManometro = 683,
     .valorePressostato = 684,
     .reportA = 138,
     .valoriReportA = {359, 360, 361},
     .reportB = 139,
     .valoreReportB = 363,
     .pannelloSpeciale = 112,
     .valorePannelloSpeciale = 295,
     .doppiaMandata = 184,
     .valoreDoppiaMandata = 500,
     .reportC = 191,
     .valoreReportC = 519,
     .valoriManometroTesti = {356, 357, 358, 430, 596},
     .riapplica = {13, 14, -1}},
    // roll filter
    {.tipo = SezFiltroRotativo,
     .predisposizione = 19,
     .valorePredisposizione = 48,
     .manometro = 166,
     .valoreManometro = 685,
     .reportA = -1,
     .valoriReportA = {-1, 9999, 9999},
     .reportB = 144,
     .valoreReportB = 376,
     .pannelloSpeciale = 165,
     .valorePannelloSpeciale = 441,
     .doppiaMandata = 185,
     .valoreDoppiaMandata = 501,
     .reportC = 192,
     .valoreReportC = 521,
     .valoriManometroTesti = {442, 443, 444, 445, -1}},
}};

using testi::P;

// A text of a table of (value, text number) pairs; empty for another value.
QString testoDa(int valore, std::initializer_list<std::pair<int, int>> tabella) {
    // The first matching pair wins. An option that is not set (-1) is in none of the tables and
    // gives an empty text, so callers can append the result without testing it.
    for (const auto& [v, id] : tabella)
        if (v == valore) return P(id);
    return {};
}

// The class suffixes of the short descriptions by pre-filter value, in the
// order of the bag's option 3 values and of the panel-plus-bag's option 8 values.
QString classePrefiltroBreve(int indice) {
    // The index is a position in the value lists the two callers pass to indiceDi, so those lists
    // and this array must keep the same order. Bag value 629 is at position 4 and gives " M6 -
    // 60%<=Em<80%".
    static const char* const testi[] = {" G3 - 80%<=Am<90%", " G1 - 50%<=Am<65%", " G4 - 90%<=Am",
                                        " M5 - 40%<=Em<60%", " M6 - 60%<=Em<80%", " F7 - 80%<=Em<90%",
                                        " F8 - 90%<=Em<95%", " F9 - 95%<=Em"};
    if (indice >= 0 && indice < 8) return QString::fromUtf8(testi[indice]);
    // The ninth class has its wording in the text table. An index of -1, from a value indiceDi did
    // not find, falls through to an empty text.
    if (indice == 8) return P(102877);
    return {};
}

int indiceDi(int valore, std::initializer_list<int> valori) {
    int i = 0;
    for (int v : valori) {
        if (v == valore) return i;
        ++i;
    }
    return -1;
}

// The pre-filter class texts shared by the kinds with a pre-filter.
QString testoClassePrefiltro(int valore, bool cellaTasca) {
    // The two kinds number the same classes differently: 19 here and 6 in the bag table both lead
    // to text 1150010. A new class needs a row in both tables.
    if (cellaTasca)
        return testoDa(valore, {{19, 1150010},
                                {433, 1150000},
                                {434, 1150020},
                                {632, 1150040},
                                {633, 1150050},
                                {634, 1150060},
                                {635, 1150070},
                                {661, 1150080},
                                {668, 1150030}});
    return testoDa(valore, {{6, 1150010},
                            {435, 1150000},
                            {436, 1150020},
                            {628, 1150040},
                            {629, 1150050},
                            {630, 1150060},
                            {631, 1150070},
                            {660, 1150080},
                            {667, 1150030}});
}

} // namespace

// ---- Option table and catalogue numbers ------------------------------------------------

namespace filtri {

const OpzioniTipo* Opzioni(int tipo) {
    // The table is indexed by distance from the first type, so its rows must stay in section type
    // order without gaps: type 11 takes row 2, the bags. A type outside the range gets null, which
    // callers have to test.
    if (tipo < SezFiltroCarbone || tipo > SezFiltroRotativo) return nullptr;
    return &kOpzioniTipi[size_t(tipo - SezFiltroCarbone)];
}

bool ValoriCatalogo(int tipo, int opzione, int valore, std::array<double, 3>& out) {
    // out is cleared before the search, so a caller that ignores a false result works with zeros.
    // The first matching row answers, and a number in it that is not finite counts as 0 while the
    // result is still true.
    out = {0, 0, 0};
    for (const infoCatalogoAccessorio& r : theCatalogoSezioni().GetAccessori(tipo)) {
        if (r.IDAccessorio != opzione || r.IDValAccessorio != valore) continue;
        out = {std::isfinite(r.VAL1) ? r.VAL1 : 0, std::isfinite(r.VAL2) ? r.VAL2 : 0,
               std::isfinite(r.VAL3) ? r.VAL3 : 0};
        return true;
    }
    return false;
}

} // namespace filtri

// ---- What the kinds share ---------------------------------------------------------------

void CFiltri::ImpostaOpzioniTipo() {
    // Copies the kind's ids from the shared table into the section's fields, which the text and
    // report methods test. The constructors call it once the base has set IdSezione; for a type
    // without a row the fields keep what they had.
    const filtri::OpzioniTipo* o = filtri::Opzioni(IdSezione);
    if (!o) return;
    OpzManometro = o->manometro;
    OpzReportA = o->reportA;
    OpzReportB = o->reportB;
    OpzPannelloSpeciale = o->pannelloSpeciale;
    OpzDoppiaMandata = o->doppiaMandata;
    OpzReportC = o->reportC;
    for (size_t i = 0; i < 4; ++i)
        ValoriManometroTesti[i] = o->valoriManometroTesti[i];
    ValoriReportA = o->valoriReportA;
    ValoreReportB = o->valoreReportB;
    ValorePannelloSpeciale = o->valorePannelloSpeciale;
    ValoreDoppiaMandata = o->valoreDoppiaMandata;
    ValoreReportC = o->valoreReportC;
    // The fifth text value has a field of its own because the loop above fills four entries.
    ValoreManometroTesti5 = o->valoriManometroTesti[4];
    ValoreManometro = o->valoreManometro;
    ValorePressostato = o->valorePressostato;
}

void CFiltri::ImpostaTitolo(int testo) {
    // The text number is kept in any case, but a blank text does not replace the section's name,
    // so a gap in the text table cannot leave the section nameless.
    IdDescrizione = testo;
    const QString nome = theTextTable.Text(testo);
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;
}

bool CFiltri::ValoriOpzione(int opzione, int valore, std::array<double, 3>& out) const {
    // On false, out holds zeros, so a caller that wants to keep the section's present figures must
    // test the result before it assigns anything.
    if (filtri::ValoriCatalogo(IdSezione, opzione, valore, out)) return true;
    // A value the type's catalogue lacks keeps what the section holds (an
    // option the section does not have, -1, is no news).
    if (valore != -1)
        qCDebug(lcTipi, "Filter type %d: option %d has no value %d in the catalogue", IdSezione, opzione,
                valore);
    return false;
}

int CFiltri::Val2Opzione(int opzione) const {
    std::array<double, 3> v{};
    // The result is ignored on purpose: an option or value the catalogue lacks leaves zeros in v
    // and so adds 0 to the sums built with this number. The fraction of VAL2 is dropped.
    ValoriOpzione(opzione, GetValoreAccessorio(opzione), v);
    return int(v[1]);
}

void CFiltri::AvvisaVista() {
    // The request is counted even when no message is sent. While the offer is loading or redrawing
    // is switched off, the message is held back and the counter is its only trace.
    ++AvvisiVista;
    if (Offerta && (Offerta->InCaricamento || Offerta->NoRidisegno)) return;
    SendMessage(msg::SectionToView, 0, 0);
}

void CFiltri::AvvisaRidisegno() {
    ++AvvisiRidisegno;
    if (Offerta && (Offerta->InCaricamento || Offerta->NoRidisegno)) return;
    SendMessage(msg::RefreshUnitView, 0, 0);
}

void CFiltri::ImpostaMessaggio(int id) {
    // The validity checks call this on every run. Leaving early when the warning has not changed
    // keeps each check from sending another redraw and another view message.
    if (IdMessaggio == id) return;
    SetIdMessaggio(id);
    AvvisaRidisegno();
    AvvisaVista();
}

void CFiltri::CaricaImmagineTipo(const QString& nome) {
    // A picture that does not load is reported by the loader and draws nothing.
    if (nome == ImmagineTipo && Immagine) return;
    ImmagineTipo = nome;
    CaricaImmagine(nome);
}

void CFiltri::ApplicaOpzioneTipo(int opzione, int valore) {
    // Turns one chosen option into the section's figures. Each id is compared with the kind's row
    // of the table, where a missing option is -1, so callers must pass a real option id.
    const filtri::OpzioniTipo* o = filtri::Opzioni(IdSezione);
    if (!o) return;
    std::array<double, 3> v{};
    if (opzione == o->predisposizione) {
        if (valore == o->valorePredisposizione) {
            SoloPredisposizione = 1;
            SetIdMessaggio(kMsgPredisposizione);
            AvvisaVista();
        } else {
            // While only the frame is prepared, the other options may have changed, so clearing
            // the mark applies the kind's main ones again, for the bags 6, 5 and 3. The calls go
            // through UpdateImmagine so that the kind's own rules run too. None of the listed ids
            // is the prepared option itself, so this does not recurse without end.
            SoloPredisposizione = 0;
            SetIdMessaggio(0);
            AvvisaVista();
            for (int r : o->riapplica)
                if (r > 0) UpdateImmagine(r, GetValoreAccessorio(r));
        }
        return;
    }
    if (opzione == o->efficienza) {
        if (ValoriOpzione(opzione, valore, v)) {
            Efficienza = int(v[0]);
            // The row of the drop table is the sum of the class's and the family's VAL2: 20 for
            // the class and 3 for the family give row 23. A kind without a family option adds 0.
            IdPerdite = int(v[1]) + (o->famiglia > 0 ? Val2Opzione(o->famiglia) : 0);
        }
        return;
    }
    if (opzione == o->famiglia) {
        if (ValoriOpzione(opzione, valore, v)) {
            Tipo = int(v[0]);
            // The same sum from the other side. Both branches must use the same two terms, so that
            // the row does not depend on which option was changed last.
            IdPerdite = int(v[1]) + Val2Opzione(o->efficienza);
        }
        return;
    }
    if (opzione == o->efficienzaPrefiltro) {
        // The pre-filter is switched on or off even if the catalogue lacks the value; class and
        // drop row change only when the value is found.
        HasPrefiltro = valore != o->senzaPrefiltro ? 1 : 0;
        if (ValoriOpzione(opzione, valore, v)) {
            EfficienzaPrefiltro = int(v[0]);
            IdPerditePrefiltro = int(v[1]) + Val2Opzione(o->famigliaPrefiltro);
        }
        return;
    }
    if (opzione == o->famigliaPrefiltro) {
        if (ValoriOpzione(opzione, valore, v)) {
            TipoPrefiltro = int(v[0]);
            IdPerditePrefiltro = int(v[1]) + Val2Opzione(o->efficienzaPrefiltro);
        }
        return;
    }
    if (opzione == o->telaio && ValoriOpzione(opzione, valore, v)) VarianteTelaio = int(v[0]);
}

void CFiltri::LoadAttenuazioneTipo(bool prefiltro) {
    // Loads the sound attenuation of the main cells and, if asked, that of the pre-filter. The old
    // values are cleared first, so a section left early has none.
    Attenuazioni.fill(0);
    const filtri::OpzioniTipo* o = filtri::Opzioni(IdSezione);
    // Prepared only by the kind's prepared option: the roll filter clears its
    // mark on any other option change while the option keeps its value.
    const bool predisposto =
        SoloPredisposizione ||
        (o && o->predisposizione > 0 && GetValoreAccessorio(o->predisposizione) == o->valorePredisposizione);
    // The panel cells have no prepared-only option, so they are kept out of this test and go on to
    // load their row.
    if (IdSezione != SezFiltroCella && predisposto) return;
    int riga = IdPerdite;
    // A drop row of -1 means none has been chosen yet. The section type's configured row is used
    // then, or row 0 if the type has no configuration.
    if (riga == -1) {
        const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(IdSezione);
        riga = cfg ? cfg->IDPERDITE : 0;
    }
    CBaseSect::LoadAttenuazione(riga, 0);
    // The pre-filter goes to the second place, 1, with the VAL2 of its class alone; its family is
    // not added as it is for the drop row.
    if (prefiltro && HasPrefiltro && o) CBaseSect::LoadAttenuazione(Val2Opzione(o->efficienzaPrefiltro), 1);
}

bool CFiltri::IsValidaComune(bool erroreCalcolo) {
    // The velocity check runs only for a section still marked valid. Kinds that pass true also
    // refuse a calculation error; each kind chooses its own warning afterwards.
    if (!Valida || !CheckVelocita(false)) return false;
    if (erroreCalcolo && IsErroreCalcolo()) return false;
    return true;
}

bool CFiltri::IsPrecedenteIspezionabile() {
    // A filter before this one does not count, whatever door it has, and neither does a missing
    // section.
    CBaseSect* p = GetSezionePrecedente(1, true);
    return p && !COffer::IsFiltro(p) && p->IsPortaRichiesta(true);
}

double CFiltri::PerditaCaricoConPrefiltro(int mode) {
    // Works out the drop of the main cells and of the pre-filter, leaves clean and final figures
    // in the fields the data sheet prints, and returns the design drop. Everything is reset first
    // because both parts add to PerditeAccumulate.
    PerditeAccumulate = {0, 0};
    PerditaPulita = PerditaPulitaPrefiltro = PerditaFinale = PerditaFinalePrefiltro = 0;
    PerditaPulitaTotale = 0;
    if (SoloPredisposizione && !HasPrefiltro) return 0;
    // The plain air flow of the position through the net filtering area.
    const double portata = Offerta ? Offerta->GetPortata(Posizione) : 0;
    const double v = AreaFiltrante > 0 ? portata / AreaFiltrante / 3600.0 : 0;
    // The velocity is stored before the main drop is asked for, and the pre-filter's table reading
    // below uses the same figure. It is 0 when there is no area or no offer.
    VelocitaForzata = std::isfinite(v) ? v : 0;
    double pulita = 0;
    if (!SoloPredisposizione) {
        ApplicaEfficienzaTenuta();
        pulita = CBaseSect::GetPerditaCarico(0);
        // A negative drop means the calculation failed and is passed on as -1. The fields were
        // zeroed above, so no old figures remain in them.
        if (pulita < 0) return -1;
    }
    PerditaPulita = int(RoundTo(pulita, 0));
    PerditaFinale = PerditeAccumulate[0];
    double prefiltro = 0;
    if (HasPrefiltro) {
        // The pre-filter's final drop is what its table reading adds to the running total: 250
        // before and 400 after give 150. The main cells therefore have to be calculated first.
        const int prima = PerditeAccumulate[0];
        const double pressione = Offerta ? Offerta->PressioneAria : 101325.0;
        prefiltro = GetPerditaCaricoTabella(IdPerditePrefiltro, VelocitaForzata, 1) / 1.204 *
                    RoundTo(pressione / 84134.05, 3);
        if (!std::isfinite(prefiltro)) prefiltro = 0;
        PerditaPulitaPrefiltro = int(RoundTo(prefiltro, 0));
        PerditaFinalePrefiltro = PerditeAccumulate[0] - prima;
    }
    // The total keeps the unrounded drops, while the two fields above hold whole numbers; their
    // sum can differ from it slightly.
    PerditaPulitaTotale = pulita + prefiltro;
    const double finale = PerditeAccumulate[0];
    if (!Offerta) return (prefiltro + pulita + finale) / 2;
    // With a final drop of 250, a pre-filter at 40, main cells at 60 and 100 percent, the result
    // is ((250 + 40) × 1 + 60) / 2 = 175. At 50 percent it is (145 + 60) / 2 = 102.5.
    return ((finale + prefiltro) * GetPercentualePerdite() / 100.0 + pulita) / 2;
}

// ---- Activated carbon (9) -----------------------------------------------------------------

CFiltriCarboneAttivo::CFiltriCarboneAttivo() : CFiltri(SezFiltroCarbone) {
    Tipo = 7;
    Efficienza = 2;
    PosizioneIspezione = 3;
    IdTesto1 = 100060;
    PercLarghezzaSimbolo = 50;
    ImpostaTitolo(10280);
    // This reads IdSezione, which the base constructor has set from the type passed to it; the
    // order of construction matters here.
    ImpostaOpzioniTipo();
    CaricaImmagineTipo(QStringLiteral("carboni.emf"));
}
void CFiltriCarboneAttivo::LoadAttenuazione(double, double) {
    LoadAttenuazioneTipo(false);
}
void CFiltriCarboneAttivo::UpdateImmagine(int optionId, int valueId) {
    if (Offerta) Offerta->ResetPrezzo();
    ApplicaOpzioneTipo(optionId, valueId);
}
int CFiltriCarboneAttivo::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    // Picture and inspection place follow option 17 and are both set at each drawing, whatever
    // draw says.
    const bool tasca = GetValoreAccessorio(17) == 44;
    CaricaImmagineTipo(tasca ? QStringLiteral("carbonitasca.emf") : QStringLiteral("carboni.emf"));
    PosizioneIspezione = tasca ? 2 : 3;
    return CFiltri::DrawSimbolo(dc, l, t, r, b, draw);
}
void CFiltriCarboneAttivo::GetDescrizioneBreve(QStringList& lines) {
    if (GetValoreAccessorio(16) == 42) {
        lines.append(P(102110));
        return;
    }
    lines.append(testoDa(GetValoreAccessorio(17), {{45, 102120}, {44, 102130}}));
}
int CFiltriCarboneAttivo::GetLunghezza() {
    const int base = GetLunghezzaFiltro();
    if ((Offerta && Offerta->LunghezzeCustom) || !Valida || GetLineaProdotto() == 2) return base;
    // The efficiency value carries the carbon cells' length.
    std::array<double, 3> v{};
    if (!ValoriOpzione(17, GetValoreAccessorio(17), v) || !(v[2] > 0)) {
        // Without the class's length the type's default stands.
        qCWarning(lcTipi, "Carbon filter at %d: no length for value %d of option 17", Posizione,
                  GetValoreAccessorio(17));
        return base;
    }
    // A catalogue length of 600 with a panel division and a series profile of 50 gives 650. The
    // result is also stored in Lunghezza, which other sections read, as CheckIspezione does.
    int len = int(v[2]);
    if (HasDivisionePannelli(2) && Offerta) len += Offerta->GetProfiloSerie(-1);
    Lunghezza = len;
    return len;
}
bool CFiltriCarboneAttivo::IsValida() {
    if (!IsValidaComune(false)) return false;
    // Anything other than a clogged filter sets the warning back to 0, so a warning set elsewhere
    // does not survive this check.
    ImpostaMessaggio(IsFiltroSporco() ? kMsgSporco : 0);
    return IdMessaggio == 0;
}

// ---- Panel cells (10) ---------------------------------------------------------------------

CFiltriACella::CFiltriACella() : CFiltri(SezFiltroCella) {
    Tipo = 1;
    Efficienza = 6;
    PercLarghezzaSimbolo = 20;
    Prezzi.resize(2);
    ImpostaTitolo(10290);
    ImpostaOpzioniTipo();
    CaricaImmagineTipo(QStringLiteral("eu3.emf"));
}
void CFiltriACella::LoadAttenuazione(double, double) {
    LoadAttenuazioneTipo(false);
}
void CFiltriACella::UpdateImmagine(int optionId, int valueId) {
    if (Offerta) Offerta->ResetPrezzo();
    ApplicaOpzioneTipo(optionId, valueId);
}
int CFiltriACella::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    CaricaImmagineTipo(QStringLiteral("sintetico.emf"));
    return CFiltri::DrawSimbolo(dc, l, t, r, b, draw);
}
void CFiltriACella::SetMacchina(int machineId) {
    // Applying the machine a valid section already has would repeat the base's work for nothing. A
    // section that is not valid goes through it again.
    if (machineId == m_idMacchinaApplicata && Valida) return;
    CFiltri::SetMacchina(machineId);
    // Clearing the name makes CaricaImmagineTipo load the picture even if the same one was shown
    // before.
    ImmagineTipo.clear();
    CaricaImmagineTipo(QStringLiteral("eu3.emf"));
    PosizioneIspezione = machineId > 12 ? 1 : 0;
}
void CFiltriACella::GetDescrizioneBreve(QStringList& lines) {
    lines.append(testoDa(GetValoreAccessorio(1), {{1, 102010},
                                                  {2, 102020},
                                                  {3, 102030},
                                                  {602, 102031},
                                                  {603, 102032},
                                                  {604, 102033},
                                                  {605, 102034},
                                                  {659, 102035},
                                                  {666, 102036}}));
}
int CFiltriACella::GetLunghezza() {
    int len = GetLunghezzaFiltro();
    if ((Offerta && Offerta->LunghezzeCustom) || !Valida || GetLineaProdotto() == 2) return len;
    if (GetValoreAccessorio(212) == 623) len += 50;
    // After a mixing box the cells stand in the box's own module.
    const CBaseSect* p = GetSezionePrecedente(1, false);
    bool inCamera = false;
    // A mixing box with option 26 at 63 does not take the cells in. In a vertical unit a junction
    // may stand between, so the section before the junction is looked at, and there only the third
    // type of mixing box counts.
    if (p) {
        if (p->IdSezione == SezCameraMiscela)
            inCamera = p->GetValoreAccessorio(26) != 63;
        else if (p->IdSezione == SezCameraMiscela2 || p->IdSezione == SezCameraMiscela3)
            inCamera = true;
        else if (p->IdSezione == SezGiunzione && Offerta && Offerta->Verticale) {
            const CBaseSect* q = GetSezionePrecedente(2, false);
            inCamera = q && q->IdSezione == SezCameraMiscela3;
        }
    }
    // Inside the box's module the cells' own length is replaced, the 50 added above included. At
    // the end of the module it is 0, otherwise the series profile. With a profile of 50 and an
    // extra of 20 the section measures 70, or 20 at the module's end.
    if (inCamera) len = IsFineModulo() ? 0 : (Offerta ? Offerta->GetProfiloSerie(-1) : 0);
    len += LunghezzaExtra;
    Lunghezza = len;
    return len;
}
bool CFiltriACella::IsValida() {
    if (!IsValidaComune(true)) return false;
    ImpostaMessaggio(IsFiltroSporco() ? kMsgSporco : 0);
    return IdMessaggio == 0;
}
bool CFiltriACella::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    // Every option back to its default, then each stored row's value applied
    // through the option rule (the base reading does exactly this).
    return CFiltri::LoadSezione(rowset, ignored, sectionRowId);
}
QString CFiltriACella::GetTestoClasse(bool preFilter) const {
    // Panel cells have no pre-filter, so the pre-filter class is empty.
    if (preFilter) return {};
    return testoDa(GetValoreAccessorio(1), {{1, 1150010},
                                            {2, 1150020},
                                            {3, 1150000},
                                            {602, 1150040},
                                            {603, 1150050},
                                            {604, 1150060},
                                            {605, 1150070},
                                            {659, 1150080},
                                            {666, 1150030}});
}

// ---- Bags (11) -----------------------------------------------------------------------------

CFiltriATasca::CFiltriATasca() : CFiltri(SezFiltroTasca) {
    Tipo = 3;
    Efficienza = 3;
    TipoPrefiltro = 1;
    PosizioneIspezione = 2;
    PercLarghezzaSimbolo = 50;
    ImpostaTitolo(10310);
    ImpostaOpzioniTipo();
    CaricaImmagineTipo(QStringLiteral("floscia.emf"));
}
void CFiltriATasca::LoadAttenuazione(double, double) {
    LoadAttenuazioneTipo(true);
}
void CFiltriATasca::UpdateImmagine(int optionId, int valueId) {
    // An option without a value must not reset the price or reach the option rule, where -1 would
    // differ from the "none" value 7 and switch the pre-filter on.
    if (valueId == -1) return;
    if (Offerta) Offerta->ResetPrezzo();
    ApplicaOpzioneTipo(optionId, valueId);
    // Class 532 is used without a pre-filter. The line stands after the option rule so that it has
    // the last word in this call.
    if (optionId == 6 && valueId == 532) HasPrefiltro = 0;
    if (optionId != 2) {
        ImmagineTipo.clear(); // the picture is chosen again at the next drawing
        CBaseSect::UpdateImmagine(optionId, valueId);
    }
}
int CFiltriATasca::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    CaricaImmagineTipo(GetValoreAccessorio(3) == 7 ? QStringLiteral("floscia.emf")
                                                   : QStringLiteral("flosciapre.emf"));
    return CFiltri::DrawSimbolo(dc, l, t, r, b, draw);
}
void CFiltriATasca::GetDescrizioneBreve(QStringList& lines) {
    const int o3 = GetValoreAccessorio(3);
    QString prefiltro;
    // The list must follow the class order of classePrefiltroBreve: 435 stands at position 1 and
    // gives the G1 text. Value 7 means no pre-filter and adds nothing.
    if (o3 != 7)
        prefiltro =
            P(102050) + classePrefiltroBreve(indiceDi(o3, {6, 435, 436, 628, 629, 630, 631, 660, 667}));
    // A prepared-only frame names no bag class, but a pre-filter is still described.
    if (GetValoreAccessorio(2) == 4) {
        lines.append(P(102070) + prefiltro);
        return;
    }
    static const std::pair<int, const char*> classi[] = {{492, " M5 - 55%"}, {14, " M6 - 65%"},
                                                         {15, " F7 - 85%"},  {16, " F8 - 95%"},
                                                         {494, " F9 - 98%"}, {532, " G4 - %"}};
    QString classe;
    const int o6 = GetValoreAccessorio(6);
    for (const auto& [v, t] : classi)
        if (v == o6) classe = QString::fromUtf8(t);
    lines.append(P(102080) + classe + prefiltro);
}
int CFiltriATasca::GetLunghezza() {
    const int len = GetLunghezzaFiltro();
    if ((Offerta && Offerta->LunghezzeCustom) || !Valida || GetLineaProdotto() == 2) return len;
    if (GetValoreAccessorio(6) != 532) return len;
    Lunghezza = 650; // short bags of the coarse class
    return Lunghezza;
}
bool CFiltriATasca::IsValida() {
    if (!IsValidaComune(false)) return false;
    ImpostaMessaggio(IsFiltroSporco() ? kMsgSporco : 0);
    return IdMessaggio == 0;
}
double CFiltriATasca::GetPerditaCarico(int mode) {
    return PerditaCaricoConPrefiltro(mode);
}
QString CFiltriATasca::GetTestoClasse(bool preFilter) const {
    if (preFilter) return testoClassePrefiltro(GetValoreAccessorio(3), false);
    return testoDa(
        GetValoreAccessorio(6),
        {{14, 1150210}, {15, 1150220}, {16, 1150230}, {492, 1150200}, {494, 1150240}, {532, 1150250}});
}

// ---- Panel plus rigid bags (12) -------------------------------------------------------------

CFiltriACellaTasca::CFiltriACellaTasca() : CFiltri(SezFiltroCellaTasca) {
    Tipo = 4;
    Efficienza = 18;
    TipoPrefiltro = 1;
    PosizioneIspezione = 2;
    IdTesto1 = 100000;
    PercLarghezzaSimbolo = 50;
    ImpostaTitolo(10300);
    ImpostaOpzioniTipo();
}
void CFiltriACellaTasca::LoadAttenuazione(double, double) {
    LoadAttenuazioneTipo(true);
}
void CFiltriACellaTasca::UpdateImmagine(int optionId, int valueId) {
    if (Offerta) Offerta->ResetPrezzo();
    ApplicaOpzioneTipo(optionId, valueId);
    // Option 7 is settled by the option rule above, which calls this method again for the options
    // it restores; the picture is handled in those calls.
    if (optionId != 7) {
        ImmagineTipo.clear(); // the picture is chosen again at the next drawing
        CBaseSect::UpdateImmagine(optionId, valueId);
    }
}
int CFiltriACellaTasca::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    CaricaImmagineTipo(GetValoreAccessorio(8) == 20 ? QStringLiteral("rigida.emf")
                                                    : QStringLiteral("rigidapre.emf"));
    return CFiltri::DrawSimbolo(dc, l, t, r, b, draw);
}
void CFiltriACellaTasca::GetDescrizioneBreve(QStringList& lines) {
    // The title depends on the class in option 11, so the section's name is refreshed each time
    // its short description is asked for.
    ImpostaTitolo(GetValoreAccessorio(11) == 900 ? 10301 : 10300);
    const int o8 = GetValoreAccessorio(8);
    QString prefiltro;
    if (o8 != 20)
        prefiltro =
            P(102050) + classePrefiltroBreve(indiceDi(o8, {19, 433, 434, 632, 633, 634, 635, 661, 668}));
    if (GetValoreAccessorio(7) == 17) {
        lines.append(P(102060) + prefiltro);
        return;
    }
    lines.append(P(102040) + GetTestoClasse(false) + prefiltro);
}
bool CFiltriACellaTasca::IsValida() {
    if (!IsValidaComune(false)) return false;
    // A warning of another cause stays; the clogging warning goes when the
    // filter is clean again.
    if (IsFiltroSporco())
        ImpostaMessaggio(kMsgSporco);
    else if (IdMessaggio == kMsgSporco)
        ImpostaMessaggio(0);
    // Only the clogging warning makes the section invalid here; another warning, such as the
    // prepared-only one, stays on show and lets it pass.
    return IdMessaggio != kMsgSporco;
}
bool CFiltriACellaTasca::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    const bool ok = CFiltri::LoadSezione(rowset, ignored, sectionRowId);
    // Older offers stored the bag classes below 753: 27 and 29 are 753 and
    // 755 today, every other one but 26 is 754.
    auto it = Accessori.find(11);
    if (it != Accessori.end()) {
        int v = it->valore;
        // So 28 becomes 754, while 26 and the values from 753 up stay as stored. A negative value,
        // meaning nothing chosen, is left alone.
        if (v >= 0 && v < 753 && v != 26) {
            v = v == 27 ? 753 : v == 29 ? 755 : 754;
            // If the value cannot be set the regular way, it is written straight into the entry,
            // so that the class texts find the new number.
            if (!SetValoreAccessorio(11, v, it->quantita)) it->valore = v;
        }
        // The base reading applied the stored number. The rule runs again with the converted one,
        // so that Efficienza and IdPerdite match what option 11 now holds.
        UpdateImmagine(11, it->valore);
    }
    return ok;
}
double CFiltriACellaTasca::GetPerditaCarico(int mode) {
    return PerditaCaricoConPrefiltro(mode);
}
QString CFiltriACellaTasca::GetTestoClasse(bool preFilter) const {
    if (preFilter) return testoClassePrefiltro(GetValoreAccessorio(8), true);
    return testoDa(GetValoreAccessorio(11), {{26, 1150090},
                                             {27, 1150100},
                                             {28, 1150120},
                                             {29, 1150140},
                                             {753, 1150110},
                                             {754, 1150130},
                                             {755, 1150150},
                                             {811, 1150260},
                                             {812, 1150270},
                                             {900, 1150271}});
}

// ---- Absolute filters (13) -------------------------------------------------------------------

CFiltriAssoluti::CFiltriAssoluti() : CFiltri(SezFiltroAssoluto) {
    Tipo = 5;
    Efficienza = 10;
    PosizioneIspezione = 2;
    PercLarghezzaSimbolo = 45;
    ImpostaTitolo(10320);
    ImpostaOpzioniTipo();
    CaricaImmagineTipo(QStringLiteral("Assoluto.emf"));
}
void CFiltriAssoluti::LoadAttenuazione(double, double) {
    LoadAttenuazioneTipo(false);
}
void CFiltriAssoluti::UpdateImmagine(int optionId, int valueId) {
    if (Offerta) Offerta->ResetPrezzo();
    ApplicaOpzioneTipo(optionId, valueId);
    // Absolute filters have no pre-filter, so a mark left over is cleared with each option change
    // other than the prepared-only one.
    if (optionId != 12) HasPrefiltro = 0;
}
int CFiltriAssoluti::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    CaricaImmagineTipo(QStringLiteral("assoluto.emf"));
    return CFiltri::DrawSimbolo(dc, l, t, r, b, draw);
}
void CFiltriAssoluti::SetMacchina(int machineId) {
    FiltroSenzaIspezione = 0;
    CFiltri::SetMacchina(machineId);
    ImmagineTipo.clear();
    CaricaImmagineTipo(QStringLiteral("Assoluto.emf"));
}
void CFiltriAssoluti::GetDescrizioneBreve(QStringList& lines) {
    if (GetValoreAccessorio(12) == 30) {
        lines.append(P(102090));
        return;
    }
    static const std::pair<int, const char*> classi[] = {
        {495, " U10=%"}, {32, " E12=99.5%"}, {33, " H13=99.95%"}, {493, " H14=99.995%"}};
    QString t = P(102100);
    const int o13 = GetValoreAccessorio(13);
    for (const auto& [v, c] : classi)
        if (v == o13) t += QString::fromUtf8(c);
    const int o14 = GetValoreAccessorio(14);
    if (o14 >= 37 && o14 <= 39) t += QStringLiteral(" - TEST DOP");
    lines.append(t);
}
bool CFiltriAssoluti::IsValida() {
    if (!IsValidaComune(true)) return false;
    // One warning is shown at a time, in this order of weight: missing inspection, clogged filter,
    // prepared only. The last is a notice and leaves the section valid.
    int messaggio = 0;
    if (FiltroSenzaIspezione)
        messaggio = kMsgIspezione;
    else if (IsFiltroSporco())
        messaggio = kMsgSporco;
    else if (SoloPredisposizione)
        messaggio = kMsgPredisposizione;
    ImpostaMessaggio(messaggio);
    return messaggio == 0 || messaggio == kMsgPredisposizione;
}
double CFiltriAssoluti::GetPesoItems() {
    double peso = CFiltri::GetPesoItems();
    const int o14 = GetValoreAccessorio(14);
    if (o14 >= 37 && o14 <= 39 && Offerta) {
        // The DOP test frame's plate: aluminium (38) or steel.
        const double area =
            double(Offerta->GetBase(Posizione)) * double(Offerta->GetAltezza(Posizione)) / 1e6;
        // The area is worked out from millimetres: 2000 by 1500 gives 3, which adds 3 × 2.7 = 8.1
        // for value 38 and 3 × 7.8 = 23.4 for 37 and 39.
        peso += area * (o14 == 38 ? 2.7 : 7.8);
    }
    return peso;
}
bool CFiltriAssoluti::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    return CFiltri::FillSchedaTecnica(documento, word, tipo);
}
QString CFiltriAssoluti::GetTestoClasse(bool) const {
    return testoDa(GetValoreAccessorio(13), {{32, 1150170}, {33, 1150180}, {493, 1150190}, {495, 1150160}});
}
void CFiltriAssoluti::CheckIspezione() {
    FiltroSenzaIspezione = 0;
    // The inspection and junction check places the inspection itself.
    if (!Offerta || Offerta->SospendiTestIspezione) return;
    // Picks the side where the inspection is looked for: after the filter if LatoUscita is set,
    // before it otherwise. Value 37 of option 14 overrides both this and the vertical rule below.
    bool avanti = LatoUscita != 0;
    if (GetValoreAccessorio(14) == 37) {
        // A filter that asks for an inspection is served by the one the
        // check places after it (behind a junction), in either layout.
        avanti = true;
    } else if (Offerta->Verticale) {
        // Stacked: only the section before counts, and only for these places.
        if (PosizioneIspezione != 0 && PosizioneIspezione != 2) return;
        avanti = false;
    }
    const auto vicina = [&](int n) {
        return avanti ? GetSezioneSuccessiva(n, false) : GetSezionePrecedente(n, false);
    };
    CBaseSect* s = vicina(1);
    // With no neighbour on that side the mark stays clear, so a filter at the end of the unit gets
    // no warning.
    if (!s) return;
    // A junction or a section of zero length is passed over once, and the one behind it must be
    // the inspection. If nothing stands behind it, the warning is set.
    if (s->IdSezione == SezGiunzione || s->Lunghezza == 0) s = vicina(2);
    if (!s || s->IdSezione != SezIspezione) FiltroSenzaIspezione = 1;
}

// ---- Roll filters (14) ---------------------------------------------------------------------

CFiltriRotativi::CFiltriRotativi() : CFiltri(SezFiltroRotativo) {
    Tipo = 6;
    Efficienza = 6;
    PosizioneIspezione = 2;
    IdTesto1 = 100095;
    PercLarghezzaSimbolo = 50;
    NomeFileGriglia = QStringLiteral("FiltroRotativo.ogl");
    // The roll is held in slot 0 alone; an empty slot 1 keeps it out of counts, texts and prices.
    Celle[1].Numero = 0;
    ImpostaTitolo(10330);
    ImpostaOpzioniTipo();
}
void CFiltriRotativi::LoadAttenuazione(double, double) {
    LoadAttenuazioneTipo(false);
}
void CFiltriRotativi::UpdateImmagine(int optionId, int valueId) {
    if (Offerta) Offerta->ResetPrezzo();
    // The mark is cleared for any option and set again only by value 48 of option 19.
    // LoadAttenuazioneTipo therefore also looks at the option's stored value instead of trusting
    // this mark alone.
    SoloPredisposizione = 0;
    if (optionId != 19) return;
    if (valueId == 48) {
        SoloPredisposizione = 1;
        SetIdMessaggio(kMsgPredisposizione);
    } else {
        SetIdMessaggio(0);
    }
}
int CFiltriRotativi::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    CaricaImmagineTipo(QStringLiteral("rotativo.emf"));
    return CFiltri::DrawSimbolo(dc, l, t, r, b, draw);
}
void CFiltriRotativi::GetDescrizioneBreve(QStringList& lines) {
    lines.append(P(GetValoreAccessorio(19) == 48 ? 102820 : 102830));
}
bool CFiltriRotativi::IsValida() {
    if (!IsValidaComune(true)) return false;
    // The first cause found is shown: refusal by the brand's configuration, a clogged filter, then
    // the passage. GetAlt1 must be at least 480, so 479 gives the low passage warning, as does a
    // section without an offer.
    int messaggio = 0;
    if (GetConfigNumber(QStringLiteral("CHECKFILTROROTATIVO")) == 1) {
        messaggio = kMsgRotativo;
    } else if (IsFiltroSporco()) {
        messaggio = kMsgSporco;
    } else if (Offerta && Offerta->GetAlt1(Posizione) > 479) {
        // The roll needs a reachable section before it.
        if (Posizione == 1 || !IsPrecedenteIspezionabile()) messaggio = kMsgIspezione;
    } else {
        messaggio = kMsgPassaggioBasso;
    }
    // Being prepared only is reported when nothing more serious was found, and it does not make
    // the section invalid.
    if (messaggio == 0 && SoloPredisposizione) messaggio = kMsgPredisposizione;
    ImpostaMessaggio(messaggio);
    return messaggio == 0 || messaggio == kMsgPredisposizione;
}

// ---- The heat-recovery bank ------------------------------------------------------------------

CFiltriACellaRec::CFiltriACellaRec() {
    // The double-supply test answers false for a bank.
    OpzDoppiaMandata = -1;
    // The base constructors have already run, so these values replace whatever ids they set.
    ValoreDoppiaMandata = -1;
}
bool CFiltriACellaRec::IsValida() {
    // The bank sets no warning of its own: a clogged filter makes it invalid without a message.
    return IsValidaComune(true) && !IsFiltroSporco();
}
double CFiltriACellaRec::GetPortata() const {
    // The bank works with its own air flow, corrected by the flow factor, instead of the flow at a
    // position of the unit. GetPortataCalcolo gives the same product, and the two must stay in
    // step.
    return PortataBanco * GetFattorePortata();
}
int CFiltriACellaRec::GetMaxAllargamento() const {
    return Tipo == 1 ? -1 : 1;
}
short CFiltriACellaRec::GetAltezzaPassaggio() const {
    // The passage is the bank's height plus 100, so 1200 gives 1300. The result is a short, so the
    // sum has to stay within 32767.
    return short(AltezzaBanco + 100);
}
int CFiltriACellaRec::GetLarghezzaPassaggio() const {
    return BaseBanco + 100;
}
double CFiltriACellaRec::GetPortataCalcolo() const {
    return PortataBanco * GetFattorePortata();
}
int CFiltriACellaRec::GetAllargamentoIniziale() const {
    return 0;
}
int CFiltriACellaRec::GetAltezzaUtileBanco() const {
    return AltezzaBanco + 100;
}
int CFiltriACellaRec::GetLarghezzaUtileBanco() const {
    return BaseBanco;
}

} // namespace zan
