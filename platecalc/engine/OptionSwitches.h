#pragma once
// The option switches of an exchanger as the caller puts them (SC, TV, RF,
// XS, PV, AZ, CP, CS and NS); a selection may take RF and AZ otherwise for a
// candidate, which it then passes in a copy of its own.

namespace ostrel {

struct OptionSwitches {
    short opzioneSC = 0;
    short opzioneTV = 0;
    short opzioneRF = 0;
    short opzioneXS = 0;
    short opzionePV = 0;
    short opzioneAZ = 0;
    short opzioneCP = 0;
    short opzioneCS = 0;
    short opzioneNS = 0;
};

} // namespace ostrel
