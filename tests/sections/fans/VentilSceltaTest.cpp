// Taking a chosen fan into the section: the flow-measuring figures, the
// mounting data of [INFO VENTILATORI], the price and its warnings, the
// outlet sizes, the options a slow fan or a large motor sets, and what a
// message about a row that is not there does.
#include "sections/framework/PageRules.h"

#include "tests/sections/fans/VentilGrigliaFixture.h"

namespace {

using namespace zan;

// An option grid that sets the section's map for any option and value
// (the demo catalogue does not offer every option the rules set).
class GrigliaProva : public IGrigliaPagina {
public:
    explicit GrigliaProva(CBaseSect& s) : s_(s) {}
    int SetValoreAccessorio(int opzione, int valore) override {
        s_.Accessori[opzione].valore = valore;
        impostati.push_back({opzione, valore});
        return 0;
    }
    void BloccaAccessorio(int, int) override {}
    void SbloccaAccessorio(int, int) override {}
    void UpdateValoriAccessori() override {}
    int ApplicaRighe() override { return 0; }
    QString GetTestoCella(int, int) const override { return {}; }
    std::vector<std::pair<int, int>> impostati;

private:
    CBaseSect& s_;
};

class VentilScelta : public zantest::VentilGrigliaFixture {
protected:
    // The selection of the demo plug fan NPA 355's unit with the first
    // maker's plug fans listed (NPA-315, NPA-355, NPA-400 in this order).
    CVentilSelezione& Plug(COffer& o) {
        v_ = UnitaConVentilatore(o, 2);
        EXPECT_NE(v_, nullptr);
        griglia_ = std::make_unique<GrigliaProva>(*v_);
        sel_ = std::make_unique<CVentilSelezione>(*v_, griglia_.get());
        CercaComefri(*sel_, "NPA", o.GetPortata(v_->Posizione), 700, true);
        sel_->RiempiGriglia();
        EXPECT_EQ(sel_->griglia.rowCount(), 3);
        return *sel_;
    }
    // Takes the listed fan with the designation; its grid row.
    int Prendi(const char* designazione) {
        for (int r = 1; r <= sel_->griglia.rowCount(); ++r) {
            const int i = int(sel_->ValoreGriglia(r, colvent::Indice));
            if (sel_->risultati[size_t(i)]->Designazione() == QLatin1String(designazione)) {
                EXPECT_EQ(sel_->OnSceltaVentilatore(i, r), 1);
                return r;
            }
        }
        ADD_FAILURE() << designazione << " is not listed";
        return 0;
    }
    CVentMandata* v_ = nullptr;
    std::unique_ptr<GrigliaProva> griglia_;
    std::unique_ptr<CVentilSelezione> sel_;
};

// The tap factor K x sqrt(2 / rho20) and the tap pressure difference of a
// first maker's plug fan with its motor: K 164 for 355 mm gives 211, and
// (2500 m3/h / 211.4)^2 = 140 Pa.
TEST_F(VentilScelta, FlowMeasuringFiguresOfAPlugFan) {
    COffer o;
    Plug(o);
    ASSERT_NE(v_, nullptr);
    ASSERT_TRUE(v_->motore.HasMotore());
    ASSERT_EQ(o.GetPortata(v_->Posizione), 2500);
    Prendi("NPA-355");
    EXPECT_EQ(v_->datiFunzionamento.FattoreK(), 211);
    EXPECT_EQ(v_->datiFunzionamento.PressioneNozzle(), 140);
}

// Catalogue rows missing or zero: a K factor of 0 and a diameter without
// one give both figures 0; a fan without its [INFO VENTILATORI] row keeps
// the values of no row (-1, no supports), its belt-drive text is not
// shown, and option 177, set for a slow fan, is put back.
class VentilSceltaDati : public VentilScelta {
protected:
    QString DatiProva() const override {
        return QStringLiteral(
            "DELETE FROM \"K_FACTOR\" WHERE \"DIAMETRO\" IN (315, 355);"
            "INSERT INTO \"K_FACTOR\" VALUES (0, 3, 0, 315, 0, 'zero');"
            "DELETE FROM \"INFO VENTILATORI\" WHERE \"DIAMETRO\" = 400 AND \"TIPOVENT\" = 2;");
    }
};

TEST_F(VentilSceltaDati, ZeroOrMissingCatalogueRows) {
    COffer o;
    Plug(o);
    ASSERT_NE(v_, nullptr);
    for (const char* d : {"NPA-315", "NPA-355"}) {
        SCOPED_TRACE(d);
        sel_->risultati[0]->SetFattoreK(5);
        sel_->risultati[1]->SetFattoreK(5);
        Prendi(d);
        EXPECT_EQ(v_->datiFunzionamento.FattoreK(), 0);
        EXPECT_EQ(v_->datiFunzionamento.PressioneNozzle(), 0);
        EXPECT_TRUE(std::isfinite(v_->datiFunzionamento.PressioneNozzle()));
        EXPECT_EQ(v_->numSupporti, 4);
    }
    Prendi("NPA-400");
    zantest::Opzione(*v_, 177, 479);
    sel_->controlli.SetTesto(ctlvent::Testo1012, QStringLiteral("kept"));
    v_->datiFunzionamento.SetNFunzi(550);
    griglia_->impostati.clear();
    sel_->LoadInfoVentilatore(-1, true);
    EXPECT_EQ(griglia_->impostati, (std::vector<std::pair<int, int>>{{177, 480}, {177, 479}}));
    EXPECT_EQ(v_->altezzaAntivibranti, -1);
    EXPECT_EQ(v_->larghezzaAntivibranti, -1);
    EXPECT_EQ(v_->altezzaBasamento, -1);
    EXPECT_EQ(v_->larghezzaBasamento, -1);
    EXPECT_EQ(v_->margineTelaio, -1);
    EXPECT_EQ(v_->numSupporti, 0);
    EXPECT_EQ(v_->GetValoreAccessorio(177), 479);
    EXPECT_EQ(sel_->controlli.Controllo(ctlvent::Testo1012).testo, QStringLiteral("kept"));
    // The row of the fan: the slow fan's mounts.
    sel_->LoadInfoVentilatore(355, true);
    EXPECT_EQ(v_->altezzaAntivibranti, 80);
    EXPECT_EQ(v_->numSupporti, 4);
    EXPECT_EQ(v_->altezzaBasamento, 60);
    EXPECT_EQ(v_->margineTelaio, 60);
    EXPECT_EQ(v_->codTelaio, QStringLiteral("P1-4025"));
    EXPECT_EQ(v_->lunghezzaPlenum1, 280);
    EXPECT_EQ(v_->lunghezzaPlenum2, 250);
    EXPECT_EQ(v_->GetValoreAccessorio(177), 479);
}

// A key the price list does not have: the invalid price, "NA" in the row
// and text 155460 after the warning already there (the velocity's).
TEST_F(VentilScelta, AFanWithoutAPrice) {
    struct Caso {
        const char* nome;
        double consigliata; // recommended velocity written into the row
        const char* avviso;
    };
    const Caso casi[] = {
        {"within the velocity", 20, "Fan price not available."},
        {"above the velocity", 1, "Outlet velocity above the recommended value. Fan price not available."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        Plug(o);
        ASSERT_NE(v_, nullptr);
        sel_->risultati[1]->SetNomVent(QStringLiteral("NPA 35X"));
        sel_->griglia.SetValue(2, colvent::VelocitaConsigliata, QString::number(c.consigliata));
        const int r = Prendi("NPA-355");
        ASSERT_EQ(r, 2);
        EXPECT_TRUE(v_->prezzoVentilatore.IsFailedPrice());
        EXPECT_EQ(sel_->griglia.value(r, colvent::Prezzo), QStringLiteral("NA"));
        EXPECT_EQ(sel_->controlli.Controllo(ctlvent::Avviso1).testo, QLatin1String(c.avviso));
        EXPECT_EQ(v_->velocitaFuoriLimite, c.consigliata < 2);
        EXPECT_EQ(sel_->controlli.Controllo(ctlvent::Velocita).grassetto, c.consigliata < 2);
        EXPECT_EQ(v_->rigaselezionata, 2);
    }
}

// An outlet velocity above the recommended value raises the fan's warning
// flag (the unit drawing marks the fan) but is no face velocity: the
// caption, which states the face velocity against the section type's limit
// (2.46 m/s against 4.00 m/s in this unit), tells it only when the face
// velocity is above (here forced).
TEST_F(VentilScelta, AnOutletAboveItsRecommendedVelocityIsNoFaceVelocity) {
    struct Caso {
        const char* nome;
        double consigliata;
        bool forza;
        bool avviso, attraversamento;
    };
    const Caso casi[] = {
        {"within both", 20, false, false, false},
        {"outlet above its recommended velocity", 1, false, true, false},
        {"face velocity above its limit", 20, true, true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        Plug(o);
        ASSERT_NE(v_, nullptr);
        sel_->griglia.SetValue(2, colvent::VelocitaConsigliata, QString::number(c.consigliata));
        ASSERT_EQ(Prendi("NPA-355"), 2);
        ASSERT_TRUE(v_->CheckVelocita(c.forza));
        EXPECT_EQ(v_->VelocitaAlta != 0, c.avviso);
        EXPECT_EQ(v_->IsVelocitaAlta(), c.attraversamento);
    }
}

// The price keys of the first maker's fans: a housed fan by name and frame,
// a plug fan of family NPA with its motor (and "-IE3" for the IE3 motor
// type), another family by its motor's frame size; without a motor or of
// the second maker, the article code.
TEST_F(VentilScelta, PriceKeys) {
    COffer o;
    Plug(o);
    ASSERT_NE(v_, nullptr);
    infoFunzionamento& r = v_->datiFunzionamento;
    v_->motore.IdMotore = 7;
    v_->motore.kw = 1.1;
    v_->motore.poli = QStringLiteral("4");
    v_->motore.Modello = QStringLiteral("AM90-4");
    v_->motore.grandezzaMotore = 90;
    r.SetNomVent(QStringLiteral(" NPA 355 "));
    r.SetTelStd(QStringLiteral("S4"));
    r.SetFamiglia(QStringLiteral("NPA"));
    r.SetCodiceArticolo(QStringLiteral(" 115100 "));
    zantest::Opzione(*v_, 54, 153);
    EXPECT_EQ(sel_->ChiavePrezzoVentilatore(), QStringLiteral("NPA 355-1.1-4-AM90-4"));
    zantest::Opzione(*v_, 54, 584);
    EXPECT_EQ(sel_->ChiavePrezzoVentilatore(), QStringLiteral("NPA 355-1.1-4-AM90-4-IE3"));
    r.SetFamiglia(QStringLiteral("NPL"));
    r.SetNomVent(QStringLiteral("NPA 355"));
    EXPECT_EQ(sel_->ChiavePrezzoVentilatore(), QStringLiteral("NPA 355S4 RD MOT.90"));
    zantest::Opzione(*v_, opzvent::GenereVentilatore, 147);
    r.SetNomVent(QStringLiteral("TPF 280"));
    r.SetTelStd(QStringLiteral("T1 "));
    EXPECT_EQ(sel_->ChiavePrezzoVentilatore(), QStringLiteral("TPF 280T1"));
    v_->motore.IdMotore = -1;
    EXPECT_EQ(sel_->ChiavePrezzoVentilatore(), QStringLiteral("115100"));
    v_->motore.IdMotore = 7;
    v_->ditta = 3;
    EXPECT_EQ(sel_->ChiavePrezzoVentilatore(), QStringLiteral("115100"));
    // Every catalogue key of the demo range the price list holds.
    for (const char* k : {"THLZ 250T1", "TPF 280T1", "NPA 355-1.1-4-AM90-4-IE3", "NPA 400-2.2-2-AM100-2",
                          "NPL 450S4 RD MOT.100", "PTE 630S4 RD MOT.112", "VERNTHLZ 400T1",
                          "ATEXNPA 315S4 RD MOT.71", "THLZ 600T2", "VE-THLZ-1120-T2", "VE-NPA-710",
                          "ZP35-3E-EC", "VE-ZP35-3E-EC", "VERNVE-ZP35-3E-EC", "TAPZP71-4D-AC"})
        EXPECT_TRUE(theCatalogoSezioni().FindPrezzo(QLatin1String(k))) << k;
}

// An outlet of one size only takes it for both; a housed fan's outlet comes
// from the outlet table by diameter, its width the table's E (C for the B
// variant).
TEST_F(VentilScelta, OutletSizes) {
    struct Caso {
        const char* larghezza;
        const char* altezza;
        int attesa;
    };
    for (const Caso& c : {Caso{"400", "0", 400}, Caso{"0", "400", 400}, Caso{"", "", 0}}) {
        SCOPED_TRACE(c.larghezza);
        COffer o;
        Plug(o);
        ASSERT_NE(v_, nullptr);
        sel_->griglia.SetValue(2, colvent::LarghezzaBocca, QLatin1String(c.larghezza));
        sel_->griglia.SetValue(2, colvent::AltezzaBocca, QLatin1String(c.altezza));
        Prendi("NPA-355");
        EXPECT_EQ(v_->larghezzaBocca, c.attesa);
        EXPECT_EQ(v_->altezzaBocca, c.attesa);
    }
    for (const bool b : {false, true}) {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, 1);
        ASSERT_NE(v, nullptr);
        CVentilSelezione sel(*v);
        CercaComefri(sel, "TPF", o.GetPortata(v->Posizione), 700, false, "TPF-280-T1");
        sel.RiempiGriglia();
        ASSERT_EQ(sel.griglia.rowCount(), 1);
        v->varianteB = b;
        sel.OnSceltaVentilatore(0, 1);
        EXPECT_EQ(v->larghezzaBocca, 361);
        EXPECT_EQ(v->altezzaBocca, 361);
        EXPECT_EQ(v->larghezzaVentilatore, b ? 1030 : 390);
        EXPECT_EQ(v->diametro2, b ? 280 : 0);
    }
}

// A slow fan below 600 rpm takes option 177 = 480 (exactly 600 keeps it);
// a motor above 18.5 kW sets option 124 to 321 (exactly 18.5 keeps it).
TEST_F(VentilScelta, OptionsASlowFanOrALargeMotorSets) {
    struct Caso {
        int giri;
        double kw;
        int atteso177, atteso124;
    };
    const Caso casi[] = {{600, 18.5, 479, 320}, {599, 18.51, 480, 321}, {1400, 18.49, 479, 320}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.giri << " rpm " << c.kw << " kW");
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, 1);
        ASSERT_NE(v, nullptr);
        GrigliaProva g(*v);
        CVentilSelezione sel(*v, &g);
        CercaComefri(sel, "TPF", o.GetPortata(v->Posizione), 700, false, "TPF-280-T1");
        sel.RiempiGriglia();
        ASSERT_EQ(sel.griglia.rowCount(), 1);
        sel.risultati[0]->SetNFunzi(c.giri);
        zantest::Opzione(*v, 177, 479);
        zantest::Opzione(*v, 124, 320);
        v->motore.IdMotore = 5;
        v->motore.kw = c.kw;
        sel.OnSceltaVentilatore(0, 1);
        EXPECT_EQ(v->GetValoreAccessorio(177), c.atteso177);
        EXPECT_EQ(v->GetValoreAccessorio(124), c.atteso124);
    }
}

// A message about a record or a row that is not there takes nothing.
TEST_F(VentilScelta, ARowThatIsNotThereTakesNothing) {
    COffer o;
    Plug(o);
    ASSERT_NE(v_, nullptr);
    const QString prima = v_->datiFunzionamento.Designazione();
    const int riga = v_->rigaselezionata;
    const int n = int(sel_->risultati.size());
    for (const auto& [i, r] : {std::pair{-1, 1}, std::pair{n, 1}, std::pair{0, 0}, std::pair{0, 4}}) {
        EXPECT_EQ(sel_->OnSceltaVentilatore(i, r), 1);
        EXPECT_EQ(v_->datiFunzionamento.Designazione(), prima);
        EXPECT_EQ(v_->rigaselezionata, riga);
    }
}

} // namespace
