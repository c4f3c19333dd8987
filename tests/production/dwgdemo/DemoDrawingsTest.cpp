// The production drawings of the demo units, drawn headless as the batch
// save draws them: a dump of every view kind and the DXF of the full
// drawing with its title block against their golden files, the DXF through
// an independent reader's audit, and the checks a production engineer makes
// on a drawing (dimension chains, frames along the unit, panels on their
// faces, the section column).
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/cad/CadRenderer.h"
#include "platform/cad/CadServer.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "production/DwgDump.h"

#include "sections/framework/StartupTables.h"
#include "tests/platform/cad/DxfLettura.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <tuple>

using namespace zan;

namespace {

struct UnitaDemo {
    const char* nome; // also the golden files' base name
    // The product line the unit is drawn in. The demo catalogue selects
    // fans for product line 1 only: every unit is built and calculated in
    // line 1, then drawn in its own line (the drawing reads the line for
    // its template and frame pieces).
    int linea;
    std::function<bool(COffer&, QString*)> costruisci;
};

const std::vector<UnitaDemo>& UnitaDemoTutte() {
    static const std::vector<UnitaDemo> v = {
        {"linea", 1, [](COffer& o, QString* e) { return BuildDemoUnit(o, 1, 7, e); }},
        {"linea_l2", 2, [](COffer& o, QString* e) { return BuildDemoUnit(o, 1, 7, e); }},
        {"ripresa_sopra", 1, [](COffer& o, QString* e) { return BuildDemoUnitRipresaSopra(o, 1, e); }},
        {"dodici_sezioni", 1, [](COffer& o, QString* e) { return BuildDemoUnitDodiciSezioni(o, 1, e); }},
        {"vano_tecnico", 1, [](COffer& o, QString* e) { return BuildDemoUnitVanoTecnico(o, 1, e); }},
        {"sovrapposta", 1, [](COffer& o, QString* e) { return BuildDemoUnitSovrapposta(o, 1, e); }},
    };
    return v;
}

class DemoDrawings : public zantest::DrawingFixture {
protected:
    void SetUp() override {
        zantest::DrawingFixture::SetUp();
        // The drawing's block table and the title block's accessory rows.
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-dwg54.seed.sql"));
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-cartiglio55.seed.sql"));
        ASSERT_TRUE(theTabelleAvvio().Carica(avvio_, 1));
    }
    void TearDown() override {
        SetLineaProdotto(1);
        zantest::DrawingFixture::TearDown();
    }
    // The unit built and calculated, then the product line it is drawn in.
    bool Costruisci(const UnitaDemo& u, COffer& o) {
        SetLineaProdotto(1);
        o.TestMode = true;
        QString e;
        if (!u.costruisci(o, &e)) {
            ADD_FAILURE() << u.nome << ": " << e.toStdString();
            return false;
        }
        ComputeDemoFigure(o);
        // The title block shows the offer's date: a fixed one.
        o.DataOfferta = QDateTime(QDate(2026, 1, 15), QTime(9, 0));
        SetLineaProdotto(u.linea);
        return true;
    }
    // A drawing of the offer as the batch save makes it.
    std::unique_ptr<CDisegnoProduzione> Disegno(COffer& o) {
        ContestoDisegno c;
        c.offerta = [&o] { return &o; };
        c.cartellaProgramma = zantest::source(QStringLiteral("data/templates"));
        c.cartellaTemporanea = tmp_.filePath(QStringLiteral("dwgtemp"));
        c.preparaUnita = ContestoDisegno::PreparazioneUnita();
        auto d = std::make_unique<CDisegnoProduzione>(std::move(c));
        d->m_bDisegnoVideo = false;
        return d;
    }
    // The drawing of one view (codice 0) or the full one with its title
    // block (1001), as the batch save draws it.
    std::unique_ptr<CDisegnoProduzione> Disegnato(COffer& o, int vista, int codice) {
        auto d = Disegno(o);
        d->OnRedraw(vista, codice, nullptr);
        if (!d->m_pDoc) ADD_FAILURE() << "no drawing";
        return d;
    }
    // Where the pictures go: ZAN_KEEP_PICTURES, else the temporary folder.
    QString Cartella() const {
        const QString keep = qEnvironmentVariable("ZAN_KEEP_PICTURES");
        return keep.isEmpty() ? tmp_.path() : keep;
    }
    void ColonnaSezioni(bool aVideo);
    ScopedRecordingNotifier note_;
    QTemporaryDir tmp_;
};

// Every graphic of the model space, in order.
std::vector<CadGraphic*> Grafiche(CadDoc& doc) {
    std::vector<CadGraphic*> v;
    CadGraphics& g = doc.Graphics();
    for (int i = 0; i < g.Count(); ++i)
        v.push_back(*g.Item(i));
    return v;
}

QString DumpModello(CadDoc& doc) {
    QString s;
    for (CadGraphic* g : Grafiche(doc))
        s += DumpGrafica(*g);
    return s;
}

} // namespace

