// The filter-bank page and sheet: the bank's area and sizes, the strips'
// edits and buttons, the passage check, page OK with its counts and the
// second stage, "Reset Banco", "Banco STD", the sheet's Cancel, and the
// cell listing with turned cells.
#include "production/BancoFiltri.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

RigaCatalogoFiltro cella(int id, int tipo, int eff, int dimA, int dimB, int dimC = 48) {
    RigaCatalogoFiltro r;
    r.IdFiltro = id;
    r.Tipo = tipo;
    r.Efficienza = eff;
    r.DimA = dimA;
    r.DimB = dimB;
    r.DimC = dimC;
    r.Limite = 1000;
    r.PesoFiltro = 1.5;
    r.CodicePrezzo = QStringLiteral("C%1").arg(id);
    r.NomeBlocco = QStringLiteral("F_%1X%2X%3").arg(dimB).arg(dimA).arg(dimC);
    return r;
}

// Bag cells of type 3, efficiency 3: 592x592, 287 high x 592 wide, 592
// high x 287 wide, 287x287; and the second stage's 98 mm cells.
class Catalogo {
public:
    Catalogo() {
        auto c = std::make_shared<CatalogoFiltri>();
        c->filtri = {cella(1, 3, 3, 287, 287),       cella(2, 3, 3, 287, 592),
                     cella(3, 3, 3, 592, 287),       cella(4, 3, 3, 592, 592),
                     cella(20, 12, 6, 287, 592, 98), cella(21, 12, 6, 592, 592, 98)};
        ImpostaCatalogoFiltri(c);
    }
    ~Catalogo() { ImpostaCatalogoFiltri(nullptr); }
};

class BancoFiltriPagina : public zantest::ModelFixture {
protected:
    void SetUp() override {
        zantest::ModelFixture::SetUp();
        o.TestMode = true;
        Passaggio(2400, 2100);
        o.Portata = 10000;
        auto filtro = std::make_unique<CFiltri>(SezFiltroTasca);
        f = filtro.get();
        f->Tipo = 3;
        f->Efficienza = 3;
        f->Offerta = &o;
        ASSERT_TRUE(o.InsertSezione(0, std::move(filtro)));
        o.UpdatePosizioniSezioni(false);
        f->Valida = 1;
        // 3 x 4 cells of 592 x 592 under one row of 287 x 592 cells.
        Slot(0, 4, 4, 4, 12);
        Slot(1, 2, 1, 0, 4);
    }
    void Passaggio(int base, int altezza) {
        o.Base1 = o.Base = short(base);
        o.Alt1 = o.Altezza = short(altezza);
    }
    void Slot(int i, int id, int righe, int colonne, int numero) {
        const RigaCatalogoFiltro* r = nullptr;
        for (const auto& x : theCatalogoFiltri().filtri)
            if (x.IdFiltro == id) r = &x;
        ASSERT_TRUE(r);
        CellaFiltro& c = f->Celle[size_t(i)];
        c = CellaFiltro();
        c.IdFiltro = id;
        c.Righe = righe;
        c.Colonne = colonne;
        c.Numero = numero;
        c.Larghezza = short(r->DimB);
        c.Altezza = short(r->DimA);
        c.Profondita = short(r->DimC);
        c.NomeBlocco = r->NomeBlocco;
    }
    Catalogo catalogo;
    COffer o;
    CFiltri* f = nullptr;
    ScopedRecordingNotifier messaggi;
};

const std::array<int, 6> kValori{4, 4, 1, 0, 4, 2};

} // namespace

