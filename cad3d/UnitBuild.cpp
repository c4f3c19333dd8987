// The unit build: the module records collected from the offer, the build's
// session (folder, switches, transaction, the closing saves), the unit
// assembly and the per-module steps, stopped at the first failing one.
#include "cad3d/Integrator.h"

#include "offer/Offer.h"
#include "platform/cad3d/Cad3d.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace zan::cad3d {

namespace {

constexpr int kJunction = 25; // a junction section restarts the offsets of the section hooks

// A file of a folder; empty without a folder (never the current folder).
QString Unita(const QString& folder, const QString& name) {
    return folder.isEmpty() ? QString() : QDir(folder).filePath(NomeFileSicuro(name));
}

} // namespace

C3DInventor::C3DInventor() : C3DInventor(ApplicationFactory{}) {}

// An empty factory is replaced by one that makes the real application. The engine itself is not
// created here but in Connect, so until then engine_ is null and the steps must check it.
C3DInventor::C3DInventor(ApplicationFactory factory) : factory_(std::move(factory)) {
    if (!factory_) factory_ = [] { return std::make_unique<solid::Application>(); };
    variantePezzi = 0;
}

// The engine goes first, then the exporter's records.
C3DInventor::~C3DInventor() {
    engine_.reset();
}

// Empty without a project folder. BuildSession then finds no existing unit assembly and starts no
// transaction.
QString C3DInventor::UnitAssemblyPath() const {
    return Unita(projectPath_, QLatin1String(kUnitName) + QLatin1String(kAssemblyExt));
}

// The number counts from 1 and is padded to two digits: "modulo" and 3 give "modulo_03" plus the
// extension. The omega and panel steps and the closing saves all find the module through this
// name.
QString C3DInventor::ModuleAssemblyPath(const CModuleInfo& info, short numero) const {
    return Unita(projectPath_, QStringLiteral("%1_%2%3")
                                   .arg(info.moduleName)
                                   .arg(int(numero), 2, 10, QLatin1Char('0'))
                                   .arg(QLatin1String(kAssemblyExt)));
}

// Returns 0 when connected, 2 when the factory reports an engine error, which the user is shown,
// and 3 for any other exception or a null engine. The profile and the connected flag are set only
// on success.
short C3DInventor::Connect(Profile* application) {
    try {
        engine_ = factory_ ? factory_() : nullptr;
    } catch (const solid::Error& e) {
        engine_.reset();
        const QString d = e.text();
        MessageBox(QStringLiteral("AUTODESK Inventor is not correctly installed. Error: ") +
                   (d.isEmpty() ? QStringLiteral("unknown error") : d));
        return 2;
    } catch (...) {
        engine_.reset();
        return 3;
    }
    if (!engine_) return 3;
    app = application;
    if (app)
        designTracking_ = app->GetProfileString(QStringLiteral("INVENTOR"), QStringLiteral("DESIGNTRACKING"),
                                                QStringLiteral("Design Tracking Properties"));
    addIn_ = false; // no add-in of generic parts with this engine
    connesso = true;
    return 0;
}