// Every view kind of every demo unit against its golden dump; the full
// drawing with the title block saved as DXF byte-exact, read back by an
// independent reader without problems; the pictures rendered.
TEST_F(DemoDrawings, EveryViewKindAndTheFullDrawingMatchTheirGoldenFiles) {
    QStringList dxf;
    for (const UnitaDemo& u : UnitaDemoTutte()) {
        SCOPED_TRACE(u.nome);
        COffer o;
        if (!Costruisci(u, o)) continue;
        QString dump;
        for (int vista = 0; vista <= 5; ++vista) {
            auto d = Disegnato(o, vista, 0);
            if (!d->m_pDoc) continue;
            dump += QStringLiteral("== view %1\n").arg(vista) + DumpModello(*d->m_pDoc);
            SaveCadPng(d->m_pDoc->Flatten(),
                       QStringLiteral("%1/%2_vista%3.png").arg(Cartella(), QLatin1String(u.nome)).arg(vista),
                       QSize(2400, 1700));
        }
        const QString base = QStringLiteral("tests/production/dwg/golden/units/") + QLatin1String(u.nome);
        EXPECT_TRUE(zantest::matchesGolden(dump.toUtf8(), base + QStringLiteral(".txt")));
        auto d = Disegnato(o, 1, 1001);
        if (!d->m_pDoc) continue;
        const QString file = QStringLiteral("%1/%2.dxf").arg(tmp_.path(), QLatin1String(u.nome));
        const auto scritto = d->m_pDoc->SaveAs(file);
        ASSERT_TRUE(scritto) << scritto.error().toStdString();
        EXPECT_TRUE(zantest::matchesGolden(zantest::readAll(file), base + QStringLiteral(".dxf")));
        dxf << file;
        SaveCadPng(d->m_pDoc->Flatten(),
                   QStringLiteral("%1/%2_completo.png").arg(Cartella(), QLatin1String(u.nome)),
                   QSize(2400, 1700));
        if (!Cartella().startsWith(tmp_.path()))
            QFile::copy(file, QStringLiteral("%1/%2.dxf").arg(Cartella(), QLatin1String(u.nome)));
    }
    EXPECT_EQ(zan::test::AuditEzdxf(dxf), QString());
}

