// The coil section: construction, type and defaults, validity, machine and
// deck change, the Eurovent scaling and the services of the views.
#include "sections/coils/BatteriaSect.h"

#include "casing/EuroventCoefficients.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>

namespace zan {

int PassoTubi(int tipoBatt) {
    switch (tipoBatt) {
    case 1:
        return 60;
    case 94:
        return 40;
    case 113:
        return 25;
    default:
        return 30;
    }
}

QString NomeGeometria(int tipoBatt) {
    switch (tipoBatt) {
    case 1:
        return QStringLiteral("P60");
    case 2:
        return QStringLiteral("P3012");
    case 13:
        return QStringLiteral("P30");
    case 94:
        return QStringLiteral("P40");
    case 113:
        return QStringLiteral("P25");
    default:
        return {};
    }
}

QString NomeAletta(int aletta) {
    static const char* const nomi[] = {"Al", "AlPr", "Cu", "CuSn"};
    return aletta >= 1 && aletta <= 4 ? QLatin1String(nomi[aletta - 1]) : QString();
}

CBatteriaSect::CBatteriaSect() {
    NomeFileGriglia = QStringLiteral("batteria0.ogl");
    IdDescrizione = 10230;
    PercLarghezzaSimbolo = 60;
    InitDati();
    TIPOCALCOLO = 2;
}

CBatteriaSect::~CBatteriaSect() = default;

void CBatteriaSect::SetTipoBatteria(int tipo) {
    IdSezione = tipo;
    struct Voce {
        int tipo, testo;
        const char* griglia;
    };
    static constexpr Voce tabella[] = {{4, 10230, "bRiscaldamento.ogl"}, {3, 10220, "bRaffreddamento.ogl"}};
    int trovato = -1;
    for (int i = 0; i < 2; ++i)
        if (tabella[i].tipo == tipo) trovato = i;
    if (trovato >= 0) {
        const QString nome = theTextTable.Text(tabella[trovato].testo);
        if (!nome.trimmed().isEmpty()) NomeSezione = nome;
        IdDescrizione = tabella[trovato].testo;
        NomeFileGriglia = QString::fromLatin1(tabella[trovato].griglia);
    }
    if (trovato == 0) {
        Tgin = -5;
        Tlin = 80;
        Tlout = 70;
        ModoBatteria = 1;
        CaricaImmagine(QStringLiteral("calda.emf"));
        TRATINVERNO = 1;
        CIRCUITIDPMAX = 20;
    } else {
        TRATINVERNO = 0;
        Tgin = 32;
        Tlin = 7;
        Tlout = 12;
        Umgin = 50;
        ModoBatteria = 2;
        CIRCUITIDPMAX = 35;
    }
}

bool CBatteriaSect::ApplyCoeffEurovent(bool flag, CBaseSect*, CBaseSect*) {
    infoCfgCoeffEurovent c;
    if (!Offerta || !Offerta->GetCoeffEurovent(c)) return false;
    double dpAir = 0, dpLiq = 0, pot = 0, portLiq = 0;
    if (IdSezione == SezBatteriaCalda) {
        dpAir = c.DPAIR_BC, dpLiq = c.DPLIQ_BC, pot = c.POT_BC, portLiq = c.PORTLIQ_BC;
    } else if (IdSezione == SezBatteriaFredda) {
        dpAir = c.DPAIR_BF, dpLiq = c.DPLIQ_BF, pot = c.POT_BF, portLiq = c.PORTLIQ_BF;
    } else {
        return true;
    }
    DpAir *= dpAir;
    DpAirSecco *= dpAir;
    DpLiq *= dpLiq;
    // The capacity stays a whole number of kcal/h: rounded, so that a factor
    // of 0.815 on 1200 gives 978 and not the 977 a truncation makes of the
    // product's 977.9999999999999.
    if (!flag) Potenza = int(std::lround(Potenza * pot));
    if (TipoPortLiq == 0) {
        PortataLiq *= portLiq;
    } else if (pot != 1 && PortataLiq > 0) {
        // The fluid flow is given: the outlet follows from the scaled capacity
        // (kcal/h over l/h is K for water). Without a flow it stays as it is.
        const double salto = Potenza / PortataLiq;
        TLOUT1 = IdSezione == SezBatteriaCalda ? Tlin - salto : salto + Tlin;
    }
    return true;
}

bool CBatteriaSect::NoVentilatorePrima() const {
    if (!Offerta) return true;
    // Backwards from the coil's own place; the walk ends once it has passed
    // the heat-recovery position (the return split), or at the start.
    for (int i = std::min(Posizione - 1, Offerta->GetNumSezioni() - 1); i >= 0; --i) {
        const CBaseSect* s = Offerta->GetSezione(i);
        if (s && s->IdSezione == SezVentilatore) return false;
        if (i == Offerta->PosRipresa) break;
    }
    return true;
}

void CBatteriaSect::SetOnTop(bool onTop) {
    CBaseSect::SetOnTop(onTop); // the deck flag, also the twin's
    if (Offerta) PortataAria = Offerta->GetPortata(Posizione);
    Ranghi = 0;
}

void CBatteriaSect::SetMacchina(int machineId) {
    COffer* o = Offerta;
    if (o) {
        const int base = o->GetBase1(Posizione), alt = o->GetAlt1(Posizione);
        if (base != Base1 || alt != Alt1) {
            Base1 = short(base);
            Alt1 = short(alt);
            Ranghi = 0;
        }
        // The unit's flows changed since the last reference (entries 4 and 5
        // of its changed-value flags): the coil takes the flow again.
        if (!o->InCaricamento && (o->DimensioniModificate[4] || o->DimensioniModificate[5])) {
            PortataAria = o->GetPortata(Posizione);
            Ranghi = 0;
        }
        if (o->ALTITUDINE != o->AltitudinePrecedente) Ranghi = 0;
    }
    if (machineId == IdMacchinaDati && Valida) return;
    if (o) o->LoadLamierati(this, -1, true, QString(), nullptr);
    // The base binding: the type row's length and length rows, the times,
    // the machine stored and the section valid (not without a type row).
    CBaseSect::SetMacchina(machineId);
    if (o) {
        PortataAria = o->GetPortata(Posizione);
        Base1 = short(o->GetBase1(Posizione));
        Alt1 = short(o->GetAlt1(Posizione));
    }
    Ranghi = 0;
    if (double(Base1) * double(Alt1) < 1) Valida = 0;
}

bool CBatteriaSect::IsValida() {
    if (!Valida) return false;
    if (Ranghi < 1 || Ranghi > 12) return false;
    if (IsErroreCalcolo()) return false;
    if (!CheckVelocita(false)) return false;
    if (TipoBatt == -1 || TipoBatt == 1) return false;
    if (IdSezione == SezBatteriaEvap && TipoBatt == 2 && TipoTubo != 3 && TipoTubo != 6) return false;
    return true;
}

QString CBatteriaSect::GetTestoRegolazione1() const {
    return TestoValvola;
}

QString CBatteriaSect::GetTestoRegolazione2() const {
    return TestoPerditaValvola;
}

} // namespace zan
