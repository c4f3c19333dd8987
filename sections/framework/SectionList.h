#pragma once
// CListaSezioni: the ordered sections of a unit. The list owns every section
// in it, holds each one once and never a null; its size is the count.
// Iterating gives the sections (CBaseSect*), in unit order.
#include <cstddef>
#include <memory>
#include <vector>

namespace zan {

class CBaseSect;

class CListaSezioni {
    using Vettore = std::vector<std::unique_ptr<CBaseSect>>;

public:
    class const_iterator {
    public:
        using value_type = CBaseSect*;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        explicit const_iterator(Vettore::const_iterator it) : it_(it) {}
        CBaseSect* operator*() const { return it_->get(); }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator t = *this;
            ++it_;
            return t;
        }
        bool operator==(const const_iterator& o) const { return it_ == o.it_; }
        bool operator!=(const const_iterator& o) const { return it_ != o.it_; }

    private:
        Vettore::const_iterator it_;
    };

    CListaSezioni();
    ~CListaSezioni();
    CListaSezioni(const CListaSezioni&) = delete;
    CListaSezioni& operator=(const CListaSezioni&) = delete;

    std::size_t size() const { return v_.size(); }
    int Conta() const { return int(v_.size()); }
    bool empty() const { return v_.empty(); }
    const_iterator begin() const { return const_iterator(v_.begin()); }
    const_iterator end() const { return const_iterator(v_.end()); }
    // The section at a 0-based index; the index must lie in the list.
    CBaseSect* operator[](std::size_t index) const;
    // The section at a 0-based index, null outside the list.
    CBaseSect* At(int index) const;
    CBaseSect* front() const { return v_.empty() ? nullptr : v_.front().get(); }
    CBaseSect* back() const { return v_.empty() ? nullptr : v_.back().get(); }
    // The index of a section, -1 when the list does not hold it.
    int IndiceDi(const CBaseSect* section) const;
    bool Contiene(const CBaseSect* section) const { return IndiceDi(section) != -1; }

    // Takes the section and puts it at index (0..size). False, and the
    // section deleted, for a null section, one the list holds already or an
    // index outside the list.
    bool Inserisci(int index, std::unique_ptr<CBaseSect> section);
    // Puts the section at index and hands back the one that stood there.
    // Null, and the list unchanged, for an index outside the list (the
    // section is then deleted) or a section the list holds already (it stays).
    std::unique_ptr<CBaseSect> Sostituisci(int index, std::unique_ptr<CBaseSect> section);
    // Exchanges the sections at two indices (both in the list).
    void Scambia(int a, int b);
    // Takes the section at index out of the list and hands it back (null outside).
    std::unique_ptr<CBaseSect> Togli(int index);
    // Deletes every section. The list is empty before the first is deleted,
    // so a section being deleted never finds itself or another dying section in it.
    void Svuota();

    // The list's own invariants: no null, no section twice.
    bool Valida() const;

private:
    Vettore v_;
};

} // namespace zan
