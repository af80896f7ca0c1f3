#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/titulos/movipag.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

// The movements of payable documents (MOVIPAG), written in the caller's
// transaction. A failed insert (a second movement of the same document,
// number and kind among them) is raised as "Ocorreu um erro ao tentar
// inserir os dados da TMovipagDao." + carriage return + "Motivo: " + the
// database's text.
class TMovipagDao : public db::TDaoModelo<TMovipag> {
public:
    explicit TMovipagDao(TCustomConnection* Conexao);

    // One row with every column of the movement.
    bool Inserir(const TMovipag& Movipag);
    // Each movement inserted in list order, stopping at the first failure.
    bool InserirLista(const TColMovipag& Lista);

    // The movement a purchase return leaves on a payable: no discount nor
    // fine, manual, payment form "01", not reversed.
    void InsereAbatimentoDevolucao(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                                   const QString& CodFornec, const QString& NumOrd, const QString& TipoMov,
                                   const QDateTime& Movimento, const QDateTime& Vencimento, double ValorMov,
                                   const QString& NumDocPgto, const QString& Usuario, const QString& DataHora);

    // The billing cancellation: the branch's movements of kind TipoMov paid
    // by the document NumDocPgto, in the database's order; respectively
    // deleted.
    std::vector<std::unique_ptr<TMovipag>> RetornarDoPagamento(const QString& CodEmpresa, const QString& TipoMov,
                                                               const QString& NumDocPgto);
    void ExcluiDoPagamento(const QString& CodEmpresa, const QString& TipoMov, const QString& NumDocPgto);
};
