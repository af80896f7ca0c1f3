/*
 * Keeps one flag for each special note of an operation type and turns the choice in
 * cmbNotasEspecificas, or a stored row, into values and enabled states of the register's controls.
 * DIFAL, FCP and freight annulment are the locking notes: each has an apply method that reads its
 * flag, then either closes a set of controls or reopens them by the FHabilita rules. These share
 * controls, so a lock is lifted only while neither of the other two is on, and a flag must be set
 * before its apply method runs. The ICMS credit note works through the options of "Complementos"
 * instead. The validations warn, move the focus to the field at fault and return false.
 */
#include "registers/operations/notas_especificas_tipo_operacao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_texto.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais_dao.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/opcoes_nfe_tipo_operacao.h"
#include "registers/operations/visao_cad_tipo_op.h"

#include <QStringList>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The position of the item chosen in TpOperacao picks the character here: item 0 is kind "1", item
// 9 is "A", item 13 is "E". The order must stay that of the list on screen, since the kind rules
// below test these characters.
const QString kNotasEspTipos = u"123456789ABCDE"_s;
const QString kNotasEspNenhum = u"(Nenhum)"_s;
const QString kNotasEspCreditoIcms = u"Nota de crédito de ICMS"_s;
const QString kNotasEspAnulacaoFrete = u"Nota de anulação de frete"_s;

// The options of "Complementos" a note may carry: the check boxes, then the
// other controls (the consignment groups, the purchase-return finance, the
// entry fiscal kind).
const char16_t* const kNotasEspCaixasComplementos[] = {
    u"MapaVenda", u"BaixaOrc", u"CbAbateOutrasDespesasDevCompra", u"AtualEst", u"SugestaoCompra", u"Comissao",
    u"DevVenda", u"DevCmp", u"NfVenda", u"ICMS", u"BaseICM", u"IPI", u"ObsLivFisc", u"CbTransferenciaFiliais",
    u"ckINSSNfs", u"DescontoReduzBaseIPI", u"CkStDadosAdicNaoDestaca", u"SomenteImportacao", u"ckIpiBaseIcms",
    u"ckIpiIncideFrete", u"ckOutrasDespesasTributadas", u"IPIBaseST", u"ckIpiNFNaoDestaca", u"ckFreteIncideICMS",
    u"IsencaoISS", u"SubsTribManual", u"CbOutrasDespesasIncideICMSST", u"CbFreteIncideICMSST",
    u"DescontoBaseRedICMS", u"chkGeraCredDebIpi", u"chkSeguroIncideICMS", u"chkSeguroIncideICMSST",
    u"chkTruncaVlrDevCompra", u"chUsaFormaDePagamento", u"chkEntradaDescAbateICMS", u"chkEntradaDescCalcICMSItem",
    u"chkEntradaNaoAproveitaST", u"chkEntradaCalculaImpostoPorValor", u"chkEntradaDeduzIcms",
    u"chkEntradaDescParteBaseICMSST", u"chkEntradaEncargosIncidemICMS", u"chkEntradaAbateICMSDesonerado",
    u"chkEntradaFaturamentoDiretoVeiculos",
};
// Kept apart from the check boxes because these are set by item and not by "S" or "N": closing the
// options puts them on item 1.
const char16_t* const kNotasEspConsignacoes[] = {
    u"EntConsig", u"ConsigNaoVd", u"FatMercConsig", u"DevolConsig", u"SaidaConsig", u"FatConsig",
};
// Closing the options puts RgAbFinDevNF on item 2, while MostraEntradaTipoFiscal is only disabled
// and keeps its value.
const char16_t* const kNotasEspOutrosComplementos[] = {
    u"RgAbFinDevNF",
    u"MostraEntradaTipoFiscal",
};

// The CFOP slots of an edit ("9999/9999"): characters 1-4 and 6-9.
QStringList notasEspSlots(const QString& Texto)
{
    // "5206/6206" gives "5206" and "6206"; character 5, the slash, is skipped. A short or empty
    // text still gives two entries, the absent ones empty, so two edits joined make four slots.
    return {Texto.mid(0, 4).trimmed(), Texto.mid(5, 4).trimmed()};
}

// One of the two freight CFOPs is enough. Both freight validations use this test, so they agree on
// what counts as a freight CFOP.
bool notasEspContemFrete(const QString& Texto)
{
    return FContemTexto(u"5206"_s, Texto) || FContemTexto(u"6206"_s, Texto);
}

}  // namespace

