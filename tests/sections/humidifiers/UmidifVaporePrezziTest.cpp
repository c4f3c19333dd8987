// The steam humidifier's price items by variant: the network-steam lances
// the selection chose at their list price less discount 18; the producer,
// its probe (room or duct only), lances and hose with discounts 17 and 18;
// the separator item, none in polypropylene; a lance without a price row
// is a missing price, never a silent zero.
#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/StartupTables.h"
#include "tests/sections/humidifiers/UmidificatoreFixture.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <map>

namespace zantest {
namespace {

using namespace zan;

// The start-up tables are reached through a global accessor, so they outlive a single test; this
// fixture fills them after the base has opened its databases and empties them again before the
// base is torn down.
class UmidifVaporePrezzi : public UmidificatoreFixture {
protected:
    void SetUp() override {
        UmidificatoreFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so its failure has
        // to be asked for here before macchine_ and prezzi_ are used.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(theTabelleAvvio().Carica(DatabasiAvvio{macchine_, {}, prezzi_, {}}, 1));
    }
    void TearDown() override {
        theTabelleAvvio().Svuota();
        UmidificatoreFixture::TearDown();
    }
    // The first item with exactly this code, or null. The pointer leads into s.Prezzi, so look the
    // item up again after each BuildPrezzi instead of keeping it.
    static const priceInfo* voce(const CUmidifVapore& s, const char* codice) {
        for (const priceInfo& p : s.Prezzi)
            if (p.codicePrezzo == QLatin1String(codice)) return &p;
        return nullptr;
    }
};

TEST_F(UmidifVaporePrezzi, NetworkSteamPricesTheLancesItChose) {
    // Discount 18 sits at index 17. The factor 0.7 below rests on it, so a changed discount fails
    // here and not as a puzzling price.
    ASSERT_DOUBLE_EQ(theTabelleAvvio().Sconti()[17], 0.30);
    CUmidifVapore* s = vapore({{78, VaporeRete}});
    ASSERT_NE(s, nullptr);
    s->PortataVapore = 24;
    // The selection has to come before BuildPrezzi: the lance number, count and length it leaves
    // in the section are what the price item is checked against.
    ASSERT_EQ(s->Seleziona(), 10525);
    s->BuildPrezzi();
    const QString codice = QStringLiteral("LANCIAPROD_%1").arg(s->NumeroLanciaRete);
    const priceInfo* l = voce(*s, qPrintable(codice));
    ASSERT_NE(l, nullptr) << codice.toStdString();
    EXPECT_EQ(l->quantita, s->NumeroLance);
    // List price 95 + 110 per metre of the chosen lance, less 30 %.
    const double listino = RoundTo(95 + 110 * s->LunghezzaLancia / 1000.0, 2);
    // The list price is rounded to cents before the discount: a lance of 1000 mm would list at 95
    // + 110 = 205.00 and cost 143.50. It is the price of one lance, whatever the quantity.
    EXPECT_NEAR(CurrencyToDouble(l->prezzoUnitario), listino * 0.7, 0.005);
    EXPECT_GT(s->PesoLancia, 0);
    // The lances are one item with a quantity, so the count stays at three however many were
    // chosen.
    EXPECT_EQ(s->Prezzi.size(), 3u) << "separator, lances, accessories";

    // A lance without its price row: the item is a missing price.
    s->NumeroLanciaRete = 99;
    // Only the prices are built again; another Seleziona would choose a lance afresh and could
    // replace the 99.
    s->BuildPrezzi();
    const priceInfo* mancante = voce(*s, "LANCIAPROD_99");
    ASSERT_NE(mancante, nullptr);
    EXPECT_EQ(mancante->prezzoUnitario, priceInfo::PrezzoSconosciuto());
}

// The producer's fields are set by hand, without a selection, so the quantities and prices are
// known beforehand. The items are read by index: producer, probe if there is one, lances, hose.
TEST_F(UmidifVaporePrezzi, ProducerItemsWithAndWithoutProbe) {
    struct Caso {
        int controllo;
        const char* sonda;
    };
    // Only controls 1 and 2 bring a probe item; with 0 and 3 the lances follow the producer
    // directly.
    for (const Caso& c :
         {Caso{0, nullptr}, Caso{1, "SONDAAMBIENTE"}, Caso{2, "SONDACANALE"}, Caso{3, nullptr}}) {
        SCOPED_TRACE(c.controllo);
        CUmidifVapore* s = vapore({{78, VaporeProduttore}});
        ASSERT_NE(s, nullptr);
        s->CodiceProduttore = QStringLiteral("UE025YL001");
        s->NumeroProduttori = 2;
        s->NumeroLanciaProduttore = 113; // 950 mm
        s->NumeroLanceProduttore = 2;
        s->CodiceTubo = QStringLiteral("TV40");
        s->MetriTubo = 4;
        s->TipoControllo = c.controllo;
        s->BuildPrezzi();
        // Producer, lances and hose make three codes, the probe a fourth; with the separator and
        // the accessories the list has at least five or six items.
        const size_t n = c.sonda ? 4 : 3;
        ASSERT_GE(s->Prezzi.size(), n + 2) << "codes, separator, accessories";
        const priceInfo& produttore = s->Prezzi[0];
        EXPECT_EQ(produttore.quantita, 2);
        // The list price is 900 + 1125 + 250 = 2275, and 35 % less leaves 1478.75 for one
        // producer; the quantity of 2 is not multiplied in.
        EXPECT_NEAR(CurrencyToDouble(produttore.prezzoUnitario), (900 + 45 * 25 + 250) * 0.65, 0.005);
        EXPECT_DOUBLE_EQ(s->PesoProduttore, 38);
        if (c.sonda) {
            EXPECT_EQ(s->Prezzi[1].codicePrezzo, QLatin1String(c.sonda));
        }
        // A probe item pushes the lances and the hose one place back.
        const priceInfo& lance = s->Prezzi[c.sonda ? 2 : 1];
        EXPECT_EQ(lance.codicePrezzo, QStringLiteral("LANCIAPROD_113"));
        EXPECT_EQ(lance.quantita, 2);
        // For the 950 mm lance the list price is 40 + 57 = 97.00, which the 30 % discount brings
        // to 67.90.
        EXPECT_NEAR(CurrencyToDouble(lance.prezzoUnitario), RoundTo(40 + 60 * 0.95, 2) * 0.7, 0.005);
        const priceInfo& tubo = s->Prezzi[c.sonda ? 3 : 2];
        EXPECT_EQ(tubo.codicePrezzo, QStringLiteral("TV40"));
        // The hose is counted in metres, so its quantity is MetriTubo and not a number of pieces.
        EXPECT_EQ(tubo.quantita, 4);
        // Posizione counts from one and RemoveSezione takes an index from zero. The section goes
        // so that the next case does not add a second one beside it.
        o_.RemoveSezione(s->Posizione - 1);
    }
}

TEST_F(UmidifVaporePrezzi, PolypropyleneSeparatorsHaveNoItem) {
    // Material 214 still has a separator item beside the accessories; 217 is polypropylene and
    // leaves the accessories alone.
    for (const auto& [materiale, elementi] : {std::pair{214, 2u}, std::pair{217, 1u}}) {
        SCOPED_TRACE(materiale);
        CUmidifVapore* s = vapore({{78, VaporeAtomizzatore}, {80, materiale}});
        ASSERT_NE(s, nullptr);
        s->BuildPrezzi();
        EXPECT_EQ(s->Prezzi.size(), elementi) << "separator (unless polypropylene), accessories";
        o_.RemoveSezione(s->Posizione - 1);
    }
}

// The bill-of-materials elements: the separator's "description;folds;
// frame" texts in pieces ("NR", percentage 100) and the network lances
// with their description.
TEST_F(UmidifVaporePrezzi, SeparatorAndLanceElementsOfTheBillOfMaterials) {
    CUmidifVapore* s = vapore({{78, VaporeRete}, {80, 216}, {201, 560}});
    ASSERT_NE(s, nullptr);
    s->PortataVapore = 24;
    ASSERT_EQ(s->Seleziona(), 10525);
    // Emptied so that the elements counted and indexed below come from this one build.
    s->DistintaBase.clear();
    s->BuildPrezzi();
    ASSERT_EQ(s->DistintaBase.size(), 2u) << "the separator and the lances";
    const elemdistbase& sep = s->DistintaBase[0];
    QString d = theTextTable.Text(506680);
    // The expected description is put together from the same text table, so the test checks which
    // texts are joined and in what order, not their wording.
    d.replace(QStringLiteral("(V1)"), theTextTable.Text(506753));
    d.replace(QStringLiteral("(V2)"), QStringLiteral("3"));
    int b = 0, h = 0;
    // The return value is the number of pieces; b and h receive the size of one.
    const int pezzi = o_.CalcolaDimSeparatore(s, b, h);
    // Each figure is padded to four characters, so 560 by 950 reads " 560X 950"; the blanks are
    // part of the expected text.
    d.replace(QStringLiteral("(V3)"), QString::asprintf("%4.0fX%4.0f", double(b), double(h)));
    EXPECT_EQ(sep.descrizione, d + QLatin1Char(';') + theTextTable.Text(506710) + QLatin1Char(';') +
                                   theTextTable.Text(506740));
    EXPECT_EQ(sep.unitaMisura, QStringLiteral("NR"));
    EXPECT_EQ(sep.tipoPrezzo, 100);
    EXPECT_EQ(sep.quantita, pezzi);
    EXPECT_EQ(sep.prezzoUnitario, s->Prezzi[0].prezzoUnitario);
    const elemdistbase& lance = s->DistintaBase[1];
    EXPECT_EQ(lance.descrizione, theTextTable.Text(506761));
    // The comparison above would also hold if both texts were empty.
    EXPECT_FALSE(lance.descrizione.isEmpty());
    EXPECT_EQ(lance.quantita, s->NumeroLance);
    EXPECT_EQ(lance.unitaMisura, QStringLiteral("NR"));
    EXPECT_DOUBLE_EQ(lance.pesoUnitario, s->PesoLancia);
}

// Declared ahead because the next test uses it before its definition.
QStringList righe(CCoreGrid& g, int da);

// A separator without its pressure-drop row: the price detail says so and
// the log names the row, rather than a drop of 0.00 Pa.
TEST_F(UmidifVaporePrezzi, AMissingSeparatorDropRowIsLoggedNotZero) {
    // The row is deleted from a copy, so the staged database keeps it.
    const QString copia = path(QStringLiteral("macchine-senza1003.mdb"));
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("macchine.mdb")), copia));
    // The copy takes over its source's permissions; from a read-only source it could not be opened
    // for writing.
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
    {
        // Confined to this block, so the writing connection is gone before the copy is opened
        // again read-only.
        db::Database m;
        ASSERT_TRUE(m.open(copia, db::Access::ReadWrite));
        ASSERT_TRUE(
            m.execScript(QStringLiteral("DELETE FROM \"PERDITE DI CARICO\" WHERE IDSEZIONE = 1003;")));
    }
    db::Database m;
    ASSERT_TRUE(m.open(copia, db::Access::ReadOnly));
    // The catalogue is loaded from the copy before the section is made, so the section works with
    // the figures that lack the row.
    ASSERT_TRUE(theCatalogoSezioni().Carica(m, prezzi_));
    CUmidifVapore* s = vapore({{78, VaporePredisposizione}, {201, 560}});
    ASSERT_NE(s, nullptr);
    s->BuildPrezzi();
    // A Qt message handler is a plain function pointer, so the lambda cannot capture and needs a
    // static list. Being static, it must be cleared in case the test runs again in the same
    // process.
    static QStringList avvisi;
    avvisi.clear();
    const QtMessageHandler prima =
        qInstallMessageHandler([](QtMsgType t, const QMessageLogContext&, const QString& msg) {
            if (t == QtWarningMsg) avvisi << msg;
        });
    CCoreGrid g;
    ASSERT_TRUE(g.LoadLayout(stage(QStringLiteral("rpt")) + QLatin1Char('/'), QStringLiteral("empty.ogl")));
    // The rows already in the layout are counted first, so that righe returns just those
    // FillDatiComponenti adds.
    const int da = g.GetRowCount();
    s->FillDatiComponenti(&g);
    qInstallMessageHandler(prima);
    const QStringList r = righe(g, da);
    const auto it = std::find_if(
        r.begin(), r.end(), [](const QString& x) { return x.contains(QLatin1String("Perdita di carico")); });
    ASSERT_NE(it, r.end());
    // Column 3 holds the label and column 18 the value, here a dash where a known drop would have
    // its figure.
    EXPECT_EQ(*it, QStringLiteral("3=Perdita di carico separatore | 18=-"));
    EXPECT_TRUE(avvisi.join(QLatin1Char('|')).contains(QLatin1String("1003")))
        << avvisi.join(QLatin1Char('|')).toStdString();
}

