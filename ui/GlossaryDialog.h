#pragma once
// The glossary editor's file. The glossary it edits is CGlossario
// (foundation/translation/Glossary.h).
#include "foundation/translation/Glossary.h"

#include <QString>

namespace zan {

class CZanStartup;

// The glossary file: glossario.mdb in the archive folder (Path\SharedMDBPathNew,
// as start-up resolved it).
QString PercorsoGlossario(const CZanStartup& app);

} // namespace zan
