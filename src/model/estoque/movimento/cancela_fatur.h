#pragma once

#include "core/funcoes/registro.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class TSQLConnection;

// The switches of a billing cancellation, in the order the cancellation
// takes them.
struct TOpcoesCancelaFaturamento {
    // Ask before undoing an invoice made from an imported pre-sale.
    bool PreVenda = false;
    // Give the invoice's number back to its series.
    bool RetornaNumeracao = false;
    // Skip the user's right per order type.
    bool SemPermissao = false;
    // Regenerate the receivables the billing replaced.
    bool Regerar = false;
    // The document is handled as an invoice (of several orders).
    bool PorNota = false;
    // A cash receivable paid in full does not stop the cancellation.
    bool LiquidaAVista = false;
    // The order need not be marked billed nor the invoice row exist.
    bool FaturamentoIncompleto = false;
    bool OpcaoNota = false;
    bool OpcaoNota2 = false;
    // The invoice was replaced in contingency.
    bool Contingencia = false;
    // End a contingency by cancelling at the authority instead of voiding
    // the number.
    bool CancelaNaSefaz = false;
    // Audit the run as the operator's cancellation.
    bool AcaoCancelamento = false;

    bool operator==(const TOpcoesCancelaFaturamento&) const = default;
};

// What a billing produced, as the billing cancellation finds it before it
// undoes it.
struct TDadosNF {
    QString NumNf;
    QString Serie;
    QDate Dt_Emissao;
    double TotalNf = 0;
};
struct TDadosReceber {
    QString TipoDocto;
    QString CodDocto;
    QDate Dt_Vencimento;
    double ValorDocto = 0;
};
struct TDadosCaixa {
    QString ContaCx;  // MOVIMEN.CONTACX shown as "99.99.999"
    QDate Dt_Movimento;
    double ValorMov = 0;
};
struct TDadosCheque {
    QString CodBanco;
    QString CodAgen;
    QString NumCheque;
    double VlrCheque = 0;
};
struct TDadosCreditos {
    QString TipoDocumento;
    QString Documento;
    QString CodCliente;
    QString TipoRegistro;
    QDate DataMovimento;
    double ValorMovimento = 0;
};
struct TDadosPedidoNF {
    QString TipoPedido;
    QString CodPedido;
};

// What the stock rules and the billing screens need of the billing
// cancellation: reversing the stock movements a billed document left, and
// undoing a whole billing. The billing cancellation answers it and registers
// its maker at start-up as Registro<TFabricaCancelaFatur> (the billing
// screens and the derived-product write-off make theirs there).
class ICancelaFatur {
public:
    virtual ~ICancelaFatur() = default;

    // Reverses the MVGERAL movements of the branch with TipoAgente "C" and
    // that movement kind, grade, product, document and agent.
    virtual void PEstornaMvGeral(const QString& CodEmpresa, const QString& TipoMov, const QString& CodGrade,
                                 const QString& CodProd, const QString& Documento, const QString& CodigoAgente) = 0;

    // Undoes the billing of the order (or, by number and series, of the
    // invoice): invoice rows, receivables, cash, accounting, credits,
    // reservations and stock. Shows its own messages; false when refused
    // or failed.
    virtual bool FCancelaFaturamento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                     const QString& NumNF, const QString& Serie, const QString& Motivo,
                                     const TOpcoesCancelaFaturamento& Opcoes)
    {
        (void)CodEmpresa, (void)TipoPedido, (void)CodPedido, (void)NumNF, (void)Serie, (void)Motivo, (void)Opcoes;
        registroDetalhe::naoImplementada();
    }

    // Keeps the document's keys and runs the checks before a cancellation
    // (showing their own messages); when they pass, fills what the billing
    // produced (the getters below) and answers true.
    virtual bool PPreparaCancelamento(const QString& CodEmpresa, const QString& TipoPedido,
                                      const QString& CodPedido, const QString& NumNf, const QString& Serie)
    {
        (void)CodEmpresa, (void)TipoPedido, (void)CodPedido, (void)NumNf, (void)Serie;
        registroDetalhe::naoImplementada();
    }
    // What the last preparation found; empty lists when nothing of a kind.
    virtual QList<TDadosNF> GetNFGeradas() const { return {}; }
    virtual QList<TDadosReceber> GetReceberGerado() const { return {}; }
    virtual QList<TDadosCaixa> GetCaixaGerado() const { return {}; }
    virtual QList<TDadosCheque> GetChequesGerados() const { return {}; }
    virtual TDadosCreditos GetCreditoGerado() const { return {}; }
    virtual QList<TDadosCreditos> GetCreditoAproveitado() const { return {}; }
    virtual QList<TDadosPedidoNF> GetPedidosNF() const { return {}; }
    virtual bool GetGerouEstoque() const { return false; }
    virtual bool GetPossuiFinanciamento() const { return false; }
    virtual bool GetCaixaFechado() const { return false; }
    virtual double GetTotalPedido() const { return 0; }

    // The series of the order's invoice of highest number that is not
    // cancelled; empty for a blank order code or when there is none.
    virtual QString PRetornaSerieUltimaNF(const QString& CodEmpresa, const QString& TipoPedido,
                                          const QString& CodPedido)
    {
        (void)CodEmpresa, (void)TipoPedido, (void)CodPedido;
        registroDetalhe::naoImplementada();
    }
};

// Makes a billing cancellation on the connection; with UsaBaseNFRemota it
// also opens the remote invoice database of the connection settings.
struct TFabricaCancelaFatur
    : FuncaoRegistrada<std::shared_ptr<ICancelaFatur>(TSQLConnection* Conexao, bool UsaBaseNFRemota)> {};
