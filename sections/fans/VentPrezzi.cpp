// The fan section's price items and bill-of-materials elements, and its
// figures in the production spreadsheet.
#include "sections/fans/VentPrezzi.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/office/Worksheet.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

// Bill-of-materials kinds of the fan element.
constexpr int kDiBaPlugFan = 112, kDiBaPlugFanZiehl = 106, kDiBaCinghie = 107;
// The description of the base-frame element.
constexpr int kDescrBasamento = 80060;

// Keeps numDoppio and lowers it to at most 1 while the prices are built.
class DoppioLimitato {
public:
    explicit DoppioLimitato(int& numDoppio) : valore_(numDoppio), salvato_(numDoppio) {
        if (valore_ > 1) valore_ = 1;
    }
    ~DoppioLimitato() { valore_ = salvato_; }
    DoppioLimitato(const DoppioLimitato&) = delete;
    DoppioLimitato& operator=(const DoppioLimitato&) = delete;

private:
    int& valore_;
    int salvato_;
};

} // namespace

double ScontoMotore(int dittaMotore, const std::array<double, 18>& sconti) {
    double d = 0;
    switch (dittaMotore) {
    case 1:
        d = sconti[0];
        break;
    case 2:
    case 5:
        d = sconti[1];
        break;
    case 3:
        d = sconti[2];
        break;
    default:
        break;
    }
    // A rate outside 0 to 1 would make the list price infinite or negative.
    return std::isfinite(d) && d >= 0 && d < 1 ? d : 0.0;
}

int PosizioneDiametro(int diametro) {
    static constexpr int serie[] = {160, 180, 200, 225, 250, 280, 315, 355, 400,
                                    450, 500, 560, 630, 710, 800, 900, 1000};
    for (int i = 0; i < int(std::size(serie)); ++i)
        if (serie[i] == diametro) return i + 1;
    return 50;
}

double CVentMandata::ScontoMotoreSezione() const {
    return ScontoMotore(motore.dittamotore, theTabelleAvvio().Sconti());
}

QString CVentMandata::GetTokenSerie() const {
    const QString famiglia = datiFunzionamento.Famiglia().trimmed();
    switch (GetValoreAccessorio(opzvent::GenereVentilatore)) {
    case opzvent::Housed146:
        return QStringLiteral("TLZ ");
    case opzvent::Kind437:
        return QStringLiteral("TZAF");
    case opzvent::PlugFan:
        if (ditta != 0) return QStringLiteral("ZIEHL  ");
        if (famiglia == QLatin1String("NPL")) return QStringLiteral("NPL ");
        if (famiglia == QLatin1String("NPA")) return QStringLiteral("NPA ");
        return QStringLiteral("TE  ");
    case opzvent::Housed147:
    case opzvent::Kind481:
        if (famiglia == QLatin1String("NTH") || famiglia == QLatin1String("NTB"))
            return QStringLiteral("NTHZ");
        if (famiglia == QLatin1String("TPF")) return QStringLiteral("THLZ FF");
        if (famiglia == QLatin1String("THB")) return QStringLiteral("THLZ");
        return {};
    default:
        return {};
    }
}

QString CVentMandata::GetChiaveModello() const {
    if (ditta != 0) return datiFunzionamento.CodiceArticolo().trimmed();
    const QString k = QString(datiFunzionamento.NomVent() + datiFunzionamento.TelStd()).trimmed();
    if (tipoVentSel == opzvent::PlugFan)
        return QString::asprintf("%s RD MOT.%.0f", qUtf8Printable(k), FinitoOZero(motore.grandezzaMotore));
    return k;
}

