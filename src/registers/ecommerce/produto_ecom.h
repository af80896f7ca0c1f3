#pragma once

#include <QString>
#include <memory>
#include <vector>

// The kind of a product in the store (ECOM_PRODUTO.TIPOPRODWEB).
enum class TTipoProdWeb { NaoDefinido = 0, Produto = 1, Brinde = 2, ProdutoGratis = 3, ValePresente = 4 };
// Whether the product is offered as a gift (ECOM_PRODUTO.PRESENTE).
enum class TPresente { NaoDefinido = 0, Sim = 1, Nao = 2 };

// The PRODUTO columns of a product's store data.
struct TProdutoEComReferencia {
    QString CodProd;
    QString RefFabricante;
    QString Descricao;
    QString CodGrupo;
    QString CodSubGrupo;
    QString CodFabricante;
    double PrecoPor = 0;    // PRODUTO.PRECO
    double PrecoCheio = 0;  // PRODUTO.PRECO2
    double EstoqueMinimo = 0;
    bool Ativo = false;
    bool AtivoECom = false;  // ECOM_PRODUTO.ATIVOECOM
};

// One SKU of a product family: the product's own code, parent, reference,
// price and active flag, and the ten attributes the store tells its SKUs
// apart by. A SKU not stored yet has the code "*".
struct TInformacaoSKU {
    bool TemPai = false;
    QString CodProd;
    QString CodProdPai;
    QString RefFabricante;
    double PrecoPor = 0;
    QString TamanhoSKU;
    QString CorSKU;
    QString VoltagemSKU;
    QString MaterialSKU;
    QString FormaSKU;
    QString PessoasSKU;
    QString TecidoSKU;
    QString EstampaSKU;
    QString RitmoSKU;
    QString EmbalagemSKU;
    bool Ativo = false;
    bool TemDadosECommerce = false;

    static QString CodigoNovo() { return QStringLiteral("*"); }
};

// A product's store data: its PRODUTO columns, its ECOM_PRODUTO row and its own
// SKU entry.
struct TProdutoECom {
    TProdutoEComReferencia DadosReferencia;
    QString TituloProd;
    QString Modelo;
    double PesoProd = 0;
    double PesoEmbalagemProd = 0;
    double AlturaProd = 0;
    double AlturaEmbalagemProd = 0;
    double LarguraProd = 0;
    double LarguraEmbalagemProd = 0;
    double ProfundidadeProd = 0;
    double ProfundidadeEmbalagemProd = 0;
    int Voltagem = 0;
    int DiasEntregaProd = 0;
    int QtdeMaxPorVenda = 0;
    TTipoProdWeb TipoProdWeb = TTipoProdWeb::NaoDefinido;
    TPresente Presente = TPresente::NaoDefinido;
    QString DescricaoECom;
    QString CaracteECom;
    QString URLVideo;
    QString Garantia;
    TInformacaoSKU SKUProprio;
    // STATUSINTEGRACAO was 1 when the product was loaded.
    bool IntegracaoPendente = false;
    // The product has its ECOM_PRODUTO row.
    bool TemDadosECommerce = false;
};

// The SKU entries of a product family in order, keyed by their codes; the
// list owns them.
class TListaInformacaoSKU {
public:
    // Appends the entry under its code.
    void Adiciona(std::unique_ptr<TInformacaoSKU> Entrada);
    void Limpa() { itens_.clear(); }
    // The position of the code, compared without regard to case; -1 when
    // absent.
    int IndiceDe(const QString& CodProd) const;
    int Quantidade() const { return static_cast<int>(itens_.size()); }
    TInformacaoSKU& Item(int Indice) const;
    // The entry of the code, or nullptr.
    TInformacaoSKU* Busca(const QString& CodProd) const;

private:
    std::vector<std::unique_ptr<TInformacaoSKU>> itens_;
};
