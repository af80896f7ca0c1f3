#pragma once

#include "model/pedidos/kits/kit_produto_estoque.h"

#include <QString>
#include <functional>
#include <memory>

class IEstoquePedido;
class IImpostosPedido;
class TColItens;
class TDocumentoambienteDao;
class TItem;
class TPedidoc;
class TPedidoi;
class TPedidoiDaoImpl;
class TPedidoiVeiculo;
class TPedidoiVeiculoDAO;
class TPrdncadDao;
class TProdunidDao;
class TProduto;
class TProdutoDaoImpl;
class TSQLConnection;
class TVenda;

// The order items between their two shapes: the stored PEDIDOI row
// (TPedidoi) and the item of the sale being edited (TItem). Converts one
// into the other, rebuilds the item list of a loaded order, writes and
// deletes single rows, draws item ids, stores free descriptions, and answers
// the product with its stock for a branch and the product's one-letter tax
// situation.
//
// One instance for the process, on the connection (not owned) and branch of
// the first getInstancia. Its DAOs live with it. Writes join whatever
// transaction the connection has.
//
// The stock and the tax rules are reached through the services their
// business objects register (DefinirEstoque, DefinirImpostos); an operation
// that needs one that is not registered fails with a message that says so.
class TItemBO : public IProdutoComEstoque {
public:
    using TFabricaEstoque = std::function<std::shared_ptr<IEstoquePedido>(TSQLConnection*)>;

    static TItemBO* getInstancia(TSQLConnection* Conexao, const QString& Codempresa);
    static void destruirInstancia();
    static void DefinirEstoque(TFabricaEstoque Fabrica);
    static void DefinirImpostos(std::shared_ptr<IImpostosPedido> Impostos);
    // Makes this object the kits' source of their components' products
    // with stock.
    static void RegistrarProdutosDosKits();

    ~TItemBO() override;
    TItemBO(const TItemBO&) = delete;
    TItemBO& operator=(const TItemBO&) = delete;

    TSQLConnection* GetConexao() const { return conexao_; }
    const QString& GetCodempresa() const { return codempresa_; }

    // A new order-item row of the sale item, keyed by the item's sale
    // header. Raises "Erro ao preparar item de pedido.\r" and the cause.
    std::unique_ptr<TPedidoi> ConvertePedidoi(TItem& Item);
    // A new sale item of the row, sharing the row's product (which gets its
    // stock object, deferral percentage and sale unit when it lacks them).
    std::shared_ptr<TItem> ConverteItem(const TPedidoi& Pedidoi, int TipoVariacao);
    // The sale's items rebuilt from its header's rows; nullptr when the
    // header has no item list. The list sets the header's total.
    std::shared_ptr<TColItens> RetornaItens(TVenda& Venda, int TipoVariacao, bool IgnoraCancelados);
    // The product, with the stock object of its stock kind for the branch;
    // nullptr when there is no such product. The first two flags reach the
    // product lookup exchanged. The kits read their components' products
    // through it.
    std::unique_ptr<TProduto> RetornaProdutoComEstoque(const QString& Codigo, const QString& Codempresa,
                                                       bool SomenteCodigo, bool CarregaDetalhe, bool Resumido,
                                                       bool SemBuscaPorCodigo, bool SemProdutoGenerico) override;
    // Stores the item's free description in PRDNCAD as its status asks
    // (insert, delete, update or insert); false for tsNenhum or without a
    // header or an item.
    bool GravaDescricaoLivre(const TPedidoc* Pedidoc, const TItem* Item);
    // The product's letter for the fiscal-device records: "S" service, "F"
    // substitution, "T" taxed, "N" exempt or other, "I" otherwise.
    void RetornaSituacaoTributaria(const TProduto& Produto, QString& Situacao);

    // The next item id of the generator.
    int RetornaIdItem();
    // Inserts the row with a new item id, set in the row.
    void InsereItem(TPedidoi& Pedidoi);
    // Writes the row over the stored one found without the grade, if any.
    void AtualizaItem(const TPedidoi& Pedidoi);
    void ExcluiItem(const TPedidoi& Pedidoi);
    // The vehicle data of the item, or nullptr.
    std::unique_ptr<TPedidoiVeiculo> RetornaPedidoiVeiculo(const TPedidoi* Pedidoi);

private:
    TItemBO(TSQLConnection* Conexao, const QString& Codempresa);
    IEstoquePedido& estoque();
    IImpostosPedido& impostos();
    void copiaParaItem(const TPedidoi& p, TItem& item, bool UsaQuantidadeAdicional) const;
    bool usaQuantidadeAdicional(const TProduto* Produto, double Valor) const;

    TSQLConnection* conexao_;
    QString codempresa_;
    std::shared_ptr<IEstoquePedido> estoque_;
    // Set only while RetornaItens runs: prices are rebuilt from the
    // apportioned total.
    bool refazPreco_ = false;
    std::unique_ptr<TPedidoiDaoImpl> pedidoiDao_;
    std::unique_ptr<TProdutoDaoImpl> produtoDao_;
    std::unique_ptr<TProdunidDao> produnidDao_;
    std::unique_ptr<TDocumentoambienteDao> ambienteDao_;
    std::unique_ptr<TPedidoiVeiculoDAO> veiculoDao_;
    std::unique_ptr<TPrdncadDao> prdncadDao_;
};
