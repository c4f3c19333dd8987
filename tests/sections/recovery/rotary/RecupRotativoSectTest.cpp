// The rotary wheel's data: its defaults, its SEZIONE_RECUP_ROTATIVO row
// with the three damper rows after it, saved and loaded through the offers
// database, and the load rules of NULL and out-of-range stored values.
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/recovery/RecuperatoreFixture.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

class Rotativo : public RecuperatoreFixture {
protected:
    void SetUp() override {
        RecuperatoreFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(offer_.SaveOfferta());
        unita_ = offer_.IDOfferRighe;
    }
    // A wheel at the unit's third place with the catalogue's options and the machine.
    std::unique_ptr<CRecupRotativoSect> ruota() {
        auto s = std::make_unique<CRecupRotativoSect>();
        s->Offerta = &offer_;
        s->Posizione = 3;
        s->CaricaAccessoriCatalogo();
        s->SetMacchina(offer_.IDMacchina);
        return s;
    }
    // Saves the wheel under a new section row of the unit; its key, or -1.
    int salva(CRecupRotativoSect& s) {
        const int key = InsertLinkedSectionRow(offerte_, unita_, SezRecuperatoreRotativo, s.Posizione - 1);
        if (key == -1) return -1;
        return s.SaveSezione(unita_, key, s.Posizione - 1, offerte_) ? key : -1;
    }
    bool carica(CRecupRotativoSect& s, int key) {
        db::Recordset rs;
        EXPECT_TRUE(
            rs.open(offerte_.Session(),
                    QStringLiteral("SELECT IDAccessorio, IDValAccessorio, IDSezOfferta, QtyAccessorio "
                                   "FROM SEZIONE_ACCESSORI WHERE IDSezOfferta >= ? ORDER BY "
                                   "IDSezOfferta"),
                    {key}));
        return s.LoadSezione(rs, 0, key);
    }
    bool exec(const QString& sql, const QVariantList& params = {}) {
        return offerte_.Session().exec(sql, params);
    }
    int unita_ = -1;
};

TEST_F(Rotativo, ANewWheelHasItsDefaults) {
    const CRecupRotativoSect s;
    EXPECT_EQ(s.IdSezione, 23);
    EXPECT_EQ(s.Doppio, 0);
    EXPECT_FALSE(s.IsDoppio());
    EXPECT_EQ(s.TIPOROTORE, 0);
    EXPECT_EQ(s.TIPOREND, 3);
    EXPECT_EQ(s.Ditta, 1);
    EXPECT_EQ(s.POSIZIONE, -1);
    EXPECT_EQ(s.RENDIMENTO, 60);
    EXPECT_EQ(s.DIAMRUOTA, 0);
    EXPECT_EQ(s.DIAMEFF, 0);
    EXPECT_EQ(s.PORTESTERNA, 0);
    EXPECT_EQ(s.PORTESPULSA, 0);
    EXPECT_EQ(s.TEMPESTERNA, -5);
    EXPECT_EQ(s.TEMPESPULSA, 20);
    EXPECT_EQ(s.URESTERNA, 80);
    EXPECT_EQ(s.URESPULSA, 50);
    EXPECT_EQ(s.DPIMPOSTATA, GetConfigNumber(QStringLiteral("DPMAXRECROTATIVO")));
    EXPECT_EQ(s.TEMPESTEST, 32);
    EXPECT_EQ(s.UMESTEST, 50);
    EXPECT_EQ(s.TEMPESTRIC, 26);
    EXPECT_EQ(s.UMESTRIC, 50);
    EXPECT_EQ(s.CALCOLOINVERNO, 1);
    EXPECT_EQ(s.CALCOLOESTATE, 0);
    EXPECT_EQ(s.STAMPAINVERNO, 1);
    EXPECT_EQ(s.VERIFICA, 0);
    EXPECT_TRUE(s.ConFiltroRec);
    EXPECT_TRUE(s.ConFiltroRecEsp);
    EXPECT_EQ(s.PercLarghezzaSimbolo, 100);
    EXPECT_EQ(s.MargineSimbolo, 48.0);
    EXPECT_EQ(s.IdDescrizione, 10415);
    EXPECT_EQ(s.NomeFileGriglia, QStringLiteral("RecRotativo.ogl"));
    EXPECT_EQ(s.Prezzi.size(), 2u);
    EXPECT_EQ(s.Valida, 0);
}

