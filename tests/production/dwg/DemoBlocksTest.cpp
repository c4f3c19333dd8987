// The shipped drawing data against the demo units: every block their module
// records name is a row of the block table and a block of the library that
// row names, every section kind they hold has accessory rows, and every
// section's title-block block is in the section library.
#include "casing/DrawingRecords.h"
#include "casing/ModuleRecords.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/cad/CadDxfRead.h"
#include "platform/cad/CadServer.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/casing/StagedLine.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

using namespace zan;

namespace {

// Gives the tests the block table of the seed as a map, the shipped library drawings read on
// demand, and a drawing context that ties both to an offer. A block is found in two steps: its
// name leads to a library file, and the block is then looked up in that file's drawing.
class DemoBlocchi : public zantest::DrawingFixture {
protected:
    void SetUp() override {
        zantest::DrawingFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        QString errore;
        const QString mdb = QDir(dir.path()).filePath(QStringLiteral("macchine.mdb"));
        ASSERT_TRUE(zantest::buildDatabase(mdb,
                                           {QStringLiteral("data/db/macchine.schema.sql"),
                                            QStringLiteral("data/db/macchine-dwg54.seed.sql"),
                                            QStringLiteral("data/db/macchine-cartiglio55.seed.sql")},
                                           &errore))
            << errore.toStdString();
        ASSERT_TRUE(macchine.open(mdb));
        db::Recordset rs;
        ASSERT_TRUE(rs.open(macchine, QStringLiteral("SELECT * FROM FILEDWG")));
        // Columns 2 and 3 are read by position, so the column order of FILEDWG matters. Names are
        // trimmed and put in upper case, and a lookup has to use upper case too. If a name occurs
        // twice, the later row wins.
        for (bool riga = rs.moveFirst(); riga; riga = rs.moveNext())
            tabella[rs.toText(2).trimmed().toUpper()] = rs.toText(3).trimmed();
    }

    // The drawing's context on the offer: the shipped drawing folder and the
    // block table of the seed.
    ContestoDisegno Contesto(COffer& o) {
        ContestoDisegno ctx;
        // The context holds a reference to the offer, not a copy, so the offer must outlive the
        // context and the drawing made from it. The tests declare it first for that reason.
        ctx.offerta = [&o] { return &o; };
        ctx.cartellaProgramma = zantest::source(QStringLiteral("data/templates"));
        ctx.cartellaTemporanea = QDir(dir.path()).filePath(QStringLiteral("dwgtemp"));
        ctx.preparaUnita = ContestoDisegno::PreparazioneUnita();
        // Answers from the map instead of a database. An unknown name gives no value, which is
        // different from a row with an empty file name.
        ctx.trovaBlocco = [this](const QString& b) -> std::optional<ContestoDisegno::RigaBlocco> {
            const auto it = tabella.find(b.toUpper());
            if (it == tabella.end()) return std::nullopt;
            return ContestoDisegno::RigaBlocco{it->second, QStringLiteral("SEZIONI")};
        };
        return ctx;
    }

    // The library drawing of the drawing folder, read once.
    CadDoc* Libreria(const QString& file) {
        // A reference to the map's own slot, so filling doc below also fills the cache. Upper case
        // makes two spellings of one file share a slot.
        auto& doc = librerie[file.toUpper()];
        if (!doc) {
            doc = std::make_unique<CadDoc>();
            const QString percorso = CDisegnoProduzione::FileDisegnoEsistente(
                zantest::source(QStringLiteral("data/templates/dwg/")) + file);
            // A file that is absent or unreadable leaves the slot empty. The caller then gets a
            // null pointer, and the next call tries the file again.
            if (percorso.isEmpty() || !ReadDxfDrawing(*doc, percorso)) doc.reset();
        }
        return doc.get();
    }

    // Declared before the database, so it is destroyed after it: the connection is gone before the
    // folder is deleted.
    QTemporaryDir dir;
    db::Database macchine;
    std::map<QString, QString> tabella; // block (upper case) -> library file
    // Owns the drawings. Libreria hands out plain pointers into it, which stay good until the
    // fixture ends.
    std::map<QString, std::unique_ptr<CadDoc>> librerie;
};

using Costruzione = std::pair<const char*, std::function<bool(COffer&, QString*)>>;

// Every demo unit of the demo catalogue, at the size the program draws.
std::vector<Costruzione> UnitaDemo() {
    std::vector<Costruzione> unita;
    for (const DemoUnitForma& f : DemoUnitForme())
        if (f.HaTaglia(1))
            unita.push_back({f.nome, [b = f.build](COffer& o, QString* e) { return b(o, 1, e); }});
    return unita;
}

} // namespace

