// The electric heater's section: its defaults, its stored row and the load
// rules, the machine change, the length, the formula variables, the value
// tokens and the price items.
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "foundation/util/Numbers.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/framework/KindRows.h"
#include "tests/sections/coils/HeaterUnit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

// Takes the heater through its life in an offer: built with defaults, saved, loaded, moved to
// another machine, then asked for length, formula values, texts and prices. The helpers save the
// offer, alter the stored row by SQL and load it into a fresh heater, so a test sees exactly what
// survives storage. The solver's results do not; a loaded heater is uncalculated until it is rated
// again, and its validity and price depend on that. The last tests rate it with the staged solver.
class Heater : public zantest::HeaterUnit {
protected:
    bool exec(const QString& sql, const QVariantList& params = {}) {
        db::Database db = offersDb();
        return db.exec(sql, params);
    }
    // Saving gives the section its key, which the other helpers use to find the row. A helper that
    // returns a value can only use EXPECT, since ASSERT needs a void function.
    int salva() {
        EXPECT_TRUE(offer_.SaveOfferta());
        return heater_->IdSezOfferta;
    }
    // Loads the way an offer does: the section gets its accessory rows as a recordset, while its
    // own row is found through the key. Offerta is set before the load, and the result of
    // LoadSezione is handed on so that failures can be tested.
    bool carica(CBatteriaElettricaSect& letta, int key) {
        db::Recordset rs;
        EXPECT_TRUE(
            rs.open(offersDb(),
                    QStringLiteral("SELECT IDAccessorio, IDValAccessorio, IDSezOfferta, QtyAccessorio "
                                   "FROM SEZIONE_ACCESSORI WHERE IDSezOfferta = ?"),
                    {key}));
        letta.Offerta = &offer_;
        return letta.LoadSezione(rs, 0, key);
    }
    // The stored row of the key, its columns 4 to 11 as text.
    QString riga(int key) {
        db::Database db = offersDb();
        db::Statement st =
            db.prepare(QStringLiteral("SELECT * FROM SEZIONE_BATTELETTRICA WHERE IDSEZOFFERTA = ?"));
        st.bind(1, key);
        // A text instead of an empty string, so that a comparison with a missing row fails with a
        // clear reason.
        if (!st.next()) return QStringLiteral("(no row)");
        QStringList out;
        // Columns count from 1. A null is spelled out as "null" and thus differs from a stored 0
        // or an empty text.
        for (int c = 4; c <= st.columnCount(); ++c)
            out << st.columnName(c) + QLatin1Char('=') +
                       (st.isNull(c) ? QStringLiteral("null") : st.toText(c));
        return out.join(QLatin1Char(' '));
    }
    // Values unlike the defaults, two of them with three decimals: 12.504 and -5.125 show the
    // rounding to two decimals that storage brings.
    void scelta(CBatteriaElettricaSect& h) {
        h.NumeroStadi = 2;
        h.PotenzaElettrica = 12.504;
        h.posCombo = 7;
        h.IdBatteria = 8;
        h.ConDistanziale = 1;
        h.TempIn = -5.125;
        h.LunghezzaDistanziale = 150;
        h.ConSezionatore = 1;
    }
};

} // namespace

