#pragma once

#include <QDateTime>

// The "no date" of the stored data: 30/12/1899 00:00, day zero of the
// original date-time arithmetic. Nulls of date columns read as it, and
// writers that must store "no date" store it.
namespace datas {

QDateTime dataZero();
bool ehDataZero(const QDateTime& d);

}  // namespace datas
