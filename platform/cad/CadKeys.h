#pragma once
// The key texts the drawing server accepts from its callers (entity kinds,
// the file version property, the export options) and what each means here.
// This is the one place that knows them: every file is written as DXF 2000
// (AC1015), whatever the keys say, and a key asking for another version is
// refused.
#include "platform/cad/CadServer.h"

#include <QString>
#include <optional>

namespace zan {

// The entity kind named by an add call's key: an empty key is a group,
// "TCW25DimLin" a linear dimension, "TCW25DimLead" a leader dimension,
// "TCW25DblLine" a double line; none for any other key.
std::optional<CadGraphicKind> CadKindFromKey(const QString& key);

// The kind of a graphic as its read-only property "M_ObjectType" names it
// ("Line", "Polyline", "Block insertion", ...).
QString CadKindText(CadGraphicKind kind);

// The file version key of the one DXF version written ("AC1015").
QString CadDxfVersionKey();

// Whether a value of the drawing's file version property is accepted.
bool CadIsWrittenVersion(const QString& key);

// The section of the export options.
QString CadExportSection();

// Checks the application's export options before a DXF is written: an
// option of the section that asks for another version ("IsAcad2004" = "1"
// and the like) is an error; "IsAcad2000" = "1" or no options is fine.
CadStatus CadCheckExportOptions(const CadApplication& app);

} // namespace zan
