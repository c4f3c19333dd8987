// Sized frame profiles, base-frame rails and omega profiles made from
// library templates, with the holes of the module's profile machinings. A
// plain part already in the project folder is reused only when the key
// stored in it matches the key of its inputs.
#include "cad3d/Integrator.h"
#include "platform/cad3d/Cad3d.h"

#include <QCryptographicHash>
#include <cmath>
#include <optional>

namespace zan::cad3d {

namespace {

// An empty folder would give a path from the root, such as "/name". Both builders therefore refuse
// an empty project folder before they ask for a file name.
QString Join(const QString& folder, const QString& name) {
    if (folder.endsWith(u'/')) return folder + name;
    return folder + u'/' + name;
}

// A library subfolder (it may hold several levels, "BASAMENTI/<family>"):
// each level cleaned as a file name, empty levels left out.
QString CartellaLibreria(const QString& folder) {
    QStringList parts;
    for (const QString& piece : folder.split(u'/', Qt::SkipEmptyParts))
        parts << NomeFileSicuro(piece);
    return parts.join(u'/');
}

// The line break between the inputs keeps neighbouring values apart: "1" and "23" give another key
// than "12" and "3".
QString Chiave(const QStringList& inputs) {
    return QString::fromLatin1(
        QCryptographicHash::hash(inputs.join(u'\n').toUtf8(), QCryptographicHash::Sha1).toHex());
}

} // namespace

// The library path is joined without a separator, so it must already end in a slash, unlike the
// project path, which Join completes. An empty folder means the top of the library.
QString C3DInventor::TemplateProfilo(const QString& folder, const QString& name) const {
    const QString sub = CartellaLibreria(folder);
    return libraryPath_ + (sub.isEmpty() ? QString() : QString(sub + u'/')) +
           NomeFileSicuro(name + QLatin1String(kPartExt));
}

// The sizes enter with one decimal, just as the builders write them into LEN and ALT: 1200.01 and
// 1200.04 both give "LEN 1200.0" and so the same key. A height of -1, for none given, enters as
// "ALT -1.0".
QString C3DInventor::ChiaveProfilo(const QString& source, double length, double height, short moduleNumber,
                                   short profile, short omegaPart) const {
    QStringList key{DigestFileTemplate(source), QString::asprintf("LEN %.1f ALT %.1f", length, height)};
    // A plain part is the same for every module that uses it; only a drilled
    // one depends on its module's machinings.
    if (profile == -1) return Chiave(key);
    key << QStringLiteral("HOLES %1 %2 %3").arg(moduleNumber).arg(profile).arg(omegaPart);
    if (moduleNumber >= 1 && moduleNumber <= static_cast<int>(moduli.size())) {
        const MyModule& m = moduli[moduleNumber - 1];
        // The points belong to the key because AddProfileHoles finds the drilled face from them. A
        // module number outside the records adds nothing here, in step with AddProfileHoles, which
        // then drills nothing.
        for (double v : m.info.points)
            key << QString::asprintf("%.3f", v);
        for (const infoLavProfili& e : m.lavProfili)
            if (e.profile == profile)
                key << QString::asprintf("%d %d %.3f %.3f %.3f %.3f", e.kind, e.face, e.across, e.along,
                                         e.radius, e.profileLength);
    }
    return Chiave(key);
}

// Name "P240" with length 1250.4 gives "P240_1250", and with index 2 "P240_1250-2", each plus the
// extension. AddOmegaModulo calls this again to find the part that BuildOmega saved, so both must
// pass the same name, length and index.
QString C3DInventor::NomeFileOmega(const QString& name, double length, short index) const {
    const QString file = name + (index == -1 ? QString::asprintf("_%.0f", length)
                                             : QString::asprintf("_%.0f-%d", length, index));
    return Join(projectPath_, NomeFileSicuro(file + QLatin1String(kPartExt)));
}

// A plain part (mode -1) is named by its size, "ABC_1200" or "ABC_1200x300". A drilled one loses
// the last character of its name and takes module and profile number instead: "ABC" in module 2,
// profile 7, becomes "AB-2-7".
QString C3DInventor::NomeFileProfilo(const QString& name, double length, short moduleNumber, short mode,
                                     double height) const {
    QString file;
    if (mode == -1)
        file = name + (height == -1 ? QString::asprintf("_%.0f", length)
                                    : QString::asprintf("_%.0fx%.0f", length, height));
    else
        file = name.chopped(name.isEmpty() ? 0 : 1) + QString::asprintf("-%d-%d", moduleNumber, mode);
    return Join(projectPath_, NomeFileSicuro(file + QLatin1String(kPartExt)));
}

// Returns the path of the finished part, or "-1" when a folder is not set or the copy fails, and
// "-2" for a size that is not finite or an engine failure. Callers must test for these two strings
// before using the result as a path.
QString C3DInventor::BuildSizedPart(const QString& name, double length, short moduleNumber,
                                    const QString& folder, short mode, double height) {
    if (libraryPath_.isEmpty() || projectPath_.isEmpty()) {
        lastError = QStringLiteral("library or project folder not set");
        return QStringLiteral("-1");
    }
    if (!std::isfinite(length) || !std::isfinite(height)) {
        lastError = QStringLiteral("%1: a size is not a number").arg(name);
        return QStringLiteral("-2");
    }
    const QString target = NomeFileProfilo(name, length, moduleNumber, mode, height);
    const QString source = TemplateProfilo(folder, name);
    const QString key = ChiaveProfilo(source, length, height, moduleNumber, mode, 0);
    // The copy is settled before the engine is looked at, so a reusable part is returned even when
    // no engine is connected.
    switch (CopiaPerModellare(source, target, mode != -1, key)) {
    case CopiaParte::Riusata:
        return target;
    case CopiaParte::Fallita:
        return QStringLiteral("-1");
    case CopiaParte::Copiata:
        break;
    }
    if (!engine_) {
        lastError = QStringLiteral("no modelling engine");
        return QStringLiteral("-2");
    }
    // Held outside the try so that the handler can close the document. It stays empty when Open
    // itself throws, and then there is nothing to close.
    std::optional<solid::Document> doc;
    try {
        engine_->SetSwitch(QStringLiteral("Silent"), true);
        doc = engine_->Open(target, false);
        doc->SetParameterExpression(QStringLiteral("LEN"), QString::asprintf("%.1f mm", length));
        if (height != -1)
            doc->SetParameterExpression(QStringLiteral("ALT"), QString::asprintf("%.1f mm", height));
        if (mode != -1) AddProfileHoles(moduleNumber, target, mode, *doc, 0);
        doc->Update();
        // The key is set after the sizes and the update and just before saving. If one of those
        // steps throws, the file does not receive a key that would let a later build reuse it.
        doc->SetKey(key);
        doc->Save();
        doc->Close();
        engine_->SetSwitch(QStringLiteral("Silent"), false);
        return target;
    } catch (const solid::Error& e) {
        // Silent operation stays on: the unit build switches it off at its end.
        lastError = e.text();
        if (doc) {
            // A second error while closing is swallowed, so that lastError keeps the first one.
            try {
                doc->Close();
            } catch (const solid::Error&) {
            }
        }
        return QStringLiteral("-2");
    }
}

// Follows the steps of BuildSizedPart without a height, but answers with a code: 0 for a built or
// reused part, 1 for a missing folder or failed copy, 2 for a bad length or engine failure.
// AddOmegaModulo stops on a code above 0.
short C3DInventor::BuildOmega(const QString& name, double length, const QString& folder, short index,
                              short moduleNumber) {
    if (libraryPath_.isEmpty() || projectPath_.isEmpty()) {
        lastError = QStringLiteral("library or project folder not set");
        return 1;
    }
    if (!std::isfinite(length)) {
        lastError = QStringLiteral("%1: a size is not a number").arg(name);
        return 2;
    }
    const QString target = NomeFileOmega(name, length, index);
    const QString source = TemplateProfilo(folder, name);
    const QString key = ChiaveProfilo(source, length, -1, moduleNumber, index, 1);
    switch (CopiaPerModellare(source, target, index != -1, key)) {
    case CopiaParte::Riusata:
        return 0;
    case CopiaParte::Fallita:
        return 1;
    case CopiaParte::Copiata:
        break;
    }
    if (!engine_) {
        lastError = QStringLiteral("no modelling engine");
        return 2;
    }
    try {
        engine_->SetSwitch(QStringLiteral("Silent"), true);
        solid::Document doc = engine_->Open(target, false);
        doc.SetParameterExpression(QStringLiteral("LEN"), QString::asprintf("%.1f mm", length));
        if (index != -1) AddProfileHoles(moduleNumber, target, index, doc, 1);
        doc.Update();
        doc.SetKey(key);
        doc.Save();
        doc.Close();
        engine_->SetSwitch(QStringLiteral("Silent"), false);
        return 0;
    } catch (const solid::Error& e) {
        // The document stays open and silent operation on, as the build expects.
        lastError = e.text();
        return 2;
    }
}

// Cuts one circle for each machining of the profile that suits the kind of part. An engine error
// ends the drilling with a note in the report and is not passed on, so the builder still updates
// and saves the part.
void C3DInventor::AddProfileHoles(short moduleNumber, const QString& /*partPath*/, short profile,
                                  solid::Document& doc, short omegaPart) {
    if (moduleNumber < 1 || moduleNumber > static_cast<int>(moduli.size())) return;
    const MyModule& modulo = moduli[moduleNumber - 1];
    // The 24 values are eight reference points of three coordinates: face 5 reads entries 15, 16
    // and 17.
    const std::array<double, 24> points = modulo.info.points;
    const bool testata = profile >= 1 && profile <= 4;
    for (const infoLavProfili& e : modulo.lavProfili) {
        if (e.profile != profile || e.kind == 5) continue;
        const bool soloOmega = e.kind == 3 || e.kind == 4;
        if (soloOmega ? omegaPart == 0 : omegaPart == 1) continue;

        // Frame profiles 1 to 4 swap faces 0 and 1. Omega parts use the second four points, so
        // face 1 becomes 5, and a recorded face above 3 ends the drilling there.
        int face = e.face;
        if (omegaPart == 0 && testata) {
            if (face == 0)
                face = 1;
            else if (face == 1)
                face = 0;
        }
        if (omegaPart == 1) face += 4;
        if (face < 0 || face >= 8) return; // no such reference point: stop quietly

        // On frame profiles 1 to 4 the position is mirrored along the length: 100 on a profile of
        // 1000 is drilled at 900. The other frame profiles change the sign across, except the six
        // listed below. Omega parts take both values as recorded.
        double cx = e.along, cy = e.across;
        if (omegaPart == 0) {
            if (testata) {
                cx = e.profileLength - e.along;
            } else if (!(profile == 5 || profile == 6 || profile == 8 || profile == 10 || profile == 11 ||
                         profile == 12)) {
                cy = -e.across;
            }
        }
        try {
            const solid::Vec3 p{points[face * 3], points[face * 3 + 1], points[face * 3 + 2]};
            solid::Sketch sk = doc.NewSketch(doc.LocateFace(p, 1.0), 3, 1);
            sk.AddCircle(cx, cy, e.radius);
            doc.CutByDistance(sk, 30.0);
        } catch (const solid::Error& e) {
            report_.notes << QStringLiteral("holes of profile %1: %2").arg(profile).arg(e.text());
            return;
        }
    }
}

} // namespace zan::cad3d
