// The exporter's records, its CAD variables and its template copy.
#include "cad3d/Integrator.h"
#include "offer/Offer.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using namespace zan::cad3d;

namespace {

// The interface alone: the build steps do nothing.
class Probe : public C3DIntegrator {
public:
    short AddModulo(double, double, double, double, double, double, short, short,
                    const CModuleInfo&) override {
        return 0;
    }
    short AddOmegaModulo(short, MyModule&, const CModuleInfo&, bool) override { return 0; }
    short AddBasamento(short, MyModule&) override { return 0; }
    short Connect(Profile*) override { return 0; }
    short AddPannelliModulo(short, MyModule&, const CModuleInfo&, bool) override { return 0; }
    short SaveAssembly(const QString&, const QString&) override { return 0; }
};

// Gives each axis its own length and frame size, so that swapped axes show up in the expected
// values. The two panels share the height 900 and differ in width, 600 against 650, which tells
// the panel indexes apart.
MyModule Modulo() {
    CModuleInfo info;
    info.moduleName = QStringLiteral("modulo");
    info.frameSizes = {60, 70, 80};
    MyModule m(1, 2, 3, 2000, 1500, 1000, 40, 40, 40, info);
    svilPann p;
    p.lucex = 600;
    p.lucey = 900;
    m.pannelli = {p, p};
    m.pannelli[1].lucex = 650;
    return m;
}

} // namespace

