// Golden dumps (C locale) of the plate exchanger's lengths, heights, part
// sizes, damper places, filter doors and formula variables for a few units:
// maker 1 cross-flow and counter-flow, without bypass, Hoval, ERI, stacked
// and product line 2. The demo unit is raised to 1100 mm (outer heights
// 1070, unit height 2300); the dampers are sized by the handles step.
#include "tests/sections/recovery/plate/geometria/StaticoGeometriaFixture.h"

#include <QTextStream>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// Fixed notation with two decimals and a dot, whatever the system locale, so changes that vanish
// in the rounding do not show in the dump.
QString f(double v) {
    return QString::number(v, 'f', 2);
}

class StaticoGeometriaGolden : public StaticoGeometria {
protected:
    // Writes one unit's block. It is not a passive print: it first recalculates the unit, so
    // whatever a case changes on the unit must be set before the call.
    static void dump(QTextStream& o, const char* nome, PiastraProva& s) {
        // Has to come first: with false this step sizes and places the dampers and sets the filter
        // door sizes read below.
        s.CalcManiglie(false);
        // Both calls also fill fields printed further down: Lunghezza1 and 2, Altezza1 and 2,
        // AltezzaInferiore.
        const int L = s.GetLunghezza(), H = s.GetAltezza();
        o << "== " << nome << "\n";
        o << "maker " << s.COSTRUTTORE << " model '" << s.Risultato.Codice() << "' counter-flow "
          << int(s.IsControcorrente()) << " turned " << s.IsRuotato() << " drawing factor "
          << f(s.GetFattoreDisegno()) << "\n";
        o << "length " << L << " (" << s.Lunghezza1 << " + " << s.Lunghezza2 << ") deck lengths "
          << s.GetLunghezzaPianoA() << " " << s.GetLunghezzaPianoB() << "\n";
        o << "height " << H << " (" << s.Altezza1 << " + " << s.Altezza2 << ") lower part "
          << f(s.AltezzaInferiore) << " exchanger height " << f(s.GetAltezzaRecuperatore()) << "\n";
        o << "useful height at damper 1 " << f(s.GetAltezzaUtile(s.GetSerranda(1))) << " at damper 3 "
          << f(s.GetAltezzaUtile(s.GetSerranda(3))) << " extra width " << s.GetAttributoMaxBatterie()
          << " special width " << f(s.GetLarghezzaSpeciale()) << " base frame " << s.GetTipoBasamento()
          << "\n";
        ModuleRange r;
        // With 1 as its second argument, attacco is the far edge of damper 1's opening, so it
        // depends on the placement above.
        s.GetRangeModulo(r, 1, 0);
        o << "range " << f(r.attacco) << " " << f(r.inizio) << " " << f(r.fine) << " " << f(r.lunghezza)
          << "\n";
        // All three dampers are read without a null check, including damper 2 in units where
        // ricircolo was not called.
        for (int n = 1; n <= 3; ++n) {
            const infoSerranda& d = s.GetSerranda(n)->Serranda;
            // A dash stands for an empty list, on which front() would be undefined.
            o << "damper " << n << " " << f(d.B) << " x " << f(d.H) << " margin "
              << (d.POSY.empty() ? QStringLiteral("-") : f(d.POSY.front())) << " space "
              << (d.DIMY.empty() ? QStringLiteral("-") : f(d.DIMY.front())) << " opening " << f(d.apertura[0])
              << " " << f(d.apertura[1]) << "\n";
        }
        // Outdoor bank (1) first, then the exhaust bank (0). Despite their names,
        // PosizioneFiltroRecEsp holds the exhaust door's width and QuotaFiltroRecEsp its height.
        o << "doors " << f(s.LarghezzaPorta) << " x " << f(s.AltezzaPorta) << " at "
          << f(s.GetQuotaPortaFiltro(1)) << ", " << f(s.PosizioneFiltroRecEsp) << " x "
          << f(s.QuotaFiltroRecEsp) << " at " << f(s.GetQuotaPortaFiltro(0)) << "\n";
        for (const char* v : {"REC50", "LENBAC", "NUMBAC", "LENBAC2", "NUMBAC2", "LATOREC", "LUNGREC",
                              "DIAGREC", "TAMPSX", "TAMPDX", "TAMPSUP", "TAMPINF", "HOVERALLREC",
                              "PORTATAREC", "BYPASSJOV", "ALTEZZARECJOV", "ISCNTFLOW", "DITTA"})
            o << "  " << v << " " << f(s.GetVariabile(QLatin1String(v))) << "\n";
    }
    // Builds a unit whose dampers 1 and 3 are both 400 high.
    std::unique_ptr<PiastraProva> unita(int ditta, int lato, int disposizione, const char* codice = "") {
        auto s = piastra(ditta, lato, 400, 400, disposizione);
        // Qualified because the parameter codice hides the fixture's function of that name.
        StaticoGeometria::codice(s->Risultato, codice);
        s->Risultato.rDIAGONALE = ditta == 1 ? 0 : 1150;
        s->Risultato.rQUOTE[1] = 820;
        // Maker 1's counter-flow diagonal is worked out by SetRisultato from the model code, so
        // the code must already be set: "07" gives 705 x 1.4142 = 997.02. Cross-flow units keep
        // the 0.
        if (ditta == 1 && s->IsControcorrente()) {
            SRecuResult r = s->Risultato;
            s->SetRisultato(r, 0);
        }
        // Both banks get figures in every unit; ConFiltroRec and ConFiltroRecEsp, set by the
        // cases, say which are fitted.
        for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
            b->AltezzaBanco = 600;
            b->BaseBanco = 900;
            b->PortataBanco = 5000;
        }
        return s;
    }
};

