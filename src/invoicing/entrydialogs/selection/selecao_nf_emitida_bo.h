#pragma once

#include "core/db/condicao_sql.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class TCdoperc;
class TColContser;
class TColLotemovbaixa;
class TColLotes;
class TColPedidoIRelacionado;
class TColPedidoidevolucao;
class TNfsaidc;
class TNfsaidi;
class TSQLConnection;

// Rules of the selection of an issued invoice that the document being
// entered delivers (simple delivery), complements (DIFAL) or reverses: the
// search of the branch's invoices with their items, the checks of the
// invoice chosen and of its items, and the rows handed back to the entry
// form. Nothing is written; the search reads in one transaction of the
// connection (started, committed or rolled back here).
class TSelecaoNFEmitidaBO {
public:
    enum TModo { mdEntrega, mdDifal, mdEstorno };

    // One item of a found invoice as the item grid shows it.
    struct TItemNota {
        bool Selecionado = false;
        QString NumNF, Serie, TipoPedido, CodPedido;
        QString CodProd, Produto, TipoEstoque, CodEstoque, DescricaoEstoque;
        QString CodGrade = QStringLiteral("0000"), Grade = QStringLiteral("0000 - GRADE PADRÃO");
        QString CFOP, Unidade;
        int IdItem = 0, IdItemOrigem = 0, Sequencia = 0;
        double Quantidade = 0;
        bool Fracionado = false;
        double PrecoVenda = 0, DescontoVlr = 0, DescRateado = 0;
        QString CSTIcms, CSOSN, CSTIPI, CSTPIS, CSTCOFINS, CodEnquadramentoIPI;
        double AliqICMS = 0, PercBaseICMS = 0, AliqIPI = 0, ValorIPI = 0, PercBaseIPI = 0;
        double AliqPIS = 0, ValorPIS = 0, PercBasePIS = 0, AliqCOFINS = 0, ValorCOFINS = 0, PercBaseCOFINS = 0;
        double AliqST = 0, BaseST = 0, PercMVAST = 0, ValorST = 0;
        double BaseDest = 0, VlrIcmsUfOrig = 0, VlrIcmsUfDest = 0, VlrFCPUfDest = 0;
        double AliqIcmsOpInterestadual = 0, AliqIcmsInter = 0, AliqIcmsUfDest = 0, AliqFCPUfDest = 0;
        double SaldoEntregar = 0, QtdeEntregar = 0, SaldoRestante = 0;
        // A quantity without stock a supervisor released, valid only for
        // that quantity.
        double QtdeLiberado = 0;
        bool Liberou = false;
    };
    // One found invoice as the invoice grid shows it, with its items.
    struct TNota {
        bool Selecionado = false;
        QString NumNF, Serie, TipoPedido, CodPedido, DataEmissao;
        QString CodCliente, Cliente, CodVendedor, CodOper, TipoOperacao;
        QString CFOP1, CFOP2, CFOP3, CFOP4, CFOPs;
        double TotalFCPUFDest = 0, TotalICMSUFDest = 0, TotalICMSUFRemet = 0;
        QList<TItemNota> Itens;
    };
    // The typed filters ("dd/MM/yyyy" dates, blank or the empty mask when
    // not typed).
    struct TFiltros {
        QString DataIni, DataFim, CodCliente, NumNF, Serie;
    };
    // What the dialog hands back on OK.
    struct TEscolha {
        QString NumNF, Serie, TipoPedidoOrigem, CodPedidoOrigem, CodClienteOrigem, CodVendedorOrigem;
        double ValorFCPUFDestino = 0, ValorICMSUFDestino = 0, ValorICMSUFOrigem = 0;
    };

    // The choosers a delivery opens for the stock of an item: the window
    // gives its own, tests a scripted one. Each answers nothing (or an empty
    // list) when the clerk chose nothing.
    class IEscolhasEstoque {
    public:
        virtual ~IEscolhasEstoque() = default;
        // "Séries": the serials of Disponiveis that go with Quantidade.
        virtual std::unique_ptr<TColContser> EscolheSeries(const TColContser& Disponiveis, double Quantidade,
                                                           const QString& CodProd, const QString& Descricao) = 0;
        // "Lotes": the lot movements spreading Quantidade over Lotes.
        virtual std::unique_ptr<TColLotemovbaixa> EscolheLotes(const TColLotes& Lotes, const QString& CodCliente,
                                                               double Quantidade, int Decimais,
                                                               const QString& Fracionado) = 0;
    };

