#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/clientes/compcliente.h"

#include <memory>

class TSQLQuery;

// The accounts of the customers per branch (COMPCLIENTE), the table's one
// writer. Runs on the connection given (not owned), in the caller's
// transaction; database errors reach the caller unchanged. Older
// installations may lack the table until they are upgraded: a reader that
// runs there asks the catalogue first.
class TCompclienteDao : public db::TDaoModelo<TCompcliente> {
public:
    explicit TCompclienteDao(TCustomConnection* Conexao);

    // The customer's accounts (CODEMPRESA, CONTAREDU), by branch; an empty
    // list when it has none.
    std::unique_ptr<TColCompcliente> ContasDoCliente(const QString& CodCliente);
    // Every account of the customer removed; the rows deleted.
    int ExcluiContasDoCliente(const QString& CodCliente);
    // The customer's account in one branch.
    void InsereConta(const QString& CodEmpresa, const QString& CodCliente, int ContaRedu);
    // Opens Query (text replaced) on every column of the customer's row of
    // the branch, as the posting formulas of an invoice read it.
    void AbreDoCliente(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente);
};