TEST_F(Heater, TheFactoryMakesTheHeaterWithItsDefaults) {
    const CBatteriaElettricaSect nuova;
    EXPECT_EQ(nuova.IdSezione, SezBatteriaElettrica);
    EXPECT_EQ(nuova.Spessore, 150);
    EXPECT_EQ(nuova.NumeroStadi, 1);
    EXPECT_EQ(nuova.PotenzaElettrica, 0);
    EXPECT_EQ(nuova.Calcolata, 0);
    EXPECT_EQ(nuova.Tgin, 0);
    EXPECT_EQ(nuova.Tgout, 0);
    EXPECT_EQ(nuova.PercLarghezzaSimbolo, 60);
    EXPECT_EQ(nuova.NomeFileGriglia, QStringLiteral("BattElet.ogl"));
    EXPECT_EQ(nuova.IdDescrizione, 10240);
    EXPECT_EQ(nuova.GetNomeSezione(0), ::theTextTable.Text(10240));
    // -1, as number and as text, means that no isolator is chosen; the same state returns when a
    // search fails.
    EXPECT_EQ(nuova.Sezionatore.IdInverter, -1);
    EXPECT_EQ(nuova.Sezionatore.CodiceInverter, QStringLiteral("-1"));
    EXPECT_EQ(nuova.Sezionatore.FlagInverter, 1);
    EXPECT_EQ(nuova.ReturnNoValue(), -999.0);
    // A heater heats: the treatment chain counts it as a heating coil.
    EXPECT_TRUE(nuova.IsRiscaldamento());
    // The treatment chain's interface has to be reachable by a cast from the concrete heater.
    EXPECT_NE(dynamic_cast<const IBatteriaTrattamento*>(&nuova), nullptr);
}

TEST_F(Heater, TheRowIsWrittenAtEverySaveAndReadBack) {
    scelta(*heater_);
    ASSERT_EQ(heater_->Calcolata, 0) << "not calculated: the row is written all the same";
    const int key = salva();
    ASSERT_GT(key, 0);
    EXPECT_TRUE(zantest::matchesGolden(riga(key).toUtf8() + '\n',
                                       QStringLiteral("tests/sections/coils/golden/riga_resistenza.txt")));
    CBatteriaElettricaSect letta;
    // Set to 1 beforehand, so that the 0 below proves that loading clears it.
    letta.Calcolata = 1;
    ASSERT_TRUE(carica(letta, key));
    EXPECT_EQ(letta.NumeroStadi, 2);
    // 12.504 comes back as 12.50, and -5.125 below as -5.13: the half is rounded away from zero.
    EXPECT_DOUBLE_EQ(letta.PotenzaElettrica, 12.5);
    EXPECT_EQ(letta.posCombo, 7);
    EXPECT_EQ(letta.IdBatteria, 8);
    EXPECT_EQ(letta.ConDistanziale, 1);
    EXPECT_DOUBLE_EQ(letta.TempIn, -5.13);
    EXPECT_DOUBLE_EQ(letta.LunghezzaDistanziale, 150);
    EXPECT_EQ(letta.ConSezionatore, 1);
    EXPECT_EQ(letta.Calcolata, 0) << "the solver's results come back with the next calculation";
    EXPECT_EQ(letta.IdSezOfferta, key);
}

TEST_F(Heater, TheLoadRulesOfTheStoredColumns) {
    const int key = salva();
    // The stored values are variants so that a row can also bind a null. The length counts only
    // with a spacer above 0: then null or 0 becomes 100 mm, while without a spacer even a stored
    // 150 reads as 0.
    struct Caso {
        QVariant distanziale, lunghezza, tempin, sezionatore;
        int conDistanziale;
        double lunghezzaLetta, tempinLetta;
        int sezionatoreLetto;
    } casi[] = {
        {1, QVariant(), 20, 1, 1, 100, 20, 1},        // a spacer with no length: 100 mm
        {1, 0, 20, 0, 1, 100, 20, 0},                 // ... or a length of 0
        {0, 150, QVariant(), QVariant(), 0, 0, 0, 0}, // a length with no spacer: 0; nulls: 0
        {1, 50, -3, 1, 1, 50, -3, 1},
        {-2, 50, 0, 0, 0, 0, 0, 0}, // a negative spacer reads as none
        {QVariant(), 50, 0, 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(c.distanziale.toString(), c.lunghezza.toString()).toStdString());
        // One stored row is rewritten for every case, and each is read into a new heater, so
        // nothing of the case before can pass for a loaded value.
        ASSERT_TRUE(
            exec(QStringLiteral("UPDATE SEZIONE_BATTELETTRICA SET DISTANZIALE = ?, LENDISTANZIALE = ?, "
                                "TEMPIN = ?, SEZIONATORE = ? WHERE IDSEZOFFERTA = ?"),
                 {c.distanziale, c.lunghezza, c.tempin, c.sezionatore, key}));
        CBatteriaElettricaSect letta;
        ASSERT_TRUE(carica(letta, key));
        EXPECT_EQ(letta.ConDistanziale, c.conDistanziale);
        EXPECT_DOUBLE_EQ(letta.LunghezzaDistanziale, c.lunghezzaLetta);
        EXPECT_DOUBLE_EQ(letta.TempIn, c.tempinLetta);
        EXPECT_EQ(letta.ConSezionatore, c.sezionatoreLetto);
    }
}

