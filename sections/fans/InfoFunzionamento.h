#pragma once
// The records a fan section keeps of its chosen fan:
//   infoFunzionamento  the working data of one fan as the maker components
//                      give it: a 1148-byte block whose fields live at fixed
//                      byte offsets (both makers fill the same layout), read
//                      and written through the typed accessors below;
//   infoMotore         one motor with its slide base;
//   VentModelInfo      one standard fan of a machine (row of [VENTILATORI STD]).
#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zan {

class infoFunzionamento {
public:
    static constexpr std::size_t kDimensione = 1148;

    infoFunzionamento() { Reset(); }
    // Every text empty and every figure, spectrum and maker value 0.
    void Reset() { dati_.fill(0); }

    // The raw block, as a maker component writes it.
    unsigned char* Dati() { return dati_.data(); }
    const unsigned char* Dati() const { return dati_.data(); }

    // A value of type T at a byte offset (the block has no alignment).
    template <class T> T Leggi(std::size_t offset) const {
        T v{};
        if (offset + sizeof(T) <= kDimensione) std::memcpy(&v, dati_.data() + offset, sizeof(T));
        return v;
    }
    template <class T> void Scrivi(std::size_t offset, T v) {
        if (offset + sizeof(T) <= kDimensione) std::memcpy(dati_.data() + offset, &v, sizeof(T));
    }
    // A zero-terminated narrow text of a field `capienza` bytes long: read up
    // to the first zero; written cut to capienza - 1 bytes and zero-filled.
    QString LeggiTesto(std::size_t offset, std::size_t capienza) const;
    void ScriviTesto(std::size_t offset, std::size_t capienza, const QString& testo);

#define ZAN_CAMPO_FUNZ(Tipo, Nome, Offset)                                                                   \
    static_assert((Offset) + sizeof(Tipo) <= kDimensione, #Nome " lies outside the record");                 \
    Tipo Nome() const {                                                                                      \
        return Leggi<Tipo>(Offset);                                                                          \
    }                                                                                                        \
    void Set##Nome(Tipo v) {                                                                                 \
        Scrivi<Tipo>(Offset, v);                                                                             \
    }
#define ZAN_TESTO_FUNZ(Nome, Offset, Capienza)                                                               \
    static_assert((Offset) + (Capienza) <= kDimensione, #Nome " lies outside the record");                   \
    QString Nome() const {                                                                                   \
        return LeggiTesto(Offset, Capienza);                                                                 \
    }                                                                                                        \
    void Set##Nome(const QString& v) {                                                                       \
        ScriviTesto(Offset, Capienza, v);                                                                    \
    }

    // ---- Texts ----
    ZAN_TESTO_FUNZ(Designazione, 0, 32) // model designation: the key of every later maker call
    ZAN_TESTO_FUNZ(NomVent, 32, 16)     // fan name (carries the series letters)
    ZAN_TESTO_FUNZ(TelStd, 48, 10)      // standard frame code; Ziehl-Abegg: the motor technology ("AC", "EC")
    ZAN_TESTO_FUNZ(CodiceArticolo, 58, 26) // article code, the key of the fan's price
    ZAN_TESTO_FUNZ(Famiglia, 84, 4)        // family code ("NPA", "NPL", "PTE", "AFE")

    // ---- Whole numbers ----
    ZAN_CAMPO_FUNZ(std::int32_t, Palava, 88)
    ZAN_CAMPO_FUNZ(std::int32_t, GiriMassimi, 96) // highest allowed fan speed, rpm
    ZAN_CAMPO_FUNZ(std::int32_t, NFunzi, 100)     // fan speed at the working point, rpm
    ZAN_CAMPO_FUNZ(std::int32_t, maxqui, 104)     // ErP year (2015, 2013 or 0)
    ZAN_CAMPO_FUNZ(std::int32_t, Diametro, 112)   // impeller diameter (size), mm