TNotasEspecificasTipoOperacao::TNotasEspecificasTipoOperacao(TContextoCadTipoOP& Contexto,
                                                             TOpcoesNfeTipoOperacao& OpcoesNfe,
                                                             IRotinasNotasEspecificasTipoOperacao& Rotinas)
    : c_(Contexto), nfe_(OpcoesNfe), rotinas_(Rotinas)
{
}

// Gives an empty string when nothing is chosen (index -1) or the index is past the last kind;
// index 10 gives "B".
QString TNotasEspecificasTipoOperacao::tipo() const
{
    const int i = c_.Visao.Indice(u"TpOperacao"_s);
    return i >= 0 && i < kNotasEspTipos.size() ? kNotasEspTipos.mid(i, 1) : QString();
}

// The test for an empty kind is needed because QString::contains finds an empty string in any
// text: without it, a screen with no kind chosen would match every list.
bool TNotasEspecificasTipoOperacao::tipoEm(const QString& Tipos) const
{
    const QString t = tipo();
    return !t.isEmpty() && Tipos.contains(t);
}

bool TNotasEspecificasTipoOperacao::marcado(const QString& Controle) const
{
    return c_.Visao.Texto(Controle) == u"S"_s;
}

void TNotasEspecificasTipoOperacao::marcar(const QString& Controle, bool Sim)
{
    c_.Visao.DefinirTexto(Controle, Sim ? u"S"_s : u"N"_s);
}

// Including, or altering with every field released.
bool TNotasEspecificasTipoOperacao::edita() const
{
    return c_.Estado.Inclusao() || (c_.Estado.Alteracao() && c_.Estado.Liberado);
}

// --------------------------------------------------------------- the flags

void TNotasEspecificasTipoOperacao::SetNotaComplementoDifal(bool Valor)
{
    // The flag is stored first because the apply method reads it to decide between locking and
    // lifting. Its result is dropped here, so a refused CFOP warns but leaves the flag on.
    complementoDifal_ = Valor;
    FAplicaNotaComplementoDifal();
}

void TNotasEspecificasTipoOperacao::SetNotaComplementoFcp(bool Valor)
{
    complementoFcp_ = Valor;
    FAplicaNotaComplementoFcp();
}

void TNotasEspecificasTipoOperacao::SetNotaAnulacaoFrete(bool Valor)
{
    anulacaoFrete_ = Valor;
    FAplicaNotaAnulacaoFrete();
}

void TNotasEspecificasTipoOperacao::PMostraNotas(const TCdoperc& o)
{
    SetNotaComplementoValor(o.GetNotacomplementovalor() == 1);
    SetNotaComplementoImportacao(o.GetNotaComplementoImportacao() == 1);
    SetNotaFaturamentoEcommerce(o.GetNotaFaturamentoECommerce() == 1);
    SetNotaComplementoDifal(o.GetNotacomplementodifal());
    SetNotaComplementoFcp(o.GetNotaComplementoFCP());
    SetNotaAnulacaoFrete(o.GetNotaAnulacaoFrete() == 1);
    SetNotaCreditoIcms(o.GetNotaCreditoICMS() == 1);
}

// Only the flags are cleared. The controls keep the state of the last lock until an apply method
// runs again or other code enables them.
void TNotasEspecificasTipoOperacao::PLimpaNotas()
{
    complementoValor_ = complementoImportacao_ = faturamentoEcommerce_ = false;
    complementoDifal_ = complementoFcp_ = anulacaoFrete_ = creditoIcms_ = false;
}

// The first flag found on, in the order of the table, gives the name; an empty string means no
// special note.
QString TNotasEspecificasTipoOperacao::NotaEspecifica() const
{
    const std::pair<bool, QString> notas[] = {
        {complementoValor_, u"Nota de Complemento de Valor"_s},
        {complementoImportacao_, u"Nota de Complemento de Importação"_s},
        {faturamentoEcommerce_, u"Nota de Faturamento E-commerce"_s},
        {complementoDifal_, u"Nota de Complemento de DIFAL"_s},
        {complementoFcp_, u"Nota de Complemento de FCP/FCP ST"_s},
        {anulacaoFrete_, kNotasEspAnulacaoFrete},
        {creditoIcms_, kNotasEspCreditoIcms},
    };
    for (const auto& [ligada, nota] : notas)
        if (ligada)
            return nota;
    return QString();
}

