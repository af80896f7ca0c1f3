/*
 * Applies the rules that tie the operation-type screen's controls together, reading and writing
 * each control by name through the context's view, so the screen itself is the state being
 * checked. Most handlers read the kind through tipo(), then open, close, mark or refuse options
 * that the kind or another option rules out. Routines that validate return false after warning the
 * user, and several also put the focus back on the field at fault. Two things are remembered
 * between calls: the cash accounts loaded by PCarregaContasCaixa, which must run before the
 * account lookup and its check can find anything, and the flag that limits the DAV check to one
 * run per row. Parameters, CFOPs, partners and accounts are read on the context's connection.
 */
#include "registers/operations/opcoes_nfe_tipo_operacao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_texto.h"
#include "model/impostos/codigos/cfop/cfop_dao.h"
#include "model/impostos/parceiros/parceiro_tributario_dao.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"
#include "rotinas/conexao/parametros_da_conexao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The position of a character is the item index of the TpOperacao list, so index 0 is kind "1",
// index 9 is "A" and index 13 is "E". Reordering either side changes the kind that every rule
// below sees.
const QString kOpcoesNfeTipos = u"123456789ABCDE"_s;

// A CFOP edit ("9999/9999") holds no code.
bool opcoesNfeCfopVazio(const QString& Texto)
{
    // The slash of the mask is removed first, since an untouched edit still contains it and would
    // otherwise not count as empty.
    return QString(Texto).remove(u'/').trimmed().isEmpty();
}

// The character at a position (from 0), blank past the end.
QChar opcoesNfeCaractere(const QString& Texto, int Posicao)
{
    return Posicao < Texto.size() ? Texto.at(Posicao) : QChar(u' ');
}

// The seven digits of the cash-account edit, without the mask's dots.
QString opcoesNfeContaCaixa(const QString& Texto)
{
    return QString(Texto).remove(u'.').trimmed();
}

}  // namespace

TOpcoesNfeTipoOperacao::TOpcoesNfeTipoOperacao(TContextoCadTipoOP& Contexto, IRotinasOpcoesNfeTipoOperacao& Rotinas)
    : c_(Contexto), rotinas_(Rotinas)
{
}

QString TOpcoesNfeTipoOperacao::tipo() const
{
    // With nothing selected, or an index beyond the known kinds, the result is an empty string.
    // Callers that test with contains() must rule that out first.
    const int i = c_.Visao.Indice(u"TpOperacao"_s);
    return i >= 0 && i < kOpcoesNfeTipos.size() ? kOpcoesNfeTipos.mid(i, 1) : QString();
}

bool TOpcoesNfeTipoOperacao::marcado(const QString& Controle) const
{
    // Exactly "S" counts as marked; "N", an empty text or anything else counts as unmarked.
    return c_.Visao.Texto(Controle) == u"S"_s;
}

void TOpcoesNfeTipoOperacao::marcar(const QString& Controle, bool Sim)
{
    c_.Visao.DefinirTexto(Controle, Sim ? u"S"_s : u"N"_s);
}

// ------------------------------------------------------------------ NF-e tab

void TOpcoesNfeTipoOperacao::PHabilitaOpcoesNFe(bool Habilita)
{
    IVisaoCadTipoOP& v = c_.Visao;
    const QString t = tipo();
    // These three follow Habilita for every kind; the options after them are touched only for
    // their own kinds and otherwise keep the state they had.
    v.Habilitar(u"rdNfeComp"_s, Habilita);
    v.Habilitar(u"rdgExportacao"_s, Habilita);
    v.Habilitar(u"chkInformarDeducaoBaseISS"_s, Habilita);
    if (t == u"B"_s)
        v.Habilitar(u"ckbDevSimbolica"_s, Habilita);
    if (t == u"A"_s)
        v.Habilitar(u"chkDevVariosPedidos"_s, Habilita);
    // The isEmpty test is needed because contains() returns true for an empty string, so a screen
    // with no kind chosen would pass as B, C or D.
    if (!t.isEmpty() && u"BCD"_s.contains(t))
        v.Habilitar(u"rdgNFAjusteIcmsStEst"_s, Habilita);
    if (!t.isEmpty() && u"CD"_s.contains(t))
        v.Habilitar(u"rdNfeApuracaoICMSST"_s, Habilita);
    // This must come after the lines above, because it reads the enabled states they have just
    // set. For kind C with item 2 of rdgNFAjusteIcmsStEst, that option has just been opened, so
    // the client/company box opens too.
    const int mg = v.Indice(u"rdNfeApuracaoICMSST"_s);
    if (Habilita
        && ((v.Habilitado(u"rdgNFAjusteIcmsStEst"_s) && v.Indice(u"rdgNFAjusteIcmsStEst"_s) == 2)
            || (v.Habilitado(u"rdNfeApuracaoICMSST"_s) && (mg == 1 || mg == 2))))
        v.Habilitar(u"chkClienteEmpresaNFe"_s, true);
    // Where the type may not generate this ST, the group is left untouched here, even when opening
    // everything else; ICMSClick is what closes it.
    if (FPermiteIcmsStNaoContribuinte()) {
        v.Habilitar(u"grpIcmsStNaoContribuinte"_s, Habilita);
        v.Habilitar(u"chkGerarIcmsStNaoContribuinte"_s, Habilita);
    }
}

