// The panel calculation driver on units of fixed sections and modules set
// by hand (profile size P = 40, panel clearances 3 and 3 mm).
#include "casing/ModuleRecords.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "tests/casing/FixedSections.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <QLoggingCategory>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace zan;
using namespace zantest;

namespace {

// A section that records, for each of its panel slots, the unit's
// inspection side it saw and the module it was given.
struct Chiamata {
    int slot;
    int sezione;
    int lato;
    const infoPannelliSezione* modulo;
};

class Registrata : public Fissa {
public:
    Registrata(int tipo, int lunghezza, std::vector<Chiamata>* log) : Fissa(tipo, lunghezza), log_(log) {}
    int BuildPannelli(infoPannelliSezione* m) override {
        log_->push_back({116, Posizione, Offerta->latoispezione, m});
        return 0;
    }
    void Riservato117(infoPannelliSezione* m) override {
        log_->push_back({117, Posizione, Offerta->latoispezione, m});
    }
    std::vector<Chiamata>* log_;
};

infoOmega Verticale(double x, double y, double len) {
    infoOmega o;
    o.POSXOMEGA = x;
    o.POSYOMEGA = y;
    o.LUNGHEZZA = len;
    return o;
}

// A module 3000 long (inside), 1500 wide, 2000 high, its roof 3080 x 1580.
infoPannelliSezione Modulo() {
    infoPannelliSezione m;
    m.LunghezzaInterna = 3000;
    m.BaseModulo = 1500;
    m.AltezzaModulo = 2000;
    m.PareteCopertura.LunghezzaParete = 3080;
    m.PareteCopertura.AltezzaParete = 1580;
    return m;
}

QString Numero(double v) {
    return QString::number(v, 'f', 2);
}

QString DumpParete(const infoPareteSezione& w) {
    QString t;
    for (int i = 0; i < w.Omega.GetSize(); ++i) {
        const infoOmega& o = w.Omega[i];
        t += QStringLiteral("  omega %1 %2 %3 %4 n%5 [%6 %7]\n")
                 .arg(Numero(o.POSXOMEGA), Numero(o.POSYOMEGA), Numero(o.LUNGHEZZA))
                 .arg(int(o.ORIZZONTALE))
                 .arg(o.numeroPannelli)
                 .arg(o.pannelloPrima)
                 .arg(o.pannelloDopo);
    }
    for (const svilPann& p : w.Sviluppi)
        t += QStringLiteral("  panel %1,%2 %3x%4 net %5x%6 e%7 d%8 %9\n")
                 .arg(Numero(p.posx), Numero(p.posy), Numero(p.lucex), Numero(p.lucey), Numero(p.x),
                      Numero(p.y))
                 .arg(int(p.bEmpty))
                 .arg(p.bDoor)
                 .arg(p.codice);
    return t;
}

QString DumpModulo(const infoPannelliSezione& m) {
    QString t;
    for (size_t w = 0; w < m.Pareti.size(); ++w)
        t += QStringLiteral(" wall %1\n").arg(w + 1) + DumpParete(m.Pareti[w]);
    return t + QStringLiteral(" roof\n") + DumpParete(m.PareteCopertura);
}

// Every module's walls and roof, then the panel list.
std::string Dump(const COffer& o) {
    QString t;
    for (size_t m = 0; m < o.Moduli.size(); ++m)
        t += QStringLiteral("module %1\n").arg(m + 1) + DumpModulo(o.Moduli[m]);
    for (const PannelliDim& p : o.Pannelli) {
        QStringList facce;
        for (const panelFace& f : p.facce)
            facce << QStringLiteral("%1x%2").arg(f.etichetta).arg(f.conta);
        t += QStringLiteral("list %1 %2x%3 q%4 %5\n")
                 .arg(p.codice, Numero(p.luceX), Numero(p.luceY))
                 .arg(p.quantita)
                 .arg(facce.join(QLatin1Char(' ')));
    }
    return t.toStdString();
}

// A unit of `n` fixed sections, one module each, set by hand.
void Unita(COffer& o, int n) {
    std::vector<Tipo> tipi(size_t(n), Tipo{SezPlenum, 1000});
    Componi(o, tipi);
    o.Moduli.assign(size_t(n), Modulo());
    for (int i = 0; i < n; ++i)
        o.Moduli[size_t(i)].Sezioni = {o.GetSezione(i)};
}

} // namespace

