#pragma once
// By-pass kinds of a plate pack (the 16-bit by-pass kind code; 0 = none).

namespace ostrel {

// True for the centre kinds 3, 4, 6, 7, 9, 12, 22 and 25 (a double pack with
// the by-pass between its halves).
bool IsCentreByPass(short kind);

} // namespace ostrel
