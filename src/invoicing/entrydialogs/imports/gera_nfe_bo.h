#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class TCdoperc;
class TColPedidoi;
class TColPedidoidevolucao;
class TItem;
class TPedidoc;
class TPedidoi;
class TSQLConnection;
class TVenda;

// Turns a document the invoice entry form imports (a consumer sale of type
// "56": ECF coupon, NFC-e or SAT receipt; or a pre-sale) into a new order of
// type "51" that the form then shows, completes and bills. The header, the
// items and what hangs on them (kit documents and components, prescriptions,
// free descriptions, serial numbers, reservation marks) are copied, every
// item's taxes and CFOP follow the invoice's operation and customer, and
// the imported document is marked used.
//
// The work runs in two passes: the new order and its items are built and
// taxed first, reading only, so that the question to link a CST to the
// operation's CFOPs is asked before anything is written (a link declined
// ends the import, nothing written); then everything is written in one
// transaction of the connection, rolled back as a whole on any failure.
// Main thread only; the caller owns the order returned.
class TGeraNFeBO {
public:
    // The one instance, on the connection given (none: the shared one).
    static TGeraNFeBO* getInstancia(TSQLConnection* Conexao = nullptr);
    static void destruirInstancia();

    // The checks of each kind of consumer sale, then the copy with the
    // reservations released and a new order code. A refusal raises its text
    // before anything is read or written.
    std::unique_ptr<TPedidoc> ImportarNFCe(const TCdoperc& Operacao, TPedidoc& NFCe);
    std::unique_ptr<TPedidoc> ImportarSAT(const TCdoperc& Operacao, TPedidoc& SAT);
    std::unique_ptr<TPedidoc> ImportarCupomFiscal(const TCdoperc& Operacao, TPedidoc& Cupom);
    // A pre-sale: the copy with the flag and the order code given (empty: a
    // new one).
    std::unique_ptr<TPedidoc> ImportarDocumento(const TCdoperc& Operacao, TPedidoc& Documento,
                                                bool LiberaReservas, const QString& CodPedido);
    // The copy; nullptr when a CST/CFOP link was declined.
    std::unique_ptr<TPedidoc> GerarNotaDocumento(const TCdoperc& Operacao, TPedidoc& Documento,
                                                 bool LiberaReservas, const QString& CodPedido);

    // The entry form's coupon import (Tipo 1 ECF coupon, 2 NFC-e, 3 SAT) and
    // pre-sale import under the operation CodOper, the notices of the copy
    // in Informacao and Alerta; nullptr when the operation is unknown or the
    // copy was given up.
    std::unique_ptr<TPedidoc> ImportaCupom(int Tipo, const QString& CodOper, const TPedidoc& Cupom,
                                           QString& Informacao, QString& Alerta);
    std::unique_ptr<TPedidoc> ImportaPreVenda(const QString& CodOper, TVenda& PreVenda, const QString& CodPedido,
                                              QString& Informacao, QString& Alerta);

    // The notices of the last import.
    QString RetornaMensagens() const { return mensagens_; }
    QString RetornaMensagensPagamento() const { return mensagensPagamento_; }

    // --- one new item's taxation (Novo carries the operation and customer) -----
    // The partner's taxation copied into Venda (TributacaoAtualizada set)
    // when the company uses the partner and it answered.
    void ConsultaParceiroTributario(const TPedidoc& Novo, const TPedidoi& Item, TItem& Venda);
    void GravaTributacaoParceiro(const TPedidoc& Novo, TPedidoi& Item, const TItem& Venda);
    void CalculaTributacaoItem(const TPedidoc& Novo, TPedidoi& Item);
    // The item's CFOP; true when it came from the CST links or after the user
    // linked them. Recusado is set when the user declined the link.
    bool DefineCfopItem(const TCdoperc& Operacao, TPedidoi& Item, bool* Recusado = nullptr);
    QString RetornaCfopProduto(const TCdoperc& Operacao, const TPedidoi& Item);
    QString RetornaCfopCsosn(const TCdoperc& Operacao, const TPedidoi& Item);
    bool CfopVinculadoCst(const TPedidoi& Item);

    // The operation's four CFOPs in their order (Nop 1-4, Nop 6-9, Nop2
    // 1-4, Nop2 6-9), blanks kept.
    static QStringList CfopsDaOperacao(const TCdoperc& Operacao);

private:
    explicit TGeraNFeBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    struct ItemNovo;
    std::unique_ptr<TPedidoc> MontaCabecalho(const TPedidoc& Documento);
    std::unique_ptr<TPedidoi> MontaItem(const TPedidoi& Origem);
    void regraSimplesNacional(TPedidoi& Item);
    bool MantemStatusOrigem(const TPedidoc& Documento);
    QString produtoCst(const TPedidoi& Item);
    void gravar(const TCdoperc& Operacao, TPedidoc& Documento, TPedidoc& Novo, QList<ItemNovo>& Itens,
                bool LiberaReservas, const QString& CodPedido);
    void CopiaDocumentoKit(const TPedidoc& Documento, const TPedidoc& Novo);
    void CopiaComponentesKit(const TPedidoc& Documento, const TPedidoi& Item);
    void CopiaReceituario(const TPedidoc& Documento, const TPedidoi& Item);
    void CopiaDescricaoLivre(const TPedidoi& Origem, const TPedidoi& Item);
    void CopiaNumerosSerie(const TPedidoc& Documento, int IdItemOrigem, const TPedidoi& Item);
    void limparMensagens();

    TSQLConnection* conexao_;
    QString mensagens_;
    QString mensagensPagamento_;
    // The current item's CST was forced to 041: set by its tax step, which
    // clears it first, and read by its CFOP choice.
    bool cstForcado041_ = false;
    // Products whose kit components were written off in this import.
    QSet<QString> kitsCopiados_;
};
