#pragma once

#include <QString>
#include <memory>

class TCustomConnection;
class TSQLQuery;

// The links of a merged order of the several-orders billing to its source
// orders (VINCULOPEDIDO), written on the connection given (not owned), in
// its transaction.
class TVinculopedidoDao {
public:
    explicit TVinculopedidoDao(TCustomConnection* Conexao);
    ~TVinculopedidoDao();

    // One link of the merged order of the branch to a source order. The
    // statement is kept while the DAO lives.
    void Insere(const QString& CodEmpresa, const QString& CodPedidoVP, const QString& CodEmpresaPedido,
                const QString& TipoPedido, const QString& CodPedido);

private:
    TCustomConnection* conexao_;
    std::unique_ptr<TSQLQuery> insere_;

public:
    // Deletes the links of the merged order of the branch; the rows
    // deleted.
    int ExcluiDoPedidoGerado(const QString& CodEmpresa, const QString& CodPedidoVP);
};
