#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <memory>

class TFiliais;
class TProduto;

// An item of an issued invoice: one NFSAIDI row, the product sold with its
// quantity, price, discount, classification and every tax computed for it.
// The codes of the branch and product are its columns; the objects are
// shared with whoever else holds them, never ended by the item.
//
// TOTPRODUTO, TOTDESCONTO and TOTACRESCIMO are read, never written; the FCI
// code is the other way round: written (only a code of exactly 36 characters
// once trimmed, else empty) and never read back.
class TNfsaidi {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(QString, Codtribut, {})
    MOVANTA_COLUNA(double, Precounit, 0)
    MOVANTA_COLUNA(double, Descontovlr, 0)
    MOVANTA_COLUNA(QString, CSTIPI, {})
    MOVANTA_COLUNA(QString, CodEnqIPI, {})
    MOVANTA_COLUNA(double, Aliqipi, 0)
    MOVANTA_COLUNA(double, Aliqicm, 0)
    MOVANTA_COLUNA(double, Baseicm, 0)
    MOVANTA_COLUNA(double, Aliqiss, 0)
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(QString, Unidadesaida, {})
    MOVANTA_COLUNA(double, Qtdeunidpadrao, 0)
    MOVANTA_COLUNA(double, Percicmssubstribsaida, 0)
    MOVANTA_COLUNA(double, Percbasesubstribsaida, 0)
    MOVANTA_COLUNA(double, Valoripi, 0)
    MOVANTA_COLUNA(QString, Cfop, {})
    MOVANTA_COLUNA(double, Descrateado, 0)
    MOVANTA_COLUNA(double, Precomaxconsumidor, 0)
    MOVANTA_COLUNA(int, Pagina, 0)
    MOVANTA_COLUNA(int, Numformulario, 0)
    MOVANTA_COLUNA(double, Volume, 0)
    MOVANTA_COLUNA(double, Peso, 0)
    MOVANTA_COLUNA(QString, Descremanuf, {})
    MOVANTA_COLUNA(double, Percrateioitem, 0)
    MOVANTA_COLUNA(double, Totdescitem, 0)
    MOVANTA_COLUNA(double, PercBaseICMS, 0)
    MOVANTA_COLUNA(double, Vlrbaseicms, 0)
    MOVANTA_COLUNA(double, Vlrbaseicmsst, 0)
    MOVANTA_COLUNA(double, Vlricms, 0)
    MOVANTA_COLUNA(double, Vlricmsst, 0)
    MOVANTA_COLUNA(double, Totalrateado, 0)
    MOVANTA_COLUNA(QString, Codcsosn, {})
    MOVANTA_COLUNA(double, Vlripindest, 0)
    MOVANTA_COLUNA(double, Vlricmsstndest, 0)
    MOVANTA_COLUNA(double, Aliqpis, 0)
    MOVANTA_COLUNA(double, Vlrpis, 0)
    MOVANTA_COLUNA(QString, Cstpis, {})
    MOVANTA_COLUNA(double, Aliqcofins, 0)
    MOVANTA_COLUNA(double, Vlrcofins, 0)
    MOVANTA_COLUNA(QString, Cstcofins, {})
    MOVANTA_COLUNA(double, Basepis, 0)
    MOVANTA_COLUNA(double, Basecofins, 0)
    MOVANTA_COLUNA(double, Linhapedidocompra, 0)
    MOVANTA_COLUNA(double, Vlrbaseipi, 0)
    MOVANTA_COLUNA(double, Percivasubstribsaida, 0)
    MOVANTA_COLUNA(double, ValorBaseISS, 0)
    MOVANTA_COLUNA(double, ValorISS, 0)
    MOVANTA_COLUNA(double, AliquotaAprovCreditoICMS, 0)
    MOVANTA_COLUNA(double, VlrBaseAprovCreditoICMS, 0)
    MOVANTA_COLUNA(double, VlrAprovCreditoICMS, 0)
    MOVANTA_COLUNA(double, AliqIcmsReducao, 0)
    MOVANTA_COLUNA(double, VlrBaseIcmsReducao, 0)
    MOVANTA_COLUNA(double, VlrIcmsReducao, 0)
    MOVANTA_COLUNA(double, VlrRateioDesc, 0)
    MOVANTA_COLUNA(double, VlrRateioSeguro, 0)
    MOVANTA_COLUNA(double, VlrRateioFrete, 0)
    MOVANTA_COLUNA(double, VlrRateioODespesas, 0)
    MOVANTA_COLUNA(double, AliqIcmsUfDest, 0)
    MOVANTA_COLUNA(double, AliqIcmsInter, 0)
    MOVANTA_COLUNA(double, AliqIcmsOpInterestadual, 0)
    MOVANTA_COLUNA(double, VlrIcmsUfDest, 0)
    MOVANTA_COLUNA(double, VlrIcmsUfOrig, 0)
    MOVANTA_COLUNA(double, PercBaseRedST, 0)
    MOVANTA_COLUNA(double, VlrFCPUfDest, 0)
    MOVANTA_COLUNA(double, VlrFCPUfOrig, 0)
    MOVANTA_COLUNA(double, AliqFCPUfDest, 0)
    MOVANTA_COLUNA(double, AliqFCPUfOrig, 0)
    MOVANTA_COLUNA(double, BaseDest, 0)
    MOVANTA_COLUNA_F(int, IdItem, 0, "coluna=ID_ITEM")
    MOVANTA_COLUNA(QString, Codcidadeservprest, {})
    MOVANTA_COLUNA(QString, NumSerie, {})
    MOVANTA_COLUNA(double, Aliqfcp, 0)
    MOVANTA_COLUNA(double, Valorfcp, 0)
    MOVANTA_COLUNA(double, Basefcp, 0)
    MOVANTA_COLUNA(double, Basefcpst, 0)
    MOVANTA_COLUNA(double, Aliqfcpst, 0)
    MOVANTA_COLUNA(double, Valorfcpst, 0)
    MOVANTA_COLUNA(int, Icmsdesonerado, 0)
    MOVANTA_COLUNA(double, Vlricmsdesonerado, 0)
    MOVANTA_COLUNA(int, Motivodesoneracao, 0)
    MOVANTA_COLUNA(double, QtdePercDevolvida, 0)
    MOVANTA_COLUNA(double, ValorPartidaAnp, 0)
    MOVANTA_COLUNA(double, ValorBcStRetido, 0)
    MOVANTA_COLUNA(double, ValorIcmsStRetido, 0)
    MOVANTA_COLUNA(double, ValorBcStDestino, 0)
    MOVANTA_COLUNA(double, ValorIcmsStDestino, 0)
    MOVANTA_COLUNA(QString, CodBico, {})
    MOVANTA_COLUNA(double, EncerranteInicial, 0)
    MOVANTA_COLUNA(double, EncerranteFinal, 0)
    MOVANTA_COLUNA(double, LitragemBomba, 0)
    MOVANTA_COLUNA_F(double, TotProduto, 0, "leitura")
    MOVANTA_COLUNA_F(double, TotDesconto, 0, "leitura")
    MOVANTA_COLUNA_F(double, TotAcrescimo, 0, "leitura")
    MOVANTA_COLUNA(QString, CodigoBeneficio, {})
    MOVANTA_COLUNA(bool, AbateuIcmsDesonerado, false)
    MOVANTA_COLUNA(double, ValorIpiDevolucao, 0)
    MOVANTA_COLUNA(double, PercDiferim, 0)
    MOVANTA_COLUNA(double, ValorIcmsDiferim, 0)
    MOVANTA_COLUNA(int, Sequencia, 0)
    Q_PROPERTY(QString CodigoFciGravado READ GetCodigoFciGravado WRITE SetCodigoFciGravado)
    MOVANTA_FATOS(CodigoFciGravado, "coluna=CODIGOFCI")
    MOVANTA_COLUNA_F(double, QuantidadeAdicional, 0, "coluna=QUANTIDADE_ADICIONAL")
    MOVANTA_COLUNA(int, FlagExcluiuIcmsPisCofins, 0)
    MOVANTA_COLUNA_F(double, BcMonoRet, 0, "nova")
    MOVANTA_COLUNA_F(double, AdRemIcmsRet, 0, "nova")
    MOVANTA_COLUNA_F(double, IcmsMonoRet, 0, "nova")
    MOVANTA_COLUNA_F(double, VlrPautaFiscal, 0, "nova")
public:
    TNfsaidi();
    ~TNfsaidi();