// Returns 0 even when a step fails: the failing code is found in the report, not in the result.
// The records are collected for the whole selection before the first assembly is made, since the
// steps and AddProfileHoles read them from moduli.
short C3DInventor::BuildUnit(COffer* offer) {
    moduli.clear();
    offerta = offer;
    moduloCorrente = -1;
    report_ = BuildReport{};
    if (!offer) return 0;

    const int n = int(offer->Moduli.size());
    // A selection of -1 takes all modules. Index 2 of 5 gives the range 2 to 3, thus one module,
    // and index 7 of 5 gives an empty range.
    const int primo = std::max<int>(moduloSelezionato, 0);
    const int fine = moduloSelezionato == -1 ? n : std::min(n, primo + 1);

    BuildSession(true, false);

    for (int i = primo; i < fine; ++i) {
        offer->ModuloCorrente = short(i);
        const infoPannelliSezione& mod = offer->Moduli[size_t(i)];
        CModuleInfo info;
        // These values are set before GetCodiciPannelli3D is called, so that whatever it leaves
        // alone keeps them. Set afterwards, they would replace the offer's own codes.
        info.moduleName = QStringLiteral("modulo");
        info.profileCode2 = QStringLiteral("P240-2500");
        info.panelTemplate = QStringLiteral("PANN40");
        info.doorTemplate2 = QStringLiteral("DOOR240");
        info.doorTemplate1 = QStringLiteral("DOOR140");
        info.frameSizes = {40, 60, 60};
        info.codeProfile = 40;
        info.sizeA = 25;
        offer->GetCodiciPannelli3D(info, i);

        // An initial profile of -1 stands for the profile of the series. The value is added on
        // both sides of length and width, so 1000 inside with a profile of 40 gives 1080 outside;
        // the height is taken as it is.
        const double t = mod.ProfiloIniziale == -1 ? double(offer->GetProfiloSerie(-1)) : mod.ProfiloIniziale;
        const bool sopra = offer->GetInfoModulo3D(i);
        // Module frame: x along the unit, y across, z up, each module where
        // the production drawing draws its frame: from PosX along the unit.
        // A stacked unit lifts a module on top by its z origin above its y
        // origin, and keeps every module on the unit's axis across; the
        // technical compartment's modules stand beside the unit.
        const bool vano = i >= n - offer->GetNumModuliVanoTecnico() && !offer->SoloVanoTecnico;
        const double px = mod.PosX;
        // The technical compartment's modules are the last ones of the offer: with 8 modules and 2
        // of them in the compartment, indexes 6 and 7 take their place across from
        // GetPosYVanoTecnico.
        const double py = vano ? offer->GetPosYVanoTecnico(mod) : offer->Verticale ? 0.0 : mod.PosY;
        // In a stacked unit with PosY 1200 and PosZ 50, a module on top stands at 1250 and one
        // below at 1200.
        const double pz = offer->Verticale ? mod.PosY + (sopra ? mod.PosZ : 0.0) : mod.PosZ;
        MyModule rec(px, py, pz, mod.LunghezzaInterna + 2 * t, mod.AltezzaModulo, mod.BaseModulo + 2 * t,
                     info.profileSizes[0], info.profileSizes[1], info.profileSizes[2], info);
        rec.upperModule = sopra;

        for (size_t w = 0; w < mod.Pareti.size(); ++w) {
            const infoPareteSezione& parete = mod.Pareti[w];
            for (int k = 0; k < parete.Omega.GetSize(); ++k) {
                const infoOmega& o = parete.Omega[k];
                if (o.Marcato && o.tipo < 12) continue;
                infoOmega c = o;
                // PosizioneOmega picks the turns by this wall index and takes the offset as the
                // depth from the wall's outer face. Both are set on the copy, and the offer's
                // omega stays as it was.
                c.wallIndex = short(w);
                c.offset = info.sizeB;
                rec.omegas.push_back(c);
            }
            // An open side among the first six gives no panels, but its omegas have already been
            // taken above. Walls from 6 on are not tested.
            if (w < 6 && !mod.LatiChiusi[w]) continue;
            for (const svilPann& p : parete.Sviluppi) {
                if (p.bEmpty) continue;
                svilPann c = p;
                c.wallIndex = short(w);
                // The offer's value is used as an argument to look up the wall thickness, and half
                // of the answer replaces it in the copy. PosizionePannello then subtracts it as a
                // length.
                c.spessore = double(offer->GetSpessorePareti(int(p.spessore)) / 2);
                if (w >= 6) {
                    // Walls from 6 on are placed by position alone, without a turn. A panel at
                    // posx 100 on a wall with values 500 and 20 ends at posx 600 and posz 20.
                    c.posz = parete.Valori[1];
                    c.posx += parete.Valori[0];
                }
                rec.pannelli.push_back(std::move(c));
            }
        }
        // Records are stored from 0 even when one later module is selected: offer index 4 alone
        // becomes record 0 and is built as module number 1.
        moduli.push_back(std::move(rec));
    }

    // Must run after the session has been closed, so that the engine's lists are read once the
    // closing saves are done.
    const auto chiudi = [this] {
        if (engine_) {
            report_.parts = engine_->SavedParts();
            report_.assemblies = engine_->SavedAssemblies();
        }
        report_.unitAssembly = Unita(projectPath_, QLatin1String(kUnitName) + QStringLiteral(".stp"));
    };
    // Closes the session with saving on, so the assemblies made before the failure are still
    // updated and saved. The error text is cleared only after both the message and the note have
    // used it.
    const auto ferma = [&](short code) {
        BuildSession(false, false);
        report_.code = code;
        MessageBox(QStringLiteral("Err %1 %2").arg(code).arg(lastError));
        Nota(QStringLiteral("Err %1 %2").arg(code).arg(lastError));
        lastError.clear();
        chiudi();
        return short(0);
    };

    if (short c = SaveAssembly(QStringLiteral("Centrale"), QLatin1String(kUnitName))) return ferma(c);
    // All module assemblies come before the other steps, because the omega and panel steps open
    // them by name.
    for (size_t i = 0; i < moduli.size(); ++i) {
        MyModule& m = moduli[i];
        if (short c = AddModulo(m.position[0], m.position[1], m.position[2], m.size[0], m.size[1], m.size[2],
                                short(i + 1), 1, m.info))
            return ferma(c);
    }
    // AddBasamento gets the index from 0, while the other module steps get the number from 1.
    for (size_t i = 0; i < moduli.size(); ++i)
        if (short c = AddBasamento(short(i), moduli[i])) return ferma(c);
    if (assemblaOmega)
        for (size_t i = 0; i < moduli.size(); ++i)
            if (short c = AddOmegaModulo(short(i + 1), moduli[i], moduli[i].info, moduli[i].upperModule))
                return ferma(c);
    if (assemblaPannelli)
        for (size_t i = 0; i < moduli.size(); ++i)
            if (short c = AddPannelliModulo(short(i + 1), moduli[i], moduli[i].info, moduli[i].upperModule))
                return ferma(c);

    if (usaModelliSemplificati && (assemblaComponenti || assemblaLamiere)) {
        for (int i = primo; i < fine; ++i) {
            const MyModule& m = moduli[size_t(i - primo)];
            // The offset is the length of the sections before this one: sections of 600 and 400
            // are called with 0 and 600, and the next with 1000. A junction still gets the running
            // value, and the section after it starts at 0.
            double offset = 0;
            for (CBaseSect* s : offer->Moduli[size_t(i)].Sezioni) {
                if (!s) continue;
                QString testo;
                // The hook gets both positions of the module, i in the offer and i - primo in the
                // records; they differ when a later module is selected alone.
                s->AddOggetti3D(m.size[0] + m.profileSizes[0], testo, i, offset, this, i - primo);
                offset += s->GetLunghezza();
                if (s->IdSezione == kJunction) offset = 0;
            }
        }
    }

    BuildSession(false, false);
    chiudi();
    return 0;
}

