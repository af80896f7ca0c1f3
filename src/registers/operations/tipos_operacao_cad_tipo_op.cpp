/*
 * Decides which controls of the operation-type register are enabled, shown and marked, reaching
 * them by name through c_.Visao. The chosen kind drives most of it: TpOperacaoClick opens the
 * common options first and then narrows them for the kind, while the click handlers settle options
 * that exclude or depend on each other. c_.Estado supplies the mode, the release of an alteration
 * and the last key, and rotinas_ does the work that belongs to the rest of the screen. Order
 * matters throughout, because a later step overwrites what an earlier one enabled or marked.
 */
#include "registers/operations/tipos_operacao_cad_tipo_op.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/operations/consultas_operacoes_opcoes.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"
#include "rotinas/conexao/parametros_da_conexao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The kinds in the order of the radio group's items.
const QString kTiposCodigos = u"123456789ABCDE"_s;
// The blank form of the field keeps its slash. A test for an empty value therefore has to remove
// the slash first, as FValidaDevolucaoSimbolica does with NOP.
const QString kTiposNopVazio = u"    /    "_s;

// The length test is needed because contains() is true for an empty string, so without it "no kind
// chosen" would belong to every set. It also keeps a text such as "23" from matching inside
// "2349AB".
bool tiposEntre(const QString& Tipo, const QString& Tipos)
{
    return Tipo.size() == 1 && Tipos.contains(Tipo);
}

// The eight boxes of "Incluir na Base de Cálculo".
constexpr const char16_t* kTiposBasePisCofins[] = {
    u"chkPisCofinsIncideFrete",      u"chkPisCofinsIncideEncargos",       u"chkPisCofinsIncideDescontos",
    u"chkPisCofinsIncideIpi",        u"chkPisCofinsIncideIcmsst",         u"chkPisCofinsIncideOutrasDespesas",
    u"chkPisCofinsIncideSeguro",     u"chkPisCofinsIncideImpImportacao",
};

// "Configurações para Entrada de Produtos": its nine boxes and "Tipo Fiscal".
constexpr const char16_t* kTiposEntradaProdutos[] = {
    u"chkEntradaDescAbateICMS",       u"chkEntradaDescCalcICMSItem",         u"chkEntradaNaoAproveitaST",
    u"chkEntradaCalculaImpostoPorValor", u"chkEntradaDeduzIcms",             u"chkEntradaDescParteBaseICMSST",
    u"chkEntradaEncargosIncidemICMS", u"chkEntradaAbateICMSDesonerado",      u"chkEntradaFaturamentoDiretoVeiculos",
    u"MostraEntradaTipoFiscal",
};

// What an alteration without the release password leaves locked.
constexpr const char16_t* kTiposTravadosNaAlteracao[] = {
    u"TpOperacao",     u"GeraRec",        u"GeraCtb",       u"GeraPagar",
    u"AtualEst",       u"NfVenda",        u"IPIBaseST",     u"MapaVenda",
    u"Comissao",       u"DevVenda",       u"DevCmp",        u"ckIpiNFNaoDestaca",
    u"IntBan",         u"IntCxa",         u"IntPreData",    u"grpIntegracaoFinanceiraAdmCart",
    u"RgAbFinDevNF",   u"CbAbateOutrasDespesasDevCompra",   u"ckbDevSimbolica",
    u"chkDevVariosPedidos", u"CbOutrasDespesasIncideICMSST", u"chkSeguroIncideICMSST",
    u"CbFreteIncideICMSST", u"cmbNotasEspecificas",
};

// What every kind starts from: enabled, then shown.
constexpr const char16_t* kTiposHabilitadosPorOpcao[] = {
    u"AtualEst",    u"MapaVenda",   u"NOP",          u"GeraRec",       u"GeraCtb",        u"GeraLivros",
    u"GeraPagar",   u"InfContaCxa", u"BaixaOrc",     u"Comissao",      u"ICMS",           u"ObsLivFisc",
    u"ckINSSNfs",   u"cbGeraPISCOFINS", u"BaseICM",  u"IPI",           u"ckIpiBaseIcms",  u"ckIpiIncideFrete",
    u"SugestaoCompra", u"ckOutrasDespesasTributadas", u"ckFreteIncideICMS", u"chkSeguroIncideICMS",
    u"DevVenda",    u"DevCmp",      u"NfVenda",      u"IntBan",        u"IntCxa",         u"IntPreData",
    u"DadBan",      u"EmiteCheque", u"EntConsig",    u"ConsigNaoVd",   u"FatMercConsig",  u"DevolConsig",
    u"SaidaConsig", u"FatConsig",   u"ImprimeNf",
};
// PHabilitaOpcao only makes these visible and does not enable them. TpOperacaoClick may hide
// SomenteImportacao again, depending on the kind.
constexpr const char16_t* kTiposMostradosPorOpcao[] = {
    u"SomenteImportacao", u"IsencaoISS", u"SubsTribManual", u"grpIntegracaoFinanceiraAdmCart"};

