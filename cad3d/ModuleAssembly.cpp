// The module assembly: the module template copied into the project folder,
// its corner part, its frame profiles made to the module's sizes and put in
// place of the template's, saved, and the module placed in the unit
// assembly; and the base frame of a module.
#include "cad3d/Integrator.h"

#include "platform/cad3d/Cad3d.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <optional>

namespace zan::cad3d {

namespace {

QString NelFolder(const QString& folder, const QString& name) {
    return QDir(folder).filePath(NomeFileSicuro(name));
}

// A failed part comes back as a string too: empty, "-1" and "-2" all count as no part, anything
// else is taken as a path.
bool PezzoFallito(const QString& path) {
    return path.isEmpty() || path == u"-1" || path == u"-2";
}

// The occurrence tags of the machining mode and the profile position each takes.
struct Tag {
    // Text that follows profileCode1 in the occurrence's name.
    const char* tag;
    // Counted from 1, so users subtract 1 to index the parts.
    int posizione;
};
// A tag's letter must agree with kAsse at its position: "L:3" takes position 11, and the eleventh
// axis is L. If the two tables disagree, an occurrence gets a part sized for another axis.
constexpr std::array<Tag, 12> kTag = {{{"H:1", 5},
                                       {"H:2", 8},
                                       {"H:3", 6},
                                       {"H:4", 7},
                                       {"L:1", 1},
                                       {"L:2", 3},
                                       {"L:3", 11},
                                       {"L:4", 9},
                                       {"P:1", 4},
                                       {"P:2", 2},
                                       {"P:3", 12},
                                       {"P:4", 10}}};

// The axis of the profile at positions 1 to 12 (L length, H height, P width).
constexpr std::array<char, 12> kAsse = {'L', 'P', 'L', 'P', 'H', 'H', 'H', 'H', 'L', 'P', 'L', 'P'};

// The code AddModulo returns when a profile of this axis fails; the branch without machining
// returns the same 5, 6 and 7.
short CodiceAsse(char asse) {
    return asse == 'L' ? 5 : asse == 'H' ? 6 : 7;
}

} // namespace

// With no assemblyName, a codeProfile of 50 and a sizeA of 25 give "modulo50-25"; both numbers are
// rounded to whole ones.
QString C3DInventor::TemplateFolder(const CModuleInfo& info) {
    if (!info.assemblyName.isEmpty()) return NomeFileSicuro(info.assemblyName);
    return NomeFileSicuro(QString::asprintf("modulo%.0f-%.0f", info.codeProfile, info.sizeA));
}

// Needs the unit assembly to be the engine's active document, since the finished module is placed
// there at x, y, z. Returns 0 when the module was saved, 1 when a path, name or the engine is
// missing, 3 for an engine error on opening or replacing, 4 on updating or saving, 5 to 7 for a
// profile, 20 for the corner, 31 to 33 for a size too small, 45 for a module not found, else the
// copy's own code.
short C3DInventor::AddModulo(double x, double y, double z, double l, double h, double w, short numero,
                             short /*flag*/, const CModuleInfo& info) {
    if (libraryPath_.isEmpty() || info.moduleName.isEmpty() || projectPath_.isEmpty()) return 1;
    if (!engine_) {
        lastError = QStringLiteral("The solid-model engine is not connected.");
        return 1;
    }
    const QString edit = QLatin1String(kEditSwitch);
    engine_->SetSwitch(edit, true);

    const QString T = TemplateFolder(info);
    const QString cartellaModello = QDir(libraryPath_).filePath(T);
    const QString modello = NelFolder(cartellaModello, info.moduleName + QLatin1String(kAssemblyExt));
    const QString assieme = ModuleAssemblyPath(info, numero);
    const QString angoloModello = NelFolder(cartellaModello, info.cornerCode + QLatin1String(kPartExt));
    const QString angolo = NelFolder(projectPath_, info.cornerCode + QLatin1String(kPartExt));

    if (!usaModelliSemplificati && IsConnected()) {
        // numero counts from 1 and moduloCorrente from 0, so module 1 selects moduli[0].
        moduloCorrente = short(numero - 1);
        lastError = QStringLiteral("Module %1 Not Found in Table INVENTOR_ASSIEMI").arg(info.moduleName);
        return 45;
    }

    // Overwriting drops the replacements of an earlier build, so the matching by name below starts
    // again from the template's own occurrences and references.
    const short copia = CopyTemplatePart(modello, assieme, true);
    if (copia != 0 && copia != 12) return copia;

    std::optional<solid::Document> doc;
    try {
        // Opened without becoming the active document: the unit assembly stays
        // the one the module is placed in.
        doc = engine_->Open(assieme, false);
    } catch (const solid::Error& e) {
        lastError = QStringLiteral("%1: %2").arg(assieme, e.text());
        engine_->SetSwitch(edit, false);
        return 3;
    }
    // Common exit for failures between opening and saving: edit switch off, document closed, code
    // handed back. An engine error during this cleanup only becomes a note, so the first failure's
    // code and text survive.
    const auto abbandona = [&](short code) {
        try {
            engine_->SetSwitch(edit, false);
            doc->Close(true);
        } catch (const solid::Error& e) {
            Nota(e.text());
        }
        return code;
    };

    if (!info.cornerCode.isEmpty()) {
        // Not overwritten, because modules with the same corner code share this one file in the
        // project folder.
        const short c = CopyTemplatePart(angoloModello, angolo, false);
        if (c != 0 && c != 12) {
            if (lastError.isEmpty()) lastError = QStringLiteral("Cannot copy %1").arg(angoloModello);
            return abbandona(20);
        }
        // The negated tests also stop a size that is not a number.
        const auto piccolo = [&](const char* misura, double valore, double telaio, short code) {
            lastError = QStringLiteral("Module %1: the %2 %3 mm leaves no room for its corners (twice %4 mm)")
                            .arg(numero)
                            .arg(QLatin1String(misura))
                            .arg(valore)
                            .arg(telaio);
            return abbandona(code);
        };
        // Equality fails as well: a length of 100 with a frame of 50 leaves 0 between the corners
        // and gives 31.
        if (!(l > 2 * info.frameSizes[0])) return piccolo("length", l, info.frameSizes[0], 31);
        if (!(h > 2 * info.frameSizes[1])) return piccolo("height", h, info.frameSizes[1], 32);
        if (!(w > 2 * info.frameSizes[2])) return piccolo("width", w, info.frameSizes[2], 33);
    }

    // Makes one profile named by code and axis letter. The general message is set only when
    // lastError is empty, so a more exact text left there is kept.
    const auto pezzo = [&](char asse, double lunghezza, short modo) {
        const QString nome = info.profileCode1 + QLatin1Char(asse);
        const QString p = BuildSizedPart(nome, lunghezza, numero, T, modo, -1);
        if (PezzoFallito(p) && lastError.isEmpty())
            lastError = QStringLiteral("Module %1: the profile part %2 was not made").arg(numero).arg(nome);
        return p;
    };
    std::array<QString, 12> pezzi;
    QString pezzoL, pezzoH, pezzoP;
    // With machining each of the 12 positions gets its own part, as the holes may differ from one
    // to the next; without it one part per axis serves every profile of that axis.
    if (lavorazioniProfili) {
        for (int k = 0; k < 12; ++k) {
            const char asse = kAsse[size_t(k)];
            const double misura = asse == 'L' ? l : asse == 'H' ? h : w;
            // The mode passed is the position from 1 to 12, where the plain parts below pass -1.
            pezzi[size_t(k)] = pezzo(asse, misura - 2 * info.frameSizes[0], short(k + 1));
            if (PezzoFallito(pezzi[size_t(k)])) return abbandona(CodiceAsse(asse));
        }
    } else {
        // The profile runs between the corners: a length of 2000 with a frame of 50 makes a part
        // of 1900.
        pezzoL = pezzo('L', l - 2 * info.frameSizes[0], -1);
        if (PezzoFallito(pezzoL)) return abbandona(5);
        pezzoH = pezzo('H', h - 2 * info.frameSizes[1], -1);
        if (PezzoFallito(pezzoH)) return abbandona(6);
        pezzoP = pezzo('P', w - 2 * info.frameSizes[2], -1);
        if (PezzoFallito(pezzoP)) return abbandona(7);
    }

    try {
        if (lavorazioniProfili) {
            // The engine counts occurrences from 1, as it does the file references below.
            for (int i = 1; i <= doc->OccurrenceCount(); ++i) {
                const QString nome = doc->OccurrenceName(i);
                if (!nome.contains(info.profileCode1)) continue;
                // An occurrence tagged "L:3" maps to position 11 and so takes pezzi[10].
                for (const Tag& t : kTag)
                    if (nome.contains(info.profileCode1 + QLatin1String(t.tag)))
                        doc->ReplaceOccurrenceFile(i, pezzi[size_t(t.posizione - 1)]);
            }
        } else {
            // The file's own name is compared, not the folders above it.
            for (int i = 1; i <= doc->FileReferenceCount(); ++i) {
                // A project folder whose name held the profile code and an axis letter would
                // otherwise match for every reference below it.
                const QString nome = QFileInfo(doc->FileReference(i)).fileName();
                if (nome.contains(info.profileCode1 + u'H'))
                    doc->ReplaceFileReference(i, pezzoH);
                else if (nome.contains(info.profileCode1 + u'L'))
                    doc->ReplaceFileReference(i, pezzoL);
                else if (nome.contains(info.profileCode1 + u'P'))
                    doc->ReplaceFileReference(i, pezzoP);
            }
        }
    } catch (const solid::Error& e) {
        lastError = e.text();
        return abbandona(3);
    }

    try {
        // Updated before saving, so that the file holds the module with its new profiles.
        doc->Update();
        doc->Save();
        doc->Close();
    } catch (const solid::Error& e) {
        lastError = e.text();
        try {
            // A second engine error must not escape from here: lastError already holds the first
            // one, and the caller still gets 4.
            engine_->SetSwitch(edit, false);
        } catch (const solid::Error&) {
        }
        return 4;
    }

    // The module in the unit assembly, the active document.
    try {
        solid::Matrix m;
        m.SetTranslation({x, y, z});
        // Works because the module was opened without becoming active; otherwise it would be
        // inserted into the wrong document.
        engine_->ActiveDocument().AddOccurrence(assieme, m);
    } catch (const solid::Error& e) {
        // A failed placement does not stop the build: the module file is already saved, the result
        // stays 0, and only the report's notes tell that it is absent from the unit.
        Nota(e.text());
    }
    engine_->SetSwitch(edit, false);
    return 0;
}

// Returns 0 when the base frame option is off, so a caller cannot tell a skipped frame from one
// that was built.
short C3DInventor::AddBasamento(short indice, MyModule& m) {
    if (!assemblaBasamento) return 0;
    return BuildBasamento(m.position, m.size, indice, 1, m.info);
}

} // namespace zan::cad3d
