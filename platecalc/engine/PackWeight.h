#pragma once
// Weight of a plate pack: plates, side panels, corner profiles and frame
// parts (edge profiles, tie rods, the parts of the SC and XS options).

namespace ostrel {

// Frame-part volumes, cm3 (lengths in mm, plate count n).
double EdgeProfilesVolume(short model, double length);
double LengthRodsVolume(double length);
double SideRodsVolume(short model);
double CrossRodsVolume(short model, double length);
double SCPartsVolume(short model, double n);
double XSRodsVolume(short model, double n);
double FramePartsVolume(short model, double length, double n, short sc, short xs);

// Plates of a pack of the given length, raised to an even count.
short PackPlateCount(double length, short series, short model, short pitch);
// Weight of one plate, kg; 0 for a model or pitch code not listed.
double PlateWeight(short model, short pitch);
// Weight of one side panel, kg.
double SidePanelWeight(short model, short sideCode, short rf);
// Plate-pack weight, kg.
double PlatePackWeight(short series, short model, short pitch, double length, short opzioneSC, short rf,
                       short opzioneXS, short sideCode);
// Pack weight of series 5, kg; 0 for any other series.
double Serie5PackWeight(short series, short model, short pitch, double length, short opzioneSC, short rf,
                        short opzioneXS);

} // namespace ostrel
