#pragma once
// The records of the configuration tables that start-up copies into memory
// (sections/framework/StartupTables.h): one record per table row, with the
// value each field has before a row is read. A field whose column is null
// keeps that value. Texts of a fixed width hold at most kMax... characters;
// a longer stored text is refused by the loader, never cut.
//
// The records of [SEZIONI], [COEFFICIENTI_EUROVENT], [CARATTERISTICHE
// STRUTTURALI] and [VANO_LARGHEZZA_MIN] are those of the section catalogue
// and the casing, which load those tables.
#include "foundation/util/Currency.h"

#include <QString>
#include <array>

namespace zan {

// [LIMITI VELOCITA VENTILATORI]: the speed limits of a fan series.
struct infoCfgLimitiVelVent {
    int PALE = -1, DITTA = -1, SERIE = -1;
    QString DESCR;
    double VELMIN = -1, VELMAX = -1, VELCONSIGLIATA = -1, MARGINEDOPPIOMOT = -1, VELMIN_INF_1000 = -1;
    void Reset() { *this = infoCfgLimitiVelVent(); }
};

// [ESCLUDI VENTILATORI]: a fan left out of (or, INCLUDI, kept in) the selection.
struct infoCfgEscludiVent {
    int DITTA = -1, SERIE = -1;
    QString CODVENTINGRIGLIA, DESCR;
    int INCLUDI = 0; // 1 when the stored yes/no value is not 0
    void Reset() { *this = infoCfgEscludiVent(); }
};

// [K_FACTOR]: the flow-measuring factor of a fan (fields in this order,
// which is not the query's).
struct infoCfgKFactor {
    int DITTA = -1, SERIE = -1, PALE = -1, DIAMETRO = -1, KFACTOR = -1;
    QString DESCR;
    void Reset() { *this = infoCfgKFactor(); }
};

// [LIMITI KW MOTORI]: the motor power range by number of poles.
struct infoCfgLimitiKwMot {
    int PALE = -1, DITTA = -1, SERIE = -1;
    QString DESCR;
    int DIAMETROVENT = -1;
    double KWMINPOLI2 = -1, KWMAXPOLI2 = -1, KWMINPOLI4 = -1, KWMAXPOLI4 = -1;
    double KWMINPOLI6 = -1, KWMAXPOLI6 = -1, KWMINPOLI8 = -1, KWMAXPOLI8 = -1;
    void Reset() { *this = infoCfgLimitiKwMot(); }
};

// [FANWALL]: a wall of fans in rows and columns.
struct infoCfgFanWall {
    int IDWALL = -1, DITTA = -1, SERIE = -1;
    QString COMPOSIZOINE;
    int NVENT = -1, NCOLONNE = -1, NRIGHE = -1;
    double AGMIN = -1, AGMAX = -1;
    void Reset() { *this = infoCfgFanWall(); }
};

// [VENTILATORI_ZIEHL_SELECTION]: the product strings of one selection.
struct infoCfgFanZiehlSel {
    static constexpr int kMaxTesto = 255;
    int IDSELZIEHL = -1, NUMSEL = -1;
    std::array<QString, 6> STR; // STR1 to STR6
    QString DESCR_SEL;
    void Reset() { *this = infoCfgFanZiehlSel(); }
};

// [URLPERCORSI]: a link of the about box and of the size wizard.
struct infoCfgURLSel {
    static constexpr int kMaxPercorso = 255, kMaxNomeBmp = 100, kMaxDescr = 255;
    int IDURL = -1;
    int TITOLO = -1;  // text number of the language database
    QString PERCORSO; // the address or path to open
    QString NOMEBMP, DESCRURL;
    void Reset() { *this = infoCfgURLSel(); }
};

// [DISTANZA_MIN_TELCOL]: the minimum distance by collector diameter.
struct infoCfgDistanzaMinCollTel {
    double DIAMCOLL = -1;
    int DMIN = 0;
    void Reset() { *this = infoCfgDistanzaMinCollTel(); }
};

// [LIMITI_BATTERIE]: the operating limits of a coil kind. A limit the row
// leaves null never restricts.
struct infoCfgLimiteCoil {
    int IDLIMITIBATTERIE = -1;
    short SEZIONE = -1, TIPO = -1;
    double TAMIN = -10000, TAMAX = 10000;     // entering air, C
    double TFINMIN = -10000, TFINMAX = 10000; // entering fluid, C
    double TCODMIN = -10000, TCODMAX = 10000; // condensing, C
    double PRESSASSMIN = -10000, PRESSASSMAX = 10000;
    double TEVAPMIN = -10000, TEVAPMAX = 10000; // evaporating, C
    void Reset() { *this = infoCfgLimiteCoil(); }
};

// [RIEPILOGO_DESCRMACC]: an additional unit description of the summary.
struct infoCfgDescrAddMacchina {
    static constexpr int kMaxTesto = 255;
    int IDDESCRMODULO = -1;
    short SEZIONE = -1;
    QString COND, COND1;
    int IDDESCR = -1;
    QString DESCR;
    short ORDERDESC = 0;
    void Reset() { *this = infoCfgDescrAddMacchina(); }
};

// One sheet material of the price list: its article code and unit price.
struct infoCodiceLamiera {
    static constexpr int kMaxCodice = 14;
    QString codice;
    COleCurrency prezzo;
    double prezzoReale = 0;
};

} // namespace zan
