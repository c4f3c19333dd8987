// The list rules of the recovery pair's page without widgets: the lists of
// each coil maker, the fin rule, the defaults of makers 99 and 999, the fin
// entries of coils stored before the fin items, the unit model of the second
// coil, the catalogue coils of product line 2, the separator warnings and
// the typed air flow.
#include "sections/coils/BatteriaRecuperoListe.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

class RecuperoListe : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = true;
        QString error;
        ASSERT_TRUE(BuildDemoUnitSovrapposta(offer_, 1, &error)) << error.toStdString();
    }
    void TearDown() override {
        theTextTable.Close();
        text::SetArchiveFolder(QString());
        ModelFixture::TearDown();
    }
    CBatteriaRecuperoSect* aggiungi(int indice) {
        auto* s = dynamic_cast<CBatteriaRecuperoSect*>(offer_.AddSezione(SezBatteriaRecupero, indice));
        EXPECT_TRUE(s);
        if (!s) return nullptr;
        offer_.UpdatePosizioniSezioni(false);
        s->SetMacchina(offer_.IDMacchina);
        return s;
    }
    COffer offer_;
};

QStringList testi(const ListaBatteria& l) {
    QStringList out;
    for (const VoceLista& v : l)
        out << v.testo;
    return out;
}

} // namespace

TEST_F(RecuperoListe, EachMakerOffersItsGeometries) {
    struct Caso {
        int marca, flagCatalogo;
        QStringList nomi;
        QList<unsigned> codici;
    } casi[] = {
        {1, 1, {"P3012", "P40"}, {2, 94}},         {1, 0, {"P30", "P3012", "P40"}, {13, 2, 94}},
        {2, 1, {"P60", "P30", "P40"}, {1, 13, 3}}, {99, 1, {"6030V", "3329S", "3333S"}, {1, 2, 3}},
        {999, 1, {"1/2inch", "5/8inch"}, {2, 3}},
    };
    for (const Caso& c : casi) {
        const ListaBatteria l = GeometrieRecupero(c.marca, c.flagCatalogo);
        EXPECT_EQ(testi(l), c.nomi) << c.marca;
        QList<unsigned> codici;
        for (const VoceLista& v : l)
            codici << v.dati;
        EXPECT_EQ(codici, c.codici) << c.marca;
    }
}

// The thick entries of the fin list: P40 at 8 mm has 0.25 mm at the fifth
// and sixth, at 7 mm only the sixth, P3012 0.2 at both; the tube and pitch
// counts of each geometry; every text translated.
TEST_F(RecuperoListe, MakerOneListsFollowGeometryAndPitch) {
    struct Caso {
        int geometria;
        double passo;
        double quinta, sesta;
        int tubi, passi;
    } casi[] = {
        {GeomP40, 8, 0.25, 0.25, 11, 10},
        {GeomP40, 7, 0.2, 0.25, 11, 10},
        {GeomP3012, 8, 0.2, 0.2, 6, 6},
        {GeomP60, 2.5, 0.2, 0.2, 11, 9},
    };
    for (const Caso& c : casi) {
        const ListeGeometria l = ListeRigaRecupero(c.geometria, c.passo);
        ASSERT_EQ(l.alette.size(), 8u);
        EXPECT_DOUBLE_EQ(l.alette[4].Spessore(), c.quinta) << c.geometria << " " << c.passo;
        EXPECT_DOUBLE_EQ(l.alette[5].Spessore(), c.sesta) << c.geometria << " " << c.passo;
        EXPECT_EQ(l.tubi.size(), size_t(c.tubi)) << c.geometria;
        EXPECT_EQ(l.passi.size(), size_t(c.passi)) << c.geometria;
        for (const VoceLista& v : l.tubi)
            EXPECT_FALSE(v.testo.isEmpty());
        EXPECT_FALSE(l.alette[0].testo.contains(QLatin1String("(V1)"))) << l.alette[0].testo.toStdString();
    }
    EXPECT_EQ(ListeRigaRecupero(GeomP40, 2.5).alette[4].testo, QStringLiteral("Aluminium 0.20 mm"));
    EXPECT_EQ(ListeRigaRecupero(GeomP40, 2.5).alette[4].Materiale(), 1);
    EXPECT_EQ(ListeRigaRecupero(GeomP40, 2.5).tubi[6].Materiale(), 4) << "steel";
}

