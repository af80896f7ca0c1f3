/*
 * Keeps the note options of the tab "NF-e" consistent with the kind, description and CFOPs of the
 * type on screen. The methods read the controls through the context's view and write corrections
 * straight back to it; the one value remembered between calls is the branch's tax regime.
 * PHabilitaNotasAjuste decides by kind what can be chosen, and the click handlers then apply the
 * choice, telling or asking the user before most rewrites. Changing the kind runs its click
 * handler in turn, so the order of writes matters. Options owned by other topics are reached
 * through the routines, the guided configurations through the adjustments object.
 */
#include "registers/operations/notas_ajuste_tipo_operacao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "refdata/filiais/filiais_dao.h"
#include "registers/operations/ajustes_guiados_tipo_operacao.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"

using namespace Qt::Literals::StringLiterals;

namespace notasAjuste {

// The position of a letter is the index of its item in "TpOperacao": "A" is item 9, "C" item 11,
// "D" item 12. tipo() and definirTipo() both rely on this order matching the list on screen.
const QString kTiposNotas = u"123456789ABCDE"_s;

// The items of "Nota de Ajuste".
constexpr int kTransferenciaCredito = 1;
constexpr int kIcmsStTransporte = 2;
constexpr int kCreditoAtivoPermanente = 3;

// The items of "NF de ajuste ICMS/ST/Estoque".
constexpr int kNaoUtiliza = 0;
// These values are item indexes, and PHabilitaNotasAjuste loops over two runs of them, 1 to 3 and
// 5 to 7. Renumbering or inserting an item changes which buttons those loops touch.
constexpr int kRecolhimento = 1;
constexpr int kRestituicao = 2;
constexpr int kEstornoCredito = 3;
constexpr int kApropriacaoCredito = 4;
constexpr int kUtilizacaoCredito = 5;
constexpr int kRessarcimentoSt = 6;
constexpr int kRestituicaoSt = 7;
constexpr int kCreditamentoOp = 8;

const QString kNotaComplementoValor = u"Nota de Complemento de Valor"_s;
const QString kNenhumaNota = u"(Nenhum)"_s;
const QString kAbaNotas = u"TabNFe"_s;
const QString kGrupoAjuste = u"rdgNFAjusteIcmsStEst"_s;

// Each item of the group is also a control of its own, enabled by name: item 4 is
// "rdgNFAjusteIcmsStEstItem4".
QString botaoAjuste(int Item)
{
    return kGrupoAjuste + u"Item"_s + QString::number(Item);
}

// The first (Segundo false) or second CFOP of a CFOP edit ("9999/9999").
QString cfopNoCampo(const IVisaoCadTipoOP& v, const QString& Campo, bool Segundo)
{
    // With "5601/5949" the first CFOP is "5601" and the second, from position 5, is "5949". A text
    // too short for a second one gives an empty string, and the trim makes a blank half count as
    // empty too.
    return v.Texto(Campo).mid(Segundo ? 5 : 0, 4).trimmed();
}

}  // namespace notasAjuste

using namespace notasAjuste;

TNotasAjusteTipoOperacao::TNotasAjusteTipoOperacao(TContextoCadTipoOP& Contexto,
                                                   IRotinasNotasAjusteTipoOperacao& Rotinas,
                                                   TAjustesGuiadosTipoOperacao& Ajustes)
    : c_(Contexto), rotinas_(Rotinas), ajustes_(Ajustes)
{
}

// Empty when no item is chosen, which the callers treat as a kind that matches none of theirs.
QString TNotasAjusteTipoOperacao::tipo() const
{
    const int i = c_.Visao.Indice(u"TpOperacao"_s);
    return i >= 0 && i < kTiposNotas.size() ? kTiposNotas.mid(i, 1) : QString();
}

// Only a change: setting the kind runs its click handler.
void TNotasAjusteTipoOperacao::definirTipo(QChar Tipo)
{
    // A letter missing from the string would give -1 as the item; the callers in these methods
    // pass 'A', 'C' or 'D'.
    const int item = static_cast<int>(kTiposNotas.indexOf(Tipo));
    if (c_.Visao.Indice(u"TpOperacao"_s) != item)
        c_.Visao.DefinirIndice(u"TpOperacao"_s, item);
}

// The other note options of the tab "NF-e" locked, the one chosen kept.
void TNotasAjusteTipoOperacao::travaOutrasOpcoes(const QString& Grupo)
{
    // The general lock goes first and the chosen group is opened after it; the other way round the
    // lock could close that group again.
    rotinas_.PHabilitaOpcoesNFe(false);
    c_.Visao.Habilitar(Grupo, true);
}

