/*
 * Supplies the "no date" value and its test, which also accepts an invalid QDateTime.
 */
#include "core/datas/datas.h"

namespace datas {

QDateTime dataZero()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

bool ehDataZero(const QDateTime& d)
{
    return !d.isValid() || d == dataZero();
}

}  // namespace datas