QString CVentMandata::GetDescrizioneVentilatore() const {
    const int o51 = GetValoreAccessorio(opzvent::GenereVentilatore);
    const int o52 = GetValoreAccessorio(opzvent::Disposizione);
    const int o53 = GetValoreAccessorio(53), o54 = GetValoreAccessorio(opzvent::GenereMotore);
    const int o58 = GetValoreAccessorio(58), o60 = GetValoreAccessorio(60);
    const QString modello = datiFunzionamento.Designazione();
    if (o51 != opzvent::PlugFan) {
        const bool porta = o60 == 165;
        const QString i = !porta                       ? QString()
                          : (o52 == 148 || o52 == 176) ? QStringLiteral("I270")
                                                       : QStringLiteral("I180");
        const QString k = !porta       ? QString()
                          : o52 == 148 ? QStringLiteral("K180")
                          : o52 == 176 ? QStringLiteral("K0  ")
                          : o52 == 149 ? QStringLiteral("K270")
                                       : QStringLiteral("KNP");
        const QString dr = o53 == 151 && (o52 == 148 || o52 == 176)   ? QStringLiteral("DR270")
                           : o53 == 151 && (o52 == 149 || o52 == 150) ? QStringLiteral("DR180")
                                                                      : QStringLiteral("     ");
        return QString::asprintf(
            "VENT COMEFRI %s %4d%s %s %s;%s %s  %s  %s %s %s;", qUtf8Printable(GetTokenSerie()),
            datiFunzionamento.Diametro(), qUtf8Printable(datiFunzionamento.TelStd()),
            o51 == 437 ? "FF" : "  ", (o53 == 151 || o54 == 172 || o58 != 162 || porta) ? "SP" : "  ",
            (porta || o53 == 151) ? "RD90" : "    ", qUtf8Printable(i), qUtf8Printable(k),
            o58 == 223 ? "V60" : "   ", qUtf8Printable(dr), o54 == 172 ? "EX" : "  ");
    }
    if (ditta == 3 && SERIEVENTILATORE == 2)
        return QString::asprintf("VENT %s  %s%.2fKW;%s  %s;", qUtf8Printable(datiFunzionamento.NomVent()),
                                 qUtf8Printable(motore.codiceMotore), FinitoOZero(motore.kw),
                                 qUtf8Printable(GetAlimentazione()), qUtf8Printable(modello));
    if (ditta == 3)
        return QString::asprintf("VENT %s  %.2fKW%sPOLI;400/3/50 %s %s  %s;",
                                 qUtf8Printable(datiFunzionamento.NomVent()), FinitoOZero(motore.kw),
                                 qUtf8Printable(motore.poli),
                                 o54 == 172   ? "   "
                                 : o54 == 584 ? "IE3"
                                              : "IE2",
                                 o54 == 172 ? "ATEX" : "    ", qUtf8Printable(modello));
    return QString::asprintf("VENT COM %s %4d %.2fKW%sP%s;MOT ABB %s  400/ 3/50;%s",
                             qUtf8Printable(GetTokenSerie()), datiFunzionamento.Diametro(),
                             FinitoOZero(motore.kw), qUtf8Printable(motore.poli), "", "            ",
                             o54 == 584 ? "IE3" : "");
}

double CVentMandata::pesoUnVentilatore() const {
    return FinitoOZero(pesoVentilatore) + (IsPlugFan() && ditta == 0 ? FinitoOZero(motore.pesoMotore) : 0.0);
}

double CVentMandata::numeroVentilatori(int n) const {
    return ZWALL == 1 ? n : ZWALL;
}

double CVentMandata::GetPesoItems() {
    const double voci = CBaseSect::GetPesoItems();
    // Line 2 has no fan item of its own: the fan kind's option prices the
    // fan, and option items weigh nothing there, so the fan would leave the
    // section lighter than itself. Its weight counts here, once, as the
    // line-1 fan item would carry it, for the fans the price counts.
    if (GetLineaProdotto() != 2 || !IsPesoValido()) return voci;
    return voci + pesoUnVentilatore() * numeroVentilatori(std::min(numDoppio, 1) + 1);
}

void CVentMandata::BuildPrezzi() {
    DoppioLimitato limite(numDoppio);
    const int n = numDoppio + 1;
    Prezzi.clear();
    if (GetLineaProdotto() == 2)
        prezziLinea2(n);
    else
        prezziLinea1(n);
}

QStringList CVentMandata::CodiciTrasmissione(bool linea2) const {
    const QString mot = linea2 ? QStringLiteral("_MOT") : QString();
    const QString vent = linea2 ? QStringLiteral("_VENT") : QString();
    const double foroMot = puleggeInvertite ? diamAlberoVent : motore.diamAlberoMotore;
    const double foroVent = puleggeInvertite ? motore.diamAlberoMotore : diamAlberoVent;
    const auto bussola = [](const QString& b, double foro, const QString& lato) -> QString {
        return QString::asprintf("BUS_%s-%.0f", qUtf8Printable(b), FinitoOZero(foro)) + lato;
    };
    return {codPulMot + mot, bussola(bussolaMot, foroMot, mot), codPulVent + vent,
            bussola(bussolaVent, foroVent, vent), codCinghia};
}

