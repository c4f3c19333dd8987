// The module's version, 21.0.3.0, as the marker text the program's version
// reader finds in the file.
[[gnu::used]] static const char ostrelVersionMarker[] = "ZANVERSION:21.0.3.0";