void TOpcoesNfeTipoOperacao::RdgExportacaoClick()
{
    // Item 0 and no selection (-1) both mean that this is not an export note, so the other options
    // reopen.
    if (c_.Visao.Indice(u"rdgExportacao"_s) <= 0) {
        PHabilitaOpcoesNFe(true);
    } else {
        PHabilitaOpcoesNFe(false);
        // PHabilitaOpcoesNFe(false) closes the export option as well, so it is reopened
        // afterwards; in the opposite order the user could not undo the choice.
        c_.Visao.Habilitar(u"rdgExportacao"_s, true);
    }
}

// Every note option of the tab closed, as the alteration shows it before
// reopening the one in use. The MG decree option keeps its item: only
// looking at the tab must not change what the row stores.
void TOpcoesNfeTipoOperacao::travaTodasNFe()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const QString t = tipo();
    v.Habilitar(u"rdNfeComp"_s, false);
    v.Habilitar(u"rdgExportacao"_s, false);
    v.Habilitar(u"chkInformarDeducaoBaseISS"_s, false);
    if (t == u"B"_s)
        v.Habilitar(u"ckbDevSimbolica"_s, false);
    if (t == u"A"_s)
        v.Habilitar(u"chkDevVariosPedidos"_s, false);
    if (!t.isEmpty() && u"BCD"_s.contains(t))
        v.Habilitar(u"rdgNFAjusteIcmsStEst"_s, false);
    if (!t.isEmpty() && u"CD"_s.contains(t))
        v.Habilitar(u"rdNfeApuracaoICMSST"_s, false);
    const int mg = v.Indice(u"rdNfeApuracaoICMSST"_s);
    if (v.Habilitado(u"rdNfeApuracaoICMSST"_s) && (mg == 1 || mg == 2))
        v.Habilitar(u"chkClienteEmpresaNFe"_s, true);
}

void TOpcoesNfeTipoOperacao::TabNFeShow()
{
    if (!c_.Estado.Alteracao())
        return;
    IVisaoCadTipoOP& v = c_.Visao;
    const QString t = tipo();
    // The options are tried in a fixed order and the first one in use wins: complement, export,
    // ICMS-ST adjustment, then the check boxes. In each case everything is closed before the one
    // in use is reopened, so the order of the two calls matters.
    if (v.Indice(u"rdNfeComp"_s) > 0) {
        travaTodasNFe();
        v.Habilitar(u"rdNfeComp"_s, true);
    } else if (v.Indice(u"rdgExportacao"_s) > 0) {
        travaTodasNFe();
        v.Habilitar(u"rdgExportacao"_s, true);
    } else if (v.Indice(u"rdgNFAjusteIcmsStEst"_s) <= 0) {
        // With no group in use and no box marked there is nothing to protect, so the tab keeps the
        // enabled states it had.
        if (!marcado(u"ckbDevSimbolica"_s) && !marcado(u"chkDevVariosPedidos"_s)
            && !marcado(u"chkInformarDeducaoBaseISS"_s))
            return;
        travaTodasNFe();
        // The two return boxes reopen by kind, not by which box is marked, so a mark on one of
        // them also leaves the ISS deduction box open.
        if (t == u"B"_s)
            v.Habilitar(u"ckbDevSimbolica"_s, true);
        if (t == u"A"_s)
            v.Habilitar(u"chkDevVariosPedidos"_s, true);
        v.Habilitar(u"chkInformarDeducaoBaseISS"_s, true);
    } else {
        travaTodasNFe();
        v.Habilitar(u"rdgNFAjusteIcmsStEst"_s, true);
        // Item 2 of the adjustment goes together with the client/company box, the same pairing
        // PHabilitaOpcoesNFe applies.
        if (v.Indice(u"rdgNFAjusteIcmsStEst"_s) == 2)
            v.Habilitar(u"chkClienteEmpresaNFe"_s, true);
    }
}