TEST_F(DemoBlocchi, EveryDemoUnitFindsItsBlocksAndItsAccessoryRows) {
    size_t voci = 0, sezioni = 0;
    // Guards against a catalogue that comes back short or empty, with which the loop below would
    // pass without checking much.
    ASSERT_GE(UnitaDemo().size(), 5u);
    for (const auto& [nome, costruisci] : UnitaDemo()) {
        SCOPED_TRACE(nome);
        COffer o;
        o.TestMode = true;
        QString perche;
        ASSERT_TRUE(costruisci(o, &perche)) << perche.toStdString();
        ASSERT_TRUE(PreparaModuliDisegno(o, &perche)) << perche.toStdString();
        // Misses are gathered per unit and reported together at its end, so one run shows them
        // all. As sets they name a block once, however many records use it.
        std::set<QString> fuoriTabella, fuoriLibreria, senzaRighe, senzaBloccoSezione;
        for (const infoPannelliSezione& m : o.Moduli) {
            for (const infoDwg& e : m.Disegni) {
                // A record without a block name draws no block; it is neither checked nor counted.
                if (e.blocco.isEmpty()) continue;
                ++voci;
                const auto it = tabella.find(e.blocco.toUpper());
                if (it == tabella.end()) {
                    // Without a table row there is no library to search, so such a block is
                    // reported here and not a second time as absent from its library.
                    fuoriTabella.insert(e.blocco);
                    continue;
                }
                CadDoc* lib = Libreria(it->second);
                if (!lib || !lib->Blocks().Item(e.blocco)) fuoriLibreria.insert(e.blocco + "@" + it->second);
            }
            for (CBaseSect* s : m.Sezioni) {
                // Junctions have no title-block entry of their own and are passed over, as are
                // empty places in the list.
                if (!s || s->GetTipo() == SezGiunzione) continue;
                ++sezioni;
                const auto righe = CDisegnoProduzione::LeggiRigheCartiglio(macchine, s->GetTipo());
                // A failed read and a read without rows both count as no accessory rows.
                if (!righe || righe->empty()) senzaRighe.insert(QString::number(s->GetTipo()));
                // The block is named after the grid file without its extension: everything before
                // the first dot, so "A1.dxf" would give "A1".
                const QString blocco = s->GetNomeFileGriglia().section(QLatin1Char('.'), 0, 0);
                CadDoc* lib = Libreria(QStringLiteral("BlocchiEsecutivo.dxf"));
                if (blocco.isEmpty() || !lib || !lib->Blocks().Item(blocco))
                    senzaBloccoSezione.insert(QString::number(s->GetTipo()) + ":" + blocco);
            }
        }
        const auto elenco = [](const std::set<QString>& s) {
            return QStringList(s.begin(), s.end()).join(QStringLiteral(", ")).toStdString();
        };
        EXPECT_TRUE(fuoriTabella.empty()) << "not in the block table: " << elenco(fuoriTabella);
        EXPECT_TRUE(fuoriLibreria.empty()) << "not in their library: " << elenco(fuoriLibreria);
        EXPECT_TRUE(senzaRighe.empty()) << "section kinds without accessory rows: " << elenco(senzaRighe);
        EXPECT_TRUE(senzaBloccoSezione.empty())
            << "sections without their title-block block: " << elenco(senzaBloccoSezione);
    }
    // The checks above sit inside loops. These counts show that there were block names and
    // sections to check at all.
    EXPECT_GT(voci, 0u);
    EXPECT_GT(sezioni, 0u);
}

