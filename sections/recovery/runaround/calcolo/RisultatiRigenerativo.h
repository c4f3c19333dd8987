#pragma once
// What the run-around form shows of a calculation: the efficiency, the
// three coil description lines and the seven result rows, as texts in the C
// locale. The form only puts them into its labels.
#include <QString>

#include <array>

namespace zan {

class CRecupRigenerativoSect;

// One result row: outlet temperature, outlet humidity, face velocity, air
// pressure drops ("first/second"), liquid pressure drop, liquid flow,
// power kW, sensible/total ratio.
struct RigaRisultatoRigenerativo {
    static constexpr int kColonne = 8;
    std::array<QString, kColonne> celle;
    // Every cell "0" (a row without results).
    static RigaRisultatoRigenerativo Zero();
};

// The rows in the order of the form: RE, FR, RM, then the checks.
enum RigaRigenerativo {
    RigaRE,
    RigaFR,
    RigaRM,
    RigaPre,
    RigaPostInv,
    RigaPostPr,
    RigaPostEst,
    kRigheRigenerativo
};

struct RisultatiMostratiRigenerativo {
    QString efficienza = QStringLiteral("0");            // 1324
    QString descrizioneRE, descrizioneRM, descrizioneFR; // 1046, 1342, 1345
    std::array<RigaRisultatoRigenerativo, kRigheRigenerativo> righe;
    RisultatiMostratiRigenerativo();
};

// The rows of the three coils, the efficiency and the descriptions: from
// the result blocks while the section is calculated, else "0" and empty.
// The face velocity is the section's VelocitaFrontale.
void RisultatiCoppiaMostrati(const CRecupRigenerativoSect& s, RisultatiMostratiRigenerativo& out);
// The four check rows: each from its block when its element 24 is 0 (a
// successful call), else "0".
void RisultatiVerificaMostrati(const CRecupRigenerativoSect& s, RisultatiMostratiRigenerativo& out);
// Both.
RisultatiMostratiRigenerativo RisultatiMostrati(const CRecupRigenerativoSect& s);

} // namespace zan
