/*
 * Decides whether OK may go ahead by running one long sequence over the screen held in the shared
 * context. FPodeGravar drives it: it calls the checks owned by other topics through the routines
 * interface, the CFOP topic and the conversions, and mixes in rules read directly from the
 * controls. The rules that need only an alert, a tab and a focus end in recusa, whose false is
 * returned at once. Some steps change controls as they go, so later steps see the screen as
 * earlier ones left it and the order is part of the behaviour.
 */
#include "registers/operations/verificacao_tipo_operacao.h"

#include "core/funcoes/message_util.h"
#include "core/texto/rotinas_numero.h"
#include "registers/operations/cfops_tipo_operacao.h"
#include "registers/operations/conversoes_cfop_tipo_op.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/guardas_tipo_operacao.h"
#include "registers/operations/visao_cad_tipo_op.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Goes both to MostrarAba, through recusa, and to Mostrar, in the checks that show the tab
// themselves.
const QString kVerificacaoAbaInicial = u"TabDadInic"_s;

// A "Sim"/"Não" radio group on "Sim" (its first item).
bool verificacaoSim(const IVisaoCadTipoOP& Visao, const QString& Controle)
{
    // Any index other than 0 answers false, so a group with nothing chosen counts the same as
    // "Não".
    return Visao.Indice(Controle) == 0;
}

// A check box is read through its text and only an exact "S" counts; "N", an empty text or a
// lowercase "s" is unchecked.
bool verificacaoMarcado(const IVisaoCadTipoOP& Visao, const QString& Controle)
{
    return Visao.Texto(Controle) == u"S"_s;
}

// An account edit holds no digit (its mask keeps the dots).
bool verificacaoContaVazia(const QString& Texto)
{
    // Works on a copy, so the caller's text is untouched. " .  . " becomes empty and answers true,
    // while "1.1.02" becomes "1102" and answers false.
    return QString(Texto).remove(u'.').trimmed().isEmpty();
}

}  // namespace

// Only binds the references, so the four objects must outlive this one; no control is read before
// FPodeGravar.
TVerificacaoTipoOperacao::TVerificacaoTipoOperacao(TContextoCadTipoOP& Contexto, TCfopsTipoOperacao& Cfops,
                                                   operacoes::TConversoesCfopTipoOp& Conversoes,
                                                   IRotinasVerificacaoTipoOperacao& Rotinas)
    : ctx_(Contexto), cfops_(Cfops), conversoes_(Conversoes), rotinas_(Rotinas)
{
}

// Answers false on every path, which lets a check write "return recusa(...)". An empty Aba or Foco
// skips that step.
bool TVerificacaoTipoOperacao::recusa(const QString& Mensagem, const QString& Aba, const QString& Foco)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    // The tab comes before the focus, so that the field is already on the front page when it is
    // focused.
    if (!Aba.isEmpty())
        ctx_.Visao.MostrarAba(Aba);
    if (!Foco.isEmpty())
        ctx_.Visao.Focar(Foco);
    return false;
}

// An own-document entry that appropriates the credit of fixed assets takes
// the one CFOP 1604.
bool TVerificacaoTipoOperacao::cfopsAtivoPermanente()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    constexpr int kApropriacaoAtivoPermanente = 3;
    // The rule needs all three conditions: NF-e in use, item 3 of rdNfeComp and kind "A". Anything
    // else passes untouched.
    if (!ctx_.Estado.UsaNfe || v.Indice(u"rdNfeComp"_s) != kApropriacaoAtivoPermanente
        || TCfopsTipoOperacao::Tipo(v) != u"A"_s)
        return true;
    const QStringList c = operacoes::ListaCfopsTipoOperacao(v.Texto(u"NOP"_s), v.Texto(u"NOP2"_s));
    // An empty first CFOP fails here too, since it also differs from 1604.
    if (c[0] != u"1604"_s) {
        v.DefinirTexto(u"NOP"_s, QString());
        return recusa(u"Para operações de entrada via documento próprio com apropriação de crédito do ativo "
                      u"permanente o primeiro CFOP deverá ser 1604."_s,
                      {}, u"NOP"_s);
    }
    // A second CFOP is looked for first in the list, then in NOP2. With 1604 and 1102 typed in
    // NOP, the whole edit is emptied, 1604 included; with only NOP2 filled, NOP keeps its 1604. If
    // both apply, only NOP is emptied in this pass.
    const bool segundo = !CfopVazio(c[1]);
    if (segundo || !CampoCfopVazio(v.Texto(u"NOP2"_s))) {
        const QString edit = segundo ? u"NOP"_s : u"NOP2"_s;
        v.DefinirTexto(edit, QString());
        return recusa(u"Para operações de entrada via documento próprio com apropriação de crédito do ativo "
                      u"permanente deverá ser informado apenas o primeiro CFOP com o código 1604."_s,
                      {}, edit);
    }
    return true;
}