// Each demo unit drawn on the screen from the shipped drawing folder, block
// table and accessory rows: no message, and the title block lists every
// labelled section with its own block (its caption text) and its lines.
TEST_F(DemoBlocchi, EveryDemoUnitDrawsWithoutMessagesAndListsEachSection) {
    CadDoc* sezioniLib = Libreria(QStringLiteral("BlocchiEsecutivo.dxf"));
    // The caption lookup below uses this pointer without a check, so the test stops here if the
    // library cannot be read.
    ASSERT_NE(sezioniLib, nullptr);
    // A section block's caption: its text other than the label token.
    const auto didascalia = [&](const QString& blocco) {
        const auto def = sezioniLib->Blocks().Item(blocco);
        if (!def) return QString();
        // The first text that is not the label token is taken as the caption. A block that is
        // absent or holds no other text gives an empty string, which the expectation further down
        // reports.
        for (const auto& g : (*def)->Graphics().items())
            if (g->Kind() == CadGraphicKind::Text && g->text != QLatin1String("/d1")) return g->text;
        return QString();
    };
    for (const auto& [nome, costruisci] : UnitaDemo()) {
        SCOPED_TRACE(nome);
        COffer o;
        o.TestMode = true;
        QString perche;
        ASSERT_TRUE(costruisci(o, &perche)) << perche.toStdString();
        // A recorder per unit, created before the drawing, so that its messages cannot be mixed up
        // with those of another unit.
        ScopedRecordingNotifier messaggi;
        CDisegnoProduzione d(Contesto(o));
        // Sends the title block's query for accessory rows to the seed database of this test.
        d.m_righeCartiglio = [this](int tipo) {
            return CDisegnoProduzione::LeggiRigheCartiglio(macchine, tipo);
        };
        // The refresh comes first and has to return 1 before the redraw. On failure the recorded
        // messages are printed, since they say what went wrong.
        ASSERT_EQ(d.OnRefreshDrawing(), 1) << messaggi->texts().join(';').toStdString();
        d.OnRedraw(1, 1001, nullptr);
        ASSERT_NE(d.m_pDoc, nullptr);
        EXPECT_TRUE(messaggi->texts().isEmpty())
            << messaggi->texts().join(QStringLiteral("; ")).toStdString();
        std::map<QString, int> testi;
        // Flattening resolves the inserted blocks into plain entities. Without it the captions,
        // which sit inside the section blocks, would not show up among the drawing's texts.
        const CadDrawing piatto = d.m_pDoc->Flatten();
        for (const CadEntity& e : piatto.Entities())
            if (e.tipo == CadKind::Text) ++testi[e.testo];
        std::map<QString, int> attese;
        int etichettate = 0;
        for (CBaseSect* s : o.ListaSezioni) {
            // A label index of -1 marks a section without a label, which the title block does not
            // have to list.
            if (!s || s->GetTipo() == SezGiunzione || s->IndiceEtichetta == -1) continue;
            ++etichettate;
            // Sections that share a block add up: with two of them the caption is expected twice,
            // so one forgotten line is noticed.
            ++attese[didascalia(s->GetNomeFileGriglia().section(QLatin1Char('.'), 0, 0))];
        }
        EXPECT_GT(etichettate, 0);
        for (const auto& [testo, n] : attese) {
            EXPECT_FALSE(testo.isEmpty());
            // At least n, not exactly n, because the same words may also appear elsewhere in the
            // drawing.
            EXPECT_GE(testi[testo], n) << testo.toStdString();
        }
    }
}

namespace {

// The staged catalogue of a product line, with the block table of the seed.
class DemoBlocchiLinea : public DemoBlocchi, public ::testing::WithParamInterface<int> {
protected:
    // A failed ASSERT in the base SetUp just leaves that function. The check stops here as well,
    // so the product line is not staged on top of a half-built fixture.
    void SetUp() override {
        DemoBlocchi::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(linea_.Apri(GetParam()));
    }
    // A member, so the staged line lasts for the whole test and is released with the fixture.
    zantest::StagedLine linea_;
};

} // namespace

