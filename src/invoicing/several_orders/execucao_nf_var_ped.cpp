// The billing run of the several-orders screen: the checks, the billing
// transaction (the invoices on paper, or the merged order when no invoice
// is issued) and what follows its commit.

#include "invoicing/several_orders/execucao_nf_var_ped.h"

#include "invoicing/several_orders/billing/financeiro_nf_var_ped.h"
#include "invoicing/several_orders/electronic/agrupamento_nf_var_ped.h"
#include "invoicing/several_orders/electronic/emissao_eletronica_nf_var_ped.h"
#include "invoicing/several_orders/electronic/series_itens_nf_var_ped.h"
#include "invoicing/several_orders/printing/impressao_nf_var_ped.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "core/funcoes/relogio.h"
#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/billing/faturamento_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/documents/nf_varios_pedidos_bo.h"
#include "invoicing/several_orders/billing/pedido_agrupado_nf_var_ped.h"
#include "invoicing/several_orders/electronic/transmissao_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <optional>

namespace nfvarped_cabecalho {
// A masked date or time holding nothing but its mask.
bool soMascara(const QString& Texto);
}  // namespace nfvarped_cabecalho

// Takes one snapshot of the screen, the marked rows, the closing and the branch's parameters, from
// which PFaturaSelecao then works. Whatever must reach the invoices through a screen field, such
// as the notices in DadosAdic, has to be in that field before this call.
TDadosFaturamentoNfVarPed TExecucaoNfVarPed::FDadosFaturamento()
{
    TDadosFaturamentoNfVarPed d;
    d.CodEmpresa = sessaoAtual::codigoFilial();
    for (const TLinhaPedidoNfVarPed& l : m_.Pedidos())
        if (l.Selecionado == 1)
            d.Pedidos.push_back(
                {l.Codempresa, l.Tipopedido, l.Codpedido, l.Totalsemdesconto, l.Totalpedido, l.Valoracrescimo});
    d.TotalSelecionados = m_.TotalSelecionados();
    d.NumerNf = m_.Visao().Texto(QStringLiteral("NumerNf")).trimmed();
    d.Serie = m_.Visao().Texto(QStringLiteral("Serie")).trimmed();
    d.SerieServico = TFiliaisDao(conexaoNfVarPed()).RetornaSerieServico(d.CodEmpresa);
    // A branch without a service series of its own bills services under series "A".
    if (d.SerieServico.isEmpty())
        d.SerieServico = QStringLiteral("A");
    d.CodOper = m_.Visao().Texto(QStringLiteral("CodOper")).trimmed();
    d.CodCliente = m_.Visao().Texto(QStringLiteral("CodCliente")).trimmed();
    d.TodasFiliais = m_.Visao().Texto(QStringLiteral("CbSelecionaFiliais")) == QLatin1String("S");
    d.IndiceTipoFrete = m_.Visao().Indice(QStringLiteral("cbTipoFrete"));
    d.DescontoVlr = m_.ValorCampo(QStringLiteral("DescontoVlr"));
    d.OutrasDespesas = m_.ValorCampo(QStringLiteral("OutrasDespesas"));
    // This flag decides the kind of run in PFaturaSelecao: "S" writes invoices, anything else
    // writes one merged order.
    d.EmitirNF = m_.Visao().Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S");
    d.UsaNFe = m_.UsaNFe();
    d.UsaNFSe = m_.UsaNFSe();
    d.SomenteServicos = m_.Encerramento().SomenteServicos();
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(d.CodEmpresa);
    d.ServicoEmFormulario = paranfe && paranfe->GetNfservformcont() == QLatin1String("S");
    d.AmbienteProducao = m_.Selecao().FAmbienteProducao();
    // CRT "1" is the tax regime code of Simples Nacional in the NF-e standard.
    d.Simples = TDadosEmissaoFilial::FRetornaCRT(conexaoNfVarPed(), d.CodEmpresa) == QLatin1String("1");
    const QDate hoje = relogio::agora().date();
    d.DataEmissao =
        QDate::fromString(m_.Visao().Texto(QStringLiteral("Dt_Emissao")).trimmed(), QStringLiteral("dd/MM/yyyy"));
    // A blank or unreadable issue date becomes today's, and the movement date of the login below
    // gets the same treatment, so both dates are valid from here on.
    if (!d.DataEmissao.isValid())
        d.DataEmissao = hoje;
    d.DataMovimento = QDate::fromString(ValoresLogin().DataMovimento, QStringLiteral("dd/MM/yyyy"));
    if (!d.DataMovimento.isValid())
        d.DataMovimento = hoje;
    const QString saida = m_.Visao().Texto(QStringLiteral("DataSaida"));
    // An untouched masked edit still returns its separators, something like "  /  /    ". Such a
    // text is passed on as empty and not as a date; the departure time below is handled alike.
    d.DataSaida = nfvarped_cabecalho::soMascara(saida) ? QString() : saida.trimmed();
    const QString hora = m_.Visao().Texto(QStringLiteral("HoraSaida"));
    d.HoraSaida = nfvarped_cabecalho::soMascara(hora) ? QString() : hora.trimmed();
    d.CodTranspt = m_.Visao().Texto(QStringLiteral("CodTranspt")).trimmed();
    d.Observacao = m_.Visao().Texto(QStringLiteral("Observacao"));
    d.DadosAdic = m_.Visao().Texto(QStringLiteral("DadosAdic"));
    d.Usuario = sessaoAtual::nomeUsuario();
    d.DescricoesCarregadas = !m_.Encerramento().ItensVisualizados().empty();
    for (const TItemVisualizadoNfVarPed& i : m_.Encerramento().ItensVisualizados())
        d.Descricoes.push_back({i.Codigo, i.Referencia, i.Descricao, i.Descricao2, i.Descricao3,
                                i.ReferenciaCadastro, i.DescricaoCadastro});
    // A plain pointer: the closing still owns the payment form, so it must not be discarded while
    // the billing uses this snapshot.
    d.FormaPagamento = m_.Encerramento().FormaPagamento().get();
    return d;
}

