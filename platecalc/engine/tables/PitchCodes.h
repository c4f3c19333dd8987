#pragma once
// Plate pitch codes: a pitch code of a series and model gives a position,
// the position gives the plates per metre of pack length, and these give the
// pitch in mm. A code that does not exist for the model gives 0 throughout.

namespace ostrel {

// Position of a pitch code in its series' plates-per-metre list (series 1,
// 2, 5, 6 and 7); 0 when the code does not exist for the model or the series
// has no position table.
short PitchPosition(short series, short model, short pitch);

// Plates per metre of pack length; 0 when the code does not exist. Series 10
// has one pitch per size (the pitch code plays no part).
short PlatesPerMetre(short series, short model, short pitch);

// Plates per metre of the larger sizes (model codes 2 to 20); 0 outside.
short PlatesPerMetreBySize(short model, short pitch);

// Pitch in mm, 1000 / plates per metre; 0 when there are none.
double PlatePitchMm(short series, short model, short pitch);

} // namespace ostrel
