/*
 * Computes a formula while reading it, by recursive descent and without building a tree.
 * evaluate() resets the reading state and loads the first token; expression(), term(), power(),
 * signedPrimary() and primary() then call each other from the weakest to the tightest operator,
 * and function() handles the named calls. They share the current token and its position, an abort
 * flag that ends every loop after a syntax error, and a skip counter that silences the branch of
 * an IF not taken. Look-ups go through a row cache to the table sources, and questions about
 * neighbouring sections go to the current section's unit.
 */
#include "airprops/formula/FormulaParser.h"

#include "airprops/formula/FormulaCondition.h"
#include "airprops/formula/FormulaDbTables.h"
#include "platform/db/StoredNumber.h"

#include <atomic>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>

Q_LOGGING_CATEGORY(lcFormula, "zan.formula")

thread_local CFormulaParser theFormulaParser{CFormulaParser::FollowPublishedFiles{}};

namespace {

// The published table files; the number counts publications (0: none yet).
struct PublishedFiles {
    QString prices, machines;
    int productLine = 1;
};
// Guards gPublished. The counter beside it is atomic, so a look-up can see without the lock that
// nothing new was published.
std::mutex gPublishedMutex;
PublishedFiles gPublished;
std::atomic<quint64> gPublication{0};

// Function names in registration order; the index is the function's id.
constexpr const char* kNames[CFormulaParser::kFunctionCount + 1] = {
    "",    "ABS", "SQR",      "LN",      "LOG",        "EXP",           "SIN",         "COS",
    "TAN", "INT", "PRTABLE",  "DBTABLE", "ISBATTERIA", "ISTRATTAMENTO", "ISFILTER",    "ISPLENUM",
    "IF",  "MAX", "TIPOSECT", "TMTABLE", "ISPEZ",      "ISOMEGA",       "ISISPEZIONE", "RANGHIBATT",
};

// The values index kNames and kNameLength: a new function needs its entry at the same place in all
// three, and kFunctionCount raised.
enum Fn {
    ABS = 1,
    SQR,
    LN,
    LOG,
    EXP,
    SIN,
    COS,
    TAN,
    INT,
    PRTABLE,
    DBTABLE,
    ISBATTERIA,
    ISTRATTAMENTO,
    ISFILTER,
    ISPLENUM,
    IF,
    MAX,
    TIPOSECT,
    TMTABLE,
    ISPEZ,
    ISOMEGA,
    ISISPEZIONE,
    RANGHIBATT
};

// Must equal the length of each name in kNames: primary() compares exactly this many characters
// and then steps over them.
constexpr int kNameLength[CFormulaParser::kFunctionCount + 1] = {
    0, 3, 3, 2, 3, 3, 3, 3, 3, 3, 7, 7, 10, 13, 8, 8, 2, 3, 8, 7, 5, 7, 11, 10,
};

// Expressions nest through brackets, function arguments and the right
// operands of < > & |; beyond this depth the formula is refused.
constexpr int kMaxDepth = 200;
// Distinct look-ups kept; the cache starts afresh when it is full.
constexpr int kMaxCachedRows = 4096;
// The error position is a 16-bit value.
constexpr int kMaxPosition = 65535;
// Distinct faults written to the log before the record of them starts afresh.
constexpr int kMaxLogged = 1000;

// Truncation towards 0 into a 32-bit integer, saturating outside its range.
int truncInt(double v) {
    // NaN would pass both range tests below, and converting it to int is undefined.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return int(v);
}

// The range test keeps the answer to numbers an int can hold: 3.0 passes, 2.5, 3e9 and infinity do
// not.
bool isWholeInt(double v) {
    return std::isfinite(v) && v >= -2147483648.0 && v <= 2147483647.0 && v == std::trunc(v);
}

// A section asked by the evaluator may evaluate formulas of its own and set
// itself as the current section; the formula being read keeps its section.
struct KeepSection {
    IFormulaSection*& ref;
    IFormulaSection* const saved;
    explicit KeepSection(IFormulaSection*& r) : ref(r), saved(r) {}
    ~KeepSection() { ref = saved; }
};

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

char16_t upperAscii(char16_t c) {
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// A cell as a number: numbers as they are, text only when it is a whole
// number in C notation. A number beyond any real (a text "1e999", a stored
// infinity) is out of range.
enum class CellNumber { Ok, NotNumber, OutOfRange };
// Writes to out only when the result is Ok, so the caller sets a starting value.
CellNumber cellNumber(const FormulaCell& cell, double* out) {
    switch (cell.kind) {
    case FormulaCell::Integer:
        *out = double(cell.integer);
        return CellNumber::Ok;
    case FormulaCell::Real:
        if (!std::isfinite(cell.real)) return CellNumber::OutOfRange;
        *out = cell.real;
        return CellNumber::Ok;
    case FormulaCell::Text: {
        // The conversion must use up the whole trimmed text: " 12.5 " gives 12.5, while "12,5"
        // stops at the comma and is NotNumber.
        const QByteArray t = cell.text.trimmed().toLatin1();
        double d = 0.0;
        auto r = std::from_chars(t.constData(), t.constData() + t.size(), d);
        // from_chars gives the same error code for a number too small as for one too large, so the
        // second conversion has to confirm an overflow.
        if (r.ec == std::errc::result_out_of_range && r.ptr == t.constData() + t.size() &&
            zan::db::convertStored(QVariant(cell.text), d) == zan::db::ColumnStatus::DataOverflow)
            return CellNumber::OutOfRange;
        if (t.isEmpty() || r.ec != std::errc() || r.ptr != t.constData() + t.size())
            return CellNumber::NotNumber;
        *out = d;
        return CellNumber::Ok;
    }
    case FormulaCell::Null:
        break;
    }
    return CellNumber::NotNumber;
}

QString cellText(const FormulaCell& cell) {
    switch (cell.kind) {
    case FormulaCell::Integer:
        return QString::number(cell.integer);
    case FormulaCell::Real:
        // 15 significant digits give back a decimal such as 0.1 as "0.1", without the binary
        // rounding tail.
        return QString::number(cell.real, 'g', 15);
    case FormulaCell::Text:
        return cell.text;
    case FormulaCell::Null:
        break;
    }
    return QString();
}

// Prices are currency: whole ten-thousandths.
bool toCurrency(double v, double* out) {
    // The limit keeps v * 10000 inside the 64-bit range of llround, whose result would otherwise
    // be unspecified. Example: 12.34567 becomes 123456.7, rounds to 123457 and gives 12.3457.
    if (!std::isfinite(v) || std::fabs(v) > 922337203685477.0) return false;
    *out = double(std::llround(v * 10000.0)) / 10000.0;
    return true;
}

} // namespace

// A parser made this way ignores published files and has just the sources given to
// SetTableSources().
CFormulaParser::CFormulaParser() = default;
CFormulaParser::CFormulaParser(FollowPublishedFiles) : followsPublished_(true) {}
CFormulaParser::~CFormulaParser() = default;

// Opens nothing itself: each following parser notices the higher count at its next table look-up
// and opens the files then, on its own thread.
void PublishFormulaTableFiles(const QString& pricesPath, const QString& machinesPath, int productLine) {
    std::lock_guard<std::mutex> lock(gPublishedMutex);
    gPublished = PublishedFiles{pricesPath, machinesPath, productLine};
    gPublication.fetch_add(1);
}

// Brings the sources up to date with the last publication. The cached rows go too, because the
// same path may now hold other contents.
void CFormulaParser::followPublishedFiles() {
    if (!followsPublished_ || publication_ == gPublication.load()) return;
    PublishedFiles files;
    {
        // Paths and count are taken under one lock, so the count remembered belongs to the paths
        // copied. The files are opened after the lock is released, which keeps other threads from
        // waiting on the disk.
        std::lock_guard<std::mutex> lock(gPublishedMutex);
        files = gPublished;
        publication_ = gPublication.load();
    }
    // An empty path or a file that does not open leaves a null source. As the count is already
    // taken over, the next attempt comes with the next publication.
    auto open = [&](const QString& path) -> std::shared_ptr<IFormulaTableSource> {
        if (path.isEmpty()) return nullptr;
        auto tables = std::make_shared<CFormulaDbTables>();
        return tables->Open(path, files.productLine) ? tables : nullptr;
    };
    prices_ = open(files.prices);
    machines_ = open(files.machines);
    cache_.clear();
}

const char* CFormulaParser::FunctionName(int index) {
    // Index 0 is the unused entry, so it gives an empty name just like an index out of range.
    return (index >= 0 && index <= kFunctionCount) ? kNames[index] : "";
}

void CFormulaParser::SetTableSources(std::shared_ptr<IFormulaTableSource> prices,
                                     std::shared_ptr<IFormulaTableSource> machines) {
    prices_ = std::move(prices);
    machines_ = std::move(machines);
    cache_.clear();
    // Counts the present publication as seen, so a following parser keeps the sources given here
    // until files are published again.
    publication_ = gPublication.load();
}

void CFormulaParser::ClearTableCache() {
    cache_.clear();
}

double CFormulaParser::Calculation(QStringView formula) {
    quint16 position = 0;
    QString text;
    return Calculation(formula, position, text);
}

double CFormulaParser::Calculation(QStringView formula, quint16& errorPosition, QString& errorText) {
    if (active_ == 0) return evaluate(formula, errorPosition, errorText);
    // A section asked during an evaluation (a variable, a component time) may
    // evaluate a formula of its own: the reading in progress is put aside and
    // taken up again afterwards.
    struct Saved {
        // Filled by position below, so members and initialisers must keep the same order. A new
        // member of the reading state has to be saved here and restored after the inner
        // evaluation.
        const QChar* s;
        int n, pos, depth, skip, abortPos;
        char16_t tok;
        bool abort;
        QStringView formula;
        QString note;
        std::vector<FormulaDiagnostic> diagnostics;
    } saved{s_,
            n_,
            pos_,
            depth_,
            skip_,
            abortPos_,
            tok_,
            abort_,
            formula_,
            std::move(errorNote_),
            std::move(diagnostics_)};
    // Both were moved from and have no specified contents, so they are set to empty before the
    // inner evaluation.
    errorNote_ = QString();
    diagnostics_ = {};
    const double v = evaluate(formula, errorPosition, errorText);
    s_ = saved.s;
    n_ = saved.n;
    pos_ = saved.pos;
    depth_ = saved.depth;
    skip_ = saved.skip;
    abortPos_ = saved.abortPos;
    tok_ = saved.tok;
    abort_ = saved.abort;
    formula_ = saved.formula;
    errorNote_ = std::move(saved.note);
    diagnostics_ = std::move(saved.diagnostics);
    return v;
}

// Gives the value and reports in one of three ways. A full reading has position 0 and a text that
// holds just arithmetic notes, if any. A syntax error has its 1-based position in the trimmed
// formula, so leading blanks do not count. An exception gives the value 0 and position 0 with a
// text. Because exceptions end here, Calculation() can restore an outer reading without a guard.
double CFormulaParser::evaluate(QStringView formula, quint16& errorPosition, QString& errorText) {
    // Counts the evaluations in progress; the destructor takes the count back on every way out, so
    // Calculation() can tell a nested call from a first one.
    struct Active {
        int& n;
        explicit Active(int& c) : n(c) { ++n; }
        ~Active() { --n; }
    } active(active_);
    if (!errorNote_.isEmpty()) errorNote_.clear();
    diagnostics_.clear();
    abort_ = false;
    abortPos_ = 0;
    depth_ = 0;
    skip_ = 0;

    const QStringView text = formula.trimmed();
    formula_ = text;
    s_ = text.data();
    n_ = int(std::min<qsizetype>(text.size(), INT_MAX / 2));
    pos_ = 0;

    double value = 0.0;
    QString failure;
    try {
        stepOn();
        value = expression();
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
        if (failure.isEmpty()) failure = QStringLiteral("unknown error");
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    if (!failure.isEmpty()) {
        errorText = QStringLiteral("Error in Calculation() weil ") + failure.left(255);
        errorPosition = 0;
        lastErrorPosition_ = 0;
        lastErrorText_ = errorText;
        diagnostics_.push_back({0, errorText});
        logDiagnostics();
        formula_ = QStringView();
        return 0.0;
    }

    // expression() stops at a token it cannot use, so text left over is an error even without an
    // abort. Example: "2+3)" computes 5 and stops at the bracket, which gives position 4; the 5 is
    // still returned.
    if (!abort_ && atEnd()) {
        errorPosition = 0;
        errorText = errorNote_;
    } else {
        int at = abort_ ? abortPos_ : pos_;
        if (!abort_) {
            const char* what = QChar(tok_).isLetter() ? "unknown name"
                               : tok_ == u')'         ? "')' without '('"
                                                      : "unexpected character";
            diagnostics_.push_back({at, QString::fromLatin1(what)});
        }
        at = std::min(at, kMaxPosition);
        errorPosition = quint16(at);
        errorText = QStringLiteral("Error an Position %1 gefunden").arg(at) + errorNote_ + u'!';
    }
    lastErrorPosition_ = errorPosition;
    lastErrorText_ = errorText;

    if (!diagnostics_.empty()) logDiagnostics();
    // The view points into the caller's text, which need not outlive this call. It is dropped only
    // after logging, which still reads it.
    formula_ = QStringView();
    return value;
}

void CFormulaParser::logDiagnostics() {
    if (!lcFormula().isWarningEnabled()) return;
    // A failing rule is evaluated again for every unit priced: each formula
    // and fault is written once.
    if (logged_.size() >= kMaxLogged) logged_.clear();
    for (const FormulaDiagnostic& d : diagnostics_) {
        // The unit separator 0x1f keeps the three parts apart, so the digits of a position cannot
        // run together with the formula or the message.
        const QString key = formula_ + QChar(0x1f) + QString::number(d.position) + QChar(0x1f) + d.message;
        if (logged_.contains(key)) continue;
        logged_.insert(key);
        qCWarning(lcFormula).noquote()
            << "formula" << formula_.toString() << "position" << d.position << ":" << d.message;
    }
}

// Takes a 0-based index and makes the character there the current token; afterwards pos_ is its
// 1-based position again.
void CFormulaParser::jumpTo(int index0) {
    pos_ = index0;
    stepOn();
}

// The first syntax error wins: later ones, which mostly follow from it, change neither position
// nor message. It counts inside a skipped IF branch too, unlike the notes. Returns false so that
// expect() can pass it on.
bool CFormulaParser::syntaxError(int position, const char* what) {
    if (!abort_) {
        abort_ = true;
        abortPos_ = position;
        diagnostics_.push_back({position, QString::fromLatin1(what)});
    }
    return false;
}

double CFormulaParser::failSyntax(int position, const char* what) {
    syntaxError(position, what);
    return 0.0;
}

// Adds to the diagnostics alone; the error text and position given to the caller stay as they are.
void CFormulaParser::note(int position, const QString& message) {
    if (skip_ == 0) diagnostics_.push_back({position, message});
}

// Also extends the error text, but leaves the position at 0 because the reading goes on. Example:
// "1/0" gives 1 with the text " (Division durch Null)".
void CFormulaParser::arithmeticNote(int position, const char* germanNote, const char* message) {
    if (skip_ != 0) return;
    errorNote_ += QLatin1String(germanNote);
    diagnostics_.push_back({position, QString::fromLatin1(message)});
}

// Steps over the token c or records a syntax error. The end test is needed besides the comparison,
// because the end is not told by tok_ alone.
bool CFormulaParser::expect(char16_t c, const char* what) {
    if (abort_) return false;
    if (tok_ == c && !atEnd()) {
        stepOn();
        return true;
    }
    return syntaxError(pos_, QChar(tok_).isLetter() && !atEnd() ? "unknown name" : what);
}

// Sums and, on the same level, < > & and |. Their right operand is a whole expression, so they
// group to the right: "7-2<6" compares 5 with 6 and gives 1, while "1<2&0" reads as 1<(2&0) and
// gives 0.
double CFormulaParser::expression() {
    if (++depth_ > kMaxDepth) {
        syntaxError(pos_, "formula nested too deeply");
        // Taken back on this path as well, so that each call leaves the depth as it found it.
        --depth_;
        return 0.0;
    }
    double v = term();
    while (!abort_ && !atEnd()) {
        const char16_t op = tok_;
        if (op == u'+') {
            stepOn();
            v += term();
        } else if (op == u'-') {
            stepOn();
            v -= term();
        } else if (op == u'<' || op == u'>' || op == u'&' || op == u'|') {
            stepOn();
            // Read before the operator is applied, even when the left side already decides & or |,
            // since the text has to be consumed. & gives 0 or 1, but | hands on a left value other
            // than 0: "5|0" is 5 and "0|5" is 1.
            const double r = expression();
            if (op == u'<')
                v = v < r ? 1.0 : 0.0;
            else if (op == u'>')
                v = v > r ? 1.0 : 0.0;
            else if (op == u'&')
                v = v == 0.0 ? 0.0 : (r != 0.0 ? 1.0 : 0.0);
            else
                v = v != 0.0 ? v : (r != 0.0 ? 1.0 : 0.0);
        } else {
            break;
        }
    }
    --depth_;
    return v;
}

// = and # (not equal) rank with * and /, so they bind tighter than + and -. Example: "2*3=6" gives
// 1, but "1+2=3" is 1+(2=3) and also gives 1, by adding 0. Comparisons are exact, without a
// tolerance.
double CFormulaParser::term() {
    double v = power();
    while (!abort_ && !atEnd()) {
        const char16_t op = tok_;
        const int at = pos_;
        if (op == u'*') {
            stepOn();
            v *= power();
        } else if (op == u'/') {
            stepOn();
            // The divisor is read before it is tested, so the reading continues behind it; on 0
            // the dividend stays as the result.
            const double d = power();
            if (d == 0.0)
                arithmeticNote(at, " (Division durch Null)", "division by zero");
            else
                v /= d;
        } else if (op == u'#') {
            stepOn();
            v = v != power() ? 1.0 : 0.0;
        } else if (op == u'=') {
            stepOn();
            v = v == power() ? 1.0 : 0.0;
        } else {
            break;
        }
    }
    return v;
}

// Repeated powers group to the left: "2^3^2" is 8^2, so 64.
double CFormulaParser::power() {
    double v = signedPrimary();
    while (!abort_ && !atEnd() && tok_ == u'^') {
        const int at = pos_;
        stepOn();
        const double e = signedPrimary();
        // A base of 0 or less takes only whole exponents beyond 1 in size: "(-2)^3" is -8. For
        // other exponents the base stays as the result and a note is added.
        if (v > 0.0 || (isWholeInt(e) && std::fabs(e) > 1.0))
            v = std::pow(v, e);
        else
            arithmeticNote(at, " (keine Wurzel aus neg. Zahl)", "power of a base of 0 or less refused");
    }
    return v;
}

// The sign belongs to the operand, before any power: "-2^2" is (-2)^2, so 4. Only one sign is
// read, and there is no leading plus.
double CFormulaParser::signedPrimary() {
    if (!atEnd() && tok_ == u'-') {
        stepOn();
        return -primary();
    }
    return primary();
}

double CFormulaParser::primary() {
    // A missing operand at the end counts as 0 without an error, so an empty formula gives 0.
    if (abort_ || atEnd()) return 0.0;
    if (isDigit(tok_) || tok_ == u'.') return number();
    if (tok_ == u'(') {
        // Kept so that a missing ")" is reported where the bracket opened. At the end of the text
        // this is just a note: "(1+2" still gives 3.
        const int open = pos_;
        stepOn();
        const double v = expression();
        if (!abort_ && !atEnd() && tok_ == u')')
            stepOn();
        else if (!abort_ && atEnd())
            note(open, QStringLiteral("'(' without ')'"));
        return v;
    }
    // Function names: the first whose letters begin the text here, without case.
    const int at = pos_ - 1;
    // Comparing the first letter beforehand saves the full comparison for most names.
    const char16_t first = upperAscii(tok_);
    for (int f = 1; f <= kFunctionCount; ++f) {
        const char* name = kNames[f];
        if (char16_t(name[0]) != first) continue;
        const int len = kNameLength[f];
        // Keeps the comparison below from reading past the end of the text.
        if (at + len > n_) continue;
        int k = 1;
        while (k < len && upperAscii(s_[at + k].unicode()) == char16_t(name[k]))
            ++k;
        if (k == len) {
            const int namePos = pos_;
            // Moves to the last letter of the name, so that stepOn() loads the token after it. No
            // boundary is required behind a name: "SQR4" is SQR of 4.
            pos_ += len - 1;
            stepOn();
            return function(f, namePos);
        }
    }
    // No name matches: the token stays and ends every enclosing rule.
    return 0.0;
}

// Reads in two passes: the first steps over all digits and points, the second takes the value from
// the raw text. "1.5.2" is passed over as a whole but gives 1.5.
double CFormulaParser::number() {
    const int start = pos_ - 1;
    while (!atEnd() && (isDigit(tok_) || tok_ == u'.'))
        stepOn();
    // The reading stops at the first character that cannot continue a number
    // (a blank, a second point).
    const int end = std::min(pos_ - 1, n_);
    int stop = start;
    bool point = false;
    int digits = 0;
    int fraction = 0;
    std::uint64_t mantissa = 0;
    for (; stop < end; ++stop) {
        const char16_t c = s_[stop].unicode();
        if (isDigit(c)) {
            // 19 digits are the most that surely fit into 64 bits. Further ones are just counted,
            // and the count then sends the text to the full conversion.
            if (digits < 19) mantissa = mantissa * 10 + std::uint64_t(c - u'0');
            ++digits;
            if (point) ++fraction;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // Up to 15 digits the quotient of two exact doubles is the correctly
    // rounded reading; longer texts go through the full conversion.
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Example: "12.50" has mantissa 1250 and 2 fraction digits, so 1250 / 100 = 12.5.
    if (digits <= 15 && fraction <= 22) return double(mantissa) / kPow10[fraction];
    std::string text;
    text.reserve(std::size_t(stop - start));
    for (int i = start; i < stop; ++i)
        text.push_back(char(s_[i].unicode()));
    double v = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
    return v;
}

// Runs function f, with the token already behind its name; at is the 1-based position of the name,
// used in notes. A call with brackets takes two levels of depth, one here and one in expression().
double CFormulaParser::function(int f, int at) {
    if (++depth_ > kMaxDepth) {
        syntaxError(pos_, "formula nested too deeply");
        --depth_;
        return 0.0;
    }
    double r = 0.0;
    switch (f) {
    case PRTABLE:
    case DBTABLE:
        r = tableLookup(f == PRTABLE, at);
        break;
    case TMTABLE:
        r = tmTable(at);
        break;
    case IF:
        r = ifCall();
        break;
    case MAX:
        r = maxCall();
        break;
    default: {
        // These functions take one operand without a sign, so a negative argument needs brackets:
        // "ABS(-3)" is 3, but "ABS-3" is ABS of nothing minus 3, so -3.
        const double v = primary();
        switch (f) {
        case ABS:
            r = std::fabs(v);
            break;
        case SQR:
            // Here and in the cases below, an argument refused by the test comes back unchanged
            // and without a note: SQR(-4) is -4, EXP(42) is 42.
            r = v >= 0.0 ? std::sqrt(v) : v;
            break;
        case LN:
            r = v >= 0.0 ? std::log(v) : v;
            break;
        case LOG:
            r = v >= 0.0 ? std::log10(v) : v;
            break;
        case EXP:
            r = v <= 41.0 ? std::exp(v) : v;
            break;
        case SIN:
            r = std::sin(v);
            break;
        case COS:
            r = std::cos(v);
            break;
        case TAN:
            r = std::cos(v) != 0.0 ? std::tan(v) : v;
            break;
        case INT:
            r = double(truncInt(v));
            break;
        default:
            // Sections are not asked in a skipped branch or after a syntax error, as the answer
            // would be thrown away and asking may start further evaluations.
            r = (skip_ || abort_) ? 0.0 : predicate(f, v, at);
            break;
        }
    }
    }
    --depth_;
    return r;
}

// Answers questions about the sections around the current one. In general the size of v chooses
// the neighbour and its sign whether the answer is negated, but the cases differ in detail, above
// all at 0. With no section or no unit the neighbours are null and each case gives its own
// default.
double CFormulaParser::predicate(int f, double v, int position) {
    static const QString kRanghi = QStringLiteral("NRANGHI");
    KeepSection keep(section_);
    IFormulaSection* s0 = section_;
    IFormulaOffer* offer = s0 ? s0->FormulaOfferta() : nullptr;
    if (!s0) note(position, QStringLiteral("no current section for %1").arg(QLatin1String(kNames[f])));
    const int p = s0 ? s0->GetPosizione() : 0;
    const bool reversed = s0 && s0->FormulaFlussoInverso();
    const double a = std::fabs(v);
    // Null without a unit, so a section found through next or prev also proves that offer may be
    // used.
    auto next = [&](int n) { return offer ? offer->FormulaSezioneSuccessiva(p, n) : nullptr; };
    auto prev = [&](int n) { return offer ? offer->FormulaSezionePrecedente(p, n) : nullptr; };
    auto flag = [](bool b) { return b ? 1.0 : 0.0; };

    switch (f) {
    case ISBATTERIA: {
        // 1 and -1 mean the following section, any other value the one before. ISBATTERIA(-1) is 1
        // when the following section is no battery or does not exist.
        IFormulaSection* s = a == 1.0 ? next(1) : prev(1);
        const bool r = s && offer->FormulaIsBatteria(s);
        return v > 0.0 ? flag(r) : flag(!r);
    }
    case ISTRATTAMENTO: {
        IFormulaSection* s = a == 1.0 ? next(1) : prev(1);
        const bool r = s && offer->FormulaIsBatteriaOUmidificatore(s);
        // Only a negative v negates here, so 0 asks plainly for the section before; ISBATTERIA and
        // ISPLENUM negate at 0 as well.
        return v < 0.0 ? flag(!r) : flag(r);
    }
    case ISFILTER: {
        IFormulaSection* s = a == 1.0 ? next(1) : prev(1);
        const bool r = s && offer->FormulaIsFiltro(s);
        return v < 0.0 ? flag(!r) : flag(r);
    }
    case ISPLENUM: {
        // With reversed flow the sides change places: ISPLENUM(1) then looks at the section
        // before, ISPLENUM(2) at the one after.
        IFormulaSection* s = reversed != (a == 1.0) ? next(1) : prev(1);
        const bool r = s && offer->FormulaIsPlenum(s);
        return v > 0.0 ? flag(r) : flag(!r);
    }
    case ISISPEZIONE: {
        IFormulaSection* s = nullptr;
        if (a == 1.0)
            s = reversed ? prev(1) : next(1);
        else if (a == 2.0)
            s = reversed ? next(1) : prev(1);
        // No neighbour, or a size other than 1 or 2, gives 0 even for a negative v, so the negated
        // question is not true by default.
        if (!s) return 0.0;
        const bool r = s->IsPortaRichiesta(true);
        return v < 0.0 ? flag(!r) : flag(r);
    }
    case ISPEZ: {
        // A positive v counts sections ahead, 0 is the current section, and any negative v means
        // the one directly before. -1 tells a missing section from one without a door.
        IFormulaSection* s = v > 0.0 ? next(truncInt(v)) : v == 0.0 ? s0 : prev(1);
        return s ? flag(s->HasPorta()) : -1.0;
    }
    case TIPOSECT: {
        IFormulaSection* s = v > 0.0 ? next(truncInt(v)) : prev(1);
        return s ? double(s->FormulaIdSezione()) : -1.0;
    }
    case ISOMEGA: {
        const bool following = a == 1.0;
        IFormulaSection* s = following ? next(1) : prev(1);
        // Without that neighbour there is no division to report.
        const int r = s ? s->HasDivisionePannelli(following ? 1 : 2) : 0;
        // Positive asks whether there is a division, negative whether there is none, and 0 hands
        // on the number for the section before.
        if (v > 0.0) return double(std::min(1, r));
        if (v < 0.0) return flag(r == 0);
        return double(r);
    }
    case RANGHIBATT: {
        IFormulaSection* s = nullptr;
        if (v == 0.0)
            s = offer ? offer->FormulaSezione(p) : nullptr;
        else if (v > 0.0)
            s = next(truncInt(v));
        else
            s = prev(truncInt(a));
        return (s && offer->FormulaIsBatteria(s)) ? s->GetVariabile(kRanghi) : 0.0;
    }
    default:
        return 0.0;
    }
}

// Reads IF(condition;then;else). Both branches must be correct in syntax, because both are read.
// Example: IF(0;1/0;5) gives 5 without a note on the division.
double CFormulaParser::ifCall() {
    if (!expect(u'(', "'(' expected")) return 0.0;
    const double condition = expression();
    if (!expect(u';', "';' expected")) return 0.0;
    double r = 0.0;
    // Only the branch taken is evaluated; the other is read with its look-ups
    // and notes switched off.
    if (condition != 0.0) {
        r = expression();
        if (!expect(u';', "';' expected")) return 0.0;
        // A counter rather than a flag, so that an IF inside a skipped branch does not switch the
        // look-ups on again when it ends.
        ++skip_;
        expression();
        --skip_;
    } else {
        ++skip_;
        expression();
        --skip_;
        if (!expect(u';', "';' expected")) return 0.0;
        r = expression();
    }
    if (!expect(u')', "')' expected")) return 0.0;
    return r;
}

double CFormulaParser::maxCall() {
    if (!expect(u'(', "'(' expected")) return 0.0;
    const double first = expression();
    if (!expect(u';', "';' expected")) return 0.0;
    const double second = expression();
    if (!expect(u')', "')' expected")) return 0.0;
    // Takes exactly two arguments; a maximum of three is written MAX(a;MAX(b;c)).
    return first > second ? first : second;
}

// A call whose first argument is a name (a table or a code): the index of
// the ";" that ends it, or -1 after a syntax error ("(" or ";" missing).
int CFormulaParser::firstArgumentEnd() {
    // The name is taken from the raw text, not token by token, since its letters could otherwise
    // be read as a function name.
    if (atEnd() || tok_ != u'(') {
        syntaxError(pos_, "'(' expected");
        return -1;
    }
    int semi = pos_;
    while (semi < n_ && s_[semi] != u';')
        ++semi;
    if (semi >= n_) {
        // The position one past the last character, as the ";" is missing at the end.
        syntaxError(n_ + 1, "';' expected");
        return -1;
    }
    return semi;
}

double CFormulaParser::tmTable(int position) {
    const int begin = pos_; // 0-based index of the character after "("
    const int semi = firstArgumentEnd();
    if (semi < 0) return 0.0;
    const QStringView code = QStringView(s_ + begin, semi - begin).trimmed();
    jumpTo(semi + 1);
    const double value = expression();
    if (!expect(u';', "';' expected")) return 0.0;
    const double costCentre = expression();
    if (!expect(u')', "')' expected")) return 0.0;
    // Tested only after all arguments are read, so that a skipped call is still passed over
    // completely and its syntax checked.
    if (skip_) return 0.0;
    if (!section_) {
        note(position, QStringLiteral("no current section for TMTABLE"));
        return 0.0;
    }
    // Placed after the arguments, so the section kept is the one current when the unit is asked.
    KeepSection keep(section_);
    IFormulaOffer* offer = section_->FormulaOfferta();
    if (!offer) {
        note(position, QStringLiteral("the current section has no unit for TMTABLE"));
        return 0.0;
    }
    const double minutes = offer->FormulaTempoComponenteCC(code.toString(), value, truncInt(costCentre));
    if (!std::isfinite(minutes)) {
        note(position, QStringLiteral("TMTABLE: the minutes of %1 are out of range").arg(code));
        // -999 marks a failed result, apart from the 0 given when there is no section or unit to
        // ask.
        return -999.0;
    }
    return minutes;
}

// Reads PRTABLE(table;condition;column;text column) or DBTABLE(table;condition;column), with
// columns counted from 1. A missing source, table or column, a refused condition or a value out of
// range gives -999; no matching row gives 0. All arguments are evaluated before the look-up,
// because row points into the cache and a nested evaluation could clear it.
double CFormulaParser::tableLookup(bool prices, int position) {
    const int begin = pos_; // 0-based index of the character after "("
    const int semi = firstArgumentEnd();
    if (semi < 0) return 0.0;
    // The condition runs to the next ";" outside quoted texts.
    int end = semi + 1;
    char16_t quote = 0;
    for (; end < n_; ++end) {
        const char16_t c = s_[end].unicode();
        if (quote) {
            // A doubled quote closes the text and opens it again at once, so 'A'';B' keeps its ";"
            // inside the condition.
            if (c == quote) quote = 0;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            break;
        }
    }
    if (end >= n_) return failSyntax(n_ + 1, "';' expected");
    const QStringView table = QStringView(s_ + begin, semi - begin).trimmed();
    const QStringView condition = QStringView(s_ + semi + 1, end - semi - 1).trimmed();
    jumpTo(end + 1);
    const int valueColumn = truncInt(expression());
    int textColumn = 0;
    if (prices) {
        if (!expect(u';', "';' expected")) return 0.0;
        textColumn = truncInt(expression());
    }
    if (!expect(u')', "')' expected")) return 0.0;
    if (skip_) return 0.0;

    const char* fn = prices ? "PRTABLE" : "DBTABLE";
    // Cleared before anything can fail, so a failed PRTABLE does not leave the text of an earlier
    // one.
    if (prices) tableText_.clear();
    followPublishedFiles();
    IFormulaTableSource* source = prices ? prices_.get() : machines_.get();
    if (!source) {
        note(position, QStringLiteral("%1: no database").arg(QLatin1String(fn)));
        return -999.0;
    }
    const FormulaRow* row = nullptr;
    bool found = false;
    if (!lookupRow(*source, table.toString(), condition, position, &row, &found)) return -999.0;
    if (!found) {
        note(position, QStringLiteral("%1: no row in %2 where %3").arg(QLatin1String(fn), table, condition));
        return 0.0;
    }
    // The column number comes from a formula and is checked before use; column 1 is the first cell
    // of the row.
    if (valueColumn < 1 || valueColumn > int(row->size())) {
        note(position,
             QStringLiteral("%1: no column %2 in %3").arg(QLatin1String(fn)).arg(valueColumn).arg(table));
        return -999.0;
    }
    double v = 0.0;
    const FormulaCell& cell = (*row)[std::size_t(valueColumn - 1)];
    const CellNumber number = cellNumber(cell, &v);
    if (number == CellNumber::OutOfRange || (number == CellNumber::Ok && prices && !toCurrency(v, &v))) {
        // A stored number beyond the range of the value (or of a price) is
        // the failure value, never a number near it.
        note(position, QStringLiteral("%1: the value %2 in column %3 of %4 is out of range")
                           .arg(QLatin1String(fn), cellText(cell))
                           .arg(valueColumn)
                           .arg(table));
        return -999.0;
    }
    if (number != CellNumber::Ok) {
        note(position, QStringLiteral("%1: column %2 of %3 is not a number")
                           .arg(QLatin1String(fn))
                           .arg(valueColumn)
                           .arg(table));
        // Not a failure: the value counts as 0 and PRTABLE still delivers the text column below.
        v = 0.0;
    }
    if (prices) {
        if (textColumn >= 1 && textColumn <= int(row->size()))
            tableText_ = cellText((*row)[std::size_t(textColumn - 1)]);
        else
            note(position, QStringLiteral("PRTABLE: no text column %1 in %2").arg(textColumn).arg(table));
    }
    return v;
}

// Finds the first row for a condition, from the cache or the database. False means a fault, which
// is noted and not cached, so the next call tries again. "No row" is a valid answer and is cached
// with found false. The pointer given back holds until the cache is next changed.
bool CFormulaParser::lookupRow(IFormulaTableSource& source, const QString& table, QStringView condition,
                               int position, const FormulaRow** row, bool* found) {
    // Uses table and condition as written, so another spelling of the same look-up gets its own
    // entry but the same answer.
    const QString key = source.CacheKey() + QChar(0x1f) + table + QChar(0x1f) + condition;
    auto it = cache_.constFind(key);
    if (it != cache_.constEnd()) {
        *row = &it->row;
        *found = it->found;
        return true;
    }
    const QString canonical = source.FindTable(table);
    if (canonical.isEmpty()) {
        note(position, QStringLiteral("no table %1 in the database").arg(table));
        return false;
    }
    FormulaWhere where;
    QString error;
    int offset = 0;
    if (!ParseFormulaCondition(condition, source.Columns(canonical), &where, &error, &offset)) {
        note(position, QStringLiteral("condition refused at offset %1: %2").arg(offset).arg(error));
        return false;
    }
    // The table name is the database's own spelling, quoted, and values are bound separately.
    // There is no ORDER BY, so among several matches the database decides which row comes first.
    const QString sql = QStringLiteral("SELECT * FROM ") + QuoteSqlIdentifier(canonical) +
                        QStringLiteral(" WHERE ") + where.sql + QStringLiteral(" LIMIT 1");
    std::vector<FormulaRow> rows;
    if (!source.Select(sql, where.binds, 1, &rows, &error)) {
        note(position, QStringLiteral("look-up failed: %1").arg(error));
        return false;
    }
    // Emptied before the insertion, so the entry that row will point to survives.
    if (cache_.size() >= kMaxCachedRows) cache_.clear();
    CachedRow entry;
    entry.found = !rows.empty();
    if (entry.found) entry.row = std::move(rows.front());
    auto ins = cache_.insert(key, std::move(entry));
    *row = &ins->row;
    *found = ins->found;
    return true;
}
