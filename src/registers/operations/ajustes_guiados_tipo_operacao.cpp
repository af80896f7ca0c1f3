/*
 * Checks and fills in the operation type form for tax adjustment notes, reaching each control by
 * name through c_.Visao. The restitution and Minas Gerais assistants first compare the form with
 * the required configuration and end silently when it fits; otherwise they ask, then write the
 * values or put the chosen option back to item 0. The FOpcoes routines serve both phases: with
 * Limpar true they write the neutral values of one tab, with false they compare without writing.
 * The other checks refuse with a message, and some of them also correct a value or move the focus
 * to the field concerned.
 */
#include "registers/operations/ajustes_guiados_tipo_operacao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "model/fiscal/devolucoes/cfop_operacao_dao.h"
#include "model/impostos/codigos/cfop/cfop_dao.h"
#include "params/faturamento/nome_tabela_cdoperc.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"

using namespace Qt::Literals::StringLiterals;

namespace ajustesGuiados {

// The kinds of "&Tipo de Operação" by item.
const QString kTipos = u"123456789ABCDE"_s;

// The items of "NF de ajuste ICMS/ST/Estoque".
constexpr int kRecolhimentoIcms = 1;
// These item numbers are also used as data: FValidaCfopAjusteIcmsSt looks up the permitted CFOPs
// under the text "1" or "2", and control names such as "rdgNFAjusteIcmsStEstItem6" contain them.
// Reordering the group therefore means more than changing the constants.
constexpr int kRestituicaoIcms = 2;
constexpr int kRessarcimentoIcmsSt = 6;
constexpr int kRestituicaoIcmsSt = 7;
constexpr int kCreditamentoIcmsOp = 8;

// Items of the "Sim"/"Não" radio groups and of "Finalização do Pedido -
// Emitir NF", "Financeiro nas devoluções de compra" and "Livro Fiscal Icms".
constexpr int kSim = 0;
constexpr int kNao = 1;
constexpr int kImprimeOpcional = 2;
// The resets write kFinanceiroDesconsidera, while the test in FOpcoesComplementos refuses only
// kFinanceiroAbate, so item 1 passes the test as well.
constexpr int kFinanceiroAbate = 0;
constexpr int kFinanceiroDesconsidera = 2;
constexpr int kLivroOutras = 1;
constexpr int kNuncaIntegra = 0;

// Written to and compared with the text of cmbNotasEspecificas, so it has to match the entry
// letter for letter, brackets included.
const QString kSemNota = u"(Nenhum)"_s;
const QString kAbaDadosIniciais = u"TabDadInic"_s;
const QString kAbaComplementos = u"TabComp"_s;
const QString kAbaNFe = u"TabNFe"_s;

// The check boxes of the tab "Complementos" and of the tab "ICMS/ST/IPI"
// that a configured adjustment note has unchecked.
constexpr const char16_t* kCaixasComplementos[] = {
    u"AtualEst",
    u"BaixaOrc",
    u"MapaVenda",
    u"SugestaoCompra",
    u"Comissao",
    u"DevVenda",
    u"DevCmp",
    u"NfVenda",
    u"ICMS",
    u"IPI",
    u"BaseICM",
    u"ObsLivFisc",
    u"CbTransferenciaFiliais",
    u"ckINSSNfs",
    u"DescontoReduzBaseIPI",
    u"CkStDadosAdicNaoDestaca",
    u"SomenteImportacao",
    u"ckIpiBaseIcms",
    u"ckIpiIncideFrete",
    u"ckOutrasDespesasTributadas",
    u"IPIBaseST",
    u"ckIpiNFNaoDestaca",
    u"ckFreteIncideICMS",
    u"IsencaoISS",
    u"SubsTribManual",
    u"ckSTNFNaoDestaca",
    u"CbOutrasDespesasIncideICMSST",
    u"CbFreteIncideICMSST",
    u"chkGeraCredDebIpi",
    u"chkSeguroIncideICMS",
    u"chkSeguroIncideICMSST",
    u"DescontoBaseRedICMS",
    u"CbAbateOutrasDespesasDevCompra",
};
// The check boxes that stand on the tab "Complementos" itself, outside its
// groups.
constexpr const char16_t* kCaixasSoltasComplementos[] = {
    u"AtualEst",
    u"BaixaOrc",
    u"MapaVenda",
    u"SugestaoCompra",
    u"Comissao",
    u"DevVenda",
    u"DevCmp",
    u"NfVenda",
    u"ObsLivFisc",
    u"IsencaoISS",
    u"ckINSSNfs",
    u"CbTransferenciaFiliais",
    u"SomenteImportacao",
    u"chkTruncaVlrDevCompra",
    u"CbAbateOutrasDespesasDevCompra",
};
// Radio groups that count as unused on item kNao (1), unlike the integration groups below, whose
// neutral item is 0.
constexpr const char16_t* kConsignacoes[] = {u"EntConsig",  u"ConsigNaoVd", u"FatMercConsig",
                                             u"DevolConsig", u"SaidaConsig", u"FatConsig"};
constexpr const char16_t* kIntegracoes[] = {u"IntBan", u"IntCxa", u"IntPreData", u"OpcaoIntegracaoFinanceiraAdmCart"};
// cbGeraPISCOFINS and chkPisCofinsIncideICMS are not in this list; a routine that wants them
// handled names them itself.
constexpr const char16_t* kBasesPisCofins[] = {
    u"chkPisCofinsIncideFrete",  u"chkPisCofinsIncideEncargos",       u"chkPisCofinsIncideDescontos",
    u"chkPisCofinsIncideIpi",    u"chkPisCofinsIncideIcmsst",         u"chkPisCofinsIncideSeguro",
    u"chkPisCofinsIncideOutrasDespesas", u"chkPisCofinsIncideImpImportacao",
};
constexpr const char16_t* kCaixasDadosIniciais[] = {u"GravaCusto", u"UsaSus", u"ANTECIPAICMSARROZ",
                                                    u"chkContraNotaProdutorRural"};
// The first entry is special: opcoesNFe can leave it out of the test, though a reset unchecks it
// like the others.
constexpr const char16_t* kCaixasNFe[] = {u"chkClienteEmpresaNFe", u"ckbDevSimbolica", u"chkDevVariosPedidos",
                                          u"chkInformarDeducaoBaseISS", u"chkIcmsDeson"};

// The four tab lines and the closing question both assistants show.
const QString kLinhasAbas = u"- Aba Complementos, todas as opções desmarcadas ou iguais a \"Não\".\r"
                            u"- Aba Integração, sem integração.\r"
                            u"- Aba PIS/COFINS, sem marcações/preenchimentos.\r"
                            u"- Aba SPED, sem preenchimentos.\r"
                            u"\r"
                            u"Ao clicar em \"Sim\" o sistema realizará a alteração automática.\r\r"
                            u"Deseja continuar?"_s;

// Reads up to the terminating zero, so it suits the literals of the tables above but not a buffer
// without a terminator.
QString nome(const char16_t* Controle)
{
    return QString::fromUtf16(Controle);
}

// Translates the selected item into its kind: item 0 gives "1", item 9 gives "A" and item 11 gives
// "C". With nothing selected (-1) the answer is empty and equals none of the kinds the checks ask
// for.
QString tipoNaTela(const IVisaoCadTipoOP& v)
{
    const int i = v.Indice(u"TpOperacao"_s);
    return i >= 0 && i < kTipos.size() ? kTipos.mid(i, 1) : QString();
}

// Sets a radio group's item only when it changes: setting it runs the
// group's click handler.
void definirItem(IVisaoCadTipoOP& v, const QString& Grupo, int Item)
{
    if (v.Indice(Grupo) != Item)
        v.DefinirIndice(Grupo, Item);
}

// The reverse of tipoNaTela: 'C' selects item 11 and 'A' item 9. A character missing from kTipos
// would give -1, so callers pass one of its characters.
void definirTipo(IVisaoCadTipoOP& v, QChar Tipo)
{
    definirItem(v, u"TpOperacao"_s, static_cast<int>(kTipos.indexOf(Tipo)));
}

// The first (Segundo false) or second CFOP of a CFOP edit ("9999/9999").
QString cfopDoCampo(const IVisaoCadTipoOP& v, const QString& Campo, bool Segundo)
{
    // In "5603/6603" the first code starts at 0 and the second at 5, after the slash, giving
    // "5603" and "6603". A half that is not filled in gives an empty string.
    return v.Texto(Campo).mid(Segundo ? 5 : 0, 4).trimmed();
}

bool campoEmBranco(const IVisaoCadTipoOP& v, const QString& Campo)
{
    // The slash belongs to the edit's mask, so a field holding nothing else counts as blank, while
    // "/6603" does not.
    return v.Texto(Campo).remove(u'/').trimmed().isEmpty();
}

bool marcado(const IVisaoCadTipoOP& v, const QString& Controle)
{
    return v.Texto(Controle) == u"S"_s;
}

// Resets (Limpar) or tests the controls of a list: each check box
// unchecked, each radio group on its item.
template <std::size_t N>
bool caixasDesmarcadas(IVisaoCadTipoOP& v, const char16_t* const (&Caixas)[N], bool Limpar)
{
    // With Limpar the answer stays true, so a caller can chain resets and tests alike. A test goes
    // through the whole list and changes nothing.
    bool todas = true;
    for (const char16_t* c : Caixas) {
        if (Limpar)
            v.DefinirTexto(nome(c), u"N"_s);
        else if (marcado(v, nome(c)))
            todas = false;
    }
    return todas;
}

// Works like caixasDesmarcadas, for radio groups that share one neutral item. A reset sets each
// group directly instead of through definirItem, so a group already on Item is set again.
template <std::size_t N>
bool radiosNoItem(IVisaoCadTipoOP& v, const char16_t* const (&Radios)[N], int Item, bool Limpar)
{
    bool todos = true;
    for (const char16_t* r : Radios) {
        if (Limpar)
            v.DefinirIndice(nome(r), Item);
        else if (v.Indice(nome(r)) != Item)
            todos = false;
    }
    return todos;
}

}  // namespace ajustesGuiados