// Turns the em dash (0x2014) and the en dash (0x2013) of the additional data into plain hyphens,
// so "A – B" becomes "A - B". The text goes back to the screen before the run starts, because the
// run reads it from there.
void TExecucaoNfVarPed::BtFaturaClick(IDialogosNfVarPed& Dialogos)
{
    QString texto = m_.Visao().Texto(QStringLiteral("DadosAdic")).trimmed();
    texto.replace(QChar(0x2014), QLatin1Char('-'));
    texto = texto.trimmed();
    texto.replace(QChar(0x2013), QLatin1Char('-'));
    m_.Visao().DefinirTexto(QStringLiteral("DadosAdic"), texto);
    PExecutaFaturamento(Dialogos);
}

// Runs the checks one after another and stops at the first refusal, so later ones may rely on what
// earlier ones established. Several of them open dialogs or change screen data, which makes the
// order matter. False means the clerk has been told or declined; an unexpected failure is rethrown
// with a prefix for PExecutaFaturamento to show.
bool TExecucaoNfVarPed::FValidaFaturamento(IDialogosNfVarPed& Dialogos)
{
    try {
        if (!m_.PedidosCarregados() || m_.PedidosCarregados()->Count() == 0 || m_.QtdeSelecionados() == 0) {
            TMessageUtil::MostrarAlerta(QStringLiteral("É necessário encerrar a seleção dos pedidos e informar as "
                                                       "formas de pagamento antes de faturar."));
            return false;
        }
        // The selection is still the user's: another station may not have
        // taken an order since the closing.
        const QString usuario = sessaoAtual::nomeUsuario();
        // Collects all the taken orders before refusing, one type/code pair per line, such as
        // "55/1234", so the clerk sees them together.
        QString emUso;
        for (const TLinhaPedidoNfVarPed& l : m_.Pedidos())
            if (l.Selecionado == 1 && TNFVariosPedidosBO::getInstancia()->PedidoSelecionadoOutroUsuario(
                                          usuario, l.Codempresa, l.Tipopedido, l.Codpedido))
                emUso += l.Tipopedido + QLatin1Char('/') + l.Codpedido + QLatin1Char('\r');
        if (!emUso.isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Os seguintes pedidos estão em uso por outros usuários:\r") +
                                        emUso + QStringLiteral("\rNão será possível faturar."));
            return false;
        }
        const std::unique_ptr<TCdoperc> operacao =
            TDocumentoBO::getInstancia()->RetornaOperacao(m_.Visao().Texto(QStringLiteral("CodOper")).trimmed());
        const bool emitir = m_.Visao().Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S");
        // The sense is reversed here: true from FValidaRetencaoISSMEI stops the billing, while
        // most of the checks below stop it with false.
        if (operacao && operacao->GetTpoperacao().trimmed() == QLatin1String("1") && m_.Checagens().FValidaRetencaoISSMEI())
            return false;
        // A return CFOP of the operation warns once; the billing goes on.
        if (operacao) {
            // Both texts are read as up to two four-character CFOPs with one separator between
            // them: "5102/6102" gives "5102" from position 0 and "6102" from position 5. A text
            // too short for the second gives an empty string.
            const QString nop = operacao->GetNop();
            const QString nop2 = operacao->GetNop2();
            for (const QString& cfop : {nop.mid(0, 4), nop.mid(5, 4), nop2.mid(0, 4), nop2.mid(5, 4)})
                if (!m_.Checagens().FValidaCFOPDevolucao(cfop, *operacao))
                    break;
        }
        // GuardaFaturamento_ is set while PValidaEFaturaSelecao is billing, so a validation
        // started in the middle of a run is refused. The walk-in customer's data must be complete
        // before the copy to the notes that follows.
        if (GuardaFaturamento_ || !m_.Checagens().FDadosClienteAvulso(Dialogos))
            return false;
        // Whether it could copy or not, the billing goes on.
        m_.Checagens().FCopiaClienteAvulsoNotas();
        if (!m_.Cabecalho().CodTransptExit2())
            return false;
        if (m_.ValorCampo(QStringLiteral("TotalFormasPagamento")) <= 0) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Encerre a seleção dos pedidos e informe as formas de pagamento antes de faturar."));
            return false;
        }
        // The two calls have opposite senses: the first refuses with false, the second with true.
        if (!m_.Checagens().FValidaVencimentosReceber(operacao.get()) || m_.Checagens().FRetencoesNaoInformadas(Dialogos, operacao.get()))
            return false;
        // Half a cent of tolerance absorbs the rounding of floating-point sums: a difference of
        // 0.004 passes, one of 0.01 is refused. The sign does not matter.
        if (qAbs(m_.ValorCampo(QStringLiteral("DiferencaTotal"))) >= 0.005) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O valor total da nota fiscal/pedido deverá ser igual ao valor "
                                                       "total das formas de pagamento."));
            return false;
        }
        if (m_.Checagens().FLucroPresumidoCaixa() && !m_.Checagens().FValidaPagamentoRegime(operacao.get()))
            return false;
        // The combined-invoice check is asked only when a document is going to be issued; the CFOP
        // and CST check applies to merged orders as well.
        if (!m_.Checagens().FValidaCFOPCSTPedidos() || (emitir && !m_.Checagens().FValidaNFeConjugada()))
            return false;
        if (!m_.Checagens().FLiberacaoBiometricaCliente(Dialogos) || !m_.Checagens().FJanelaEmissaoFechada(Dialogos))
            return false;
        if (!m_.Checagens().FValidaFreteICMS(operacao.get()) || !m_.Checagens().FValidaOperacaoInformada() || !m_.Checagens().FValidaPedidosMarcados())
            return false;
        if (operacao) {
            if (!m_.Checagens().FValidaOperacaoPosto(*operacao))
                return false;
            // The cash period is checked against the movement date of the login, not the
            // computer's clock. An operation with Intcxa "1" skips this test. A movement date that
            // cannot be read is passed on as an invalid date.
            const QDate movimento = QDate::fromString(ValoresLogin().DataMovimento, QStringLiteral("dd/MM/yyyy"));
            if (operacao->GetIntcxa().trimmed() != QLatin1String("1") && !m_.Checagens().FDataNoPeriodoCaixa(movimento)) {
                TMessageUtil::MostrarAlerta(QStringLiteral(
                    "O tipo de operação utilizado gera caixa e a data do movimento\restá fora do período de "
                    "lançamento de caixa.\rNota não poderá ser faturada.\rVerifique o período de lançamentos no "
                    "módulo Pembrast:\r(Movimento->Período de Lançamentos)."));
                return false;
            }
            if (!m_.Checagens().FValidaPeriodoFiscal())
                return false;
        }
        if (!m_.Checagens().FValidaCreditoCliente(Dialogos) || !m_.Checagens().FValidaRecebimentosLiquidados())
            return false;
        if (!m_.Checagens().FValidaPedidosFaturamento() || !m_.Checagens().FValidaSaidaECadastros())
            return false;
        // Concerns the partner mode alone, once orders were imported and the branch issues NFS-e;
        // the clerk's refusal ends the billing.
        if (m_.ModoParceiro() && m_.ImportacaoRealizada() && m_.UsaNFSe() && !m_.Checagens().FConfirmaCreditoISS())
            return false;
        // What the checks listed as refusals stops the billing.
        if (listaInconsistencias::QuantidadeErros() > 0) {
            listaInconsistencias::Exibir();
            return false;
        }
        // Stands after the list of refusals, so this sum is examined only when nothing was listed
        // as an error.
        if (m_.Checagens().FSimplesNacional() && !m_.Encerramento().FValidaSomaST())
            return false;
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao realizar validação dos dados para gerar nota "
                                       "fiscal:\rMotivo: ") +
                        MensagemDe(e));
    }
}

