#pragma once
// Mixing boxes of each kind in a unit of the demo catalogue, with
// their dampers sized by hand (the records frozen, so that the price build
// keeps them), the start-up tables (the discounts) and the English texts.
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/StartupTables.h"
#include "sections/mixing/CamereMiscela.h"

#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <memory>

namespace zantest {

class CamerePrezziFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        zan::text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
        ASSERT_TRUE(zan::theTabelleAvvio().Carica(zan::DatabasiAvvio{macchine_, {}, prezzi_, {}}, 1));
        // A unit of the demo machine 050 (machine number 9) without sections.
        o_.TestMode = true;
        o_.IDMacchina = 9;
        o_.NumeroMacchina = 9;
        o_.Portata = 5000;
        o_.Portatarip = 4500;
    }
    void TearDown() override {
        boxes_.clear();
        zan::theTabelleAvvio().Svuota();
        theTextTable.Close();
        thePrintTextTable.Close();
        zan::text::SetArchiveFolder(QString());
        ModelFixture::TearDown();
    }

    // A box of the type with its linked boxes, at position 2 of the unit (it
    // is not in the unit's list, which stays empty).
    zan::CCamereMiscela& Box(int tipo) {
        auto b = std::make_unique<zan::CCamereMiscela>(tipo, true);
        zan::CCamereMiscela& r = *b;
        // The linked boxes the construction makes: 8 for a type-7 box, 28
        // and 8 for a type-8 box (made here should the construction not).
        const auto collega = [&r](std::unique_ptr<zan::CCamereMiscela>& c, int t) {
            if (c) return;
            c = std::make_unique<zan::CCamereMiscela>(t, false);
            c->CameraPrincipale = &r;
        };
        if (tipo == zan::SezCameraMiscela2) collega(r.Camera2, zan::SezCameraMiscela3);
        if (tipo == zan::SezCameraMiscela3) {
            collega(r.Camera2, zan::SezCameraRicircolo);
            collega(r.Camera3, zan::SezCameraMiscela3);
        }
        Prepara(r);
        if (auto* c = r.Camera2.get()) Prepara(*c);
        if (auto* c = r.Camera3.get()) Prepara(*c);
        boxes_.push_back(std::move(b));
        return r;
    }
    // The damper record: n dampers W x H mm for a flow, frozen.
    static void Serranda(zan::CBaseSect& s, int w, int h, int n, double flusso = 0) {
        s.Serranda.B = w;
        s.Serranda.H = h;
        s.Serranda.NSERR = n;
        s.Serranda.testo = s.Serranda.FormatDimensioni();
        s.Serranda.flusso = flusso;
        s.SerrandaBloccata = 1;
    }
    static void Opzione(zan::CBaseSect& s, int opzione, int valore) { s.Accessori[opzione].valore = valore; }
    // The list price of a code of the demo price list (-1 when it has none).
    double Listino(const QString& code) {
        if (!o_.FindPrezzoCodice(code)) return -1;
        return zan::CurrencyToDouble(o_.PrezzoCodice.prezzo);
    }
    static double Euro(const zan::COleCurrency& c) { return zan::CurrencyToDouble(c); }
    static QString P(int id) { return thePrintTextTable.Text(id); }
    static QString T(int id) { return theTextTable.Text(id); }

    zan::COffer o_;

private:
    void Prepara(zan::CCamereMiscela& b) {
        b.Offerta = &o_;
        b.Posizione = 2;
        b.Valida = 1;
        b.SerrandaBloccata = 1;
    }
    std::vector<std::unique_ptr<zan::CCamereMiscela>> boxes_;
};

} // namespace zantest
