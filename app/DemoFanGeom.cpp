// The demo fans' geometry in the demo unit of their size: each fan of the
// demo range taken into the unit's fan section, then its length, needed
// height and width, twin casing width, doors, inlet space, outlet damper,
// fan-wall layout and the pressure drop of its line.
#include "app/DemoFanGeom.h"

#include "app/DemoFanCore.h"

#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"

namespace zan {

void PrintVentilatoriGeometria(QTextStream& out) {
    const auto& range = VentiDemo();
    for (int n = 0; n < int(range.size()); ++n) {
        const VentDemo& d = range[size_t(n)];
        COffer o;
        QString why;
        CVentMandata* f = VentDemoNellaSuaUnita(o, n, &why);
        if (!f) {
            out << "  " << d.nome << ": cannot be built: " << why << "\n";
            continue;
        }
        f->AggiornaLato();
        f->CalcManiglie(false);
        const int L = f->GetLunghezza();
        double doppio = 0;
        f->GetQuotaVentilatore(&doppio);
        infoPannelliSezione m;
        const double porta = f->GetLunghezzaPorta(&m), quotaPorta = f->GetQuotaPorta(&m);
        const bool serranda = f->LoadSerrandaPremente(f->datiFunzionamento.Diametro());
        int righe = 0, colonne = 0;
        const bool wall = f->GetRigheColonneWall(righe, colonne);
        const double linea = f->CalcPerditeLinea();
        out << "  " << d.nome << " (size " << o.sigla << "): length " << L << " mm"
            << (f->spostaLaterale ? " (off the centre line)" : "") << ", extra height "
            << f->GetPercentualeExtra() << ", extra width " << f->GetAttributoMaxBatterie() << ", twin width "
            << FormatNumber(doppio, 0) << ", door " << FormatNumber(porta, 0) << " at "
            << FormatNumber(quotaPorta, 0) << ", inlet space " << f->quotaPiastra << ", outlet damper "
            << (serranda
                    ? QStringLiteral("%1 x %2").arg(f->serrandaPremente.NSERR).arg(f->serrandaPremente.testo)
                    : QStringLiteral("none"))
            << (wall ? QStringLiteral(", fan wall %1 x %2").arg(colonne).arg(righe) : QString())
            << ", line drop " << FormatNumber(linea, 0) << " Pa (filters clean "
            << FormatNumber(f->perditaFiltriPuliti, 0) << ", mean " << FormatNumber(f->perditaFiltriMedi, 0)
            << "), move code " << f->GetCodicePosizione() << ", connection wall " << f->GetLatoConnessione()
            << "\n";
    }
}

} // namespace zan