namespace {

// The frames and dimensions of a drawing: the rounded extents of its frame
// profiles and corner blocks and the points of its dimensions, moved by dy.
std::multiset<std::tuple<int, int, int, int, QString>> Telai(CadDoc& doc, double dy = 0) {
    std::multiset<std::tuple<int, int, int, int, QString>> v;
    for (CadGraphic* g : Grafiche(doc)) {
        const bool profilo = g->Layer().compare(QStringLiteral("profili"), Qt::CaseInsensitive) == 0;
        const bool angolo = g->Kind() == CadGraphicKind::Insert && g->block.startsWith(QLatin1String("ANG"));
        // The panel dimensions follow the panels, not the view's place.
        if (g->Kind() == CadGraphicKind::LinearDimension &&
            g->Layer().compare(QStringLiteral("QUOTEPANNELLI"), Qt::CaseInsensitive) != 0) {
            // A dimension by its measured points and its line's place.
            const auto& p = g->Vertices();
            if (p.size() < 4) continue;
            v.insert({int(std::lround(p[1].x)), int(std::lround(p[1].y + dy)), int(std::lround(p[2].x)),
                      int(std::lround(p[2].y + dy)),
                      QStringLiteral("%1 %2 %3")
                          .arg(g->Layer())
                          .arg(std::lround(p[3].x))
                          .arg(std::lround(p[3].y + dy))});
            continue;
        }
        if (!profilo && !angolo) continue;
        const auto e = g->Extents();
        if (!e) continue;
        v.insert({int(std::lround(e->left())), int(std::lround(e->top() + dy)), int(std::lround(e->right())),
                  int(std::lround(e->bottom() + dy)), angolo ? g->block : g->Layer()});
    }
    return v;
}

} // namespace

// The full drawing is the elevation with the plan below it: its frames and
// dimensions are the elevation's and the plan's moved down to the plan's
// place, none left on the elevation.
TEST_F(DemoDrawings, TheFullDrawingIsTheElevationWithThePlanBelowIt) {
    for (const UnitaDemo& u : UnitaDemoTutte()) {
        SCOPED_TRACE(u.nome);
        COffer o;
        if (!Costruisci(u, o)) continue;
        auto completo = Disegnato(o, 1, 1);
        auto elevazione = Disegnato(o, 1, 0);
        auto pianta = Disegnato(o, 4, 0);
        if (!completo->m_pDoc || !elevazione->m_pDoc || !pianta->m_pDoc) continue;
        auto atteso = Telai(*elevazione->m_pDoc);
        ASSERT_FALSE(atteso.empty());
        const auto sotto = Telai(*pianta->m_pDoc, completo->PosizionePiantaCompleta());
        ASSERT_FALSE(sotto.empty());
        atteso.insert(sotto.begin(), sotto.end());
        const auto trovato = Telai(*completo->m_pDoc);
        std::vector<std::tuple<int, int, int, int, QString>> troppi, mancanti;
        std::set_difference(trovato.begin(), trovato.end(), atteso.begin(), atteso.end(),
                            std::back_inserter(troppi));
        std::set_difference(atteso.begin(), atteso.end(), trovato.begin(), trovato.end(),
                            std::back_inserter(mancanti));
        auto testo = [](const auto& v) {
            QString t;
            for (const auto& [a, b, c, e, n] : v)
                t += QStringLiteral("(%1 %2 %3 %4 %5) ").arg(a).arg(b).arg(c).arg(e).arg(n);
            return t.toStdString();
        };
        EXPECT_TRUE(troppi.empty() && mancanti.empty())
            << "drawn and not expected: " << testo(troppi) << "\nexpected and not drawn: " << testo(mancanti);
    }
}

namespace {

struct Quota {
    double a, b, riga; // measured from a to b along x, its line at riga
};

// The horizontal dimensions of a drawing that are not panel dimensions.
std::vector<Quota> QuoteOrizzontali(CadDoc& doc) {
    std::vector<Quota> v;
    for (CadGraphic* g : Grafiche(doc)) {
        if (g->Kind() != CadGraphicKind::LinearDimension ||
            g->Layer().compare(QStringLiteral("QUOTEPANNELLI"), Qt::CaseInsensitive) == 0)
            continue;
        const auto& p = g->Vertices();
        if (p.size() < 4 || std::abs(p[1].y - p[2].y) > 0.5) continue;
        v.push_back({std::min(p[1].x, p[2].x), std::max(p[1].x, p[2].x), p[3].y});
    }
    return v;
}

} // namespace

