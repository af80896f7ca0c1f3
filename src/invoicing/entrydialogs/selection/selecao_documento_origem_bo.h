#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class TColPedidoidevolucao;
class TItem;
class TPedidoidevolucao;
class TImposto;
class TSQLConnection;

// One row of the origin-document selection: a returnable origin item found
// by a search (its balance in Saldo, the quantity typed in QtdDevolvida) or,
// in the selection, what is returned of it (Quantidade). The amounts (IPI,
// PIS and COFINS values and bases, ST, destination ICMS, FCP) are those of
// the whole origin line in a search row and those of the quantity returned
// in a selection row.
struct TLinhaOrigemDevolucao {
    int Index = 0;
    QString TipoDocOrigem;  // "Nota Fiscal", "Cupom Fiscal", "NFC-e", "CF-e/SAT", "PDV", "Pedido", ...
    QString Tipo;           // series, ECF number, SAT serial or PDV
    QString Documento;
    QString SerieNf;
    QString CodEmpresa;
    QString FornecDocOrigem;
    QString CodProd;
    QString Produto;
    QString Unidade;
    QString CodGrade;
    QString CodEstoque;
    QString TipoEstoque;  // "Série", "Lote", "Grade Comum", "Grade Especial", "Grade Composta", "Comum"
    QDateTime Data;         // the document's date (entry date of a received invoice)
    QDateTime DataEmissao;  // a received invoice's emission date
    int IdItemOrigem = 0;
    bool Selecionado = false;
    double QtdDevolvida = 0;
    double Saldo = 0;
    double Quantidade = 0;
    double QtdeTotal = 0;  // the origin line's quantity on its document
    double PrecoVenda = 0;
    double Desconto = 0;
    double VlrPautaFiscal = 0;
    QString CFOP, CSTICMS, CSOSN, CSTIPI, CSTPIS, CSTCOFINS;
    double AliqICMS = 0, PercBaseICMS = 0, PercDiferimento = 0, VlrICMSDiferido = 0;
    double AliqIPI = 0, ValorIPI = 0, BaseIPI = 0;
    double AliqPIS = 0, ValorPIS = 0, BasePIS = 0;
    double AliqCOFINS = 0, ValorCOFINS = 0, BaseCOFINS = 0;
    double AliqST = 0, BaseST = 0, ValorST = 0, PercMVAST = 0;
    double BaseDest = 0, AliqFCPUfDest = 0, AliqIcmsUfDest = 0, AliqIcmsInter = 0, AliqIcmsOpInterestadual = 0;
    double VlrFCPUfDest = 0, VlrIcmsUfDest = 0, VlrIcmsUfOrig = 0;
    double BaseFCPST = 0, AliqFCPST = 0, ValorFCPST = 0;
    double BaseFCP = 0, AliqFCP = 0, ValorFCP = 0;
};

// The selection of the documents a return item (by item) or a return invoice
// (by document) refers to: the marked search rows moved into the selection
// with their amounts prorated to the quantity returned, the automatic choice
// for an unidentified origin, and the hand-back of the selection as returned
// item rows. Refusals are shown as warnings (TMessageUtil) and answered with
// false, nothing changed of the row refused. Reads only.
class TSelecaoDocumentoOrigemBO {
public:
    struct TConfiguracao {
        bool PorDocumento = false;
        bool DevolucaoVenda = true;
        bool DevolucaoCompra = false;
        bool PermiteFracionado = false;
        double QuantidadeItem = 0;  // by item: the invoice item's quantity
        QString CodGrade;           // by item: the invoice item's grade
        // By item: the branch of the item's sale, the item's product and
        // the text the product field shows ("code - description").
        QString CodEmpresa;
        QString CodProd;
        QString TextoProduto;
        // The first CFOP of the invoice header.
        QString CFOP1;
    };

    TSelecaoDocumentoOrigemBO(TSQLConnection* Conexao, TConfiguracao Configuracao);

    TConfiguracao& Configuracao() { return cfg_; }
    const TConfiguracao& Configuracao() const { return cfg_; }
    const QList<TLinhaOrigemDevolucao>& Selecionados() const { return selecionados_; }

