#pragma once

#include <QString>
#include <memory>

class TCustomConnection;
class TSQLQuery;

// The source orders a merged order of the several-orders billing was made of
// (PEDIDOSAGRUPADOS), written on the connection given (not owned), in its
// transaction.
class TPedidosagrupadosDao {
public:
    explicit TPedidosagrupadosDao(TCustomConnection* Conexao);
    ~TPedidosagrupadosDao();

    // One source order of the merged order (type "51") of the branch. The
    // statement is kept while the DAO lives.
    void Insere(const QString& CodEmpresa, const QString& CodPedidoGerado, const QString& TipoPedido,
                const QString& CodPedido, const QString& CodEmpresaPedido);

private:
    TCustomConnection* conexao_;
    std::unique_ptr<TSQLQuery> insere_;

public:
    // Forgets the source orders of the order the branch generated.
    void ExcluiDoPedidoGerado(const QString& CodEmpresa, const QString& TipoPedidoGerado,
                              const QString& CodPedidoGerado);
};
