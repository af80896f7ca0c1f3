// The header controls of the issuing form by operation kind: which fields
// the clerk may change and whether the invoice is issued at all.

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/setup/consultas_preparacao_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/devolucoes/pedidoestorno_dao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

namespace {

using Lista = std::initializer_list<const char*>;

// Labels are grouped with their fields so that both change state together. These lists can be kept
// because at namespace scope the arrays behind them live as long as the program; an
// initializer_list returned from a function would point at a dead array.
const Lista kICMS = {"LbValorIcm", "ValorIcm", "LbBaseIcm", "BaseIcm"};
const Lista kIPI = {"LbValorIpi", "ValorIpi", "lbBaseIpi", "BaseIpi"};
const Lista kST = {"lbBaseCalcSubsTrib", "BaseCalcSubsTrib", "lbIcmsSubsTrib", "IcmsSubsTrib"};
const Lista kMVA = {"lblMVA", "edtPercMVA"};
const Lista kFCP = {"lblValorFCP", "edtValorFCP", "lblAliqFCP", "edtAliqFCP", "chkFCPST"};
const Lista kValorNota = {"lbVlrNota", "VlrNota"};
const Lista kDatas = {"DataEntrega", "HoraEntrega", "DataSaida", "HoraSaida"};

void habilita(IVisaoFatura& v, Lista Controles, bool Sim)
{
    for (const char* c : Controles)
        v.Habilitar(QString::fromLatin1(c), Sim);
}

void mostra(IVisaoFatura& v, Lista Controles, bool Sim)
{
    for (const char* c : Controles)
        v.Mostrar(QString::fromLatin1(c), Sim);
}

// Exact, case-sensitive comparison: an empty value or "s" is not "S", so unset options fall
// through to the negative side of each rule.
bool um(const QString& Valor, const char* Letra)
{
    return Valor == QLatin1String(Letra);
}

// The rules' operation row: the entry form's, or an empty one.
const TCdoperc& operacaoRegras(TMotorFatura& m)
{
    // Static, because the function returns a reference that must outlive the call. With no
    // operation loaded the rules read a default-built row and need no null check of their own.
    static const TCdoperc vazia;
    return m.Entrada().CdOperc() ? *m.Entrada().CdOperc() : vazia;
}

// The form's own read of the same row (where a rule names it).
const TCdoperc& operacaoForm(TMotorFatura& m)
{
    // Falls back in steps: the form's row, then the entry form's, then the empty one.
    return m.CdOperc() ? *m.CdOperc() : operacaoRegras(m);
}

// The result is never null, so the rules dereference it directly; without stored parameters they
// read a default-built row.
std::shared_ptr<const TParafat> parafat(TMotorFatura& m)
{
    auto p = TParametrosBO::getInstancia(m.Conexao())->RetornaParafat();
    return p ? p : std::make_shared<const TParafat>();
}

const TPedidoc& pedido(TMotorFatura& m)
{
    // Same arrangement as the empty operation row: a lasting default for a document that has no
    // order yet.
    static const TPedidoc vazio;
    return m.Entrada().PedidoC() ? *m.Entrada().PedidoC() : vazio;
}

// Sets the tick and the lock together, so a rule that calls it replaces both halves of whatever an
// earlier rule decided.
void marca(IVisaoFatura& v, bool Marcado, bool Habilitado)
{
    v.DefinirTexto(QStringLiteral("CheckImprimir"), Marcado ? QStringLiteral("S") : QStringLiteral("N"));
    v.Habilitar(QStringLiteral("CheckImprimir"), Habilitado);
}

}  // namespace

// FOperacaoExportacao gives a graded answer: above 0 is enough to show this control, while
// R16ImportacaoExportacao asks for more than 1 before it opens the export items button.
void TPreparacaoFatura::R1Embarque()
{
    const TCdoperc& op = operacaoRegras(m_);
    m_.Visao().Mostrar(
        QStringLiteral("Embarque"),
        configuracoesFiscais::FOperacaoExportacao(m_.Conexao(), op.GetCodoper()) > 0 && !um(op.GetTpoperacao(), "A"));
}

