#pragma once

#include <QString>
#include <memory>
#include <vector>

class TCustomConnection;
class TInfoImportacaoNFE;
class TProdutoAdicao;
class TSQLQuery;

// Reads and writes the import and export values of an order's items
// (PEDIDOICOMPL) on the caller's connection (not owned), in its
// transaction. Database errors reach the caller. The "Abre" methods open
// the caller's query (text replaced).
class TPedidoicomplDao {
public:
    explicit TPedidoicomplDao(TCustomConnection* Conexao);

    ~TPedidoicomplDao();

    // The product lines of the order, in the order read.
    std::vector<std::unique_ptr<TProdutoAdicao>> ProdutosDoPedido(const QString& CodPedido, const QString& TipoPedido,
                                                                  const QString& CodCliente, const QString& CodEmpresa);

    // The import addition's columns of the item's row.
    void AbreImportacao(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                        const QString& CodPedido, const QString& CodCliente, const QString& CodProd,
                        const QString& CodGrade);
    // The export columns of the item's rows.
    void AbreExportacao(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                        const QString& CodPedido, const QString& CodCliente, const QString& CodProd,
                        const QString& CodGrade);
    // The item's total on its row.
    void AtualizaTotalItem(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                           const QString& CodCliente, const QString& CodProd, const QString& CodGrade,
                           double TotalItem);
    // A row of the item with no origin key; with its total for an import,
    // without it for an export.
    void InsereImportacao(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                          const QString& CodCliente, const QString& CodProd, const QString& CodGrade,
                          double TotalItem);
    void InsereExportacao(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                          const QString& CodCliente, const QString& CodProd, const QString& CodGrade);

    // The import values of the order's item of the product (grade "0000").
    void AtualizaImportacaoItem(const TInfoImportacaoNFE& Dados, const TProdutoAdicao& Produto);
    // Every item complement of the customer's order.
    void ExcluiDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                        const QString& CodCliente);
    // The export data of one item of the order (grade "0000"); the
    // statement is kept while the DAO lives.
    void InsereExportacao(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                          const QString& CodCliente, const QString& CodProd, const QString& NrDrawback,
                          const QString& NrRegExport, double QuantExport, const QString& ChaveNfeOrigem);

private:
    TCustomConnection* conexao_;
    std::unique_ptr<TSQLQuery> insereExportacao_;
};
