// The title block of the production drawing: made from the shipped
// template, filled from the offer, fitted around the unit, with the section
// blocks and accessory lines beside it.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "production/DwgDump.h"
#include "tests/casing/FixedSections.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace zan;

namespace {

// A section whose value and label texts the test gives by token.
class SezioneCartiglio : public zantest::Fissa {
public:
    // The grid file name given here decides whether a section can get a block: a test passes an
    // empty one to check that no block is drawn.
    SezioneCartiglio(int tipo, const char* griglia) : Fissa(tipo, 1000) {
        NomeFileGriglia = QLatin1String(griglia);
    }
    // An id missing from the map yields an empty text, not a failure, so a test sets just the
    // values its rows refer to.
    void GetDescrizioneTecnica(int id, const QString&, QString& out) override {
        const auto it = valori.find(id);
        out = it == valori.end() ? QString() : it->second;
    }
    // The label is built from the id itself, so the drawn text shows which token was resolved:
    // "/d7" comes out as "E7".
    void GetEtichetta(int id, const QString&, QString& out) override { out = QStringLiteral("E%1").arg(id); }
    std::map<int, QString> valori;
};

// Opens the shipped template in a fresh application and builds the title block definition before
// each test. The offer and the accessory rows are fixture members reached through callbacks, so a
// test may change them after SetUp and the next drawing call sees the change.
class Cartiglio : public ::testing::Test {
protected:
    void SetUp() override {
        ContestoDisegno ctx;
        ctx.offerta = [this] { return &offerta; };
        ctx.cartellaProgramma = zantest::source(QStringLiteral("data/templates"));
        d = std::make_unique<CDisegnoProduzione>(std::move(ctx));
        // The steps from here depend on each other: the application owns the document list, the
        // document comes from that list, and graphics and layers are taken from the document.
        // CreaBloccoCartiglio has no parameters and works on these members, so they must be set
        // first.
        d->m_pApp = std::make_unique<CadApplication>();
        d->m_pDocs = &d->m_pApp->Drawings();
        const QString modello =
            CDisegnoProduzione::FileDisegnoEsistente(d->CartellaDwg() + QStringLiteral("Esecutivo.dwg"));
        d->m_pDoc = *d->m_pDocs->Open(modello);
        // A fatal failure in SetUp makes the framework skip the test body, so the pointers taken
        // below are never used on a missing document.
        ASSERT_NE(d->m_pDoc, nullptr);
        d->m_pGraphics = &d->m_pDoc->Graphics();
        d->m_pLayers = &d->m_pDoc->Layers();
        d->CreaBloccoCartiglio();
        // Replaces the database read with the map of rows. A kind without an entry gives an empty
        // list, meaning "no rows"; nullopt is a different answer, the one LeggiRigheCartiglio
        // gives for a database that is not open.
        d->m_righeCartiglio = [this](int tipo) -> std::optional<std::vector<QString>> {
            const auto it = righe.find(tipo);
            if (it == righe.end()) return std::vector<QString>{};
            return it->second;
        };
        // Year 2026 and number 42 are expected in the drawing as "26-0042/A", and the date below
        // as "05-03-2026".
        offerta.ANNO = 2026;
        offerta.PROGR = 42;
        offerta.CLIENTE = QStringLiteral("Cliente Prova");
        offerta.DataOfferta = QDateTime(QDate(2026, 3, 5), QTime(9, 0));
        offerta.NomeUtente = QStringLiteral("Tecnico");
    }
    // A section of the unit's single module, with a label index on the drawing.
    SezioneCartiglio* Sezione(int tipo, const char* griglia, int etichetta = 1) {
        auto s = std::make_unique<SezioneCartiglio>(tipo, griglia);
        // The plain pointer is taken before the move, because the offer then owns the section. The
        // module and the calling test keep just this pointer, valid as long as the offer holds the
        // section.
        SezioneCartiglio* p = s.get();
        offerta.InsertSezione(offerta.GetNumSezioni(), std::move(s));
        p->IndiceEtichetta = etichetta;
        if (offerta.Moduli.empty()) offerta.Moduli.emplace_back();
        // The section joins the last module, so a test that appends a module first sends its later
        // sections there.
        offerta.Moduli.back().Sezioni.push_back(p);
        return p;
    }
    // Clears the template's drawing, draws the unit as a rectangle and inserts the title block.
    void Disegna() {
        // Emptying the drawing first lets a test call this repeatedly with other settings: nothing
        // from the previous pass can satisfy a check. The assertion also ends the loop if a
        // removal fails, as the count would otherwise never reach zero.
        CadGraphics& g = *d->m_pGraphics;
        while (g.Count() > 0)
            ASSERT_TRUE(g.Remove(g.Count() - 1));
        g.AddRectangle({0, 0}, {3000, 1500});
        d->InserisciCartiglio();
    }
    // Looks at the top level of the drawing and does not descend into groups or inserts, so a text
    // found here stands free in the drawing.
    QStringList Testi() const {
        QStringList t;
        for (const auto& g : d->m_pGraphics->items())
            if (g->Kind() == CadGraphicKind::Text) t << g->text;
        return t;
    }
    int Inserimenti() const {
        int n = 0;
        for (const auto& g : d->m_pGraphics->items())
            n += g->Kind() == CadGraphicKind::Insert;
        return n;
    }