    // ---- Working point ----
    ZAN_CAMPO_FUNZ(double, Phifun, 120)
    ZAN_CAMPO_FUNZ(double, Etafun, 136)         // fan efficiency, housed fans
    ZAN_CAMPO_FUNZ(double, RendimentoPlug, 144) // fan efficiency used for plug fans
    ZAN_CAMPO_FUNZ(double, UFunzi, 176)
    ZAN_CAMPO_FUNZ(float, EtichettaMaxPotenza, 184) // highest power-curve label; -999: no motor data
    ZAN_CAMPO_FUNZ(double, kwfunz, 188)             // absorbed shaft power, kW
    ZAN_CAMPO_FUNZ(double, kwfu20, 196)
    ZAN_CAMPO_FUNZ(double, kwmcal, 204)
    ZAN_CAMPO_FUNZ(double, kwmoto, 212)
    ZAN_CAMPO_FUNZ(double, ptotfu, 228) // total pressure, Pa
    ZAN_CAMPO_FUNZ(double, Pstafu, 236) // static pressure, Pa
    ZAN_CAMPO_FUNZ(double, Pdynfu, 244) // dynamic pressure, Pa
    ZAN_CAMPO_FUNZ(double, portfu, 252) // air flow
    ZAN_CAMPO_FUNZ(double, ptfu20, 260)
    ZAN_CAMPO_FUNZ(double, psfu20, 268)
    ZAN_CAMPO_FUNZ(double, cuscfu, 276)

    // ---- Sound ----
    ZAN_CAMPO_FUNZ(double, LivelloLwa6, 292) // Ziehl-Abegg: LwA at the outlet side
    ZAN_CAMPO_FUNZ(double, Dcfunz, 300)
    ZAN_CAMPO_FUNZ(double, dcaFun, 308)
    ZAN_CAMPO_FUNZ(double, LivelloLwa6Bis, 316)
    ZAN_CAMPO_FUNZ(double, LivelloMostrato, 324) // sound figure the result list shows instead of dcaFun
    ZAN_CAMPO_FUNZ(double, dbFunz, 348)
    ZAN_CAMPO_FUNZ(double, dbaFun, 356)

    // The four spectra, 8 bands 63 Hz to 8 kHz in rising order: the first
    // (db__63 ... db8000) and the second (dc__63 ... dc8000) of the stored
    // row, the third (family "PTE") and the fourth (the other families).
    static constexpr std::size_t kSpettro1 = 380, kSpettro2 = 444, kSpettro3 = 508, kSpettro4 = 636;
    static_assert(kSpettro4 + 8 * sizeof(double) <= kDimensione);
    double Banda(std::size_t spettro, int banda) const {
        return banda >= 0 && banda < 8 ? Leggi<double>(spettro + 8 * std::size_t(banda)) : 0.0;
    }
    void SetBanda(std::size_t spettro, int banda, double v) {
        if (banda >= 0 && banda < 8) Scrivi<double>(spettro + 8 * std::size_t(banda), v);
    }
    std::array<double, 8> Spettro(std::size_t spettro) const {
        std::array<double, 8> s{};
        for (int i = 0; i < 8; ++i)
            s[std::size_t(i)] = Banda(spettro, i);
        return s;
    }
    void SetSpettro(std::size_t spettro, const std::array<double, 8>& s) {
        for (int i = 0; i < 8; ++i)
            SetBanda(spettro, i, s[std::size_t(i)]);
    }

