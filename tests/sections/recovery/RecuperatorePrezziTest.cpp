// The heat-recovery section's price items, component rows, price, weight
// and labour time over a table of damper, grille, joint and control cases.
#include "tests/sections/recovery/RecuperatoreFixture.h"

#include "platform/ui/Notifier.h"

#include <QTextStream>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class RecuperatorePrezzi : public zantest::RecuperatoreFixture {
protected:
    // The section with three sized dampers: damper 1 and 3 1000 x 510 (one
    // and two units), the recirculation damper 800 x 410.
    std::unique_ptr<zantest::RecuperatoreProva> conSerrande(int tipo) {
        auto s = sezione(tipo);
        serranda(s->GetSerranda(1), 1000, 510, 1);
        serranda(s->GetSerranda(2), 800, 410, 1);
        serranda(s->GetSerranda(3), 1000, 510, 2);
        return s;
    }
    // The rows FillDatiComponentiAccessori writes, as "col text" pieces.
    static QStringList righe(CRecuperatoreSect& s) {
        CCoreGrid g;
        if (!griglia(g)) return {QStringLiteral("no layout")};
        int indice = 1;
        s.FillDatiComponentiAccessori(&g, indice);
        QStringList out;
        for (int r = 1; r <= g.GetRowCount(); ++r) {
            QString riga;
            for (const int c : {3, 18, 26, 40}) {
                const QString t = g.GetValueRowCol(r, c);
                if (!t.isEmpty()) riga += QStringLiteral("|%1 %2").arg(c).arg(t);
            }
            out << riga;
        }
        out << QStringLiteral("index %1").arg(indice);
        return out;
    }
    static QString voci(const CRecuperatoreSect& s) {
        QString t;
        for (size_t i = 0; i < s.Prezzi.size(); ++i) {
            const priceInfo& p = s.Prezzi[i];
            t += QString::asprintf("  item %d ", int(i)) + p.codicePrezzo +
                 QString::asprintf(" price=%.4f qty=%.3f kg=%.2f bom=%d", euro(p.prezzoUnitario), p.quantita,
                                   p.pesoUnitario, int(p.linkDiBa)) +
                 QLatin1Char('\n');
        }
        for (const elemdistbase& e : s.DistintaBase)
            t += QStringLiteral("  element %1 qty=%2 %3\n")
                     .arg(e.descrizione)
                     .arg(e.quantita)
                     .arg(e.unitaMisura);
        return t;
    }
};

TEST_F(RecuperatorePrezzi, PriceItemsAndRowsDump) {
    struct Caso {
        const char* nome;
        int tipo;
        std::vector<std::pair<int, int>> o1, o2, o3;
    };
    const std::vector<Caso> casi = {
        {"plate, catalogue defaults", 22, {}, {}, {}},
        {"plate, same dampers and grilles, joints and controls on both",
         22,
         {{91, 242}, {92, 244}, {157, 405}},
         {{158, 407}},
         {{91, 242}, {92, 244}, {157, 405}}},
        {"plate, aluminium outdoor damper, exhaust joint only, no recirculation",
         22,
         {{94, 254}, {91, 242}},
         {{121, 316}},
         {{92, 244}, {91, 242}}},
        {"plate, no outdoor damper, internal exhaust damper, aluminium recirculation with its control",
         22,
         {{197, 541}},
         {{121, 315}, {158, 407}},
         {{197, 547}, {157, 405}}},
        {"rotary, joints on both, grille on the exhaust damper",
         23,
         {{92, 244}},
         {{121, 316}},
         {{92, 244}, {91, 242}}},
    };
    QString text;
    QTextStream out(&text);
    for (const Caso& c : casi) {
        auto s = conSerrande(c.tipo);
        opzioni(s->GetSerranda(1), c.o1);
        opzioni(s->GetSerranda(2), c.o2);
        opzioni(s->GetSerranda(3), c.o3);
        s->DistintaBase.clear();
        s->BuildPrezzi();
        out << c.nome << "\n" << voci(*s);
        for (int n = 1; n <= 3; ++n)
            out << QString::asprintf("  damper %d unit weight %.2f\n", n, s->GetSerranda(n)->PesoUnitario);
        for (const QString& r : righe(*s))
            out << "  row" << r << "\n";
    }
    out.flush();
    EXPECT_TRUE(zantest::matchesGolden(text.toUtf8(),
                                       QStringLiteral("tests/sections/recovery/golden/prezzi_recupero.txt")));
}

