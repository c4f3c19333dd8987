// The fan symbol: the main picture by arrangement, kind and twin layout,
// the outlet damper and joint overlays by the fan's place, every picture the
// rules can name shipped in both picture folders, and the symbols of units
// with the fan at either end of its run, on the upper deck, in a stacked
// return part and side by side (PNG in ZAN_SCREENSHOTS when set).
#include "sections/fans/VentSimbolo.h"
#include "foundation/pictures/EMF.h"
#include "foundation/pictures/PictureImage.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/framework/DamperUnit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace zan;
using namespace zan::ventsimbolo;

namespace {

class VentSimbolo : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = theCartellaDisegni();
        theCartellaDisegni() = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
    }
    void TearDown() override { theCartellaDisegni() = folder_; }
    QString folder_;
};

CVentMandata* Ventilatore(COffer& o, int indice, int disposizione, bool plug) {
    CBaseSect* s = o.AddSezione(SezVentilatore, indice);
    auto* f = dynamic_cast<CVentMandata*>(s);
    if (!f) return nullptr;
    f->Accessori[opzvent::GenereVentilatore].valore = plug ? opzvent::PlugFan : 146;
    f->Accessori[opzvent::Disposizione].valore = disposizione;
    f->Accessori[opzvent::MotoriPerVentilatore].valore = opzvent::UnMotore;
    f->Accessori[opzvent::Gemellare].valore = opzvent::UnVentilatore;
    f->Accessori[opzvent::SerrandaMandata].valore = 161;
    f->Accessori[opzvent::GiuntoMandata].valore = 157;
    return f;
}

QString nomeCaricato(const CBaseSect& s) {
    return s.Immagine ? QFileInfo(s.Immagine->loadedName()).completeBaseName() : QString();
}

} // namespace

// Every name the rules can form, from the rules themselves: the main
// picture over every arrangement, kind and layout, and the overlays over
// every place a fan can stand in; each is shipped in both picture folders.
TEST(VentSimboloNomi, EveryNameTheRulesFormIsShipped) {
    std::set<QString> nomi;
    for (int d : {148, 149, 150, 176, 99999})
        for (int bits = 0; bits < 32; ++bits) {
            const QString n = NomeImmagine(d, bits & 1, bits & 2, bits & 4, bits & 8, bits & 16, false);
            const QString m = NomeImmagine(d, bits & 1, bits & 2, bits & 4, bits & 8, bits & 16, true);
            if (!n.isEmpty()) nomi.insert(n);
            if (!m.isEmpty()) nomi.insert(m);
        }
    EXPECT_EQ(nomi.size(), 40u) << "ten base names, each plain, 2M, Doppio and 2MDoppio";
    std::set<QString> sovrapposte;
    for (int d : {148, 149, 150, 176})
        for (int g : {581, 582, 583})
            for (int bits = 0; bits < (1 << 12); ++bits) {
                PostoSimbolo p;
                p.disposizione = d;
                p.gemellare = g;
                p.serranda = true;
                p.giunto = true;
                bool* flag[] = {&p.plug,
                                &p.primo,
                                &p.ultimo,
                                &p.penultimo,
                                &p.sopra,
                                &p.verticale,
                                &p.ripresa,
                                &p.inv,
                                &p.sopraDopoRipresa,
                                &p.lato,
                                &p.ultimaSottoDopo,
                                &p.posizione1};
                for (int k = 0; k < 12; ++k)
                    *flag[k] = bits & (1 << k);
                for (const Sovrapposizione& s : Sovrapposizioni(p))
                    sovrapposte.insert(s.nome);
            }
    EXPECT_EQ(sovrapposte.size(), 10u);
    nomi.insert(sovrapposte.begin(), sovrapposte.end());
    for (const QString& folder : {QStringLiteral("data/pictures/"), QStringLiteral("data/pictures/Jov/")})
        for (const QString& n : nomi)
            EXPECT_FALSE(CPictureImage::ResolvePictureFile(zantest::source(folder + n)).isEmpty())
                << qPrintable(folder + n);
}

