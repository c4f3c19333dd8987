// The run-around section's construction, machine, validity and its
// SEZIONE_RECRIGENERATIVO row: saved and loaded through the offers database,
// the load's rules of NULL and out-of-range values, a reopened unit.
#include "offer/DemoRecuperi.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/recovery/runaround/RigenerativoFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

using S = CRecupRigenerativoSect;

class Riga : public RigenerativoFixture {
protected:
    void SetUp() override {
        RigenerativoFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(offer_.SaveOfferta());
        unita_ = offer_.IDOfferRighe;
    }
    // Saves the section under a new section row of the unit; its key, or -1.
    int salva(S& s) {
        const int key =
            InsertLinkedSectionRow(offerte_, unita_, SezRecuperatoreRigenerativo, s.Posizione - 1);
        if (key == -1) return -1;
        return s.SaveSezione(unita_, key, s.Posizione - 1, offerte_) ? key : -1;
    }
    bool carica(S& s, int key) {
        db::Recordset rs;
        EXPECT_TRUE(
            rs.open(offerte_.Session(),
                    QStringLiteral("SELECT IDAccessorio, IDValAccessorio, IDSezOfferta, QtyAccessorio "
                                   "FROM SEZIONE_ACCESSORI WHERE IDSezOfferta >= ? ORDER BY IDSezOfferta"),
                    {key}));
        return s.LoadSezione(rs, 0, key);
    }
    bool exec(const QString& sql, const QVariantList& params = {}) {
        return offerte_.Session().exec(sql, params);
    }
    // Every stored member, as the row writes it.
    static QVariantList valori(const S& s) { return S::TabellaRiga().columns().values(s); }
    // A section with every stored member away from its default.
    static void diversa(S& s) {
        s.Predisp = 1, s.Verifica = 1;
        double v = 1.5;
        for (double* d : {&s.tgin,        &s.umgin,        &s.tginRec,           &s.umginRec,
                          &s.portata,     &s.percGlicole,  &s.percGlicoleFredda, &s.dpmax,
                          &s.tginFredda,  &s.umginFredda,  &s.tlinFredda,        &s.tloutFredda,
                          &s.tginPre,     &s.umginPre,     &s.tginPostPr,        &s.umginPostPr,
                          &s.tginPostInv, &s.umginPostInv, &s.tginPostEst,       &s.umginPostEst,
                          &s.tlinPre,     &s.tloutPre,     &s.tlinPostPr,        &s.tloutPostPr,
                          &s.tlinPostInv, &s.tloutPostInv, &s.tlinPostEst,       &s.tloutPostEst})
            *d = (v += 1.25);
        short k = 2;
        for (short* x : {&s.tipoliq, &s.tipoliqFredda, &s.tipoportliqFredda, &s.tipoglic, &s.tipoglicFredda,
                         &s.tipocircuiti, &s.separatore, &s.Tolleranza, &s.tipoPortLPre, &s.tipoPortLPostPar,
                         &s.tipoPortLPostInv, &s.tipoPortLPostEst})
            *x = k++;
        s.selectedBattTabella = 5007, s.selectedBattRecTabella = 5009, s.selectedBattFreddaTabella = 5011;
        s.UmidPacco = 2;
    }
    int unita_ = -1;
};

