// The filter sections (types 9 to 14).
#include "sections/filters/Filtri.h"
#include "sections/framework/SectionKinds.h"

namespace zan {

namespace {
template <class T> CreaSezioneFn creatore() {
    // The traits argument is ignored, so each T must be default-constructible, and it must convert
    // to CBaseSect through unique_ptr.
    return [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> { return std::make_unique<T>(); };
}
} // namespace

void RegistraSezioni_filters(CRegistroSezioni& registro) {
    // Calling creatore here builds no section, it only hands over the function that will. The
    // compiler cannot catch a kind paired with the wrong class, since every creator has the same
    // type.
    registro.Registra(SezFiltroCarbone, creatore<CFiltriCarboneAttivo>());
    registro.Registra(SezFiltroCella, creatore<CFiltriACella>());
    registro.Registra(SezFiltroTasca, creatore<CFiltriATasca>());
    registro.Registra(SezFiltroCellaTasca, creatore<CFiltriACellaTasca>());
    registro.Registra(SezFiltroAssoluto, creatore<CFiltriAssoluti>());
    registro.Registra(SezFiltroRotativo, creatore<CFiltriRotativi>());
}

} // namespace zan
