// The fan selection's result grid: its set-up and column widths, the rows a
// search fills on the demo units (sizes, velocity, limits, colours, order)
// and the row it takes.
#include "platform/profile/Profile.h"
#include "tests/casing/StagedLine.h"
#include "tests/support/DemoCatalogue.h"

#include "tests/sections/fans/VentilGrigliaFixture.h"

#include <QTemporaryDir>

namespace {

using namespace zan;
using zantest::Cf;

class VentilGriglia : public zantest::VentilGrigliaFixture {};

// One working point on a demo unit: the demo fan the unit's section holds
// (its kind, maker, twin and fan-wall settings) and the results listed.
struct Punto {
    const char* nome;
    int demo;          // demo fan of the unit's section
    const char* serie; // first maker's series searched; null: second maker's fans by hand
    double pressione;  // Pa
};

void Ziehl(CVentilSelezione& sel, bool ec) {
    using F = zantest::VentilGrigliaFixture;
    if (ec) {
        sel.risultati.push_back(F::RecordZiehl("116100", "ZP 355.E", "EC", 355, 2450, 1.32, 700, 63.5));
        sel.risultati.push_back(F::RecordZiehl("116102", "ZP 450.E", "EC", 450, 1720, 1.18, 700, 67.1));
        sel.risultati.push_back(F::RecordZiehl("116104", "ZP 560.E", "EC", 560, 1180, 1.10, 700, 69.8));
    } else {
        sel.risultati.push_back(F::RecordZiehl("115100", "ZP 315", "AC", 315, 2800, 1.05, 700, 62.0));
        sel.risultati.push_back(F::RecordZiehl("115102", "ZP 450", "AC", 450, 1650, 0.98, 700, 66.4));
        sel.risultati.push_back(F::RecordZiehl("115104", "ZP 560", "AC", 560, 1150, 0.95, 700, 69.0));
        sel.risultati.push_back(F::RecordZiehl("115106", "ZP 710", "AC", 710, 760, 0.99, 700, 71.2));
    }
}

// A table of working points on the demo units, each kind and maker, a twin
// and a fan wall: the grid's rows and the section's fields once the grid
// took its row (the second maker's fan is completed by its own catalogue).
TEST_F(VentilGriglia, DemoUnitsWorkingPointsGolden) {
    const Punto punti[] = {
        {"housed 146", 0, "TLZ", 700},
        {"housed 147", 1, "TPF", 700},
        {"plug fan", 2, "NPA", 700},
        {"plug fan family NPL", 6, "NPA", 500},
        {"ZA plug fan AC", 3, nullptr, 700},
        {"twin housed 147", 9, "TPF", 700},
        {"twin plug fan", 16, "NPA", 700},
        {"ZA fan wall of 4", 15, nullptr, 700},
        {"housed 146 high pressure", 12, "TLZ", 1400},
    };
    QString t;
    QTextStream out(&t);
    for (const Punto& p : punti) {
        SCOPED_TRACE(p.nome);
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, p.demo);
        ASSERT_NE(v, nullptr);
        CVentilSelezione sel(*v);
        sel.InitGriglia();
        const double portata = o.GetPortata(v->Posizione);
        const double perFan =
            v->numDoppio == 1 || v->numDoppio == 2 ? portata * v->percVentilatore / 100 : portata;
        if (p.serie)
            CercaComefri(sel, p.serie, perFan, p.pressione, v->IsPlugFan());
        else
            Ziehl(sel, v->SERIEVENTILATORE == 2);
        ASSERT_FALSE(sel.risultati.empty());
        EXPECT_EQ(sel.RiempiGriglia(), 1);
        out << "== " << p.nome << ": " << sel.risultati.size() << " found at " << Cf("%.0f", portata)
            << " m3/h, " << Cf("%.0f", p.pressione) << " Pa, net width " << o.GetBase1(v->Posizione) << "\n";
        out << zantest::VentilGrigliaFixture::Righe(sel.griglia);
        out << zantest::VentilGrigliaFixture::Campi(sel);
        // Nothing that is not a number reaches the grid.
        for (int r = 1; r <= sel.griglia.rowCount(); ++r)
            for (int c = 1; c <= sel.griglia.colCount(); ++c) {
                const QString x = sel.griglia.value(r, c).toLower();
                EXPECT_FALSE(x.contains(QLatin1String("nan")) || x.contains(QLatin1String("inf")))
                    << r << "," << c << " " << x.toStdString();
            }
    }
    EXPECT_TRUE(
        zantest::matchesGolden(t.toUtf8(), QStringLiteral("tests/sections/fans/golden/griglia_demo.txt")));
}

