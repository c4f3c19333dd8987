#include "production/BlocchiUmidificatore.h"

#include "platform/cad/CadDrawing.h"
#include "production/FormeBlocchi.h"

namespace zan {

namespace {

using namespace forme;

// The pack's pump seen from the side: the motor housing (240 x 160 mm) on
// its foot, the pump body below with the suction and the delivery stubs.
CadBlock pompaLato() {
    CadBlock b;
    b.nome = QStringLiteral("POMPA_PE_L");
    b.entita.push_back(riquadro(0, 0, 240, 20));      // foot
    b.entita.push_back(riquadro(20, 20, 140, 180));   // motor
    b.entita.push_back(riquadro(140, 40, 220, 160));  // pump body
    b.entita.push_back(riquadro(220, 80, 240, 120));  // suction stub
    b.entita.push_back(riquadro(165, 160, 195, 200)); // delivery stub
    for (double x : {40.0, 60.0, 80.0, 100.0, 120.0}) // motor fins
        b.entita.push_back(segmento(x, 30, x, 170));
    return b;
}

// The pump from above: the foot, the motor's round housing and the body.
CadBlock pompaPianta() {
    CadBlock b;
    b.nome = QStringLiteral("POMPA_PE_P");
    b.entita.push_back(riquadro(0, 0, 240, 160));
    b.entita.push_back(cerchio(80, 80, 60));
    b.entita.push_back(cerchio(180, 80, 40));
    b.entita.push_back(cerchio(180, 80, 15));
    return b;
}

// One hollow-cone nozzle on its ramp: the ramp section, the nozzle body
// and its spray cone.
CadBlock ugello() {
    CadBlock b;
    b.nome = QStringLiteral("ugelli");
    b.entita.push_back(cerchio(0, 0, 14));
    b.entita.push_back(riquadro(14, -6, 40, 6));
    b.entita.push_back(poligono({pt(40, 0), pt(120, 40), pt(120, -40)}));
    return b;
}

} // namespace

bool DefinisciBloccoUmidificatore(CadDrawing& d, const QString& nome) {
    if (nome == QLatin1String("POMPA_PE_L")) {
        d.DefineBlock(pompaLato());
        return true;
    }
    if (nome == QLatin1String("POMPA_PE_P")) {
        d.DefineBlock(pompaPianta());
        return true;
    }
    if (nome == QLatin1String("ugelli")) {
        d.DefineBlock(ugello());
        return true;
    }
    return false;
}

} // namespace zan
