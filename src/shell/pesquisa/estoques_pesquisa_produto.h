#pragma once

#include "core/funcoes/registro.h"
#include "shell/pesquisa/estoque_filial_pesquisa.h"
#include "shell/pesquisa/lote_pesquisa.h"
#include "shell/pesquisa/qtd_comprada_pesquisa.h"

#include <QList>
#include <QString>
#include <optional>

class TSQLConnection;

// What the product search shows of the stock, lots and purchase orders
// beside the current row. Those belong to the stock and purchasing
// subsystems, which register their own answers once they exist; until then
// the search reads the tables itself (TEstoquesPesquisaProdutoBanco).
class IEstoquesPesquisaProduto {
public:
    virtual ~IEstoquesPesquisaProduto() = default;
    // The product's stock of the grade in every active branch, by branch.
    virtual QList<TEstoqueFilialPesquisa> EstoqueFiliais(TSQLConnection* Conexao, const QString& CodProd,
                                                         const QString& CodGrade) = 0;
    // The product's open lots of the branch, or of every branch when
    // CodEmpresa is empty, by lot code.
    virtual QList<TLotePesquisa> Lotes(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodProd) = 0;
    // What the branch's purchase orders that are not closed still have to
    // deliver of the product, per order and delivery date.
    virtual QList<TQtdCompradaPesquisa> QuantidadesCompradas(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                             const QString& CodProd) = 0;
    // The product's stock in the branch the clerk compares with his own:
    // "00" for any other branch, the first other branch for "00"; nothing
    // when there is no such branch.
    virtual std::optional<double> EstoqueSegundaFilial(TSQLConnection* Conexao, const QString& FilialLogada,
                                                       const QString& CodProd) = 0;
};

// The answers read from COMPPROD, FILIAIS, LOTES, OCITENS and OCCABEC.
class TEstoquesPesquisaProdutoBanco : public IEstoquesPesquisaProduto {
public:
    QList<TEstoqueFilialPesquisa> EstoqueFiliais(TSQLConnection* Conexao, const QString& CodProd,
                                                 const QString& CodGrade) override;
    QList<TLotePesquisa> Lotes(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodProd) override;
    QList<TQtdCompradaPesquisa> QuantidadesCompradas(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                     const QString& CodProd) override;
    std::optional<double> EstoqueSegundaFilial(TSQLConnection* Conexao, const QString& FilialLogada,
                                               const QString& CodProd) override;
};

namespace estoquesPesquisaProduto {
// The answers registered in Registro<IEstoquesPesquisaProduto> (not owned),
// or the tables' own.
IEstoquesPesquisaProduto* atual();
}  // namespace estoquesPesquisaProduto
