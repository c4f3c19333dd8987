#pragma once
// The column rules the coil kinds' rows are made of (the water coils', the
// steam coil's, the DX evaporator's): how a column is written and read, and
// how the value read into a scratch section is taken into the section. A
// kind's rule record R is Regola<S> or one derived from it with flags of
// its own; the column map names the table's text lengths.
#include "foundation/util/Numbers.h"
#include "sections/coils/BatteriaColonne.h"
#include "sections/framework/KindRows.h"

#include <QVariant>
#include <climits>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace zan::regoleriga {

// One column of the row: how it is written and read, and how the value read
// into the scratch section is taken into the section (no copy: not taken).
template <class S> struct Regola {
    using Sezione = S;
    RowColumn<S> colonna;
    void (*copia)(S& a, const S& da) = nullptr;
};

// A real as its column stores it: rounded to the decimals the row has
// always held; a value that is not finite is stored as null.
inline QVariant Reale(double v, int decimali) {
    return std::isfinite(v) ? QVariant(RoundTo(v, decimali)) : QVariant();
}

template <class S, auto M> void CopiaCampo(S& a, const S& da) {
    a.*M = da.*M;
}

// A column read as stored: a null leaves the scratch section's default
// (its constructor's); reals are written with `decimali` decimals; texts
// are read cut to their column's length in the kind's column map.
template <class R, const TabellaColonneBatteria& (*Mappa)(), auto M>
R Come(const char* nome, int decimali = 2) {
    using Sezione = typename R::Sezione;
    using F = std::remove_cvref_t<decltype(std::declval<Sezione&>().*M)>;
    R r{};
    r.colonna.name = nome;
    if constexpr (std::is_same_v<F, double>)
        r.colonna.save = [decimali](const Sezione& o) { return Reale(o.*M, decimali); };
    else
        r.colonna.save = [](const Sezione& o) { return storedValue(o.*M); };
    r.colonna.load = [](Sezione& o, StoredColumn& s) {
        if constexpr (std::is_same_v<F, QString>) {
            if (s.isNull()) return;
            QString t = s.text();
            const ColonnaBatteria* c = Mappa().colonna(s.name());
            if (c && c->caratteri > 0) t.truncate(c->caratteri);
            o.*M = t;
        } else {
            o.*M = s.template as<F>(o.*M);
        }
    };
    r.copia = &CopiaCampo<Sezione, M>;
    return r;
}

// An integer column whose null, or a value below `minimo`, reads as
// `valore` (kSoloNullo: only a null).
inline constexpr int kSoloNullo = INT_MIN;
template <class R, const TabellaColonneBatteria& (*Mappa)(), auto M>
R Sotto(const char* nome, int minimo, int valore = 0) {
    R r = Come<R, Mappa, M>(nome);
    using Sezione = typename R::Sezione;
    r.colonna.load = [minimo, valore](Sezione& o, StoredColumn& s) {
        using F = std::remove_cvref_t<decltype(o.*M)>;
        const F v = s.template as<F>(F(valore));
        o.*M = s.isNull() || v < minimo ? F(valore) : v;
    };
    return r;
}

// The fin choice and its material as one value: the material in the high
// 16 bits, stored as the signed 32-bit value; null or 0: none (-1 both).
template <class R> R SelAletta() {
    using Sezione = typename R::Sezione;
    R r{};
    r.colonna.name = "SELALETTA";
    r.colonna.save = [](const Sezione& o) {
        const quint32 v = (quint32(quint16(o.TipoAl)) << 16) | quint16(o.SelAletta);
        return QVariant(qint32(v));
    };
    r.colonna.load = [](Sezione& o, StoredColumn& s) {
        const qint64 v = s.as<qint64>(0);
        if (v < INT32_MIN || v > qint64(UINT32_MAX)) {
            s.refuse();
            return;
        }
        const quint32 u = quint32(v);
        o.SelAletta = u == 0 ? short(-1) : short(qint16(u & 0xFFFF));
        o.TipoAl = u == 0 ? short(-1) : short(qint16(u >> 16));
    };
    r.copia = [](Sezione& a, const Sezione& da) {
        a.SelAletta = da.SelAletta;
        a.TipoAl = da.TipoAl;
    };
    return r;
}

// The kind's row table: the columns of its rules, on the map's table.
template <class R>
KindRowTable<typename R::Sezione> TabellaDelleRegole(const std::vector<R>& regole,
                                                     const TabellaColonneBatteria& d) {
    std::vector<RowColumn<typename R::Sezione>> colonne;
    colonne.reserve(regole.size());
    for (const R& r : regole)
        colonne.push_back(r.colonna);
    return KindRowTable<typename R::Sezione>(d.tabella, d.chiaveUnita, std::move(colonne));
}

} // namespace zan::regoleriga
