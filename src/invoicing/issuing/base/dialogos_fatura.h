#pragma once

#include "core/funcoes/registro.h"
#include "core/interface/liberacoes/liberacao_parametro.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class ILiberacaoPedido;
class TCliente;
class TInfoExportacaoNFE;
class TInfoImportacaoNFE;
class TSelecaoAbastecimentos;
class TSQLConnection;
class TVendaNF;

// The modal forms the issuing form opens, each one call with plain values
// in and out. Each subsystem registers its own at start-up; with none
// registered each call raises "Rotina não implementada!" before anything is
// written. Add a call in the section of the room that opens it.
class IDialogosFatura {
public:
    virtual ~IDialogosFatura() = default;

    // --- set-up and controls ---

    // --- checks and numbering ---
    // The manager's release of a jump in the invoice numbering ("Senha de
    // Alçada"), Descricao the form's name; true when released. The release
    // dialog of the access subsystem, unrecorded.
    virtual bool FSenhaGerenteSaltoNumeracao(const QString& Descricao)
    {
        return Registro<ILiberacaoParametro>::exigido().SolicitaLiberacao(Descricao, false);
    }

    // The manager's release ("Senha de Alçada") of a purchase return whose
    // value the open payables of its entry invoices cannot take; true when
    // released.
    virtual bool SenhaAlcadaDevolucao() { registroDetalhe::naoImplementada(); }

    // --- totals, taxes and retentions ---
    // "Informa Valores de Retenção de Impostos": the withheld values of the
    // goods invoice Venda of the customer Cliente, starting from the ones
    // informed before (none: proposed from the customer); ValorNota the base
    // of IRRF, INSS and CSLL, Reservado the form's INSS field (unused),
    // AliqIRRFCidade the IRRF rate of the customer's city. The record to
    // keep, none when the clerk leaves none.
    virtual std::optional<TRetencoesimpostosprodutos> InformarRetencoesImpostos(
        const std::optional<TRetencoesimpostosprodutos>& /*Retencoes*/, TVendaNF* /*Venda*/,
        const TCliente* /*Cliente*/, double /*ValorNota*/, double /*Reservado*/, double /*AliqIRRFCidade*/)
    {
        registroDetalhe::naoImplementada();
    }
    // "Deduções de base do ISS": the ISS base deduction of each service
    // sale of the run and the remittance invoice of its goods, edited in
    // the sales (VlrDeducaoBaseIss, NumNotaRemessaProduto,
    // SerieNfRemessaProduto); the goods sales show the remitted products.
    virtual void InformarDeducoesISS(const QList<TVendaNF*>& /*Vendas*/) { registroDetalhe::naoImplementada(); }
    // The tax preview of the document ("TFPrevImpostos"), shown modally.
    virtual void PrevisaoImpostos(TVendaNF& Documento) { (void)Documento; registroDetalhe::naoImplementada(); }
    // Whether the default printer can print an NF-e, its message shown when
    // it cannot.
    virtual bool ImpressoraPadraoNFe() { registroDetalhe::naoImplementada(); }
    // The preview DANFE of the document (the NF-e send form's).
    virtual void VisualizarDanfePrevia(TVendaNF& Documento) { (void)Documento; registroDetalhe::naoImplementada(); }

    // "Declaração de Importação de NF-e": the document's import data shown
    // for editing; the edited data on OK, the given data otherwise.
    virtual std::shared_ptr<TInfoImportacaoNFE> InformarImportacaoNFE(TSQLConnection* Conexao,
                                                                      std::shared_ptr<TInfoImportacaoNFE> Dados)
    {
        (void)Conexao;
        (void)Dados;
        registroDetalhe::naoImplementada();
    }
    // "Dados de Exportação": the export rows of the document's items under
    // the operation CodOper, edited and saved the same way.
    virtual std::shared_ptr<TInfoExportacaoNFE> InformarExportacaoNFE(TSQLConnection* Conexao, const QString& CodOper,
                                                                      std::shared_ptr<TInfoExportacaoNFE> Dados)
    {
        (void)Conexao;
        (void)CodOper;
        (void)Dados;
        registroDetalhe::naoImplementada();
    }

    // --- texts ---
    // The dialog of the default observation and additional data of the
    // invoice ("Configurar campos de observação da NF."), modal.
    virtual void ConfiguraObservacoesNF() { registroDetalhe::naoImplementada(); }

    // --- stock and transport ---
    // "Seleciona Abastecimentos": the clerk checks the dispensings the
    // invoice covers and saves them through Selecao, modally.
    virtual void TFrmMVAbast(TSelecaoAbastecimentos& Selecao)
    {
        (void)Selecao;
        registroDetalhe::naoImplementada();
    }

    // --- payments, receivables, release password ---

