/*
 * Fills the tube, fin and fin-pitch lists of a coil geometry and keeps a record's choices and the
 * section's fields in step with them. List positions differ between geometries, so a geometry
 * change carries tube and pitch over by text and the fin by its packed data, then applies the
 * fin-kind rule to lists filled for the pitch in force. That rule is a pure function on indices;
 * its callers write the outcome to both record and section. The velocity and input-change
 * functions work on the section alone and mark it not calculated through zero rows and a price
 * reset on the offer.
 */
#include "sections/coils/BatteriaListe.h"

#include "components/coilcalc/CoilBlocks.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/coils/BatteriaRichiesta.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/BatteriaSelezioni.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

// A fin entry of the list: its text (whose "(V1)" is the thickness) is the
// material's, its data the item code of the request's fin list.
VoceLista voceAletta(int dati) {
    // The text ids must stay consecutive from 155500 in the order of the numbers MaterialeVoce
    // gives.
    QString t = theTextTable.Text(155500 + coilcalc::MaterialeVoce(dati));
    t.replace(QLatin1String("(V1)"), QString::asprintf("%.2f", coilcalc::SpessoreVoceMm(dati)));
    return {t.trimmed(), unsigned(dati)};
}

// The low half of the data is the thickness in thousandths of a millimetre: 1 × 65536 + 200 gives
// 200, that is 0.2 mm. Comparing whole numbers keeps the thresholds of RegolaAletta exact.
int millesimi(const VoceLista& v) {
    return int(v.dati & 0xFFFF);
}

} // namespace

// The pitch list depends on the geometry alone, the tubes on geometry and tipoSezione; linea and
// passoMostrato affect just the fins.
ListeGeometria FillListeBatteria(int tipoBatt, int linea, int passoMostrato, int tipoSezione) {
    ListeGeometria l;
    // Tubes: the geometry's texts; each entry carries the tube code and wall
    // that the price rules give its index.
    static const std::vector<int> kTubiP3012{155290, 155300, 155310, 155311, 155312, 155313};
    static const std::vector<int> kTubiP25{155314, 155315};
    static const std::vector<int> kTubi{47220, 47225, 47227, 47211, 47212, 47213,
                                        47210, 47214, 47215, 47216, 47217};
    // The position in the chosen vector is the tube index that CodiceTubo turns into TipoTubo, so
    // reordering the texts would attach them to other codes and walls.
    const std::vector<int>& tubi = tipoBatt == GeomP3012 ? kTubiP3012
                                   : tipoBatt == GeomP25 ? kTubiP25
                                                         : kTubi;
    for (size_t i = 0; i < tubi.size(); ++i) {
        int codice = 0;
        double parete = 0;
        CBatteriaSect::CodiceTubo(int(i), tipoSezione, codice, parete);
        // The wall goes into the low 16 bits, so it is clamped to keep it out of the code above
        // it. Code 1 with a 0.40 mm wall packs to 65536 + 400 = 65936; a wall that is not finite
        // counts as 0.
        const long m = std::isfinite(parete) ? std::lround(parete * 1000) : 0;
        l.tubi.push_back({theTextTable.Text(tubi[i]).trimmed(),
                          (unsigned(codice) << 16) | unsigned(std::clamp(m, 0L, 0xFFFFL))});
    }

    // Fins: the entries the request reads the fin from, with their texts.
    for (int dati : VociAletteGeometria(tipoBatt, passoMostrato, linea))
        l.alette.push_back(voceAletta(dati));

    // Fin pitches.
    QStringList passi{QStringLiteral("2.0 mm"), QStringLiteral("2.5 mm"), QStringLiteral("3.0 mm"),
                      QStringLiteral("4.0 mm"), QStringLiteral("5.0 mm"), QStringLiteral("6.0 mm")};
    // Larger pitches are appended after the six common ones, so index 1 stays 2.5 mm and index 3
    // stays 4.0 mm in all geometries. PassoMostrato and RegolaAletta rely on these positions.
    if (tipoBatt == GeomP40)
        passi << QStringLiteral("7.0 mm") << QStringLiteral("8.0 mm") << QStringLiteral("10.0 mm")
              << QStringLiteral("12.0 mm");
    else if (tipoBatt == GeomP60)
        passi << QStringLiteral("7.0 mm") << QStringLiteral("8.0 mm") << QStringLiteral("10.0 mm");
    for (const QString& p : passi)
        l.passi.push_back({p, 0});
    return l;
}