// The cash account of the entries: label, edit and lookup.
constexpr const char16_t* kTiposContaCaixa[] = {u"lblContaCxa", u"ContaCxa", u"MostraContaCxa"};

const QString kTiposAvisoDevolucaoReceber = u"Para devolução de vendas o tipo de operação não gera receber."_s;

// The tables hold plain char16_t literals so that they can be constexpr; each name becomes a
// QString only when it is used.
QString tiposNome(const char16_t* Nome)
{
    return QString::fromUtf16(Nome);
}

}  // namespace

TTiposOperacaoCadTipoOP::TTiposOperacaoCadTipoOP(TContextoCadTipoOP& Contexto, IRotinasTiposOperacao& Rotinas)
    : c_(Contexto), rotinas_(Rotinas)
{
}

QString TTiposOperacaoCadTipoOP::Tipo() const
{
    // The position in the radio group picks the character: index 0 gives "1", 8 gives "9", 9 gives
    // "A" and 13 gives "E". Without a choice the result is empty, which tiposEntre refuses for
    // every set.
    const int i = c_.Visao.Indice(u"TpOperacao"_s);
    return i >= 0 && i < kTiposCodigos.size() ? kTiposCodigos.mid(i, 1) : QString();
}

bool TTiposOperacaoCadTipoOP::marcado(const QString& Controle) const
{
    // Only "S" counts as marked; any other text, an empty one included, counts as unmarked.
    return c_.Visao.Texto(Controle) == u"S"_s;
}

void TTiposOperacaoCadTipoOP::marcar(const QString& Controle, bool Sim)
{
    c_.Visao.DefinirTexto(Controle, Sim ? u"S"_s : u"N"_s);
}

bool TTiposOperacaoCadTipoOP::marcadoEHabilitado(const QString& Controle) const
{
    // A box that is marked but locked counts as not chosen. The return rules use this so that a
    // mark left in a closed option has no effect.
    return marcado(Controle) && c_.Visao.Habilitado(Controle);
}

void TTiposOperacaoCadTipoOP::habilitarEntradaProdutos(bool Sim)
{
    IVisaoCadTipoOP& v = c_.Visao;
    v.Habilitar(u"grpEntradaProdutos"_s, Sim);
    for (const char16_t* nome : kTiposEntradaProdutos)
        v.Habilitar(tiposNome(nome), Sim);
}

// "Abater outras despesas" counts only while the purchase-return finance
// is open and abates the payables.
void TTiposOperacaoCadTipoOP::abaterOutrasDespesas()
{
    IVisaoCadTipoOP& v = c_.Visao;
    // This reads the current state of RgAbFinDevNF, so callers must first enable or lock that
    // group and set its index. Index 0 alone is not enough while the group is locked.
    v.Habilitar(u"CbAbateOutrasDespesasDevCompra"_s,
                v.Habilitado(u"RgAbFinDevNF"_s) && v.Indice(u"RgAbFinDevNF"_s) == 0);
}

// The other note options of the NF-e tab locked, the three return and
// deduction boxes left open where their kind allows them.
void TTiposOperacaoCadTipoOP::desabilitaOutrasNotas()
{
    IVisaoCadTipoOP& v = c_.Visao;
    // The general lock has to come first, because the lines after it open single boxes again.
    // ckbDevSimbolica is reopened only for kind "B" and chkDevVariosPedidos only for kind "A".
    rotinas_.PHabilitaOpcoesNFe(false);
    const QString tipo = Tipo();
    if (tipo == u"B"_s)
        v.Habilitar(u"ckbDevSimbolica"_s, true);
    if (tipo == u"A"_s)
        v.Habilitar(u"chkDevVariosPedidos"_s, true);
    v.Habilitar(u"chkInformarDeducaoBaseISS"_s, true);
}

// A sales return generates no receivables: in an inclusion or alteration
// "Gera Receber" goes to "Não", with the reason.
void TTiposOperacaoCadTipoOP::avisaDevolucaoSemReceber()
{
    IVisaoCadTipoOP& v = c_.Visao;
    if (!(c_.Estado.Inclusao() || c_.Estado.Alteracao()))
        return;
    // Moving the index from 0 to 1 also makes this condition false, so the message does not come
    // back on the next call unless the user chooses index 0 again.
    if (marcado(u"DevVenda"_s) && v.Habilitado(u"GeraRec"_s) && v.Indice(u"GeraRec"_s) == 0) {
        TMessageUtil::MostrarInformacao(kTiposAvisoDevolucaoReceber);
        v.DefinirIndice(u"GeraRec"_s, 1);
    }
}