using namespace ajustesGuiados;

TAjustesGuiadosTipoOperacao::TAjustesGuiadosTipoOperacao(TContextoCadTipoOP& Contexto,
                                                         IRotinasAjustesGuiadosTipoOperacao& Rotinas)
    : c_(Contexto), rotinas_(Rotinas)
{
}

// ------------------------------------------------------- CFOP of items 1, 2

bool TAjustesGuiadosTipoOperacao::FValidaCfopAjusteIcmsSt()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const int ajuste = v.Indice(u"rdgNFAjusteIcmsStEst"_s);
    // The remaining items, and a group with nothing selected, have no CFOP list to respect here
    // and pass.
    if (ajuste != kRecolhimentoIcms && ajuste != kRestituicaoIcms)
        return true;
    TCfop_operacaoDAO cfops(c_.Conexao);
    const QString tabela = parametros::NomeTabelaTiposOperacao();
    // Without any CFOP registered for this table there is nothing to compare with, so the check is
    // skipped instead of refusing every code.
    if (!cfops.TemCfopsDaTabela(tabela))
        return true;
    const QStringList permitidos = cfops.CfopsDoValor(tabela, u"NFAJUSTEICMSST"_s, QString::number(ajuste));
    // An empty list for this item also lets the type pass. Only the first code of NOP is compared:
    // "5603/6603" is looked up as "5603", and NOP2 plays no part.
    if (permitidos.isEmpty() || permitidos.contains(v.Texto(u"NOP"_s).left(4)))
        return true;
    const QString inicio =
        ajuste == kRecolhimentoIcms
            ? u"Conforme resolução nº 4855, de 29/12/2015, o CFOP inserido para Credito acumulado abatimento ICMS "
              u"ST/Estoque deve ser:"_s
            : u"Conforme resolução nº 4855, de 29/12/2015, o CFOP para Restituição de ICMS ST/Estoque deve ser:"_s;
    TMessageUtil::MostrarAlerta(inicio + u"\r"_s + permitidos.join(u"; "_s));
    return false;
}