TEST_F(RecuperatorePrezzi, MergesDiscountsAndTheKindsItem) {
    // Damper 1 and 3 of one size and material: one item of both units.
    auto s = conSerrande(SezRecuperatoreStatico);
    s->BuildPrezzi();
    ASSERT_GE(s->Prezzi.size(), 3u);
    EXPECT_EQ(s->Prezzi[1].codicePrezzo, QStringLiteral("S1000x510"));
    EXPECT_EQ(s->Prezzi[1].quantita, 3);
    EXPECT_EQ(s->Voci.serranda[0], 1);
    EXPECT_EQ(s->Voci.serranda[2], 1);
    EXPECT_EQ(s->Prezzi[2].codicePrezzo, QStringLiteral("S800x410"));
    // The damper discount of the demo list (fifth column, 10 %).
    const COleCurrency listino = s->GetSerranda(1)->Offerta->FindPrezzoCodice(QStringLiteral("S1000x510"))
                                     ? s->Offerta->PrezzoCodice.prezzo
                                     : COleCurrency();
    EXPECT_NEAR(euro(s->Prezzi[1].prezzoUnitario), euro(listino) * 0.9, 1e-3);
    // Different materials: two items.
    ASSERT_TRUE(s->GetSerranda(3)->SetValoreAccessorio(opzserr::Materiale, opzserr::Alluminio));
    s->BuildPrezzi();
    EXPECT_EQ(s->Prezzi[1].quantita, 1);
    EXPECT_EQ(s->Prezzi[3].codicePrezzo, QStringLiteral("S1000x510AL"));
    EXPECT_EQ(s->Prezzi[3].quantita, 2);
    // The kind fills item 0 after the base.
    EXPECT_EQ(euro(s->Prezzi[0].prezzoUnitario), 1000);
    // Product line 2: one zero item only.
    SetLineaProdotto(2);
    s->CRecuperatoreSect::BuildPrezzi();
    ASSERT_EQ(s->Prezzi.size(), 1u);
    EXPECT_EQ(euro(s->Prezzi[0].prezzoUnitario), 0);
    SetLineaProdotto(1);
}

TEST_F(RecuperatorePrezzi, UnknownCodesEmptyDampersAndNoNumbersStayNeutral) {
    auto s = sezione(SezRecuperatoreStatico);
    // Dampers never sized: count 0, size 0 x 0, codes the list lacks.
    s->BuildPrezzi();
    for (const priceInfo& p : s->Prezzi) {
        EXPECT_TRUE(std::isfinite(p.quantita));
        EXPECT_TRUE(std::isfinite(p.pesoUnitario));
    }
    EXPECT_FALSE(righe(*s).isEmpty());
    // A size that is not a number.
    serranda(s->GetSerranda(1), std::numeric_limits<double>::quiet_NaN(), 510, 1);
    ASSERT_TRUE(s->GetSerranda(1)->SetValoreAccessorio(opzserr::Giunto, opzserr::GiuntoSi));
    s->BuildPrezzi();
    for (const priceInfo& p : s->Prezzi)
        EXPECT_TRUE(std::isfinite(p.quantita));
    // An unknown damper code makes the section's price invalid.
    serranda(s->GetSerranda(1), 1234, 567, 1);
    serranda(s->GetSerranda(2), 800, 410, 1);
    serranda(s->GetSerranda(3), 1000, 510, 1);
    s->ConFiltroRec = s->ConFiltroRecEsp = false;
    const COleCurrency p = s->CalcPrezzo(false);
    EXPECT_TRUE(p.IsFailedPrice() || p < COleCurrency());
}

TEST_F(RecuperatorePrezzi, PriceWeightAndLabourAddTheBanksAndDampers) {
    auto s = conSerrande(SezRecuperatoreStatico);
    s->ConFiltroRec = s->ConFiltroRecEsp = false;
    const COleCurrency senza = s->CalcPrezzo(false);
    ASSERT_TRUE(senza.IsValid());
    ASSERT_GT(euro(senza), 1000);
    EXPECT_EQ(s->Prezzo, senza);
    // The banks' option flag follows the section's option.
    EXPECT_FALSE(s->FiltroRec.OpzioneBanco);
    ASSERT_TRUE(s->SetValoreAccessorio(opzrec::OpzioneFiltriPiastre, opzrec::FiltriPiastreSi));
    s->CalcPrezzo(false);
    EXPECT_TRUE(s->FiltroRec.OpzioneBanco);
    EXPECT_TRUE(s->FiltroRecEsp.OpzioneBanco);
    // A fitted bank that cannot be priced stops the price, with the message.
    s->ConFiltroRec = true;
    s->FiltroRec.Valida = 1;
    s->FiltroRec.Offerta = nullptr;
    // Priced headless (the fixture's unit), the section shows no box of its own.
    notes_->clear();
    EXPECT_TRUE(s->CalcPrezzo(false).IsFailedPrice());
    EXPECT_FALSE(notes_->texts().contains(QStringLiteral("Invalid filter price on heat recovery")));
    // Priced in the window, the message says why.
    offer_.TestMode = false;
    notes_->clear();
    const COleCurrency rotto = s->CalcPrezzo(false);
    EXPECT_TRUE(rotto.IsFailedPrice());
    EXPECT_TRUE(notes_->texts().contains(QStringLiteral("Invalid filter price on heat recovery")));
    offer_.TestMode = true;
    s->FiltroRec.Offerta = &offer_;
    // The weight adds the fitted banks'.
    s->ConFiltroRec = false;
    const double peso = s->GetPesoItems();
    EXPECT_TRUE(std::isfinite(peso));
    // The labour time adds the dampers'; the minutes follow the hours.
    const double ore = s->GetPrezzoCodice();
    EXPECT_TRUE(std::isfinite(ore));
    EXPECT_DOUBLE_EQ(s->MinutiTotali, ore * 60);
}

} // namespace