    TSelecaoNFEmitidaBO(TSQLConnection* Conexao, TModo Modo, QStringList CfopsDocumento);
    // The mode follows the operation of the document being entered: a
    // future-delivery delivery (FATURAMENTOENTREGAFUTURA 2), a DIFAL
    // complement, else a reversal. The four CFOPs are those of the
    // document's header (empty ones left out).
    TSelecaoNFEmitidaBO(TSQLConnection* Conexao, const QString& CodOper, const QStringList& CfopsDocumento);
    ~TSelecaoNFEmitidaBO();

    static TModo ModoDaOperacao(const TCdoperc* Operacao);
    TModo Modo() const { return modo_; }
    const TCdoperc* Operacao() const { return operacao_.get(); }

    // The search's filters: a delivery may search without any; the other
    // modes need one, else "Informe pelo menos um filtro.".
    QString ValidaFiltros(const QString& DataIni, const QString& DataFim, const QString& CodCliente,
                          const QString& NumNF, const QString& Serie) const;
    // The condition over NFSAIDC of the invoices listed (Substituidas: the
    // invoices replaced in SVC contingency), with the typed filters bound.
    TCondicaoSQL FiltroNotas(bool Substituidas, const TFiltros& Filtros) const;
    // The invoices of the filters, each with its items (in delivery mode
    // only the items with a balance to deliver), ordered by number; the
    // serials reserved to the orders of serial items are kept. Raises
    // "Falha buscar os dados das notas fiscais de saída. \r" + the reason.
    // Progresso, when given, gets the status text of each step: the count
    // of invoices, then the invoice and each product being read.
    QList<TNota> Pesquisa(const TFiltros& Filtros,
                          const std::function<void(const QString&)>& Progresso = {});

    // The recorded reversal of the order being entered: its invoice with one
    // row per item (the CFOP that the reversal's item carries) and the
    // justification; nothing when none is recorded.
    std::optional<TNota> CarregaEstorno(const QString& TipoPedido, const QString& CodPedido, QString& Justificativa);

    // The reversal CFOP for an invoice item's CFOP: the first reversal CFOP
    // of the opposite direction (5 -> 1, 6 -> 2, 7 -> 3 and back), the first
    // of all for any other first digit; empty for an empty CFOP. Each one
    // suggested that is not a CFOP of the document is kept once.
    QString CFOPEstornoSugerido(const QString& CfopOrigem);
    const QStringList& CFOPsSugeridos() const { return sugeridos_; }
    // Whether Quantidade is a whole number of Multiplo (within 0.0001, so
    // 0.3 of 0.1 passes); a multiple not above 0 always passes.
    static bool QuantidadeMultipla(double Quantidade, double Multiplo);

