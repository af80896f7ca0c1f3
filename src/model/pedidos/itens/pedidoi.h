#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TFiliais;
class TProduto;

// One item of an order: one PEDIDOI row, keyed by branch, order type, order
// code, product, grade, sequence and Id_Item (which alone identifies an item
// across the system). It holds no logic: it carries the item's quantities,
// prices, totals and tax snapshot, plus a few values that live only in
// memory (the free description of an unregistered product, the sale item's
// flags, the exchange it came from).
//
// Its product, grouping product and the branch of the order it came from
// are objects; their codes are what PEDIDOI stores. Those objects are
// shared: converters lend an item the product of another item or of a sale,
// and no holder ends them for the others. A new item has Cancelado "N" and
// an empty product, grouping product and branch.
class TPedidoi {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    // The product's code: the product's own when it has one, else the code
    // the row held (a product no longer registered keeps its code).
    Q_PROPERTY(QString Codprod READ GetCodprod WRITE SetCodprod)
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(QString, CSTIPI, {})
    MOVANTA_COLUNA(QString, CodEnqIPI, {})
    MOVANTA_COLUNA(double, Aliqipi, 0)
    MOVANTA_COLUNA(double, Aliqicm, 0)
    MOVANTA_COLUNA(double, Aliqiss, 0)
    MOVANTA_COLUNA(double, Baseicm, 0)
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, Precounit, 0)
    MOVANTA_COLUNA(double, Descontovlr, 0)
    MOVANTA_COLUNA(QString, Codtribut, {})
    MOVANTA_COLUNA(QString, Unidadesaida, {})
    MOVANTA_COLUNA(double, Qtdeunidpadrao, 0)
    MOVANTA_COLUNA(double, Numpecas, 0)
    MOVANTA_COLUNA(double, Comprimento, 0)
    MOVANTA_COLUNA(double, Espessura, 0)
    MOVANTA_COLUNA(double, Largura, 0)
    MOVANTA_COLUNA(QString, Mensagemtrib, {})
    MOVANTA_COLUNA(double, Precotabela, 0)
    MOVANTA_COLUNA(QString, Cfop, {})
    MOVANTA_COLUNA(double, Totalitem, 0)
    MOVANTA_COLUNA(double, Totalrateado, 0)
    Q_PROPERTY(QString Codprodagrupado READ GetCodprodagrupado WRITE SetCodprodagrupado)
    MOVANTA_COLUNA(QString, Tipopreco, {})
    MOVANTA_COLUNA(QString, Codtvenda, {})
    MOVANTA_COLUNA(double, Volume, 0)
    MOVANTA_COLUNA(double, Peso, 0)
    MOVANTA_COLUNA(QString, Numserie, {})
    MOVANTA_COLUNA(QString, Fone, {})
    MOVANTA_COLUNA(QString, Contrato, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(int, Operacao, 0)
    MOVANTA_COLUNA(double, Comissaoperc, 0)
    MOVANTA_COLUNA(QString, Descremanuf, {})
    MOVANTA_COLUNA(QString, Autrefidelizacao, {})
    MOVANTA_COLUNA(double, Qtauxrecporcfop, 0)
    MOVANTA_COLUNA(QString, Tabela, {})
    MOVANTA_COLUNA(int, Codpromo, 0)
    MOVANTA_COLUNA(QString, Flagintegracao, {})
    MOVANTA_COLUNA(double, Vlricmsst, 0)
    MOVANTA_COLUNA(double, Vlrbaseicmsst, 0)
    MOVANTA_COLUNA(double, Aliqicmsst, 0)
    MOVANTA_COLUNA(QString, Codcsosn, {})
    MOVANTA_COLUNA(QString, Cancelado, QStringLiteral("N"))
    Q_PROPERTY(QString Codempresapedidoant READ GetCodempresapedidoant WRITE SetCodempresapedidoant)
    MOVANTA_COLUNA(int, Sequencia, 0)
    MOVANTA_COLUNA(QString, Cstpis, {})
    MOVANTA_COLUNA(double, Aliqpis, 0)
    MOVANTA_COLUNA(QString, Cstcofins, {})
    MOVANTA_COLUNA(double, Aliqcofins, 0)
    MOVANTA_COLUNA(int, Pis_st, 0)
    MOVANTA_COLUNA(int, Cofins_st, 0)
    MOVANTA_COLUNA(QString, Codcfps, {})
    MOVANTA_COLUNA(double, Linhapedidocompra, 0)
    MOVANTA_COLUNA(QString, Codpedidoant, {})
    MOVANTA_COLUNA(QString, Claroteste, {})
    MOVANTA_COLUNA(int, Item, 0)
    MOVANTA_COLUNA_F(QDateTime, Datainclusao, {}, "dia")
    MOVANTA_COLUNA(double, Acrescimovlr, 0)
    MOVANTA_COLUNA(int, Id_Item, 0)
    MOVANTA_COLUNA(QString, GarantiaConfirmada, {})
    MOVANTA_COLUNA(int, IdSeqKit, 0)
    MOVANTA_COLUNA(double, BaseDest, 0)
    MOVANTA_COLUNA(double, AliqFCPUfDest, 0)
    MOVANTA_COLUNA(double, AliqIcmsUfDest, 0)
    MOVANTA_COLUNA(double, AliqIcmsInter, 0)
    MOVANTA_COLUNA(double, AliqIcmsOpInterestadual, 0)
    MOVANTA_COLUNA(double, VlrFCPUfDest, 0)
    MOVANTA_COLUNA(double, VlrIcmsUfDest, 0)
    MOVANTA_COLUNA(double, VlrIcmsUfOrig, 0)
    MOVANTA_COLUNA_F(QString, DescricaoLivre, {}, "fora")
    MOVANTA_COLUNA(QString, Codcidadeservprest, {})
    MOVANTA_COLUNA(QString, DescricaoTinta, {})
    MOVANTA_COLUNA(double, QuantidadeTinta, 0)
    MOVANTA_COLUNA(int, Icmsdesonerado, 0)
    MOVANTA_COLUNA(int, MotivoDesoneracao, 0)
    MOVANTA_COLUNA(double, PesoTotal, 0)
    MOVANTA_COLUNA(int, UsaICMSSTDifal, 0)
    MOVANTA_COLUNA_F(int, BloquearAlteracaoItemNF, 0, "fora")
    MOVANTA_COLUNA(int, Id_PerfilImposto_Tributacao, 0)
    MOVANTA_COLUNA_F(QString, IdTroca, {}, "fora")
    MOVANTA_COLUNA(double, AliqFCPST, 0)
    MOVANTA_COLUNA(double, ValorFCPST, 0)
    MOVANTA_COLUNA(double, BaseFCPST, 0)
    MOVANTA_COLUNA(double, AliqFCP, 0)
    MOVANTA_COLUNA(double, ValorFCP, 0)
    MOVANTA_COLUNA(double, BaseFCP, 0)
    MOVANTA_COLUNA(double, PERCIVASUBSTRIBSAIDA, 0)
    MOVANTA_COLUNA_F(double, Descontopercentual, 0, "nova")
    MOVANTA_COLUNA_F(bool, Alterado, false, "fora")
    MOVANTA_COLUNA_F(double, PrecoEspecial, 0, "nova")
    MOVANTA_COLUNA_F(QString, LegendaPrecoUtilizado, {}, "nova")
    MOVANTA_COLUNA_F(int, LibProdComSenhaAlcada, 0, "nova")
    MOVANTA_COLUNA_F(double, ValorIPI, 0, "nova")
    MOVANTA_COLUNA_F(int, DescontoTipoVenda, 0, "nova")
    MOVANTA_COLUNA_F(int, AcrescimoTipoVenda, 0, "nova")
    MOVANTA_COLUNA(bool, ImportadoComReserva, false)
    MOVANTA_COLUNA(int, ID_ItemOrigImportacao, 0)
    MOVANTA_COLUNA_F(double, PercDiferim, 0, "nova")
    MOVANTA_COLUNA_F(double, ValorICMSDiferim, 0, "nova")
    MOVANTA_COLUNA_F(double, Quantidade_Adicional, 0, "nova")
    MOVANTA_COLUNA_F(double, DescontoManga, 0, "nova")
    MOVANTA_COLUNA_F(bool, TributacaoAtualizada, false, "nova")
    MOVANTA_COLUNA_F(double, BASEPERCICMSST, 0, "nova")
    MOVANTA_COLUNA_F(QString, CodigoFCI, {}, "nova")
    MOVANTA_COLUNA_F(QString, CodCNAE, {}, "nova")
public:
    TPedidoi();
    ~TPedidoi();

    const std::shared_ptr<TProduto>& GetProduto() const { return produto_; }
    void SetProduto(std::shared_ptr<TProduto> Valor) { produto_ = std::move(Valor); }
    const std::shared_ptr<TProduto>& GetProdutoAgrupado() const { return produtoAgrupado_; }
    void SetProdutoAgrupado(std::shared_ptr<TProduto> Valor) { produtoAgrupado_ = std::move(Valor); }
    const std::shared_ptr<TFiliais>& GetFilialPedidoAnt() const { return filialPedidoAnt_; }
    void SetFilialPedidoAnt(std::shared_ptr<TFiliais> Valor) { filialPedidoAnt_ = std::move(Valor); }

    QString GetCodprod() const;
    void SetCodprod(const QString& Valor) { codprod_ = Valor; }
    QString GetCodprodagrupado() const;
    void SetCodprodagrupado(const QString& Valor) { codprodagrupado_ = Valor; }
    QString GetCodempresapedidoant() const;
    void SetCodempresapedidoant(const QString& Valor) { codempresapedidoant_ = Valor; }

private:
    std::shared_ptr<TProduto> produto_;
    std::shared_ptr<TProduto> produtoAgrupado_;
    std::shared_ptr<TFiliais> filialPedidoAnt_;
    QString codprod_;
    QString codprodagrupado_;
    QString codempresapedidoant_;
};

// The items of one order header, in their order; the list owns them.
class TColPedidoi : public TListaDe<TPedidoi> {
    Q_GADGET
public:
    TColPedidoi() : TListaDe<TPedidoi>(true) {}

    // The item at that position; nullptr when the list is empty (a position
    // outside a list that has items is an error).
    TPedidoi* GetItem(int Indice) const;
    int Add(std::unique_ptr<TPedidoi> Item) { return Adicionar(Item.release()); }
    // The last item of that product whose grade is Codgrade (any grade for
    // "0000") and whose Id_Item is IdItem (any for 0 or less); nullptr.
    TPedidoi* RetornaItemProduto(const QString& Codprod, const QString& Codgrade, int IdItem) const;
};
