#pragma once
// The rules of the controls sheet that need no window: the rows of a
// choice list from the template's control options, the default row, the
// fixed options of the template, the options the sheet stores, and the
// roof and technical compartment that applying the controls asks for.
#include "offer/Offer.h"

#include <QString>

#include <vector>

namespace zan {

namespace db {
class Database;
}

// The query of choice list n (1 to 7) of template unit row T: IDACCCOMBO,
// IDDESCRACC, DEFAULTACC, VALCOMBINAZIONE, DISEGNAACC, IDCOMBOSELEZIONE in
// ORDERACC order (bound values: T, n).
extern const char* const kQueryListaRegolazione;
inline constexpr int kListeRegolazione = 7;

// One row of a choice list, by the query's columns.
struct RigaRegolazione {
    int idAcc = -1, idDescr = -1;
    short predefinita = 0;
    int valCombinazione = -1;
    QString disegno;
    int idCombo = -1;
};
// The rows of list n of template row T; empty when there are none or the
// tables cannot be read (ok false then).
std::vector<RigaRegolazione> RigheListaRegolazione(const db::Database& db, int T, int n, bool* ok = nullptr);
// The accessory the list starts on: the first row marked as default, else
// the first row; -1 for no rows.
int AccessorioPredefinito(const std::vector<RigaRegolazione>& righe);
// The template's fixed options (IDCOMBOSELEZIONE above 99) of row T, by
// IDCOMBOSELEZIONE: {list number, -1, combination value, empty}.
std::vector<opzioniRegolazione> OpzioniFisseRegolazione(const db::Database& db, int T);

// The roof and technical compartment when the apply-controls box is
// ticked on product line 2: a unit with a roof material other than 0 and no
// technical compartment gets roof material 1 and a compartment of
// execution kind 2; any other unit is left alone.
void ApplicaRegolazioneTetto(COffer& offer, int productLine);

// What the sheet may change in the offer before OK: the apply flag, the
// roof and compartment the box changes, and the extra accessories.
class RegolazioneCopia {
public:
    explicit RegolazioneCopia(const COffer& offer);
    void Ripristina(COffer& offer) const;

private:
    int m_regolazione;
    short m_costruzione, m_vanoTecnico, m_esecVano;
    QMap<int, CAccessorioInfo> m_accessori;
    bool m_extra;
};

} // namespace zan
