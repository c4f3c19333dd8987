// The unit drawing on input it cannot draw as asked: no modules or
// sections, a module without sections, a record naming a block the library
// lacks. Every view is drawn without an exception; what is missing is told
// and the rest is drawn.
#include "platform/ui/Notifier.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <gtest/gtest.h>

namespace {

using namespace dwgprova;

const QStringList kLayerUnita{QStringLiteral("int"),
                              QStringLiteral("Struttura"),
                              QStringLiteral("profili"),
                              QStringLiteral("PROFILIOMEGA"),
                              QStringLiteral("OMEGA"),
                              QStringLiteral("QUOTEPANNELLI"),
                              QStringLiteral("QUOTEESECUTIVO"),
                              QStringLiteral("SEZIONI")};

struct InputErrato : ::testing::Test {
    ScopedRecordingNotifier messaggi;
    Disegno f{QStringLiteral("25.0"), kLayerUnita};
    void SetUp() override {
        f.offerta.Base = 1000;
        f.offerta.Altezza = 1200;
        // No block table: every block is one the library lacks.
        f.d.Contesto().trovaBlocco = [](const QString&) {
            return std::optional<ContestoDisegno::RigaBlocco>();
        };
    }
    // Every view kind, as one view and as the full drawing.
    void DisegnaTutto() {
        for (int vista = 0; vista < 6; ++vista) {
            SCOPED_TRACE(vista);
            EXPECT_NO_THROW(f.d.OnRedraw(vista, 0, nullptr));
            EXPECT_NO_THROW(f.d.OnRedraw(vista, 1, nullptr));
        }
    }
};

TEST_F(InputErrato, AUnitWithoutModulesOrSectionsDrawsNoDimensions) {
    DisegnaTutto();
    f.d.OnRedraw(1, 0, nullptr);
    for (int i = 0; i < f.G().Count(); ++i)
        EXPECT_EQ((*f.G().Item(i))->Kind(), CadGraphicKind::Text) << "no dimension reading 0 without modules";
    EXPECT_TRUE(messaggi->texts().isEmpty()) << messaggi->texts().join(u'\n').toStdString();
}

TEST_F(InputErrato, AModuleWithoutSectionsIsDrawnWithItsFrame) {
    infoPannelliSezione m;
    m.LunghezzaInterna = 2000;
    m.AltezzaModulo = 1200;
    m.BaseModulo = 1000;
    f.offerta.Moduli.push_back(m);
    DisegnaTutto();
    f.d.OnRedraw(1, 0, nullptr);
    EXPECT_TRUE(f.Dump().contains("line [profili]")) << "the module's frame profiles";
}

TEST_F(InputErrato, ARecordOfABlockTheLibraryLacksIsToldAndTheRestDrawn) {
    zantest::Fissa* s = f.Sezione(1000);
    infoPannelliSezione m;
    m.LunghezzaInterna = 1000;
    m.AltezzaModulo = 1200;
    m.BaseModulo = 1000;
    m.Sezioni = {s};
    m.PrimaPos = m.UltimaPos = 1;
    infoDwg r;
    r.blocco = QStringLiteral("NESSUNBLOCCO");
    r.vista = 1;
    r.proprietario = 1;
    m.Disegni.push_back(r);
    infoOggettiCad linea;
    linea.vista = 1;
    linea.tipo = 1;
    linea.X1 = 0;
    linea.X2 = 500;
    linea.Y1 = linea.Y2 = 300;
    m.OggettiCad.push_back(linea);
    f.offerta.Moduli.push_back(m);
    EXPECT_NO_THROW(f.d.OnRedraw(1, 0, nullptr));
    EXPECT_FALSE(messaggi->texts().isEmpty()) << "the missing block is told";
    int linee = 0;
    for (int i = 0; i < f.G().Count(); ++i)
        linee += (*f.G().Item(i))->Kind() == CadGraphicKind::Line &&
                 (*f.G().Item(i))->Layer() == QLatin1String("int");
    EXPECT_GE(linee, 1) << "the module's own line is drawn all the same";
    DisegnaTutto();
}

} // namespace
