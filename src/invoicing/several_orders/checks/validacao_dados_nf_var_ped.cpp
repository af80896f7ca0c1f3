// The checks of a billing that lean on the branch's regime, the session and
// other windows, and the second pass run right before the billing
// transaction.

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/impostos/regime/valida_regime_tributario.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "params/faturamento/paramsped.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"

#include <cmath>

// Checks one loaded order for issue, stopping at the first refusal. FValidaDadosFaturamento calls
// it for each loaded order when CheckImprimir is "S", and FValidaPedidosFaturamento repeats it on
// the same condition, so a rule added here takes effect in both passes.
bool TChecagensNfVarPed::FValidaPedidoEmissao(const TPedidoc& Pedido)
{
    const QString tipo = Pedido.GetTipopedido();
    // Stands before the exit for types 55 and 65 because loose items bar those orders too, though
    // only while NF-e or NFS-e is in use.
    if ((m_.UsaNFe() || m_.UsaNFSe()) && m_.Selecao().FPedidoItemAvulsoNFe(Pedido)) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Não é possível emitir nota fiscal eletrônica de pedidos com produto(s) ou serviços(s) avulso(s)."));
        return false;
    }
    // These two types skip the retention, IPI, ICMS and CSOSN tests below.
    // FValidaPedidosFaturamento leaves the same two out of its CFOP/CST check, so the two lists
    // should change together.
    if (tipo == QLatin1String("55") || tipo == QLatin1String("65"))
        return true;
    const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    if (!FValidaRetencaoNFe(Pedido.GetCodempresa(), tipo, Pedido.GetCodpedido()))
        return false;
    if (m_.Selecao().FPedidoTemIPI(Pedido.GetCodempresa(), Pedido.GetCodpedido(), cliente, tipo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não é permitido emitir nota fiscal de pedido com alíquota de "
                                                   "IPI.\rUtilize a rotina digitação/emissão de nota fiscal."));
        return false;
    }
    // With NFS-e in use as well, this test is left out, so an order without an ICMS item can still
    // go through.
    if (m_.UsaNFe() && !m_.UsaNFSe() &&
        !m_.Selecao().FNFeTemItemICMS(Pedido.GetCodempresa(), Pedido.GetCodpedido(), cliente, tipo)) {
        TMessageUtil::MostrarInformacao(QStringLiteral("A NF-e deve ter pelo menos um item de produto sujeito ao ICMS."));
        return false;
    }
    return FCSOSNPermiteSTPedido(Pedido.GetCodempresa(), tipo, false, Pedido.GetCodpedido());
}

// The branch record decides whenever it names a regime, and the SPED parameters count only when it
// doesn't. A branch with "P" and form 0 gives true; "P" with form 1 gives false at once, whatever
// the parameters hold.
bool TChecagensNfVarPed::FLucroPresumidoCaixa()
{
    const QString filial = sessaoAtual::codigoFilial();
    const std::unique_ptr<TFiliais> f = TFiliaisDao(conexaoNfVarPed()).Busca(filial);
    const QString regime = f ? f->GetRegimetributario().trimmed() : QString();
    // A regime that isn't empty can only have come from f, so f needs no null test here.
    if (!regime.isEmpty())
        return regime == QLatin1String("P") && f->GetFormaapuracaolpresumido() == 0;
    // Reached with a blank regime and also when the branch wasn't found. Without a parameter
    // record the answer is false.
    const auto sped = TParametrosBO::getInstancia()->BuscaParamsped(filial);
    return sped && sped->GetRegimecontabil().trimmed() == QLatin1String("P") &&
           sped->GetApuracaolucropres().trimmed() == QLatin1String("C");
}