// The designation of each grid row's record.
QStringList Designazioni(const CVentilSelezione& sel) {
    QStringList d;
    for (int r = 1; r <= sel.griglia.rowCount(); ++r)
        d << sel.risultati[size_t(sel.ValoreGriglia(r, colvent::Indice))]->Designazione();
    return d;
}

int RigaSpuntata(const CVentilSelezione& sel) {
    int n = 0;
    for (int r = 1; r <= sel.griglia.rowCount(); ++r)
        if (sel.griglia.value(r, colvent::Scelta) == QLatin1String("1")) n = n ? -2 : r;
    return n; // -2: more than one
}

// The row taken: while the unit loads, the row of its stored fan by its
// designation, its stored row number when the designation is not listed,
// none for a stored -1; otherwise the remembered row, or the first when it
// lies beyond the rows (stored then as 1).
TEST_F(VentilGriglia, TheRowTakenAfterASearchAndWhileTheUnitLoads) {
    struct Caso {
        const char* nome;
        bool caricamento;
        const char* designazione; // stored fan
        int riga;                 // stored row
        int presa;                // row ticked (0 none)
        int rigaDopo;             // rigaselezionata afterwards
    };
    // The three plug fans sort NPA-315, NPA-355, NPA-400.
    const Caso casi[] = {
        {"loading: the stored fan's row", true, "NPA-400", 1, 3, 3},
        {"loading: the stored row for a fan not listed", true, "NPA-999", 2, 2, 2},
        {"loading: a row beyond the list", true, "NPA-999", 7, 1, 1},
        {"loading: no fan stored", true, "NPA-400", -1, 0, -1},
        {"search: the remembered row", false, "NPA-400", 2, 2, 2},
        {"search: a row beyond the list", false, "NPA-315", 7, 1, 1},
        {"search: no row remembered", false, "", -1, 1, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, 2);
        ASSERT_NE(v, nullptr);
        CVentilSelezione sel(*v);
        sel.InitGriglia();
        CercaComefri(sel, "NPA", o.GetPortata(v->Posizione), 700, true);
        v->datiFunzionamento.SetDesignazione(QLatin1String(c.designazione));
        v->rigaselezionata = c.riga;
        o.InCaricamento = c.caricamento;
        sel.RiempiGriglia();
        o.InCaricamento = false;
        ASSERT_EQ(Designazioni(sel), QStringList({"NPA-315", "NPA-355", "NPA-400"}));
        EXPECT_EQ(RigaSpuntata(sel), c.presa);
        EXPECT_EQ(v->rigaselezionata, c.rigaDopo);
        if (c.presa) {
            EXPECT_EQ(v->datiFunzionamento.Designazione(), Designazioni(sel)[c.presa - 1]);
        }
    }
}

// The fill reads each record's mounting data and fit with its speed and size
// in the section's working data: a fill that takes no row (a loading unit
// without a stored row, or no fan that fits) leaves the section's own fan
// as it was, not the last record's speed and size under its designation (a
// 250 mm fan once showed the 710 mm plug fan's 164 rpm at 21 Pa).
TEST_F(VentilGriglia, AFillThatTakesNoRowLeavesTheSectionsFanAsItWas) {
    struct Caso {
        const char* nome;
        bool caricamento;
        double larghezza; // net width of the unit (0: the unit's)
    } const casi[] = {
        {"a loading unit without a stored row", true, 0},
        {"no fan fits the unit", false, 100},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, 0); // THLZ 250
        ASSERT_NE(v, nullptr);
        const infoFunzionamento prima = v->datiFunzionamento;
        ASSERT_EQ(prima.Diametro(), 250);
        CVentilSelezione sel(*v);
        sel.InitGriglia();
        CercaComefri(sel, "NPA", o.GetPortata(v->Posizione), 21, true);
        ASSERT_GE(sel.risultati.size(), 2u);
        ASSERT_NE(sel.risultati.back()->NFunzi(), prima.NFunzi());
        v->rigaselezionata = -1;
        if (c.larghezza > 0) o.Base1 = int(c.larghezza);
        o.InCaricamento = c.caricamento;
        sel.RiempiGriglia();
        o.InCaricamento = false;
        EXPECT_EQ(RigaSpuntata(sel), 0);
        EXPECT_EQ(v->rigaselezionata, -1);
        EXPECT_EQ(v->datiFunzionamento.Designazione(), prima.Designazione());
        EXPECT_EQ(v->datiFunzionamento.NFunzi(), prima.NFunzi());
        EXPECT_EQ(v->datiFunzionamento.Diametro(), prima.Diametro());
        EXPECT_EQ(std::memcmp(v->datiFunzionamento.Dati(), prima.Dati(), fanlib::funz::kDimensione), 0);
    }
}

