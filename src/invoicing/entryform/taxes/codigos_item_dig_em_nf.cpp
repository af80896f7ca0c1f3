// The ICMS CST (CT), the CSOSN (CodCsosn) and the item CFOP (CFOPItens) of
// the item panel: their key filters, exit checks and the CFOP proposals the
// checks and the imports share.
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/items/utilitarios_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/fiscal/notas/cfop_tratamento.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/codigos/cfop/cfop_dao.h"
#include "model/impostos/codigos/situacoes/csosn_dao.h"
#include "model/impostos/codigos/situacoes/cst_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "refdata/fiscal/cst_cfop_dao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "rotinas/fiscal/consultas_tributarias.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

namespace {

// The three control names are kept here because the same text serves to read, write, enable and
// focus a control; a differing spelling in one place would address another control.
const QString campoCT = QStringLiteral("CT");
const QString campoCsosn = QStringLiteral("CodCsosn");
const QString campoCFOPItem = QStringLiteral("CFOPItens");

// Code 8 is the backspace, let through so that a typed digit can be erased. Letters, punctuation
// and Enter (13) answer false.
bool digitoOuRetrocesso(int Tecla)
{
    return Tecla == 8 || (Tecla >= '0' && Tecla <= '9');
}

// The comparison is exact: an empty mode or a lower-case letter counts as not editable, and CTExit
// then does not ask for an exemption reason.
bool modoEditavel(const QString& Modo)
{
    return Modo == QLatin1String("I") || Modo == QLatin1String("A");
}

}  // namespace

// Each text carries up to two four-character codes with one separator between them: "5102/5405"
// gives "5102" from position 0 and "5405" from position 5. A text too short for a slot leaves that
// slot empty, so those who read the slots must expect blanks. The order is kept, and the searches
// below take the first slot that fits.
TImpostosItemDigEmNf::Slots TImpostosItemDigEmNf::slotsDe(const QString& Cfops1, const QString& Cfops2)
{
    return Slots{{Cfops1.mid(0, 4), Cfops1.mid(5, 4), Cfops2.mid(0, 4), Cfops2.mid(5, 4)}};
}

// The header is read from the screen at each call, so a change to either CFOP field counts in the
// next check without any refresh.
TImpostosItemDigEmNf::Slots TImpostosItemDigEmNf::slotsCabecalho() const
{
    return slotsDe(texto(QStringLiteral("CFOPCabec")), texto(QStringLiteral("CFOPCabec2")));
}

// One filled slot gives four characters ("5102") and two give ten ("5102, 5405").
// PRetornaCFOPImportacao tells a single code from several by that length, so the separator cannot
// change without looking there.
QString TImpostosItemDigEmNf::juntarNaoVazios(const Slots& S)
{
    QStringList lista;
    for (const QString& s : S.s)
        if (!vazio(s))
            lista << s;
    return lista.join(QStringLiteral(", "));
}

// CRT "1" is the Simples Nacional regime. The test for NF-e comes first, so the branch's CRT is
// not looked up when the form issues none.
bool TImpostosItemDigEmNf::crtSimplesComNFe() const
{
    return m_.GravacaoCab().EmiteNFe() &&
           TDadosEmissaoFilial::FRetornaCRT(m_.Conexao(), codEmpresa()) == QLatin1String("1");
}

bool TImpostosItemDigEmNf::CTKeyPress(int Tecla)
{
    return digitoOuRetrocesso(Tecla);
}

bool TImpostosItemDigEmNf::CodCsosnKeyPress(int Tecla)
{
    return digitoOuRetrocesso(Tecla);
}