TEST_F(Rotativo, TheMachineTakesTheUnitsFlowsAndMakesTheSectionValidForIt) {
    auto s = ruota();
    EXPECT_EQ(s->PORTESTERNA, offer_.GetPortata(99));
    EXPECT_EQ(s->PORTESPULSA, offer_.GetPortata(-1));
    EXPECT_TRUE(s->MacchinaCambiata);
    EXPECT_EQ(s->Valida, 1);
    EXPECT_EQ(s->IdMacchinaDati, offer_.IDMacchina);
    // The same machine again keeps the flows the user set, with a recirculation damper.
    s->PORTESTERNA = offer_.GetPortata(99) - 100;
    s->SetMacchina(offer_.IDMacchina);
    EXPECT_FALSE(s->MacchinaCambiata);
    EXPECT_EQ(s->PORTESTERNA, offer_.GetPortata(99) - 100);
    // Without one both flows must be the unit's: they are taken again.
    ASSERT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloNo));
    s->SetMacchina(offer_.IDMacchina);
    EXPECT_TRUE(s->MacchinaCambiata);
    EXPECT_EQ(s->PORTESTERNA, offer_.GetPortata(99));
    // A new altitude asks for a new selection too.
    ASSERT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloAlluminio));
    s->SetMacchina(offer_.IDMacchina);
    EXPECT_FALSE(s->MacchinaCambiata);
    offer_.ALTITUDINE = offer_.AltitudinePrecedente + 500;
    s->SetMacchina(offer_.IDMacchina);
    EXPECT_TRUE(s->MacchinaCambiata);
}

TEST_F(Rotativo, WithoutAResultOrWithAFlowMismatchTheSectionIsNotValid) {
    auto s = ruota();
    EXPECT_FALSE(s->IsValida()); // no wheel chosen
    s->Risultato.rVALIDO = 1;
    ASSERT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloNo));
    s->PORTESPULSA -= 1;
    EXPECT_FALSE(s->IsValida());
}

