// The pictures a heat-recovery section lays over its symbol: the damper,
// grille and joint of each exchanger path in the horizontal and the
// vertical symbol, an internal damper, a damper place without its damper,
// the filter banks, and every picture the rules name shipping in both
// picture folders.
#include "sections/recovery/RecuperatoreSimbolo.h"
#include "foundation/pictures/EMF.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace zan {
namespace {

using recsimbolo::Figura;
using recsimbolo::LatoSimbolo;
using recsimbolo::Rett;

// The proportions of the shipped pictures (their SVG sizes).
QSizeF Misura(const QString& nome) {
    // The sizes matter as proportions: a damper picture of 16 by 60 drawn 60 high comes out 16
    // wide. A name that is not in the table gives an invalid QSizeF, which the rules treat as a
    // missing picture.
    static const QMap<QString, QSizeF> m{
        {QStringLiteral("Salorizzontale.emf"), {16, 60}}, {QStringLiteral("Salverticale.emf"), {60, 16}},
        {QStringLiteral("grigliae.emf"), {60, 120}},      {QStringLiteral("grigliav.emf"), {60, 120}},
        {QStringLiteral("giuntoh.emf"), {60, 14}},        {QStringLiteral("giuntov.emf"), {14, 60}},
        {QStringLiteral("FiltroRecV.emf"), {16, 60}},     {QStringLiteral("FiltroRecO.emf"), {60, 14}},
    };
    return m.value(nome);
}

// The symbol box of every case: (100, 200) to (300, 400).
const Rett kSimbolo{100, 200, 300, 400};

// Names and rectangles go into one string, so a single comparison covers number, order and
// position of the figures, and a failure prints them in readable form.
std::string Testo(const std::vector<Figura>& f) {
    std::string s;
    for (const Figura& x : f)
        s += QStringLiteral("%1 {%2,%3,%4,%5} ")
                 .arg(x.nome)
                 .arg(x.rett.l)
                 .arg(x.rett.t)
                 .arg(x.rett.r)
                 .arg(x.rett.b)
                 .toStdString();
    return s;
}

TEST(RecuperatoreSimbolo, DamperGrilleAndJointOfEachSide) {
    struct Caso {
        const char* nome;
        LatoSimbolo p;
        std::vector<Figura> atteso;
    };
    const QString SO = QStringLiteral("Salorizzontale.emf"), SV = QStringLiteral("Salverticale.emf");
    const QString GE = QStringLiteral("grigliae.emf"), GV = QStringLiteral("grigliav.emf");
    const QString JH = QStringLiteral("giuntoh.emf"), JV = QStringLiteral("giuntov.emf");
    // The fields of p are side, fixed by the installation, horizontal symbol, stacked unit, option
    // 197, internal damper, grille option and joint option. Grille: 60 high at 60:120 is 30 wide,
    // so beside a damper that starts at 85 it runs from 55 to 85. Joint without a damper: 60 high
    // at 60:14 is 257 wide, so it runs from 100 back to -157. A left edge greater than the right
    // one means a mirrored picture.
    const Caso casi[] = {
        {"installation fixes the dampers", {1, true, true, false, 0, false, 242, 244}, {}},
        {"horizontal, side 1, damper only",
         {1, false, true, false, 0, false, 0, 0},
         {{SO, {85, 210, 101, 270}}}},
        {"horizontal, side 3, grille beside the damper",
         {3, false, true, false, 0, false, 242, 0},
         {{SO, {85, 310, 101, 370}}, {GE, {55, 310, 85, 370}}}},
        {"horizontal, internal damper inside, grille and joint from the symbol's edge (stacked unit)",
         {1, false, true, true, 547, true, 242, 244},
         {{SO, {104, 210, 120, 270}}, {GV, {70, 210, 100, 270}}, {JV, {56, 210, 70, 270}}}},
        {"horizontal, no damper: the joint stands at the symbol's edge",
         {1, false, true, false, 541, false, 0, 244},
         {{JH, {-157, 210, 100, 270}}}},
        {"vertical, side 1, above the symbol, mirrored",
         {1, false, false, false, 0, false, 0, 0},
         {{SV, {164, 200, 105, 185}}}},
        {"vertical, side 3 with its grille beside it",
         {3, false, false, true, 0, false, 242, 0},
         {{SV, {296, 200, 239, 185}}, {GV, {239, 200, 189, 48}}}},
        {"vertical, side 1, stacked accessory above the damper",
         {1, false, false, false, 540, false, 0, 244},
         {{SV, {164, 200, 105, 185}}, {JH, {164, 185, 105, 171}}}},
        {"vertical, side 3, internal damper",
         {3, false, false, false, 547, true, 0, 0},
         {{SV, {293, 205, 231, 219}}}},
        {"vertical, side 1, internal damper",
         {1, false, false, false, 547, true, 0, 0},
         {{SV, {164, 205, 105, 219}}}},
        {"grille and joint options other than fitted",
         {1, false, true, false, 0, false, 243, 245},
         {{SO, {85, 210, 101, 270}}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto f = recsimbolo::AccessoriLato(kSimbolo, c.p, Misura);
        EXPECT_EQ(Testo(f), Testo(c.atteso));
    }
}

TEST(RecuperatoreSimbolo, FilterBankOfEachSide) {
    struct Caso {
        const char* nome;
        int lato;
        bool orizzontale, interna;
        int o167;
        Figura atteso;
    };
    const QString V = QStringLiteral("FiltroRecV.emf"), O = QStringLiteral("FiltroRecO.emf");
    // Side 0 is damper 3's, placed 100 lower than side 1 in the horizontal symbol (208 becomes
    // 308). An internal damper pushes the bank 32 further in, from 112 to 144, and keeps its width
    // of 17. Option 167 = 539 moves the bank of side 1 to the opposite edge and mirrors it, but
    // leaves side 0 alone.
    const Caso casi[] = {
        {"horizontal, damper 1's side", 1, true, false, 0, {V, {112, 208, 129, 274}}},
        {"horizontal, damper 1's side turned round", 1, true, false, 539, {V, {287, 208, 269, 274}}},
        {"horizontal, damper 3's side", 0, true, false, 0, {V, {112, 308, 129, 374}}},
        {"horizontal, damper 3's side, turning does not apply",
         0,
         true,
         false,
         539,
         {V, {112, 308, 129, 374}}},
        {"horizontal, internal damper", 1, true, true, 0, {V, {144, 208, 161, 274}}},
        {"vertical, damper 3's side", 0, false, false, 0, {O, {296, 208, 248, 219}}},
        {"vertical, damper 1's side", 1, false, false, 0, {O, {104, 208, 150, 219}}},
        {"vertical, internal damper", 1, false, true, 0, {O, {104, 220, 150, 229}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Testo(recsimbolo::Filtro(kSimbolo, c.lato, c.orizzontale, c.interna, c.o167, Misura)),
                  Testo({c.atteso}));
    }
}

TEST(RecuperatoreSimbolo, AMissingPictureIsLeftOutAndTheOthersStillDraw) {
    // Both damper pictures have names that begin with "Sal", so this size function hides them and
    // passes the others on to Misura.
    const auto senzaSerranda = [](const QString& n) {
        return n.startsWith(QLatin1String("Sal")) ? QSizeF() : Misura(n);
    };
    const auto f =
        recsimbolo::AccessoriLato(kSimbolo, {1, false, true, false, 0, false, 242, 0}, senzaSerranda);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].nome, QStringLiteral("grigliae.emf"));
    // With the damper present the grille would end at the damper's edge, 85. Without it the grille
    // moves up to the box edge: 100 - 30 = 70.
    EXPECT_EQ(f[0].rett, (Rett{70, 210, 100, 270})) << "the grille stands at the symbol's edge";
    EXPECT_TRUE(
        recsimbolo::Filtro(kSimbolo, 1, true, false, 0, [](const QString&) { return QSizeF(); }).empty());
}

TEST(RecuperatoreSimbolo, EveryPictureTheRulesNameShipsInBothPictureFolders) {
    QStringList nomi;
    for (int lato : {1, 3})
        for (bool orizzontale : {false, true})
            for (bool verticale : {false, true})
                for (int o197 : {0, 540, 541, 547}) {
                    // Options 242 and 244 keep grille and joint fitted in each combination, and
                    // 547 is the value that goes with an internal damper. Two sides, two symbols,
                    // two unit layouts and four values of option 197 make 32 combinations.
                    const LatoSimbolo p{lato, false, orizzontale, verticale, o197, o197 == 547, 242, 244};
                    for (const Figura& f : recsimbolo::AccessoriLato(kSimbolo, p, Misura))
                        nomi << f.nome;
                    // Filtro numbers the sides 1 and 0 where AccessoriLato uses 1 and 3, hence the
                    // comparison in place of the plain number.
                    for (const Figura& f :
                         recsimbolo::Filtro(kSimbolo, lato == 1, orizzontale, o197 == 547, 539, Misura))
                        nomi << f.nome;
                }
    nomi.removeDuplicates();
    // Eight is the number of entries in Misura. A picture the rules name but the table lacks has
    // no size and is left out of the figures, so a new picture needs an entry there and a new
    // count here.
    EXPECT_EQ(nomi.size(), 8) << nomi.join(QLatin1Char(' ')).toStdString();
    for (const QString& cartella : {QStringLiteral("data/pictures/"), QStringLiteral("data/pictures/Jov/")})
        for (const QString& n : nomi) {
            // Cuts the four characters of ".emf": the folders are searched for the .svg of the
            // same name, while Load below is given the .emf name.
            const QString svg = n.left(n.size() - 4) + QStringLiteral(".svg");
            bool trovato = false;
            // The folder is listed and compared without regard to case, so a file whose name
            // differs in case alone is found on a case-sensitive file system too.
            for (const QFileInfo& f :
                 QDir(zantest::source(cartella)).entryInfoList({QStringLiteral("*.svg")}, QDir::Files))
                trovato = trovato || f.fileName().compare(svg, Qt::CaseInsensitive) == 0;
            EXPECT_TRUE(trovato) << QString(cartella + svg).toStdString();
            // The figures above take the proportions of the shipped pictures.
            CEMF pic;
            ASSERT_TRUE(pic.Load(zantest::source(cartella + n))) << n.toStdString();
            // The aspect ratio is height over width, so a picture of 16 by 60 gives 60 / 16 =
            // 3.75. If a shipped picture changes its shape, Misura and the rectangles expected
            // above have to change with it.
            EXPECT_NEAR(pic.GetAspectRatio(), Misura(n).height() / Misura(n).width(), 1e-9)
                << n.toStdString();
        }
}

} // namespace
} // namespace zan
