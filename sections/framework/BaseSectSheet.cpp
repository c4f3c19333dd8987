// The section's data sheet: the layout loaded into the section's grid, its
// tokens replaced by the section's labels and values (foundation/grid's
// token language), the accessory lines appended to it, and the section's
// row of the report's noise table.
#include "airprops/charts/FanGraphControl.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/grid/GridTokens.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/ReportSheet.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zan {

namespace {

// printf of the C library (the sheets' formats round as it does).
QString cFormat(const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return QString::fromLatin1(buf);
}

QString testoBreve(int id) {
    QString out;
    thePrintTextTable.GetText(id, out);
    return out;
}

// The section's answers to the tokens of its sheet.
class TokenSezione : public ITokenSorgente {
public:
    explicit TokenSezione(CBaseSect& s) : s_(s) {}
    void Valore(int id, const QString& cell, QString& out) override {
        s_.GetDescrizioneTecnica(id, cell, out);
    }
    void ValoreA(int id, const QString& cell, QString& out) override { s_.GetTestoTokenA(id, cell, out); }
    void Etichetta(int id, const QString& cell, QString& out) override { s_.GetEtichetta(id, cell, out); }
    void Titolo(int id, const QString& cell, QString& out) override { s_.GetTestoTokenT(id, cell, out); }
    // The chart cell: a fan chart control registered on the grid, drawn by
    // the section; a picture-file chart becomes a drawing cell of that file
    // (an empty name when the file is missing).
    void Grafico(CCoreGrid& grid, int row, int col, int& control, QString& value) override {
        auto chart = std::make_shared<CGXFanGraphControl>(grid.GetParam());
        if (grid.GetParam()) grid.GetParam()->RegisterControl(kControlloGrafico, chart);
        chart->SetCurrentCell(row, col);
        s_.DrawGrafico(chart.get());
        control = kControlloGrafico;
        value = chart->Curves().empty() ? QString() : chart->FormatCellValue();
        if (s_.TipoGrafico == 3 && !chart->m_strPicture.isEmpty()) {
            control = kControlloDisegno;
            value = QFileInfo::exists(chart->m_strPicture) ? chart->m_strPicture : QString();
        }
    }

private:
    CBaseSect& s_;
};

} // namespace

QString& theCartellaReport() {
    static QString folder = QStringLiteral("rpt/");
    return folder;
}

bool CBaseSect::LoadGriglia(bool, int) {
    if (NomeFileGriglia.isEmpty()) return false;
    auto sheet = std::make_shared<CCoreGrid>();
    QString error;
    if (!sheet->LoadLayout(theCartellaReport(), NomeFileGriglia, &error)) {
        qWarning("Section %d: the data sheet %s cannot be read: %s", IdSezione, qPrintable(NomeFileGriglia),
                 qPrintable(error));
        return false; // the sheet stays as it was
    }
    sheet->SetUndoRecording(false);
    sheet->SetPrinterMetrics(false);
    sheet->OnGridInitialUpdate();
    Griglia = std::move(sheet);
    return true;
}

void CBaseSect::FillGriglia(CCoreGrid* grid) {
    CCoreGrid* g = grid ? grid : Griglia.get();
    if (!g) return;
    TokenSezione source(*this);
    FillTokens(*g, source);
}

void CBaseSect::GetDescrizioneTecnica(int id, const QString&, QString& out) {
    // The figures every section has, for the rows its data sheet gives
    // them; a figure the section does not have stays empty (the row may go).
    out.clear();
    switch (id) {
    case 70000:
        if (GetLunghezza() > 0) out = QString::asprintf("%d mm", GetLunghezza());
        break;
    case 70010: {
        const int width = int(LarghezzaScheda()), height = GetAltezza();
        if (width > 0 && height > 0) out = QString::asprintf("%d x %d mm", width, height);
        break;
    }
    case 70020: {
        const double peso = GetPeso();
        if (peso > 0 && std::isfinite(peso)) out = FormatNumber(RoundTo(peso, 1), 1) + QStringLiteral(" kg");
        break;
    }
    case 70060: {
        const double perdita = GetPerditaCarico(0);
        if (perdita >= 0 && std::isfinite(perdita)) out = FormatNumber(perdita, 1) + QStringLiteral(" Pa");
        break;
    }
    default:
        break;
    }
}