// The Part's example: 12 cells of 592 x 592 and one additional row of four
// 592 wide x 287 high cells.
TEST_F(BancoFiltriPagina, AreaAndSizesOfTheBank) {
    CDlgDimFiltriSheetModel foglio(*f, kValori, nullptr, {});
    ASSERT_TRUE(foglio.OnInitDialog());
    CDlgDimFiltriModel& p = foglio.Pagina(0);
    EXPECT_EQ(p.principale.righe, 3);
    EXPECT_EQ(p.principale.colonne, 4);
    EXPECT_EQ(p.aggiuntiva.righe, 1);
    EXPECT_NEAR(p.risultato.area, 4.885184, 1e-9);
    EXPECT_NEAR(p.risultato.larghezza, 2.368, 1e-9);
    EXPECT_NEAR(p.risultato.altezza, 2.063, 1e-9);
    EXPECT_TRUE(p.risultato.valido);
    EXPECT_NEAR(f->AreaFiltrante, 4.885184, 1e-9);
    EXPECT_NEAR(p.risultato.velocita, 10000 / (4.885184 * 3600), 1e-9);
    EXPECT_TRUE(p.avviso.isEmpty());
    EXPECT_TRUE(p.stato.contains(QStringLiteral("4.89 m2"))) << p.stato.toStdString();
    EXPECT_TRUE(p.stato.contains(QStringLiteral("X: 2368.00 mm - Y: 2063.00 mm"))) << p.stato.toStdString();
    EXPECT_TRUE(p.stato.contains(QStringLiteral("2400x2100 mm"))) << p.stato.toStdString();
    EXPECT_TRUE(p.stato.contains(QStringLiteral("32.00 - "))) << p.stato.toStdString();
    // The additional combo lists the cells as wide as the main one.
    ASSERT_EQ(p.comboAggiuntivo.voci.size(), 2u);
    EXPECT_EQ(p.comboAggiuntivo.testoSelezionato(), QStringLiteral("287 X 592 X 48"));
    EXPECT_EQ(p.comboPrincipale.idSelezionato(), 4);
    EXPECT_TRUE(messaggi->texts().isEmpty());
}

// Width against the passage: exactly as wide fits, 1 mm wider is refused
// with 700008 and the section keeps its bank.
TEST_F(BancoFiltriPagina, PassageWidthCheck) {
    struct Caso {
        int base;
        bool valido;
    };
    for (const Caso c : {Caso{2368, true}, Caso{2367, false}}) {
        SCOPED_TRACE(c.base);
        messaggi->clear();
        Passaggio(c.base, 2100);
        Slot(1, 2, 1, 0, 4);
        f->BancoModificato = 0;
        CDlgDimFiltriModel p(*f, CDlgDimFiltriSheetModel::Configurazione(*f, kValori, {}));
        p.OnInitDialog();
        EXPECT_EQ(p.risultato.valido, c.valido);
        EXPECT_EQ(p.avviso.isEmpty(), c.valido);
        p.OnAggiungiColonne(); // the additional strip becomes a column
        p.OnAggiungiRighe();   // and back
        EXPECT_EQ(p.OnOK(), c.valido);
        EXPECT_EQ(f->BancoModificato, c.valido ? 1 : 0);
        EXPECT_EQ(f->Celle[1].Numero, 4);
        if (!c.valido) {
            ASSERT_EQ(messaggi->texts().size(), 1);
            EXPECT_EQ(messaggi->texts()[0], p.avviso);
        }
    }
}

// Additional columns clear the additional rows and the other way about;
// emptying an edit sets 0.
TEST_F(BancoFiltriPagina, AdditionalRowsAndColumnsExcludeEachOther) {
    CDlgDimFiltriModel p(*f, CDlgDimFiltriSheetModel::Configurazione(*f, kValori, {}));
    p.OnInitDialog();
    p.OnColonneAggiuntive(1);
    EXPECT_EQ(p.aggiuntiva.righe, 0);
    EXPECT_EQ(p.aggiuntiva.colonne, 1);
    // The column's cells are as high as the main cell: 592 high, 287 wide.
    EXPECT_EQ(p.aggiuntiva.idCella, 3);
    EXPECT_NEAR(p.risultato.larghezza, 4 * 0.592 + 0.287, 1e-9);
    p.OnRigheAggiuntive(2);
    EXPECT_EQ(p.aggiuntiva.righe, 2);
    EXPECT_EQ(p.aggiuntiva.colonne, 0);
    p.OnRigheAggiuntive(std::nullopt);
    EXPECT_EQ(p.aggiuntiva.righe, 0);
    EXPECT_FALSE(p.HaAggiuntivo());
    // Buttons 5 and 4.
    p.OnAggiungiColonne();
    EXPECT_EQ(p.aggiuntiva.colonne, 1);
    EXPECT_EQ(p.aggiuntiva.righe, 0);
    EXPECT_TRUE(p.comboAggiuntivo.abilitata);
    p.OnAggiungiRighe();
    EXPECT_EQ(p.aggiuntiva.colonne, 0);
    EXPECT_EQ(p.aggiuntiva.righe, 1);
    EXPECT_EQ(p.aggiuntiva.idCella, 2);
    // "Reset Dim. Filtro" 7 empties cell slot 1.
    p.OnResetAggiuntivo();
    EXPECT_FALSE(p.HaAggiuntivo());
    EXPECT_EQ(f->Celle[1].IdFiltro, 0);
    EXPECT_FALSE(p.comboAggiuntivo.abilitata);
    EXPECT_NEAR(p.risultato.area, 12 * 0.350464, 1e-9);
}