// Saved with figures of its own and three sized dampers, the wheel loads
// back equal; the dampers are the three type-27 rows after its own.
TEST_F(Rotativo, TheWheelAndItsThreeDampersSaveAndLoadEqual) {
    auto s = ruota();
    s->PORTESTERNA -= 200;
    s->PORTESPULSA -= 300;
    s->TEMPESTERNA = -12.5, s->TEMPESPULSA = 21.25, s->URESTERNA = 90, s->URESPULSA = 40;
    s->DPIMPOSTATA = 175.5;
    s->TEMPESTEST = 35, s->UMESTEST = 45, s->TEMPESTRIC = 25, s->UMESTRIC = 55;
    s->VERIFICA = 1, s->STAMPAINVERNO = 0, s->CALCOLOESTATE = 1, s->CALCOLOINVERNO = 0;
    s->Ditta = 3, s->RENDIMENTO = 72, s->POSIZIONE = 4, s->TIPOROTORE = 2, s->TIPOREND = 5;
    s->DIAMEFF = 1, s->DIAMRUOTA = 1800;
    serranda(s->GetSerranda(1), 1200, 800, 1);
    serranda(s->GetSerranda(2), 1000, 600, 2);
    serranda(s->GetSerranda(3), 1100, 700, 1);
    // No recirculation damper: its size text is empty and its option comes back.
    ASSERT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloNo));
    const int key = salva(*s);
    ASSERT_GT(key, 0);
    {
        db::Statement st = offerte_.Session().prepare(QStringLiteral(
            "SELECT IDSezione, Crea FROM OFFERTA_SEZIONI WHERE IDSezOfferta > ? ORDER BY IDSezOfferta"));
        ASSERT_TRUE(st.isValid() && st.bindAll({key}));
        for (int n = 1; n <= 3; ++n) {
            ASSERT_TRUE(st.next()) << n;
            EXPECT_EQ(st.toInt(1), 27) << n;
            EXPECT_EQ(st.toInt(2), 1) << n;
        }
        db::Statement r = offerte_.Session().prepare(QStringLiteral(
            "SELECT IDOFFER, DESCSERR1, DESCSERR2, DESCSERR3, MODELLO FROM SEZIONE_RECUP_ROTATIVO WHERE "
            "IDSEZOFFERTA = ?"));
        ASSERT_TRUE(r.isValid() && r.bindAll({key}) && r.next());
        EXPECT_EQ(r.toInt(1), unita_);
        EXPECT_EQ(r.toText(2), QStringLiteral("1x800x1200"));
        EXPECT_EQ(r.toText(3), QString());
        EXPECT_EQ(r.toText(4), QStringLiteral("1x700x1100"));
        EXPECT_EQ(r.toText(5), QString());
    }
    auto l = std::make_unique<CRecupRotativoSect>();
    l->Offerta = &offer_;
    l->Posizione = 3;
    l->CaricaAccessoriCatalogo();
    ASSERT_TRUE(carica(*l, key));
    EXPECT_EQ(l->IdSezOfferta, key);
    EXPECT_EQ(l->PORTESTERNA, s->PORTESTERNA);
    EXPECT_EQ(l->PORTESPULSA, s->PORTESPULSA);
    EXPECT_EQ(l->TEMPESTERNA, -12.5);
    EXPECT_EQ(l->TEMPESPULSA, 21.25);
    EXPECT_EQ(l->URESTERNA, 90);
    EXPECT_EQ(l->URESPULSA, 40);
    EXPECT_EQ(l->DPIMPOSTATA, 175.5);
    EXPECT_EQ(l->TEMPESTEST, 35);
    EXPECT_EQ(l->UMESTEST, 45);
    EXPECT_EQ(l->TEMPESTRIC, 25);
    EXPECT_EQ(l->UMESTRIC, 55);
    EXPECT_EQ(l->VERIFICA, 1);
    EXPECT_EQ(l->STAMPAINVERNO, 0);
    EXPECT_EQ(l->CALCOLOESTATE, 1);
    EXPECT_EQ(l->CALCOLOINVERNO, 0);
    EXPECT_EQ(l->Ditta, 3);
    EXPECT_EQ(l->RENDIMENTO, 72);
    EXPECT_EQ(l->POSIZIONE, 4);
    EXPECT_EQ(l->Risultato.rVALIDO, 1);
    EXPECT_EQ(l->TIPOROTORE, 2);
    EXPECT_EQ(l->TIPOREND, 5);
    EXPECT_EQ(l->DIAMEFF, 1);
    EXPECT_EQ(l->DIAMRUOTA, 1800);
    EXPECT_EQ(l->GetSerranda(2)->GetValoreAccessorio(opzserr::Ricircolo), opzserr::RicircoloNo);
    EXPECT_FALSE(l->IsSerrandaPresente(2));
    EXPECT_TRUE(l->IsSerrandaPresente(1));
    EXPECT_TRUE(l->IsSerrandaPresente(3));
}

// The section is not valid (no wheel chosen): its row is still written and
// its inputs come back.
TEST_F(Rotativo, AnInvalidWheelKeepsItsInputs) {
    auto s = ruota();
    s->TEMPESTERNA = -15;
    s->RENDIMENTO = 55;
    ASSERT_FALSE(s->IsValida());
    const int key = salva(*s);
    ASSERT_GT(key, 0);
    CRecupRotativoSect l;
    l.Offerta = &offer_;
    l.Posizione = 3;
    l.CaricaAccessoriCatalogo();
    ASSERT_TRUE(carica(l, key));
    EXPECT_EQ(l.TEMPESTERNA, -15);
    EXPECT_EQ(l.RENDIMENTO, 55);
    EXPECT_EQ(l.POSIZIONE, -1);
    EXPECT_EQ(l.Risultato.rVALIDO, -1);
}

// A row of the wheel with the given columns changed, loaded into a new wheel.
struct CasoRiga {
    const char* nome;
    const char* set; // the UPDATE's SET clause
    std::function<void(const CRecupRotativoSect&, const COffer&)> verifica;
};

