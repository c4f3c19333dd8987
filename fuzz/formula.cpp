// Formula text: the evaluator with the demo machines and prices catalogue
// behind PRTABLE and DBTABLE, and a small unit of five sections behind the
// neighbour predicates and TMTABLE. Each formula is evaluated twice (the
// second time from the look-up cache) and must give the same value. The
// component time of a TMTABLE code is the value of the code read as a
// formula, so that evaluations nest as they do when a section's variable
// has a formula of its own.
#include "airprops/formula/FormulaDbTables.h"
#include "airprops/formula/FormulaParser.h"
#include "fuzz/FuzzSupport.h"

#include <QDir>
#include <cmath>
#include <memory>
#include <vector>

namespace {

class Offer;

class Section : public IFormulaSection {
public:
    Section(Offer* offer, int id, int position) : offer_(offer), id_(id), position_(position) {}
    IFormulaOffer* FormulaOfferta() override;
    int FormulaIdSezione() override { return id_; }
    bool FormulaFlussoInverso() override { return false; }
    int FormulaValoreAccessorio(int option) override { return option == 26 ? 63 : -1; }
    int GetPosizione() override { return position_; }
    bool HasPorta() override { return id_ == 8; }
    bool IsPortaRichiesta(bool flag) override { return flag; }
    int HasDivisionePannelli(int side) override { return side == 1 ? 1 : 0; }
    double GetVariabile(const QString& name) override { return double(name.size()); }

private:
    Offer* offer_;
    int id_, position_;
};

class Offer : public IFormulaOffer {
public:
    Offer() {
        const int ids[] = {8, 1, 9, 6, 25, 17, 99};
        for (int i = 0; i < int(std::size(ids)); ++i)
            sections_.push_back(std::make_unique<Section>(this, ids[i], i + 1));
    }
    IFormulaSection* FormulaSezioneSuccessiva(int p, int n) override { return at(qint64(p) - 1 + n); }
    IFormulaSection* FormulaSezionePrecedente(int p, int n) override { return at(qint64(p) - 1 - n); }
    IFormulaSection* FormulaSezione(int index) override { return at(index); }
    double FormulaTempoComponenteCC(const QString& code, double value, int costCentre) override;
    IFormulaSection* at(qint64 index) {
        return index >= 0 && index < qint64(sections_.size()) ? sections_[size_t(index)].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<Section>> sections_;
};

IFormulaOffer* Section::FormulaOfferta() {
    return offer_;
}

Offer* g_offer = nullptr;
CFormulaParser* g_parser = nullptr;
int g_nesting = 0;

double Offer::FormulaTempoComponenteCC(const QString& code, double value, int costCentre) {
    if (g_nesting >= 3) return code.size() + costCentre;
    ++g_nesting;
    quint16 position = 0;
    QString error;
    const double v = g_parser->Calculation(code, position, error);
    --g_nesting;
    return v + costCentre;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zanfuzz::ensureApplication(false);
    const QDir dir(zanfuzz::tempFolder());
    const char* machines[] = {"data/db/macchine.schema.sql", "data/db/macchine.seed.sql"};
    const char* prices[] = {"data/db/prezzi.schema.sql", "data/db/prezzi.seed.sql"};
    zanfuzz::buildDatabase(dir.filePath(QStringLiteral("macchine.mdb")), machines, 2);
    zanfuzz::buildDatabase(dir.filePath(QStringLiteral("prezzi.mdb")), prices, 2);
    auto m = std::make_shared<CFormulaDbTables>();
    auto p = std::make_shared<CFormulaDbTables>();
    zanfuzz::check(m->Open(dir.filePath(QStringLiteral("macchine.mdb")), 1) &&
                       p->Open(dir.filePath(QStringLiteral("prezzi.mdb")), 1),
                   "cannot open the catalogue");
    g_offer = new Offer;
    g_parser = new CFormulaParser;
    g_parser->SetTableSources(p, m);
    // The evaluator logs its diagnostics; at fuzzing rates that is only noise.
    QLoggingCategory::setFilterRules(QStringLiteral("zan.formula=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    // Latin-1: every byte is one character, so mutations stay on characters.
    const QString formula = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    IFormulaSection* section = g_offer->at(size % 7);
    g_parser->SetSection(section);
    quint16 pos1 = 0, pos2 = 0;
    QString err1, err2;
    const double a = g_parser->Calculation(formula, pos1, err1);
    const QString text1 = g_parser->GetTableText();
    const double b = g_parser->Calculation(formula, pos2, err2);
    zanfuzz::check((std::isnan(a) && std::isnan(b)) || a == b,
                   "a formula gives another value from the look-up cache", formula);
    zanfuzz::check(pos1 == pos2 && err1 == err2, "a formula reports another error the second time", formula);
    zanfuzz::check(text1 == g_parser->GetTableText(), "the table text differs the second time", formula);
    zanfuzz::check(pos1 <= formula.size() + 1, "the error position lies beyond the formula", formula);
    zanfuzz::check((pos1 != 0) == err1.startsWith(QLatin1String("Error an Position")),
                   "an error text and the error position disagree", formula + QStringLiteral(" -> ") + err1);
    // The cache would otherwise grow with every distinct look-up.
    g_parser->ClearTableCache();
    g_parser->SetSection(nullptr);
    return 0;
}