void TTiposOperacaoCadTipoOP::habilitaIcmsStNaoContribuinte()
{
    IVisaoCadTipoOP& v = c_.Visao;
    // The mark is removed before the box is locked, otherwise the user would be left with a marked
    // option that cannot be changed.
    const bool permite = rotinas_.FPermiteIcmsStNaoContribuinte();
    if (!permite)
        marcar(u"chkGerarIcmsStNaoContribuinte"_s, false);
    v.Habilitar(u"grpIcmsStNaoContribuinte"_s, permite);
    v.Habilitar(u"chkGerarIcmsStNaoContribuinte"_s, permite);
}

// ------------------------------------------------------------- the kind

void TTiposOperacaoCadTipoOP::TpOperacaoClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const QString tipo = Tipo();

    // The second code survives only for the kinds in this set. Choosing "1", for instance,
    // replaces it with the blank form.
    if (!tiposEntre(tipo, u"2349AB"_s))
        v.DefinirTexto(u"NOP2"_s, kTiposNopVazio);
    v.Mostrar(u"ckINSSNfs"_s, tipo == u"1"_s && c_.Estado.UsaNfse);
    v.Mostrar(u"grpEntradaProdutos"_s, tipo == u"9"_s);
    rotinas_.HabilitarItem(u"GeraLivIPI"_s, 3, tiposEntre(tipo, u"AB"_s));

    // This opens the options common to all kinds, so the restrictions by kind have to come after
    // it. In an alteration that has not been released it returns at once, and the steps below then
    // work on the controls as they stand.
    PHabilitaOpcao();
    rotinas_.PTestaopcao();

    v.Mostrar(u"SomenteImportacao"_s, tiposEntre(tipo, u"1234"_s));
    v.Mostrar(u"chUsaFormaDePagamento"_s, tiposEntre(tipo, u"1234ABC"_s));

    // Because of the short circuit the single-note setting is consulted only for kinds "2", "3"
    // and "4". For the others the option is locked and unmarked without asking.
    const bool descontoReducao = tiposEntre(tipo, u"234"_s) && FGeraNotaUnica();
    v.Habilitar(u"DescontoBaseRedICMS"_s, descontoReducao);
    if (!descontoReducao)
        marcar(u"DescontoBaseRedICMS"_s, false);
    v.Habilitar(u"DescontoReduzBaseIPI"_s, tiposEntre(tipo, u"9A"_s));

    // The items run from 0 to 8. Kind "A" closes items 1 to 7 and leaves 0 and 8 as they were,
    // while kinds "1" to "9" go back to item 0 with all nine open. Kinds "B" to "E", or no choice,
    // skip the whole block, including the call for the NF-e options.
    if (tiposEntre(tipo, u"123456789A"_s)) {
        if (tipo == u"A"_s) {
            // Kind "A" keeps "Não Utiliza" and the ICMS OP crediting.
            for (int item = 1; item <= 7; ++item)
                rotinas_.HabilitarItem(u"rdgNFAjusteIcmsStEst"_s, item, false);
        } else {
            v.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 0);
            for (int item = 0; item < 9; ++item)
                rotinas_.HabilitarItem(u"rdgNFAjusteIcmsStEst"_s, item, true);
        }
        rotinas_.PHabilitaOpcoesNFe(true);
    }
    if (c_.Estado.Inclusao() || c_.Estado.Alteracao())
        rotinas_.PHabilitaNotasAjuste();
    // The state is read back from the screen instead of being derived from the kind again, so the
    // mark also goes if one of the routines called in between locked the box.
    if (!v.Habilitado(u"DescontoReduzBaseIPI"_s))
        marcar(u"DescontoReduzBaseIPI"_s, false);

    PHabilitaStNaoDestaca();
    avisaDevolucaoSemReceber();
    rotinas_.PHabilitaContasContabeis();
    // PHabilitaOpcao normally makes this call too, but not when it returns early in an alteration
    // without release. Repeating it here applies the return rules in that case as well.
    PHabilitaDevolucao();

    // The button is handled only here. The cash account lines repeat those in PHabilitaOpcao,
    // which are not reached in an alteration without release.
    v.Habilitar(u"btnConvCfopTpProduto"_s, tipo == u"9"_s);
    for (const char16_t* nome : kTiposContaCaixa)
        v.Habilitar(tiposNome(nome), tipo == u"9"_s);

    rotinas_.PHabilitaNaoAbateIcmsPisCofins(marcado(u"chkPisCofinsIncideICMS"_s));
    // Hidden first and shown only when both conditions hold, so changing from kind "2" to "1" does
    // not leave the group on screen. The setting is asked only for the kinds that can use it.
    v.Mostrar(u"rgpParceiroTributario"_s, false);
    if (tiposEntre(tipo, u"234B"_s) && rotinas_.FUtilizaParceiroTributario())
        v.Mostrar(u"rgpParceiroTributario"_s, true);
    habilitaIcmsStNaoContribuinte();
}

