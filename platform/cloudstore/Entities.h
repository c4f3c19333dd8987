#pragma once
// Entities to and from the table service's JSON.
#include "platform/cloudstore/CloudStore.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace zan::cloudstore::detail {

// False with a reason when a property's name or value cannot be sent (an
// Int32 that is no 32-bit integer, a Double that is no number, a date-time
// not of the form "YYYY-MM-DDTHH:MM:SSZ", a reserved or empty name).
bool CheckEntity(const Entity& entity, QString* error);

// One entity of a body (get entity), the entities of a query page (appended
// to `out`), the names of a table list page.
bool ParseEntity(const QByteArray& json, Entity& out, QString* error);
bool ParseEntities(const QByteArray& json, std::vector<Entity>& out, QString* error);
bool ParseTableNames(const QByteArray& json, std::vector<QString>& out);

// {"TableName":"<name>"}
QByteArray TableNameJson(const QString& table);

} // namespace zan::cloudstore::detail
