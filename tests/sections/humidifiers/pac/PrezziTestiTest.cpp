// The price items, component rows, data-sheet values, short description
// and worksheet cells of the pack and nozzle humidifiers in their variants
// (a golden dump), and the items of a code without a price row.
#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "platform/db/Database.h"
#include "platform/office/Worksheet.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/humidifiers/UmidifAdiabatici.h"
#include "tests/sections/humidifiers/pac/AdiabaticiFixture.h"

#include <QTextStream>

namespace zantest {
namespace {

using namespace zan;
using PrezziTesti = AdiabaticiFixture;

// Returns one string for each row after row da, counting rows and columns from 1, so da = 0 gives
// the whole grid. A filled cell becomes column=text and the cells are joined by a bar. A row with
// no text still gives an empty string, which lets the data-sheet test find blank rows.
QStringList Righe(CCoreGrid& g, int da) {
    QStringList out;
    for (int r = da + 1; r <= g.GetRowCount(); ++r) {
        QStringList celle;
        // Text beyond column 40 would not reach the dumps; the data sheet puts the unit of the
        // relative humidity in column 40 itself.
        for (int c = 1; c <= 40; ++c) {
            const QString t = g.GetValueRowCol(r, c);
            if (!t.isEmpty()) celle << QStringLiteral("%1=%2").arg(c).arg(t);
        }
        out << celle.join(QStringLiteral(" | "));
    }
    return out;
}

// The unknown price is a marker value, so it is compared before the conversion and printed as a
// word instead of as an amount.
QString soldi(const COleCurrency& c) {
    return c == priceInfo::PrezzoSconosciuto() ? QStringLiteral("unknown")
                                               : QString::number(CurrencyToDouble(c), 'f', 2);
}

// One section to build: nome labels the failure trace and heads its block in the golden file, and
// opzioni holds pairs of option and value, given to the fixture and then replayed through
// UpdateImmagine.
struct Variante {
    const char* nome;
    int tipo;
    std::vector<std::pair<int, int>> opzioni;
};

// Writes one variant's block of the golden text. The order of the steps and of the token and celle
// lists is the order of the output, so changing either changes the golden file.
void scrivi(QTextStream& t, CCoreGrid& g, CUmidificatore& s, const std::vector<int>& token,
            const std::vector<const char*>& celle) {
    // Priced before anything is printed, so that the price state and the items below belong to
    // this calculation.
    const COleCurrency totale = s.CalcPrezzo();
    t << "length " << s.GetLunghezza() << " mm, drop " << QString::number(s.GetPerditaCarico(0), 'f', 2)
      << " Pa, price " << soldi(totale) << " (" << int(s.GetStatoPrezzo()) << ")\n";
    for (const priceInfo& p : s.Prezzi)
        t << "  item " << p.codicePrezzo << " [" << p.codice << "] x " << QString::number(p.quantita, 'f', 4)
          << " at " << soldi(p.prezzoUnitario)
          << (p.testo.isEmpty() ? QString() : QStringLiteral(": ") + p.testo) << "\n";
    // The row count before the fill is the starting point for Righe, so only the rows the section
    // appends are printed and not those of the layout.
    const int prima = g.GetRowCount();
    s.FillDatiComponenti(&g);
    for (const QString& r : Righe(g, prima))
        t << "  row " << r << "\n";
    for (int n : token) {
        QString v;
        // The number serves both as the value's id and in its placeholder: 12 asks for /v12. The
        // string v is new on each pass, so a value left unset prints as empty instead of repeating
        // the one before.
        s.GetDescrizioneTecnica(n, QStringLiteral("/v%1").arg(n), v);
        t << "  value " << n << ": " << v << "\n";
    }
    QStringList breve;
    s.GetDescrizioneBreve(breve);
    t << "  short: " << breve.join(QStringLiteral(" / ")) << "\n";
    Worksheet foglio;
    s.OnCodiceDiBa(&foglio);
    t << " ";
    for (const char* cella : celle)
        t << " " << cella << "=" << foglio.Cella(QString::fromLatin1(cella)).toString();
    t << "\n";
}

TEST_F(PrezziTesti, PackAndNozzleVariantsGolden) {
    const Variante varianti[] = {
        {"pack 100 mm, to waste, galvanised single fold",
         SezUmidifPacco,
         {{118, 308}, {66, 179}, {68, 184}, {249, 774}}},
        {"pack 200 mm, pump, aluminium triple fold",
         SezUmidifPacco,
         {{118, 309}, {66, 180}, {68, 185}, {249, 775}}},
        {"pack 200 mm, stainless, make-up from the mains",
         SezUmidifPacco,
         {{118, 309}, {68, 186}, {70, 190}}},
        {"pack 100 mm, polypropylene", SezUmidifPacco, {{118, 308}, {68, 187}, {249, 775}}},
        {"nozzles to waste, galvanised", SezUmidifUgelli, {{71, 192}, {73, 197}}},
        {"nozzles with pump, aluminium, splash guard, grating",
         SezUmidifUgelli,
         {{71, 193}, {73, 198}, {76, 206}, {77, 208}, {270, 2702}}},
        {"nozzles with pump, polypropylene, splash guard",
         SezUmidifUgelli,
         {{71, 193}, {73, 200}, {76, 206}}},
    };
    QByteArray out;
    QTextStream t(&out);
    for (const Variante& v : varianti) {
        SCOPED_TRACE(v.nome);
        // Each variant stands alone in the offer, so its length, drop and price do not depend on
        // the variants before it.
        o_.RemoveAllSezioni();
        auto* s = dynamic_cast<CUmidificatore*>(aggiungi(v.tipo, v.opzioni));
        ASSERT_TRUE(s);
        // No humidification is calculated here, so the flag is set by hand; with CalcoloOk at 0 a
        // pack answers -1 for its length and drop.
        s->CalcoloOk = 1;
        // Storing an option is not enough for the data derived from it: the pump's text and
        // figures, for one, are set by UpdateImmagine (66 with 180 fills them, 66 with 179 clears
        // them).
        for (const auto& [opt, val] : v.opzioni)
            s->UpdateImmagine(opt, val);
        // The nozzle set has to be sized before scrivi prices and prints the section; a pack skips
        // this step.
        if (auto* u = dynamic_cast<CUmidifUgelli*>(s)) {
            ASSERT_TRUE(u->CalcManiglie(false));
        }
        CCoreGrid g;
        ASSERT_TRUE(
            g.LoadLayout(stage(QStringLiteral("rpt")) + QLatin1Char('/'), QStringLiteral("empty.ogl")));
        t << "== " << v.nome << "\n";
        if (v.tipo == SezUmidifPacco)
            scrivi(t, g, *s, {1, 2, 3, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17}, {"E23", "H24"});
        else
            scrivi(t, g, *s, {1, 2, 3, 6, 14, 15, 16, 17, 76}, {"L29"});
        EXPECT_EQ(s->GetStatoPrezzo(), StatoPrezzo::Valido) << s->GetErrorePrezzo().toStdString();
    }
    // The stream buffers its text, so out is complete only after the flush.
    t.flush();
    // These checks stand apart from the golden comparison, so a golden file written with a bad
    // number in it would still fail. They search for plain substrings: any lower-case word
    // containing nan or inf fails too.
    EXPECT_FALSE(out.contains("nan"));
    EXPECT_FALSE(out.contains("inf"));
    EXPECT_TRUE(matchesGolden(out, QStringLiteral("tests/sections/humidifiers/pac/golden/prezzi_testi.txt")));
}

// The printed data sheet of each kind (its own layout filled from the
// section): the figures every section has, the inlet and outlet states, and
// the kind's rows (pack or nozzle set, pump and water, drops, eliminator,
// splash guard only where there is one); rows without a value go.
TEST_F(PrezziTesti, TheDataSheetShowsTheStatesAndTheKindsRows) {
    const QString rpt = theCartellaReport();
    theCartellaReport() = stage(QStringLiteral("rpt")) + QLatin1Char('/');
    const Variante varianti[] = {
        {"pack 100 mm, to waste", SezUmidifPacco, {{118, 308}, {66, 179}, {68, 184}, {249, 774}}},
        {"pack 200 mm, pump", SezUmidifPacco, {{118, 309}, {66, 180}, {68, 185}, {249, 775}}},
        {"nozzles to waste", SezUmidifUgelli, {{71, 192}, {73, 197}}},
        {"nozzles with pump, splash guard", SezUmidifUgelli, {{71, 193}, {73, 198}, {76, 206}}},
    };
    QByteArray out;
    QTextStream t(&out);
    for (const Variante& v : varianti) {
        SCOPED_TRACE(v.nome);
        o_.RemoveAllSezioni();
        auto* s = dynamic_cast<CUmidificatore*>(aggiungi(v.tipo, v.opzioni));
        ASSERT_TRUE(s);
        for (const auto& [opt, val] : v.opzioni)
            s->UpdateImmagine(opt, val);
        // The inlet state goes in before the calculation, which derives from it the outlet state
        // compared with the sheet further down.
        s->TempIngresso = 30;
        s->UmRelIngresso = 10;
        ASSERT_TRUE(CalcolaUscitaAdiabatica(*s));
        if (auto* u = dynamic_cast<CUmidifUgelli*>(s)) {
            ASSERT_TRUE(u->CalcManiglie(false));
        }
        s->CalcPrezzo();
        ASSERT_TRUE(s->LoadGriglia(false, 0));
        ASSERT_TRUE(s->Griglia);
        s->FillGriglia(nullptr);
        QStringList righe = Righe(*s->Griglia, 0);
        t << "== " << v.nome << "\n";
        for (const QString& r : righe)
            t << "  " << r << "\n";
        // Finds a row by the start of its first cell and takes the first match. With no match it
        // returns an empty string, which then fails the endsWith check.
        const auto riga = [&](const QString& inizio) {
            const QStringList r = righe.filter(QStringLiteral("1=") + inizio);
            return r.isEmpty() ? QString() : r.first();
        };
        // The expected end of a state row: temperature in column 21, its unit in 31, relative
        // humidity in 33, its unit in 40. Because the row must end this way, an extra cell between
        // or after these also fails. The last % has no digit after it, so arg leaves it as text.
        const auto stato = [](double T, double RH) {
            return QStringLiteral("21=%1 | 31=°C | 33=%2 | 40=%")
                .arg(FormatNumber(T, 2), FormatNumber(RH, 2));
        };
        EXPECT_TRUE(riga(QStringLiteral("Inlet conditions")).endsWith(stato(30, 10)))
            << righe.join(u'\n').toStdString();
        EXPECT_TRUE(riga(QStringLiteral("Outlet conditions")).endsWith(stato(s->TempUscita, s->UmRelUscita)))
            << righe.join(u'\n').toStdString();
        // Evaporating water must raise the relative humidity above the 10 % of the inlet.
        EXPECT_GT(s->UmRelUscita, 10);
        const bool pacco = v.tipo == SezUmidifPacco;
        EXPECT_EQ(righe.filter(QStringLiteral("droplet eliminator in"), Qt::CaseInsensitive).size(), 1);
        EXPECT_EQ(righe.filter(QStringLiteral("Pack: pressure drop")).size(), pacco ? 1 : 0);
        EXPECT_EQ(righe.filter(QStringLiteral("Water sprayed")).size(), pacco ? 0 : 1);
        // The number of options stands for the splash guard: only the last variant has three, the
        // packs have four and the nozzles to waste two. Adding an option to a variant means
        // changing this condition.
        EXPECT_EQ(righe.filter(QStringLiteral("Splash guard")).size(), v.opzioni.size() == 3 ? 1 : 0);
        for (const QString& r : righe)
            EXPECT_FALSE(r.trimmed().isEmpty()) << "an empty row: " << righe.join(u'\n').toStdString();
    }
    theCartellaReport() = rpt;
    t.flush();
    EXPECT_FALSE(out.contains("nan"));
    EXPECT_TRUE(matchesGolden(out, QStringLiteral("tests/sections/humidifiers/pac/golden/scheda_dati.txt")));
}

// A pack is priced with its media (by the face, 940 x 600 mm here), its
// pump when it recirculates and its water tank (stainless sheet), besides
// its separator: each with its bill-of-materials line, the pump with its
// weight, and the section's price is their sum.
TEST_F(PrezziTesti, APackPricesItsMediaPumpAndTank) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, int>> opzioni;
        const char* media; // the media's article code
        double alMetroQuadro;
        bool pompa;
    };
    const Caso casi[] = {
        {"100 mm, once-through", {{118, 308}, {66, 179}, {68, 184}}, "PAC-100", 78.0, false},
        {"200 mm, recirculating pump", {{118, 309}, {66, 180}, {68, 184}}, "PAC-200", 142.0, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        o_.RemoveAllSezioni();
        CUmidifPacco* s = pacco(c.opzioni);
        ASSERT_NE(s, nullptr);
        for (const auto& [opt, val] : c.opzioni)
            s->UpdateImmagine(opt, val);
        ASSERT_GT(s->CalcLamierati(), 0); // as the unit's price run does first
        const COleCurrency totale = s->CalcPrezzo();
        ASSERT_EQ(s->GetStatoPrezzo(), StatoPrezzo::Valido) << s->GetErrorePrezzo().toStdString();
        // Looks an option item up by its code and returns null if there is none. The pointer
        // refers into PrezziOpzioni, so it holds only while that list is not rebuilt.
        const auto voce = [&](const QString& codice) -> const priceInfo* {
            for (const priceInfo& p : s->PrezziOpzioni)
                if (p.codice == codice) return &p;
            return nullptr;
        };
        // Counts the lines instead of searching for one, so that a doubled bill-of-materials line
        // fails as well as an absent one.
        const auto riga = [&](const QString& codice) {
            return std::count_if(s->DistintaBase.begin(), s->DistintaBase.end(),
                                 [&](const elemdistbase& e) { return e.codiceArticolo == codice; });
        };
        const priceInfo* media = voce(QString::fromLatin1(c.media));
        ASSERT_NE(media, nullptr);
        // The face is 0.94 x 0.6 = 0.564 m2, so the 100 mm media comes to 78 x 0.564 = 43.992 and
        // the 200 mm media to 142 x 0.564 = 80.088. The tolerance of half a cent admits amounts
        // rounded to cents.
        EXPECT_NEAR(CurrencyToDouble(media->Importo()), c.alMetroQuadro * 0.94 * 0.6, 0.005);
        EXPECT_EQ(riga(QString::fromLatin1(c.media)), 1);
        const priceInfo* pompa = voce(QStringLiteral("PMP-EV"));
        // Checked both ways: the pump must be there with 66 at 180 and must not be there with 179.
        EXPECT_EQ(pompa != nullptr, c.pompa);
        if (pompa) {
            EXPECT_NEAR(CurrencyToDouble(pompa->Importo()), 265.0, 0.005);
            EXPECT_GT(pompa->pesoUnitario, 0);
            EXPECT_EQ(riga(QStringLiteral("PMP-EV")), 1);
        }
        // The tank is the section's sheet metal: the accessories item.
        ASSERT_EQ(s->Prezzi.size(), 2u);
        EXPECT_GT(CurrencyToDouble(s->Prezzi[1].Importo()), 10);
        EXPECT_GT(s->TotaleLamiere, 0.3);
        // The total spans both lists; the media and the pump are in PrezziOpzioni, so summing
        // Prezzi alone would fall short.
        double somma = 0;
        for (const auto* lista : {&s->Prezzi, &s->PrezziOpzioni})
            for (const priceInfo& p : *lista)
                somma += CurrencyToDouble(p.Importo());
        EXPECT_NEAR(CurrencyToDouble(totale), somma, 0.005);
    }
}

// A code the price list lacks gives its item the unknown price (the price
// pipeline reports it); the other items keep theirs.
TEST_F(PrezziTesti, AMissingPriceRowLeavesItsItemUnknown) {
    {
        // The inner block ends the statement and the writable database before the catalogue reads
        // the prices again.
        db::Database rw;
        ASSERT_TRUE(rw.open(path("prezzi.mdb"), db::Access::ReadWrite));
        db::Statement st = rw.prepare(QStringLiteral("DELETE FROM PREZZI WHERE CODINTERNO = 'GALL1'"));
        ASSERT_TRUE(st.isValid() && st.exec());
    }
    QString error;
    // The catalogue is loaded again after the delete, so that the items are priced from the table
    // without GALL1.
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    CUmidifUgelli* u = ugelli({{71, 193}});
    ASSERT_NE(u, nullptr);
    // The nozzle set is sized first, as in the golden test, and then BuildPrezzi makes the items
    // without going through CalcPrezzo.
    ASSERT_TRUE(u->CalcManiglie(false));
    u->BuildPrezzi();
    // Without this flag a list lacking the GALL1 item would pass, since the loop would never reach
    // its check.
    bool trovato = false;
    for (const priceInfo& p : u->Prezzi) {
        if (p.codicePrezzo == QLatin1String("GALL1")) {
            trovato = true;
            EXPECT_EQ(p.prezzoUnitario, priceInfo::PrezzoSconosciuto());
        } else if (p.codicePrezzo == QLatin1String("POMPAUG08")) {
            EXPECT_GT(CurrencyToDouble(p.prezzoUnitario), 0);
        }
    }
    EXPECT_TRUE(trovato);
}

} // namespace
} // namespace zantest
