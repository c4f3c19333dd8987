#include "sections/humidifiers/UmidifAdiabatici.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/StartupTables.h"
#include "sections/humidifiers/UmidifUgelli.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcUmidificatore)

namespace zan {

double DensitaSeparatore(const COffer* o) {
    const double p = o ? o->PressioneAria : 101325.0;
    const double d = 287 * 293.15;
    return RoundTo(p / d, 3);
}

double PercentualePerditeUmidificatore(const COffer* o) {
    if (!o || o->PercentualiCorrezione.size() < 2) return 100;
    const double k = o->PercentualiCorrezione[1];
    return std::isfinite(k) ? k : 100;
}

double AttributoMaxBatterieUnita(const COffer* o) {
    double m = 0;
    if (!o) return m;
    for (int i = 0; i < o->GetNumSezioni(); ++i) {
        const CBaseSect* s = o->GetSezione(i);
        if (s && COffer::IsBatteria(s, 1)) {
            const double a = s->GetAttributoBatteria();
            if (std::isfinite(a)) m = std::max(m, a);
        }
    }
    return m;
}

MaterialeSeparatore MaterialePacco(int v) {
    switch (v) {
    case 184:
        return {1, 506751, 98160, 13, "N°%d Sep gocce ZN %d pieghe %s"};
    case 185:
        return {2, 506752, 98170, 14, "N°%d Sep gocce AL %d pieghe  %s"};
    case 186:
        return {3, 506753, 98150, 15, "N°%d Sep gocce IX 304 %d pieghe %s"};
    case 187:
        return {-1, 0, 98180, 16, "N°%d Sep gocce polipropilene %d pieghe %s"};
    default:
        return {};
    }
}

MaterialeSeparatore MaterialeUgelli(int v) {
    switch (v) {
    case 197:
        return {1, 506751, 98160, 13, "N°%d Sep gocce ZN %d pieghe %s"};
    case 198:
        return {2, 506752, 98170, 14, "N°%d Sep gocce AL %d pieghe %s"};
    case 199:
        return {3, 506753, 98150, 15, "N°%d Sep gocce Inox 304 %d pieghe %s"};
    case 200:
        return {-1, 0, 98180, 16, "N°%d Sep gocce polipropilene %d pieghe %s"};
    default:
        return {};
    }
}

double ScontoSeparatore(int entry) {
    if (entry < 1 || entry > 18) return 0;
    const double d = theTabelleAvvio().Sconti()[size_t(entry - 1)];
    return std::isfinite(d) ? d : 0;
}

priceInfo VoceSeparatore(CBaseSect& s, int kind, int materiale, const QString& testoMateriale,
                         int testoDescrizione, int testoDiBa2, int testoDiBa3, int& W, int& H) {
    priceInfo v;
    W = H = 0;
    COffer* o = s.Offerta;
    if (!o) {
        v.prezzoUnitario = COleCurrency::FailedPrice();
        return v;
    }
    v.prezzoUnitario = o->GetPrezzoSeparatore(&s, kind, materiale);
    v.quantita = o->CalcolaDimSeparatore(&s, W, H);
    v.pesoUnitario = o->GetPesoSeparatore(&s, kind, materiale, true);
    QString d = theTextTable.Text(testoDescrizione);
    ReplaceText(QStringLiteral("(V1)"), d, testoMateriale);
    ReplaceText(QStringLiteral("(V2)"), d, QString::asprintf("%d", kind));
    ReplaceText(QStringLiteral("(V3)"), d, QString::asprintf("%4.0fX%4.0f", double(W), double(H)));
    v.testo = d;
    const QString diba =
        QStringLiteral("%1;%2;%3").arg(d, theTextTable.Text(testoDiBa2), theTextTable.Text(testoDiBa3));
    elemdistbase e;
    e.Set(100, 0, {}, s.IdSezione, o->IDOfferRighe, diba, v.quantita, QStringLiteral("NR"), v.prezzoUnitario,
          v.codice, s.GetNomeSezione(1), v.codicePrezzo, short(s.Posizione), v.pesoUnitario);
    s.DistintaBase.push_back(e);
    s.DistintaBase.back().tipoPrezzo = 100;
    return v;
}

} // namespace zan

// ---- The page's calculations ---------------------------------------------------------------------

namespace zan {

bool CalcolaUscitaAdiabatica(CUmidificatore& s) {
    const double v = s.Offerta ? s.Offerta->GetVelocita(s.Posizione) : 0;
    s.CalcoloOk = 0;
    s.RendimentoSaturazione = s.GetRendimentoSaturazione(v);
    if (!s.CalcUmidificazione(false)) {
        qCWarning(lcUmidificatore) << "humidifier at position" << s.Posizione << ": no outlet from the inlet"
                                   << s.TempIngresso << "°C" << s.UmRelIngresso << "% at efficiency"
                                   << s.RendimentoSaturazione;
        return false;
    }
    s.CalcoloOk = 1;
    return true;
}

bool IngressoDaTrattamento(CUmidificatore& s) {
    s.CalcoloOk = 0;
    if (!s.Offerta || !s.Offerta->CALCOLATRATTAMENTI) return false;
    const double v = s.Offerta->GetVelocita(s.Posizione);
    s.RendimentoSaturazione = s.GetRendimentoSaturazione(v);
    s.LeggiCondizioniIngresso();
    if (!s.CalcUmidificazione(false)) return false;
    s.CalcoloOk = 1;
    return true;
}

bool UscitaDaTrattamento(CUmidificatore& s) {
    if (!s.Offerta || !s.Offerta->CALCOLATRATTAMENTI) return true;
    s.LeggiCondizioniIngresso();
    s.CalcoloOk = 0;
    if (!s.CalcUmidificazione(false)) {
        qCWarning(lcUmidificatore) << "humidifier at position" << s.Posizione
                                   << ": no outlet from the treatment's inlet" << s.TempIngresso << "°C"
                                   << s.UmRelIngresso << "%";
        return false;
    }
    s.CalcoloOk = 1;
    return true;
}

bool UscitaDopoCaricamento(CUmidificatore& s) {
    s.CalcoloOk = 0;
    // An efficiency of 0 is one never calculated: it would give the inlet back.
    const double r = s.RendimentoSaturazione;
    if (!(std::isfinite(r) && r > 0) || !s.CalcUmidificazione(false)) {
        qCInfo(lcUmidificatore) << "humidifier at position" << s.Posizione
                                << ": loaded without an outlet (inlet" << s.TempIngresso << "°C"
                                << s.UmRelIngresso << "%, efficiency" << r << ")";
        return false;
    }
    s.CalcoloOk = 1;
    return true;
}

bool RichiedeParaspruzzi(const CUmidifUgelli& s) {
    if (!s.Offerta) return false;
    const CBaseSect* prima = s.Offerta->GetSezionePrecedente(s.Posizione, 1);
    return COffer::IsBatteriaCalda(prima) || COffer::IsGiunzione(prima);
}

int AvvisoDopoRicalcolo(const CUmidificatore& s) {
    const auto* u = dynamic_cast<const CUmidifUgelli*>(&s);
    // A refused nozzle sizing keeps its reason on the page.
    if (u && (u->IdMessaggio == kTestoUgelliPassaggioBasso || u->IdMessaggio == kTestoUgelliSenzaPompa))
        return u->IdMessaggio;
    return u && u->HasPompa() ? 103335 : -1;
}

} // namespace zan
