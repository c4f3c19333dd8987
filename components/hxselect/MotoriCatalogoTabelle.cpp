/*
 * Reads the plate and wheel catalogues from text into plain structs and rejects a file as a whole
 * when something in it is wrong. Each loader registers one handler per keyword with a Lettore,
 * which splits the lines with Campi, checks the field count and calls the handler. The handlers
 * convert fields through Numeri and append to a local table. References between records are
 * checked after the last line, so records may stand in any order in the file. The table is
 * returned once everything has passed; otherwise the caller gets nullopt and, if it gave a
 * pointer, a message.
 */
#include "components/hxselect/MotoriCatalogoTabelle.h"

#include <QFile>
#include <cmath>
#include <functional>
#include <map>

namespace zan::hxselect::catalogo {

// The flag any records that a quote was seen, so "" yields an empty field instead of vanishing.
// Quotes may open within a word: ab"c d"e is the one field abc de. An unclosed quote runs to the
// end of the line.
std::vector<QString> Campi(const QString& line) {
    std::vector<QString> out;
    QString cur;
    bool quoted = false, any = false;
    for (const QChar c : line) {
        if (c == u'"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && c.isSpace()) {
            if (any || !cur.isEmpty()) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
        }
    }
    if (any || !cur.isEmpty()) out.push_back(cur);
    return out;
}

namespace {

// Reads the lines of a table file and hands each record to the handler of its
// keyword with its numbers checked.
class Lettore {
public:
    using Gestore = std::function<bool(const std::vector<QString>&)>;
    // The count leaves out the keyword itself. Registering a keyword again replaces its handler.
    void Parola(const QString& keyword, int fields, Gestore g) {
        m_gestori[keyword] = {fields, std::move(g)};
    }