// ------------------------------------------------------------------ the list

// The flags follow the choice; the notes not chosen lift their locks first
// and the chosen one locks last, after the options of "Complementos" were
// opened, so that its lock stays on.
void TNotasEspecificasTipoOperacao::CmbNotasEspecificasChange()
{
    IVisaoCadTipoOP& v = c_.Visao;
    const QStringList itens = v.Itens(u"cmbNotasEspecificas"_s);
    const int escolhido = v.Indice(u"cmbNotasEspecificas"_s);
    // The test of escolhido is needed because a text absent from the list gives indexOf -1, which
    // would equal the -1 of an empty selection and switch on a note nobody chose. The reduced list
    // of kind A is such a case.
    const auto escolha = [&](const QString& Texto) { return escolhido >= 0 && itens.indexOf(Texto) == escolhido; };
    complementoValor_ = escolha(u"Nota de Complemento de Valor"_s);
    complementoImportacao_ = escolha(u"Nota de Complemento de Importação"_s);
    faturamentoEcommerce_ = escolha(u"Nota de Faturamento E-commerce"_s);
    complementoDifal_ = escolha(u"Nota de Complemento de DIFAL"_s);
    complementoFcp_ = escolha(u"Nota de Complemento de FCP/FCP ST"_s);
    anulacaoFrete_ = escolha(kNotasEspAnulacaoFrete);
    creditoIcms_ = escolha(kNotasEspCreditoIcms);
    // Runs the apply methods of the locking notes that are now off. With DIFAL chosen, the other
    // two see its flag and lift nothing; with none of the three chosen, all of them lift.
    aplicaTravas(false);

    // Kinds 2, 3, 4, B and E have the E316 record whatever the note; kind C has it only with the
    // DIFAL note, so this must follow the setting of the flags.
    nfe_.PHabilitaRegistroE316(tipoEm(u"234BE"_s) || (tipo() == u"C"_s && complementoDifal_));

    // The ICMS credit note allows no option of "Complementos", so they are closed and reset.
    // Another choice opens them all, and PTestaopcao runs after that.
    if (creditoIcms_) {
        PHabilitaComplementos(false);
    } else {
        PHabilitaComplementos(true);
        rotinas_.PTestaopcao();
    }
    // PHabilitaComplementos(true) has just enabled AtualEst, which the locking notes keep closed,
    // so the chosen note locks at this point. The flags come from one index, so at most one lock
    // runs and the CFOP warning of DIFAL appears once.
    aplicaTravas(true);
}

// Calls only the notes whose flag equals Ligadas: false runs the lifting branches, true the
// locking ones.
void TNotasEspecificasTipoOperacao::aplicaTravas(bool Ligadas)
{
    if (complementoDifal_ == Ligadas)
        FAplicaNotaComplementoDifal();
    if (complementoFcp_ == Ligadas)
        FAplicaNotaComplementoFcp();
    if (anulacaoFrete_ == Ligadas)
        FAplicaNotaAnulacaoFrete();
}

void TNotasEspecificasTipoOperacao::CmbNotasEspecificasDropDown()
{
    // Only kind A has its list rebuilt on opening; for the other kinds the items stay as they are.
    if (tipo() != u"A"_s)
        return;
    IVisaoCadTipoOP& v = c_.Visao;
    const QStringList posicoes = notasEspSlots(v.Texto(u"NOP"_s)) + notasEspSlots(v.Texto(u"NOP2"_s));
    // 1949 may be in any of the four slots of NOP and NOP2. Without it, the options are opened
    // again and the list is left alone.
    if (!posicoes.contains(u"1949"_s)) {
        PHabilitaComplementos(true);
        rotinas_.PTestaopcao();
        return;
    }
    const int escolhido = v.Indice(u"cmbNotasEspecificas"_s);
    v.DefinirItens(u"cmbNotasEspecificas"_s, {kNotasEspNenhum, kNotasEspCreditoIcms});
    v.Habilitar(u"cmbNotasEspecificas"_s, true);
    // The position was read before the items were replaced. 0 and 1 are kept; -1 or a position
    // past the two items, such as 5, becomes 0, "(Nenhum)".
    v.DefinirIndice(u"cmbNotasEspecificas"_s, escolhido >= 0 && escolhido < 2 ? escolhido : 0);
}

