/*
 * Brings the item panel's tax fields in line with the product, customer and operation typed on the
 * form. It first makes sure that a current sale and item exist, lets the tax engine load the
 * item's rates, and then copies them to the panel, either from the item itself or from a tax
 * profile when the Simples Nacional priority rule applies. The sale and the item are shared with
 * the rest of the form through VendaNF, and the filling steps take both for granted. CT has to be
 * written before the other fields, because the deferral rule reads it back from the panel.
 */
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/nota_origem_dig_em_nf.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_dao.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/tipos/tipo_de_pedido_util.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/tabelas/cadfabr.h"
#include "model/produto/tabelas/gruprod_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/items/descontos_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

namespace {

const QString kRetornoCarro = QStringLiteral("\r");

// Works on its own copy, so the caller's text keeps its punctuation: "11.111.111/0001-11" gives
// "11111111000111". Both sides of the CNPJ comparison go through here, or the same number written
// in two ways would look different.
QString semPontuacao(QString Cnpj)
{
    Cnpj.remove(QLatin1Char('.'));
    Cnpj.remove(QLatin1Char('/'));
    Cnpj.remove(QLatin1Char('-'));
    return Cnpj.trimmed();
}

}  // namespace

// Only a reference to the form's engine is kept, so the engine must outlive this object.
TImpostosItemDigEmNf::TImpostosItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

TImpostosItemDigEmNf::~TImpostosItemDigEmNf() = default;

// --- the panel ---------------------------------------------------------------

QString TImpostosItemDigEmNf::texto(const QString& Controle) const
{
    return m_.Visao().Texto(Controle);
}

double TImpostosItemDigEmNf::numero(const QString& Controle) const
{
    // Text that cannot be read as a number counts as 0, so the rate and base checks treat it as
    // not filled in.
    return formatoBR::lerNumero(texto(Controle).trimmed()).value_or(0);
}

void TImpostosItemDigEmNf::definir(const QString& Controle, const QString& Valor)
{
    m_.Visao().DefinirTexto(Controle, Valor);
}

void TImpostosItemDigEmNf::definir(const QString& Controle, double Valor)
{
    // Two decimals at least, four when the value has them (MVA, reductions).
    QString texto = formatoBR::numero(Valor, 4, false);
    // Traced with 18: "18,0000" loses a zero while more than two digits follow the comma, and
    // stops at "18,00". The value 33.333 starts as "33,3330" and stops at "33,333", as it no
    // longer ends in zero.
    while (texto.endsWith(QLatin1Char('0')) && texto.indexOf(QLatin1Char(',')) < texto.size() - 3)
        texto.chop(1);
    definir(Controle, texto);
}

// The fixed false lets a check show its message and refuse in one return statement. An empty Foco
// leaves the focus where it is.
bool TImpostosItemDigEmNf::alerta(const QString& Mensagem, const QString& Foco)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    if (!Foco.isEmpty())
        m_.Visao().Focar(Foco);
    return false;
}

QString TImpostosItemDigEmNf::codEmpresa() const
{
    return sessaoAtual::codigoFilial();
}

// Null when the form has no operation, so callers test it first. The object still belongs to the
// form.
const TCdoperc* TImpostosItemDigEmNf::operacao() const
{
    return m_.CdOperc() ? &*m_.CdOperc() : nullptr;
}

// Decides whether the tax profile has the last word over CST and CFOP. It needs a sale under the
// profile rule, an import key that does not start with "NFCE", and an operation whose Imprimenf is
// not "N" and whose Devvenda is "N". Without an operation the answer is false.
bool TImpostosItemDigEmNf::prioridadePerfilSimples()
{
    if (!FPriorizaPerfilSimplesBA() || m_.Importacao().ChaveCupomImportacao().startsWith(QLatin1String("NFCE")))
        return false;
    const TCdoperc* op = operacao();
    return op && op->GetImprimenf() != QLatin1String("N") && op->GetDevvenda() == QLatin1String("N");
}

// --- tax profile of the item ----------------------------------------------------

