#include "app/DemoFanCad.h"

#include "offer/Offer.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/BaseSect.h"

#include <QTextStream>

namespace zan {

namespace {

// A plenum, a panel filter and demo fan n on the 1200 x 800 mm passage.
CVentMandata* unita(COffer& o, int n) {
    o.TestMode = true;
    o.IDMacchina = 102;
    o.SetGrandezza(true, QStringLiteral("ZN 15"), 2.5, 0, 0, 102, 800, 1200);
    o.Portata = 8640;
    CVentMandata* v = nullptr;
    for (const int tipo : {int(SezPlenumVuoto), int(SezFiltroCella), int(SezVentilatore)}) {
        CBaseSect* s = o.AddSezione(unsigned(tipo), -1);
        if (!s) return nullptr;
        s->CaricaAccessoriCatalogo();
        s->SetMacchina(o.IDMacchina);
        o.UpdatePosizioniSezioni(false);
        v = dynamic_cast<CVentMandata*>(s);
    }
    if (!v || !ApplicaVentDemo(*v, n)) return nullptr;
    o.LunghezzaMaxModulo = 6000;
    o.UpdatePosizioniSezioni(false);
    o.AggiornaSezioniSopra();
    return v;
}

} // namespace

void PrintFanCadDemo(QTextStream& out) {
    out << "Fan casing and module drawing (a plenum, a filter and the fan)\n";
    for (const int n : VentiDemoTaglia(2)) {
        const VentDemo& f = VentiDemo()[size_t(n)];
        COffer o;
        CVentMandata* v = unita(o, n);
        if (!v) {
            out << "  " << f.nome << ": the unit cannot be built\n";
            continue;
        }
        if (!v->IsValida()) {
            out << "  " << f.nome << ": not valid (no price row of the fan), nothing drawn\n";
            continue;
        }
        QString why;
        if (!o.CalcolaPannelli(true) || !CostruisciRecordModuli(o, &why)) {
            out << "  " << f.nome << ": casing failed: " << (why.isEmpty() ? o.ErrorePannelli : why) << "\n";
            continue;
        }
        int aperture = 0, aperti = 0, profili = 0, oggetti = 0;
        QStringList blocchi;
        for (const infoPannelliSezione& m : o.Moduli) {
            for (const infoPareteSezione& w : m.Pareti) {
                for (const svilPann& p : w.Sviluppi) {
                    aperture += int(p.lavorazioni.size());
                    aperti += p.bEmpty ? 1 : 0;
                }
                for (int k = 0; k < w.Omega.GetSize(); ++k)
                    profili += w.Omega[k].SECTIONNO == v->Posizione ? 1 : 0;
            }
            for (const infoOggettiCad& c : m.OggettiCad)
                oggetti += c.proprietario == v->Posizione ? 1 : 0;
            for (const infoDwg& e : m.Disegni)
                if (e.proprietario == v->Posizione && !blocchi.contains(e.blocco)) blocchi << e.blocco;
        }
        out << "  " << f.nome << ": openings " << aperture << ", panels left out " << aperti << ", profiles "
            << profili << ", CAD objects " << oggetti << ", blocks " << blocchi.join(QStringLiteral(", "))
            << "\n";
    }
}

} // namespace zan