void TOpcoesNfeTipoOperacao::PHabilitaIcmsDesonerado(bool Habilita)
{
    c_.Visao.Habilitar(u"chkIcmsDeson"_s, Habilita);
    const QString t = tipo();
    // An empty kind is treated like one outside the list, so the mark is cleared while nothing is
    // chosen.
    if (t.isEmpty() || !u"234AB"_s.contains(t))
        marcar(u"chkIcmsDeson"_s, false);
}

void TOpcoesNfeTipoOperacao::RdgFaturamentoEntregaFuturaClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    // A change of the option while another tab is showing must not display the long notices or
    // overwrite the stock, ICMS and receivable choices.
    if (v.AbaAtual() != u"TabNFe"_s)
        return;
    switch (v.Indice(u"rdgFaturamentoEntregaFutura"_s)) {
    case 1:
        TMessageUtil::MostrarAlerta(
            u"Ao emitir uma nota com este tipo de operação, será gerado o financeiro, mas não haverá baixa de estoque, "
            u"sendo necessário efetuar as movimentações de estoque. \r\rAtenção: Na aba \"Dados Iniciais\", deverão "
            u"ser configurados os CFOPs indicados para as operações de \"Venda com Simples Faturamento\". Na aba "
            u"\"Complementos\" a opção de \"ICMS\" deve estar desmarcada, pois o mesmo só poderá ser destacado na NF-e "
            u"de Simples Remessa (Entrega)."_s);
        // These are the values FValidaEntregaFutura demands for item 1: no stock movement, no
        // ICMS, and GeraRec at 0, which is "Sim".
        marcar(u"AtualEst"_s, false);
        marcar(u"ICMS"_s, false);
        v.DefinirIndice(u"GeraRec"_s, 0);
        break;
    case 2:
        TMessageUtil::MostrarAlerta(
            u"Ao emitir uma nota com este tipo de operação, será necessário informar a nota emitida anteriormente e "
            u"que gerou o financeiro, para efetuar o vinculo entre as duas e assim permitir a atualização do estoque. "
            u"\r\rAtenção: Na aba \"Dados Iniciais\", deverão ser configurados os CFOPs indicados para as operações de "
            u"\"Simples Remessa\". Na aba \"Complementos\" a opção de \"ICMS\" deve estar marcada."_s);
        // The mirror image of item 1: the delivery moves the stock and carries the ICMS, while
        // GeraRec goes to 1, "Não", because the earlier invoice already generated the receivable.
        marcar(u"AtualEst"_s, true);
        marcar(u"ICMS"_s, true);
        v.DefinirIndice(u"GeraRec"_s, 1);
        break;
    default:
        v.Habilitar(u"NfVenda"_s, true);
        break;
    }
    // The result is not needed here; the call is made for its effects, which are to lock NfVenda
    // when the combination is valid or to warn when, for example, the kind is neither "2" nor "3".
    FValidaEntregaFutura();
}

