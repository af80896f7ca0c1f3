#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

// One customer as the register's fields hold it, each value under its
// column name in upper case: the CLIENTE row and its complement COMPCLIE.
// The record copies the screen into it (in an inclusion with the columns
// written only then, in an alteration without them) and the save writes it;
// a column that is absent is not written. A null QVariant stores NULL.
struct TDadosCadClie {
    QHash<QString, QVariant> Cliente;
    QHash<QString, QVariant> Compclie;
};
