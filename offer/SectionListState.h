#pragma once
// The offer's share of the section list: the sections of the current unit, what
// the renumbering derives from them (deck runs, descriptions, inspection and
// junction rows), the return split and the stacking position.
// Owned by offer/Offer.cpp (the list operations and the renumbering) and
// offer/OfferDeck.cpp (the upper-deck flags); COffer derives from it.
#include "sections/framework/SectionList.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace zan {

class CBaseSect;
class COffer;

// One row of the inspection or junction list.
struct cip {
    int indice = -1;
    bool standard = true;
    int left = 0, top = 0, right = 0, bottom = 0;
    int lunghezzaLinea = 0;
    int lunghezza = 0;
    bool ponte = false;
};

struct OffertaSezioni {
private:
    friend class COffer;
    CListaSezioni m_sezioni; // the unit's sections, owned
    // Drops a section that leaves the list from the extra junction and inspection lists.
    void dimenticaExtra(const CBaseSect* s);
    // What the renumbering (UpdatePosizioniSezioni, UpdateIspezioni) derives
    // from the list: the deck runs (0-based first and last index of each deck
    // in the return and supply parts, -1 none), whether any section is on the
    // upper deck, the short descriptions and the inspection and junction rows.
    bool SezioniSopra = false;
    int PrimaSopraRipresa = -1, UltimaSopraRipresa = -1, PrimaSopraMandata = -1, UltimaSopraMandata = -1;
    int PrimaSottoRipresa = -1, UltimaSottoRipresa = -1, PrimaSottoMandata = -1, UltimaSottoMandata = -1;
    QStringList DescrizioniSezioni;
    std::vector<cip> Ispezioni, Giunzioni;

public:
    // Section list and positions. ListaSezioni reads the list (the unit owns
    // it; the operations below change it).
    const CListaSezioni& ListaSezioni = m_sezioni;
    int PosRipresa = -1;
    bool RipresaAppenaInserita = false;
    // Sections of the list (not owned); one that leaves the list leaves these too.
    std::vector<CBaseSect*> GiunzioniExtra, IspezioniExtra;
    int PosSovrapposta = -1;
    bool Sovrapposta = false, SovrappostaSospesa = false;
    int PosCambioPiano = -1;      // deck-change index (0-based, like PosRipresa; -1 none)
    int PosDivisionePiastra = -1; // plate split index

    // Inserts a section at a 0-based index (0..GetNumSezioni()); the unit
    // takes it over. False, and the section deleted, for an index outside
    // the list or a section the unit holds already (which it then keeps).
    bool InsertSezione(int index, CBaseSect* section);
    bool InsertSezione(int index, std::unique_ptr<CBaseSect> section);
    int GetNumSezioni() const { return m_sezioni.Conta(); }
    // -1 the last, -2 the first; null outside the list.
    CBaseSect* GetSezione(int index) const;
    // Puts a section at a 0-based index and gives it that position.
    // - A section of this unit (at another index) changes place with the one
    //   at the index, which takes its old position: two calls swap two
    //   sections, a run of calls moves one along. Nothing is handed back.
    // - A section from outside is taken over; the one it replaces leaves the
    //   unit and is handed back to the caller (dropping it deletes it).
    // Outside the list or for a null section nothing changes, and a section
    // from outside stays the caller's.
    std::unique_ptr<CBaseSect> SetSezione(int index, CBaseSect* section);
    // Deletes the section at a 0-based index (nothing outside the list).
    void RemoveSezione(int index);
    // The sections, in unit order (read only: the list changes through the
    // operations above).
    const CListaSezioni& Sezioni() const { return m_sezioni; }
    CBaseSect* GetSezioneSuccessiva(int pos, int n, bool = false) const;
    CBaseSect* GetSezionePrecedente(int pos, int n, bool = false) const;
    bool HasRipresa() const;
    bool IsSovrappostaDaPos() const { return PosSovrapposta != -1 && Sovrapposta && !SovrappostaSospesa; }
    bool IsAffiancataDaPos() const { return PosSovrapposta != -1 && !Sovrapposta; }
    int GetPosDivisione() const { return PosRipresa != -1 ? PosRipresa : UltimaSopraRipresa; }
    int GetPosDivisioneSotto() const { return PosRipresa != -1 ? PosRipresa : UltimaSottoRipresa; }
    int GetUltimaPosRipresaSopra() const { return PosRipresa == -1 ? -1 : UltimaSopraRipresa + 1; }
    int GetUltimaPosRipresaSotto() const { return PosRipresa == -1 ? -1 : UltimaSottoRipresa + 1; }
    int GetPrimaPosMandataSopra() const { return PosRipresa == -1 ? -1 : PrimaSopraMandata + 1; }
    int GetPrimaPosMandataSotto() const { return PosRipresa == -1 ? -1 : PrimaSottoMandata + 1; }
    // The derived values of the last renumbering (see the private fields).
    bool HasSezioniSopra() const { return SezioniSopra; }
    int GetPrimaSopraRipresa() const { return PrimaSopraRipresa; }
    int GetUltimaSopraRipresa() const { return UltimaSopraRipresa; }
    int GetPrimaSopraMandata() const { return PrimaSopraMandata; }
    int GetUltimaSopraMandata() const { return UltimaSopraMandata; }
    int GetPrimaSottoRipresa() const { return PrimaSottoRipresa; }
    int GetUltimaSottoRipresa() const { return UltimaSottoRipresa; }
    int GetPrimaSottoMandata() const { return PrimaSottoMandata; }
    int GetUltimaSottoMandata() const { return UltimaSottoMandata; }
    const QStringList& GetDescrizioniSezioni() const { return DescrizioniSezioni; }
    const std::vector<cip>& GetIspezioni() const { return Ispezioni; }
    const std::vector<cip>& GetGiunzioni() const { return Giunzioni; }
    // A 1-based position lies in the return part when its index is below the
    // 0-based split index; 99 is the supply line, -1 and -2 the return line.
    bool IsPosRipresa(int pos) const {
        if (pos == 99 || PosRipresa == -1) return false;
        return pos < 0 || pos - 1 < PosRipresa;
    }
    // The unit has sections and every one of them is valid.
    bool IsSezioniCalcolate() const;
    // The fan before a 1-based position on its deck, passing over plenums
    // and junctions; null at any other section.
    CBaseSect* GetVentilatorePrecedente(int pos) const;
    // Whether any fan section of the unit serves the return part.
    bool HasVentilatoreRipresa() const;
    bool HasVentilatore() const;
};

} // namespace zan