// Reads the logged-in branch once and keeps the answer, yes or no, for the life of this object, so
// a later change of branch or regime is not noticed. A branch that is not found counts as not "S".
bool TNotasAjusteTipoOperacao::regimeSimples()
{
    if (!simples_) {
        const auto filial = TFiliaisDao(c_.Conexao).Busca(sessaoAtual::codigoFilial());
        simples_ = filial && filial->GetRegimetributario().trimmed() == u"S"_s;
    }
    return *simples_;
}

// ------------------------------------------------------------ enabling

void TNotasAjusteTipoOperacao::PHabilitaNotasAjuste()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const QString t = tipo();
    // The test for an empty kind is needed because Qt's contains() finds an empty string in any
    // text; without it, a screen with no kind would pass every check below.
    const auto eh = [&](QStringView Tipos) { return !t.isEmpty() && Tipos.contains(t); };

    v.Habilitar(kGrupoAjuste, eh(u"ABCD"));
    const bool apuracaoMG = eh(u"CD");
    v.Habilitar(u"rdNfeApuracaoICMSST"_s, apuracaoMG);
    // Closing the control is not enough: a choice made under C or D would otherwise stay set under
    // a kind that does not offer it.
    if (!apuracaoMG)
        v.DefinirIndice(u"rdNfeApuracaoICMSST"_s, kNaoUtiliza);

    // Kind A offers only the ICMS OP crediting. Any other kind gets the
    // first three adjustments back, which kind A took away.
    for (int item = kRecolhimento; item <= kEstornoCredito; ++item)
        v.Habilitar(botaoAjuste(item), t != u"A"_s);
    // Set for every kind, but the group itself is open only for A to D.
    v.Habilitar(botaoAjuste(kCreditamentoOp), true);

    // Under B and D the button of the credit reversal stays enabled while a reversal already
    // chosen is dropped. Choosing it again on the tab "NF-e" leads to the question in
    // PAplicaAjusteIcmsStEstoque that moves the type to kind C.
    if (eh(u"BD") && v.Indice(kGrupoAjuste) == kEstornoCredito)
        v.DefinirIndice(kGrupoAjuste, kNaoUtiliza);

    v.Habilitar(botaoAjuste(kApropriacaoCredito), t == u"D"_s);
    for (int item = kUtilizacaoCredito; item <= kRestituicaoSt; ++item)
        v.Habilitar(botaoAjuste(item), t == u"C"_s);

    const int ajuste = v.Indice(kGrupoAjuste);
    if (t != u"D"_s && ajuste == kApropriacaoCredito)
        PConfirmaCreditoIcms(u"C"_s);
    else if (t != u"C"_s && ajuste == kUtilizacaoCredito)
        PConfirmaCreditoIcms(u"D"_s);

    // This only opens the check box; it is PAplicaAjusteIcmsStEstoque that closes it when another
    // adjustment is applied.
    if (v.Habilitado(kGrupoAjuste) && v.Indice(kGrupoAjuste) == kRestituicao)
        v.Habilitar(u"chkClienteEmpresaNFe"_s, true);

    // For a branch under regime "S" the routine is not called at all, so its options keep the
    // state they had rather than being disabled.
    if (!regimeSimples())
        rotinas_.PHabilitaIcmsDesonerado(eh(u"234AB"));

    // Kind C qualifies only while the special note is the DIFAL complement, compared by its exact
    // text. The answer is that of this moment: after the note changes, the method has to run
    // again.
    v.Habilitar(u"cmbRegE316"_s,
                eh(u"234BE")
                    || (t == u"C"_s && v.Texto(u"cmbNotasEspecificas"_s) == u"Nota de Complemento de DIFAL"_s));
    v.Habilitar(u"rdgFaturamentoEntregaFutura"_s, eh(u"23"));

    // A false answer leaves both controls as they are; nothing here disables them.
    if (rotinas_.FPermiteIcmsStNaoContribuinte()) {
        v.Habilitar(u"grpIcmsStNaoContribuinte"_s, true);
        v.Habilitar(u"chkGerarIcmsStNaoContribuinte"_s, true);
    }
}

