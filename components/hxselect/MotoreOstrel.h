#pragma once
// The first maker's plate exchangers (product code 23) through libostrel as
// a client: the class found through the class registry by the client kit,
// every input put by name through IDispatch before each Selezione, the
// results read by index. A second season ("check season") is a verification
// of each result's series, size, pitch and length at the other season's
// states.
#include "components/hxselect/HxSelect.h"

#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace ostrel {
struct IPiastre;
}

namespace zan::hxselect {

// One input of IPiastre by name and its value (converted to the member's
// type, a short or a double, when it is put).
struct OstrelInput {
    std::string name;
    double value = 0;
};

// The inputs of a free selection for a code-23 record, in the order they are
// put (the eleven size-band discounts at 1: no discount).
std::vector<OstrelInput> OstrelInputsSelezione(const InputRecord& in, int customerCode);
// The inputs of the verification of one result at the other season's states.
std::vector<OstrelInput> OstrelInputsVerifica(const InputRecord& in, int customerCode, int serie, int modello,
                                              int passo, double lunghezza, int numero,
                                              double lunghezzaByPass);

// The density factor the program multiplies the code-23 flows by:
// RoundTo(P / 84134.05, 3) with P in Pa from [2] in bar.
double OstrelDensita(double bar);

// The designation of a result: fixed positions (0-based)
//   0-1  series letters: "UZ" counter-flow (series 12), "WZ" series 1, "OZ" series 2,
//        "SZ" series 3, "KZ" series 5, "TZ" series 7, "HZ" series 10 and 11, else "XZ"
//   2    blank
//   3-4  plate material: "AL" 1, "AE" 2 (coated), "IX" 3 (stainless), "XX" other
//   5    pitch letter: 'A' + pitch code - 1 ('0' for 0, '9' above 26)
//   6-9  outer height, mm, four digits (0 to 9999)
//   10-13 plate-pack length, mm, four digits
//   14   '-'
//   15-16 number of exchangers, two digits
//   17   'B' with a by-pass, else 'N'
// 18 characters, within the 50 the offers keep.
QString SiglaPiastra(int serie, int materiale, int passo, double altezza, double lunghezza, int numero,
                     bool byPass);

// Height, depth and diagonal (mm) of a series-12 size from its size table;
// false outside sizes 7 to 20 or for a size without the figure.
bool DimensioniSerie12(int modello, bool byPass, double& altezza, double& profondita, double& diagonale);

class CMotoreOstrel final : public IMotoreSelezione {
public:
    CMotoreOstrel();
    ~CMotoreOstrel() override;
    CMotoreOstrel(const CMotoreOstrel&) = delete;
    CMotoreOstrel& operator=(const CMotoreOstrel&) = delete;

    void ImpostaCliente(int code) { m_customer = code; }
    // A new object's answer: its version, or why it cannot be made.
    static QString Stato();

    int Seleziona(const InputRecord& in) override;
    bool Risultato(int i, OutputRecord& out) const override;
    QString Modello(int i) const override;
    QString Motore(int i) const override;
    QString Avviso(int i) const override;

    // Why the last run failed (a library failure or refusal).
    const QString& Errore() const { return m_error; }

private:
    bool Oggetto();
    int Esegui(const std::vector<OstrelInput>& inputs);

    ostrel::IPiastre* m_object = nullptr;
    int m_customer = 0;
    std::vector<OutputRecord> m_results;
    std::vector<QString> m_models;
    QString m_error;
};

} // namespace zan::hxselect
