#pragma once

// The statements of the invoice printing's data module (TDmImprimeNF): the
// invoice, its items, order, customer, carrier, terms and the registers its
// fields read, each as a statement with its values. The data module opens
// them on its data sets (Abre), on its connection.

#include "core/db/condicao_sql.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class TClientDataSet;
class TCustomConnection;

class TConsultasImpressaoNF {
public:
    // Opens the data set with the statement's rows (its values bound), the
    // first row current. Database errors reach the caller.
    static void Abre(TCustomConnection* Conexao, TClientDataSet& Conjunto, const TCondicaoSQL& Consulta);
    // How many pages the invoice's items fill (MAX(PAGINA)); 0 without one.
    static int PaginasDaNota(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                             const QString& Serie);

    // Every row of a register of the program's own (a table name).
    static TCondicaoSQL Tabela(const QString& Tabela);
    static TCondicaoSQL Cliente(const QString& CodCliente);
    // The invoice (of the series, when given).
    static TCondicaoSQL Nota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    static TCondicaoSQL Transportadora(const QString& CodTransp);
    static TCondicaoSQL ItensDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The order not written off ("X").
    static TCondicaoSQL Pedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    static TCondicaoSQL Orcamento(const QString& CodEmpresa, const QString& CodOrc);
    // The order's items not cancelled, and its free descriptions.
    static TCondicaoSQL ItensDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    static TCondicaoSQL DescricoesDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido);
    static TCondicaoSQL ComplementoDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    static TCondicaoSQL CondicaoPagamento(const QString& CodPrazo);
    static TCondicaoSQL Produto(const QString& CodProd);
    static TCondicaoSQL EstoqueDaGrade(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade);
    // The page's items of the invoice: the product's description joined
    // (ComDescricao) or the product for the services filter (ComProduto),
    // the Filtro text after the key (a condition of the program's own), the
    // page (Pagina > 0) and the order (1 by product, 2 by description).
    // The fields' registers.
    static TCondicaoSQL FormaPagamento(const QString& CodForma);
    // The free descriptions of the product in the orders the invoice bills.
    static TCondicaoSQL DescricoesDosPedidosDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                   const QString& Serie, const QString& CodProd);
    static TCondicaoSQL GradeDoProduto(const QString& CodProd, const QString& CodGrade);
    static TCondicaoSQL Grade(const QString& CodGrade);
    static TCondicaoSQL SubGrade(int Divisao, const QString& CodSubGrade);
    static TCondicaoSQL ProdutoDoCliente(const QString& CodProd, const QString& Status);
    static TCondicaoSQL Unidade(const QString& Unidade);
    // SUM of the expression (a text of the program's own) over the invoice's
    // items (with their products), Filtro a further condition of the
    // program's own (empty: none); 0 without a row.
    static double SomaItens(TCustomConnection* Conexao, const QString& Soma, const QString& Filtro,
                            const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The lots the kit's order wrote off.
    static QStringList LotesDoKit(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                                  const QString& CodPedido, const QString& CodKit);
    // The first order the invoice bills; empty without one.
    static QString PedidoDaNota(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                                const QString& NumNF);
    // The lots of the product: written off by the order's document (Baixa)
    // or brought in by it: code, quantity, manufacture and expiry.
    struct TLote {
        QString CodLote;
        double Quantidade = 0;
        QString Fabricacao, Validade;
    };
    static QList<TLote> LotesDoDocumento(TCustomConnection* Conexao, bool Baixa, const QString& CodEmpresa,
                                         const QString& Documento, const QString& CodProd);
    // The orders (type, code) the invoice bills.
    static QList<QPair<QString, QString>> PedidosDaNota(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                        const QString& NumNF, const QString& Serie);
    // The product's serial numbers (trimmed) of a document.
    static QStringList SeriesDoDocumento(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& TipoMov,
                                         const QString& Documento, const QString& CodProd);
    // The goods traded in against the product in the order: serial number,
    // value and description.
    struct TPermuta {
        QString NumSerie;
        double Valor = 0;
        QString Descricao;
    };
    static QList<TPermuta> PermutasDoPedido(TCustomConnection* Conexao, const QString& CodEmpresa,
                                           const QString& TipoPedido, const QString& CodPedido,
                                           const QString& CodProd);
    // The duplicates' sources: the payment term's days PRAZO1 to PRAZO7
    // (none without the term); the order's 24 instalments (value, due day
    // as text, whether it is null; none without the row); the orders of the
    // invoice (type, code; none without one) and the first invoice of the
    // order in the series (empty without one); the receivables of an
    // origin document, by due day; the cash part of the order's closing.
    static std::optional<QList<int>> PrazosDaCondicao(TCustomConnection* Conexao, const QString& CodPrazo);
    struct TParcela {
        double Valor = 0;
        QString Vencimento;
        bool SemVencimento = true;
    };
    static std::optional<QList<TParcela>> ParcelasDoPedido(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                           const QString& TipoPedido, const QString& CodPedido);
    static std::optional<QPair<QString, QString>> PrimeiroPedidoDaNota(TCustomConnection* Conexao,
                                                                       const QString& CodEmpresa,
                                                                       const QString& NumNF, const QString& Serie);
    static QString PrimeiraNotaDoPedido(TCustomConnection* Conexao, const QString& CodEmpresa,
                                        const QString& TipoPedido, const QString& CodPedido, const QString& Serie);
    static TCondicaoSQL ReceberDoDocumento(const QString& CodEmpresa, const QString& NumDocOrig);
    static double DinheiroDoEncerramento(TCustomConnection* Conexao, const QString& CodEmpresa,
                                         const QString& TipoPedido, const QString& CodPedido);
    static TCondicaoSQL ItensDaPagina(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                      bool ComDescricao, bool ComProduto, const QString& Filtro, int Pagina,
                                      int Ordem);
};
