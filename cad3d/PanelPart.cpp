// The part file of one casing panel: its name from sizes and options, the
// template copied from the library, then sized, cut and drilled on the
// engine. A part already in the project folder is reused only when the key
// stored in it matches the key of this panel's inputs; within one export,
// panels of one name share the part the first of them made.
#include "cad3d/Integrator.h"
#include "platform/cad3d/Cad3d.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <cmath>

namespace zan::cad3d {

namespace {

// Density of a panel whose specific weight is not given. The value has no
// stated unit basis; a mass made with it is marked as an estimate.
constexpr double kDensitaPannelloStimata = 40.0;

const QString kMassaStimata = QStringLiteral(" (massa stimata)");

QString Num0(double v) {
    return QString::asprintf("%.0f", v);
}

QString Join(const QString& folder, const QString& name) {
    if (folder.endsWith(u'/')) return folder + name;
    return folder + u'/' + name;
}

// The holes of the second machining list the full model drills: round
// (kind 1) and on the side numbered 0.
std::vector<const lavPann*> ForiDaForare(const svilPann& p) {
    std::vector<const lavPann*> out;
    for (const lavPann& h : p.lavorazioni2)
        if (h.tipo == 1 && h.indice == 0) out.push_back(&h);
    return out;
}

// Eight hex digits of a hash of the drilled holes (kind, X, Y, SX), sorted,
// so panels of one name with other holes get their own part.
QString DigestFori(const std::vector<const lavPann*>& holes) {
    QStringList rows;
    for (const lavPann* h : holes)
        rows << QString::asprintf("%d;%.3f;%.3f;%d", h->tipo, h->x, h->y, h->sx);
    rows.sort();
    return QString::fromLatin1(
        QCryptographicHash::hash(rows.join(u'\n').toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
}

QString LetteraVariante(short variante) {
    return QString(QChar(u'A' + (variante - 1)));
}

QString TemplatePannello(const QString& library, const QString& moduleFolder, const QString& t,
                         const svilPann& p) {
    QString name = t + u'_' + Num0(p.spessore);
    if (p.valore > 0) name += LetteraVariante(p.valore);
    return library + NomeFileSicuro(moduleFolder) + u'/' + NomeFileSicuro(name + QLatin1String(kPartExt));
}

} // namespace

QString C3DInventor::DigestFileTemplate(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
}

QString C3DInventor::NomeFilePannello(const QString& templateName, const svilPann& panel) const {
    const QString oblo = panel.bDoor > 0 && panel.oblo != 0 ? QStringLiteral("-SI") : QStringLiteral("-NO");
    const QString modello = lavorazioniPannelli ? QStringLiteral("F") : QStringLiteral("S");
    const QString base =
        templateName + u'_' + Num0(panel.spessore) + u'-' + Num0(panel.x) + u'X' + Num0(panel.y);
    QString name;
    if (panel.HasOpening()) {
        const lavPann& a = panel.lavorazioni.front();
        const QString misure =
            QString::asprintf("-%dX%dX%dX%d", a.sx, a.sy, static_cast<int>(a.x), static_cast<int>(a.y));
        if (a.tipo == 2)
            name = base + misure + QStringLiteral("-1-") + modello + oblo;
        else if (a.tipo == 1)
            name = base + misure + QStringLiteral("-2-") + modello + oblo;
        else
            return {};
    } else if (panel.valore > 0) {
        name = base + u'-' + modello + u'-' + LetteraVariante(panel.valore) + oblo;
    } else {
        name = base + u'-' + modello + oblo;
    }
    // Panels of one name share one part file; the holes the full model drills
    // are not in the name, so a digest of them is added when there are any.
    if (lavorazioniPannelli) {
        const auto holes = ForiDaForare(panel);
        if (!holes.empty()) name += QStringLiteral("-H") + DigestFori(holes);
    }
    return Join(projectPath_, NomeFileSicuro(name + QLatin1String(kPartExt)));
}

short C3DInventor::BuildPannello(QString templateName, const svilPann& panel, QString moduleFolder) {
    if (libraryPath_.isEmpty() || projectPath_.isEmpty()) {
        lastError = QStringLiteral("library or project folder not set");
        return 1;
    }
    const QString target = NomeFilePannello(templateName, panel);
    if (!usaModelliSemplificati) lastPart_.clear();
    if (target.isEmpty()) {
        lastError = QStringLiteral("panel %1: an opening of unknown kind comes first").arg(panel.numero);
        return 1;
    }
    if (!std::isfinite(panel.x) || !std::isfinite(panel.y) || !std::isfinite(panel.spessore) ||
        !std::isfinite(panel.area)) {
        lastError = QStringLiteral("panel %1: a size is not a number").arg(panel.numero);
        return 2;
    }
    const QString source = TemplatePannello(libraryPath_, moduleFolder, templateName, panel);

    const bool oblo = panel.bDoor > 0 && panel.oblo != 0;
    const bool stimata = !(panel.pesoSpecifico > 0);
    const double densita = stimata ? kDensitaPannelloStimata : panel.pesoSpecifico;
    const double massa = panel.spessore * panel.area / 1000.0 * densita;
    const QString testo = stimata ? panel.etichetta + kMassaStimata : panel.etichetta;
    const auto holes = lavorazioniPannelli ? ForiDaForare(panel) : std::vector<const lavPann*>{};

    // The key of every input the model is made from.
    QStringList key{DigestFileTemplate(source),
                    QString::asprintf("LEN %.1f ALT %.1f", panel.x, panel.y),
                    QStringLiteral("OBLO %1").arg(oblo),
                    QStringLiteral("SET ") + designTracking_,
                    QStringLiteral("TEXT ") + testo,
                    QString::asprintf("MASS %.6f", massa),
                    QString::asprintf("LUCE %.3f %.3f", panel.lucex, panel.lucey),
                    QStringLiteral("F %1").arg(lavorazioniPannelli)};
    if (panel.HasOpening())
        for (const lavPann& m : panel.lavorazioni)
            key << QString::asprintf("CUT %d %.3f %.3f %d %d", m.tipo, m.x, m.y, m.sx, m.sy);
    for (const lavPann* h : holes)
        key << QString::asprintf("HOLE %.3f %.3f %d", h->x, h->y, h->sx);
    const QString chiave = QString::fromLatin1(
        QCryptographicHash::hash(key.join(u'\n').toUtf8(), QCryptographicHash::Sha1).toHex());

    // The first panel of a name in this export made or checked the part.
    switch (CopiaPerModellare(source, target, false, chiave, pannelliFatti_.contains(target))) {
    case CopiaParte::Riusata:
        if (!pannelliFatti_.contains(target)) pannelliFatti_ << target;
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
        doc.SetParameterExpression(QStringLiteral("LEN"), QString::asprintf("%.1f mm", panel.x));
        doc.SetParameterExpression(QStringLiteral("ALT"), QString::asprintf("%.1f mm", panel.y));
        if (oblo) {
            try {
                doc.SetFeatureSuppressed(QStringLiteral("OBLO"), false);
            } catch (const solid::Error& e) {
                report_.notes << QStringLiteral("%1: OBLO: %2").arg(target, e.text());
            }
        }
        if (doc.HasPropertySet(designTracking_)) doc.SetProperty(designTracking_, 2, testo);
        doc.SetMass(massa);
        if (panel.HasOpening()) {
            doc.Update();
            for (const lavPann& m : panel.lavorazioni) {
                const solid::FaceRef face = doc.LocateFace({panel.lucex / 2, panel.lucey / 2, 0}, 1.0);
                solid::Sketch sk = doc.NewSketch(face, 3, 1);
                if (m.tipo == 1)
                    sk.AddCircle(-m.x, m.y, m.sx / 2.0);
                else if (m.tipo == 2)
                    sk.AddBox(-m.x, m.y, -(m.x + m.sx), m.y + m.sy);
                else
                    continue; // no curve: nothing to cut
                doc.CutThroughAll(sk);
            }
        }
        doc.Update();
        const bool foratura = lavorazioniPannelli && !panel.lavorazioni2.empty();
        // The key goes with the last save, so a part whose drilling failed is
        // made again next time.
        if (!foratura) doc.SetKey(chiave);
        doc.Save();
        if (foratura) {
            try {
                solid::Sketch sk = doc.NewSketch(doc.Face(5), 3, 1);
                for (const lavPann* h : holes)
                    sk.AddCircle(h->x, h->y, h->sx / 2.0);
                if (!sk.circles.empty()) doc.CutThroughAll(sk);
                doc.SetKey(chiave);
                doc.Save();
            } catch (const solid::Error& e) {
                report_.notes << QStringLiteral("%1: holes: %2").arg(target, e.text());
            }
        }
        doc.Close();
        pannelliFatti_ << target;
        engine_->SetSwitch(QStringLiteral("Silent"), false);
        return 0;
    } catch (const solid::Error& e) {
        lastError = e.text();
        try {
            engine_->SetSwitch(QStringLiteral("Silent"), false);
        } catch (const solid::Error&) {
        }
        return 2;
    }
}

} // namespace zan::cad3d