TEST_F(RecuperoListe, MakersNinetyNineAndNineNineNineLists) {
    EXPECT_EQ(ListeRiga99(2).tubi.size(), 3u);
    EXPECT_EQ(ListeRiga99(3).tubi.size(), 2u);
    EXPECT_EQ(ListeRiga99(1).passi.size(), 14u) << "6030V stops at 5.5 mm";
    EXPECT_EQ(ListeRiga99(2).passi.size(), 15u);
    EXPECT_EQ(ListeRiga99(2).alette.size(), 7u);
    EXPECT_EQ(ListeRiga999(3).passi.size(), 9u);
    EXPECT_EQ(ListeRiga999(2).passi.size(), 7u);
    EXPECT_EQ(ListeRiga999(2).tubi[0].dati, 350u);
    EXPECT_EQ(ListeRiga999(3).tubi[0].dati, 410u);
    EXPECT_EQ(TelaiRecupero(99).size(), 25u);
    EXPECT_EQ(TelaiRecupero(999).size(), 4u);
    EXPECT_EQ(TelaiRecupero(1).size(), 4u);
    for (int marca : {1, 99, 999})
        for (const QString& t : testi(TelaiRecupero(marca)) + testi(ListeRiga99(2).alette) +
                                    testi(ListeRiga999(3).alette) + testi(GlicoliRecupero(marca)))
            EXPECT_FALSE(t.isEmpty()) << marca;
    EXPECT_EQ(SeparatoriRecupero(2).size(), 3u);
    EXPECT_EQ(SeparatoriRecupero(1).size(), 9u);
    EXPECT_EQ(RanghiRecupero().first(), QStringLiteral("4"));
    EXPECT_EQ(RanghiRecupero().last(), QStringLiteral("14"));
    EXPECT_EQ(CollegamentiRecupero().size(), 9);
}

// Maker 99 not loading: any geometry but 3 becomes 3329S, pitch 2.0 mm,
// tube 1, fin 1, frame 9. Loading keeps what the lists hold: pitch 2.4
// found, 2.3 not (2.0 mm), 6030V at most 5.5 mm.
TEST_F(RecuperoListe, MakerNinetyNineDefaults) {
    struct Caso {
        RigaCoppia memorizzata;
        bool caricando;
        RigaCoppia attesa;
        int passo;
    } casi[] = {
        {{1, 4.0, 3, 2, 5}, false, {2, 2.0, 9, 1, 1}, 2},   {{3, 4.0, 3, 2, 5}, false, {3, 2.0, 9, 1, 1}, 2},
        {{1, 2.4, 3, 2, 5}, true, {1, 2.4, 3, 2, 5}, 4},    {{2, 2.3, 30, 9, 8}, true, {2, 2.0, 9, 1, 1}, 2},
        {{1, 6.0, 24, 1, 6}, true, {1, 5.5, 24, 1, 6}, 13},
    };
    for (const Caso& c : casi) {
        const ScelteRiga s = ScelteRiga99(c.memorizzata, c.caricando);
        EXPECT_EQ(s.valori.geometria, c.attesa.geometria);
        EXPECT_DOUBLE_EQ(s.valori.passo, c.attesa.passo) << c.memorizzata.passo;
        EXPECT_EQ(s.valori.telaio, c.attesa.telaio);
        EXPECT_EQ(s.valori.tubo, c.attesa.tubo);
        EXPECT_EQ(s.valori.aletta, c.attesa.aletta);
        EXPECT_EQ(s.passo, c.passo) << c.memorizzata.passo;
        EXPECT_EQ(s.telaio, c.attesa.telaio);
        EXPECT_EQ(s.tubo, c.attesa.tubo - 1);
    }
}