void CBaseSect::GetTestoTokenT(int, const QString&, QString& out) {
    // The sheet's title: the short name in the print language, as the base
    // names a section (a kind's own name may come from the screen's table).
    out = CBaseSect::GetNomeSezione(0);
}

double CBaseSect::LarghezzaScheda() const {
    // The supply line's inner width with the walls; a fan answers its own.
    double width = Offerta ? Offerta->GetBaseConPareti(99) : 0;
    if (IdSezione == SezVentilatore) {
        double own = 0;
        if (GetQuotaVentilatore(&own)) width = own;
    }
    return width;
}

void CBaseSect::GetEtichetta(int id, const QString&, QString& out) {
    if (id == 0)
        out = QString::asprintf("%d", Posizione);
    else if (id == 1)
        out = QString::asprintf("%d", GetNumero());
    else
        out = testoBreve(id);
}

void CBaseSectGrid::GetEtichetta(int id, const QString& cell, QString& out) {
    if (id >= 2 && id < 2000)
        GetTestoAccessorio(id, cell, out);
    else
        CBaseSect::GetEtichetta(id, cell, out);
}

bool CBaseSect::IsAccessorioDefault(int optionId) const {
    const auto it = Accessori.constFind(optionId);
    return it != Accessori.constEnd() && it->valore == it->valoreDefault && !it->flag2;
}

void CBaseSect::GetTestoAccessorio(int id, const QString& cell, QString& out) const {
    if (id >= 2000) { // the base label: the short text of the id
        out = testoBreve(id);
        return;
    }
    out.clear();
    if (IsAccessorioDefault(id)) return;
    const int value = GetValoreAccessorio(id);
    if (value < 0) {
        out = QStringLiteral("Err#3");
        return;
    }
    if (GetFlagAccessorio(id) == 0) return;
    const auto d = DescrizioniValori.constFind(value);
    out = d == DescrizioniValori.constEnd() ? QStringLiteral("#Err 02") : testoBreve(*d);
}

QString CBaseSect::GetNomeSezione(int mode) const {
    QString name = NomeSezione;
    if (IdDescrizione >= 0) {
        QString t;
        if (mode == 1)
            thePrintTextTable.GetLongText(IdDescrizione, t);
        else
            thePrintTextTable.GetText(IdDescrizione, t);
        if (!t.isEmpty()) name = t;
    }
    return name;
}

void CBaseSect::AddToStampa(IStampaReport* report) {
    if (!report || !Griglia) return;
    PreparaStampa();
    report->RigheCorrenti() += GetRigheExtraStampa();
    const int previous = report->RigheCorrenti();
    const int before = report->GetRowCount();
    report->AppendGriglia(*Griglia);
    // Rows whose text needs more lines than their height: refitted, and their
    // extra lines counted towards the page.
    int extra = 0;
    bool tall = false;
    for (const int row : RigheGriglia) {
        const int r = row + before;
        const int old = report->GetRowHeight(r);
        if (old <= 0) {
            qWarning("Section %d: report row %d has no height; not refitted", IdSezione, r);
            continue;
        }
        const int fitted = report->AltezzaTesto(r);
        const int q = fitted / old;
        const int lines = int(RoundTo(q + 0.5, 0)) - 1;
        if (lines < 2) {
            report->SetRowHeight(r, std::max(old, 18));
        } else {
            report->SetRowHeight(r, fitted);
            extra += lines;
            tall = true;
        }
    }
    if (tall) {
        report->RigheCorrenti() += extra;
        if (report->GetRowCount() + extra + previous > kRighePagina) report->NuovaPagina();
    }
    RigheGriglia.clear();
}

