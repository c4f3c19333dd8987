#pragma once
// The catalogue engines behind the two factories: the plate engine (Hoval 17,
// ERI 20) and the wheel engine (Hoval 19), each over its tables. Private to
// the component and its tests.
#include "components/hxselect/HxSelect.h"
#include "components/hxselect/MotoriCatalogoTabelle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace zan::hxselect::catalogo {

// Why a candidate size fell out, in the order the checks reach: a refusal
// answers the reason of the candidate that came furthest.
enum class Motivo { Nessuno = 0, Serie, Altezza, Lunghezza, Velocita, Perdita, Rendimento };

// The two streams of a record: the exhaust and outdoor flows ([1], [5]),
// the pressure ([2]) and the inlet states of the season the record is made
// for ([3], [4] return air, [7], [8] outdoor air) and of summer ([80], [81]
// outdoor air, [82], [83] return air), as every catalogue record gives them.
struct Correnti {
    double qEsp = 0, qEst = 0, p = 0;
    double tEspI = 0, urEspI = 0, tEstI = 0, urEstI = 0;
    double tEstE = 0, urEstE = 0, tEspE = 0, urEspE = 0;
};
inline Correnti LeggiCorrenti(const InputRecord& in) {
    Correnti c;
    c.qEsp = in[1];
    c.qEst = in[5];
    c.p = in[2];
    c.tEspI = in[3];
    c.urEspI = in[4];
    c.tEstI = in[7];
    c.urEstI = in[8];
    c.tEstE = in[80];
    c.urEstE = in[81];
    c.tEspE = in[82];
    c.urEspE = in[83];
    return c;
}

// What one result of a run holds.
struct Risultato {
    OutputRecord out{};
    QString modello, motore, avviso;
};

// The common part of the engines: the results of the last run.
class MotoreCatalogo : public IMotoreSelezione {
public:
    bool Risultato(int i, OutputRecord& out) const override;
    QString Modello(int i) const override;
    QString Motore(int i) const override;
    QString Avviso(int i) const override;

protected:
    const catalogo::Risultato* At(int i) const;
    std::vector<catalogo::Risultato> m_risultati;
};

std::unique_ptr<IMotoreSelezione> CreaMotorePiastre(TabellaPiastre tabella, int productCode);
std::unique_ptr<IMotoreSelezione> CreaMotoreRuote(TabellaRuote tabella);

// Refusal codes (answered as -code). Hoval: 1 bad input, 2 no size within the
// free height, 3 none within the free length, 4 face velocity too high for
// every size, 5 pressure drop above the limit, 6 efficiency below the minimum,
// 7 unknown series, wheel type or matrix, 8 a design state out of range.
// ERI: 1 bad input, 4 height, 5 length, 6 pressure drop, 8 efficiency,
// 9 face velocity, 10 unknown series, 11 a design state out of range.
int CodiceRifiuto(int productCode, Motivo m);
int CodiceIngresso(int productCode);
int CodiceStato(int productCode);

// A record value as an integer, cut toward zero like a cast, held within
// +-1e9 so that no finite value overflows.
inline int Intero(double v) {
    return int(std::clamp(std::trunc(v), -1e9, 1e9));
}
// The largest flow a record may ask (m3/h): more is an input error.
inline constexpr double kPortataMax = 1e6;

// The warning text room: the component's buffer less its terminator.
inline constexpr int kAvvisoMax = kWarningChars - 1;
// Joins warnings with "; ", cut at a character boundary to kAvvisoMax.
QString UnisciAvvisi(const std::vector<QString>& avvisi);

} // namespace zan::hxselect::catalogo
