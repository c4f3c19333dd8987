// The heat-recovery base on the demo unit: damper sizing by section type,
// the filter-bank layout and its retry, the three damper rows through the
// offers database, the model list and the chart points.
#include "foundation/db/DBCmd.h"
#include "platform/db/Recordset.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/recovery/RecuperatoreFixture.h"

#include <gtest/gtest.h>
#include <limits>

using namespace zan;

namespace {

class RecuperatoreUnita : public zantest::RecuperatoreFixture {};

TEST_F(RecuperatoreUnita, DampersAreSizedWithTheFlowsOfTheirAirPaths) {
    struct Caso {
        int tipo;
        double flusso1, flusso3;
        int posizione3, posizione2;
    };
    // The plate sizes damper 1 with the outdoor air, the wheel with the exhaust air.
    const Caso casi[] = {{SezRecuperatoreStatico, 4000, 3600, 1, 5},
                         {SezRecuperatoreRotativo, 3600, 4000, 2, 3}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        auto s = sezione(c.tipo, 4000, 3600);
        s->Valida = 1;
        s->DimensionaSerrande(0);
        EXPECT_EQ(s->GetSerranda(1)->Serranda.flusso, c.flusso1);
        EXPECT_EQ(s->GetSerranda(3)->Serranda.flusso, c.flusso3);
        EXPECT_EQ(s->GetSerranda(2)->Serranda.flusso, offer_.GetPortata(-1));
        EXPECT_EQ(s->GetSerranda(1)->CodicePosizione, 1);
        EXPECT_EQ(s->GetSerranda(3)->CodicePosizione, c.posizione3);
        EXPECT_EQ(s->GetSerranda(2)->CodicePosizione, c.posizione2);
        EXPECT_TRUE(s->GetSerranda(1)->SerrandaAttiva && s->GetSerranda(3)->SerrandaAttiva);
        for (int n : {1, 3}) {
            EXPECT_GT(s->GetSerranda(n)->Serranda.NSERR, 0) << n;
            EXPECT_GT(s->GetSerranda(n)->Serranda.B, 0) << n;
        }
        s->DimensionaSerrande(1);
        EXPECT_FALSE(s->GetSerranda(1)->Serranda.testo.isEmpty());
        // The demo price list knows the codes of the sizes found, grilles included.
        for (int n : {1, 3})
            ASSERT_TRUE(
                s->GetSerranda(n)->SetValoreAccessorio(opzserr::GrigliaProtezione, opzserr::GrigliaSi));
        s->BuildPrezzi();
        for (const priceInfo& p : s->Prezzi)
            EXPECT_GE(euro(p.prezzoUnitario), 0) << p.codicePrezzo.toStdString();
    }
    // No flow: nothing sized, nothing that is not a number.
    auto s = sezione(SezRecuperatoreStatico, 0, -5);
    s->Valida = 1;
    s->DimensionaSerrande(0);
    s->DimensionaSerrande(1);
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(std::isfinite(s->GetSerranda(n)->Serranda.B));
}

TEST_F(RecuperatoreUnita, FilterBanksAreLaidOutWithTheirOptionsAndRetriedOnce) {
    auto s = sezione(SezRecuperatoreStatico, 4000, 3600);
    s->Valida = 1;
    s->ConFiltroRec = true;
    s->ConFiltroRecEsp = true;
    for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
        b->AltezzaBanco = 600;
        b->BaseBanco = 1200;
        b->PortataBanco = 4000;
    }
    // Flat cells (layout 1) of class G4 outdoors, no exhaust class.
    opzioni(s.get(), {{152, 392}, {213, 624}, {206, 572}, {218, 643}});
    s->CalcManiglie(false);
    EXPECT_EQ(s->FiltroRec.Tipo, 1);
    EXPECT_EQ(s->FiltroRec.IdPerdite, 301);
    EXPECT_EQ(s->FiltroRecEsp.Tipo, 12);
    EXPECT_EQ(s->FiltroRecEsp.IdPerdite, 0);
    EXPECT_GT(s->FiltroRec.AreaFiltrante, 0);

    // A space no cell of family 1 fits: laid out again on code 12, the curve
    // grown by the layout's number (0 for flat cells).
    s->FiltroRec.AltezzaBanco = 5;
    s->FiltroRec.BaseBanco = 5;
    opzioni(s.get(), {{152, 394}});
    s->CalcManiglie(false);
    EXPECT_EQ(s->FiltroRec.Tipo, 12);
    EXPECT_EQ(s->FiltroRec.IdPerdite, 303);
    // With no area the result is false, whatever the section's validity.
    EXPECT_FALSE(s->CalcManiglie(false));
    // No bank fitted: the section's own validity.
    s->ConFiltroRec = s->ConFiltroRecEsp = false;
    EXPECT_EQ(s->CalcManiglie(false), s->IsValida());
    // Skipped pass, and a bank without a unit.
    EXPECT_TRUE(s->CalcManiglie(true));
    s->FiltroRecEsp.Offerta = nullptr;
    EXPECT_FALSE(s->CalcManiglie(false));
    // The production-data flag: only the dampers.
    offer_.BloccoProduzione = true;
    EXPECT_EQ(s->CalcManiglie(false), s->IsValida());
    offer_.BloccoProduzione = false;
}

