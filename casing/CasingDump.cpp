/*
 * Walks the records of an offer and writes them out as text, one line per record, so that two runs
 * can be compared. Small helpers fix how numbers, amounts and quoted texts look, and the dump
 * functions build their strings from them while taking the offer as const. DumpCasing joins seven
 * of the dumps; DumpModuli stays apart and has to be called by itself. The dumps show what the
 * last calculation left in the offer, so that calculation must come first. PrintPannelliUnita is
 * the exception: it takes a changeable offer, runs the panel calculation itself and then reads the
 * results.
 */
#include "casing/CasingDump.h"

#include "casing/DetailGrid.h"
#include "casing/LabourTimes.h"
#include "offer/Offer.h"
#include "platform/grid/GridModel.h"
#include "sections/framework/BaseSect.h"

#include <QTextStream>
#include <map>

namespace zan {

namespace {
// One decimal in plain notation, never with an exponent: 1234.56 gives "1234.6". QString::number
// ignores the system locale, so the separator stays a point.
QString f1(double v) {
    // -0.0 would print as "-0.0" on one run and "0.0" on another.
    if (v == 0) v = 0;
    return QString::number(v, 'f', 1);
}

// The last three markers stand together without blanks because the edge and type parts bring their
// own leading space and vanish when unset. A horizontal edge profile of type 2 reads "h x 0.0 y
// 600.0 len 1200.0 off 0.0 edge type 2".
QString omega(const infoOmega& o) {
    return QStringLiteral("%1 x %2 y %3 len %4 off %5%6%7")
        .arg(o.ORIZZONTALE ? QStringLiteral("h") : QStringLiteral("v"), f1(o.POSXOMEGA), f1(o.POSYOMEGA),
             f1(o.LUNGHEZZA), f1(o.offset), o.bordo ? QStringLiteral(" edge") : QString(),
             o.TIPOPROFILO ? QStringLiteral(" type %1").arg(o.TIPOPROFILO) : QString());
}

// Two decimals for hours, minutes, quantities, costs and areas, where one would hide small
// differences.
QString f2(double v) {
    // Negative zero compares equal to zero, so this assignment drops its sign, as in f1.
    if (v == 0) v = 0;
    return QString::number(v, 'f', 2);
}

// An amount with its four decimals; the failed-price and invalid amounts by name.
QString importo(const COleCurrency& c) {
    // Tested before validity, so an amount that meets both conditions is reported as not priced.
    if (c.IsFailedPrice()) return QStringLiteral("not-priced");
    if (!c.IsValid()) return QStringLiteral("invalid");
    const std::int64_t r = c.Raw();
    // The magnitude is taken in unsigned arithmetic because negating the lowest 64-bit value as a
    // signed number would overflow.
    const std::uint64_t a = r < 0 ? std::uint64_t(0) - std::uint64_t(r) : std::uint64_t(r);
    // The sign is written separately since the whole part can be zero: a raw value of -5000 gives
    // "-0.5000". The remainder is padded to four digits, so raw 10050 gives "1.0050" and not
    // "1.50".
    return QStringLiteral("%1%2.%3")
        .arg(r < 0 ? QStringLiteral("-") : QString())
        .arg(a / 10000)
        .arg(qulonglong(a % 10000), 4, 10, QLatin1Char('0'));
}

// The quotes make an empty text or a trailing blank visible in the dump. Quotes inside the text
// are not escaped.
QString testo(const QString& t) {
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// The wall's letter in the panel identifiers: 'A' + its index in the module's list.
QChar letteraParete(int indice) {
    // Starts again at 'A' after 26 walls, so index 1 gives 'B' and index 26 gives 'A' once more.
    return QChar(u'A' + (indice % 26));
}

// The panels and dividing profiles of one wall of `x` by `y` mm; `lettere`
// the identifier's two letters ("roof " for the roof wall).
QString parete(const infoPareteSezione& w, double x, double y, const QString& titolo,
               const QString& lettere) {
    // The size comes from the caller because only some walls carry their own; the rest of the
    // heading is read from the wall record.
    QString t = QStringLiteral("  %1 number %2 size %3 x %4 panels %5 profiles %6\n")
                    .arg(titolo)
                    .arg(w.NumeroParete)
                    .arg(f1(x), f1(y))
                    .arg(w.Sviluppi.size())
                    .arg(w.Omega.GetSize());
    // Flags are collected first and appended to the end of the panel's line, so an ordinary panel
    // gets no extra words.
    for (size_t k = 0; k < w.Sviluppi.size(); ++k) {
        const svilPann& p = w.Sviluppi[k];
        QString flag;
        if (p.bEmpty) flag += QStringLiteral(" empty");
        if (p.bDoor) flag += QStringLiteral(" door %1 type %2").arg(p.bDoor).arg(p.doorType);
        if (p.bSoloLamiera) flag += QStringLiteral(" sheet-only");
        if (p.marcato) flag += QStringLiteral(" marked");
        // -1 means no link. Zero is a real value here and is printed.
        if (p.link != -1) flag += QStringLiteral(" link %1").arg(p.link);
        if (!p.lavorazioni.empty()) flag += QStringLiteral(" machinings %1").arg(p.lavorazioni.size());
        // The running number and name appear together, and only once a number other than -1 has
        // been given.
        if (p.numero != -1) flag += QStringLiteral(" number %1 %2").arg(p.numero).arg(testo(p.nome));
        // The identifier is the letters followed by the panel's position counted from 1: the third
        // panel of the second wall in the first module reads "AB3", and on the roof wall "roof 3".
        t += QStringLiteral("    %1%2 at %3 %4 %5 clear %6 x %7 net %8 x %9")
                 .arg(lettere)
                 .arg(k + 1)
                 .arg(f1(p.posx), f1(p.posy), f1(p.posz), f1(p.lucex), f1(p.lucey), f1(p.x), f1(p.y));
        t += QStringLiteral(" code %1 kind %2%3\n").arg(testo(p.codice)).arg(p.tipopannello).arg(flag);
    }
    // Profiles are listed by their index from 0, unlike the panels above, which count from 1. The
    // panel numbers before and after are written as stored.
    for (int j = 0; j < w.Omega.GetSize(); ++j) {
        const infoOmega& o = w.Omega[j];
        t += QStringLiteral("    profile %1 [%2] panels %3 before %4 after %5\n")
                 .arg(j)
                 .arg(omega(o))
                 .arg(o.numeroPannelli)
                 .arg(o.pannelloPrima)
                 .arg(o.pannelloDopo);
    }
    return t;
}
} // namespace

// Modules are numbered from 1 in the text, while the list itself is indexed from 0.
QString DumpModuli(const COffer& o) {
    QString t;
    t += QStringLiteral("modules %1 (counter %2, technical compartment %3)\n")
             .arg(o.Moduli.size())
             .arg(o.ContatoreModuli)
             .arg(o.NumModuliVanoTecnico);
    for (size_t i = 0; i < o.Moduli.size(); ++i) {
        const infoPannelliSezione& m = o.Moduli[i];
        // The three flags are cast to int so that they appear as numbers.
        t += QStringLiteral(
                 "module %1 \"%2\" slot %3 origin %4 joined %5 top %6 return-side %7 holds-split %8\n")
                 .arg(i + 1)
                 .arg(m.Nome)
                 .arg(m.TipoModulo)
                 .arg(m.TipoOrigine)
                 .arg(m.TipoUnito)
                 .arg(int(m.OnTopModulo))
                 .arg(int(m.LatoRipresa))
                 .arg(int(m.ConSezioneRipresa));
        t += QStringLiteral("  pos x %1 y %2 z %3  length %4 height %5 width %6  profiles %7 %8\n")
                 .arg(f1(m.PosX), f1(m.PosY), f1(m.PosZ), f1(m.LunghezzaInterna), f1(m.AltezzaModulo),
                      f1(m.BaseModulo), f1(m.ProfiloIniziale), f1(m.ProfiloFinale));
        QString sezioni;
        // An empty pointer is still listed, as " -1:-1", so the line has as many entries as the
        // module has sections.
        for (const CBaseSect* s : m.Sezioni)
            sezioni += QStringLiteral(" %1:%2").arg(s ? s->Posizione : -1).arg(s ? s->IdSezione : -1);
        t += QStringLiteral("  positions %1..%2  sections%3\n").arg(m.PrimaPos).arg(m.UltimaPos).arg(sezioni);
        QString pans;
        for (double v : m.LunghezzeBacinelle)
            pans += QLatin1Char(' ') + f1(v);
        // The values are joined without separators, one after another in wall order: closed, open,
        // closed, closed stored as 1, 0, 1, 1 reads "1011".
        QString chiusi;
        for (unsigned char c : m.LatiChiusi)
            chiusi += QString::number(int(c));
        t += QStringLiteral("  drain pans%1  closed walls %2  weight %3 kg\n")
                 .arg(pans.isEmpty() ? QStringLiteral(" -") : pans, chiusi, f1(m.PesoModulo));
        for (const infoPareteSezione& w : m.Pareti) {
            // Walls without dividing profiles get no line, so a wall absent here is not
            // necessarily absent from the module. The roof wall is held outside this list and is
            // written by DumpPannelliPareti.
            if (w.Omega.GetSize() == 0) continue;
            t += QStringLiteral("  wall %1:").arg(w.NumeroParete);
            for (int k = 0; k < w.Omega.GetSize(); ++k)
                t += QStringLiteral(" [%1]").arg(omega(w.Omega[k]));
            t += QLatin1Char('\n');
        }
        for (const infoBasamento& b : m.Basamento)
            t += QStringLiteral("  frame piece %1 x %2 count %3%4%5\n")
                     .arg(f1(b.BTELAIO), f1(b.ATELAIO))
                     .arg(b.NTELAIO)
                     .arg(b.SUBASE ? QStringLiteral(" along") : QStringLiteral(" across"),
                          b.BRINFORZO ? QStringLiteral(" reinforcement") : QString());
    }
    t += QStringLiteral("base frame %1\n").arg(o.Basamenti.size());
    for (const BasamentoInfo& b : o.Basamenti) {
        QString per;
        // The module index is stored from 0 and printed from 1: index 0 with quantity 2 gives "
        // 1:2".
        for (const profModulo& p : b.Moduli)
            per += QStringLiteral(" %1:%2").arg(p.modulo + 1).arg(p.quantita);
        t += QStringLiteral("  %1 x %2 quantity %3 modules%4\n")
                 .arg(f1(b.Lunghezza), f1(b.Altezza))
                 .arg(b.Quantita)
                 .arg(per);
    }
    QString split;
    // These values are printed unchanged, without the shift by one used for module indices.
    for (int s : o.ListaDivisioni)
        split += QStringLiteral(" %1").arg(s);
    t += QStringLiteral("split after%1\n").arg(split.isEmpty() ? QStringLiteral(" -") : split);
    return t;
}

// Also used by PrintPannelliUnita, so a change to this layout alters the headless output as well
// as DumpCasing.
QString DumpPannelli(const COffer& o) {
    QString t = QStringLiteral("panel list %1\n").arg(o.Pannelli.size());
    for (size_t i = 0; i < o.Pannelli.size(); ++i) {
        const PannelliDim& p = o.Pannelli[i];
        t += QStringLiteral("panel %1 code %2 kind %3 marker %4 number %5 quantity %6\n")
                 .arg(i + 1)
                 .arg(testo(p.codice))
                 .arg(p.tipopannello)
                 .arg(p.marcatore)
                 .arg(p.numero)
                 .arg(p.quantita);
        // Door, type and link are written whatever their value, so a panel without a link shows -1
        // here, whereas the wall listing leaves it out.
        t += QStringLiteral("  clear %1 x %2 net %3 x %4 door %5 type %6 thickness %7 link %8\n")
                 .arg(f1(p.luceX), f1(p.luceY), f1(p.nettoX), f1(p.nettoY))
                 .arg(p.bDoor)
                 .arg(p.doorType)
                 .arg(f1(p.spessore))
                 .arg(p.link);
        t += QStringLiteral("  price %1 description %2\n").arg(importo(p.prezzo), testo(p.descrizione));
        QString facce;
        for (const panelFace& f : p.facce)
            facce += QStringLiteral(" %1:%2").arg(f.etichetta).arg(f.conta);
        QString riferimenti;
        for (int r : p.riferimenti)
            riferimenti += QStringLiteral(" %1").arg(r);
        // Empty face and reference lists show a dash; the machinings part is left out altogether
        // when there are none.
        t += QStringLiteral("  faces%1  references%2%3\n")
                 .arg(facce.isEmpty() ? QStringLiteral(" -") : facce,
                      riferimenti.isEmpty() ? QStringLiteral(" -") : riferimenti,
                      p.lavorazioni.empty() ? QString()
                                            : QStringLiteral("  machinings %1").arg(p.lavorazioni.size()));
    }
    return t;
}

QString DumpPannelliPareti(const COffer& o) {
    QString t = QStringLiteral("wall panels\n");
    for (size_t i = 0; i < o.Moduli.size(); ++i) {
        const infoPannelliSezione& m = o.Moduli[i];
        // The letter repeats after 26 modules while the number goes on: the 27th module is headed
        // "module 27 (A)".
        const QChar modulo(u'A' + int(i % 26));
        t += QStringLiteral("module %1 (%2)\n").arg(i + 1).arg(modulo);
        for (size_t w = 0; w < m.Pareti.size(); ++w) {
            // The closed flags are read for the first six walls only. The test on w keeps the
            // index within that range, and extra walls count as closed.
            const bool chiusa = w < 6 ? m.LatiChiusi[w] != 0 : true;
            // Walls 1 to 6 take their sizes from the module, extra walls their own.
            const int numero = int(w) + 1;
            // GetDimensioniParete is called with module and wall numbers counted from 1, not with
            // the loop indices. Its last argument picks the dimension: false for the first size,
            // true for the second.
            t += parete(m.Pareti[w], o.GetDimensioniParete(int(i) + 1, numero, false),
                        o.GetDimensioniParete(int(i) + 1, numero, true),
                        QStringLiteral("wall %1%2")
                            .arg(letteraParete(int(w)))
                            .arg(chiusa ? QString() : QStringLiteral(" open")),
                        QString(modulo) + letteraParete(int(w)));
        }
        const infoPareteSezione& tetto = m.PareteCopertura;
        // The roof wall is written only if it has panels or profiles, with sizes from its own
        // record.
        if (!tetto.Sviluppi.empty() || tetto.Omega.GetSize() > 0)
            t += parete(tetto, tetto.LunghezzaParete, tetto.AltezzaParete, QStringLiteral("roof wall"),
                        QStringLiteral("roof "));
    }
    return t;
}

QString DumpDettaglioCasing(const COffer& o) {
    // The grid is a local filled anew at each call, so no cells remain from an earlier dump and
    // the offer stays untouched.
    grid::GridParam g;
    o.FillDettaglioCarpenteria(g, 0, true);
    return QStringLiteral("casing detail grid\n") + DumpDettaglioCarpenteria(g);
}

namespace {
// Peso, Tipo and Mancante are not looked at: an entry holding nothing else still counts as empty.
bool VoceVuota(const infoCompStrut& c) {
    return c.Codice.isEmpty() && c.Descrizione.isEmpty() && c.UnitaMisura.isEmpty() && c.Quantita == 0 &&
           c.Valore1 == 0 && c.Valore2 == 0 && c.Prezzo.Raw() == 0 && c.Prezzo2.Raw() == 0;
}

// The number is the entry's index from 0, so it stays the same even when empty entries before it
// are skipped.
QString Voce(int n, const infoCompStrut& c) {
    return QStringLiteral("  entry %1 code %2 %3 unit %4 quantity %5 values %6 %7 factor %8 prices %9 %10 "
                          "kind %11%12\n")
        .arg(n)
        .arg(testo(c.Codice), testo(c.Descrizione), testo(c.UnitaMisura), f2(c.Quantita), f2(c.Valore1),
             f2(c.Valore2), f2(c.Peso), importo(c.Prezzo), importo(c.Prezzo2))
        .arg(c.Tipo)
        .arg(c.Mancante ? QStringLiteral(" missing") : QString());
}

// Serves both the profile list and the panel areas. Each share is written module/wall:quantity,
// with only the module shifted by one: module index 0, wall 2, quantity 4 gives " 1/2:4".
QString ListaProfili(const QString& titolo, const std::vector<ProfiliDim>& lista) {
    QString t = QStringLiteral("%1 %2\n").arg(titolo).arg(lista.size());
    for (const ProfiliDim& p : lista) {
        QString per;
        for (const profModulo& pm : p.Moduli)
            per += QStringLiteral(" %1/%2:%3").arg(pm.modulo + 1).arg(pm.parete).arg(pm.quantita);
        t += QStringLiteral(
                 "  kind %1 length %2 count %3 code %4 %5 text %6 prices %7 %8 group %9 modules%10\n")
                 .arg(p.Tipo)
                 .arg(f1(p.Valore))
                 .arg(p.Conta)
                 .arg(testo(p.Codice), testo(p.Descrizione), testo(p.Testo), importo(p.Prezzo),
                      importo(p.Prezzo2))
                 .arg(p.Gruppo)
                 .arg(per.isEmpty() ? QStringLiteral(" -") : per);
    }
    return t;
}
} // namespace

QString DumpDistintaCarpenteria(const COffer& o) {
    QString t = QStringLiteral("bill of materials\n");
    for (size_t i = 0; i < o.Moduli.size(); ++i) {
        const infoPannelliSezione& m = o.Moduli[i];
        t += QStringLiteral("module %1 entries %2\n").arg(i + 1).arg(m.ComponentiStruttura.size());
        for (size_t k = 0; k < m.ComponentiStruttura.size(); ++k) {
            const infoCompStrut& c = m.ComponentiStruttura[k];
            // Entries 0 to 14 are printed even when empty, so they keep fixed places. The heading
            // counts the whole list: with 20 entries of which only index 17 is filled beyond 14,
            // it says 20 and 16 rows follow.
            if (k > 14 && VoceVuota(c)) continue;
            t += Voce(int(k), c);
        }
    }
    t += ListaProfili(QStringLiteral("profiles"), o.RiepilogoProfili);
    // The second list: the panel areas by code (kind 5, Valore in m2).
    t += ListaProfili(QStringLiteral("panel areas"), o.ProfiliDimensioni);
    // The same pieces as in DumpModuli, here with code and prices in place of the modules they
    // serve.
    t += QStringLiteral("base-frame pieces %1\n").arg(o.Basamenti.size());
    for (const BasamentoInfo& b : o.Basamenti)
        t += QStringLiteral("  %1 x %2 quantity %3 code %4 prices %5 %6%7\n")
                 .arg(f1(b.Lunghezza), f1(b.Altezza))
                 .arg(b.Quantita)
                 .arg(testo(b.Codice), importo(b.Prezzo), importo(b.Prezzo2),
                      b.Rinforzo ? QStringLiteral(" reinforcement") : QString());
    return t;
}

QString DumpTempiCarpenteria(const COffer& o) {
    QString t = QStringLiteral("times\n");
    for (size_t i = 0; i < o.Moduli.size(); ++i) {
        const infoPannelliSezione& m = o.Moduli[i];
        t += QStringLiteral("module %1\n").arg(i + 1);
        for (const CBaseSect* s : m.Sezioni) {
            if (!s) continue;
            // The labour rows' minutes per production phase, in phase order
            // (the rows keep their phase in centroCosto).
            std::map<int, double> fasi;
            // A phase starts at zero on first use, and the map hands the phases back in ascending
            // order whatever the order of the rows. Rows 3:10, 1:5 and 3:2.5 give " 1:5.00
            // 3:12.50".
            for (const tempi& r : s->Tempi)
                fasi[r.centroCosto] += r.minuti;
            QString c;
            for (const auto& [fase, minuti] : fasi)
                c += QStringLiteral(" %1:%2").arg(fase).arg(f2(minuti));
            t += QStringLiteral("  section %1 type %2 rows %3 minutes by phase%4\n")
                     .arg(s->Posizione)
                     .arg(s->IdSezione)
                     .arg(s->Tempi.size())
                     .arg(c.isEmpty() ? QStringLiteral(" -") : c);
        }
        QString centri, pannelli;
        // One index reads both arrays, so MinutiPannelli must have at least as many elements as
        // MinutiCentroCosto.
        for (size_t k = 0; k < m.MinutiCentroCosto.size(); ++k) {
            centri += QLatin1Char(' ') + f2(m.MinutiCentroCosto[k]);
            pannelli += QLatin1Char(' ') + f2(m.MinutiPannelli[k]);
        }
        t += QStringLiteral("  minutes by cost centre%1\n  of which panels%2\n").arg(centri, pannelli);
    }
    // The summary of each section's labour rows by phase and by cost centre.
    auto riepilogo = [](const CSortingTempiRiepilogoArray& lista) {
        QString r;
        for (const RiepTempi& x : lista)
            r += QStringLiteral(" %1/%2:%3 %4").arg(x.fase).arg(x.centroCosto).arg(f2(x.minuti), f2(x.costo));
        return r.isEmpty() ? QStringLiteral(" -") : r;
    };
    t += QStringLiteral("section summaries\n");
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        // Both arrays are declared inside the loop so that each section starts with empty ones.
        // The flag in the calls selects the grouping: true by phase, false by cost centre.
        CSortingTempiRiepilogoArray fasi, centri;
        o.FillRiepilogoTempiSezione(i, fasi, true);
        o.FillRiepilogoTempiSezione(i, centri, false);
        // %1 occurs twice and a single arg call replaces both, so the section number is passed
        // once.
        t += QStringLiteral("  section %1 by phase%2\n  section %1 by cost centre%3\n")
                 .arg(i + 1)
                 .arg(riepilogo(fasi), riepilogo(centri));
    }
    // Zeroed first, so a figure that GetOreStampa does not set prints as 0.00.
    double ore[4] = {};
    for (int k = 0; k < 4; ++k)
        o.GetOreStampa(k, ore[k]);
    // Index 0 holds the total and is printed last, after the three groups of cost centres.
    t += QStringLiteral("print hours centres 1-3 %1 centre 4 %2 centres 5-10 %3 all %4\n")
             .arg(f2(ore[1]), f2(ore[2]), f2(ore[3]), f2(ore[0]));
    t += QStringLiteral("hours unit %1 assembly %2 extra %3 controls %4 casing %5 sections %6\n")
             .arg(f2(o.ORE_UTA), f2(o.OreMontaggio), f2(o.OreExtra), f2(o.OreRegolazione),
                  f2(o.RipOreCarpenteria), f2(o.RipOreSezioni));
    t += QStringLiteral("minutes structure %1 packing %2\n").arg(f2(o.MinutiStruttura), f2(o.MinutiImballo));
    return t;
}

QString DumpPesiCarpenteria(const COffer& o) {
    QString t = QStringLiteral("weights\n");
    for (size_t i = 0; i < o.Moduli.size(); ++i) {
        const infoPannelliSezione& m = o.Moduli[i];
        QString parziali;
        for (double v : m.Valori5)
            parziali += QLatin1Char(' ') + f1(v);
        t += QStringLiteral("module %1 weight %2 kg partial%3\n").arg(i + 1).arg(f1(m.PesoModulo), parziali);
        t += QStringLiteral("  profiles %1 base frame %2 roof %3 drain pan %4 sheet-only %5 screws %6 kg\n")
                 .arg(f1(m.PesoProfili), f1(m.PesoBasamento), f1(m.PesoCopertura), f1(m.PesoBacinella),
                      f1(m.PesoSoloLamiera), f1(m.PesoViti));
    }
    t += QStringLiteral("technical compartment %1 kg\n").arg(f1(o.PesoVanoTecnico));
    t += QStringLiteral("casing %1 kg unit %2 kg sections %3 kg gasket %4 kg\n")
             .arg(f1(o.PESO_CARPENTERIA), f1(o.PESO_UTA), f1(o.PesoSezioni), f1(o.PesoGuarnizione));
    // Areas and lengths take two decimals, the weights above only one.
    t += QStringLiteral("panel area %1 m2 profiles %2 m omegas %3 m\n")
             .arg(f2(o.SUP_PANNELLI), f2(o.ML_PROFILI), f2(o.ML_OMEGA));
    return t;
}

QString DumpPiedini(const COffer& o) {
    // The heading with its count is written even when the list is empty, so the section is still
    // present in the text.
    QString t = QStringLiteral("feet %1\n").arg(o.Piedini.size());
    for (const infoPiedino& p : o.Piedini)
        t += QStringLiteral("  module %1 value %2 at %3 mm\n")
                 .arg(p.modulo + 1)
                 .arg(p.valore)
                 .arg(p.posizione);
    return t;
}

QString DumpCasing(const COffer& o) {
    // The order of the parts is itself part of the compared text; moving one makes every earlier
    // saved dump differ.
    return DumpPannelli(o) + DumpPannelliPareti(o) + DumpDettaglioCasing(o) + DumpDistintaCarpenteria(o) +
           DumpTempiCarpenteria(o) + DumpPesiCarpenteria(o) + DumpPiedini(o);
}

int PrintPannelliUnita(COffer& o, QTextStream& out) {
    // Must come before anything is read: the panel list, weights and minutes printed below are its
    // results.
    o.CalcolaPannelli(true);
    // Checked after the calculation, so that GetErroreModuli can be printed as the reason. Nothing
    // else is written in this case.
    if (o.Moduli.empty()) {
        out << "No transport modules: " << o.GetErroreModuli() << "\n";
        return 1;
    }
    out << DumpPannelli(o);
    // The panel calculation sets the module weights (sections and casing)
    // and the modules' casing weights and minutes.
    double moduli = 0;
    int pannelli = 0;
    for (const infoPannelliSezione& m : o.Moduli) {
        moduli += m.PesoModulo;
        pannelli += m.NumeroPannelli();
    }
    // Read after the calculation for the same reason. Minutes become hours only in the output: 90
    // minutes print as 1.50 h.
    const FiguraCarpenteria c = GetFiguraCarpenteria(o);
    out << "wall panels " << pannelli << ", transport modules " << o.Moduli.size() << ", module weights "
        << f1(moduli) << " kg, casing weight " << f1(c.peso) << " kg, casing hours " << f2(c.minuti / 60)
        << " h\n";
    return 0;
}

// The sums start from the zeros set in the struct, so an offer without modules gives 0 kg and 0
// minutes. MinutiPannelli is not added, because the cost-centre minutes already include the
// panels' share and it would be counted twice.
FiguraCarpenteria GetFiguraCarpenteria(const COffer& o) {
    FiguraCarpenteria c;
    for (const infoPannelliSezione& m : o.Moduli) {
        c.peso += m.PesoCarpenteria();
        for (double v : m.MinutiCentroCosto)
            c.minuti += v;
    }
    return c;
}

} // namespace zan
