// The option grid's rules on a small catalogue (tests/sections/framework/
// fixtures/griglia-catalogo.sql): rows, locks and their owners, writing the
// rows back into the section, the three looks, the scale of the sizes.
#include "sections/framework/SectionGrid.h"

#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/framework/GridCatalogueFixture.h"

#include <gmock/gmock.h>
#include <tuple>

using namespace zan;

namespace {

class Target : public CMessageTarget {
public:
    LResult OnMessage(unsigned code, WParam w, LParam l) override {
        got.push_back({code, int(w), int(l)});
        return 1;
    }
    std::vector<std::tuple<unsigned, int, int>> got;
};

class Sezione : public CBaseSect {
public:
    void UpdateImmagine(int option, int value) override { immagini.push_back({option, value}); }
    std::vector<std::pair<int, int>> immagini;
};

class SectionGridTest : public zantest::GridCatalogueFixture {
protected:
    void SetUp() override {
        GridCatalogueFixture::SetUp();
        if (HasFatalFailure()) return;
        load(40);
    }

    void load(int type) {
        sezione_ = std::make_unique<Sezione>();
        sezione_->IdSezione = type;
        sezione_->NomeSezione = QStringLiteral("Type %1").arg(type);
        grid_ = grid::GridParam();
        model_ = std::make_unique<CSectionGridModel>(grid_);
        model_->section = sezione_.get();
        model_->parent = &target_;
        model_->Imposta(400, 1.0);
    }
    int row(int option) const { return model_->TrovaRiga(option); }
    QString col(int option, int c) const { return model_->GetTestoCella(row(option), c); }

    std::unique_ptr<Sezione> sezione_;
    grid::GridParam grid_;
    std::unique_ptr<CSectionGridModel> model_;
    Target target_;
};

} // namespace

// One row per option in catalogue order: the chosen value, option id, kind,
// lock, VAL1 of the default (whole), unused, owner; hidden values are not
// listed; a hidden option still has its row.
TEST_F(SectionGridTest, RowsComeFromTheCatalogueOfTheType) {
    EXPECT_TRUE(model_->loaded);
    EXPECT_EQ(grid_.value(0, 1), QStringLiteral("Type 40"));
    EXPECT_EQ(model_->Dump(), QStringLiteral("901 | 900 | 0 | 0 | 7 |  | 0\n"
                                             "911 | 910 | 0 | 0 | 0 |  | 0\n"
                                             "921 | 920 | 0 | 0 | 0 |  | 0\n"
                                             "931 | 930 | 1 | 0 | 0 |  | 0\n"
                                             "941 | 940 | 0 | 0 | 0 |  | 0\n"
                                             "951 | 950 | 0 | 0 | 0 |  | 0\n"
                                             "961 | 960 | 0 | 1 | 0 |  | 0  (hidden)\n"));
    const grid::CellStyle list = grid_.style(row(900), 1);
    EXPECT_EQ(list.control, grid::kControlTabbedDropList);
    EXPECT_EQ(list.choiceList,
              QStringLiteral(" \t901\n \t902\n \t904\n"));     // 903 is hidden (no texts: blanks)
    EXPECT_EQ(grid_.style(row(950), 1).choiceList, QString()); // only hidden values
    const grid::CellStyle box = grid_.style(row(930), 1);
    EXPECT_EQ(box.control, grid::kControlCheckBox);
    EXPECT_EQ(box.checkedValue, QStringLiteral("932"));
    EXPECT_EQ(box.uncheckedValue, QStringLiteral("931"));
    // A fresh section gets its maps from the catalogue, each option at its default.
    EXPECT_EQ(sezione_->GetValoreAccessorio(900), 901);
    EXPECT_EQ(sezione_->ValoriAccessori.value(902).testo2, QStringLiteral("910;920;0;930"));
}