// Every three-piece chain of a module (start profile, internal length, end
// profile, in one row and touching) adds up to a dimension of the same view
// beside it: the module's length or the unit's overall length.
TEST_F(DemoDrawings, EveryChainOfModuleDimensionsAddsUpToTheDimensionBesideIt) {
    for (const UnitaDemo& u : UnitaDemoTutte()) {
        COffer o;
        if (!Costruisci(u, o)) continue;
        const double P = o.GetProfiloSerie(-1);
        for (int vista = 1; vista <= 5; ++vista) {
            SCOPED_TRACE(QStringLiteral("%1, view %2").arg(QLatin1String(u.nome)).arg(vista).toStdString());
            auto d = Disegnato(o, vista, 0);
            if (!d->m_pDoc) continue;
            std::vector<Quota> q = QuoteOrizzontali(*d->m_pDoc);
            std::sort(q.begin(), q.end(), [](const Quota& x, const Quota& y) {
                return std::tie(x.riga, x.a) < std::tie(y.riga, y.a);
            });
            int catene = 0;
            for (size_t i = 0; i + 2 < q.size(); ++i) {
                const Quota &s = q[i], &m = q[i + 1], &e = q[i + 2];
                const bool stessaRiga = std::abs(s.riga - m.riga) < 0.5 && std::abs(m.riga - e.riga) < 0.5;
                if (!stessaRiga || std::abs(s.b - s.a - P) > 0.5 || std::abs(e.b - e.a - P) > 0.5 ||
                    std::abs(m.b - m.a - P) < 0.5 || std::abs(s.b - m.a) > 0.5 || std::abs(m.b - e.a) > 0.5)
                    continue;
                ++catene;
                const bool accanto = std::any_of(q.begin(), q.end(), [&](const Quota& t) {
                    return std::abs(t.riga - s.riga) > 0.5 && std::abs(t.a - s.a) < 0.5 &&
                           std::abs(t.b - e.b) < 0.5;
                });
                EXPECT_TRUE(accanto) << "the chain " << s.a << " .. " << e.b << " in row " << s.riga
                                     << " has no dimension of its length";
                i += 2;
            }
            if (vista == 1 || vista == 4) {
                EXPECT_GT(catene, 0) << "the view has module chains";
            }
        }
    }
}

// Along the unit, on each deck, the frames of the modules meet: each starts
// where the one before it ends, without a gap or an overlap.
TEST_F(DemoDrawings, ModuleFramesMeetWithoutGapsOrOverlapsAlongTheUnit) {
    for (const UnitaDemo& u : UnitaDemoTutte()) {
        COffer o;
        if (!Costruisci(u, o)) continue;
        for (int vista : {1, 4}) {
            SCOPED_TRACE(QStringLiteral("%1, view %2").arg(QLatin1String(u.nome)).arg(vista).toStdString());
            auto d = Disegno(o);
            struct Telaio {
                double da, a, y;
                int modulo;
            };
            std::vector<Telaio> telai;
            d->m_osservaComposizione = [&](const CDisegnoProduzione::PassoComposizione& p) {
                if (p.cosa != 'F' || p.soloTelaio) return;
                const infoPannelliSezione& m = o.Moduli[size_t(p.modulo)];
                if (m.IsVanoTecnico) return; // drawn beside the unit
                const double t = m.OffsetTelaio != -1 ? m.OffsetTelaio : o.GetProfiloSerie(-1);
                telai.push_back({p.a, p.b + 2 * t, p.y, p.modulo});
            };
            d->OnRedraw(vista, 0, nullptr);
            ASSERT_FALSE(telai.empty());
            std::sort(telai.begin(), telai.end(), [](const Telaio& x, const Telaio& y) {
                return std::tie(x.y, x.da) < std::tie(y.y, y.da);
            });
            for (size_t i = 1; i < telai.size(); ++i) {
                const Telaio &p = telai[i - 1], &t = telai[i];
                if (std::abs(p.y - t.y) > 0.5) continue; // another deck
                EXPECT_NEAR(t.da, p.a, 0.5) << "module " << t.modulo + 1 << " after module " << p.modulo + 1;
            }
        }
    }
}