// The rows after da, each as its non-empty cells in the form "column=text". A row without text
// still gives an empty string, so entry i stands for row da + 1 + i. Columns beyond 40 are not
// read.
QStringList righe(CCoreGrid& g, int da) {
    QStringList out;
    for (int r = da + 1; r <= g.GetRowCount(); ++r) {
        QStringList celle;
        for (int c = 1; c <= 40; ++c) {
            const QString t = g.GetValueRowCol(r, c);
            if (!t.isEmpty()) celle << QStringLiteral("%1=%2").arg(c).arg(t);
        }
        out << celle.join(QStringLiteral(" | "));
    }
    return out;
}

// The unknown price is a marker value; written as a word, it cannot pass for an amount in the
// golden file.
QString soldi(const COleCurrency& c) {
    return c == priceInfo::PrezzoSconosciuto() ? QStringLiteral("unknown")
                                               : QString::number(CurrencyToDouble(c), 'f', 2);
}

// Records the placeholders instead of editing a document. The map puts them out by ascending key
// whatever order they were set in, and a key set twice keeps its last value.
class Capitolato : public CDocumentoCapitolato {
public:
    void Attiva() override {}
    void AzzeraFormatoRicerca() override {}
    void CopiaTutto() override {}
    void ChiudiSenzaSalvare() override {}
    void SostituisciSegnaposto(int chiave, const QString& valore) override { segnaposti[chiave] = valore; }
    std::map<int, QString> segnaposti;
};

