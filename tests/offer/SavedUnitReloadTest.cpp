// A unit built section by section as the main window builds it (each
// section set up as its pages set it up, the unit's machine applied again
// after each), priced, saved and loaded back into a fresh offer as the open
// command loads it: every section keeps its validity, length and options,
// the loaded unit can be priced, and its casing sizes, weight and price are
// those it had before the save.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaRecuperoCalcolo.h"
#include "sections/coils/BatteriaRecuperoListe.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/StagedOffersTest.h"
#include "tests/support/TestSupport.h"

#include <QTextStream>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

class SavedUnitReload : public StagedOffersTest {
protected:
    SavedUnitReload() : StagedOffersTest(QStringLiteral("dsOfferteReload")) {}
};

// The size of the demo series, its nominal flow, Ecodesign off.
void Taglia(COffer& o) {
    const DemoSize z = DemoSizes()[demo::kTaglio050];
    o.IDMacchina = z.idMacchina;
    o.SetGrandezza(true, z.sigla, 2.5, 0, 0, z.idMacchina, z.alt1, z.base1);
    o.Portata = z.portata;
    o.ECO = 0;
}

// The sections as the unit view and their pages show them.
QString Sezioni(COffer& o) {
    QString testo;
    QTextStream out(&testo);
    for (CBaseSect* s : o.ListaSezioni) {
        out << "type " << s->IdSezione << " valid " << s->IsValida() << " length " << s->GetLunghezza()
            << " options";
        for (auto it = s->Accessori.cbegin(); it != s->Accessori.cend(); ++it)
            out << ' ' << it.key() << '=' << it->valore << 'x' << it->quantita;
        out << '\n';
    }
    return testo;
}

// The unit's summary (the dialog bar's sizes) and, once priced, its casing,
// weight and price.
QString Unita(COffer& o) {
    QString testo;
    QTextStream out(&testo);
    out << o.GetLarghezzaUta() << 'x' << o.AltezzaMacchina << 'x' << o.GetLunghezzaUta() << " mm, casing "
        << o.Base << 'x' << o.Altezza << " return " << o.Baserip << 'x' << o.AltezzaRip << ", " << o.PESO_UTA
        << " kg, price " << o.PREZZO_LISTINO.Raw();
    return testo;
}

void Prezza(COffer& o) {
    ASSERT_TRUE(o.LoadComponentiStruttura());
    o.GetPrice(false, {}, true);
    ASSERT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
}

TEST_F(SavedUnitReload, EverySectionKeepsItsValidityAndTheUnitItsSizesAndPrice) {
    // A panel filter, the mixing box that splits the return line, then a
    // recovery coil pair in one section, its outdoor coil calculated.
    struct Caso {
        const char* nome;
        bool tagliaPrimaDellaDivisione; // the size chosen before the split was added
    };
    const Caso casi[] = {
        // The unit has no return machine of its own: its return part had the
        // supply machine when it was saved.
        {"sized before the return split", true},
        {"sized with its return split", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<COffer> o = offerta();
        o->InitMacchina(true);
        ASSERT_TRUE(AggiungiComeLaPalette(*o, SezFiltroCella));
        if (c.tagliaPrimaDellaDivisione) Taglia(*o);
        ASSERT_TRUE(AggiungiComeLaPalette(*o, SezCameraMiscela3));
        if (!c.tagliaPrimaDellaDivisione) Taglia(*o);
        auto* coppia = dynamic_cast<CBatteriaRecuperoSect*>(AggiungiComeLaPalette(*o, SezBatteriaRecupero));
        ASSERT_NE(coppia, nullptr);
        ASSERT_EQ(o->PosRipresa, 1);
        EXPECT_EQ(o->IDAhuRip, c.tagliaPrimaDellaDivisione ? -1 : o->IDMacchina);
        ApplicaRuolo(*coppia, CBatteriaRecuperoSect::kRuoloEsterna, DefaultRuolo{});
        coppia->ModoBatteria = 1;
        coppia->BaseRec = coppia->Base1;
        coppia->AltezzaRec = coppia->Alt1;
        QStringList motivi;
        ASSERT_TRUE(CalcolaCoppieDellUnita(*o, &motivi)) << motivi.join(u';').toStdString();
        o->CalcLunghezzaMacchina();
        o->CalcAltezzaMacchina();
        Prezza(*o);
        const QString sezioni = Sezioni(*o), unita = Unita(*o);
        ASSERT_FALSE(sezioni.contains(QLatin1String("valid 0"))) << sezioni.toStdString();
        ASSERT_TRUE(o->SaveOfferta()) << note_->texts().join(u'\n').toStdString();

        // Opened again as the open command opens it.
        std::unique_ptr<COffer> l = offerta();
        ASSERT_TRUE(l->LoadOfferta(o->IDOffer, -1, true));
        ASSERT_TRUE(l->CaricaSezioniUnita(cmd_)) << note_->texts().join(u'\n').toStdString();
        EXPECT_EQ(Sezioni(*l).toStdString(), sezioni.toStdString());
        EXPECT_TRUE(l->IsSezioniCalcolate()) << "the price command is enabled";
        l->CalcLunghezzaMacchina();
        EXPECT_EQ(l->GetLarghezzaUta(), o->GetLarghezzaUta());
        EXPECT_EQ(l->AltezzaMacchina, o->AltezzaMacchina);
        EXPECT_EQ(l->GetLunghezzaUta(), o->GetLunghezzaUta());
        Prezza(*l);
        EXPECT_EQ(Unita(*l).toStdString(), unita.toStdString());
    }
}

} // namespace