void TPreparacaoFatura::R2ConstrucaoCivil()
{
    IVisaoFatura& v = m_.Visao();
    // Hidden before the test, so that leaving early cannot keep the panel of a previous order on
    // screen.
    v.Mostrar(QStringLiteral("ConstCivil"), false);
    if (!(m_.FUsaNFSe() && um(operacaoRegras(m_).GetTpoperacao(), "1")))
        return;
    const QList<TPedidoi>& itens = m_.Entrada().PedidoI();
    // The first item supplies the order, company and customer keys for the whole query, hence the
    // check for an empty list before first().
    const bool art =
        !itens.isEmpty() && FExisteServicoArtCei(itens.first().GetCodpedido(), itens.first().GetCodempresa(),
                                                 itens.first().GetCodcliente());
    v.Mostrar(QStringLiteral("ConstCivil"), art);
    // Stays empty when no service asks for it or the branch is not found, and is written either
    // way, which clears a registration left from before.
    QString cei;
    if (art)
        if (auto f = TFiliaisDao(m_.Conexao()).Busca(TMotorFatura::Filial()))
            cei = f->GetCadEspInss_Cei();
    v.DefinirTexto(QStringLiteral("edtMatriculaCei"), cei);
}

// The two sides are not symmetrical: "S" enables ContasRec alone and leaves the other six controls
// as they were, while any other value disables all seven.
void TPreparacaoFatura::R3ContasReceber()
{
    if (um(parafat(m_)->GetDescfinancnf(), "S"))
        m_.Visao().Habilitar(QStringLiteral("ContasRec"), true);
    else
        habilita(m_.Visao(), {"ContasRec", "Label8", "Label14", "Label12", "DescRec", "CBxBanco", "CbxCarteira"},
                 false);
}

// Decides CheckImprimir by the first condition that holds, in this order: reversal order, sales
// return, the operation's own setting, the installation default. An exchange is looked at
// afterwards and can overrule the result.
void TPreparacaoFatura::R4EmitirNF()
{
    IVisaoFatura& v = m_.Visao();
    const TCdoperc& op = operacaoRegras(m_);
    const TPedidoc& ped = pedido(m_);
    const TCamposEntrada c = m_.Entrada().Campos();
    if (TPedidoestornoDAO(m_.Conexao())
            .RetornaPedidoestorno(TMotorFatura::Filial(), ped.GetTipopedido(), ped.GetCodpedido())) {
        marca(v, true, false);
    } else if (um(op.GetDevvenda(), "S")) {
        // One of three grounds is enough for a return to be invoiced: a fiscal document behind its
        // items, an operation that returns several orders, or an origin order that is filled in
        // with a type other than "55".
        if (FDevolucaoDocumentoFiscal() || um(op.GetDevolucaovariospedidos(), "S") ||
            (!c.CodPedidoDevol.trimmed().isEmpty() && c.TipoPedidoDevol.trimmed() != QLatin1String("55"))) {
            // Any setting but "N" ticks the box, a blank one included; the clerk cannot change it
            // but may choose the note type.
            marca(v, !um(op.GetImprimenf(), "N"), false);
            v.Habilitar(QStringLiteral("rgTipoNota"), true);
        } else {
            // The tick is removed in every case, but the box is locked only when NF-e or NFS-e is
            // in use; otherwise its enabled state stays as found.
            v.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("N"));
            v.Habilitar(QStringLiteral("rgTipoNota"), false);
            if (m_.FUsaNFe() || m_.FUsaNFSe())
                v.Habilitar(QStringLiteral("CheckImprimir"), false);
        }
    } else if (um(op.GetNfeajuste(), "3") || um(op.GetImprimenf(), "S")) {
        marca(v, true, false);
    } else if (um(op.GetImprimenf(), "N")) {
        marca(v, false, false);
    } else {
        // The only branch that leaves the choice to the clerk. A blank default counts as ticked,
        // since just "N" unticks it.
        marca(v, !um(parafat(m_)->GetDefaultimprdignf(), "N"), true);
    }
    // Has to come last, because it replaces the decision above: exchange number 1 ticks and locks,
    // 2 unticks and locks, and other numbers leave it alone. The operation kind is read from the
    // form's own row here.
    if (um(operacaoForm(m_).GetTpoperacao(), "A")) {
        if (m_.Entrada().NumeroTroca() == 1)
            marca(v, true, false);
        else if (m_.Entrada().NumeroTroca() == 2)
            marca(v, false, false);
    }
}

