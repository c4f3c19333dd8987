#pragma once
// The structural characteristics of the casing ([CARATTERISTICHE STRUTTURALI]
// of the machines database): per insulation kind and casing code, the texts
// the printed offer shows for the casing. The section catalogue reads the
// rows at its load; the unit keeps the row of its profile series, panel
// thickness and insulation (COffer::SetCaratteristichePannelli).
//
// The 3D export's template and geometry record of a module (CModuleInfo):
// the offer fills its part codes and figures from the module's profile size
// (COffer::GetCodiciPannelli3D).
#include "platform/db/Database.h"

#include <QString>
#include <array>
#include <vector>

namespace zan {

struct infoCfgCaratteristichePann {
    short IdIsolamento = -1; // 1 for insulation code 2, else 0; -1 no row
    short CodiceCassa = -1;  // casing code; -1 no row
    std::array<QString, 9> Testi;
    QString Codice; // at most kMaxCodice characters

    static constexpr int kMaxCodice = 50;
    void Reset() { *this = infoCfgCaratteristichePann(); }
};

// The casing code of a profile series and panel-thickness code; -1 for a
// combination the range does not build.
int GetCodiceCassa(int serie, int spessore);

// The rows in table order into righe (emptied first), read by position:
// column 1 not read, 2 and 3 the two ids, 4 to 12 the texts, 13 the code. A
// null column keeps its field's reset value. False, with the reason in *why,
// when the table cannot be read, an id does not fit 16 bits or a code is
// longer than kMaxCodice (righe is then empty).
bool LeggiCaratteristichePann(const db::Database& macchine, std::vector<infoCfgCaratteristichePann>& righe,
                              QString* why = nullptr);

// One profile of a module for the 3D export.
struct profili3DInfo {
    short id = 0;
    double length = 0; // mm
    short index1 = -1, index2 = -1;
    QString code;     // template name of the profile part, at most kMaxCode characters
    QString partPath; // full path of the part file made for it
    double extraValues[4] = {};
    short skip = 0; // non-zero: no part is made or replaced for it

    static constexpr int kMaxCode = 19;
};

// The 3D export's template and geometry record of one module.
struct CModuleInfo {
    QString profileCode1, profileCode2, cornerCode, moduleName, panelTemplate, doorTemplate2, doorTemplate1,
        baseFamily, baseTemplate;
    std::array<double, 3> frameSizes{}, profileSizes{}; // mm
    QString assemblyName;
    double codeProfile = 0; // the profile size the code set was chosen for
    double sizeA = 0, sizeB = 0;
    double seriesProfile = 0; // the profile size of the unit's series
    bool infoFlag = false;
    std::vector<profili3DInfo> profili;
    std::array<double, 24> points{}; // eight points x, y, z
};

} // namespace zan