// Page OK: totals, counts, descriptions and the second stage's slots.
TEST_F(BancoFiltriPagina, OkStoresTheStripsAndTheirCounts) {
    f->HasPrefiltro = 1;
    f->TipoPrefiltro = 12;
    f->EfficienzaPrefiltro = 6;
    CDlgDimFiltriModel p(*f, CDlgDimFiltriSheetModel::Configurazione(*f, kValori, {}));
    p.OnInitDialog();
    p.OnRighePrincipali(2);
    ASSERT_TRUE(p.OnOK());
    const CellaFiltro &c0 = f->Celle[0], &c1 = f->Celle[1];
    EXPECT_EQ(c0.Numero, 8);
    EXPECT_EQ(c0.Righe, 3);
    EXPECT_EQ(c0.Colonne, 4);
    EXPECT_EQ(c0.IdFiltro, 4);
    EXPECT_EQ(c0.TestoDimensioni, QStringLiteral("592 x 592 x 48"));
    // Without a frame id the outer sizes are the cell's.
    EXPECT_EQ(c0.IngombroLarghezza, 592);
    EXPECT_EQ(c0.ProfonditaTelaio, 0);
    EXPECT_EQ(c1.Numero, 4);
    EXPECT_EQ(c1.Righe, 1);
    EXPECT_EQ(c1.Colonne, 0);
    EXPECT_EQ(c1.TestoDimensioni, QStringLiteral("592 x 287 x 48"));
    EXPECT_EQ(f->Celle[2].IdFiltro, 21);
    EXPECT_EQ(f->Celle[2].Numero, 8);
    EXPECT_EQ(f->Celle[2].Righe, 3);
    EXPECT_EQ(f->Celle[3].IdFiltro, 20);
    EXPECT_EQ(f->Celle[3].Numero, 4);
    EXPECT_EQ(f->Celle[3].Righe, 1);
    EXPECT_EQ(f->BancoModificato, 1);
    EXPECT_NEAR(f->AltezzaBanco, 2 * 0.592 + 0.287, 1e-9);
    // No additional strip: its count becomes 0; no second stage: slots 2 and 3 empty.
    f->HasPrefiltro = 0;
    p.OnResetAggiuntivo();
    ASSERT_TRUE(p.OnOK());
    EXPECT_EQ(f->Celle[0].Numero, 8);
    EXPECT_EQ(f->Celle[0].Righe, 2);
    EXPECT_EQ(f->Celle[1].Numero, 0);
    EXPECT_EQ(f->Celle[2].Numero, 0);
    EXPECT_EQ(f->Celle[3].Righe, 0);
}