// The text must match exactly, and the first of equal texts wins. The fallback is checked against
// the size, so 0 on an empty list gives -1.
int IndiceRicordato(const ListaBatteria& lista, const QString& testo, int seAssente) {
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].testo == testo) return int(i);
    return seAssente < int(lista.size()) ? seAssente : -1;
}

// Takes the leading run of digits and dots: "2.5 mm" stops after three characters. Text starting
// with a sign or letter, or a run such as "1.2.3", gives 0, and a comma ends the number.
double NumeroDiTesto(const QString& testo) {
    const QString t = testo.trimmed();
    int n = 0;
    while (n < t.size() && (t[n].isDigit() || t[n] == u'.'))
        ++n;
    bool ok = false;
    const double v = t.left(n).toDouble(&ok);
    return ok ? v : 0;
}

int IndicePasso(const ListaBatteria& passi, double passo) {
    for (size_t i = 0; i < passi.size(); ++i)
        if (std::fabs(NumeroDiTesto(passi[i].testo) - passo) < 1e-6) return int(i);
    return -1;
}

// The steps run in order and a later one can replace the fin an earlier one picked. The searches
// stay within the material of the fin passed in, so the rule changes thickness, not material. A
// fin index outside the list returns both choices untouched.
SceltaAletta RegolaAletta(int g, const ListeGeometria& liste, int aletta, int passo, int tubo) {
    SceltaAletta r{aletta, passo, false};
    const ListaBatteria& alette = liste.alette;
    const int n = int(alette.size());
    if (aletta < 0 || aletta >= n) return r;
    // A pitch index outside the list reads as 0 and so never counts as a wide pitch.
    const auto passoDi = [&](int i) {
        return i >= 0 && i < int(liste.passi.size()) ? NumeroDiTesto(liste.passi[size_t(i)].testo) : 0.0;
    };
    // The first entry of material m whose thickness passes the test (-1 none).
    const auto primo = [&](int m, auto test) {
        for (int i = 0; i < n; ++i)
            if (alette[size_t(i)].Materiale() == m && test(millesimi(alette[size_t(i)]))) return i;
        return -1;
    };
    const auto scegli = [&](int i) {
        if (i >= 0) r.aletta = i;
    };
    const auto sottile = [](int mm) { return mm < 200; };
    const double p = passoDi(passo);
    const int m = alette[size_t(aletta)].Materiale();

    // Wide pitches and the heavy tubes take fins of 0.2 mm and more, but
    // where the geometry thins them below.
    const bool esente = (g == GeomP60 && m != 1) || (g == GeomP3012 && m == 2) || (g == GeomP25 && m != 1);
    // tubo counts from 0, so above 5 means TipoTubo 7 and up. On P40 with a 5.0 mm pitch, a
    // material 1 fin of 150 moves to the first material 1 entry of at least 200, or stays when
    // there is none.
    if ((p > 4 || tubo > 5) && sottile(millesimi(alette[size_t(aletta)])) && !esente)
        scegli(primo(m, [](int mm) { return mm >= 200; }));

    switch (g) {
    case GeomP60:
    case GeomP25:
        // Materials other than 1 are held to thin fins here: a pitch of 5.0 mm goes back to index
        // 3, 4.0 mm, and the fin becomes the first thin entry of its material, even when it was a
        // thin one already.
        if (m != 1) {
            if (p > 4) r.passo = 3;
            scegli(primo(m, sottile));
        }
        break;
    case GeomP3012:
        if (m == 1) break;
        // Material 2 takes the thin fin at any pitch; the other materials besides 1 just have
        // their pitch held to 4.0 mm.
        if (m == 2 && p <= 4) {
            scegli(primo(2, sottile));
        } else if (p > 4) {
            r.passo = 3;
            if (m == 2) scegli(primo(2, sottile));
        }
        break;
    case GeomP40:
        // Runs after the 0.2 mm step and overrides it: from 8.0 mm for material 1 and from 5.0 mm
        // for material 2, the fin becomes the first of at least 0.25 mm.
        if ((m == 1 && p > 7) || (m == 2 && p > 4)) scegli(primo(m, [](int mm) { return mm >= 250; }));
        break;
    default:
        break;
    }
    // A changed pitch is not reported by this flag; the caller has to compare passo itself.
    r.cambiata = r.aletta != aletta;
    return r;
}