TEST_F(Heater, AMissingOrUnreadableRowLeavesTheHeaterAsItWas) {
    const int key = salva();
    CBatteriaElettricaSect letta;
    // Gives the heater recognisable values, so that each failed load can be checked for leaving
    // them alone.
    scelta(letta);
    EXPECT_FALSE(carica(letta, key + 1000)) << "no row";
    EXPECT_EQ(letta.posCombo, 7);
    // Stages stored beyond 16 bits: the row does not read whole.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE SEZIONE_BATTELETTRICA SET nstadi = 70000, potenza = 3 WHERE "
                                    "IDSEZOFFERTA = ?"),
                     {key}));
    // 70000 exceeds 32767, the largest signed 16-bit number. The power of 3 in the same row is
    // readable, yet must not be taken: the row is accepted whole or not at all.
    EXPECT_FALSE(carica(letta, key));
    EXPECT_EQ(letta.NumeroStadi, 2);
    EXPECT_DOUBLE_EQ(letta.PotenzaElettrica, 12.504) << "nothing of a failed row is taken";
    // The table gone: the query fails, and so does the load.
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE SEZIONE_BATTELETTRICA")));
    // A failing query must report false just like a missing row, again without touching the
    // heater.
    EXPECT_FALSE(carica(letta, key));
    EXPECT_EQ(letta.posCombo, 7);
}

TEST_F(Heater, AMachineChangeClearsThePowerAndBindsTheLineTwoCatalogue) {
    heater_->PotenzaElettrica = 12;
    heater_->SetMacchina(offer_.IDMacchina);
    EXPECT_EQ(heater_->PotenzaElettrica, 12) << "the same machine";
    // Any machine number other than the offer's will do; SetMacchina acts only when the number
    // changes.
    const int altra = offer_.IDMacchina == 9 ? 13 : 9;
    heater_->SetMacchina(altra);
    EXPECT_EQ(heater_->PotenzaElettrica, 0);
    EXPECT_TRUE(heater_->BatterieStd.empty()) << "line 1 has no catalogue heaters";

    SetLineaProdotto(2);
    heater_->SetMacchina(offer_.IDMacchina);
    const size_t n = heater_->BatterieStd.size();
    ASSERT_EQ(n, 3u);
    EXPECT_EQ(heater_->BatterieStd[0].codice, QStringLiteral("JOV 050 BE09 P1"));
    EXPECT_DOUBLE_EQ(heater_->BatterieStd[0].potenza, 9);
    EXPECT_EQ(heater_->BatterieStd[2].IDMODELLO, 6);
    EXPECT_EQ(heater_->BatterieStd[2].spessore, 150);
    EXPECT_TRUE(heater_->Valida);
    // Again: the list holds the machine's rows once.
    heater_->SetMacchina(altra);
    // Two changes in a row: the list must be emptied before it is filled, or the count would grow
    // with every return.
    heater_->SetMacchina(offer_.IDMacchina);
    EXPECT_EQ(heater_->BatterieStd.size(), n);
    // A size without catalogue heaters leaves the heater invalid.
    offer_.NumeroMacchina = 77;
    // The offer's size number is already 77, but only a change of machine makes the heater look up
    // its catalogue again.
    heater_->SetMacchina(altra);
    EXPECT_TRUE(heater_->BatterieStd.empty());
    EXPECT_FALSE(heater_->Valida);
    SetLineaProdotto(1);
}

