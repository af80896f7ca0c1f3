#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

// The mirror of a fiscal-device register row: the register's ID and the MD5
// of the row's fixed text (32 upper-case hexadecimal digits). A reader that
// computes the digest again finds a row changed outside the programs. The
// mirrors of A2, J1 and J2 are the same record in three tables.
class TEspelhoEcf {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Md5, {})
};

using TEspelhoecf_registroa2 = TEspelhoEcf;
using TEspelhoecf_registroj1 = TEspelhoEcf;
using TEspelhoecf_registroj2 = TEspelhoEcf;