// Works in two stages: the code is checked first, then a CFOP is proposed for it. The check is
// skipped for a disabled field unless the current item is blocked against changes, but the
// proposal runs in both cases. A refusal returns false before the item's CFOP is touched.
bool TImpostosItemDigEmNf::CTExit2()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (v.Habilitado(campoCT) || (m_.VendaNF().ItemAtual() && m_.VendaNF().ItemAtual()->GetBloquearAlteracaoItemNF())) {
        if (vazio(texto(campoCT)))
            return alerta(QStringLiteral("Código tributário não pode ficar em branco."), campoCT);
        // Padding to three digits, as "60" to "060", puts the origin in the first position and the
        // tax situation in the other two. The mid(1, 2) tests here and in CTExit depend on that
        // layout.
        const QString cst = FStrZero(texto(campoCT).trimmed(), 3);
        definir(campoCT, cst);
        // An unregistered code is erased before the alert, so the field is left blank and the next
        // exit stops at the blank test above.
        if (!TCstDaoImpl(m_.Conexao()).RetornarCst(cst)) {
            definir(campoCT, QString());
            return alerta(QStringLiteral("Código tributário não cadastrado."), campoCT);
        }
        // The two tests never speak about the same code: the first refuses situations 30, 40, 41
        // and 60 with values filled in, the second asks about "000" alone. Both have already
        // talked to the clerk when they fail, so nothing more is shown here.
        if (!FValidaCSTSemTributacao(cst) || !FConfirmaCSTTributadoSemICMS(cst))
            return false;
        const bool diferido = cst.mid(1, 2) == QLatin1String("51");
        // The button follows the code in both directions: 051 or 151 enables it, and another
        // situation disables it and calls PZeraDiferimento. That call is made on each checked exit
        // with such a code, not just when the code has changed from 51.
        v.Habilitar(QStringLiteral("btnICMSDiferim"), diferido);
        if (!diferido)
            m_.UtilitariosItem().PZeraDiferimento();
    }

    if (crtSimplesComNFe()) {
        // Under the priority rule the CFOP already on the panel stands and is merely cut to its
        // first four characters; no link is searched.
        if (prioridadePerfilSimples()) {
            definir(campoCFOPItem, texto(campoCFOPItem).left(4));
            return true;
        }
        TBaseAnaliseCFOP base;
        base.CodProd = texto(QStringLiteral("CodProd")).trimmed();
        base.Cst = texto(campoCT);
        base.Csosn = texto(campoCsosn);
        base.Cfop = texto(campoCFOPItem);
        // The header's CFOPs must be in base before RetornaCFOPItem receives it, as they go along
        // with the product, CST and CSOSN as its input.
        TCFOPTratamento::MontaCFOPsOperacao(texto(QStringLiteral("CFOPCabec")), texto(QStringLiteral("CFOPCabec2")),
                                            base.CfopsOperacao);
        QString cfop;
        TCFOPTratamento::RetornaCFOPItem(m_.Conexao(), base, cfop);
        // An empty answer means no proposal, and the CFOP on the panel stays as it was.
        if (!cfop.isEmpty())
            definir(campoCFOPItem, cfop.left(4));
    } else {
        QString cfop;
        PRetornaCFOPCST(texto(campoCT), cfop);
        if (!cfop.isEmpty())
            definir(campoCFOPItem, cfop.left(4));
    }
    return true;
}