// Without a unit, without sections or with the panels locked nothing is touched.
TEST(PanelDriver, NoUnitOrNoSectionsLeavesEverything) {
    enum Caso { senzaUnita, senzaSezioni, bloccata };
    for (const Caso caso : {senzaUnita, senzaSezioni, bloccata}) {
        COffer o;
        o.TestMode = true;
        if (caso == senzaSezioni) {
            o.IDMacchina = 5;
        } else {
            Unita(o, 2);
            if (caso == senzaUnita) o.IDMacchina = -1;
            o.BloccoPannelli = caso == bloccata;
        }
        o.Moduli.assign(2, Modulo());
        o.Moduli[0].Pareti[1].Omega.FindOrAdd(Verticale(1000, 0, 1920));
        o.Moduli[0].PareteCopertura.Sviluppi.resize(2);
        o.Pannelli.resize(3);
        const std::string prima = Dump(o);
        EXPECT_TRUE(o.CalcolaPannelli(true));
        EXPECT_EQ(Dump(o), prima) << caso;
    }
}

// Every closed wall and the roof are laid out, the list is built from the walls.
TEST(PanelDriver, LaysOutWallsAndRoofsAndBuildsTheList) {
    COffer o;
    Unita(o, 2);
    o.Moduli[0].Pareti[1].Omega.FindOrAdd(Verticale(1000, 0, 1920));
    ASSERT_TRUE(o.CalcolaPannelli(false)) << o.ErrorePannelli.toStdString();
    const infoPannelliSezione& m = o.Moduli[0];
    // Wall 2 (3000 x 1920): 1000 and 1960 wide either side of the profile.
    ASSERT_EQ(m.Pareti[1].Sviluppi.size(), 2u);
    EXPECT_EQ(m.Pareti[1].Sviluppi[0].lucex, 1000);
    EXPECT_EQ(m.Pareti[1].Sviluppi[1].lucex, 1960);
    EXPECT_EQ(m.Pareti[1].Sviluppi[1].posx, 1040);
    // Walls 1 and 3 are open by default; 4, 5, 6 one panel each; the roof one.
    EXPECT_TRUE(m.Pareti[0].Sviluppi.empty());
    EXPECT_TRUE(m.Pareti[2].Sviluppi.empty());
    for (int w : {3, 4, 5})
        EXPECT_EQ(m.Pareti[size_t(w)].Sviluppi.size(), 1u) << w;
    ASSERT_EQ(m.PareteCopertura.Sviluppi.size(), 1u);
    EXPECT_EQ(m.PareteCopertura.Sviluppi[0].lucex, 3080);
    int quanti = 0;
    for (const PannelliDim& p : o.Pannelli)
        quanti += p.quantita;
    EXPECT_EQ(quanti, 5 + 4); // module 1: two on wall 2 and three more; module 2: four
    EXPECT_TRUE(o.ErrorePannelli.isEmpty());
}

// A production-view run on one module recalculates only that module's walls
// and roof; the other modules keep theirs, roofs included.
TEST(PanelDriver, SelectedModuleLeavesTheOtherModules) {
    COffer o;
    Unita(o, 3);
    ASSERT_TRUE(o.CalcolaPannelli(false));
    const QString primo = DumpModulo(o.Moduli[0]), terzo = DumpModulo(o.Moduli[2]);
    ASSERT_EQ(o.Moduli[0].PareteCopertura.Sviluppi.size(), 1u);
    // New profiles on modules 1 and 2: only module 2's are laid out.
    for (int m : {0, 1})
        o.Moduli[size_t(m)].Pareti[1].Omega.FindOrAdd(Verticale(1000, 0, 1920));
    const QString primoConProfilo = DumpModulo(o.Moduli[0]);
    o.ModuloSelezionato = 2;
    ASSERT_TRUE(o.CalcolaPannelli(false));
    EXPECT_EQ(DumpModulo(o.Moduli[0]), primoConProfilo);
    EXPECT_NE(primoConProfilo, primo);
    EXPECT_EQ(DumpModulo(o.Moduli[2]), terzo);
    EXPECT_EQ(o.Moduli[1].Pareti[1].Sviluppi.size(), 2u);
    for (const infoPannelliSezione& m : o.Moduli)
        EXPECT_EQ(m.PareteCopertura.Sviluppi.size(), 1u);
    // The list is still built from every module.
    int quanti = 0;
    for (const PannelliDim& p : o.Pannelli)
        quanti += p.quantita;
    EXPECT_EQ(quanti, 4 + 5 + 4);
}