// The second maker's stored fan is found by its article and its name and
// motor technology together.
TEST_F(VentilGriglia, ALoadedSecondMakersFanByArticleNameAndTechnology) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 3);
    ASSERT_NE(v, nullptr);
    CVentilSelezione sel(*v);
    sel.risultati.push_back(RecordZiehl("115100", "ZP 315", "AC", 315, 2800, 1.05, 700, 66.4));
    sel.risultati.push_back(RecordZiehl("115100", "ZP 315", "EC", 315, 2800, 0.90, 700, 64.0));
    sel.risultati.push_back(RecordZiehl("115101", "ZP 315", "AC", 315, 2800, 1.05, 700, 62.0));
    v->datiFunzionamento = *sel.risultati[1];
    v->rigaselezionata = 3;
    o.InCaricamento = true;
    sel.RiempiGriglia();
    o.InCaricamento = false;
    ASSERT_EQ(sel.griglia.rowCount(), 3);
    const int r = RigaSpuntata(sel);
    ASSERT_GT(r, 0);
    EXPECT_EQ(sel.ValoreGriglia(r, colvent::Indice), 1);
    EXPECT_EQ(v->datiFunzionamento.TelStd(), QStringLiteral("EC"));
}

// Rows above the recommended velocity are bold, orange after a search and
// red while the unit loads; a row within it keeps its dark red name.
TEST_F(VentilGriglia, RowsAboveTheRecommendedVelocity) {
    for (const bool caricamento : {false, true}) {
        SCOPED_TRACE(caricamento ? "loading" : "search");
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, 6);
        ASSERT_NE(v, nullptr);
        CVentilSelezione sel(*v);
        CercaComefri(sel, "NPA", o.GetPortata(v->Posizione), 500, true);
        v->rigaselezionata = 1;
        o.InCaricamento = caricamento;
        sel.RiempiGriglia();
        o.InCaricamento = false;
        ASSERT_GE(sel.griglia.rowCount(), 3);
        int sopra = 0;
        for (int r = 1; r <= sel.griglia.rowCount(); ++r) {
            const bool fuori =
                sel.ValoreGriglia(r, colvent::Velocita) > sel.ValoreGriglia(r, colvent::VelocitaConsigliata);
            sopra += fuori;
            for (const int c : {colvent::Nome, colvent::Potenza, colvent::Velocita}) {
                const grid::CellStyle st = sel.griglia.composedStyle(r, c);
                if (fuori) {
                    EXPECT_EQ(st.textColor, caricamento ? QColor(255, 0, 0) : QColor(255, 123, 33))
                        << r << "," << c;
                    EXPECT_EQ(st.fontWeight, 700) << r << "," << c;
                } else if (c == colvent::Nome) {
                    EXPECT_EQ(st.textColor, QColor(128, 0, 0)) << r;
                }
            }
            EXPECT_EQ(sel.griglia.composedStyle(r, colvent::Scelta).control, grid::kControlCheckBox);
        }
        EXPECT_GT(sopra, 0);
    }
}