// The face sheet (command 32842) names every panel of the casing's panel
// list once, on its own face: module, face letter, panel number. A panel
// is one of a face's developments with an opening, not an empty place
// (unless it is sheet only).
TEST_F(DemoDrawings, EveryPanelOfThePanelListAppearsOnceOnItsFace) {
    const QRegularExpression codice(QStringLiteral("^(\\d+)([A-F])(\\d+)$"));
    for (const UnitaDemo& u : UnitaDemoTutte()) {
        SCOPED_TRACE(u.nome);
        COffer o;
        if (!Costruisci(u, o)) continue;
        auto d = Disegnato(o, 1, 0);
        if (!d->m_pDoc) continue;
        d->OnDrawPanelSheet();
        // Each face stands at its offset: the end faces, then the sides, the
        // roof and the bottom.
        std::map<QString, int> attesi;
        for (size_t i = 0; i < o.Moduli.size(); ++i)
            for (int f = 0; f <= 5; ++f) {
                const infoPareteSezione* parete = o.Moduli[i].GetParete(f);
                if (!parete) continue;
                int numero = 0;
                for (const svilPann& p : parete->Sviluppi) {
                    ++numero;
                    if (p.lucex == 0 || p.lucey == 0 || (p.bEmpty && !p.bSoloLamiera)) continue;
                    attesi[QString::asprintf("%d%c%d", int(i) + 1, char('A' + f), numero)] = 0;
                }
            }
        ASSERT_FALSE(attesi.empty());
        std::map<QString, int> trovati;
        for (CadGraphic* g : Grafiche(*d->m_pDoc))
            if (g->Kind() == CadGraphicKind::Text && codice.match(g->text).hasMatch()) ++trovati[g->text];
        for (auto& [c, n] : attesi)
            n = trovati.count(c) ? trovati[c] : 0;
        for (const auto& [c, n] : attesi)
            EXPECT_EQ(n, 1) << c.toStdString();
        for (const auto& [c, n] : trovati)
            EXPECT_TRUE(attesi.count(c)) << c.toStdString() << " is no panel of the list";
    }
}

// Beside the title block, every section of the unit's modules has its
// block from the section library (the block of its layout), none missing.
// The title block lists the sections the screen's labels numbered: with
// `aVideo` the unit is first drawn on the screen, as the open window does.
void DemoDrawings::ColonnaSezioni(bool aVideo) {
    for (const UnitaDemo& u : UnitaDemoTutte()) {
        SCOPED_TRACE(u.nome);
        COffer o;
        if (!Costruisci(u, o)) continue;
        const qsizetype prima = note_->texts().size();
        if (aVideo) {
            auto v = Disegno(o);
            v->m_bDisegnoVideo = true;
            v->OnRedraw(1, 0, nullptr);
        }
        auto d = Disegnato(o, 1, 1001);
        if (!d->m_pDoc) continue;
        const QStringList messaggi = note_->texts().mid(prima);
        int sezioni = 0;
        for (CBaseSect* s : o.ListaSezioni) {
            if (s->GetTipo() == SezGiunzione) continue;
            const QString nome = s->GetNomeFileGriglia().section(QLatin1Char('.'), 0, 0);
            ASSERT_FALSE(nome.isEmpty()) << "section " << s->GetPosizione() << " names no layout";
            ++sezioni;
            EXPECT_TRUE(d->m_pDoc->Blocks().Item(nome)) << nome.toStdString();
            for (const QString& m : messaggi)
                EXPECT_FALSE(m.contains(nome + QLatin1Char(' '))) << m.toStdString();
        }
        EXPECT_GT(sezioni, 0);
    }
}

TEST_F(DemoDrawings, EverySectionHasItsBlockBesideTheTitleBlockAfterTheScreenDrawing) {
    ColonnaSezioni(true);
}

TEST_F(DemoDrawings, EverySectionHasItsBlockBesideTheTitleBlockOfABatchSave) {
    ColonnaSezioni(false);
}