TEST_F(Rotativo, StoredNullsAndOddValuesLoadByTheirRules) {
    const double dp = GetConfigNumber(QStringLiteral("DPMAXRECROTATIVO"));
    const double tipoRend = GetConfigNumber(QStringLiteral("TIPORENDROTATIVO"));
    const std::vector<CasoRiga> casi = {
        {"every column null",
         "PORTESTERNA = NULL, PORTESPULSA = NULL, POTENZA = NULL, RENDIMENTO = NULL, POSIZIONE = NULL, "
         "DPIMPOSTATA = NULL, TIPOROTORE = NULL, TEMPESTEST = NULL, UMESTEST = NULL, TEMPESTRIC = NULL, "
         "UMESTRIC = NULL, VERIFICA = NULL, STAMPAINVERNO = NULL, CALCOLOESTATE = NULL, CALCOLOINVERNO = "
         "NULL, "
         "TIPOREND = NULL, DIAMEFF = NULL, DIAMRUOTA = NULL",
         [&](const CRecupRotativoSect& l, const COffer&) {
             EXPECT_EQ(l.Ditta, 1);
             EXPECT_EQ(l.RENDIMENTO, 60);
             EXPECT_EQ(l.POSIZIONE, -1);
             EXPECT_EQ(l.DPIMPOSTATA, dp);
             EXPECT_EQ(l.VERIFICA, 0);
             EXPECT_EQ(l.TEMPESTEST, 32);
             EXPECT_EQ(l.UMESTEST, 50);
             EXPECT_EQ(l.TEMPESTRIC, 26);
             EXPECT_EQ(l.UMESTRIC, 50);
             EXPECT_EQ(l.STAMPAINVERNO, 1);
             EXPECT_EQ(l.CALCOLOESTATE, 0);
             EXPECT_EQ(l.CALCOLOINVERNO, 1);
             EXPECT_EQ(l.TIPOREND, int(tipoRend));
             EXPECT_EQ(l.DIAMEFF, 0);
             EXPECT_EQ(l.DIAMRUOTA, 0);
             EXPECT_EQ(l.Risultato.rVALIDO, -1);
         }},
        {"maker 2 is the second maker", "POTENZA = 2.7",
         [](const CRecupRotativoSect& l, const COffer&) { EXPECT_EQ(l.Ditta, 3); }},
        {"maker not above 0", "POTENZA = -4",
         [](const CRecupRotativoSect& l, const COffer&) { EXPECT_EQ(l.Ditta, 1); }},
        {"a drop below 1 Pa", "DPIMPOSTATA = 0.4",
         [&](const CRecupRotativoSect& l, const COffer&) { EXPECT_EQ(l.DPIMPOSTATA, dp); }},
        // The load reads the drop with two decimals: 0.999 reads 1.00 and stays.
        {"a drop that reads 1 Pa with two decimals", "DPIMPOSTATA = 0.999",
         [](const CRecupRotativoSect& l, const COffer&) { EXPECT_EQ(l.DPIMPOSTATA, 0.999); }},
        {"a drop that reads 0.99 Pa with two decimals", "DPIMPOSTATA = 0.994",
         [&](const CRecupRotativoSect& l, const COffer&) { EXPECT_EQ(l.DPIMPOSTATA, dp); }},
        {"flows above the unit's", "PORTESTERNA = 1e9, PORTESPULSA = 1e9",
         [](const CRecupRotativoSect& l, const COffer& o) {
             EXPECT_EQ(l.PORTESTERNA, o.GetPortata(99));
             EXPECT_EQ(l.PORTESPULSA, o.GetPortata(-1));
         }},
        {"flows below the unit's", "PORTESTERNA = 1000, PORTESPULSA = 900",
         [](const CRecupRotativoSect& l, const COffer&) {
             EXPECT_EQ(l.PORTESTERNA, 1000);
             EXPECT_EQ(l.PORTESPULSA, 900);
         }},
        {"diameter flag not 1, diameter below 1", "DIAMEFF = 2, DIAMRUOTA = -5, TIPOREND = 0",
         [&](const CRecupRotativoSect& l, const COffer&) {
             EXPECT_EQ(l.DIAMEFF, 0);
             EXPECT_EQ(l.DIAMRUOTA, 0);
             EXPECT_EQ(l.TIPOREND, int(tipoRend));
         }},
        // Values the fields cannot hold: the row is not read and the
        // section keeps what it had.
        {"an index beyond 16 bits", "POSIZIONE = 70000, TEMPESTERNA = 3",
         [](const CRecupRotativoSect& l, const COffer&) {
             EXPECT_EQ(l.POSIZIONE, -1);
             EXPECT_EQ(l.TEMPESTERNA, -5);
         }},
        {"an efficiency beyond 16 bits", "RENDIMENTO = 1e12, TEMPESTERNA = 3",
         [](const CRecupRotativoSect& l, const COffer&) {
             EXPECT_EQ(l.RENDIMENTO, 60);
             EXPECT_EQ(l.TEMPESTERNA, -5);
         }},
    };
    for (const CasoRiga& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = ruota();
        s->POSIZIONE = 2;
        const int key = salva(*s);
        ASSERT_GT(key, 0);
        ASSERT_TRUE(exec(QStringLiteral("UPDATE SEZIONE_RECUP_ROTATIVO SET %1 WHERE IDSEZOFFERTA = ?")
                             .arg(QString::fromLatin1(c.set)),
                         {key}));
        CRecupRotativoSect l;
        l.Offerta = &offer_;
        l.Posizione = 3;
        l.CaricaAccessoriCatalogo();
        EXPECT_TRUE(carica(l, key));
        c.verifica(l, offer_);
    }
}

