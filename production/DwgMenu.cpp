// The popup of a right click on the production drawing: its first line
// shows the size and place of what was picked, the other lines add omega
// profiles or cuts to the picked panel, leave it out, put it back or open
// its machinings. The drawing changes nothing itself: each command is sent
// as a hint to the view that edits the offer's panels.
#include "casing/ModuleRecords.h"
#include "casing/PanelRecords.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "production/DisegnoProduzione.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

constexpr int kDimensioni = 32878, kGiroOmega = 40013;
constexpr int kOmegaVerticale = 32869, kOmegaOrizzontale = 32872;
constexpr int kTaglioVerticale = 32871, kTaglioOrizzontale = 32873;
constexpr int kSenzaPannello = 32876, kAggiungiPannello = 32877;
constexpr int kLavorazioni = 32881, kCartellaDwg = 32899;

QString Testo(int id, const char* inglese) {
    return theTextTable.TextOr(id, QString::fromUtf8(inglese));
}

bool OmegaOTaglio(int comando) {
    return comando == kOmegaVerticale || comando == kOmegaOrizzontale || comando == kTaglioVerticale ||
           comando == kTaglioOrizzontale;
}

} // namespace

long CDisegnoProduzione::HintComandoMenu(int comando) {
    switch (comando) {
    case kOmegaVerticale:
        return hint::DrawingCommand1066;
    case kOmegaOrizzontale:
        return hint::DrawingCommand1078;
    case kTaglioVerticale:
        return hint::DrawingCommand1081;
    case kTaglioOrizzontale:
        return hint::DrawingCommand1080;
    case kSenzaPannello:
        return hint::DrawingCommand1083;
    case kAggiungiPannello:
        return hint::DrawingCommand1079;
    case kLavorazioni:
        return hint::ProductionView1227;
    default:
        return 0;
    }
}

std::optional<bool> CDisegnoProduzione::StatoComandoMenu(const COffer& o, int faccia, int comando) {
    // The caption and the omega round have no command behind them.
    if (comando == kDimensioni || comando == kGiroOmega) return false;
    if (!HintComandoMenu(comando)) return std::nullopt;
    const int modulo = o.ModuloScelto, indice = o.PannelloSelezionato;
    const int moduli = int(o.Moduli.size());
    if (OmegaOTaglio(comando)) {
        if (modulo < 0) return false;
        if (modulo >= moduli) return std::nullopt;
    }
    const bool estremo = indice == -2 || indice == -3;
    if (estremo) {
        if (comando == kAggiungiPannello || comando == kLavorazioni) return true;
        return false;
    }
    if (indice < 0) {
        if (comando == kAggiungiPannello || comando == kLavorazioni) return std::nullopt;
        return false;
    }
    // The panel at the index in the current face of the selected module;
    // one that is not there leaves the line as it is.
    if (modulo < 0 || modulo >= moduli) return std::nullopt;
    const infoPareteSezione* parete = o.Moduli[size_t(modulo)].GetParete(faccia);
    if (!parete || indice >= int(parete->Sviluppi.size())) return std::nullopt;
    const bool vuoto = parete->Sviluppi[size_t(indice)].bEmpty;
    return comando == kAggiungiPannello ? vuoto : !vuoto;
}