TEST(Records3D, FillingConstructorAndPlainCopies) {
    MyModule m = Modulo();
    EXPECT_EQ(m.position, (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ(m.size, (std::array<double, 3>{2000, 1500, 1000}));
    EXPECT_EQ(m.profileSizes, (std::array<double, 3>{40, 40, 40}));
    EXPECT_EQ(m.info.moduleName, u"modulo");
    EXPECT_FALSE(m.upperModule);
    // The constructor is given neither a value nor a counter, so these are the record's defaults.
    EXPECT_EQ(m.moduleValue, -1.0);
    EXPECT_EQ(m.moduleCounter, 0);

    // A copy shares nothing and an assignment takes the source's counts.
    MyModule copia = m;
    // Writes through the copy, in a list element and in a nested string; the original must keep
    // 600 and "modulo".
    copia.pannelli[0].lucex = 1;
    copia.info.moduleName = QStringLiteral("altro");
    EXPECT_EQ(m.pannelli[0].lucex, 600);
    EXPECT_EQ(m.info.moduleName, u"modulo");
    m.omegas.resize(3);
    m.lavProfili.resize(2);
    // Assigning a default record must empty the four lists, not merge with what the target held.
    copia = MyModule();
    EXPECT_TRUE(copia.pannelli.empty() && copia.omegas.empty() && copia.lamiere.empty() &&
                copia.lavProfili.empty());
    copia = m;
    EXPECT_EQ(copia.omegas.size(), 3u);
    EXPECT_EQ(copia.pannelli.size(), 2u);
    // Shrinks the source from 3 to 1, so the assignment must also drop elements the target already
    // has.
    m.omegas.resize(1);
    copia = m;
    EXPECT_EQ(copia.omegas.size(), 1u);
}

TEST(Records3D, ProfileCodeIsBounded) {
    profili3DInfo p;
    // A code of exactly kMaxCode characters is still accepted; one more is refused with false, and
    // the earlier code stays in place.
    EXPECT_TRUE(SetProfileCode(p, QString(profili3DInfo::kMaxCode, u'A')));
    EXPECT_EQ(p.code.size(), profili3DInfo::kMaxCode);
    EXPECT_FALSE(SetProfileCode(p, QString(profili3DInfo::kMaxCode + 1, u'B')));
    EXPECT_EQ(p.code, QString(profili3DInfo::kMaxCode, u'A')); // nothing written
    // The part path is unbounded.
    p.partPath = QString(400, u'x');
    profili3DInfo copia = p;
    EXPECT_EQ(copia.partPath.size(), 400);
}

TEST(Exporter, GetCadValue) {
    Probe e;
    // All three start at -1, meaning no selection, no current module and no current panel.
    EXPECT_EQ(e.moduloSelezionato, -1);
    EXPECT_EQ(e.moduloCorrente, -1);
    EXPECT_EQ(e.pannelloCorrente, -1);
    EXPECT_TRUE(e.assemblaPannelli && e.assemblaOmega && e.usaModelliSemplificati && !e.assemblaBasamento);
    e.moduli.push_back(Modulo());
    struct Caso {
        short modulo, pannello;
        const char* nome;
        double atteso;
    };
    // Module values are the outer size less the frame on both sides: length 2000 - 2 * 60 = 1880,
    // height 1500 - 2 * 70 = 1360, width 1000 - 2 * 80 = 840. Panel values are the panel's own,
    // with nothing taken off. Names match in any letter case, and an index out of range gives 0
    // instead of an error.
    const Caso casi[] = {
        {-1, -1, "lenmodcad", 0}, // before any module is current
        {0, -1, "lenmodcad", 2000 - 120},
        {0, -1, "ALTMODCAD", 1500 - 140},
        {0, -1, "BaseModCad", 1000 - 160},
        {1, -1, "LENMODCAD", 0}, // past the last module
        {0, -1, "LENPANCAD", 0}, // no current panel
        {0, 0, "LENPANCAD", 600},
        {0, 1, "lenpancad", 650},
        {0, 1, "ALTPANCAD", 900},
        {0, 2, "ALTPANCAD", 0}, // the panel index equals the number of panels
        {-1, 0, "ALTPANCAD", 0},
        {0, 0, "UNKNOWN", 0}, // no offer: nothing to ask
    };
    // One exporter serves all the rows, so both indexes are set each time and nothing carries over
    // from the row before.
    for (const Caso& c : casi) {
        e.moduloCorrente = c.modulo;
        e.pannelloCorrente = c.pannello;
        EXPECT_DOUBLE_EQ(e.GetCadValue(QLatin1String(c.nome)), c.atteso)
            << c.nome << " " << c.modulo << " " << c.pannello;
    }
}

TEST(Exporter, GetCadValueFallsBackToTheOffer) {
    COffer o;
    Probe e;
    // The exporter holds a plain pointer to the offer; the offer is declared first and so is
    // destroyed after it.
    e.offerta = &o;
    // The expected value is asked of the offer itself, so the test checks the forwarding and not a
    // particular number.
    EXPECT_DOUBLE_EQ(e.GetCadValue(QStringLiteral("NOSUCHVARIABLE")),
                     o.GetVariabileFormula("NOSUCHVARIABLE"));
}

TEST(Exporter, CopyTemplatePart) {
    QTemporaryDir dir;
    const QString sorgente = dir.filePath("modulo.zas");
    const QString esistente = dir.filePath("esistente.zas");
    ASSERT_TRUE(zantest::writeAll(sorgente, "assembly modulo\n"));
    struct Caso {
        const char* nome;
        QString source, target;
        bool overwrite;
        short codice;
        QByteArray contenuto; // of the target afterwards, empty: no file
        QString nominato;     // a path the last error names
    };
    // Neither this file nor the folder "nessuna" below is ever created, which makes the last two
    // rows fail.
    const QString mancante = dir.filePath("manca.zas");
    const QString senzaCartella = dir.filePath("nessuna/cartella.zas");
    // Expected codes: 16 for an empty path, 12 for a target that exists when overwriting is off,
    // 18 when the template is missing or the target can't be written, 0 for a copy made. A refused
    // copy must leave the old target content as it was.
    const Caso casi[] = {
        {"empty source", {}, esistente, true, 16, "old\n", {}},
        {"empty target", sorgente, {}, true, 16, {}, {}},
        {"present, kept", sorgente, esistente, false, 12, "old\n", {}},
        {"present, overwritten", sorgente, esistente, true, 0, "assembly modulo\n", {}},
        {"new", sorgente, dir.filePath("nuovo.zas"), false, 0, "assembly modulo\n", {}},
        {"missing template", mancante, dir.filePath("x.zas"), true, 18, {}, mancante},
        {"target folder missing", sorgente, senzaCartella, true, 18, {}, senzaCartella},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Restores the existing target before each row, since the overwriting row replaces its
        // content.
        ASSERT_TRUE(zantest::writeAll(esistente, "old\n"));
        // A new exporter for each row, so an error text from an earlier row can't satisfy the
        // check on lastError.
        Probe e;
        EXPECT_EQ(e.CopyTemplatePart(c.source, c.target, c.overwrite), c.codice);
        // With an empty target there is no file to look at; the return code is the whole check.
        if (!c.target.isEmpty()) {
            if (c.contenuto.isEmpty()) {
                EXPECT_FALSE(QFile::exists(c.target));
            } else {
                EXPECT_EQ(zantest::readAll(c.target), c.contenuto);
            }
        }
        if (!c.nominato.isEmpty()) {
            EXPECT_TRUE(e.lastError.contains(c.nominato)) << e.lastError.toStdString();
        }
    }
    // No temporary copy is left beside the targets.
    const QStringList resto = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    // Just the template, the seeded target and the "new" row's copy remain; the failed rows must
    // not have created x.zas either.
    EXPECT_EQ(resto, (QStringList{"esistente.zas", "modulo.zas", "nuovo.zas"}));
}