// Fans that do not fit are not listed: a housed fan whose diameter has no
// outlet (and too wide for the unit) and one above its highest speed. A
// plug fan whose drawing the library refuses is listed with a red name.
// With no row listed, no fan is taken (row -1).
TEST_F(VentilGriglia, FansThatDoNotFitAndAFailedDrawing) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 12);
    ASSERT_NE(v, nullptr);
    {
        CVentilSelezione sel(*v);
        CercaComefri(sel, "TLZ", o.GetPortata(v->Posizione), 700, false);
        const auto grande = [&sel] {
            for (const auto& r : sel.risultati)
                if (r->Designazione() == QLatin1String("THLZ-1120-T2")) return true;
            return false;
        };
        for (const double q : {30000.0, 45000.0, 60000.0, 80000.0})
            if (!grande()) CercaComefri(sel, "TLZ", q, 700, false, "THLZ-1120-T2");
        ASSERT_TRUE(grande());
        sel.RiempiGriglia();
        EXPECT_FALSE(Designazioni(sel).contains(QStringLiteral("THLZ-1120-T2")));
        // Only the too-large fan, and one above its highest speed.
        for (auto it = sel.risultati.begin(); it != sel.risultati.end();)
            it = (*it)->Designazione() == QLatin1String("THLZ-1120-T2") ? std::next(it)
                                                                        : sel.risultati.erase(it);
        auto veloce = std::make_unique<infoFunzionamento>(*sel.risultati.front());
        veloce->SetDesignazione(QStringLiteral("THLZ-630-T2"));
        veloce->SetDiametro(630);
        veloce->SetGiriMassimi(veloce->NFunzi());
        sel.risultati.push_back(std::move(veloce));
        v->rigaselezionata = 1;
        sel.RiempiGriglia();
        EXPECT_EQ(sel.griglia.rowCount(), 0);
        EXPECT_EQ(v->rigaselezionata, -1);
    }
    COffer o2;
    CVentMandata* p = UnitaConVentilatore(o2, 2);
    ASSERT_NE(p, nullptr);
    CVentilSelezione sel(*p);
    CercaComefri(sel, "NPA", o2.GetPortata(p->Posizione), 700, true);
    ASSERT_FALSE(sel.risultati.empty());
    sel.risultati.front()->SetDesignazione(QStringLiteral("NPA-31X"));
    sel.RiempiGriglia();
    bool trovato = false;
    for (int r = 1; r <= sel.griglia.rowCount(); ++r)
        if (sel.ValoreGriglia(r, colvent::Indice) == 0) {
            trovato = true;
            EXPECT_EQ(sel.griglia.composedStyle(r, colvent::Nome).textColor, QColor(255, 0, 0));
            // The plug fan's outlet height by its diameter (315 mm).
            EXPECT_EQ(sel.griglia.value(r, colvent::QuotaBocca), QStringLiteral("215"));
        }
    EXPECT_TRUE(trovato);
}

// An air flow of at most 1000 m3/h takes the series' low-flow minimum
// velocity (1 m/s here, 2 above): a 450 mm fan at 1.75 m/s is listed at
// exactly 1000 m3/h and not at 1001.
TEST_F(VentilGriglia, TheLowFlowMinimumVelocity) {
    for (const auto& [portata, righe] : {std::pair{1000, 1}, std::pair{1001, 0}}) {
        SCOPED_TRACE(portata);
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, 11);
        ASSERT_NE(v, nullptr);
        o.Portata = portata;
        CVentilSelezione sel(*v);
        sel.risultati.push_back(RecordZiehl("115102", "ZP 450", "AC", 450, 600, 0.2, 300, 60));
        sel.RiempiGriglia();
        EXPECT_EQ(sel.griglia.rowCount(), righe);
        if (righe) {
            EXPECT_EQ(sel.griglia.value(1, colvent::Velocita), QStringLiteral("1.75"));
        }
    }
}

