#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

// One line of a stored order's reservation: a product and grade with the
// quantity held and its price. Baixado is "N" while the reservation has not
// been written off. A kit component starts on grade "0000".
class TItemReserva {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodProd, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, Preco, 0)
    MOVANTA_COLUNA(QString, Baixado, QStringLiteral("N"))
    MOVANTA_COLUNA(QString, CodGrade, QStringLiteral("0000"))
public:
    TItemReserva() = default;
    virtual ~TItemReserva() = default;
    TItemReserva(const TItemReserva&) = default;
    TItemReserva& operator=(const TItemReserva&) = default;
};
