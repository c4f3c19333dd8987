/*
 * Turns the options and a finished comparison into one text: a head with the rules in force, a
 * block per page, and the verdict. It compares no content itself: the differences come from the
 * fields of Esito and the verdict from its uguali().
 */
#include "components/pdfcompare/Rapporto.h"

namespace pdfcompare {

namespace {

// Twelve significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
QString numero(double v) {
    return QString::number(v, 'g', 12);
}

// Tests for null, not empty: an empty but non-null text is a blank line that exists and is printed
// as such.
QString testoRiga(const QString& s) {
    return s.isNull() ? QStringLiteral("(no line)") : s;
}

} // namespace

QString rapporto(const Opzioni& o, const Esito& e) {
    QString r;
    r += QStringLiteral("PDF comparison\n");
    r += QStringLiteral("Current file: %1\n").arg(o.corrente);
    r += QStringLiteral("Valid file:   %1\n").arg(o.valido);
    r += QStringLiteral("Numbers equal within a relative tolerance of %1\n").arg(numero(o.tolleranza));
    r += QStringLiteral("A page differs when more than %1 % of its pixels differ\n").arg(numero(o.soglia));
    r += QStringLiteral("Pages: %1 in the current file, %2 in the valid file%3\n")
             .arg(e.pagineCorrente)
             .arg(e.pagineValido)
             .arg(e.pagineCorrente == e.pagineValido ? QString() : QStringLiteral(" (different)"));
    for (const Pagina& p : e.pagine) {
        r += QStringLiteral("\nPage %1\n").arg(p.numero);
        // A page without a counterpart has nothing to be compared with, so its block ends after
        // this one line.
        if (!p.nelCorrente || !p.nelValido) {
            r += p.nelCorrente ? QStringLiteral("  only in the current file\n")
                               : QStringLiteral("  only in the valid file\n");
            continue;
        }
        if (p.righe.isEmpty())
            r += QStringLiteral("  Text: equal\n");
        else
            r += QStringLiteral("  Text: %1 differing line%2\n")
                     .arg(p.righe.size())
                     .arg(p.righe.size() == 1 ? QString() : QStringLiteral("s"));
        for (const RigaDiversa& d : p.righe) {
            r += QStringLiteral("    Line %1\n").arg(d.riga);
            r += QStringLiteral("      current: %1\n").arg(testoRiga(d.corrente));
            r += QStringLiteral("      valid:   %1\n").arg(testoRiga(d.valido));
            for (const auto& [a, b] : d.numeri)
                r += QStringLiteral("      number:  %1 (current) / %2 (valid)\n").arg(a, b);
        }
        // Four decimals keep small differences visible: 1 pixel of 595 x 842 is 0.0002 %. The path
        // is filled in last, so that a "%1" in a folder name is not taken for a place marker.
        r += QStringLiteral("  Pixels: %1 % differ (%2 of %3)%4\n")
                 .arg(QString::number(p.pixel.quota(), 'f', 4))
                 .arg(p.pixel.diversi)
                 .arg(p.pixel.totale)
                 .arg(p.png.isEmpty() ? QString() : QStringLiteral(", marked page ") + p.png);
    }
    r += QStringLiteral("\nVerdict: %1\n")
             .arg(e.uguali() ? QStringLiteral("EQUAL") : QStringLiteral("DIFFERENT"));
    return r;
}

} // namespace pdfcompare