// ------------------------------------------------------ Ressarcimento ICMS ST

bool TAjustesGuiadosTipoOperacao::FValidaRessarcimentoIcmsSt()
{
    IVisaoCadTipoOP& v = c_.Visao;
    // The check applies only while item 6 is both selected and enabled; a disabled item 6 passes
    // without a message.
    if (v.Indice(u"rdgNFAjusteIcmsStEst"_s) != kRessarcimentoIcmsSt
        || !v.Habilitado(u"rdgNFAjusteIcmsStEstItem6"_s))
        return true;

    // Ends a failed check: the message first, then the tab, then the focus, because a control on a
    // hidden tab cannot take it. It answers false so that the caller can return it directly, which
    // means the user meets one problem at a time.
    const auto recusa = [&](const QString& Texto, const QString& Aba, const QString& Controle) {
        TMessageUtil::MostrarAlerta(Texto);
        v.MostrarAba(Aba);
        v.Focar(Controle);
        return false;
    };
    if (tipoNaTela(v) != u"C"_s)
        return recusa(u"Para nota de ressarcimento de ICMS-ST o tipo de operação deve ser \"C - Nota de Compl. de "
                      u"Saída\"."_s,
                      kAbaDadosIniciais, u"TpOperacao"_s);
    // The code may stand in either half of either field: "1949/5603" in NOP is enough. A blank NOP
    // passes here whatever NOP2 holds.
    if (!campoEmBranco(v, u"NOP"_s) && !v.Texto(u"NOP"_s).contains(u"5603"_s)
        && !v.Texto(u"NOP2"_s).contains(u"5603"_s))
        return recusa(u"Para nota de ressarcimento de ICMS-ST use CFOP 5603."_s, kAbaDadosIniciais, u"NOP"_s);
    // Corrects the value and still refuses, so that the user sees what changed; on the next
    // attempt this test passes. Payables below are treated the same way, while the fiscal book
    // option is left for the user to set.
    if (v.Indice(u"GeraRec"_s) == kSim) {
        v.DefinirIndice(u"GeraRec"_s, kNao);
        return recusa(u"Não é permitido gerar contas a receber para nota de ressarcimento de ICMS-ST."_s,
                      kAbaDadosIniciais, u"GeraRec"_s);
    }
    if (v.Indice(u"GeraPagar"_s) == kSim) {
        v.DefinirIndice(u"GeraPagar"_s, kNao);
        return recusa(u"Não é permitido gerar contas a pagar para nota de ressarcimento de ICMS-ST."_s,
                      kAbaDadosIniciais, u"GeraPagar"_s);
    }
    if (v.Indice(u"GeraLivros"_s) != kLivroOutras)
        return recusa(u"Para nota de ressarcimento de ICMS-ST o livro fiscal de ICMS deve usar a opção \"Parte não "
                      u"tributada é Outras\"."_s,
                      kAbaDadosIniciais, u"GeraLivros"_s);
    if (marcado(v, u"AtualEst"_s))
        return recusa(u"Não é permitido atualizar estoque em nota de ressarcimento de ICMS-ST."_s, kAbaComplementos,
                      u"AtualEst"_s);
    if (marcado(v, u"DevVenda"_s))
        return recusa(u"Nota de ressarcimento de ICMS-ST não pode ser do tipo de devolução de vendas."_s,
                      kAbaComplementos, u"DevVenda"_s);
    if (marcado(v, u"DevCmp"_s))
        return recusa(u"Nota de ressarcimento de ICMS-ST não pode ser do tipo de devolução de compras."_s,
                      kAbaComplementos, u"DevCmp"_s);

    // Asked only after every rule has passed, and not at all when the description already matches
    // apart from case. Either answer leads to true, so the description does not block the type.
    if (v.Texto(u"Descricao"_s).compare(u"Ressarcimento de ICMS ST"_s, Qt::CaseInsensitive) != 0
        && TMessageUtil::Perguntar(u"Deseja alterar a descrição da operação para \"RESSARCIMENTO DE ICMS ST\"?"_s))
        v.DefinirTexto(u"Descricao"_s, u"RESSARCIMENTO DE ICMS ST"_s);
    return true;
}

