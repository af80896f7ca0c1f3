/*
 * Checks the CFOPs typed in an operation type and warns at the first one that fails. The two edits
 * are split into four positions: c[0] and c[1] come from NOP, c[2] and c[3] from NOP2. Leaving an
 * edit with Enter runs its checks in a fixed order, and a refusal warns, focuses an edit and
 * returns false, so later checks may rely on earlier ones having passed. The special notes' rules
 * are asked of the routines interface, which also keeps the freight-annulment flag that one step
 * sets and a later one reads. The class itself holds only references.
 */
#include "registers/operations/cfops_tipo_operacao.h"

#include "core/esquema/sondas_fiscais.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "registers/operations/cadastro_cfop_bo.h"
#include "registers/operations/conversoes_cfop_tipo_op.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// The kinds of "&Tipo de Operação" in item order.
const QString kCfopsCodigosTipo = u"123456789ABCDE"_s;
const QString kCfopsAbaInicial = u"TabDadInic"_s;
// This text and the two below are compared with the whole text of the combo cmbNotasEspecificas,
// so a change of accent or case on either side silently turns the note's rule off.
const QString kCfopsNotaDifal = u"Nota de Complemento de DIFAL"_s;
const QString kCfopsNotaFrete = u"Nota de anulação de frete"_s;
const QString kCfopsNotaCredito = u"Nota de crédito de ICMS"_s;

const QString kCfopsMensagemCupom =
    u"O tipo de operação para nota referenciando cupom fiscal ou nota fiscal de cupom eletrônico (NFCE) deve ter "
    u"apenas o CFOP 5929 ou 6929.\rDessa forma, não será permitido o uso desses dois CFOPs juntamente com outros. "
    u"\rPor favor, utilize o CFOP 5929 ou 6929 num tipo de operação em que esse seja o único CFOP a ser utilizado."_s;

const QStringList kCfopsCte = {u"1206"_s, u"2206"_s, u"3206"_s, u"5206"_s, u"5351"_s, u"5352"_s, u"5353"_s,
                               u"5354"_s, u"5355"_s, u"5356"_s, u"5357"_s, u"5359"_s, u"5360"_s, u"5601"_s,
                               u"5602"_s, u"5603"_s, u"5605"_s, u"5606"_s, u"5932"_s, u"5949"_s, u"6206"_s,
                               u"6351"_s, u"6352"_s, u"6353"_s, u"6354"_s, u"6355"_s, u"6356"_s, u"6357"_s,
                               u"6359"_s, u"6360"_s, u"6603"_s, u"6932"_s, u"6949"_s};

// These two lists are only suggestions printed in the warning. Whether a CFOP counts as a return
// is decided by sondasFiscais::FCFOPDevolucao, so editing them changes no check.
const QString kCfopsRetornosSaida =
    u"5201 / 5202 / 5208 / 5209 / 5210 / 5410 / 5411 / 5412 / 5413 / 5503 / 5553 / 5555 / 5556 / 5660\r5661 / "
    u"5662 / 5918 / 5919 / 6201 / 6202 / 6208 / 6209 / 6210 / 6410 / 6411 / 6412 / 6413 / 6503\r6553 / 6555 / "
    u"6556 / 6660 / 6661 / 6662 / 6918 / 6919 / 7201 / 7202 / 7210 / 7211 / 7553 / 7556"_s;
const QString kCfopsRetornosEntrada =
    u"1202 / 1203 / 1204 / 1208 / 1209 / 1411 / 1503 / 1504 / 1505 / 1506 / 1553 / 1660 / 1661 / 1662\r1918 / "
    u"1919 / 2201 / 2202 / 2203 / 2204 / 2208 / 2209 / 2410 / 2411 / 2503 / 2504 / 2505 / 2506\r2553 / 2660 / "
    u"2661 / 2662 / 2918 / 2919 / 3201 / 3202 / 3211 / 3503 / 3553"_s;