    // The marked search rows (by item) moved into the selection, each row's
    // balance lowered by its quantity; false at the first refusal (the rows
    // moved before it stay), or when none was marked.
    // LinhaAtual is the result row under the cursor (the first when -1),
    // whose document the pending-delivery check of a sale return takes.
    // When invoices moved are not authorised NF-e the whole selection is
    // emptied, NotasNaoAutorizadas() telling the caller to start afresh.
    bool SelecionaMarcados(QList<TLinhaOrigemDevolucao>& Resultado, int LinhaAtual = -1);
    bool NotasNaoAutorizadas() const { return notasNaoAutorizadas_; }
    // Whether the NF-e of the item's sale branch with that number and series
    // is not authorised (status neither "A" nor "G", or not found).
    bool NFeNaoAutorizada(const QString& Numero, const QString& Serie) const;
    // The pending-delivery check of a sale return: false (with the warning
    // of the delivery parameters, or after the supervisor refused) when a
    // delivery of the product is still pending on that order.
    bool PermiteEntregaPendente(const QString& Documento, const QString& Tipo) const;
    // Adds the quantity (and the ST and FCP amounts of it) to the selection
    // row of the origin item, appending it when there is none. With
    // Proporcionar the item carries the amounts of its whole line, taken for
    // Quantidade of its QtdeTotal; without, those of Quantidade already.
    void IncluiSelecionado(const TLinhaOrigemDevolucao& Item, double Quantidade, bool Proporcionar);
    // The origin row with its amounts for Quantidade of the line: each
    // positive amount times Quantidade over the line's quantity, 2 decimals;
    // the line's own amounts when all of it is returned.
    static TLinhaOrigemDevolucao Proporcional(const TLinhaOrigemDevolucao& Linha, double Quantidade);
    // Deletes a selection row, its quantity given back to the balance of
    // every search row of the same origin item.
    void ExcluiSelecionado(int Indice, QList<TLinhaOrigemDevolucao>& Resultado);
    double TotalSelecionado() const;
    // Quantity of that origin item already in the selection.
    double QtdJaSelecionada(const TLinhaOrigemDevolucao& Item) const;

    // Unidentified origin: marks the rows of price Preco, document after
    // document, until the item's quantity is covered, and moves them into
    // the selection.
    bool DistribuiAutomatico(QList<TLinhaOrigemDevolucao>& Resultado, double Preco);

    // The checks of OK: the text refused, empty when the selection may be
    // confirmed.
    QString VerificaConfirmacao() const;
    // By item: the selection becomes the item's returned-item rows (those it
    // had are replaced) and the item's FCP the sum of the returned FCP.
    void TransfereDevolucoes(TItem& Item);
    // By document: the rows appended to Lista.
    void TransfereDevolucoes(TColPedidoidevolucao& Lista);
    // By item, on opening again: the item's rows back in the selection, with
    // their origin item, origin quantity, discount and amounts.
    void CarregaSelecionados(const TItem& Item);

    // The taxes of an origin line or returned-item row into a row (the IPI
    // base only when there is an IPI value).
    static void CopiaImpostos(const TImposto& Impostos, TLinhaOrigemDevolucao& Linha);

    // The kind of a returned-item row from the kind text of a selection row,
    // and the text of a kind.
    static QString TipoDoctoOrigem(const QString& Descricao, bool DevolucaoVenda);

    // Rows ordered by a value of theirs (a column clicked), equal values
    // keeping their order.
    using TChaveOrdem = std::function<QVariant(const TLinhaOrigemDevolucao&)>;
    static void Ordena(QList<TLinhaOrigemDevolucao>& Linhas, const TChaveOrdem& Chave);
    void OrdenaSelecionados(const TChaveOrdem& Chave) { Ordena(selecionados_, Chave); }
    static QString DescricaoTipoDocumento(const QString& Tipo, const QString& Serie);

private:
    TPedidoidevolucao* novaLinha(const TLinhaOrigemDevolucao& s, const TItem* Item);
    QString letraEstoque(const QString& CodProd) const;
    // The grade a new selection row takes: the origin item's grade as the
    // registers know it, "0000" when they know none.
    QString gradeDoItem(const TLinhaOrigemDevolucao& Item) const;
    // A purchase return from another state: the information that the entry
    // invoice of the row has no access key.
    void verificaChaveNFEntrada(const TPedidoidevolucao& Linha) const;

    TSQLConnection* conexao_;
    TConfiguracao cfg_;
    QList<TLinhaOrigemDevolucao> selecionados_;
    bool notasNaoAutorizadas_ = false;
};
