#pragma once
// The records a fan section keeps of its chosen fan:
//   infoFunzionamento  the working data of one fan as the maker components
//                      give it: a 1148-byte block whose fields live at fixed
//                      byte offsets (both makers fill the same layout), read
//                      and written through the typed accessors below (the
//                      offsets are the fan library's, components/fanlib/api);
//   infoMotore         one motor with its slide base;
//   VentModelInfo      one standard fan of a machine (row of [VENTILATORI STD]).
#include "components/fanlib/api/FanLib.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zan {

class infoFunzionamento {
public:
    static constexpr std::size_t kDimensione = fanlib::funz::kDimensione;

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
    ZAN_TESTO_FUNZ(Designazione, fanlib::funz::Designazione,
                   fanlib::funz::DesignazioneCap) // model designation: the key of every later maker call
    ZAN_TESTO_FUNZ(NomVent, fanlib::funz::NomVent,
                   fanlib::funz::NomVentCap) // fan name (carries the series letters)
    ZAN_TESTO_FUNZ(
        TelStd, fanlib::funz::TelStd,
        fanlib::funz::TelStdCap) // standard frame code; Ziehl-Abegg: the motor technology ("AC", "EC")
    ZAN_TESTO_FUNZ(CodiceArticolo, fanlib::funz::CodiceArticolo,
                   fanlib::funz::CodiceArticoloCap) // article code, the key of the fan's price
    ZAN_TESTO_FUNZ(Famiglia, fanlib::funz::Famiglia,
                   fanlib::funz::FamigliaCap) // family code ("NPA", "NPL", "PTE", "AFE")

    // ---- Whole numbers ----
    ZAN_CAMPO_FUNZ(std::int32_t, Palava, fanlib::funz::Palava)
    ZAN_CAMPO_FUNZ(std::int32_t, GiriMassimi, fanlib::funz::GiriMassimi) // highest allowed fan speed, rpm
    ZAN_CAMPO_FUNZ(std::int32_t, NFunzi, fanlib::funz::NFunzi)     // fan speed at the working point, rpm
    ZAN_CAMPO_FUNZ(std::int32_t, maxqui, fanlib::funz::maxqui)     // ErP year (2015, 2013 or 0)
    ZAN_CAMPO_FUNZ(std::int32_t, Diametro, fanlib::funz::Diametro) // impeller diameter (size), mm

    // ---- Working point ----
    ZAN_CAMPO_FUNZ(double, Phifun, fanlib::funz::Phifun)
    ZAN_CAMPO_FUNZ(double, Etafun, fanlib::funz::Etafun)                 // fan efficiency, housed fans
    ZAN_CAMPO_FUNZ(double, RendimentoPlug, fanlib::funz::RendimentoPlug) // fan efficiency used for plug fans
    ZAN_CAMPO_FUNZ(double, UFunzi, fanlib::funz::UFunzi)
    ZAN_CAMPO_FUNZ(float, EtichettaMaxPotenza,
                   fanlib::funz::EtichettaMaxPotenza)    // highest power-curve label; -999: no motor data
    ZAN_CAMPO_FUNZ(double, kwfunz, fanlib::funz::kwfunz) // absorbed shaft power, kW
    ZAN_CAMPO_FUNZ(double, kwfu20, fanlib::funz::kwfu20)
    ZAN_CAMPO_FUNZ(double, kwmcal, fanlib::funz::kwmcal)
    ZAN_CAMPO_FUNZ(double, kwmoto, fanlib::funz::kwmoto)
    ZAN_CAMPO_FUNZ(double, ptotfu, fanlib::funz::ptotfu) // total pressure, Pa
    ZAN_CAMPO_FUNZ(double, Pstafu, fanlib::funz::Pstafu) // static pressure, Pa
    ZAN_CAMPO_FUNZ(double, Pdynfu, fanlib::funz::Pdynfu) // dynamic pressure, Pa
    ZAN_CAMPO_FUNZ(double, portfu, fanlib::funz::portfu) // air flow
    ZAN_CAMPO_FUNZ(double, ptfu20, fanlib::funz::ptfu20)
    ZAN_CAMPO_FUNZ(double, psfu20, fanlib::funz::psfu20)
    ZAN_CAMPO_FUNZ(double, cuscfu, fanlib::funz::cuscfu)

    // ---- Sound ----
    ZAN_CAMPO_FUNZ(double, LivelloLwa6, fanlib::funz::LivelloLwa6) // Ziehl-Abegg: LwA at the outlet side
    ZAN_CAMPO_FUNZ(double, Dcfunz, fanlib::funz::Dcfunz)
    ZAN_CAMPO_FUNZ(double, dcaFun, fanlib::funz::dcaFun)
    ZAN_CAMPO_FUNZ(double, LivelloLwa6Bis, fanlib::funz::LivelloLwa6Bis)
    ZAN_CAMPO_FUNZ(double, LivelloMostrato,
                   fanlib::funz::LivelloMostrato) // sound figure the result list shows instead of dcaFun
    ZAN_CAMPO_FUNZ(double, dbFunz, fanlib::funz::dbFunz)
    ZAN_CAMPO_FUNZ(double, dbaFun, fanlib::funz::dbaFun)