// Writes the same CheckImprimir as R4EmitirNF, so it must run after that rule for the untick to
// stand.
void TPreparacaoFatura::R5ProdutoServico()
{
    if (!((m_.FUsaNFe() || m_.FUsaNFSe()) && FPedidoProdutoServico()))
        return;
    marca(m_.Visao(), false, false);
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Não será gerada a NF-e, pois foi identificado que o pedido possui produto e serviço!\n"
                       "Para emissão de NF-e/NFS-e, utilize a rotina \"Movimentos -> Faturamento -> Vendas -> Notas "
                       "Fiscais de Vários Pedidos\"."));
}

void TPreparacaoFatura::R6ContaCaixa()
{
    habilita(m_.Visao(), {"ContaCxa", "LbContaCxa", "MostraContaCxa"}, um(parafat(m_)->GetPedircontacxaf9pdv(), "S"));
}

// Only ever disables: with "S" the discount fields keep the state other rules gave them.
void TPreparacaoFatura::R7DescontoCabecalho()
{
    if (!um(parafat(m_)->GetDescontocab(), "S"))
        habilita(m_.Visao(), {"DescontoPerc", "DescontoVlr"}, false);
}

void TPreparacaoFatura::R8DescontoAtacado()
{
    mostra(m_.Visao(), {"lblDescontoAtacado", "edtVlrDescontoAtacado"}, parafat(m_)->GetDescontoAtacado() != 0);
}

void TPreparacaoFatura::R9OutrasDespesas()
{
    habilita(m_.Visao(), {"lbOutrasDesp", "OutrasDespesas"}, !m_.Checagens().FNaoExisteItemProduto());
}

void TPreparacaoFatura::R10Veiculo()
{
    IVisaoFatura& v = m_.Visao();
    const bool transportadora = !v.Texto(QStringLiteral("CodTranspt")).isEmpty();
    // Open only while there is a carrier and the state is still blank; a state already filled in
    // is therefore locked.
    v.Habilitar(QStringLiteral("UFVeiculo"), v.Texto(QStringLiteral("UFVeiculo")).isEmpty() && transportadora);
    // Called before MERntRc is read, so that the test below sees the field as this update leaves
    // it.
    m_.Transporte().PAtualizaRntrc();
    QString rntrc = v.Texto(QStringLiteral("MERntRc"));
    // Underscores are dropped before testing for blank: "________" counts as empty, "1234____"
    // does not.
    rntrc.remove(QLatin1Char('_'));
    v.Habilitar(QStringLiteral("MERntRc"), rntrc.trimmed().isEmpty() && transportadora);
}

void TPreparacaoFatura::R11Livros()
{
    const TCdoperc& op = operacaoRegras(m_);
    m_.Visao().Habilitar(QStringLiteral("GerarLivroCaixa"), um(op.GetIntcxa(), "3"));
    habilita(m_.Visao(), {"LbObsLivroFiscal", "ObsLivroFiscal"}, um(op.GetInfobslivrofiscal(), "S"));
}