TEST(VentSimboloNomi, MainPictureRules) {
    struct Caso {
        int d;
        bool plug, ec, affiancata, sopra, dueMotori, doppio;
        const char* atteso;
    } casi[] = {
        {148, true, true, false, false, true, false, "VentEC2M.emf"},
        {148, true, false, false, false, true, false, "VentPL2M.emf"},
        {149, false, false, false, false, false, true, "Vent2Doppio.emf"},
        {176, false, false, false, false, false, false, "Vent1B.emf"},
        {150, false, false, false, false, true, true, "Vent32MDoppio.emf"},
        {148, false, false, true, false, false, false, "Vent1Aaff.emf"},
        {149, false, false, true, true, false, false, "Vent1AaffSx.emf"},
        {99999, false, false, false, false, true, false, ""}, // no base name: the housed fan's picture stays
    };
    for (const auto& c : casi)
        EXPECT_EQ(NomeImmagine(c.d, c.plug, c.ec, c.affiancata, c.sopra, c.dueMotori, c.doppio),
                  QString::fromLatin1(c.atteso))
            << c.atteso;
    for (int d : {148, 149, 150, 176})
        EXPECT_EQ(NomeImmagine(d, true, true, true, true, false, false), QStringLiteral("VentPF_affSx.emf"))
            << "an upper-deck plug fan of a side-by-side unit, arrangement " << d;
}

TEST_F(VentSimbolo, TheSectionLoadsItsPictureFromItsFields) {
    COffer o;
    o.TestMode = true;
    CVentMandata* f = Ventilatore(o, -1, 148, true);
    ASSERT_TRUE(f);
    f->ditta = 3;
    f->SERIEVENTILATORE = 2;
    f->Accessori[opzvent::MotoriPerVentilatore].valore = 578;
    f->UpdateImmagine(opzvent::Disposizione, 148);
    EXPECT_EQ(nomeCaricato(*f), QStringLiteral("VentEC2M"));
    f->PMBLUE = 1;
    f->UpdateImmagine(opzvent::Disposizione, 148);
    EXPECT_EQ(nomeCaricato(*f), QStringLiteral("VentPL2M"));
    f->numDoppio = 2;
    f->UpdateImmagine(opzvent::Disposizione, 148);
    EXPECT_EQ(nomeCaricato(*f), QStringLiteral("VentPLDoppio")) << "no 2M for twins";
    f->numDoppio = 0;
    f->Accessori[opzvent::MotoriPerVentilatore].valore = opzvent::UnMotore;
    f->ZWALL = 4;
    f->UpdateImmagine(opzvent::Disposizione, 148);
    EXPECT_EQ(nomeCaricato(*f), QStringLiteral("VentPLDoppio")) << "a fan wall";
    f->UpdateImmagine(56, 157);
    EXPECT_EQ(nomeCaricato(*f), QStringLiteral("Vent1A")) << "another option: the first picture";
    f->EstensioneSopra = 40;
    f->UpdateImmagine(opzvent::Disposizione, 99999);
    EXPECT_EQ(nomeCaricato(*f), QStringLiteral("VentPLDoppio")) << "a plug fan names its picture itself";
    f->Accessori[opzvent::GenereVentilatore].valore = 146;
    f->UpdateImmagine(opzvent::Disposizione, 99999);
    EXPECT_EQ(nomeCaricato(*f), QStringLiteral("Vent1A")) << "no base name: the housed fan's picture";
    EXPECT_EQ(f->EstensioneSopra, 40) << "only the four arrangements reset the extra thickness";
    f->UpdateImmagine(opzvent::Disposizione, 176);
    EXPECT_EQ(f->EstensioneSopra, 0);
}