TEST_F(Riga, ANewSectionHasItsSettingsDefaultsAndMissingResults) {
    S s;
    EXPECT_EQ(s.IdSezione, SezRecuperatoreRigenerativo);
    EXPECT_EQ(s.IdDescrizione, 10441);
    EXPECT_EQ(s.NomeFileGriglia, QStringLiteral("RecRigenerativo.ogl"));
    EXPECT_EQ(s.PercLarghezzaSimbolo, 40);
    EXPECT_FALSE(s.Calcolata);
    EXPECT_FALSE(s.BattRE.Scelta || s.BattRM.Scelta || s.BattFR.Scelta);
    EXPECT_EQ(s.MargineAltezza, 40);
    EXPECT_EQ(s.GetTipoPiega(), 1);
    // Its controls page shows the owner's two labels, and they are empty:
    // the section has no valve texts.
    s.Offerta = &offer_;
    s.CreaGemella(99);
    ASSERT_NE(s.Gemella.get(), nullptr);
    const TestiRegolazione t = TestiProprietario(s.Gemella.get());
    EXPECT_TRUE(t.visibili);
    EXPECT_TRUE(t.testo1.isEmpty() && t.testo2.isEmpty()) << t.testo1.toStdString() << t.testo2.toStdString();
    EXPECT_TRUE(TestiRegolazioneVisibili(s.Gemella.get())) << "with the unit's controls package";
    for (const coilcalc::Valore& v : s.RisultatiCoppia)
        ASSERT_TRUE(v.IsMancante());
    for (const coilcalc::Risultati* r :
         {&s.RisultatiFR, &s.RisultatiPre, &s.RisultatiPostPr, &s.RisultatiPostInv, &s.RisultatiPostEst})
        for (const coilcalc::Valore& v : *r)
            ASSERT_TRUE(v.IsMancante());
    // The stored members' defaults, in the row's order.
    const QVariantList atteso = {0,    0,    32.0, 50.0, 14.0, 50.0, 0.0,  0.0,  0.0,  40.0,  32.0, 50.0,
                                 7.0,  12.0, -5.0, 80.0, 21.7, 58.0, 20.0, 80.0, 13.3, 100.0, 45.0, 35.0,
                                 50.0, 40.0, 45.0, 35.0, 50.0, 40.0, 1,    1,    0,    0,     0,    0,
                                 0,    1,    0,    0,    0,    0,    -1,   -1,   -1,   0};
    EXPECT_EQ(valori(s), atteso);
    EXPECT_EQ(S::TabellaRiga().columns().names().size(), 46);
    // The separator's fold kind.
    for (const auto& [sep, piega] :
         std::vector<std::pair<int, int>>{{0, 1}, {4, 1}, {5, 3}, {6, 3}, {8, 3}, {9, 1}})
        EXPECT_EQ(S::TipoPiegaDi(sep), piega) << sep;
}

TEST_F(Riga, TheRowKeepsEveryStoredMemberAndTheFoldFollowsTheSeparator) {
    auto s = sezione();
    diversa(*s);
    s->separatore = 6;
    const int key = salva(*s);
    ASSERT_GT(key, 0);
    auto l = sezione(false);
    ASSERT_TRUE(carica(*l, key));
    EXPECT_EQ(valori(*l), valori(*s));
    EXPECT_EQ(l->IdSezOfferta, key);
    EXPECT_EQ(l->TipoPiega, 3);
    EXPECT_FALSE(l->Calcolata) << "a loaded section is calculated again";
    EXPECT_FALSE(l->BattRE.Scelta) << "the coils are reloaded from their ids";
    auto righe = [this, key] {
        db::Statement st = offerte_.Session().prepare(
            QStringLiteral("SELECT COUNT(*) FROM SEZIONE_RECRIGENERATIVO WHERE IDSEZOFFERTA = ?"));
        return st.isValid() && st.bindAll({key}) && st.next() ? st.toInt(1) : -1;
    };
    EXPECT_EQ(righe(), 1);
    // A second save under the same key replaces the row.
    s->tgin = 27;
    ASSERT_TRUE(s->SaveSezione(unita_, key, 2, offerte_));
    EXPECT_EQ(righe(), 1);
    ASSERT_TRUE(carica(*l, key));
    EXPECT_EQ(l->tgin, 27);
}