// Figures that are not numbers reach neither the grid nor the section: a
// record of NaN and infinite figures is listed with zeros.
TEST_F(VentilGriglia, NotANumberReachesNeitherGridNorSection) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 3);
    ASSERT_NE(v, nullptr);
    CVentilSelezione sel(*v);
    auto r = RecordZiehl("115100", "ZP 315", "AC", 315, 2800, std::nan(""), INFINITY, std::nan(""));
    r->SetRendimentoPlug(-INFINITY);
    r->SetLivelloMostrato(std::nan(""));
    r->SetPesoZA(std::nan(""));
    r->SetLarghezzaInstallazione(INFINITY);
    r->SetAltezzaInstallazione(std::nan(""));
    r->SetLunghezzaInstallazione(1e300);
    sel.risultati.push_back(std::move(r));
    sel.RiempiGriglia();
    ASSERT_EQ(sel.griglia.rowCount(), 1);
    for (int c = 1; c <= sel.griglia.colCount(); ++c) {
        const QString x = sel.griglia.value(1, c).toLower();
        EXPECT_FALSE(x.contains(QLatin1String("nan")) || x.contains(QLatin1String("inf"))) << c;
    }
    EXPECT_EQ(sel.griglia.value(1, colvent::Potenza), QStringLiteral("0.00"));
    EXPECT_EQ(sel.griglia.value(1, colvent::Rendimento), QStringLiteral("0.00"));
    EXPECT_EQ(sel.griglia.value(1, colvent::QuotaBoccaAlta), QStringLiteral("0"));
    EXPECT_TRUE(std::isfinite(v->pesoVentilatore));
    EXPECT_TRUE(std::isfinite(v->diamAlberoVent));
}

// Set-up: the headings, the heading row twice as high, and the column
// widths the profile keeps (50 for a column it does not name, column 14
// too); the widths go back into the profile.
TEST_F(VentilGriglia, HeadingsAndColumnWidthsInTheProfile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Zan.ini"));
    {
        Profile p(ini);
        ASSERT_TRUE(p.WriteProfileInt(QStringLiteral("Ventilatore"), QStringLiteral("C3"), 80));
    }
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_NE(v, nullptr);
    Profile p(ini);
    CVentilSelezione sel(*v);
    sel.SetProfilo(&p);
    sel.InitGriglia();
    EXPECT_EQ(sel.griglia.value(0, 1), QStringLiteral("X"));
    EXPECT_EQ(sel.griglia.value(0, 2), QStringLiteral("Fan"));
    EXPECT_EQ(sel.griglia.value(0, 4), QStringLiteral("rpm"));
    EXPECT_EQ(sel.griglia.value(0, 7), QStringLiteral("η"));
    EXPECT_EQ(sel.griglia.value(0, 14), QStringLiteral("Dr."));
    EXPECT_EQ(sel.griglia.rowHeight(0), 2 * sel.griglia.defaultRowHeight());
    EXPECT_EQ(sel.griglia.composedStyle(0, 2).fontFace, QStringLiteral("Verdana"));
    EXPECT_EQ(sel.griglia.colWidth(3), 80);
    EXPECT_EQ(sel.griglia.colWidth(14), 50);
    EXPECT_EQ(sel.griglia.colWidth(36), 50);
    sel.griglia.SetColWidth(5, 120);
    sel.SalvaLarghezze();
    Profile q(ini);
    EXPECT_EQ(q.GetProfileInt(QStringLiteral("Ventilatore"), QStringLiteral("C5"), 0), 120);
    EXPECT_EQ(q.GetProfileInt(QStringLiteral("Ventilatore"), QStringLiteral("C3"), 0), 80);
    EXPECT_EQ(q.GetProfileInt(QStringLiteral("Ventilatore"), QStringLiteral("C36"), 0), 50);
    // Releasing the lists empties them.
    CercaComefri(sel, "TLZ", 2500, 700, false);
    sel.motori.push_back(std::make_unique<infoMotore>());
    sel.SvuotaRisultati();
    EXPECT_TRUE(sel.risultati.empty());
    EXPECT_TRUE(sel.motori.empty());
}

// Product line 2: every record is listed; only a standard fan of the
// unit's machine is taken (its count of fans from the list), any other
// leaves the section without a fan and the energy text "N.A." twice.
class VentilGrigliaLinea2 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { zantest::VentilGrigliaFixture::SetUpTestSuite(); }
    static void TearDownTestSuite() { zantest::VentilGrigliaFixture::TearDownTestSuite(); }
    void SetUp() override {
        ASSERT_TRUE(theFanLibrary.Legata());
        ASSERT_TRUE(linea_.Apri(2));
        text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
    }
    void TearDown() override {
        theTextTable.Close();
        thePrintTextTable.Close();
        text::SetArchiveFolder(QString());
    }
    zantest::StagedLine linea_;
    ScopedRecordingNotifier notes_;
};

