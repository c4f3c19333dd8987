// The run-around coil choice on a small catalogue of the machines schema:
// the lists by role, the refill keeping the stored ids, the batch refill
// after a load, a row that is no longer the machine's, and what a loaded
// unit does without its windows.
#include "tests/sections/recovery/runaround/calcolo/RigenerativoFixture.h"

using namespace zan;
using namespace zantest;

namespace {

// Each test gets its own catalogue file, built from the schema and filled with a few coils, and a
// section whose coils are blank. The choice reads it through opz_, not through the fixture's
// opzioni_.
class SceltaBatterieTest : public RigenerativoFixture {
protected:
    void SetUp() override {
        RigenerativoFixture::SetUp();
        if (HasFatalFailure()) return;
        macchina_ = offer_.GetNumeroMacchina(99);
        // Machine 0 has an empty list, so the rows below need a real number to be found.
        ASSERT_GT(macchina_, 0);
        ASSERT_TRUE(cat_.open(path(QStringLiteral("cat.mdb")), db::Access::Create));
        ASSERT_TRUE(cat_.execScript(
            QString::fromUtf8(readAll(source(QStringLiteral("data/db/macchine.schema.sql"))))));
        // id, machine, role, rows, geometry, finned height
        riga(11, macchina_, 2, 8, 94, 1000);
        // Inserted after coil 11, so the expected order cannot be the order of insertion.
        riga(10, macchina_, 2, 6, 94, 1000); // fewer rows: first in the list
        riga(20, macchina_, 1, 8, 94, 1000);
        riga(30, macchina_, 3, 6, 1, 960);
        riga(31, macchina_, 3, 8, 1, 960);
        riga(40, macchina_ + 1, 2, 8, 94, 1000); // another machine's
        // Only coil 20 gets a row in this second table; its last two values are read back as 6
        // partial circuits and a partial height of 500 mm.
        ASSERT_TRUE(cat_.execScript(QStringLiteral(
            "INSERT INTO [SEZIONE BATTERIA RIGENERATIVO] VALUES (20, 0.12, 0.4, 0, 6, 500);")));
        opz_.testi = TestoDiProva;
        opz_.limiti = &limiti_;
        opz_.macchine = &cat_;
        // The fixture has chosen all three coils; blanking them means that a Scelta found true
        // later was set by the code under test.
        s_->BattRE = s_->BattRM = s_->BattFR = {};
    }
    // The arguments are filled in by marker number, so the arg calls follow the SQL text and not
    // the parameter list: the role comes last. The id and the rows are used more than once, which
    // makes riga(10, m, 2, 6, ...) the coil "JOV 6R 10".
    void riga(int id, int macchina, int ruolo, int ranghi, int geometria, int altezza) {
        ASSERT_TRUE(cat_.execScript(
            QStringLiteral(
                "INSERT INTO [SEZIONE BATTERIA] (IDBATTERIA, SECTTYPE, IDMACCHINA, DESCRBATT, GEOMETRIA, "
                "TUBO, ALETTA, PASSO, NRANGHI, NCIRCUITI, RISERVA10, ALTEZZA, LARGHEZZA, RANGHI, CIRCUITI, "
                "MATALETTA, PASSOALETTE, MATTUBI, TIPOBATTRECUPERO) VALUES (%1, 32, %2, 'JOV %3R %1', %4, "
                "0, 1, 2.5, %3, 12, 1, %5, 1500, %3, 12, 1, 2.5, 0, %6);")
                .arg(id)
                .arg(macchina)
                .arg(ranghi)
                .arg(geometria)
                .arg(altezza)
                .arg(ruolo)))
            << cat_.lastError().message.toStdString();
    }
    // A new object for each call: whatever carries over from one call to the next lies in the
    // section or the view.
    CSceltaBatterie scelta() { return CSceltaBatterie(*s_, &vista_, opz_); }