// FChecagensEmissao goes first, and a failure there spares the clerk the dialogs of
// FValidaFaturamento. The documents are billed and issued by PFaturaDocumentos, not by
// PFaturaSelecao.
void TExecucaoNfVarPed::PFaturaEletronica(IDialogosNfVarPed& Dialogos)
{
    if (m_.Emissao().FChecagensEmissao() && FValidaFaturamento(Dialogos))
        m_.Emissao().PFaturaDocumentos(Dialogos);
}

// Chooses among three routes. Without invoice printing, or with neither NF-e nor NFS-e in use, the
// selection is billed directly; when all documents are electronic, PFaturaEletronica takes over; a
// mixture is billed through the direct route with the reservations released. An exception from any
// route ends in PTrataFalhaFaturamento, and the early refusal above them leaves no state to
// restore.
void TExecucaoNfVarPed::PExecutaFaturamento(IDialogosNfVarPed& Dialogos)
{
    if (!m_.Encerramento().FormaPagamento() || m_.Encerramento().FormaPagamento()->GetValorTotal() <= 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("É necessário encerrar a seleção dos pedidos e informar as formas "
                                                   "de pagamento antes de faturar."));
        return;
    }
    // Its destructor restores the button and the flags on every way out, by return or by
    // exception. It lives outside the try block, so it runs after PTrataFalhaFaturamento, which
    // may still fill and show the inconsistency list cleared here.
    struct TFimExecucao {
        TExecucaoNfVarPed& m;
        ~TFimExecucao()
        {
            m.m_.Visao().Habilitar(QStringLiteral("BtFatura"), true);
            m.Faturando_ = false;
            m.m_.Financeiro().EsqueceIntegracaoBancaria();
            // Belongs to one run: left on, the next billing would release reservations through
            // PFaturaSelecao although its route did not ask for it.
            m.LiberaReservasNoFaturamento_ = false;
            // Refusals listed in this run would otherwise be counted by FValidaFaturamento in the
            // next one and stop it.
            listaInconsistencias::Limpar();
        }
    };
    Faturando_ = true;
    m_.Visao().Habilitar(QStringLiteral("BtFatura"), false);
    TFimExecucao fim{*this};
    try {
        // Every document is written and committed first; the electronic
        // ones leave for the authority after the commit, and a document
        // that cannot be issued undoes the billing of all of them.
        if (m_.Visao().Texto(QStringLiteral("CheckImprimir")) != QLatin1String("S") ||
            (!m_.UsaNFe() && !m_.UsaNFSe())) {
            if (FValidaFaturamento(Dialogos))
                PValidaEFaturaSelecao(Dialogos);
        } else if (m_.Emissao().FDocumentosEletronicos()) {
            PFaturaEletronica(Dialogos);
        } else if (m_.Emissao().FChecagensEmissao() && FValidaFaturamento(Dialogos)) {
            // A document on paper among electronic ones: the whole run is
            // billed on paper, the pre-sales' reservations given back.
            LiberaReservasNoFaturamento_ = true;
            PValidaEFaturaSelecao(Dialogos);
        }
    } catch (const std::exception& e) {
        PTrataFalhaFaturamento(MensagemDe(e), Dialogos);
    }
}

