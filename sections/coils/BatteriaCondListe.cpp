/*
 * Builds the tube, fin and pitch lists of the steam coil and applies the fin and tube rules to
 * positions in them. Tube and fin entries keep their thickness, in thousandths of a millimetre, in
 * the low 16 bits of their data, so the rules compare whole numbers. The fin entries depend on the
 * pitch position, which is why ApplicaRegolaAletteCond goes from pitch text to lists to rule and
 * writes its outcome last. The other functions change nothing outside themselves and only return
 * their answer.
 */
#include "sections/coils/BatteriaCondListe.h"

#include "components/coilcalc/CoilBlocks.h"
#include "foundation/text/Language.h"
#include "sections/coils/BatteriaRichiesta.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/BatteriaSelezioni.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <cmath>

namespace zan {

namespace {

int millesimi(const VoceLista& v) {
    return int(v.dati & 0xFFFF);
}

// The first entry of material m whose thickness (thousandths) is at least
// `minimo`; -1 none.
int primo(const ListaBatteria& alette, int m, int minimo) {
    // The search follows list order: it gives the first fin that is thick enough, not the thinnest
    // one, so reordering the list can change the choice.
    for (size_t i = 0; i < alette.size(); ++i)
        if (alette[i].Materiale() == m && millesimi(alette[i]) >= minimo) return int(i);
    return -1;
}

QStringList passi(int tipoBatt) {
    // IndicePassoCond returns positions in this list and the fin list is built from them. P40's
    // extra pitches go at the end so that the first six positions mean the same for every
    // geometry; 8.0 mm is position 7.
    QStringList p{QStringLiteral("2.0 mm"), QStringLiteral("2.5 mm"), QStringLiteral("3.0 mm"),
                  QStringLiteral("4.0 mm"), QStringLiteral("5.0 mm"), QStringLiteral("6.0 mm")};
    if (tipoBatt == GeomP40)
        p << QStringLiteral("7.0 mm") << QStringLiteral("8.0 mm") << QStringLiteral("10.0 mm")
          << QStringLiteral("12.0 mm");
    return p;
}

} // namespace

ListeGeometria ListeBatteriaCond(int tipoBatt, int linea, int passoMostrato) {
    ListeGeometria l;
    static constexpr int kTubi[] = {47210, 47214, 47215, 47216, 47217};
    for (int i = 0; i < int(std::size(kTubi)); ++i) {
        int codice = 0;
        double parete = 0;
        CBatteriaSect::CodiceTubo(i, SezBatteriaCond, codice, parete);
        l.tubi.push_back({theTextTable.Text(kTubi[i]).trimmed(),
                          (unsigned(codice) << 16) | unsigned(std::lround(parete * 1000))});
    }
    for (int dati : VociAletteGeometria(tipoBatt, passoMostrato, linea)) {
        QString t = theTextTable.Text(155500 + coilcalc::MaterialeVoce(dati));
        t.replace(QLatin1String("(V1)"), QString::asprintf("%.2f", coilcalc::SpessoreVoceMm(dati)));
        l.alette.push_back({t.trimmed(), unsigned(dati)});
    }
    for (const QString& p : passi(tipoBatt))
        l.passi.push_back({p, 0});
    return l;
}

int IndicePassoCond(int tipoBatt, double passo) {
    const QStringList p = passi(tipoBatt);
    const int i = int(p.indexOf(TestoPasso(passo)));
    return i < 0 ? 1 : i;
}

int RegolaAlettaCond(int g, const ListaBatteria& alette, int aletta, double p) {
    if (aletta < 0 || aletta >= int(alette.size())) return -1;
    const int m = alette[size_t(aletta)].Materiale();
    const int t = millesimi(alette[size_t(aletta)]);
    // Both steps search by the original material, and a -1 from the first is final. For P40
    // aluminium of 0.1 mm, a pitch of 8 raises the minimum to 200 and then to 250; at exactly 7 it
    // stays at 200.
    int scelta = aletta;
    // 1. Aluminium fins are at least 0.2 mm thick; the others from a pitch above 4 mm.
    if ((p > 4 || m == 1) && t < 200) scelta = primo(alette, m, 200);
    // 2. P40 at the wider pitches takes 0.25 mm.
    if (scelta >= 0 && g == GeomP40 && ((m == 1 && p > 7) || (m == 2 && p > 4)))
        scelta = primo(alette, m, 250);
    return scelta;
}

SceltaFluidoCond RegolaFluidoCond(int g, const ListaBatteria& alette, int aletta, double passo) {
    SceltaFluidoCond s;
    int a = aletta;
    if (a >= 0 && a < int(alette.size()) && alette[size_t(a)].Materiale() == 1 &&
        millesimi(alette[size_t(a)]) < 200)
        a = primo(alette, 1, 200);
    s.tubo = 0;
    s.aletta = a < 0 ? -1 : RegolaAlettaCond(g, alette, a, passo);
    return s;
}

int TuboAmmessoCond(int indiceTubo) {
    // Takes zero-based list positions, while ConvertiTuboCond takes TipoTubo codes, which are one
    // higher: position 1 and code 2 are the same tube.
    return indiceTubo == 1 || indiceTubo == 3 ? indiceTubo + 1 : indiceTubo;
}

ControlliSelezione ShowControlliSelezioneCond(bool automatica, bool usoInterno, bool distanziale) {
    ControlliSelezione c;
    c.geometria = c.passo = c.tubo = c.aletta = c.telaio = !automatica;
    c.lunghezzaDistanziale = usoInterno && distanziale;
    return c;
}

int ConvertiIndiceAlettaCond(int g, int tipoAletta, double passoAlette) {
    if (g == GeomP60 || g == GeomP3012) {
        // At a pitch of 2.5, P60 index 0 becomes 4 but index 1 stays 1; at 5, index 1 becomes 5.
        // Only P40 checks the range, so an index already converted must not come through again:
        // P60's 4 at pitch 5 would become 8.
        const bool eccezione = (g == GeomP60 && tipoAletta != 0) || (g == GeomP3012 && tipoAletta == 1);
        return passoAlette > 4 || !eccezione ? tipoAletta + 4 : tipoAletta;
    }
    if (g == GeomP40 && tipoAletta >= 0 && tipoAletta <= 3) return tipoAletta + 4;
    return tipoAletta;
}

int ConvertiTuboCond(int tipoTubo) {
    return tipoTubo == 2 || tipoTubo == 4 ? tipoTubo + 1 : tipoTubo;
}

bool ApplicaRegolaAletteCond(CBatteriaSect& s, SelezioniBatteria& sel) {
    const double passo = PassoDaTesto(sel.testoPasso);
    const ListeGeometria l =
        ListeBatteriaCond(sel.geometria, GetLineaProdotto(), IndicePassoCond(sel.geometria, passo));
    int scelta = -1;
    for (size_t i = 0; i < l.alette.size(); ++i)
        if (int(l.alette[i].dati) == sel.voceAletta) scelta = int(i);
    // A fin the list shows with another thickness at this pitch: its place.
    if (scelta < 0 && s.TipoAletta >= 0 && s.TipoAletta < int(l.alette.size())) scelta = s.TipoAletta;
    const int a = RegolaAlettaCond(sel.geometria, l.alette, scelta, passo);
    // Nothing has been written up to here, so a refusal leaves the record and the coil in
    // agreement.
    if (a < 0) return false;
    sel.voceAletta = int(l.alette[size_t(a)].dati);
    s.TipoAletta = short(a);
    MemorizzaAletta(s, l.alette[size_t(a)].dati);
    return true;
}

} // namespace zan