std::optional<std::vector<CDisegnoProduzione::VoceMenuDisegno>>
CDisegnoProduzione::VociMenuContestuale(const svilPann* scelto) const {
    const COffer* o = Offerta();
    if (!o) return std::nullopt;
    const QString vuoto = Testo(25915, "Empty panel %.0f x %.0f at %.0f, %.0f");
    const QString porta = Testo(25913, "Door %.0f x %.0f at %.0f, %.0f");
    const QString pannello = Testo(25910, "Panel %.0f x %.0f at %.0f, %.0f");

    QString didascalia;
    if (scelto) {
        const QString& f = scelto->bEmpty ? vuoto : scelto->bDoor != 0 ? porta : pannello;
        didascalia = FormatoQuattroNumeri(f, scelto->x, scelto->y, scelto->posx, scelto->posy);
    } else if (o->PannelloSelezionato == -1) {
        return std::nullopt;
    } else {
        // Nothing under the point, a selection left: the selected module's size.
        const int m = o->ModuloScelto;
        double larghezza = 0, altezza = 0;
        if (m >= 0 && m < int(o->Moduli.size())) {
            larghezza = o->Moduli[size_t(m)].BaseModulo;
            altezza = o->Moduli[size_t(m)].AltezzaModulo;
        }
        didascalia = FormatoQuattroNumeri(vuoto, larghezza, altezza, 0, 0);
    }

    const int faccia = m_nVista;
    std::vector<VoceMenuDisegno> voci;
    const auto voce = [&](int comando, const QString& testo) {
        voci.push_back({comando, testo, StatoComandoMenu(*o, faccia, comando).value_or(true)});
    };
    const auto separatore = [&] { voci.push_back({}); };
    voce(kDimensioni, didascalia);
    separatore();
    voce(kGiroOmega, QStringLiteral("Aggiunge giro di Omega"));
    voce(kOmegaVerticale, Testo(25850, "Add vertical omega"));
    voce(kOmegaOrizzontale, Testo(25860, "Add horizontal omega"));
    separatore();
    voce(kTaglioVerticale, Testo(25870, "Add vertical cut"));
    voce(kTaglioOrizzontale, Testo(25880, "Add horizontal cut"));
    separatore();
    voce(kSenzaPannello, Testo(25890, "Without panel"));
    voce(kAggiungiPannello, Testo(25900, "Add panel"));
    voce(kLavorazioni, Testo(25920, "Panel machinings"));
    separatore();
    voce(kCartellaDwg, QStringLiteral("/"));
    return voci;
}

std::optional<std::vector<CDisegnoProduzione::VoceMenuDisegno>>
CDisegnoProduzione::MenuContestuale(QPointF finestra) {
    if (!Offerta()) return std::nullopt;
    // The pick sets the offer's selected module and panel; its copy stays
    // alive until the caption is made.
    const std::unique_ptr<svilPann> scelto = PickPannello(finestra, m_nVista);
    return VociMenuContestuale(scelto.get());
}

QString CDisegnoProduzione::FormatoQuattroNumeri(const QString& formato, double a, double b, double c,
                                                 double d) {
    const double valori[4] = {a, b, c, d};
    int prossimo = 0;
    QString out;
    const int n = int(formato.size());
    for (int i = 0; i < n; ++i) {
        const QChar ch = formato[i];
        if (ch != u'%') {
            out += ch;
            continue;
        }
        if (i + 1 < n && formato[i + 1] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // %[flags][width][.precision][length]conversion, read to rebuild a
        // bounded conversion of our own.
        int j = i + 1;
        QString flags;
        while (j < n && QStringLiteral("-+ #0").contains(formato[j]))
            flags += formato[j++];
        int larghezza = 0;
        while (j < n && formato[j].isDigit())
            larghezza = std::min(larghezza * 10 + formato[j++].digitValue(), 64);
        int precisione = -1;
        if (j < n && formato[j] == u'.') {
            ++j;
            precisione = 0;
            while (j < n && formato[j].isDigit())
                precisione = std::min(precisione * 10 + formato[j++].digitValue(), 20);
        }
        while (j < n && QStringLiteral("hlLqjzt").contains(formato[j]))
            ++j;
        if (j >= n) {
            out += formato.mid(i);
            break;
        }
        const char conv = formato[j].toLatin1();
        QByteArray spec = "%" + flags.toLatin1();
        if (larghezza) spec += QByteArray::number(larghezza);
        if (precisione >= 0) spec += "." + QByteArray::number(precisione);
        const bool reale = QByteArray("fFeEgG").contains(conv);
        const bool intero = conv == 'd' || conv == 'i' || conv == 'u';
        if (!reale && !intero && conv != 's') {
            // Not a conversion of ours: shown as it stands.
            out += formato.mid(i, j - i + 1);
            i = j;
            continue;
        }
        i = j;
        if (prossimo >= 4) continue;
        double v = valori[prossimo++];
        if (!std::isfinite(v)) v = 0;
        if (reale) {
            spec += conv;
            out += QString::asprintf(spec.constData(), v);
        } else if (intero) {
            spec += "lld";
            out += QString::asprintf(spec.constData(), static_cast<long long>(std::llround(v)));
        } else {
            spec += 's';
            out += QString::asprintf(spec.constData(), QString::number(v, 'g', 10).toUtf8().constData());
        }
    }
    return out;
}

} // namespace zan
