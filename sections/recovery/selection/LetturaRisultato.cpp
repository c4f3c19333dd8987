#include "sections/recovery/selection/LetturaRisultato.h"

#include "airprops/gas/Gas.h"
#include "foundation/util/Numbers.h"

#include <QLocale>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcLetturaRecupero, "zan.recovery.selection")

namespace zan::selezionerec {

using hxselect::OutputRecord;

namespace {

double R0(double x) {
    return RoundTo(x, 0);
}
double R1(double x) {
    return RoundTo(x, 1);
}
double R2(double x) {
    return RoundTo(x, 2);
}

bool InteroValido(double x) {
    return std::isfinite(x) && x > -2147483649.0 && x < 2147483648.0;
}

// Reads the values of one output record into fields: each value that is
// not finite leaves its field at the initial value and is noted.
class Lettore {
public:
    Lettore(const OutputRecord& o, const DatiSelezioneRecupero& d)
        : o_(o), d_(d), bar_(d.Pressione * 0.00001) {}

    // Value k of the record; one that is not finite is noted once.
    double operator[](int k) {
        const double x = o_[std::size_t(k)];
        if (!std::isfinite(x) && !indici_.contains(k)) {
            indici_ << k;
            Nota(QStringLiteral("[%1]").arg(k));
        }
        return x;
    }

    // RH(T, x) at the unit's pressure, X(T, RH, p) at the stated pressure.
    double RH(double t, double x) const { return gas_.GetRelativeHumidity(t, x, bar_); }
    double X(double t, double rh, double p) const { return gas_.GetHumidityRatio(t, rh, p); }
    // D(T) x drop, rounded to 2 decimals.
    double Reale(double t, double caduta) const { return R2(RapportoDensitaA(d_.Pressione, t) * caduta); }

    void D(double& campo, const char* nome, double x) {
        if (std::isfinite(x))
            campo = x;
        else
            Nota(nome);
    }
    void I(int& campo, const char* nome, double x) {
        if (InteroValido(x))
            campo = int(x);
        else
            Nota(nome);
    }
    void S(short& campo, int x) { campo = short(std::clamp(x, -32768, 32767)); }

    bool Fine(QStringList* nonFiniti, int codice) const {
        if (nonFiniti) *nonFiniti = nonFiniti_;
        if (!nonFiniti_.isEmpty())
            qCWarning(lcLetturaRecupero)
                << "result of product code" << codice
                << "holds values that are not numbers; fields left at their defaults:"
                << nonFiniti_.join(QStringLiteral(", "));
        return nonFiniti_.isEmpty();
    }

private:
    void Nota(const char* nome) { Nota(QString::fromLatin1(nome)); }
    void Nota(const QString& nome) {
        if (!nonFiniti_.contains(nome)) nonFiniti_ << nome;
    }