// Four exclusive branches set the tax fields, and the order of the tests matters because the first
// match wins. The closing step then applies to all of them: when IPI or ST is not shown
// separately, the IPI, ICMS, ST, MVA and FCP groups are disabled, even if a branch has just opened
// them.
void TPreparacaoFatura::R12CamposImpostos()
{
    IVisaoFatura& v = m_.Visao();
    const TCdoperc& op = operacaoRegras(m_);
    const TCdoperc& opForm = operacaoForm(m_);
    const TPedidoc& ped = pedido(m_);
    const QString tp = op.GetTpoperacao();
    const bool complemento = m_.Totais().FComplementoImpostosInformados();
    const bool devolucao = m_.Totais().FDevolucaoImpostosInformados();

    if (um(tp, "C") &&
        (op.GetNotacomplementovalor() == 1 || op.GetNotacomplementodifal() || op.GetNotaComplementoFCP())) {
        // a. Value, DIFAL or FCP complement.
        for (Lista g : {kIPI, kICMS, kST, kValorNota})
            habilita(v, g, false);
        // The origin note and series are copied from the order and then locked, so the clerk sees
        // them but cannot alter them.
        v.DefinirTexto(QStringLiteral("NotaComplemento"), ped.GetNumNFOrigCompl());
        v.Habilitar(QStringLiteral("NotaComplemento"), false);
        v.DefinirTexto(QStringLiteral("edSerieNfOrigem"), ped.GetSerienforigem());
        v.Habilitar(QStringLiteral("edSerieNfOrigem"), false);
        habilita(v, kMVA, false);
        habilita(v, {"TipoFrete", "Frete"}, false);
        // FCP is the one group that can stay open in this branch, and only for an FCP complement;
        // a value or DIFAL complement closes it too.
        habilita(v, kFCP, op.GetNotaComplementoFCP());
    } else if (um(tp, "C") && op.GetNfajusteicmsst() == 3) {
        // b. Reversal of ICMS credit.
        for (Lista g : {kIPI, kICMS, kST})
            habilita(v, g, false);
        // The note total is opened while the tax groups are closed, so the amount is entered
        // there.
        habilita(v, kValorNota, true);
        v.Mostrar(QStringLiteral("cbBasePisCofinsIgualDI"), false);
        mostra(v, {"lblSaldoCredor", "cmbSaldoCredor"}, true);
        habilita(v, {"DescontoPerc", "DescontoVlr"}, false);
        habilita(v, kDatas, false);
        habilita(v, {"CheckImprimir", "btnDeducaoBaseISS", "rgTipoNota", "btnFormaPagamento"}, false);
        habilita(v, kMVA, false);
        habilita(v, kFCP, false);
        // Focus goes to the first of these that is both enabled and visible, so the loop must
        // follow the switches above. VlrNota was just enabled and takes it if shown; the others
        // are fallbacks.
        for (const QString& c :
             {QStringLiteral("VlrNota"), QStringLiteral("NotaComplemento"), QStringLiteral("cmbSaldoCredor")})
            if (v.Habilitado(c) && v.Visivel(c)) {
                v.Focar(c);
                break;
            }
    } else if ((um(opForm.GetTpoperacao(), "C") || um(opForm.GetTpoperacao(), "D")) && op.GetNFApuracaoICMSST() != 0) {
        // c. ST/FEM ST settlement.
        for (Lista g : {kIPI, kICMS, kST, kValorNota})
            habilita(v, g, false);
        mostra(v, {"cbBasePisCofinsIgualDI", "lblSaldoCredor", "cmbSaldoCredor"}, false);
        habilita(v, {"DescontoPerc", "DescontoVlr"}, false);
        habilita(v, kDatas, false);
        habilita(v,
                 {"CheckImprimir", "btnDeducaoBaseISS", "rgTipoNota", "btnFormaPagamento", "NotaComplemento",
                  "labNFOrigCompl", "lblSerieNFOrig", "edSerieNfOrigem"},
                 false);
        habilita(v, kMVA, false);
        habilita(v, kFCP, false);
    } else {
        // d. Every other operation.
        habilita(v, kValorNota, complemento || um(op.GetNfeajuste(), "1"));
        // A complement always opens the taxes for typing; a return does so only when NF-e is not
        // in use.
        const bool impostos = complemento || (devolucao && !m_.FUsaNFe());
        habilita(v, kIPI, impostos);
        habilita(v, kICMS, impostos);
        PHabilitaAliquotaIcmsComplemento();
        // Narrower than the test for IPI and ICMS: on a return without NF-e whose Substribmanual
        // is "S", those two open while ST and MVA stay closed.
        const bool st = complemento || (devolucao && !m_.FUsaNFe() && !um(op.GetSubstribmanual(), "S"));
        habilita(v, kST, st);
        habilita(v, kMVA, st);
        habilita(v, kFCP, false);
        // Follows the general switches because it closes again some of the fields they may have
        // opened.
        if (um(tp, "C") && op.GetNfajusteicmsst() == 7)
            habilita(v,
                     {"TipoFrete", "DescRec", "ContasRec", "IcmsSubsTrib", "BaseCalcSubsTrib", "VlrIcmsDeson",
                      "DescontoVlr", "DescontoPerc", "BaseIcm", "ValorIcm", "BaseIpi", "ValorIpi"},
                     false);
    }
    // e.
    if (m_.Totais().FIPINaoDestacado() || m_.Impostos().FSTNaoDestacado())
        for (Lista g : {kIPI, kICMS, kST, kMVA, kFCP})
            habilita(v, g, false);
}

