#pragma once

#include <QString>

class TCustomConnection;
class TSQLQuery;
class TInfoImportacaoNFE;

// The order headers' complement (PEDIDOCCOMPL) on the caller's connection
// (not owned), in its transaction. Database errors reach the caller.
class TPedidoccomplDao {
public:
    explicit TPedidoccomplDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The import declaration of the order's invoice (number, dates, place
    // and way of clearance, AFRMM, SISCOMEX); a date left invalid is stored
    // NULL.
    void AtualizaImportacao(const TInfoImportacaoNFE& Dados);

    // The import declaration's columns of the row.
    void AbreImportacao(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                        const QString& CodPedido, const QString& CodCliente);
    // The delivery address of the row under the NF-e address's names, with
    // CLIENTEAVULSO 'S'.
    void AbreEnderecoEntrega(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                             const QString& CodPedido, const QString& CodCliente);
    // Whether the row exists.
    bool Existe(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                const QString& CodCliente);
    // An empty row of that key.
    void Insere(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                const QString& CodCliente);

private:
    TCustomConnection* conexao_;
};