TEST_F(StaticoGeometriaGolden, LengthsHeightsPartsAndVariables) {
    offer_.Altezza = offer_.AltezzaRip = 1100;
    offer_.LarghezzaBacinella = 1600;
    // The two line heights and both walls: 1100 + 1100 + 2 x 50.
    offer_.AltezzaMacchina = 2300;
    QString t;
    QTextStream o(&t);
    {
        auto s = unita(1, 700, 230, "WZ AL 07 0700");
        dump(o, "maker 1 cross-flow, arrangement 230", *s);
    }
    {
        auto s = unita(1, 700, 231, "UZ AL 07N 0700");
        s->ConFiltroRec = s->ConFiltroRecEsp = true;
        dump(o, "maker 1 counter-flow, arrangement 231, both banks", *s);
    }
    {
        auto s = unita(1, 700, 230, "WZ AL 07 0700");
        opzione(*s, opzrec::Bypass, opzrec::BypassNo);
        ricircolo(*s, 400);
        dump(o, "maker 1 without bypass, recirculation damper", *s);
    }
    {
        auto s = unita(3, 700, 230, "HOVAL S 700");
        s->Risultato.rNUMREC = 2;
        dump(o, "Hoval, two packs", *s);
    }
    // The second pass leaves Verticale true; a block added after the loop must set its own value.
    for (bool verticale : {false, true}) {
        offer_.Verticale = verticale;
        auto s = unita(4, 700, 230, "QSX-I-3-100");
        s->DimensioneLato1 = 600;
        s->DimensioneLato2 = 500;
        // Replaces the whole array, including the 820 from unita. The exchanger height becomes
        // trunc((600 / 2 + 700 / 2) x 1.4142 + 55) = 974.
        s->Risultato.rQUOTE = {900, 800, 0, 0, 55, 700, 600, 0, 0, 0};
        dump(o, verticale ? "ERI, stacked" : "ERI", *s);
    }
    {
        offer_.Verticale = true;
        auto s = unita(1, 700, 231, "WZ AL 07 0700");
        ricircolo(*s, 400);
        s->ConFiltroRecEsp = true;
        dump(o, "maker 1, stacked, recirculation damper, exhaust bank", *s);
        offer_.Verticale = false;
    }
    {
        SetLineaProdotto(2);
        auto s = unita(1, 700, 231, "JOV 70");
        s->Modelli.resize(1);
        s->Risultato.rPORTATAREC = 50;
        s->Risultato.rBYPASSJOV = 1;
        s->Risultato.rALTEZZAREC = 1200;
        dump(o, "product line 2, the length of the catalogue", *s);
        // The product line is not part of the unit, so it does not end with s and is put back by
        // hand.
        SetLineaProdotto(1);
    }
    // One comparison covers the whole text: reordering blocks, rewording a label or adding a
    // variable needs a new golden file.
    EXPECT_TRUE(matchesGolden(
        t.toUtf8(), QStringLiteral("tests/sections/recovery/plate/geometria/golden/geometria.txt")));
}

} // namespace