TEST_F(Heater, TheSpacerLengthensTheHeaterAndAnUncalculatedOneIsNotValid) {
    // Valida alone is not enough: IsValida also wants a calculated heater, and that is the only
    // thing changed before the second check.
    heater_->Valida = 1;
    EXPECT_FALSE(heater_->IsValida()) << "not calculated";
    EXPECT_TRUE(heater_->IsErroreCalcolo());
    heater_->Calcolata = 1;
    EXPECT_TRUE(heater_->IsValida());
    EXPECT_FALSE(heater_->IsErroreCalcolo());
    const int senza = heater_->GetLunghezza();
    // The length holds at least the depth plus 50 mm, 200 mm for the default depth of 150.
    EXPECT_GE(senza, heater_->Spessore + 50);
    heater_->ConDistanziale = 1;
    heater_->LunghezzaDistanziale = 100;
    EXPECT_EQ(heater_->GetLunghezza(), senza + 100);
    // The depth grows from 150 to 250, which adds 100 mm to the 100 mm of the spacer.
    heater_->Spessore = 250;
    EXPECT_EQ(heater_->GetLunghezza(), senza + 200);
    offer_.LunghezzeCustom = true;
    // While the offer allows custom lengths, this one replaces the computed sum, spacer and depth
    // included.
    heater_->LunghezzaCustom = 777;
    EXPECT_EQ(heater_->GetLunghezza(), 777);
    offer_.LunghezzeCustom = false;
}

TEST_F(Heater, FormulaVariables) {
    heater_->NumeroStadi = 3;
    heater_->PotenzaElettrica = 24.5;
    // Any value other than 0 will do as a switch: the formula variable must give 1, not the stored
    // 4.
    heater_->ConSezionatore = 4;
    heater_->Sezionatore.IdInverter = 203;
    heater_->Sezionatore.KwInverter = 22;
    struct Caso {
        const char* nome;
        double valore;
    } casi[] = {{"nstadi", 3},          {"CONSEZIONATORE", 1}, {"KwBatt", 24.5},
                {"IDSEZIONATORE", 203}, {"KWSEZIONATORE", 22}, {"POTP", 0}};
    for (const Caso& c : casi)
        EXPECT_DOUBLE_EQ(heater_->GetVariabile(QString::fromLatin1(c.nome)), c.valore) << c.nome;
    EXPECT_DOUBLE_EQ(heater_->GetVariabile(QStringLiteral("NRANGHI")), heater_->Ranghi) << "the coil base's";

    // POTP: the line-2 catalogue heater of IdBatteria, by its code.
    SetLineaProdotto(2);
    // The last figure of each entry is the id that IdBatteria is matched with. "X P2 P1" contains
    // both marks and gives 1, so P1 goes before P2; "X" has no mark and gives 0, as do ids that
    // are not in the list.
    heater_->BatterieStd = {{0, 0, 9, 1, QStringLiteral("X P2 P1"), 150, 9, 4},
                            {0, 0, 12, 2, QStringLiteral("X P2"), 150, 9, 5},
                            {0, 0, 18, 2, QStringLiteral("X"), 150, 9, 6}};
    const std::pair<int, double> potp[] = {{4, 1}, {5, 2}, {6, 0}, {99, 0}, {-1, 0}};
    for (const auto& [id, valore] : potp) {
        heater_->IdBatteria = id;
        EXPECT_DOUBLE_EQ(heater_->GetVariabile(QStringLiteral("POTP")), valore) << id;
    }
    SetLineaProdotto(1);
    heater_->IdBatteria = 4;
    EXPECT_DOUBLE_EQ(heater_->GetVariabile(QStringLiteral("POTP")), 0) << "line 1";
}

