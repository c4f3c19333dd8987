#pragma once
// The readable text of the drawing records of a unit's transport modules:
// for each module its place and positions, then its CAD objects and its
// drawing entries, each list in its order, one record a line with every
// field the production drawing reads. Numbers are written in the C locale
// with fixed decimals, so that the text compares byte for byte.
#include <QString>
#include <vector>

namespace zan {

class COffer;
struct infoPannelliSezione;
struct infoOggettiCad;
struct infoDwg;

QString DumpOggettoCad(const infoOggettiCad& o);
QString DumpDisegno(const infoDwg& e);
QString DumpRecordModuli(const std::vector<infoPannelliSezione>& moduli);
QString DumpRecordModuli(const COffer& offer);

} // namespace zan
