#pragma once

#include <QHash>
#include <QList>
#include <QString>

class TColCodigobeneficio;
class TColProduto;

// The benefit codes of the products a caller hands over, for one state, as
// the "Cadastro de Código de Benefício" screen edits them: one column per tax
// code the state's settings enable. Nothing is written here: the codes go
// into the caller's list, which the product register stores with the product
// (TCodigoBeneficioController::GravarCodigosBeneficio, in its save's
// transaction).
class TEdicaoBeneficioProduto {
public:
    // An enabled tax code: "40" of type 0 gives the key "CST40" and the
    // title "CST 40".
    struct TCodigoHabilitado {
        QString Codigo;
        int Tipo = 0;
        QString Chave;
        QString Titulo;
    };
    struct TLinhaProduto {
        QString CodProd;
        QString Referencia;
        QString DescProd;
        QString Produto;
        QHash<QString, QString> Codigos;  // by key
    };

    // The 27 states and "EX", in the list's order.
    static const QStringList& Estados();

    // The state's enabled tax codes in code order; false when none.
    bool CarregarConfiguracao(const QString& Uf);
    const QList<TCodigoHabilitado>& Habilitados() const { return habilitados_; }

    // One row per product. Its codes come from Lista (the rows of the
    // product's code, or every row for a product still without one, "-")
    // when Lista has rows and this is no reload; else from the state's
    // stored codes of the product.
    void CarregarProdutos(const QString& Uf, const TColProduto& Produtos, const TColCodigobeneficio* Lista,
                          bool Recarga);
    const QList<TLinhaProduto>& Produtos() const { return produtos_; }
    void Limpar() { produtos_.clear(); }
    void DefinirCodigo(int Linha, const QString& Chave, const QString& Codigo);

    // Fills Lista with the codes, trimmed and upper-cased: the rows it has
    // take the value of their product and tax code, and every product and
    // enabled code it lacks gets a row of the state (the codes left empty
    // included).
    void PreencherLista(TColCodigobeneficio& Lista, const QString& Uf) const;

private:
    const TCodigoHabilitado* habilitado(const QString& Codigo) const;

    QList<TCodigoHabilitado> habilitados_;
    QList<TLinhaProduto> produtos_;
};