// Two questions are put to the tax regime: whether the operation is allowed with a payment that
// isn't all cash, then whether the payment itself is allowed. Either refusal returns false, and
// this method shows no message of its own.
bool TChecagensNfVarPed::FValidaPagamentoRegime(const TCdoperc* Operacao)
{
    if (v_.Texto(QStringLiteral("CheckImprimir")) != QLatin1String("S"))
        return true;
    TSQLConnection* conexao = conexaoNfVarPed();
    TDadosEmpresa empresa;
    TValidaRegimeTributario::PCarregaRegimeEmpresa(conexao, sessaoAtual::codigoFilial(), empresa);
    TDadosPrazoPagamento prazo;
    // A borrowed pointer: the closing keeps the payment, which must outlive prazo. It may be null,
    // and then CodPrazo keeps its initial value.
    prazo.FormaPagamento = m_.Encerramento().FormaPagamento().get();
    if (m_.Encerramento().FormaPagamento())
        prazo.CodPrazo = m_.Encerramento().FormaPagamento()->GetCondicao().GetCodPrazo().trimmed();
    prazo.DataEmissao = formatoBR::lerData(v_.Texto(QStringLiteral("Dt_Emissao")));
    // The invoice of a coupon already issued moves no money of its own.
    if (Operacao) {
        // The bar keeps the end of one field from joining the start of the other: "1159" and
        // "2910" run together would contain "5929" by accident.
        const QString cfops = Operacao->GetNop() + QLatin1Char('|') + Operacao->GetNop2();
        if (cfops.contains(QLatin1String("5929")) || cfops.contains(QLatin1String("6929")))
            return true;
    }
    const bool geraReceber = Operacao && Operacao->GetGerarec().trimmed() == QLatin1String("S");
    // Asks whether part of the payment is not cash. A total of 100.00 with 60.00 in cash leaves
    // 40.00 and goes on to the regime; 100.00 all in cash leaves 0 and skips it. The 0.001 margin
    // absorbs rounding in the floating-point values.
    if (m_.Encerramento().FormaPagamento() &&
        std::fabs(m_.Encerramento().FormaPagamento()->GetValorTotal() -
                  m_.Encerramento().FormaPagamento()->GetValorDinheiro()) > 0.001 &&
        TValidaRegimeTributario::FOperacaoNaoPermitida(conexao, empresa, geraReceber))
        return false;
    return !TValidaRegimeTributario::FPagamentoNaoPermitido(conexao, empresa, prazo);
}

// Billing passes without any dialog unless the parameters exist and ask for the release with "S".
// From there the dialog's answer is the result.
bool TChecagensNfVarPed::FLiberacaoBiometricaCliente(IDialogosNfVarPed& Dialogos)
{
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    if (!paratlm || paratlm->GetBioliberafatcli().trimmed() != QLatin1String("S"))
        return true;
    return Dialogos.FLiberacaoBiometrica(FStrZero(v_.Texto(QStringLiteral("CodCliente")), 8));
}

// The window is asked about only when CheckImprimir isn't "S", since the first condition cuts the
// second short. A refusal leaves the field at "S", which the later checks that read it will see.
bool TChecagensNfVarPed::FJanelaEmissaoFechada(IDialogosNfVarPed& Dialogos)
{
    if (v_.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S") || !Dialogos.FJanelaDigEmNfAberta(false))
        return true;
    TMessageUtil::MostrarAlerta(
        QStringLiteral("A janela de emissão de N.F. está aberta. \rFeche-a antes de utilizar esta opção."));
    v_.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("S"));
    Dialogos.FJanelaDigEmNfAberta(true);
    return false;
}

// The stock flag is tested first, so the branch's parameters are queried only for operations that
// move stock. A refusal empties CodOper, and FValidaOperacaoInformada then stops the next attempt
// until another operation is chosen.
bool TChecagensNfVarPed::FValidaOperacaoPosto(const TCdoperc& Operacao)
{
    if (Operacao.GetAtualest().trimmed() != QLatin1String("S") ||
        !TParamecfDao(conexaoNfVarPed()).UsaPosto(sessaoAtual::codigoFilial()))
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("Para o sistema de Posto o tipo de operação não pode gerar estoque."));
    v_.DefinirTexto(QStringLiteral("CodOper"), QString());
    v_.Focar(QStringLiteral("CodOper"));
    return false;
}

bool TChecagensNfVarPed::FValidaOperacaoInformada()
{
    if (!v_.Texto(QStringLiteral("CodOper")).trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(
        QStringLiteral("Tipo de operação não informado.\rVerifique o tipo de operação ou as permissões do usuário."));
    return false;
}

// Refuses only when NF-e is in use and both the operation and the parameters carry their "S". A
// missing operation or parameter record passes, and a refusal clears CodOper so that the same
// choice can't simply be retried.
bool TChecagensNfVarPed::FValidaFreteICMS(const TCdoperc* Operacao)
{
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    if (!m_.UsaNFe() || !Operacao || Operacao->GetFreteincideicms().trimmed() != QLatin1String("S") || !paratlm ||
        paratlm->GetIcmsfreteestado().trimmed() != QLatin1String("S"))
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral(
        "O tipo de operação selecionado possui o parâmetro \"Frete incide sobre o ICMS\" configurado e o "
        "parâmetro\r\"Alíquota ICMS frete = Alíquota do estado destino\" também configurado na "
        "digitação/emissão de NF.\rEsta configuração provocará rejeição da nota pela Sefaz."));
    v_.DefinirTexto(QStringLiteral("CodOper"), QString());
    v_.Focar(QStringLiteral("CodOper"));
    return false;
}

