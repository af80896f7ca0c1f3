#pragma once

#include "core/db/generic_dao.h"
#include "model/pedidos/parceiros/fornecedores/credito_fornecedor.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <memory>
#include <optional>

// The supplier credits (CREDITO_FORNECEDOR) through the generic DAO, in the
// caller's transaction.
class TCreditoFornecedorDao : public TGenericDAO {
public:
    explicit TCreditoFornecedorDao(TSQLConnection* Conexao);

    bool Inserir(const TCreditoFornecedor& Credito);
    bool Atualizar(const TCreditoFornecedor& Credito, const TCondicaoSQL& Where);
    std::unique_ptr<TCreditoFornecedor> Retornar(const TCondicaoSQL& Where);
    std::unique_ptr<TListaDe<TCreditoFornecedor>> RetornarLista(const TCondicaoSQL& Where);

    // Whether the order's invoice (of that branch and order type, not
    // cancelled) made a credit with the supplier: 0 no credit, 1 a credit
    // not used yet, 2 a credit already used (the used part read to three
    // decimal places). 0, asking nothing, when an argument is blank. A
    // failure raises "Houve um erro ao verificar se o pedido aproveitou
    // algum crédito de fornecedor." with the cause and its class.
    int VerificaAproveitamento(const QString& Codempresa, const QString& Tipopedido, const QString& Codfornec,
                               const QString& Codpedido);
    // The credit the order's invoice made (of that supplier when Codfornec
    // is given), or nullptr.
    std::unique_ptr<TCreditoFornecedor> RetornaCreditoNotaFiscal(const QString& Codempresa,
                                                                 const QString& Tipopedido,
                                                                 const QString& Codpedido,
                                                                 const std::optional<QString>& Codfornec);

    // The billing cancellation: the uses (TIPOREGISTRO "M") of the credit
    // the order's invoice made, of that supplier when Codfornec is given:
    // DOCUMENTOBAIXA and DATA_MOVIMENTO of each, as stored.
    QList<QPair<QString, QDateTime>> UsosDoCreditoDaNota(const QString& Codempresa, const QString& Tipopedido,
                                                         const QString& Codpedido,
                                                         const std::optional<QString>& Codfornec);
};