TEST_F(Heater, ValueTokensAndTheShortDescription) {
    heater_->NumeroStadi = 2;
    heater_->PotenzaElettrica = 12.345;
    heater_->Tgin = -5;
    heater_->Tgout = 2.14;
    heater_->TempIn = -5;
    heater_->TempOut = 2.14;
    heater_->ConDistanziale = 1;
    heater_->ConSezionatore = 1;
    heater_->Sezionatore.IdDescrInverter = 40151;
    // The text starts as "x", so an empty result shows that the token really cleared it and did
    // not just leave it alone.
    const auto token = [this](int id) {
        QString out = QStringLiteral("x");
        heater_->GetDescrizioneTecnica(id, QString(), out);
        return out;
    };
    EXPECT_EQ(token(2), QStringLiteral("2"));
    EXPECT_EQ(token(3), QStringLiteral("-5.00"));
    EXPECT_EQ(token(4), QString());
    EXPECT_EQ(token(5), QStringLiteral("12.35"));
    EXPECT_EQ(token(6), QStringLiteral("2.14"));
    EXPECT_EQ(token(7), ::thePrintTextTable.Text(100590));
    EXPECT_EQ(token(8), QStringLiteral("trifase 400 V. 50 Hz"));
    EXPECT_EQ(token(9), ::thePrintTextTable.Text(47820));
    EXPECT_EQ(token(10), QStringLiteral("-5.00 / 2.14"));
    QString sezionatore = ::thePrintTextTable.Text(40151);
    // The stored text holds a placeholder, (V1), that the token has to replace with 1.
    sezionatore.replace(QStringLiteral("(V1)"), QStringLiteral("1"));
    EXPECT_EQ(token(11), sezionatore);
    EXPECT_EQ(token(13), QString());
    // Token 12 is a whole number whatever the dimension.
    const QString q = token(12);
    bool intero = false;
    q.toInt(&intero);
    EXPECT_TRUE(intero) << q.toStdString();
    // Only the two switches change. The isolator's description number is still there and must not
    // be printed for a heater without one.
    heater_->ConDistanziale = 0;
    heater_->ConSezionatore = 0;
    EXPECT_EQ(token(9), QString());
    EXPECT_EQ(token(11), QString());

    QStringList righe;
    heater_->GetDescrizioneBreve(righe);
    ASSERT_EQ(righe.size(), 1);
    EXPECT_EQ(righe[0], ::thePrintTextTable.Text(102350) + QStringLiteral(" KW 12.35 N° 2 ") +
                            ::thePrintTextTable.Text(102360));
}

TEST_F(Heater, ThePriceItemsAreTheSolversPriceAndTheFrame) {
    heater_->PrezzoBatteria = 812.4;
    heater_->PesoBatteria = 21.4;
    heater_->SiglaResistenza = QStringLiteral(" 940X 600X160  12.0KW 2S");
    // Emptied first, so that the parts counted below come from BuildPrezzi alone.
    heater_->DistintaBase.clear();
    // Not rated since it was loaded or changed: no price of 0 or of an old
    // answer, but an unknown one that says why.
    heater_->Calcolata = 0;
    heater_->BuildPrezzi();
    // The heater's item is still listed when its price is unknown, next to the frame's. Only the
    // parts list gets no entry.
    ASSERT_EQ(heater_->Prezzi.size(), 2u);
    EXPECT_EQ(heater_->Prezzi[0].prezzoUnitario, priceInfo::PrezzoSconosciuto());
    EXPECT_FALSE(heater_->Prezzi[0].testo.isEmpty());
    EXPECT_TRUE(heater_->DistintaBase.empty());

    heater_->Calcolata = 1;
    // Built again on the same heater: the two items are replaced, not added to the earlier ones.
    heater_->BuildPrezzi();
    ASSERT_EQ(heater_->Prezzi.size(), 2u);
    EXPECT_EQ(heater_->Prezzi[0].prezzoUnitario, DoubleToCurrency(812.4));
    EXPECT_DOUBLE_EQ(heater_->Prezzi[0].pesoUnitario, 21.4);
    EXPECT_DOUBLE_EQ(heater_->Prezzi[0].quantita, 1);
    ASSERT_EQ(heater_->DistintaBase.size(), 1u);
    // The text is made of a fixed head, the solver's label and a fixed tail; the double blank
    // after BATEL comes from the label's own leading one.
    const elemdistbase& e = heater_->DistintaBase[0];
    EXPECT_EQ(e.tipoPrezzo, 105);
    EXPECT_EQ(e.descrizione,
              QStringLiteral(
                  "BATEL  940X 600X160  12.0KW 2S;400/50/3 TIPO3;CON TESTA SICUREZZA AUTOMATICA+MANUALE"));
    EXPECT_DOUBLE_EQ(e.quantita, heater_->NBatt);
    EXPECT_DOUBLE_EQ(e.pesoUnitario, 21.4);
    // The frame has a price of its own that does not come from the solver.
    EXPECT_FALSE(heater_->Prezzi[1].prezzoUnitario.IsFailedPrice());

    SetLineaProdotto(2);
    heater_->BuildPrezzi();
    EXPECT_TRUE(heater_->Prezzi.empty()) << "line 2 prices no items";
    SetLineaProdotto(1);
}