// ------------------------------------------------------ Restituição ICMS ST

bool TAjustesGuiadosTipoOperacao::FConfiguraRestituicaoIcmsSt()
{
    IVisaoCadTipoOP& v = c_.Visao;
    if (v.Indice(u"rdgNFAjusteIcmsStEst"_s) != kRestituicaoIcmsSt)
        return true;

    // One of the fields opens with the one code and every second CFOP is
    // blank or the other code (a blank first field counts as open).
    const auto regra = [&](const QString& Primeiro, const QString& Segundo) {
        const bool abre = campoEmBranco(v, u"NOP"_s) || cfopDoCampo(v, u"NOP"_s, false) == Primeiro
                          || cfopDoCampo(v, u"NOP2"_s, false) == Primeiro;
        const auto segundoCabe = [&](const QString& Campo) {
            const QString s = cfopDoCampo(v, Campo, true);
            return s.isEmpty() || s == Segundo;
        };
        return abre && segundoCabe(u"NOP"_s) && segundoCabe(u"NOP2"_s);
    };
    // The two codes may come in either order: "5603/6603" meets the first rule and "6603/5603" the
    // second. "5603/5603" meets neither, since the second half must be blank or the other code.
    const bool cfopsCabem = regra(u"5603"_s, u"6603"_s) || regra(u"6603"_s, u"5603"_s);
    // Outer spaces and case do not matter in this comparison, so "restituicao de icms/st" is
    // accepted as it stands.
    const QString descricao = v.Texto(u"Descricao"_s).trimmed().toUpper();
    const bool descricaoCabe = descricao == u"RESTITUICAO DE ICMS/ST"_s || descricao == u"RESSARCIMENTO DE ICMS/ST"_s;

    // A form that already fits passes without a question, so validating a configured type again
    // does not disturb the user. The routines run in test mode here and stop at the first tab that
    // differs.
    if (descricaoCabe && cfopsCabem && tipoNaTela(v) == u"C"_s && FOpcoesComplementos(false, false)
        && FOpcoesIntegracao(false) && FOpcoesPisCofins(false) && FOpcoesDadosIniciais(false) && FOpcoesSped(false)
        && FOpcoesNFeRestituicao(false))
        return true;

    v.Focar(u"BtOk"_s);
    const QString pergunta =
        u"A opção \"Restituição de ICMS/ST\" deverá possuir as seguintes configurações: \r\r"
        u"- Tipo de operação (natureza) \"C - Nota de Compl. de Saída\", localizado na aba \"Dados Inicias\".\r"
        u"- Descrição como \"Restituição de ICMS/ST\" ou \"Ressarcimento de ICMS/ST\".\r"
        u"- CFOP com o código \"5603\" ou \"6603\".\r"_s
        + kLinhasAbas;
    // Declining returns the group to item 0, so the form does not keep an option whose
    // requirements were refused.
    if (!TMessageUtil::PerguntarPadraoNao(pergunta, u"Confirmação"_s)) {
        v.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 0);
        v.Focar(u"rdgNFAjusteIcmsStEst"_s);
        return false;
    }

    definirTipo(v, u'C');
    if (!descricaoCabe) {
        // Both answers replace the description: Yes writes the restitution text, No the
        // reimbursement text. Reaching this point means that neither was there.
        const bool restituicao = TMessageUtil::Perguntar(
            u"Deseja alterar a descrição da operação para \"RESTITUICAO DE ICMS/ST\"?\r\r"
            u"Caso escolha não, a descrição será alterada para \"RESSARCIMENTO DE ICMS/ST\"."_s);
        v.DefinirTexto(u"Descricao"_s, restituicao ? u"RESTITUICAO DE ICMS/ST"_s : u"RESSARCIMENTO DE ICMS/ST"_s);
    }
    // Ends before the tabs are reset, although the type and perhaps the description have already
    // been written. With both fields emptied the CFOP rule holds on the next run, because a blank
    // first field counts as open, and the assistant can then go through.
    if (!cfopsCabem) {
        TMessageUtil::MostrarAlerta(u"CFOP inválido. \rPara a opção \"Restituição de ICMS/ST\" são \r"
                                    u"válidos apenas os CFOPs 5603 e/ou 6603."_s);
        v.DefinirTexto(u"NOP"_s, QString());
        v.DefinirTexto(u"NOP2"_s, QString());
        v.Focar(u"NOP"_s);
        return false;
    }
    // The argument spares the group that started this assistant: rdgNFAjusteIcmsStEst keeps item 7
    // while the Minas Gerais group goes back to 0.
    limpaOpcoesConfiguracao(true);
    // Follows the resets, whose first step calls PHabilitaOpcoesNFe(false), so that the group ends
    // up enabled and can take the focus on the next line.
    v.Habilitar(u"rdgNFAjusteIcmsStEst"_s, true);
    v.Focar(u"rdgNFAjusteIcmsStEst"_s);
    return true;
}