TEST_F(Rotativo, TheFactoryMakesTheWheelForItsType) {
    COffer o;
    CBaseSect* s = o.AddSezione(SezRecuperatoreRotativo, -1);
    ASSERT_NE(s, nullptr);
    auto* r = dynamic_cast<CRecupRotativoSect*>(s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetDatiRecupero(), r->GetSerranda(1)) << "the outdoor-air damper";
    r->Doppio = 1;
    EXPECT_TRUE(s->IsDoppio()) << "through the base section";
}

// The banks carry the panel cells' options once the wheel has its machine,
// so that the chosen wheel can give each bank its class.
TEST_F(Rotativo, TheMachineGivesTheBanksTheirOptions) {
    CRecupRotativoSect s;
    s.Offerta = &offer_;
    s.Posizione = 3;
    s.CaricaAccessoriCatalogo();
    ASSERT_TRUE(s.FiltroRec.Accessori.empty());
    s.SetMacchina(offer_.IDMacchina);
    for (CFiltriACellaRec* b : {&s.FiltroRec, &s.FiltroRecEsp}) {
        EXPECT_TRUE(b->SetValoreAccessorio(1, 1)) << "G3";
        EXPECT_EQ(b->GetValoreAccessorio(1), 1);
    }
}

// While the unit loads its sections the machine leaves the stored flows
// (the row brings them); the print texts of the last machine go.
TEST_F(Rotativo, TheMachineKeepsTheFlowsWhileTheUnitLoads) {
    CRecupRotativoSect s;
    s.Offerta = &offer_;
    s.Posizione = 3;
    s.CaricaAccessoriCatalogo();
    s.TestiModello.fill(QStringLiteral("old"));
    offer_.InCaricamento = true;
    s.SetMacchina(offer_.IDMacchina);
    offer_.InCaricamento = false;
    EXPECT_EQ(s.PORTESTERNA, 0);
    EXPECT_EQ(s.PORTESPULSA, 0);
    EXPECT_TRUE(s.MacchinaCambiata) << "a new machine asks for a selection all the same";
    EXPECT_EQ(s.Valida, 1);
    for (const QString& t : s.TestiModello)
        EXPECT_TRUE(t.isEmpty());
}

// A machine change empties the damper codes of the last machine: product
// line 1 reads none, so none may survive from an earlier machine.
TEST_F(Rotativo, TheMachineChangeEmptiesTheDamperCodes) {
    auto s = ruota();
    ASSERT_NE(GetLineaProdotto(), 2);
    s->CodiciSerrande.fill(QStringLiteral("RR 900x600"));
    s->SetMacchina(offer_.IDMacchina);
    for (const QString& c : s->CodiciSerrande)
        EXPECT_TRUE(c.isEmpty()) << c.toStdString();
}