    // The checks: each answers the refusal's text, empty when it passes.
    // The invoice chosen (customer, and the operation the document must have
    // to reverse it; sets the movement type of its serials).
    QString ValidaNotaSelecionada(const TNota& Nota);
    QString ValidaClienteNota(const TNota& Nota) const;
    // An item's CFOP among the document's (or, outside a delivery, the
    // suggested reversal CFOPs).
    QString CFOPPermitido(const QString& Cfop) const;
    // A CFOP typed into an item: empty when accepted, else the refusal.
    QString ValidaCFOPDigitado(const QString& Cfop) const;
    // A quantity to deliver typed into an item (balance, multiples, whole
    // units for a product that is not fractional, then its stock); on a
    // refusal the item's quantity goes back to 0. The item's marks and
    // balance follow. CodCliente is the invoice's customer (the lot chooser
    // shows it). A stock refusal the clerk caused himself (he declined the
    // release) is answered empty with the quantity back at 0.
    QString AlteraQuantidadeEntregar(TItemNota& Item, double Quantidade, const QString& CodCliente = QString());
    // Whether the branch may deliver Quantidade of the item now: a product
    // without lots or serials by its stock, with PARATLM.ACAONFSEMESTOQUE
    // deciding a shortage ("S" asks for a supervisor's release); a serial
    // product by the serials chosen (outside OK the chooser opens); a lot
    // product by the lots chosen (outside OK the lot chooser opens). Warnings
    // the check gives are in Recusa (empty when the clerk declined).
    bool ValidaEstoqueItem(TItemNota& Item, double Quantidade, const QString& CodCliente, QString& Recusa);
    // The lots of the product at the branch offered in the lot chooser; the
    // product's earlier rows of LotesSelecionados are replaced by the chosen
    // ones. Nothing (with Recusa) when none is available or none chosen.
    std::unique_ptr<TColLotemovbaixa> SelecionaLotes(const QString& CodProd, const QString& Descricao,
                                                     double Quantidade, const QString& Fracionado,
                                                     const QString& CodCliente, QString& Recusa);
    // The supervisor's release of the item's quantity without stock, logged
    // in MOVLOG; false when he did not release.
    bool LiberaSemEstoque(TItemNota& Item);
    void DefineEscolhas(IEscolhasEstoque* Escolhas) { escolhas_ = Escolhas; }
    // The number of decimals the lot chooser gives a fractional quantity.
    void DefineCasasQuantidade(int Casas) { casasQuantidade_ = Casas; }
    // The amounts to complement of a DIFAL complement.
    static QString ValidaValoresDifal(double Fcp, double IcmsDestino, double IcmsOrigem);
    static QString ValidaJustificativa(const QString& Justificativa);
    // The items of the invoice on OK; Informacoes collects the notices that
    // do not stop it (a CFOP unfit for a reversal). A delivery checks the
    // serials and lots chosen and every item's stock first (the lot chooser
    // may open for an item without lots). False with the refusal in Recusa
    // (empty when the clerk declined a release).
    bool ValidaItens(TNota& Nota, QStringList& Informacoes, QString& Recusa);
    // The serials chosen against the quantities of the serial items, and
    // the lots of the lot items (their chooser opens when none was chosen).
    bool ValidaLotesSeries(TNota& Nota, QString& Recusa);

    // The multiples switch of the branch (PARAMDAV when it uses DAVs, else
    // PARAPDV): "S" checks the product's MULTIPLO.
    QString ParametroValidaMultiplo() const;
    void DefineParametroMultiplo(const QString& Valor) { parametroMultiplo_ = Valor; }

    // The hand-back of the invoice chosen: with amounts to complement only
    // the invoice; otherwise its selected items, as related rows in a
    // delivery, else as returned-item rows with the serials the invoice's
    // order moved added to Series.
    TEscolha RetornaSelecao(const TNota& Nota, double Fcp, double IcmsDestino, double IcmsOrigem,
                            TColPedidoidevolucao* Devolucoes, TColPedidoIRelacionado* Relacionados);
    // The serial numbers handed back (product, number).
    QList<QPair<QString, QString>>& Series() { return series_; }
    // The lot movements chosen for the delivery; null until the search
    // loads a lot item.
    const std::shared_ptr<TColLotemovbaixa>& LotesSelecionados() const { return lotes_; }
    const QString& TipoMovSeries() const { return tipoMovSeries_; }

private:
    QString mensagemConfiguracao(const TCdoperc& Origem, const QString& Rotulo, const QString& Devolucao,
                                 bool Substituida) const;
    TNota notaDe(const TNfsaidc& Nf) const;
    bool preencheItem(const TNfsaidc& Nf, const TNfsaidi& I, TItemNota& Item);
    void carregaSeries(const QString& TipoReserva, const QString& DocReserva, const QString& TipoMov,
                       const QString& Documento, const QString& CodProd);
    QString tipoEstoqueProduto(const QString& CodProd) const;
    void avisaLotesNaoInformados(const TNota& Nota) const;

    TSQLConnection* conexao_;
    TModo modo_;
    QStringList cfopsDocumento_;
    QStringList sugeridos_;
    std::shared_ptr<TCdoperc> operacao_;
    QString parametroMultiplo_;
    QString tipoMovSeries_;
    QList<QPair<QString, QString>> series_;
    std::shared_ptr<TColLotemovbaixa> lotes_;
    IEscolhasEstoque* escolhas_ = nullptr;
    // Set while the items are checked on OK: the stock check then checks
    // what was chosen instead of opening the choosers.
    bool confirmando_ = false;
    int casasQuantidade_ = 2;
};
