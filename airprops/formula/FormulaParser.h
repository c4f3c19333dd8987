#pragma once
// The formula evaluator of the construction, price and labour-time rules.
//
// A formula reaches it with its variables already replaced by numbers. The
// language: + - * / ^, comparisons < > = # (differs), logic & |, brackets,
// the functions ABS SQR LN LOG EXP SIN COS TAN INT, the look-ups PRTABLE
// (prices database), DBTABLE (machines database) and TMTABLE (component
// times), the composites IF and MAX, and predicates about the neighbours of
// the current section (ISBATTERIA, TIPOSECT, ...).
//
// Precedence and grouping are the language's own: < > & | take everything to
// their right as their right operand; * / # = bind tighter than + -; ^ groups
// from the left; a leading minus binds tighter than ^ (-2^2 is 4). Function
// names match as a prefix of the text without case (ISPEZIONE( is ISPEZ
// followed by IONE().
//
// Failures keep the language's values (7/0 is 7, an unknown name is 0, a
// look-up that cannot run is -999) and are recorded: the error position and
// text of the last evaluation, and a list of diagnostics with their
// positions, which are also written to the log category "zan.formula".
//
// An evaluator serves one thread: its evaluation state, look-up cache and
// table sources are its own. The program's evaluator, theFormulaParser, is
// one instance per thread (see below).
#include "airprops/formula/FormulaSection.h"
#include "airprops/formula/FormulaTables.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcFormula)

struct FormulaDiagnostic {
    int position = 0; // 1-based position in the trimmed formula; 0 = the formula as a whole
    QString message;
};

class CFormulaParser {
public:
    // An evaluator that reads only the sources given to SetTableSources.
    CFormulaParser();
    // An evaluator that also follows the published table files (see
    // PublishFormulaTableFiles): theFormulaParser of every thread.
    struct FollowPublishedFiles {};
    explicit CFormulaParser(FollowPublishedFiles);
    virtual ~CFormulaParser();
    CFormulaParser(const CFormulaParser&) = delete;
    CFormulaParser& operator=(const CFormulaParser&) = delete;

    // Evaluates a formula. errorPosition is 0 when the whole text was read,
    // else the 1-based position where reading stopped; errorText is the
    // arithmetic notes, or "Error an Position %d gefunden<notes>!".
    double Calculation(QStringView formula, quint16& errorPosition, QString& errorText);
    // The same without outputs; the error stays readable below.
    double Calculation(QStringView formula);

    // The section whose formula is evaluated (not owned). The predicates and
    // TMTABLE read it; callers set it before evaluating.
    void SetSection(IFormulaSection* section) { section_ = section; }
    IFormulaSection* GetSection() const { return section_; }

    // The text column read by the last PRTABLE (empty when none was read).
    const QString& GetTableText() const { return tableText_; }

    // Read-only sources for PRTABLE (prices) and DBTABLE (machines) of the
    // current product line. Changing a source drops the cached look-ups. An
    // evaluator that follows the published files keeps these until the
    // files are published again.
    void SetTableSources(std::shared_ptr<IFormulaTableSource> prices,
                         std::shared_ptr<IFormulaTableSource> machines);
    void ClearTableCache();

    // Outcome of the last evaluation.
    quint16 LastErrorPosition() const { return lastErrorPosition_; }
    const QString& LastErrorText() const { return lastErrorText_; }
    // True when the last evaluation recorded anything (syntax, arithmetic,
    // look-up or missing-neighbour notes).
    bool HasDiagnostics() const { return !diagnostics_.empty(); }
    const std::vector<FormulaDiagnostic>& Diagnostics() const { return diagnostics_; }

    // The function names, in registration order (entry 0 is empty).
    static constexpr int kFunctionCount = 23;
    static const char* FunctionName(int index);

private:
    struct CachedRow {
        bool found = false;
        FormulaRow row;
    };

    double evaluate(QStringView formula, quint16& errorPosition, QString& errorText);
    void logDiagnostics();

    // Reading.
    // Moves to the next token, over blanks (no other character is skipped).
    void stepOn() {
        ++pos_;
        while (pos_ <= n_ && s_[pos_ - 1] == u' ')
            ++pos_;
        tok_ = pos_ <= n_ ? s_[pos_ - 1].unicode() : char16_t(0);
    }
    void jumpTo(int index0);
    bool atEnd() const { return pos_ > n_; }
    bool syntaxError(int position, const char* what);
    double failSyntax(int position, const char* what); // a syntax error; the call's value is 0
    void note(int position, const QString& message);
    void arithmeticNote(int position, const char* germanNote, const char* message);

    double expression();
    double term();
    double power();
    double signedPrimary();
    double primary();
    double number();
    double function(int index, int namePosition);
    bool expect(char16_t c, const char* what);

    double predicate(int index, double v, int position);
    double tableLookup(bool prices, int position);
    double tmTable(int position);
    int firstArgumentEnd();
    double ifCall();
    double maxCall();

    // Opens the published files, once per publication, when this evaluator
    // follows them.
    void followPublishedFiles();

    bool lookupRow(IFormulaTableSource& source, const QString& table, QStringView condition, int position,
                   const FormulaRow** row, bool* found);

    // The text being read (trimmed) and the current token.
    const QChar* s_ = nullptr;
    int n_ = 0;
    int pos_ = 0; // 1-based position of the current token
    char16_t tok_ = 0;
    int depth_ = 0;
    int skip_ = 0; // > 0 while reading a branch that is not taken
    bool abort_ = false;
    int abortPos_ = 0;

    QString errorNote_;
    std::vector<FormulaDiagnostic> diagnostics_;
    quint16 lastErrorPosition_ = 0;
    QString lastErrorText_;
    QStringView formula_;

    IFormulaSection* section_ = nullptr;
    QString tableText_;
    std::shared_ptr<IFormulaTableSource> prices_;
    std::shared_ptr<IFormulaTableSource> machines_;
    QHash<QString, CachedRow> cache_;
    int active_ = 0; // evaluations in progress on this object
    QSet<QString> logged_;
    bool followsPublished_ = false;
    quint64 publication_ = 0; // the publication the sources belong to
};

// The databases that PRTABLE and DBTABLE read, for the evaluators of every
// thread: published by whoever loads the catalogue (before any job starts).
// An evaluator that follows them opens both files read-only, with
// connections of its own, at its first look-up after each publication; a
// file that cannot be opened leaves that look-up without a database
// (-999). An empty path publishes no database.
void PublishFormulaTableFiles(const QString& pricesPath, const QString& machinesPath, int productLine);

// The program's evaluator: one instance per thread, made on the thread's
// first use and gone with the thread. Its sources are the published files,
// unless SetTableSources gave it others since the last publication.
extern thread_local CFormulaParser theFormulaParser;