bool TOpcoesNfeTipoOperacao::FValidaEntregaFutura()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const int opcao = v.Indice(u"rdgFaturamentoEntregaFutura"_s);
    // Outside items 1 and 2 there is no future delivery to check, so NfVenda is released from any
    // lock an earlier choice left on it.
    if (opcao != 1 && opcao != 2) {
        v.Habilitar(u"NfVenda"_s, true);
        return true;
    }
    const QString t = tipo();
    const bool vendaOuRevenda = t == u"2"_s || t == u"3"_s;
    const bool estoque = marcado(u"AtualEst"_s);
    const bool icms = marcado(u"ICMS"_s);
    // Only index 0 means yes; an unselected GeraRec (-1) counts as not generating receivables.
    const bool geraReceber = v.Indice(u"GeraRec"_s) == 0;
    QString recusa;
    // One mismatch is enough to refuse. With item 1 and kind "2", stock unmarked and GeraRec at 0,
    // a marked ICMS alone still triggers the warning.
    if (opcao == 1 && (!vendaOuRevenda || estoque || icms || !geraReceber))
        recusa = u"Foi identificado que o tipo de operação está configurado para \"Simples Faturamento (Venda)\", para "
                 u"isso será necessário definir na aba \"Dados Iniciais\" a operação como \"Venda\" ou \"Revenda\" e a "
                 u"opção \"Gera Receber\" como \"Sim\", na aba \"Complementos\" as opções \"Atualiza estoque\" e "
                 u"\"ICMS\" devem estar desmarcadas."_s;
    if (opcao == 2 && (!vendaOuRevenda || !estoque || !icms || geraReceber))
        recusa = u"Foi identificado que o tipo de operação está configurado para \"Simples Remessa (Entrega)\", para "
                 u"isso será necessário definir na aba \"Dados Iniciais\" a operação como \"Venda\" ou \"Revenda\" e a "
                 u"opção \"Gera Receber\" como \"Não\", na aba \"Complementos\" a opção \"Atualiza estoque\" e "
                 u"\"ICMS\" devem estar marcadas."_s;
    if (!recusa.isEmpty()) {
        TMessageUtil::MostrarAlerta(recusa);
        // The page takes the focus before the control that sits on it. A refusal leaves NfVenda as
        // it was.
        v.Focar(u"TabNFe"_s);
        v.Focar(u"rdgFaturamentoEntregaFutura"_s);
        return false;
    }
    // A valid future-delivery type, whichever of the two items it is, has NfVenda unmarked and
    // locked; choosing another item opens it again but does not restore the mark.
    marcar(u"NfVenda"_s, false);
    v.Habilitar(u"NfVenda"_s, false);
    return true;
}

// A second CFOP field that starts with a digit other than 5 leaves the
// option closed: ST on internal sales only.
bool TOpcoesNfeTipoOperacao::FPermiteIcmsStNaoContribuinte()
{
    const QString t = tipo();
    // Only kinds 2, 3 and 4 with ICMS marked qualify. The emptiness test comes first because
    // contains() would accept an empty kind.
    if (t.isEmpty() || !u"234"_s.contains(t) || !marcado(u"ICMS"_s))
        return false;
    const QString nop = c_.Visao.Texto(u"NOP"_s);
    if (nop.size() < 4 || nop.at(0) != u'5')
        return false;
    // Position 5 is the first digit of the second CFOP, after four digits and the slash.
    // "5102/5405" passes, "5102/6102" is refused, and a blank or absent second code passes.
    const QChar segundo = opcoesNfeCaractere(nop, 5);
    if (segundo != u' ' && segundo != u'5')
        return false;
    const QString nop2 = c_.Visao.Texto(u"NOP2"_s);
    // NOP2 is optional: a text under four characters or one starting with a blank does not block
    // the option, but a filled one must also start with 5.
    if (nop2.size() >= 4 && nop2.at(0) != u' ' && nop2.at(0) != u'5')
        return false;
    // The parameter of the logged branch is looked up last, once the screen has met all the other
    // conditions; any value other than 1 refuses.
    return ParametrosDaConexao(c_.Conexao)
               ->RetornaParaDivEmp(ValoresLogin().FilialLogada, u"GERARICMSSTNAOCONTRIBUINTE"_s)
               ->GetCampoInteger()
           == 1;
}

