#pragma once
// The 3D exporter: C3DIntegrator holds the options of the export dialog,
// the folders of the build, the module records collected from the offer and
// the last error text, and answers the CAD variables; C3DInventor builds the
// unit's solid model on the solid-model engine (platform/cad3d): one
// assembly per transport module (frame profiles, corners, omega profiles,
// panels) and a unit assembly, written into the project folder. No widgets:
// the export dialog and the headless run drive it alike.
//
// File names. The engine's documents end in ".zpt" (parts) and ".zas"
// (assemblies), beside each the STEP model (".stp") and the journal. Every
// name made from sizes, codes and template names is cleaned into one file
// name (no separators, no ".."), so no part leaves the project folder.
#include "cad3d/Records3D.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace zan {
class COffer;
class Profile;
} // namespace zan

namespace zan::solid {
class Application;
class Document;
class Matrix;
} // namespace zan::solid

namespace zan::cad3d {

inline constexpr const char* kPartExt = ".zpt";
inline constexpr const char* kAssemblyExt = ".zas";

// A name made from codes, sizes and template names as one file name: "/",
// "\\", NUL and control characters become "_", and a name that is "." or
// "..", or starts with ".", gets a "_" in front. Nothing else changes.
QString NomeFileSicuro(const QString& name);

// Where the engine's application comes from: tests hand in a factory that
// fails, to reach the attach errors.
using ApplicationFactory = std::function<std::unique_ptr<solid::Application>()>;

class C3DIntegrator {
public:
    C3DIntegrator();
    virtual ~C3DIntegrator();
    C3DIntegrator(const C3DIntegrator&) = delete;
    C3DIntegrator& operator=(const C3DIntegrator&) = delete;

    // ---- Options (the export dialog's check boxes) ----
    bool assemblaLamiere = true;               // "Assembla lamiere"
    bool assemblaComponenti = true;            // "Assembla componenti"
    bool usaModelliSemplificati = true;        // "Usa modelli semplificati"
    bool assemblaPannelli = true;              // "Assembla pannelli"
    bool assemblaOmega = true;                 // "Assembla Omega"
    bool lavorazioniLamiere = true;            // "Crea lavorazioni su lamiere" (read by nothing in the build)
    bool lavorazioniPannelli = true;           // "Crea lavorazioni su pannelli"
    bool lavorazioniProfili = true;            // "Crea lavorazioni su profili_"
    bool assemblaBasamento = false;            // "Assembla basamento"
    bool opzione10 = false, opzione11 = false; // read by nothing

    unsigned short variantePezzi = 0; // part-code variant, handed to GetCodiciPannelli3D
    short moduloSelezionato = -1;     // -1 the whole unit, else the 0-based module
    std::vector<lavlamiera> lavLamiere;
    Profile* app = nullptr; // the program's profile, set by Connect (design-tracking name)
    bool connesso = false;
    QString lastError;
    COffer* offerta = nullptr; // not owned; set by BuildUnit
    short moduloCorrente = -1, pannelloCorrente = -1;
    std::vector<MyModule> moduli;

    void SetLibraryPath(const QString& path) { libraryPath_ = path; }
    void SetProjectPath(const QString& path) { projectPath_ = path; }
    const QString& LibraryPath() const { return libraryPath_; }
    const QString& ProjectPath() const { return projectPath_; }

    // The value of a CAD variable (names without regard to case): ALTMODCAD,
    // BASEMODCAD, LENMODCAD of the current module, LENPANCAD, ALTPANCAD of its
    // current panel (0 out of range), else the offer's formula variable.
    virtual double GetCadValue(const QString& name);
    virtual short AddGenericPart(short modulo, const MyModule& m, const CInfoParamAssembly& part) {
        return 0;
    }
    virtual bool IsConnected() const { return false; }
    virtual short AddModulo(double x, double y, double z, double l, double h, double w, short numero,
                            short flag, const CModuleInfo& info) = 0;
    virtual short AddOmegaModulo(short numero, MyModule& m, const CModuleInfo& info, bool sopra) = 0;
    virtual short AddBasamento(short indice, MyModule& m) = 0;
    virtual short Connect(Profile* application) = 0;
    virtual short AddPannelliModulo(short numero, MyModule& m, const CModuleInfo& info, bool sopra) = 0;
    virtual short SaveAssembly(const QString& templateName, const QString& unitName) = 0;
    virtual short BuildSession(bool begin, bool skipSaving) { return 0; }
    // Copies a template file: 0 copied, 12 the target is there (kept), 16 an
    // empty path, 18 the copy failed. Callers take 0 and 12 as success.
    virtual short CopyTemplatePart(const QString& source, const QString& target, bool overwrite);

protected:
    QString libraryPath_; // ends with a separator
    QString projectPath_;
};

// What one build did, for the dialog and the headless run.
struct BuildReport {
    int parts = 0, assemblies = 0; // documents saved
    QString unitAssembly;          // full path of the unit's STEP file
    QStringList notes;             // swallowed engine errors and other remarks, in order
    short code = 0;                // the step code that stopped the build, 0 none
};

class C3DInventor : public C3DIntegrator {
public:
    C3DInventor();
    explicit C3DInventor(ApplicationFactory factory);
    ~C3DInventor() override;

    bool IsConnected() const override { return addIn_; }
    short Connect(Profile* application) override;
    short BuildSession(bool begin, bool skipSaving) override;
    short SaveAssembly(const QString& templateName, const QString& unitName) override;
    short AddModulo(double x, double y, double z, double l, double h, double w, short numero, short flag,
                    const CModuleInfo& info) override;
    short AddBasamento(short indice, MyModule& m) override;
    short AddOmegaModulo(short numero, MyModule& m, const CModuleInfo& info, bool sopra) override;
    short AddPannelliModulo(short numero, MyModule& m, const CModuleInfo& info, bool sopra) override;

