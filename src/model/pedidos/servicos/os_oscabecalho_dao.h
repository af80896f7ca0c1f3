#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/servicos/os_oscabecalho.h"

#include <memory>

// The service-order headers (OS_OSCABECALHO) as billing and the customer
// rules read them: a generic read, the closed service order behind an order
// and the vehicle text billing prints for it. Nothing found is no error; a
// failed generic read is worded as the generic DAO words it, the other
// database failures reach the caller unchanged.
class TOs_oscabecalhoDAO : public db::TDaoModelo<TOs_oscabecalho> {
public:
    explicit TOs_oscabecalhoDAO(TCustomConnection* Conexao);

    // The first header the condition selects, or nullptr.
    std::unique_ptr<TOs_oscabecalho> RetornaOS(const TCondicaoSQL& Condicao);
    // The id of the service order of that type, branch and customer that
    // was closed into the order Codpedido; 0 when none.
    int RetornaIdOSEncerrada(const QString& Tipopedido, const QString& Codpedido, const QString& Codempresa,
                             const QString& Codcliente);
    // "PLACA / mileage , " of the vehicle of that closed service order, for
    // the invoice remarks: a blank plate is left out, and so is the mileage
    // part when the mileage is "0"; empty when both are blank, when there is
    // no vehicle, or when this database keeps no vehicles of service orders.
    QString RetornaPlacaKm(const QString& Tipopedido, const QString& Codpedido, const QString& Codempresa,
                           const QString& Codcliente);
};