// Opens or closes the engine session around a build. It returns 1 on every path, so the result
// tells nothing about success; problems are left as notes.
short C3DInventor::BuildSession(bool begin, bool skipSaving) {
    QDir progetto(projectPath_);
    // Creates only the last level of the path; the folder above it must exist.
    if (!projectPath_.isEmpty() && !progetto.exists() && !QDir().mkdir(projectPath_))
        Nota(QStringLiteral("Cannot create the project folder %1").arg(projectPath_));
    if (!engine_) {
        Nota(QStringLiteral("The solid-model engine is not connected."));
        return 1;
    }
    const QString unita = UnitAssemblyPath();
    if (begin) {
        try {
            engine_->SetSwitch(QLatin1String(kEditSwitch), true);
            engine_->SetSwitch(QLatin1String(kSwitch2), false);
            engine_->SetSwitch(QLatin1String(kSwitch3), true);
            engine_->SetSwitch(QLatin1String(kSwitch4), true);
            engine_->CloseAll();
            // Without a project folder there is no "OldVersions" to remove
            // (never the current folder's).
            const QString vecchie =
                projectPath_.isEmpty() ? QString() : progetto.filePath(QStringLiteral("OldVersions"));
            if (!vecchie.isEmpty() && QFileInfo::exists(vecchie) && !QDir(vecchie).removeRecursively())
                Nota(QStringLiteral("Cannot remove %1").arg(vecchie));
            // A first build has no unit assembly yet: it runs without a transaction.
            if (!skipSaving && QFileInfo::exists(unita)) {
                solid::Document d = engine_->Open(unita, false);
                engine_->StartTransaction(d, QStringLiteral("AHU Creation"));
                // Set only once the transaction has started, so that the closing call does not end
                // one that never began.
                transaction_ = true;
            }
        } catch (const solid::Error& e) {
            Nota(e.text());
        }
        return 1;
    }

    if (!skipSaving) {
        for (size_t i = 0; i < moduli.size(); ++i) {
            try {
                solid::Document d = engine_->Open(ModuleAssemblyPath(moduli[i].info, short(i + 1)), false);
                d.Update();
                d.Save();
                d.Close();
            } catch (const solid::Error& e) {
                Nota(e.text());
                // The first module that fails ends the module saves, but the unit assembly below
                // is still tried.
                break;
            }
        }
        try {
            solid::Document u = engine_->Open(unita, false);
            // The modules are saved before the unit that holds them. The unit is updated once with
            // this switch off and again when the other three have been turned back from their
            // values at the opening, and it is saved after the second update.
            engine_->SetSwitch(QLatin1String(kSwitch4), false);
            u.Update();
            engine_->SetSwitch(QLatin1String(kEditSwitch), false);
            engine_->SetSwitch(QLatin1String(kSwitch3), false);
            engine_->SetSwitch(QLatin1String(kSwitch2), true);
            engine_->SetSwitch(QLatin1String(kSwitch4), false);
            u.Update();
            u.Save();
        } catch (const solid::Error& e) {
            Nota(e.text());
        }
    }
    if (transaction_) {
        // Cleared before the call, so that an error in EndTransaction does not leave the flag set
        // for the next session.
        transaction_ = false;
        try {
            engine_->EndTransaction();
        } catch (const solid::Error& e) {
            Nota(e.text());
        }
    }
    return 1;
}

