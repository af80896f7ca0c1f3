#pragma once

#include <QDateTime>
#include <QString>

class TSQLConnection;

// The release requests (LIBERAPEDIDO) that a manager answers from another
// station, on the connection given (not owned), in whatever transaction it
// holds. Every screen that asks for a release writes its requests here.
class TLiberapedidoDao {
public:
    explicit TLiberapedidoDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The highest request number of the whole table (every branch and order
    // kind); 0 without requests. A highest number that is not a whole
    // number raises: drawing from it would repeat a request's number.
    int MaiorCodigo();
    // A request of order kind TipoPedido ("51" invoice, "55" counter sale),
    // status 'R' (requested).
    void InsereRequisicao(const QString& CodLiberacao, const QString& TipoPedido, const QString& CodEmpresa,
                          const QDateTime& DataReq, const QString& Dados, const QString& CodSenha);
    // Whether the request of that number, kind and branch was approved
    // (status 'A').
    bool RequisicaoAprovada(const QString& CodLiberacao, const QString& TipoPedido, const QString& CodEmpresa);
    // The same for a request of one release reason (CODSENHA) only.
    bool RequisicaoAprovada(const QString& CodLiberacao, const QString& TipoPedido, const QString& CodEmpresa,
                            const QString& CodSenha);

private:
    TSQLConnection* conexao_;
};