// Each stored value the load replaces, with what it becomes.
TEST_F(Riga, TheLoadReplacesNullAndOutOfRangeValues) {
    struct Caso {
        const char* colonna;
        QVariant memorizzato;
        std::function<double(const S&)> membro;
        double atteso;
    };
    const QVariant null;
    const std::vector<Caso> casi = {
        {"Predisp", null, [](const S& s) { return s.Predisp; }, 0},
        {"Predisp", -3, [](const S& s) { return s.Predisp; }, 0},
        {"Predisp", 2, [](const S& s) { return s.Predisp; }, 0},
        {"Verifica", 1, [](const S& s) { return s.Verifica; }, 1},
        {"umginFredda", null, [](const S& s) { return s.umginFredda; }, 50},
        {"tgin", null, [](const S& s) { return s.tgin; }, 32},
        {"tginPostEst", null, [](const S& s) { return s.tginPostEst; }, 13.3},
        {"tlinFredda", -2.5, [](const S& s) { return s.tlinFredda; }, -2.5},
        {"portata", -100.0, [](const S& s) { return s.portata; }, 0},
        {"percGlicole", 0.0, [](const S& s) { return s.percGlicole; }, 0},
        {"percGlicoleFredda", null, [](const S& s) { return s.percGlicoleFredda; }, 0},
        {"dpmax", null, [](const S& s) { return s.dpmax; }, 40},
        {"dpmax", -1.0, [](const S& s) { return s.dpmax; }, 40},
        {"dpmax", 0.0, [](const S& s) { return s.dpmax; }, 0},
        {"tipoliq", 0, [](const S& s) { return s.tipoliq; }, 0},
        {"tipoliq", null, [](const S& s) { return s.tipoliq; }, 0},
        {"tipoliqFredda", 0, [](const S& s) { return s.tipoliqFredda; }, 1},
        {"tipoliqFredda", null, [](const S& s) { return s.tipoliqFredda; }, 1},
        {"tipoglic", -1, [](const S& s) { return s.tipoglic; }, 0},
        {"separatore", null, [](const S& s) { return s.separatore; }, 0},
        {"tipoPortLPostEst", 4, [](const S& s) { return s.tipoPortLPostEst; }, 4},
        {"Tolleranza", 0, [](const S& s) { return s.Tolleranza; }, 0},
        {"Tolleranza", null, [](const S& s) { return s.Tolleranza; }, 1},
        {"Tolleranza", -1, [](const S& s) { return s.Tolleranza; }, 1},
        {"selectedBattTabella", null, [](const S& s) { return s.selectedBattTabella; }, -1},
        {"selectedBattRecTabella", -7, [](const S& s) { return s.selectedBattRecTabella; }, -1},
        {"selectedBattFreddaTabella", 0, [](const S& s) { return s.selectedBattFreddaTabella; }, 0},
        {"UmidPacco", -1, [](const S& s) { return s.UmidPacco; }, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.colonna) + " " + c.memorizzato.toString().toStdString());
        auto s = sezione();
        diversa(*s);
        const int key = salva(*s);
        ASSERT_GT(key, 0);
        ASSERT_TRUE(exec(QStringLiteral("UPDATE SEZIONE_RECRIGENERATIVO SET %1 = ? WHERE IDSEZOFFERTA = ?")
                             .arg(QLatin1String(c.colonna)),
                         {c.memorizzato, key}));
        auto l = sezione(false);
        ASSERT_TRUE(carica(*l, key));
        EXPECT_DOUBLE_EQ(c.membro(*l), c.atteso);
    }
}

TEST_F(Riga, ARowThatDoesNotFitOrIsMissingLeavesTheSectionAsItWas) {
    auto s = sezione();
    diversa(*s);
    const int key = salva(*s);
    ASSERT_GT(key, 0);
    // A 16-bit member stored beyond its range: the row is not read at all.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE SEZIONE_RECRIGENERATIVO SET separatore = 70000, tgin = 99 "
                                    "WHERE IDSEZOFFERTA = ?"),
                     {key}));
    auto l = sezione(false);
    const QVariantList prima = valori(*l);
    EXPECT_FALSE(carica(*l, key));
    EXPECT_EQ(valori(*l), prima);
    // No row under the key.
    EXPECT_FALSE(carica(*l, key + 1000));
    EXPECT_EQ(valori(*l), prima);
}