TEST_F(VentilGrigliaLinea2, EveryRecordListedAndOnlyAStandardFanTaken) {
    struct Caso {
        const char* nome;
        int taglia;
        const char* demo;
        const char* serie;
        bool plug;
    };
    const Caso casi[] = {
        {"housed", zantest::demo::kTaglio025, "THLZ 250 housed", "TLZ", false},
        {"twin plug fan", zantest::demo::kTaglio200, "NPA 500 twin plug", "NPA", true},
    };
    QString t;
    QTextStream out(&t);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnit(o, c.taglia, 7, &why)) << why.toStdString();
        CVentMandata* v = nullptr;
        for (CBaseSect* s : o.ListaSezioni)
            if (!v) v = dynamic_cast<CVentMandata*>(s);
        ASSERT_NE(v, nullptr);
        int n = -1;
        for (int i = 0; i < int(VentiDemo().size()); ++i)
            if (QLatin1String(VentiDemo()[size_t(i)].nome) == QLatin1String(c.demo)) n = i;
        ASSERT_TRUE(ApplicaVentDemo(*v, n, &why)) << why.toStdString();
        CVentilSelezione sel(*v);
        sel.InitGriglia();
        const double portata = o.GetPortata(v->Posizione);
        // A twin standard fan shares the flow between its two fans.
        const int fans = VentiDemo()[size_t(n)].numDoppio ? 2 : 1;
        zantest::VentilGrigliaFixture::CercaComefri(sel, c.serie, portata / fans, 700, c.plug);
        sel.RiempiGriglia();
        EXPECT_EQ(sel.griglia.rowCount(), int(sel.risultati.size()));
        out << "== " << c.nome << ": " << sel.risultati.size() << " found at " << Cf("%.0f", portata)
            << " m3/h\n";
        out << zantest::VentilGrigliaFixture::Righe(sel.griglia);
        out << "-- the first row taken:\n" << zantest::VentilGrigliaFixture::Campi(sel);
        // The demo fan's own row, a standard fan of the machine.
        const QString d = QLatin1String(VentiDemo()[size_t(n)].designazione);
        for (int r = 1; r <= sel.griglia.rowCount(); ++r) {
            const int i = int(sel.ValoreGriglia(r, colvent::Indice));
            if (sel.risultati[size_t(i)]->Designazione() == d) sel.OnSceltaVentilatore(i, r);
        }
        EXPECT_EQ(v->datiFunzionamento.Designazione(), d);
        EXPECT_GT(v->rigaselezionata, 0);
        out << "-- the standard fan taken: numDoppio=" << v->numDoppio
            << " fans=" << Cf("%.0f", v->datiFunzionamento.NumeroFanWall()) << "\n"
            << zantest::VentilGrigliaFixture::Campi(sel);
    }
    EXPECT_TRUE(
        zantest::matchesGolden(t.toUtf8(), QStringLiteral("tests/sections/fans/golden/griglia_linea2.txt")));
}

// A housed fan whose diameter has no outlet has no velocity to pass the
// limits with, even a series without a limit row (all limits 0): it is not
// listed, while the velocity of a listed fan with an outlet stays a number.
TEST_F(VentilGriglia, AFanWithoutAnOutletIsNotListed) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 12);
    ASSERT_NE(v, nullptr);
    CVentilSelezione sel(*v);
    CercaComefri(sel, "TLZ", o.GetPortata(v->Posizione), 700, false);
    ASSERT_FALSE(sel.risultati.empty());
    sel.RiempiGriglia();
    ASSERT_GT(sel.griglia.rowCount(), 0);
    // The same fan with a diameter between two of the outlet table's.
    const int indice = int(sel.ValoreGriglia(1, colvent::Indice));
    auto senza = std::make_unique<infoFunzionamento>(*sel.risultati[size_t(indice)]);
    senza->SetDiametro(senza->Diametro() + 1);
    sel.risultati.clear();
    sel.risultati.push_back(std::move(senza));
    for (const int serie : {-1, 7}) {
        SCOPED_TRACE(serie);
        sel.controlli.serie.voci.clear();
        if (serie >= 0) {
            sel.controlli.serie.Aggiungi(QStringLiteral("no limits"), serie);
            sel.controlli.serie.scelta = 0;
        }
        v->rigaselezionata = 1;
        sel.RiempiGriglia();
        EXPECT_EQ(sel.griglia.rowCount(), 0);
        EXPECT_EQ(v->rigaselezionata, -1);
    }
}

} // namespace
