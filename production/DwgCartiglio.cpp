// The title block of the production drawing: its definition made from the
// template's plain entities, its insertion filled from the offer and fitted
// around the unit drawing, and the list of the unit's sections beside it
// (a library block per section, with the accessory lines of [CARTIGLIO]).
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>

namespace zan {

namespace {

const QString kLibreria = QStringLiteral("BlocchiEsecutivo.dwg");
const QString kCartiglio = QStringLiteral("Cartiglio");
constexpr double kInizioX = 808.65, kInizioY = -615.56;
// The drawing area of the title block: its width, and the strip above the
// bottom table kept free.
constexpr double kLarghezzaArea = 3820, kStriscia = 48;

// The number after a two-character token at `pos` (blanks before it
// skipped); -1 when there is none.
int NumeroToken(const QString& testo, qsizetype pos) {
    // Steps over the two token characters, then over blanks: "/v 12" at 0 starts reading at the
    // "1" and gives 12, while "/vX" has no digit and gives -1.
    qsizetype i = pos + 2;
    while (i < testo.size() && testo.at(i) == u' ')
        ++i;
    long long n = -1;
    for (; i < testo.size() && testo.at(i).unicode() < 128 && testo.at(i).isDigit(); ++i) {
        // The first digit replaces the -1 that stands for "no number"; the later ones shift the
        // value by ten.
        n = (n < 0 ? 0 : n * 10) + (testo.at(i).unicode() - u'0');
        // Checked at each digit, so n cannot overflow and the conversion to int below keeps its
        // value; a longer number counts as no number.
        if (n > 0x7fffffff) return -1;
    }
    return int(n);
}

// The superscript three becomes a plain 3: "m³/h" is written "m3/h".
QString Tre(QString t) {
    return t.replace(QChar(0x00B3), QLatin1Char('3'));
}

// Null, empty and a single blank count as no text, so no accessory block is drawn for them.
bool Significativo(const QString& t) {
    return !t.isEmpty() && t != QLatin1String(" ");
}

} // namespace

// Gathers the loose entities of the drawing into one new group and defines the title block from
// it, under the name that InserisciCartiglio inserts later.
void CDisegnoProduzione::CreaBloccoCartiglio() {
    CadGraphics& g =
        *Riferimento(m_pGraphics ? m_pGraphics : (m_pDoc ? &m_pDoc->Graphics() : nullptr), "Graphics");
    CadGraphic* gruppo = Verifica(g.Add(), "Graphics.Add");
    // The loop takes the first item each time and relies on AddExisting moving it out of g. It
    // ends when the group is the one item left, or comes first, so the group is not added to
    // itself.
    while (g.Count() >= 2) {
        CadGraphic* e = Verifica(g.Item(0), "Graphics.Item");
        if (e == gruppo) break;
        e->SetState(0);
        Verifica(gruppo->Graphics().AddExisting(e), "Graphics.AddExisting");
    }
    m_pCartiglioRef = Verifica(
        Riferimento(m_pDoc, "Document")->Blocks().Add(kCartiglio, gruppo, QPointF(0, 0)), "Blocks.Add");
}

void CDisegnoProduzione::InserisciCartiglio() {
    try {
        // Width and height taken out of the title block's free area before the fit below; they
        // must be set before U and larghezza are worked out.
        m_dLarghezzaRiservata = 1230.0;
        m_dAltezzaRiservata = 100.0;
        CadGraphics& g = *Riferimento(m_pGraphics, "Graphics");
        CadDoc& doc = *Riferimento(m_pDoc, "Document");
        // The unit drawing's extents (none drawn: a point at the origin).
        double W = 0, H = 0, cx = 0, cy = 0;
        // Measured before the title block is inserted, or its own size would count as part of the
        // unit. With nothing drawn W and H stay 0 and the scale below comes to 0.1.
        if (g.Count() > 0) {
            g.SelectAll();
            const QRectF e = Verifica(doc.Selection().Extents(), "Selection.GetExtents");
            W = e.width();
            H = e.height();
            cx = e.center().x();
            cy = e.center().y();
        }
        g.ClearSelection();
        CadGraphic* cartiglio =
            Verifica(g.InsertBlock(kCartiglio, 0, 0, 0, 1, 1, 1, 0), "Graphics.AddBlockInsertion");
        CadGraphic* G = Verifica(g.Add(), "Graphics.Add");
        CompilaCartiglio(G, cartiglio);
        // Y grows upwards in the drawing, so the rectangle's top() is the lower edge and bottom()
        // the upper one.
        const QRectF eg = Verifica(G->Extents(), "Graphic.GetExtents");
        const double gx0 = eg.left(), gy0 = eg.top(), gx1 = eg.right(), gy1 = eg.bottom();
        const double gcx = (gx1 - gx0) / 2 + gx0, gcy = (gy1 - gy0) / 2 + gy0;
        // Height left for the unit: the whole block less the reserved height and the strip above
        // the bottom table.
        const double U = (gy1 - gy0) - m_dAltezzaRiservata - kStriscia;
        const double larghezza = kLarghezzaArea - m_dLarghezzaRiservata;
        // Distance from the block's centre to the centre of its free area, unscaled. If the block
        // runs from 0 to 4000, the area is 3820 - 1230 = 2590 wide, its centre is 1295 and dx is
        // 1295 - 2000 = -705.
        const double dx = larghezza / 2 + gx0 - gcx;
        // Half of the reserved height lies below the area and half above it, hence the division by
        // two.
        const double dy = U / 2 + gy0 + m_dAltezzaRiservata / 2 + kStriscia - gcy;
        // The larger ratio wins, so that the unit fits both ways, and 0.1 leaves a margin. With W
        // 5180 over 2590 and H equal to U, the ratios are 2 and 1 and the scale is 2.1.
        const double s = std::max(H / U, W / larghezza) + 0.1;
        G->Move(cx - gcx, cy - gcy, 0);
        // Scaled about the point it now stands on, then moved so that its
        // drawing area is centred on the unit drawing.
        G->Move(-cx, -cy, 0);
        G->Scale(s, s, 1.0);
        // The offset grows with the block, so it is scaled too: with the block's centre at cx - s
        // * dx, the area's centre falls on cx.
        G->Move(cx - s * dx, cy - s * dy, 0);
        // Done last, since the moves and the scale act on the group as one entity.
        Verifica(G->Explode(), "Graphic.Explode");
        g.ClearSelection();
    } catch (const CadErrore& e) {
        // An error raised by any step above is shown here and not passed on to the caller.
        MessageBox(e.Testo(), {}, MsgButtons::Ok, MsgIcon::Error);
    }
}

void CDisegnoProduzione::CompilaCartiglio(CadGraphic* gruppo, CadGraphic* cartiglio) {
    Riferimento(gruppo, "Group");
    // Read before the insertion is exploded by the next call. It is the block's upper edge, the
    // ceiling that InserisciVoce checks the list against.
    const double cima =
        Verifica(Riferimento(cartiglio, "Cartiglio")->Extents(), "Graphic.GetExtents").bottom();
    CompilaAttributiBlocco(cartiglio, nullptr, gruppo, QString());
    // Past this point comes the section list; the title block's own texts are already filled, with
    // or without it.
    if (!IsNotPicture()) return;
    COffer* o = Offerta();
    if (!o) return;
    double x = kInizioX, y = kInizioY;
    // The technical-compartment modules stand at the end of the list and are left out; the count
    // is held at 0 or above.
    int fine = int(o->Moduli.size());
    if (o->VanoTecnico != 0 && o->NumModuliVanoTecnico > 0)
        fine = std::max(0, fine - o->NumModuliVanoTecnico);
    const bool ripresa = (o->PosRipresa != -1 && !o->Verticale) || o->HasRipresa();
    for (int mi = 0; mi < fine; ++mi) {
        const infoPannelliSezione& m = o->Moduli[size_t(mi)];
        if (m.TipoModulo != 0) continue;
        // A copy, so that reversing the order for the list leaves the module's own sections as
        // they are.
        std::vector<CBaseSect*> sezioni = m.Sezioni;
        const unsigned char inverti = m.LatoRipresa != 0 ? o->InvertiRipresa : o->InvertiMandata;
        if (ripresa && inverti) std::reverse(sezioni.begin(), sezioni.end());
        for (CBaseSect* s : sezioni) {
            if (!s || s->GetTipo() == SezGiunzione) continue;
            for (const QString& valore : RigheCartiglio(s->GetTipo())) {
                // One value may hold both a "/v" and a "/d" token; each is then read on its own
                // and gives its own accessory blocks.
                if (const qsizetype p = valore.indexOf(QLatin1String("/v")); p >= 0) {
                    QString t;
                    s->GetDescrizioneTecnica(NumeroToken(valore, p), valore, t);
                    if (Significativo(t)) InserisciBloccoAccessori(s, t, gruppo, &y, &x, cima);
                }
                if (const qsizetype p = valore.indexOf(QLatin1String("/d")); p >= 0) {
                    QString t;
                    s->GetEtichetta(NumeroToken(valore, p), valore, t);
                    if (Significativo(t)) InserisciBloccoAccessori(s, t, gruppo, &y, &x, cima);
                }
            }
            // The block name is the file name up to its first dot: "abc.dwg" gives "abc". A
            // section without a name, or with label index -1, gets no block but keeps the
            // accessory lines placed above.
            const QString nome = s->GetNomeFileGriglia().section(QLatin1Char('.'), 0, 0);
            if (nome.isEmpty() || s->IndiceEtichetta == -1) continue;
            CadGraphic* b = InserisciVoce(nome, &y, &x, cima);
            if (!b) continue;
            // The height must be taken before the block is exploded into the group; y then moves
            // up by it for the next entry.
            const double h = Verifica(b->Extents(), "Graphic.GetExtents").height();
            CompilaAttributiBlocco(b, s, gruppo, QString());
            y += h;
        }
    }
}

// Inserts a block at the current place and, if its top comes within 20 of cima, removes it and
// inserts it again at the foot of a new column. With cima 0, a block 90 high at y -100 ends at
// -10, above the limit of -20, and moves. The column step is the block's width plus 50. The caller
// advances y, and must accept null when the block cannot be inserted.
CadGraphic* CDisegnoProduzione::InserisciVoce(const QString& blocco, double* y, double* x, double cima) {
    Inserimento ins;
    ins.blocco = blocco;
    ins.file = kLibreria;
    ins.x = *x;
    ins.y = *y;
    CadGraphic* b = InsertBlock(ins);
    if (!b) return nullptr;
    const QRectF e = Verifica(b->Extents(), "Graphic.GetExtents");
    if (e.height() + *y >= cima - 20) {
        Verifica(b->Remove(), "Graphic.Remove");
        *y = kInizioY;
        *x += e.width() + 50;
        ins.x = *x;
        ins.y = *y;
        b = InsertBlock(ins);
    }
    return b;
}

// Explodes the block, replaces the texts that hold a token and moves the parts into the group. The
// insertion is used up by this, so callers measure it first. A null section means that tokens are
// answered by the offer.
void CDisegnoProduzione::CompilaAttributiBlocco(CadGraphic* blocco, CBaseSect* sezione, CadGraphic* gruppo,
                                                const QString& accessorio) {
    Riferimento(gruppo, "Group");
    const std::vector<CadGraphic*> parti =
        Verifica(Riferimento(blocco, "Block")->Explode(), "Graphic.Explode");
    for (CadGraphic* e : parti) {
        if (e->Kind() == CadGraphicKind::Text) {
            const QString nuovo = TestoToken(e->text, sezione, accessorio);
            // Null means "no token, keep the text"; an empty result does replace it.
            if (!nuovo.isNull()) e->text = nuovo;
        }
        Verifica(gruppo->Graphics().AddExisting(e), "Graphics.AddExisting");
    }
}

QString CDisegnoProduzione::TestoToken(const QString& testo, CBaseSect* sezione, const QString& accessorio) {
    // Tested first because this token also begins with "/v" and would be taken for a numbered one.
    if (testo.contains(QLatin1String("/vAccessorio"))) return Tre(accessorio);
    QString t;
    if (const qsizetype p = testo.indexOf(QLatin1String("/v")); p >= 0) {
        // The section is given the number after the token, the offer the token's position in the
        // text.
        if (sezione)
            sezione->GetDescrizioneTecnica(NumeroToken(testo, p), testo, t);
        else if (COffer* o = Offerta())
            o->FillStampaOfferta(int(p), testo, t);
        // A token without a value becomes an empty text that is not null, so the caller clears it
        // from the drawing.
        return Tre(t.isNull() ? QString(QLatin1String("")) : t);
    }
    if (const qsizetype p = testo.indexOf(QLatin1String("/d")); p >= 0) {
        const int n = NumeroToken(testo, p);
        if (sezione)
            sezione->GetEtichetta(n, testo, t);
        else
            t = COffer::GetTestoStampa(n);
        return Tre(t.isNull() ? QString(QLatin1String("")) : t);
    }
    return QString();
}

// Places the wrapped lines from the last to the first: y grows upwards, so the first line ends on
// top of its column.
void CDisegnoProduzione::InserisciBloccoAccessori(CBaseSect* sezione, const QString& testo,
                                                  CadGraphic* gruppo, double* y, double* x, double cima) {
    const QStringList righe = RigheAccessorio(testo);
    for (qsizetype i = righe.size() - 1; i >= 0; --i) {
        if (righe.at(i).isEmpty()) continue;
        CadGraphic* b = InserisciVoce(QStringLiteral("BloccoAccessori"), y, x, cima);
        if (!b) continue;
        const double h = Verifica(b->Extents(), "Graphic.GetExtents").height();
        CompilaAttributiBlocco(b, sezione, gruppo, righe.at(i));
        *y += h;
    }
}

// Wraps the trimmed text into at most five lines. With width 10, "filtro piano G4" has its last
// blank within reach at 6, giving "filtro" and then "piano G4". An empty text gives no lines.
QStringList CDisegnoProduzione::RigheAccessorio(const QString& testo, int larghezza) {
    const QString t = testo.trimmed();
    QStringList righe;
    qsizetype inizio = 0;
    while (inizio < t.size()) {
        const qsizetype resto = t.size() - inizio;
        if (resto <= larghezza) {
            righe << t.mid(inizio);
            break;
        }
        const bool ultima = righe.size() == 4;
        // The fifth line keeps room for the mark of a cut text.
        const qsizetype w = ultima ? larghezza - 3 : larghezza;
        // The last blank within the width ends the line (a blank right at
        // the width too); a word longer than the width is cut at it.
        qsizetype taglio = t.lastIndexOf(u' ', inizio + w);
        // The backward search may run past the start of the line and find an earlier blank, or
        // none; both mean a cut inside the word.
        if (taglio <= inizio) taglio = -1;
        const qsizetype fine = taglio < 0 ? inizio + w : taglio;
        const QString riga = t.mid(inizio, fine - inizio).trimmed();
        if (ultima) {
            righe << riga + QStringLiteral("...");
            break;
        }
        righe << riga;
        inizio = taglio < 0 ? fine : taglio + 1;
        while (inizio < t.size() && t.at(inizio) == u' ')
            ++inizio;
    }
    return righe;
}

// The function in m_righeCartiglio, when set, is used in place of the database. A failed read
// counts as no lines here.
std::vector<QString> CDisegnoProduzione::RigheCartiglio(int tipo) {
    if (m_righeCartiglio) return m_righeCartiglio(tipo).value_or(std::vector<QString>{});
    return LeggiRigheCartiglio(theCatalogoSezioni().Macchine(), tipo).value_or(std::vector<QString>{});
}

// Returns nullopt when the database is closed or the query fails, and an empty list when the type
// has no rows. The descending order suits a list built upwards: the row with the highest ORDINE is
// placed lowest.
std::optional<std::vector<QString>> CDisegnoProduzione::LeggiRigheCartiglio(const db::Database& macchine,
                                                                            int tipo) {
    if (!macchine.isOpen()) return std::nullopt;
    db::Recordset rs;
    // The type is bound, never printed into the statement.
    if (!rs.open(macchine,
                 QStringLiteral("SELECT VALORE FROM [CARTIGLIO] WHERE IDSEZIONE = ? ORDER BY ORDINE "
                                "DESC,IDCARTIGLIO DESC"),
                 {tipo}))
        return std::nullopt;
    std::vector<QString> righe;
    for (; rs.hasRow(); rs.moveNext())
        righe.push_back(rs.toText(1));
    return righe;
}

} // namespace zan
