/*
 * Builds the engine of the issuing form and ties its topic objects together. The constructor
 * creates every topic with a reference to the engine, then hands the texts and the taxes callbacks
 * into the totals, the checks, the payment part and each other, so that these two reach their
 * neighbours without naming their classes. The remaining functions give the topics shared access
 * to the screen's values, the session's branch and date, the dialogs and the entry form's
 * document.
 */
#include "invoicing/issuing/motor_fatura.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/registro.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/stock/estoque_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/taxes/impostos_linha_fatura.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/pdv/nfe_cupom.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "core/texto/formato_br.h"

// The topics receive *this while the engine is still being built, in the order the header declares
// the members. A topic's constructor may therefore keep the reference but must not reach for a
// topic declared after it.
TMotorFatura::TMotorFatura(IVisaoFatura& Visao, IDocumentoEntrada& Entrada, TSQLConnection* Conexao)
    : visao_(Visao),
      entrada_(Entrada),
      conexao_(Conexao),
      unidade_(std::make_unique<TUnidadeFaturamento>(Conexao)),
      preparacao_(std::make_unique<TPreparacaoFatura>(*this)),
      checagens_(std::make_unique<TChecagensFatura>(*this)),
      numeracao_(std::make_unique<TNumeracaoFatura>(*this)),
      totais_(std::make_unique<TTotaisFatura>(*this)),
      impostos_(std::make_unique<TImpostosFatura>(*this)),
      textos_(std::make_unique<TTextosFatura>(*this)),
      estoque_(std::make_unique<TEstoqueFatura>(*this)),
      transporte_(std::make_unique<TTransporteFatura>(*this)),
      financeiro_(std::make_unique<TFinanceiroFatura>(*this)),
      execucao_(std::make_unique<TExecucaoFatura>(*this))
{
    // What the texts ask of the taxes; handed to the texts at the end.
    TTextosFatura::TVizinhos textos;
    // The lambdas hold references to objects owned by unique_ptr members; the engine can't be
    // copied, so the references stay good for as long as the engine keeps those topics.
    TImpostosFatura& impostos = *impostos_;
    textos.PAdicionaMensagemST = [&impostos] { impostos.PAdicionaMensagemST(); };
    textos.PCalculaRetencoesServico = [&impostos](const QString& CodEmpresa, const QString& TipoPedido,
                                                  const QString& CodPedido) {
        impostos.PCalculaRetencoesServico(CodEmpresa, TipoPedido, CodPedido);
    };
    // The retention values are read at the moment of the call, so the texts see the result of the
    // latest calculation and not a copy taken here.
    textos.ValorIRRFRetido = [&impostos] { return impostos.RetencoesServico().ValorIRRF; };
    textos.ValorISSRetido = [&impostos] { return impostos.RetencoesServico().ValorISS; };
    textos.ValorPisCofinsCsllRetido = [&impostos] { return impostos.RetencoesServico().PisCofinsCsllRetidos; };
    TTotaisFatura& totais = *totais_;
    TImpostosFatura::TVizinhos vizinhosImpostos;
    vizinhosImpostos.FValidaValorNaoNegativo = [&totais](const QString& Edit, const QString& Nome) {
        return totais.FValidaValorNaoNegativo(Edit, Nome);
    };
    // What the texts ask of the totals and of the freight and discount check.
    TTextosFatura::TVizinhos& v = textos;
    v.FReduzBaseICMSFreteTodos = [this] { return totais_->FReduzBaseICMSFreteTodos(); };
    v.FClienteForaDoEstado = [this] { return totais_->FClienteForaDoEstado(); };
    v.FICMSBaseReduzida = [this] { return totais_->FICMSBaseReduzida(); };
    // The texts want just the effect of this check: the field name is fixed to "TipoFrete" and the
    // answer is dropped, whereas the taxes' callback further down passes its own sender and gets
    // the answer back.
    v.FValidaFreteDescontoTipoFrete = [this] { checagens_->FValidaDescontoFrete(QStringLiteral("TipoFrete")); };
    v.FAtualizaTotaisNota = [this] { totais_->FAtualizaTotaisNota(); };
    v.PAdicionaMensagemIPI = [this] { totais_->PAdicionaMensagemIPI(); };
    v.DescontoPercExit = [this] { totais_->DescontoPercExit(); };
    // The entry invoice that a rice anticipation's origin check resolved.
    v.FNotaEntradaNumeroOriginal = [this] { return checagens_->FNotaEntradaNumeroOriginal(); };
    v.FNotaEntradaEmissao = [this] { return checagens_->FNotaEntradaEmissao(); };
    // An item's share of the freight or other expenses in the order.
    v.FRateioItemPedido = [this](const QString& CodEmpresa, const QString& CodPedido, bool SoTributados,
                                 double Valor, const QString& CodGrade, const QString& CodProd,
                                 const QString& TipoPedido) {
        // The callback and the method take their arguments in different orders: order type,
        // product and grid move forward, amount and flag go last. Several are QString, so a swap
        // would still compile.
        return TImpostosLinhaFatura(*this).FRateioItemPedido(CodEmpresa, CodPedido, TipoPedido, CodProd, CodGrade,
                                                             Valor, SoTributados);
    };

    // What the taxes ask of the totals, the checks and the payment forms.
    vizinhosImpostos.FAtualizaTotaisNota = [this] { totais_->FAtualizaTotaisNota(); };
    vizinhosImpostos.FValidaFreteDesconto = [this](const QString& Sender) {
        return checagens_->FValidaDescontoFrete(Sender);
    };
    vizinhosImpostos.PMostraResumoFormasPagamento = [this] { financeiro_->PMostraResumoFormasPagamento(); };
    // The callbacks are handed over only here, once both sets are complete; v is another name for
    // textos, so nothing may be added through it after the move.
    textos_->DefinirVizinhos(std::move(textos));
    impostos.DefinirVizinhos(std::move(vizinhosImpostos));
}