// The filter-bank warning: which banks are fitted, whether they are valid
// or clogged, and whether a wheel is chosen.
TEST_F(Rotativo, TheFilterWarningNeedsAChosenWheelAndAFittedBankThatFails) {
    struct Caso {
        const char* nome;
        int valido;            // Risultato.rVALIDO
        bool esterna, espulsa; // fitted banks
        bool esternaValida;    // the outdoor-air bank passes its test
        bool espulsaSporca;    // the exhaust bank reads clogged
        int messaggio;
    };
    const std::vector<Caso> casi = {
        {"no wheel chosen", -1, true, true, false, false, 0},
        {"no bank fitted", 1, false, false, false, true, 0},
        {"a fitted bank does not fit", 1, true, false, false, false, 102840},
        {"only the exhaust bank, which does not fit", 1, false, true, false, false, 102840},
        {"the fitted bank fits", 1, true, false, true, false, 0},
        {"a clogged bank", 1, true, true, false, true, 157373},
        {"a clogged bank not fitted still names the other's failure", 1, true, false, false, true, 157373},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = ruota();
        s->Risultato.rVALIDO = c.valido;
        s->ConFiltroRec = c.esterna;
        s->ConFiltroRecEsp = c.espulsa;
        s->FiltroRec.Valida = c.esternaValida ? 1 : 0;
        s->FiltroRecEsp.Valida = 0;
        s->FiltroRecEsp.PerditeAccumulate = {0, c.espulsaSporca ? 100 : 0};
        s->FiltroRecEsp.PerditaPulitaTotale = 200;
        s->SetIdMessaggio(555);
        EXPECT_TRUE(s->ControllaValidita());
        EXPECT_EQ(s->IdMessaggio, c.messaggio);
        // IsValida refreshes it once a wheel is chosen, and fails on the bank.
        s->SetIdMessaggio(555);
        const bool valida = s->IsValida();
        EXPECT_EQ(s->IdMessaggio, c.valido == -1 ? 555 : c.messaggio);
        if (c.messaggio != 0) {
            EXPECT_FALSE(valida);
        }
    }
}

// The row keeps the chosen wheel's model text, bounded to its column; a
// section loaded and saved again without a new choice writes it back.
TEST_F(Rotativo, TheModelTextIsStoredBoundedAndComesBack) {
    const QString lungo = QStringLiteral("OMBRIVEX RRT-2500-250-1.7-HYG-EPOXY-SEGMENTED-PURGE-X12-ABCDEF");
    ASSERT_GT(lungo.size(), CRecupRotativoSect::LunghezzaModello);
    const QString limitato = lungo.left(CRecupRotativoSect::LunghezzaModello);
    auto modello = [&](int key) {
        db::Statement r = offerte_.Session().prepare(
            QStringLiteral("SELECT MODELLO FROM SEZIONE_RECUP_ROTATIVO WHERE IDSEZOFFERTA = ?"));
        EXPECT_TRUE(r.isValid() && r.bindAll({key}) && r.next());
        return r.toText(1);
    };
    auto s = ruota();
    s->POSIZIONE = 2;
    s->Risultato.rVALIDO = 1;
    s->Risultato.rMODELLO = QStringLiteral("  ") + lungo;
    const int key = salva(*s);
    ASSERT_GT(key, 0);
    EXPECT_EQ(modello(key), limitato);

    CRecupRotativoSect l;
    l.Offerta = &offer_;
    l.Posizione = 3;
    l.CaricaAccessoriCatalogo();
    ASSERT_TRUE(carica(l, key));
    EXPECT_EQ(l.ModelloSalvato, limitato);
    EXPECT_TRUE(l.Risultato.rMODELLO.isEmpty()) << "the selection on load fills it";
    const int key2 = salva(l);
    ASSERT_GT(key2, 0);
    EXPECT_EQ(modello(key2), limitato) << "kept while no new wheel is chosen";

    // No wheel chosen: no model.
    l.POSIZIONE = -1;
    l.Risultato.rVALIDO = -1;
    const int key3 = salva(l);
    ASSERT_GT(key3, 0);
    EXPECT_EQ(modello(key3), QString());
    EXPECT_EQ(CRecupRotativoSect::ModelloLimitato(QStringLiteral(" A 1 ")), QStringLiteral("A 1"));
}

// Saving a stored unit's section again under the same key leaves one row.
TEST_F(Rotativo, ASecondSaveUnderTheSameKeyReplacesTheRow) {
    ASSERT_FALSE(offer_.NuovaOfferta || offer_.NuovaRiga) << "a stored unit";
    auto s = ruota();
    const int key = InsertLinkedSectionRow(offerte_, unita_, SezRecuperatoreRotativo, 2);
    ASSERT_GT(key, 0);
    ASSERT_TRUE(s->SaveSezione(unita_, key, 2, offerte_));
    s->TEMPESTERNA = -9;
    ASSERT_TRUE(s->SaveSezione(unita_, key, 2, offerte_));
    db::Statement r = offerte_.Session().prepare(QStringLiteral(
        "SELECT COUNT(*), MAX(TEMPESTERNA) FROM SEZIONE_RECUP_ROTATIVO WHERE IDSEZOFFERTA = ?"));
    ASSERT_TRUE(r.isValid() && r.bindAll({key}) && r.next());
    EXPECT_EQ(r.toInt(1), 1);
    EXPECT_EQ(r.toDouble(2), -9);
}