void TOpcoesNfeTipoOperacao::ICMSClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    if (FPermiteIcmsStNaoContribuinte()) {
        v.Habilitar(u"grpIcmsStNaoContribuinte"_s, true);
        v.Habilitar(u"chkGerarIcmsStNaoContribuinte"_s, true);
    } else {
        // The mark is removed as well as the control being closed, so that a type which no longer
        // qualifies does not keep a marked option the user cannot reach.
        marcar(u"chkGerarIcmsStNaoContribuinte"_s, false);
        v.Habilitar(u"grpIcmsStNaoContribuinte"_s, false);
        v.Habilitar(u"chkGerarIcmsStNaoContribuinte"_s, false);
    }
    // The click itself is undone when the CFOP forbids ICMS. The focus then goes to the ICMS tab,
    // and to the box only if it can be reached.
    if (!FValidaIcmsCfop5929()) {
        marcar(u"ICMS"_s, false);
        v.Focar(u"TabIcmsStIpi"_s);
        if (v.Habilitado(u"ICMS"_s) && v.Visivel(u"ICMS"_s))
            v.Focar(u"ICMS"_s);
    }
}

bool TOpcoesNfeTipoOperacao::FValidaIcmsCfop5929()
{
    const QString nop = c_.Visao.Texto(u"NOP"_s);
    const QString nop2 = c_.Visao.Texto(u"NOP2"_s);
    // Both CFOP fields are searched because each may hold two codes, so the conflict is found in
    // "5102/5929" as well as in a lone "5929/".
    const bool cfop5929 = FContemTexto(u"5929"_s, nop) || FContemTexto(u"6929"_s, nop)
                          || FContemTexto(u"5929"_s, nop2) || FContemTexto(u"6929"_s, nop2);
    // The CFOPs alone are no problem; the warning needs ICMS marked at the same time.
    if (cfop5929 && marcado(u"ICMS"_s)) {
        TMessageUtil::MostrarAlerta(
            u"Atenção! \rPara a utilização dos \"CFOPs\" 5929 ou 6929, a opção ICMS deve ficar desmarcada."_s);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- PIS/COFINS

void TOpcoesNfeTipoOperacao::PHabilitaNaoAbateIcmsPisCofins(bool Habilita)
{
    const QString t = tipo();
    if (!t.isEmpty() && u"349ABC"_s.contains(t)) {
        // Only for these kinds is the choice the user's. For the others, and with no kind chosen,
        // the option is forced to marked and closed whatever Habilita says.
        c_.Visao.Habilitar(u"chkPisCofinsIncideICMS"_s, Habilita);
    } else {
        marcar(u"chkPisCofinsIncideICMS"_s, true);
        c_.Visao.Habilitar(u"chkPisCofinsIncideICMS"_s, false);
    }
}

void TOpcoesNfeTipoOperacao::ChkPisCofinsIncideICMSClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    // The notice is meant for a user unmarking the box by hand, so it needs insert or alter mode,
    // an open control and the PIS/COFINS tab in front; marks changed by code elsewhere pass
    // silently.
    if (!(c_.Estado.Inclusao() || c_.Estado.Alteracao()) || marcado(u"chkPisCofinsIncideICMS"_s)
        || !v.Habilitado(u"chkPisCofinsIncideICMS"_s) || v.AbaAtual() != u"TabPisCofins"_s)
        return;
    TMessageUtil::MostrarInformacao(
        u"Ao desmarcar o parâmetro ''Não abate ICMS da Base de Cálculo'' do PIS/COFINS, caso sua filial possua um "
        u"processo referenciado, utilize o Cadastro de Filiais para informar este processo para a correta geração das "
        u"notas fiscais e dos registros C111, 1010 ou 1020 do SPED Contribuições."_s,
        nullptr, u"Informação"_s);
}

// ---------------------------------------------------------------- SPED E316

void TOpcoesNfeTipoOperacao::PHabilitaRegistroE316(bool Habilita)
{
    c_.Visao.Habilitar(u"cmbRegE316"_s, Habilita);
}

int TOpcoesNfeTipoOperacao::FIndiceRegistroE316(const QString& Codigo)
{
    // Only the first three characters matter, so a code followed by its description is accepted:
    // "090 - text" becomes "090", then 90, and yields item 4.
    const QString codigo = Codigo.left(3).trimmed();
    if (codigo.isEmpty())
        return 0;
    bool numero = false;
    switch (codigo.toInt(&numero)) {
    case 0:
        // toInt also returns 0 for text that is not a number, so the flag separates a real "000",
        // item 1, from something like "abc", which falls to item 0 along with unknown codes.
        return numero ? 1 : 0;
    case 3:
        return 2;
    case 6:
        return 3;
    case 90:
        return 4;
    default:
        return 0;
    }
}

// ----------------------------------------------- Dados Iniciais, Complementos

void TOpcoesNfeTipoOperacao::GeraRecClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    if (!(c_.Estado.Inclusao() || c_.Estado.Alteracao()))
        return;
    // A lambda, so that the state is read again at each use: once the first rule has moved GeraRec
    // to 1, the second no longer applies and the user gets one message instead of two.
    const auto geraReceber = [&] { return v.Habilitado(u"GeraRec"_s) && v.Indice(u"GeraRec"_s) == 0; };
    if (marcado(u"DevVenda"_s) && geraReceber()) {
        TMessageUtil::MostrarInformacao(u"Para devolução de vendas o tipo de operação não gera receber."_s);
        v.DefinirIndice(u"GeraRec"_s, 1);
    }
    // The reimbursement rule waits until the code and CFOP are filled in, and concerns only kind C
    // with item 6 of the adjustment option.
    if (!v.Texto(u"CodOper"_s).trimmed().isEmpty() && !opcoesNfeCfopVazio(v.Texto(u"NOP"_s)) && tipo() == u"C"_s
        && v.Indice(u"rdgNFAjusteIcmsStEst"_s) == 6 && geraReceber()) {
        TMessageUtil::MostrarAlerta(u"Não é permitido gerar contas a receber para nota de ressarcimento de ICMS-ST."_s);
        v.DefinirIndice(u"GeraRec"_s, 1);
    }
}

