// The belt drive of a belt-driven fan: product line 1 designs it from the
// pulley, motor-pulley and belt tables, product line 2 reads a ready drive
// from its drives table. The result lands in the fan's belt-drive fields.
#include "sections/fans/VentTrasmissione.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

constexpr int kNessunaTrasmissione = 103036;
constexpr int kAvvisoPressione = 30140, kAvvisoVelocitaBassa = 102760, kAvvisoVelocitaAlta = 102770;
// The deviation of the drive ratio a drive may have, %.
constexpr double kScartoMin = -4.0, kScartoMax = 3.0;
// The first-pulley candidates tried before the search gives up.
constexpr int kMaxCandidati = 7;

// One row of PULEGGE (columns 1 to 8).
struct Puleggia {
    int id = 0;
    int diametro = 0, diametro1 = 0, gole = 0;
    QString tipo, codice, bussola;
    double peso = 0;
};

Puleggia leggiPuleggia(const CPrezzi& rs) {
    Puleggia p;
    p.id = rs.GetLong(1);
    p.diametro = rs.GetShort(2);
    p.diametro1 = rs.GetShort(3);
    p.gole = rs.GetShort(4);
    p.tipo = rs.GetString(5).trimmed();
    p.codice = rs.GetString(6).trimmed();
    p.bussola = rs.GetString(7).trimmed();
    p.peso = rs.GetDouble(8);
    if (!std::isfinite(p.peso)) p.peso = 0;
    return p;
}

bool trovaPuleggia(int id, Puleggia& out) {
    CPrezzi rs;
    if (!rs.Open(QStringLiteral("SELECT * FROM [PULEGGE] WHERE IDPULEGGIA = ?"), 0, {id}) || !rs.HasRow())
        return false;
    out = leggiPuleggia(rs);
    return true;
}

// The weight of a price row of the product line, when the list knows the code.
bool pesoListino(COffer* offerta, const QString& codice, double& peso) {
    if (!offerta || codice.isEmpty() || !offerta->FindPrezzoCodice(codice)) return false;
    const double p = offerta->PrezzoCodice.peso;
    peso = std::isfinite(p) ? p : 0.0;
    return true;
}

// The four characters after the first "_" of a text.
QString bussolaDaTesto(const QString& testo) {
    const int at = int(testo.indexOf(QLatin1Char('_')));
    return at < 0 ? QString() : testo.mid(at + 1, 4);
}

} // namespace

double AlesaggioMassimoBussola(const QString& bussola) {
    static const std::pair<const char*, double> tabella[] = {
        {"1108", 28}, {"1210", 32}, {"1215", 32}, {"1310", 35}, {"1610", 42},
        {"1615", 42}, {"2012", 50}, {"2517", 65}, {"3020", 75}, {"3535", 90},
    };
    for (const auto& [codice, alesaggio] : tabella)
        if (bussola == QLatin1String(codice)) return alesaggio;
    return -1;
}

bool BussolaAmmessa(const QString& bussola, double albero) {
    const double massimo = AlesaggioMassimoBussola(bussola);
    return massimo < 0 || !(albero > massimo);
}

double ScartoRapporto(double rapporto, double diametroSecondo, double diametroRiferimento, bool fisse) {
    if (!(diametroRiferimento > 0) || !(diametroSecondo > 0)) return 1e9;
    double q = diametroSecondo / diametroRiferimento;
    if (q < 1 && fisse) q = 1 / q;
    return (rapporto / q - 1) * 100;
}

bool ScartoAmmesso(double scarto) {
    // A deviation that is one of the limits in decimal passes, whatever the
    // last bit of its binary value.
    constexpr double eps = 1e-9;
    return scarto >= kScartoMin - eps && scarto <= kScartoMax + eps;
}

