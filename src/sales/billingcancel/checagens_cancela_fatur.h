#pragma once

#include "sales/billingcancel/consultas_cancelamento_checagens.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// Whether a billing may still be undone: the chain of pre-checks, each
// refusal with its message.
class TChecagensCancelaFatur {
public:
    explicit TChecagensCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TChecagensCancelaFatur();
    TChecagensCancelaFatur(const TChecagensCancelaFatur&) = delete;
    TChecagensCancelaFatur& operator=(const TChecagensCancelaFatur&) = delete;

    // Keeps the document, runs the checks without options and, when they
    // pass, builds the result lists.
    bool PPreparaCancelamento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                              const QString& NumNF, const QString& Serie);
    // The whole chain; every refusal shows its own message and answers false.
    bool FValidaCancelamento(bool SemPermissao, bool LiquidaAVista, bool Contingencia);
    QString PRetornaSerieUltimaNF(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // Asks the delivery-control question before the run opens its
    // transaction (when it has not been answered yet for this object); the
    // answer is kept for FValidaControleEntrega.
    void PerguntarAntes();

    // The single checks of the chain; true when the check passes, except
    // the FExiste* and the other answers named after what they find.
    bool FValidaTipoPedido(bool SemPermissao);
    bool FValidaPedido();
    bool FValidaNota(bool Contingencia);
    bool FValidaPeriodoContabil(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    bool FValidaProjeto(const QString& Chave);
    bool FValidaReceber(const QString& Chave, bool LiquidaAVista);
    bool FExisteFatura(const QString& Chave);
    QString PRetornaFatura(const QString& Chave);
    bool FExisteChequeLancado(const QString& Chave);
    bool FExisteDevolucao();
    bool FPedidoImportadoNF();
    bool FExisteAutorizacaoSaida();
    bool FCaixaFechado(const QDateTime& DataPedido);
    void PVerificaAberturaCaixa(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    bool FValidaControleEntrega();
    bool FValidaCreditoGerado();
    bool FValidaEntregas();
    bool FValidaLotes();
    bool FValidaEntregasDAV();

    // The key of the money rows the checks look for: the order's type and
    // code, else "VP" and the invoice number (and series when the invoice
    // numbering has several series).
    QString ChaveDocumento() const;

private:
    bool fRecusa(const QString& Texto);
    bool fRecusaInformando(const QString& Texto);
    void pAbreFilial();
    void pAbreUsuario();
    bool fUsuarioCancelaTipo(const QString& Tipo) const;
    QString fControleEntrega();
    TConsultasCancelamentoChecagens consultas() const;

    TContextoCancelaFatur& c_;
    // The operator's answer to the delivery-control question: 0 not asked,
    // 1 yes, 2 no.
    int respostaEntrega_ = 0;
};