// The grid shows the section's maps as they stand and keeps loaded choices.
TEST_F(SectionGridTest, LoadedChoicesAreShownAndKept) {
    sezione_->SetValoreAccessorio(910, 912);
    sezione_->Accessori[920].valore = 922;
    model_->LoadAccessori(false);
    EXPECT_EQ(col(910, 1), QStringLiteral("912"));
    EXPECT_EQ(col(920, 1), QStringLiteral("922"));
    EXPECT_EQ(sezione_->GetValoreAccessorio(910), 912);
    model_->LoadAccessori(true);
    EXPECT_EQ(sezione_->GetValoreAccessorio(920), 922);

    sezione_->Accessori[900].valore = 904;
    model_->UpdateValoriAccessori();
    EXPECT_EQ(col(900, 1), QStringLiteral("904"));
    // Writing the rows back applies their locks too: 912 locks 920 at its default.
    EXPECT_EQ(model_->ApplicaRighe(), 7);
    EXPECT_EQ(sezione_->GetValoreAccessorio(900), 904);
    EXPECT_EQ(sezione_->GetValoreAccessorio(920), 921);
    EXPECT_EQ(col(920, 7), QStringLiteral("910"));
}

// A page that shows the options of another type (loaded under that type)
// adds the options the section's maps lack, with their values, and keeps
// what the maps hold: the rows then apply with the values' price codes and
// the options at their defaults look so.
TEST_F(SectionGridTest, OptionsOfAnotherTypeJoinTheMaps) {
    sezione_ = std::make_unique<Sezione>();
    sezione_->IdSezione = 42;
    ASSERT_TRUE(sezione_->CaricaAccessoriCatalogo());
    sezione_->SetValoreAccessorio(910, 912);
    ASSERT_FALSE(sezione_->Accessori.contains(900));
    grid_ = grid::GridParam();
    model_ = std::make_unique<CSectionGridModel>(grid_);
    model_->section = sezione_.get();
    sezione_->IdSezione = 40;
    model_->Imposta(400, 1.0);
    sezione_->IdSezione = 42;
    EXPECT_EQ(grid_.rowCount(), 7);
    EXPECT_EQ(col(910, 1), QStringLiteral("912"));
    EXPECT_EQ(sezione_->GetValoreAccessorio(910), 912);
    EXPECT_EQ(sezione_->GetValoreAccessorio(900), 901);
    EXPECT_EQ(model_->StileRiga(row(930)), CSectionGridModel::Stile::Default);
    model_->SetValoreAccessorio(900, 902);
    EXPECT_EQ(sezione_->Accessori.value(900).prezzo, QStringLiteral("P902"));
    EXPECT_EQ(sezione_->Accessori.value(900).minuti, 12);
    EXPECT_EQ(sezione_->ValoriAccessori.value(902).testo2, QStringLiteral("910;920;0;930"));
}

// Writing the rows back keeps what the model set in the section since the
// grid read it (a row the user left alone takes the section's value) and
// what the user put in a row.
TEST_F(SectionGridTest, WritingBackKeepsWhatTheModelSetSince) {
    sezione_->SetValoreAccessorio(920, 922);
    sezione_->SetValoreAccessorio(940, 942);            // an option without a default
    grid_.SetValue(row(930), 1, QStringLiteral("932")); // the user's, not applied yet
    EXPECT_EQ(model_->ApplicaRighe(), 7);
    EXPECT_EQ(sezione_->GetValoreAccessorio(920), 922);
    EXPECT_EQ(sezione_->GetValoreAccessorio(940), 942);
    EXPECT_EQ(sezione_->GetValoreAccessorio(930), 932);
    EXPECT_EQ(col(920, 1), QStringLiteral("922")) << "the grid shows the section's value";
    // The value the grid now shows is the one it agrees on: the user's next
    // change of that row is written.
    grid_.SetValue(row(920), 1, QStringLiteral("921"));
    model_->ApplicaRighe();
    EXPECT_EQ(sezione_->GetValoreAccessorio(920), 921);
}