void TImpostosItemDigEmNf::PCarregaTributacaoItem(const QString& Modo)
{
    if (vazio(texto(QStringLiteral("CodProd"))))
        return;
    // The order matters: the item is attached to the sale, the manufacturer check reads the item's
    // product, and the profile rule below answers false without a sale. The manufacturer check can
    // throw, and at this point no tax field has been written yet.
    atualizarVenda();
    atualizarItem(Modo);
    validarFabricante();
    // In other modes the item object is brought up to date but the panel keeps the values it
    // shows.
    if (Modo == QLatin1String("I")) {
        if (prioridadePerfilSimples()) {
            // Leaves before the list is cleared, since the findings just added are still needed.
            if (!preencherPeloPerfil())
                return;
        } else {
            preencherPadrao();
        }
    }
    listaInconsistencias::Limpar();
}

// Builds the sale once, from the header fields on the screen. An existing sale is left alone, so a
// customer or operation changed later does not reach it through here.
void TImpostosItemDigEmNf::atualizarVenda()
{
    if (m_.VendaNF().VendaAtual())
        return;
    auto venda = std::make_shared<TVendaNF>();
    TPedidoc& cab = *venda->vCabecalho;
    const QString empresa = codEmpresa();
    const QString cliente = texto(QStringLiteral("CodCliente")).trimmed();
    cab.SetCodempresa(empresa);
    cab.SetCodoper(texto(QStringLiteral("CodOper")).trimmed());
    cab.SetCodcliente(cliente);
    cab.SetFilial(std::shared_ptr<TFiliais>(TFiliaisDao(m_.Conexao()).Busca(empresa)));
    // A customer that is not found leaves a null pointer in the header, which is why
    // preencherPeloPerfil tests for it.
    cab.SetCliente(std::shared_ptr<TCliente>(TClienteDao(m_.Conexao()).RetornaCliente(cliente)));
    m_.VendaNF().DefinirVendaAtual(std::move(venda));
}

// Creates the item when there is none and the mode is I; in another mode without an item it does
// nothing. An existing item gets the panel's quantity, price, discount and unit again on every
// call, but keeps its product.
void TImpostosItemDigEmNf::atualizarItem(const QString& Modo)
{
    TImpostoBO* impostos = TImpostoBO::getInstancia(m_.Conexao(), codEmpresa());
    // Noted before the item is created, because ItemAtual is no longer empty afterwards and the
    // choice at the end depends on it.
    const bool novo = !m_.VendaNF().ItemAtual();
    if (novo) {
        if (Modo != QLatin1String("I"))
            return;
        TVendaBC* vendaBC = TVendaBC::getInstancia(
            m_.Conexao(), static_cast<uint8_t>(TTipoDePedidoUtil::RetornaTipoDAVPorNome(QStringLiteral("PEDIDO"))),
            codEmpresa());
        auto item = std::make_shared<TItem>();
        std::unique_ptr<TProduto> produto = vendaBC->GetItemBO()->RetornaProdutoComEstoque(
            texto(QStringLiteral("CodProd")).trimmed(), codEmpresa(), false, true, false, false, false);
        item->SetProduto(std::shared_ptr<TProduto>(std::move(produto)));
        m_.VendaNF().DefinirItemAtual(std::move(item));
    }
    TItem& item = *m_.VendaNF().ItemAtual();
    item.SetQuantidade(numero(QStringLiteral("Quantidade")));
    item.SetPrecoVenda(numero(QStringLiteral("PrecoNf")));
    item.SetDesconto(numero(QStringLiteral("DescVlr")));
    // The item receives a bare pointer while VendaNF holds the sale, so replacing the sale means
    // setting this again.
    item.SetVenda(m_.VendaNF().VendaAtual().get());
    item.SetUnidade(texto(QStringLiteral("Unidade")));
    // The city of service is set for products of type "S", and only when the header's municipality
    // has a city code; otherwise the item keeps what it had.
    if (m_.GravacaoCab().MunicipioNFSeCab() && !vazio(m_.GravacaoCab().MunicipioNFSeCab()->GetCodcidade()) &&
        item.GetProduto() && item.GetProduto()->GetTipoprod() == QLatin1String("S"))
        item.SetCodCidadeServPrest(m_.GravacaoCab().MunicipioNFSeCab()->GetCodcidade());
    // The rates are loaded after the quantity, price, discount and sale are in place, so the tax
    // engine receives a filled item. The additional quantity is taken for a new item alone, and
    // only when it is not zero.
    if (novo) {
        const double adicional = numero(QStringLiteral("edtQtdAdic"));
        if (adicional != 0)
            item.SetQuantidade_Adicional(adicional);
        impostos->CarregarAliquotasItem(&item);
    } else if (!item.GetTributacaoAtualizada()) {
        // An existing item whose taxation is already marked as up to date is not loaded again, so
        // the values it holds remain.
        impostos->CarregarAliquotasItem(&item);
    }
}

