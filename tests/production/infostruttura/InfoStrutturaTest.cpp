// The production form's structure commands on small units whose sections
// and modules the tests lay out: the module-length check and its limit, the
// refused recalculation, the omega edit applied only by the recalculation
// command, the modules that follow a shortened module, the unit size
// change and its restore, the standard lengths and the saved module layout.
#include "casing/ModuleRecords.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "production/InfoProduzione.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/StartupTables.h"
#include "tests/production/DemoUnitFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

// A section whose length is the production length the grid gives it.
class Tratto : public CBaseSect {
public:
    Tratto(int tipo, int lunghezza, int pianoA = 0) : len_(lunghezza), pianoA_(pianoA) {
        IdSezione = tipo;
        Lunghezza = lunghezza;
        LunghezzaCustom = lunghezza;
        Valida = 1;
    }
    int GetLunghezza() override { return len_; }
    int GetAltezza() override { return 1000; }
    bool IsValida() override { return true; }
    int GetLunghezzaPianoA() const override { return pianoA_; }
    void BuildComponentiStruttura(infoPannelliSezione*) override { ++costruzioni; }
    bool BuildDisegnoModulo(infoPannelliSezione*) override { return true; }
    int len_, pianoA_;
    int costruzioni = 0;
};

struct Sez {
    int tipo, lunghezza, modulo;
    int pianoA = 0;
    bool sopra = false;
};

class InfoStruttura : public ::testing::Test {
protected:
    // A unit of the sections, split into the modules they name; each module
    // starts where the one before ends; the sections grid holds their lengths.
    void Componi(const std::vector<Sez>& sezioni, int maxModulo = 3000) { ComponiIn(o_, sezioni, maxModulo); }
    void ComponiIn(COffer& o_, const std::vector<Sez>& sezioni, int maxModulo = 3000) {
        o_.TestMode = true;
        o_.Base = 1000;
        o_.Altezza = 1000;
        o_.AltezzaRip = 1000;
        o_.Baserip = 1000;
        o_.LunghezzaMaxModulo = maxModulo;
        int nModuli = 0;
        for (const Sez& s : sezioni)
            nModuli = std::max(nModuli, s.modulo + 1);
        o_.Moduli.assign(size_t(nModuli), infoPannelliSezione());
        for (const Sez& z : sezioni) {
            auto s = std::make_unique<Tratto>(z.tipo, z.lunghezza, z.pianoA);
            s->Offerta = &o_;
            s->Sopra = z.sopra;
            o_.Moduli[size_t(z.modulo)].Sezioni.push_back(s.get());
            o_.Moduli[size_t(z.modulo)].LunghezzaInterna += z.lunghezza;
            ASSERT_TRUE(o_.InsertSezione(o_.GetNumSezioni(), std::move(s)));
        }
        double x = 0;
        for (infoPannelliSezione& m : o_.Moduli) {
            m.PosX = x;
            m.AltezzaModulo = 1000;
            m.BaseModulo = 1000;
            x += m.LunghezzaInterna + 2 * o_.GetProfiloSerie(-1);
        }
        o_.LunghezzeCustom = true;
        auto& g = form_.grigliaSezioni().griglia;
        g.SetColCount(19);
        g.SetRowCount(o_.GetNumSezioni());
        for (int i = 0; i < o_.GetNumSezioni(); ++i)
            Cella(i, 4, sezioni[size_t(i)].lunghezza);
    }
    void Cella(int sezione, int colonna, double v) {
        form_.grigliaSezioni().griglia.SetValue(sezione + 1, colonna, QString::number(v));
    }
    Tratto* S(int i) { return static_cast<Tratto*>(o_.GetSezione(i)); }

    COffer o_;
    std::vector<std::array<long, 3>> frame_;
    int dialoghi_ = 0;
    CProduzioneInfoModel form_;
    void SetUp() override {
        form_.host().offerta = [this] { return &o_; };
        form_.host().inviaAlFrame = [this](unsigned m, long w, long l) { frame_.push_back({long(m), w, l}); };
    }
    ScopedRecordingNotifier note_;
};

