#pragma once
// The drawing server's own file (".tcw", the temporary drawings): a JSON
// document holding the whole model without loss, read back exactly.
//
//   { "format": "zan-drawing", "version": 1, "tileMode": 1,
//     "layers":   [ { "name", "settings", "colour", "visible" } ],
//     "blocks":   [ { "name", "base": [x, y], "graphics": [graphic...] } ],
//     "graphics": [ graphic... ] }
//   graphic = { "kind": 0..9 (CadGraphicKind), "layer", "state",
//     "props":    [ [name, "f" | "i16" | "i32" | "s", value] ... ] (in order),
//     "vertices": [ [x, y, z, flags] ... ] (flags: bit i = flag i + 1),
//     "text", "height", "radius", "closed", "block", "sx", "sy", "sz", "rotation",
//     "children": [graphic...] (a group's members) }
//
// Numbers are written in their shortest exact form; a coordinate that is not
// finite is refused on writing. A file of another format or version is
// refused with a clear error; writing goes through a temporary file renamed
// into place.
#include "platform/cad/CadServer.h"

#include <QString>

namespace zan {

class CadNative {
public:
    static constexpr int kVersion = 1;
    static CadStatus Write(const CadDoc& d, const QString& path);
    // Reads into a new drawing; on an error it may hold part of the file and is to be dropped.
    static CadStatus Read(CadDoc& d, const QString& path);

    // A new graphic of a kind at the end of a collection (the readers).
    static CadGraphic* Make(CadGraphics& where, CadGraphicKind kind);
};

} // namespace zan