// The item index picks one character of the code string: 0 gives "1", 8 gives "9", 9 gives "A" and
// 13 gives "E". An index outside the string gives an empty kind, so the order of the window's
// items must match the string.
QString cfopsTipo(const IVisaoCadTipoOP& Visao)
{
    const int i = Visao.Indice(u"TpOperacao"_s);
    return i >= 0 && i < kCfopsCodigosTipo.size() ? kCfopsCodigosTipo.mid(i, 1) : QString();
}

// The length test matters because contains is true for an empty text: without it, an operation
// with no kind chosen would belong to every group.
bool cfopsTipoEm(const QString& Tipo, const QString& Tipos)
{
    return Tipo.size() == 1 && Tipos.contains(Tipo);
}

bool cfopsCupom(const QString& Cfop)
{
    return Cfop == u"5929"_s || Cfop == u"6929"_s;
}

bool cfopsMarcado(const IVisaoCadTipoOP& Visao, const QString& Controle)
{
    return Visao.Texto(Controle) == u"S"_s;
}

// The first-digit rule of one of the four CFOP positions for a kind: sales
// codes begin with 5, 6 or 7, entries with 1, 2 or 3; some kinds also take
// a leading 9 or 8; a blank code passes unless the rule says otherwise.
struct TRegraDigitoCfop {
    enum { Nenhuma, Venda, Entrada } Regra = Nenhuma;
    bool BrancoFalha = false;
    bool AceitaNove = false;
    bool AceitaOito = false;
};

// Posicao runs from 0 to 3. The kind "C" follows the sales rule in the first edit only, and kinds
// in neither group, or no kind at all, get no rule. For kind "1" at position 0 the result is a
// sales rule that refuses a blank and also takes a leading 9; at position 1 the blank passes.
TRegraDigitoCfop cfopsRegraDigito(int Posicao, const QString& Tipo)
{
    TRegraDigitoCfop r;
    const bool primeiroPar = Posicao < 2;
    if (cfopsTipoEm(Tipo, primeiroPar ? u"1234BC"_s : u"1234B"_s)) {
        r.Regra = TRegraDigitoCfop::Venda;
        // Only the first code of each edit is compulsory; the second one may stay blank.
        r.BrancoFalha = Posicao == 0 || Posicao == 2;
        r.AceitaNove = cfopsTipoEm(Tipo, primeiroPar ? u"14C"_s : u"14"_s);
    } else if (cfopsTipoEm(Tipo, u"9AD"_s)) {
        r.Regra = TRegraDigitoCfop::Entrada;
        r.AceitaOito = true;
        // An entry kind takes a leading 8 in all four positions, but a leading 9 only for kind "9"
        // in the first edit.
        r.AceitaNove = primeiroPar && Tipo == u"9"_s;
    }
    return r;
}

bool cfopsDigitoAceito(const TRegraDigitoCfop& Regra, const QString& Cfop)
{
    if (Regra.Regra == TRegraDigitoCfop::Nenhuma)
        return true;
    // The blank test has to come before the first character is read, since an empty text has none.
    if (CfopVazio(Cfop))
        return !Regra.BrancoFalha;
    const QChar d = Cfop.at(0);
    if (Regra.AceitaNove && d == u'9')
        return true;
    if (Regra.AceitaOito && d == u'8')
        return true;
    // A code that starts with a space but is not wholly blank fails here, as the space is in
    // neither set.
    return (Regra.Regra == TRegraDigitoCfop::Venda ? u"567"_s : u"123"_s).contains(d);
}

// Meant for a rule that has just refused a code, hence never Nenhuma, which would get the entry
// text. Posicao indexes the arrays directly and must be 0 to 3.
QString cfopsMensagemDigito(int Posicao, const TRegraDigitoCfop& Regra)
{
    static const char16_t* const venda[] = {
        u"Primeiro CFOP inválido! \rOperações de venda CFOP deve iniciar com 5,6 ou 7.",
        u"Segundo CFOP inválido! \rOperações de venda CFOP deve iniciar com 5,6 ou 7.",
        u"Terceiro CFOP inválido! \rOperações de venda CFOP deve iniciar com 5,6 ou 7.",
        u"Quarto CFOP inválido! \rOperações de venda CFOP deve iniciar com 5,6 ou 7.",
    };
    static const char16_t* const entrada[] = {
        u"Primeiro CFOP inválido! \rOperações de entrada CFOP deve iniciar com 1,2 ou 3.",
        u"Segundo CFOP inválido! \rOperações de entrada CFOP deve iniciar com 1,2 ou 3.",
        u"Terceiro CFOP inválido! \rOperações de entrada CFOP deve iniciar com 1,2 ou 3.",
        u"Quarto CFOP inválido! \rOperações de entrada CFOP deve iniciar com 1,2 ou 3.",
    };
    return QString::fromUtf16(Regra.Regra == TRegraDigitoCfop::Venda ? venda[Posicao] : entrada[Posicao]);
}

}  // namespace