// Writes the neutral values on all the tabs that the assistants test. Restituicao chooses which
// adjustment group goes back to 0: the Minas Gerais one when true, rdgNFAjusteIcmsStEst when
// false. The results are ignored because in reset mode each routine answers true.
void TAjustesGuiadosTipoOperacao::limpaOpcoesConfiguracao(bool Restituicao)
{
    rotinas_.PHabilitaOpcoesNFe(false);
    FOpcoesComplementos(true, false);
    FOpcoesIntegracao(true);
    FOpcoesPisCofins(true);
    FOpcoesDadosIniciais(true);
    FOpcoesSped(true);
    if (Restituicao)
        FOpcoesNFeRestituicao(true);
    else
        FOpcoesNFe(true);
}

// ------------------------------------------------------------ MG decree

bool TAjustesGuiadosTipoOperacao::FConfiguraApuracaoIcmsStMG()
{
    IVisaoCadTipoOP& v = c_.Visao;
    struct TApuracaoMG {
        const char16_t* Nome;
        const char16_t* Palavra;
        const char16_t* Cfop;
        char16_t Tipo;
        const char16_t* TextoTipo;
    };
    // One row per item of rdNfeApuracaoICMSST, in the group's order and without a row for item 0.
    // Item 2 reads row 1: CFOP 5949, kind C and the word COMPLEMENTO.
    static constexpr TApuracaoMG kApuracoes[] = {
        {u"Ressarcimento", u"RESTITUIÇÃO", u"1603", u'D', u"D - Nota de Compl. de Entr."},
        {u"Complemento", u"COMPLEMENTO", u"5949", u'C', u"C - Nota de Compl. de Saída"},
    };
    const int item = v.Indice(u"rdNfeApuracaoICMSST"_s);
    // Item 0 and an empty selection mean that the option is not in use. The bounds also keep the
    // index item - 1 within the two rows.
    if (item < 1 || item > 2)
        return true;
    const TApuracaoMG& a = kApuracoes[item - 1];
    const QString nomeOpcao = nome(a.Nome);
    const QString cfop = nome(a.Cfop);
    const QString descricao = nome(a.Palavra) + u" DE ICMS ST - ASPECTO QUANTITATIVO"_s;

    // Checked before the form is compared or changed, because the assistant would otherwise write
    // a CFOP that is not registered. The refusal leaves the form as it was, the chosen option
    // included.
    if (!TCfopDao(c_.Conexao).RetornarCfop(cfop)) {
        TMessageUtil::MostrarAlerta(u"A opção \""_s + nomeOpcao + u" de ICMS ST/FEM - Decreto 47.547 (MG)\" "_s
                                    + u"apenas pode ser selecionada com CFOP \""_s + cfop + u"\".\r"_s
                                    + u"A Natureza de Operação \""_s + cfop + u"\" não está cadastrada. "_s
                                    + u"Favor efetuar o cadastro da natureza de operação \""_s + cfop + u"\"."_s);
        return false;
    }

    const bool cfopCabe = campoEmBranco(v, u"NOP"_s) || v.Texto(u"NOP"_s).contains(cfop)
                          || v.Texto(u"NOP2"_s).contains(cfop);
    // Unlike the restitution assistant, this comparison respects case: a description in small
    // letters leads to the question and is then rewritten in capitals.
    if (v.Texto(u"Descricao"_s).trimmed() == descricao && cfopCabe && tipoNaTela(v) == QChar(a.Tipo)
        && FOpcoesComplementos(false, false) && FOpcoesIntegracao(false) && FOpcoesPisCofins(false)
        && FOpcoesDadosIniciais(false) && FOpcoesSped(false) && FOpcoesNFe(false))
        return true;

    v.Focar(u"BtOk"_s);
    const QString pergunta = u"A opção \""_s + nomeOpcao + u" de ICMS ST/FEM - Decreto 47.547 (MG)\" "_s
                             + u"deverá possuir as seguintes configurações: \r\r"_s
                             + u"- Tipo de operação (natureza) \""_s + nome(a.TextoTipo)
                             + u"\", localizado na aba \"Dados Inicias\".\r"_s + u"- Descrição como \""_s
                             + nome(a.Palavra) + u" DE ICMS ST - ASPECTO QUANTITATIVO\".\r"_s
                             + u"- CFOP com o código \""_s + cfop + u"\".\r"_s + kLinhasAbas;
    if (!TMessageUtil::PerguntarPadraoNao(pergunta, u"Confirmação"_s)) {
        v.DefinirIndice(u"rdNfeApuracaoICMSST"_s, 0);
        v.Focar(u"rdNfeApuracaoICMSST"_s);
        return false;
    }
    definirTipo(v, QChar(a.Tipo));
    v.DefinirTexto(u"Descricao"_s, descricao);
    // The configured type carries a single CFOP, so the second field is emptied and NOP receives
    // the code of the chosen item.
    v.DefinirTexto(u"NOP2"_s, QString());
    v.DefinirTexto(u"NOP"_s, cfop);
    // With false the reset puts rdgNFAjusteIcmsStEst back to 0 and leaves rdNfeApuracaoICMSST on
    // the item just configured.
    limpaOpcoesConfiguracao(false);
    v.Habilitar(u"rdNfeApuracaoICMSST"_s, true);
    v.Focar(u"rdNfeApuracaoICMSST"_s);
    return true;
}