// Acts on Enter (13) alone; leaving the field by another key checks nothing. The benefit code
// check at the end runs even when the CST is blank or was refused, and its answer is not used.
void TImpostosItemDigEmNf::CTExit()
{
    if (m_.Quadro().UltimaTecla() != 13)
        return;
    if (!vazio(texto(campoCT)) && CTExit2()) {
        // Read after CTExit2, which may have rewritten the field with leading zeros; the test for
        // 51 below needs the three-digit form.
        const QString cst = texto(campoCT).trimmed();
        IVisaoDigEmNf& v = m_.Visao();
        const QString caixa = QStringLiteral("chkIcmsDesonerado");
        // A visible check box decides by itself. When it is hidden, the controller works out the
        // need for a reason from the CST, the operation, the customer, the rate and the base;
        // operation and customer may be missing.
        bool desonera = v.Visivel(caixa) && v.Texto(caixa) == QLatin1String("S");
        if (!v.Visivel(caixa)) {
            const TCdoperc* op = operacao();
            const TCliente* cliente =
                m_.VendaNF().VendaAtual() ? m_.VendaNF().VendaAtual()->vCabecalho->GetCliente().get() : nullptr;
            desonera = TMotivoDesoneracaoController::get()->ExigeIcmsDesonerado(
                cst, op ? op->GetGeraicmsdesonerado() : 0, cliente, numero(QStringLiteral("AliqIcm")),
                numero(QStringLiteral("BaseIcm")), 0, false);
        }
        if (desonera && motivoDesoneracaoItem_ <= 0 && modoEditavel(m_.Quadro().OpcaoItem())) {
            const int motivo = FInformaMotivoDesoneracao();
            // The answer -5 sets the check box to "N" and leaves the item without a reason. Other
            // answers are stored as they come, so a zero or negative one makes the next exit ask
            // again.
            if (motivo == -5) {
                v.DefinirTexto(caixa, QStringLiteral("N"));
                motivoDesoneracaoItem_ = 0;
            } else {
                motivoDesoneracaoItem_ = motivo;
            }
        }
        if (cst.mid(1, 2) == QLatin1String("51")) {
            const TProduto* produto = m_.VendaNF().ItemAtual() ? m_.VendaNF().ItemAtual()->GetProduto().get() : nullptr;
            // A product default above 0.0001 is taken straight away, so 33.33 is stored without a
            // question. With zero, or without a product, the button's own action is run instead.
            if (produto && produto->GetPercPadraoDiferimento() > 0.0001)
                percDiferimentoItem_ = produto->GetPercPadraoDiferimento();
            else
                m_.UtilitariosItem().btnICMSDiferimClick();
        }
    }
    FValidaCodigoBeneficio();
}

// Looks at the last two digits, so the origin does not matter: 040 and 140 are treated alike. The
// code passes when neither rate nor base is above zero; 040 with a rate of 18 and a blank base is
// refused, and the focus goes to the rate.
bool TImpostosItemDigEmNf::FValidaCSTSemTributacao(const QString& CST)
{
    static const QStringList semTributacao{QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("41"),
                                           QStringLiteral("60")};
    if (!semTributacao.contains(CST.mid(1, 2)))
        return true;
    if (numero(QStringLiteral("AliqIcm")) <= 0 && numero(QStringLiteral("BaseIcm")) <= 0)
        return true;
    return alerta(QStringLiteral("O Código de Situação Tributária informado (") + CST
                      + QStringLiteral(") não tem tributação, ") + QStringLiteral("\r")
                      + QStringLiteral("mas foram informado valores para alíquota e/ou base de ICMS.")
                      + QString(16, QLatin1Char(' ')) + QStringLiteral("\r")
                      + QStringLiteral("Altere o CST ou remova a alíquota e base de ICMS."),
                  QStringLiteral("AliqIcm"));
}

// Accepts a CFOP that is found in one of the header's four slots. A disabled field passes unread,
// unless the current item is blocked against changes.
bool TImpostosItemDigEmNf::CFOPItensExit2()
{
    if (!m_.Visao().Habilitado(campoCFOPItem) &&
        !(m_.VendaNF().ItemAtual() && m_.VendaNF().ItemAtual()->GetBloquearAlteracaoItemNF()))
        return true;
    const QString cfop = texto(campoCFOPItem);
    if (vazio(cfop))
        return alerta(QStringLiteral("CFOP não pode ficar em branco."), campoCFOPItem);
    const Slots s = slotsCabecalho();
    for (int i = 0; i < 4; ++i) {
        // Blank slots after the first are passed over, while the first is compared whatever it
        // holds.
        if (i > 0 && vazio(s.s[i]))
            continue;
        if (FContemTexto(s.s[i], cfop))
            return true;
    }
    return alerta(QStringLiteral("CFOP inválido.\rInforme um CFOP que pertença aos CFOP´s do cabeçalho da nota."),
                  campoCFOPItem);
}

