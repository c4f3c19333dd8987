#pragma once
// Setters of the module-wide plate and frame geometry of the size code and
// pitch being calculated. The values stay until a later call: sizes 7-20 keep
// a few values of the last small size loaded, and some pitch codes keep the
// plate thickness of the previous call.

namespace ostrel {

// Plate side, channel profile, frame and by-pass dimensions, double-module and
// split-pack flags of size code s. Returns s (19 for size 20 with a cut), 0
// outside 2-20.
short SetModelGeometry(short s);
// Common values of sizes 7 to 20; returns 1.
short SetLargeModelDefaults();
// Plate pitch, plate thickness and hydraulic diameter of size s and pitch p.
// Returns s, 0 outside 2-20.
short SetPlateGeometry(short s, short p, short opzioneXS);
// Frame widths in force and air-face height for side-panel code c (4 when
// force is 1). opzioneAZ and opzioneXS are not used. Returns s.
short SetFrameConstants(short s, short opzioneAZ, short opzioneRF, short opzioneXS, short c, short force);
void SetSplitPackForCut(short pass, short s, short mode);

} // namespace ostrel
