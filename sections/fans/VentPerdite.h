#pragma once
// The pressure drop of the air path a fan must overcome: the sections of its
// line (the supply line, or the return line for a return fan), their filters'
// clean and mean drops apart, and the other line's sum for the deck rules.
// What the sum reads of the filter and recovery kinds is the two small
// interfaces below, which those kinds implement; a section that implements
// neither adds only its own drop.

namespace zan {

// A filter section's drops, Pa, and its inspection side.
class IPerditeFiltroLinea {
public:
    virtual ~IPerditeFiltroLinea() = default;
    virtual double GetPerditaPulita() const = 0; // clean drop of the main cells
    virtual double GetPerditaFinale() const = 0; // final drop of the main cells
    virtual bool HasPrefiltro() const = 0;
    virtual double GetPerditaPulitaPrefiltro() const = 0;
    virtual double GetPerditaFinalePrefiltro() const = 0;
    // The absolute filter's inspection side (2 or 3).
    virtual int GetPosizioneIspezione() const = 0;
    virtual void SetPosizioneIspezione(int posizione) = 0;
};

// The filters a heat-recovery section carries (0 on the supply side, 1 on
// the return side; null when not fitted) and, for the plate recovery, its
// extra pressure figure of each side.
class IFiltriRecuperoLinea {
public:
    virtual ~IFiltriRecuperoLinea() = default;
    virtual const IPerditeFiltroLinea* GetFiltroRecupero(int lato) const = 0;
    virtual double GetPerditaLatoRecupero(int lato) const = 0;
};

// Adds a filter's clean drops to `pulite` and its mean drops (the mean of
// the final and clean drops) to `medie`, the pre-filter's included when
// fitted.
void SommaPerditeFiltro(const IPerditeFiltroLinea& filtro, double& pulite, double& medie);

} // namespace zan