void CBaseSect::FillGrigliaDimensioni(CCoreGrid* grid) {
    if (!grid) return;
    const auto nextRow = [grid] {
        const int row = grid->GetRowCount() + 1;
        grid->InsertRows(row, 1);
        return row;
    };
    const int head = nextRow();
    grid->SetValueRange(head, 1, QString::asprintf("%d", Posizione));
    grid::CellStyle bold;
    bold.fontWeight = 700;
    bold.fontSize = 9;
    grid->SetStyleRange(head, 1, head, 1, bold);
    COffer::SetRigaGriglia(*grid, GetNomeSezione(0), OnTop ? QStringLiteral("Top") : QString(), false, head,
                           1);
    COffer::SetRigaGrigliaValore(*grid, 70000, GetLunghezza(), false, nextRow(), 1);
    COffer::SetRigaGrigliaTesto(*grid, 70010,
                                QString::asprintf("%d x %d", int(LarghezzaScheda()), GetAltezza()), false,
                                nextRow(), 1);
    COffer::SetRigaGrigliaValore(*grid, 70020, RoundTo(GetPeso(), 1), false, nextRow(), 1);
    COffer::SetRigaGrigliaValore(*grid, 70050, MinutiTotali / 60.0, false, nextRow(), 1);
    COffer::SetRigaGrigliaValore(*grid, 70060, GetPerditaCarico(0), false, nextRow(), 1);
}

void CBaseSect::GetTestoLamiere(CCoreGrid* grid) {
    if (!grid) return;
    const auto nextRow = [grid] {
        const int row = grid->GetRowCount() + 1;
        grid->InsertRows(row, 1);
        return row;
    };
    const auto riga = [&](const QString& label, const QString& value) {
        COffer::SetRigaGriglia(*grid, label, value, false, nextRow(), 1);
    };
    // The sheet-metal parts with a quantity; the controls companion's follow
    // when the unit carries controls companions.
    const auto parti = [&](std::vector<CQuotaLamiera>& lamiere) {
        for (CQuotaLamiera& l : lamiere) {
            if (l.Quantita() == 0) continue;
            if (l.codicePrezzo.isEmpty()) {
                int mat = int(EvalFormula(l.formulaMateriale));
                if (Offerta && mat == -1)
                    mat = Offerta->Viteria;
                else if (Offerta && mat == -2)
                    mat = Offerta->matBacinella;
                double t = l.spessore == -1 ? COffer::GetSpessoreLamiera(mat, 1) : l.spessore;
                if (mat == 2) t = 2;
                riga(QStringLiteral("%1 %2x%3 mm")
                         .arg(l.codice, FormatNumber(l.baseSviluppo, 1), FormatNumber(l.altezzaSviluppo, 1)),
                     QString::asprintf("N°%.2f - mq %.2f Mat:%d Thick %.2f mm %.2f kg", l.Quantita(), l.area,
                                       mat, t, l.peso));
            } else if (l.abilitata) {
                riga(l.codice, QStringLiteral("€ ") + FormatCurrency(l.prezzo) +
                                   QString::asprintf(" - Qty %.2f PRICECOD:", l.Quantita()) + l.codicePrezzo +
                                   QString::asprintf(" %.2f kg", l.peso));
            }
        }
    };
    parti(Lamiere);
    const bool gemella = Offerta && Offerta->REGOLAZIONE && Gemella && Gemella->IdSezione != -1;
    if (gemella) parti(Gemella->Lamiere);
    COffer::SetRigaGrigliaTesto(*grid, 70090, QStringLiteral("€ ") + FormatCurrency(Prezzo), false, nextRow(),
                                1);
    // Minutes per labour phase 1 to 20: the section's rows by their phase,
    // the parts' component times by the phase of their phase-table entry
    // (the table is gapless: entry n is phase n), the options' to phase 10.
    constexpr int kFasi = 20;
    std::array<double, kFasi + 1> minuti{};
    const auto aggiungi = [&](int fase, double m) {
        if (m <= 0) return;
        if (fase < 1 || fase > kFasi) {
            qWarning("Section %d: labour minutes of phase %d, outside 1 to %d, not listed", IdSezione, fase,
                     kFasi);
            return;
        }
        minuti[size_t(fase)] += m;
    };
    for (const tempi& t : Tempi)
        aggiungi(t.centroCosto, t.minuti);
    for (const tempi& t : TempiOpzioni)
        aggiungi(t.centroCosto, t.minuti);
    for (const CAccessorioInfo& a : Accessori)
        aggiungi(10, a.minuti);
    for (int fase = 1; fase <= kFasi; ++fase)
        if (minuti[size_t(fase)] > 0)
            COffer::SetRigaGrigliaTesto(*grid, 154000 + fase,
                                        QString::asprintf("FASE:%d - %.2f min", fase, minuti[size_t(fase)]),
                                        false, nextRow(), 1);
    for (const tempi& t : Tempi)
        if (t.minuti > 0)
            riga(t.testo, QString::asprintf("%2f \t ID: %d ", t.minuti, t.centroCosto) + t.testo9);
}