// Maker 999: not loading always 5/8inch with its default entry, whose pitch
// the row then keeps; loading keeps a pitch the list shows.
TEST_F(RecuperoListe, MakerNineNineNineDefaults) {
    ScelteRiga s = ScelteRiga999({2, 6, 1, 1, 2}, false);
    EXPECT_EQ(s.valori.geometria, 3);
    EXPECT_EQ(s.passo, 4);
    EXPECT_DOUBLE_EQ(s.valori.passo, 8);
    EXPECT_EQ(ListeRiga999(3).passi[size_t(s.passo)].testo, QStringLiteral("8 by inch"));
    EXPECT_EQ(s.valori.telaio, 0);
    EXPECT_EQ(s.valori.aletta, 1);
    s = ScelteRiga999({2, 7, 2, 1, 3}, true);
    EXPECT_EQ(s.valori.geometria, 2);
    EXPECT_EQ(s.passo, 1);
    EXPECT_DOUBLE_EQ(s.valori.passo, 7);
    EXPECT_EQ(s.valori.telaio, 2);
    EXPECT_EQ(s.valori.aletta, 3);
    s = ScelteRiga999({2, 3, 3, 1, 5}, true);
    EXPECT_EQ(s.passo, 6) << "3 fins per inch is not offered on 1/2inch";
    EXPECT_DOUBLE_EQ(s.valori.passo, 12);
    EXPECT_EQ(s.valori.telaio, 0);
    EXPECT_EQ(s.valori.aletta, 1);
}

TEST_F(RecuperoListe, FinRule) {
    struct Caso {
        const char* nome;
        int marca, flag, geometria;
        double passoLista; // pitch the lists are made for
        int tubo, aletta, passo;
        int alettaAttesa, passoAtteso;
    } casi[] = {
        // Catalogue maker 1: P40 at 5.0 mm, thin aluminium -> 0.2 aluminium.
        {"catalogue wide pitch", 1, 1, GeomP40, 5, 0, 0, 4, 4, 4},
        {"catalogue steel tube", 1, 1, GeomP40, 2.5, 6, 1, 1, 5, 1},
        {"catalogue narrow pitch kept", 1, 1, GeomP40, 2.5, 0, 0, 1, 0, 1},
        // P40 at 8 mm: the aluminium fin of 0.25 mm.
        {"catalogue P40 8 mm", 1, 1, GeomP40, 8, 0, 0, 7, 4, 7},
        // P3012 pre-painted: back to 4.0 mm and a thin fin.
        {"catalogue P3012 pre-painted", 1, 1, GeomP3012, 2.5, 0, 5, 4, 1, 3},
        // Without catalogue: the thick entry four on.
        {"maker 1 P40 pitch index 3", 1, 0, GeomP40, 4, 0, 2, 3, 6, 3},
        {"maker 1 P40 pitch index 2 kept", 1, 0, GeomP40, 3, 0, 2, 2, 2, 2},
        {"maker 1 P3012 pitch index 4", 1, 0, GeomP3012, 5, 0, 1, 4, 5, 4},
        // The heavy tubes (steel, stainless: list entries 6 to 10) take the
        // thick fin at any pitch; the tinned copper tubes (3 to 5) do not.
        {"maker 1 tinned copper tube kept", 1, 0, GeomP40, 2.5, 3, 0, 1, 0, 1},
        {"maker 1 steel tube", 1, 0, GeomP40, 2.0, 6, 0, 0, 4, 0},
        {"maker 1 stainless tube", 1, 0, GeomP60, 2.0, 10, 1, 0, 5, 0},
        {"maker 1 P3012 has no heavy tube", 1, 0, GeomP3012, 2.0, 5, 0, 0, 0, 0},
        // Maker 99: 4.0 mm with 0.11 takes 0.15 of its material.
        {"maker 99 4 mm", 99, 1, 2, 0, 0, 1, 10, 3, 10},
        {"maker 99 5 mm", 99, 1, 2, 0, 0, 1, 12, 5, 12},
        {"maker 99 3.0 kept", 99, 1, 2, 0, 0, 1, 7, 1, 7},
        {"maker 2 no rule", 2, 1, GeomP40, 8, 0, 0, 7, 0, 7},
    };
    for (const Caso& c : casi) {
        const ListeGeometria l =
            c.marca == 99 ? ListeRiga99(c.geometria) : ListeRigaRecupero(c.geometria, c.passoLista);
        int aletta = c.aletta, passo = c.passo;
        RegolaAlettaRecupero(c.marca, c.flag, c.geometria, l, c.tubo, aletta, passo);
        EXPECT_EQ(aletta, c.alettaAttesa) << c.nome;
        EXPECT_EQ(passo, c.passoAtteso) << c.nome;
    }
}