// "C" picks the wording and the item of credit use, anything else those of credit appropriation.
// "Sim" sets the adjustment and an upper-case description such as "UTILIZAÇÃO DE CRÉDITO"; "Não"
// sets the adjustment to item 0 and leaves the description alone.
void TNotasAjusteTipoOperacao::PConfirmaCreditoIcms(const QString& Letra)
{
    IVisaoCadTipoOP& v = c_.Visao;
    const bool utilizacao = Letra == u"C"_s;
    const QString w = utilizacao ? u"Utilização"_s : u"Apropriação"_s;
    const QString s = utilizacao ? u"Saída"_s : u"Entrada"_s;
    const QString t = utilizacao ? u"Saída"_s : u"Entr."_s;
    const QString pergunta = u"A opção \""_s + w + u" de crédito ICMS("_s + s
                             + u")\" apenas pode ser selecionada "_s + u"com o tipo de operação(natureza) \""_s
                             + Letra + u" - Nota de Compl. de "_s + t + u"\" localizado "_s
                             + u"na aba \"Dados Iniciais\"."_s + u"\r\r"_s
                             + u"Ao clicar em \"Sim\" o sistema realizará a alteração automática, definindo o "_s
                             + u"tipo de operação para \""_s + Letra + u" - Nota de Compl. de "_s + t
                             + u"\" e a descrição como "_s + u"\""_s + w + u" de Crédito\"."_s + u"\r\r"_s
                             + u" Deseja continuar?"_s;
    if (TMessageUtil::PerguntarPadraoNao(pergunta, u"Confirmação"_s)) {
        v.DefinirIndice(kGrupoAjuste, utilizacao ? kUtilizacaoCredito : kApropriacaoCredito);
        v.DefinirTexto(u"Descricao"_s, (w + u" DE CRÉDITO"_s).toUpper());
    } else {
        v.DefinirIndice(kGrupoAjuste, kNaoUtiliza);
    }
}

// ---------------------------------------------------------- Nota de Ajuste

void TNotasAjusteTipoOperacao::rdNfeCompClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    // In these two modes a stored type is only looked at, and the cases below would rewrite its
    // description and CFOPs.
    if (c_.Estado.Consulta() || c_.Estado.Exclusao())
        return;
    const int item = v.Indice(u"rdNfeComp"_s);
    // The click that showing a stored row causes.
    const std::optional<int> gravado = rotinas_.NfeAjusteGravado();
    // Without this, bringing up a stored note of item 2 from another tab would show the legal
    // message and overwrite the row's texts. On the tab "NF-e" the same item does go through, as
    // does any item when nothing is stored.
    if (gravado && *gravado == item && v.AbaAtual() != kAbaNotas)
        return;

    switch (item) {
    case kTransferenciaCredito:
        // The result is not needed here, since the method itself has already corrected the screen
        // and moved the focus.
        FValidaTransferenciaCredito();
        break;
    case kIcmsStTransporte:
        TMessageUtil::MostrarInformacao(
            u"Conforme legislação tributária RICMS/2002, anexo XV Art. 4º, a descrição e o CFOP \rserão alterados "
            u"para \"ICMS Serviço de Transporte/ST\" e 5949, respectivamente."_s);
        v.DefinirTexto(u"Descricao"_s, u"ICMS Serviço de Transporte/ST"_s);
        v.DefinirTexto(u"NOP"_s, QString());
        // NOP2 is emptied as well, so that of up to four CFOPs only 5949 remains.
        v.DefinirTexto(u"NOP2"_s, QString());
        v.DefinirTexto(u"NOP"_s, u"5949"_s);
        travaOutrasOpcoes(u"rdNfeComp"_s);
        break;
    case kCreditoAtivoPermanente:
        travaOutrasOpcoes(u"rdNfeComp"_s);
        break;
    case 0:
        rotinas_.PHabilitaOpcoesNFe(true);
        break;
    default:
        break;
    }
}

