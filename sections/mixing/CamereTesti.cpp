// The mixing box's words in documents: the value tokens of its data grid,
// its short description lines and the placeholders of its tender
// text. They read the box and its linked boxes and change nothing.
#include "sections/mixing/CamereTesti.h"
#include "sections/framework/SectionTexts.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/SectionTypes.h"
#include "sections/mixing/CamereMiscela.h"

#include <cmath>

namespace zan {

namespace {

// The figures of the data sheet every section answers (length, size, weight,
// pressure drop).
constexpr int kTokenLunghezza = 70000, kTokenDimensioni = 70010, kTokenPeso = 70020, kTokenPerdita = 70060;

using testi::P;

// Takes the text by value, so ReplaceText edits a local copy and calls can be chained, one
// placeholder code per call.
QString conV(QString testo, const char* codice, const QString& valore) {
    ReplaceText(QString::fromLatin1(codice), testo, valore);
    return testo;
}

// A null box counts as a flow of 0, and the flow is rounded to whole units.
QString portata(const CCamereMiscela* s) {
    return QString::asprintf("%.0f", FinitoOZero(s ? s->Portata : 0));
}

// The trailing space is part of the result, because the callers put the description straight after
// it. A null section gives a count of 0.
QString conteggio(const CBaseSect* s) {
    return QString::asprintf("N°%d ", s ? s->Serranda.NSERR : 0);
}

// The galvanised and aluminium texts of a material value pair.
QString materiale(int valore, int zincato, int alluminio) {
    // The same two materials have different value codes in each option, so the caller passes the
    // pair: 64/65 for option 27, 95/96 for option 42, 101/102 for option 45. A value matching
    // neither gives an empty string, which blanks the placeholder.
    if (valore == zincato) return P(98360);
    if (valore == alluminio) return P(98370);
    return {};
}

// An opening (or a damper place without its damper): (V1) the size, (V2) the flow.
QString apertura(const CCamereMiscela* s, int testo) {
    // The box must not be null here, although the count and flow helpers accept null; the callers
    // test their linked box first.
    QString t = conV(P(testo), "(V1)", s->Serranda.testo);
    return conteggio(s) + conV(t, "(V2)", portata(s));
}

// A fitted damper: (V1) the material, (V2) the size, (V4) the flow.
QString serranda(const CCamereMiscela* s, int testo, const QString& mat) {
    // (V3) is not touched by this helper; only the own damper of token 1 fills it.
    QString t = conV(P(testo), "(V1)", mat);
    t = conV(t, "(V2)", s->Serranda.testo);
    return conteggio(s) + conV(t, "(V4)", portata(s));
}

// A damper of Camera2, Camera3 or a type-8 box (option 37): an opening, an
// internal damper or a fitted one, of the material of option 42.
QString serrandaCamera(const CCamereMiscela* s, int testoApertura, int testoInterna, int testoSerranda) {
    // Any value other than the opening and the internal damper is described as a fitted damper.
    const int o37 = s->GetValoreAccessorio(opzcam::ModelloSerrandaL);
    if (o37 == opzcam::AperturaL) return apertura(s, testoApertura);
    return serranda(s, o37 == opzcam::InternaL ? testoInterna : testoSerranda,
                    materiale(s->GetValoreAccessorio(42), 95, 96));
}

} // namespace

namespace cameretesti {

// Flows are sums and differences of doubles, so they are compared within 1e-6. A NaN on either
// side makes the result false.
bool StessaPortata(double a, double b) {
    return std::fabs(a - b) <= 1e-6;
}

// Works out which of the three balance notes a type-8 box needs; a note that does not apply stays
// empty. Example: S 10000, R 9000, Q1 2000, Q2 6000, Q3 3000 with recirculation. Both differences
// are 7000, so token66 stays empty; R exceeds 6000 + 2000, so token67 reports 9000 and 8000; S
// exceeds 3000 + 6000, so token68 reports 10000 and 9000.
NoteBilancio Bilancio(double S, double R, double Q1, double Q2, double Q3, bool ricircolo) {
    NoteBilancio n;
    const double a = S - Q3, b = R - Q1;
    bool mandataOk = true, ripresaOk = true;
    // Without a recirculation damper Q2 plays no part and only the two differences are compared.
    // Only an excess over the sum counts, beyond the 1e-6 tolerance; a smaller S or R passes.
    if (ricircolo) {
        mandataOk = !(S > Q3 + Q2 + 1e-6);
        ripresaOk = !(R > Q2 + Q1 + 1e-6);
    }
    const bool bilanciate = StessaPortata(a, b);
    if (bilanciate && mandataOk && ripresaOk) return n;
    if (!bilanciate) {
        QString t = conV(P(157394), "(V1)", QString::asprintf("%.0f", FinitoOZero(a)));
        n.token66 = conV(t, "(V2)", QString::asprintf("%.0f", FinitoOZero(b)));
    }
    if (!ripresaOk) {
        QString t = conV(P(157398), "(V1)", QString::asprintf("%d", int(FinitoOZero(R))));
        n.token67 = conV(t, "(V2)", QString::asprintf("%.0f", FinitoOZero(Q2 + Q1)));
    }
    if (!mandataOk) {
        QString t = conV(P(157399), "(V1)", QString::asprintf("%d", int(FinitoOZero(S))));
        n.token68 = conV(t, "(V2)", QString::asprintf("%.0f", FinitoOZero(Q3 + Q2)));
    }
    return n;
}

} // namespace cameretesti

// Answers one value token. The four general figures go to the base class before `out` is touched;
// the rest depend on the box's type and on which linked boxes exist.
void CCamereMiscela::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    if (id == kTokenLunghezza || id == kTokenDimensioni || id == kTokenPeso || id == kTokenPerdita) {
        CBaseSect::GetDescrizioneTecnica(id, cell, out);
        return;
    }
    // A token that does not apply to this box keeps this single space. Cases that need a truly
    // empty result clear it themselves.
    out = QStringLiteral(" ");
    const int tipo = IdSezione;
    CCamereMiscela* c2 = Camera2.get();
    CCamereMiscela* c3 = Camera3.get();
    switch (id) {
    case 1: {
        // The own damper of a type 6 or 7 box (a type-8 box's is token 4).
        if (tipo != SezCameraMiscela && tipo != SezCameraMiscela2) break;
        const bool sei = tipo == SezCameraMiscela;
        const int o21 = GetValoreAccessorio(21), o27 = GetValoreAccessorio(27);
        if (o21 == 52) {
            out = apertura(this, sei ? 100443 : 100440);
        } else {
            // Value 544 of option 21 selects the second text of each type: type 6 takes 156090
            // instead of 101050, type 7 takes 156070 instead of 100435.
            const int testo = o21 == 544 ? (sei ? 156090 : 156070) : (sei ? 101050 : 100435);
            QString t = conV(P(testo), "(V1)", materiale(o27, 64, 65));
            t = conV(t, "(V2)", Serranda.testo);
            // Only aluminium (65) puts extra words in (V3); otherwise the placeholder is removed.
            t = conV(t, "(V3)", o27 == 65 ? P(101060) : QString());
            out = conteggio(this) + conV(t, "(V4)", portata(this));
        }
        break;
    }
    case 2:
        if (tipo == SezCameraMiscela2 && c2) out = serrandaCamera(c2, 100441, 156080, 100437);
        break;
    case 3:
        // Camera3's additional description, which the mixing box leaves empty.
        if (tipo == SezCameraMiscela3 && c3) out.clear();
        break;
    case 4:
        if (tipo == SezCameraMiscela3) out = serrandaCamera(this, 100444, 156100, 99070);
        break;
    case 5:
        if (tipo == SezCameraMiscela3 && c2)
            out = c2->GetValoreAccessorio(43) != 537
                      ? apertura(c2, 100445)
                      : serranda(c2, 99080, materiale(c2->GetValoreAccessorio(45), 101, 102));
        break;
    case 6:
        if (tipo == SezCameraMiscela3 && c3) out = serrandaCamera(c3, 100446, 156110, 99090);
        break;
    case 51:
        if (c2 && c2->GetValoreAccessorio(44) == 100) c2->GetEtichetta(1044, QStringLiteral("/d1044"), out);
        break;
    case 53:
        if (c2 && (c2->GetValoreAccessorio(126) == 328 || c2->GetValoreAccessorio(126) == 536))
            c2->GetEtichetta(1126, QStringLiteral("/d1126"), out);
        break;
    case 61:
    case 62:
    case 63:
    case 64:
    case 65:
        if (c3) {
            // Indexed by id - 61, so the order must follow the case labels: token 64 gives label
            // 1040 and token 65 gives 1125. A further case label needs a further entry here.
            static constexpr int etichette[] = {1036, 1038, 1039, 1040, 1125};
            const int e = etichette[id - 61];
            c3->GetEtichetta(e, QStringLiteral("/d%1").arg(e), out);
        }
        break;
    case 66:
    case 67:
    case 68: {
        // Cleared before the checks, so a box of another type or without its linked boxes gives an
        // empty note, not the default space.
        out.clear();
        if (tipo != SezCameraMiscela3 || !c2 || !c3 || !Offerta) break;
        // Each of the three tokens recomputes the whole balance and picks its own note. The own
        // flow goes in as Q1, Camera2's as Q2 and Camera3's as Q3; value 537 of Camera2's option
        // 43 switches on the recirculation checks.
        const cameretesti::NoteBilancio n =
            cameretesti::Bilancio(Offerta->GetPortata(99), Offerta->GetPortata(-1), Portata, c2->Portata,
                                  c3->Portata, c2->GetValoreAccessorio(43) == 537);
        out = id == 66 ? n.token66 : id == 67 ? n.token67 : n.token68;
        break;
    }
    case 98:
    case 120:
        // The unit's two outdoor-air shares are not kept by the unit yet:
        // no figure rather than a made-up one.
        break;
    case 1138:
    case 1139:
    case 1140:
    case 1225:
        if (c2) {
            // The option number is the token less 1100: 1138 reads option 38 with "/d38", and 1225
            // reads option 125. A "/n" in the cell is carried over to the format.
            QString d = QStringLiteral("/d%1").arg(id - 1100);
            if (cell.contains(QLatin1String("/n"))) d += QStringLiteral("/n");
            c2->GetTestoAccessorio(id - 1100, d, out);
        }
        break;
    default:
        break;
    }
}

