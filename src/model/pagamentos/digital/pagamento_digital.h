#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One payment made through a digital wallet (one PAGAMENTODIGITAL row): the
// order (and DAV) it pays, the wallet and configuration used, the
// provider's payment id, the amount, its status (0 new, 1 and 2 effected, 2
// paid, 4 cancelled), the charge's link or QR-code text and the PIX
// end-to-end id. The date is written as a day, NULL when there is none. A
// new payment has every value empty or 0; a new row is written with Id 0
// and the database gives it its id.
class TPagamentoDigital {
    Q_GADGET
    MOVANTA_TABELA("zero=nulo,dia")
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, TipoPedido, {})
    MOVANTA_COLUNA(QString, CodPedido, {})
    MOVANTA_COLUNA(QString, ID_DAVPV, {})
    MOVANTA_COLUNA(int, IdCarteiraDigital, 0)
    MOVANTA_COLUNA(int, IdPagamento, 0)
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(int, Status, 0)
    MOVANTA_COLUNA(QString, LinkQrCode, {})
    MOVANTA_COLUNA(QDateTime, Data, datas::dataZero())
    MOVANTA_COLUNA(int, IdConfigCarteiraDigital, 0)
    MOVANTA_COLUNA(int, PixOffline, 0)
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(int, IdLiqPagtoDigital, 0)
    MOVANTA_COLUNA(QString, EndToEndID, {})

public:
    TPagamentoDigital();
};

// The digital payments of an order or DAV; it owns its payments.
class TColPagamentoDigital : public TListaDe<TPagamentoDigital> {
    Q_GADGET
public:
    TColPagamentoDigital() : TListaDe<TPagamentoDigital>(true) {}

    // The amount paid: the payments of status 2, and those of the wallet
    // that settles as it charges (20) while still at status 0. A missing
    // payment is raised as "Erro ao obter total geral dos pagamentos
    // digitais." + carriage return + the cause.
    double TotalEfetivado() const;
    // Whether a payment has been effected (status 1 or 2); false for no
    // payment. A missing payment is raised as "Erro ao verificar pagamentos
    // digitals efetivados." + carriage return + the cause.
    bool PossuiEfetivados() const;
};
