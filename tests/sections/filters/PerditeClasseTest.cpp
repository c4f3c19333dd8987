// The clean drop of the panel, bag and panel-plus-bag filters follows the
// efficiency class chosen: each class has its own row of drops, read at the
// face velocity, whichever way the class reached the section.
#include "tests/sections/filters/FiltriTipiFixture.h"

#include "sections/filters/FiltriOpzioni.h"

namespace zantest {
namespace {

using namespace zan;

class PerditeClasse : public FiltriUnitaFixture {};

struct Classe {
    const char* nome;
    int tipo;
    int valore; // the value of the kind's efficiency option
    int dp20;   // the class row's clean drop at 2 m/s (Pa)
};

// Demo rows at 2 m/s: panel G4 (row 10) and M5 (12), bags F7 (11) and F9 (13),
// rigid bags F7 (140) and F9 (141).
const Classe kClassi[] = {
    {"panel G4", SezFiltroCella, 2, 36},
    {"panel M5", SezFiltroCella, 602, 51},
    {"bag F7", SezFiltroTasca, 15, 75},
    {"bag F9", SezFiltroTasca, 494, 112},
    {"panel+bag F7", SezFiltroCellaTasca, 753, 70},
    {"panel+bag F9", SezFiltroCellaTasca, 754, 98},
};

std::unique_ptr<CFiltri> nuovo(int tipo) {
    switch (tipo) {
    case SezFiltroCella:
        return std::make_unique<CFiltriACella>();
    case SezFiltroTasca:
        return std::make_unique<CFiltriATasca>();
    default:
        return std::make_unique<CFiltriACellaTasca>();
    }
}

// The clean drop at 2 m/s of the main cells, standard air, no pre-filter.
int pulitaA2(COffer& o, CFiltri& f) {
    f.HasPrefiltro = 0;
    f.AreaFiltrante = o.GetPortata(f.Posizione) / 3600.0 / 2.0;
    f.GetPerditaCarico(0);
    EXPECT_NEAR(f.VelocitaForzata, 2.0, 1e-9);
    return f.PerditaPulita;
}

enum class Via { CambioOpzione, ValoreTenutoPoiMacchina, PerditaChiestaPrimaDellaMacchina };

TEST_F(PerditeClasse, CleanDropReadsTheRowOfTheClass) {
    o_.PressioneAria = 101325.0;
    const std::pair<Via, const char*> vie[] = {
        {Via::CambioOpzione, "option change"},
        {Via::ValoreTenutoPoiMacchina, "value held, then machine"},
        {Via::PerditaChiestaPrimaDellaMacchina, "drop asked before the machine"},
    };
    for (const auto& [via, come] : vie)
        for (const Classe& c : kClassi) {
            SCOPED_TRACE(std::string(c.nome) + ", " + come);
            CFiltri* f = Aggiungi(nuovo(c.tipo));
            f->Valida = 1;
            ASSERT_TRUE(f->CaricaAccessoriCatalogo());
            const int opzione = filtri::Opzioni(c.tipo)->efficienza;
            switch (via) {
            case Via::CambioOpzione:
                f->SetMacchina(o_.IDMacchina);
                ASSERT_TRUE(f->SetValoreAccessorio(opzione, c.valore));
                break;
            case Via::ValoreTenutoPoiMacchina:
                // As a reopened section: the value stands, no option change ran.
                f->Accessori[opzione].valore = c.valore;
                f->SetMacchina(o_.IDMacchina);
                break;
            case Via::PerditaChiestaPrimaDellaMacchina:
                f->Accessori[opzione].valore = c.valore;
                pulitaA2(o_, *f);
                f->SetMacchina(o_.IDMacchina);
                break;
            }
            ASSERT_EQ(f->GetValoreAccessorio(opzione), c.valore);
            EXPECT_EQ(pulitaA2(o_, *f), c.dp20);
        }
}

} // namespace
} // namespace zantest