bool TChecagensNfVarPed::FValidaPedidosMarcados()
{
    if (m_.Pedidos().empty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nenhum pedido localizado ou botão \"Localizar\" não acionado."));
        return false;
    }
    if (m_.Selecao().FTotalizaSelecionados())
        return true;
    TMessageUtil::MostrarAlerta(
        QStringLiteral("Nenhum pedido foi marcado para faturamento.\rUtilize o mouse ou a tecla <Enter>."));
    return false;
}

// Applies only when every marked order is a coupon; a mixed selection passes untouched. The CFOP
// may sit anywhere inside either of the operation's two fields, and a missing operation is
// refused.
bool TChecagensNfVarPed::FValidaCFOPCupons(const TCdoperc* Operacao)
{
    if (!FSomenteCupons())
        return true;
    QString cfop;
    m_.PRetornaCFOPCupom(cfop);
    if (Operacao && (Operacao->GetNop().contains(cfop) || Operacao->GetNop2().contains(cfop)))
        return true;
    TMessageUtil::MostrarAlerta(
        QStringLiteral("Para gerar nota fiscal de cupom fiscal para este cliente o tipo de operação deve possuir o "
                       "CFOP ") +
        cfop);
    return false;
}

// The last group of the first pass: exit date and time, then the electronic document records, then
// the expenses. Each test assumes the ones before it have passed.
bool TChecagensNfVarPed::FValidaSaidaECadastros()
{
    if (!m_.Cabecalho().FValidaDataSaida() || !m_.Cabecalho().FValidaHoraSaida() || !FValidaSaidaInformada())
        return false;
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(sessaoAtual::codigoFilial());
    const bool servicosEmPapel = paranfe && paranfe->GetNfservformcont() == QLatin1String("S");
    if (m_.UsaNFe() && (!m_.Selecao().FValidaCadastrosDocumentoEletronico() || !FValidaItensNFe(servicosEmPapel)))
        return false;
    if (m_.UsaNFSe() && !FValidaAtividadeNFSe())
        return false;
    // Other expenses are refused only when the whole selection is services and the value is above
    // zero.
    if (!m_.Encerramento().SomenteServicos() || m_.valorCampo(QStringLiteral("OutrasDespesas")) <= 0)
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("Outras despesas não podem ser informadas pois o(s) pedido(s) "
                                               "selecionado(s) possui(em) apenas itens de serviços."));
    v_.Focar(QStringLiteral("OutrasDespesas"));
    // Zeroing the field lets the next attempt get past this test without the user clearing it by
    // hand.
    v_.DefinirTexto(QStringLiteral("OutrasDespesas"), formatoBR::numero(0, 2));
    return false;
}

// The first pass over a billing, ending at the first failure. The operation is loaded once, owned
// here and lent as a plain pointer to the checks, which must accept null because the typed code
// may not be found.
bool TChecagensNfVarPed::FValidaDadosFaturamento(IDialogosNfVarPed& Dialogos)
{
    if (!FValidaOperacaoInformada() || !FJanelaEmissaoFechada(Dialogos))
        return false;
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    if (!FValidaFreteICMS(operacao.get()))
        return false;
    if (operacao) {
        if (!FValidaOperacaoPosto(*operacao))
            return false;
        // Operations whose Intcxa is "1" are exempt from the cash period. For the others, the date
        // tested is the session's movement date, not the issue date on the screen.
        if (operacao->GetIntcxa().trimmed() != QLatin1String("1") &&
            !FDataNoPeriodoCaixa(formatoBR::lerData(ValoresLogin().DataMovimento))) {
            QString mensagem;
            FMensagemPeriodoCaixa(mensagem);
            TMessageUtil::MostrarInformacao(mensagem);
            return false;
        }
        if (!FValidaPeriodoFiscal())
            return false;
    }
    // Walks by index because the receivables check takes the position in the list, while the ISS
    // check takes the order's key.
    for (int i = 0; i < static_cast<int>(m_.Pedidos().size()); ++i) {
        const TLinhaPedidoNfVarPed& l = m_.Pedidos()[i];
        if (l.Selecionado != 1)
            continue;
        if (!m_.Selecao().FSemRecebimentosBaixados(i)) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Um ou mais dos documentos do contas a receber foi total ou parcialmente liquidado."));
            return false;
        }
        // True means refused here, the reverse of the FValida methods.
        if (m_.Selecao().FRecusaServicosSemISS(l.Codempresa, l.Tipopedido, l.Codpedido))
            return false;
    }
    if (v_.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S") && m_.PedidosCarregados())
        for (int i = 0; i < m_.PedidosCarregados()->Count(); ++i)
            if (!FValidaPedidoEmissao(*m_.PedidosCarregados()->GetItem(i)))
                return false;
    // The marked orders must be checked first: with none marked FSomenteCupons is false, so the
    // CFOP check would pass without having tested anything.
    return FValidaPedidosMarcados() && FValidaCFOPCupons(operacao.get()) && FValidaSaidaECadastros();
}