// True when another note is chosen, or when the first CFOP is 5601 or 5602 and the other three are
// empty. On false the CFOP edits have been rewritten and the user stands on the first of them.
bool TNotasAjusteTipoOperacao::FValidaTransferenciaCredito()
{
    IVisaoCadTipoOP& v = c_.Visao;
    if (v.Indice(u"rdNfeComp"_s) != kTransferenciaCredito)
        return true;

    // All four are taken before anything is written, because changing the kind further down runs
    // its click handler.
    const QString cfop1 = cfopNoCampo(v, u"NOP"_s, false);
    const QString cfop2 = cfopNoCampo(v, u"NOP"_s, true);
    const QString cfop3 = cfopNoCampo(v, u"NOP2"_s, false);
    const QString cfop4 = cfopNoCampo(v, u"NOP2"_s, true);

    // Written before the CFOPs are judged, so the new description stays even when the method
    // returns false.
    v.DefinirTexto(u"Descricao"_s, cfop1 == u"5601"_s   ? u"Transferência de Crédito Acumulado de ICMS"_s
                                   : cfop1 == u"5602"_s ? u"Transferência de Saldo Credor do ICMS"_s
                                                        : u"Transferência de Crédito de ICMS"_s);
    if (tipo() != u"C"_s) {
        definirTipo(u'C');
        TMessageUtil::MostrarInformacao(
            u"O tipo de operação de transferência de crédito deve ser configurado como \"C - Nota de Compl. de "
            u"Saída\".\r\rO tipo de operação foi alterado para \"C - Nota de Compl. de Saída\"."_s);
    }

    const bool cfopTransferencia = cfop1 == u"5601"_s || cfop1 == u"5602"_s;
    const bool outrosPreenchidos = !cfop2.isEmpty() || !cfop3.isEmpty() || !cfop4.isEmpty();
    // Catches a valid transfer CFOP with others beside it, and four empty CFOPs. With "5601/5949"
    // only 5601 is written back, so the next check passes. The note stays chosen, and the user can
    // go on from there.
    if ((cfopTransferencia && outrosPreenchidos) || (cfop1.isEmpty() && !outrosPreenchidos)) {
        TMessageUtil::MostrarInformacao(
            u"Transferência de Crédito será feita com apenas 1(um) CFOP cadastrado (5601 ou 5602)."_s);
        v.DefinirTexto(u"NOP"_s, cfop1);
        v.DefinirTexto(u"NOP2"_s, QString());
        v.MostrarAba(u"TabDadInic"_s);
        v.Focar(u"NOP"_s);
        travaOutrasOpcoes(u"rdNfeComp"_s);
        return false;
    }
    // What arrives here is a wrong first CFOP, such as 5102, or an empty one with a later one
    // filled. Unlike the case above, the choice of the note is withdrawn and both edits are
    // emptied.
    if (!cfopTransferencia) {
        TMessageUtil::MostrarInformacao(
            u"Conforme legislação tributária RICMS/2002, anexo VII Art. 10º e decreto 45.251 de 18/12/2009\ro CFOP "
            u"inserido não é válido para Transferência de Crédito."_s);
        v.DefinirIndice(u"rdNfeComp"_s, 0);
        v.DefinirTexto(u"NOP"_s, QString());
        v.DefinirTexto(u"NOP2"_s, QString());
        v.MostrarAba(u"TabDadInic"_s);
        travaOutrasOpcoes(u"rdNfeComp"_s);
        v.Focar(u"NOP"_s);
        return false;
    }
    return true;
}

// ------------------------------------------- NF de ajuste ICMS/ST/Estoque

void TNotasAjusteTipoOperacao::rdgNFAjusteIcmsStEstClick()
{
    // A change of item made by code while another tab is open therefore asks nothing and rewrites
    // nothing.
    if (c_.Visao.AbaAtual() == kAbaNotas)
        PAplicaAjusteIcmsStEstoque();
}

void TNotasAjusteTipoOperacao::retiraNotaComplementoValor()
{
    IVisaoCadTipoOP& v = c_.Visao;
    // Cleared before the list is searched, so the flag goes off even when the note is not among
    // the entries.
    rotinas_.SetNotaComplementoValor(false);
    QStringList itens = v.Itens(u"cmbNotasEspecificas"_s);
    const qsizetype posicao = itens.indexOf(kNotaComplementoValor);
    if (posicao < 0)
        return;
    const QString anterior = v.Texto(u"cmbNotasEspecificas"_s);
    itens.removeAt(posicao);
    // New entries leave the list without a choice: the one it had comes
    // back unless it was the note taken out.
    v.DefinirItens(u"cmbNotasEspecificas"_s, itens);
    // From "(Nenhum)" and the value complement only "(Nenhum)" is left, and a list without a real
    // choice is disabled. With further notes left, the combo's enabling is not touched.
    if (itens == QStringList{kNenhumaNota}) {
        v.DefinirTexto(u"cmbNotasEspecificas"_s, kNenhumaNota);
        v.Habilitar(u"cmbNotasEspecificas"_s, false);
    } else {
        v.DefinirTexto(u"cmbNotasEspecificas"_s, anterior == kNotaComplementoValor ? kNenhumaNota : anterior);
    }
}