// The extra strip in the extra-strip mode: an extra row of the extra cell
// beside an additional column; OK stores it as cell 98 and raises the total rows.
TEST_F(BancoFiltriPagina, ExtraStripStoredInItsOwnRecord) {
    f->ModoStrisciaExtra = 1;
    Passaggio(2700, 2600);
    Slot(0, 4, 3, 5, 12);
    Slot(1, 3, 0, 1, 3);
    CDlgDimFiltriModel p(*f, CDlgDimFiltriSheetModel::Configurazione(*f, {3, 5, 0, 1, 4, 3}, {}));
    p.OnInitDialog();
    EXPECT_EQ(p.principale.righe, 3);
    EXPECT_EQ(p.principale.colonne, 4);
    EXPECT_TRUE(p.abilita9);
    EXPECT_FALSE(p.abilita6);
    p.OnExtraRighe();
    EXPECT_EQ(p.extra.righe, 1);
    EXPECT_EQ(p.extra.idCella, 3);
    EXPECT_TRUE(p.abilita9);
    EXPECT_FALSE(p.abilita6);
    // No extra cell in the section nor from the caller: the additional cell
    // serves turned, its first size on top of the 3 x 592.
    EXPECT_NEAR(p.risultato.altezza, 3 * 0.592 + 0.287, 1e-9);
    EXPECT_NEAR(p.risultato.larghezza, 4 * 0.592 + 0.287, 1e-9);
    EXPECT_NEAR(p.risultato.area, 12 * 0.350464 + 3 * 0.169904 + 4 * 0.169904, 1e-9);
    ASSERT_TRUE(p.OnOK());
    EXPECT_EQ(f->CellaExtra.IdFiltro, 98);
    EXPECT_EQ(f->CellaExtra.Numero, 4);
    EXPECT_EQ(f->CellaExtra.Righe, 1);
    EXPECT_EQ(f->Celle[0].Righe, 4);
    EXPECT_EQ(f->Celle[1].Numero, 3);
    // "Reset Dim. Filtro" 8 clears the extra strip; OK then clears the record.
    p.OnResetExtra();
    EXPECT_EQ(p.extra.righe, 0);
    EXPECT_FALSE(p.comboExtra.abilitata);
    ASSERT_TRUE(p.OnOK());
    EXPECT_EQ(f->CellaExtra.IdFiltro, -1);
    EXPECT_EQ(f->CellaExtra.Numero, 0);
    EXPECT_EQ(f->Celle[0].Righe, 3);
}

// "Reset Banco" and the sheet's Cancel write the initial bank back; Cancel
// still ends with IDOK.
TEST_F(BancoFiltriPagina, ResetAndCancelRestoreTheInitialBank) {
    CDlgDimFiltriSheetModel foglio(*f, kValori, nullptr, {});
    ASSERT_TRUE(foglio.OnInitDialog());
    CDlgDimFiltriModel& p = foglio.Pagina(0);
    p.OnResetAggiuntivo();
    p.OnColonnePrincipali(2);
    p.offsetLaterale = 40;
    EXPECT_EQ(f->Celle[1].IdFiltro, 0);
    f->BancoModificato = 1;
    EXPECT_EQ(foglio.OnCancel(), IDOK);
    EXPECT_EQ(f->Celle[0].Righe, 4);
    EXPECT_EQ(f->Celle[0].Colonne, 4);
    EXPECT_EQ(f->Celle[0].IdFiltro, 4);
    EXPECT_EQ(f->Celle[0].Numero, 12);
    EXPECT_EQ(f->Celle[1].IdFiltro, 2);
    EXPECT_EQ(f->Celle[1].Righe, 1);
    EXPECT_EQ(f->Celle[1].Numero, 4);
    EXPECT_EQ(f->BancoModificato, 0);
    EXPECT_EQ(p.principale.colonne, 4);
    EXPECT_EQ(p.aggiuntiva.righe, 1);
    EXPECT_EQ(p.offsetLaterale, 0);
    EXPECT_NEAR(f->AreaFiltrante, 4.885184, 1e-9);
    // Sheet OK runs the page's OK.
    EXPECT_EQ(foglio.OnOK(), IDOK);
    EXPECT_EQ(f->BancoModificato, 1);
    Passaggio(2000, 2100);
    EXPECT_EQ(foglio.OnOK(), 0);
}

// "Banco STD": the section's standard bank taken into the page.
TEST_F(BancoFiltriPagina, StandardBank) {
    Passaggio(1200, 600);
    f->DiffX = f->DiffY = 20;
    CDlgDimFiltriModel p(*f, CDlgDimFiltriSheetModel::Configurazione(*f, kValori, {}));
    p.OnInitDialog();
    f->BancoModificato = 1;
    p.OnBancoStd();
    EXPECT_EQ(f->BancoModificato, 0);
    EXPECT_EQ(p.principale.idCella, 4);
    EXPECT_EQ(p.principale.righe, 1);
    EXPECT_EQ(p.principale.colonne, 2);
    EXPECT_FALSE(p.HaAggiuntivo());
    EXPECT_EQ(p.comboPrincipale.idSelezionato(), 4);
    EXPECT_NEAR(p.risultato.area, 2 * 0.350464, 1e-9);
    EXPECT_TRUE(p.risultato.valido);
}

