#pragma once
// The rules of the 3D export dialog without its widgets: the module list
// ("Complete unit", then one entry per transport module, " (VT)" on the
// technical-compartment ones), the engine list and the library folder each
// engine keeps in the profile, the options and their defaults, and the
// build: a new exporter per build, attached, given the options, the module
// selection and the folders, run, its report shown, then deleted.
//
// The exporter comes from a factory, so that a test can count and fake the
// builds; the program's factory is EsportatoreInventor() (below), the only
// place that makes a C3DInventor.
#include "cad3d/Integrator.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace zan {
class COffer;
class Profile;
} // namespace zan

namespace zan::cad3d {

// What a build hands to the exporter (the dialog's options, the module
// selection and the two folders).
struct Impostazioni3D {
    bool assemblaLamiere = false, assemblaComponenti = false, usaModelliSemplificati = false,
         assemblaPannelli = false, assemblaOmega = false, lavorazioniLamiere = false,
         lavorazioniPannelli = false, lavorazioniProfili = false, assemblaBasamento = false;
    short moduloSelezionato = -1; // -1 the complete unit, else the 0-based module
    QString libreria;             // ends with a separator
    QString progetto;
};

// One build's exporter as the dialog drives it.
class Esportatore3D {
public:
    virtual ~Esportatore3D() = default;
    // Attaches the exporter to its engine: 0 attached, else the exporter's code.
    virtual short Connect(Profile* application) = 0;
    // Takes the settings and builds the offer's unit; what the build did.
    virtual BuildReport Costruisci(COffer* offer, const Impostazioni3D& impostazioni) = 0;
};

using FabbricaEsportatore = std::function<std::unique_ptr<Esportatore3D>()>;

// The dialog's control ids.
enum Controllo3D : int {
    kMotoreEtichetta = 10221,
    kMotore = 10220,
    kLibreriaEtichetta = 10237,
    kLibreria = 10258,
    kModuliEtichetta = 10223,
    kModuli = 10222,
    kOpzioniTitolo = 10224,
    kSemplificati = 10225,
    kAssemblaOmega = 10228,
    kAssemblaPannelli = 10229,
    kAssemblaComponenti = 10227,
    kAssemblaLamiere = 10226,
    kAssemblaBasamento = 10231,
    kLavorazioniProfili = 10233,
    kLavorazioniPannelli = 10232,
    kLavorazioniLamiere = 10230,
    kAggiuntiveTitolo = 10235,
    kFamigliaRevit = 10234,
    kEsportaStep = 10236,
    kCrea = 1,
    kChiudi = 2,
};

// A control of the dialog template: where it stands (dialog units) and its text.
struct ControlloModello3D {
    int id;                  // control id, 0 for the two frames
    int testo;               // text number of its caption, 0 none
    const char* predefinito; // the template's text
    int x, y, larghezza, altezza;
};
inline constexpr int kLarghezzaDialogo = 367, kAltezzaDialogo = 204;
inline constexpr int kTestoTitolo = 107000;
inline constexpr const char* kTitoloPredefinito = "3D Integration";
extern const std::array<ControlloModello3D, 23> kControlli3D;

// The engine list, in this order (index = the offer's CAD kind).
inline constexpr std::array<const char*, 4> kMotori = {"Inventor", "Creo", "Solidworks", "Solidedge"};

class CExport3DModel {
public:
    struct Host {
        Profile* profilo = nullptr; // the program's profile (none: no folders are kept)
        // The installation's library folder, used when the profile has none.
        QString libreriaPredefinita;
        FabbricaEsportatore fabbrica;
        // The wait cursor around the build (true on, false off).
        std::function<void(bool)> attesa;
    };

    explicit CExport3DModel(Host host);

    void SetOfferta(COffer* offerta) { m_offerta = offerta; }
    COffer* Offerta() const { return m_offerta; }

    // The opening: module list, engine of the offer's CAD kind with its
    // folder, default options.
    void OnInitDialog();
    // The engine list's selection changed (-1 none).
    void OnMotoreCambiato(int motore);
    // "Crea modello solido". False when nothing was built (empty folder,
    // engine other than Inventor, attach failure).
    bool OnCrea();

    // A caption: the language text of the number, else the template's text.
    static QString Testo(int numero, const char* predefinito);
    static QString TestoControllo(int id);

    // ---- the controls' values (the window copies them in and out) ----
    QStringList moduli; // entries of the module list
    int modulo = 0;     // selected entry (0 "Complete unit")
    int motore = -1;    // selected engine, -1 none
    QString libreria;   // the library folder text
    // The check boxes by id (the nine options and the two read by nothing).
    std::array<std::pair<int, bool>, 11> caselle = {{{kSemplificati, true},
                                                     {kAssemblaOmega, false},
                                                     {kAssemblaPannelli, false},
                                                     {kAssemblaComponenti, false},
                                                     {kAssemblaLamiere, false},
                                                     {kAssemblaBasamento, false},
                                                     {kLavorazioniProfili, false},
                                                     {kLavorazioniPannelli, false},
                                                     {kLavorazioniLamiere, false},
                                                     {kFamigliaRevit, false},
                                                     {kEsportaStep, false}}};
    bool& Casella(int id);
    bool Casella(int id) const;

    // The exporter of the build running (null outside a build).
    Esportatore3D* Esportatore() const { return m_esportatore.get(); }
    // The text shown after the last build.
    const QString& UltimoResoconto() const { return m_resoconto; }
    // The report text of a build.
    static QString Resoconto(const BuildReport& r, bool basamento);
    // A folder with its trailing separator ("/" unless it ends with "/" or "\\").
    static QString ConSeparatore(const QString& cartella);

private:
    Host m_host;
    COffer* m_offerta = nullptr; // not owned
    std::unique_ptr<Esportatore3D> m_esportatore;
    QString m_resoconto;
};

// The program's exporter: a C3DInventor on the solid-model engine. Kept in
// the header so that only the opener of the dialog links the engine.
class EsportatoreInventorImpl : public Esportatore3D {
public:
    short Connect(Profile* application) override { return m_inventor.Connect(application); }
    BuildReport Costruisci(COffer* offer, const Impostazioni3D& s) override {
        C3DInventor& e = m_inventor;
        e.assemblaLamiere = s.assemblaLamiere;
        e.assemblaComponenti = s.assemblaComponenti;
        e.usaModelliSemplificati = s.usaModelliSemplificati;
        e.assemblaPannelli = s.assemblaPannelli;
        e.assemblaOmega = s.assemblaOmega;
        e.lavorazioniLamiere = s.lavorazioniLamiere;
        e.lavorazioniPannelli = s.lavorazioniPannelli;
        e.lavorazioniProfili = s.lavorazioniProfili;
        e.assemblaBasamento = s.assemblaBasamento;
        e.moduloSelezionato = s.moduloSelezionato;
        e.SetLibraryPath(s.libreria);
        e.SetProjectPath(s.progetto);
        e.BuildUnit(offer);
        return e.Report();
    }

private:
    C3DInventor m_inventor;
};

inline FabbricaEsportatore EsportatoreInventor() {
    return [] { return std::make_unique<EsportatoreInventorImpl>(); };
}

} // namespace zan::cad3d