// The link checks here come after the CFOP has passed against the header, and they warn without
// undoing it: the code stays on the panel.
void TImpostosItemDigEmNf::CFOPItensExit()
{
    if (m_.Quadro().UltimaTecla() != 13 || !CFOPItensExit2())
        return;
    const QString cst = texto(campoCT);
    const QString cfop = texto(campoCFOPItem);
    if (crtSimplesComNFe()) {
        QString vinculados;
        TCFOPTratamento::RetornaCFOPsCsosnOperacao(m_.Conexao(), texto(campoCsosn), vinculados, cfop, QString(), cst);
        // A CFOP list found for the CSOSN is enough, and the CST link is then not examined. Either
        // of the two links will do for a Simples Nacional branch.
        if (!vinculados.isEmpty())
            return;
        if (!TFuncoes::ValidarVinculoCSTCFOP(m_.Conexao(), cst, cfop, QString(), 0)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("CFOP não vinculado ao CSOSN ou ao CST do produto."));
            // The field may have been disabled, so it is opened for the clerk to correct the CFOP
            // just warned about.
            m_.Visao().Habilitar(campoCFOPItem, true);
        }
        return;
    }
    // Outside Simples Nacional only the link question matters.
    TFuncoes::ValidarVinculoCSTCFOP(m_.Conexao(), cst, cfop, QString(), 0);
}

// Tries the sources in order: the CFOP on the panel if linked to the CST, then 5929 for an
// imported coupon or order type 56, then the first linked slot of the header. CFOP comes back
// empty when none serves, which CTExit2 reads as "keep what is there".
void TImpostosItemDigEmNf::PRetornaCFOPCST(const QString& CST, QString& CFOP)
{
    CFOP.clear();
    const QStringList vinculados = TCst_cfopDao(m_.Conexao()).CfopsCadastrados(CST);
    if (vinculados.isEmpty())
        return;
    // The comparison uses the first four characters but the whole text is handed back; CTExit2
    // cuts it to four again before writing it.
    if (vinculados.contains(texto(campoCFOPItem).left(4))) {
        CFOP = texto(campoCFOPItem);
        return;
    }
    if (!m_.Importacao().ChaveCupomImportacao().isEmpty() ||
        (m_.PedidoC() && m_.PedidoC()->GetTipopedidoimportado() == QLatin1String("56"))) {
        // Given without looking for it among the linked codes, so it comes ahead of a header CFOP
        // that is linked.
        CFOP = QStringLiteral("5929");
        return;
    }
    // The loop takes the member s directly from the returned object, which keeps that temporary
    // alive until the loop ends. Reaching the array through a function call on the temporary would
    // not give that guarantee.
    for (const QString& s : slotsCabecalho().s) {
        if (vinculados.contains(s)) {
            CFOP = s;
            return;
        }
    }
}

// With "5102/5405" as Nop and only 5405 linked to the CST, the loop passes over 5102 and writes
// 5405. For a Simples Nacional branch nothing is written.
void TImpostosItemDigEmNf::PSugereCFOPItem(const QString& CST, const QString& Nop, const QString& Nop2)
{
    if (m_.GravacaoCab().CRTSimplesNacional())
        return;
    const QStringList vinculados = TCst_cfopDao(m_.Conexao()).CfopsCadastrados(CST);
    // A CST with no links at all takes the first CFOP of the operation and asks nothing; the
    // question below is for a CST linked to other codes.
    if (vinculados.isEmpty()) {
        definir(campoCFOPItem, Nop.mid(0, 4));
        return;
    }
    const Slots s = slotsDe(Nop, Nop2);
    for (const QString& slot : s.s) {
        if (vinculados.contains(slot)) {
            definir(campoCFOPItem, slot);
            return;
        }
    }
    // Whatever the clerk answers, the item goes on with the operation's
    // second CFOP; the answer marks nothing on the form.
    TFuncoes::PerguntarVincularCSTCFOP(m_.Conexao(), CST, juntarNaoVazios(s), texto(QStringLiteral("CodProd")).trimmed(),
                                       2);
    definir(campoCFOPItem, Nop.mid(5, 4));
}