void TOpcoesNfeTipoOperacao::ChkContraNotaProdutorRuralClick()
{
    const bool contraNota = marcado(u"chkContraNotaProdutorRural"_s);
    // The two return options are only closed or opened here; their marks are not changed.
    c_.Visao.Habilitar(u"DevCmp"_s, !contraNota);
    c_.Visao.Habilitar(u"DevVenda"_s, !contraNota);
}

void TOpcoesNfeTipoOperacao::DescricaoExit()
{
    // Leaving by mouse or other keys is not checked, and neither is leaving while the screen's own
    // field checks say to skip it.
    if (!c_.Estado.SaiuComEnter() || !rotinas_.FValidaSaidaCampo())
        return;
    if (!c_.Visao.Texto(u"Descricao"_s).trimmed().isEmpty())
        return;
    TMessageUtil::MostrarAlerta(u"Descrição não pode ficar em branco!"_s);
    c_.Visao.Focar(u"TabDadInic"_s);
    c_.Visao.Focar(u"Descricao"_s);
    // The recorded key is cleared after the focus returns, so that the Enter already handled does
    // not remain as the last key.
    c_.Estado.UltimaTecla = 0;
}

void TOpcoesNfeTipoOperacao::RgAbFinDevNFClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const int opcao = v.Indice(u"RgAbFinDevNF"_s);
    // Deducting other expenses makes sense only with item 0. Any other item, or none, removes the
    // mark; with item 0 but the group closed, the box is closed and its mark stays.
    if (opcao != 0)
        marcar(u"CbAbateOutrasDespesasDevCompra"_s, false);
    v.Habilitar(u"CbAbateOutrasDespesasDevCompra"_s, v.Habilitado(u"RgAbFinDevNF"_s) && opcao == 0);
}

void TOpcoesNfeTipoOperacao::PConfirmaCreditoDevolucaoVenda()
{
    // Asked only when a sales return of kind A would be saved without the payment-form option that
    // generates the credit. Declining changes nothing, and since no result is returned the answer
    // cannot stop the save.
    if (tipo() != u"A"_s || !marcado(u"DevVenda"_s) || marcado(u"chUsaFormaDePagamento"_s))
        return;
    if (TMessageUtil::Confirmar(
            u"Atenção\rO tipo de operação está configurado para devolução de venda, porém só irá gerar crédito se a "
            u"opção \"Usa forma de pagamento na emissão da Nota Fiscal\" estiver marcada. \rDeseja gerar crédito?"_s))
        marcar(u"chUsaFormaDePagamento"_s, true);
}

