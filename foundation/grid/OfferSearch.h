#pragma once
// The offer search of the offer selection dialog: the queries on OFFERTE by
// year and number or by customer, the current user's offers newest first,
// with every value bound as a parameter, and the list grid they fill.
#include "platform/db/Database.h"
#include "platform/grid/GridModel.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace zan {

struct OfferQuery {
    QString sql;
    QVariantList params;
};

// Internal use: the setting Options "uso interno" read as an unsigned
// number is 1 or at least 10.
bool IsInternalUse(qint64 usoInterno);

// IDOFFER, ANNO, PROGR, CLIENTE, RIFERIMENTO, DATAOFFERTA (and REMOTEOPER in
// internal use) of the user's offers of the year and company, of agency 1 and
// version 2, 0 or none; only offer `number` when it is above 0.
OfferQuery OfferQueryByNumber(const QString& user, int year, int number, int company, bool internalUse);
// The same six columns of the user's offers of the company: of the year when
// `text` is empty, else those whose customer begins with it (a % or _ in it
// is matched as that character, not as a wildcard).
OfferQuery OfferQueryByCustomer(const QString& user, const QString& text, int company, int year);

// Runs the query and fills `list` (row 0: the column names, then one row
// per offer). On failure the list stays as it was and `errors` holds the
// error descriptions.
bool RunOfferQuery(const db::Database& offers, const OfferQuery& query, grid::GridParam& list,
                   QStringList* errors = nullptr);

} // namespace zan
