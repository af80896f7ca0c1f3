#pragma once

#include "model/estoque/reservas/item_reserva.h"

// A reservation line that also names the serial number and the phone
// contract sold with it; both are empty for a kit's components.
class TItemReservaSerie : public TItemReserva {
    Q_GADGET
    MOVANTA_COLUNA(QString, NumSerie, {})
    MOVANTA_COLUNA(QString, Contrato, {})
public:
    TItemReservaSerie() = default;
    // A line with the values of a plain one and no serial.
    explicit TItemReservaSerie(const TItemReserva& Item) : TItemReserva(Item) {}
};