void TTiposOperacaoCadTipoOP::PHabilitaOpcao()
{
    // Many names in the table below are also among the controls locked for a restricted
    // alteration. Going on without the release would open them again.
    if (c_.Estado.Alteracao() && !c_.Estado.Liberado)
        return;
    IVisaoCadTipoOP& v = c_.Visao;
    for (const char16_t* nome : kTiposHabilitadosPorOpcao)
        v.Habilitar(tiposNome(nome), true);
    for (const char16_t* nome : kTiposMostradosPorOpcao)
        v.Mostrar(tiposNome(nome), true);
    // From here on the general opening is narrowed: these controls start closed or hidden whatever
    // the kind.
    v.Habilitar(u"ckIpiNFNaoDestaca"_s, false);
    v.Mostrar(u"UsaSus"_s, false);
    v.Mostrar(u"GravaCusto"_s, false);
    marcar(u"chkContraNotaProdutorRural"_s, false);
    for (const QString& nome : {u"NOP2"_s, u"LbCFOP2"_s}) {
        v.Habilitar(nome, false);
        v.Mostrar(nome, false);
    }
    // Only kind "9" uses the cash account and the product-entry group, so for any other kind they
    // are locked again after the opening above.
    const bool entrada = Tipo() == u"9"_s;
    for (const char16_t* nome : kTiposContaCaixa)
        v.Habilitar(tiposNome(nome), entrada);
    habilitarEntradaProdutos(entrada);
    PHabilitaDevolucao();
}

void TTiposOperacaoCadTipoOP::PHabilitaDevolucao()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const QString tipo = Tipo();
    // An active purchase return opens the finance group and closes the two other return options.
    // Without it, the symbolic return is open only for "B" and the return of several orders only
    // for "A". The index of RgAbFinDevNF is left alone here, unlike in the click handlers, which
    // set it to 0 when there is no purchase return.
    if (marcadoEHabilitado(u"DevCmp"_s)) {
        v.Habilitar(u"RgAbFinDevNF"_s, true);
        v.Habilitar(u"ckbDevSimbolica"_s, false);
        marcar(u"ckbDevSimbolica"_s, false);
        v.Habilitar(u"chkDevVariosPedidos"_s, false);
    } else {
        v.Habilitar(u"RgAbFinDevNF"_s, false);
        v.Habilitar(u"ckbDevSimbolica"_s, tipo == u"B"_s);
        v.Habilitar(u"chkDevVariosPedidos"_s, tipo == u"A"_s);
    }
    // Comes last because it depends on whether RgAbFinDevNF was enabled just above.
    abaterOutrasDespesas();
}

void TTiposOperacaoCadTipoOP::PHabilitaStNaoDestaca()
{
    const QString tipo = Tipo();
    bool habilita = tipo == u"B"_s;
    // Kind "B" is accepted without reading the parameters. Kind "A" needs both settings, "S" and
    // "P", and a missing parameter record counts as no. Every other kind is locked and unmarked.
    if (!habilita && tipo == u"A"_s) {
        const auto paracad = ParametrosDaConexao(c_.Conexao)->RetornaParacad();
        habilita = paracad && paracad->GetDadosoftalmologicoscli() == u"S"_s && paracad->GetGravarreceitas() == u"P"_s;
    }
    c_.Visao.Habilitar(u"ckSTNFNaoDestaca"_s, habilita);
    if (!habilita)
        marcar(u"ckSTNFNaoDestaca"_s, false);
}

bool TTiposOperacaoCadTipoOP::FGeraNotaUnica()
{
    return operacoes::TConsultasOpcoesOperacao(c_.Conexao).GeraNotaUnica();
}

// ---------------------------------------------------------- the options

