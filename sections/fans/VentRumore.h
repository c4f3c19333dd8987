#pragma once
// The distance term of the fan's sound: the level a listening distance
// (mm) adds to the source in every band, dB; 0 up to 800 mm.
namespace zan {

double CorrezioneDistanza(double distanza);

} // namespace zan