    // ---- Motor and electrical figures ----
    ZAN_CAMPO_FUNZ(double, Tensione, 604)   // Ziehl-Abegg ZA_U
    ZAN_CAMPO_FUNZ(double, CorrenteZA, 612) // Ziehl-Abegg ZA_I
    ZAN_CAMPO_FUNZ(double, TemperaturaMax, 620)
    ZAN_CAMPO_FUNZ(double, TemperaturaMin, 628)
    ZAN_CAMPO_FUNZ(double, PotenzaElettrica, 708) // electric input power P1, kW
    ZAN_CAMPO_FUNZ(double, PotenzaAlbero, 716)    // shaft power when the system power took 188's place
    // Installation width, height and length, mm. The width is also the gap
    // between the fans of a Ziehl-Abegg fan wall once the layout wrote it.
    ZAN_CAMPO_FUNZ(double, LarghezzaInstallazione, 764)
    double DistanzaFanWall() const {
        return LarghezzaInstallazione();
    }
    void SetDistanzaFanWall(double v) {
        SetLarghezzaInstallazione(v);
    }
    ZAN_CAMPO_FUNZ(double, AltezzaInstallazione, 772)
    ZAN_CAMPO_FUNZ(double, LunghezzaInstallazione, 780) // also the motor-side length figure
    ZAN_CAMPO_FUNZ(double, PesoZA, 788)
    ZAN_CAMPO_FUNZ(double, PotenzaIngresso, 796) // input power, kW
    ZAN_CAMPO_FUNZ(double, GiriNominali, 804)
    ZAN_CAMPO_FUNZ(double, RendimentoMotore, 812)
    ZAN_CAMPO_FUNZ(double, CorrenteNominale, 820) // rated motor current, A
    ZAN_CAMPO_FUNZ(double, Inverter1, 828)        // plug fan: inverter figures (ZA_FBP for Ziehl-Abegg)
    ZAN_CAMPO_FUNZ(double, FrequenzaMassima, 836)
    ZAN_CAMPO_FUNZ(double, GiriMassimiInverter, 844)
    ZAN_CAMPO_FUNZ(double, AsseCatalogo, 852)     // catalogue axis figure (Ziehl-Abegg completion)
    ZAN_CAMPO_FUNZ(double, TensioneNominale, 860) // supply: volts
    ZAN_CAMPO_FUNZ(double, Fasi, 868)             // supply: phases
    ZAN_CAMPO_FUNZ(double, FiguraMotore, 884)
    ZAN_CAMPO_FUNZ(double, NumeroFanWall, 924) // fan count of a fan wall
    ZAN_CAMPO_FUNZ(double, SFP, 1084)
    ZAN_CAMPO_FUNZ(double, PotenzaElettrica2, 1092) // P1 again; -999: no motor data
    ZAN_CAMPO_FUNZ(double, FrequenzaNominale, 1100) // supply: hertz
    ZAN_CAMPO_FUNZ(double, PressioneNozzle, 1108)   // plug fan: pressure difference at the flow taps, Pa
    ZAN_CAMPO_FUNZ(double, ClasseProtezione, 1116)  // IP class as a number (55)
    ZAN_CAMPO_FUNZ(double, ClasseIE, 1124)          // IE class as a number (3)
    ZAN_CAMPO_FUNZ(double, GrandezzaMotoreZA, 1132) // motor size
    ZAN_CAMPO_FUNZ(double, FattoreK, 1140)          // plug fan: flow-tap factor

#undef ZAN_CAMPO_FUNZ
#undef ZAN_TESTO_FUNZ

    bool operator==(const infoFunzionamento& o) const {
        return dati_ == o.dati_;
    }

private:
    std::array<unsigned char, kDimensione> dati_{};
};
static_assert(sizeof(infoFunzionamento) == infoFunzionamento::kDimensione,
              "the working-data record is exchanged whole with the maker components");

// One motor with its slide base; fields in their stored order.
struct infoMotore {
    QString Modello;             // motor model designation
    double kw = 0, kw1 = 0;      // rated power and second rated power, kW
    QString poli;                // poles as text ("n/a" for the fan's own motor)
    int IdMotore = -1;           // -1 none; 1111 the fan's own motor (Ziehl-Abegg)
    int giri = 0, giri1 = 0;     // rated speeds, rpm
    int dittamotore = -1;        // motor kind code
    int tipo = -1;               // pole index
    double pesoMotore = 0;       // kg
    short ingombroMotore = 0;    // overall size beside the fan, mm
    short diametroGirante = 0;   // impeller of a fan with its own motor, mm; 0 catalogue motors
    QString CodInterno;          // internal article code
    int codice = -1;             // further code of the motor row
    double correnteNominale = 0; // A
    double figura1 = 0;          // further figure of the motor row
    QString classeEfficienza;    // "IE3"
    int figura2 = -1;            // further figure of the motor row
    double grandezzaMotore = 0;  // frame size (shaft height), mm
    double diamAlberoMotore = 0; // mm
    int larghezzaSlitta = 0, altezzaSlitta = 0; // slide base length along the unit and height, mm
    QString codiceSlitta;                       // slide base price code
    double pesoSlitta = 0;                      // kg, from the price row with the finish suffix
    double figura3 = 0;                         // further figure of the motor
    double rendimentoMotore = 0, rendimentoTrasmissione = 0, rendimentoInverter = 0; // fractions, 0 none
    int accostamentoSlitta = 0;                                                      // mm
    QString codiceMotore;        // motor code of a Ziehl-Abegg fan's own motor (20 characters)
    QString alimentazioneMotore; // supply text ("400/3/50")
    double lunghezzaMotore = 0;  // motor length figure, mm

    void Reset() { *this = infoMotore(); }
    bool HasMotore() const { return IdMotore != -1; }
};

// One standard fan of a machine: a row of [VENTILATORI STD].
struct VentModelInfo {
    QString Descrizione;
    QString CodVent;
    QString CODART;
    int GIRIMIN = 0;
    double POTMOTORE = 0; // kW
    int POLIMOTORE = 0;
    int CostruttoreVent = 0;
    int Serie = 0;
    int SerieVent = 0;
    int NUMFAN = 1;
};

} // namespace zan