double CVentMandata::InterasseTrasmissione(int disposizione) const {
    const double w = motore.larghezzaSlitta * 0.5, a = motore.accostamentoSlitta;
    const double sMot = double(motore.altezzaSlitta) + altezzaBasamento + motore.grandezzaMotore;
    const bool accanto = motoreAffiancato != 0;
    double V = 0, H = 0;
    switch (disposizione) {
    case 148:
        V = quotaRiferimentoAlta - sMot;
        H = accanto ? quotaRiferimento - w - a : w + quotaRiferimento - a;
        break;
    case 149:
        V = quotaRiferimento - sMot;
        H = accanto ? quotaBoccaAlta - quotaRiferimentoAlta - w - a : w + quotaRiferimentoAlta - a;
        break;
    case 150:
        V = quotaBocca - quotaRiferimento - sMot;
        H = accanto ? quotaBoccaAlta - quotaRiferimentoAlta - w - a : w + quotaRiferimentoAlta - a;
        break;
    case 176:
        V = quotaBoccaAlta - quotaRiferimentoAlta - sMot;
        H = accanto ? quotaRiferimento - w - a : w + quotaRiferimento - a;
        break;
    default:
        return 0;
    }
    const double c = std::sqrt(V * V + H * H);
    return std::isfinite(c) ? c : 0.0;
}

int LunghezzaCinghia(int d1, int d2, double interasse) {
    if (!(interasse > 0) || !std::isfinite(interasse)) return 0;
    const double diff = double(d1) - double(d2);
    const double l = (d1 + d2) * 1.57 + 2 * interasse + diff * diff / (4 * interasse);
    return std::isfinite(l) && l < 1e9 ? int(l) : 0;
}

void CVentMandata::AzzeraTrasmissione() {
    diamPulMot = diamPulVent = 0;
    numCinghie = golePulVent = 0;
    descrPulMot.clear();
    descrPulVent.clear();
    bussolaMot.clear();
    bussolaVent.clear();
    codPulMot.clear();
    codPulVent.clear();
    puleggeInvertite = 0;
    pesoPulMot = pesoPulVent = 0;
    codCinghia.clear();
    pesoCinghia = 0;
    motoreAffiancato = 0;
}

void CVentMandata::AvvisaVista(int wParam, int lParam) {
    avvisoTrasmissione.wParam = wParam;
    avvisoTrasmissione.lParam = lParam;
    ++avvisoTrasmissione.conteggio;
}

bool CVentMandata::SelezionaTrasmissione() {
    AzzeraTrasmissione();
    if (IsPlugFan()) return true;
    SetIdMessaggio(0);
    if (!motore.HasMotore()) {
        SetIdMessaggio(kNessunaTrasmissione);
        return false;
    }
    if (motore.kw == 0 && motore.kw1 == 0) return false;
    return GetLineaProdotto() == 2 ? trasmissioneLinea2() : trasmissioneLinea1();
}

bool CVentMandata::trasmissioneLinea2() {
    const auto fallita = [this] {
        AzzeraTrasmissione();
        SetIdMessaggio(kNessunaTrasmissione);
        motore.IdMotore = -1;
        return false;
    };
    const int disposizione = GetValoreAccessorio(opzvent::Disposizione);
    const int verticale = (disposizione == 149 || disposizione == 150) ? 1 : 0;
    const int macchina = Offerta ? Offerta->GetNumeroMacchina(99) : -1;
    CPrezzi rs;
    if (!rs.Open(QStringLiteral("SELECT * FROM [TRASMISSIONI] WHERE GRANDEZZA = ? and DIAMETRO = ? and "
                                "POTMOTORE = ? and POLIMOTORE = ? AND GIRIMAX >= ? and VERTICALE = ? "
                                "ORDER BY GIRIMAX"),
                 0,
                 {macchina, datiFunzionamento.Diametro(), RoundTo(motore.kw, 2),
                  motore.poli.trimmed().toInt(), datiFunzionamento.NFunzi(), verticale}) ||
        !rs.HasRow())
        return fallita();
    const int idPrima = rs.GetLong(9), idSeconda = rs.GetLong(11);
    bussolaMot = bussolaDaTesto(rs.GetString(10));
    bussolaVent = bussolaDaTesto(rs.GetString(12));
    codCinghia = rs.GetString(13).trimmed();
    if (!pesoListino(Offerta, codCinghia, pesoCinghia)) pesoCinghia = 0;
    Puleggia prima, seconda;
    if (!trovaPuleggia(idPrima, prima) || !trovaPuleggia(idSeconda, seconda)) return fallita();
    descrPulMot = codPulMot = prima.codice;
    numCinghie = prima.gole;
    diamPulMot = prima.diametro;
    pesoPulMot = prima.peso;
    descrPulVent = codPulVent = seconda.codice;
    golePulVent = seconda.gole;
    diamPulVent = seconda.diametro;
    pesoPulVent = seconda.peso;
    pesoListino(Offerta, codPulMot + QStringLiteral("_MOT"), pesoPulMot);
    pesoListino(Offerta, codPulVent + QStringLiteral("_VENT"), pesoPulVent);
    return true;
}