void CVentMandata::quantitaTrasmissione(size_t primo, int n) {
    if (primo + 5 > Prezzi.size()) return;
    const int motori = GetValoreAccessorio(opzvent::MotoriPerVentilatore);
    const int k = (motori == 579 || motori == 580) ? 2 : 1;
    const bool s = puleggeInvertite != 0;
    // Order: motor pulley, its bush, fan pulley, its bush, belts.
    Prezzi[primo + 4].quantita = double(n) * numCinghie * ((motori == 580 && !s) ? k : 1);
    Prezzi[primo + 2].quantita = Prezzi[primo + 3].quantita = double(n) * (s ? k : 1);
    Prezzi[primo + 0].quantita = Prezzi[primo + 1].quantita = double(n) * (s ? 1 : k);
}

void CVentMandata::prezzoMotore(priceInfo& voce, int n, bool cinghie) {
    ScaleCurrency(voce.prezzoUnitario, 1 - ScontoMotoreSezione(), COleCurrency(voce.prezzoUnitario));
    voce.quantita =
        double(n) * (GetValoreAccessorio(opzvent::MotoriPerVentilatore) == opzvent::UnMotore ? 1 : 2);
    if (cinghie) {
        voce.pesoUnitario = FinitoOZero(motore.pesoMotore);
        if (voce.linkDiBa >= 0 && size_t(voce.linkDiBa) < DistintaBase.size())
            DistintaBase[size_t(voce.linkDiBa)].pesoUnitario = voce.pesoUnitario;
    }
}

void CVentMandata::prezziLinea2(int n) {
    const bool cinghie = !IsPlugFan();
    QStringList codici{cinghie ? motore.CodInterno : QStringLiteral("-1")};
    if (cinghie) codici << QStringLiteral("-1") << CodiciTrasmissione(true);
    Prezzi.assign(size_t(codici.size()), priceInfo());
    AddPrezzi(codici, false);
    if (cinghie) quantitaTrasmissione(2, n);
    prezzoMotore(Prezzi[0], n, cinghie);
    if (cinghie) {
        const int motori = GetValoreAccessorio(opzvent::MotoriPerVentilatore);
        Prezzi[1].quantita = double(n) * ((motori == 579 || motori == 580) ? 2 : 1);
    }
}