    // Declared first and therefore destroyed last, so it outlives the drawing object and the
    // offer.
    ScopedRecordingNotifier notifier;
    COffer offerta;
    std::unique_ptr<CDisegnoProduzione> d;
    std::map<int, std::vector<QString>> righe;
};

TEST_F(Cartiglio, TheTemplateBecomesOneBlockDefinition) {
    ASSERT_NE(d->m_pCartiglioRef, nullptr);
    EXPECT_EQ(d->m_pCartiglioRef->Name(), QStringLiteral("Cartiglio"));
    EXPECT_EQ(d->m_pCartiglioRef->Graphics().Count(), 20) << "every entity of the template";
    ASSERT_EQ(d->m_pGraphics->Count(), 1) << "the template's entities gathered into one group";
    EXPECT_EQ((*d->m_pGraphics->Item(0))->Kind(), CadGraphicKind::Group);
}

TEST_F(Cartiglio, AFilledTitleBlockWithItsSectionsFramesTheUnit) {
    SezioneCartiglio* ventilatore = Sezione(SezVentilatore, "ventilatore.ogl", 1);
    // The first value carries a superscript three, expected in the drawing as a plain "3". The
    // second is a lone blank, the case of a row whose value has nothing to show.
    ventilatore->valori = {{70100, QStringLiteral("Portata 5000 m\u00B3/h")}, {70101, QStringLiteral(" ")}};
    righe[SezVentilatore] = {QStringLiteral("/v70100"), QStringLiteral("/v70101"), QStringLiteral("/d7")};
    Sezione(SezGiunzione, "Giunzione.ogl", 2); // junctions are not listed
    Sezione(SezFiltroCella, "FiltroGenerico.ogl", 3);
    Disegna();
    EXPECT_TRUE(notifier->texts().isEmpty()) << notifier->texts().join(';').toStdString();
    const QStringList t = Testi();
    for (const char* atteso : {"26-0042/A", "05-03-2026", "Tecnico", "Cliente Prova", "Portata 5000 m3/h",
                               "E7", "E1", "Ventilatore", "Filtro"})
        EXPECT_TRUE(t.contains(QLatin1String(atteso))) << atteso << "\n" << t.join('|').toStdString();
    for (const QString& s : t)
        EXPECT_FALSE(s.startsWith(u'/')) << "token left: " << s.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Giunzione")));
    EXPECT_EQ(Inserimenti(), 0) << "every block exploded";
    // The title block's drawing area is centred on the unit and holds it.
    const QRectF e = *d->m_pGraphics->Extents();
    EXPECT_LT(e.left(), 0);
    EXPECT_GT(e.right(), 3000);
    // The checks above name the essentials; the stored dump also pins the rest of the document, so
    // an intended layout change needs the golden file renewed.
    EXPECT_TRUE(zantest::matchesGolden(DumpDisegno(*d->m_pDoc).toUtf8(),
                                       QStringLiteral("tests/production/dwg/golden/cartiglio.txt")));
}

TEST_F(Cartiglio, ASectionKindWithoutRowsGetsItsBlockAndNoAccessoryLine) {
    Sezione(SezPlenum, "Plenum.ogl");
    Sezione(SezSilenziatore, "Silenziatore.ogl", -1); // no label index: no block
    Sezione(SezIspezione, "", 4);                     // no grid layout: no block
    Disegna();
    const QStringList t = Testi();
    EXPECT_EQ(t.count(QStringLiteral("Plenum")), 1);
    EXPECT_FALSE(t.contains(QStringLiteral("Silenziatore")));
    EXPECT_FALSE(t.contains(QStringLiteral("Sezione di ispezione")));
    // The total catches what the name checks cannot: a stray accessory line or an extra block
    // would raise it above 13.
    EXPECT_EQ(t.size(), 11 + 2) << t.join('|').toStdString(); // the title block's and one section block's
}

TEST_F(Cartiglio, TheReturnSideIsListedInReverseWhenItsSwitchIsSetAndTheCompartmentIsLeftOut) {
    Sezione(SezPlenum, "Plenum.ogl", 1);
    Sezione(SezFiltroCella, "FiltroGenerico.ogl", 2);
    // A technical-compartment module kept apart at the end of the list.
    offerta.Moduli.emplace_back();
    // Lands in the module just appended, which the next two settings mark as the one compartment
    // module. The return-side flag goes to the front module, the one holding the plenum and the
    // filter.
    Sezione(SezSilenziatore, "Silenziatore.ogl", 3);
    offerta.VanoTecnico = 1;
    offerta.NumModuliVanoTecnico = 1;
    offerta.Moduli.front().LatoRipresa = 1;
    // The y of a section block's name: the first listed stands lowest.
    const auto y = [this](const char* testo) {
        for (const auto& g : d->m_pGraphics->items())
            if (g->Kind() == CadGraphicKind::Text && g->text == QLatin1String(testo))
                return g->Vertices()[0].y;
        // A value far below any drawn text, so a missing name can be told from a placed one.
        return -1e9;
    };
    struct Caso {
        int posRipresa;
        unsigned char invertiRipresa, invertiMandata;
        bool inverso;
    } casi[] = {{-1, 1, 1, false}, {0, 0, 1, false}, {0, 1, 0, true}};
    // With the position at 0 the order follows InvertiRipresa alone, and InvertiMandata has no
    // effect. At -1 the order stays as listed even with both switches set.
    for (const Caso& c : casi) {
        offerta.PosRipresa = c.posRipresa;
        offerta.InvertiRipresa = c.invertiRipresa;
        offerta.InvertiMandata = c.invertiMandata;
        Disegna();
        EXPECT_EQ(y("Plenum") > y("Filtro"), c.inverso) << c.posRipresa << int(c.invertiRipresa);
        // Without this check a missing filter would pass as reversed order, since its marker lies
        // below every real position.
        EXPECT_GT(y("Filtro"), -1e9);
        EXPECT_EQ(y("Silenziatore"), -1e9) << "compartment modules are not listed";
    }
}

TEST_F(Cartiglio, IsNotPictureEitherFlagListsNoSections) {
    SezioneCartiglio* s = Sezione(SezVentilatore, "ventilatore.ogl");
    s->valori = {{1, QStringLiteral("Motore")}};
    righe[SezVentilatore] = {QStringLiteral("/v1")};
    // Each pass sets exactly one of the two flags, first the offer's and then the drawing's, to
    // show that either is enough by itself.
    for (const bool offerImmagine : {true, false}) {
        offerta.DisegnoImmagine = offerImmagine;
        d->m_bImmagine = !offerImmagine;
        EXPECT_FALSE(d->IsNotPicture());
        Disegna();
        const QStringList t = Testi();
        EXPECT_TRUE(t.contains(QStringLiteral("26-0042/A"))) << "the title block is still filled";
        EXPECT_FALSE(t.contains(QStringLiteral("Motore")));
        EXPECT_FALSE(t.contains(QStringLiteral("Ventilatore")));
    }
}

TEST_F(Cartiglio, AnEntryThatWouldReachTheTopStartsANewColumn) {
    // BloccoAccessori is 1100 x 40; the top of the title block at 1000.
    struct Caso {
        double y, x, yDopo, xDopo;
    } casi[] = {
        {900, 808.65, 940, 808.65},              // 940 stays below 980
        {939.99, 808.65, 979.99, 808.65},        // just below the limit
        {940, 808.65, -575.56, 808.65 + 1150},   // reaches it: next column
        {2000, 1958.65, -575.56, 1958.65 + 1150} // above it
    };
    for (const Caso& c : casi) {
        // A new group for each case, so the extents below measure that one entry. The call updates
        // y and x in place: y ends at the top of the placed entry, x at its left edge.
        CadGraphic* G = *d->m_pGraphics->Add();
        double y = c.y, x = c.x;
        d->InserisciBloccoAccessori(nullptr, QStringLiteral("Riga"), G, &y, &x, 1000);
        EXPECT_NEAR(y, c.yDopo, 1e-9) << c.y;
        EXPECT_NEAR(x, c.xDopo, 1e-9) << c.y;
        const QRectF e = *G->Extents();
        EXPECT_NEAR(e.left(), c.xDopo, 1e-6) << c.y;
        EXPECT_EQ(Inserimenti(), 0);
    }
}

// The cases fix a width of 122 characters and a limit of five lines.
TEST_F(Cartiglio, LongAccessoryTextsAreCutAtBlanks) {
    const QString parola = QStringLiteral("abcdefghi "); // ten characters
    const QString lungo = parola.repeated(80).trimmed(); // 799 characters
    struct Caso {
        QString testo;
        QStringList righe;
    } casi[] = {
        {QStringLiteral("  breve  "), {QStringLiteral("breve")}},
        {QString(122, u'x'), {QString(122, u'x')}},
        // A blank right at index 122 ends the first line.
        {QString(122, u'a') + QStringLiteral(" bb"), {QString(122, u'a'), QStringLiteral("bb")}},
        // The last blank before the width: at 120.
        {QString(120, u'a') + QStringLiteral(" ccc dd"), {QString(120, u'a'), QStringLiteral("ccc dd")}},
        // A word longer than the width is cut at the width.
        {QString(130, u'z'), {QString(122, u'z'), QString(8, u'z')}},
        {QString(), {}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CDisegnoProduzione::RigheAccessorio(c.testo), c.righe) << c.testo.toStdString();
    // Twelve words make 119 characters and a thirteenth would make 129, so each line takes twelve.
    // Five lines hold 60 of the 80 words; the rest is dropped and the fifth line gets the dots,
    // reaching exactly 122.
    const QStringList r = CDisegnoProduzione::RigheAccessorio(lungo);
    ASSERT_EQ(r.size(), 5);
    for (const QString& riga : r) {
        EXPECT_LE(riga.size(), 122);
        EXPECT_FALSE(riga.startsWith(u' ') || riga.endsWith(u' '));
    }
    EXPECT_EQ(r.at(0), parola.repeated(12).trimmed());
    EXPECT_TRUE(r.at(4).endsWith(QStringLiteral("abcdefghi..."))) << r.at(4).toStdString();
    EXPECT_FALSE(CDisegnoProduzione::RigheAccessorio(parola.repeated(60).trimmed())
                     .last()
                     .endsWith(QStringLiteral("...")))
        << "a text that fits in five lines is not marked";

    // Placed: the first line on top, each line one block.
    CadGraphic* G = *d->m_pGraphics->Add();
    double y = 0, x = 0;
    d->InserisciBloccoAccessori(nullptr, lungo, G, &y, &x, 5000);
    EXPECT_EQ(y, 5 * 40);
    QStringList testi;
    // Entries stack upward, so the last line is placed first. Prepending turns the placing order
    // back into reading order.
    for (const auto& g : G->Graphics().items())
        if (g->Kind() == CadGraphicKind::Text) testi.prepend(g->text);
    EXPECT_EQ(testi, r);
}

TEST(CartiglioDati, TheShippedRowsReadInTheirListingOrder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString mdb = QDir(dir.path()).filePath(QStringLiteral("macchine.mdb"));
    QString errore;
    ASSERT_TRUE(zantest::buildDatabase(mdb,
                                       {QStringLiteral("data/db/macchine.schema.sql"),
                                        QStringLiteral("data/db/macchine-cartiglio55.seed.sql")},
                                       &errore))
        << errore.toStdString();
    // Declared after the temporary directory, so it is destroyed before the directory and its file
    // are removed.
    db::Database macchine;
    ASSERT_TRUE(macchine.open(mdb));
    // Highest order first: the lines are stacked upward, so the first stands on top.
    EXPECT_EQ(CDisegnoProduzione::LeggiRigheCartiglio(macchine, SezVentilatore),
              (std::vector<QString>{QStringLiteral("/v70020"), QStringLiteral("/v70010")}));
    // An open database without rows for the kind gives an empty list, while one never opened gives
    // nullopt, so callers can tell "nothing to list" from "could not read".
    EXPECT_EQ(CDisegnoProduzione::LeggiRigheCartiglio(macchine, SezGiunzione), std::vector<QString>{});
    EXPECT_EQ(CDisegnoProduzione::LeggiRigheCartiglio(db::Database(), SezVentilatore), std::nullopt);
}

} // namespace