TEST_F(RecuperatoreUnita, ThreeDampersSaveAndLoadWithNoWindow) {
    CDBCmdBase& cmd = offerte_;
    offer_.IDOfferRighe = 77;
    auto s = sezione(SezRecuperatoreStatico);
    opzioni(s->GetSerranda(1), {{91, 242}, {94, 254}});
    opzioni(s->GetSerranda(2), {{121, 315}, {158, 407}});
    opzioni(s->GetSerranda(3), {{197, 547}, {92, 244}, {157, 405}});
    const auto valori = [](CRecuperatoreSect& r) {
        QString t;
        for (int n = 1; n <= 3; ++n)
            for (auto it = r.GetSerranda(n)->Accessori.cbegin(); it != r.GetSerranda(n)->Accessori.cend();
                 ++it)
                t += QStringLiteral("%1:%2=%3 ").arg(n).arg(it.key()).arg(it->valore);
        return t;
    };
    const QString atteso = valori(*s);

    // The kind's own row, then the three damper rows after it.
    const int riga = InsertLinkedSectionRow(cmd, 77, SezRecuperatoreStatico, s->Posizione - 1);
    ASSERT_GT(riga, 0);
    ASSERT_TRUE(s->SalvaSerrande(77, riga, cmd));
    db::Statement st =
        cmd.Session().prepare(QStringLiteral("SELECT IDSezOfferta, IDSezione, Posizione, Crea FROM "
                                             "OFFERTA_SEZIONI WHERE IDSezOfferta > ? ORDER BY 1"));
    ASSERT_TRUE(st.bindAll({riga}));
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(st.next()) << n;
        EXPECT_EQ(st.toInt(1), riga + n);
        EXPECT_EQ(st.toInt(2), 27);
        EXPECT_EQ(st.toInt(3), s->Posizione - 1);
        EXPECT_EQ(st.toInt(4), 1);
    }
    const auto carica = [&](CRecuperatoreSect& r, int chiave) {
        db::Recordset rs;
        EXPECT_TRUE(rs.open(cmd.Session(),
                            QStringLiteral("SELECT * FROM SEZIONE_ACCESSORI WHERE IDOfferRighe = 77 AND "
                                           "IDSezOfferta > ? ORDER BY IDSezOfferta, IDSezAccessorio"),
                            {chiave}));
        return r.CaricaSerrande(rs, 0, chiave);
    };
    auto letta = sezione(SezRecuperatoreStatico);
    ASSERT_NE(valori(*letta), atteso);
    ASSERT_TRUE(carica(*letta, riga));
    EXPECT_EQ(valori(*letta), atteso);
    EXPECT_EQ(letta->GetSerranda(2)->IdSezione, 30); // the type in memory stays the recirculation damper's

    // Rows that are not the section's dampers (another unit row, none at
    // all): the dampers keep their defaults and the load goes on.
    ASSERT_TRUE(cmd.ExecuteSql(
        QStringLiteral("UPDATE OFFERTA_SEZIONI SET IDOfferRighe = 78 WHERE IDSezOfferta = ?"), {riga + 2}));
    auto altra = sezione(SezRecuperatoreStatico);
    const QString predefiniti = valori(*altra);
    EXPECT_TRUE(carica(*altra, riga));
    EXPECT_EQ(altra->GetSerranda(2)->GetValoreAccessorio(opzserr::Ricircolo), opzserr::RicircoloZincata);
    EXPECT_EQ(altra->GetSerranda(3)->GetValoreAccessorio(opzserr::ModelloSerranda), opzserr::Interna);
    auto nessuna = sezione(SezRecuperatoreStatico);
    EXPECT_TRUE(carica(*nessuna, riga + 100));
    EXPECT_EQ(valori(*nessuna), predefiniti);
}

