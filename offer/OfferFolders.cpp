// Where the drawing files live: the drawings folder, the drawing-document
// folders and the documents folder of the drawings, from the profile's Path
// values. The texts are as stored ("\" separated); callers make paths of them.
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"

namespace zan {

QString COffer::GetCartellaEdizioneDwg() {
    return GetLineaProdotto() == 2 ? QStringLiteral("DWG\\Jov\\") : QStringLiteral("DWG\\");
}

QString COffer::GetPathDwg(int tipo) const {
    const IImpostazioniOfferta* imp = Impostazioni();
    auto valore = [imp](const char* voce, const QString& predefinito) {
        return imp ? imp->Cartella(QString::fromLatin1(voce), predefinito) : predefinito;
    };
    const QString edizione = GetCartellaEdizioneDwg();
    switch (tipo) {
    case 0: {
        const QString dwg = valore("DWGPATH", QString());
        if (!dwg.isEmpty()) return dwg;
        return valore("INSTALLATION", QString()) + QLatin1Char('\\') + edizione;
    }
    case 1:
        return valore("DWGDOCPATH", edizione) + QStringLiteral("TEMP\\");
    case 2:
        return valore("DWGDOCPATH", edizione);
    default:
        return {};
    }
}

QString COffer::GetPathDwgDoc() const {
    const IImpostazioniOfferta* imp = Impostazioni();
    QString doc = imp ? imp->Cartella(QStringLiteral("DocPath"), QString()) : QString();
    if (!doc.endsWith(QLatin1Char('\\'))) doc += QLatin1Char('\\');
    return doc + GetCartellaEdizioneDwg();
}

} // namespace zan
