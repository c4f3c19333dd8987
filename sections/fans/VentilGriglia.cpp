// The result grid: set-up, filling, sorting and the release of the lists.
#include "sections/fans/VentilGriglia.h"
#include "sections/fans/VentilSelezione.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

namespace zan {

namespace {

// The outlet table of the housed fans: one row per impeller diameter.
constexpr std::array<CVentilSelezione::BoccaVentilatore, 17> kBocche = {{
    {160, 205, 205, 596, 232},
    {180, 229, 229, 664, 255},
    {200, 256, 256, 738, 282},
    {225, 288, 288, 824, 312},
    {250, 322, 322, 919, 348},
    {280, 361, 361, 1030, 390},
    {315, 404, 404, 1154, 436},
    {355, 453, 453, 1299, 494},
    {400, 507, 507, 1455, 549},
    {450, 569, 569, 1629, 611},
    {500, 638, 638, 1818, 681},
    {560, 715, 715, 2043, 768},
    {630, 801, 801, 2285, 854},
    {710, 898, 898, 2569, 961},
    {800, 1007, 1007, 2874, 1067},
    {900, 1130, 1130, 3220, 1190},
    {1000, 1267, 1267, 3594, 1327},
}};

const QColor kRossoScuro(128, 0, 0);
const QColor kRosso(255, 0, 0);
const QColor kArancio(255, 123, 33);

constexpr int kLarghezzaStandard = 50;
const QString kSezioneProfilo = QStringLiteral("Ventilatore");

// A figure the grid can show: 0 for what is not a number or out of all range.
double finito(double v) {
    return std::isfinite(v) && std::fabs(v) < 1e9 ? v : 0.0;
}

// The first velocity-limit row of the blade index, maker and series.
const infoCfgLimitiVelVent* limitiVelocita(int pale, int ditta, int serie) {
    for (const infoCfgLimitiVelVent& l : theTabelleAvvio().LimitiVelVent())
        if (l.PALE == pale && l.DITTA == ditta && l.SERIE == serie) return &l;
    return nullptr;
}

// The quotaBocca of a first maker's plug fan by impeller diameter.
int quotaBoccaPlug(int D) {
    if (D <= 250) return 172;
    if (D <= 315) return 215;
    if (D <= 400) return 270;
    if (D <= 560) return 335;
    if (D <= 710) return 433;
    if (D <= 900) return 543;
    if (D <= 1000) return 574;
    return 810;
}

// One entry of a drawing reply.
struct Quota {
    QString nome;
    double valore = 0;
};

// The first maker's drawing of a fan; false when the call fails, its count
// lies outside the reply or a value is not a number.
bool disegno(const QString& designazione, bool plug, std::vector<Quota>& quote) {
    quote.clear();
    if (!theFanLibrary.get_drawing) return false;
    fanlib::RichiestaDisegno richiesta;
    std::memset(&richiesta, 0, sizeof richiesta);
    const QByteArray d = designazione.toLatin1().left(int(sizeof richiesta.designazione) - 1);
    std::memcpy(richiesta.designazione, d.constData(), size_t(d.size()));
    std::strcpy(richiesta.vista, plug ? "LG" : "LG0");
    std::strcpy(richiesta.unita, "mm");
    auto risposta = std::make_unique<fanlib::RispostaDisegno>();
    std::memset(risposta.get(), 0, sizeof *risposta);
    if (theFanLibrary.get_drawing(&richiesta, risposta.get()) != 0) return false;
    if (risposta->conteggio < 0 || risposta->conteggio > fanlib::kVociDisegno) return false;
    for (int i = 0; i < risposta->conteggio; ++i) {
        const fanlib::VoceDisegno& v = risposta->voci[i];
        const size_t n = strnlen(v.nome, sizeof v.nome);
        if (!std::isfinite(v.valore)) return false;
        quote.push_back({QString::fromLatin1(v.nome, qsizetype(n)), v.valore});
    }
    return true;
}

// The first maker's net weight of a housed fan, whole kg.
int pesoConfigurazione(const QString& designazione) {
    if (!theFanLibrary.get_configuration) return 0;
    fanlib::RichiestaConfigurazione richiesta;
    std::memset(&richiesta, 0, sizeof richiesta);
    const QByteArray d = designazione.toLatin1().left(int(sizeof richiesta.designazione) - 1);
    std::memcpy(richiesta.designazione, d.constData(), size_t(d.size()));
    std::strcpy(richiesta.chiave, "PRBASE");
    std::strcpy(richiesta.valuta, "EUR");
    auto risposta = std::make_unique<fanlib::RispostaConfigurazione>();
    std::memset(risposta.get(), 0, sizeof *risposta);
    const int esito = theFanLibrary.get_configuration(&richiesta, risposta.get());
    const double v = risposta->valore;
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return 0;
    const int peso = int(std::trunc(v));
    if (esito == 0) return peso;
    return v > 0 ? peso : 0;
}

// A row of the grid before it is sorted and written.
struct RigaRisultato {
    std::map<int, QString> celle;
    double rendimento = 0; // column 7 as shown
    int trasmissione = 0;  // column 15
    double velocita = 0, consigliata = 0;
    QColor coloreNome = kRossoScuro;
};

// A size in whole mm; 0 for what is not a number or no size at all.
QString mm(double v) {
    return QString::asprintf("%.0f", finito(v));
}

QString c2(double v) {
    return QString::asprintf("%.2f", finito(v));
}

} // namespace

// ---- Shared helpers ---------------------------------------------------------------------------

int CVentilSelezione::ProduttoreScelto() const {
    const int d = controlli.produttore.Dato();
    return d >= 0 ? d : sezione_.ditta;
}

int CVentilSelezione::SerieScelta() const {
    const int d = controlli.serie.Dato();
    return d >= 0 ? d : sezione_.SERIEVENTILATORE;
}

int CVentilSelezione::ZWallScelto() const {
    const int d = controlli.zWall.Dato();
    return d >= 1 ? d : sezione_.ZWALL;
}

const VentModelInfo* CVentilSelezione::VentilatoreStandard(const infoFunzionamento& r) {
    const QString designazione = r.Designazione();
    for (VentModelInfo& m : sezione_.modelliStd) {
        m.CODART = m.CODART.trimmed();
        const bool uguale = sezione_.ditta == 0   ? m.Descrizione == designazione
                            : !m.CODART.isEmpty() ? m.CODART == designazione
                                                  : m.Descrizione == r.NomVent();
        if (uguale) return &m;
    }
    return nullptr;
}

int CVentilSelezione::IndicePale(int genere) {
    switch (genere) {
    case opzvent::Housed146:
        return 0;
    case opzvent::Housed147:
        return 1;
    case opzvent::Kind437:
        return 2;
    case opzvent::PlugFan:
        return 3;
    case opzvent::Kind481:
        return 4;
    default:
        return -1;
    }
}

const CVentilSelezione::BoccaVentilatore* CVentilSelezione::BoccaDi(int diametro) {
    for (const BoccaVentilatore& b : kBocche)
        if (b.D == diametro) return &b;
    return nullptr;
}

double CVentilSelezione::ValoreGriglia(int riga, int colonna) const {
    bool ok = false;
    const double v = griglia.value(riga, colonna).trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// ---- Grid ---------------------------------------------------------------------------------------

void CVentilSelezione::InitGriglia() {
    griglia.standardStyle().fontFace = QStringLiteral("Verdana");
    griglia.SetValue(0, colvent::Scelta, QStringLiteral("X"));
    griglia.SetValue(0, colvent::Nome, theTextTable.Text(14628));
    const int titoli[] = {14900, 14910, 14920, 14930, 14940};
    for (int i = 0; i < 5; ++i)
        griglia.SetValue(0, colvent::Potenza + i, theTextTable.Text(titoli[i]));
    griglia.SetValue(0, colvent::Trasmissione, theTextTable.Text(14950));
    // Column 14 first takes its width for the screen's scale; then every
    // column, 14 included, the width kept in the profile (default 50).
    const int ppi = vista_ ? vista_->PixelPerPollice() : 96;
    griglia.SetColWidth(colvent::Trasmissione, int(30.0 * (ppi > 0 ? ppi : 96) / 96.0));
    for (int c = 0; c <= griglia.colCount(); ++c) {
        const int w = profilo_ ? profilo_->GetProfileInt(kSezioneProfilo, QStringLiteral("C%1").arg(c),
                                                         kLarghezzaStandard)
                               : kLarghezzaStandard;
        griglia.SetColWidth(c, w > 0 ? w : kLarghezzaStandard);
    }
    griglia.SetRowHeight(0, 2 * griglia.defaultRowHeight());
}

void CVentilSelezione::SalvaLarghezze() const {
    if (!profilo_) return;
    ProfileWriteBatch batch(*profilo_);
    for (int c = 0; c <= griglia.colCount(); ++c)
        profilo_->WriteProfileInt(kSezioneProfilo, QStringLiteral("C%1").arg(c), griglia.colWidth(c));
}

int CVentilSelezione::RiempiGriglia() {
    CVentMandata& s = sezione_;
    COffer* o = s.Offerta;
    const int k = s.GetValoreAccessorio(opzvent::GenereVentilatore);
    const int m = s.ditta;
    const bool plug = k == opzvent::PlugFan;
    const bool linea2 = GetLineaProdotto() == 2;
    const int zwall = ZWallScelto();
    const bool fanWall = plug && m == 3 && zwall != 1;
    const int serie = SerieScelta();
    const int pale = IndicePale(k);
    const double portata = o ? double(o->GetPortata(s.Posizione)) : 0.0;
    const bool caricamento = o && o->InCaricamento;
    // The fan the unit stored, before the rows below overwrite the working data.
    const QString designazioneSalvata = s.datiFunzionamento.Designazione().trimmed();
    const QString nomeSalvato =
        QString(s.datiFunzionamento.NomVent() + s.datiFunzionamento.TelStd()).trimmed();

    // Each record's speed and size stand in the working data while its
    // mounting data and fit are read; afterwards the section's own fan
    // comes back, so that a fill that takes no row leaves no other fan's
    // figures under the section's designation.
    const infoFunzionamento datiSezione = s.datiFunzionamento;

    if (griglia.rowCount() > 0) griglia.RemoveRows(1, griglia.rowCount());
    grigliaRiempita = false;

    std::vector<RigaRisultato> righe;
    for (int i = 0; i < int(risultati.size()); ++i) {
        if (!risultati[size_t(i)]) continue;
        infoFunzionamento& R = *risultati[size_t(i)];
        const int D = R.Diametro();
        // 1. A fan wall of the second maker needs a layout for this fan.
        CVentMandata::LayoutFanWall layout;
        if (fanWall) {
            layout = s.CalcolaFanWall(s.ZWALL, D, R);
            if (layout.righe <= 0 || layout.colonne <= 0) continue;
        }
        // 2. and 3. The mounting data and the default outlet heights.
        s.datiFunzionamento.SetNFunzi(R.NFunzi());
        LoadInfoVentilatore(D, true);
        s.quotaBoccaAlta = int(D * 1.84);
        s.quotaBocca = int(D * 1.69);
        // 4. to 6. The drawing and the outlet area.
        std::vector<Quota> quote;
        bool disegnoValido = false;
        double area = 0;
        if (m == 0 && !plug) {
            disegnoValido = disegno(R.Designazione(), false, quote);
            if (disegnoValido)
                for (const Quota& q : quote) {
                    if (q.nome == QLatin1String("a"))
                        s.quotaBoccaAlta = int(q.valore);
                    else if (q.nome == QLatin1String("b"))
                        s.quotaBocca = int(q.valore);
                    else if (q.nome == QLatin1String("f")) {
                        s.quotaBocca += int(q.valore);
                        break;
                    }
                }
            if (const BoccaVentilatore* b = BoccaDi(D)) area = double(b->A) * b->B / 1e6;
        } else if (m == 0) {
            disegnoValido = disegno(R.Designazione(), true, quote);
            s.quotaBocca = quotaBoccaPlug(D);
            area = 3.1415 * 0.25 * double(D) * D / 1e6;
        } else {
            area = 3.1415 * 0.25 * double(D) * D / 1e6;
        }
        // 7. The outlet velocity (no outlet: 0, never an infinity).
        const double v0 = area > 0 ? portata / 3600.0 / area : 0.0;
        double v = v0;
        if (!linea2) {
            if (s.varianteB) v = v0 / 2;
            if (s.numDoppio == 1 || s.numDoppio == 2) v = v0 * s.percVentilatore / 100.0;
        } else if (const VentModelInfo* st = VentilatoreStandard(R); st && st->NUMFAN != 1) {
            v = v0 / 2;
        }
        if (fanWall && s.ZWALL > 0) v /= s.ZWALL;
        v = finito(v);
        // 8. Sizes.
        s.altezzaBocca = int(D * 1.2);
        s.motore.altezzaSlitta = 60;
        double S = D * 1.4 + D * 1.275;
        if (plug) S = D * 1.8;
        if (fanWall) S = layout.agMin * D * layout.colonne;
        s.datiFunzionamento.SetDiametro(D);
        // 9. The velocity limits of the series.
        double velMin = 0, velMax = 0, velConsigliata = 0;
        if (const infoCfgLimitiVelVent* l = limitiVelocita(pale, m, serie)) {
            velMin = portata <= 1000 ? l->VELMIN_INF_1000 : l->VELMIN;
            velMax = l->VELMAX;
            velConsigliata = l->VELCONSIGLIATA;
        }
        // 10. Acceptance.
        if (!linea2) {
            const bool doppio = s.numDoppio >= 0 && s.numDoppio <= 2;
            const double base = o ? double(o->GetBase1(s.Posizione)) : 0.0;
            if (!doppio || !(base + 160 > S)) continue;
            if (s.GetPercentualeExtra() < 1) continue;
            if (!(R.NFunzi() < 6000 && R.NFunzi() < R.GiriMassimi())) continue;
            // A fan without an outlet has no velocity within any limits.
            if (!(area > 0) || !(velMin <= v && v <= velMax)) continue;
        }
        // 11. The row.
        RigaRisultato riga;
        auto& c = riga.celle;
        c[colvent::Scelta] = QStringLiteral("0");
        c[colvent::Nome] = GetTestoModello(R);
        c[colvent::Potenza] = c2(R.kwfunz());
        c[colvent::Giri] = QString::number(R.NFunzi());
        c[colvent::Pressione] = QString::number(std::llround(finito(R.ptotfu())));
        const bool ultima = o && s.Posizione == o->GetNumSezioni() - 1;
        c[colvent::Suono] =
            QString::asprintf("%.1f", finito(!plug && ultima ? R.dcaFun() : R.LivelloMostrato()));
        riga.rendimento = RoundTo(finito(plug ? R.RendimentoPlug() : R.Etafun()), 2);
        c[colvent::Rendimento] = QLocale().toString(riga.rendimento, 'f', 2);
        c[colvent::Indice] = QString::number(i);
        c[colvent::Prezzo] = QStringLiteral("0");
        const QString nome = R.NomVent();
        const bool prima =
            m != 0 || nome.contains(QLatin1String("THLZ")) || nome.contains(QLatin1String("TLZ"));
        c[colvent::Trasmissione] = theTextTable.Text(prima ? 14120 : 14090);
        riga.trasmissione = prima ? 1 : 0;
        c[colvent::TrasmissioneCodice] = QString::number(riga.trasmissione);
        if (m != 3) {
            if (plug) c[colvent::QuotaBocca] = QString::number(s.quotaBocca);
            if (m == 0 && disegnoValido) {
                const QString famiglia = R.Famiglia().trimmed();
                const bool famigliaD = famiglia == QLatin1String("NPL") || famiglia == QLatin1String("PTE") ||
                                       famiglia == QLatin1String("NPA");
                const bool varianteX = s.GetValoreAccessorio(opzvent::VarianteDoppio) == 508;
                for (const Quota& q : quote) {
                    const QString t = mm(q.valore);
                    const QString& n = q.nome;
                    const auto e = [&n](const char* x) { return n == QLatin1String(x); };
                    if (e("a") || (plug && famigliaD && e("D"))) c[colvent::QuotaBoccaAlta] = t;
                    if (e("b") || (plug && e("A"))) c[colvent::QuotaBocca] = t;
                    if (e("e")) c[colvent::AltezzaBocca] = t;
                    if (e("f")) c[colvent::ProfonditaBocca] = t;
                    if (e("k") || (plug && e("K"))) c[colvent::LarghezzaBocca] = t;
                    if (e("o") || (plug && e("C"))) c[colvent::LarghezzaVent] = t;
                    if (e("q1")) c[colvent::OffsetBocca] = t;
                    if (e("g")) c[colvent::QuotaG] = t;
                    if (e("j")) c[colvent::QuotaJ] = t;
                    if (e("c")) c[colvent::QuotaC] = t;
                    if (e("x") && varianteX) c[colvent::FiguraX] = t;
                    const bool albero =
                        e("Dd") || e("dd") || e("d-d") || n == QString::fromUtf8("ød") || e("od");
                    if (albero)
                        c[colvent::DiametroAlbero] = t;
                    else if (plug && e("P"))
                        c[colvent::QuotaP] = t;
                    else if (plug && e("p"))
                        c[colvent::Quotap] = t;
                    if (plug && e("B")) c[colvent::QuotaB] = t;
                }
            }
            riga.coloreNome = m == 0 && !disegnoValido ? kRosso : kRossoScuro;
            if (v > velConsigliata) riga.coloreNome = kArancio;
        } else {
            // The second maker's installation length, height and width.
            c[colvent::QuotaBoccaAlta] = mm(R.LunghezzaInstallazione());
            c[colvent::QuotaBocca] = mm(R.AltezzaInstallazione());
            c[colvent::LarghezzaBocca] = mm(R.LarghezzaInstallazione());
            c[colvent::AltezzaBocca] = mm(R.AltezzaInstallazione());
        }
        riga.velocita = RoundTo(v, 2);
        riga.consigliata = RoundTo(finito(velConsigliata), 2);
        c[colvent::Velocita] = c2(riga.velocita);
        c[colvent::VelocitaConsigliata] = c2(riga.consigliata);
        int tipo = k;
        if (k == opzvent::Housed146 || k == opzvent::Housed147)
            tipo = nome.contains(QLatin1String("TLZ")) || nome.contains(QLatin1String("TLB"))
                       ? opzvent::Housed146
                       : opzvent::Housed147;
        c[colvent::CodiceGenere] = QString::number(tipo);
        // 12. Weight.
        int peso = 0;
        if (m != 0) {
            const double kg = finito(R.PesoZA());
            peso = std::fabs(kg) < 1e9 ? int(std::trunc(kg)) : 0;
        } else if (!plug) {
            peso = pesoConfigurazione(R.Designazione());
        }
        c[colvent::Peso] = QString::number(peso);
        righe.push_back(std::move(riga));
    }

    s.datiFunzionamento = datiSezione;

    // 2. Sorted by the efficiency shown, then by the drive code, both highest first.
    grigliaRiempita = true;
    std::stable_sort(righe.begin(), righe.end(), [](const RigaRisultato& a, const RigaRisultato& b) {
        if (a.rendimento != b.rendimento) return a.rendimento > b.rendimento;
        return a.trasmissione > b.trasmissione;
    });
    const int n = int(righe.size());
    griglia.SetRowCount(n);
    grid::CellStyle casella;
    casella.control = grid::kControlCheckBox;
    casella.checkedValue = QStringLiteral("1");
    casella.uncheckedValue = QStringLiteral("0");
    for (int r = 1; r <= n; ++r) {
        const RigaRisultato& riga = righe[size_t(r - 1)];
        for (const auto& [col, testo] : riga.celle)
            griglia.SetValue(r, col, testo);
        griglia.SetStyle(r, colvent::Scelta, casella);
        grid::CellStyle nomeStile;
        nomeStile.fontWeight = 700;
        nomeStile.textColor = riga.coloreNome;
        griglia.SetStyle(r, colvent::Nome, nomeStile);
    }

    if (n > 0) {
        // 3. The row to take: while the unit loads, its stored fan (by its
        // designation first, by its row number else); otherwise the
        // remembered row, or the first.
        int a = s.rigaselezionata;
        bool scegli = true;
        if (caricamento) {
            if (a == -1) {
                scegli = false;
            } else {
                for (int r = 1; r <= n; ++r) {
                    const int idx = int(ValoreGriglia(r, colvent::Indice));
                    if (idx < 0 || idx >= int(risultati.size()) || !risultati[size_t(idx)]) continue;
                    const infoFunzionamento& R = *risultati[size_t(idx)];
                    // The second maker's article may come in more than one
                    // motor technology: its name and technology must match too.
                    const bool uguale =
                        !designazioneSalvata.isEmpty() && R.Designazione().trimmed() == designazioneSalvata &&
                        (m != 3 || QString(R.NomVent() + R.TelStd()).trimmed() == nomeSalvato);
                    if (uguale) {
                        a = r;
                        break;
                    }
                }
                if (a < 1) a = 1;
            }
        } else if (a < 1 || n < a) {
            s.rigaselezionata = 1;
            a = 1;
        }
        // 4. Rows above the recommended velocity (a unit loading without a
        // stored fan stops before).
        grid::CellStyle fuori;
        fuori.fontWeight = 700;
        fuori.textColor = caricamento ? kRosso : kArancio;
        // 5. Take the row's fan.
        if (scegli) {
            for (int r = 1; r <= n; ++r)
                if (righe[size_t(r - 1)].velocita > righe[size_t(r - 1)].consigliata)
                    griglia.SetStyleRange(r, 1, r, griglia.colCount(), fuori);
            const int b = n < a ? 1 : a;
            griglia.SetValue(b, colvent::Scelta, QStringLiteral("1"));
            OnSceltaVentilatore(int(ValoreGriglia(b, colvent::Indice)), b);
        }
    } else {
        // 6. No row.
        s.rigaselezionata = -1;
    }
    if (vista_) vista_->RidisegnaGriglia();
    return 1;
}

void CVentilSelezione::SvuotaRisultati() {
    risultati.clear();
    motori.clear();
}

} // namespace zan
