#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TCustomConnection;

namespace produtos {

// One application of the applications page: its key and text, and whether
// the product asked for is tied to it.
struct TAplicacaoProduto {
    QString CodAplic;
    QString Aplicacao;
    bool Marcada = false;
};

// An entry of a lookup list: key and text.
struct TItemListaProduto {
    QString Chave;
    QString Texto;
};

// What the derived-product rules read of another product.
struct TProdutoBaixar {
    QString Descricao;
    int Grade = 0;
    QString TipoProd;
    QString CodProdBaixa;
    bool ControleSerie = false;
    bool ControleLote = false;
    bool Fracionado = false;
};

// The reads of the product register's complementary data, applications,
// other sale units and derived product, on the caller's connection (not
// owned) and in its transaction. Values are bound; database errors reach
// the caller.
class TConsultasProdutosComplementos {
public:
    explicit TConsultasProdutosComplementos(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Every application, ordered by its text, ticked when the product is
    // tied to it.
    QList<TAplicacaoProduto> Aplicacoes(const QString& CodProd) const;
    // The ANP fuel products (PRODUTOANP), key and description.
    QList<TItemListaProduto> ProdutosAnp() const;

    // The tinting systems' products: every SelfColor product; the ShotColor
    // products no product is tied to yet, and the one the product asked for
    // is tied to. Ordered by description.
    QList<TItemListaProduto> CoresSelfColor() const;
    QList<TItemListaProduto> CoresShotColor(const QString& CodProd) const;

    // The product's row as the derived-product rules read it; nothing when
    // there is no such product.
    std::optional<TProdutoBaixar> Produto(const QString& CodProd) const;
    // PRODUNID rows of the product.
    int QuantidadeUnidades(const QString& CodProd) const;
    // The product is a component kit (KITPADRAO.CODKIT) / a kit header
    // (KITCAB.CODPROD).
    bool EhKit(const QString& CodProd) const;
    bool EhKitCabecalho(const QString& CodProd) const;
    // The product's PRODGRADE grade codes, ordered by code.
    QStringList Grades(const QString& CodProd) const;
    // MVGERAL holds a movement of the product in the branch with one of the
    // grades.
    bool ExisteMovimentoGradesEmpresa(const QString& CodProd, const QString& CodEmpresa,
                                      const QStringList& Grades) const;

private:
    TCustomConnection* conexao_;
};

}  // namespace produtos