TEST_F(RecuperatoreUnita, ModelListAndDamperCodesOfTheMachine) {
    auto s = sezione(SezRecuperatoreStatico);
    s->Valida = 1;
    // The demo catalogue has no [RECUPERATORI STD] rows for the machine: the
    // section is not valid; the damper codes come from [SERRANDE].
    s->LoadModelli(offer_.IDMacchina);
    EXPECT_TRUE(s->Modelli.empty());
    EXPECT_EQ(s->Valida, 0);
    const bool righe = !s->CodiciSerrande[0].isEmpty();
    if (righe) {
        EXPECT_TRUE(s->CodiciSerrande[2].startsWith(QStringLiteral("RR ")));
        EXPECT_TRUE(s->CodiciSerrande[5].startsWith(QStringLiteral("RW ")));
    }
    // A machine without a damper row: invalid, the message only outside the test database.
    auto r = sezione(SezRecuperatoreRotativo);
    r->Valida = 1;
    notes_->clear();
    r->LoadModelli(-12345);
    EXPECT_EQ(r->Valida, 0);
    EXPECT_FALSE(r->StatoDatabase);
    EXPECT_TRUE(notes_->texts().isEmpty());
    offer_.TestMode = false;
    r->LoadModelli(-12345);
    EXPECT_TRUE(notes_->texts().contains(QStringLiteral("Recuperator Damper: Info unavailable")));
    offer_.TestMode = true;
}

TEST_F(RecuperatoreUnita, ChartPointsOfBothSeasons) {
    auto s = sezione(SezRecuperatoreRotativo);
    s->Risultato.rTESTERNA = 11;
    s->Risultato.rURESTERNA = 40;
    s->Risultato.rTESTERNAR = 12.5;
    s->Risultato.rURESTERNAR = 41.5;
    s->RisultatoVerifica.rTESTERNA = 28;
    s->RisultatoVerifica.rURESTERNA = 55;
    struct Caso {
        int calcola, verifica, inverno;
        double ripresa1, ripresa2;
        size_t punti;
        double tUscita;
    };
    const Caso casi[] = {
        {0, 1, 1, 1000, 1000, 0, 0},    {1, 0, 1, 0, 0, 3, 12.5}, {1, 0, 1, 1000, 0, 4, 12.5},
        {1, 1, 1, 1000, 1000, 8, 12.5}, {1, 1, 1, 0, 0, 6, 12.5}, {1, 0, 0, 0, 0, 3, 28},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.calcola << c.verifica << c.inverno);
        offer_.CALCOLATRATTAMENTI = c.calcola;
        offer_.PORTINVRICIR = c.ripresa1;
        offer_.PORTESTRICIR = c.ripresa2;
        s->VERIFICA = c.verifica;
        s->CALCOLOINVERNO = c.inverno;
        s->CALCOLOESTATE = 1;
        offer_.PuntiLavoro.clear();
        s->SalvaStato();
        ASSERT_EQ(offer_.PuntiLavoro.size(), c.punti);
        if (!c.punti) continue;
        EXPECT_EQ(offer_.PuntiLavoro[0].label, QStringLiteral("E"));
        EXPECT_EQ(offer_.PuntiLavoro[1].label, QStringLiteral("R"));
        EXPECT_EQ(offer_.PuntiLavoro[2].temperature, c.tUscita);
        EXPECT_TRUE(offer_.PuntiLavoro[2].series);
        if (c.punti > 4) {
            EXPECT_FALSE(offer_.PuntiLavoro.back().series);
        }
    }
}