// Touches fields that R12CamposImpostos also sets, so it has to run after that rule for its own
// choices to hold. Without NF-e it changes nothing, ajusteCreditoIcms_ included.
void TPreparacaoFatura::R13AjusteNFe()
{
    if (!m_.FUsaNFe())
        return;
    IVisaoFatura& v = m_.Visao();
    const TCdoperc& op = operacaoRegras(m_);
    const QString tp = op.GetTpoperacao();
    const int ajusteST = op.GetNfajusteicmsst();
    if (um(op.GetNfeajuste(), "3") && operacaoIgual(QStringLiteral("A")))
        habilita(v, {"LbValorIcm", "ValorIcm"}, true);
    // Kept in a member as well as used below. It needs both an operation of kind "C" or "D" and an
    // adjustment of 4 or 5; kind "A" with 4 gives false.
    ajusteCreditoIcms_ = (um(tp, "C") || um(tp, "D")) && (ajusteST == 4 || ajusteST == 5);
    const TVendaNF* doc = m_.Documento();
    // Any one of these adjustments is enough to restrict the form. Adjustment 6 counts only for
    // kind "C" and when a document exists that is marked RessarcimentoST; the pointer is tested
    // first because there may be no document.
    const bool restrito = um(op.GetNfeajuste(), "1") || um(op.GetNfeajuste(), "2") ||
                          (um(op.GetNfeajuste(), "3") && um(tp, "A")) || um(op.GetAntecipaicmsarroz(), "S") ||
                          ajusteST == 1 || ajusteST == 2 || ajusteCreditoIcms_ ||
                          (um(tp, "C") && ajusteST == 6 && doc && doc->RessarcimentoST);
    if (!restrito)
        return;
    // Closes the charges, discounts, freight and import amounts common to every restricted
    // adjustment; the two blocks below add what is particular to some of them.
    habilita(
        v, {"ContasRec", "TipoFrete",       "lbOutrasDesp",  "OutrasDespesas", "lbSeguro",     "Seguro",  "LbIpiImport",
            "IPIImport", "LbImpostoImport", "ImpostoImport", "lblIcmReduzido", "edVlrIcmsRed", "lblINSS", "edINSS",
            "Label5",    "DescontoPerc",    "Label13",       "DescontoVlr",    "LbValorFrete", "Frete"},
        false);
    habilita(v, kFCP, false);
    if (um(op.GetAntecipaicmsarroz(), "S")) {
        habilita(v, {"IcmsSubsTrib", "BaseCalcSubsTrib", "VlrNota", "ValorIpi", "BaseIpi"}, false);
        habilita(v, kMVA, false);
    }
    // Comes after the Antecipaicmsarroz block on purpose of order: if both apply, that block
    // closes VlrNota and this one opens it again. It also closes the ValorIcm that adjustment "3"
    // may have opened above.
    if (ajusteST == 1 || ajusteST == 2 || ajusteCreditoIcms_) {
        habilita(v, {"ValorIcm", "BaseIcm", "IcmsSubsTrib", "BaseCalcSubsTrib", "ValorIpi", "BaseIpi"}, false);
        v.Habilitar(QStringLiteral("VlrNota"), true);
    }
}

void TPreparacaoFatura::R14DeducaoISS()
{
    m_.Visao().Habilitar(QStringLiteral("btnDeducaoBaseISS"), operacaoRegras(m_).GetInformardeducaobaseiss() != 0);
}

void TPreparacaoFatura::R15Pesos()
{
    // Only zero has an effect; with any other value the weights keep their current state.
    if (parafat(m_)->GetPesopornota() == 0)
        habilita(m_.Visao(), {"PesoBruto", "PesoLiq"}, false);
}

void TPreparacaoFatura::R16ImportacaoExportacao()
{
    IVisaoFatura& v = m_.Visao();
    const TCdoperc& op = operacaoRegras(m_);
    const bool importacao = m_.Impostos().FOperacaoImportacao();
    const bool ipiImport = um(op.GetTpoperacao(), "A") && importacao;
    habilita(v, {"LbIpiImport", "IPIImport", "LbImpostoImport", "ImpostoImport"}, ipiImport);
    // Rewritten on every run, so a rate typed earlier is lost: 8 when the import fields are open,
    // 0 otherwise.
    v.DefinirTexto(QStringLiteral("IPIImport"), QString::number(ipiImport ? 8 : 0));
    // Imports open the item button, except for kind "D" with an import complement of 1.
    v.Habilitar(QStringLiteral("btItensImportacao"),
                importacao && !(um(op.GetTpoperacao(), "D") && op.GetNotaComplementoImportacao() == 1));
    // This button is only ever enabled here; an operation that fails the test leaves it as it was.
    if (configuracoesFiscais::FOperacaoExportacao(m_.Conexao(), op.GetCodoper()) > 1)
        v.Habilitar(QStringLiteral("btItensExportacao"), true);
    // Reads back the button state set just above, so it must stay below it. R12CamposImpostos
    // changes the visibility of the same box, and whichever rule runs later prevails.
    v.Mostrar(QStringLiteral("cbBasePisCofinsIgualDI"), v.Habilitado(QStringLiteral("btItensImportacao")));
}

