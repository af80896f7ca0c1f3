#pragma once

#include "core/db/dao_tabela.h"
#include "registers/customers/local_entrega.h"

#include <memory>

class TCustomConnection;

// LOCAL_ENTREGA, a customer's delivery places, and the customer's standard
// delivery address read from CLIENTE, on the connection given (not owned).
// The DAO runs in the caller's transaction. A place written with ID 0 gets
// its number from the database.
class TLocalEntregaDao : public db::TDaoModelo<TLocalEntrega> {
public:
    explicit TLocalEntregaDao(TCustomConnection* Conexao);

    // The customer's places in ID order, each with its city's name and
    // Gravado 1; nullptr for a blank code or when there is none.
    std::unique_ptr<TColLocalEntrega> RetornarLocais(const QString& CodCliente);
    // The customer's standard delivery address as a place: ID 0,
    // "PADRÃO", Gravado 0; nullptr for a blank code or an unknown customer.
    std::unique_ptr<TLocalEntrega> RetornarEnderecoPadrao(const QString& CodCliente);
    // Updates the place of that ID or inserts it (ID 0: a new number).
    bool Gravar(const TLocalEntrega& LocalEntrega);
    // Deletes the place of that ID; a place gone already is no failure.
    bool Excluir(int Id);

    static QString SqlLocais();
    static QString SqlEnderecoPadrao();
};
