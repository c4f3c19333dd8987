#include "production/AlberoLamiere.h"

namespace zan {

AlberoLamiere RiempiAlberoLamiere(COffer&, int modo) {
    AlberoLamiere a;
    a.modo = modo;
    return a;
}

bool SelezionaVoceLamiera(COffer&, CDisegnoProduzione&, int, const VoceLamiera&,
                          const std::vector<const VoceLamiera*>&) {
    return false;
}

std::optional<MenuVoceLamiera> MenuVoceAlbero(COffer&, const VoceLamiera&, const std::vector<const VoceLamiera*>&,
                                              bool) {
    return std::nullopt;
}

} // namespace zan