// Goes from the most specific source to the least: the panel under the profile rule, the
// operation's CFOP for an imported order, the product's own CFOP, then the document's slots. An
// empty CFOP at the end means that none was accepted, and the caller must cope with it.
void TImpostosItemDigEmNf::PRetornaCFOPImportacao(const QString& CodProd, const QString& CFOPs1, QString& CFOP,
                                                  const QString& CFOPs2)
{
    if (prioridadePerfilSimples()) {
        CFOP = texto(campoCFOPItem);
        return;
    }
    const QString cst = texto(campoCT);
    if (!vazio(m_.Importacao().CodPedidoImp())) {
        QString daOperacao;
        TCFOPTratamento::RetornaCFOPOperacao(m_.Conexao(), CodProd, daOperacao, CFOPs1, CFOPs2, texto(campoCsosn), cst);
        if (!daOperacao.isEmpty()) {
            CFOP = daOperacao;
            return;
        }
    }
    // The customer supplies the state for the product search; one that is not found is passed on
    // as an empty state.
    const std::unique_ptr<TCliente> cliente =
        TClienteDao(m_.Conexao()).RetornaCliente(texto(QStringLiteral("CodCliente")).trimmed());
    QString doProduto;
    consultasTributarias::PRetornaCFOPProduto(CodProd, m_.GravacaoCab().UFEmpresa(),
                                              cliente ? cliente->GetEstado() : QString(), m_.Conexao(), doProduto);
    // The product's CFOP is accepted only if it is linked to the CST now on the panel; otherwise
    // the search goes on to the slots.
    if (!vazio(doProduto) && FExisteCSTCFOP(doProduto)) {
        CFOP = doProduto;
        return;
    }
    const Slots s = slotsDe(CFOPs1, CFOPs2);
    QStringList vinculados;
    // A missing list is treated like an empty one: no slot can match, and the method falls through
    // to the link validation.
    if (auto links = TCst_cfopDao(m_.Conexao())
                         .Lista(TCondicaoSQL(QStringLiteral("CODTRIBUT = :PCST"), {{QStringLiteral("PCST"), cst}}))) {
        for (int i = 0; i < links->Count(); ++i)
            vinculados << links->GetItem(i)->GetCfop();
    }
    for (const QString& slot : s.s) {
        if (!vazio(slot) && vinculados.contains(slot)) {
            CFOP = slot;
            return;
        }
    }
    CFOP.clear();
    if (vazio(s.s[0]))
        return;
    const QString lista = juntarNaoVazios(s);
    // Four characters can only be one code, so that code is validated alone; ten or more hold
    // several and go together as text. The answer is not used, and CFOP stays empty either way.
    if (lista.size() < 5)
        TFuncoes::ValidarVinculoCSTCFOP(m_.Conexao(), cst, s.s[0], CodProd, 1);
    else
        TFuncoes::ValidarVinculoCSTCFOP(m_.Conexao(), cst, lista, CodProd, 2);
}

// The CST comes from the panel and not from the caller, so CT must be filled before this is asked.
bool TImpostosItemDigEmNf::FExisteCSTCFOP(const QString& CFOP)
{
    return TCst_cfopDao(m_.Conexao()).Busca(texto(campoCT), CFOP.trimmed()) != nullptr;
}

// A product without a detail row gives an empty CSOSN, replacing whatever the caller's variable
// held.
void TImpostosItemDigEmNf::PRetornaCsosnProduto(const QString& CodProd, QString& CSOSN)
{
    const std::unique_ptr<TProdutodetalhe> detalhe = TProdutodetalheDao(m_.Conexao()).RetornaProdutodetalhe(CodProd);
    CSOSN = detalhe ? detalhe->GetCodcsosn() : QString();
}