// ----------------------------------------------------------- Complementos

void TNotasEspecificasTipoOperacao::PHabilitaComplementos(bool Habilita)
{
    // Opening and closing are not symmetrical: closing also resets the values, in every mode,
    // while opening gives defaults only to a new record. In alteration the values on screen stay
    // as they were.
    IVisaoCadTipoOP& v = c_.Visao;
    for (const char16_t* c : kNotasEspCaixasComplementos)
        v.Habilitar(QString::fromUtf16(c), Habilita);
    for (const char16_t* c : kNotasEspConsignacoes)
        v.Habilitar(QString::fromUtf16(c), Habilita);
    for (const char16_t* c : kNotasEspOutrosComplementos)
        v.Habilitar(QString::fromUtf16(c), Habilita);

    rotinas_.PHabilitaStNaoDestaca();

    if (Habilita) {
        // Only a new record takes the defaults. In another mode they would overwrite what the
        // stored type holds.
        if (c_.Estado.Inclusao()) {
            if (c_.Estado.UsaNfe) {
                v.DefinirIndice(u"rdNfeComp"_s, 0);
                v.DefinirIndice(u"rdgExportacao"_s, 0);
                v.DefinirIndice(u"rdNfeApuracaoICMSST"_s, 0);
                marcar(u"ckFreteIncideICMS"_s, true);
            }
            marcar(u"chTpAtivo"_s, true);
            marcar(u"chUsaFormaDePagamento"_s, true);
            v.DefinirIndice(u"RgAbFinDevNF"_s, 0);
            // The loop above enabled this box with the rest; it stays open only while RgAbFinDevNF
            // is enabled and on item 0. The test therefore comes after the group was enabled and
            // set to 0.
            v.Habilitar(u"CbAbateOutrasDespesasDevCompra"_s,
                        v.Habilitado(u"RgAbFinDevNF"_s) && v.Indice(u"RgAbFinDevNF"_s) == 0);
        }
        return;
    }
    // Disabling alone would leave "S" in boxes the user can no longer reach, so each is set to "N"
    // as well.
    for (const char16_t* c : kNotasEspCaixasComplementos)
        marcar(QString::fromUtf16(c), false);
    marcar(u"ckSTNFNaoDestaca"_s, false);
    for (const char16_t* c : kNotasEspConsignacoes)
        v.DefinirIndice(QString::fromUtf16(c), 1);
    v.DefinirIndice(u"RgAbFinDevNF"_s, 2);
}

// ------------------------------------------------------------------ locks

bool TNotasEspecificasTipoOperacao::outraTravaAlem(const bool& Nota) const
{
    // The notes are told apart by address, not by value, so the caller must pass the member
    // itself: a copy would match none of the three and its own flag would count as another lock.
    // Passing complementoFcp_ while DIFAL is on gives true.
    return (&Nota != &complementoDifal_ && complementoDifal_) || (&Nota != &complementoFcp_ && complementoFcp_)
           || (&Nota != &anulacaoFrete_ && anulacaoFrete_);
}

// Stock, receivables, payables, accounting, the three integrations and the
// cheque: off and closed.
void TNotasEspecificasTipoOperacao::travaFinanceiro()
{
    IVisaoCadTipoOP& v = c_.Visao;
    marcar(u"AtualEst"_s, false);
    v.Habilitar(u"AtualEst"_s, false);
    // These groups are off on item 1: item 0 of GeraRec, GeraPagar and GeraCtb is the one
    // FValidaNotaAnulacaoFrete refuses as generating.
    for (const QString& c : {u"GeraRec"_s, u"GeraPagar"_s, u"GeraCtb"_s, u"EmiteCheque"_s}) {
        v.DefinirIndice(c, 1);
        v.Habilitar(c, false);
    }
    // Unlike the groups above, the integrations are set to item 0 before they are closed.
    for (const QString& c : {u"IntBan"_s, u"IntCxa"_s, u"IntPreData"_s}) {
        v.DefinirIndice(c, 0);
        v.Habilitar(c, false);
    }
}