    // The unit build: always 0; what went wrong is shown through the notifier
    // and kept in the report.
    short BuildUnit(COffer* offer);
    const BuildReport& Report() const { return report_; }

    // Part builders.
    short BuildPannello(QString templateName, const svilPann& panel, QString moduleFolder);
    QString BuildSizedPart(const QString& name, double length, short moduleNumber, const QString& folder,
                           short mode, double height);
    short BuildOmega(const QString& name, double length, const QString& folder, short index,
                     short moduleNumber);
    void AddProfileHoles(short moduleNumber, const QString& partPath, short profile, solid::Document& doc,
                         short omegaPart);
    short BuildBasamento(const std::array<double, 3>& position, const std::array<double, 3>& size,
                         short moduleIndex, short option, const CModuleInfo& info);

    // The engine (null before Connect).
    solid::Application* Engine() { return engine_.get(); }

protected:
    ApplicationFactory factory_;
    std::unique_ptr<solid::Application> engine_;
    QString designTracking_ = QStringLiteral("Design Tracking Properties");
    bool addIn_ = false; // the add-in of generic parts: none with this engine
    bool transaction_ = false;
    QString lastPart_; // full path of the last part file a part routine produced
    BuildReport report_;

    // What became of a part's template copy (CopiaPerModellare).
    enum class CopiaParte { Riusata, Copiata, Fallita };
    // A part's template copied to the target for modelling, unless the part
    // is there already and may stay: made earlier in this export (gia), or
    // holding the key of the same inputs. A part there with another key is
    // copied over. Fallita: the copy failed, its text in lastError.
    CopiaParte CopiaPerModellare(const QString& source, const QString& target, bool overwrite,
                                 const QString& key, bool gia = false);

    // ---- UnitBuild.cpp ----
public:
    // The engine's build switches: the edit switch (on around every
    // document edit) and the three others a build sets and resets.
    static constexpr const char* kEditSwitch = "edit";
    static constexpr const char* kSwitch2 = "switch2";
    static constexpr const char* kSwitch3 = "switch3";
    static constexpr const char* kSwitch4 = "switch4";
    // The unit assembly's name in the project folder (without extension).
    static constexpr const char* kUnitName = "Centrale1";
    // Full path of the unit assembly and of module numero's assembly (from 1).
    QString UnitAssemblyPath() const;
    QString ModuleAssemblyPath(const CModuleInfo& info, short numero) const;

protected:
    // A swallowed engine error, kept in the report.
    void Nota(const QString& text) { report_.notes << text; }
    // ---- ModuleAssembly.cpp ----
    // The template folder of a module: its assemblyName, else "modulo<profile>-<sizeA>".
    static QString TemplateFolder(const CModuleInfo& info);
    // ---- Placement.cpp ----
public:
    // The placement of one omega profile (its part runs along X over
    // [0, length]) and of one panel (its part spans [0, x] x [0, y] x
    // [0, thickness], outer face at Z = thickness) in the frame of its module
    // assembly, by the item's wall and the upper-module flag. A wall index
    // outside 0 to 5 gives an omega the identity; a panel of a wall above 5
    // is translated only.
    static solid::Matrix PosizioneOmega(const infoOmega& omega, const MyModule& m, bool sopra);
    static solid::Matrix PosizionePannello(const svilPann& panel, const MyModule& m, bool sopra);
    // The module's folder in the library: its assemblyName, else
    // "modulo<codeProfile>-<sizeA>".
    static QString CartellaModulo(const CModuleInfo& info);
    // An omega the placement leaves out: marked, and of a kind of 12 or less.
    static bool OmegaEscluso(const infoOmega& omega) { return omega.Marcato != 0 && omega.tipo <= 12; }

protected:
    // The module assembly of module number n, opened hidden with the edit switch on.
    solid::Document ApriAssiemeModulo(short numero, const CModuleInfo& info);
    // ---- PanelPart.cpp ----
    // The digest of a template's content (for the reuse keys of the part
    // builders); empty when it cannot be read.
    static QString DigestFileTemplate(const QString& path);
    // The panel part files this exporter's export has made or found: later
    // panels of the same name take them as they are.
    QStringList pannelliFatti_;

public:
    // Full path of a panel's part file in the project folder: the name
    // BuildPannello makes and the panel placement inserts (empty when the
    // panel's first opening is of another kind).
    QString NomeFilePannello(const QString& templateName, const svilPann& panel) const;

protected:
    // ---- ProfileParts.cpp ----
    // The template of a profile, rail or omega: <library><folder>/<name>.zpt.
    QString TemplateProfilo(const QString& folder, const QString& name) const;
    // The reuse key of a profile part: template content, sizes and the holes.
    QString ChiaveProfilo(const QString& source, double length, double height, short moduleNumber,
                          short profile, short omegaPart) const;

public:
    // Full path of a sized profile's part file (the name BuildSizedPart makes).
    QString NomeFileProfilo(const QString& name, double length, short moduleNumber, short mode,
                            double height) const;
    // Full path of an omega's part file (the name BuildOmega makes).
    QString NomeFileOmega(const QString& name, double length, short index) const;

protected:
    // ---- BaseFrame.cpp ----
    // The lamiere's dimension list holds too few values for the rails.
    static constexpr short kBasamentoQuoteMancanti = 6;
};

} // namespace zan::cad3d