    db::Database cat_;
    OpzioniSceltaBatterie opz_;
    int macchina_ = 0;
};

TEST_F(SceltaBatterieTest, ListsByRoleInCatalogueOrder) {
    const ListaBatterie re = ListaBatterieRigenerativo(cat_, macchina_, 2);
    ASSERT_EQ(re.size(), 2u);
    EXPECT_EQ(re[0].id, 10);
    EXPECT_EQ(re[0].testo, QStringLiteral("JOV 6R 10"));
    EXPECT_EQ(re[1].id, 11);
    EXPECT_EQ(ListaBatterieRigenerativo(cat_, macchina_, 3).size(), 2u);
    EXPECT_TRUE(ListaBatterieRigenerativo(cat_, 0, 2).empty());
    // The next machine does have a coil, number 40, but of role 2: the list must match both
    // machine and role.
    EXPECT_TRUE(ListaBatterieRigenerativo(cat_, macchina_ + 1, 1).empty());
}

// Also fixes which role feeds which slot: role 2 goes to RE, role 1 to RM and role 3 to FR.
TEST_F(SceltaBatterieTest, ANewSectionTakesTheFirstRowOfEachList) {
    EXPECT_TRUE(scelta().CaricaBatterie());
    EXPECT_EQ(s_->selectedBattTabella, 10);
    EXPECT_EQ(s_->selectedBattRecTabella, 20);
    EXPECT_EQ(s_->selectedBattFreddaTabella, 30);
    EXPECT_TRUE(s_->BattRE.Scelta && s_->BattRM.Scelta && s_->BattFR.Scelta);
    EXPECT_EQ(s_->BattRE.Riga.Ranghi, 6);
    EXPECT_EQ(s_->BattRM.Riga.AltezzaParziale, 500);
    EXPECT_EQ(s_->BattRM.Riga.CircuitiParziali, 6);
    // Coil 10 has no row in the second table, so its partial height is -1 and not 0.
    EXPECT_EQ(s_->BattRE.Riga.AltezzaParziale, -1);
    EXPECT_EQ(s_->BattFR.Riga.Geometria, 1);
    EXPECT_EQ(s_->BattFR.Riga.Valore19, 4);
    EXPECT_EQ(s_->BattFR.Riga.Valore20, 1);
    // In slot order RE, RM, FR. The recording view starts at -2, so -1 would mean a list filled
    // without a selection.
    EXPECT_EQ(vista_.scelte, (std::array<int, 3>{10, 20, 30}));
    EXPECT_EQ(vista_.liste[0].size(), 2u);
    EXPECT_FALSE(s_->Calcolata);
    EXPECT_TRUE(vista_.messaggi.isEmpty());
}

TEST_F(SceltaBatterieTest, StoredIdsInTheListsStayChosen) {
    s_->selectedBattTabella = 11;
    s_->selectedBattFreddaTabella = 31;
    // Coil 40 exists in the catalogue, so what counts is being in this machine's list, not being a
    // known id.
    s_->selectedBattRecTabella = 40; // another machine's coil: the first row instead
    EXPECT_TRUE(scelta().CaricaBatterie());
    EXPECT_EQ(s_->selectedBattTabella, 11);
    EXPECT_EQ(s_->BattRE.Riga.Ranghi, 8);
    EXPECT_EQ(s_->selectedBattFreddaTabella, 31);
    EXPECT_EQ(s_->BattFR.Riga.Ranghi, 8);
    EXPECT_EQ(s_->selectedBattRecTabella, 20);
    EXPECT_TRUE(s_->BattRM.Scelta);
}

TEST_F(SceltaBatterieTest, NothingIsRefilledForACalculatedSectionOrInBatch) {
    s_->Calcolata = true;
    EXPECT_FALSE(scelta().CaricaBatterie());
    EXPECT_FALSE(s_->BattRE.Scelta);
    // Cleared so that the second refusal can come only from the batch option.
    s_->Calcolata = false;
    opz_.ricalcoloMassivo = true;
    EXPECT_FALSE(scelta().CaricaBatterie());
    EXPECT_EQ(s_->selectedBattTabella, -1);
}

TEST_F(SceltaBatterieTest, LineOneAndMachineZeroLeaveTheListsEmpty) {
    SetLineaProdotto(1);
    // True although no coil was found: the result tells that the refill ran, not that something
    // was chosen.
    EXPECT_TRUE(scelta().CaricaBatterie());
    EXPECT_EQ(vista_.scelte, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_FALSE(s_->BattRE.Scelta);
    // A handler only redraws in line 1.
    vista_ = VistaRegistrata();
    scelta().OnSelchangeBatt(kSlotRE);
    EXPECT_FALSE(s_->BattRE.Scelta);
    EXPECT_EQ(vista_.finestra, 1);

    SetLineaProdotto(2);
    offer_.NumeroMacchina = 0;
    EXPECT_TRUE(scelta().CaricaBatterie());
    EXPECT_TRUE(vista_.liste[0].empty() && vista_.liste[1].empty() && vista_.liste[2].empty());
    EXPECT_FALSE(s_->BattRE.Scelta);
    // The calculation then refuses to run, without a message.
    EXPECT_EQ(CCalcoloRigenerativo(*s_, &vista_, opz_).OnCalcola(), EsitoRigenerativo::SenzaBatterie);
    EXPECT_TRUE(vista_.messaggi.isEmpty());
}

// Differs from CaricaBatterie in what happens to a lost id: there the first row, coil 20, takes
// its place; here the slot is left unchosen and the stored id becomes -1.
TEST_F(SceltaBatterieTest, BatchRefillAfterALoadKeepsOnlyIdsStillInTheLists) {
    s_->selectedBattTabella = 11;
    s_->selectedBattRecTabella = 40; // no longer in RM's list
    s_->selectedBattFreddaTabella = 30;
    scelta().RiempiDopoCaricamento();
    EXPECT_EQ(vista_.scelte, (std::array<int, 3>{11, -1, 30}));
    EXPECT_TRUE(s_->BattRE.Scelta);
    EXPECT_FALSE(s_->BattRM.Scelta);
    EXPECT_EQ(s_->selectedBattRecTabella, -1);
    EXPECT_TRUE(s_->BattFR.Scelta);
}

TEST_F(SceltaBatterieTest, ARowNotInTheCatalogueWarnsTheSection) {
    s_->BattRE = {true, RigaP40()};
    EXPECT_FALSE(scelta().CaricaBatteria(kSlotRE, 999));
    EXPECT_EQ(s_->IdMessaggio, 147410);
    // The view notes 2 when all descriptions are to be cleared and 1 for the first only.
    EXPECT_EQ(vista_.descrizioniSvuotate, 2);
    EXPECT_EQ(vista_.etichetta, 1);
    EXPECT_TRUE(s_->BattRE.Scelta); // the slot keeps its row
    EXPECT_EQ(s_->BattRE.Riga.Ranghi, 8);
    // Through the handler, with the box.
    s_->selectedBattTabella = 999;
    scelta().OnSelchangeBatt(kSlotRE);
    // The section keeps message 147410 while the box shows text 47410. As the view was not reset,
    // the single entry also proves that the direct call above opened no box.
    EXPECT_EQ(vista_.messaggi, QStringList{QStringLiteral("T47410")});
    // A machine without coils of the kind: no warning.
    s_->SetIdMessaggio(0);
    // No catalogue row belongs to this machine, so the list is empty. The message was zeroed
    // first, otherwise the earlier warning would still be there.
    offer_.NumeroMacchina = macchina_ + 5;
    EXPECT_FALSE(scelta().CaricaBatteria(kSlotRE, 999));
    EXPECT_EQ(s_->IdMessaggio, 0);
}

TEST_F(SceltaBatterieTest, ALoadedUnitTakesItsCoilsBackWithoutWindows) {
    s_->selectedBattTabella = 11;
    s_->selectedBattRecTabella = 20;
    s_->selectedBattFreddaTabella = 31;
    offer_.TestMode = false;
    RiprendiRigenerativoCaricato(*s_, opz_);
    EXPECT_EQ(s_->selectedBattTabella, 11);
    EXPECT_EQ(s_->BattFR.Riga.Ranghi, 8);
    EXPECT_FALSE(s_->Calcolata); // calculated only in the regression test or when a batch asks
    EXPECT_TRUE(comp_->coppie.empty());

    offer_.TestMode = true;
    RiprendiRigenerativoCaricato(*s_, opz_);
    EXPECT_TRUE(s_->Calcolata);
    // comp_ counts the pair requests: exactly one means that the load calculated once, and that
    // the first load, without TestMode, sent none.
    EXPECT_EQ(comp_->coppie.size(), 1u);
    EXPECT_EQ(s_->selectedBattTabella, 11);

    // Batch recalculation: calculated when the offer asks its sections to.
    s_->Calcolata = false;
    offer_.TestMode = false;
    // The batch option alone does not calculate; it takes ricalcolaSezioni as well, set for the
    // second call.
    opz_.ricalcoloMassivo = true;
    RiprendiRigenerativoCaricato(*s_, opz_);
    EXPECT_FALSE(s_->Calcolata);
    opz_.ricalcolaSezioni = true;
    RiprendiRigenerativoCaricato(*s_, opz_);
    EXPECT_TRUE(s_->Calcolata);
}

TEST_F(SceltaBatterieTest, FormRules) {
    s_->Calcolata = true;
    DatiCambiatiRigenerativo(*s_);
    EXPECT_FALSE(s_->Calcolata);

    struct Caso {
        int separatore;
        double velocita;
        int successivo; // the next section's type
        int avviso;
        bool nonCalcolata;
        short piega;
    };
    // The cases bracket the rule. Before a mixing chamber with separator 0, 2.8 only warns while
    // 3.2 also drops the calculation; the same speeds pass before the two humidifiers, and
    // separators 6 and 4 give no warning. Only separator 6 changes the fold, to 3.
    const std::vector<Caso> casi = {
        {0, 2.8, SezUmidifVapore, 0, false, 1},      {0, 2.8, SezCameraMiscela, 102750, false, 1},
        {0, 3.2, SezCameraMiscela, 102755, true, 1}, {0, 3.2, SezUmidifPacco, 0, false, 1},
        {6, 3.2, SezCameraMiscela, 0, false, 3},     {4, 2.0, SezCameraMiscela, 0, false, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.separatore * 1000 + int(c.velocita * 10) + c.successivo);
        // Section 1 follows the run-around section at index 0. Its type is borrowed for the call
        // and put back before the checks, so each case finds the demo unit unchanged.
        CBaseSect* dopo = offer_.GetSezione(1);
        const int tipo = dopo->IdSezione;
        dopo->IdSezione = c.successivo;
        s_->Calcolata = true;
        s_->VelocitaFrontale = c.velocita;
        // A leftover number, so that an expected 0 shows the message being cleared and not merely
        // never set.
        s_->SetIdMessaggio(12345);
        const EsitoSeparatore e = CambioSeparatoreRigenerativo(*s_, c.separatore);
        dopo->IdSezione = tipo;
        EXPECT_EQ(e.avviso, c.avviso);
        EXPECT_EQ(s_->IdMessaggio, c.avviso);
        EXPECT_EQ(e.nonCalcolata, c.nonCalcolata);
        EXPECT_EQ(s_->Calcolata, !c.nonCalcolata);
        EXPECT_EQ(s_->TipoPiega, c.piega);
    }
    // A preparation keeps its warning where the rule would clear it.
    s_->Predisp = 1;
    s_->SetIdMessaggio(777);
    s_->VelocitaFrontale = 1;
    CambioSeparatoreRigenerativo(*s_, 0);
    EXPECT_EQ(s_->IdMessaggio, 777);
}

} // namespace