// Starts the assistant from a click on the group, except while a record is being viewed or
// deleted, or while another tab is in front. When the user declines, the assistant sets the group
// to 0, and the click this raises ends at the test for items up to 0.
void TAjustesGuiadosTipoOperacao::rdNfeApuracaoICMSSTClick()
{
    if (c_.Estado.Consulta() || c_.Estado.Exclusao() || c_.Visao.AbaAtual() != kAbaNFe
        || c_.Visao.Indice(u"rdNfeApuracaoICMSST"_s) <= 0)
        return;
    FConfiguraApuracaoIcmsStMG();
}

// ------------------------------------------------------ Creditamento ICMS OP

bool TAjustesGuiadosTipoOperacao::FConfiguraCreditamentoIcmsOP(bool SemPergunta)
{
    IVisaoCadTipoOP& v = c_.Visao;
    // Becomes true only when the question was asked and confirmed. A run that fills in the form
    // without asking answers false too, so the result does not tell whether the values were
    // written.
    bool resultado = false;
    // The question appears when the group is already on item 8 and the kind is already A. In the
    // other cases, or with SemPergunta, the values below are written straight away.
    if (!SemPergunta && v.Indice(u"rdgNFAjusteIcmsStEst"_s) == kCreditamentoIcmsOp && tipoNaTela(v) == u"A"_s) {
        const QString pergunta =
            u"Você está emitindo uma nota com a opção \"Creditamento de ICMS OP\" marcada. \r"
            u"Para esse tipo de nota as seguintes opções devem ser atendidas: \r\r"
            u"Dados Adicionais:\r"
            u"- Tipo de operação: \"A - Ent. Via Doc. Próprio\" \r"
            u"- Descrição: \"Restituição de ICMS OP\" \r"
            u"- CFOP: \"1949\"\r\r"
            u"As demais abas devem estar sem preenchimento."_s;
        // Leaves before the first write, so declining changes nothing on the form.
        if (!TMessageUtil::Confirmar(pergunta))
            return false;
        resultado = true;
    }

    // Uses the shorter list of boxes outside the groups: boxes such as ICMS, IPI and BaseICM keep
    // their state, whereas FOpcoesComplementos would uncheck them.
    caixasDesmarcadas(v, kCaixasSoltasComplementos, true);
    v.DefinirTexto(u"Descricao"_s, u"Restituição de ICMS OP"_s);
    v.DefinirTexto(u"NOP"_s, u"1949"_s);
    radiosNoItem(v, kConsignacoes, kNao, true);
    v.DefinirIndice(u"RgAbFinDevNF"_s, kFinanceiroDesconsidera);
    radiosNoItem(v, kIntegracoes, kNuncaIntegra, true);
    caixasDesmarcadas(v, {u"cbGeraPISCOFINS", u"chkPisCofinsIncideICMS"}, true);
    caixasDesmarcadas(v, kBasesPisCofins, true);
    v.DefinirTexto(u"edtFilial"_s, QString());
    v.DefinirTexto(u"edtConta"_s, QString());
    // Goes through definirItem so that a group already on item 8 is not set again, which would run
    // its click handler once more.
    definirItem(v, u"rdgNFAjusteIcmsStEst"_s, kCreditamentoIcmsOp);
    definirTipo(v, u'A');
    // Items 1 to 7 are locked while this option is configured; items 0 and 8 are not touched, so
    // the option can still be given up.
    for (int item = 1; item <= 7; ++item)
        v.Habilitar(u"rdgNFAjusteIcmsStEstItem"_s + QString::number(item), false);
    return resultado;
}