// Every size of every demo unit on both product lines: the blocks of its
// module records are in the block table and their library, its sections'
// title-block blocks in the section library.
TEST_P(DemoBlocchiLinea, EverySizeOfEveryDemoUnitFindsItsBlocks) {
    // These sets cover all units and sizes of the line and are reported once after the loops, so a
    // block used in many sizes appears a single time.
    std::set<QString> fuoriTabella, fuoriLibreria, senzaBloccoSezione;
    CadDoc* sezioniLib = Libreria(QStringLiteral("BlocchiEsecutivo.dxf"));
    ASSERT_NE(sezioniLib, nullptr);
    int costruite = 0;
    for (const DemoUnitForma& f : DemoUnitForme())
        for (size_t taglio = 0; taglio < zantest::demo::kSizes.size(); ++taglio) {
            // Not all units come in all sizes; a size that a unit lacks is skipped and not counted
            // as built.
            if (!f.HaTaglia(int(taglio))) continue;
            SCOPED_TRACE(std::string(f.nome) + " size " + std::to_string(taglio));
            COffer o;
            o.TestMode = true;
            QString perche;
            // A unit that cannot be built ends the test at once, and the trace above names the
            // unit and the size.
            ASSERT_TRUE(f.build(o, int(taglio), &perche)) << perche.toStdString();
            ASSERT_TRUE(PreparaModuliDisegno(o, &perche)) << perche.toStdString();
            ++costruite;
            for (const infoPannelliSezione& m : o.Moduli) {
                for (const infoDwg& e : m.Disegni) {
                    if (e.blocco.isEmpty()) continue;
                    const auto it = tabella.find(e.blocco.toUpper());
                    if (it == tabella.end()) {
                        fuoriTabella.insert(e.blocco);
                        continue;
                    }
                    CadDoc* lib = Libreria(it->second);
                    if (!lib || !lib->Blocks().Item(e.blocco)) fuoriLibreria.insert(e.blocco);
                }
                for (CBaseSect* s : m.Sezioni) {
                    if (!s || s->GetTipo() == SezGiunzione) continue;
                    const QString blocco = s->GetNomeFileGriglia().section(QLatin1Char('.'), 0, 0);
                    if (blocco.isEmpty() || !sezioniLib->Blocks().Item(blocco))
                        senzaBloccoSezione.insert(QString::number(s->GetTipo()) + ":" + blocco);
                }
            }
        }
    // Shows that the skipping above did not leave the loops with next to nothing to check.
    EXPECT_GT(costruite, 5);
    const auto elenco = [](const std::set<QString>& s) {
        return QStringList(s.begin(), s.end()).join(QStringLiteral("\", \"")).toStdString();
    };
    EXPECT_TRUE(fuoriTabella.empty()) << "not in the block table: \"" << elenco(fuoriTabella) << "\"";
    EXPECT_TRUE(fuoriLibreria.empty()) << "not in their library: " << elenco(fuoriLibreria);
    EXPECT_TRUE(senzaBloccoSezione.empty())
        << "sections without their title-block block: " << elenco(senzaBloccoSezione);
}

// Every size of every demo unit on both product lines drawn on the screen
// from the shipped drawing folder, block table and accessory rows: no message.
TEST_P(DemoBlocchiLinea, EverySizeOfEveryDemoUnitDrawsWithoutMessages) {
    int disegnate = 0;
    for (const DemoUnitForma& f : DemoUnitForme())
        for (size_t taglio = 0; taglio < zantest::demo::kSizes.size(); ++taglio) {
            if (!f.HaTaglia(int(taglio))) continue;
            SCOPED_TRACE(std::string(f.nome) + " size " + std::to_string(taglio));
            COffer o;
            o.TestMode = true;
            QString perche;
            ASSERT_TRUE(f.build(o, int(taglio), &perche)) << perche.toStdString();
            // Created anew for each size, so a message is reported with the unit and size that
            // caused it.
            ScopedRecordingNotifier messaggi;
            CDisegnoProduzione d(Contesto(o));
            d.m_righeCartiglio = [this](int tipo) {
                return CDisegnoProduzione::LeggiRigheCartiglio(macchine, tipo);
            };
            ASSERT_EQ(d.OnRefreshDrawing(), 1) << messaggi->texts().join(';').toStdString();
            d.OnRedraw(1, 1001, nullptr);
            ASSERT_NE(d.m_pDoc, nullptr);
            // A drawing with nothing in it would also be free of messages, so the content is
            // checked separately.
            EXPECT_GT(d.m_pDoc->Graphics().Count(), 0);
            EXPECT_TRUE(messaggi->texts().isEmpty())
                << messaggi->texts().join(QStringLiteral("; ")).toStdString();
            ++disegnate;
        }
    EXPECT_GT(disegnate, 5);
}

INSTANTIATE_TEST_SUITE_P(Linee, DemoBlocchiLinea, ::testing::Values(1, 2));