void TTiposOperacaoCadTipoOP::DevVendaClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    // A sales return and a purchase return exclude each other. DevCmpClick does the same in the
    // other direction, so the option marked last wins.
    if (marcado(u"DevVenda"_s))
        marcar(u"DevCmp"_s, false);
    if (marcadoEHabilitado(u"DevCmp"_s)) {
        v.Habilitar(u"RgAbFinDevNF"_s, true);
        v.Habilitar(u"ckbDevSimbolica"_s, false);
        marcar(u"ckbDevSimbolica"_s, false);
        v.Habilitar(u"chkDevVariosPedidos"_s, true);
    } else {
        v.Habilitar(u"RgAbFinDevNF"_s, false);
        // The choice returns to 0 although the group is locked, so that opening it later starts
        // from the first item. abaterOutrasDespesas still keeps its option closed, since it also
        // requires the group to be enabled.
        v.DefinirIndice(u"RgAbFinDevNF"_s, 0);
        v.Habilitar(u"ckbDevSimbolica"_s, Tipo() == u"B"_s);
    }
    abaterOutrasDespesas();
    // With NF-e in use, a return of several orders requires the sales return, so the mark is put
    // back after the message. This happens before avisaDevolucaoSemReceber, which must see the
    // final mark.
    if (!marcado(u"DevVenda"_s) && c_.Estado.UsaNfe && marcado(u"chkDevVariosPedidos"_s)) {
        TMessageUtil::MostrarAlerta(
            u"O parâmetro \"Devolução de nota de vários pedidos\" na aba NF-e está marcado, por esse motivo o "
            u"parâmetro \"Devolução de Vendas\" deverá permanecer marcado."_s);
        marcar(u"DevVenda"_s, true);
    }
    avisaDevolucaoSemReceber();
}

void TTiposOperacaoCadTipoOP::DevCmpClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const QString tipo = Tipo();
    // The sales return is unmarked before the state is evaluated, so the two returns are never
    // both marked while the rest is set.
    if (marcado(u"DevCmp"_s))
        marcar(u"DevVenda"_s, false);
    if (marcadoEHabilitado(u"DevCmp"_s)) {
        v.Habilitar(u"RgAbFinDevNF"_s, true);
        if (tipo == u"B"_s)
            v.Habilitar(u"CkStDadosAdicNaoDestaca"_s, true);
        // Under a purchase return these two options are both locked and unmarked.
        // PHabilitaDevolucao, by contrast, only locks chkDevVariosPedidos and leaves its mark.
        for (const QString& nome : {u"ckbDevSimbolica"_s, u"chkDevVariosPedidos"_s}) {
            v.Habilitar(nome, false);
            marcar(nome, false);
        }
        v.Mostrar(u"chkTruncaVlrDevCompra"_s, true);
        v.Habilitar(u"chkTruncaVlrDevCompra"_s, true);
    } else {
        v.Habilitar(u"RgAbFinDevNF"_s, false);
        v.DefinirIndice(u"RgAbFinDevNF"_s, 0);
        // Only the mark is removed here. The lock follows from abaterOutrasDespesas below, since
        // RgAbFinDevNF has just been closed.
        marcar(u"CbAbateOutrasDespesasDevCompra"_s, false);
        v.Habilitar(u"CkStDadosAdicNaoDestaca"_s, false);
        marcar(u"CkStDadosAdicNaoDestaca"_s, false);
        marcar(u"chkTruncaVlrDevCompra"_s, false);
        v.Mostrar(u"chkTruncaVlrDevCompra"_s, false);
        v.Habilitar(u"ckbDevSimbolica"_s, tipo == u"B"_s);
        v.Habilitar(u"chkDevVariosPedidos"_s, tipo == u"A"_s);
    }
    abaterOutrasDespesas();
    if (marcado(u"chkContraNotaProdutorRural"_s)) {
        TMessageUtil::MostrarInformacao(
            u"Para devolução de vendas o contra nota de produtor rural não pode está,  marcado."_s);
        v.Habilitar(u"DevCmp"_s, false);
    }
}

void TTiposOperacaoCadTipoOP::NfVendaClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    // Marking the option removes the stock update and holds the future-delivery control at 0.
    // Unmarking it only lifts the lock; neither AtualEst nor the earlier choice is restored.
    if (marcado(u"NfVenda"_s)) {
        marcar(u"AtualEst"_s, false);
        v.DefinirIndice(u"rdgFaturamentoEntregaFutura"_s, 0);
        v.Habilitar(u"rdgFaturamentoEntregaFutura"_s, false);
    } else {
        v.Habilitar(u"rdgFaturamentoEntregaFutura"_s, true);
    }
}

void TTiposOperacaoCadTipoOP::AtualEstClick()
{
    // There is a conflict only when both are marked. NfVendaClick then takes its unmarked branch,
    // which does not touch AtualEst, so the mark the user has just set stays.
    if (!marcado(u"AtualEst"_s) || !marcado(u"NfVenda"_s))
        return;
    // The future-delivery box goes off, and with it the lock it held on the
    // future-delivery control.
    marcar(u"NfVenda"_s, false);
    NfVendaClick();
}

