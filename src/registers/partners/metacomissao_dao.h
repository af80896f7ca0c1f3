#pragma once

#include "core/db/dao_tabela.h"
#include "registers/partners/metacomissao.h"

#include <QList>
#include <optional>

// The commission per goal of the sellers' commission tables (METACOMISSAO),
// the table's one writer. Runs on the connection given (not owned), in the
// caller's transaction; database errors reach the caller unchanged.
class TMetacomissaoDao : public db::TDaoModelo<TMetacomissao> {
public:
    explicit TMetacomissaoDao(TCustomConnection* Conexao);

    // The stored commission of the goal in the seller's table, if any.
    std::optional<double> Comissao(const QString& CodVendedor, int CodigoComissao, int CodMeta);
    void Insere(const QString& CodVendedor, int CodigoComissao, int CodMeta, double Comissao);
    void AlteraComissao(const QString& CodVendedor, int CodigoComissao, int CodMeta, double Comissao);
    // The goals of the seller's table outside Metas removed; the rows deleted.
    int ExcluiForaDe(const QString& CodVendedor, int CodigoComissao, const QList<int>& Metas);
    // Every goal of the seller's table removed.
    int ExcluiDaTabela(const QString& CodVendedor, int CodigoComissao);
};
