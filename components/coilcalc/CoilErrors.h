#pragma once
// The one reporter of the coil component's codes. A code is shown by its row
// in the code table, else by its category (code / 1000): the callers differ
// only in the rules below, which each of them passes.
#include <QString>

#include <functional>
#include <optional>

namespace zan::coilcalc {

// Texts of the categories.
inline constexpr int kTestoAltraCategoria = 47400;
inline constexpr int kTestoCategoria1 = 47410;
inline constexpr int kTestoCategoria2 = 47430;
inline constexpr int kTestoCategoria3 = 47440; // also category 7, with its velocity limits
inline constexpr int kTestoCategoria4 = 47450;
inline constexpr int kTestoCategoria5 = 47420;
inline constexpr int kTestoCategoria6 = 47460;
inline constexpr int kTestoCategoria15 = 47415;
// Category 11 of the check page and of the pair without the code table.
inline constexpr int kTestoCategoria11Verifica = 155360;
inline constexpr int kTestoCategoria11Coppia = 167170;
// The check page's "%s %s : %s" prefix texts.
inline constexpr int kTestoPrefissoVerifica1 = 10237;
inline constexpr int kTestoPrefissoVerifica2 = 13030;

// What a caller's box differs in.
struct RegoleErrori {
    // The code table is searched before the categories.
    bool tabella = true;
    // ... with the pair's 66th row (11490).
    bool rigaCoppia = false;
    // Category 11's own text; 0: that of any other category.
    int testoCategoria11 = 0;
    // The text of a category without one of its own (0 and below, 8 to 14
    // without 11's, 16 and above).
    int testoAltraCategoria = kTestoAltraCategoria;
    // A code shown nothing, besides category 8.
    std::optional<int> codiceMuto;
    // The text follows "<text 10237> <text 13030> : ".
    bool prefissoVerifica = false;
    // Every code shows "UNKNOWN ERROR" (a pair of another coil maker).
    bool sconosciuto = false;
};

// The water coil's calculation and its check calculation (W, V).
RegoleErrori RegoleBatteriaAcqua();
// The steam coil (S): code 200 shows nothing.
RegoleErrori RegoleBatteriaVapore();
// The direct-expansion evaporator (E).
RegoleErrori RegoleEvaporatore();
// The coil check page (C): categories only, category 11 its own text, the
// check prefix.
RegoleErrori RegolePaginaVerifica();
// The run-around recovery section: the 65-row table, 47410 for a category
// without a text of its own, code 2101 silent.
RegoleErrori RegoleRecuperoRigenerativo();
// The recovery pair of coil maker marca with its catalogue flag: maker 1
// with the catalogue the 66-row table, maker 1 without it the categories
// with category 11 its own text, any other maker "UNKNOWN ERROR".
RegoleErrori RegoleCoppia(int marca, int flagCatalogo);

// The text a code shows.
struct MessaggioErrore {
    bool mostrato = false; // false: the code shows nothing
    int idTesto = 0;       // the table's or the category's text id (0 for "UNKNOWN ERROR")
    QString testo;         // the text of the box
};

// Texts by id; the reporter uses the screen texts.
using TestiPerId = std::function<QString(int id)>;

// The message of code (as the caller shows it: a 150 the caller turns into
// 15000 comes here as 15000). testi null: the screen texts.
MessaggioErrore MessaggioDelCodice(int codice, const RegoleErrori& regole, const TestiPerId& testi = {});

// Shows the message of code through the notifier (OK, exclamation icon),
// unless modoTest (the offer's automatic-test flag) is set or the code shows
// nothing. True when a box was shown.
bool MostraErroreCalcolo(int codice, const RegoleErrori& regole, bool modoTest, const TestiPerId& testi = {});

} // namespace zan::coilcalc