// ------------------------------------------- credit appropriation and use

bool TAjustesGuiadosTipoOperacao::FConfirmaDescricaoCredito(bool Apropriacao)
{
    // The description itself is not examined: Apropriacao only selects which examples are shown,
    // and the user judges whether the name fits. Keeping it answers true; otherwise the first tab
    // opens on the description and the answer is false.
    const QString exemplos =
        Apropriacao ? u"Para apropriação de crédito a descrição do tipo de operação deve ser conforme um dos exemplos "
                      u"abaixo:\r\r"
                      u"* APROPRIAÇÃO DE CRÉDITO INCENTIVO A CULTURA \r"
                      u"* APROPRIAÇÃO DE CRÉDITO INCENTIVO AO ESPORTE"_s
                    : u"Para utilização de crédito a descrição do tipo de operação deve ser conforme um dos exemplos "
                      u"abaixo:\r\r"
                      u"* UTILIZAÇÃO DE CRÉDITO PAGAMENTO DE CRÉDITO TRIBUTARIO\r"
                      u"* UTILIZAÇÃO DE CRÉDITO PAGAMENTO DE ICMS IMPORT ATIVO IMOB\r"
                      u"* UTILIZAÇÃO DE CRÉDITO TRANSFERIDO PAGAMENTO COTAS E AÇÕES\r"
                      u"* UTILIZAÇÃO DE CRÉDITO TRANSFERIDO AQUISIÇÃO ATIVO IMOB\r"
                      u"* UTILIZAÇÃO DE CRÉDITO TRANSFERIDO AQUISIÇÃO MERCADORIA\r"_s;
    if (TMessageUtil::Confirmar(
            exemplos + u"\r\rDeseja manter o nome do tipo de operação que está sendo informado?"_s))
        return true;
    c_.Visao.MostrarAba(kAbaDadosIniciais);
    c_.Visao.Focar(u"Descricao"_s);
    return false;
}

// ------------------------------------------------- clear-or-test routines

bool TAjustesGuiadosTipoOperacao::FOpcoesComplementos(bool Limpar, bool AceitaNotaEspecifica)
{
    // AceitaNotaEspecifica matters only to the test, where true allows a specific note to stay
    // selected. A reset puts the list back to "(Nenhum)" in both cases.
    IVisaoCadTipoOP& v = c_.Visao;
    if (Limpar) {
        v.DefinirTexto(u"cmbNotasEspecificas"_s, kSemNota);
        caixasDesmarcadas(v, kCaixasComplementos, true);
        // The test requires it too: left checked (hidden once "Devolução de
        // Compras" is off) the type could never pass as configured.
        v.DefinirTexto(u"chkTruncaVlrDevCompra"_s, u"N"_s);
        radiosNoItem(v, kConsignacoes, kNao, true);
        v.DefinirIndice(u"RgAbFinDevNF"_s, kFinanceiroDesconsidera);
        return true;
    }
    return (AceitaNotaEspecifica || v.Texto(u"cmbNotasEspecificas"_s) == kSemNota)
           && caixasDesmarcadas(v, kCaixasComplementos, false) && !marcado(v, u"chkTruncaVlrDevCompra"_s)
           && radiosNoItem(v, kConsignacoes, kNao, false) && v.Indice(u"RgAbFinDevNF"_s) != kFinanceiroAbate;
}

