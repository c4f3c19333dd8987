#pragma once
// A drawing as text, for the golden files of the drawing operations: the
// layers with their visibility, then every graphic of the model space in
// order (groups with their members indented), each with its kind, layer,
// rounded vertices, texts, block names and properties, then the block
// definitions with their contents.
#include <QString>

namespace zan {

class CadDoc;
class CadGraphic;

QString DumpDisegno(const CadDoc& doc);
// One graphic (and a group's members), indented by `livello`.
QString DumpGrafica(const CadGraphic& g, int livello = 0);

} // namespace zan