TEST_F(RecuperoListe, StoredFinEntriesOfTheOldListsMoveToTheirThickEntries) {
    struct Caso {
        int geometria, aletta;
        double passo;
        int tubo, attesa;
    } casi[] = {
        {1, 0, 5, 1, 4}, {1, 1, 5, 1, 1},  {1, 0, 2.5, 7, 4},  {1, 0, 2.5, 1, 0},  {2, 0, 5, 1, 4},
        {2, 1, 5, 1, 1}, {94, 0, 5, 1, 4}, {94, 3, 2.5, 8, 7}, {94, 2, 2.5, 1, 2}, {94, 5, 5, 1, 5},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ConvertiAlettaRecupero(c.geometria, c.aletta, c.passo, c.tubo), c.attesa)
            << c.geometria << " " << c.aletta << " " << c.passo << " " << c.tubo;
}

// Outside the full-face catalogue mode the model must match exactly; in it
// a model of B1 1000 fits BaseRec 900 when the unit allows 1050, H1 1080 fits
// AltezzaRec 1000.
TEST_F(RecuperoListe, TheUnitModelThatFitsTheSecondCoil) {
    CBatteriaRecuperoSect* s = aggiungi(0);
    ASSERT_TRUE(s);
    const std::vector<ModelloUnita> modelli = {
        {5, QStringLiteral("025"), 640, 440, 550, 750},
        {9, QStringLiteral("050"), 940, 600, 750, 1050},
        {14, QStringLiteral("X"), 1000, 1080, 1100, 1100},
    };
    s->BaseRec = 940, s->AltezzaRec = 600;
    EXPECT_EQ(ModelloUnitaAdatto(modelli, *s, false), 1);
    s->BaseRec = 900, s->AltezzaRec = 1000;
    EXPECT_EQ(ModelloUnitaAdatto(modelli, *s, false), -1);
    EXPECT_EQ(ModelloUnitaAdatto(modelli, *s, true), 2);
    EXPECT_EQ(ModelloUnitaAdatto({}, *s, true), -1);

    const std::vector<ModelloUnita> serie = ModelliUnita(theCatalogoSezioni().Macchine(), offer_.IDSERIE);
    ASSERT_FALSE(serie.empty());
    EXPECT_EQ(serie.front().sigla, QStringLiteral("025"));
    EXPECT_EQ(serie.front().b1, 640);
}

TEST_F(RecuperoListe, CatalogueCoilsByUnitSizeAndKindAndTheirApplication) {
    const db::Database& m = theCatalogoSezioni().Macchine();
    const ListaBatteria esterne = CatalogoRecupero(m, 5, 1);
    ASSERT_FALSE(esterne.empty());
    for (const VoceLista& v : esterne)
        EXPECT_TRUE(v.testo.endsWith(QLatin1String("AE"))) << v.testo.toStdString();
    EXPECT_TRUE(CatalogoRecupero(m, 0, 1).empty());
    EXPECT_EQ(TipoCatalogoRiga(0, 0), 1);
    EXPECT_EQ(TipoCatalogoRiga(0, 1), 2);
    EXPECT_EQ(TipoCatalogoRiga(1, 0), 2);
    EXPECT_EQ(TipoCatalogoRiga(1, 1), 1);

    CBatteriaRecuperoSect* s = aggiungi(0);
    ASSERT_TRUE(s);
    ASSERT_EQ(ApplicaBatteriaCatalogo(m, *s, false, 4103), EsitoCatalogo::Applicata);
    EXPECT_EQ(s->TipoBatt, 94);
    EXPECT_EQ(s->Ranghi, 8);
    EXPECT_EQ(s->NCMANDATA, 6);
    EXPECT_EQ(s->Alt1, 480);
    EXPECT_EQ(s->Base1, 700);
    EXPECT_EQ(s->TipoAletta, 0);
    ASSERT_EQ(ApplicaBatteriaCatalogo(m, *s, true, 4106), EsitoCatalogo::Applicata);
    EXPECT_EQ(s->RanghiRec, 6);
    EXPECT_EQ(s->NCRIPRESA, 12);
    EXPECT_DOUBLE_EQ(s->AltezzaRec, 480);
    EXPECT_EQ(s->Ranghi, 8) << "the first coil untouched";

    // An id the table lacks: reported only when the unit size has catalogue coils.
    const int numero = offer_.GetNumeroMacchina(99);
    s->Sigla = QStringLiteral("X");
    const EsitoCatalogo e = ApplicaBatteriaCatalogo(m, *s, false, 999999);
    if (CatalogoRecupero(m, numero, 1).empty()) {
        EXPECT_EQ(e, EsitoCatalogo::Assente);
        EXPECT_EQ(s->Ranghi, 8);
    } else {
        EXPECT_EQ(e, EsitoCatalogo::NonTrovata);
        EXPECT_EQ(s->IdMessaggio, 147410);
        EXPECT_EQ(s->Ranghi, 0);
        EXPECT_TRUE(s->Sigla.isEmpty());
    }
}