// The listing of a cell and of a turned one, and the turned block name.
TEST_F(BancoFiltriPagina, TurnedCellListingAndBlockName) {
    const RigaCatalogoFiltro r = cella(7, 3, 3, 287, 592, 48);
    EXPECT_EQ(TestoCellaBanco(r, false), QStringLiteral("287 X 592 X 48"));
    EXPECT_EQ(TestoCellaBanco(r, true), QStringLiteral("592 X 287 X 48"));
    EXPECT_EQ(NomeBloccoRuotato(QStringLiteral("FT_592X287X48"), 287, 592), QStringLiteral("FT_287X592X48"));
    EXPECT_EQ(NomeBloccoRuotato(QStringLiteral("FT592X287"), 287, 592), QStringLiteral("FT592X287"));

    CDlgDimFiltriModel p(*f, CDlgDimFiltriSheetModel::Configurazione(*f, kValori, {}));
    StrisciaBanco s;
    s.ruotata = true;
    ASSERT_TRUE(p.CaricaCella(s, 2)); // 287 high x 592 wide
    EXPECT_EQ(s.dim1, 287);
    EXPECT_EQ(s.dim2, 592);
    EXPECT_EQ(s.nomeBlocco.section(QLatin1Char('_'), 1), QStringLiteral("287X592X48"));
    ComboCelle combo;
    ASSERT_TRUE(p.CaricaCellaFiltro(combo, CondizioneCelle{3, 3, 287, 592}, true));
    ASSERT_EQ(combo.voci.size(), 1u);
    EXPECT_EQ(combo.voci[0].first, QStringLiteral("592 X 287 X 48"));
    EXPECT_EQ(combo.voci[0].second, 2);
    // A cell id not in the catalogue: the message, the strip unchanged.
    EXPECT_FALSE(p.CaricaCella(s, 99));
    EXPECT_EQ(s.idCella, 2);
    EXPECT_EQ(messaggi->texts(),
              QStringList{QStringLiteral("Impossibile caricare le informazioni sulla cella selezionata!")});
}

// A heat-recovery sheet's second page starts up when its tab is first
// shown; OK and Cancel reach only the pages that started, so an exhaust
// bank never looked at is neither checked nor rewritten.
TEST_F(BancoFiltriPagina, SecondPageOnlyOnceShown) {
    auto sezione = std::make_unique<CFiltri>(SezFiltroTasca);
    CFiltri* g = sezione.get();
    g->Tipo = 3;
    g->Efficienza = 3;
    g->Offerta = &o;
    ASSERT_TRUE(o.InsertSezione(1, std::move(sezione)));
    o.UpdatePosizioniSezioni(false);
    // Five columns of 592: wider than the 2400 mm passage.
    CellaFiltro& c = g->Celle[0];
    c.IdFiltro = 4;
    c.Righe = 2;
    c.Colonne = 5;
    c.Numero = 10;
    c.Larghezza = c.Altezza = 592;
    c.Profondita = 48;
    g->BancoModificato = 1;

    CDlgDimFiltriSheetModel foglio(*f, kValori, g, {2, 5, 0, 0, 4, 0});
    ASSERT_TRUE(foglio.OnInitDialog());
    EXPECT_TRUE(foglio.Creata(0));
    EXPECT_FALSE(foglio.Creata(1));
    EXPECT_EQ(foglio.OnCancel(), IDOK);
    EXPECT_EQ(g->BancoModificato, 1);
    EXPECT_EQ(foglio.OnOK(), IDOK);
    EXPECT_EQ(g->Celle[0].Colonne, 5);
    EXPECT_EQ(g->BancoModificato, 1);
    EXPECT_TRUE(messaggi->texts().isEmpty());

    // Shown, the page runs: its bank does not fit and the sheet stays.
    EXPECT_TRUE(foglio.CreaPagina(1));
    EXPECT_FALSE(foglio.CreaPagina(1));
    EXPECT_FALSE(foglio.Pagina(1).risultato.valido);
    EXPECT_EQ(foglio.OnOK(), 0);
    EXPECT_EQ(messaggi->texts().size(), 1);
}