// The unit save writes the row of every section, calculated or not: a unit
// saved and reopened keeps the inputs and the coils of a section that was
// never calculated (every section after a load is not calculated).
TEST_F(Riga, AReopenedUnitKeepsAnUncalculatedSectionsInputs) {
    CBaseSect* a = offer_.AddSezione(SezRecuperatoreRigenerativo, 2);
    auto* s = dynamic_cast<S*>(a);
    ASSERT_NE(s, nullptr);
    s->CaricaAccessoriCatalogo();
    s->SetMacchina(offer_.IDMacchina);
    diversa(*s);
    ASSERT_FALSE(s->Calcolata);
    ASSERT_FALSE(s->IsValida());
    ASSERT_TRUE(offer_.SaveOfferta());
    // Saved twice (the keys are renewed): still one row.
    ASSERT_TRUE(offer_.SaveOfferta());
    db::Statement st =
        offerte_.Session().prepare(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_RECRIGENERATIVO"));
    ASSERT_TRUE(st.isValid() && st.next());
    EXPECT_EQ(st.toInt(1), 1);

    COffer l;
    l.SetDatabases(&offerte_, &offerte_, nullptr);
    l.TestMode = true;
    ASSERT_TRUE(l.LoadOfferta(offer_.IDOffer, -1, true));
    ASSERT_TRUE(l.CaricaSezioniUnita(offerte_));
    const S* r = nullptr;
    for (CBaseSect* x : l.ListaSezioni)
        if (auto* y = dynamic_cast<S*>(x)) r = y;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(valori(*r), valori(*s));
    EXPECT_EQ(r->selectedBattRecTabella, 5009);
    EXPECT_FALSE(r->Calcolata);
}

TEST_F(Riga, TheMachineTakesTheUnitsFlowAndClearsTheCalculation) {
    auto s = sezione();
    EXPECT_EQ(s->Valida, 1);
    EXPECT_EQ(s->IdMacchinaDati, offer_.IDMacchina);
    EXPECT_EQ(s->portata, offer_.GetPortata(3));
    // The same machine keeps a calculated section and its flow.
    s->Calcolata = true;
    s->portata = 1234;
    s->SetMacchina(offer_.IDMacchina);
    EXPECT_TRUE(s->Calcolata);
    EXPECT_EQ(s->portata, 1234);
    // A changed unit flow (entry 4 or 5 of the change flags) is taken, but
    // not while the unit loads.
    offer_.DimensioniModificate[4] = true;
    offer_.InCaricamento = true;
    s->SetMacchina(offer_.IDMacchina);
    EXPECT_TRUE(s->Calcolata);
    EXPECT_EQ(s->portata, 1234);
    offer_.InCaricamento = false;
    s->SetMacchina(offer_.IDMacchina);
    EXPECT_FALSE(s->Calcolata);
    EXPECT_EQ(s->portata, offer_.GetPortata(3));
    offer_.DimensioniModificate[4] = false;
    // Another machine: the section is valid for it, not calculated.
    s->Calcolata = true;
    s->SetMacchina(offer_.IDMacchina + 1);
    EXPECT_FALSE(s->Calcolata);
    EXPECT_EQ(s->IdMacchinaDati, offer_.IDMacchina + 1);
}

// The validity conditions in their order: each case breaks one.
TEST_F(Riga, ValidityNeedsEachOfItsConditions) {
    struct Caso {
        const char* nome;
        std::function<void(S&, COffer&)> rompi;
    };
    const std::vector<Caso> casi = {
        {"not valid for the machine", [](S& s, COffer&) { s.Valida = 0; }},
        {"not calculated", [](S& s, COffer&) { s.Calcolata = false; }},
        {"a calculation warning", [](S& s, COffer&) { s.SetErroreCalcolo(true); }},
        {"machine 137", [](S&, COffer& o) { o.IDMacchina = 137; }},
        {"machine 139", [](S&, COffer& o) { o.IDMacchina = 139; }},
        {"machine 141", [](S&, COffer& o) { o.IDMacchina = 141; }},
        {"no controls package", [](S&, COffer& o) { o.REGOLAZIONE = 0; }},
    };
    const int macchina = offer_.IDMacchina;
    auto s = sezione();
    s->Calcolata = true;
    ASSERT_TRUE(s->IsValida()) << "a calculated section on the demo unit";
    for (const Caso& c : casi) {
        auto x = sezione();
        x->Calcolata = true;
        c.rompi(*x, offer_);
        EXPECT_FALSE(x->IsValida()) << c.nome;
        offer_.IDMacchina = macchina;
        offer_.REGOLAZIONE = 1;
    }
    // The machines around the refused ones are admitted.
    for (int m : {136, 142}) {
        offer_.IDMacchina = m;
        EXPECT_TRUE(s->IsMacchinaAmmessa()) << m;
    }
    offer_.IDMacchina = macchina;
}

// A fan at the section or before it, back to the return split inclusive.
TEST_F(Riga, NoFanBeforeLooksBackToTheReturnSplit) {
    struct Caso {
        const char* nome;
        std::vector<bool> ventilatori; // the unit's sections before the run-around section: fan or not
        int split;                     // 0-based index of the return split, -1 none
        bool atteso;
    };
    const std::vector<Caso> casi = {
        {"no section before", {}, -1, true},
        {"a plenum only", {false}, -1, true},
        {"a fan first", {true, false}, -1, false},
        {"a fan before the split", {true, false, false}, 1, true},
        {"a fan at the split", {false, true, false}, 1, false},
        {"a fan after the split", {false, false, true}, 1, false},
    };
    for (const Caso& c : casi) {
        COffer u;
        u.TestMode = true;
        for (bool fan : c.ventilatori) {
            std::unique_ptr<CBaseSect> x = fan ? std::unique_ptr<CBaseSect>(std::make_unique<CVentMandata>())
                                               : std::make_unique<CBaseSect>();
            if (!fan) x->IdSezione = SezPlenum;
            ASSERT_TRUE(u.InsertSezione(u.GetNumSezioni(), std::move(x)));
        }
        auto r = std::make_unique<S>();
        S* rr = r.get();
        ASSERT_TRUE(u.InsertSezione(u.GetNumSezioni(), std::move(r)));
        u.UpdatePosizioniSezioni();
        for (int i = 0; i < u.GetNumSezioni(); ++i)
            u.GetSezione(i)->Offerta = &u;
        u.PosRipresa = c.split;
        EXPECT_EQ(rr->NessunVentilatorePrima(), c.atteso) << c.nome;
    }
}

} // namespace

