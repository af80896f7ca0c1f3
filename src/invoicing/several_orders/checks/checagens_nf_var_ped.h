#pragma once

#include "invoicing/several_orders/engine/motor_nf_var_ped.h"

#include <QDate>
#include <QString>
#include <QStringList>

class IDialogosNfVarPed;
class IVisaoNfVarPed;
class TCdoperc;
class TCliente;
class TItem;
class TPedidoc;
class TPedidoi;
struct TTributacaoParceiro;
class TVendaNF;

// The checks a several-orders billing passes: the tax codes of the items
// and their lists of problems, the item tax pre-check of an order, the
// fiscal checks of the marked orders' items, the customer's credit, and the
// checks of the billing's data right before its transaction.
class TChecagensNfVarPed {
public:
    explicit TChecagensNfVarPed(TMotorNfVarPed& Motor);
    ~TChecagensNfVarPed();
    TChecagensNfVarPed(const TChecagensNfVarPed&) = delete;
    TChecagensNfVarPed& operator=(const TChecagensNfVarPed&) = delete;

    // --- tax codes of the items ------------------------------------------------
    // One list of problems: up to 11 entries, one per key when a key is
    // given.
    struct TListaProblemas {
        QStringList Entradas;
        QStringList Chaves;
        bool Adiciona(const QString& Entrada, const QString& Chave);
    };
    struct TListasTributarias {
        TListaProblemas CfopCsosn;
        TListaProblemas CsosnSemST;
        TListaProblemas CfopCst;
        TListaProblemas STSemCodigo;
        TListaProblemas IPI;
        TListaProblemas Retencao;
        TListaProblemas ServicoSemISS;
        TListaProblemas ServicoSemTipo;
        // An NF-e of services only where it needs an item under ICMS.
        bool NFeSemItemICMS = false;
        bool Vazias() const;
    };
    // The lists the item checks filed; emptied when they are reported.
    const TListasTributarias& ListasTrib() const { return ListasTrib_; }
    void AdicionaServicoSemISS(const QString& Entrada, const QString& Chave)
    {
        ListasTrib_.ServicoSemISS.Adiciona(Entrada, Chave);
    }
    void PLimpaListasTributarias();
    // Files the item's tax-code problems in the lists; true while every
    // list is empty and the NF-e keeps an item under ICMS.
    bool FValidaImpostosItem(TItem& Item, const TPedidoi& PedidoI, TVendaNF& Venda);
    // False when the CSOSN forbids substitution tax and the product has it
    // for the screen's customer (NF-e printed, Simples Nacional only).
    bool FCSOSNPermiteST(const QString& CodProd, const QString& CSOSN);
    bool FCSOSNPermiteSTPedido(const QString& CodEmpresa, const QString& TipoPedido, bool MostrarEmLista,
                               const QString& CodPedido);
    // Reports the lists as refusals of Codigo (grouped with their entries,
    // or each in one sentence), asks about services without ISS rate when
    // nothing else blocks, and empties the lists; whether billing may go on.
    bool FExibeInconsistenciasTributarias(bool Agrupado, const QString& Codigo);
    // The tax checks of the order of a grid row at the closing: services
    // without ISS rate, codes without ST on products with ST, an NF-e without
    // an item under ICMS, IPI, ST typed by hand.
    bool FValidaTributacaoPedido(int Linha);
    bool FValidaSTPorCST(int Linha);
    // The operation takes ST typed by hand and the order is of type 51.
    bool FPedidoSTManual(const QString& TipoPedido);
    // A coupon order's items all allow, by their tax codes, the CFOP of the
    // invoice of coupons; otherwise the first that does not is listed.
    bool FValidaCFOPCupom(int Linha);
    // The order, or a marked one, has an item not cancelled without ISS rate.
    bool FPedidosItemSemISS(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // --- the item tax pre-check of an order --------------------------------
    // Every item of the order (but those of a confirmed warranty and refused
    // services) taxed as it would be invoiced and put through the item
    // checks; false when one failed, when the order cannot be loaded, or
    // when the simple profile rejects the order (which is then unmarked).
    bool FPreValidaTributacaoItens(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The item's own rates, with the tax-data partner's taxation over them
    // when the partner has a profile for it.
    void PConsultaParceiroTributario(TItem& Item, TVendaNF& Documento);
    static bool FAplicaTributacaoParceiro(TItem* Item, const TTributacaoParceiro* Tributacao);
    // A tax problem found by the pre-check or the documents' gathering
    // keeps the billing from going on.
    void MarcaProblemaTributarioBloqueante() { ProblemaTributarioBloqueante_ = true; }

    // --- fiscal checks of the marked orders' items --------------------------
    // Each false refuses after its message.
    // The branch's NF-e regime code is the simple regime's ("1").
    bool FSimplesNacional();
    bool FProdutoServico(const QString& CodProd);
    // A MEI of the simple regime may not have ISS withheld (true refuses);
    // the twin raises a failure under its own heading.
    bool FRetencaoISSMEI();
    bool FValidaRetencaoISSMEI();
    // An NF-e cannot carry withheld PIS/COFINS, nor ISS outside "DF".
    bool FValidaRetencaoNFe(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The NF-e items have what the document needs: services a service type
    // (unless services go on paper), goods a tax code.
    bool FValidaItensNFe(bool ServicosEmPapel);
    // Every service has an NFS-e activity code.
    bool FValidaAtividadeNFSe();
    // The items' CFOPs are registered for their tax codes (a simple-regime
    // branch passes).
    bool FValidaCFOPCSTPedidos();
    bool FValidaCFOPCSTPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // True when the tax code has no CFOP registered or has this one.
    bool FCFOPCadastradoCST(const QString& CFOP, const QString& CodTribut, const QString& Descricao,
                            const QString& CodProd);
    // Services inside an NF-e: a valid service-list code and the branch's
    // ISS indicators.
    bool FValidaNFeConjugada();
    // The ISS credit rate of the branch and customer; 0 when none.
    double FAliquotaCreditoISS();
    bool FConfirmaCreditoISS();
    // For an invoice to the walk-in customer the clerk confirms the
    // recipient (filled from its register rows); raises without a name.
    bool FDadosClienteAvulso(IDialogosNfVarPed& Dialogos);
    // The walk-in customer's typed data replace the recipient of every
    // document wherever they are filled; false when the copy failed.
    bool FCopiaClienteAvulsoNotas();
    // A customer who withholds PIS/COFINS on goods, with the retention
    // button shown and nothing informed on the last document: the clerk is
    // asked to inform it; true (refuse) when the retention window was
    // opened for that.
    bool FRetencoesNaoInformadas(IDialogosNfVarPed& Dialogos, const TCdoperc* Operacao);

    // The smaller checks of a billing; each false after its message.
    // The branch's cash period holds the date.
    bool FDataNoPeriodoCaixa(const QDate& Data);
    // Every marked order is a consumer coupon.
    bool FSomenteCupons() const;
    // The payment goes on installments alone.
    bool FSomenteParcelas() const;
    // A return CFOP under an operation that is not a return warns; the
    // billing goes on.
    bool FValidaCFOPDevolucao(const QString& CFOP, const TCdoperc& Operacao);
    // No installment of a billing that generates receivables falls due
    // before the movement date, unless the installation allows it.
    bool FValidaVencimentosReceber(const TCdoperc* Operacao);
    // The issue date lies in the branch's open fiscal period.
    bool FValidaPeriodoFiscal();
    // An exit time needs an exit date and the other way round.
    bool FValidaSaidaInformada();
    // The loaded orders can be billed as the screen is set: services with
    // ISS, no loose items on an electronic invoice, no IPI, an item under
    // ICMS on an NF-e, CSOSNs that allow the ST shown, and the coupon CFOP
    // in the operation when every order is a coupon.
    bool FValidaPedidosFaturamento();
    // An order with taxes (ISS withheld, PIS/COFINS, substitution tax) on
    // an invoice; " code" of each such marked order in Texto.
    bool FPedidoTemImpostos(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    void PPedidosComImpostos(QString& Texto);
    // Taxed orders on a printed invoice are paid on installments alone;
    // false after telling which orders.
    bool FValidaImpostosParcelas();
    // The customer's credit limit and overdue documents, with the release
    // by password; false refuses the billing.
    bool FValidaCreditoCliente(IDialogosNfVarPed& Dialogos);
    bool FClienteEmAtraso(const QString& CodEmpresa, const QString& CodCliente);
    // The open balance of the receivables already made for the marked
    // orders.
    double FSaldoReceberPedidos();
    // No loaded order has receivables settled in whole or in part (directly
    // or on the bill that gathered them); each one found is told.
    bool FValidaRecebimentosLiquidados();

    // --- the billing's data -------------------------------------------------------
    // The second pass right before the billing transaction: the operation,
    // the periods, the marked orders' receivables and services, the rules
    // of an issued invoice, the exit date and time and the registers.
    bool FValidaDadosFaturamento(IDialogosNfVarPed& Dialogos);
    // The rules of a loaded order on an issued invoice: no loose items on
    // an electronic one and, except for pre-sales and service orders, the
    // NF-e withholding, no IPI, an item under ICMS and the CSOSN's ST.
    bool FValidaPedidoEmissao(const TPedidoc& Pedido);
    // The branch works on presumed profit on a cash basis.
    bool FLucroPresumidoCaixa();
    // Under that regime the payment of an issued invoice must go to
    // receivables as the regime says; false after its message.
    bool FValidaPagamentoRegime(const TCdoperc* Operacao);
    // With the customer's fingerprint release on (PARATLM), the release
    // of the customer; false when it was refused.
    bool FLiberacaoBiometricaCliente(IDialogosNfVarPed& Dialogos);
    // Without "Emitir NF" the invoice entry window may not be open: the
    // clerk is told, the box ticked again and the window brought forward.
    bool FJanelaEmissaoFechada(IDialogosNfVarPed& Dialogos);
    // A fuel-station branch bills no stock-moving operation; false after
    // its message, the operation cleared.
    bool FValidaOperacaoPosto(const TCdoperc& Operacao);
    // The steps both passes share; each false after its message.
    bool FValidaOperacaoInformada();
    // An NF-e whose operation puts the freight in the ICMS base may not take
    // the destination state's rate for it: the operation is cleared.
    bool FValidaFreteICMS(const TCdoperc* Operacao);
    // Orders were listed and some are marked.
    bool FValidaPedidosMarcados();
    // A selection of coupons only needs the coupon invoice's CFOP in the
    // operation.
    bool FValidaCFOPCupons(const TCdoperc* Operacao);
    // The exit date and time, the registers of the electronic documents and
    // no other expenses on services alone.
    bool FValidaSaidaECadastros();

private:
    // The product's outgoing ST flag of the set the customer falls in.
    QString flagSTCliente(const QString& CodProd, const TCliente& Cliente);

    TMotorNfVarPed& m_;
    IVisaoNfVarPed& v_;
    TListasTributarias ListasTrib_;
    bool ProblemaTributarioBloqueante_ = false;
    QString TextoCEST_;
};