void CVentMandata::prezziLinea1(int n) {
    {
        CPrezzi rs;
        if (!rs.Open(QStringLiteral("SELECT * FROM [PREZZI VENTILATORI] WHERE DIAMETRO = ?"), 0,
                     {int(diametro)})) {
            priceInfo mancante;
            mancante.prezzoUnitario = COleCurrency::FailedPrice();
            Prezzi.push_back(mancante);
            return;
        }
    }
    const bool plug = IsPlugFan();
    const int o53 = GetValoreAccessorio(53), o54 = GetValoreAccessorio(opzvent::GenereMotore);
    const int o57 = GetValoreAccessorio(opzvent::SerrandaMandata), o58 = GetValoreAccessorio(58);
    const int o60 = GetValoreAccessorio(60), o62 = GetValoreAccessorio(62);
    const int o204 = GetValoreAccessorio(204), o209 = GetValoreAccessorio(opzvent::Gemellare);
    const int o211 = GetValoreAccessorio(211);
    const int motori = GetValoreAccessorio(opzvent::MotoriPerVentilatore);

    // 2. The codes, each remembered by its place.
    QStringList codici;
    const auto aggiungi = [&codici](const QString& c) {
        codici << c;
        return codici.size() - 1;
    };
    const QString chiave = GetChiaveModello();
    const QString al = o57 == 447 ? QStringLiteral("AL") : QString();
    const int M = aggiungi(plug ? QStringLiteral("-1") : motore.CodInterno);
    int S = -1, D1 = -1, B = -1, V = -1, R = -1, P = -1, T = -1, X = -1, I1 = -1, I2 = -1, D2 = -1, A = -1;
    if (!plug) {
        const bool inox = Offerta && (Offerta->ESECUZIONE == 1 || Offerta->Viteria == 3);
        S = aggiungi(motore.codiceSlitta + (inox ? QStringLiteral("-IX") : QStringLiteral("-ZN")));
    }
    // The outlet damper is read for the fan's diameter here: the texts and
    // the module drawing take it from this price build.
    if (o57 != opzvent::NessunaSerranda && LoadSerrandaPremente(diametro) && serrandaPremente.NSERR > 0)
        D1 = aggiungi(QStringLiteral("S") + serrandaPremente.testo + al);
    if (!plug) {
        B = codici.size();
        codici << CodiciTrasmissione(false);
    }
    if (o58 == 223) V = aggiungi(QStringLiteral("VERN") + chiave);
    if (o53 == 151) R = aggiungi(QStringLiteral("REG") + chiave);
    if (o60 == 165) {
        P = aggiungi(QStringLiteral("PORT") + chiave);
        T = aggiungi(QStringLiteral("TAP") + chiave);
    }
    if (o54 == 172 && ditta != 3) X = aggiungi(QStringLiteral("ATEX") + chiave);
    if (o204 != 565) I1 = aggiungi(inverter.CodiceInverter);
    if (o211 != 600 && o204 != 673) I2 = aggiungi(sezionatore.CodiceInverter);
    if (o209 == 581 && Serranda.NSERR > 0) D2 = aggiungi(QStringLiteral("S") + Serranda.testo + al);
    if (o62 == 170) A = aggiungi(QStringLiteral("ACC07"));

    // 3. and 4. Priced from the list; the lining by its area.
    Prezzi.assign(size_t(codici.size()), priceInfo());
    AddPrezzi(codici, false);
    const auto voce = [this](int i) -> priceInfo* { return i >= 0 ? &Prezzi[size_t(i)] : nullptr; };
    if (A >= 0) {
        const double area = FinitoOZero(2 * GetAreaLaterale() +
                                        (Offerta ? double(Offerta->GetBase(Posizione)) *
                                                       double(Offerta->GetAltezza(Posizione)) / 1000000.0
                                                 : 0.0));
        voce(A)->quantita = area;
    }
    if (B >= 0) quantitaTrasmissione(size_t(B), n);

    // 5. and 6. The fan itself and its element.
    {
        priceInfo ventilatore;
        ventilatore.SetPrezzo(prezzoVentilatore);
        ventilatore.quantita = numeroVentilatori(n);
        ventilatore.pesoUnitario = pesoUnVentilatore();
        Prezzi.push_back(ventilatore);
        AddElemDistBaseDaPrezzo(GetDescrizioneVentilatore(), QString(), int(Prezzi.back().quantita),
                                Prezzi.back().pesoUnitario);
        DistintaBase.back().tipoPrezzo = !plug ? kDiBaCinghie : ditta == 3 ? kDiBaPlugFanZiehl : kDiBaPlugFan;
    }
    const size_t elementoVentilatore = DistintaBase.size() - 1;

    // 7. The fan's accessories are part of its element.
    for (const int i : {V, R, P, T, X}) {
        if (i < 0) continue;
        DistintaBase[elementoVentilatore].prezzoUnitario += voce(i)->prezzoUnitario;
        voce(i)->quantita = n;
    }
    if (X >= 0) DistintaBase[elementoVentilatore].descrizione += QStringLiteral(" AFL");

    // 8. and 9. Inverters, isolator switches, motor and slide base.
    const int numeroMotori = (ZWALL != 1 ? ZWALL : n) * (motori == opzvent::UnMotore ? 1 : 2);
    if (I1 >= 0) voce(I1)->quantita = numeroMotori;
    if (I2 >= 0) voce(I2)->quantita = numeroMotori;
    prezzoMotore(*voce(M), n, !plug);
    if (S >= 0) voce(S)->quantita = double(n) * ((motori == 579 || motori == 580) ? 2 : 1);

    // 10. The dampers: their count, and the damper's total price.
    if (D1 >= 0) {
        voce(D1)->quantita = serrandaPremente.NSERR;
        prezzoSerrandaPremente = voce(D1)->prezzoUnitario * serrandaPremente.NSERR;
    }
    if (D2 >= 0) {
        voce(D2)->quantita = Serranda.NSERR;
        prezzoSerrandaSezione = voce(D2)->prezzoUnitario * Serranda.NSERR;
    }

    // 11. and 12. The base frame and the casing accessories.
    if (!codTelaio.isEmpty()) prezzoBasamento(n);
    CalcLamierati();
    priceInfo accessori;
    accessori.SetPrezzo(Offerta ? GetPrezzoAccessori(Offerta->Viteria) : COleCurrency::FailedPrice());
    accessori.quantita = 1;
    Prezzi.push_back(accessori);
}

void CVentMandata::BuildPrezziPorte() {
    CalcLamierati();
    CBaseSectGrid::BuildPrezziPorte();
}

