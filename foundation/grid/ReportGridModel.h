#pragma once
// A report grid as it is shown: its columns (name, visible or hidden) and its
// rows, each either a caption row holding one text or an item row with, per
// column, an optional item (its value, with its own type, and the width it
// takes on screen; a hidden column's item has none). The report views fill
// one from what they display; the exports copy it.
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace zan {

class CGridModel {
public:
    struct Colonna {
        QString nome;
        bool visibile = true;
    };
    struct Voce {
        QVariant valore;
        int larghezza = 0; // on screen, pixels; 0 when the item is not shown
    };
    struct Riga {
        bool didascalia = false; // a caption row: `testo` only, no items
        QString testo;
        std::vector<std::optional<Voce>> voci; // one per column (fewer: the rest have none)
    };

    int AddColonna(QString nome, bool visibile = true) {
        colonne_.push_back({std::move(nome), visibile});
        return int(colonne_.size()) - 1;
    }
    void AddDidascalia(QString testo) { righe_.push_back({true, std::move(testo), {}}); }
    // An item row; each value becomes an item shown `larghezza` wide in a
    // visible column and not shown (width 0) in a hidden one; an invalid
    // value leaves the column without an item.
    void AddRiga(const std::vector<QVariant>& valori, int larghezza = 80) {
        Riga r;
        for (size_t c = 0; c < valori.size(); ++c) {
            if (!valori[c].isValid()) {
                r.voci.emplace_back();
                continue;
            }
            const bool mostrata = c < colonne_.size() && colonne_[c].visibile;
            r.voci.push_back(Voce{valori[c], mostrata ? larghezza : 0});
        }
        righe_.push_back(std::move(r));
    }
    void AddRiga(Riga r) { righe_.push_back(std::move(r)); }

    int GetColCount() const { return int(colonne_.size()); }
    int GetRowCount() const { return int(righe_.size()); }
    const Colonna& GetColonna(int c) const { return colonne_[size_t(c)]; }
    const Riga& GetRiga(int r) const { return righe_[size_t(r)]; }
    // The item of row r in column c; null when there is none.
    const Voce* GetVoce(int r, int c) const {
        const Riga& riga = righe_[size_t(r)];
        if (c < 0 || size_t(c) >= riga.voci.size() || !riga.voci[size_t(c)]) return nullptr;
        return &*riga.voci[size_t(c)];
    }

private:
    std::vector<Colonna> colonne_;
    std::vector<Riga> righe_;
};

} // namespace zan