    QString GetCodigoFci() const { return m_CodigoFci; }
    void SetCodigoFci(const QString& Valor) { m_CodigoFci = Valor; }
    // What CODIGOFCI receives; a value read from a row is dropped.
    QString GetCodigoFciGravado() const;
    void SetCodigoFciGravado(const QString&) {}

    const std::shared_ptr<TFiliais>& GetFilial() const { return filial_; }
    void SetFilial(std::shared_ptr<TFiliais> Valor) { filial_ = std::move(Valor); }
    const std::shared_ptr<TProduto>& GetProduto() const { return produto_; }
    void SetProduto(std::shared_ptr<TProduto> Valor) { produto_ = std::move(Valor); }

    // Copies the codes of the branch and product into their columns (an
    // empty text for an absent object).
    void CopiaCodigos();

private:
    QString m_CodigoFci;
    std::shared_ptr<TFiliais> filial_;
    std::shared_ptr<TProduto> produto_;
};

// The items of one invoice; an item lives while any holder keeps it.
class TColNfsaidi : public TListaCompartilhadaDe<TNfsaidi> {
    Q_GADGET
public:
    TNfsaidi* Get(int Indice) const { return GetItem(Indice); }
    int Add(std::shared_ptr<TNfsaidi> Item) { return Adicionar(std::move(Item)); }
    // The sum of the items' Descontovlr, in list order.
    double TotalDescontos() const;
};