// Leads to the manufacturer check only when nothing exempts the item: a code starting with "S", a
// missing product, a relevant scale (1) or an NF-e layout other than "4.00" each end it quietly.
void TImpostosItemDigEmNf::validarFabricante()
{
    if (texto(QStringLiteral("CodProd")).trimmed().startsWith(QLatin1Char('S')))
        return;
    const TProduto* produto = m_.VendaNF().ItemAtual() ? m_.VendaNF().ItemAtual()->GetProduto().get() : nullptr;
    if (!produto || produto->GetEscalaRelevante() == 1)
        return;
    const auto paranfe = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanfe(codEmpresa());
    if (!paranfe || paranfe->GetVersaolayout().trimmed() != QLatin1String("4.00"))
        return;
    PValidaFabricanteEscala(produto->GetCodfabric());
}

// Refuses by throwing, so a caller that goes on has a manufacturer with a CNPJ different from the
// branch's. The exception leaves PCarregaTributacaoItem before the panel is filled.
void TImpostosItemDigEmNf::PValidaFabricanteEscala(const QString& CodFabric)
{
    // A blank code skips the search and ends in the same message as a code that is not found.
    const std::unique_ptr<TCadfabr> fabricante =
        vazio(CodFabric) ? nullptr : TCadfabrDao(m_.Conexao()).RetornaCadfabr(CodFabric);
    if (!fabricante)
        throw Exception(QStringLiteral("Produto com escala não relevante, deve estar vinculado a um fabricante."));
    const QString cnpj = semPontuacao(fabricante->GetCgccpf());
    // Tested after the punctuation is removed, so a field holding nothing but dots, slash and dash
    // counts as having no CNPJ.
    if (cnpj.isEmpty())
        throw Exception(QStringLiteral("O fabricante vinculado a este produto deve possuir CNPJ."));
    if (cnpj == semPontuacao(sessaoAtual::cnpjFilial()))
        throw Exception(QStringLiteral("O fabricante não pode possuir o mesmo CNPJ da filial."));
}