// The consignment options that exclude each other, and those that exclude
// updating the stock.
bool TVerificacaoTipoOperacao::consignacao()
{
    const IVisaoCadTipoOP& v = ctx_.Visao;
    // Only these two pairs exclude each other; "EntConsig" with "ConsigNaoVd" passes. Both pairs
    // share one message, so no field is focused.
    if ((verificacaoSim(v, u"EntConsig"_s) && verificacaoSim(v, u"DevolConsig"_s))
        || (verificacaoSim(v, u"SaidaConsig"_s) && verificacaoSim(v, u"ConsigNaoVd"_s)))
        return recusa(u"A operação não pode ser \"Entrada de Mercadoria Consignada\" e \r\"Devolução de "
                      u"Consignação\" ao mesmo tempo, ou \"Saída de Consignação\" e\r\"Devolução de Consignação Não "
                      u"Vendida\"."_s,
                      {}, {});
    const bool estoque = verificacaoMarcado(v, u"AtualEst"_s);
    if (estoque && verificacaoSim(v, u"FatConsig"_s))
        return recusa(u"A operação não pode Atualizar Estoque e Faturar Consignação ao mesmo tempo!"_s, {},
                      u"AtualEst"_s);
    if (estoque && verificacaoSim(v, u"FatMercConsig"_s))
        return recusa(u"A operação não pode Atualizar Estoque e Faturar Mercadoria Consignada ao mesmo tempo!"_s, {},
                      u"AtualEst"_s);
    if (verificacaoMarcado(v, u"DevCmp"_s) && verificacaoSim(v, u"GeraRec"_s)) {
        // "GeraRec" may be disabled or hidden at this point; the focus then goes to "DevCmp", the
        // other half of the conflict.
        const bool receberFocavel = v.Habilitado(u"GeraRec"_s) && v.Visivel(u"GeraRec"_s);
        return recusa(u"O sistema irá bloquear a gravação do tipo de operação, porque as        \rinformações de "
                      u"gerar receber e devolução de compras estão habilitadas.  \rDesmarque uma das informações "
                      u"citadas para gravar!"_s,
                      {}, receberFocavel ? u"GeraRec"_s : u"DevCmp"_s);
    }
    return true;
}

// The import-complement note of an entry complement: no payables, no stock,
// ICMS on and the CFOP 3949.
bool TVerificacaoTipoOperacao::complementoImportacao()
{
    const IVisaoCadTipoOP& v = ctx_.Visao;
    if (TCfopsTipoOperacao::Tipo(v) != u"D"_s
        || v.Texto(u"cmbNotasEspecificas"_s) != u"Nota de Complemento de Importação"_s)
        return true;
    if (verificacaoSim(v, u"GeraPagar"_s))
        return recusa(u"No caso de utilizar Nota de Complemento de Importação, a opçao Gera Contas a Pagar deve estar "
                      u"marcada como \"Não\"."_s,
                      kVerificacaoAbaInicial, u"GeraPagar"_s);
    if (verificacaoMarcado(v, u"AtualEst"_s))
        return recusa(u"No caso de utilizar Nota de Complemento de Importação, a opção Atualiza Estoque deve estar "
                      u"desmarcada."_s,
                      u"TabComp"_s, u"AtualEst"_s);
    if (!verificacaoMarcado(v, u"ICMS"_s))
        return recusa(u"No caso de utilizar Nota de Complemento de Importação, a opção ICMS deve estar marcada."_s,
                      u"TabIcmsStIpi"_s, u"ICMS"_s);
    // Only the first CFOP of NOP is compared, and NOP2 is left out of the list; further CFOPs do
    // not fail this rule.
    if (operacoes::ListaCfopsTipoOperacao(v.Texto(u"NOP"_s), {}).at(0) != u"3949"_s)
        return recusa(u"No caso de utilizar Nota de Complemento de Importação, o CFOP deverá ser o 3949."_s,
                      kVerificacaoAbaInicial, u"NOP"_s);
    return true;
}