// Members are destroyed in reverse order of declaration, which would take financeiro_ before
// totais_; the explicit reset turns that pair round.
TMotorFatura::~TMotorFatura()
{
    // The totals let go of the document's reference to the payment composite
    // the financial part owns: they go first, while that part is still there.
    totais_.reset();
}

IDialogosFatura& TMotorFatura::Dialogos()
{
    // A reference is returned, so the fallback has to outlive the call; being static, it is shared
    // by every engine.
    static IDialogosFatura nenhum;
    return Registro<IDialogosFatura>::atual(nenhum);
}

TVendaNF* TMotorFatura::Documento() const
{
    // Asked of the entry form on each call and not kept, so a document built or replaced later is
    // seen at once.
    return entrada_.VendaNF();
}

void TMotorFatura::DefinirCdOperc(std::unique_ptr<TCdoperc> Operacao) { cdOperc_ = std::move(Operacao); }

QString TMotorFatura::Filial() { return sessaoAtual::codigoFilial(); }

// The login's date wins over the clock. A blank text or an impossible day, such as the 31st of
// February, fails to parse and today's date is used.
QDate TMotorFatura::DataMovimento()
{
    const QDate d = QDate::fromString(ValoresLogin().DataMovimento, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d : relogio::agora().date();
}

double TMotorFatura::Numero(const QString& Controle)
{
    // Blank text and unreadable text both give 0, so a caller that must tell them from a typed
    // zero has to read the text itself.
    return formatoBR::lerNumero(visao_.Texto(Controle)).value_or(0);
}

// Only the exact text "S" counts as ticked; a lower-case or padded one does not.
bool TMotorFatura::Marcado(const QString& Controle) { return visao_.Texto(Controle) == QLatin1String("S"); }

TParametrosBO* TMotorFatura::Parametros() const { return TParametrosBO::getInstancia(conexao_); }
