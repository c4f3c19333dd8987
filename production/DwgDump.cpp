/*
 * Builds the text by appending to one QString and returning it, with no state kept between calls.
 * DumpDisegno walks the layers, the top-level graphics and the blocks, and hands each graphic to
 * DumpGrafica, which calls itself for nested members. Coordinates and sizes pass through num, so
 * differences lost in rounding to 0.01 don't show in the result. The output follows the order in
 * which the collections return their items, so a reordering changes the text.
 */
#include "production/DwgDump.h"

#include "platform/cad/CadServer.h"

#include <cmath>

namespace zan {

namespace {

// A number rounded to 0.01, without a trailing ".00" and without "-0".
QString num(double v) {
    double r = std::round(v * 100) / 100;
    // Negative zero compares equal to 0, so this drops its sign: -0.004 rounds to -0 and prints as
    // "0".
    if (r == 0) r = 0;
    QString s = QString::number(r, 'f', 2);
    // Two decimals are always present here, so the trimming stops at the point at the latest:
    // "100.00" becomes "100." and then "100", while "2.50" becomes "2.5".
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s;
}

// The suffix keeps the stored type visible: a 1 reads "1 (f)", "1 (16)" or "1 (32)". The last line
// takes whatever is left as a QString; std::get throws if the variant holds another type.
QString valore(const CadValue& v) {
    if (const auto* d = std::get_if<double>(&v)) return QStringLiteral("%1 (f)").arg(num(*d));
    if (const auto* a = std::get_if<std::int16_t>(&v)) return QStringLiteral("%1 (16)").arg(*a);
    if (const auto* b = std::get_if<std::int32_t>(&v)) return QStringLiteral("%1 (32)").arg(*b);
    return QLatin1Char('"') + std::get<QString>(v) + QLatin1Char('"');
}

const char* nomeTipo(CadGraphicKind k) {
    switch (k) {
    case CadGraphicKind::Group:
        return "group";
    case CadGraphicKind::Line:
        return "line";
    case CadGraphicKind::Circle:
        return "circle";
    case CadGraphicKind::Polyline:
        return "polyline";
    case CadGraphicKind::Insert:
        return "insert";
    case CadGraphicKind::LinearDimension:
        return "dimension";
    case CadGraphicKind::Text:
        return "text";
    case CadGraphicKind::LeaderDimension:
        return "leader";
    case CadGraphicKind::DoubleLine:
        return "doubleline";
    case CadGraphicKind::Arc:
        return "arc";
    }
    // Reached only by a value without a case above.
    return "?";
}

} // namespace

QString DumpGrafica(const CadGraphic& g, int livello) {
    const QString rientro(2 * livello, QLatin1Char(' '));
    QString s = rientro + QString::fromLatin1(nomeTipo(g.Kind())) + QStringLiteral(" [") + g.Layer() +
                QLatin1Char(']');
    for (const CadVertex& v : g.Vertices()) {
        s += QStringLiteral(" (") + num(v.x) + QLatin1Char(' ') + num(v.y);
        // Tested before rounding, so a z of 0.001 still adds " 0".
        if (v.z != 0) s += QLatin1Char(' ') + num(v.z);
        bool flag = false;
        for (bool f : v.flags)
            flag = flag || f;
        // One set flag prints them all, so that each letter's position tells which flag it is.
        if (flag) {
            s += QLatin1Char(' ');
            for (bool f : v.flags)
                s += f ? QLatin1Char('T') : QLatin1Char('F');
        }
        s += QLatin1Char(')');
    }
    if (!g.text.isEmpty()) s += QStringLiteral(" \"") + g.text + QLatin1Char('"');
    if (g.Kind() == CadGraphicKind::Text) s += QStringLiteral(" h=") + num(g.height);
    if (g.Kind() == CadGraphicKind::Circle || g.Kind() == CadGraphicKind::Arc)
        s += QStringLiteral(" r=") + num(g.radius);
    if (g.Kind() == CadGraphicKind::Insert) {
        s += QStringLiteral(" block=") + g.block;
        // One factor other than 1 prints all three, as in "scale=1,-1,1".
        if (g.sx != 1 || g.sy != 1 || g.sz != 1)
            s += QStringLiteral(" scale=") + num(g.sx) + QLatin1Char(',') + num(g.sy) + QLatin1Char(',') +
                 num(g.sz);
        if (g.rotation != 0) s += QStringLiteral(" rot=") + num(g.rotation);
    }
    s += QLatin1Char('\n');
    // Properties sit at the same indent as nested members; the leading dot tells them apart.
    for (const auto& [nome, v] : g.Properties())
        s += rientro + QStringLiteral("  . ") + nome + QStringLiteral(" = ") + valore(v) + QLatin1Char('\n');
    // The recursion ends at a graphic whose own collection is empty.
    for (const auto& m : g.Graphics().items())
        s += DumpGrafica(*m, livello + 1);
    return s;
}

QString DumpDisegno(const CadDoc& doc) {
    QString s;
    for (int i = 0; i < doc.Layers().Count(); ++i) {
        const CadLayer* l = *doc.Layers().Item(i);
        s += QStringLiteral("layer ") + l->Name() + (l->Visible() ? QString() : QStringLiteral(" hidden")) +
             QLatin1Char('\n');
    }
    for (const auto& g : doc.Graphics().items())
        s += DumpGrafica(*g);
    for (int i = 0; i < doc.Blocks().Count(); ++i) {
        const CadBlockDef* b = *doc.Blocks().Item(i);
        s += QStringLiteral("block ") + b->Name() + QStringLiteral(" base (") + num(b->BasePoint().x()) +
             QLatin1Char(' ') + num(b->BasePoint().y()) + QStringLiteral(")\n");
        // Level 1 sets the contents two spaces under their block's line.
        for (const auto& g : b->Graphics().items())
            s += DumpGrafica(*g, 1);
    }
    return s;
}

} // namespace zan