// Puts a fresh copy of the library template in place of the unit assembly and opens it. Returns 0,
// the code of a failed copy, or 18 when the engine is missing or cannot open the copy.
short C3DInventor::SaveAssembly(const QString& templateName, const QString& unitName) {
    const QString sorgente = Unita(libraryPath_, templateName + QLatin1String(kAssemblyExt));
    const QString destinazione = Unita(projectPath_, unitName + QLatin1String(kAssemblyExt));
    // The unit assembly a previous build left open holds that build's
    // modules: it is closed so that the fresh copy is the one opened.
    if (engine_ && QFileInfo::exists(destinazione)) {
        try {
            engine_->Open(destinazione, false).Close(true);
        } catch (const solid::Error& e) {
            Nota(e.text());
        }
    }
    const short c = CopyTemplatePart(sorgente, destinazione, true);
    if (c == 16 && lastError.isEmpty())
        lastError = projectPath_.isEmpty() ? QStringLiteral("The project folder is not set.")
                                           : QStringLiteral("The library folder is not set.");
    // Code 12 from the copy goes on like 0; any other code stops the build.
    if (c != 0 && c != 12) return c;
    if (!engine_) {
        lastError = QStringLiteral("The solid-model engine is not connected.");
        return 18;
    }
    try {
        engine_->SetSwitch(QLatin1String(kEditSwitch), true);
        engine_->Open(destinazione, true);
    } catch (const solid::Error& e) {
        lastError = QStringLiteral("%1: %2").arg(destinazione, e.text());
        return 18;
    }
    return 0;
}

} // namespace zan::cad3d