// The profile decides for a Simples Nacional branch under the priority rule.
// False when the profile or its state rows are missing: the item (or the
// imported document) was given up.
bool TImpostosItemDigEmNf::preencherPeloPerfil()
{
    // The sale and the item must exist by now; atualizarVenda and atualizarItem see to that in
    // mode I. The product and the customer may be missing, and their classification and segment
    // then go to the profile search as blanks.
    const TItem& item = *m_.VendaNF().ItemAtual();
    const TProduto* produto = item.GetProduto().get();
    const QString codProd = texto(QStringLiteral("CodProd")).trimmed();
    const QString clasfis = produto ? produto->GetCodclasfis() : QString();
    const TCliente* cliente = m_.VendaNF().VendaAtual()->vCabecalho->GetCliente().get();
    const QString segmento = cliente ? cliente->GetCodsegmento() : QString();
    TPerfilImpostoController* perfis = TPerfilImpostoController::getInstancia();
    const std::unique_ptr<TPerfilimposto> perfil = perfis->RetornaPerfilImposto(
        codProd, codEmpresa(), texto(QStringLiteral("CodOper")).trimmed(), clasfis, segmento);
    // Covers the three ways of having nothing to apply: no profile, no list of state rows, or an
    // empty list.
    const auto semLinhas = [](const TPerfilimposto* p) {
        return !p || !p->GetTributacoesUF() || p->GetTributacoesUF()->Count() == 0;
    };
    // The finding is added before perfilAusente runs, because that method shows the list only when
    // it has rows. The false it returns is passed on as the method's own answer.
    const auto ausente = [&](const QString& Inicio, const QString& Curta) {
        listaInconsistencias::Adicionar(codProd, produto ? produto->GetDescricao() : QString(),
                                        Inicio + codProd + QStringLiteral(".") + kRetornoCarro
                                            + QStringLiteral("Altere o cadastro do produto e realize o vínculo para "
                                                             "calcular a tributação correta."),
                                        Curta, 1);
        perfilAusente();
        return false;
    };
    if (semLinhas(perfil.get()))
        return ausente(QStringLiteral("Não existe para esse tipo de operação um perfil de imposto vinculado no "
                                      "cadastro do produto: "),
                       QStringLiteral("Perfil de imposto não vinculado."));

    // The first state row alone picks the case below, and its state is compared with the branch's,
    // not with the customer's.
    const TPerfilimposto_tributacao_uf& primeira = *perfil->GetTributacoesUF()->GetItem(0);
    const bool doEstado = primeira.GetUf() == m_.GravacaoCab().UFEmpresa();
    const QString csosn = primeira.GetCsosn();
    TICMS& icms = *m_.VendaNF().ItemAtual()->GetImpostos()->GetICMS();
    // With 0101 or 0102 in the branch's own state the first profile is not applied. The product's
    // substitution operation is looked up, and the profile of that operation fills the panel
    // instead.
    if (doEstado && (csosn == QLatin1String("0101") || csosn == QLatin1String("0102"))) {
        QString operacaoST;
        POperacaoPerfilImposto(codProd, m_.GravacaoCab().UFEmpresa(), codEmpresa(), operacaoST);
        const std::unique_ptr<TPerfilimposto> perfilST =
            perfis->RetornaPerfilImpostoST(codProd, codEmpresa(), operacaoST, clasfis, segmento);
        if (semLinhas(perfilST.get()))
            return ausente(QStringLiteral("O perfil de imposto para a operação de substituição tributária não está "
                                          "vinculado no cadastro do produto: "),
                           QStringLiteral("Perfil de imposto para substituição tributária não vinculado."));
        const auto& linhas = *perfilST->GetTributacoesUF();
        // Each row writes the same fields, so with several rows the values of the last one remain
        // on the panel.
        for (int i = 0; i < linhas.Count(); ++i) {
            const TPerfilimposto_tributacao_uf& linha = *linhas.GetItem(i);
            if (!vazio(linha.GetCst()))
                definir(QStringLiteral("CT"), linha.GetCst());
            // A row without a CST keeps the one already on the panel; 060 is used when that is
            // blank too. This comes before the row is copied, since the deferral rule reads CT.
            if (vazio(texto(QStringLiteral("CT"))))
                definir(QStringLiteral("CT"), QStringLiteral("060"));
            preencherDaLinhaDoPerfil(*perfilST, linha);
            definir(QStringLiteral("CFOPItens"), QStringLiteral("5403"));
        }
    } else if (doEstado && (csosn == QLatin1String("0201") || csosn == QLatin1String("0202"))) {
        // Here the CST on the panel wins and the row's serves just to fill a blank, the reverse of
        // the substitution case above.
        if (!vazio(primeira.GetCst()) && vazio(texto(QStringLiteral("CT"))))
            definir(QStringLiteral("CT"), primeira.GetCst());
        preencherDaLinhaDoPerfil(*perfil, primeira);
        // Order of choice: the row's CFOP, then the one already on the panel, then 5403.
        if (!vazio(primeira.GetCfop()))
            definir(QStringLiteral("CFOPItens"), primeira.GetCfop());
        else if (vazio(texto(QStringLiteral("CFOPItens"))))
            definir(QStringLiteral("CFOPItens"), QStringLiteral("5403"));
    } else {
        // Takes a CSOSN outside the two pairs above and any row of another state. With 0500 in the
        // branch's state a blank CST on the item leaves CT as it was; otherwise the item's CST
        // replaces it even when blank. A CT still blank after that becomes 041.
        const bool isento = doEstado && csosn == QLatin1String("0500");
        if (!isento || !vazio(icms.GetCST()))
            definir(QStringLiteral("CT"), icms.GetCST());
        if (vazio(texto(QStringLiteral("CT"))))
            definir(QStringLiteral("CT"), QStringLiteral("041"));
        preencherDoItem();
        definir(QStringLiteral("CFOPItens"),
                isento ? QStringLiteral("5405") : m_.VendaNF().ItemAtual()->GetImpostos()->GetCFOP());
        // preencherDoItem does not touch the three substitution fields, so this case writes them
        // itself.
        definir(QStringLiteral("edtPercMVA"), icms.GetPercMVAICMSST());
        definir(QStringLiteral("AliqIcmsST"), icms.GetAliquotaICMSST());
        definir(QStringLiteral("BaseST"), icms.GetBaseICMSST());
    }
    return true;
}

