#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/difal/st_por_uf.h"

#include <QString>
#include <QStringList>
#include <memory>

class TCustomConnection;

// The ST-by-state register STNASAIDAPORUF on the connection given (not
// owned). The tax engine reads one product's row for a state and its FCP ST
// rate; the per-product editor lists a product's rows and writes them.
class TSTPorUFDao : public db::TDaoModelo<TSTporUF> {
public:
    explicit TSTPorUFDao(TCustomConnection* Conexao);
    // Every state's row of the product removed; the rows removed.
    int ExcluirDoProduto(const QString& CodProd);

    // The product's rows in the order the database gives them; nullptr when
    // it has none. Raises "Desculpe, houve uma falha ao buscar os registros"
    // and the cause.
    std::unique_ptr<TColSTporUF> RetornarLista(const QString& CodProd);
    // The product's row for the state, or nullptr. Raises "Houve uma falha
    // na pesquisa." and the cause.
    std::unique_ptr<TSTporUF> Retornar(const QString& CodProd, const QString& UF);
    // The product's FCP ST rate in the state; 0 without a row. Raises as
    // Retornar.
    double RetornarAliquotaFCP(const QString& CodProd, const QString& UF);

    // Writes (update or insert by product and state) every row of the list,
    // or the rates of one row for each state given, all in one transaction:
    // the caller's when one is running (left to it), else one of their own,
    // committed after the last row. True when written; a failure writes
    // nothing of the call and raises "Ocorreu um erro ao tentar inserir os
    // dados da TSTPorUFDao." and the reason.
    bool GravarLista(const TColSTporUF& Lista);
    bool GravarParaEstados(const TSTporUF& Linha, const QStringList& Estados);

    // PERCBASE, MVA and ALIQUOTA of the product's ST on leaving for the
    // state; false when there is no such row.
    bool LeSTSaida(const QString& UF, const QString& CodProd, double& PercBase, double& MVA, double& Aliquota);
};