TEST_F(RecuperoListe, TypedAirFlow) {
    struct Caso {
        const char* testo;
        EsitoPortata esito;
        double portata;
    } casi[] = {
        {"1500", EsitoPortata::Letta, 1500},
        {"1500.", EsitoPortata::InCorso, 4000},
        {"", EsitoPortata::Letta, 0},
        {"abc", EsitoPortata::Errata, 4000},
        {" 2500.5 ", EsitoPortata::Letta, 2501}, // whole m3/h
    };
    for (const Caso& c : casi) {
        double portata = 4000;
        EXPECT_EQ(LeggiPortataDigitata(QString::fromLatin1(c.testo), offer_.UnitaPortata, portata), c.esito)
            << c.testo;
        EXPECT_DOUBLE_EQ(portata, c.portata) << c.testo;
    }
}

// The separator is the return coil's: 102750 from 2.5 m/s without one,
// 102755 and not valid above 3 m/s; separators 5 to 8 fold in 3 bends; the
// outdoor coil only clears its message.
TEST_F(RecuperoListe, SeparatorWarnings) {
    CBatteriaRecuperoSect* s = aggiungi(offer_.GetNumSezioni());
    ASSERT_TRUE(s);
    struct Caso {
        int ruolo, separatore;
        double velocita;
        int messaggio, ranghi, piega, memorizzato;
    } casi[] = {
        {1, 0, 2.8, 102750, 8, 1, 0}, {1, 0, 3.2, 102755, 0, 1, 0}, {1, 0, 2.2, 0, 8, 1, 0},
        {1, 6, 3.2, 0, 8, 3, 6},      {1, 2, 2.8, 0, 8, 1, 2},      {0, 6, 3.2, 0, 8, 1, 0},
        {2, 6, 3.2, 0, 8, 1, 0},
    };
    for (const Caso& c : casi) {
        s->TipoRecupero = c.ruolo;
        s->Separatore = 0;
        s->PiegaSeparatore = 1;
        s->Ranghi = 8;
        s->Velgas = c.velocita;
        s->SetIdMessaggio(555);
        EXPECT_EQ(ScegliSeparatoreRecupero(*s, c.separatore), c.ruolo == 1);
        EXPECT_EQ(s->IdMessaggio, c.messaggio) << c.ruolo << " " << c.separatore << " " << c.velocita;
        EXPECT_EQ(s->Ranghi, c.ranghi) << c.velocita;
        EXPECT_EQ(s->PiegaSeparatore, c.piega);
        EXPECT_EQ(s->Separatore, c.memorizzato);
    }
    // A steam humidifier after the coil takes the water: no warning, rows kept.
    CBaseSect* umidificatore = offer_.AddSezione(17, offer_.GetNumSezioni());
    ASSERT_TRUE(umidificatore);
    offer_.UpdatePosizioniSezioni(false);
    ASSERT_EQ(offer_.GetSezioneSuccessiva(s->Posizione, 1), umidificatore);
    s->TipoRecupero = 1;
    s->Ranghi = 8;
    s->Velgas = 3.2;
    ScegliSeparatoreRecupero(*s, 0);
    EXPECT_EQ(s->IdMessaggio, 0);
    EXPECT_EQ(s->Ranghi, 8);
}