// Only the enabled states come back, each by its rule; the values reset by travaFinanceiro are not
// restored. EmiteCheque is closed there but not reopened here, so each caller has to do it.
void TNotasEspecificasTipoOperacao::liberaFinanceiro()
{
    IVisaoCadTipoOP& v = c_.Visao;
    v.Habilitar(u"AtualEst"_s, FHabilitaAtualizaEstoque());
    v.Habilitar(u"GeraRec"_s, FHabilitaGeraReceber());
    v.Habilitar(u"GeraPagar"_s, FHabilitaGeraPagar());
    v.Habilitar(u"GeraCtb"_s, FHabilitaGeraContabilidade());
    v.Habilitar(u"IntBan"_s, FHabilitaIntegracaoBancaria());
    v.Habilitar(u"IntCxa"_s, FHabilitaIntegracaoCaixa());
    v.Habilitar(u"IntPreData"_s, FHabilitaIntegracaoPreDatados());
}

// The card administrator or finance company: boxes off, code (and, with
// LimpaTudo, its lookup) cleared, all closed; its integration on the item
// given (-1 none).
void TNotasEspecificasTipoOperacao::travaVinculo(bool LimpaTudo, int OpcaoIntegracao)
{
    IVisaoCadTipoOP& v = c_.Visao;
    for (const QString& c : {u"ckAdmCart"_s, u"ckFinanceira"_s}) {
        marcar(c, false);
        v.Habilitar(c, false);
    }
    v.DefinirTexto(u"CodFinanceiraAdmCart"_s, QString());
    if (LimpaTudo)
        v.DefinirTexto(u"MostraFinanceiraAdmCart"_s, QString());
    for (const QString& c : {u"CodFinanceiraAdmCart"_s, u"MostraFinanceiraAdmCart"_s, u"lblFinanceiraAdmCart"_s})
        v.Habilitar(c, false);
    v.DefinirIndice(u"OpcaoIntegracaoFinanceiraAdmCart"_s, OpcaoIntegracao);
    v.Habilitar(u"OpcaoIntegracaoFinanceiraAdmCart"_s, false);
}

// Opens the controls without bringing back the boxes and the code that travaVinculo cleared.
void TNotasEspecificasTipoOperacao::habilitaVinculo()
{
    for (const QString& c : {u"ckAdmCart"_s, u"ckFinanceira"_s, u"CodFinanceiraAdmCart"_s,
                             u"MostraFinanceiraAdmCart"_s, u"lblFinanceiraAdmCart"_s,
                             u"OpcaoIntegracaoFinanceiraAdmCart"_s})
        c_.Visao.Habilitar(c, true);
}

// Each code is cleared together with its Mostra field, so that no name stays beside an empty code.
// The FCP and freight notes use this; DIFAL leaves the bank data alone.
void TNotasEspecificasTipoOperacao::travaBanco()
{
    for (const QString& c : {u"CodBanco"_s, u"MostraBanco"_s, u"CodAgen"_s, u"MostraAgencia"_s, u"Conta"_s,
                             u"MostraConta"_s}) {
        c_.Visao.DefinirTexto(c, QString());
        c_.Visao.Habilitar(c, false);
    }
}

void TNotasEspecificasTipoOperacao::habilitaBanco()
{
    for (const QString& c : {u"CodBanco"_s, u"MostraBanco"_s, u"CodAgen"_s, u"MostraAgencia"_s, u"Conta"_s,
                             u"MostraConta"_s})
        c_.Visao.Habilitar(c, true);
}

// Item 0 is set before closing so that no choice stays active in a group the user can't change.
// FHabilitaDeducaoBaseISS also reads three of these groups and asks for item 0 or none.
void TNotasEspecificasTipoOperacao::travaGruposNFe()
{
    for (const QString& c : {u"rdNfeComp"_s, u"rdgExportacao"_s, u"rdgNFAjusteIcmsStEst"_s,
                             u"rdgFaturamentoEntregaFutura"_s, u"rdNfeApuracaoICMSST"_s}) {
        c_.Visao.DefinirIndice(c, 0);
        c_.Visao.Habilitar(c, false);
    }
}

// Outside consultation: "Nota de Ajuste" and "Nota de Exportação" open, the
// other NF-e groups for the kinds they apply to.
void TNotasEspecificasTipoOperacao::habilitaGruposNFe()
{
    if (c_.Estado.Consulta())
        return;
    IVisaoCadTipoOP& v = c_.Visao;
    v.Habilitar(u"rdNfeComp"_s, true);
    v.Habilitar(u"rdgExportacao"_s, true);
    // A group that doesn't apply to the kind is left in its present state, not closed: with kind
    // 2, this one stays closed if a lock closed it.
    if (tipoEm(u"BCD"_s))
        v.Habilitar(u"rdgNFAjusteIcmsStEst"_s, true);
    if (tipoEm(u"23"_s))
        v.Habilitar(u"rdgFaturamentoEntregaFutura"_s, true);
    if (tipoEm(u"CD"_s))
        v.Habilitar(u"rdNfeApuracaoICMSST"_s, true);
}

