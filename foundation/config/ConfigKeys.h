#pragma once
// Keys of the option maps that several parts share, one spelling each (map
// keys are compared with case): the UI settings start-up publishes, the
// options sheet writes and the frame reads, and the brand keys behind them.
namespace zan {

inline constexpr const char* kKeyTheme = "THEMERODOZI";       // the colour theme
inline constexpr const char* kKeyZan2D = "SELZAN2D";          // the 2D view
inline constexpr const char* kStoreKeyZan2D = "ZAN2DVALUE";   // its UI-settings store key
inline constexpr const char* kBrandKeyZan2D = "ENABLE_ZAN2D"; // the brand's 2D-view default

} // namespace zan
