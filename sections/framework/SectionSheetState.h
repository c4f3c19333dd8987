#pragma once
// A section's data sheet and grids: the data grid's layout and rows, the
// section's grids, its name, the texts of the kinds and the information text
// and warning shown with it.
// Owned by sections/framework/BaseSectSheet.cpp and the section pages
// (sections/framework/views/SectionPages.cpp); CBaseSect derives from it.
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace zan {

class CCoreGrid;

struct SezioneScheda {
    // The layout file of the data grid (CBaseSectGrid: "<type id>.ogl").
    QString NomeFileGriglia;
    // The information text and the warning id shown with the section (SetTestoInfo,
    // SetIdMessaggio; 0 no warning).
    QString TestoInfo;
    int IdMessaggio = 0;
    // The data grid's rows, the section's two grids, its name (messages, bill of
    // materials) and the description id of the name, and the kinds' texts.
    std::vector<int> RigheGriglia;
    std::shared_ptr<CCoreGrid> Griglia, Griglia2;
    QString NomeSezione;
    int IdDescrizione = -1;
    std::array<QString, 4> TestiSezione;
    std::array<QString, 6> TestiModello;
};

} // namespace zan