// The IPI rate and the discount value drive their pairs.
void TImpostosItemDigEmNf::aliquotaIpiEDescontoLideram()
{
    // Both filling methods call this before they write AliqIpi, so the flags are already down when
    // caudaComum asks for the IPI calculation.
    m_.Tributos().DefinirValorIPIDigitadoPorUltimo(false);
    m_.RegrasItem().Descontos().DefinirDescPercDigitadoPorUltimo(false);
}

// A state row of a profile and its taxation; CT and the CFOP are the
// caller's, as each case sets them.
void TImpostosItemDigEmNf::preencherDaLinhaDoPerfil(const TPerfilimposto& Perfil,
                                                    const TPerfilimposto_tributacao_uf& Linha)
{
    // A profile without taxation gives zero rates and blank codes for IPI, PIS and COFINS. The IPI
    // code kept in codEnqIPIItem_ and the ISS rate come from the item, whatever the profile says.
    TImposto& impostos = *m_.VendaNF().ItemAtual()->GetImpostos();
    const TPerfilimposto_tributacao* tributacao = Perfil.GetTributacao();
    aliquotaIpiEDescontoLideram();
    definir(QStringLiteral("AliqIcm"), Linha.GetAliqicms());
    definir(QStringLiteral("BaseIcm"), Linha.GetBaseicms());
    definir(QStringLiteral("AliqIpi"), tributacao ? tributacao->GetAliqipi() : 0.0);
    definir(QStringLiteral("edtCstIpi"), tributacao ? tributacao->GetCstipi() : QString());
    codEnqIPIItem_ = impostos.GetIPI()->GetCodEnq();
    definir(QStringLiteral("AliqISS"), impostos.GetISS()->GetAliquota());
    // Reads CT from the panel, so the caller must have set it before calling this method.
    regraDiferimento();
    definir(QStringLiteral("CodCsosn"), Linha.GetCsosn());
    definir(QStringLiteral("AliqPis"), tributacao ? tributacao->GetAliqpis() : 0.0);
    definir(QStringLiteral("CSTPis"), tributacao ? tributacao->GetCstpis() : QString());
    definir(QStringLiteral("AliqCofins"), tributacao ? tributacao->GetAliqcofins() : 0.0);
    definir(QStringLiteral("CSTCofins"), tributacao ? tributacao->GetCstcofins() : QString());
    caudaComum();
    // Written after caudaComum, so the row's substitution values are the last to reach these
    // fields.
    definir(QStringLiteral("edtPercMVA"), Linha.GetMvaicmsst());
    definir(QStringLiteral("AliqIcmsST"), Linha.GetAliqicmsst());
    definir(QStringLiteral("BaseST"), Linha.GetBaseicmsst());
}