bool TAjustesGuiadosTipoOperacao::FOpcoesIntegracao(bool Limpar)
{
    IVisaoCadTipoOP& v = c_.Visao;
    if (Limpar) {
        radiosNoItem(v, kIntegracoes, kNuncaIntegra, true);
        v.DefinirIndice(u"EmiteCheque"_s, kNao);
        for (const char16_t* c : {u"CodBanco", u"CodAgen", u"Conta", u"CodFinanceiraAdmCart"})
            v.DefinirTexto(nome(c), QString());
        caixasDesmarcadas(v, {u"ckAdmCart", u"ckFinanceira"}, true);
        return true;
    }
    // Only the radio groups decide the test. The bank and card fields that a reset empties are not
    // looked at, so a leftover account code does not make the type count as integrated.
    return radiosNoItem(v, kIntegracoes, kNuncaIntegra, false) && v.Indice(u"EmiteCheque"_s) == kNao;
}

bool TAjustesGuiadosTipoOperacao::FOpcoesPisCofins(bool Limpar)
{
    IVisaoCadTipoOP& v = c_.Visao;
    // The same two calls serve reset and test, since Limpar is passed on. chkPisCofinsIncideICMS
    // is left out in both modes; only FConfiguraCreditamentoIcmsOP unchecks it.
    const bool geraDesmarcado = caixasDesmarcadas(v, {u"cbGeraPISCOFINS"}, Limpar);
    const bool basesDesmarcadas = caixasDesmarcadas(v, kBasesPisCofins, Limpar);
    return geraDesmarcado && basesDesmarcadas;
}

bool TAjustesGuiadosTipoOperacao::FOpcoesDadosIniciais(bool Limpar)
{
    IVisaoCadTipoOP& v = c_.Visao;
    constexpr const char16_t* kGeracoes[] = {u"GeraRec", u"GeraCtb", u"GeraPagar"};
    if (Limpar) {
        radiosNoItem(v, kGeracoes, kNao, true);
        v.DefinirIndice(u"ImprimeNf"_s, kImprimeOpcional);
        caixasDesmarcadas(v, kCaixasDadosIniciais, true);
        return true;
    }
    // Mirrors the reset value for value, so a form that has just been reset passes this test. A
    // control added to one branch has to be added to the other, or a configured type would be
    // asked about again.
    return radiosNoItem(v, kGeracoes, kNao, false) && v.Indice(u"ImprimeNf"_s) == kImprimeOpcional
           && caixasDesmarcadas(v, kCaixasDadosIniciais, false);
}

bool TAjustesGuiadosTipoOperacao::FOpcoesSped(bool Limpar)
{
    IVisaoCadTipoOP& v = c_.Visao;
    constexpr const char16_t* kContas[] = {u"ContaContabil", u"ContaRevenda", u"ContaServico"};
    if (Limpar) {
        for (const char16_t* c : kContas)
            v.DefinirTexto(nome(c), QString());
        v.DefinirIndice(u"cmbRegE316"_s, 0);
        return true;
    }
    for (const char16_t* c : kContas)
        if (!v.Texto(nome(c)).trimmed().isEmpty())
            return false;
    // No selection (-1) counts like item 0, and accounts holding only spaces count as blank above.
    return v.Indice(u"cmbRegE316"_s) <= 0;
}

// For the Minas Gerais assistant: its own group is in use and is left out, while
// rdgNFAjusteIcmsStEst has to be on 0.
bool TAjustesGuiadosTipoOperacao::FOpcoesNFe(bool Limpar)
{
    return opcoesNFe(Limpar, u"rdgNFAjusteIcmsStEst"_s, true);
}

// The counterpart for ICMS ST restitution, where rdgNFAjusteIcmsStEst is on 7 and would fail
// FOpcoesNFe. A checked chkClienteEmpresaNFe is tolerated by this test.
bool TAjustesGuiadosTipoOperacao::FOpcoesNFeRestituicao(bool Limpar)
{
    return opcoesNFe(Limpar, u"rdNfeApuracaoICMSST"_s, false);
}

bool TAjustesGuiadosTipoOperacao::opcoesNFe(bool Limpar, const QString& Ajuste, bool TestaClienteEmpresa)
{
    IVisaoCadTipoOP& v = c_.Visao;
    // Ajuste is the adjustment group that must be on 0. The one that is not passed is neither
    // reset nor tested, which lets an assistant keep its own selection.
    const QString grupos[] = {u"rdNfeComp"_s, u"rdgExportacao"_s, Ajuste, u"rdgFaturamentoEntregaFutura"_s};
    bool limpo = true;
    for (const QString& g : grupos) {
        if (Limpar)
            v.DefinirIndice(g, 0);
        else if (v.Indice(g) != 0)
            limpo = false;
    }
    // TestaClienteEmpresa relaxes only the test: a reset unchecks chkClienteEmpresaNFe together
    // with the other boxes.
    for (const char16_t* c : kCaixasNFe) {
        if (Limpar)
            v.DefinirTexto(nome(c), u"N"_s);
        else if (marcado(v, nome(c)) && (TestaClienteEmpresa || nome(c) != u"chkClienteEmpresaNFe"_s))
            limpo = false;
    }
    return limpo;
}