    // The four spectra, 8 bands 63 Hz to 8 kHz in rising order: the first
    // (db__63 ... db8000) and the second (dc__63 ... dc8000) of the stored
    // row, the third (family "PTE") and the fourth (the other families).
    static constexpr std::size_t kSpettro1 = fanlib::funz::Spettro1, kSpettro2 = fanlib::funz::Spettro2,
                                 kSpettro3 = fanlib::funz::Spettro3, kSpettro4 = fanlib::funz::Spettro4;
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
    ZAN_CAMPO_FUNZ(double, Tensione, fanlib::funz::Tensione)     // Ziehl-Abegg ZA_U
    ZAN_CAMPO_FUNZ(double, CorrenteZA, fanlib::funz::CorrenteZA) // Ziehl-Abegg ZA_I
    ZAN_CAMPO_FUNZ(double, TemperaturaMax, fanlib::funz::TemperaturaMax)
    ZAN_CAMPO_FUNZ(double, TemperaturaMin, fanlib::funz::TemperaturaMin)
    ZAN_CAMPO_FUNZ(double, PotenzaElettrica, fanlib::funz::PotenzaElettrica) // electric input power P1, kW
    ZAN_CAMPO_FUNZ(double, PotenzaAlbero,
                   fanlib::funz::PotenzaAlbero) // shaft power when the system power took 188's place
    // Installation width, height and length, mm. The width is also the gap
    // between the fans of a Ziehl-Abegg fan wall once the layout wrote it.
    ZAN_CAMPO_FUNZ(double, LarghezzaInstallazione, fanlib::funz::LarghezzaInstallazione)
    double DistanzaFanWall() const {
        return LarghezzaInstallazione();
    }
    void SetDistanzaFanWall(double v) {
        SetLarghezzaInstallazione(v);
    }
    ZAN_CAMPO_FUNZ(double, AltezzaInstallazione, fanlib::funz::AltezzaInstallazione)
    ZAN_CAMPO_FUNZ(double, LunghezzaInstallazione,
                   fanlib::funz::LunghezzaInstallazione) // also the motor-side length figure
    ZAN_CAMPO_FUNZ(double, PesoZA, fanlib::funz::PesoZA)
    ZAN_CAMPO_FUNZ(double, PotenzaIngresso, fanlib::funz::PotenzaIngresso) // input power, kW
    ZAN_CAMPO_FUNZ(double, GiriNominali, fanlib::funz::GiriNominali)
    ZAN_CAMPO_FUNZ(double, RendimentoMotore, fanlib::funz::RendimentoMotore)
    ZAN_CAMPO_FUNZ(double, CorrenteNominale, fanlib::funz::CorrenteNominale) // rated motor current, A
    ZAN_CAMPO_FUNZ(double, Inverter1,
                   fanlib::funz::Inverter1) // plug fan: inverter figures (ZA_FBP for Ziehl-Abegg)
    ZAN_CAMPO_FUNZ(double, FrequenzaMassima, fanlib::funz::FrequenzaMassima)
    ZAN_CAMPO_FUNZ(double, GiriMassimiInverter, fanlib::funz::GiriMassimiInverter)
    ZAN_CAMPO_FUNZ(double, AsseCatalogo,
                   fanlib::funz::AsseCatalogo) // catalogue axis figure (Ziehl-Abegg completion)
    ZAN_CAMPO_FUNZ(double, TensioneNominale, fanlib::funz::TensioneNominale) // supply: volts
    ZAN_CAMPO_FUNZ(double, Fasi, fanlib::funz::Fasi)                         // supply: phases
    ZAN_CAMPO_FUNZ(double, FiguraMotore, fanlib::funz::FiguraMotore)
    ZAN_CAMPO_FUNZ(double, NumeroFanWall, fanlib::funz::NumeroFanWall) // fan count of a fan wall
    ZAN_CAMPO_FUNZ(double, SFP, fanlib::funz::SFP)
    ZAN_CAMPO_FUNZ(double, PotenzaElettrica2,
                   fanlib::funz::PotenzaElettrica2) // P1 again; -999: no motor data
    ZAN_CAMPO_FUNZ(double, FrequenzaNominale, fanlib::funz::FrequenzaNominale) // supply: hertz
    ZAN_CAMPO_FUNZ(double, PressioneNozzle,
                   fanlib::funz::PressioneNozzle) // plug fan: pressure difference at the flow taps, Pa
    ZAN_CAMPO_FUNZ(double, ClasseProtezione, fanlib::funz::ClasseProtezione)   // IP class as a number (55)
    ZAN_CAMPO_FUNZ(double, ClasseIE, fanlib::funz::ClasseIE)                   // IE class as a number (3)
    ZAN_CAMPO_FUNZ(double, GrandezzaMotoreZA, fanlib::funz::GrandezzaMotoreZA) // motor size
    ZAN_CAMPO_FUNZ(double, FattoreK, fanlib::funz::FattoreK)                   // plug fan: flow-tap factor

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