// A lock is lifted only while no other locking note is on: choosing one
// note clears the others' flags after its own lock, and that must not open
// what its lock closed.
bool TNotasEspecificasTipoOperacao::FAplicaNotaComplementoDifal()
{
    IVisaoCadTipoOP& v = c_.Visao;
    if (!complementoDifal_) {
        // With another locking note on, nothing is opened and the result is still true: it isn't a
        // refusal.
        if (outraTravaAlem(complementoDifal_))
            return true;
        liberaFinanceiro();
        v.Habilitar(u"EmiteCheque"_s, FHabilitaEmiteCheque());
        if (!c_.Estado.Consulta())
            habilitaVinculo();
        habilitaGruposNFe();
        v.Habilitar(u"chkInformarDeducaoBaseISS"_s, FHabilitaDeducaoBaseISS());
        return true;
    }
    travaFinanceiro();
    travaVinculo(false, 0);
    travaGruposNFe();
    v.Habilitar(u"chkInformarDeducaoBaseISS"_s, false);
    const QString nop = v.Texto(u"NOP"_s);
    // The locks above are already on and stay on whether or not the CFOP passes. Only the first
    // character of NOP counts: "6403/" passes, "5403/" warns. An edit holding just its slash and
    // blanks is skipped, which also makes at(0) valid, and so is a disabled edit.
    if (v.Habilitado(u"NOP"_s) && !QString(nop).remove(u'/').trimmed().isEmpty() && nop.at(0) != u'6') {
        TMessageUtil::MostrarAlerta(u"CFOP inválido para tipo de operação de \"Nota de Complemento de DIFAL\", o "
                                    u"mesmo deve começar com o dígito 6."_s);
        // The tab comes to the front before the focus goes to a field on it.
        v.Focar(u"TabDadInic"_s);
        if (v.Visivel(u"NOP"_s))
            v.Focar(u"NOP"_s);
        return false;
    }
    return true;
}

// Works as the DIFAL note does, but also covers the bank data and the lookup of the card
// administrator or finance company. It has no CFOP rule, so it returns true in both branches.
bool TNotasEspecificasTipoOperacao::FAplicaNotaComplementoFcp()
{
    IVisaoCadTipoOP& v = c_.Visao;
    if (!complementoFcp_) {
        if (outraTravaAlem(complementoFcp_))
            return true;
        liberaFinanceiro();
        habilitaBanco();
        v.Habilitar(u"EmiteCheque"_s, true);
        habilitaVinculo();
        habilitaGruposNFe();
        return true;
    }
    travaFinanceiro();
    travaBanco();
    travaVinculo(true, -1);
    travaGruposNFe();
    return true;
}

// Covers what the FCP note does, except that the NF-e groups go through PHabilitaOpcoesNFe instead
// of travaGruposNFe and habilitaGruposNFe. The CFOP is checked by separate methods, so the result
// is true in both branches.
bool TNotasEspecificasTipoOperacao::FAplicaNotaAnulacaoFrete()
{
    IVisaoCadTipoOP& v = c_.Visao;
    if (!anulacaoFrete_) {
        if (outraTravaAlem(anulacaoFrete_))
            return true;
        liberaFinanceiro();
        habilitaBanco();
        v.Habilitar(u"EmiteCheque"_s, true);
        habilitaVinculo();
        nfe_.PHabilitaOpcoesNFe(true);
        rotinas_.PHabilitaOpcao();
        // The lock unchecks both this box and ckbDevSimbolica, so right after a lock and a lift it
        // opens only if chkDevVariosPedidos is checked. An option already checked keeps the box
        // open.
        v.Habilitar(u"chkInformarDeducaoBaseISS"_s, marcado(u"chkInformarDeducaoBaseISS"_s)
                                                        || marcado(u"chkDevVariosPedidos"_s)
                                                        || marcado(u"ckbDevSimbolica"_s));
        if (v.Habilitado(u"rdNfeComp"_s)) {
            // Item 1 is closed for a logged branch whose tax regime is "S". The branch is read
            // only while the group is enabled, which spares a query when the item can't be chosen
            // anyway.
            const QString regime = TFiliaisDao(c_.Conexao).RetornaRegimeTributario(ValoresLogin().FilialLogada);
            v.HabilitarItem(u"rdNfeComp"_s, 1, regime.trimmed() != u"S"_s);
        }
        return true;
    }
    travaFinanceiro();
    travaBanco();
    travaVinculo(true, -1);
    nfe_.PHabilitaOpcoesNFe(false);
    // Boxes are unchecked as well as closed, so that no "S" stays in an option the freight note
    // doesn't allow.
    marcar(u"chkInformarDeducaoBaseISS"_s, false);
    marcar(u"chkIcmsDeson"_s, false);
    v.Habilitar(u"chkIcmsDeson"_s, false);
    marcar(u"ckbDevSimbolica"_s, false);
    return true;
}