void TTiposOperacaoCadTipoOP::IPIClick()
{
    const bool ipi = marcado(u"IPI"_s);
    // The credit and debit option depends on the IPI option, so it is locked and loses its mark
    // together with it.
    c_.Visao.Habilitar(u"chkGeraCredDebIpi"_s, ipi);
    if (!ipi)
        marcar(u"chkGeraCredDebIpi"_s, false);
}

void TTiposOperacaoCadTipoOP::ckFreteIncideICMSClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const int decreto = v.Indice(u"rdNfeApuracaoICMSST"_s);
    // This is advice only and changes no control. It is given when the user can set the box, has
    // left it unmarked and uses NF-e; index 1 or 2 of rdNfeApuracaoICMSST suppresses it.
    if (v.Habilitado(u"ckFreteIncideICMS"_s) && c_.Estado.UsaNfe && !marcado(u"ckFreteIncideICMS"_s)
        && decreto != 1 && decreto != 2)
        TMessageUtil::MostrarInformacao(u"Para emissão de NF-e é aconselhável que o parâmetro \"Frete incide sobre o "
                                        u"ICMS\" esteja marcado."_s);
}

bool TTiposOperacaoCadTipoOP::FValidaDevolucaoSimbolica()
{
    IVisaoCadTipoOP& v = c_.Visao;
    // An unmarked box is always valid and opens the other NF-e options again. A marked one must
    // pass the kind, the other returns and the CFOP, in that order. The first failure shows its
    // message, removes the mark and returns false.
    if (!marcado(u"ckbDevSimbolica"_s)) {
        rotinas_.PHabilitaOpcoesNFe(true);
        return true;
    }
    if (Tipo() != u"B"_s) {
        TMessageUtil::MostrarAlerta(u"Para habilitar a devolução simbólica o tipo de operação deve ser do tipo: \"B - "
                                    u"Outras Saídas\"."_s);
        v.Habilitar(u"ckbDevSimbolica"_s, false);
        marcar(u"ckbDevSimbolica"_s, false);
        return false;
    }
    // Only returns that are marked and enabled stand in the way, so a mark left in a locked box is
    // ignored. If both applied, the message would name the sales return.
    if (marcadoEHabilitado(u"DevVenda"_s) || marcadoEHabilitado(u"DevCmp"_s)) {
        TMessageUtil::MostrarAlerta(marcadoEHabilitado(u"DevVenda"_s)
                                        ? u"Para habilitar a devolução simbólica o tipo de operação não pode está "
                                          u"configurado para devolução de venda."_s
                                        : u"Para habilitar a devolução simbólica o tipo de operação não pode está "
                                          u"configurado para devolução de compra."_s);
        marcar(u"ckbDevSimbolica"_s, false);
        return false;
    }
    const QString nop = v.Texto(u"NOP"_s);
    const QString nop2 = v.Texto(u"NOP2"_s);
    // The CFOP is demanded only once NOP is filled in. The blank "    /    " becomes empty and
    // passes, whereas "5102/" is refused unless 5921 or 6921 appears in NOP or NOP2. A code in
    // NOP2 alone does not count as filled.
    const bool temCfop = !QString(nop).remove(u'/').trimmed().isEmpty();
    const auto contem = [&](const QString& Cfop) { return nop.contains(Cfop) || nop2.contains(Cfop); };
    if (temCfop && !contem(u"5921"_s) && !contem(u"6921"_s)) {
        TMessageUtil::MostrarAlerta(u"Para devolução simbólica deve ser aplicado o CFOP 5921 ou 6921."_s);
        marcar(u"ckbDevSimbolica"_s, false);
        // If one of the other two options is still marked, the general NF-e lock has to stay. The
        // lines below then reopen the boxes the user needs in order to correct the choice.
        if (marcado(u"chkInformarDeducaoBaseISS"_s) || marcado(u"chkDevVariosPedidos"_s))
            rotinas_.PHabilitaOpcoesNFe(false);
        v.Habilitar(u"ckbDevSimbolica"_s, true);
        if (Tipo() == u"A"_s)
            v.Habilitar(u"chkDevVariosPedidos"_s, true);
        v.Habilitar(u"chkInformarDeducaoBaseISS"_s, true);
        return false;
    }
    desabilitaOutrasNotas();
    return true;
}

