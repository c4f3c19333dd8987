#pragma once
// The unit's sizes: the supply and return parameters of the unit row (model
// codes, passage sizes, flows, machine ids) and the lengths and height the
// geometry derives from the sections.
// Owned by offer/OfferGeometry.cpp (the accessors by position, CalcLunghezzaMacchina,
// CalcAltezzaMacchina) and ui/SizeSelection.cpp (the size wizard); stored by
// offer/OfferRows.cpp. COffer derives from it.
#include <QString>

namespace zan {

class COffer;
struct OfferRows;

struct OffertaDimensioni {
private:
    friend class COffer;
    friend struct OfferRows;
    // What CalcLunghezzaMacchina derives: the unit length, each line's length,
    // the running length and module-limit index of each line, the five part lengths.
    int LUNGHEZZA_UTA = 0;
    int LunghezzaLineaMandata = 0, LunghezzaLineaRipresa = 0;
    int LunghezzaCorrenteMandata = 0, LunghezzaCorrenteRipresa = 0;
    int IndiceLimiteMandata = -1, IndiceLimiteRipresa = -1;
    double LunghezzeParti[5] = {0, 0, 0, 0, 0};

public:
    // Supply and return
    QString sigla;
    short Base = 0, Altezza = 0, Alt1 = 0, Base1 = 0;
    int Portata = 0;
    QString siglaRip;
    short Baserip = 0, AltezzaRip = 0, Alt1Rip = 0, Base1Rip = 0;
    double VelgasRip = 0;
    int NumeroMacchina = 0;
    int NumeroMacchinaRip = -12;
    double Velgas = 2.0;
    int Portatarip = 0;
    int IDMacchina = -1, IDAhuRip = -1;
    bool Verticale = false;
    // The unit height of the last CalcAltezzaMacchina (stored as ALTEZZA_UTA too).
    int AltezzaMacchina = 0;

    // The values of the last CalcLunghezzaMacchina.
    int GetLunghezzaUta() const { return LUNGHEZZA_UTA; }
    int GetLunghezzaLinea(bool returnLine) const {
        return returnLine ? LunghezzaLineaRipresa : LunghezzaLineaMandata;
    }
    int GetLunghezzaCorrente(bool returnLine) const {
        return returnLine ? LunghezzaCorrenteRipresa : LunghezzaCorrenteMandata;
    }
    int GetIndiceLimite(bool returnLine) const {
        return returnLine ? IndiceLimiteRipresa : IndiceLimiteMandata;
    }
    double GetLunghezzaParte(int part) const { return part >= 0 && part < 5 ? LunghezzeParti[part] : 0; }
};

} // namespace zan