// Applying a row sets the chosen value and copies the value's price code,
// minutes and VAL1; a non-numeric cell reads 0; an unknown value leaves the
// copies at their defaults.
TEST_F(SectionGridTest, ApplicaRigaWritesTheValueAndItsCopies) {
    EXPECT_EQ(model_->SetValoreAccessorio(900, 902), 0);
    const CAccessorioInfo a = sezione_->Accessori.value(900);
    EXPECT_EQ(a.valore, 902);
    EXPECT_EQ(a.prezzo, QStringLiteral("P902"));
    EXPECT_EQ(a.minuti, 12);
    EXPECT_EQ(a.valoreExtra, 3);

    grid_.SetValue(row(940), 1, QStringLiteral("abc"));
    EXPECT_EQ(model_->GetValoreCella(row(940), 1), 0);
    model_->ApplicaRiga(row(940), false);
    EXPECT_EQ(sezione_->GetValoreAccessorio(940), 0);
    EXPECT_EQ(sezione_->Accessori.value(940).prezzo, QString());
    EXPECT_TRUE(sezione_->immagini.empty()); // notify false
    model_->ApplicaRiga(row(940), true);
    EXPECT_EQ(sezione_->immagini, (std::vector<std::pair<int, int>>{{940, 0}}));
}

// A value locks the options of its DISABILITA list up to the first 0 and
// frees those of its ABILITA list; a locked row takes its default and keeps
// its first owner; only that owner (or nobody) frees it. SetValoreAccessorio
// ignores the lock.
TEST_F(SectionGridTest, LocksKeepTheirFirstOwner) {
    struct Step {
        const char* what;
        std::function<void(CSectionGridModel&)> act;
        const char* lock910; // lock, owner
        const char* lock920;
        const char* lock930;
    };
    const std::vector<Step> steps = {
        {"902 locks 910 and 920, stops at 0", [](auto& m) { m.SetValoreAccessorio(900, 902); }, "1/900",
         "1/900", "0/0"},
        {"SetValoreAccessorio ignores the lock; 912 locks 920 again",
         [](auto& m) { m.SetValoreAccessorio(910, 912); }, "1/900", "1/900", "0/0"},
        {"910 cannot free what 900 locked", [](auto& m) { m.SbloccaAccessorio(920, 910); }, "1/900", "1/900",
         "0/0"},
        {"nor a third option", [](auto& m) { m.SbloccaAccessorio(920, 999); }, "1/900", "1/900", "0/0"},
        {"904 frees 910 only; 'x' locks nothing", [](auto& m) { m.SetValoreAccessorio(900, 904); }, "0/0",
         "1/900", "0/0"},
        {"903 frees 920", [](auto& m) { m.SetValoreAccessorio(900, 903); }, "0/0", "0/0", "0/0"},
        {"a free row locked by 912 belongs to 910", [](auto& m) { m.SetValoreAccessorio(910, 912); }, "0/0",
         "1/910", "0/0"},
        {"ids without a row are ignored",
         [](auto& m) {
             m.BloccaAccessorio(12345, 900);
             m.SbloccaAccessorio(12345, 900);
         },
         "0/0", "1/910", "0/0"},
    };
    auto lock = [this](int option) -> QString { return col(option, 4) + "/" + col(option, 7); };
    for (const Step& s : steps) {
        s.act(*model_);
        EXPECT_EQ(lock(910), s.lock910) << s.what;
        EXPECT_EQ(lock(920), s.lock920) << s.what;
        EXPECT_EQ(lock(930), s.lock930) << s.what;
    }
    // The locked row was set back to its default when 902 locked it; the
    // later SetValoreAccessorio(910, 912) was applied despite the lock.
    EXPECT_EQ(sezione_->GetValoreAccessorio(910), 912);
    EXPECT_EQ(sezione_->GetValoreAccessorio(920), 921);
    EXPECT_EQ(model_->SetValoreAccessorio(12345, 1), 7);
}

// Two defaults that lock each other are applied once each, not for ever.
TEST_F(SectionGridTest, ValuesThatLockEachOtherStop) {
    load(41);
    EXPECT_EQ(model_->ApplicaRighe(), 2);
    EXPECT_EQ(QString(col(970, 4) + col(970, 7)), QStringLiteral("1980"));
    EXPECT_EQ(QString(col(980, 4) + col(980, 7)), QStringLiteral("1970"));
}

