// The coil's formula and code variables and its connection sizes.
#include "offer/Offer.h"
#include "sections/coils/BatteriaAttacchi.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

bool is(const QString& name, const char* v) {
    return name.compare(QLatin1String(v), Qt::CaseInsensitive) == 0;
}

// What follows the first letter x (the second of two joined sizes); the
// whole text when it has none.
QString dopoX(const QString& t) {
    // Example: "2x28" gives "28", and "28" stays "28".
    const qsizetype i = t.indexOf(u'x');
    return i < 0 ? t : t.mid(i + 1);
}

// The position of the inch mark, or else of a single quote; -1 when neither.
qsizetype segnoPollici(const QString& t) {
    // A double quote is preferred even if a single quote stands before it in the text.
    const qsizetype i = t.indexOf(u'"');
    return i >= 0 ? i : t.indexOf(u'\'');
}

} // namespace

// Answers a variable by comparing the name, in any letter case, down the list; a name not found
// here goes to the base class. It is not const because some answers write to the coil: QUOTAD
// stores QuotaD2, and the connection diameters may fill in Collout.
double CBatteriaSect::GetVariabile(const QString& name) {
    if (is(name, "DIST")) return DISTANZIALE != 0 ? 1 : 0;
    if (is(name, "NRANGHI")) return Ranghi;
    if (is(name, "DISTVT")) return DistVT ? 1 : 0;
    if (is(name, "QUOTAD")) {
        if (IdSezione == SezBatteriaElettrica) {
            // The largest connection dimension of the unit's coils, at least
            // 100. The heaters are no coils here: their own dimension is the
            // largest of an earlier run (GetAttributoMaxBatterie).
            short massimo = 100;
            if (Offerta)
                for (const CBaseSect* s : Offerta->ListaSezioni)
                    if (COffer::IsBatteria(s, 0))
                        massimo = std::max(massimo,
                                           short(std::clamp(s->GetAttributoBatteria(), -32768.0, 32767.0)));
            // Stored as well as returned. The values were clamped before the cast to short, so
            // 40000 counts as 32767 instead of wrapping to a negative number.
            QuotaD2 = massimo;
        }
        return QuotaD2;
    }
    if (is(name, "CONDB")) {
        double L = GetLunghezza();
        if (Offerta && Posizione > 1) {
            CBaseSect* p = Offerta->GetSezionePrecedente(Posizione, 2);
            if (COffer::IsBatteria(p, 1)) L += p->GetLunghezza();
        }
        // Answers 1 only for a coil that is both short and small. A length of 120 behind a coil of
        // 100 counts as 220 and gives 0. A finned face of 1200 by 1000 gives 1.2 and passes the
        // second test.
        return L < 200 && LunghezzaAlettata * AltezzaAlettata / 1e6 < 1.5 ? 1 : 0;
    }
    if (is(name, "TIPOSEP")) return Separatore;
    if (is(name, "NSEP") || is(name, "BSEP") || is(name, "HSEP")) {
        int larghezza = 0, altezza = 0;
        // One call yields the number of pieces and both dimensions. Without a unit all three
        // variables are 0.
        const int pezzi = Offerta ? Offerta->CalcolaDimSeparatore(this, larghezza, altezza) : 0;
        return is(name, "NSEP") ? pezzi : is(name, "BSEP") ? larghezza : altezza;
    }
    if (is(name, "VELSEP")) return Offerta ? Offerta->GetVelocitaSeparatore(this) : 0;
    if (is(name, "ALETTESEP")) {
        // The spacing depends on the fold type, and the extra one closes the row. For a width of
        // 1000, fold 3 gives 40 + 1 = 41 and the others floor(30.3) + 1 = 31.
        const double passo = GetVariabile(QStringLiteral("PIEGASEP")) == 3 ? 25 : 33;
        return std::floor(GetVariabile(QStringLiteral("BSEP")) / passo) + 1;
    }
    if (is(name, "TIPOSEPPROP")) return Separatore == 1 || Separatore == 5 ? 1 : 0;
    if (is(name, "PIEGASEP")) return GetTipoPiega();
    if (is(name, "TIPOAL")) return TipoAl - 1;
    if (is(name, "TERMOSTATO")) return TERMOSTATO;
    if (is(name, "PORTATALIQ")) return PortataLiq;
    if (is(name, "DIAMCOLLIN") || is(name, "DIAMCOLLOUT")) {
        const bool ingresso = is(name, "DIAMCOLLIN");
        // An outlet without a text of its own takes the inlet's size.
        QString t = ingresso || Collout.isEmpty() ? Collin : Collout;
        if (t.contains(u'x')) t = dopoX(t);
        // An inch size counts in inches (1 1/2" is 1.50).
        if (const qsizetype i = t.indexOf(u'"'); i >= 0)
            if (const auto d = PolliciDecimali(QStringView(t).left(i))) return d->toDouble();
        // Sizes without a double quote end here, cut to whole numbers: 33.7 becomes 33. The -1 of
        // a size missing from the table passes through unchanged.
        return std::trunc(DiametroAttacco(ingresso));
    }
    if (is(name, "NUMCOLL")) {
        // A stored count goes before the texts, where an x in either size means two joined
        // connections.
        if (NumCollettori != 0) return NumCollettori;
        return Collin.contains(u'x') || Collout.contains(u'x') ? 2 : 1;
    }
    if (is(name, "NCIRCUITI")) return NCircuiti >= 1 ? NCircuiti : 0;
    if (is(name, "TIPOTUBO")) return TipoTuboFormule();
    return CBaseSect::GetVariabile(name);
}

