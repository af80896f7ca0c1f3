#pragma once

#include "core/interface/pesquisa/client_data_set.h"
#include "model/estoque/lotes/digitacao_nota_lotes.h"

#include <QDateTime>
#include <QList>
#include <QString>

class TMotorDigEmNf;
class TVenda;

// How an item of a lot-controlled product gets its lots: the lot button
// opens the picker (or, for consignment operations, the consignment box),
// the picker's candidates are gathered from the branch's lot stock, a DAV's
// reservations become the item's lots, and billing copies an item's lot
// movements into LOTEMOVBAIXA. The lot dialogs see the entry form through
// this class: it answers what they read of the form.
class TEscolhaLotesDigEmNf : public IDigitacaoNotaLotes {
public:
    explicit TEscolhaLotesDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) { CriarTabelaLotesNota(mvLotesTmpPesquisa_, true); }

    // "&Lote".
    void btLoteClick();
    // In item mode "I": warns when the product's lots (of every branch)
    // have no stock or not enough for Quantidade, and fills
    // MvLotesTmpPesquisa with the logged branch's lots that have something
    // free, earliest expiry first. False when the entry must stop (the
    // quantity cleared and focused).
    bool FPreencheLoteAuto(const QString& CodProd);
    // Rewrites the LOTEMOVBAIXA rows of one billed item from its MVLOTES
    // rows (under the operation's lot movement type), summed by lot, origin
    // document and dates; inside the caller's run. TipoMov is the movement
    // type of the write-off rows: "51" for a sale, "06" for a sale return.
    void PGravaLoteMovBaixa(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                            const QString& CodProd, const QString& CodCliente, const QDateTime& DataMovimento,
                            const QString& SaidaConsignacao, int IdItem);
    // The lot reservations of a DAV's items become lot rows of the items
    // ("Erro ao importar lotes do dav.\r" + the cause on failure).
    void PImportaLotesDAV(const TVenda& Venda);
    // One row of MvLotesTmp; dates as "dd/mm/yyyy" or "yyyy-mm-dd".
    void PIncluiLoteTmp(const QString& CodEmpresa, const QString& TipoPedido, const QString& TpOperacao,
                        const QString& Documento, const QString& CodProd, const QString& CodLote,
                        const QString& DtFabricacao, const QString& DtValidade, const QString& DoctoOrig,
                        const QString& CodFornec, double Quantidade, int IdItem, int IdItemImportado);

    // --- the consignment box ("Baixa de Lotes na Consignação") ---
    struct TLinhaConsignacao {
        QString CodLote;
        QDateTime Fabricacao, Validade;
        QString Documento;
        double Consignado = 0;  // still under consignment
        double Baixar = 0;      // typed by the clerk (0: none)
    };
    // The rows the box shows, filled when it opens.
    const QList<TLinhaConsignacao>& LinhasConsignacao() const { return linhasConsignacao_; }
    void DefinirLinhasConsignacao(QList<TLinhaConsignacao> Linhas) { linhasConsignacao_ = std::move(Linhas); }
    // The quantity to write off of a row, unchecked (0 clears it).
    void DefinirQuantidadeBaixar(int Linha, double Quantidade) { linhasConsignacao_[Linha].Baixar = Quantidade; }
    // The quantity of a lot still under a consignment: movements "01" and
    // "05" add, every other type takes away.
    double FSaldoConsignadoLote(int IdConsignacao, const QString& CodLote);
    // Fills the box's rows for the item; false (after the message) when
    // there is nothing to show and the box must close.
    bool FLoteConsigActivate();
    // The quantity typed in a row, refused with the box's message: not a
    // number, not above 0, above the row's balance, or making the rows up
    // to this one exceed the item's quantity.
    bool FValidaQuantidadeConsig(int Linha, const QString& Texto);
    // OK of the box: the rows must add up to the item's quantity exactly;
    // then they become MvLotesTmp.
    bool btOkConsigClick();
    // Only the quantities of column "Quant. Baixar" are typed, and not for a
    // sale return of consigned goods.
    bool ConsignacaoEditavel() const;

    // IDigitacaoNotaLotes
    TSQLConnection* Conexao() override;
    QString TpOperacao() const override;
    QString DevVenda() const override;
    QString DevCmp() const override;
    QString DevolucaoVariosPedidos() const override;
    QString AtualEst() const override;
    int AvisaNaoExisteLote() const override;
    int ConfLoteSaida() const override;
    QString ParaFatControleLote() const override;
    QString CodEmpresa() const override;
    QString TipoPedido() const override;
    QString CodPedido() const override;
    QString CodProd() const override;
    QString ProdutoControleLote() const override;
    QString ProdutoTipoProd() const override;
    QString ProdutoUnidadeSaida() const override;
    bool UnidadeVisivel() const override;
    QString Unidade() const override;
    QString TipoPedidoDevol() const override;
    QString CodPedidoDevol() const override;
    QString CodFornecCliente() const override;
    TClientDataSet* MvLotesTmp() override;
    TClientDataSet* MvLotesTmpPesquisa() override;


private:
    QList<TLinhaConsignacao> linhasConsignacao_;
    bool operacaoConsignacao() const;
    bool devolucaoConsignada() const;
    double quantidadeItem() const;
    int casasQuantidade() const;
    void pararNaQuantidade();

    TMotorDigEmNf& m_;
    // The lots the lot dialogs offer, open from the start.
    TClientDataSet mvLotesTmpPesquisa_;
};