TEST(VentSimboloNomi, OverlaysByArrangementAndPlace) {
    auto nomi = [](const PostoSimbolo& p) {
        QStringList n;
        for (const Sovrapposizione& s : Sovrapposizioni(p))
            n << s.nome;
        return n.join(u' ');
    };
    PostoSimbolo p;
    p.serranda = true;
    p.giunto = true;
    // inside its run: the damper and the joint inside the unit, after the symbol
    EXPECT_EQ(nomi(p), QStringLiteral("serrVentInt.emf giuntovertInt.emf"));
    p.ultimo = true; // at the run's end: on the end wall
    EXPECT_EQ(nomi(p), QStringLiteral("Salorizzontale.emf giuntov.emf"));
    p.plug = true;
    p.ultimo = false;
    EXPECT_EQ(nomi(p), QStringLiteral("serrVentIntPF.emf giuntovertIntPF.emf"));
    p.disposizione = 176;
    EXPECT_EQ(nomi(p), QStringLiteral("serrVentIntBasso.emf")) << "a plug fan of 176 has no joint";
    p.plug = false;
    EXPECT_EQ(nomi(p), QStringLiteral("serrVentIntBasso.emf giuntovertIntBasso.emf"));
    p.disposizione = 149;
    EXPECT_EQ(nomi(p), QStringLiteral("Salverticale.emf giuntoh.emf"));
    p.disposizione = 150;
    EXPECT_EQ(nomi(p), QString()) << "150 never draws a damper or a joint";
    p.disposizione = 148;
    p.serranda = false;
    EXPECT_EQ(nomi(p), QStringLiteral("giuntovertInt.emf")) << "option 57 = 160: no damper";
    p.serranda = true;
    p.giunto = false;
    p.gemellare = 581;
    const auto twin = Sovrapposizioni(p);
    ASSERT_EQ(twin.size(), 2u);
    EXPECT_TRUE(twin[1].secondaria);
    EXPECT_EQ(twin[1].nome, QStringLiteral("Salorizzontale.emf"));
    EXPECT_DOUBLE_EQ(twin[1].spostamento, -1.15);
    p.sopra = true;
    EXPECT_EQ(nomi(p), QStringLiteral("Salorizzontale.emf Salorizzontale.emf")) << "the upper deck";
}

// The answer grows by the damper and joint drawn beyond a housed fan; a
// plug fan's damper stands inside its symbol.
TEST_F(VentSimbolo, WidthGrowsByTheOverlaysBeyondTheSymbol) {
    for (bool plug : {false, true}) {
        COffer o;
        o.TestMode = true;
        CBaseSect* a = o.AddSezione(SezFiltroCella, -1);
        ASSERT_TRUE(a);
        CVentMandata* f = Ventilatore(o, -1, 148, plug);
        ASSERT_TRUE(f);
        o.AddSezione(SezBatteriaFredda, -1);
        o.AddSezione(SezPlenumVuoto, -1); // the fan stands inside its run
        o.UpdatePosizioniSezioni(false);
        ASSERT_FALSE(f->IsPrimaSezione());
        ASSERT_FALSE(f->IsUltimaSezione());
        f->Accessori[opzvent::SerrandaMandata].valore = opzvent::NessunaSerranda;
        f->Accessori[opzvent::GiuntoMandata].valore = 158;
        const int nudo = f->DrawSimbolo(nullptr, 100, 100, 0, 300, false);
        f->Accessori[opzvent::SerrandaMandata].valore = 161;
        const int conSerranda = f->DrawSimbolo(nullptr, 100, 100, 0, 300, false);
        f->Accessori[opzvent::GiuntoMandata].valore = 157;
        const int conGiunto = f->DrawSimbolo(nullptr, 100, 100, 0, 300, false);
        EXPECT_GT(nudo, 0);
        if (plug) {
            EXPECT_EQ(conSerranda, nudo) << "inside the plug fan's symbol";
        } else {
            // serrVentInt (20 x 60) over the symbol's whole height inside a run
            const int m = std::abs(f->RettSimbolo.bottom() - f->RettSimbolo.top());
            EXPECT_EQ(conSerranda - nudo, int(std::lround(m * 20 / 60.0)));
        }
        EXPECT_GT(conGiunto, conSerranda) << "the joint follows";
    }
}

