#pragma once

#include "registers/ecommerce/caracte_grupo_ecom.h"
#include "registers/ecommerce/dados_ecom_caracte_grupo.h"
#include "registers/ecommerce/dados_produto_ecommerce.h"
#include "registers/ecommerce/produto_ecom.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <optional>

class TClientDataSet;
class TPrintFast;
class TSQLConnection;

// The register "Cadastro de Dados de Produtos para E-Commerce" as its
// engine sees it: what the user typed, read into the records on a save.
class IVisaoCadProdutoECom {
public:
    virtual ~IVisaoCadProdutoECom() = default;
    // The fields of the form into the product's record (the two type codes
    // within their ranges).
    virtual void LeCampos(TProdutoECom& Produto) = 0;
    // The characteristics table into Lista, for the product and its group.
    virtual void LeCaracteristicas(const QString& CodProd, const QString& CodGrupo,
                                   TListaEComDadoCaracteGrupo& Lista) = 0;
    // The SKU table over the family as stored (Lista), new rows appended.
    virtual void LeSKUs(TListaInformacaoSKU& Lista) = 0;
    // The SKU page is shown (the installation sells parents with children).
    virtual bool PaginaSKUVisivel() const = 0;
};

// The rules of the store data register of a product: the checks of the
// typed values, loading and saving a product with its characteristics and
// its family of SKUs in one transaction, the deletions, the search listing
// and its list report. Works on the connection given (not owned); every
// value is bound in the rule classes it uses.
class TCadProdutoEComTela {
public:
    explicit TCadProdutoEComTela(TSQLConnection* Conexao);
    ~TCadProdutoEComTela();

    TSQLConnection* Conexao() const { return conexao_; }
    TDmProdutoECommerce& DmProdutoECommerce() { return dmProduto_; }
    TDmEComCaracteGrupo& DmCaracteGrupo() { return dmCaracte_; }
    TProdutoECom& ProdutoECom() { return *produto_; }
    TListaEComDadoCaracteGrupo& ListaCaracteristicas() { return caracteristicas_; }
    TListaInformacaoSKU& SKUsFamilia() { return skus_; }
    TClientDataSet& Listagem() { return *listagem_; }

    // The checks of the typed values: the warning, empty when the value
    // passes.
    static QString ChecaPrecoPor(double PrecoPor, double PrecoCheio);
    static QString ChecaPrecoCheio(double PrecoCheio);
    static QString ChecaTipoProdWeb(double Valor);
    static QString ChecaPresente(double Valor);
    static QString ChecaPeso(double Valor);
    // "%s não pode ser inferior a zero." with the field's name.
    static QString ChecaNaoNegativo(const QString& Nome, double Valor);
    // A type number as its code; out of range raises.
    static TTipoProdWeb TipoProdWebDe(double Valor);
    static TPresente PresenteDe(double Valor);

    // The product into ProdutoECom (a fresh record).
    void Carrega(const QString& CodProd);
    // The product's characteristics as stored (mandatory ones and values
    // kept), into ListaCaracteristicas.
    void CarregaCaracteristicasDoProduto(const QString& CodProd);
    // The characteristics of another group for the product.
    void CarregaCaracteristicasDoGrupo(const QString& CodGrupo, const QString& CodProd);
    // The code the family hangs from: the product's parent, else itself.
    QString CodigoRaiz() const;
    // The family of the product as stored, into SKUsFamilia.
    void CarregaFamilia();

    // The writes of a save, in the caller's transaction: the record read
    // from the form, PRODUTO and ECOM_PRODUTO, the characteristics, with
    // the SKU page the family's SKUs (and, for a product taken out of the
    // store that has children, their deactivation), then the replication.
    void GravaDados(IVisaoCadProdutoECom& Visao);
    // GravaDados in one transaction of its own on the connection: all or
    // nothing. The information to show after it, for the operation ("A"
    // or "I").
    QString Salva(IVisaoCadProdutoECom& Visao, const QString& Opcao);
    // The information after a save: the product's code and, for a family,
    // the updated and the included SKUs, ten of each at most.
    static QString MensagemGravacao(const QString& CodProd, const QString& Opcao, const TListaInformacaoSKU& SKUs);

    // The deletion of the product's store data after the user's yes (false:
    // nothing done), in one transaction: a product with children is only
    // deactivated.
    bool ExcluiRegistro(const QString& CodProd);
    // The store's deletion of the product after the user's yes.
    bool ExcluiNoECommerce(const QString& CodProd);

    // The listing of the products whose description or title holds the
    // text (trimmed, upper case), on its first row.
    void FiltraListagem(const QString& Filtro);
    // One line per listing row at the report's columns.
    void ImprimeLista(TPrintFast& Relatorio);
    static QString TituloLista();
    static QString ColunasLista();

    // The group's description; none when there is no such group.
    std::optional<QString> DescricaoGrupo(const QString& CodGrupo);
    // The group's subgroups (code, description) by description.
    QList<QPair<QString, QString>> SubgruposDoGrupo(const QString& CodGrupo);
    QString DescricaoFabricante(const QString& CodFabric);
    bool ExisteFabricante(const QString& CodFabric);

private:
    TSQLConnection* conexao_;
    TDmProdutoECommerce dmProduto_;
    TDmEComCaracteGrupo dmCaracte_;
    std::unique_ptr<TProdutoECom> produto_;
    TListaEComDadoCaracteGrupo caracteristicas_;
    TListaInformacaoSKU skus_;
    std::unique_ptr<TClientDataSet> listagem_;
};
