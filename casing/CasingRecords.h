#pragma once
// The points and dividing (omega) profiles of the casing walls, the list
// that keeps the profiles of a wall without duplicates, the unit's controls
// block and the row of the sheet-part holes table. The module, wall, panel
// and base-frame records are in ModuleRecords.h. Every record is a value: a
// copy shares nothing with its source.
#include "foundation/db/AdoBinding.h"
#include "platform/db/Database.h"
#include "sections/framework/SectionRecords.h"

#include <QString>
#include <array>
#include <type_traits>
#include <vector>

namespace zan {

// A point of a wall: x, y and the third coordinate.
struct Punto3D {
    double x = 0, y = 0, z = 0;
};

// The same point: all three coordinates exactly equal.
inline bool IsStessoPunto(const Punto3D& a, const Punto3D& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// One dividing (omega) profile of a casing wall.
struct infoOmega {
    double POSXOMEGA = 0, POSYOMEGA = 0, POSZ = 0;
    double LUNGHEZZA = 0;
    bool ORIZZONTALE = false;
    int numeroPannelli = 0;
    int pannelloPrima = -1, pannelloDopo = -1;
    bool bordo = false;
    bool SOLODIVISIONE = false;
    bool ESCLUDI = false;
    int TIPOPROFILO = 0;
    double valore = 0;
    double offset = 0;
    // The production drawing's values: visibility, the position of the
    // section that made the profile (-1 none), the outer dimension, the
    // displacement along the three axes, the profile kind and the points.
    short VISIBLE = 0;
    short SECTIONNO = -1;
    double DIMEST = 0;
    double DISPX = 0, DISPY = 0, DISPZ = 0;
    short tipo = 5;
    std::vector<Punto3D> punti;
    // Spare values, carried and copied.
    short riserva1 = 0;
    double riserva2 = 0;
    int riserva3 = 0;
    short riserva4 = -1, riserva5 = -1;
    short riserva6 = 1;
    // Set on the stiffeners the end walls of a wide module get.
    unsigned char Marcato = 0;
    // The 3D export's values: three extra offsets, a length that overrides
    // LUNGHEZZA when positive, and the wall and machining index its copy gets.
    double extra1 = 0, extra2 = 0, extra3 = 0;
    double lunghezzaOverride = 0;
    short wallIndex = -1, indiceLavorazione = -1;

    // Equal as the wall's profile list compares them (values exactly): the
    // orientation, the point, the length, the edge and the two flags after
    // it, the profile type and the value. The panel count and the panel
    // indices are not compared.
    bool IsEqual(const infoOmega& o) const {
        return ORIZZONTALE == o.ORIZZONTALE &&
               IsStessoPunto({POSXOMEGA, POSYOMEGA, POSZ}, {o.POSXOMEGA, o.POSYOMEGA, o.POSZ}) &&
               LUNGHEZZA == o.LUNGHEZZA && bordo == o.bordo && SOLODIVISIONE == o.SOLODIVISIONE &&
               ESCLUDI == o.ESCLUDI && TIPOPROFILO == o.TIPOPROFILO && valore == o.valore;
    }
};

// A list of records kept without duplicates by FindOrAdd.
template <typename T> class CSortingArray {
public:
    // The most entries a list holds (its index is a 16-bit count).
    static constexpr int MaxEntries = 32767;

    // Index of the first equal record, appending a copy of the record first
    // when there is none; -1, and the list unchanged, when it is full.
    int FindOrAdd(const T& r) {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].IsEqual(r)) return int(i);
        if (int(items_.size()) >= MaxEntries) return -1;
        items_.push_back(r);
        return int(items_.size()) - 1;
    }
    // Adds a profile at x with its length, y and offset; an offset of 0 makes
    // it an edge profile whatever edge says.
    void AddOmega(double x, double length, double offset, double y,
                  int edge) requires std::is_same_v<T, infoOmega> {
        infoOmega o;
        o.POSXOMEGA = x;
        o.LUNGHEZZA = length;
        o.POSYOMEGA = y;
        o.offset = offset;
        o.bordo = offset == 0 ? true : edge != 0;
        FindOrAdd(o);
    }
    int GetSize() const { return int(items_.size()); }
    const T& operator[](int i) const { return items_[size_t(i)]; }
    T& operator[](int i) { return items_[size_t(i)]; }
    void RemoveAll() { items_.clear(); }

private:
    std::vector<T> items_;
};

// Head record of the unit's controls block.
struct TestataRegolazione {
    int valori1[2] = {-1, -1};
    QString testo;
    int valori2[2] = {1, 0};
    int valori3[4] = {0, 0, 0, 0};
    double misure[3] = {0, 0, 0};
    int ultimo = -1;

    TestataRegolazione() { Reset(true); }
    // Back to the defaults; with the flag clear the two values after the text
    // and, always, the third double keep what they hold.
    void Reset(bool completo);
};

// The unit's controls block (the option lists of its control panel, cabling
// and controls block land with their records).
struct BloccoRegolazione {
    std::array<short, 14> valori{};
    unsigned char flag = 0;
    int valori32[2] = {0, 0};
    short valore = -1;
    std::vector<QString> testi; // text entries
    std::array<unsigned char, 330> opzioni{};
    std::vector<CQuotaLamiera> lamiere; // sheet parts
    short valoreFinale = -1;
    TestataRegolazione testata;

    BloccoRegolazione() { Reset(); }
    void Reset();
};

// One row of [FORI PER LAMIERE]: the holes of one sheet part, read by column
// number. Columns 1, 6, 7, 11, 12, 14 and 15 share one status word.
class CForiLamieratiAccessor : public CADORecordBinding {
public:
    int id = 0;                                                                 // 1
    QString codiceLamiera, formulaX, formulaY, formulaPasso, formulaDimensione; // 2 to 6
    short direzione = 0;                                                        // 7
    QString formulaNumero, formulaFineX, formulaFineY;                          // 8 to 10
    db::ColumnStatus stato = db::ColumnStatus::IsNull;                          // shared
    db::ColumnStatus statoCodice = db::ColumnStatus::IsNull, statoX = db::ColumnStatus::IsNull,
                     statoY = db::ColumnStatus::IsNull, statoPasso = db::ColumnStatus::IsNull,
                     statoNumero = db::ColumnStatus::IsNull, statoFineX = db::ColumnStatus::IsNull,
                     statoFineY = db::ColumnStatus::IsNull, statoCondizione = db::ColumnStatus::IsNull;
    short tipoForo = 0;                       // 11
    QString formulaAltezza;                   // 12
    QString condizione;                       // 13
    short riferimentoX = 0, riferimentoY = 0; // 14, 15

    const std::vector<Entry>& GetADOBindingEntries() const override;
};

// The hole rows of the sheet part with the code, in row-id order (a column
// that is null keeps the previous row's value and says so in its status);
// false, and fori emptied, when the table cannot be read.
bool LeggiForiLamiera(const db::Database& db, const QString& codice,
                      std::vector<CForiLamieratiAccessor>& fori);

} // namespace zan
