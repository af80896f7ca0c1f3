#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/complementos/complnfei.h"
#include "model/fiscal/notas/nota_produto_rural.h"
#include "model/impostos/ressarcimento/nfsaidcapuracaoicmsst.h"

#include <memory>

// The complements an invoice gets for particular operations: import and
// export data of its items (COMPLNFEI), the rural producer's note of a
// counter-note (CONTRANOTAPRODUTOR), the ICMS-ST apuration values
// (NFSAIDCAPURACAOICMSST) and Brazil's code in the country register.
// Statements run in the caller's transaction; readers answer nullptr when
// there is no row.

class TComplnfeiDao : public db::TDaoModelo<TComplnfei> {
public:
    explicit TComplnfeiDao(TCustomConnection* Conexao);

    // Only the row of that exact origin key (an empty key finds only rows
    // stored with an empty key).
    std::unique_ptr<TComplnfei> RetornarComplnfei(const QString& CodEmpresa, const QString& NumNF,
                                                  const QString& ChaveNfeOrigem, const QString& CodProd,
                                                  const QString& Serie);
    bool Inserir(const TComplnfei& Complnfei);
    bool Atualizar(const TComplnfei& Complnfei);
    // Every row of the invoice.
    bool Excluir(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
};

class TNotaProdutoRuralDao : public db::TDaoModelo<TNotaProdutoRural> {
public:
    explicit TNotaProdutoRuralDao(TCustomConnection* Conexao);

    // True when a row was inserted.
    bool Inserir(const TNotaProdutoRural& NotaProdutoRural);
    std::unique_ptr<TNotaProdutoRural> RetornarNotaProdutoRural(const QString& CodEmpresa, const QString& CodPedido,
                                                                const QString& TipoPedido);
    // True when rows were deleted.
    bool Excluir(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido);
};

// The writes also set the invoice's total (NFSAIDC.TOTALNF) to the ICMS ST
// plus the FEM, when the record names an invoice.
class TNfsaidcapuracaoicmsstDAO : public db::TDaoModelo<TNfsaidcapuracaoicmsst> {
public:
    explicit TNfsaidcapuracaoicmsstDAO(TCustomConnection* Conexao);

    std::unique_ptr<TNfsaidcapuracaoicmsst> RetornarApuracao(const QString& CodEmpresa, const QString& TipoPedido,
                                                             const QString& CodPedido);
    bool Inserir(const TNfsaidcapuracaoicmsst& Apuracao);
    bool Atualizar(const TNfsaidcapuracaoicmsst& Apuracao);
    bool Excluir(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    void atualizaTotalDaNota(const TNfsaidcapuracaoicmsst& Apuracao);
};

class TPaisesDao {
public:
    explicit TPaisesDao(TCustomConnection* Conexao) : conexao_(Conexao) {}
    // The code of the first country whose name holds "BRASIL"; empty when
    // none does.
    QString RetornarCodigoBrasil();

private:
    TCustomConnection* conexao_;
};
