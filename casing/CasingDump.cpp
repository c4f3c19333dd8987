#include "casing/CasingDump.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

namespace zan {

namespace {
QString f1(double v) {
    // -0.0 would print as "-0.0" on one run and "0.0" on another.
    if (v == 0) v = 0;
    return QString::number(v, 'f', 1);
}

QString omega(const infoOmega& o) {
    return QStringLiteral("%1 x %2 y %3 len %4 off %5%6%7")
        .arg(o.ORIZZONTALE ? QStringLiteral("h") : QStringLiteral("v"), f1(o.POSXOMEGA), f1(o.POSYOMEGA),
             f1(o.LUNGHEZZA), f1(o.offset), o.bordo ? QStringLiteral(" edge") : QString(),
             o.TIPOPROFILO ? QStringLiteral(" type %1").arg(o.TIPOPROFILO) : QString());
}
} // namespace

QString DumpModuli(const COffer& o) {
    QString t;
    t += QStringLiteral("modules %1 (counter %2, technical compartment %3)\n")
             .arg(o.Moduli.size())
             .arg(o.ContatoreModuli)
             .arg(o.NumModuliVanoTecnico);
    for (size_t i = 0; i < o.Moduli.size(); ++i) {
        const infoPannelliSezione& m = o.Moduli[i];
        t += QStringLiteral(
                 "module %1 \"%2\" slot %3 origin %4 joined %5 top %6 return-side %7 holds-split %8\n")
                 .arg(i + 1)
                 .arg(m.Nome)
                 .arg(m.TipoModulo)
                 .arg(m.TipoOrigine)
                 .arg(m.TipoUnito)
                 .arg(int(m.OnTopModulo))
                 .arg(int(m.LatoRipresa))
                 .arg(int(m.ConSezioneRipresa));
        t += QStringLiteral("  pos x %1 y %2 z %3  length %4 height %5 width %6  profiles %7 %8\n")
                 .arg(f1(m.PosX), f1(m.PosY), f1(m.PosZ), f1(m.LunghezzaInterna), f1(m.AltezzaModulo),
                      f1(m.BaseModulo), f1(m.ProfiloIniziale), f1(m.ProfiloFinale));
        QString sezioni;
        for (const CBaseSect* s : m.Sezioni)
            sezioni += QStringLiteral(" %1:%2").arg(s ? s->Posizione : -1).arg(s ? s->IdSezione : -1);
        t += QStringLiteral("  positions %1..%2  sections%3\n").arg(m.PrimaPos).arg(m.UltimaPos).arg(sezioni);
        QString pans;
        for (double v : m.LunghezzeBacinelle)
            pans += QLatin1Char(' ') + f1(v);
        QString chiusi;
        for (unsigned char c : m.LatiChiusi)
            chiusi += QString::number(int(c));
        t += QStringLiteral("  drain pans%1  closed walls %2  weight %3 kg\n")
                 .arg(pans.isEmpty() ? QStringLiteral(" -") : pans, chiusi, f1(m.PesoModulo));
        for (const infoPareteSezione& w : m.Pareti) {
            if (w.Omega.GetSize() == 0) continue;
            t += QStringLiteral("  wall %1:").arg(w.NumeroParete);
            for (int k = 0; k < w.Omega.GetSize(); ++k)
                t += QStringLiteral(" [%1]").arg(omega(w.Omega[k]));
            t += QLatin1Char('\n');
        }
        for (const infoBasamento& b : m.Basamento)
            t += QStringLiteral("  frame piece %1 x %2 count %3%4%5\n")
                     .arg(f1(b.BTELAIO), f1(b.ATELAIO))
                     .arg(b.NTELAIO)
                     .arg(b.SUBASE ? QStringLiteral(" along") : QStringLiteral(" across"),
                          b.BRINFORZO ? QStringLiteral(" reinforcement") : QString());
    }
    t += QStringLiteral("base frame %1\n").arg(o.Basamenti.size());
    for (const BasamentoInfo& b : o.Basamenti) {
        QString per;
        for (const profModulo& p : b.Moduli)
            per += QStringLiteral(" %1:%2").arg(p.modulo + 1).arg(p.quantita);
        t += QStringLiteral("  %1 x %2 quantity %3 modules%4\n")
                 .arg(f1(b.Lunghezza), f1(b.Altezza))
                 .arg(b.Quantita)
                 .arg(per);
    }
    QString split;
    for (int s : o.ListaDivisioni)
        split += QStringLiteral(" %1").arg(s);
    t += QStringLiteral("split after%1\n").arg(split.isEmpty() ? QStringLiteral(" -") : split);
    return t;
}

} // namespace zan