// The looks: locked grey italic read-only; at the default and not printed
// always black; anything else dark red bold; nothing before the rows load.
TEST_F(SectionGridTest, TheThreeLooks) {
    model_->SetValoreAccessorio(900, 902); // locks 910, 920
    using S = CSectionGridModel::Stile;
    for (auto [option, look] : {std::pair{900, S::Cambiata},
                                {910, S::Bloccata},
                                {920, S::Bloccata},
                                {930, S::Default},
                                {960, S::Bloccata}})
        EXPECT_EQ(model_->StileRiga(row(option)), look) << option;
    model_->SetValoreAccessorio(900, 903);
    EXPECT_EQ(model_->StileRiga(row(920)), S::Cambiata) << "printed always";
    EXPECT_EQ(model_->StileRiga(row(910)), S::Default);

    auto look = [this](int option) {
        grid::CellStyle s;
        model_->StileCella(row(option), 1, s);
        return std::tuple{s.textColor.value_or(Qt::transparent), s.italic.value_or(false),
                          s.fontWeight.value_or(0), s.readOnly.value_or(false)};
    };
    EXPECT_EQ(look(960), std::tuple(QColor(192, 192, 192), true, 400, true));
    EXPECT_EQ(look(910), std::tuple(QColor(0, 0, 0), false, 400, false));
    EXPECT_EQ(look(900), std::tuple(QColor(128, 0, 0), false, 700, false));
    model_->loaded = false;
    EXPECT_EQ(look(900), std::tuple(QColor(Qt::transparent), false, 0, false));
}

// The user's choice applies the row with the picture update and reports
// 1030 (row, column) to the parent; a check box only on a kind-1 row.
TEST_F(SectionGridTest, UserChangesAreReportedToTheParent) {
    grid_.SetValue(row(930), 1, QStringLiteral("932"));
    model_->OnCheckCambiato(row(930), 1);
    grid_.SetValue(row(910), 1, QStringLiteral("912"));
    model_->OnSceltaLista(row(910), 1);
    model_->OnCheckCambiato(row(900), 1); // not a check box
    EXPECT_EQ(target_.got, (std::vector<std::tuple<unsigned, int, int>>{{1030, 4, 1}, {1030, 2, 1}}));
    EXPECT_EQ(sezione_->immagini, (std::vector<std::pair<int, int>>{{930, 932}, {910, 912}}));
    EXPECT_EQ(sezione_->GetValoreAccessorio(930), 932);
}

// A type without options has no rows; loading is off while loadEnabled is false.
TEST_F(SectionGridTest, NoOptionsNoRowsAndDisabledLoad) {
    load(39);
    EXPECT_EQ(grid_.rowCount(), 0);
    load(40);
    model_->loadEnabled = false;
    sezione_->Accessori.clear();
    model_->LoadAccessori(false);
    EXPECT_TRUE(sezione_->Accessori.isEmpty());
}

// f = pixels per inch / 110, exactly 1 at 96; rows 20 and 40 x f, truncated.
TEST(SectionGridScale, RowHeightsFollowTheScreen) {
    for (auto [dpi, f, row, caption, width] :
         {std::tuple{96, 1.0, 20, 40, 400}, std::tuple{100, 100 / 110.0, 18, 36, 363},
          std::tuple{110, 1.0, 20, 40, 400}, std::tuple{120, 120 / 110.0, 21, 43, 436},
          std::tuple{144, 144 / 110.0, 26, 52, 523}}) {
        EXPECT_DOUBLE_EQ(grid::ScaleFactor(dpi), f) << dpi;
        grid::GridParam g;
        CSectionGridModel m(g);
        m.Imposta(400, grid::ScaleFactor(dpi));
        EXPECT_EQ(g.rowHeight(0), caption) << dpi;
        EXPECT_EQ(g.defaultRowHeight(), row) << dpi;
        EXPECT_EQ(g.colWidth(1), width) << dpi;
    }
}