// Each variant selected for 24 kg/h (the producer through the humidifier
// component's stand-in): its items, price-detail rows, grid tokens, short
// description and tender-text placeholders.
TEST_F(UmidifVaporePrezzi, ItemsRowsAndTextsOfEachVariant) {
    QByteArray out;
    QTextStream t(&out);
    // The golden file has the variants in this order.
    for (int variante : {VaporePredisposizione, VaporeRete, VaporeProduttore, VaporeAtomizzatore}) {
        SCOPED_TRACE(variante);
        o_.RemoveAllSezioni();
        CUmidifVapore* s = vapore({{78, variante}});
        ASSERT_NE(s, nullptr);
        s->TempIngresso = 22;
        s->UmRelIngresso = 30;
        s->PortataVapore = 24;
        s->TipoControllo = variante == VaporeProduttore ? 1 : 3;
        // The operands of << are evaluated from left to right since C++17, so IsValida is asked
        // after Seleziona has run.
        t << "== variant " << variante << ": warning " << s->Seleziona() << ", valid " << s->IsValida()
          << "\n";
        if (variante == VaporeProduttore) {
            ASSERT_EQ(s->Modelli.size(), 1u);
            t << "  model " << s->CodiceProduttore << " x " << s->NumeroProduttori << ", lances "
              << s->NumeroLanceProduttore << " L " << s->LunghezzaLanciaProduttore << ", hose "
              << s->CodiceTubo << " " << s->MetriTubo << " m, control " << s->TipoControllo << "\n";
            // Set again after the selection, so that the probe is priced whatever control the
            // selection left; the line above has already written that control out.
            s->TipoControllo = 1; // the room probe, priced
        }
        t << "  length " << s->GetLunghezza() << " mm, drop "
          << QString::number(s->GetPerditaCarico(0), 'f', 2) << " Pa, outlet " << s->TempUscita << " / "
          << s->UmRelUscita << "\n";
        s->BuildPrezzi();
        for (const priceInfo& p : s->Prezzi)
            t << "  item " << p.codicePrezzo << " [" << p.codice << "] x " << p.quantita << " at "
              << soldi(p.prezzoUnitario) << ", " << QString::number(p.pesoUnitario, 'f', 2) << " kg\n";
        CCoreGrid g;
        ASSERT_TRUE(
            g.LoadLayout(stage(QStringLiteral("rpt")) + QLatin1Char('/'), QStringLiteral("empty.ogl")));
        const int prima = g.GetRowCount();
        s->FillDatiComponenti(&g);
        for (const QString& r : righe(g, prima))
            t << "  row " << r << "\n";
        for (int token : {1, 2, 3, 4, 5, 6, 7, 14, 17}) {
            // A fresh text for each token, so one that gets no answer shows as empty and not with
            // the previous token's text.
            QString v;
            s->GetDescrizioneTecnica(token, QStringLiteral("/v%1").arg(token), v);
            t << "  token " << token << ": " << v << "\n";
        }
        QStringList breve;
        s->GetDescrizioneBreve(breve);
        t << "  short: " << breve.join(QStringLiteral(" / ")) << "\n";
        Capitolato doc;
        s->FillSchedaTecnica(&doc, nullptr, SezUmidifVapore);
        for (const auto& [k, v] : doc.segnaposti)
            t << "  tender [" << k << "]: " << v << "\n";
    }
    // The stream buffers its text; before the flush the byte array may lack the end of the dump.
    t.flush();
    // Checked apart from the golden file, which would accept a "nan" once it held one itself.
    EXPECT_FALSE(out.contains("nan"));
    EXPECT_TRUE(
        matchesGolden(out, QStringLiteral("tests/sections/humidifiers/golden/prezzi_testi_vapore.txt")));
}

} // namespace
} // namespace zantest