namespace {

// The fin-pitch index the lists of geometry g show for the record's pitch
// text (item 1, "2.5 mm", when it is gone), with the lists filled for it.
int PassoMostrato(int g, const SelezioniBatteria& sel, int tipoSezione) {
    // The pitch argument 1 is a placeholder, because the fins filled here are dropped. The pitch
    // list has at least six entries, so the result is a valid index and never -1.
    return IndiceRicordato(FillListeBatteria(g, GetLineaProdotto(), 1, tipoSezione).passi, sel.testoPasso, 1);
}

int IndiceDati(const ListaBatteria& lista, int dati) {
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].dati == unsigned(dati)) return int(i);
    return -1;
}

} // namespace

// The record must already hold the new geometry; prima is the one it had before. The pitch is
// settled first because the new fin list is filled for it.
void SeguiCambioGeometria(int prima, SelezioniBatteria& sel, CBatteriaSect& s) {
    const int g = sel.geometria;
    const int linea = GetLineaProdotto();
    const ListeGeometria vecchie =
        FillListeBatteria(prima, linea, PassoMostrato(prima, sel, s.IdSezione), s.IdSezione);
    const int passo = PassoMostrato(g, sel, s.IdSezione);
    const ListeGeometria nuove = FillListeBatteria(g, linea, passo, s.IdSezione);
    // The tube shown before, by its text (an entry without text keeps its place).
    const int t = sel.indiceTubo;
    const QString tubo = t >= 0 && t < int(vecchie.tubi.size()) ? vecchie.tubi[size_t(t)].testo : QString();
    // max turns the -1 of an empty list into 0. A tube shown without text keeps its index as long
    // as the new list reaches that far.
    if (!tubo.isEmpty())
        sel.indiceTubo = std::max(0, IndiceRicordato(nuove.tubi, tubo, 0));
    else if (t < 0 || t >= int(nuove.tubi.size()))
        sel.indiceTubo = 0;
    // A fin's text is its material and thickness: the same data.
    int aletta = IndiceDati(nuove.alette, sel.voceAletta);
    // With an empty fin list aletta stays -1, and the section's stored fin is left alone further
    // down.
    if (aletta < 0 && !nuove.alette.empty()) {
        aletta = 0;
        sel.voceAletta = int(nuove.alette[0].dati);
    }
    sel.testoPasso = nuove.passi[size_t(passo)].testo;
    // TipoTubo counts from 1 while TipoAletta counts from 0: tube index 2 is stored as 3.
    s.TipoTubo = short(sel.indiceTubo + 1);
    s.PassoAlette = NumeroDiTesto(sel.testoPasso);
    if (aletta >= 0) {
        s.TipoAletta = short(aletta);
        MemorizzaAletta(s, unsigned(sel.voceAletta));
    }
    // Comes last because it reads the pitch, tube and fin just written to the record.
    RegolaAletteSelezioni(sel, s);
}

// A recorded fin that the list does not hold is looked up as -1, for which RegolaAletta changes
// nothing, so record and section stay as they are.
void RegolaAletteSelezioni(SelezioniBatteria& sel, CBatteriaSect& s) {
    const int g = sel.geometria;
    const int passo = PassoMostrato(g, sel, s.IdSezione);
    const ListeGeometria liste = FillListeBatteria(g, GetLineaProdotto(), passo, s.IdSezione);
    const SceltaAletta r =
        RegolaAletta(g, liste, IndiceDati(liste.alette, sel.voceAletta), passo, sel.indiceTubo);
    if (r.passo != passo && r.passo >= 0 && r.passo < int(liste.passi.size())) {
        sel.testoPasso = liste.passi[size_t(r.passo)].testo;
        s.PassoAlette = NumeroDiTesto(sel.testoPasso);
    }
    if (r.cambiata) {
        const unsigned dati = liste.alette[size_t(r.aletta)].dati;
        sel.voceAletta = int(dati);
        s.TipoAletta = short(r.aletta);
        MemorizzaAletta(s, dati);
    }
}