// The blocks after the volumes are not exclusive: each may undo the one before on the origin note
// and series, so their order decides the final state.
void TPreparacaoFatura::R17VolumesNotaOrigem()
{
    if (!m_.FUsaNFe())
        return;
    IVisaoFatura& v = m_.Visao();
    const TCdoperc& op = operacaoRegras(m_);
    const TCdoperc& opForm = operacaoForm(m_);
    const QString tp = op.GetTpoperacao();
    const double volumes = m_.Numero(QStringLiteral("QtdVolumes"));
    // A fraction of a volume counts as a whole one: 0.4 is written as 1, while 0 and 3 go through
    // unchanged.
    v.DefinirTexto(QStringLiteral("QtdVolumes"), formatoBR::numero(volumes > 0 && volumes < 1 ? 1 : volumes, 0));

    if (m_.Totais().FComplementoImpostosInformados() ||
        (operacaoIgual(QStringLiteral("A")) && um(op.GetDevvenda(), "S"))) {
        habilita(v, {"labNFOrig", "labNFOrigCompl", "lblSerieNFOrig"}, true);
        // Value and FCP complements of kind "C" take the other side, which keeps locked the two
        // fields that R12CamposImpostos filled from the order.
        if (!um(tp, "C") || !(op.GetNotacomplementovalor() == 1 || op.GetNotaComplementoFCP())) {
            v.Habilitar(QStringLiteral("NotaComplemento"), true);
            if (!(operacaoIgual(QStringLiteral("D")) && um(op.GetAntecipaicmsarroz(), "S")))
                v.Habilitar(QStringLiteral("edSerieNfOrigem"), true);
        } else {
            habilita(v, {"NotaComplemento", "edSerieNfOrigem"}, false);
        }
    }
    // Closes what the block above may have opened: with adjustment 6 or 7 the origin note is not
    // typed, even on a complement.
    if (um(tp, "C") && (op.GetNfajusteicmsst() == 6 || op.GetNfajusteicmsst() == 7))
        habilita(v, {"NotaComplemento", "labNFOrigCompl", "edSerieNfOrigem", "lblSerieNFOrig"}, false);
    if ((um(opForm.GetTpoperacao(), "C") || um(opForm.GetTpoperacao(), "D")) && op.GetNFApuracaoICMSST() != 0)
        habilita(v, {"labNFOrig", "labNFOrigCompl", "lblSerieNFOrig", "NotaComplemento", "edSerieNfOrigem"}, false);
    // Last, since a return of several orders also passes the first block when Devvenda is "S". The
    // note field then receives the return order code and is locked again.
    if (operacaoIgual(QStringLiteral("A")) && um(op.GetDevolucaovariospedidos(), "S")) {
        const TPedidoc& ped = pedido(m_);
        v.DefinirTexto(QStringLiteral("NotaComplemento"), ped.GetCodpedidodevolucao());
        v.Habilitar(QStringLiteral("NotaComplemento"), false);
        v.DefinirTexto(QStringLiteral("edSerieNfOrigem"), ped.GetSerienforigem());
        v.Habilitar(QStringLiteral("edSerieNfOrigem"), false);
    }
}