double CVentMandata::GetMetriBasamento() {
    const int L = GetLunghezza();
    if (IsPlugFan()) return 2.0 * (L - 20) / 1000.0;
    double rotaie = 2.0 * L - 20;
    if (numSupporti > 4) rotaie += L - 10;
    double F = 0;
    if (motoreAffiancato) {
        F = 2.0 * (larghezzaVentilatore + GetSporgenzaMotore(99));
    } else {
        const int b = altezzaBasamento / 2;
        const int o52 = GetValoreAccessorio(opzvent::Disposizione);
        const double y =
            (o52 == 149 || o52 == 150) ? 2.0 * (L - 80 - b) : 2.0 * (L - profonditaBocca - quotaSerranda - b);
        F = 2.0 * (larghezzaVentilatore + larghezzaBasamento) + y + rotaie;
    }
    return FinitoOZero(F / 1000.0);
}

int CVentMandata::GetSporgenzaMotore(int posizione) const {
    const int h = Offerta ? (Offerta->GetBaseEsterna(posizione) - larghezzaVentilatore) / 2 : 0;
    const int t = motore.ingombroMotore + 70;
    return t > h ? t : motore.ingombroMotore + (Offerta ? Offerta->GetProfiloSerie(-1) : 0);
}

void CVentMandata::prezzoBasamento(int n) {
    const double m = GetMetriBasamento();
    double kg = 0;
    COleCurrency prezzo;
    if (Offerta) {
        for (size_t i = 0; i < 4 && i < Offerta->ComponentiStruttura.size(); ++i) {
            const infoCompStrut& c = Offerta->ComponentiStruttura[i];
            if (c.Codice != codTelaio) continue;
            kg += FinitoOZero(c.Peso) * m;
            COleCurrency parte;
            prezzo += ScaleCurrency(parte, kg, c.Prezzo);
        }
    }
    priceInfo telaio;
    // A frame code none of the components has is a price the list lacks.
    telaio.SetPrezzo(kg > 0 ? prezzo : priceInfo::PrezzoSconosciuto());
    telaio.codice = codTelaio;
    telaio.quantita = n;
    telaio.pesoUnitario = kg;
    Prezzi.push_back(telaio);
    AddElemDistBaseCodArt(kDescrBasamento, telaio.prezzoUnitario, codTelaio, QString(), 1, 0);
    elemdistbase& e = DistintaBase.back();
    e.unitaMisura = QStringLiteral("KG");
    e.quantita = n * kg;
    COleCurrency perKg;
    e.prezzoUnitario = kg > 0 ? ScaleCurrency(perKg, 1 / kg, prezzo) : COleCurrency();
    e.pesoUnitario = kg;
}

void CVentMandata::OnCodiceDiBa(Worksheet* foglio) {
    if (!foglio) return;
    const int P = IsPlugFan() ? 2 : 1;
    const int profilo = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
    const double D = GetQuotaAsse() - profilo;
    const int E = PosizioneDiametro(datiFunzionamento.Diametro());
    int F = 0;
    if (motoreAffiancato) {
        const int h = Offerta ? (Offerta->GetBaseEsterna(Posizione) - larghezzaVentilatore) / 2 : 0;
        const int t = motore.ingombroMotore + 70;
        F = t > h ? t - h : h;
    }
    struct Cella {
        const char* nome;
        double valore;
        bool scrivi;
    };
    const bool portaOpzione = GetValoreAccessorio(55) == 155;
    const double altezza = Offerta ? Offerta->GetAltezzaConPareti(Posizione) : 0;
    const double porta = portaOpzione ? GetLunghezzaPorta(nullptr) : 0;
    const double esterna = Offerta ? Offerta->GetAltezzaEsterna(Posizione) : 0;
    const std::vector<Cella> celle =
        ripresa ? std::vector<Cella>{{"B18", altezza, true},
                                     {"M21", double(P), true},
                                     {"D20", D, D > 0},
                                     {"E11", double(E), true},
                                     {"F20", double(F), F > 0},
                                     {"G20", porta, portaOpzione},
                                     {"H20", esterna, portaOpzione}}
                : std::vector<Cella>{{"M29", double(P), true},     {"D29", D, D > 0},
                                     {"E13", double(E), true},     {"F29", double(F), F > 0},
                                     {"G28", porta, portaOpzione}, {"H28", esterna, portaOpzione}};
    for (const Cella& c : celle) {
        if (!c.scrivi) continue;
        if (!foglio->SetCella(QLatin1String(c.nome), FinitoOZero(c.valore))) return;
    }
}

} // namespace zan
