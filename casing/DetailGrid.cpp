// The casing detail grid: what every transport module is made of (sizes,
// frame profiles, corners, dividing profiles, panels, base frame and
// components), the unit's profile summary, its panel list and the metres of
// corner and omega profiles with their losses. Texts come from the language
// database by number; the few with a fixed fallback take it when empty.
#include "casing/DetailGrid.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/grid/GridModel.h"

#include <algorithm>
#include <climits>

namespace zan {

namespace {

// A numbered text without its surrounding blanks (a missing text is a blank).
QString Testo(int id, const char* fallback = nullptr) {
    // Trimmed before the test, so a text of blanks counts as empty and takes the fallback. Without
    // a fallback the empty text is returned.
    const QString t = theTextTable.Text(id).trimmed();
    return t.isEmpty() && fallback ? QString::fromUtf8(fallback) : t;
}

// The format with each "%s" replaced by the next value in one pass (a
// value is never read as a format) and "%%" by "%".
QString F(const char* formato, const QStringList& valori) {
    const QString f = QString::fromUtf8(formato);
    QString out;
    qsizetype n = 0;
    for (qsizetype i = 0; i < f.size(); ++i) {
        if (f[i] == u'%' && i + 1 < f.size() && f[i + 1] == u's') {
            // A "%s" with no value left prints nothing, and values beyond the last "%s" are
            // dropped. The values must therefore stand in the order of the format.
            if (n < valori.size()) out += valori[n];
            ++n;
            ++i;
        } else if (f[i] == u'%' && i + 1 < f.size() && f[i + 1] == u'%') {
            out += u'%';
            ++i;
        } else {
            // Any other character is copied, a lone "%" included.
            out += f[i];
        }
    }
    return out;
}
QString I(long long v) {
    return QString::number(v);
}

QString Numero(double v, int decimali) {
    // A negative number of decimals is taken as 0.
    return QString::number(v, 'f', std::max(0, decimali));
}

// The letters of a unit position: 1 to 26 one letter, above that "A"
// repeated and then a letter.
QString LettereMacchina(int n) {
    if (n < 1) return {};
    if (n <= 26) return QString(QChar(u'A' + (n - 1)));
    // 27 gives AA, 52 gives AZ and 53 gives AAA: each further 26 positions put one more A in
    // front.
    return QString((n - 27) / 26 + 1, QLatin1Char('A')) + QChar(u'A' + (n - 27) % 26);
}

// Writes the rows one below the other, growing the grid as it goes.
class Scrittore {
public:
    // riga is the last row already in use, so the first row written is the one after it. The grid
    // is widened when it has too few columns and never narrowed.
    Scrittore(grid::GridParam& g, int riga) : g_(g), riga_(riga) {
        if (g_.colCount() < kColonnaPannelli) g_.SetColCount(kColonnaPannelli);
    }
    // The next row; the cells of the row written go there.
    int Avanti() {
        // The counter moves before anything is written, and the grid grows only when the new row
        // lies beyond its end.
        ++riga_;
        if (g_.rowCount() < riga_) g_.SetRowCount(riga_);
        return riga_;
    }
    // Writes on the current row without moving on, so it has to follow the Riga or Titolo whose
    // row it shares.
    void Cella(int col, const QString& v) { g_.SetValue(riga_, col, v); }
    void Riga(int col, const QString& v) {
        Avanti();
        Cella(col, v);
    }
    void Titolo(int col, const QString& v) {
        Riga(col, v);
        grid::CellStyle st;
        st.fontWeight = 700;
        st.fontSize = 9;
        // Styled after Riga, because riga_ names the new row only from then on.
        g_.SetStyle(riga_, col, st);
    }
    void Riquadro(int col, const QString& v) {
        Riga(col, v);
        grid::CellStyle st;
        // A default Border is still a set value, which is what makes the dump mark the cell as
        // boxed.
        for (auto& b : st.borders)
            b = grid::Border{};
        g_.SetStyle(riga_, col, st);
    }
    int Ultima() const { return riga_; }

private:
    grid::GridParam& g_;
    int riga_;
};

} // namespace

// The first rule that applies decides. A unit Basamento of 1 or an index out of range gives false.
// RipresaAffiancata gives every module a base, and IsAffiancataDaPos gives one to module 0 alone.
// After these, a valid module that is not on top has a base; the others need TipoCostruzione 1, or
// HasRipresa with ValoreBasamentoRipresa 0.
bool COffer::HasBasamentoModulo(int modulo) const {
    if (Basamento == 1 || modulo < 0 || modulo >= int(Moduli.size())) return false;
    if (RipresaAffiancata) return true;
    if (IsAffiancataDaPos()) return modulo == 0;
    const infoPannelliSezione& m = Moduli[size_t(modulo)];
    if (!m.OnTopModulo && m.Valido) return true;
    if (TipoCostruzione == 1) return true;
    return HasRipresa() && ValoreBasamentoRipresa == 0;
}

// Writes below riga, a negative one counting as 0, and returns the last row written so that the
// caller can go on from there. The module sections describe one unit; the profile summary, the
// panel list and the totals are multiplied by NMACCHINE unless singola is set.
int COffer::FillDettaglioCarpenteria(grid::GridParam& griglia, int riga, bool singola) const {
    Scrittore w(griglia, std::max(0, riga));
    const int moltiplicatore = singola ? 1 : NMACCHINE;
    // A length in mm in the offer's length unit: its text, and the unit's text and decimals.
    QString unita;
    int decimali = 0;
    // Each call also fills unita and decimali, which are empty and 0 until then. Code that prints
    // the unit must convert a length first.
    const auto converti = [&](double mm) {
        double v = 0;
        ConvertiUnitaMisura(unita, 88, UnitaLunghezza, mm, v, decimali);
        return v;
    };
    const auto lunghezza = [&](double mm) { return Numero(converti(mm), decimali); };
    const QString codiceProfilo = CodiceProfilo, codiceAngolo = CodiceAngolo, codiceOmega = CodiceOmega;
    // The module's own code wins; the unit's code stands in when the module has none.
    const auto oppure = [](const QString& proprio, const QString& unita_) {
        return proprio.isEmpty() ? unita_ : proprio;
    };

    // 1. Title.
    w.Titolo(kColonnaTitoli, Testo(70650));
    // A unit of no saved offer (year or number unset, -1) has no number.
    const QString numero = ANNO < 0 || PROGR < 0 ? QString()
                                                 : QStringLiteral("%1-%2/%3")
                                                       .arg(ANNO - 2000, 2, 10, QLatin1Char('0'))
                                                       .arg(int(PROGR), 4, 10, QLatin1Char('0'))
                                                       .arg(LettereMacchina(POSMACCHINA));
    // On the title's row. ANNO 2024, PROGR 37 and POSMACCHINA 2 give the number 24-0037/B. An
    // empty number still takes its "%s", so the date and the references keep their places.
    w.Cella(kColonnaTestata,
            F("Offer %s / %s  %s   %s", {numero, DataOfferta.date().toString(QStringLiteral("dd-MM-yyyy")),
                                         RiferimentoCliente, RIFERIMENTO}));

    // 2. The modules.
    for (int i = 0; i < int(Moduli.size()); ++i) {
        const infoPannelliSezione& m = Moduli[size_t(i)];
        if (m.Escluso) continue;
        // Taken from the index in the full list, so an excluded module leaves a gap in the
        // letters. After Z they start again at A, unlike the unit letters.
        const QChar lettera(u'A' + (i % 26));
        // 2.1 Header.
        if (!m.Nome.isEmpty())
            w.Titolo(kColonnaTitoli,
                     F("%s %s              %s %s         Sigla  : %s",
                       {Testo(70660), QString(lettera), Testo(70670), I(m.TipoModulo), m.Nome}));
        else
            w.Titolo(kColonnaTitoli, F("%s %s              %s %s",
                                       {Testo(70660), QString(lettera), Testo(70660), I(m.TipoModulo)}));
        // 2.2 Sizes.
        const double p = m.ProfiloIniziale == -1 ? double(GetProfiloSerie(-1)) : m.ProfiloIniziale;
        // The profile is added on both sides: a BaseModulo of 1200 with p 50 shows 1300. The
        // height is shown as stored, and the frame lengths below take 2 * p off it.
        const double b = converti(m.BaseModulo + 2 * p);
        const double h = converti(m.AltezzaModulo);
        const double l = converti(m.LunghezzaInterna + 2 * p);
        w.Riga(kColonnaVoci,
               F("%s B:%s H:%s L:%s %s kg", {Testo(70720), Numero(b, decimali), Numero(h, decimali),
                                             Numero(l, decimali), Numero(m.PesoModulo, decimali)}));
        // 2.3 Corners.
        w.Riga(kColonnaVoci,
               F("N°%s %s %s ", {I(AngoliModulo), Testo(70730), oppure(m.CodiceAngolo, codiceAngolo)}));
        // 2.4 Frame profiles, four of each size.
        double lb = m.BaseModulo - 40, lh = m.AltezzaModulo - 2 * p - 40;
        // A negative inner length counts as 0, which makes ll -40, and the loop below leaves that
        // size out. For the height, 1000 with p 50 gives 1000 - 100 - 40 = 860.
        double ll = std::max(0.0, m.LunghezzaInterna) - 40;
        if (ModoDimensioniPareti == 1) {
            // In this mode the module's own base and height are replaced by sizes of the unit, the
            // same for every module. The length stays the module's, less the wall thickness.
            lb = GetBaseConPareti(99) - 40;
            lh = GetAltezzaConPareti(99) - 40;
            ll -= GetSpessorePareti(-1);
        }
        for (double len : {lb, lh, ll})
            if (len > 0)
                w.Riga(kColonnaVoci,
                       F("N°%s %s  %s  %s %s", {I(4), Testo(70680), oppure(m.CodiceProfilo, codiceProfilo),
                                                lunghezza(len), unita}));
        // 2.5 Dividing profiles.
        for (int pw = 0; pw < int(m.Pareti.size()); ++pw) {
            const infoPareteSezione& parete = m.Pareti[size_t(pw)];
            const QChar letteraParete(u'A' + (pw % 26));
            for (int k = 0; k < parete.Omega.GetSize(); ++k) {
                const infoOmega& o = parete.Omega[k];
                double len = o.LUNGHEZZA;
                // Shortened at both ends: 1000 with an AccorciamentoOmega of 3 shows 994. An edge
                // profile keeps its length unless its TIPOPROFILO is 12. Only the printed length
                // changes, not the stored profile.
                if (AccorciaOmega && (!o.bordo || o.TIPOPROFILO == 12)) len -= 2 * AccorciamentoOmega;
                // The length is converted first, since that call fills the unit copied into tu.
                const QString tl = lunghezza(len), tu = unita;
                const QString tx = lunghezza(o.POSXOMEGA), ty = lunghezza(o.POSYOMEGA);
                w.Riga(kColonnaVoci, F("%s %s - N°1 %s  %s  %s %s (%s-%s %s) %s",
                                       {Testo(70760), QString(letteraParete), Testo(o.bordo ? 70740 : 70690),
                                        oppure(m.CodiceOmega, codiceOmega), tl, tu, tx, ty,
                                        o.ORIZZONTALE ? QStringLiteral("O") : QStringLiteral("V"),
                                        o.TIPOPROFILO == 12 ? QStringLiteral("T") : QString()}));
            }
        }
        // 2.6 Panels of the closed walls and of the extra walls.
        for (int pw = 0; pw < int(m.Pareti.size()); ++pw) {
            const infoPareteSezione& parete = m.Pareti[size_t(pw)];
            // LatiChiusi is read only for the first six walls. From index 6 on, the wall's own
            // number decides.
            const bool chiusa = pw < 6 ? m.LatiChiusi[pw] != 0 : parete.NumeroParete > 6;
            if (!chiusa) continue;
            const QChar letteraParete(u'A' + (pw % 26));
            for (int k = 0; k < int(parete.Sviluppi.size()); ++k) {
                const svilPann& s = parete.Sviluppi[size_t(k)];
                // A panel without an opening in either direction, or marked empty, gets no row but
                // still uses up its number.
                if (s.lucex == 0 || s.lucey == 0 || s.bEmpty) continue;
                const QString tx = lunghezza(s.lucex), ty = lunghezza(s.lucey);
                const QStringList v = {Testo(70760), QString(letteraParete), Testo(70700), tx, ty, unita};
                // The six values match the six places of the plain format; a door adds a seventh
                // for its text.
                w.Riga(kColonnaVoci, s.bDoor != 0
                                         ? F("%s %s - N°1 %s  %s x %s %s - %s", v + QStringList{Testo(70750)})
                                         : F("%s %s - N°1 %s  %s x %s %s", v));
                // Module B, wall C and the first panel give BC1. The number is the position in the
                // wall's list, so it can skip values.
                w.Cella(kColonnaPannelli, QString(lettera) + letteraParete + I(k + 1));
            }
        }
        // 2.7 Base frame.
        if (Basamento != 1 && HasBasamentoModulo(i)) {
            // Counts the reinforcement pieces over the whole list, for the row written after the
            // loop. The list is the module's own Basamento; the one compared with 1 above is the
            // unit's.
            int rinforzi = 0;
            for (const infoBasamento& pezzo : m.Basamento) {
                // Converted in a statement of its own so that unita is filled before the row is
                // put together.
                const double v = converti(pezzo.BTELAIO);
                w.Riga(kColonnaVoci,
                       F("N°%s %s %s %s", {I(pezzo.NTELAIO),
                                           pezzo.BRINFORZO ? Testo(70500, "rinforzi per basamento")
                                                           : Testo(70510, "profili per basamento"),
                                           Numero(v, 2), unita}));
                if (pezzo.BRINFORZO) rinforzi += pezzo.NTELAIO;
            }
            if (AngoliBasamento >= 1)
                w.Riga(kColonnaVoci, F("N° %s %s", {I(AngoliBasamento), Testo(70520, "base corners")}));
            // Two for each reinforcement piece: 3 pieces show 6.
            if (rinforzi > 0)
                w.Riga(kColonnaVoci, F("N° %s %s", {I(2LL * rinforzi), Testo(70500, "base reinforcement")}));
        }
        // 2.8 Components.
        for (const compModuli& c : m.Componenti)
            w.Riga(kColonnaVoci, F("N° %s  %s", {Numero(c.quantita, 0), c.codice}));
        // 2.9 Two empty rows.
        w.Avanti();
        w.Avanti();
    }

    // 3. Profile summary.
    w.Titolo(kColonnaTitoli, Testo(70710));
    // Summed in mm as stored, so that loss, unit and rounding are applied once, at the end. Tipo 1
    // goes to the corner total, every other listed type to the omega total.
    double totaleAngolari = 0, totaleOmega = 0;
    // A start value that lets the first listed entry open its group.
    int gruppo = INT_MIN;
    for (const ProfiliDim& e : RiepilogoProfili) {
        QString testo = e.Testo, suffisso;
        if (testo.isEmpty()) {
            // Skipped before the group test and the sums, so such an entry opens no heading and
            // adds nothing.
            if (e.Tipo == 4) continue;
            if (e.Tipo == 1) {
                testo = codiceAngolo;
            } else {
                testo = e.Tipo == 3 ? codiceOmega : e.Codice;
                suffisso = QStringLiteral("- ") + Testo(70690);
            }
        }
        // A heading is written at each change of group, so entries of one group must stand
        // together or their heading repeats.
        if (e.Gruppo != gruppo) {
            gruppo = e.Gruppo;
            w.Riquadro(kColonnaTitoli, Testo(e.Tipo == 1 ? 70711 : e.Tipo == 3 ? 70712 : 70713));
        }
        const double pezzi = double(moltiplicatore) * e.Conta;
        if (e.Tipo == 4) {
            // Shown as a single quantity instead of pieces and length: Conta 3, two units and a
            // converted value of 10 give 60.
            w.Riga(kColonnaVoci, F("%s  N° %s %s", {testo, Numero(pezzi * converti(e.Valore), 0), suffisso}));
        } else {
            const QString valore = lunghezza(e.Valore);
            // 1LL comes first so that the product is formed in 64 bits.
            w.Riga(kColonnaVoci, F("%s  N° %s  %s%s %s",
                                   {testo, I(1LL * moltiplicatore * e.Conta), valore, unita, suffisso}));
        }
        (e.Tipo == 1 ? totaleAngolari : totaleOmega) += pezzi * e.Valore;
    }

    // 4. Panel list.
    w.Titolo(kColonnaTitoli, Testo(70715));
    for (const PannelliDim& p : Pannelli) {
        const QString tx = lunghezza(p.luceX), ty = lunghezza(p.luceY);
        // The empty string fills the fifth place of the format; without it the code and the mark
        // would move one place to the left.
        w.Riga(kColonnaVoci, F("N° %s  %s x %s %s  %s %s %s",
                               {I(1LL * p.quantita * moltiplicatore), tx, ty, unita, QString(), p.codice,
                                p.marcatore ? QStringLiteral("*") : QString()}));
    }

    // 5. Totals in metres (in the offer's length unit when it is not mm).
    const auto totale = [&](int titolo, const char* fallback, double somma, double perdita,
                            int decimaliMetri) {
        w.Titolo(kColonnaTitoli, Testo(titolo, fallback));
        // The loss is a fraction: 0.05 on 12000 mm gives 12600, shown as 12.60 metres with two
        // decimals.
        const double t = (1 + perdita) * somma;
        if (UnitaLunghezza == 88) {
            w.Cella(kColonnaTestata,
                    F("%s %s", {Numero(RoundTo(t / 1000, 2), decimaliMetri), Testo(70718, "meters")}));
        } else {
            // Converted before unita is read, as in the rows above.
            const QString v = lunghezza(t);
            w.Cella(kColonnaTestata, F("%s %s", {v, unita}));
        }
        // Stays on the title's row, like the total. A loss of 0.05 reads "LOSS 5 %", and a loss of
        // 0 leaves the cell alone.
        if (perdita > 0) w.Cella(kColonnaPerdite, F("LOSS %s %%", {Numero(perdita * 100, 0)}));
    };
    totale(70716, "Total corner profile", totaleAngolari, PerditaAngolari, 2);
    totale(70717, "Total Omega profile", totaleOmega, PerditaOmega, 1);
    return w.Ultima();
}

// Gives one text line per filled cell, row by row, such as "12 3: text [b]". Rows count from 1, so
// a smaller daRiga starts at 1.
QString DumpDettaglioCarpenteria(const grid::GridParam& g, int daRiga) {
    QString out;
    for (int r = std::max(1, daRiga); r <= g.rowCount(); ++r)
        for (int c = 1; c <= g.colCount(); ++c) {
            const QString v = g.value(r, c);
            // The style is looked at only for cells with text, so a styled empty cell does not
            // show.
            if (v.isEmpty()) continue;
            const grid::CellStyle st = g.style(r, c);
            out += I(r) + QLatin1Char(' ') + I(c) + QStringLiteral(": ") + v;
            // The weight is optional: a cell that never had one set is not marked bold.
            if (st.fontWeight && *st.fontWeight >= 700) out += QStringLiteral(" [b]");
            // One set border on any side is enough for the box mark.
            if (std::any_of(st.borders.begin(), st.borders.end(),
                            [](const auto& b) { return b.has_value(); }))
                out += QStringLiteral(" [box]");
            out += QLatin1Char('\n');
        }
    return out;
}

} // namespace zan
