#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>

// One movement of a serial-numbered unit (CONTSER) in a branch: the entry
// or exit that moved it, with MOVATUAL "S" on the serial's current row.
// The same row carries the unit's reservation by a document being edited
// (TIPODOCRESERVA, DOCTORESERVA, ID_ITEM_RESERVA), its blocking (a
// MOTIVOBLOQUEIO) and its defective flag. A zero date is "no date".
class TContser {
    Q_GADGET
    MOVANTA_COLUNA(QString, Numserie, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipomov, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(QString, Codigoagente, {})
    MOVANTA_COLUNA(int, Sequencia, 0)
    MOVANTA_COLUNA(QString, Movatual, {})
    // The movement day is always written, "no date" as the zero date.
    MOVANTA_COLUNA_F(QDateTime, Dt_movimento, {}, "zero=data,dia")
    MOVANTA_COLUNA_F(QDateTime, Datagarantia, {}, "dia")
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(double, Precocusto, 0)
    MOVANTA_COLUNA(int, Ultimomov, 0)
    MOVANTA_COLUNA_F(QDateTime, Databloqueio, {}, "dia")
    MOVANTA_COLUNA(QString, Motivobloqueio, {})
    MOVANTA_COLUNA(QString, Usuariobloqueio, {})
    MOVANTA_COLUNA(QString, Tipodocreserva, {})
    MOVANTA_COLUNA(QString, Doctoreserva, {})
    MOVANTA_COLUNA(QString, Defeituoso, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(int, Id_Item, 0)
    MOVANTA_COLUNA(int, Id_Item_Reserva, 0)
};

// Serial rows in the order they were read. A list does not free its rows
// unless it is made owning (the lists the DAO returns are).
class TColContser : public TListaDe<TContser> {
    Q_GADGET
public:
    explicit TColContser(bool Dono = false) : TListaDe<TContser>(Dono) {}
};
