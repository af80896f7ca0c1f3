#pragma once

#include "core/db/dao_tabela.h"
#include "registers/partners/metavendedor.h"

#include <QDate>
#include <optional>

// The sellers' commission tables (METAVENDEDOR), the table's one writer.
// Runs on the connection given (not owned), in the caller's transaction;
// database errors reach the caller unchanged.
class TMetavendedorDao : public db::TDaoModelo<TMetavendedor> {
public:
    explicit TMetavendedorDao(TCustomConnection* Conexao);

    // The seller's highest table code plus one; 1 for a seller without any.
    int ProximoCodigoComissao(const QString& CodVendedor);
    // The seller's table of that validity month (its first day), if any.
    std::optional<TMetavendedor> DaValidade(const QString& CodVendedor, const QDate& Validade);
    // The seller's default table, if any.
    std::optional<TMetavendedor> Padrao(const QString& CodVendedor);
    // The seller's table of that code, if any.
    std::optional<TMetavendedor> Retorna(const QString& CodVendedor, int CodigoComissao);
    // Whether another table of the seller (a code other than Exceto; 0
    // excludes none) has that validity month, or is the default when
    // Validade is null.
    bool OutraComValidade(const QString& CodVendedor, const QDate& Validade, int Exceto);
    bool OutraPadrao(const QString& CodVendedor, int Exceto);
    void Insere(const TMetavendedor& Tabela);
    // The table's default mark and month, by seller and code.
    void Altera(const TMetavendedor& Tabela);
    void Exclui(const QString& CodVendedor, int CodigoComissao);
};