// With one wall selected only that wall is laid out and no roof is.
TEST(PanelDriver, SelectedWallLaysOutNoRoof) {
    COffer o;
    Unita(o, 1);
    ASSERT_TRUE(o.CalcolaPannelli(false));
    for (int w : {1, 3})
        o.Moduli[0].Pareti[size_t(w)].Omega.FindOrAdd(Verticale(1000, 0, 1920));
    o.PareteSelezionata = 1; // wall 2
    ASSERT_TRUE(o.CalcolaPannelli(false));
    EXPECT_EQ(o.Moduli[0].Pareti[1].Sviluppi.size(), 2u);
    EXPECT_EQ(o.Moduli[0].Pareti[3].Sviluppi.size(), 1u);
    EXPECT_TRUE(o.Moduli[0].PareteCopertura.Sviluppi.empty());
}

// An extra wall can be selected on the module that has it.
TEST(PanelDriver, SelectedExtraWallOfTheSelectedModule) {
    COffer o;
    Unita(o, 2);
    infoPareteSezione extra;
    extra.NumeroParete = 7;
    extra.LunghezzaParete = 1200;
    extra.AltezzaParete = 800;
    o.Moduli[1].Pareti.push_back(extra);
    o.ModuloSelezionato = 2;
    o.PareteSelezionata = 6; // wall 7
    ASSERT_TRUE(o.CalcolaPannelli(false)) << o.ErrorePannelli.toStdString();
    ASSERT_EQ(o.Moduli[1].Pareti[6].Sviluppi.size(), 1u);
    EXPECT_EQ(o.Moduli[1].Pareti[6].Sviluppi[0].lucex, 1200);
    EXPECT_TRUE(o.Moduli[1].Pareti[1].Sviluppi.empty());
}

// With the return line beside the supply line, each section builds its
// panels on its own deck's side (upper 0, lower 1), slot 117 runs after
// every section's slot 116 with the same rule, and the unit's side is as
// it was; without it every section sees the unit's side.
TEST(PanelDriver, SideBySideReturnSetsTheInspectionSidePerDeck) {
    for (const int affiancata : {1, 0}) {
        COffer o;
        o.TestMode = true;
        std::vector<Chiamata> log;
        for (int i = 0; i < 2; ++i) {
            auto s = std::make_unique<Registrata>(SezPlenum, 1000, &log);
            s->Offerta = &o;
            s->OnTop = i == 1 ? 1 : 0;
            ASSERT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        }
        o.IDMacchina = 5;
        o.Moduli = {Modulo()};
        o.Moduli[0].Sezioni = {o.GetSezione(0), nullptr, o.GetSezione(1)}; // an absent section is skipped
        o.RipresaAffiancata = affiancata;
        o.latoispezione = 2;
        ASSERT_TRUE(o.CalcolaPannelli(false));
        EXPECT_EQ(o.latoispezione, 2);
        ASSERT_EQ(log.size(), 4u);
        const int sotto = affiancata ? 1 : 2, sopra = affiancata ? 0 : 2;
        const std::vector<std::pair<int, int>> attesi = {
            {116, sotto}, {116, sopra}, {117, sotto}, {117, sopra}};
        for (size_t i = 0; i < log.size(); ++i) {
            EXPECT_EQ(log[i].slot, attesi[i].first) << i;
            EXPECT_EQ(log[i].lato, attesi[i].second) << affiancata << " call " << i;
            EXPECT_EQ(log[i].modulo, &o.Moduli[0]);
        }
    }
}

// The demo units on the demo catalogue, with the shipped module numbers.
class DemoDriver : public ModelFixture {
protected:
    ScopedConfigNumbers numeri_{{"NUM_MASSIMO_MODULI", 2}, {"TIPO3SERRORIZ", 1}};
};

