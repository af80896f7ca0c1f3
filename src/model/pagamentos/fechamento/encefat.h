#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// The billing closing of one order (one ENCEFAT row): what was received per
// payment form, the change given and the TEF data of a card payment. The
// control, shift, operator, exchange and version columns are not part of
// it. Its dates are written as days, "no date" as the zero date. A new
// closing has every text empty and every number and date zero.
class TEncefat {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QDateTime, Dt_movimento, datas::dataZero())
    MOVANTA_COLUNA(QString, Codvendedor, {})
    MOVANTA_COLUNA(double, Vlrdesconto, 0)
    MOVANTA_COLUNA(double, Vlracrescimo, 0)
    MOVANTA_COLUNA(double, Vlrcheque, 0)
    MOVANTA_COLUNA(double, Vlrchpredatado, 0)
    MOVANTA_COLUNA(double, Vlrconvenio, 0)
    MOVANTA_COLUNA(double, Vlrdinheiro, 0)
    MOVANTA_COLUNA(double, Vlrtroco, 0)
    MOVANTA_COLUNA(double, Vlrreceber, 0)
    MOVANTA_COLUNA(double, Vlrcartao, 0)
    MOVANTA_COLUNA(QString, Observacao, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Codprazo, {})
    MOVANTA_COLUNA(QString, Convenio, {})
    MOVANTA_COLUNA(QString, Numcartao, {})
    MOVANTA_COLUNA(QString, Cardadmin, {})
    MOVANTA_COLUNA(QString, Numtranstef, {})
    MOVANTA_COLUNA(QString, Horatranstef, {})
    MOVANTA_COLUNA(QDateTime, Datatranstef, datas::dataZero())
    MOVANTA_COLUNA(QString, Finalizacao, {})
    MOVANTA_COLUNA(QString, Matricula, {})
    MOVANTA_COLUNA(QString, Conveniado, {})
    MOVANTA_COLUNA(double, Vlrfinanc, 0)
    MOVANTA_COLUNA(double, Vlrfinliq, 0)
    MOVANTA_COLUNA(double, Vlrchtroco, 0)
    MOVANTA_COLUNA(double, Vlrctf, 0)
    MOVANTA_COLUNA(double, Vlrbanco, 0)
    MOVANTA_COLUNA(QString, Contacx, {})
    MOVANTA_COLUNA(double, Vlrticket, 0)
    MOVANTA_COLUNA(double, VlrCartaFrete, 0)

public:
    TEncefat();
};