namespace {

// The demo unit of the run-around section (size 100): its sections, the
// controls package, a machine outside 137 to 141, the droplet eliminator and
// pack and the first coil of each list of the size.
TEST_F(Riga, TheDemoUnitHasTheSectionWithItsCoilsAndTheControlsPackage) {
    COffer o;
    o.SetDatabases(&offerte_, &offerte_, nullptr);
    o.TestMode = true;
    QString why;
    // A calculation that fails is the unit's failure: its fans find no drops.
    EXPECT_FALSE(BuildDemoUnitRigenerativo(
        o, demo::kTaglio100,
        [](S&, QString* m) {
            *m = QStringLiteral("scripted failure");
            return false;
        },
        &why));
    EXPECT_TRUE(why.contains(QStringLiteral("scripted failure"))) << why.toStdString();
    // The scripted calculation: the blocks a calculation leaves.
    int calcoli = 0;
    ASSERT_TRUE(BuildDemoUnitRigenerativo(
        o, demo::kTaglio100,
        [&calcoli](S& s, QString*) {
            ++calcoli;
            EXPECT_TRUE(s.BattRE.Scelta && s.BattRM.Scelta && s.BattFR.Scelta) << "the coils come first";
            riempi(s);
            return true;
        },
        &why))
        << why.toStdString();
    EXPECT_EQ(calcoli, 1);
    EXPECT_EQ(o.REGOLAZIONE, 1);
    EXPECT_TRUE(o.IDMacchina < 137 || o.IDMacchina > 141);
    std::vector<int> tipi;
    S* r = nullptr;
    for (CBaseSect* s : o.ListaSezioni) {
        tipi.push_back(s->IdSezione);
        if (auto* x = dynamic_cast<S*>(s)) r = x;
    }
    EXPECT_EQ(tipi, (std::vector<int>{SezPlenum, SezFiltroCella, SezRecuperatoreRigenerativo, SezFiltroTasca,
                                      SezVentilatore, SezPlenum}));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->separatore, 1);
    EXPECT_EQ(r->UmidPacco, 1);
    EXPECT_EQ(r->selectedBattTabella, 5013);
    EXPECT_EQ(r->selectedBattRecTabella, 5015);
    EXPECT_EQ(r->selectedBattFreddaTabella, 5017);
    EXPECT_TRUE(r->BattRE.Scelta && r->BattRM.Scelta && r->BattFR.Scelta);
    EXPECT_EQ(r->BattRM.Riga.AltezzaParziale, 440);
    EXPECT_EQ(r->portata, o.GetPortata(r->Posizione));
    EXPECT_TRUE(r->IsMacchinaAmmessa() && r->IsGemellaImpostata());
    EXPECT_TRUE(r->IsValida());
    EXPECT_GT(r->GetPerditaCarico(0), 0) << "the fans were chosen on it";
}

} // namespace