// Recognises special failures by the text of the message and gives the rest a general alert. The
// wording tested here is thus tied to the code or service that raises it: a changed text falls
// through to the general alert. The tests return as they match, so their order decides.
void TExecucaoNfVarPed::PTrataFalhaFaturamento(const QString& Mensagem, IDialogosNfVarPed& Dialogos)
{
    // The city refused the ISS rate of the activity: its alert, nothing else.
    if (Mensagem.contains(QStringLiteral("A alíquota de ISS referente ao código da atividade"))) {
        Dialogos.AlertaAliquotaISS();
        return;
    }
    // NF-e rejections name the faulty item by its number in this tag. TextoComItemNFe gets the
    // branch and the invoice number on the screen along with the message, to word the reason for
    // the clerk.
    if (Mensagem.contains(QLatin1String("[nItem:"), Qt::CaseInsensitive)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não foi possível realizar a emissão da nota fiscal.\rMotivo: ") +
            TExecucaoFatura::TextoComItemNFe(Mensagem, sessaoAtual::codigoFilial(),
                                             m_.Visao().Texto(QStringLiteral("NumerNf")).trimmed()));
        return;
    }
    // The whole text must match, not a part of it. When the association window opens, nothing more
    // is shown and the clerk has to start the billing again.
    if (Mensagem == QStringLiteral("Nó Raiz")) {
        try {
            Dialogos.PAssociaCertificado();
            return;
        } catch (const std::exception&) {
            // Without the binding window the reason is shown as any other.
        }
    }
    TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível realizar a emissão da nota fiscal:\rMotivo: ") +
                                Mensagem);
    // A refusal for the benefit codes lists every item with its CST and
    // benefit code.
    const std::shared_ptr<TColVendaNF>& documentos = m_.Agrupamento().Documentos();
    if (Mensagem.contains(QLatin1String("Status: 931")) && documentos) {
        // Emptied first, so that the window shows just the items ListaCodigosBeneficio adds and no
        // earlier notices.
        listaInconsistencias::Limpar();
        TVendaBO(conexaoNfVarPed()).ListaCodigosBeneficio(documentos.get(), nullptr);
        if (listaInconsistencias::Quantidade() > 0)
            listaInconsistencias::Exibir();
    }
}