    const OutputRecord& o_;
    const DatiSelezioneRecupero& d_;
    double bar_;
    CGas gas_;
    QStringList nonFiniti_;
    QList<int> indici_;
};

#define LEGGI_D(campo, x) L.D(r.campo, #campo, (x))
#define LEGGI_I(campo, x) L.I(r.campo, #campo, (x))

// A plate keeps its designation, and Hoval's its warning text.
void CopiaTesti(const RisultatoComponente& c, SRecuResult& r, bool avvisi) {
    r.rCODICE = c.testi.rCODICE;
    if (avvisi) r.rAVVISI = c.testi.rAVVISI;
}

// The Jov line's model-row values of the first maker and ERI.
void ValoriModello(const DatiSelezioneRecupero& d, SRecuResult& r, bool conBypass, Lettore& L) {
    if (!d.Jov() || !d.Modello) return;
    if (conBypass) L.S(r.rBYPASSJOV, d.Modello->BYPASS);
    L.S(r.rRICIRCOLO, d.Modello->Ricircolo);
    r.rPORTATAREC = d.Modello->PORTATA;
    r.rALTEZZAREC = d.Modello->altezza;
}

// The bypass limits of every plate column.
void BypassPiastre(const DatiSelezioneRecupero& d, SRecuResult& r, Lettore& L) {
    const bool senzaBypass = d.Opzione(89) == 236;
    if (!senzaBypass && L[108] > 0) LEGGI_D(rDPBYPASS1, L[108]);
    if (senzaBypass)
        r.rDPBYPASS2 = -1;
    else if (L[115] > 0)
        LEGGI_D(rDPBYPASS2, L[115]);
    else
        r.rDPBYPASS2 = r.rDPBYPASS1;
}

// The length of one exchanger: the total over the count (0 without one).
void LunghezzaUna(SRecuResult& r) {
    r.rLUNGHEZZA = r.rNUMREC != 0 ? r.rLUNGHTOT / r.rNUMREC : 0;
}

// What the Hoval and ERI plate columns share ("as 17").
void PiastreHovalERI(const DatiSelezioneRecupero& d, SRecuResult& r, Lettore& L, int lunghTot, int rapp,
                     int rappEst, int rendEst, int dpEsterna, int dpEspulsa) {
    r.rSINGDOPP = 0;
    LEGGI_D(rTESPULSA, L[10]);
    LEGGI_I(rURESPULSA, L[11]);
    LEGGI_D(rXESPULSA, L.X(L[10], r.rURESPULSA, 1.013));
    LEGGI_D(rTESTERNA, L[3]);
    LEGGI_I(rURESTERNA, L[4]);
    LEGGI_D(rXESTERNA, L.X(L[3], r.rURESTERNA, 1.013));
    LEGGI_D(rVESPULSA, L[13]);
    LEGGI_I(rDPESPULSA, L[9]);
    LEGGI_D(rVESTERNA, L[6]);
    LEGGI_I(rDPESTERNA, L[2]);
    LEGGI_I(rPESO, L[19]);
    LEGGI_I(rNUMREC, L[27]);
    LEGGI_I(rLUNGHTOT, L[lunghTot]);
    LunghezzaUna(r);
    LEGGI_I(rALTEZZA, L[51]);
    if (d.Codice(89) != 0) LEGGI_I(rLUNGHBYPASS, L[29]);
    LEGGI_D(rPOTENZA, std::fabs(R2(L[15] / 1000)));
    LEGGI_D(rPREZZO, L[21]);
    LEGGI_D(rRENDIMENTO, L[5]);
    LEGGI_D(rRAPPTEMP, L[rapp]);
    for (int k = 0; k <= 6; ++k)
        L.D(r.rQUOTE[std::size_t(k)], "rQUOTE", L[51 + k]);
    L.D(r.rQUOTE[8], "rQUOTE", L[83]);
    L.D(r.rQUOTE[9], "rQUOTE", L[84]);
    LEGGI_D(rRAPPTEMP1, L[rapp]);
    LEGGI_D(rTESPULSAEST, R2(L[46]));
    LEGGI_I(rURESPULSAEST, R2(L[47]));
    LEGGI_D(rXESPULSAEST, L.X(r.rTESPULSAEST, r.rURESPULSAEST, 1.013));
    LEGGI_D(rTESTERNAEST, R2(L[44]));
    LEGGI_I(rURESTERNAEST, R2(L[45]));
    LEGGI_D(rXESTERNAEST, L.X(r.rTESTERNAEST, r.rURESTERNAEST, 1.013));
    LEGGI_I(rDPESPULSAEST, R0(L[43]));
    LEGGI_I(rDPESTERNAEST, R0(L[42]));
    LEGGI_D(rPOTENZAEST, std::fabs(R2(L[48] / 1000)));
    LEGGI_D(rRENDIMENTOEST, R2(L[rendEst]));
    LEGGI_D(rRAPPTEMPEST, R2(L[rappEst]));
    LEGGI_D(rRAPPTEMP1EST, R2(L[rappEst]));
    LEGGI_D(rVALORE69, L[69]);
    LEGGI_D(rVALORE69B, L[69]);
    LEGGI_D(rRENDLATO1, R2(L[59]));
    r.rRENDLATO2 = 0;
    LEGGI_D(rVALORE18, L[18]);
    r.rVALORE60 = r.rVALORE109 = r.rVALORE110 = 0;
    LEGGI_D(rRENDERP, L[58]);
    LEGGI_D(rVALORE65, L[65]);
    LEGGI_D(rVALORE64, L[64]);
    // The drops at the unit's density; the component's own, else the drop
    // scaled by the density ratio at the season's outdoor temperature.
    const double est = L[dpEsterna], esp = L[dpEspulsa];
    LEGGI_D(rDPESTERNAREALE, est > 0 ? est : L.Reale(d.TEMPESTERNA, r.rDPESTERNA));
    LEGGI_D(rDPESPULSAREALE, esp > 0 ? esp : L.Reale(d.TEMPESTERNA, r.rDPESPULSA));
    LEGGI_D(rDPESTERNAREALEEST, L[70] > 0 ? L[70] : L.Reale(d.TEMPESTESTERNA, r.rDPESTERNAEST));
    LEGGI_D(rDPESPULSAREALEEST, L[71] > 0 ? L[71] : L.Reale(d.TEMPESTESTERNA, r.rDPESPULSAEST));
    LEGGI_D(rRISULTATO, std::max(L[68], 0.0));
    LEGGI_D(rDIAGONALE, L[52]);
    BypassPiastre(d, r, L);
}

} // namespace

double RapportoDensitaA(double pressione, double t) {
    return pressione / ((t + 273.15) * 287) / 1.2;
}

bool LeggiPiastreOmbrivex(const RisultatoComponente& c, const DatiSelezioneRecupero& d, SRecuResult& r,
                          QStringList* nonFiniti, const ModelloDiagonale& diagonale) {
    r = SRecuResult{};
    CopiaTesti(c, r, false);
    Lettore L(c.out, d);
    r.rSINGDOPP = 0;
    LEGGI_D(rTESPULSA, L[10]);
    LEGGI_I(rURESPULSA, R0(L.RH(L[10], L[11])));
    LEGGI_D(rXESPULSA, L[11]);
    LEGGI_D(rTESTERNA, L[3]);
    LEGGI_I(rURESTERNA, R0(L.RH(L[3], L[4])));
    LEGGI_D(rXESTERNA, L[4]);
    LEGGI_D(rVESPULSA, L[13]);
    LEGGI_I(rDPESPULSA, L[9]);
    LEGGI_D(rVESTERNA, L[6]);
    LEGGI_I(rDPESTERNA, L[2]);
    LEGGI_D(rRENDSEL, L[17]);
    LEGGI_D(rRENDSEL2, L[17]);
    LEGGI_I(rPESO, L[19]);
    LEGGI_I(rNUMREC, L[112]);
    LEGGI_I(rLUNGHTOT, L[20]);
    LunghezzaUna(r);
    const bool diag = diagonale && diagonale(r.Codice());
    LEGGI_I(rALTEZZA, diag ? L[24] / 1.4142 : L[24]);
    LEGGI_I(rLUNGHALETTATA, L[114]);
    if (d.Opzione(89) != 236) LEGGI_I(rLUNGHBYPASS, L[106]);
    LEGGI_D(rPOTENZA, std::fabs(L[15]) / 1000);
    LEGGI_D(rPREZZO, L[21]);
    LEGGI_D(rRENDIMENTO, L[22]);
    LEGGI_D(rRAPPTEMP, L[101]);
    LEGGI_D(rRAPPTEMP1, L[100]);
    LEGGI_D(rTESPULSAEST, L[46]);
    LEGGI_I(rURESPULSAEST, L.RH(L[46], L[47]));
    LEGGI_D(rXESPULSAEST, L[47]);
    LEGGI_D(rTESTERNAEST, L[44]);
    LEGGI_I(rURESTERNAEST, L.RH(L[44], L[45]));
    LEGGI_D(rXESTERNAEST, L[45]);
    LEGGI_D(rVESPULSAEST, L[123]);
    LEGGI_I(rDPESPULSAEST, L[43]);
    LEGGI_D(rVESTERNAEST, L[121]);
    LEGGI_I(rDPESTERNAEST, L[42]);
    LEGGI_D(rPOTENZAEST, std::fabs(L[48]));
    LEGGI_D(rRENDIMENTOEST, L[88]);
    LEGGI_D(rRAPPTEMPEST, L[103]);
    LEGGI_D(rRAPPTEMP1EST, L[102]);
    LEGGI_D(rVALORE69, L[69]);
    LEGGI_D(rVALORE69B, L[69]);
    LEGGI_D(rDPAMMISSIBILE, L[111]);
    LEGGI_D(rRENDLATO1, L[59]);
    r.rRENDLATO2 = 0;
    LEGGI_D(rRENDLATO1EST, std::min(L[86], 100.0));
    r.rRENDLATO2EST = 0;
    LEGGI_D(rVALORE18, L[18]);
    LEGGI_D(rVALORE60, L[60]);
    LEGGI_D(rVALORE109, L[109]);
    LEGGI_D(rVALORE110, L[110]);
    LEGGI_D(rRENDERP, L[58]);
    LEGGI_D(rDPESTERNAREALE, L[62]);
    LEGGI_D(rDPESPULSAREALE, L[63]);
    LEGGI_D(rDPESTERNAREALEEST, L[70]);
    LEGGI_D(rDPESPULSAREALEEST, L[71]);
    ValoriModello(d, r, true, L);
    LEGGI_D(rRISULTATO, std::max(L[68], 0.0));
    BypassPiastre(d, r, L);
    return L.Fine(nonFiniti, hxselect::kPiastreOmbrivex);
}

bool LeggiPiastreHoval(const RisultatoComponente& c, const DatiSelezioneRecupero& d, SRecuResult& r,
                       QStringList* nonFiniti) {
    r = SRecuResult{};
    CopiaTesti(c, r, true);
    Lettore L(c.out, d);
    PiastreHovalERI(d, r, L, 24, 22, 28, 25, 62, 63);
    LEGGI_D(rRENDSEL, L[17]);
    LEGGI_D(rRENDSEL2, L[17]);
    // The plate pack: the length less the two frames, and less the bypass
    // and its frame when there is one.
    const double pacco = r.rLUNGHEZZA - 2 * L[50];
    LEGGI_I(rLUNGHALETTATA, d.Codice(89) != 0 ? pacco - (r.rLUNGHBYPASS + L[50]) : pacco);
    r.rQUOTAEXTRA = 0;
    LEGGI_D(rVESPULSAEST, R2(L[123]));
    LEGGI_D(rVESTERNAEST, R2(L[121]));
    r.rDPAMMISSIBILE = d.Opzione(265) == 807 ? 2500 : 2000;
    LEGGI_D(rRENDLATO1EST, std::min(R2(L[86]), 100.0));
    LEGGI_I(rNUMAVVISI, L[41]);
    return L.Fine(nonFiniti, hxselect::kPiastreHoval);
}

bool LeggiPiastreERI(const RisultatoComponente& c, const DatiSelezioneRecupero& d, SRecuResult& r,
                     QStringList* nonFiniti) {
    r = SRecuResult{};
    CopiaTesti(c, r, false);
    Lettore L(c.out, d);
    PiastreHovalERI(d, r, L, 53, 33, 40, 35, 36, 37);
    LEGGI_D(rRENDSEL, std::fabs(L[17]));
    LEGGI_D(rRENDSEL2, std::fabs(L[17]));
    r.rLUNGHALETTATA = r.rLUNGHEZZA - r.rLUNGHBYPASS;
    LEGGI_D(rQUOTAEXTRA, L[55]);
    LEGGI_D(rVESPULSAEST, R2(L[13]));
    LEGGI_D(rVESTERNAEST, R2(L[6]));
    r.rDPAMMISSIBILE = 1700;
    double lato = R2(L[86]);
    if (!(lato > 0)) lato = r.rRENDLATO1;
    LEGGI_D(rRENDLATO1EST, std::min(lato, 100.0));
    r.rRENDLATO2EST = 0;
    ValoriModello(d, r, true, L);
    return L.Fine(nonFiniti, hxselect::kPiastreERI);
}

namespace {

// What the two wheel columns share.
void Rotori(const RisultatoComponente& c, SRecuResult& r, Lettore& L) {
    r.rAVVISI = c.testi.rAVVISI;
    r.rMOTORE = c.testi.rMOTORE;
    LEGGI_D(rVESPULSA, R2(L[13]));
    LEGGI_D(rVESTERNA, R2(L[6]));
    LEGGI_I(rPESO, L[19]);
    LEGGI_I(rLUNGHEZZA, L[20]);
    LEGGI_I(rALTEZZA, L[24]);
    LEGGI_D(rPOTENZA, std::fabs(R2(L[15] / 1000)));
    LEGGI_D(rPREZZO, L[21]);
    LEGGI_D(rRENDIMENTO, R2(L[5]));
    LEGGI_D(rRENDIMENTO2, R2(L[22]));
    LEGGI_D(rTESTERNAEST, R2(L[44]));
    LEGGI_D(rVESPULSAEST, R2(L[123]));
    LEGGI_I(rDPESPULSAEST, R0(L[43]));
    LEGGI_D(rVESTERNAEST, R2(L[121]));
    LEGGI_I(rDPESTERNAEST, R0(L[42]));
    r.rVALIDO = 1;
    LEGGI_D(rVALORE32, L[32]);
    LEGGI_D(rRENDLATO1, R2(L[59]));
    LEGGI_D(rRENDLATO2, R2(L[85]));
    LEGGI_D(rRENDLATO1EST, std::min(100.0, R2(L[86])));
    LEGGI_D(rRENDLATO2EST, std::min(100.0, R2(L[91])));
    LEGGI_D(rRENDERP, R2(L[58]));
    LEGGI_D(rVALORE104, L[104]);
    LEGGI_D(rVALORE84, R2(L[84]));
    LEGGI_D(rCORRMOTORE, R2(L[52]));
    LEGGI_D(rPOTMOTORE, R2(L[81]));
}

} // namespace

bool LeggiRotoriOmbrivex(const RisultatoComponente& c, const DatiSelezioneRecupero& d, SRecuResult& r,
                         QStringList* nonFiniti) {
    r = SRecuResult{};
    Lettore L(c.out, d);
    Rotori(c, r, L);
    r.rAVVISI.fill(u'\0'); // warnings are read for Hoval only
    r.rMODELLO = c.testi.rMODELLO;
    LEGGI_D(rXESPULSA, L[11]);
    LEGGI_D(rXESTERNA, L[4]);
    LEGGI_I(rDPESPULSA, R2(L[9]));
    LEGGI_I(rDPESTERNA, R2(L[2]));
    LEGGI_D(rPOTENZA2, std::fabs(R2(L[16])));
    LEGGI_D(rRAPPTEMP1, R2(L[100]));
    LEGGI_D(rRAPPTEMP2, R2(L[101]));
    LEGGI_D(rTESPULSAEST, R2(L[46]));
    LEGGI_I(rURESPULSAEST, R1(L.RH(L[46], L[47])));
    LEGGI_D(rXESPULSAEST, L[47]);
    LEGGI_I(rURESTERNAEST, R2(L.RH(L[44], L[45])));
    LEGGI_D(rXESTERNAEST, L[45]);
    LEGGI_D(rPOTENZAEST, std::fabs(R2(L[48])));
    LEGGI_D(rRENDIMENTOEST, R2(L[40]));
    LEGGI_D(rRAPPTEMP1EST, R2(L[102]));
    LEGGI_D(rRAPPTEMP2EST, R2(L[103]));
    LEGGI_D(rRENDIMENTO2EST, R2(L[88]));
    LEGGI_D(rPOTENZA2EST, std::fabs(R2(L[49])));
    LEGGI_D(rVALORE125, R2(L[125]));
    LEGGI_D(rTESTERNAR, R2(L[3]));
    LEGGI_D(rURESTERNAR, R2(L.RH(L[3], L[4])));
    LEGGI_D(rURESPULSAR, R2(L.RH(L[10], L[11])));
    LEGGI_D(rTESPULSAR, R2(L[10]));
    LEGGI_D(rDIAMETRO, L[24]);
    LEGGI_I(rNUMREC, std::max(1.0, L[112]));
    LEGGI_D(rVALORE18, L[60]);
    LEGGI_D(rVALORE17, std::fabs(R2(L[17])));
    LEGGI_D(rDPESTERNAREALE, R2(L[62]));
    LEGGI_D(rDPESPULSAREALE, R2(L[63]));
    LEGGI_D(rDPESTERNAREALEEST, R2(L[70]));
    LEGGI_D(rDPESPULSAREALEEST, R2(L[71]));
    ValoriModello(d, r, false, L);
    LEGGI_D(rRISULTATO, L[68] > 0 ? L[68] : L[99]);
    return L.Fine(nonFiniti, hxselect::kRotoriOmbrivex);
}

bool LeggiRotoriHoval(const RisultatoComponente& c, const DatiSelezioneRecupero& d, SRecuResult& r,
                      QStringList* nonFiniti) {
    r = SRecuResult{};
    Lettore L(c.out, d);
    Rotori(c, r, L);
    // The designation is the text before the first semicolon.
    r.rMODELLO = c.testi.rMODELLO.section(u';', 0, 0);
    LEGGI_D(rXESPULSA, R0(L.X(L[10], L[11], 1.01325)));
    LEGGI_D(rXESTERNA, R0(L.X(L[3], L[4], 1.01325)));
    LEGGI_I(rDPESPULSA, R0(L[9]));
    LEGGI_I(rDPESTERNA, R0(L[2]));
    LEGGI_D(rPOTENZA2, std::fabs(R2(L[16] / 1000)));
    LEGGI_D(rRAPPTEMP1, R2(L[33]));
    LEGGI_D(rRAPPTEMP2, R2(L[38]));
    LEGGI_D(rTESPULSAEST, R1(L[46]));
    LEGGI_I(rURESPULSAEST, R2(L[47]));
    LEGGI_D(rXESPULSAEST, R0(L.X(L[46], L[47], 1.013)));
    LEGGI_I(rURESTERNAEST, R2(L[45]));
    LEGGI_D(rXESTERNAEST, R0(L.X(L[44], L[45], 1.013)));
    LEGGI_D(rPOTENZAEST, std::fabs(R2(L[48] / 1000)));
    LEGGI_D(rRENDIMENTOEST, R2(L[89]));
    LEGGI_D(rRAPPTEMP1EST, R2(L[87]));
    LEGGI_D(rRAPPTEMP2EST, R2(L[88]));
    LEGGI_D(rRENDIMENTO2EST, R2(L[35]));
    LEGGI_D(rPOTENZA2EST, std::fabs(R2(L[49] / 1000)));
    LEGGI_D(rVALORE125, L[69]);
    LEGGI_D(rTESTERNAR, R1(L[3]));
    LEGGI_D(rURESTERNAR, R2(L[4]));
    LEGGI_D(rURESPULSAR, R2(L[11]));
    LEGGI_D(rTESPULSAR, R1(L[10]));
    LEGGI_D(rDIAMETRO, L[25]);
    LEGGI_I(rNUMREC, L[27]);
    LEGGI_D(rVALORE17, R2(L[17]));
    LEGGI_D(rVALORE65, L[65]);
    LEGGI_D(rVALORE64, L[64]);
    LEGGI_D(rDPESTERNAREALE, L[62] > 0 ? L[62] : L.Reale(d.TEMPESTERNA, r.rDPESTERNA));
    LEGGI_D(rDPESPULSAREALE, L[63] > 0 ? L[63] : L.Reale(d.TEMPESTERNA, r.rDPESPULSA));
    LEGGI_D(rDPESTERNAREALEEST, L[70] > 0 ? L[70] : L.Reale(d.TEMPESTESTERNA, r.rDPESTERNAEST));
    LEGGI_D(rDPESPULSAREALEEST, L[71] > 0 ? L[71] : L.Reale(d.TEMPESTESTERNA, r.rDPESPULSAEST));
    LEGGI_D(rRISULTATO, L[68] > 0 ? L[68] : 0.0);
    // Without the component's motor power, the power of the motor's current
    // at 400 V when its text names 400, else at 230 V.
    if (!(r.rPOTMOTORE > 0)) {
        const double volt = r.Motore().contains(QLatin1String("400")) ? 400 : 230;
        const double centesimi = std::trunc(volt * r.rCORRMOTORE * 0.44 / 10);
        LEGGI_D(rPOTMOTORE, R2(centesimi / 100));
    }
    LEGGI_I(rNUMAVVISI, L[41]);
    return L.Fine(nonFiniti, hxselect::kRotoriHoval);
}

#undef LEGGI_D
#undef LEGGI_I

bool LeggiRisultato(int codiceProdotto, const RisultatoComponente& c, const DatiSelezioneRecupero& d,
                    SRecuResult& r, QStringList* nonFiniti, const ModelloDiagonale& diagonale) {
    switch (codiceProdotto) {
    case hxselect::kPiastreOmbrivex:
        return LeggiPiastreOmbrivex(c, d, r, nonFiniti, diagonale);
    case hxselect::kPiastreHoval:
        return LeggiPiastreHoval(c, d, r, nonFiniti);
    case hxselect::kPiastreERI:
        return LeggiPiastreERI(c, d, r, nonFiniti);
    case hxselect::kRotoriOmbrivex:
        return LeggiRotoriOmbrivex(c, d, r, nonFiniti);
    case hxselect::kRotoriHoval:
        return LeggiRotoriHoval(c, d, r, nonFiniti);
    default:
        r = SRecuResult{};
        if (nonFiniti) nonFiniti->clear();
        return false;
    }
}

namespace {

QString N(double x) {
    return QString::number(x, 'g', QLocale::FloatingPointShortest);
}

// A wide text with its characters outside printable ASCII as \uXXXX.
QString Visibile(const QString& t) {
    QString out;
    for (QChar c : t)
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\')
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
    return out;
}

} // namespace

QString DumpRisultato(const SRecuResult& r) {
    QString o;
    auto d = [&o](const char* nome, double x) {
        o += QLatin1String(nome) + QStringLiteral(" = ") + N(x) + u'\n';
    };
    auto t = [&o](const char* nome, const QString& x) {
        o += QLatin1String(nome) + QStringLiteral(" = \"") + Visibile(x) + QStringLiteral("\"\n");
    };
#define D_(campo) d(#campo, r.campo)
    D_(rSINGDOPP);
    D_(rTESPULSA);
    D_(rURESPULSA);
    D_(rXESPULSA);
    D_(rTESTERNA);
    D_(rURESTERNA);
    D_(rXESTERNA);
    D_(rVESPULSA);
    D_(rDPESPULSA);
    D_(rVESTERNA);
    D_(rDPESTERNA);
    D_(rRENDSEL);
    D_(rRENDSEL2);
    D_(rPESO);
    D_(rLUNGHEZZA);
    D_(rLUNGHTOT);
    D_(rALTEZZA);
    D_(rLUNGHALETTATA);
    D_(rLUNGHBYPASS);
    D_(rPOTENZA);
    D_(rPOTENZA2);
    D_(rPREZZO);
    t("rCODICE", r.Codice());
    D_(rRENDIMENTO);
    D_(rRENDIMENTO2);
    D_(rRAPPTEMP);
    for (std::size_t k = 0; k < r.rQUOTE.size(); ++k)
        o += QStringLiteral("rQUOTE[%1] = %2\n").arg(k).arg(N(r.rQUOTE[k]));
    D_(rQUOTAEXTRA);
    D_(rRAPPTEMP1);
    D_(rRAPPTEMP2);
    D_(rTESPULSAEST);
    D_(rURESPULSAEST);
    D_(rXESPULSAEST);
    D_(rTESTERNAEST);
    D_(rURESTERNAEST);
    D_(rXESTERNAEST);
    D_(rVESPULSAEST);
    D_(rDPESPULSAEST);
    D_(rVESTERNAEST);
    D_(rDPESTERNAEST);
    D_(rPOTENZAEST);
    D_(rRENDIMENTOEST);
    D_(rRAPPTEMPEST);
    D_(rRAPPTEMP1EST);
    D_(rRAPPTEMP2EST);
    D_(rVALORE69);
    D_(rVALORE69B);
    D_(rRENDIMENTO2EST);
    D_(rPOTENZA2EST);
    D_(rVALORE125);
    D_(rTESTERNAR);
    D_(rURESTERNAR);
    D_(rURESPULSAR);
    t("rMODELLO", r.rMODELLO);
    D_(rVALIDO);
    D_(rTESPULSAR);
    D_(rDIAMETRO);
    D_(rNUMREC);
    D_(rVALORE32);
    D_(rDPAMMISSIBILE);
    D_(rRENDLATO1);
    D_(rRENDLATO2);
    D_(rRENDLATO1EST);
    D_(rRENDLATO2EST);
    D_(rVALORE18);
    D_(rVALORE60);
    D_(rVALORE109);
    D_(rVALORE110);
    D_(rVALORE17);
    D_(rRENDERP);
    D_(rVALORE65);
    D_(rVALORE64);
    D_(rDPESTERNAREALE);
    D_(rDPESPULSAREALE);
    D_(rDPESTERNAREALEEST);
    D_(rDPESPULSAREALEEST);
    D_(rBYPASSJOV);
    D_(rRICIRCOLO);
    D_(rPORTATAREC);
    D_(rALTEZZAREC);
    D_(rRISULTATO);
    D_(rVALORE104);
    D_(rDIAGONALE);
    D_(rDPBYPASS1);
    D_(rDPBYPASS2);
    t("rMOTORE", r.Motore());
    D_(rPOTMOTORE);
    D_(rVALORE84);
    D_(rCORRMOTORE);
    D_(rNUMAVVISI);
    t("rAVVISI", r.Avvisi());
#undef D_
    return o;
}

} // namespace zan::selezionerec
