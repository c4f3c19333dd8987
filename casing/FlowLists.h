#pragma once
// Small free helpers shared by the casing and the section views.

namespace zan {

// Sheet weight per square metre, kg: aluminium (material 2) 2.85 per mm,
// any other 7.9 per mm; a thickness of -1 means 1 mm.
double GetPesoLamieraMq(int materiale, double spessore);

// value rounded up to the next multiple of step (value itself when it is a
// multiple already, or when step is not positive).
double ArrotondaMultiplo(double valore, double passo);

} // namespace zan