void CCamereMiscela::GetDescrizioneBreve(QStringList& lines) {
    const QString G = P(11800), A = P(11810);
    const int tipo = IdSezione;
    CCamereMiscela* c2 = Camera2.get();
    CCamereMiscela* c3 = Camera3.get();
    if (tipo == SezCameraMiscela) {
        QString riga = P(102200);
        if (GetValoreAccessorio(21) != 52) {
            const int o27 = GetValoreAccessorio(27);
            riga += QStringLiteral(" - ") + (o27 == 64 ? G : o27 == 65 ? A : QString());
        }
        lines.append(riga);
    } else if (tipo == SezCameraMiscela2) {
        lines.append(P(102210));
        // m1: the own damper's material (0 galvanised, 1 aluminium, -1 none).
        int m1 = -1;
        if (GetValoreAccessorio(21) != 52) {
            const int o27 = GetValoreAccessorio(27);
            m1 = o27 == 64 ? 0 : o27 == 65 ? 1 : -1;
        }
        const QString t1 = m1 == 0 ? G : m1 == 1 ? A : QString();
        QString riga = t1;
        if (c2 && c2->GetValoreAccessorio(37) != 535) {
            const int o42 = c2->GetValoreAccessorio(42);
            const int c = o42 == 95 ? 0 : 1;
            // Equal materials share one text instead of being named twice: own 64 with Camera2's
            // 95 gives text 12810, while own 64 with 96 gives the two names joined by a dash.
            if (m1 == c) {
                riga = P(c == 0 ? 12810 : 12820);
            } else {
                const QString m2 = o42 == 95 ? G : o42 == 96 ? A : QString();
                // qUtf8Printable is needed because asprintf reads %s arguments as UTF-8.
                riga =
                    t1.isEmpty() ? m2 : QString::asprintf("%s - %s", qUtf8Printable(t1), qUtf8Printable(m2));
            }
        }
        if (!riga.isEmpty()) lines.append(riga);
    } else if (tipo == SezCameraMiscela3) {
        lines.append(P(102220));
        // Each damper place: -1 not fitted or no material, 0 galvanised, 1 aluminium.
        const auto valore = [](int v, int zincato, int alluminio) {
            return v == zincato ? 0 : v == alluminio ? 1 : -1;
        };
        // The order is own box, Camera2, Camera3, and it is also the order of the names in the
        // line.
        std::array<int, 3> m{-1, -1, -1};
        if (GetValoreAccessorio(37) != 535) m[0] = valore(GetValoreAccessorio(42), 95, 96);
        if (c2 && c2->GetValoreAccessorio(43) == 537) m[1] = valore(c2->GetValoreAccessorio(45), 101, 102);
        if (c3 && c3->GetValoreAccessorio(37) != 535) m[2] = valore(c3->GetValoreAccessorio(42), 95, 96);
        QString riga;
        // Three equal places give one joint text, or no line at all when all are -1. Otherwise the
        // places at -1 are skipped and the rest are listed one by one, so {0, -1, 1} names
        // galvanised then aluminium and {0, 0, -1} names galvanised twice.
        if (m[0] == m[1] && m[1] == m[2]) {
            riga = m[0] == 0 ? P(12810) : m[0] == 1 ? P(12820) : QString();
        } else {
            QStringList parti;
            for (int v : m)
                if (v >= 0) parti.append(v == 0 ? G : A);
            riga = parti.join(QStringLiteral(" - "));
        }
        if (!riga.isEmpty()) lines.append(riga);
    } else {
        CBaseSectGrid::GetDescrizioneBreve(lines);
    }
}

