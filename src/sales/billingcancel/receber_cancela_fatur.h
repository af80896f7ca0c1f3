#pragma once

#include "sales/billingcancel/consultas_cancelamento_receber.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;
class TCondicaoPagamento;

// The covenant payment the last covenant generation worked on: its
// sequence number, covenant code, member number and member name.
struct TRecordConvenio {
    int Sequencia = 0;
    QString Convenio, Matricula, Conveniado;
};

// The financing the last financing generation worked on: finance company,
// plan, form code, credit-opening fee, the store's share of it, insurance
// and financed value.
struct TRecordFinanceira {
    QString CodFinanceira, CodPlano, CodForma;
    double Tac = 0, TacLoja = 0, Seguro = 0, ValorFinanciado = 0;
};

// The receivables of a billed order or invoice: deleted or restored, with their
// apportionment, and those of its origin orders regenerated.
class TReceberCancelaFatur {
public:
    explicit TReceberCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TReceberCancelaFatur();
    TReceberCancelaFatur(const TReceberCancelaFatur&) = delete;
    TReceberCancelaFatur& operator=(const TReceberCancelaFatur&) = delete;

    // The step: Regerar is the run's flag of the same name.
    void PCancelaContasReceber(bool Regerar);
    // The "VP" origin code of an invoice that shares its first order with
    // another invoice (empty when none or when service invoices are off).
    QString PRetornaDocOrigemNFVP(const QString& NumNF, const QString& Serie, const QString& CodEmpresa);
    // The number of the first valid invoice, in the same series, holding
    // the first order of the given invoice; false when none (NumNFOrigem is
    // then the given number).
    bool FRetornaPrimeiraNFPedido(const QString& NumNF, const QString& Serie, QString& NumNFOrigem);
    bool FUsaDevolucaoPorItem();
    // The origin key under which the billing filed the document's
    // receivables (DOCUREC.NUMDOCORIG).
    QString DocumentoOrigem();

    // --- regenerating the receivables of the origin orders ------------------
    // The covenant and financing the last generations worked on.
    const TRecordConvenio& Convenio() const { return convenio_; }
    const TRecordFinanceira& Financeira() const { return financeira_; }

    // Regenerates one origin order named by an invoice link or a grouping
    // order's link.
    void PRegeraReceberPedidoVinculado(const QString& CodEmpresaPedido, const QString& CodPedido,
                                       const QString& TipoPedido);
    // Tipo: 0 by payment term, 1 covenant, 2 financing.
    void PGeraContasReceber(const QString& CodPedido, const QString& CodEmpresa, int Tipo, bool Cupom, bool OS,
                            const QString& NumOS, const TRecordFinanceira& Financeira,
                            const TRecordConvenio& Convenio, double ValorVenda, double ValorReceber,
                            const QDate& Data, const QString& Usuario, const QString& TipoDocto,
                            const QString& CodOper, const QString& CodVendedor, const QString& CodPrazo,
                            const QString& TipoPedido, const QString& CodCliente);
    void PPreencheCondicaoPagamento(TCondicaoPagamento& Condicao, QString CodPedido, const QString& CodEmpresa,
                                    int Tipo, bool Cupom, bool OS, const QString& NumOS,
                                    const TRecordFinanceira& Financeira, const TRecordConvenio& Convenio,
                                    double ValorVenda, double ValorReceber, const QDate& Data,
                                    const QString& Usuario, const QString& TipoDocto, const QString& CodOper,
                                    const QString& CodVendedor, const QString& CodPrazo, QString TipoPedido,
                                    const QString& CodCliente);
    void PGeraReceberConvenio(const QString& CodEmpresa, const QString& TipoPedido, bool OS, const QString& NumOS,
                              double ValorVenda, QString TipoDocto, const QDate& Data, const QString& Usuario,
                              const QString& CodOper, const QString& CodCliente, const QString& CodPedido);
    void PGeraReceberFinanciamento(const QString& CodEmpresa, const QString& TipoPedido, bool OS,
                                   const QString& NumOS, double ValorVenda, const QDate& Data,
                                   const QString& Usuario, const QString& CodOper, const QString& CodCliente,
                                   const QString& CodPedido);
    // The service order closed into the order: its number (empty when
    // none), value and payment term.
    void PRetornaValorOS(const QString& TipoPedido, const QString& CodPedido, QString& NumOS, double& Valor,
                         QString& CodPrazo, const QString& CodEmpresa, const QString& CodCliente);
    bool FExisteReceberDocOrigem(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);
    // Opens the order (empty branch: the logged one) whose FATURADO is not
    // "X"; its columns stay in PedidoAberto for the caller's next reads.
    bool FAbrePedido(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa);
    const std::optional<TConsultasCancelamentoReceber::TPedidoReceber>& PedidoAberto() const { return pedido_; }
    bool FOperacaoGeraRec(const QString& CodOper);
    double FRetornaVlrReceberEnceFat(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                     QString& CodPrazo);
    // Whether the order has its installments row (PARCPEDC).
    bool FAbreParcPedC(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa);
    void PRetornaTiposOS(const QString& CodEmpresa, QString& TipoPedido, QString& TipoDocto);
    void PRetornaTpDocRecPad(const QString& CodEmpresa, QString& TpDocRecPad);
    void PTipoDoctoVendaPrazoOS(const QString& CodEmpresa, QString& TipoDocto);
    bool FRetornaClienteConvenio(const QString& Convenio, QString& CodCliente);
    bool FCodigoFormaFinanciamento(const QString& Descricao, QString& Codigo);
    bool FOSNFSomentePecas(const QString& CodEmpresa);
    int FOSGeraOrcamentoPedido(const QString& CodEmpresa);
    double FDescontoPecasOS(int NumOS);

private:
    TConsultasCancelamentoReceber& consultas();
    void restauraVendaDevolvida();
    int excluiReceberDaOrigem(const QString& Origem);
    void devolveReceberOrcamento();
    void regeraReceber(int ReceberExcluidos);
    // False when the step must end here.
    bool regeraPedidoImportado();
    QString operacaoDaNota();

    TContextoCancelaFatur& c_;
    std::unique_ptr<TConsultasCancelamentoReceber> consultas_;
    // The order FAbrePedido opened last.
    std::optional<TConsultasCancelamentoReceber::TPedidoReceber> pedido_;
    TRecordConvenio convenio_;
    TRecordFinanceira financeira_;
};