// Wraps the billing itself: it refuses nested runs, makes the last checks, calls PFaturaSelecao
// and then settles the screen. Success clears the fields and drops the payment form; a false
// result keeps the selection and puts the additional data back, so the clerk can correct and try
// again.
void TExecucaoNfVarPed::PValidaEFaturaSelecao(IDialogosNfVarPed& Dialogos)
{
    if (GuardaFaturamento_)
        return;
    if (!m_.Encerramento().FormaPagamento() || m_.Encerramento().FormaPagamento()->GetValorTotal() <= 0) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Encerre a seleção dos pedidos e informe as formas de pagamento antes de faturar."));
        return;
    }
    // A printed invoice with taxes goes on installments only.
    if (!m_.UsaNFe() && !m_.UsaNFSe() && !m_.Checagens().FValidaImpostosParcelas())
        return;
    GuardaFaturamento_ = true;
    // Lowers the guard on every return and exception from here on. Were it left raised, later
    // billings would be refused without a message by the test at the top.
    struct TFimGuarda {
        bool& g;
        ~TFimGuarda() { g = false; }
    } fim{GuardaFaturamento_};
    if (!m_.Checagens().FValidaDadosFaturamento(Dialogos)) {
        // An imported partner order is not left behind unbilled.
        if (m_.ModoParceiro() && m_.ImportacaoRealizada())
            m_.BtCancelarClick();
        return;
    }
    // The notices added for this billing go with it when it does not end,
    // so that a new attempt does not repeat them.
    const QString dadosAdic = m_.Visao().Texto(QStringLiteral("DadosAdic"));
    bool faturado = false;
    try {
        // Comes before PFaturaSelecao because the snapshot taken there reads DadosAdic from the
        // screen, notices included.
        m_.Textos().PIncluiMensagemSimplesNacional();
        faturado = PFaturaSelecao(Dialogos);
    } catch (...) {
        // A screen cleared by a billing that stays keeps its new texts.
        if (!m_.Pedidos().empty())
            m_.Visao().DefinirTexto(QStringLiteral("DadosAdic"), dadosAdic);
        // Passed on to PExecutaFaturamento, which words the failure for the clerk; here just the
        // screen is put right.
        throw;
    }
    if (faturado) {
        m_.PCamposLimpa();
        // The payment form goes last: the billing data held a plain pointer to it until
        // PFaturaSelecao returned.
        m_.Encerramento().DescartarFormaPagamento();
    } else {
        m_.Visao().DefinirTexto(QStringLiteral("DadosAdic"), dadosAdic);
    }
}

