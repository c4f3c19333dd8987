// Every formula and code variable of the demo fans, each in its demo unit,
// as the price lists and construction rules read them.
#include "tests/sections/fans/VentPrezziFixture.h"

#include "sections/framework/StartupTables.h"

using namespace zan;

namespace {

// With the start-up tables the variables read: the discounts and the fan
// walls' layouts.
class VentVariabiliGolden : public zantest::VentFixture {
protected:
    void SetUp() override {
        VentFixture::SetUp();
        if (HasFatalFailure()) return;
        DatabasiAvvio d;
        ASSERT_TRUE(d.macchine.open(path("macchine.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(d.macchineJov.open(path("macchine.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(d.prezzi.open(path("prezzi.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(d.prezziJov.open(path("prezzi.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(theTabelleAvvio().Carica(d, 1));
    }
    void TearDown() override {
        theTabelleAvvio().Svuota();
        VentFixture::TearDown();
    }
};

// The fan's own names, in the order they are matched.
const char* const kNomi[] = {
    "DITTA",         "NINVMOT",     "NSEZMOT",        "IDINV",         "IDSEZ",        "DIAM",
    "NGIRI",         "NAMM",        "ABOCCA",         "LPORTA",        "LBOCCA",       "LALTO",
    "COND1",         "ALTBAS",      "SCONTO1",        "TIPOFAN",       "NVENT",        "ECBLUE",
    "DIFFVENT",      "DIMPORTA",    "LENVENT",        "HROMPIGETTO",   "ISROMPIGETTO", "DISABLEROMPIGETTO",
    "BASEOMEGAVENT", "NOSERRFRONT", "PESOGRUPPOVENT", "PESOVENT",      "PESOMOT",      "PESOTRASM",
    "DPNOZZLE",      "INVKW",       "MANOANAL",       "PRESSOMANANAL", "ORIZ",         "REG N",
    "REG S",         "TIPOMOT",     "VENTRIP",        "POTASS",        "WALL",         "PIASTRA",
    "XVENT",         "ROWWALL",     "COLWALL",        "PLENUMCALMA",   "ISOMEGAFIN",   "ISATEXSEZ",
    "PRESSS",        "PRESSSTA",    "PRESSUTL",       "PRESSAGG",
};

TEST_F(VentVariabiliGolden, EveryVariableOfTheDemoFans) {
    QString text;
    QTextStream out(&text);
    for (int n = 0; n < int(VentiDemo().size()); ++n) {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, n);
        ASSERT_TRUE(v);
        out << VentiDemo()[size_t(n)].nome << " (position " << v->Posizione << ", length "
            << v->GetLunghezza() << " mm)\n";
        for (const char* nome : kNomi) {
            const double x = v->GetVariabile(QString::fromLatin1(nome));
            EXPECT_TRUE(std::isfinite(x)) << n << " " << nome;
            out << "  " << nome << " = " << zantest::Cf("%.2f", x) << "\n";
        }
        out << "  CODPRICE_INV = " << v->GetCodiceVariabile(QStringLiteral("CODPRICE_INV"))
            << "\n  CODPRICE_SEZ = " << v->GetCodiceVariabile(QStringLiteral("CODPRICE_SEZ")) << "\n";
    }
    out.flush();
    EXPECT_TRUE(zantest::matchesGolden(text.toUtf8(),
                                       QStringLiteral("tests/sections/fans/golden/variabili_demo.txt")));
}

} // namespace
