#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/cliente.h"
#include "model/pedidos/parceiros/compclie.h"

#include <memory>

class TCidadesDao;
class TEstadosDao;

// A customer's complement (COMPCLIE), read and updated; no row is ever
// inserted here.
class TCompclieDao : public db::TDaoModelo<TCompclie> {
public:
    explicit TCompclieDao(TCustomConnection* Conexao);

    // The complement with the city of its NF-e address (absent when that
    // city is not registered or the table predates it), or nullptr.
    std::unique_ptr<TCompclie> RetornaCompclie(const QString& Codcliente);
    // Update of the complement's row; true.
    bool AtualizaCompclie(const TCompclie& Compclie);
};

// The customers (CLIENTE), read with their complement, cities and states,
// and written back. Nothing found is no error; a failed read or write of
// CLIENTE is worded as the generic DAO words it, the others reach the
// caller unchanged.
class TClienteDao : public db::TDaoModelo<TCliente> {
public:
    explicit TClienteDao(TCustomConnection* Conexao);
    ~TClienteDao() override;

    // The customer of that code with its related objects, or nullptr.
    std::unique_ptr<TCliente> RetornaCliente(const QString& Codcliente);
    // The customer's own row alone, without its related objects, or nullptr.
    std::unique_ptr<TCliente> RetornaLinhaCliente(const QString& Codcliente);
    // Fills the complement, the three cities and the three states; a
    // delivery or billing city or state that is not found is a separate copy
    // of the main one, when that exists.
    void CarregaRelacionados(TCliente& Cliente);
    // Writes the complement (when it has a code), then the customer's row.
    bool AtualizaCliente(const TCliente& Cliente);
    // Whether CREDITOS holds some credit of the customer.
    bool PossuiCreditos(const QString& Codcliente);
    // Column Campo of the first customer the condition selects; a null
    // value when none does or the column is NULL. Campo must name a column
    // of CLIENTE: any other text raises "Coluna inexistente na tabela
    // CLIENTE: " and the text, before anything is asked of the database.
    QVariant RetornaCampo(const TCondicaoSQL& Condicao, const QString& Campo);

private:
    TCompclieDao& compclie();
    TCidadesDao& cidades();
    TEstadosDao& estados();

    std::unique_ptr<TCompclieDao> compclie_;
    std::unique_ptr<TCidadesDao> cidades_;
    std::unique_ptr<TEstadosDao> estados_;
};
