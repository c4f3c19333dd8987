// The coil section: construction, type and defaults.
#include "sections/coils/BatteriaSect.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"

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

bool CBatteriaSect::ApplyCoeffEurovent(bool, CBaseSect*, CBaseSect*) {
    return false;
}

bool CBatteriaSect::NoVentilatorePrima() const {
    return true;
}

void CBatteriaSect::SetOnTop(bool onTop) {
    CBaseSect::SetOnTop(onTop);
}

void CBatteriaSect::SetMacchina(int machineId) {
    CBaseSect::SetMacchina(machineId);
}

bool CBatteriaSect::IsValida() {
    return CBaseSect::IsValida();
}

QString CBatteriaSect::GetTestoRegolazione1() const {
    return {};
}

QString CBatteriaSect::GetTestoRegolazione2() const {
    return {};
}

} // namespace zan
