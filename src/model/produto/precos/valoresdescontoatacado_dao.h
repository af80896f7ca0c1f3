#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/produto/precos/valoresdescontoatacado.h"

#include <memory>

class TCustomConnection;

// Reads and writes the wholesale discounts of stored orders,
// VALORESDESCONTOATACADO, on the connection given (not owned; none: the
// business layer's shared connection), inside whatever transaction it has.
class TValoresdescontoatacadoDao : public db::TDaoModelo<TValoresdescontoatacado> {
public:
    explicit TValoresdescontoatacadoDao(TCustomConnection* Conexao = nullptr);

    // Every row, with Filtro (when not blank) as a further line of the
    // statement: the caller's whole clause, beginning with WHERE, its values
    // bound. nullptr when none. Database errors reach the caller unchanged.
    std::unique_ptr<TColValoresdescontoatacado> RetornaValores(const TCondicaoSQL& Filtro = {});
    // Inserts the row with its discount value; true when a row was written.
    // Raises "Ocorreu um erro ao tentar inserir os dados da
    // TValoresdescontoatacadoDao.\rMotivo: " and the reason.
    bool Inserir(const TValoresdescontoatacado& Valor);
    // The rows in list order, stopping with false at the first that writes
    // nothing; false for no list or an empty one.
    bool InserirLista(const TColValoresdescontoatacado* Lista);
    // Deletes the order's rows; true when at least one went. A failure is
    // raised again as its text, a carriage return and its class name.
    bool Excluir(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido);
    // Replaces the stored discounts of a pre-sale ("55") by the list, each
    // row given the order number, all or nothing. With no list nothing is
    // written and the answer is false; an empty list deletes the stored
    // discounts and answers false. Failures as for Excluir.
    bool GravarValoresDav(TColValoresdescontoatacado* Lista, const QString& CodPedido, const QString& CodEmpresa);
};
