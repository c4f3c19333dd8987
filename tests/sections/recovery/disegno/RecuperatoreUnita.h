#pragma once
// A unit of the damper tests (net 1200 x 800 mm) with a recovery section of
// the test kind at position 2 between two plenums, its three dampers given
// sizes and positions by hand, and the English texts open.
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/sections/TestiInglesi.h"
#include "tests/sections/framework/DamperUnit.h"
#include "tests/sections/recovery/RecuperatoreProva.h"

#include <memory>

namespace zantest {

// The test kind with a real length and a drawing factor of its own (the
// split sections' drawing and the return-line recirculation damper read them).
class RecuperatoreLungo : public RecuperatoreProva {
public:
    using RecuperatoreProva::RecuperatoreProva;
    double GetLunghezzaReale() override { return lunghezzaReale > 0 ? lunghezzaReale : GetLunghezza(); }
    double GetFattoreDisegno() const override { return fattore; }
    double lunghezzaReale = 0;
    double fattore = -1;
};

class RecuperatoreUnita : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        if (HasFatalFailure()) return;
        ApriTestiInglesi();
    }
    void TearDown() override {
        o_.reset();
        ChiudiTestiInglesi();
        DrawingFixture::TearDown();
    }

    // The unit with the section of the type (22 plate, 23 wheel), `lunghezza`
    // long; `sopra` puts a plenum on the upper deck (the unit then has a
    // return line).
    RecuperatoreLungo& Unita(int tipo, int lunghezza = 1200, bool verticale = false, bool sopra = false) {
        o_ = std::make_unique<zan::COffer>();
        zan::COffer& o = *o_;
        o.TestMode = true;
        SizeDamperUnit(o);
        AggiungiSezione(o, zan::SezPlenumVuoto);
        auto s = std::make_unique<RecuperatoreLungo>(tipo);
        RecuperatoreLungo& r = *s;
        // The section and its banks on the unit, as the kinds' machine set-up leaves them.
        r.Offerta = r.FiltroRec.Offerta = r.FiltroRecEsp.Offerta = &o;
        EXPECT_TRUE(o.InsertSezione(1, std::move(s)));
        AggiungiSezione(o, zan::SezPlenumVuoto, {}, sopra);
        o.Verticale = verticale;
        o.UpdatePosizioniSezioni(false);
        o.AggiornaSezioniSopra();
        o.Portatarip = 7000;
        r.Lunghezza = lunghezza;
        r.Lunghezza1 = lunghezza / 2;
        r.Lunghezza2 = lunghezza - lunghezza / 2;
        r.PORTESTERNA = 5000;
        r.PORTESPULSA = 4500;
        // The dampers take the unit (and their catalogue options) now.
        for (int n = 1; n <= 3; ++n)
            r.GetSerranda(n);
        Serranda(r, 1, 600, 400, 2, {150, 750});
        Serranda(r, 2, 500, 300, 1, {200});
        Serranda(r, 3, 700, 400, 1, {250});
        for (int n : {1, 3}) {
            Opzione(*r.GetSerranda(n), 197, 0);
            Opzione(*r.GetSerranda(n), 94, 253);
        }
        Opzione(*r.GetSerranda(2), 121, 314);
        return r;
    }

    // Damper n: count dampers W x H mm at the given positions along its wall.
    static void Serranda(zan::CRecuperatoreSect& s, int n, int w, int h, int count, std::vector<double> pos) {
        zan::CSerrandeSect* d = s.GetSerranda(n);
        ASSERT_NE(d, nullptr);
        zan::infoSerranda& r = d->Serranda;
        r.B = w;
        r.H = h;
        r.NSERR = count;
        r.testo = r.FormatDimensioni();
        r.POSX = pos;
        r.POSY.assign(pos.size(), 60.0);
        r.DIMX.assign(pos.size(), double(w + 100));
        r.DIMY.assign(pos.size(), double(h + 100));
        d->SerrandaBloccata = 1;
    }
    static void Opzione(zan::CBaseSect& s, int opzione, int valore) { s.Accessori[opzione].valore = valore; }

    static QString P(int id) { return thePrintTextTable.Text(id); }
    static QString T(int id) { return theTextTable.Text(id); }

    std::unique_ptr<zan::COffer> o_;
};

} // namespace zantest