// The item's own tax object, CT aside.
void TImpostosItemDigEmNf::preencherDoItem()
{
    // The caller sets CT first, because regraDiferimento takes the CST from the panel and not from
    // the item.
    TImposto& impostos = *m_.VendaNF().ItemAtual()->GetImpostos();
    const TICMS& icms = *impostos.GetICMS();
    aliquotaIpiEDescontoLideram();
    definir(QStringLiteral("AliqIcm"), icms.GetAliquota());
    definir(QStringLiteral("BaseIcm"), icms.GetBasePerc());
    definir(QStringLiteral("AliqIpi"), impostos.GetIPI()->GetAliquota());
    definir(QStringLiteral("edtCstIpi"), impostos.GetIPI()->GetCST());
    codEnqIPIItem_ = impostos.GetIPI()->GetCodEnq();
    definir(QStringLiteral("AliqISS"), impostos.GetISS()->GetAliquota());
    regraDiferimento();
    definir(QStringLiteral("CodCsosn"), icms.GetCSOSN());
    definir(QStringLiteral("AliqPis"), impostos.GetPIS()->GetAliquota());
    definir(QStringLiteral("CSTPis"), impostos.GetPIS()->GetCST());
    definir(QStringLiteral("AliqCofins"), impostos.GetCOFINS()->GetAliquota());
    definir(QStringLiteral("CSTCofins"), impostos.GetCOFINS()->GetCST());
    caudaComum();
}

void TImpostosItemDigEmNf::preencherPadrao()
{
    // A blank CST brings a warning but does not stop the filling: the other taxes are still copied
    // and the clerk types the CST.
    definir(QStringLiteral("CT"), m_.VendaNF().ItemAtual()->GetImpostos()->GetICMS()->GetCST());
    if (vazio(texto(QStringLiteral("CT"))))
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não foi identificado um CST para o produto informado, será necessário\ro seu "
                           "preenchimento manualmente.\rPara validação verifique o cadastro do produto ou do seu "
                           "perfil de imposto."));
    preencherDoItem();
}

// Reacts to situation 51, as in 051, where mid(1, 2) gives "51". With another CST neither the
// button nor the stored percentage changes, and without a product the earlier percentage stays.
void TImpostosItemDigEmNf::regraDiferimento()
{
    if (texto(QStringLiteral("CT")).mid(1, 2) != QLatin1String("51"))
        return;
    m_.Visao().Habilitar(QStringLiteral("btnICMSDiferim"), true);
    if (const TProduto* produto = m_.VendaNF().ItemAtual()->GetProduto().get())
        percDiferimentoItem_ = produto->GetPercPadraoDiferimento();
}

// Closes both ways of filling the panel and needs the IPI rate already written. It also resets the
// item's remembered message code and exemption reason.
void TImpostosItemDigEmNf::caudaComum()
{
    TItem& item = *m_.VendaNF().ItemAtual();
    codMensagemTrib_ = item.GetImpostos()->GetICMS()->GetMensagemTrib().left(3);
    const TCdoperc* op = operacao();
    // The origin invoice is read only for an operation of type "C" with the value complement mark
    // at 1; without an operation the step is skipped.
    if (op && op->GetTpoperacao() == QLatin1String("C") && op->GetNotacomplementovalor() == 1)
        FCarregaItemNotaOrigem();
    // ValorIPI is read at this moment, after the origin invoice's item has had its turn.
    PCalculaAliquotaIPI(numero(QStringLiteral("ValorIPI")));
    // Replaces a reason chosen earlier on the panel; when the item brings none above zero, CTExit
    // may ask for one.
    motivoDesoneracaoItem_ = item.GetMotivoDesoneracao();
}