bool CfopVazio(const QString& Cfop)
{
    return Cfop.trimmed().isEmpty();
}

// Works on a copy because remove changes the string in place. With the mask's slash gone, "    /
// " trims to nothing, while "5102/    " leaves "5102".
bool CampoCfopVazio(const QString& Texto)
{
    return QString(Texto).remove(u'/').trimmed().isEmpty();
}

// The three references are kept, not copied, so the context, the routines and the port must
// outlive this object.
TCfopsTipoOperacao::TCfopsTipoOperacao(TContextoCadTipoOP& Contexto, IRotinasCfopsTipoOperacao& Rotinas,
                                       IPortaCfopsTipoOperacao& Porta)
    : ctx_(Contexto), rotinas_(Rotinas), porta_(Porta)
{
}

QString TCfopsTipoOperacao::Tipo(const IVisaoCadTipoOP& Visao)
{
    return cfopsTipo(Visao);
}

bool TCfopsTipoOperacao::CfopCte(const QString& Cfop)
{
    return kCfopsCte.contains(Cfop);
}

// Always returns false, so that a check can warn and fail in one return statement. The tab is
// shown before the focus is set, so the edit's page is already in front.
bool TCfopsTipoOperacao::recusa(const QString& Mensagem, const QString& Foco, bool PrimeiraAba)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    if (PrimeiraAba)
        ctx_.Visao.MostrarAba(kCfopsAbaInicial);
    ctx_.Visao.Focar(Foco);
    return false;
}

// The edit to empty and the edit to focus are separate because a fault found in NOP2 may have to
// be put right in NOP.
bool TCfopsTipoOperacao::recusaLimpando(const QString& Mensagem, const QString& Edit, const QString& Foco,
                                        bool PrimeiraAba)
{
    ctx_.Visao.DefinirTexto(Edit, QString());
    return recusa(Mensagem, Foco, PrimeiraAba);
}

bool TCfopsTipoOperacao::cadastrado(const QString& Cfop) const
{
    return TCadastroCfopBO(ctx_.Conexao).Existe(Cfop);
}

// Applies only to kind "A" with the credit note chosen; anything else passes. All four positions
// are handed over, so a code in either edit counts whichever edit was left.
bool TCfopsTipoOperacao::regraNotaCredito()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    if (cfopsTipo(v) != u"A"_s || v.Texto(u"cmbNotasEspecificas"_s) != kCfopsNotaCredito)
        return true;
    const QStringList c = operacoes::ListaCfopsTipoOperacao(v.Texto(u"NOP"_s), v.Texto(u"NOP2"_s));
    return rotinas_.FValidaCfopCreditoIcms(c[0], c[1], c[2], c[3]);
}

// What the user's exit adds once the codes passed: a freight-annulment CFOP
// (or the note chosen) sets the note's flag and its locks, and then its CFOP
// rule must hold; the note is chosen for the user when missing.
bool TCfopsTipoOperacao::freteAnulacao()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    const QString nop = v.Texto(u"NOP"_s);
    const QString nop2 = v.Texto(u"NOP2"_s);
    const auto contem = [&](const QString& Cfop) { return nop.contains(Cfop) || nop2.contains(Cfop); };
    const bool notaFrete = v.Texto(u"cmbNotasEspecificas"_s) == kCfopsNotaFrete;
    // The setter is called with false too, so that removing the CFOP or choosing another note
    // lifts what an earlier pass had set.
    rotinas_.SetNotaAnulacaoFrete(contem(u"5206"_s) || contem(u"6206"_s) || notaFrete);
    if (!rotinas_.NotaAnulacaoFrete())
        return true;
    // The rule is tested before the note is chosen for the user, so a refused CFOP leaves the
    // combo as it was.
    if (!rotinas_.FValidaCfopAnulacaoFrete())
        return false;
    if (!notaFrete)
        v.DefinirIndice(u"cmbNotasEspecificas"_s, 1);
    return true;
}