    // What the payment screen is opened with besides the composite it edits.
    struct TAberturaFormasPagamento {
        bool EmitirNF = false;        // "Emitir NF" is ticked
        bool DAV = false;             // the document comes from a DAV in use
        double RetencaoISS = 0;       // the withheld ISS value
        double ValorAPagar = 0;       // what the payment forms must cover
        double ValorRetencoes = 0;    // withheld taxes the screen may deduct
        int TipoItens = 3;            // 0 none, 1 goods, 2 services, 3 both
        QDate DtMovimento;            // date of the payment
        bool ApenasReceber = false;   // only the receivables page
        bool VariosPedidos = false;   // always off on this form
    };

    // What the payment screen hands back: the composite to keep in place of
    // the one it was shown (null: that one, as the clerk left it) and the
    // term typed there (empty when none).
    struct TRetornoFormasPagamento {
        std::unique_ptr<TFormaPagamentoMovanta> Forma;
        QString CodPrazoInformado;
    };
    // "Formas de Pagamento": shows the form's composite modally. The caller
    // keeps owning Forma, so a screen that fails leaves the form its
    // composite.
    virtual TRetornoFormasPagamento TFrmFormaPagamento(TFormaPagamentoMovanta& Forma,
                                                       const TAberturaFormasPagamento& Abertura)
    {
        (void)Forma;
        (void)Abertura;
        registroDetalhe::naoImplementada();
    }
    // "Informa a senha": the release-password dialog for the release kind
    // CodSenha ("08" credit limit, "05" overdue documents). It records
    // requests and checks the password and approvals through Liberacao;
    // the caller reads Liberacao.SenhaLiberada() afterwards.
    virtual void TFInfSenha(const QString& CodSenha, ILiberacaoPedido& Liberacao)
    {
        (void)CodSenha;
        (void)Liberacao;
        registroDetalhe::naoImplementada();
    }
    // "Dados do Cliente Avulso": the recipient's data of a document issued
    // to the walk-in customer, written into the document's complement.
    virtual void TFDadosClienteAv(const QString& CodOperacao, const QString& CodCliente, bool SomenteConsulta,
                                  TVendaNF& Documento)
    {
        (void)CodOperacao;
        (void)CodCliente;
        (void)SomenteConsulta;
        (void)Documento;
        registroDetalhe::naoImplementada();
    }

    // "Financeiro para Devolução": a purchase return of Valor (order
    // TipoPedido/CodPedido) written off the supplier's open payables; 1 when
    // there were none and the clerk asked for a credit with the supplier,
    // 2 written off, 0 nothing.
    virtual int FinanceiroDevolucao(const QString& CodEmpresa, const QString& CodCliente, double Valor,
                                    const QString& CodPedido, const QString& TipoPedido)
    {
        (void)CodEmpresa, (void)CodCliente, (void)Valor, (void)CodPedido, (void)TipoPedido;
        registroDetalhe::naoImplementada();
    }

    // --- the run and its completion ---

    // The ISS-rate alert ("DT": the branch may change the rate, "DF": it
    // may not), shown modally.
    virtual void AlertaAliquotaISS(const QString& Modo) { (void)Modo, registroDetalhe::naoImplementada(); }
    // The certificate association form ("Associar Certificado"), modally.
    virtual void AssociarCertificado() { registroDetalhe::naoImplementada(); }
    // The apportionment of the receivables of NumOrd and CodCliente by
    // cost centre ("Rateio por Centro de Custo"), shown modally.
    virtual void RateioCentroCusto(const QString& CodEmpresa, const QString& TipoDocto, const QString& NumOrd,
                                   const QString& CodCliente)
    {
        (void)CodEmpresa, (void)TipoDocto, (void)NumOrd, (void)CodCliente;
        registroDetalhe::naoImplementada();
    }

    // --- printing ---
    // The print-destination dialog for the print configuration OpcaoMenu
    // (the form's own when empty): "C" cancelled, "V" preview, anything
    // else print.
    virtual QString DestinoImpressao(const QString& OpcaoMenu)
    {
        (void)OpcaoMenu;
        registroDetalhe::naoImplementada();
    }
};

// "Informa a senha" as the sales library builds it, registered at start-up:
// the bundle's TFInfSenha forwards to it.
struct TDialogoInfSenhaFatura : FuncaoRegistrada<void(const QString& CodSenha, ILiberacaoPedido& Liberacao)> {};

// "Formas de Pagamento" of the issuing form: the payment-forms screen that
// sales registers at start-up, to which the screens' bundle forwards
// IDialogosFatura::TFrmFormaPagamento. Unregistered: "Rotina não
// implementada!".
struct TTelaFormasPagamentoFatura
    : FuncaoRegistrada<IDialogosFatura::TRetornoFormasPagamento(
          TFormaPagamentoMovanta& Forma, const IDialogosFatura::TAberturaFormasPagamento& Abertura)> {};
