// The plate exchanger's answers to the unit's small questions: pressure
// drops, special heights, the real length, the module split, and the name
// of the pack's drawing block.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/plate/RecupStaticoSect.h"

#include <cmath>

namespace zan {

namespace {

// Removes every occurrence of the series part with "-3-" or without it.
QString togliSerie(QString codice, const QString& serie, bool tre) {
    codice.remove(serie + (tre ? QStringLiteral("-3-") : QStringLiteral("-")));
    return codice;
}

} // namespace

QString CRecupStaticoSect::NomeBlocco(int costruttore, const QString& modello, bool bypass, bool verticale,
                                      bool ruotato) {
    const QString codice = modello.trimmed();
    const QString bp = bypass ? QStringLiteral("-BP") : QString();
    QString serie, misura, lato;
    if (costruttore == 1) {
        serie = QStringLiteral("UZ");
        // Characters 6 to 10 (counted from 1); fewer when the code is shorter.
        misura = codice.mid(5, 5).trimmed();
        lato = verticale ? QStringLiteral("-V") : QStringLiteral("-H");
    } else if (costruttore == 4) {
        const bool tre = codice.contains(QLatin1String("-3-"));
        if (codice.contains(QLatin1String("QSX-I-"))) {
            serie = QStringLiteral("QSX-I");
        } else if (!codice.contains(QLatin1String("QSX-N-"))) {
            serie = QStringLiteral("QSX");
        } else {
            serie = QStringLiteral("QSX-N");
        }
        const QString corto = togliSerie(codice, serie, tre);
        const int trattino = corto.indexOf(QLatin1Char('-'));
        misura = trattino < 0 ? QString() : corto.left(trattino);
        lato = ruotato ? QStringLiteral("-H") : QStringLiteral("-V");
    } else {
        return QString();
    }
    return QStringLiteral("%1-%2%3%4_L").arg(serie, misura, bp, lato).trimmed();
}

QString CRecupStaticoSect::GetNomeBloccoDisegno() const {
    const bool bypass = GetValoreAccessorio(opzrec::Bypass) == 237;
    return NomeBlocco(COSTRUTTORE, Risultato.Codice(), bypass, IsFlagInstallazione(), IsRuotato() == 1);
}

bool CRecupStaticoSect::IsPaccoDoppio() const {
    return false;
}

short CRecupStaticoSect::GetStileRiquadro(short) const {
    return 0;
}

short CRecupStaticoSect::GetTrattoRiquadro(short) const {
    return 0;
}

double CRecupStaticoSect::GetPerditaCarico(int lato) {
    if (!IsValida()) return -1;
    if (lato == 0)
        return Risultato.rDPESTERNA + (ConFiltroRec ? FinitoOZero(FiltroRec.GetPerditaCarico(0)) : 0);
    return Risultato.rDPESPULSA + (ConFiltroRecEsp ? FinitoOZero(FiltroRecEsp.GetPerditaCarico(lato)) : 0);
}

double CRecupStaticoSect::GetAltezzaSpeciale() const {
    if (!Offerta) return -1;
    // The section's height (slot 82) only reads the section.
    const int Hs = const_cast<CRecupStaticoSect*>(this)->GetAltezza();
    const bool alta = Hs > Offerta->AltezzaMaxMonoblocco;
    if (alta || (IsVerticale() && IsRicircoloPresente()))
        return short(Offerta->GetAltezza(99)) + Offerta->GetSpessorePareti(-1);
    return -1;
}

double CRecupStaticoSect::GetLunghezzaReale() {
    const double L = GetLunghezza();
    if (L <= 2400 || !Offerta) return L;
    const COffer& o = *Offerta;
    const double P = o.GetProfiloSerie(-1);
    const bool larga = o.GetBaseConPareti(Posizione) >= o.LarghezzaSogliaModulo;
    const bool alta = GetAltezza() > o.AltezzaMaxMonoblocco;
    if (IsVerticale()) {
        if (IsRicircoloPresente()) return larga ? L - (2 * P + AltezzaRicircolo() + 100) : L;
        return alta && larga ? L * 0.5 : L;
    }
    if (!(alta && larga)) return L;
    // The damper's height counts here whether the damper is present or not.
    return GetLineaProdotto() == 2 ? 2200 : L - (P + AltezzaRicircolo() + 100);
}

bool CRecupStaticoSect::CanSplitModulo(double length, int reason) {
    if (GetLineaProdotto() == 2 || !Offerta) return CBaseSect::CanSplitModulo(length, reason);
    const CBaseSect* N = Offerta->GetSezioneSuccessiva(Posizione, 1);
    // A transport module never ends right before a humidifier, but for reason 10.
    if (COffer::IsUmidificatore(N)) return reason == 10;
    if (N && N->IdSezione != SezGiunzione) return true;
    return CBaseSect::CanSplitModulo(length, reason);
}

CBaseSect* CRecupStaticoSect::GetDatiRecupero() {
    return GetSerranda(1);
}

} // namespace zan