void TOpcoesNfeTipoOperacao::PConfirmaFinanceiroDevolucaoCompra()
{
    // Item 2 is the one that raises the question for a purchase return of kind B. Accepting
    // selects item 0; declining keeps item 2.
    if (tipo() != u"B"_s || !marcado(u"DevCmp"_s) || c_.Visao.Indice(u"RgAbFinDevNF"_s) != 2)
        return;
    if (TMessageUtil::Confirmar(
            u"Atenção\rO tipo de operação está configurado para devolução de compra, porém só irá gerar financeiro se "
            u"na opção \"Financeiro nas devoluções de compra\" estiver marcada a opção \"Abater contas a pagar\" ou "
            u"\"Gerar crédito\".\rDeseja gerar financeiro?"_s))
        c_.Visao.DefinirIndice(u"RgAbFinDevNF"_s, 0);
}

// An empty code is never the DAV's type, even where the DAV parameters name
// none.
bool TOpcoesNfeTipoOperacao::FOperacaoDoDAV()
{
    const QString codigo = c_.Visao.Texto(u"CodOper"_s).trimmed();
    if (codigo.isEmpty())
        return false;
    const QString filial = ValoresLogin().FilialLogada;
    const auto parametros = ParametrosDaConexao(c_.Conexao);
    const auto dav = parametros->RetornaParamdav(filial);
    // The code may match either the DAV type or the pre-sale type, compared without surrounding
    // blanks. Missing DAV parameters mean no match.
    if (!dav || (codigo != dav->GetTpodav().trimmed() && codigo != dav->GetTpoprevenda().trimmed()))
        return false;
    // A match alone is not enough: the branch must also have the DAV in use, which is any value
    // above 0.
    return parametros->RetornaParaDivEmp(filial, u"UTILIZADAV"_s)->GetCampoInteger() > 0;
}

void TOpcoesNfeTipoOperacao::PVerificaOperacaoDAV()
{
    if (davVerificado_)
        return;
    // Set before the test, so a row that is not the DAV's is also looked up only once.
    // PLiberaVerificacaoDAV must be called when the row is left, or the next one goes unchecked.
    davVerificado_ = true;
    if (!FOperacaoDoDAV())
        return;
    TMessageUtil::MostrarAlerta(u"Não será permitido alterar as opções \"Atualiza Estoque\" e \"Considerar em Vendas\" "
                                u"pois este tipo de operação está definido nas configurações do DAV/Pré-Venda."_s,
                                nullptr, u"Alerta"_s);
    c_.Visao.Habilitar(u"AtualEst"_s, false);
    c_.Visao.Habilitar(u"MapaVenda"_s, false);
}