void TTiposOperacaoCadTipoOP::chkDevVariosPedidosClick()
{
    IVisaoCadTipoOP& v = c_.Visao;
    // Needs kind "A" and no active purchase return. On refusal the box is locked as well as
    // unmarked, and the early return leaves the other note options as they were.
    if (marcado(u"chkDevVariosPedidos"_s)) {
        QString recusa;
        if (Tipo() != u"A"_s)
            recusa = u"Para habilitar a devolução de vários pedidos, o tipo de operação deve ser do tipo: \"A - Ent. "
                     u"Via Doc. Próprio\"."_s;
        else if (marcadoEHabilitado(u"DevCmp"_s))
            recusa = u"Para habilitar a devolução de vários pedidos, o tipo de operação não pode está configurado "
                     u"para devolução de compra."_s;
        if (!recusa.isEmpty()) {
            TMessageUtil::MostrarAlerta(recusa);
            v.Habilitar(u"chkDevVariosPedidos"_s, false);
            marcar(u"chkDevVariosPedidos"_s, false);
            return;
        }
        // The return of several orders implies a sales return, so that one is marked too, provided
        // it is open to change. DevVendaClick guards the same rule from the other side when NF-e
        // is in use.
        if (!marcado(u"DevVenda"_s) && v.Habilitado(u"DevVenda"_s))
            marcar(u"DevVenda"_s, true);
        desabilitaOutrasNotas();
    } else {
        rotinas_.PHabilitaOpcoesNFe(true);
    }
    // The branch above may have opened all the note options although another of these boxes is
    // still marked, so the lock is applied again in that case.
    if (marcado(u"chkInformarDeducaoBaseISS"_s) || marcado(u"chkDevVariosPedidos"_s) || marcado(u"ckbDevSimbolica"_s))
        desabilitaOutrasNotas();
}

// ------------------------------------------------------------ PIS/COFINS

void TTiposOperacaoCadTipoOP::PHabilitaPisCofins()
{
    // When the option is marked, the eight base boxes are emptied and locked; otherwise they are
    // only opened, and their marks stay as they are.
    if (marcado(u"cbGeraPISCOFINS"_s)) {
        PLimpaBasePisCofins();
        PHabilitaBasePisCofins(false);
        // An alteration keeps the ICMS choice already on the screen; in any other mode it starts
        // marked.
        if (!c_.Estado.Alteracao())
            marcar(u"chkPisCofinsIncideICMS"_s, true);
        rotinas_.PHabilitaNaoAbateIcmsPisCofins(false);
    } else {
        PHabilitaBasePisCofins(true);
        rotinas_.PHabilitaNaoAbateIcmsPisCofins(true);
    }
}

void TTiposOperacaoCadTipoOP::PHabilitaBasePisCofins(bool Habilita)
{
    for (const char16_t* nome : kTiposBasePisCofins)
        c_.Visao.Habilitar(tiposNome(nome), Habilita);
}

void TTiposOperacaoCadTipoOP::PLimpaBasePisCofins()
{
    for (const char16_t* nome : kTiposBasePisCofins)
        marcar(tiposNome(nome), false);
}

// -------------------------------------------------- the restricted alteration

bool TTiposOperacaoCadTipoOP::FLiberaAlteracao()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const bool informaSenha = TMessageUtil::PerguntarPadraoNao(
        u"O sistema irá permitir que você altere apenas alguns campos no cadastro de tipo de operação.\rCaso "
        u"necessite alterar todos os campos, informe a senha de liberação.\r\rDeseja informar a senha?"_s,
        u"Alteração de Tipo de Operação"_s);
    // Without the password the alteration goes on with the listed controls locked and the
    // description open. The result is false here and also when the release is denied, so a caller
    // cannot tell the two apart by it.
    if (!informaSenha) {
        for (const char16_t* nome : kTiposTravadosNaAlteracao)
            v.Habilitar(tiposNome(nome), false);
        v.Habilitar(u"Descricao"_s, true);
        return false;
    }
    // A denied release presses the cancel button, so the alteration does not continue in
    // restricted form.
    if (!rotinas_.FSolicitaLiberacao()) {
        v.Clicar(u"BtCancelar"_s);
        return false;
    }

    // From now on PHabilitaOpcao no longer returns early in an alteration, so a change of kind can
    // open the options again.
    c_.Estado.Liberado = true;
    for (const char16_t* nome : kTiposTravadosNaAlteracao)
        v.Habilitar(tiposNome(nome), true);
    v.Habilitar(u"chkInformarDeducaoBaseISS"_s, true);
    // The loop opened every listed control regardless of the kind, among them the finance group
    // and both special returns. The rules by kind therefore have to be applied after it.
    PHabilitaDevolucao();
    const QString tipo = Tipo();
    v.Habilitar(u"rdgNFAjusteIcmsStEst"_s, tiposEntre(tipo, u"BCD"_s));
    const bool decreto = tiposEntre(tipo, u"CD"_s);
    v.Habilitar(u"rdNfeApuracaoICMSST"_s, decreto);
    // For kinds other than "C" and "D" the choice also goes back to 0, so a locked group does not
    // keep an earlier one.
    if (!decreto)
        v.DefinirIndice(u"rdNfeApuracaoICMSST"_s, 0);
    habilitarEntradaProdutos(tipo == u"9"_s);
    // The box is only opened here, for item 2; with any other item its state is not changed.
    if (v.Indice(u"rdgNFAjusteIcmsStEst"_s) == 2)
        v.Habilitar(u"chkClienteEmpresaNFe"_s, true);
    // The loop above opened this box too, and it has to be closed and unmarked again even after
    // the release.
    v.Habilitar(u"ckIpiNFNaoDestaca"_s, false);
    marcar(u"ckIpiNFNaoDestaca"_s, false);
    v.Habilitar(u"cbGeraPISCOFINS"_s, true);
    v.Habilitar(u"cmbNotasEspecificas"_s, true);
    habilitaIcmsStNaoContribuinte();
    return true;
}

