// The model names its section kinds: a section type is compared with a named
// id of sections/framework/SectionTypes.h, or the traits table is asked,
// never with a bare number. The test reads the model's sources (sections/,
// offer/, casing/) and names each file and line that compares a type with an
// integer literal: `IdSezione == 24`, `GetTipo() != 28`, `case 27:` in a
// switch on a type, a local variable taken from a type and compared with a
// number, and a local `constexpr int kTipo... = 7`.
#include "tests/layering/SourceTree.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The folders of the model.
const QStringList kModello = {QStringLiteral("sections/"), QStringLiteral("offer/"),
                              QStringLiteral("casing/")};
// The one file that gives the ids their numbers.
const QString kTabellaTipi = QStringLiteral("sections/framework/SectionTypes.h");

struct Riscontro {
    int riga = 0;   // 1-based
    QString regola; // what was found
};

// The text with its comments and its string and character literals blanked
// out, newlines kept (so that offsets keep their lines).
QString senzaCommentiNeTesti(const QString& src) {
    QString out = src;
    const qsizetype n = src.size();
    auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = src[i];
        const QChar next = i + 1 < n ? src[i + 1] : QChar();
        if (c == '/' && next == '/') {
            const qsizetype e = src.indexOf('\n', i);
            const qsizetype end = e < 0 ? n : e;
            blank(i, end);
            i = end;
        } else if (c == '/' && next == '*') {
            const qsizetype e = src.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype end = e < 0 ? n : e + 2;
            blank(i, end);
            i = end;
        } else if (c == '"' && i > 0 && src[i - 1] == 'R') {
            // A raw string: R"delim( ... )delim".
            const qsizetype open = src.indexOf('(', i);
            const QString delim = src.mid(i + 1, open - i - 1);
            const qsizetype e = open < 0 ? -1 : src.indexOf(')' + delim + '"', open);
            const qsizetype end = e < 0 ? n : e + delim.size() + 2;
            blank(i + 1, end - 1);
            i = end;
        } else if (c == '"' || (c == '\'' && !(i > 0 && src[i - 1].isDigit()))) {
            // A string or character literal (a quote after a digit separates digits).
            qsizetype k = i + 1;
            while (k < n && src[k] != c && src[k] != '\n')
                k += src[k] == '\\' ? 2 : 1;
            blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// An expression that answers a section type id.
const QString kTipo =
    QStringLiteral(R"((?:\b(?:IdSezione|idSezione|tipoSezione|TipoSezione|IDSEZIONE)\b(?!\s*\()|)"
                   R"(\bGetTipo\s*\(\s*\)|\btipoDi\s*\([^()]*\)))");
// The object a type is read from, after a literal: `s->`, `box.`.
const QString kOggetto = QStringLiteral(R"((?:\w+\s*(?:->|\.)\s*)*)");
const QString kOperatore = QStringLiteral(R"((?:==|!=|<=|>=|<(?![<=])|>(?![>=])))");
// A non-negative integer literal (-1 is the "no type" of a missing companion).
const QString kNumero = QStringLiteral(R"((?<![\w.'-])\d+\b(?![.\w']))");

QRegularExpression re(const QString& pattern) {
    return QRegularExpression(pattern);
}

// The offset of the brace that closes the block open at `from`, or the end.
qsizetype fineBlocco(const QString& t, qsizetype from) {
    int depth = 0;
    for (qsizetype k = from; k < t.size(); ++k) {
        if (t[k] == '{') ++depth;
        if (t[k] == '}' && --depth < 0) return k;
    }
    return t.size();
}

// The offset just past the parenthesis that closes the one at `open`.
qsizetype fineParentesi(const QString& t, qsizetype open) {
    int depth = 0;
    for (qsizetype k = open; k < t.size(); ++k) {
        if (t[k] == '(') ++depth;
        if (t[k] == ')' && --depth == 0) return k + 1;
    }
    return t.size();
}

// A local variable that holds a section type, in scope over [da, a).
struct Alias {
    QString nome;
    qsizetype da = 0, a = 0;
};

std::vector<Alias> aliasDi(const QString& t) {
    static const QRegularExpression dichiarazione(
        QStringLiteral(R"(\b(?:int|short|long|unsigned|auto|TipoSezione)\s+([^;{}]*);)"));
    static const QRegularExpression conValore(QStringLiteral(R"(^\s*(\w+)\s*=\s*(.*)$)"),
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tipo(kTipo);
    std::vector<Alias> out;
    for (auto it = dichiarazione.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The declarators, split at the commas outside parentheses.
        const QString lista = m.captured(1);
        QStringList parti;
        int depth = 0;
        qsizetype inizio = 0;
        for (qsizetype k = 0; k < lista.size(); ++k) {
            if (lista[k] == '(') ++depth;
            if (lista[k] == ')') --depth;
            if (lista[k] == ',' && depth == 0) {
                parti << lista.mid(inizio, k - inizio);
                inizio = k + 1;
            }
        }
        parti << lista.mid(inizio);
        for (const QString& p : parti) {
            const QRegularExpressionMatch d = conValore.match(p);
            if (d.hasMatch() && tipo.match(d.captured(2)).hasMatch())
                out.push_back({d.captured(1), m.capturedStart(), fineBlocco(t, m.capturedStart())});
        }
    }
    return out;
}

std::vector<Riscontro> numeriDiTipo(const QString& sorgente) {
    const QString t = senzaCommentiNeTesti(sorgente);
    std::vector<qsizetype> inizioRiga{0};
    for (qsizetype k = 0; k < t.size(); ++k)
        if (t[k] == '\n') inizioRiga.push_back(k + 1);
    auto riga = [&](qsizetype offset) {
        return int(std::upper_bound(inizioRiga.begin(), inizioRiga.end(), offset) - inizioRiga.begin());
    };
    std::vector<Riscontro> out;
    auto cerca = [&](const QRegularExpression& r, const QString& regola, qsizetype da, qsizetype a) {
        for (auto it = r.globalMatch(t.left(a), da); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out.push_back(
                {riga(m.capturedStart()), regola + QStringLiteral(": ") + m.captured().simplified()});
        }
    };
    const QString confronto = QStringLiteral("a type compared with a number");
    cerca(re(kTipo + R"(\s*)" + kOperatore + R"(\s*)" + kNumero), confronto, 0, t.size());
    cerca(re(kNumero + R"(\s*)" + kOperatore + R"(\s*)" + kOggetto + kTipo), confronto, 0, t.size());
    cerca(re(QStringLiteral(R"(\b(?:constexpr|const)\b[^;{}()]*?\b[kK]?Tipo\w*\s*=\s*)") + kNumero),
          QStringLiteral("a local type constant"), 0, t.size());

    const std::vector<Alias> alias = aliasDi(t);
    for (const Alias& a : alias) {
        const QString nome = QStringLiteral(R"((?<![\w.>])%1\b(?!\s*[(.\[]))").arg(a.nome);
        const QString regola = QStringLiteral("%1, a type, compared with a number").arg(a.nome);
        cerca(re(nome + R"(\s*)" + kOperatore + R"(\s*)" + kNumero), regola, a.da, a.a);
        cerca(re(kNumero + R"(\s*)" + kOperatore + R"(\s*)" + nome), regola, a.da, a.a);
    }

    // case N: in a switch on a type (its own labels, not those of a nested switch).
    static const QRegularExpression interruttore(QStringLiteral(R"(\bswitch\s*\()"));
    static const QRegularExpression tipo(kTipo);
    static const QRegularExpression caso(QStringLiteral(R"(\bcase\s+)") + kNumero + R"(\s*:)");
    for (auto it = interruttore.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype open = m.capturedEnd() - 1;
        const qsizetype close = fineParentesi(t, open);
        const QString espressione = t.mid(open + 1, close - open - 2).trimmed();
        const bool suTipo =
            tipo.match(espressione).hasMatch() ||
            std::any_of(alias.begin(), alias.end(), [&](const Alias& a) {
                return a.nome == espressione && m.capturedStart() >= a.da && m.capturedStart() < a.a;
            });
        if (!suTipo) continue;
        const qsizetype corpo = t.indexOf('{', close);
        if (corpo < 0) continue;
        const qsizetype fine = fineBlocco(t, corpo + 1);
        int depth = 0;
        for (qsizetype k = corpo + 1; k < fine; ++k) {
            if (t[k] == '{') ++depth;
            if (t[k] == '}') --depth;
            if (depth != 0 || t[k] != 'c') continue;
            const QRegularExpressionMatch c = caso.match(t, k, QRegularExpression::NormalMatch,
                                                         QRegularExpression::AnchorAtOffsetMatchOption);
            if (c.hasMatch())
                out.push_back({riga(k), QStringLiteral("a case of a switch on %1: %2")
                                            .arg(espressione, c.captured().simplified())});
        }
    }
    std::sort(out.begin(), out.end(), [](const Riscontro& a, const Riscontro& b) { return a.riga < b.riga; });
    return out;
}

QString leggi(const QString& file) {
    QFile f(zantest::source(file));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(f.readAll());
}

bool delModello(const QString& file) {
    return std::any_of(kModello.begin(), kModello.end(),
                       [&](const QString& p) { return file.startsWith(p); });
}

TEST(KindIds, TellBareTypeNumbersFromNamedOnes) {
    struct {
        const char* codice;
        int riscontri;
    } const casi[] = {
        {"if (IdSezione == 24) f();", 1},
        {"if (s->IdSezione != 21 && P->IdSezione == 8) f();", 2},
        {"bool b = S.GetTipo() >= 9;", 1},
        {"bool b = 28 == sezione->GetTipo();", 1},
        {"if (n == 1) s->IdSezione = tipo;", 0},
        {"if (tipoDi(P) == 7) f();", 1},
        {"if (r.idSezione == 99) f();", 1},
        {"switch (deciding->IdSezione) { case SezCameraMiscela: break; case 27: break; }", 1},
        {"switch (s->IdSezione) { case SezVentilatore: switch (opt) { case 3: break; } break; }", 0},
        {"switch (s->IdSezione) { case SezVentilatore: { int x = 0; } break; case 9: case 10: break; }", 2},
        {"switch (kind) { case 1: break; case 2: break; }", 0},
        {"void f(const CBaseSect* S) { const int T = S->IdSezione; if (T == 7 && O == 26) g(); }", 1},
        {"void f() { const int t = a ? a->GetTipo() : -1; switch (t) { case 22: break; } }", 1},
        {"void f() { const int n = 3, t = s->IdSezione; if (n == 3 && t != SezPlenum) g(); }", 0},
        {"void f() { { const int T = s->IdSezione; } } void g() { if (T == 7) h(); }", 0},
        {"constexpr int kTipoFiltroAssoluto = 13;", 1},
        {"constexpr int TipoCamera6 = 6, TipoCamera8 = 8;", 1},
        {"inline constexpr int TipoOpzioniPlenum = SezPlenum;", 0},
        {"if (IdSezione == SezPlenumVuoto && P->GetTipo() != SezGiunzione) f();", 0},
        {"if (GetTipoBasamento() == 1 && TipoModulo == 2) f();", 0},
        {"if (Gemella && Gemella->IdSezione != -1) f();", 0},
        {"if (a.IdSezione < b.IdSezione) f();", 0},
        {"// IdSezione == 24\n/* GetTipo() == 28 */ f(\"IdSezione == 7\");", 0},
        {"const auto q = QStringLiteral(R\"(IdSezione == 7)\"); int n = 1'000; if (IdSezione == 5) f();", 1},
        {"filter(QStringLiteral(\"IDSEZIONE = %1\").arg(IdSezione));", 0},
    };
    for (const auto& c : casi) {
        const std::vector<Riscontro> r = numeriDiTipo(QString::fromUtf8(c.codice));
        QStringList visti;
        for (const Riscontro& x : r)
            visti << x.regola;
        EXPECT_EQ(int(r.size()), c.riscontri) << c.codice << "\n  found: " << visti.join("; ").toStdString();
    }
    // The line of a finding.
    const std::vector<Riscontro> r =
        numeriDiTipo(QStringLiteral("int a;\n// x\nbool b =\n  IdSezione == 3;\n"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].riga, 4);
}

TEST(KindIds, TheModelComparesNoBareTypeNumber) {
    const QStringList files = layering::sourceFiles();
    ASSERT_GT(files.size(), 50) << "source tree not found under " << zantest::source(QString()).toStdString();
    for (const QString& file : files) {
        if (!delModello(file) || file == kTabellaTipi) continue;
        for (const Riscontro& r : numeriDiTipo(leggi(file)))
            ADD_FAILURE() << file.toStdString() << ':' << r.riga << ": " << r.regola.toStdString()
                          << " (use the named id of " << kTabellaTipi.toStdString()
                          << " or the traits table)";
    }
}

} // namespace
