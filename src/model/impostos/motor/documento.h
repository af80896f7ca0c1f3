#pragma once

#include "model/impostos/codigos/piscofins/class_pis_cofins.h"
#include "model/impostos/codigos/registro_cargatrib.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TCustomConnection;
class TInfoImportacaoNFE;
class TSQLConnection;

// The light model of a document being edited on the invoice screens: its
// header amounts, its items and one PIS/COFINS, ICMS, IPI and ICMS ST entry
// per item. It computes the PIS/COFINS base of each item, the PIS/COFINS/CSLL
// withheld on services and the item shares of the header amounts; it reads
// and writes no document in the database.
//
// The document's sums over its items are kept until an item or a header
// amount they depend on changes, so reading a value of every item is linear
// in the items. Main thread only; a document is owned by one screen.
namespace documentoImpostos {

struct TIdentificacaoProduto {
    QString CodProd;
    QString CodGrade;
};

struct TIdentificacaoNF {
    QString NumNF;
    QString Serie;
};

// Which header amounts of the operation enter the PIS/COFINS base.
struct TIncidenciasPisCofins {
    bool PisCofinsIncideFrete = false;
    bool PisCofinsIncideEncargos = false;
    bool PisCofinsIncideSeguro = false;
    bool PisCofinsIncideOutrasDespesas = false;
    bool PisCofinsIncideImpImportacao = false;
    bool PisCofinsIncideDescontos = false;
    bool PisCofinsIncideIpi = false;
    bool PisCofinsIncideIcmsst = false;
};

class TDocumento;
class TIpi;
class TIcmsST;

// One item of a document. Changing a value a document sum depends on
// (quantity, price, discount, product type, ICMS rate) tells the document;
// the IPI and ST amounts are written through to the item's entries, which
// recalculate the document.
class TItemDocumento {
public:
    explicit TItemDocumento(TDocumento* Documento);
    // A new item of Documento with every value of Item (its burden row
    // shared); it still has to be added to the document.
    static std::shared_ptr<TItemDocumento> Copiar(TDocumento* Documento, const TItemDocumento& Item);

    TDocumento* Documento() const { return documento_; }

    QString CodProd;
    QString CodGrade = QStringLiteral("0000");
    QString CodCsosn;
    QString CodTribut;  // the ICMS CST, origin digit first
    QString CFOP;
    bool RetemPisCofins = false;
    int IdItem = 0;
    QString CodEnqIPI;
    QString CstIpi;
    QString CstPis;
    double AliqPis = 0;
    QString CstCofins;
    double AliqCofins = 0;
    double AliqIss = 0;
    double AliqIcmsST = 0;
    double PercIvaSubstribSaida = 0;
    QString CodigoNCM;
    QString CodigoNBS;
    // The item's approximate burden row; an empty row until one is loaded.
    // A copied item shares its source's row.
    std::shared_ptr<const TRegistroCargatrib> CargaTributaria = std::make_shared<TRegistroCargatrib>();

    // Loads the burden row of the item's NCM (or, for a service, of its NBS)
    // for the branch; nothing is read while the item has no NCM. An NBS or
    // NCM that is no number raises the conversion error.
    void CarregarCargaTributaria(const QString& CodEmpresa, TCustomConnection* Conexao);
    // The code the burden row is read by: the NBS of a service (0 without
    // one), else the NCM; none while the item has no NCM.
    std::optional<int> CodigoCargaTributaria() const;
    // The approximate taxes of the item over its net value after the header
    // discount spread over all items; not rounded.
    double TributoFederal() const;
    double TributoEstadual() const;
    double TributoMunicipal() const;

    // The PIS/COFINS base the import declaration gives; negative: none.
    double BasePisCofinsDI() const;
    void SetBasePisCofinsDI(double Valor);
    // The item's whole discount (its own plus its header share), set by the
    // recalculation.
    double DescontoTotal() const;
    void SetDescontoTotal(double Valor) { descontoTotal_ = Valor; }

    const QString& TipoProd() const { return tipoProd_; }
    void SetTipoProd(const QString& Valor);
    double Quantidade() const { return quantidade_; }
    void SetQuantidade(double Valor);
    double PrecoUnit() const { return precoUnit_; }
    void SetPrecoUnit(double Valor);
    double DescontoVlr() const { return descontoVlr_; }  // per unit
    void SetDescontoVlr(double Valor);
    double AliqIcm() const { return aliqIcm_; }
    void SetAliqIcm(double Valor);
    double AliqIpi() const { return aliqIpi_; }
    void SetAliqIpi(double Valor);
    double VlrIPI() const { return vlrIPI_; }
    void SetVlrIPI(double Valor);
    double BaseIPI() const { return baseIPI_; }
    void SetBaseIPI(double Valor);
    double VlrIcmsST() const { return vlrIcmsST_; }
    void SetVlrIcmsST(double Valor);
    double VlrBaseIcmsST() const { return vlrBaseIcmsST_; }
    void SetVlrBaseIcmsST(double Valor);