bool TPreparacaoFatura::FExisteServicoArtCei(const QString& CodPedido, const QString& CodEmpresa,
                                             const QString& CodCliente)
{
    // Both handlers rethrow with the same opening text. An EMovanta adds its own class name to the
    // message, and other exceptions are labelled "Exception".
    try {
        // Company and order change places between the two signatures. All are QString, so the
        // compiler would not notice a swap.
        return TConsultasPreparacaoFatura(m_.Conexao()).ContaServicosArtCei(CodEmpresa, CodPedido, CodCliente) > 0;
    } catch (const EMovanta& e) {
        throw EMovanta(QStringLiteral("Houve um problema ao verificar se existe no pedido algum serviço que solicita "
                                      "informação de ART ou CEI.\n") +
                       e.Message() + QLatin1Char('\n') + QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        throw EMovanta(QStringLiteral("Houve um problema ao verificar se existe no pedido algum serviço que solicita "
                                      "informação de ART ou CEI.\n") +
                       MensagemDe(e) + QStringLiteral("\nException"));
    }
}

// Stops at the first item that proves a fiscal origin. A missing document, an empty list, a null
// item or an installation without NF-e and NFS-e gives false.
bool TPreparacaoFatura::FDevolucaoDocumentoFiscal()
{
    TVendaNF* doc = m_.Documento();
    if (!doc || !doc->vItens || doc->vItens->Count() == 0)
        return false;
    for (int i = 0; i < doc->vItens->Count(); ++i) {
        TItem* item = doc->vItens->GetItem(i);
        if (!item || !(m_.FUsaNFe() || m_.FUsaNFSe()))
            return false;
        const auto& origens = item->GetDevolucaoItens();
        // An item without an origin list is passed over entirely, so its CFOP is not looked at
        // either.
        if (!origens)
            continue;
        if (origens->Count() > 0) {
            // Only the first origin stands for the item; later ones are not read.
            const QString t = origens->GetItem(0)->GetTipoDoctoOrigem();
            // The installation option that has returns of plain orders ask
            // for an invoice is not kept by this system: "PD" never counts.
            if (t == QLatin1String("NF") || t == QLatin1String("NP") || t == QLatin1String("CF") ||
                t == QLatin1String("NC") || t == QLatin1String("ST"))
                return true;
        }
        static const QStringList kCfopsDevolucao = {QStringLiteral("1201"), QStringLiteral("1202"),
                                                    QStringLiteral("1410"), QStringLiteral("1411"),
                                                    QStringLiteral("5921"), QStringLiteral("6921")};
        // Second chance for an item whose origin list is empty or whose first origin is of another
        // type: its CFOP alone can settle the answer.
        if (kCfopsDevolucao.contains(item->GetImpostos()->GetCFOP()))
            return true;
    }
    return false;
}

// True only for a mixed order: kinds "S" and "P" give true, "S" and "S" false. Anything other than
// "S", blank included, counts as a product. One item without its product makes the whole answer
// false, even after both kinds were seen.
bool TPreparacaoFatura::FPedidoProdutoServico()
{
    TVendaNF* doc = m_.Documento();
    if (!doc || !doc->vItens)
        return false;
    bool servico = false, produto = false;
    for (int i = 0; i < doc->vItens->Count(); ++i) {
        TItem* item = doc->vItens->GetItem(i);
        if (!item || !item->GetProduto())
            return false;
        if (item->GetProduto()->GetTipoprod() == QLatin1String("S"))
            servico = true;
        else
            produto = true;
    }
    return servico && produto;
}

// Only opens the rate field and never hides it; when the conditions fail, the previous state
// stays.
void TPreparacaoFatura::PHabilitaAliquotaIcmsComplemento()
{
    const TCdoperc& op = operacaoRegras(m_);
    if (m_.Totais().FComplementoImpostosInformados() && um(op.GetIcms(), "S") && um(op.GetBaseicm(), "S")) {
        mostra(m_.Visao(), {"lblAliqIcms", "edtAliqIcms"}, true);
        habilita(m_.Visao(), {"lblAliqIcms", "edtAliqIcms"}, true);
    }
}

void TPreparacaoFatura::PHabilitaDadosCompraPublica()
{
    // The loop ends at the first item with reason 8, as one is enough for the whole invoice. An
    // item without ICMS data counts as not relieved.
    bool desonerado = false;
    try {
        TVendaNF* doc = m_.Documento();
        if (doc && doc->vItens)
            for (int i = 0; i < doc->vItens->Count() && !desonerado; ++i) {
                TICMS* icms = doc->vItens->GetItem(i)->GetImpostos()->GetICMS();
                desonerado = icms && icms->GetMotivoDesoneracao() == 8;
            }
    } catch (const std::exception& e) {
        throw EMovanta(QStringLiteral("Houve um problema ao verificar se existe algum item desonerado.\n") +
                       MensagemDe(e));
    }
    // Set in both directions, so the purchase fields close again when no item qualifies or there
    // is no document.
    habilita(m_.Visao(),
             {"lblNotaEmpenho", "edtNotaEmpenho", "lblNumeroPedido", "edtNumeroPedido", "lblNumeroContrato",
              "edtNumeroContrato"},
             desonerado);
}