bool CVentMandata::trasmissioneLinea1() {
    const auto fallita = [this](bool messaggio) {
        motore.IdMotore = -1;
        SetIdMessaggio(kNessunaTrasmissione);
        if (messaggio) AvvisaVista(0, 1);
        return false;
    };
    const double nf = datiFunzionamento.NFunzi(), nm = motore.giri;
    // A speed of 0 leaves no ratio to design for.
    if (!(nf > 0) || !(nm > 0)) return fallita(true);
    const int tipoPuleggia = GetValoreAccessorio(124);
    const bool fisse = tipoPuleggia == 321;
    const int motori = GetValoreAccessorio(opzvent::MotoriPerVentilatore);

    // 1. The ratio, 1 or more.
    double r = nf / nm;
    if (r < 1) r = 1 / r;

    // 2. The advised motor pulley for the power and the motor kind.
    int idInizio = -1;
    {
        CPrezzi rs;
        if (!rs.Open(QStringLiteral("SELECT * FROM [PULEGGEPERMOTORE] WHERE POTENZA >= ? ORDER BY POTENZA"),
                     0, {RoundTo(motore.kw, 2)}))
            return fallita(true);
        const double potenza = std::max(motore.kw, motore.kw1);
        bool trovata = false;
        for (bool riga = rs.HasRow(); riga; riga = rs.MoveNext() == db::kOk && rs.HasRow()) {
            if (rs.GetDouble(1) >= potenza) {
                trovata = true;
                break;
            }
        }
        if (!trovata) return fallita(true);
        const int tipo = motore.tipo;
        if (tipo < 0 || tipo > 5) return fallita(true);
        const int colonna = tipo == 5 ? (fisse ? 12 : 13) : (fisse ? 2 + tipo : 7 + tipo);
        idInizio = rs.GetLong(colonna);
        if (idInizio <= 0) return fallita(true);
    }

    // 3. Its belt section and grooves.
    Puleggia inizio;
    if (!trovaPuleggia(idInizio, inizio)) return fallita(true);
    int gole = inizio.gole;
    if (nf > nm && fisse && motori == 580) gole *= 2;

    // 4. The first-pulley candidates, each with the smallest second pulley
    // that gives the ratio, its deviation and the two bushes.
    const bool invertite = nf > nm && fisse;
    const double alberoPrima = invertite ? diamAlberoVent : motore.diamAlberoMotore;
    const double alberoSeconda = invertite ? motore.diamAlberoMotore : diamAlberoVent;
    CPrezzi candidati;
    if (!candidati.Open(QStringLiteral("SELECT * FROM [PULEGGE] WHERE TIPOPUL = ? AND IDPULEGGIA >= ? AND "
                                       "TIPO = ? AND GOLE = ? ORDER BY IDPULEGGIA, TIPO, GOLE, DIAMETRO"),
                        0, {tipoPuleggia == 322 ? 2 : 1, idInizio, inizio.tipo, gole}))
        return fallita(false);
    Puleggia prima, seconda;
    bool trovata = false;
    int provati = 0;
    for (bool riga = candidati.HasRow(); riga && provati < kMaxCandidati && !trovata;
         riga = candidati.MoveNext() == db::kOk && candidati.HasRow(), ++provati) {
        const Puleggia c = leggiPuleggia(candidati);
        pesoPulMot = c.peso;
        double rapporto = r, dMin = 0, dRif = 0;
        if (fisse) {
            const double dLavoro = (c.diametro1 != 0 && 1.2 * nm > nf) ? c.diametro1 : c.diametro;
            dMin = std::max({double(c.diametro), double(c.diametro1), dLavoro * r * 0.97});
            dRif = c.diametro;
        } else {
            rapporto = nm / nf;
            dRif = double((c.diametro + c.diametro1) / 2);
            dMin = dRif * rapporto * 0.97;
        }
        double k = 1;
        if (motori == 580) k = nf > nm ? 0.5 : 2;
        const int goleSeconda = int(c.gole * k);
        CPrezzi rs;
        if (!rs.Open(QStringLiteral("SELECT * FROM [PULEGGE] WHERE TIPOPUL = 1 AND DIAMETRO >= ? AND "
                                    "DIAMETRO1 = 0 AND GOLE = ? AND TIPO = ? ORDER BY DIAMETRO"),
                     0, {int(dMin), goleSeconda, c.tipo}))
            continue;
        bool conSeconda = false;
        Puleggia s;
        for (bool r2 = rs.HasRow(); r2; r2 = rs.MoveNext() == db::kOk && rs.HasRow()) {
            s = leggiPuleggia(rs);
            if (s.diametro >= dMin && s.gole == goleSeconda) {
                conSeconda = true;
                break;
            }
        }
        if (!conSeconda) continue;
        if (!ScartoAmmesso(ScartoRapporto(rapporto, s.diametro, dRif, fisse))) continue;
        if (!BussolaAmmessa(c.bussola, alberoPrima) || !BussolaAmmessa(s.bussola, alberoSeconda)) continue;
        prima = c;
        seconda = s;
        trovata = true;
    }
    if (!trovata) return fallita(false);

    // 5. The drive.
    puleggeInvertite = invertite ? 1 : 0;
    descrPulMot = codPulMot = prima.codice;
    numCinghie = prima.gole;
    diamPulMot = prima.diametro;
    bussolaMot = prima.bussola;
    descrPulVent = codPulVent = seconda.codice;
    golePulVent = seconda.gole;
    diamPulVent = seconda.diametro;
    bussolaVent = seconda.bussola;
    pesoPulVent = seconda.peso;
    pesoListino(Offerta, codPulMot, pesoPulMot);
    pesoListino(Offerta, codPulVent, pesoPulVent);

    // 6. and 7. The in-line length and whether the motor goes beside the fan.
    const int disposizione = GetValoreAccessorio(opzvent::Disposizione);
    int inLinea = 0;
    if (disposizione == 148 || disposizione == 176)
        inLinea = int((quotaBocca + 50) + quotaSerranda + motore.larghezzaSlitta);
    else if (disposizione == 149 || disposizione == 150)
        inLinea = motore.larghezzaSlitta + 130 + quotaBoccaAlta;
    Lunghezza = inLinea;
    const int profilo = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
    const int limite = (Offerta && Offerta->TIPOTRASPORTO == 1 ? 2400 : 2000) - 2 * profilo;
    motoreAffiancato = (inLinea > limite || motori == 579 || motori == 580) ? 1 : 0;

    // 8. to 11. The centre distance, the belt length and the belt.
    const double C = InterasseTrasmissione(disposizione);
    const int lb = LunghezzaCinghia(diamPulMot, diamPulVent, C);
    {
        CPrezzi rs;
        if (!rs.Open(QStringLiteral("SELECT CODICE FROM [CINGHIE] WHERE TIPO = ? AND LUNGHEZZA > ? ORDER BY "
                                    "LUNGHEZZA"),
                     0, {prima.tipo, lb}) ||
            !rs.HasRow())
            return fallita(false);
        codCinghia = rs.GetString(1).trimmed();
    }
    if (!pesoListino(Offerta, codCinghia, pesoCinghia)) pesoCinghia = 0;

    // 12. The warnings: the info text holds those that apply, in this order.
    const bool pressione =
        pressioneTotale >= 1000 && GetValoreAccessorio(opzvent::GenereVentilatore) == opzvent::Housed146;
    const bool lenta = nf < 600 && motore.tipo != 2;
    const bool veloce = nf > datiFunzionamento.GiriMassimi();
    if (!pressione && !lenta && !veloce) {
        SetIdMessaggio(0);
        AvvisaVista(0, 0);
    } else {
        const auto testo = [](bool vale, int id) { return vale ? theTextTable.Text(id) : QString(); };
        SetTestoInfo(testo(pressione, kAvvisoPressione) + testo(lenta, kAvvisoVelocitaBassa) +
                     testo(veloce, kAvvisoVelocitaAlta));
        AvvisaVista(1, 0);
    }
    return true;
}

} // namespace zan
