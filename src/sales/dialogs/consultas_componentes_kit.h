#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TCustomConnection;

// The product columns a typed or scanned component is looked up by: the
// three names the product search keys may hold ("Código Produto",
// "Referência", "Referência Fabricante").
enum class TColunaBuscaKit { CodProd, Referencia, RefFabricante };

// The columns of the three keys, in order; a key holding none of the three
// names gives no column and is skipped. Without any, the product's code.
QList<TColunaBuscaKit> ColunasDasChaves(const QString& Chave1, const QString& Chave2, const QString& Chave3);

// The facts of a product that decide whether it may be a kit's component.
struct TProdutoComponenteKit {
    QString CodProd, Descricao, ProdBloqueado, ControleSerie, ControleLote, CodProdBaixa, CodTipoProduto,
        MultDivide, UnidadeEnt, UnidadeSaida;
    int Grade = 0;
    double FatorConversao = 0;
};

// The reads of the kit dialogs: products by code, reference or
// manufacturer's reference (a value wider than the column matches nothing),
// their descriptions and sale prices. Values are bound; the column names come from the fixed lists here. Reads only, on
// the connection given; failures reach the caller.
class TConsultasComponentesKit {
public:
    explicit TConsultasComponentesKit(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The product's description; empty when there is no such product.
    QString DescricaoProduto(const QString& CodProd);
    // The active product (ATIVO other than "N") whose column holds Valor.
    std::optional<TProdutoComponenteKit> ProdutoAtivo(TColunaBuscaKit Coluna, const QString& Valor);
    // The code of the product whose column holds Valor, active or not.
    std::optional<QString> CodigoDoProduto(TColunaBuscaKit Coluna, const QString& Valor);
    // The product's price of that number: 2, 3 and 4 the columns PRECO2 to
    // PRECO4, any other number PRECO; 0 when there is no such product.
    double PrecoDoProduto(const QString& CodProd, int NumeroPreco);
    // The product's output unit and description.
    QPair<QString, QString> UnidadeEDescricao(const QString& CodProd);

private:
    TCustomConnection* conexao_;
};