void TNotasAjusteTipoOperacao::aplicaEstornoCredito(bool MudaTipo)
{
    IVisaoCadTipoOP& v = c_.Visao;
    // The kind goes first: setting it can run its click handler, and the CFOP, description and
    // locks written below must have the last word.
    if (MudaTipo)
        definirTipo(u'C');
    v.DefinirTexto(u"NOP"_s, u"5949"_s);
    v.DefinirTexto(u"Descricao"_s, u"ESTORNO DE CREDITO"_s);
    travaOutrasOpcoes(kGrupoAjuste);
    retiraNotaComplementoValor();
    v.DefinirIndice(u"GeraRec"_s, 1);
    v.DefinirIndice(u"ImprimeNf"_s, 0);
}

void TNotasAjusteTipoOperacao::PAplicaAjusteIcmsStEstoque()
{
    IVisaoCadTipoOP& v = c_.Visao;
    // Closed for every item and opened again only under kRestituicao, so moving to another
    // adjustment also closes it.
    v.Habilitar(u"chkClienteEmpresaNFe"_s, false);
    const QString t = tipo();
    // Upper case makes the comparisons below ignore case but not accents: "Restituição de ICMS
    // ST/Estoque" differs from the unaccented text expected and is replaced by it. Kind and
    // description are both taken before a case changes them.
    const QString descricao = v.Texto(u"Descricao"_s).toUpper();
    // Yes applies; No returns the adjustment to "Não Utiliza".
    const auto confirma = [&](const QString& Pergunta) {
        if (TMessageUtil::PerguntarPadraoNao(Pergunta, u"Confirmação"_s))
            return true;
        v.DefinirIndice(kGrupoAjuste, kNaoUtiliza);
        v.Focar(kGrupoAjuste);
        return false;
    };

    switch (v.Indice(kGrupoAjuste)) {
    case kNaoUtiliza:
        rotinas_.PHabilitaOpcoesNFe(true);
        if (t == u"B"_s)
            retiraNotaComplementoValor();
        break;
    case kRecolhimento:
        if (descricao != u"Credito acumulado abatimento ICMS ST/Estoque"_s.toUpper()) {
            TMessageUtil::MostrarInformacao(
                u"Conforme resolução nº 4855, de 29/12/2015, a descrição do tipo de operação(natureza) \rdeve ser "
                u"\"Crédito acumulado abatimento ICMS ST/Estoque\"."_s);
            // Its upper-case form equals the text compared above, so the message does not come
            // back the next time.
            v.DefinirTexto(u"Descricao"_s, u"Credito acumulado abatimento ICMS ST/Estoque"_s);
        }
        travaOutrasOpcoes(kGrupoAjuste);
        break;
    case kRestituicao:
        if (descricao != u"Restituicao de ICMS ST/Estoque"_s.toUpper()) {
            TMessageUtil::MostrarInformacao(
                u"Conforme resolução nº 4855, de 29/12/2015, a descrição do tipo de operação(natureza) \rdeve ser "
                u"\"Restituição de ICMS ST/Estoque\"."_s);
            v.DefinirTexto(u"Descricao"_s, u"Restituicao de ICMS ST/Estoque"_s.toUpper());
        }
        travaOutrasOpcoes(kGrupoAjuste);
        v.Habilitar(u"chkClienteEmpresaNFe"_s, true);
        break;
    case kEstornoCredito:
        // Outside inclusion and alteration this item must not rewrite the type on screen.
        if (!c_.Estado.Inclusao() && !c_.Estado.Alteracao())
            break;
        // These two kinds have to become C first, which needs the user's consent; after "Não" the
        // confirmation has already set the adjustment back to item 0.
        if (t == u"B"_s || t == u"D"_s) {
            if (confirma(u"A opção \"Estorno de Crédito ICMS\" apenas pode ser selecionada com o tipo de "
                         u"operação(natureza) \"C - Nota de Compl.de Saída\" localizado na aba  \"Dados Iniciais\". "
                         u"\r\rAo clicar em \"Sim\" o sistema realizará a alteração automática, definindo o tipo de "
                         u"operação para \"C - Nota de Compl. de Saída\", a descrição como \"Estorno de Crédito\" e "
                         u"CFOP para \"5949\", conforme resolução vigente.\r\rDeseja continuar ?"_s))
                aplicaEstornoCredito(true);
        } else if (descricao != u"ESTORNO DE CREDITO"_s) {
            TMessageUtil::MostrarInformacao(
                u"Conforme resolução de \"Estorno de Crédito de ICMS\" vigente, a descrição e o CFOP serão alterados "
                u"\rpara \"Estorno de Crédito\" e \"5949\", respectivamente. "_s);
            // The kind is kept; only the description, CFOP and options change.
            aplicaEstornoCredito(false);
        } else {
            // With the description already right, only the locks are set again, and a CFOP entered
            // by hand is left as it is.
            travaOutrasOpcoes(kGrupoAjuste);
        }
        break;
    case kApropriacaoCredito:
        // Under kind D the question is skipped and nothing changes. Under another kind "Sim" moves
        // the type to D and "Não" returns to item 0.
        if (t != u"D"_s
            && confirma(u"A opção \"Apropriação de Crédito ICMS (Entrada)\" apenas pode ser selecionada com o tipo "
                        u"de operação (natureza) \"D - Nota de Compl. de Entr.\" localizado na aba \"Dados Inicias\"."
                        u"\r\rAo clicar em \"Sim\" o sistema realizará a alteração automática, definindo o tipo de "
                        u"operação para \"D - Nota de Compl. de Entr.\" e a descrição como \"Apropriação de "
                        u"Crédito\".\r\rDeseja continuar?"_s)) {
            definirTipo(u'D');
            v.DefinirTexto(u"Descricao"_s, u"Apropriação de Crédito"_s);
        }
        break;
    case kUtilizacaoCredito:
        if (t != u"C"_s
            && confirma(u"A opção \"Utilização de Crédito ICMS (Saída)\" apenas pode ser selecionada com o tipo de "
                        u"operação (natureza) \"C - Nota de Compl. de Saída\" localizado na aba \"Dados Inicias\"."
                        u"\r\rAo clicar em \"Sim\" o sistema realizará a alteração automática, definindo o tipo de "
                        u"operação para \"C - Nota de Compl. de Saída\" e a descrição como \"Utilização de "
                        u"Crédito\".\r\rDeseja continuar?"_s)) {
            // The kind is set before the description, so that its click handler runs before the
            // text is written.
            definirTipo(u'C');
            v.DefinirTexto(u"Descricao"_s, u"Utilização de Crédito"_s);
        }
        break;
    case kRessarcimentoSt:
        ajustes_.FValidaRessarcimentoIcmsSt();
        break;
    case kRestituicaoSt:
        if (descricao != u"RESTITUICAO DE ICMS/ST"_s && descricao != u"RESSARCIMENTO DE ICMS/ST"_s) {
            // "Não" does not cancel here: it writes the other accepted wording, and the adjustment
            // stays chosen and locks the other options either way.
            const bool restituicao = TMessageUtil::Perguntar(
                u"Conforme Orientação de Preenchimento da NF-e (versão 2.02), a descrição do tipo de "
                u"operação(natureza) \rdeve ser \"Restituição de ICMS/ST\".\rDeseja alterar a descrição da operação "
                u"para \"RESTITUICAO DE ICMS/ST\"?\r\rCaso escolha não, a descrição será atualizada para "
                u"\"RESSARCIMENTO DE ICMS/ST\"."_s);
            v.DefinirTexto(u"Descricao"_s, restituicao ? u"RESTITUICAO DE ICMS/ST"_s : u"RESSARCIMENTO DE ICMS/ST"_s);
        }
        travaOutrasOpcoes(kGrupoAjuste);
        break;
    case kCreditamentoOp:
        ajustes_.FConfiguraCreditamentoIcmsOP(true);
        // Kind A is the one under which PHabilitaNotasAjuste leaves this adjustment as the only
        // enabled one among items 1 to 8.
        definirTipo(u'A');
        break;
    default:
        break;
    }
}

// ------------------------------------------------------- rice ICMS advance

void TNotasAjusteTipoOperacao::ANTECIPAICMSARROZClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const bool marcada = v.Texto(u"ANTECIPAICMSARROZ"_s) == u"S"_s;
    if (marcada) {
        v.DefinirTexto(u"Descricao"_s, u"ANTECIPAÇÃO DO ICMS ARROZ"_s);
        definirTipo(u'D');
        // Only the first CFOP is replaced: "5102/2949" becomes "1949/2949", and without a second
        // one the text is "1949/".
        v.DefinirTexto(u"NOP"_s, u"1949/"_s + cfopNoCampo(v, u"NOP"_s, true));
    }
    // Description and kind are locked while the box is ticked. Unticking opens them again but
    // keeps the values written above, as the earlier ones are not stored.
    v.Habilitar(u"Descricao"_s, !marcada);
    v.Habilitar(u"TpOperacao"_s, !marcada);
}
