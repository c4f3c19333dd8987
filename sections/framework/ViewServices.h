#pragma once
// What the section pages ask of the section kinds they show: the filter
// flags, the plenum's inspection flag, the mixing box's flow and links, the
// controls section's owner, the controls texts of coils and run-around
// recovery, the plate exchanger's pressure figures and the humidifier's
// outlet calculation.
//
// A kind answers by deriving from IServiziVista and overriding what it has;
// every other section answers through ServiziVista() with the neutral values
// below (no flag, no link, no flow, empty texts), so that the pages work on
// any section.
#include "platform/ui/MessageBus.h"

#include <QString>

namespace zan {

class CBaseSect;
class CTabFormView;

// A message from a section to its view window (message 1041 and the like):
// the view's tab container gets it and hands it to its pages. The section
// views' library installs how a container is reached (the model does not
// know the window classes); without a view, or before any container was
// made, the message answers 0. Installing gives back the sender before.
using InoltroVista = LResult (*)(CTabFormView* view, unsigned code, WParam wParam, LParam lParam);
InoltroVista ImpostaInoltroVista(InoltroVista inoltro);
LResult InviaAllaVista(const CBaseSect& section, unsigned code, WParam wParam = 0, LParam lParam = 0);

class IServiziVista {
public:
    virtual ~IServiziVista() = default;

    // Filters: the flag that forces warning 47850 and the flag of the
    // "uncertified filters" check box.
    virtual bool GetAvvisoForzato() const { return false; }
    virtual void SetAvvisoForzato(bool) {}
    virtual int GetFiltriNonCertificati() const { return 0; }
    virtual void SetFiltriNonCertificati(int) {}

    // Plenum: the inspection flag (set when the unit's inspection sections
    // are re-examined; while set, the page locks option 210).
    virtual bool GetFlagIspezione() const { return false; }

    // Mixing boxes: the box's air flow (m3/h), its first and second linked
    // sub-section, the parent box of a sub-section and the sub-section's
    // box role (7 or 8; 0 when none).
    virtual double GetPortataCamera() const { return 0.0; }
    virtual void SetPortataCamera(double) {}
    virtual CBaseSect* GetPrimaSottosezione() const { return nullptr; }
    virtual CBaseSect* GetSecondaSottosezione() const { return nullptr; }
    virtual CBaseSect* GetCameraMadre() const { return nullptr; }
    virtual int GetRuoloCamera() const { return 0; }
    virtual void SetRuoloCamera(int) {}

    // The flag the section's picture update for an option sets: the pages
    // then tell every view that the section's data changed (hint 2).
    virtual bool GetFlagRidisegno() const { return false; }

    // Controls section: the section that owns it (a coil, a rotary heat
    // wheel or a run-around coil recovery).
    virtual CBaseSect* GetProprietario() const { return nullptr; }

    // Coils and run-around recovery: the two texts the controls page shows
    // (the valve model and the second controls text).
    virtual QString GetTestoRegolazione1() const { return {}; }
    virtual QString GetTestoRegolazione2() const { return {}; }

    // Plate exchanger: the pressure difference between its two air streams
    // and the limit it is compared with (Pa).
    virtual double GetDifferenzaPressione() const { return 0.0; }
    virtual double GetLimiteDifferenzaPressione() const { return 0.0; }

    // Humidifiers: recalculates the outlet conditions (command 1080 of the
    // humidifier page).
    virtual void CalcolaUscita() {}
};

// The services of a section: its own when its kind implements them, else the
// neutral ones (also for a null section).
IServiziVista& ServiziVista(CBaseSect* section);
const IServiziVista& ServiziVista(const CBaseSect* section);

} // namespace zan
