#pragma once

#include <QDateTime>
#include <QString>

class TSQLConnection;

// The release requests of invoice orders (LIBERAPEDIDO) that a manager
// answers from another station, on the connection given (not owned), in
// whatever transaction it holds.
class TLiberapedidoDao {
public:
    explicit TLiberapedidoDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The highest request number; 0 without requests.
    int MaiorCodigo();
    // A request of an invoice order (type "51"), status 'R' (requested).
    void InsereRequisicao(const QString& CodLiberacao, const QString& CodEmpresa, const QDateTime& DataReq,
                          const QString& Dados, const QString& CodSenha);
    // Whether the invoice order's request was approved (status 'A').
    bool RequisicaoAprovada(const QString& CodLiberacao);

private:
    TSQLConnection* conexao_;
};