// ------------------------------------------------- showing and navigation

void TTiposOperacaoCadTipoOP::FormShow()
{
    IVisaoCadTipoOP& v = c_.Visao;
    rotinas_.PRegistraUsoTela();
    for (const QString& nome : {u"DBGrid1"_s, u"BtAnterior"_s, u"BtProximo"_s, u"GravaCusto"_s})
        v.Mostrar(nome, false);
    // The description may have 60 characters when NF-e or NFS-e is used, and 25 when neither is.
    rotinas_.DefinirTamanhoMaximo(u"Descricao"_s, c_.Estado.UsaNfe || c_.Estado.UsaNfse ? 60 : 25);
}

void TTiposOperacaoCadTipoOP::PageControl1Change(const QString& Aba)
{
    IVisaoCadTipoOP& v = c_.Visao;
    // This call may open the base boxes, so the lock for a screen without a mode or in
    // consultation has to follow it.
    PHabilitaPisCofins();
    if (c_.Estado.Modo.isEmpty() || c_.Estado.Consulta())
        PHabilitaBasePisCofins(false);
    // The button belongs to one tab, so it is hidden on the others; being enabled still depends on
    // kind "9".
    v.Mostrar(u"btnConvCfopTpProduto"_s, Aba == u"TabDadInic"_s);
    v.Habilitar(u"btnConvCfopTpProduto"_s, Tipo() == u"9"_s);
}

void TTiposOperacaoCadTipoOP::TabDadInicShow()
{
    if (c_.Estado.Alteracao())
        c_.Visao.Focar(u"Descricao"_s);
}

void TTiposOperacaoCadTipoOP::DevVendaExit()
{
    // The jump to the integration tab is made only when the field was left with Enter. The tab is
    // brought forward first so that the control to be focused is on screen.
    if (c_.Estado.SaiuComEnter() && Tipo() == u"1"_s) {
        rotinas_.MostrarAba(u"TabIntegracao"_s);
        c_.Visao.Focar(u"IntBan"_s);
    }
    // The key is forgotten on every way out, so that a later exit does not take it for its own.
    c_.Estado.UltimaTecla = 0;
}

void TTiposOperacaoCadTipoOP::IPIExit()
{
    // For kinds "9" and "A" Enter goes straight to the OK button; for the others the normal focus
    // order applies.
    if (c_.Estado.SaiuComEnter() && tiposEntre(Tipo(), u"9A"_s))
        c_.Visao.Focar(u"BtOk"_s);
    c_.Estado.UltimaTecla = 0;
}

void TTiposOperacaoCadTipoOP::GeraLivIPIExit()
{
    if (c_.Estado.SaiuComEnter()) {
        const QString tipo = Tipo();
        // Kind "1" continues at BaixaOrc and kinds "2", "3", "4" and "A" at AtualEst, both on the
        // same tab. For the remaining kinds Enter causes no jump.
        if (tipo == u"1"_s) {
            rotinas_.MostrarAba(u"TabComp"_s);
            c_.Visao.Focar(u"BaixaOrc"_s);
        } else if (tiposEntre(tipo, u"234A"_s)) {
            rotinas_.MostrarAba(u"TabComp"_s);
            c_.Visao.Focar(u"AtualEst"_s);
        }
    }
    c_.Estado.UltimaTecla = 0;
}

void TTiposOperacaoCadTipoOP::BaseICMExit()
{
    c_.Estado.UltimaTecla = 0;
}

bool TTiposOperacaoCadTipoOP::FTeclaDeCodigo(QChar Tecla)
{
    // Besides the digits, the control characters 8 (backspace) and 27 (escape) must pass, or the
    // user could neither correct the code nor leave with the keyboard.
    return (Tecla >= u'0' && Tecla <= u'9') || Tecla == QChar(8) || Tecla == QChar(27);
}
