#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto.h"

#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// Reads and writes the products' CSOSN rows, CSOSN_PROD, on the connection
// given (not owned), inside whatever transaction it has. Readers pass
// database errors on unchanged; a missing row or list is nullptr.
class TCSOSNPorProdutoDAO : public db::TDaoModelo<TCSOSNPorProduto> {
public:
    explicit TCSOSNPorProdutoDAO(TCustomConnection* Conexao);

    // The rows that match (every row for an empty condition).
    std::unique_ptr<TColCSOSNPorProduto> RetornarLista(const TCondicaoSQL& Onde = {});
    // The first row that matches (the first of the table for a blank
    // condition).
    std::unique_ptr<TCSOSNPorProduto> Retornar(const TCondicaoSQL& Onde = {});
    std::unique_ptr<TColCSOSNPorProduto> RetornarPorProduto(const QString& CodProd);
    std::unique_ptr<TCSOSNPorProduto> RetornarPrimeiroPorProduto(const QString& CodProd);

    // Every row of the product in the server's order, read once for the run
    // inside one (an open TCacheExecucao), else on every call.
    using Linhas = std::vector<TCSOSNPorProduto>;
    std::shared_ptr<const Linhas> LinhasDaExecucao(const QString& CodProd);
    // Inside a run, reads the rows of these products in a statement for
    // every hundred and keeps them for the run; nothing outside a run.
    void PreCarregar(const QStringList& CodProds);

    // Raise "Ocorreu um erro ao tentar inserir (apagar) os dados da
    // TCSOSNPorProdutoDAO.\rMotivo: " and the reason.
    bool Inserir(const TCSOSNPorProduto& Linha);
    // The rows in list order.
    bool InserirLista(const TColCSOSNPorProduto& Lista);
    bool ExcluirPorProduto(const QString& CodProd);

    // The product register's save: the same as ExcluirPorProduto and
    // InserirLista, always on the shared connection, whatever connection
    // this object holds.
    bool ExcluirCsosnsProduto(const QString& CodProd);
    bool GravarCsosnsProduto(const TColCSOSNPorProduto& Lista);
};