// The kind and the specific note are read once at the start and reused to the end, while the other
// controls are read when their step comes. A step added here that changes the kind would leave the
// later conditions working on the old one.
bool TVerificacaoTipoOperacao::FPodeGravar()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    const TEstadoCadTipoOP& estado = ctx_.Estado;
    const QString tipo = TCfopsTipoOperacao::Tipo(v);
    const QString nota = v.Texto(u"cmbNotasEspecificas"_s);

    if (!rotinas_.ValidaEmpresa())
        return false;
    // The note counts as a freight annulment by either sign, the routine's answer or the combo's
    // text. Its own check runs only after the CFOP check has passed.
    if (tipo == u"B"_s && (rotinas_.NotaAnulacaoFrete() || nota == u"Nota de anulação de frete"_s)
        && !(rotinas_.FValidaCfopAnulacaoFrete() && rotinas_.FValidaNotaAnulacaoFrete()))
        return false;
    if (!rotinas_.FConfiguraRestituicaoIcmsSt())
        return false;
    // A disabled NOP is not checked again, and NOP2 is checked only when filled, so a type with
    // CFOPs in the first edit alone passes.
    if (v.Habilitado(u"NOP"_s) && !cfops_.NOPExit2(true))
        return false;
    if (!CampoCfopVazio(v.Texto(u"NOP2"_s)) && !cfops_.NOP2Exit2(true))
        return false;
    if (!rotinas_.ValidaContaUnica() || !rotinas_.FConfiguraApuracaoIcmsStMG()
        || !rotinas_.FAplicaNotaComplementoDifal() || !rotinas_.FAplicaNotaComplementoFcp())
        return false;

    // The crediting notice informs; OK saves whatever the answer.
    constexpr int kCreditamentoIcmsOP = 8;
    // The answer is discarded on purpose, so this step cannot stop the save.
    if (v.Indice(u"rdgNFAjusteIcmsStEst"_s) == kCreditamentoIcmsOP && tipo == u"A"_s)
        rotinas_.FConfiguraCreditamentoIcmsOP(false);

    if (!FEhInteiro(v.Texto(u"CodOper"_s)))
        return recusa(u"Codigo de operação inválido!"_s, kVerificacaoAbaInicial, u"CodOper"_s);
    if (!rotinas_.FValidaTransferenciaCredito() || !rotinas_.FValidaRessarcimentoIcmsSt())
        return false;
    if (!cfopsAtivoPermanente() || !cfops_.FValidaCfopsCte() || !rotinas_.FValidaEntregaFutura())
        return false;

    if (v.Texto(u"Descricao"_s).trimmed().isEmpty())
        return recusa(u"Descrição não pode ficar em branco!"_s, kVerificacaoAbaInicial, u"Descricao"_s);
    // The tab stays enabled even when a later check refuses, because nothing in the chain disables
    // it again.
    v.Habilitar(u"TabLancContabeis"_s, true);

    if (!consignacao() || !rotinas_.FValidaDevolucaoSimbolica())
        return false;

    // The return-CFOP advice: the first CFOP it warns about ends it, and
    // the chain goes on.
    const QStringList c = operacoes::ListaCfopsTipoOperacao(v.Texto(u"NOP"_s), v.Texto(u"NOP2"_s));
    // The break leaves only the loop, not the method: if the second CFOP draws a warning, the
    // third and fourth are not examined and the export check still runs.
    for (const QString& cfop : c)
        if (!cfops_.FValidaCfopDevolucao(cfop))
            break;
    if (!cfops_.FValidaExportacao())
        return false;

    constexpr int kApropriacaoCreditoIcms = 4;
    constexpr int kUtilizacaoCreditoIcms = 5;
    const int ajuste = v.Indice(u"rdgNFAjusteIcmsStEst"_s);
    const bool apropriacao = tipo == u"D"_s && ajuste == kApropriacaoCreditoIcms;
    // The flag tells the routine which credit is being confirmed: kind "D" with item 4 passes
    // true, kind "C" with item 5 passes false. Crossed pairs, such as "C" with item 4, ask
    // nothing.
    if ((apropriacao || (tipo == u"C"_s && ajuste == kUtilizacaoCreditoIcms))
        && !rotinas_.FConfirmaDescricaoCredito(apropriacao)) {
        v.Mostrar(kVerificacaoAbaInicial, true);
        v.Focar(u"Descricao"_s);
        return false;
    }

    // Unlike the purchase return in consignacao, this conflict is settled rather than refused: the
    // group moves to item 1, "Não", and the chain goes on. A deletion leaves the group as it is.
    if ((estado.Inclusao() || estado.Alteracao()) && verificacaoMarcado(v, u"DevVenda"_s)
        && verificacaoSim(v, u"GeraRec"_s)) {
        TMessageUtil::MostrarInformacao(u"Para devolução de vendas o tipo de operação não gera receber."_s);
        v.DefinirIndice(u"GeraRec"_s, 1);
    }
    if (!rotinas_.FValidaIcmsCfop5929()) {
        // The box is unchecked before the refusal and stays so, which means the next OK starts
        // with ICMS off.
        v.DefinirTexto(u"ICMS"_s, u"N"_s);
        v.Mostrar(kVerificacaoAbaInicial, true);
        v.Focar(u"CodOper"_s);
        return false;
    }
    // The rule works one way: a service account without a resale account is refused, a resale
    // account alone passes. It is skipped when accounts are kept per branch.
    if (tipo == u"4"_s && !estado.ContasPorFilial && !verificacaoContaVazia(v.Texto(u"ContaServico"_s))
        && verificacaoContaVazia(v.Texto(u"ContaRevenda"_s)))
        return recusa(u"No caso de informar uma conta de Serviço, informe também a conta de revenda."_s,
                      u"TabSped"_s, u"ContaRevenda"_s);
    if (!complementoImportacao())
        return false;

    // Deletion skips this, as does a type for which Conversoes() answers false.
    if (!estado.Exclusao() && tipo == operacoes::kTipoEntradaMercadorias && conversoes_.Conversoes()
        && !conversoes_.FValidaConversoesCfop(estado.Modo, tipo, v.Texto(u"NOP"_s), v.Texto(u"NOP2"_s))) {
        v.Mostrar(kVerificacaoAbaInicial, true);
        v.Mostrar(u"btnConvCfopTpProduto"_s, true);
        TMessageUtil::MostrarAlerta(operacoes::TConversoesCfopTipoOp::kMensagemCfopsForaDaLista);
        // The click comes after the alert and opens nothing if the button is disabled or hidden.
        // Whatever is done there, this pass still answers false and OK must be pressed again.
        if (v.Habilitado(u"btnConvCfopTpProduto"_s) && v.Visivel(u"btnConvCfopTpProduto"_s))
            v.Clicar(u"btnConvCfopTpProduto"_s);
        return false;
    }

    // Uses the list read before the return advice, and relies on it having at least four entries.
    // With 1102 and 1403 typed, item 0 of "rgpParceiroTributario" passes and any other index is
    // refused; 1102 alone passes with either.
    const bool outrosCfops = !CfopVazio(c[1]) || !CfopVazio(c[2])
                             || !CfopVazio(c[3]);
    if (v.Indice(u"rgpParceiroTributario"_s) != 0 && !CfopVazio(c[0]) && outrosCfops)
        return recusa(u"Atenção. Para operações cuja destinação da mercadoria seja diferente de ‘Revenda’ deverá ser "
                      u"indicado apenas um CFOP correspondente à destinação. "_s,
                      kVerificacaoAbaInicial, u"NOP"_s);

    // These two return nothing and so cannot stop the save. They come after the other refusals, so
    // the user is not asked about a type already turned down by them.
    rotinas_.PConfirmaCreditoDevolucaoVenda();
    rotinas_.PConfirmaFinanceiroDevolucaoCompra();

    // Read at each save: the point of sale's exchange type stays a sales
    // return by the company's own document.
    if (estado.Alteracao() && !TGuardasTipoOperacao(ctx_.Conexao).FValidaOperacaoTroca(v))
        return false;
    return true;
}
