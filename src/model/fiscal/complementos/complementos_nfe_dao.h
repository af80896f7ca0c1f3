#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/complementos/complnfei.h"
#include "model/fiscal/notas/nota_produto_rural.h"
#include "model/impostos/ressarcimento/nfsaidcapuracaoicmsst.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <memory>

class TProdutoAdicao;
struct TProdutoExporta;

class TSQLConnection;

// The complements an invoice gets for particular operations: import and
// export data of its items (COMPLNFEI), the rural producer's note of a
// counter-note (CONTRANOTAPRODUTOR), the ICMS-ST apuration values
// (NFSAIDCAPURACAOICMSST) and Brazil's code in the country register.
// Statements run in the caller's transaction; readers answer nullptr when
// there is no row.

// The import data of one item of an invoice, as the NF-e's DI group takes it.
struct TImportacaoItemComplnfei {
    QString CodProd, CodFabric;
    double VlrBcII = 0, VlrDespAdu = 0, VlrII = 0, VlrIOF = 0, AfrmmItem = 0;
};

// The export data of one item of an invoice, as the NF-e's detExport group
// takes it.
struct TExportacaoItemComplnfei {
    QString NrDrawback, NrRegExport, ChaveNfeOrigem;
    double QuantExport = 0;
};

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

    // What the issuing form writes of the invoice's NF-e item complements
    // (the series as given). Whether the product has its row.
    bool ExisteItem(const QString& CodEmpresa, const QString& NumNF, const QString& Serie, const QString& CodProd);
    // The import addition of the product on its row, written over the row or
    // as a new one (without origin key).
    void AtualizaImportacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                            const TProdutoAdicao& Adicao);
    void InsereImportacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                          const TProdutoAdicao& Adicao);
    // Deletes every item complement of the invoice.
    void ExcluiDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The export data of one product as a new row.
    void InsereExportacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                          const TProdutoExporta& Exporta);

    // The import data of every item of the invoice; texts trimmed.
    QList<TImportacaoItemComplnfei> RetornaImportacaoItens(const QString& CodEmpresa, const QString& NumNF,
                                                           const QString& Serie);
    // The export data of the product's rows in the invoice; texts trimmed.
    QList<TExportacaoItemComplnfei> RetornaExportacaoItens(const QString& CodEmpresa, const QString& NumNF,
                                                           const QString& Serie, const QString& CodProd);
    // The distinct origin keys (trimmed) of the invoice's rows.
    QStringList RetornaChavesOrigem(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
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
    explicit TNfsaidcapuracaoicmsstDAO(TSQLConnection* Conexao);

    std::unique_ptr<TNfsaidcapuracaoicmsst> RetornarApuracao(const QString& CodEmpresa, const QString& TipoPedido,
                                                             const QString& CodPedido);
    bool Inserir(const TNfsaidcapuracaoicmsst& Apuracao);
    bool Atualizar(const TNfsaidcapuracaoicmsst& Apuracao);
    bool Excluir(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // VALORICMSST and VALORFEM (NULL as 0) of every apportionment row of
    // the invoice, of order type 51.
    QList<QPair<double, double>> RetornaValoresNota(const QString& CodEmpresa, const QString& NumNF,
                                                    const QString& Serie);

private:
    // The invoice's total, written through the invoices' DAO.
    void atualizaTotalDaNota(const TNfsaidcapuracaoicmsst& Apuracao);

    TSQLConnection* conexao_;
};

class TPaisesDao {
public:
    explicit TPaisesDao(TCustomConnection* Conexao) : conexao_(Conexao) {}
    // The code of the first country whose name holds "BRASIL"; empty when
    // none does.
    QString RetornarCodigoBrasil();
    // Every country: code and name, in the server's order.
    QList<QPair<QString, QString>> RetornarPaises();

private:
    TCustomConnection* conexao_;
};
