#pragma once
// A section's doors: sizes, kind and position, the door data the stored
// executive panels carry, the drawing switches, and the handles and hinges.
// Owned by sections/framework/BaseSectModuleDrawing.cpp, BaseSectLamiere.cpp (the
// door panels), BaseSectPrice.cpp (the handles and hinges priced) and
// casing/ExecutivePanels.cpp; CBaseSect derives from it.
#include <QString>

namespace zan {

struct SezionePorte {
    // The number of door handles and of hinges, and the handles' article code.
    int NumeroManiglie = 0, NumeroCerniere = 0;
    QString CodiceManiglie;
    // The door width and height, and the door kind flag.
    double LarghezzaPorta = 0, AltezzaPorta = 0;
    unsigned char TipoPorta = 0;
    // Door data the stored executive panels carry: the second-door flag, the
    // door flag and a further one, the door value, the inspection start and
    // the door side (-1: none).
    unsigned char PortaSecondaria = 0, PortaEsecutivo = 0, PortaEsecutivoExtra = 0;
    int ValorePorta = -1;
    double InizioIspezione = -1;
    int LatoPortina = -1;
    // Door switches of the module drawing: doors are drawn (on after the
    // reset), and kinds other than humidifiers, fan and recovery may draw
    // them (off after the reset).
    unsigned char DisegnaPorta = 1, PortaExtra = 0;
    // The door code (the door-side memory), the door position (-1 computed).
    int CodicePorta = -1;
    double QuotaPorta = -1;
    // The section has door handles, hinges; the door position extra.
    unsigned char Maniglie = 0, Cerniere = 0;
    double QuotaPortaExtra = 0;
};

} // namespace zan