void CBaseSect::FillDatiComponentiBase(CCoreGrid* grid) {
    if (!grid || PrezziOpzioni.empty() || Accessori.isEmpty()) return;
    // One row: the text, and the price and article code of the price item
    // (an item the list lacks leaves both empty).
    const auto riga = [&](const QString& text, int item) {
        const int row = grid->GetRowCount() + 1;
        if (!grid->InsertRows(row, 1)) return;
        grid->SetValueRange(row, 3, text);
        if (item < 0 || item >= int(PrezziOpzioni.size())) {
            qWarning("Section %d: component row without price item %d", IdSezione, item);
            return;
        }
        const priceInfo& p = PrezziOpzioni[size_t(item)];
        grid->SetValueRange(row, 18, QStringLiteral("€ ") + FormatCurrency(p.prezzoUnitario));
        grid->SetValueRange(row, 40, p.codice);
    };
    const auto descrizione = [&](const CAccessorioInfo& o, QString& text) {
        const auto d = DescrizioniValori.constFind(o.valore);
        if (d == DescrizioniValori.constEnd()) return false;
        theTextTable.GetText(*d, text);
        return true;
    };
    const auto formula = [](const QString& p) { return p.startsWith(QLatin1Char('=')); };
    const auto semplice = [&](const QString& p) {
        return !p.isEmpty() && !formula(p) && p != QLatin1String("-1");
    };
    int item = 0;
    for (const CAccessorioInfo& o : Accessori) {
        if (!semplice(o.prezzo)) continue;
        QString text;
        if (descrizione(o, text)) riga(text, item++);
    }
    // The formula options' items follow the plain options', the enabled
    // sheet-metal parts (panel parts aside) and one item each for handles and hinges.
    int lamiere = 0;
    for (const CQuotaLamiera& l : Lamiere)
        lamiere += l.abilitata && l.tipo != 2;
    const bool maniglie = Maniglie && NumeroManiglie > 0, cerniere = Cerniere && NumeroCerniere > 0;
    const int primaFormula = item + lamiere + int(maniglie) + int(cerniere);
    int f = primaFormula;
    for (const CAccessorioInfo& o : Accessori) {
        if (!formula(o.prezzo)) continue;
        QString text;
        if (descrizione(o, text)) riga(text, f++);
    }
    if (cerniere) {
        QString t;
        theTextTable.GetText(70080, t);
        riga(t.replace(QLatin1String("(V1)"), QString::number(NumeroCerniere)), primaFormula - 1);
    }
    if (maniglie) {
        QString t;
        theTextTable.GetText(70070, t);
        riga(t.replace(QLatin1String("(V1)"), QString::number(NumeroManiglie)),
             primaFormula - 1 - int(cerniere));
    }
}

void CBaseSect::FillGrigliaAccessori(int textId, int count) {
    if (!Griglia) return;
    QString text;
    (GetLineaProdotto() == 2 ? thePrintTextTableEdition : thePrintTextTable).GetText(textId, text);
    if (count > 0) text = QStringLiteral("N° %1 %2").arg(count).arg(text);
    const int row = Griglia->GetRowCount() + 1;
    if (!Griglia->InsertRows(row, 1)) return;
    Griglia->SetValueRange(row, 1, text);
    grid::CellStyle font;
    font.fontSize = 10;
    Griglia->SetStyleRange(row, 1, row, 1, font);
    RigheGriglia.push_back(row);
}

void CBaseSect::FillRigaRumore(CCoreGrid* grid, int& row, bool altLabel) {
    if (!grid) return;
    ++row;
    if (!grid->InsertRows(row, 1)) return;
    grid->SetValueRange(row, 3, GetNomeSezione(0) + testoBreve(altLabel ? 42220 : 42210));
    grid->SetValueRange(row, 16, testoBreve(42160));
    for (int band = 0; band < 8; ++band)
        grid->SetValueRange(row, 18 + 3 * band, cFormat("%.1f", std::fabs(Attenuazioni[size_t(band)])));
}

} // namespace zan