ControlliSelezione ShowControlliSelezione(bool automatica, int linea, bool usoInterno, bool distanziale) {
    ControlliSelezione c;
    if (automatica) {
        c.geometria = c.passo = c.tubo = c.telaio = false;
        c.aletta = linea == 2;
    }
    c.lunghezzaDistanziale = usoInterno && distanziale;
    return c;
}

// tipoTubo counts from 1 here, so 7 is the same limit as tube index 6 in RegolaAletta. On P40, fin
// 1 at a 5 mm pitch becomes 5 in a list of eight entries, but stays 1 in a list of four.
int ConvertiIndiceAletta(int g, int tipoAletta, double passoAlette, int tipoTubo, int voci) {
    if (voci <= 0) return -1;
    int nuovo = tipoAletta;
    if (g == GeomP60 || g == GeomP3012 || g == GeomP25) {
        const bool eccezione = (g == GeomP60 && tipoAletta != 0) || (g == GeomP3012 && tipoAletta == 1) ||
                               (g == GeomP25 && tipoAletta != 0);
        if (passoAlette > 4 || (tipoTubo >= 7 && !eccezione)) nuovo = tipoAletta + 4;
    } else if (g == GeomP40) {
        if ((passoAlette > 4 || tipoTubo >= 7) && tipoAletta >= 0 && tipoAletta <= 3) nuovo = tipoAletta + 4;
    }
    if (nuovo >= 0 && nuovo < voci) return nuovo;
    return tipoAletta >= 0 && tipoAletta < voci ? tipoAletta : 0;
}

int IndiceAlettaMemorizzata(const ListaBatteria& alette, int selAletta, int tipoAl) {
    for (size_t i = 0; i < alette.size(); ++i)
        if (millesimi(alette[i]) == selAletta && alette[i].Materiale() == tipoAl) return int(i);
    return -1;
}

// 65536 + 150 is stored as SelAletta 150 and TipoAl 1, the pair IndiceAlettaMemorizzata looks for.
void MemorizzaAletta(CBatteriaSect& b, unsigned int dati) {
    b.SelAletta = short(dati & 0xFFFF);
    b.TipoAl = short(dati >> 16);
}

bool AvvisiVelocita(CBatteriaSect& b, bool solo102750) {
    const CBaseSect* dopo = b.GetSezioneSuccessiva(1, false);
    // The test covers a range of section ids, so the humidifier kinds must stay contiguous in the
    // enumeration. No following section counts as no humidifier.
    const bool umidificatore =
        dopo && dopo->IdSezione >= SezUmidifVapore && dopo->IdSezione <= SezUmidifUgelli;
    const bool esposta = b.IdSezione == SezBatteriaFredda && b.Separatore == 0 && !umidificatore;
    const bool attacco5 = !solo102750 && b.Collin == QStringLiteral("5\"");
    // Exactly 2.5 m/s gives no velocity warning, and exactly 3.0 still belongs to this band. With
    // PREDISP set and neither warning due, the message already there stays.
    if (b.IdAvvisoCalcolo == 0) {
        if (esposta && b.Velgas > 2.5 && b.Velgas <= 3.0)
            b.SetIdMessaggio(attacco5 ? 102800 : 102750);
        else if (attacco5)
            b.SetIdMessaggio(102810);
        else if (!b.PREDISP)
            b.SetIdMessaggio(0);
    }
    // Outside the test on IdAvvisoCalcolo: a velocity above 3.0 sets its message and drops the
    // result even when a calculation warning stands.
    if (esposta && b.Velgas > 3.0) {
        b.SetIdMessaggio(102755);
        if (b.Offerta) b.Offerta->ResetPrezzo();
        b.Ranghi = 0;
        return true;
    }
    return false;
}

// Rows and price are reset before the views are told, so a redraw finds the new state. A second
// call stops at the zero rows and sends nothing.
bool InvalidaCalcolo(CBatteriaSect& b) {
    if (b.Ranghi == 0) return false;
    b.Ranghi = 0;
    if (b.Offerta) b.Offerta->ResetPrezzo();
    SendMessage(msg::RefreshUnitView);
    if (b.Offerta) b.Offerta->UpdateVentViews(b.Posizione);
    return true;
}

} // namespace zan
