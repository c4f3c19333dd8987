/*
 * Keeps a unit's sections in order in one vector of owning pointers. Ownership enters through
 * Inserisci and Sostituisci and leaves through Togli or the return value of Sostituisci. These
 * calls check their arguments before touching the vector, so a refused call leaves the order as it
 * was.
 */
#include "sections/framework/SectionList.h"

#include "sections/framework/BaseSect.h"
#include "sections/framework/Invariants.h"

#include <algorithm>
#include <set>

namespace zan {

CListaSezioni::CListaSezioni() = default;

CListaSezioni::~CListaSezioni() {
    Svuota();
}

CBaseSect* CListaSezioni::operator[](std::size_t index) const {
    ZAN_ASSERT(index < v_.size());
    return index < v_.size() ? v_[index].get() : nullptr;
}

CBaseSect* CListaSezioni::At(int index) const {
    return index >= 0 && std::size_t(index) < v_.size() ? v_[std::size_t(index)].get() : nullptr;
}

int CListaSezioni::IndiceDi(const CBaseSect* section) const {
    if (!section) return -1;
    const auto it = std::find_if(v_.begin(), v_.end(), [&](const auto& p) { return p.get() == section; });
    return it == v_.end() ? -1 : int(it - v_.begin());
}

bool CListaSezioni::Inserisci(int index, std::unique_ptr<CBaseSect> section) {
    // An index equal to Conta() appends: with three sections, 0 to 3 are accepted.
    if (!section || index < 0 || index > Conta() || Contiene(section.get())) {
        // A section the list holds already stays with its one owner, the list.
        if (Contiene(section.get())) (void)section.release();
        return false;
    }
    v_.insert(v_.begin() + index, std::move(section));
    ZAN_ASSERT(Valida());
    return true;
}

std::unique_ptr<CBaseSect> CListaSezioni::Sostituisci(int index, std::unique_ptr<CBaseSect> section) {
    // A null section passes this test, because IndiceDi gives -1 for null, and is refused by the
    // next one.
    if (Contiene(section.get())) {
        (void)section.release(); // it stays with its one owner, the list
        return nullptr;
    }
    if (!section || index < 0 || index >= Conta()) return nullptr;
    // After the swap the parameter owns the section that stood at index, so returning it hands
    // that one to the caller.
    std::swap(v_[std::size_t(index)], section);
    return section;
}

void CListaSezioni::Scambia(int a, int b) {
    ZAN_ASSERT(a >= 0 && a < Conta() && b >= 0 && b < Conta());
    if (a < 0 || a >= Conta() || b < 0 || b >= Conta()) return;
    std::swap(v_[std::size_t(a)], v_[std::size_t(b)]);
}

std::unique_ptr<CBaseSect> CListaSezioni::Togli(int index) {
    if (index < 0 || index >= Conta()) return nullptr;
    // The move leaves a null slot that erase must remove at once; later sections then drop one
    // index.
    std::unique_ptr<CBaseSect> s = std::move(v_[std::size_t(index)]);
    v_.erase(v_.begin() + index);
    return s;
}

void CListaSezioni::Svuota() {
    Vettore dying;
    dying.swap(v_);
    // Resetting one by one fixes the order of deletion, first section to last.
    for (auto& s : dying)
        s.reset();
}

bool CListaSezioni::Valida() const {
    std::set<const CBaseSect*> seen;
    for (const auto& p : v_)
        if (!p || !seen.insert(p.get()).second) return false;
    return true;
}

} // namespace zan