// The exchanger at the return split answers the unit's recovery value (print code 575).
TEST_F(RecuperatoreUnita, RecoveryValueAtTheReturnSplit) {
    auto proprio = std::make_unique<zantest::RecuperatoreProva>(SezRecuperatoreRotativo);
    zantest::RecuperatoreProva* s = proprio.get();
    ASSERT_TRUE(offer_.InsertSezione(2, std::move(proprio)));
    struct Caso {
        int pos;
        bool flag;
        double valore, atteso;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Caso casi[] = {
        {2, true, 12.75, 12.75}, {2, false, 12.75, 0}, {-1, true, 12.75, 0}, {1, true, 12.75, 0},
        {2, true, -4, 0},        {2, true, nan, 0},    {2, true, 0.5, 0.5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.pos << " " << c.flag << " " << c.valore);
        offer_.PosRipresa = c.pos;
        s->risultatoSelezione = c.valore;
        EXPECT_EQ(offer_.GetValoreRecuperoPosRipresa(c.flag, QString()), c.atteso);
    }
    offer_.PosRipresa = -1;
}

// The catalogue rows of the machine, each column into the field of its name.
TEST_F(RecuperatoreUnita, ModelRowsOfTheMachineKindAndMaker) {
    theCatalogoSezioni().Svuota();
    macchine_.close();
    {
        db::Database d;
        ASSERT_TRUE(d.open(path(QStringLiteral("macchine.mdb")), db::Access::ReadWrite));
        ASSERT_TRUE(d.execScript(
            QStringLiteral(
                "CREATE TABLE IF NOT EXISTS \"RECUPERATORI STD\" (\"IDMAcchina\" INTEGER, \"tipo\" INTEGER, "
                "\"Descrizione\" TEXT, \"codice\" TEXT, \"tiporec\" INTEGER, \"passoaletta\" INTEGER, "
                "\"altezza\" INTEGER, \"lunghezza\" INTEGER, \"Ricircolo\" INTEGER, \"BYPASS\" INTEGER, "
                "\"PORTATA\" INTEGER, \"COSTRUTTORE\" INTEGER, \"BYPASSTYPE\" INTEGER, \"BYPASSTYPE1\" "
                "INTEGER, "
                "\"BYPASSDIM\" INTEGER);"
                "DELETE FROM \"RECUPERATORI STD\";"
                "INSERT INTO \"RECUPERATORI STD\" (\"IDMAcchina\", \"tipo\", \"Descrizione\", \"codice\", "
                "\"tiporec\", \"passoaletta\", \"altezza\", \"lunghezza\", \"Ricircolo\", \"BYPASS\", "
                "\"PORTATA\", "
                "\"COSTRUTTORE\", \"BYPASSTYPE\", \"BYPASSTYPE1\", \"BYPASSDIM\") VALUES (%1, 1, 'PX 50 SC', "
                "'PX50', 10, 3, 1200, 1400, 0, "
                "1, 5000, 1, 2, "
                "3, 400), (%1, 1, 'PX 50 AZ', 'PX51', 4, 2, 1100, 1300, 1, 0, 4500, 1, 0, 0, 0), (%1, 1, "
                "'other maker', "
                "'HX', 4, 2, 1, 1, 0, 0, 1, 3, 0, 0, 0), (%1, 2, 'a wheel', 'W', 2, 1, 1, 1, 0, 0, 1, 1, 0, "
                "0, 0);")
                .arg(offer_.GetNumeroMacchina(99))))
            << d.lastError().message.toStdString();
    }
    ASSERT_TRUE(macchine_.open(path(QStringLiteral("macchine.mdb")), db::Access::ReadOnly));
    QString errore;
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &errore)) << errore.toStdString();
    auto s = sezione(SezRecuperatoreStatico);
    s->Valida = 1;
    s->ditta = 1;
    s->tipoRecuperatore = 1;
    s->LoadModelli(offer_.IDMacchina);
    ASSERT_EQ(s->Modelli.size(), 2u);
    const RecupModelInfo& m = s->Modelli[0];
    EXPECT_EQ(m.Descrizione, QStringLiteral("PX 50 SC"));
    EXPECT_EQ(m.codice, QStringLiteral("PX50"));
    EXPECT_EQ(m.tiporec, 10);
    EXPECT_EQ(m.passoaletta, 3);
    EXPECT_EQ(m.altezza, 1200);
    EXPECT_EQ(m.lunghezza, 1400);
    EXPECT_EQ(m.Ricircolo, 0);
    EXPECT_EQ(m.BYPASS, 1);
    EXPECT_EQ(m.PORTATA, 5000);
    EXPECT_EQ(m.COSTRUTTORE, 1);
    EXPECT_EQ(m.BYPASSTYPE, 2);
    EXPECT_EQ(m.BYPASSTYPE1, 3);
    EXPECT_EQ(m.BYPASSDIM, 400);
    EXPECT_EQ(s->Modelli[1].codice, QStringLiteral("PX51"));
    EXPECT_EQ(s->Valida, 1);
    // Another maker: its own row only; a maker without rows makes the section invalid.
    s->ditta = 3;
    s->LoadModelli(offer_.IDMacchina);
    ASSERT_EQ(s->Modelli.size(), 1u);
    EXPECT_EQ(s->Modelli[0].codice, QStringLiteral("HX"));
    s->ditta = 4;
    s->LoadModelli(offer_.IDMacchina);
    EXPECT_TRUE(s->Modelli.empty());
    EXPECT_EQ(s->Valida, 0);
}

// The recovery bank under the names of its owner, never doubling its items.
TEST_F(RecuperatoreUnita, FilterBankNames) {
    CFiltriACellaRec b;
    b.AltezzaBanco = 612;
    b.BaseBanco = 905;
    b.PortataBanco = 4000;
    EXPECT_EQ(b.AltezzaBancoRec, 612);
    EXPECT_EQ(b.LarghezzaBancoRec, 905);
    EXPECT_EQ(b.PortataRec, 4000);
    EXPECT_EQ(b.GetAltezzaPassaggio(), 712);
    EXPECT_EQ(b.GetLarghezzaPassaggio(), 1005);
    EXPECT_EQ(b.GetAltezzaUtileBanco(), 712);
    EXPECT_EQ(b.GetLarghezzaUtileBanco(), 905);
    b.Offerta = &offer_;
    b.CaricaAccessoriCatalogo();
    EXPECT_FALSE(b.IsDoppiaMandata());
}

} // namespace