// Stops the issue by exception when the branch's record lacks what the invoice needs. The CNPJ and
// the city code are required in any case, the municipal registration only when a marked order has
// services. A branch without a record passes.
void TExecucaoNfVarPed::PValidaDadosFilial()
{
    const auto filial = TConsultasNfVarPed(conexaoNfVarPed()).DadosFilialNFSe(sessaoAtual::codigoFilial());
    if (!filial)
        return;
    if (filial->CGC.trimmed().isEmpty())
        throw Exception(QStringLiteral("CNPJ da filial está em branco."));
    // The orders are queried for services only when the registration is blank, so the usual case
    // costs no extra reads.
    if (filial->InscMunicipal.trimmed().isEmpty() && !FSemItensServico())
        throw Exception(QStringLiteral("Inscrição municipal da filial está em branco."));
    if (filial->CodMunicipio.trimmed().isEmpty())
        throw Exception(QStringLiteral("Código do Município da filial está em branco."));
}

// Runs one count per marked order and stops at the first with a service. With no row marked the
// answer is true.
bool TExecucaoNfVarPed::FSemItensServico()
{
    const bool todosClientes = m_.Visao().Texto(QStringLiteral("CkDesconsiderarCliente")) == QLatin1String("S");
    TConsultasNfVarPed consultas(conexaoNfVarPed());
    for (const TLinhaPedidoNfVarPed& l : m_.Pedidos()) {
        if (l.Selecionado != 1)
            continue;
        const bool tem = consultas.ItensServicoPedido(l.Codempresa, l.Tipopedido, l.Codpedido, todosClientes,
                                                      m_.Visao().Texto(QStringLiteral("CodCliente")).trimmed()) > 0;
        if (tem)
            return false;
    }
    return true;
}