    double ValorTotal() const { return precoUnit_ * quantidade_; }
    double ValorLiquido() const { return ValorTotal() - quantidade_ * descontoVlr_; }
    // 0 "T", 1 "P", 2 "I", 3 "S" (service), 4 anything else.
    int TipoItem() const;
    bool EhServico() const { return TipoItem() == 3; }
    // The item's share of the document's items, of its goods and of its
    // items with ICMS; 0 when the divisor is not above 0.
    double Participacao() const;
    double ParticipacaoProdutos() const;
    double ParticipacaoICMS() const;
    double OutrasDespesasICMS() const;
    // The net value after the header discount spread over the services
    // (Tipo 3), all items (4) or the goods (any other).
    double ValorLiquidoRateado(int Tipo) const;

private:
    TItemDocumento(const TItemDocumento&) = default;
    void mudouSoma();

    TDocumento* documento_;
    QString tipoProd_;
    double quantidade_ = 0;
    double precoUnit_ = 0;
    double descontoVlr_ = 0;
    double aliqIcm_ = 0;
    double aliqIpi_ = 0;
    double vlrIPI_ = 0;
    double baseIPI_ = 0;
    double vlrIcmsST_ = 0;
    double vlrBaseIcmsST_ = 0;
    double basePisCofinsDI_ = -1;
    double descontoTotal_ = 0;
    TIpi* ipi_ = nullptr;
    TIcmsST* icmsST_ = nullptr;
    friend class TDocumento;
};

// The PIS/COFINS entry of an item; its codes and rates are copied when it
// is made.
class TPisCofins : public TClassPisCofins {
public:
    explicit TPisCofins(TItemDocumento* Item);

    TItemDocumento* Item() const { return item_; }
    // The declaration's base when the item has one; otherwise its total with
    // the goods' share of the header amounts that enter the base, less its
    // whole discount.
    double Base() const override;
    // At the item's current rates, not rounded.
    double ValorPisItem() const;
    double ValorCofinsItem() const;
    // Withheld on a service item of a customer who withholds; 0 otherwise.
    double RetencaoPis() const;
    double RetencaoCofins() const;
    double RetencaoCsll() const;
    // The three rounded to cents and added; 0 below the document's minimum.
    double TotalRetencao() const;

private:
    double baseRetencao() const;

    TItemDocumento* item_;
};

class TIcms {
public:
    explicit TIcms(TItemDocumento* Item) : item_(Item) {}
    TItemDocumento* Item() const { return item_; }

private:
    TItemDocumento* item_;
};

// The IPI and ST entries: writing an amount recalculates the document.
class TIpi {
public:
    explicit TIpi(TItemDocumento* Item);
    TItemDocumento* Item() const { return item_; }
    double Valor() const { return valor_; }
    void SetValor(double Valor);
    double Base() const { return base_; }
    void SetBase(double Valor);
    double Aliquota() const { return aliquota_; }
    void SetAliquota(double Valor);

private:
    TItemDocumento* item_;
    double valor_ = 0;
    double base_ = 0;
    double aliquota_ = 0;
};

class TIcmsST {
public:
    explicit TIcmsST(TItemDocumento* Item);
    TItemDocumento* Item() const { return item_; }
    double Valor() const { return valor_; }
    void SetValor(double Valor);
    double Base() const { return base_; }
    void SetBase(double Valor);

private:
    TItemDocumento* item_;
    double valor_ = 0;
    double base_ = 0;
};

// The entries of one tax, one per item; it owns them.
template <class T>
class TColEntradas {
public:
    void Adicionar(std::unique_ptr<T> Entrada) { entradas_.push_back(std::move(Entrada)); }
    int Count() const { return static_cast<int>(entradas_.size()); }
    T* Item(int Indice) const { return entradas_.at(static_cast<size_t>(Indice)).get(); }
    // The first entry of that product and grade, nullptr when none.
    T* LocalizarItem(const TIdentificacaoProduto& Produto) const
    {
        for (const auto& e : entradas_)
            if (e->Item()->CodProd == Produto.CodProd && e->Item()->CodGrade == Produto.CodGrade)
                return e.get();
        return nullptr;
    }
    void Remover(const TItemDocumento* Item)
    {
        std::erase_if(entradas_, [Item](const std::unique_ptr<T>& e) { return e->Item() == Item; });
    }
    double SomaValor() const
    {
        double soma = 0;
        for (const auto& e : entradas_)
            soma += e->Valor();
        return soma;
    }

private:
    std::vector<std::unique_ptr<T>> entradas_;
};

class TColPisCofins : public TClassColPisCofins {
public:
    TPisCofins* Item(int Indice) const { return static_cast<TPisCofins*>(TClassColPisCofins::Item(Indice)); }
    TPisCofins* LocalizarItem(const TIdentificacaoProduto& Produto) const;
    void Remover(const TItemDocumento* Item);
    // The entries' withheld totals, each rounded to cents, added; 0 below
    // the document's minimum.
    double TotalRetencao() const;
};

// A document being edited. The screens set its header, add its items, and
// read the computed values; the two concrete documents say how the header
// amounts enter the PIS/COFINS base.
class TDocumento {
public:
    explicit TDocumento(TSQLConnection* Conexao = nullptr);
    virtual ~TDocumento();
    TDocumento(const TDocumento&) = delete;
    TDocumento& operator=(const TDocumento&) = delete;

