// The coil connection-size tables.
#include "sections/coils/BatteriaAttacchi.h"

namespace zan {

const std::array<MisuraTubo, 41>& TabellaMisureTubo() {
    // Copper sizes, then inch sizes of steel pipe, the further copper sizes,
    // and the DN sizes; "128 mm" is listed twice, the first row answers.
    static const std::array<MisuraTubo, 41> t = {{
        {u"18 mm", u"18", 1},      {u"22 mm", u"22", 2},      {u"28 mm", u"28", 3},
        {u"35 mm", u"35", 4},      {u"42 mm", u"42", 5},      {u"48 mm", u"48", 6},
        {u"54 mm", u"54", 7},      {u"80 mm", u"80", 8},      {u"90 mm", u"90", 9},
        {u"108 mm", u"108", 10},   {u"128 mm", u"128", 11},   {u"128 mm", u"128", 11},
        {u"1/4", u"17.2", 1},      {u"1/2", u"21.3", 2},      {u"3/4", u"26.9", 3},
        {u"1", u"33.7", 4},        {u"1 1/4", u"42.4", 5},    {u"1 1/2", u"48.3", 6},
        {u"2", u"60.3", 7},        {u"2 1/2", u"76.1", 8},    {u"3", u"88.9", 9},
        {u"4", u"114.3", 10},      {u"5", u"141.3", 11},      {u"6", u"168.3", 12},
        {u"60 mm", u"60", 7},      {u"66 mm", u"66", 7},      {u"76 mm", u"76", 8},
        {u"2x4", u"114.3", 10},    {u"DN10", u"17.2", 1},     {u"DN15", u"21.3", 2},
        {u"DN20", u"26.9", 3},     {u"DN25", u"33.7", 4},     {u"DN32", u"42.4", 5},
        {u"DN40", u"48.3", 6},     {u"DN50", u"60.3", 7},     {u"DN65", u"76.1", 8},
        {u"DN80", u"88.9", 9},     {u"DN100", u"114.3", 10},  {u"DN125", u"141.3", 11},
        {u"1 \u00BD", u"48.3", 6}, {u"2 \u00BD", u"76.1", 8},
    }};
    return t;
}

const MisuraTubo* TrovaMisuraTubo(QStringView misura) {
    for (const MisuraTubo& r : TabellaMisureTubo())
        if (misura == QStringView(r.misura)) return &r;
    return nullptr;
}

const std::array<NomeAttacco, 15>& TabellaNomiAttacchi() {
    static const std::array<NomeAttacco, 15> t = {{
        {1, u"1/4", u"18 mm", u"DN10", 2},
        {2, u"1/2", u"22 mm", u"DN15", 2},
        {3, u"3/4", u"28 mm", u"DN20", 2},
        {4, u"1", u"35 mm", u"DN25", 3},
        {5, u"1 1/4", u"42 mm", u"DN32", 4},
        {6, u"1 1/2", u"48 mm", u"DN40", 5},
        {7, u"2", u"54 mm", u"DN50", 6},
        {8, u"2 1/2", u"80 mm", u"DN65", 7},
        {9, u"3", u"90 mm", u"DN80", 8},
        {10, u"4", u"108 mm", u"DN100", 9},
        {11, u"5", u"128", u"DN125", 10},
        {12, u"6", u"", u"DN150", 10},
        {13, u"1 1/2", u"60 mm", u"", 5},
        {14, u"1 1/2", u"66 mm", u"", 5},
        {15, u"2", u"76 mm", u"", 6},
    }};
    return t;
}

const NomeAttacco* TrovaNomeAttacco(ColonnaAttacco colonna, QStringView testo) {
    for (const NomeAttacco& r : TabellaNomiAttacchi()) {
        const char16_t* c = colonna == ColonnaAttacco::Pollici   ? r.pollici
                            : colonna == ColonnaAttacco::Metrico ? r.metrico
                                                                 : r.dn;
        if (testo == QStringView(c)) return &r;
    }
    return nullptr;
}

std::optional<QString> PolliciDecimali(QStringView pollici) {
    struct Coppia {
        const char16_t* pollici;
        const char16_t* decimali;
    };
    static constexpr Coppia coppie[] = {
        {u"1/4", u"0.25"},      {u"1/2", u"0.50"},      {u"3/4", u"0.75"}, {u"1", u"1.00"},
        {u"1 1/4", u"1.25"},    {u"1 1/2", u"1.50"},    {u"2", u"2.00"},   {u"2 1/2", u"2.50"},
        {u"3", u"3.00"},        {u"4", u"4.00"},        {u"5", u"5.00"},   {u"6", u"6.00"},
        {u"1 \u00BD", u"1.50"}, {u"2 \u00BD", u"2.50"},
    };
    for (const Coppia& c : coppie)
        if (pollici == QStringView(c.pollici)) return QString::fromUtf16(c.decimali);
    return std::nullopt;
}

} // namespace zan