// ------------------------------------------------------- freight annulment

bool TNotasEspecificasTipoOperacao::FValidaCfopAnulacaoFrete()
{
    // One direction of the freight rule: the note asks for the CFOP. Either edit may hold it; on
    // failure both are emptied, so the user types them again.
    IVisaoCadTipoOP& v = c_.Visao;
    if (notasEspContemFrete(v.Texto(u"NOP"_s)) || notasEspContemFrete(v.Texto(u"NOP2"_s)))
        return true;
    TMessageUtil::MostrarAlerta(u"Para nota de anulação de frete deve ser usado os CFOPs 5206 ou 6206."_s);
    v.DefinirTexto(u"NOP"_s, QString());
    v.DefinirTexto(u"NOP2"_s, QString());
    v.Focar(u"TabDadInic"_s);
    v.Focar(u"NOP"_s);
    return false;
}

bool TNotasEspecificasTipoOperacao::FValidaNotaAnulacaoFrete()
{
    // The other direction: a freight CFOP asks for the note and its settings. Without 5206 or 6206
    // in either edit there is nothing to check and the result is true.
    IVisaoCadTipoOP& v = c_.Visao;
    if (!notasEspContemFrete(v.Texto(u"NOP"_s)) && !notasEspContemFrete(v.Texto(u"NOP2"_s)))
        return true;
    struct TRecusa {
        bool Falha;
        QString Texto;
        QString Aba;
        QString Controle;
    };
    // All conditions are read when the table is built, before a message is shown. The order is the
    // order of the refusals, with the kind first and the choice of the note last; item 0 of a
    // group means that it generates.
    const TRecusa recusas[] = {
        {tipo() != u"B"_s, u"Para nota de anulação de frete só é permitido o tipo \"Outras Saídas\"."_s,
         u"TabDadInic"_s, u"TpOperacao"_s},
        {v.Indice(u"GeraRec"_s) == 0, u"Nota de anulação de frete não gera contas a receber."_s, u"TabDadInic"_s,
         u"GeraRec"_s},
        {v.Indice(u"GeraCtb"_s) == 0, u"Nota de anulação de frete não gera contabilidade."_s, u"TabDadInic"_s,
         u"GeraCtb"_s},
        {v.Indice(u"GeraPagar"_s) == 0, u"Nota de anulação de frete não gera contas a pagar."_s, u"TabDadInic"_s,
         u"GeraPagar"_s},
        {marcado(u"AtualEst"_s), u"Nota de anulação de frete não atualiza estoque."_s, u"TabComp"_s, u"AtualEst"_s},
        {v.Texto(u"cmbNotasEspecificas"_s) != kNotasEspAnulacaoFrete,
         u"Para nota de anulação de frete informe a opção\"Nota de anulação de frete\"."_s, u"TabComp"_s,
         u"cmbNotasEspecificas"_s},
    };
    // Stops at the first failure, so the user corrects one thing at a time; with kind C and stock
    // update checked, only the kind is reported.
    for (const TRecusa& r : recusas)
        if (r.Falha) {
            TMessageUtil::MostrarAlerta(r.Texto);
            v.Focar(r.Aba);
            v.Focar(r.Controle);
            return false;
        }
    return true;
}

// ------------------------------------------------------------ ICMS credit