bool TCfopsTipoOperacao::NOPExit2(bool OnOk)
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    const QString nop = u"NOP"_s;
    const QString tipo = cfopsTipo(v);
    if (!regraNotaCredito())
        return false;

    const QStringList c = operacoes::ListaCfopsTipoOperacao(v.Texto(nop), v.Texto(u"NOP2"_s));
    const QString& c1 = c[0];
    const QString& c2 = c[1];
    const auto cupomOuVazio = [](const QString& Cfop) { return CfopVazio(Cfop) || cfopsCupom(Cfop); };
    // A coupon code may stand beside a blank or another coupon code, but not beside an ordinary
    // one: "5929/    " passes here and "5929/5102" is refused and cleared.
    if ((cfopsCupom(c1) || cfopsCupom(c2)) && !(cupomOuVazio(c1) && cupomOuVazio(c2)))
        return recusaLimpando(kCfopsMensagemCupom, nop, nop, false);

    if (CampoCfopVazio(v.Texto(nop)))
        return recusa(u"O campo \"CFOP\" não pode ficar em branco."_s, nop, true);
    if (c1 == c2 && !CfopVazio(c1))
        return recusaLimpando(u"Você está utilizando a Natureza de Operação \""_s + c1
                                  + u"\" duas vezes. Favor informar este campo corretamente."_s,
                              nop, nop, true);
    for (const QString& cfop : {c1, c2})
        if (!CfopVazio(cfop) && !cadastrado(cfop))
            return recusaLimpando(u"A Natureza de Operação \""_s + cfop
                                      + u"\" não está cadastrada, por isso não pode ser utilizada. Favor utilizar "
                                        u"uma natureza de operação que já esteja cadastrada."_s,
                                  nop, nop, true);

    // With the DIFAL note the first position is exempt from the digit rule, but the second is
    // still tested. For kind "2" without that note, "1102/    " fails at position 0, since a sale
    // needs 5, 6 or 7, and the edit keeps its text for correction.
    for (int p = 0; p < 2; ++p) {
        if (p == 0 && v.Texto(u"cmbNotasEspecificas"_s) == kCfopsNotaDifal)
            continue;
        const TRegraDigitoCfop regra = cfopsRegraDigito(p, tipo);
        if (!cfopsDigitoAceito(regra, c[p]))
            return recusa(cfopsMensagemDigito(p, regra), nop, true);
    }

    // Kind "D" already limits the first digit through the entry rule; the rice option narrows the
    // first code to exactly 1949 and leaves the second alone.
    if (tipo == u"D"_s && cfopsMarcado(v, u"ANTECIPAICMSARROZ"_s) && c1 != u"1949"_s)
        return recusa(u"Para tipo de operação \"Antecipação do ICMS - Arroz\", \ro primeiro CFOP deverá ser "
                      u"obrigatóriamente 1949."_s,
                      nop);
    if (!rotinas_.FValidaCfopAjusteIcmsSt())
        return false;
    // When OK runs the checks, the short circuit skips the freight step, so the flag, its locks
    // and the chosen note stay as they are.
    return OnOk || freteAnulacao();
}