bool TOpcoesNfeTipoOperacao::FValidaCfopCadastrado()
{
    IVisaoCadTipoOP& v = c_.Visao;
    QStringList campos{u"NOP"_s};
    // A hidden NOP2 is not checked, so whatever it holds cannot block the user on a field that is
    // out of sight.
    if (v.Visivel(u"NOP2"_s))
        campos << u"NOP2"_s;
    TCfopDao cfops(c_.Conexao);
    QStringList faltam;
    QString ultimoCampo;
    for (const QString& campo : campos) {
        const QString texto = v.Texto(campo);
        // Each field holds two codes, starting at 0 and 5: "5102/5405" gives "5102" and "5405".
        // Past the end of a shorter text mid() returns an empty string, which is skipped as not
        // filled in.
        for (const int inicio : {0, 5}) {
            const QString cfop = texto.mid(inicio, 4).trimmed();
            if (cfop.isEmpty() || cfops.RetornarCfop(cfop))
                continue;
            faltam << cfop;
            // All missing codes go into one warning, but the focus can go to one field only: the
            // last with a missing code, so NOP2 wins when both have one.
            ultimoCampo = campo;
        }
    }
    if (faltam.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(u"A Natureza de Operação (CFOP) \""_s + faltam.join(u", "_s)
                                + u"\" não está(ão) cadastrada(s),                  \rpor isso não pode ser utilizada. "
                                  u"Favor utilizar uma natureza de operação que já esteja cadastrada. \r"_s
                                + QString(99, u' ')
                                + u"\rCaso necessário, entre em : Cadastro -> Produtos -> Dados Tributários -> CFOP -> "
                                  u"CFOP ."_s);
    v.Focar(ultimoCampo);
    return false;
}

bool TOpcoesNfeTipoOperacao::FUtilizaParceiroTributario()
{
    const auto parceiro = TParceiroTributarioDao(c_.Conexao).RetornarPorEmpresa(ValoresLogin().FilialLogada);
    // All three must hold: a partner record for the branch, a code other than 0 and a filled
    // operation type.
    return parceiro && parceiro->GetCodigo_Parceiro_Tributario() != 0 && !parceiro->GetCodOper().trimmed().isEmpty();
}

// ------------------------------------------------------- default cash account

void TOpcoesNfeTipoOperacao::PCarregaContasCaixa()
{
    const auto paranf = ParametrosDaConexao(c_.Conexao)->RetornaParanf();
    // Accounts are limited to debit ones unless the parameter is "S"; missing parameters also give
    // the limited list.
    const bool somenteDebito = !(paranf && paranf->GetContasdebcredentprod() == u"S"_s);
    // The list is kept because its order is that of the lookup's items: an index in MostraContaCxa
    // is used directly as an index in contasCaixa_.
    contasCaixa_ = operacoes::TConsultasOperacoesNfe(c_.Conexao).ContasCaixa(somenteDebito);
    QStringList descricoes;
    for (const auto& conta : contasCaixa_)
        descricoes << conta.Descricao;
    c_.Visao.DefinirItens(u"MostraContaCxa"_s, descricoes);
    // The items were just replaced, so the selection is worked out again from the code in the
    // edit.
    ContaCxaChange();
}

void TOpcoesNfeTipoOperacao::ContaCxaChange()
{
    const QString codigo = opcoesNfeContaCaixa(c_.Visao.Texto(u"ContaCxa"_s));
    // -1 stays for an empty or unknown code and clears the lookup, so it never shows a description
    // that does not belong to the code typed.
    int indice = -1;
    for (int i = 0; i < contasCaixa_.size() && !codigo.isEmpty(); ++i)
        if (contasCaixa_[i].ContaCx == codigo) {
            indice = i;
            break;
        }
    c_.Visao.DefinirIndice(u"MostraContaCxa"_s, indice);
}

void TOpcoesNfeTipoOperacao::MostraContaCxaClick()
{
    const int i = c_.Visao.Indice(u"MostraContaCxa"_s);
    // The focus test tells a choice made by the user from the index ContaCxaChange sets while the
    // code is being typed; without it the edit could be rewritten under the user's hands.
    if (c_.Visao.Focado() == u"MostraContaCxa"_s && i >= 0 && i < contasCaixa_.size())
        c_.Visao.DefinirTexto(u"ContaCxa"_s, contasCaixa_[i].ContaCx);
}

void TOpcoesNfeTipoOperacao::ContaCxaExit()
{
    if (c_.Estado.SaiuComEnter())
        FValidaContaCaixa();
}

bool TOpcoesNfeTipoOperacao::FValidaContaCaixa()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const QString codigo = opcoesNfeContaCaixa(v.Texto(u"ContaCxa"_s));
    // An empty account is allowed, and a closed or hidden edit is not judged, since the user could
    // not correct it.
    if (!v.Habilitado(u"ContaCxa"_s) || !v.Visivel(u"ContaCxa"_s) || codigo.isEmpty())
        return true;
    // The code is compared with the accounts already loaded, not read again from the database, so
    // one left out by the debit filter is refused as well.
    for (const auto& conta : contasCaixa_)
        if (conta.ContaCx == codigo)
            return true;
    TMessageUtil::MostrarInformacao(u"Conta caixa não cadastrada ou inválida."_s);
    v.Focar(u"ContaCxa"_s);
    // The refused code is erased, so the user starts again from an empty field, which would itself
    // pass this check.
    v.DefinirTexto(u"ContaCxa"_s, QString());
    return false;
}

// ------------------------------------------------------------------- buttons

void TOpcoesNfeTipoOperacao::BtnInfoComissaoClick()
{
    TMessageUtil::MostrarInformacao(
        u"O parâmetro \"Considerar em Comissão\" foi desabilitado porque esse Tipo de Operação\restá vinculado às "
        u"configurações da rotina de \"Lançamento de Troca\"."_s);
}

void TOpcoesNfeTipoOperacao::BtnVideoTreiClick()
{
    rotinas_.AbrirVideoTreinamento(u"CADTPOP"_s);
}