// Fills the tender text in the given document, or in one inserted through `word` when none is
// given; with neither it returns false. The type comes from IdSezione, not from the unnamed
// parameter.
bool CCamereMiscela::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int /*tipo*/) {
    const int tipo = IdSezione;
    if (!documento) {
        if (!word) return false;
        documento = word->InsertCapitolato(tipo);
        if (!documento) return false;
    }
    CCamereMiscela* c2 = Camera2.get();
    CCamereMiscela* c3 = Camera3.get();
    const auto numero = [](const CCamereMiscela* s) {
        return FormatNumber(FinitoOZero(s ? s->Portata : 0), 0);
    };
    documento->Attiva();
    if (tipo == SezCameraMiscela || tipo == SezCameraMiscela2) {
        const int o21 = GetValoreAccessorio(21), o27 = GetValoreAccessorio(27);
        // An opening (52) wins over the material; any material value other than 64 takes text
        // 103370.
        documento->SostituisciSegnaposto(17, P(o21 == 52 ? 103390 : o27 == 64 ? 103380 : 103370));
        documento->SostituisciSegnaposto(300, numero(this));
        // Type 6 leaves here, so the option texts, the copy and the close below run only for types
        // 7 and 8.
        if (tipo == SezCameraMiscela) return CBaseSect::FillSchedaTecnica(documento, word, tipo);
        documento->SostituisciSegnaposto(301, numero(c2));
    } else if (tipo == SezCameraMiscela3) {
        documento->SostituisciSegnaposto(34, Offerta && Offerta->Verticale ? P(103410) : QString());
        // The numbering runs the other way from type 7: placeholder 300 takes Camera3's flow and
        // 302 the own one, whereas in type 7 the own flow is 300. A missing linked box prints as
        // 0.
        documento->SostituisciSegnaposto(300, numero(c3));
        documento->SostituisciSegnaposto(301, numero(c2));
        documento->SostituisciSegnaposto(302, numero(this));
    } else {
        return CBaseSect::FillSchedaTecnica(documento, word, tipo);
    }
    // The option texts of each box from the tender-text rows of its id.
    if (word) {
        // Clears the previous row filter, then selects the rows of one id. With a null box the
        // filter is still set but no text is replaced.
        const auto righe = [&](int id, CBaseSect* sezione) {
            word->FiltraCapitolati(QString());
            word->FiltraCapitolati(QStringLiteral("IDSEZIONE = %1").arg(id));
            if (sezione) word->ReplaceTesto(*documento, id, sezione);
        };
        documento->AzzeraFormatoRicerca();
        if (tipo == SezCameraMiscela2) {
            righe(6, this);
            righe(7, c2);
        } else {
            // The row ids are not the box's own type here: a type-8 box reads the rows of 7,
            // Camera3 those of 77 and Camera2 those of 8.
            righe(7, this);
            righe(77, c3);
            righe(8, c2);
        }
    }
    // The copy has to come before the close, while the document is still open. Both steps also run
    // when `word` is null.
    documento->CopiaTutto();
    documento->ChiudiSenzaSalvare();
    return true;
}

} // namespace zan