// On every demo unit, running the driver twice gives the same walls, roofs
// and list, with and without a new split; a run on one module leaves the
// other modules' walls and roofs as they were.
TEST_F(DemoDriver, RunningTwiceGivesTheSameResultAndOneModuleRunKeepsTheOthers) {
    for (const DemoUnitForma& forma : DemoUnitForme()) {
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(forma.build(o, int(demo::kTaglioUnitaDemo), &why)) << why.toStdString();
        for (const bool resplit : {true, false}) {
            ASSERT_TRUE(o.CalcolaPannelli(resplit)) << forma.nome << " " << o.ErrorePannelli.toStdString();
            const std::string prima = Dump(o);
            EXPECT_NE(prima.find("list "), std::string::npos) << forma.nome;
            ASSERT_TRUE(o.CalcolaPannelli(resplit));
            EXPECT_EQ(Dump(o), prima) << forma.nome << " resplit " << resplit;
        }
        if (o.Moduli.size() < 2) continue;
        std::vector<QString> moduli;
        for (const infoPannelliSezione& m : o.Moduli)
            moduli.push_back(DumpModulo(m));
        o.ModuloSelezionato = 1;
        ASSERT_TRUE(o.CalcolaPannelli(false));
        for (size_t m = 0; m < o.Moduli.size(); ++m)
            EXPECT_EQ(DumpModulo(o.Moduli[m]), moduli[m]) << forma.nome << " module " << m + 1;
    }
}

// Bad input is refused before any wall is touched.
TEST(PanelDriver, BadInputIsReportedAndLeavesTheWalls) {
    struct Caso {
        std::string nome;
        std::function<void(COffer&)> guasta;
    };
    const std::vector<Caso> casi = {
        {"module with five walls", [](COffer& o) { o.Moduli[1].Pareti.resize(5); }},
        {"selected module beyond the list", [](COffer& o) { o.ModuloSelezionato = 3; }},
        {"selected wall beyond the walls", [](COffer& o) { o.PareteSelezionata = 6; }},
        {"selected wall beyond the selected module's walls",
         [](COffer& o) {
             o.ModuloSelezionato = 2;
             o.PareteSelezionata = 6;
         }},
        {"door sizes for one of two compartment modules",
         [](COffer& o) {
             o.VanoTecnico = 1;
             o.NumModuliVanoTecnico = 2;
             o.PorteVanoEsecutivo = 1;
             o.LarghezzePorteVano = {800};
             o.AltezzePorteVano = {2000};
         }},
    };
    for (const Caso& c : casi) {
        COffer o;
        Unita(o, 2);
        for (infoPannelliSezione& m : o.Moduli)
            m.Pareti[1].Omega.FindOrAdd(Verticale(1000, 0, 1920));
        o.Moduli[0].PareteCopertura.Sviluppi.resize(1);
        o.Pannelli.resize(1);
        c.guasta(o);
        const std::string prima = Dump(o);
        EXPECT_FALSE(o.CalcolaPannelli(false)) << c.nome;
        EXPECT_FALSE(o.ErrorePannelli.isEmpty()) << c.nome;
        EXPECT_EQ(Dump(o), prima) << c.nome;
    }
}

// The steps are traced under their names, in order, when the category is on.
TEST(PanelDriver, StepsAreTracedByName) {
    static QStringList righe;
    righe.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("zan.casing.pannelli.debug=true"));
    const QtMessageHandler prima =
        qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& m) {
            if (t == QtDebugMsg && QString::fromUtf8(c.category) == QLatin1String("zan.casing.pannelli"))
                righe << m;
        });
    COffer o;
    Unita(o, 1);
    EXPECT_TRUE(o.CalcolaPannelli(false));
    qInstallMessageHandler(prima);
    QLoggingCategory::setFilterRules(QStringLiteral("zan.casing.pannelli.debug=false"));
    const QStringList attesi = {"Calcolo pannelli solo lamiera",
                                "Calcolo pannelli info vano tecnico",
                                "Calcolo pannelli copertura",
                                "CheckSviluppoPannelli",
                                "ORdina profili",
                                "Setpannelli solo lamiera",
                                "ORdina pannelli per dimensione",
                                "Controllo pannelli std",
                                "Sort pannelli std"};
    EXPECT_EQ(righe, attesi);
}