bool TCfopsTipoOperacao::NOP2Exit2(bool OnOk)
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    const QString nop2 = u"NOP2"_s;
    const QString tipo = cfopsTipo(v);
    // This runs before the blank test further down, so the credit note's rule can warn even when
    // NOP2 is empty.
    if (!regraNotaCredito())
        return false;

    const QStringList c = operacoes::ListaCfopsTipoOperacao(v.Texto(u"NOP"_s), v.Texto(nop2));
    const auto vazio = [&](int p) { return CfopVazio(c[p]); };
    const bool cupomAcima = cfopsCupom(c[0]) || cfopsCupom(c[1]);
    const bool cupomAbaixo = cfopsCupom(c[2]) || cfopsCupom(c[3]);
    const auto outroAbaixo = [&](int p) { return !vazio(p) && !cfopsCupom(c[p]); };
    // Two conflicts are caught: a coupon code below while both upper positions are filled, and a
    // coupon code above with any ordinary code below. For example, NOP "5929/    " with NOP2
    // "5102/    " is refused.
    if ((cupomAbaixo && !vazio(0) && !vazio(1)) || (cupomAcima && (outroAbaixo(2) || outroAbaixo(3))))
        return recusaLimpando(kCfopsMensagemCupom, nop2, nop2, false);

    if (vazio(2) && vazio(3))
        return false;
    // A blank position consists of spaces, so any space above means NOP still has room. NOP2 is
    // emptied and the focus goes to NOP, where the code belongs.
    if (c[0].contains(u' ') || c[1].contains(u' '))
        return recusaLimpando(u"Caso deseje entrar com dois ou mais CFOPs, utilize o campo acima."_s, nop2,
                              u"NOP"_s, false);
    for (int p = 2; p < 4; ++p) {
        if (vazio(p))
            continue;
        // Each lower code is compared with its neighbour and with both upper ones. With NOP
        // "5102/5405" and NOP2 "6102/5102", position 2 passes and position 3 is refused for
        // equalling c[0].
        const QString& outro = c[p == 2 ? 3 : 2];
        if (c[p] == outro || c[p] == c[0] || c[p] == c[1])
            return recusaLimpando(u"Você está utilizando a mesma Natureza de Operação duas vezes. Favor verificar "
                                  u"estes campos corretamente."_s,
                                  nop2, nop2, false);
    }
    for (int p = 2; p < 4; ++p)
        if (!vazio(p) && !cadastrado(c[p]))
            return recusaLimpando(u"A natureza de operação \""_s + c[p]
                                      + u"\" não está cadastrada, por isso não pode ser utilizada. Favor utilizar "
                                        u"uma natureza de operação que já esteja cadastrada."_s,
                                  nop2, nop2, false);
    // Blank positions are not skipped here, unlike in the loops above, so that a compulsory one is
    // noticed. For kind "2", NOP2 "    /6102" fails as the third CFOP, although the fourth is
    // acceptable.
    for (int p = 2; p < 4; ++p) {
        const TRegraDigitoCfop regra = cfopsRegraDigito(p, tipo);
        if (!cfopsDigitoAceito(regra, c[p]))
            return recusa(cfopsMensagemDigito(p, regra), nop2, regra.Regra == TRegraDigitoCfop::Venda);
    }
    return OnOk || freteAnulacao();
}

void TCfopsTipoOperacao::NOPExit()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    if (!ctx_.Estado.SaiuComEnter() || !v.Habilitado(u"NOP"_s))
        return;
    // The last key is reset before the checks, so it is cleared whether they pass or refuse.
    ctx_.Estado.UltimaTecla = 0;
    if (!NOPExit2(false))
        return;
    // The freight flag read here was refreshed by NOPExit2(false) just above, so the order
    // matters: the DIFAL rule is applied only when no freight annulment is in force. Kind "E" gets
    // the CT-e list instead.
    if (cfopsTipo(v) == u"E"_s)
        FValidaCfopsCte();
    else if (!rotinas_.NotaAnulacaoFrete())
        rotinas_.FAplicaNotaComplementoDifal();
}

void TCfopsTipoOperacao::NOP2Exit()
{
    if (ctx_.Estado.SaiuComEnter() && ctx_.Visao.Habilitado(u"NOP2"_s))
        NOP2Exit2(false);
}