// The symbols of units where the fan stands first and last of its run, on
// the upper deck, in the return part of a stacked unit and in a unit whose
// lines stand side by side; housed fans of 148 with damper and joint, and
// plug fans. The plenums between them are plenums the user inserts (a fan
// plenum in those places is absent and draws nothing).
TEST_F(VentSimbolo, UnitDrawingsWithTheFanInEveryPlace) {
    const QString keep = qEnvironmentVariable("ZAN_SCREENSHOTS");
    struct Scenario {
        const char* nome;
        std::vector<int> tipi; // 21 the fan
        int sopraDa;           // first index on the upper deck (-1 none)
        int ripresa;           // return split (-1 none)
        bool verticale;
        int sovrapposta; // side-by-side index (-1 none)
    } scenari[] = {
        {"fan-first", {21, SezFiltroCella, SezBatteriaFredda, SezPlenum}, -1, -1, false, -1},
        {"fan-last", {SezPlenum, SezFiltroCella, SezBatteriaFredda, 21}, -1, -1, false, -1},
        {"fan-upper-deck",
         {SezFiltroCella, SezBatteriaFredda, SezPlenum, 21, SezFiltroCella},
         3,
         -1,
         false,
         -1},
        {"fan-stacked-return",
         {21, SezFiltroCella, SezRecuperatoreStatico, SezBatteriaFredda, 21},
         -1,
         2,
         true,
         -1},
        {"fan-side-by-side", {SezFiltroCella, 21, SezPlenum, SezFiltroCella, 21}, -1, -1, false, 2},
    };
    for (const Scenario& sc : scenari) {
        SCOPED_TRACE(sc.nome);
        QImage img(1400, 760, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        CDC dc(&painter, DcKind::Image, 96);
        for (int riga = 0; riga < 2; ++riga) {
            COffer o;
            o.TestMode = true;
            o.NoRidisegno = true;
            zantest::SizeDamperUnit(o);
            for (size_t i = 0; i < sc.tipi.size(); ++i) {
                if (sc.tipi[i] == SezVentilatore)
                    ASSERT_TRUE(Ventilatore(o, -1, 148, riga == 1));
                else
                    ASSERT_TRUE(o.AddSezione(unsigned(sc.tipi[i]), -1));
                if (sc.sopraDa >= 0 && int(i) >= sc.sopraDa) o.GetSezione(int(i))->OnTop = 1;
            }
            o.PosRipresa = sc.ripresa;
            o.Verticale = sc.verticale;
            if (sc.sovrapposta >= 0) {
                o.PosSovrapposta = sc.sovrapposta;
                o.Sovrapposta = false;
            }
            o.UpdatePosizioniSezioni(false);
            for (CBaseSect* s : o.Sezioni())
                if (auto* f = dynamic_cast<CVentMandata*>(s)) f->AggiornaLato();
            const int top = 140 + riga * 360, bottom = top + 200;
            const auto [estensione, x0] = o.DrawMacchina(&dc, 160, top, 0, bottom, false, true, true);
            EXPECT_GT(estensione, x0) << "row " << riga;
            for (CBaseSect* s : o.Sezioni()) {
                const QRect r = s->RettSimbolo;
                EXPECT_GT(std::abs(r.width()), 1) << "section " << s->Posizione;
            }
        }
        painter.end();
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            EXPECT_TRUE(img.save(QDir(keep).filePath(QStringLiteral("symbol-%1.png").arg(sc.nome))));
        }
    }
}