bool TNotasEspecificasTipoOperacao::FValidaCfopCreditoIcms(const QString& Cfop1, const QString& Cfop2,
                                                           const QString& Cfop3, const QString& Cfop4)
{
    // The comparison with "1949" is exact, so a slot with blanks around it isn't found, while the
    // other slots count as empty when they hold only blanks.
    const QStringList posicoes{Cfop1, Cfop2, Cfop3, Cfop4};
    const qsizetype achado = posicoes.indexOf(u"1949"_s);
    QString recusa;
    if (achado < 0) {
        recusa = u"Para nota de crédito de ICMS o campo \"CFOP\" deve ser igual a \"1949\"."_s;
    } else {
        // achado is the first slot with 1949, and another filled slot refuses, even one repeating
        // it: "1949" with three empty slots passes, "1949" twice doesn't.
        for (qsizetype i = 0; i < posicoes.size(); ++i)
            if (i != achado && !posicoes[i].trimmed().isEmpty())
                recusa = u"Para nota de crédito de ICMS deve ser informado apenas o CFOP \"1949\"."_s;
    }
    if (recusa.isEmpty())
        return true;
    // Unlike the freight check, the CFOPs typed are kept, and the focus moves only if NOP can
    // receive it.
    TMessageUtil::MostrarAlerta(recusa);
    if (c_.Visao.Habilitado(u"NOP"_s) && c_.Visao.Visivel(u"NOP"_s))
        c_.Visao.Focar(u"NOP"_s);
    return false;
}

// -------------------------------------------------------- enabling rules

bool TNotasEspecificasTipoOperacao::FHabilitaAtualizaEstoque()
{
    // Kinds 1, 5, 6, 7 and 8 don't open the stock update. With no kind chosen tipoEm is false, so
    // the kind doesn't bar it. FOperacaoDoDAV is asked last, only when the other two conditions
    // hold.
    return edita() && !tipoEm(u"15678"_s) && !nfe_.FOperacaoDoDAV();
}

bool TNotasEspecificasTipoOperacao::FHabilitaGeraReceber()
{
    // Kind E is answered before edita() and the payment box are looked at, so it holds in
    // consultation too.
    if (tipo() == u"E"_s)
        return true;
    return edita() && !tipoEm(u"569AD"_s) && marcado(u"chUsaFormaDePagamento"_s);
}

bool TNotasEspecificasTipoOperacao::FHabilitaGeraPagar()
{
    // A list of the kinds allowed, so with no kind chosen payables stay closed, where the rules
    // that list excluded kinds would let it through.
    return edita() && tipoEm(u"569DE"_s);
}

bool TNotasEspecificasTipoOperacao::FHabilitaGeraContabilidade()
{
    return edita();
}

bool TNotasEspecificasTipoOperacao::FHabilitaIntegracaoBancaria()
{
    // Depends on chUsaFormaDePagamento, which PHabilitaComplementos checks on a new record and
    // unchecks when it closes the options; the result changes with that box and has to be asked
    // again after it.
    return edita() && !tipoEm(u"9A"_s) && marcado(u"chUsaFormaDePagamento"_s);
}

bool TNotasEspecificasTipoOperacao::FHabilitaIntegracaoCaixa()
{
    // Cash and pre-dated cheques follow the bank rule, so a change there reaches all three
    // integrations.
    return FHabilitaIntegracaoBancaria();
}

bool TNotasEspecificasTipoOperacao::FHabilitaIntegracaoPreDatados()
{
    return FHabilitaIntegracaoBancaria();
}

bool TNotasEspecificasTipoOperacao::FHabilitaEmiteCheque()
{
    // The bank rule without the payment box: a type that uses no payment form may still issue a
    // cheque.
    return edita() && !tipoEm(u"9A"_s);
}

bool TNotasEspecificasTipoOperacao::FHabilitaDeducaoBaseISS()
{
    IVisaoCadTipoOP& v = c_.Visao;
    // The three groups must be on item 0 or have none chosen (-1), so rdNfeComp on item 1 closes
    // the deduction even with ckbDevSimbolica checked. One of the two return boxes is also
    // required.
    return edita() && v.Indice(u"rdNfeComp"_s) <= 0 && v.Indice(u"rdgExportacao"_s) <= 0
           && v.Indice(u"rdgNFAjusteIcmsStEst"_s) <= 0
           && (marcado(u"ckbDevSimbolica"_s) || marcado(u"chkDevVariosPedidos"_s));
}