    virtual void CalcularTotais() = 0;
    // Clears the three retention totals.
    virtual void LimparTotais();
    // The values of the recalculation are computed when one of them is next
    // read, so a screen that adds many items or writes many amounts pays
    // for one recalculation, not one per change.
    void Recalcular();

    // Appends the item with its four entries and recalculates.
    void AdicionarItem(std::shared_ptr<TItemDocumento> Item);
    TItemDocumento* LocalizarItem(const TIdentificacaoProduto& Produto) const;
    // Takes the first item of that product and grade out of the document,
    // its entries with it, so the IPI and ST sums no longer count it.
    void RemoverItem(const TIdentificacaoProduto& Produto);
    int Count() const { return static_cast<int>(itens_.size()); }
    TItemDocumento* Item(int Indice) const { return itens_.at(Indice).get(); }
    // Loads the burden row of every item.
    void CarregarCargaTributaria(const QString& CodEmpresa, TCustomConnection* Conexao);
    // The kind of the header CFOP: 0 entry, 1 exit, 2 neither.
    int TipoOperacao() const;

    QString CodEmpresa;
    QString CodOper;
    QString Nop;
    QString CodRegTribut;
    double Encargos = 0;
    double PercCsll = 0;
    double PercPis = 0;
    double PercCofins = 0;
    double VlrMinPisCofins = 0;
    // The customer withholds the document's ISS; carried for the screens,
    // the recalculation does not read it.
    bool RetemISS = false;
    std::shared_ptr<TInfoImportacaoNFE> InfoImportacaoNFE;
    // The header amounts that enter the PIS/COFINS base, set by the
    // recalculation.
    double IncOutrasDespesas() const { return calculado().OutrasDespesas; }
    double IncEncargos() const { return calculado().Encargos; }
    double IncFrete() const { return calculado().Frete; }
    double IncImpImportacao() const { return calculado().ImpImportacao; }
    double IncSeguro() const { return calculado().Seguro; }
    double IncIPI() const { return calculado().IPI; }
    double IncICMSST() const { return calculado().ICMSST; }
    double TotaisRetencao[3] = {0, 0, 0};
    TSQLConnection* Conexao = nullptr;

    TColPisCofins ColPisCofins;
    TColEntradas<TIcms> ColIcms;
    TColEntradas<TIpi> ColIpi;
    TColEntradas<TIcmsST> ColIcmsST;

    // The header amounts whose change recalculates the document.
    double Frete() const { return frete_; }
    void SetFrete(double Valor);
    double OutrasDespesas() const { return outrasDespesas_; }
    void SetOutrasDespesas(double Valor);
    double DescontoVlr() const { return descontoVlr_; }
    void SetDescontoVlr(double Valor);
    double DescontoPerc() const { return descontoPerc_; }
    void SetDescontoPerc(double Valor);
    double Seguro() const { return seguro_; }
    void SetSeguro(double Valor);
    int TipoFrete() const { return tipoFrete_; }
    void SetTipoFrete(int Valor);

    double TotalItens() const { return somas().TotalItens; }
    double TotalProdutos() const { return somas().TotalProdutos; }
    double TotalLiquidoProdutos() const { return somas().LiquidoProdutos; }
    double TotalLiquidoServicos() const { return somas().LiquidoServicos; }
    double TotalDescontos() const { return somas().TotalDescontos; }
    // Σ ValorTotal of the items with ICMS.
    double TotalItensICMS() const { return somas().TotalICMS; }

    // An item changed a value the sums depend on.
    void MudouSoma() { somas_.reset(); }

protected:
    // The shared recalculation of the PIS/COFINS base: the incidence amounts
    // by the flags and, with the discounts flag, each item's whole discount,
    // the header value discount taking the item's share that ShareDesconto
    // gives.
    void CalcularIncidencias(const TIncidenciasPisCofins& Incidencias,
                             const std::function<double(const TItemDocumento&)>& ShareDesconto);

private:
    struct ValoresIncidentes {
        double OutrasDespesas = 0;
        double Encargos = 0;
        double Frete = 0;
        double ImpImportacao = 0;
        double Seguro = 0;
        double IPI = 0;
        double ICMSST = 0;
    };
    const ValoresIncidentes& calculado() const;
    friend class TItemDocumento;

    struct Somas {
        double TotalItens = 0;
        double TotalProdutos = 0;
        double TotalICMS = 0;
        double LiquidoProdutos = 0;
        double LiquidoServicos = 0;
        double TotalDescontos = 0;
    };
    const Somas& somas() const;

    QList<std::shared_ptr<TItemDocumento>> itens_;
    double frete_ = 0;
    double outrasDespesas_ = 0;
    double descontoVlr_ = 0;
    double descontoPerc_ = 0;
    double seguro_ = 0;
    int tipoFrete_ = 0;
    mutable std::optional<Somas> somas_;
    mutable bool pendente_ = false;
    ValoresIncidentes incidencias_;
};

}  // namespace documentoImpostos
