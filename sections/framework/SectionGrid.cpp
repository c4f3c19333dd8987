#include "sections/framework/SectionGrid.h"

#include "foundation/text/Language.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

namespace zan {

namespace {

// A visibility column hides when it is set and its low 16 bits are neither 0 nor 1.
bool visibile(int stored) {
    const int low = stored & 0xFFFF;
    return low == 0 || low == 1;
}

QString numero(int v) {
    return QString::number(v);
}

} // namespace

void CSectionGridModel::Imposta(int columnWidth, double scale) {
    grid_.SetColCount(kColonne);
    grid::CellStyle& s = grid_.standardStyle();
    s.fontFace = QStringLiteral("Verdana");
    s.interior = QColor(255, 255, 255);
    s.textColor = QColor(0, 64, 128);
    s.vAlign = grid::VAlign::Middle;
    grid_.SetDefaultRowHeight(int(20 * scale));
    grid_.SetRowHeight(0, int(40 * scale));
    grid_.SetColWidth(1, int(columnWidth * scale));

    grid::CellStyle caption;
    caption.control = 0;
    caption.fontFace = QStringLiteral("Verdana");
    caption.fontSize = 10;
    caption.fontWeight = 700;
    caption.textColor = QColor(255, 255, 255);
    caption.interior = QColor(128, 128, 128);
    caption.hAlign = grid::HAlign::Left;
    for (auto& b : caption.borders)
        b = grid::Border{Qt::SolidLine, 1, QColor(128, 128, 128)};
    grid_.SetStyle(0, 1, caption, true);
    SetTitolo(section ? section->NomeSezione : QString());
    LoadAccessori(false);
}

void CSectionGridModel::SetTitolo(const QString& text) {
    SetCella(0, 1, text);
}

void CSectionGridModel::LoadAccessori(bool mapsOnly) {
    if (!loadEnabled || !section) return;
    const std::vector<infoCatalogoAccessorio> rows = theCatalogoSezioni().GetAccessori(section->IdSezione);
    // The maps come from the catalogue only while the section has none: a
    // loaded section keeps its chosen values.
    if (section->Accessori.isEmpty()) {
        section->CaricaAccessoriCatalogo();
    } else {
        // A page may show the options of another type than the section's
        // own (a type-24 plenum those of 16, a mixing-box sub-section those
        // of 8 or 28): the options of that type the maps lack are added at
        // their defaults, with their values, so that the rows apply with the
        // values' price codes and times; what the maps hold stays.
        bool manca = false;
        for (const infoCatalogoAccessorio& r : rows)
            if (!section->Accessori.contains(r.IDAccessorio) ||
                !section->ValoriAccessori.contains(r.IDValAccessorio))
                manca = true;
        if (manca) {
            const auto accessori = section->Accessori;
            const auto valori = section->ValoriAccessori;
            const auto descrizioni = section->DescrizioniValori;
            section->CaricaAccessoriCatalogo();
            for (auto it = accessori.cbegin(); it != accessori.cend(); ++it)
                section->Accessori.insert(it.key(), it.value());
            for (auto it = valori.cbegin(); it != valori.cend(); ++it)
                section->ValoriAccessori.insert(it.key(), it.value());
            for (auto it = descrizioni.cbegin(); it != descrizioni.cend(); ++it)
                section->DescrizioniValori.insert(it.key(), it.value());
        }
    }
    if (mapsOnly) return;

    // One row per run of records of the same option.
    int groups = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (i == 0 || rows[i].IDAccessorio != rows[i - 1].IDAccessorio) ++groups;
    grid_.SetColCount(kColonne);
    grid_.SetRowCount(groups);
    hidden_.clear();
    printAlways_.clear();
    concordi_.clear();

    int row = 1;
    for (size_t i = 0; i < rows.size();) {
        const infoCatalogoAccessorio& first = rows[i];
        const int option = first.IDAccessorio;
        const int kind = first.tipo;
        QString choices;
        int checked = -1, unchecked = -1, defaultId = -2, val1 = 0;
        bool printAlways = false;
        for (; i < rows.size() && rows[i].IDAccessorio == option; ++i) {
            const infoCatalogoAccessorio& r = rows[i];
            if (r.CHECK != 0)
                checked = r.IDValAccessorio;
            else
                unchecked = r.IDValAccessorio;
            if (kind == 1) {
                if (r.Default) choices = theTextTable.Text(r.IDDescr);
            } else if (visibile(r.VISIBILE)) {
                choices += theTextTable.Text(r.IDDescr) + QStringLiteral("\t%1\n").arg(r.IDValAccessorio);
            }
            if (r.Default) {
                defaultId = r.IDValAccessorio;
                printAlways = r.PrintAlways;
                val1 = int(r.VAL1);
            }
        }
        grid::CellStyle cell;
        cell.control = kind == 1 ? grid::kControlCheckBox : grid::kControlTabbedDropList;
        cell.choiceList = choices;
        if (kind == 1) {
            cell.checkedValue = numero(checked);
            cell.uncheckedValue = numero(unchecked);
        }
        grid_.SetStyle(row, ColValore, cell, true);
        const int chosen = section->GetValoreAccessorio(option);
        SetCella(row, ColValore, numero(chosen >= 0 ? chosen : defaultId));
        concordi_[row] = chosen >= 0 ? chosen : defaultId;
        SetCella(row, ColAccessorio, numero(option));
        SetCella(row, ColTipo, numero(kind));
        SetCella(row, ColBlocco, numero(first.select));
        SetCella(row, ColVal1, numero(val1));
        SetCella(row, ColProprietario, QStringLiteral("0"));
        printAlways_[row] = printAlways;
        if (!visibile(first.visibileSezione)) hidden_.insert(row);
        ++row;
    }
    loaded = true;
}

void CSectionGridModel::UpdateValoriAccessori() {
    if (!section) return;
    for (int r = 1; r <= grid_.rowCount(); ++r) {
        const int v = section->GetValoreAccessorio(GetValoreCella(r, ColAccessorio));
        if (v >= 0) {
            SetCella(r, ColValore, numero(v));
            concordi_[r] = v;
        }
    }
}

std::vector<int> CSectionGridModel::Ids(const QString& list) {
    std::vector<int> out;
    const QStringList items = list.split(u';');
    if (items.isEmpty() || InteroDaTesto(items.front()) <= 0) return out;
    for (const QString& item : items) {
        if (item.trimmed().isEmpty()) break;
        const int id = int(NumeroDaTesto(item));
        if (id == 0) break;
        out.push_back(id);
    }
    return out;
}

void CSectionGridModel::ApplicaRiga(int row, bool notify) {
    if (!section || row < 1 || row > grid_.rowCount()) return;
    // A value that locks an option whose value locks it back would apply the
    // two rows for ever: a row being applied is not applied again.
    if (!applying_.insert(row).second) return;
    CommitEdit();
    const int value = GetValoreCella(row, ColValore), option = GetValoreCella(row, ColAccessorio);
    concordi_[row] = value;
    CAccessorioInfo a = section->Accessori.value(option);
    a.valore = value;
    if (notify) section->UpdateImmagine(option, value);
    const CValAccessorioInfo v = section->ValoriAccessori.value(value);
    a.prezzo = v.prezzo;
    a.minuti = v.minuti;
    a.idDescrDiBa = v.idDescrDiBa;
    a.valoreExtra = v.val1;
    section->Accessori.insert(option, a);
    for (int id : Ids(v.testo1))
        SbloccaAccessorio(id, option);
    for (int id : Ids(v.testo2))
        BloccaAccessorio(id, option);
    Redraw(row);
    applying_.erase(row);
}

void CSectionGridModel::CommitEdit() {
    if (!commitEdit) return;
    const bool was = loaded;
    loaded = false;
    commitEdit();
    loaded = was;
}

int CSectionGridModel::ApplicaRighe() {
    const int n = grid_.rowCount();
    // A value being edited is the user's: it counts as changed.
    CommitEdit();
    if (section)
        for (int r = 1; r <= n; ++r) {
            const auto it = concordi_.find(r);
            if (it == concordi_.end() || GetValoreCella(r, ColValore) != it->second) continue;
            const int v = section->GetValoreAccessorio(GetValoreCella(r, ColAccessorio));
            if (v >= 0 && v != it->second) {
                SetCella(r, ColValore, numero(v));
                it->second = v;
            }
        }
    for (int r = 1; r <= n; ++r)
        ApplicaRiga(r, false);
    return n;
}

int CSectionGridModel::TrovaRiga(int optionId) const {
    for (int r = 1; r <= grid_.rowCount(); ++r)
        if (GetValoreCella(r, ColAccessorio) == optionId) return r;
    return 0;
}

void CSectionGridModel::BloccaAccessorio(int optionId, int owner) {
    const int row = TrovaRiga(optionId);
    if (row == 0 || !section) return;
    const bool wasLocked = IsBloccata(row);
    SetCella(row, ColBlocco, QStringLiteral("1"));
    SetCella(row, ColValore, numero(section->Accessori.value(optionId).valoreDefault));
    // A row already locked keeps its first owner.
    if (!wasLocked) SetCella(row, ColProprietario, numero(owner));
    ApplicaRiga(row, false);
}

void CSectionGridModel::SbloccaAccessorio(int optionId, int owner) {
    const int row = TrovaRiga(optionId);
    if (row == 0) return;
    const int by = GetValoreCella(row, ColProprietario);
    if (by == 0 || by == owner || !IsBloccata(row)) {
        SetCella(row, ColBlocco, QStringLiteral("0"));
        SetCella(row, ColProprietario, QStringLiteral("0"));
        Redraw(row);
    }
}

int CSectionGridModel::SetValoreAccessorio(int optionId, int valueId) {
    const int row = TrovaRiga(optionId);
    if (row == 0) return grid_.rowCount();
    SetCella(row, ColValore, numero(valueId));
    ApplicaRiga(row, false);
    return 0;
}

QString CSectionGridModel::GetTestoCella(int row, int column) const {
    return grid_.value(row, column);
}

int CSectionGridModel::GetValoreCella(int row, int column) const {
    return InteroDaTesto(grid_.value(row, column));
}

CSectionGridModel::Stile CSectionGridModel::StileRiga(int row) const {
    if (IsBloccata(row)) return Stile::Bloccata;
    const auto pa = printAlways_.find(row);
    if (section && !(pa != printAlways_.end() && pa->second)) {
        const auto it = section->Accessori.constFind(GetValoreCella(row, ColAccessorio));
        if (it != section->Accessori.constEnd() && it->valore == it->valoreDefault) return Stile::Default;
    }
    return Stile::Cambiata;
}

void CSectionGridModel::StileCella(int row, int col, grid::CellStyle& s) const {
    if (!loaded || row < 1) return;
    switch (StileRiga(row)) {
    case Stile::Bloccata:
        s.textColor = QColor(192, 192, 192);
        s.italic = true;
        s.fontWeight = 400;
        s.readOnly = true;
        break;
    case Stile::Default:
        s.textColor = QColor(0, 0, 0);
        s.italic = false;
        s.fontWeight = 400;
        break;
    case Stile::Cambiata:
        s.textColor = QColor(128, 0, 0);
        s.italic = false;
        s.fontWeight = 700;
        break;
    }
}

void CSectionGridModel::OnSceltaLista(int row, int col) {
    ApplicaRiga(row, true);
    SendMessage(parent, kMsgValoreCambiato, row, col);
}

void CSectionGridModel::OnCheckCambiato(int row, int col) {
    if (GetValoreCella(row, ColTipo) != 1) return;
    ApplicaRiga(row, true);
    SendMessage(parent, kMsgValoreCambiato, row, col);
}

QString CSectionGridModel::Dump() const {
    QString out;
    for (int r = 1; r <= grid_.rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c <= kColonne; ++c)
            cells << grid_.value(r, c);
        out += cells.join(QStringLiteral(" | "));
        if (IsRigaNascosta(r)) out += QStringLiteral("  (hidden)");
        out += u'\n';
    }
    return out;
}

} // namespace zan