// A disabled field is passed over when there is a current item that is not blocked against
// changes; with no current item it is still checked. A filled code is padded, looked up and then
// put to the substitution check, whose answer is the result.
bool TImpostosItemDigEmNf::FValidaCsosn()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (!v.Habilitado(campoCsosn) && m_.VendaNF().ItemAtual() &&
        !m_.VendaNF().ItemAtual()->GetBloquearAlteracaoItemNF())
        return true;
    if (vazio(texto(campoCsosn))) {
        // A blank CSOSN is refused only when all three hold: NF-e in use, CRT "1" and no ISS rate.
        // An item with an ISS rate of 5 may go without one.
        if (configuracoesFiscais::FUtilizaNFe(m_.Conexao())
            && TDadosEmissaoFilial::FRetornaCRT(m_.Conexao(), codEmpresa()) == QLatin1String("1")
            && numero(QStringLiteral("AliqISS")) == 0) {
            // Shown before the alert, because the alert moves the focus to this control.
            v.Mostrar(campoCsosn, true);
            return alerta(QStringLiteral("O campo CSOSN não pode ficar em branco."), campoCsosn);
        }
        return true;
    }
    // Four digits is the form the profile rows are compared in: "102" becomes "0102".
    const QString csosn = FStrZero(texto(campoCsosn).trimmed(), 4);
    definir(campoCsosn, csosn);
    if (TCsosnDao(m_.Conexao()).FExisteCsosn(csosn))
        return FValidaCsosnST(texto(QStringLiteral("CodProd")).trimmed());
    v.Mostrar(campoCsosn, true);
    definir(campoCsosn, QString());
    return alerta(QStringLiteral("Código de CSOSN não cadastrado."), campoCsosn);
}

void TImpostosItemDigEmNf::CodCsosnExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        FValidaCsosn();
}

// True means that the code is missing from the register. A blank code answers false, so ValidaCFOP
// does not report the empty slots of the header.
bool TImpostosItemDigEmNf::RetornaQryCfop(const QString& CFOP)
{
    const QString codigo = CFOP.trimmed();
    if (codigo.isEmpty())
        return false;
    return TCfopDao(m_.Conexao()).RetornarCfop(codigo) == nullptr;
}

// Without an order code the answer is false with no message. Otherwise every unregistered header
// code is gathered first, so that the clerk sees them in a single alert.
bool TImpostosItemDigEmNf::ValidaCFOP()
{
    if (vazio(texto(QStringLiteral("CodPedido"))))
        return false;
    QStringList faltam;
    for (const QString& s : slotsCabecalho().s)
        if (RetornaQryCfop(s))
            faltam << s;
    if (faltam.isEmpty())
        return true;
    // Pads each line to 82 columns before the break; a longer text is left whole.
    const auto linha = [](const QString& Texto) { return Texto.leftJustified(82, QLatin1Char(' ')) + QStringLiteral("\r"); };
    TMessageUtil::MostrarAlerta(QStringLiteral("A Natureza de Operação (CFOP) \"") + faltam.join(QStringLiteral(", "))
                                + QStringLiteral("\" não está(ão) cadastrada(s), \r")
                                + linha(QStringLiteral("por isso a emissão de nota não pode ser realizada."))
                                + linha(QString()) + linha(QStringLiteral("Caso necessário, cadastre o CFOP em :"))
                                + QStringLiteral("Cadastro -> Produtos -> Dados Tributários -> CFOP -> CFOP ."));
    return false;
}

// --- the neighbouring checks the exits run last -------------------------------------

int TImpostosItemDigEmNf::FInformaMotivoDesoneracao()
{
    // The CST is padded again here, so the dialog gets three digits whatever the panel holds. The
    // dialog's number goes back unchanged, including the -5 that CTExit tests for.
    return TMotorDigEmNf::Dialogos().InformaMotivoDesoneracao(FStrZero(texto(campoCT).trimmed(), 3),
                                                              texto(QStringLiteral("CodCliente")).trimmed());
}

bool TImpostosItemDigEmNf::FValidaCodigoBeneficio()
{
    return m_.Tributos().FValidaCodigoBeneficio();
}

bool TImpostosItemDigEmNf::FValidaCsosnST(const QString& CodProd)
{
    return m_.Tributos().FValidaCsosnST(CodProd);
}