// Without the profile the item cannot be taxed: the findings are shown and
// the item, or the whole imported document, is given up. The list keeps its
// rows for the screen that shows them.
void TImpostosItemDigEmNf::perfilAusente()
{
    if (listaInconsistencias::Quantidade() > 0)
        listaInconsistencias::Exibir();
    IVisaoDigEmNf& v = m_.Visao();
    // The document counts as imported when the order carries the code of the order it came from;
    // without an order just the item is given up.
    const bool importado = m_.PedidoC() && !vazio(m_.PedidoC()->GetCodpedidoimportado());
    if (importado) {
        const TQuadroDigEmNf::TVizinhos& vizinhos = m_.Quadro().Vizinhos();
        // These callbacks may be unset, and calling an empty one would fail, so each is tested
        // first.
        if (vizinhos.PCamposLimpaCab)
            vizinhos.PCamposLimpaCab();
        if (vizinhos.PCamposLimpaItem)
            vizinhos.PCamposLimpaItem();
        // The delete button is clicked before the loop disables it. BtCancelCab is not in the
        // loop's list and is clicked last, to give up the whole document.
        v.Clicar(QStringLiteral("BtExcItem"));
        for (const char* b : {"BtAltItem", "BtExcItem", "BtIncItem", "BtCancelItem", "BtPesqItem"})
            v.Habilitar(QLatin1String(b), false);
        v.Clicar(QStringLiteral("BtCancelCab"));
    } else {
        v.Clicar(QStringLiteral("BtCancelItem"));
        // BtIncItem and BtPesqItem are left out here, unlike in the imported case, so giving up
        // one item does not disable them.
        for (const char* b : {"BtAltItem", "BtExcItem", "BtCancelItem"})
            v.Habilitar(QLatin1String(b), false);
    }
}

// --- services of the neighbouring tax rules -------------------------------------

bool TImpostosItemDigEmNf::FPriorizaPerfilSimplesBA()
{
    // Before atualizarVenda has run there may be no sale, and the rule then counts as not
    // applying.
    if (!m_.VendaNF().VendaAtual())
        return false;
    // The engine answers the same rule for an item of the sale.
    TItem consulta;
    consulta.SetVenda(m_.VendaNF().VendaAtual().get());
    return TImpostoBO::getInstancia(m_.Conexao(), codEmpresa())->UsaPerfilImposto(consulta);
}

void TImpostosItemDigEmNf::POperacaoPerfilImposto(const QString& CodProd, const QString& UF,
                                                  const QString& CodEmpresa, QString& CodOper)
{
    CodOper = TPerfilimpostoDAO(m_.Conexao()).RetornaOperacaoST(CodProd, CodEmpresa, UF);
}

// Concerns the exact code "000"; 100 or 020 passes without a question. Rate and base must both be
// above zero: a rate of 18 with a base of 0 still asks. The clerk's answer is the result, and a no
// makes CTExit2 refuse the code.
bool TImpostosItemDigEmNf::FConfirmaCSTTributadoSemICMS(const QString& CST)
{
    if (CST != QLatin1String("000") || (numero(QStringLiteral("AliqIcm")) > 0 && numero(QStringLiteral("BaseIcm")) > 0))
        return true;
    return TMessageUtil::Perguntar(QStringLiteral("O Código de Situação Tributária informado (") + texto(QStringLiteral("CT"))
                                   + QStringLiteral(") é tributado, ") + kRetornoCarro
                                   + QStringLiteral("mas não foram informado valores para alíquota e/ou base de ICMS."
                                                    "            ")
                                   + kRetornoCarro
                                   + QStringLiteral("Deseja continuar sem alterar o CST ou informar a alíquota e base "
                                                    "de ICMS?"));
}

void TImpostosItemDigEmNf::PCalculaAliquotaIPI(double Valor)
{
    m_.Tributos().PCalculaAliquotaIPI(Valor);
}

// A value complement reads the taxes of its origin invoice's item.
bool TImpostosItemDigEmNf::FCarregaItemNotaOrigem()
{
    // The helper is built for this one call and works on the same form, so nothing of it remains
    // afterwards.
    return TNotaOrigemDigEmNf(m_).FCarregaItemNotaOrigem();
}

// --- the item's IPI refresh (item discount) ---------------------------------

void TImpostosItemDigEmNf::PAtualizaIPIItem()
{
    m_.Tributos().PAtualizaIPIItem();
}
