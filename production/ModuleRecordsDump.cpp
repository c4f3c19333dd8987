#include "production/ModuleRecordsDump.h"

#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

namespace zan {

namespace {
// Two decimals; -0 printed as 0, so that the text does not depend on how a
// zero was reached. A value that is not finite prints as the C library
// writes it ("nan", "inf"), so that a dump shows it.
QString f2(double v) {
    if (v == 0) v = 0;
    return QString::asprintf("%.2f", v);
}
QString testo(const QString& t) {
    QString s = t;
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}
} // namespace

QString DumpOggettoCad(const infoOggettiCad& o) {
    QString t =
        QStringLiteral("view %1 kind %2 x1 %3 x2 %4 y1 %5 y2 %6 attr %7 scale %8 param %9")
            .arg(o.vista)
            .arg(o.tipo)
            .arg(f2(o.X1), f2(o.X2), f2(o.Y1), f2(o.Y2), f2(o.attributo), f2(o.scala), f2(o.parametro));
    t += QStringLiteral(" layer %1 group %2 owner %3").arg(testo(o.layer)).arg(o.gruppo).arg(o.proprietario);
    if (!o.testo.isEmpty()) t += QStringLiteral(" text ") + testo(o.testo);
    if (o.vistaRistretta) t += QStringLiteral(" restricted");
    if (o.controllo) t += QStringLiteral(" control %1").arg(o.controllo);
    return t;
}

QString DumpDisegno(const infoDwg& e) {
    QString t = QStringLiteral("view %1 block %2 at %3 %4 factor %5 %6 ref %7 %8 align %9")
                    .arg(e.vista)
                    .arg(testo(e.blocco), f2(e.offsetX), f2(e.offsetY), f2(e.fattoreX), f2(e.fattoreY))
                    .arg(e.riferimentoX)
                    .arg(e.riferimentoY)
                    .arg(QStringLiteral("%1/%2").arg(e.allineamentoH).arg(e.allineamentoV));
    t += QStringLiteral(" layer %1 group %2 owner %3").arg(testo(e.layer)).arg(e.gruppo).arg(e.proprietario);
    if (e.larghezzaMax >= 0 || e.altezzaMax >= 0)
        t += QStringLiteral(" max %1 %2").arg(f2(e.larghezzaMax), f2(e.altezzaMax));
    if (e.conta) t += QStringLiteral(" count %1").arg(e.conta);
    if (e.valoreAlternato != 0) t += QStringLiteral(" alternate %1").arg(f2(e.valoreAlternato));
    if (e.passoSuccessivo) t += QStringLiteral(" post-step");
    return t;
}

QString DumpRecordModuli(const std::vector<infoPannelliSezione>& moduli) {
    QString t = QStringLiteral("modules %1\n").arg(moduli.size());
    for (size_t i = 0; i < moduli.size(); ++i) {
        const infoPannelliSezione& m = moduli[i];
        QString sezioni;
        for (const CBaseSect* s : m.Sezioni)
            sezioni += QStringLiteral(" %1:%2").arg(s ? s->Posizione : -1).arg(s ? s->IdSezione : -1);
        t += QStringLiteral("module %1 slot %2 top %3 at x %4 z %5 length %6 height %7 width %8 sections%9\n")
                 .arg(i + 1)
                 .arg(m.TipoModulo)
                 .arg(int(m.OnTopModulo))
                 .arg(f2(m.PosX), f2(m.PosZ), f2(m.LunghezzaInterna), f2(m.AltezzaModulo), f2(m.BaseModulo),
                      sezioni);
        t += QStringLiteral("  cad objects %1\n").arg(m.OggettiCad.size());
        for (const infoOggettiCad& o : m.OggettiCad)
            t += QStringLiteral("    ") + DumpOggettoCad(o) + QLatin1Char('\n');
        t += QStringLiteral("  drawing entries %1\n").arg(m.Disegni.size());
        for (const infoDwg& e : m.Disegni)
            t += QStringLiteral("    ") + DumpDisegno(e) + QLatin1Char('\n');
    }
    return t;
}

QString DumpRecordModuli(const COffer& o) {
    return DumpRecordModuli(o.Moduli);
}

} // namespace zan