bool TCfopsTipoOperacao::FValidaCfopsCte()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    if (cfopsTipo(v) != u"E"_s)
        return true;
    const QStringList c = operacoes::ListaCfopsTipoOperacao(v.Texto(u"NOP"_s), v.Texto(u"NOP2"_s));
    for (const QString& cfop : c)
        if (!CfopVazio(cfop) && !CfopCte(cfop))
            return recusa(u"Existem CFOPs inválidos para emissão de CT-e."_s, u"NOP"_s);
    return true;
}

bool TCfopsTipoOperacao::FValidaCfopDevolucao(const QString& Cfop)
{
    const QString cfop = Cfop.trimmed();
    // Besides letting a blank pass, this guarantees a first character for the choice of list
    // further down.
    if (cfop.isEmpty())
        return true;
    const IVisaoCadTipoOP& v = ctx_.Visao;
    const QString tipo = cfopsTipo(v);
    const bool devCompras = cfopsMarcado(v, u"DevCmp"_s);
    const bool devVendas = cfopsMarcado(v, u"DevVenda"_s);
    const bool devSimbolica = cfopsMarcado(v, u"ckbDevSimbolica"_s);
    const bool devVariosPedidos = cfopsMarcado(v, u"chkDevVariosPedidos"_s);
    // Each mark counts only with its own kind: DevCmp with "B", DevVenda and chkDevVariosPedidos
    // with "A". The symbolic return counts with any kind.
    const bool devolucao = (devCompras && tipo == u"B"_s) || (devVendas && tipo == u"A"_s) || devSimbolica
                           || (devVariosPedidos && tipo == u"A"_s);
    // With DevCmp marked and kind "B", a CFOP such as 5102 that the probe does not know as a
    // return is refused; its first digit is above 3, so the outgoing suggestions are shown.
    if (devolucao && !sondasFiscais::FCFOPDevolucao(cfop)) {
        TMessageUtil::MostrarAlerta(
            u"CFOP de devolução/retorno inválido. Baseado no anexo \"XI–A.CFOP de devolução/retorno\"           \rda "
            u"nota técnica \"Versao_Nacional_2013\". Alguns CFOPs sugeridos são:                             \r"_s
            + (cfop.at(0) > u'3' ? kCfopsRetornosSaida : kCfopsRetornosEntrada) + u"\r\r"_s
            + u"Alinhe com a sua contabilidade o CFOP correto a ser utilizado, pois há outros além dos sugeridos."_s);
        return false;
    }
    // The reverse test looks at the bare marks, not at the kind: a single mark set is enough to
    // skip it.
    if (!devCompras && !devVendas && !devSimbolica && !devVariosPedidos && sondasFiscais::FCFOPDevolucao(cfop)) {
        TMessageUtil::MostrarAlerta(u"CFOP de devolução/retorno informado mas tipo de operação não configurado para "
                                    u"notas de devolução.\rVerifique as configurações do tipo de operação."_s);
        return false;
    }
    return true;
}

bool TCfopsTipoOperacao::FValidaExportacao()
{
    const IVisaoCadTipoOP& v = ctx_.Visao;
    // An index of 0 or below, meaning the first item or no choice, passes without looking at the
    // kind, as does a branch in "DF".
    if (v.Indice(u"rdgExportacao"_s) <= 0 || ValoresLogin().EstadoFilial.trimmed() == u"DF"_s)
        return true;
    if (cfopsTipoEm(cfopsTipo(v), u"23AB"_s))
        return true;
    TMessageUtil::MostrarAlerta(u"Para emissão de  nota fiscal de exportação o tipo de operação deve ser 2- Venda, "
                                u"3- Revenda, A- Ent. Via Doc Próprio ou B- Outras Saídas."_s);
    return false;
}

void TCfopsTipoOperacao::IncCfopClick()
{
    const QString usuario = ValoresLogin().UsuarioLogado;
    // The names are compared exactly, including case.
    if (usuario != u"MESTRE"_s && usuario != u"ADMIN"_s) {
        TMessageUtil::MostrarInformacao(
            u"Só os usuários MESTRE ou ADMIN podem acessar este cadastro através\rdeste botão. No menu principal dos "
            u"Livros Fiscais outros usuários\rliberados também poderão fazê-lo!"_s);
        return;
    }
    porta_.AbrirCadastroCfop();
}
