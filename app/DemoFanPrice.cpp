// The headless run's lines of the demo fans' prices, sound and texts.
#include "app/DemoFanPrice.h"

#include "app/DemoFanCore.h"

#include "casing/UnitNoise.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"

#include <cmath>

namespace zan {

namespace {

QString bande(const BandeOttava& b) {
    QString t;
    for (double v : b)
        t += QString::asprintf(" %.1f", std::isfinite(v) ? v : 0.0);
    return t;
}

} // namespace

void PrintVentiPrezziDemo(QTextStream& out) {
    out << "Demo fans: price items, sound and texts\n";
    for (int n = 0; n < int(VentiDemo().size()); ++n) {
        const VentDemo& d = VentiDemo()[size_t(n)];
        COffer o;
        QString why;
        CVentMandata* v = VentDemoNellaSuaUnita(o, n, &why);
        if (!v) {
            out << "  " << d.nome << ": cannot be built: " << why << "\n";
            continue;
        }
        v->BuildPrezzi();
        COleCurrency totale;
        bool mancante = false;
        out << "  " << d.nome << "\n";
        // The fan the selection chose for the demo fan's choices.
        const infoFunzionamento& r = v->datiFunzionamento;
        const auto finito = [](double x) { return std::isfinite(x) ? x : 0.0; };
        out << "    chosen " << r.Designazione().trimmed() << ": " << r.NFunzi() << " rpm, "
            << FormatNumber(finito(r.kwfunz()), 2) << " kW, efficiency "
            << FormatNumber(finito(r.Etafun()), 1) << " %, motor " << v->motore.Modello.trimmed() << " "
            << FormatNumber(finito(v->motore.kw), 2) << " kW, SFP "
            << FormatNumber(finito(o.CalcolaSFP(0, v->Posizione)), 2) << " W/(l/s), weight "
            << FormatNumber(finito(v->pesoVentilatore), 1) << " kg\n";
        for (const priceInfo& p : v->Prezzi) {
            if (p.codicePrezzo.isEmpty() && p.prezzoUnitario == COleCurrency() && p.quantita == 0) continue;
            const bool manca = p.prezzoUnitario < COleCurrency();
            mancante = mancante || manca;
            if (!manca) totale += p.Importo();
            out << "    " << (p.codice.isEmpty() ? QStringLiteral("(own price)") : p.codice) << "  "
                << FormatNumber(p.quantita, 3) << " x "
                << (manca ? QStringLiteral("not in the price list") : FormatCurrency(p.prezzoUnitario))
                << "\n";
        }
        out << "    total " << FormatCurrency(totale) << (mancante ? " (a price is missing)" : "") << "\n";
        v->LoadAttenuazione(0, 0);
        out << "    sound side A" << bande(v->spettroVentilatoreBase) << " dB, corrected"
            << bande(v->spettroVentilatore) << " dB\n";
        v->LoadAttenuazione(1, 0);
        out << "    sound side B" << bande(v->spettroVentilatoreBase) << " dB, corrected"
            << bande(v->spettroVentilatore) << " dB, "
            << FormatNumber(TotalePesatoA(v->spettroVentilatore.data()), 1) << " dB(A)\n";
        QStringList righe;
        v->GetDescrizioneBreve(righe);
        for (const QString& r : righe)
            out << "    " << r << "\n";
        for (const int token : {10, 12, 51, 110, 140, 150}) {
            QString t;
            v->GetDescrizioneTecnica(token, QString(), t);
            out << "    /v" << token << " " << t.trimmed() << "\n";
        }
    }
}

} // namespace zan