// The module-length check: the limit is the maximum module length plus two
// profiles, a mixing box of an unstacked unit counts only when longer than
// the maximum (its first-deck part in placement 0, the rest in the other),
// and construction kind 1 leaves the upper-deck sections out.
TEST_F(InfoStruttura, ModuleLengthTable) {
    ASSERT_EQ(COffer().GetProfiloSerie(-1), 40);
    struct Caso {
        const char* nome;
        std::vector<Sez> sezioni;
        int tipoCostruzione;
        int placement;
        const char* coda; // the end of the refusal, empty when it passes
    };
    const std::vector<Caso> casi = {
        {"3000 passes", {{1, 1800, 0}, {1, 1200, 0}}, 0, 0, ""},
        {"3001 refused", {{1, 1800, 0}, {1, 1201, 0}}, 0, 0, "[Module: 1, Len 3081 mm > 3080 mm]"},
        {"second module", {{1, 1000, 0}, {1, 3100, 1}}, 0, 0, "[Module: 2, Len 3180 mm > 3080 mm]"},
        {"short mixing box adds nothing", {{8, 2500, 0}, {1, 2900, 0}}, 0, 0, ""},
        {"long mixing box first deck",
         {{8, 3500, 0, 1800}, {1, 1300, 0}},
         0,
         0,
         "[Module: 1, Len 3180 mm > 3080 mm]"},
        {"long mixing box other part", {{8, 3500, 0, 1800}, {1, 1380, 0}}, 0, 1, ""},
        {"long mixing box other part refused",
         {{8, 3500, 0, 1800}, {1, 1381, 0}},
         0,
         1,
         "[Module: 1, Len 3081 mm > 3080 mm]"},
        {"upper deck left out in kind 1", {{1, 2000, 0}, {1, 2000, 0, 0, true}}, 1, 0, ""},
        {"upper deck counted otherwise",
         {{1, 2000, 0}, {1, 2000, 0, 0, true}},
         0,
         0,
         "[Module: 1, Len 4080 mm > 3080 mm]"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer u;
        ComponiIn(u, c.sezioni);
        u.TipoCostruzione = c.tipoCostruzione;
        u.Moduli[0].TipoModulo = c.placement;
        const QString r = form_.VerificaLunghezzeModuli(u);
        if (!*c.coda) {
            EXPECT_TRUE(r.isEmpty()) << r.toStdString();
        } else {
            EXPECT_TRUE(r.endsWith(QStringLiteral("\n") + QString::fromUtf8(c.coda))) << r.toStdString();
            EXPECT_TRUE(r.contains(QStringLiteral("+ 2"))) << "the rule is named: " << r.toStdString();
        }
    }
}

// A refused recalculation: the warning, the grids keep their modified
// flags, the sections their lengths, nothing goes to the frame; a fitting
// edit is then applied.
TEST_F(InfoStruttura, RefusedCheckLeavesEverything) {
    Componi({{1, 1800, 0}, {1, 1200, 0}});
    Cella(1, 4, 1201);
    form_.grigliaSezioni().modificata = true;
    form_.grigliaOmega().modificata = true;
    form_.RecalcStructure();
    ASSERT_EQ(note_->messages().size(), 1u);
    EXPECT_EQ(note_->messages()[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(note_->messages()[0].text.endsWith(QStringLiteral("[Module: 1, Len 3081 mm > 3080 mm]")));
    EXPECT_TRUE(form_.grigliaSezioni().modificata);
    EXPECT_TRUE(form_.grigliaOmega().modificata);
    EXPECT_EQ(S(1)->LunghezzaCustom, 1200);
    EXPECT_EQ(o_.GrigliaOmegaModificata, 0);
    EXPECT_TRUE(frame_.empty());
    EXPECT_TRUE(form_.m_bSalvato);

    Cella(1, 4, 1150);
    form_.RecalcStructure();
    EXPECT_EQ(note_->messages().size(), 1u);
    EXPECT_EQ(S(1)->LunghezzaCustom, 1150);
    EXPECT_FALSE(form_.grigliaSezioni().modificata);
    EXPECT_FALSE(form_.grigliaOmega().modificata);
    EXPECT_FALSE(form_.m_bSalvato);
    ASSERT_FALSE(frame_.empty());
    EXPECT_EQ(frame_.back(), (std::array<long, 3>{1076, 1, 0}));
}

// With automatic recalculation off, "Ricalcolo struttura" applies a
// pending omega edit with recalculation and leaves the switch off.
TEST_F(InfoStruttura, OmegaEditAppliedByRecalculationCommand) {
    Componi({{1, 1800, 0}});
    form_.controlli().ricalcoloAutomatico = false;
    form_.grigliaOmega().modificata = true;
    // Nothing applies it while it waits.
    EXPECT_EQ(o_.GrigliaOmegaModificata, 0);
    form_.OnRicalcoloStruttura();
    EXPECT_EQ(o_.GrigliaOmegaModificata, 1);
    EXPECT_FALSE(form_.grigliaOmega().modificata);
    EXPECT_TRUE(form_.m_bRicalcoloForzato);
    EXPECT_FALSE(form_.controlli().ricalcoloAutomatico);
    EXPECT_FALSE(form_.m_bSalvato);
    // With nothing modified the command applies nothing more.
    frame_.clear();
    form_.OnRicalcoloStruttura();
    EXPECT_TRUE(frame_.empty());
}

// Shortening the selected module by 100 mm: it is rebuilt from its
// sections, the following modules of the line move by -100, the ones
// before stay; the selection is cleared and button 10130 disabled.
TEST_F(InfoStruttura, ShortenedModuleMovesTheFollowingOnes) {
    Componi({{1, 1000, 0}, {1, 1500, 1}, {1, 500, 1}, {1, 1200, 2}, {1, 900, 3}});
    std::vector<double> x;
    for (const infoPannelliSezione& m : o_.Moduli)
        x.push_back(m.PosX);
    o_.ModuloScelto = 1;
    form_.controlli().abilitaApplicaLunghezze = true;
    Cella(2, 4, 400);
    form_.OnApplicaLunghezze();
    EXPECT_EQ(o_.Moduli[1].LunghezzaInterna, 1900);
    EXPECT_EQ(S(2)->LunghezzaCustom, 400);
    EXPECT_EQ(S(1)->costruzioni, 1);
    EXPECT_EQ(S(0)->costruzioni, 0);
    EXPECT_EQ(o_.Moduli[0].PosX, x[0]);
    EXPECT_EQ(o_.Moduli[1].PosX, x[1]);
    EXPECT_EQ(o_.Moduli[2].PosX, x[2] - 100);
    EXPECT_EQ(o_.Moduli[3].PosX, x[3] - 100);
    EXPECT_EQ(o_.ModuloScelto, -1);
    EXPECT_EQ(o_.ModuloSelezionato, -1);
    EXPECT_FALSE(form_.controlli().abilitaApplicaLunghezze);
    ASSERT_FALSE(frame_.empty());
    EXPECT_EQ(frame_.front(), (std::array<long, 3>{1076, 1, 1}));
}

TEST_F(InfoStruttura, NoSelectedModuleDoesNothing) {
    Componi({{1, 1000, 0}, {1, 1500, 1}});
    o_.ModuloScelto = -1;
    Cella(1, 4, 400);
    form_.OnApplicaLunghezze();
    EXPECT_EQ(o_.Moduli[1].LunghezzaInterna, 1500);
    EXPECT_TRUE(frame_.empty());
}

// The saved module layout takes each module's sizes, position, overrides,
// panel value and frame value; module sizes edited is cleared.
TEST_F(InfoStruttura, CopyModuleLayoutCopiesTheFields) {
    Componi({{1, 1000, 0}, {1, 1500, 1}});
    o_.UsaModuliMemorizzati = true;
    o_.ModuliMemorizzati.resize(5);
    infoPannelliSezione& m = o_.Moduli[1];
    m.OffsetTelaio = 35;
    m.LarghezzaOmega = 60;
    m.AltezzaModulo = 1234;
    m.BaseModulo = 987;
    m.PosY = 12;
    // The elevation of an upper module: the drawing places it from the layout.
    m.PosZ = 860;
    m.SpessoreModulo = 2;
    m.Telaio = 1;
    form_.CopyModuleLayout();
    EXPECT_FALSE(o_.UsaModuliMemorizzati);
    ASSERT_EQ(o_.ModuliMemorizzati.size(), 2u);
    const infoPannelliSezione& l = o_.ModuliMemorizzati[1];
    EXPECT_EQ(l.OffsetTelaio, 35);
    EXPECT_EQ(l.LarghezzaOmega, 60);
    EXPECT_EQ(l.LunghezzaInterna, 1500);
    EXPECT_EQ(l.AltezzaModulo, 1234);
    EXPECT_EQ(l.BaseModulo, 987);
    EXPECT_EQ(l.PosX, m.PosX);
    EXPECT_EQ(l.PosY, 12);
    EXPECT_EQ(l.PosZ, 860);
    EXPECT_EQ(l.SpessoreModulo, 2);
    EXPECT_EQ(l.Telaio, 1);
    EXPECT_TRUE(l.Sezioni.empty());
}

// The unit size change: No to the omega question or Cancel in the dialog
// changes nothing; a change keeps the initial sizes once and the restore
// puts them back.
TEST_F(InfoStruttura, UnitSizeChangeAndRestore) {
    Componi({{1, 1000, 0}, {1, 1500, 1}});
    const double b0 = o_.GetBaseConPareti(99), h0 = o_.GetAltezzaConPareti(99);
    std::array<double, 4> risposta{b0 + 200, h0 + 100, b0 + 200, h0 + 100};
    int esito = IDCANCEL;
    form_.host().dlgSetDimZan = [&](std::array<double, 4>& d) {
        ++dialoghi_;
        EXPECT_EQ(d[0], o_.GetBaseConPareti(99)); // the dialog opens on the current sizes
        if (esito == IDOK) d = risposta;
        return esito;
    };
    o_.GrigliaOmegaModificata = 1;
    note_->scriptAnswer(IDNO);
    form_.OnModificaDimensioni();
    EXPECT_EQ(dialoghi_, 0);
    ASSERT_EQ(note_->messages().size(), 1u);
    EXPECT_EQ(note_->messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(note_->messages()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(o_.GrigliaOmegaModificata, 1);

    note_->scriptAnswer(IDYES);
    form_.OnModificaDimensioni();
    EXPECT_EQ(dialoghi_, 1);
    EXPECT_EQ(o_.GrigliaOmegaModificata, 1);
    EXPECT_FALSE(o_.DimensioniUnitaModificate);
    EXPECT_EQ(o_.GetBaseConPareti(99), b0);
    EXPECT_TRUE(frame_.empty());

    esito = IDOK;
    form_.OnModificaDimensioni();
    EXPECT_TRUE(o_.DimensioniUnitaModificate);
    EXPECT_EQ(o_.GrigliaOmegaModificata, 0);
    EXPECT_EQ(o_.GetBaseConPareti(99), b0 + 200);
    EXPECT_EQ(o_.GetAltezzaConPareti(99), h0 + 100);
    EXPECT_EQ(o_.DimensioniEsterneRiferimento[0], b0 + 200);
    EXPECT_EQ(form_.m_dDimensioniIniziali[0], b0);
    EXPECT_EQ(frame_.back(), (std::array<long, 3>{1076, 1, 0}));
    // A second change keeps the first initial sizes.
    risposta = {b0 + 400, h0 + 300, b0, h0};
    form_.OnModificaDimensioni();
    EXPECT_EQ(form_.m_dDimensioniIniziali[0], b0);
    EXPECT_EQ(o_.GetBaseConPareti(99), b0 + 400);

    // The restore asks nothing and puts the initial sizes back.
    const int prima = dialoghi_;
    form_.m_bRipristinaDimensioniIniziali = true;
    form_.OnModificaDimensioni();
    form_.m_bRipristinaDimensioniIniziali = false;
    EXPECT_EQ(dialoghi_, prima);
    EXPECT_EQ(o_.GetBaseConPareti(99), b0);
    EXPECT_EQ(o_.GetAltezzaConPareti(99), h0);
    EXPECT_FALSE(o_.DimensioniUnitaModificate);
}

// "Lunghezze standard": the initial sizes back, the switches on, the saved
// layout taken from the modules, and the form counts as saved.
TEST_F(InfoStruttura, StandardLengthsSetSaved) {
    Componi({{1, 1000, 0}, {1, 1500, 1}});
    const double b0 = o_.GetBaseConPareti(99);
    form_.host().dlgSetDimZan = [&](std::array<double, 4>& d) {
        d[0] += 300;
        return IDOK;
    };
    form_.OnModificaDimensioni();
    ASSERT_EQ(o_.GetBaseConPareti(99), b0 + 300);
    form_.m_bSalvato = false;
    form_.controlli().ricalcoloAutomatico = false;
    form_.controlli().abilitaSpostaOmega = false;
    o_.UsaModuliMemorizzati = true;
    o_.GrigliaOmegaModificata = 1;
    form_.OnLunghezzeStandard();
    EXPECT_TRUE(form_.m_bSalvato);
    EXPECT_EQ(o_.GetBaseConPareti(99), b0);
    EXPECT_FALSE(o_.DimensioniUnitaModificate);
    EXPECT_TRUE(form_.controlli().ricalcoloAutomatico);
    EXPECT_TRUE(form_.controlli().abilitaSpostaOmega);
    EXPECT_TRUE(o_.ControlloDimensioniPannelli);
    EXPECT_EQ(o_.GrigliaOmegaModificata, 0);
    EXPECT_FALSE(o_.UsaModuliMemorizzati);
    EXPECT_TRUE(o_.LunghezzeCustom);
    EXPECT_EQ(o_.ModuliMemorizzati.size(), o_.Moduli.size());
    EXPECT_FALSE(form_.grigliaSezioni().modificata);
}

// The module size dialog: Cancel changes nothing; after OK a heat-recovery
// section split over a pair takes both modules' heights, the others the
// module's, and the module's sizes go into the saved layout.
TEST_F(InfoStruttura, ModuleSizeDialogHeights) {
    Componi({{22, 1200, 0}, {1, 800, 0}, {1, 900, 1}});
    // Module 1 is the upper half (placement 1) of the recovery section.
    o_.Moduli[1].Sezioni = {S(0)};
    for (int i : {0, 1})
        o_.Moduli[size_t(i)].Rialzato = 1, o_.Moduli[size_t(i)].TipoModulo = i;
    o_.Moduli[1].AltezzaModulo = 700;
    o_.ModuloScelto = 0;
    form_.host().dlgDimModulo = [](infoPannelliSezione&) { return IDCANCEL; };
    form_.OnDimModulo();
    EXPECT_EQ(S(0)->AltezzaCustom, 0);
    EXPECT_FALSE(o_.UsaModuliMemorizzati);
    EXPECT_TRUE(frame_.empty());

    form_.host().dlgDimModulo = [](infoPannelliSezione& m) {
        m.AltezzaModulo = 1100;
        m.BaseModulo = 950;
        return IDOK;
    };
    form_.OnDimModulo();
    EXPECT_EQ(S(0)->AltezzaCustom, 1800);
    EXPECT_EQ(S(1)->AltezzaCustom, 1100);
    EXPECT_EQ(form_.grigliaSezioni().griglia.value(1, 5), QStringLiteral("1800"));
    EXPECT_TRUE(o_.UsaModuliMemorizzati);
    ASSERT_GE(o_.ModuliMemorizzati.size(), 1u);
    EXPECT_EQ(o_.ModuliMemorizzati[0].AltezzaModulo, 1100);
    EXPECT_EQ(o_.ModuliMemorizzati[0].BaseModulo, 950);
    EXPECT_TRUE(form_.grigliaSezioni().modificata);
    EXPECT_EQ(o_.ModuloSelezionato, -1);
    EXPECT_EQ(frame_.back(), (std::array<long, 3>{1076, 1, 0}));
}

} // namespace

namespace {

// The structure commands on the priced demo unit with its transport modules
// and their walls prepared, the grids laid out and filled by the form.
class InfoStrutturaDemo : public zantest::DemoUnitFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(zantest::DemoUnitFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(DemoPronta(o_));
        CProduzioneInfoModel::Host h;
        h.offerta = [this] { return &o_; };
        h.inviaAlFrame = [this](unsigned m, long w, long l) { frame_.push_back({long(m), w, l}); };
        form_ = std::make_unique<CProduzioneInfoModel>(h);
        form_->LayoutGriglie(1.0);
        form_->controlli().ricalcoloAutomatico = false;
        note_->clear();
    }
    void TearDown() override {
        form_.reset();
        zantest::DemoUnitFixture::TearDown();
    }
    CMyGridWnd& omega() { return form_->grigliaOmega(); }
    CSortingArray<infoOmega>& Lista(int modulo, int parete) {
        return o_.Moduli[size_t(modulo)].Pareti[size_t(parete)].Omega;
    }
    // The first vertical profile of a wall of module 0 (its wall and index; false: none).
    bool PrimoVerticale(int& parete, int& indice) {
        for (parete = 0; parete < 6 && parete < int(o_.Moduli[0].Pareti.size()); ++parete)
            for (indice = 0; indice < Lista(0, parete).GetSize(); ++indice)
                if (!Lista(0, parete)[indice].ORIZZONTALE) return true;
        return false;
    }
    int Riga(int modulo, int parete, int indice) {
        const CMyGridWnd& g = omega();
        for (int r = 1; r <= g.griglia.rowCount(); ++r)
            if (int(g.Numero(r, 8)) == modulo && int(g.Numero(r, 9)) == parete &&
                int(g.Numero(r, 10)) == indice)
                return r;
        return 0;
    }
    bool HaOmegaIn(int modulo, int parete, double x) {
        for (int k = 0; k < Lista(modulo, parete).GetSize(); ++k)
            if (!Lista(modulo, parete)[k].ORIZZONTALE && Lista(modulo, parete)[k].POSXOMEGA == x) return true;
        return false;
    }

    ScopedRecordingNotifier note_;
    COffer o_;
    std::unique_ptr<CProduzioneInfoModel> form_;
    std::vector<std::array<long, 3>> frame_;
};

// With automatic recalculation off, a profile moved in the omega grid
// stays where it was in the unit until "Ricalcolo struttura" applies the
// grid: then the wall's list holds it at the new position and the offer
// records the edited omega grid.
TEST_F(InfoStrutturaDemo, OmegaEditMovesTheProfileOnlyOnRecalculation) {
    int parete = 0, indice = 0;
    ASSERT_TRUE(PrimoVerticale(parete, indice)) << "the demo unit's module 0 has a vertical profile";
    form_->controlli().parete = parete;
    form_->FillSezioniGrid();
    form_->FillOmegaGrid();
    const double x0 = Lista(0, parete)[indice].POSXOMEGA;
    const double x1 = x0 + 50;
    ASSERT_FALSE(HaOmegaIn(0, parete, x1));
    const int r = Riga(0, parete, indice);
    ASSERT_GT(r, 0);
    omega().griglia.SetValue(r, 3, QString::number(x1));
    omega().OnCellaModificata(r, 3);
    form_->OnFineModificaCella((3L << 16) | r, omega().numero);
    EXPECT_TRUE(omega().modificata);
    EXPECT_TRUE(HaOmegaIn(0, parete, x0)) << "nothing applied while automatic recalculation is off";
    EXPECT_FALSE(HaOmegaIn(0, parete, x1));

    form_->OnRicalcoloStruttura();
    EXPECT_TRUE(HaOmegaIn(0, parete, x1)) << "the recalculation applied the moved profile";
    EXPECT_FALSE(omega().modificata);
    EXPECT_EQ(o_.GrigliaOmegaModificata, 1);
    EXPECT_FALSE(form_->controlli().ricalcoloAutomatico);
    EXPECT_TRUE(note_->messages().empty());
    ASSERT_FALSE(frame_.empty());
    EXPECT_EQ(frame_.back(), (std::array<long, 3>{1076, 1, 0}));
    // The grid refilled by the structure step shows the profile where it now is.
    form_->FillOmegaGrid();
    bool mostrato = false;
    for (int k = 1; k <= omega().griglia.rowCount(); ++k)
        mostrato |= int(omega().Numero(k, 8)) == 0 && int(omega().Numero(k, 9)) == parete &&
                    omega().Numero(k, 3) == x1;
    EXPECT_TRUE(mostrato);
}

// A sections-grid edit together with an omega edit: the structure step
// reads the sections grid, which applies the omega grid with recalculation,
// so the moved profile survives the casing run and both grids are clean.
TEST_F(InfoStrutturaDemo, SectionAndOmegaEditsAppliedTogether) {
    int parete = 0, indice = 0;
    ASSERT_TRUE(PrimoVerticale(parete, indice));
    form_->controlli().parete = parete;
    form_->FillSezioniGrid();
    form_->FillOmegaGrid();
    const double x1 = Lista(0, parete)[indice].POSXOMEGA + 40;
    const int r = Riga(0, parete, indice);
    ASSERT_GT(r, 0);
    omega().griglia.SetValue(r, 3, QString::number(x1));
    omega().OnCellaModificata(r, 3);
    form_->OnFineModificaCella((3L << 16) | r, omega().numero);
    form_->grigliaSezioni().modificata = true;
    form_->OnRicalcoloStruttura();
    EXPECT_TRUE(note_->messages().empty());
    EXPECT_TRUE(HaOmegaIn(0, parete, x1));
    EXPECT_FALSE(omega().modificata);
    EXPECT_FALSE(form_->grigliaSezioni().modificata);
    EXPECT_FALSE(form_->m_bSalvato);
}

} // namespace
