/*
 * Turns composed names into single file names, answers CAD variables from the current module and
 * panel, and copies templates into place for modelling. GetCadValue reads moduli through
 * moduloCorrente and pannelloCorrente, so its answers follow whichever indexes were set last.
 * CopyTemplatePart reports by code and puts read and write errors in lastError; CopiaPerModellare
 * builds on it and uses the stored key to decide whether an existing part stays.
 */
#include "cad3d/Integrator.h"

#include "platform/cad3d/Cad3d.h"

#include "offer/Offer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zan::cad3d {

// For example "../P1" first becomes ".._P1" and then "_.._P1"; an empty name stays empty.
QString NomeFileSicuro(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f) c = u'_';
    if (out.startsWith(u'.')) out.prepend(u'_');
    return out;
}

C3DIntegrator::C3DIntegrator() = default;
C3DIntegrator::~C3DIntegrator() = default;

double C3DIntegrator::GetCadValue(const QString& name) {
    const QString n = name.toUpper();
    const bool moduloValido = moduloCorrente >= 0 && size_t(moduloCorrente) < moduli.size();
    if (n == u"ALTMODCAD" || n == u"BASEMODCAD" || n == u"LENMODCAD") {
        if (!moduloValido) return 0;
        const MyModule& m = moduli[size_t(moduloCorrente)];
        // The size less the frame on both sides: a height of 2000 with a frame of 50 gives 1900.
        if (n == u"ALTMODCAD") return m.size[1] - 2 * m.info.frameSizes[1];
        if (n == u"BASEMODCAD") return m.size[2] - 2 * m.info.frameSizes[2];
        return m.size[0] - 2 * m.info.frameSizes[0];
    }
    if (n == u"LENPANCAD" || n == u"ALTPANCAD") {
        if (!moduloValido || pannelloCorrente < 0) return 0;
        const MyModule& m = moduli[size_t(moduloCorrente)];
        if (size_t(pannelloCorrente) >= m.pannelli.size()) return 0;
        const svilPann& p = m.pannelli[size_t(pannelloCorrente)];
        return n == u"LENPANCAD" ? p.lucex : p.lucey;
    }
    return offerta ? offerta->GetVariabileFormula(name) : 0;
}

short C3DIntegrator::CopyTemplatePart(const QString& source, const QString& target, bool overwrite) {
    if (source.isEmpty() || target.isEmpty()) return 16;
    if (!overwrite && QFileInfo::exists(target)) return 12;
    // The copy is written under a temporary name in the target's folder and
    // renamed when complete, so no half-written file stands under the name.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        lastError = QStringLiteral("Cannot read the template %1: %2").arg(source, in.errorString());
        return 18;
    }
    const QByteArray data = in.readAll();
    // readAll returns whatever it got before an error, so without this test a cut-off template
    // would be copied as a complete one.
    if (in.error() != QFileDevice::NoError) {
        lastError = QStringLiteral("Cannot read the template %1: %2").arg(source, in.errorString());
        return 18;
    }
    QSaveFile out(target);
    out.setDirectWriteFallback(false);
    // The tests run in order, so commit replaces the target only after the whole content was
    // accepted; on failure an earlier target stays as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        lastError = QStringLiteral("Cannot write %1: %2").arg(target, out.errorString());
        out.cancelWriting();
        return 18;
    }
    return 0;
}

C3DInventor::CopiaParte C3DInventor::CopiaPerModellare(const QString& source, const QString& target,
                                                       bool overwrite, const QString& key, bool gia) {
    short rc = CopyTemplatePart(source, target, overwrite);
    if (rc == 12) {
        // With gia set the key is not read: the part was already settled in this export.
        if (gia || solid::ReadDocumentKey(target) == key) return CopiaParte::Riusata;
        rc = CopyTemplatePart(source, target, true);
    }
    if (rc == 0) return CopiaParte::Copiata;
    if (rc == 16) lastError = QStringLiteral("copy of %1 to %2: empty path").arg(source, target);
    return CopiaParte::Fallita;
}

} // namespace zan::cad3d