// Bills the selection in one of two ways: a merged order when no invoice is to be issued, or the
// invoices, written in one transaction and then transmitted and printed. Questions and checks come
// before the transaction, printing after it. True means the billing stands and the caller may
// clear the screen; false leaves the selection there, with the reason already told where this
// method caught a failure.
bool TExecucaoNfVarPed::PFaturaSelecao(IDialogosNfVarPed& Dialogos)
{
    TSQLConnection* conexao = conexaoNfVarPed();
    // The branch's parameter rows, the operation and the customer do not
    // change under the run: read once and the statements prepared once, up
    // to the run's commit.
    std::optional<TCacheExecucao> leiturasDaExecucao;
    leiturasDaExecucao.emplace();
    TDadosFaturamentoNfVarPed dados = FDadosFaturamento();
    TFaturamentoNfVarPed faturamento(conexao, m_, Dialogos, dados);
    TUnidadeFaturamento unidade(conexao);
    // The results of an earlier run go first, so a run that fails does not leave its predecessor's
    // numbers to be taken for its own.
    NotasGeradas_.clear();
    SeriesGeradas_.clear();
    CodPedidoAgrupado_.clear();

    if (!dados.EmitirNF) {
        TPedidoAgrupadoNfVarPed agrupado(conexao, faturamento);
        TDadosPedidoAgrupado a;
        for (const TPedidoFaturamentoNfVarPed& p : dados.Pedidos)
            a.Pedidos.push_back({p.CodEmpresa, p.TipoPedido, p.CodPedido});
        a.CodEmpresa = dados.CodEmpresa;
        a.CodOper = dados.CodOper;
        a.CodCliente = dados.CodCliente;
        a.DataEmissao = dados.DataEmissao;
        a.Observacao = dados.Observacao;
        a.Desconto = dados.DescontoVlr;
        a.Acrescimo = dados.OutrasDespesas;
        a.IndiceTipoFrete = dados.IndiceTipoFrete;
        a.CodTranspt = dados.CodTranspt;
        // Without a payment form the term stays blank.
        a.CodPrazo = m_.Encerramento().FormaPagamento() ? m_.Encerramento().FormaPagamento()->GetCondicao().GetCodPrazo() : QString();
        a.Usuario = dados.Usuario;
        // An unknown operation leaves the CFOP texts and the two flags at their defaults.
        if (const auto op = TDocumentoBO::getInstancia()->RetornaOperacao(dados.CodOper)) {
            a.Nop = op->GetNop();
            a.Nop2 = op->GetNop2();
            a.OperacaoIPI = op->GetIpi() == QLatin1String("S");
            a.GeraRec = op->GetGerarec() == QLatin1String("S");
        }
        a.TotalSelecionados = dados.TotalSelecionados;
        QString codigo;
        try {
            // The new code is drawn inside the same transaction that writes the order, so both
            // belong to one unit of work. The variable lives outside because the printing needs
            // the code after the commit.
            unidade.Executar([&] {
                codigo = agrupado.NovoCodigoPedido();
                agrupado.PGravaPedidoAgrupado(a, codigo);
            });
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(QStringLiteral("Erro ao gerar novo pedido.\rErro: ") + MensagemDe(e));
            return false;
        }
        // Ends the cached reads as soon as the order is committed, not at the end of the method,
        // so the printing reads current rows.
        leiturasDaExecucao.reset();
        CodPedidoAgrupado_ = codigo;
        TPedidoAgrupadoNfVarPed::PImprimePedidoAgrupado(Dialogos, a, codigo);
        return true;
    }

    // Checked ahead of the transaction, so a branch with incomplete data stops the run before any
    // invoice is written.
    try {
        PValidaDadosFilial();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Erro ao gerar o XML da nota: ") + MensagemDe(e));
        return false;
    }
    // The question comes up for electronic documents alone, when the movement date of the login is
    // not today's; with equal dates the confirmation is not evaluated. Declining ends the run with
    // nothing written.
    if ((m_.UsaNFe() || m_.UsaNFSe()) && dados.DataMovimento != relogio::agora().date() &&
        !TMessageUtil::Confirmar(QStringLiteral(
            "A data de movimento do sistema está diferente da data do sistema operacional.\rVerifique se as datas "
            "estão corretas para emissão da nota,\rpois isso pode causar problemas na consulta a nota fiscal "
            "eletrônica.\rDeseja prosseguir?")))
        return false;
    TResultadoFaturamentoNfVarPed resultado;
    try {
        // One transaction holds all of these steps, so an exception in one of them undoes the
        // others. The order counts: reservations are given back and serial numbers stored before
        // the invoices are written, and the loop over Notas() needs PGravaNotaVariosPedidos to
        // have filled it.
        unidade.Executar([&] {
            if (LiberaReservasNoFaturamento_)
                m_.Emissao().PLiberaReservasDAV();
            if (m_.UsaNFe() || m_.UsaNFSe())
                m_.SeriesItens().PGravaNumeroSerieItens();
            faturamento.PGravaNotaVariosPedidos(resultado);
            for (const TNotaFaturamentoNfVarPed& n : faturamento.Notas())
                faturamento.PGravaPisCofinsRetencoesNota(dados.CodEmpresa, n.Nota, n.Serie);
            faturamento.PGravaPosNota(resultado);
        });
        leiturasDaExecucao.reset();
    } catch (const std::exception& e) {
        const QString texto = MensagemDe(e);
        // Cancelling travels as an exception too, so that the transaction is undone; its exact
        // text tells it from a real failure and turns the alert into plain information.
        if (texto == QStringLiteral("Operação cancelada pelo usuário."))
            TMessageUtil::MostrarInformacao(texto);
        else
            TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a geração da nota fiscal:\r") + texto);
        return false;
    }
    // Filled after the commit, so the lists name invoices that were really written. Number and
    // series share the same position in both.
    for (const TNotaFaturamentoNfVarPed& n : faturamento.Notas()) {
        NotasGeradas_ << n.Nota;
        SeriesGeradas_ << n.Serie;
    }
    m_.Visao().DefinirTexto(QStringLiteral("NumerNf"), dados.NumerNf);
    faturamento.PGravaPercRateioItens();
    if (m_.UsaNFe() || m_.UsaNFSe()) {
        // Gathers what the transmission needs to know about the committed invoices. The product
        // invoice is named separately from the list, since its number alone decides below whether
        // a DANFE is printed.
        TDocumentosEletronicosNfVarPed docs;
        docs.CodEmpresa = dados.CodEmpresa;
        docs.CodCliente = dados.CodCliente;
        docs.DataMovimento = dados.DataMovimento.toString(QStringLiteral("dd/MM/yyyy"));
        for (const TNotaFaturamentoNfVarPed& n : faturamento.Notas())
            docs.Notas.push_back({n.Nota, n.Serie});
        docs.NumNFProdutos = faturamento.NotaProduto();
        docs.SerieProdutos = faturamento.SerieProduto();
        docs.SerieServico = dados.SerieServico;
        docs.UsaNFe = m_.UsaNFe();
        docs.UsaNFSe = m_.UsaNFSe();
        docs.ServicoEmPapel = dados.ServicoEmFormulario;
        docs.GerouServico = faturamento.GerouServico();
        // The callback lets the transmission remove the imported orders without knowing the
        // engine. It captures this object, which therefore has to outlive the transmission.
        TTransmissaoNfVarPed transmissao(conexao, docs, [this] { m_.PExcluiPedidosImportados(); });
        transmissao.DefinirDialogos(&Dialogos);
        // A failed transmission or a denied use ends the run before any printing, and false makes
        // the caller keep the selection on the screen.
        if (!transmissao.FTransmiteDocumentosEletronicos() || transmissao.UsoDenegado())
            return false;
        // What was issued is printed; a failure of the print leaves the
        // billing as it is.
        try {
            if (m_.UsaNFe() && !docs.NumNFProdutos.isEmpty())
                transmissao.PImprimeDanfe();
            // UsaNFSe alone is not enough: a selection without services produced no service
            // invoice to print or send.
            if (m_.UsaNFSe() && docs.GerouServico)
                transmissao.PImprimeEnviaNFSe();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
    }
    // Hands the printing the numbers of this run, and so must come before PImprimeNota.
    m_.Impressao().DefineNotasImpressao(NotasGeradas_, SeriesGeradas_, dados.SerieServico, faturamento.GerouServico());
    try {
        // The paper invoice is printed outside the production environment, or when services go on
        // a form and no NFS-e is used. In production with NFS-e this step is skipped, and just the
        // duplicates and payment slips below remain.
        if (!dados.AmbienteProducao || (!m_.UsaNFSe() && dados.ServicoEmFormulario))
            m_.Impressao().PImprimeNota(Dialogos);
        m_.Financeiro().PImprimeDuplicatasBoletosPapel(Dialogos, m_.Agrupamento().Documentos().get());
    } catch (...) {
        // The invoices stay written: the billed selection goes, so that
        // it cannot be billed a second time, and the failure is told.
        m_.PCamposLimpa();
        m_.Encerramento().DescartarFormaPagamento();
        throw;
    }
    return true;
}