QString CBatteriaSect::GetCodiceVariabile(const QString& name) const {
    const bool in = is(name, "FLANGIA_COLL_IN");
    if (!in && !is(name, "FLANGIA_COLL_OUT")) return COffer::GetCodiceNullo();
    // The variables read (and may complete) the connections: a copy answers.
    auto* self = const_cast<CBatteriaSect*>(this);
    // self is this very coil with const removed, so asking for a code can fill in an empty
    // Collout. A tube type of 2 and a diameter of 28 give "COLLARINO-2-28.00".
    const double diametro = self->GetVariabile(QString::fromLatin1(in ? "DIAMCOLLIN" : "DIAMCOLLOUT"));
    return QString::asprintf("COLLARINO-%d-%.2f", int(self->GetVariabile(QStringLiteral("TIPOTUBO"))),
                             diametro)
        .trimmed();
}

// Turns a connection text into a diameter: testo if given, else the coil's own size. An
// evaporator's inlet gives 0, and a size the table does not know gives -1. An empty Collout is
// filled from Collin for good, not just for this call.
double CBatteriaSect::DiametroAttacco(bool ingresso, const QString& testo) {
    if (IdSezione == SezBatteriaEvap && ingresso) return 0;
    if (Collout.isEmpty()) Collout = Collin;
    QString t = !testo.isEmpty() ? testo : ingresso ? Collin : Collout;
    // Read before the text is cut at the inch mark, because the cut can remove the x. In 1"x2" it
    // leaves 1, and dopoX then returns that unchanged.
    const bool conX = t.contains(u'x');
    if (const qsizetype i = segnoPollici(t); i >= 0) {
        t.truncate(i);
    } else if (!t.contains(QLatin1String("DN")) && !conX) {
        // A bare number is the diameter itself ("28" and "28 mm" give 28).
        return InteroDaTesto(t);
    }
    if (conX) t = dopoX(t);
    const MisuraTubo* r = TrovaMisuraTubo(t);
    return r ? NumeroDaTesto(QString::fromUtf16(r->diametro)) : -1;
}

// Reads the text much as DiametroAttacco does but returns the table's index. A bare number is
// looked up here too, and being const the method does not complete an empty Collout.
short CBatteriaSect::IndiceAttacco(bool ingresso) const {
    if (IdSezione == SezBatteriaEvap && ingresso) return 0;
    const QString& testo = ingresso ? Collin : Collout;
    QString t = testo;
    if (const qsizetype i = segnoPollici(t); i >= 0) {
        t.truncate(i);
        if (testo.contains(u'x')) t = dopoX(t);
    } else if (t.contains(QLatin1String("DN")) || t.contains(u'x')) {
        t = dopoX(t);
    }
    qsizetype k = 0;
    // Removing the x or the mark can leave leading blanks, which are skipped before the lookup.
    while (k < t.size() && t.at(k).isSpace())
        ++k;
    const MisuraTubo* r = TrovaMisuraTubo(QStringView(t).mid(k));
    return r ? short(r->indice) : short(-1);
}

QString CBatteriaSect::GetAttaccoDN(bool ingresso) const {
    const QString& testo = ingresso ? Collin : Collout;
    // A DN text is already the answer. Other sizes are looked up in the metric or inch column, and
    // one that is not found comes back as it was written.
    if (testo.contains(QLatin1String("DN"))) return testo;
    QString t = testo;
    t.remove(u'"');
    const NomeAttacco* r = TrovaNomeAttacco(
        testo.contains(QLatin1String("mm")) ? ColonnaAttacco::Metrico : ColonnaAttacco::Pollici, t);
    return r ? QString::fromUtf16(r->dn) : testo;
}

short CBatteriaSect::GetCodiceAttacco(bool ingresso) const {
    QString t = ingresso ? Collin : Collout;
    if (t.isEmpty()) return -1;
    const ColonnaAttacco colonna = t.contains(QLatin1String("DN"))   ? ColonnaAttacco::Dn
                                   : t.contains(QLatin1String("mm")) ? ColonnaAttacco::Metrico
                                                                     : ColonnaAttacco::Pollici;
    t.remove(u'"');
    if (const NomeAttacco* r = TrovaNomeAttacco(colonna, t)) return short(r->codice);
    // A size not found gives its own leading number, held within the range of a short. An empty
    // text has already given -1.
    return short(std::clamp(InteroDaTesto(t), -32768, 32767));
}

// Groups the tube types for the formulas. For hot and cold water coils with TipoBatt 2 there are
// two groups, split after 3. With another TipoBatt, types up to 3 give 1, 4 to 6 give 2, 7 gives
// 3, 8 and 9 give 4 and higher ones 5. Sections without a rule give -1.
int CBatteriaSect::TipoTuboFormule() const {
    const int t = TipoTubo;
    switch (IdSezione) {
    case SezBatteriaFredda:
    case SezBatteriaCalda:
        if (TipoBatt == 2) return t <= 3 ? 1 : 2;
        if (t <= 3) return 1;
        if (t <= 6) return 2;
        if (t == 7) return 3;
        if (t <= 9) return 4;
        return 5;
    case SezBatteriaCond:
        if (t <= 0) return -1;
        if (t == 1) return 3;
        if (t <= 3) return 4;
        return 5;
    case SezBatteriaEvap:
        return t <= 3 ? 1 : 2;
    default:
        return -1;
    }
}

} // namespace zan