    // Stops at the first bad line. Line numbers count blank and comment lines too, so they match
    // what an editor shows.
    bool Leggi(const QString& path, QString* error) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return fail(error, QStringLiteral("cannot read ") + path);
        int n = 0;
        while (!f.atEnd()) {
            ++n;
            const QString line = QString::fromUtf8(f.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            const auto fields = Campi(line);
            // A trimmed line that is not empty gives at least one field, so front() is valid. The
            // count is tested before the handler runs, which lets handlers index their fields
            // directly.
            const auto it = m_gestori.find(fields.front());
            if (it == m_gestori.end() || int(fields.size()) != it->second.first + 1 ||
                !it->second.second(fields))
                return fail(error, QStringLiteral("%1: line %2 is not a record").arg(path).arg(n));
        }
        return true;
    }

private:
    static bool fail(QString* error, const QString& text) {
        if (error) *error = text;
        return false;
    }
    std::map<QString, std::pair<int, Gestore>> m_gestori;
};

// Field i as a finite number; ok goes false otherwise.
struct Numeri {
    const std::vector<QString>& f;
    bool ok = true;
    double d(std::size_t i) {
        bool good = false;
        const double v = f.at(i).toDouble(&good);
        if (!good || !std::isfinite(v)) ok = false;
        return good && std::isfinite(v) ? v : 0;
    }
    int n(std::size_t i) {
        bool good = false;
        const int v = f.at(i).toInt(&good);
        if (!good) ok = false;
        return v;
    }
};

} // namespace

// The pointer goes into the vector and is valid until serie changes; null means an unknown id.
// With duplicate ids the first one is found.
const Serie* TabellaPiastre::TrovaSerie(int id) const {
    for (const auto& s : serie)
        if (s.id == id) return &s;
    return nullptr;
}

// Handlers store a record before judging it, which does no harm because a false result discards
// the whole table.
std::optional<TabellaPiastre> LeggiPiastre(const QString& path, QString* error) {
    TabellaPiastre t;
    bool bypass = false;
    Lettore r;
    r.Parola(QStringLiteral("SERIE"), 14, [&](const std::vector<QString>& f) {
        Numeri n{f};
        Serie s;
        s.id = n.n(1);
        s.nome = f[2];
        s.controcorrente = f[3] == u"C";
        s.passo = n.d(4);
        s.filmA = n.d(5);
        s.filmN = n.d(6);
        s.dpK = n.d(7);
        s.dpN = n.d(8);
        s.vMax = n.d(9);
        s.tGelo = n.d(10);
        s.lMin = n.n(11);
        s.lMax = n.n(12);
        s.lPasso = n.n(13);
        s.maxPacchi = n.n(14);
        // The arrangement must be exactly C or X. lMin may equal lMax, which leaves a single
        // length, but the step must still be positive.
        const bool sane = (f[3] == u"C" || f[3] == u"X") && s.filmA > 0 && s.dpK > 0 && s.vMax > 0 &&
                          s.lMin > 0 && s.lMax >= s.lMin && s.lPasso > 0 && s.maxPacchi >= 1;
        t.serie.push_back(s);
        return n.ok && sane;
    });
    r.Parola(QStringLiteral("LATO"), 8, [&](const std::vector<QString>& f) {
        Numeri n{f};
        Lato l{n.n(1), n.n(2), n.n(3), n.d(4), n.d(5), n.d(6), n.d(7), n.d(8)};
        t.lati.push_back(l);
        return n.ok && l.lato > 0 && l.secondo > 0 && l.area > 0;
    });
    // A later BYPASS line overwrites an earlier one, unlike SERIE or LATO lines, which add up. The
    // flag is needed because a Bypass that was never read looks like any default one.
    r.Parola(QStringLiteral("BYPASS"), 5, [&](const std::vector<QString>& f) {
        Numeri n{f};
        t.bypass = {n.d(1), n.d(2), n.n(3), n.d(4), n.d(5)};
        bypass = true;
        return n.ok && t.bypass.vMax > 0;
    });
    r.Parola(QStringLiteral("FINITURA"), 4, [&](const std::vector<QString>& f) {
        Numeri n{f};
        t.finiture.push_back({n.n(1), f[2], n.d(3), n.d(4)});
        return n.ok;
    });
    r.Parola(QStringLiteral("CLASSE"), 4, [&](const std::vector<QString>& f) {
        Numeri n{f};
        t.classi.push_back({n.n(1), n.d(2), n.d(3), n.d(4)});
        return n.ok;
    });
    r.Parola(QStringLiteral("VASCA"), 2, [&](const std::vector<QString>& f) {
        Numeri n{f};
        t.vasca = {n.d(1), n.d(2)};
        return n.ok;
    });
    if (!r.Leggi(path, error)) return std::nullopt;
    for (const auto& l : t.lati)
        if (!t.TrovaSerie(l.serie)) {
            if (error) *error = path + QStringLiteral(": a side of an unknown series");
            return std::nullopt;
        }
    // Finishes, classes and the tray are not required; without them the lists stay empty and the
    // tray stays zero.
    if (t.serie.empty() || t.lati.empty() || !bypass) {
        if (error) *error = path + QStringLiteral(": no series, sides or bypass");
        return std::nullopt;
    }
    return t;
}

std::optional<TabellaRuote> LeggiRuote(const QString& path, QString* error) {
    TabellaRuote t;
    bool parametri = false;
    Lettore r;
    r.Parola(QStringLiteral("TIPO"), 7, [&](const std::vector<QString>& f) {
        Numeri n{f};
        t.tipi.push_back({n.n(1), f[2], n.d(3), n.n(4) != 0, n.d(5), n.d(6), f[7]});
        return n.ok;
    });
    r.Parola(QStringLiteral("MATRICE"), 7, [&](const std::vector<QString>& f) {
        Numeri n{f};
        // Braced values are evaluated left to right and fill the members in declaration order, so
        // the struct, the field numbers and the file must keep the same order.
        Matrice m{n.d(1), n.d(2), n.d(3), n.d(4), n.d(5), n.d(6), n.d(7)};
        t.matrici.push_back(m);
        return n.ok && m.onda > 0 && m.densitaArea > 0 && m.filmA > 0 && m.dpK > 0 && m.kgM3 > 0;
    });
    r.Parola(QStringLiteral("RUOTA"), 7, [&](const std::vector<QString>& f) {
        Numeri n{f};
        Ruota w{n.n(1), n.n(2), n.n(3), n.n(4), n.d(5), n.d(6), n.n(7)};
        t.ruote.push_back(w);
        // A rim larger than the hub keeps the ring area positive, and the engine divides by a face
        // derived from it.
        return n.ok && w.diametro > w.mozzo && w.mozzo >= 0 && w.cassa >= w.diametro && w.profondita > 0;
    });
    r.Parola(QStringLiteral("MOTORE"), 4, [&](const std::vector<QString>& f) {
        Numeri n{f};
        t.motori.push_back({n.n(1), f[2], n.d(3), n.d(4)});
        return n.ok;
    });
    r.Parola(QStringLiteral("AZIONAMENTO"), 4, [&](const std::vector<QString>& f) {
        Numeri n{f};
        t.azionamenti.push_back({n.n(1), f[2], n.d(3), n.d(4)});
        return n.ok;
    });
    r.Parola(QStringLiteral("PARAMETRI"), 5, [&](const std::vector<QString>& f) {
        Numeri n{f};
        t.parametri = {n.d(1), n.d(2), n.d(3), n.d(4), n.d(5)};
        parametri = true;
        return n.ok && t.parametri.vMax > 0 && t.parametri.profonditaMatrice > 0 && t.parametri.calore > 0;
    });
    if (!r.Leggi(path, error)) return std::nullopt;
    // Since at least one wheel is required below and each needs a known motor, this check also
    // rules out an empty motor list, which is why the final test does not name it.
    for (const auto& w : t.ruote) {
        bool found = false;
        for (const auto& m : t.motori)
            found = found || m.id == w.motore;
        if (!found) {
            if (error) *error = path + QStringLiteral(": a wheel of an unknown motor");
            return std::nullopt;
        }
    }
    if (t.tipi.empty() || t.matrici.empty() || t.ruote.empty() || t.azionamenti.empty() || !parametri) {
        if (error) *error = path + QStringLiteral(": a table is missing");
        return std::nullopt;
    }
    return t;
}

} // namespace zan::hxselect::catalogo