// A failed removal of the older row is a failed save that the database
// layer reports to the user, as every other statement of the save.
TEST_F(Rotativo, AFailedRemovalOfTheOlderRowIsReported) {
    auto s = ruota();
    const int key = InsertLinkedSectionRow(offerte_, unita_, SezRecuperatoreRotativo, 2);
    ASSERT_GT(key, 0);
    ASSERT_TRUE(s->SaveSezione(unita_, key, 2, offerte_));
    ASSERT_TRUE(exec(QStringLiteral("CREATE TRIGGER rotativo_fisso BEFORE DELETE ON SEZIONE_RECUP_ROTATIVO "
                                    "BEGIN SELECT RAISE(ABORT, 'the row is locked'); END")));
    ScopedRecordingNotifier avvisi;
    EXPECT_FALSE(s->SaveSezione(unita_, key, 2, offerte_));
    EXPECT_FALSE(avvisi->messages().empty()) << "the failure is shown";
    EXPECT_TRUE(avvisi->texts().join(u'\n').contains(QStringLiteral("locked")))
        << avvisi->texts().join(u'\n').toStdString();
    ASSERT_TRUE(exec(QStringLiteral("DROP TRIGGER rotativo_fisso")));
}

// An option row that cannot be read fails the load, but the wheel's own row
// and its dampers are read all the same: nothing else of the section is lost.
TEST_F(Rotativo, AnUnreadableOptionRowLosesNothingElse) {
    auto s = ruota();
    s->TEMPESTERNA = -12;
    s->POSIZIONE = 3;
    ASSERT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloNo));
    const int key = salva(*s);
    ASSERT_GT(key, 0);
    // A value id no option can hold, under the section's own row.
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO SEZIONE_ACCESSORI (IDSezOfferta, IDOfferRighe, IDAccessorio, "
                            "IDValAccessorio, QtyAccessorio) VALUES (?, ?, 168, 99999999999, 1)"),
             {key, unita_}));
    CRecupRotativoSect l;
    l.Offerta = &offer_;
    l.Posizione = 3;
    l.CaricaAccessoriCatalogo();
    EXPECT_FALSE(carica(l, key));
    EXPECT_EQ(l.TEMPESTERNA, -12);
    EXPECT_EQ(l.POSIZIONE, 3);
    EXPECT_EQ(l.Risultato.rVALIDO, 1);
    EXPECT_FALSE(l.IsSerrandaPresente(2)) << "the recirculation damper's options are read";
}

// Option 221 of a row stored without it: 650 for an older unit row, else
// 649 unless the catalogue fixes 810; a stored value stays.
TEST_F(Rotativo, Option221OfARowStoredWithoutIt) {
    struct Caso {
        const char* nome;
        bool riga;       // the option row is stored (with 651)
        short versione;  // the unit row's format
        int predefinito; // the catalogue's default (0: the catalogue's own)
        int atteso;
    };
    const std::vector<Caso> casi = {
        {"stored", true, 0, 0, 651},
        {"older unit row", false, 0, 0, 650},
        {"current unit row", false, 2, 0, 649},
        {"current unit row, the default fixed", false, 2, 810, 810},
        {"older unit row, the default fixed", false, 0, 810, 650},
    };
    const short versione = offer_.VERSIONE;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = ruota();
        ASSERT_TRUE(s->SetValoreAccessorio(221, 651));
        const int key = salva(*s);
        ASSERT_GT(key, 0);
        if (!c.riga) {
            ASSERT_TRUE(exec(QStringLiteral("DELETE FROM SEZIONE_ACCESSORI WHERE IDSezOfferta = ? AND "
                                            "IDAccessorio = 221"),
                             {key}));
        }
        CRecupRotativoSect l;
        l.Offerta = &offer_;
        l.Posizione = 3;
        l.CaricaAccessoriCatalogo();
        ASSERT_TRUE(l.Accessori.contains(221));
        if (c.predefinito) l.Accessori[221].valoreDefault = c.predefinito;
        offer_.VERSIONE = c.versione;
        EXPECT_TRUE(carica(l, key));
        offer_.VERSIONE = versione;
        EXPECT_EQ(l.GetValoreAccessorio(221), c.atteso);
    }
}

} // namespace