TEST_F(Heater, SetPrezzoGivesThePriceAndDropsTheLink) {
    priceInfo p;
    // Start values that SetPrezzo has to change: a quantity of 0 becomes 1, the link is cut to -1
    // and short18 goes back to 0.
    p.quantita = 0;
    p.linkDiBa = 4;
    p.short18 = 2;
    // The second number counts ten-thousandths, so this is 12.50.
    p.SetPrezzo(COleCurrency(12, 5000));
    EXPECT_EQ(p.prezzoUnitario, COleCurrency(12, 5000));
    EXPECT_EQ(p.quantita, 1);
    EXPECT_EQ(p.linkDiBa, -1);
    EXPECT_EQ(p.short18, 0);
    p.quantita = 3;
    // The price item is returned, so calls can be chained; only a quantity of 0 is raised to 1.
    EXPECT_EQ(p.SetPrezzo(COleCurrency(1, 0)).quantita, 3) << "a quantity is kept";
}

TEST_F(Heater, WithoutItsPageTheHeaterIsRatedByTheSolverAndNeverAsAWaterCoil) {
    // A unit priced or loaded without the heater's page: the staged solver
    // of the program folder rates it; the coil component's water-coil
    // design never touches it.
    pronta(*heater_);
    // Kept for comparison: had the water-coil design run over the heater, this field could no
    // longer be relied on to be the same.
    const short tipoPotenza = heater_->TipoPotenza;
    CalcolaBatterieDellUnita(offer_);
    EXPECT_EQ(heater_->Calcolata, 1);
    EXPECT_EQ(heater_->TipoPotenza, tipoPotenza);
    EXPECT_DOUBLE_EQ(heater_->PotenzaElettrica, 12);
    EXPECT_EQ(heater_->Base1, 940);
    EXPECT_EQ(heater_->Alt1, 600);
    EXPECT_GT(heater_->Ranghi, 0);
    EXPECT_GT(heater_->PrezzoBatteria, 0);
    QString why;
    EXPECT_TRUE(RicalcolaBatteriaCaricata(*heater_, &why)) << why.toStdString();

    // A new heater takes the catalogue heater of the face nearest a 10 K rise.
    heater_->PotenzaElettrica = 0;
    // Power and rating both go, as in a heater just added. Recalculation is refused then, because
    // there is no power to ask the solver for; choosing one is left to SelezioneDemoBatteria
    // below.
    heater_->Calcolata = 0;
    EXPECT_FALSE(RicalcolaBatteriaCaricata(*heater_, &why)) << "a heater without power is not recalculated";
    std::vector<VocePotenzaElettrica> voci;
    ASSERT_TRUE(VociPotenzaElettrica(offer_, voci));
    // With a single entry the search for the nearest one would prove nothing.
    ASSERT_GE(voci.size(), 2u);
    ASSERT_TRUE(SelezioneDemoBatteria(*heater_, &why)) << why.toStdString();
    const double salto = SaltoVerifica(heater_->PotenzaElettrica, heater_->PortataAria);
    // No entry of the list may lie nearer to 10 K than the chosen one. At 5000 m3/h and 1.2 kg/m3
    // a 10 K rise takes about 16.7 kW. The 1e-9 absorbs rounding when the chosen entry is compared
    // with itself.
    for (const VocePotenzaElettrica& v : voci)
        EXPECT_LE(std::abs(salto - 10), std::abs(SaltoVerifica(v.kw, heater_->PortataAria) - 10) + 1e-9);
    EXPECT_EQ(heater_->Calcolata, 1);

    // No solver in the program folder: not rated, its price unknown with
    // the reason, and no message box.
    const QString programma = theCartellaProgramma();
    // theCartellaProgramma gives access to the shared setting itself. It is pointed at the
    // fixture's folder, which holds no solver, and put back right after the one call that needs
    // it; EXPECT doesn't leave the test, so the way back is always reached.
    theCartellaProgramma() = cartella();
    heater_->Calcolata = 0;
    EXPECT_FALSE(RicalcolaBatteriaCaricata(*heater_, &why));
    theCartellaProgramma() = programma;
    EXPECT_EQ(heater_->Calcolata, 0);
    // The failed rating left its reason with the heater, and the price item must pass it on as
    // text.
    heater_->BuildPrezzi();
    ASSERT_FALSE(heater_->Prezzi.empty());
    EXPECT_EQ(heater_->Prezzi[0].prezzoUnitario, priceInfo::PrezzoSconosciuto());
    EXPECT_TRUE(heater_->Prezzi[0].testo.contains(::theTextTable.Text(30132).trimmed()))
        << heater_->Prezzi[0].testo.toStdString();
}

