// The base frame of one module: the library's frame assembly copied into
// the project folder, its two rails made to size and the copy pointed at
// them, then placed in the active assembly at the module's position.
#include "cad3d/Integrator.h"
#include "platform/cad3d/Cad3d.h"

#include <optional>

namespace zan::cad3d {

namespace {

QString Join(const QString& folder, const QString& name) {
    if (folder.endsWith(u'/')) return folder + name;
    return folder + u'/' + name;
}

} // namespace

short C3DInventor::BuildBasamento(const std::array<double, 3>& position, const std::array<double, 3>& size,
                                  short moduleIndex, short /*option*/, const CModuleInfo& info) {
    if (libraryPath_.isEmpty() || projectPath_.isEmpty() || info.moduleName.isEmpty()) {
        lastError = QStringLiteral("library folder, project folder or module name empty");
        return 1;
    }
    if (moduleIndex < 0 || moduleIndex >= static_cast<int>(moduli.size())) return 0;
    const std::vector<CQuotaLamiera>& lamiere = moduli[moduleIndex].lamiere;
    if (lamiere.empty()) return 0;

    const QString b = info.baseTemplate;
    const QString family = NomeFileSicuro(info.baseFamily);
    const QString f =
        family.isEmpty() ? QStringLiteral("BASAMENTI") : QString(QStringLiteral("BASAMENTI/") + family);

    // Rail sizes from the dimension lists of the first two sheet-metal parts,
    // checked before anything is copied.
    double lunghezza = size[0], profondita = size[2], altezza = -1;
    if (lamiere[0].valori.size() < 2 || (lamiere.size() > 1 && lamiere[1].valori.empty())) {
        lastError = QStringLiteral("module %1: the dimension list of a sheet-metal part holds too few values")
                        .arg(moduleIndex + 1);
        return kBasamentoQuoteMancanti;
    }
    lunghezza = lamiere[0].valori[0];
    altezza = lamiere[0].valori[1];
    if (lamiere.size() > 1) profondita = lamiere[1].valori[0];

    const QString source = libraryPath_ + f + u'/' + NomeFileSicuro(b + QLatin1String(kAssemblyExt));
    const QString frame = Join(projectPath_, NomeFileSicuro(b + QString::asprintf("_%02d", moduleIndex) +
                                                            QLatin1String(kAssemblyExt)));
    const short rc = CopyTemplatePart(source, frame, true);
    if (rc != 0 && rc != 12) {
        if (rc == 16) lastError = QStringLiteral("copy of %1 to %2: empty path").arg(source, frame);
        return rc;
    }

    // Both rails are made before either result is looked at.
    const QString lungo = BuildSizedPart(b + QStringLiteral("-LONG"), lunghezza, moduleIndex, f, -1, altezza);
    const QString errore = lastError;
    const QString corto =
        BuildSizedPart(b + QStringLiteral("-PROF"), profondita, moduleIndex, f, -1, altezza);
    if (lungo == QLatin1String("-1") || lungo == QLatin1String("-2")) {
        lastError = errore;
        return 5;
    }
    if (corto == QLatin1String("-1") || corto == QLatin1String("-2")) return 7;
    if (!engine_) {
        lastError = QStringLiteral("no modelling engine");
        return 3;
    }

    // The document active before the frame is opened is active again once
    // the frame is closed: the frame goes into it.
    std::optional<solid::Document> attivo;
    try {
        attivo = engine_->ActiveDocument();
    } catch (const solid::Error&) {
    }
    std::optional<solid::Document> doc;
    try {
        engine_->SetSwitch(QStringLiteral("Silent"), true);
        doc = engine_->Open(frame, true);
        // The reference is upper-cased, the rail name is searched as written.
        for (int i = 1; i <= doc->FileReferenceCount(); ++i) {
            const QString ref = doc->FileReference(i).toUpper();
            if (ref.contains(b + QStringLiteral("-LONG"))) doc->ReplaceFileReference(i, lungo);
            if (ref.contains(b + QStringLiteral("-PROF"))) doc->ReplaceFileReference(i, corto);
        }
    } catch (const solid::Error& e) {
        lastError = e.text();
        try {
            engine_->SetSwitch(QStringLiteral("Silent"), false);
            if (doc) doc->Close();
        } catch (const solid::Error&) {
        }
        return 3;
    }
    lastPart_ = lungo;
    try {
        doc->Update();
        doc->Save();
        doc->Close();
    } catch (const solid::Error& e) {
        lastError = e.text();
        try {
            engine_->SetSwitch(QStringLiteral("Silent"), false);
        } catch (const solid::Error&) {
        }
        return 4;
    }
    try {
        solid::Matrix m;
        m.SetTranslation({position[0], position[1], position[2]});
        (attivo ? *attivo : engine_->ActiveDocument()).AddOccurrence(frame, m);
    } catch (const solid::Error& e) {
        report_.notes << QStringLiteral("base frame %1: %2").arg(frame, e.text());
    }
    engine_->SetSwitch(QStringLiteral("Silent"), false);
    return 0;
}

} // namespace zan::cad3d
