#pragma once

#include <QString>

class TCustomConnection;
class TSQLQuery;

// The stock in transit the entry form imports: the transfers (TRANSFESTOQUE)
// with their branches' names and their products. Each opens the caller's
// query (of this object's connection).
class TConsultasEstoqueTransito {
public:
    explicit TConsultasEstoqueTransito(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The transfers leaving the branch whose exit was confirmed, without a
    // receipt and that no order imported yet (DOCUMENTO, DATACONFIRMACAO,
    // EMPRESAORIGEM, NOMEORIGEM, EMPRESADESTINO, NOMEDESTINO).
    void AbreTransferencias(TSQLQuery& Query, const QString& CodEmpresa);
    // The products of the transfer leaving the branch (CODPROD, DESCRICAO,
    // QUANTIDADE), by description.
    void AbreItens(TSQLQuery& Query, const QString& Documento, const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
};
