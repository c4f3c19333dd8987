#pragma once
// The rules of the fan's prices that stand without a section: the motor
// maker's discount and the place of an impeller diameter in the size series
// of the production spreadsheet.
#include <array>

namespace zan {

// The discount (a fraction) of a motor of the maker code: the first
// [SCONTI] value for 1, the second for 2 and 5, the third for 3, none for
// any other code; a value outside 0 to 1 counts as none.
double ScontoMotore(int dittaMotore, const std::array<double, 18>& sconti);
// 160 mm is 1, 180 mm 2, ... 1000 mm 17; any other diameter 50.
int PosizioneDiametro(int diametro);

} // namespace zan