TEST_F(Heater, AReopenedUnitHasItsHeaterRatedAgain) {
    // The solver's answer is not stored: the reopened heater is rated again
    // on its stored power, stages and inlet (not on the treatment chain's,
    // which the page's treatment command alone takes), valid, with its
    // price and depth.
    offer_.SetCondizioniProgettoDefault();
    offer_.CalcTrattamenti();
    // Comes after the treatment chain, so the heater has its typed inlet of 10 degC and not the
    // chain's when it is rated and saved.
    pronta(*heater_);
    CalcolaBatterieDellUnita(offer_);
    ASSERT_EQ(heater_->Calcolata, 1);
    // Both derive from the solver's answer and are not stored, so finding them again after loading
    // shows that the heater was rated anew.
    const QString sigla = heater_->SiglaResistenza;
    const int lunghezza = heater_->GetLunghezza();
    ASSERT_TRUE(offer_.SaveOfferta());

    COffer letta;
    letta.SetDatabases(&offerte_, nullptr, nullptr);
    letta.TestMode = true;
    // The offer first, then its sections. No calculation is called for here: the rating has to
    // happen within the load.
    ASSERT_TRUE(letta.LoadOfferta(offer_.IDOffer, -1, true));
    ASSERT_TRUE(letta.LoadSezioniRiga());
    CBatteriaElettricaSect* h = nullptr;
    // The sections are of many kinds, and the cast picks out the heater. The pointer belongs to
    // the loaded offer and is valid only as long as that exists.
    for (CBaseSect* s : letta.ListaSezioni)
        if (auto* e = dynamic_cast<CBatteriaElettricaSect*>(s)) h = e;
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Calcolata, 1);
    EXPECT_DOUBLE_EQ(h->TempIn, 10);
    EXPECT_TRUE(h->IsValida());
    EXPECT_EQ(h->SiglaResistenza, sigla);
    EXPECT_EQ(h->GetLunghezza(), lunghezza);
    EXPECT_GT(h->PrezzoBatteria, 0);
}
