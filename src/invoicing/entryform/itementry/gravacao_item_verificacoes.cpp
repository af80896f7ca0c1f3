// The checks an item passes before it is saved, in the order the clerk
// meets their messages: only the first failing one speaks.

#include "invoicing/entryform/items/grades_item_dig_em_nf.h"
#include "invoicing/entryform/items/produto_venda_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/desconto_grupo.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_contexto.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/credito_icms_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/codigos/piscofins/valida_pis_cofins.h"
#include "model/impostos/motor/campo_validado.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradiv.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "invoicing/entryform/engine/campo_painel_dig_em_nf.h"
#include "rotinas/fiscal/consultas_tributarias.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"

#include <array>
#include <cmath>

namespace {


bool sim(const QString& Valor)
{
    return Valor == QLatin1String("S");
}

}  // namespace

// --- What a confirmation reads once ------------------------------------------

TGravacaoItemDigEmNf::Contexto::~Contexto() = default;

const TProduto* TGravacaoItemDigEmNf::Contexto::Produto()
{
    if (!produtoLido_) {
        produtoLido_ = true;
        const QString codigo = g.texto(QStringLiteral("CodProd")).trimmed();
        if (!codigo.isEmpty()) {
            TProdutoDaoImpl dao(g.m_.Conexao());
            produto_ = dao.RetornaProduto(codigo, ValoresLogin().FilialLogada, false, true);
        }
    }
    return produto_.get();
}

const TCdoperc* TGravacaoItemDigEmNf::Contexto::Operacao()
{
    if (!operacaoLida_) {
        operacaoLida_ = true;
        QString codigo = g.texto(QStringLiteral("CodOper")).trimmed();
        if (codigo.isEmpty() && g.m_.PedidoC())
            codigo = g.m_.PedidoC()->GetCodoper();
        if (g.m_.CdOperc() && g.m_.CdOperc()->GetCodoper() == codigo)
            operacao_ = std::make_shared<TCdoperc>(*g.m_.CdOperc());
        else if (g.m_.PedidoC() && g.m_.PedidoC()->GetCdoperc() && g.m_.PedidoC()->GetCdoperc()->GetCodoper() == codigo)
            operacao_ = g.m_.PedidoC()->GetCdoperc();
        else if (!codigo.isEmpty())
            operacao_ = TCdopercDaoImpl(g.m_.Conexao()).BuscaPorCodigo(codigo);
    }
    return operacao_.get();
}

const TCliente* TGravacaoItemDigEmNf::Contexto::Cliente()
{
    if (!clienteLido_) {
        clienteLido_ = true;
        const QString codigo = g.texto(QStringLiteral("CodCliente")).trimmed();
        if (g.m_.PedidoC() && g.m_.PedidoC()->GetCliente() && g.m_.PedidoC()->GetCliente()->GetCodcliente() == codigo)
            cliente_ = g.m_.PedidoC()->GetCliente();
        else if (!codigo.isEmpty())
            cliente_ = TClienteDao(g.m_.Conexao()).RetornaCliente(codigo);
    }
    return cliente_.get();
}

std::shared_ptr<const TParacad> TGravacaoItemDigEmNf::Contexto::Paracad()
{
    return TParametrosBO::getInstancia(g.m_.Conexao())->RetornaParacad();
}

std::shared_ptr<const TParafat> TGravacaoItemDigEmNf::Contexto::Parafat()
{
    return TParametrosBO::getInstancia(g.m_.Conexao())->RetornaParafat();
}

std::shared_ptr<const TParanf> TGravacaoItemDigEmNf::Contexto::Paranf()
{
    return TParametrosBO::getInstancia(g.m_.Conexao())->RetornaParanf();
}

bool TGravacaoItemDigEmNf::Contexto::DevolucaoDeNFCe()
{
    const TCdoperc* op = Operacao();
    if (!op || !sim(op->GetDevvenda()))
        return false;
    const auto paranf = Paranf();
    if (paranf && paranf->GetUsaDevolucaoPorItem())
        return false;
    const auto& pedido = g.m_.PedidoC();
    QString tipo;
    g.m_.Cabecalho().PTipoDocumentoPedido(pedido ? pedido->GetCodempresa() : ValoresLogin().FilialLogada,
                                          pedido ? pedido->GetTipopedidodevolucao() : QString(), tipo,
                                          pedido ? pedido->GetCodpedidodevolucao() : QString());
    return tipo == QLatin1String("NC");
}

bool TGravacaoItemDigEmNf::Contexto::ExigeDadosVeiculo()
{
    const TProduto* produto = Produto();
    return produto && g.m_.Tributos().FProdutoEmiteNFVeiculo(produto->GetCodgrupo());
}

bool TGravacaoItemDigEmNf::Contexto::ExigeDesoneracao()
{
    const TCdoperc* op = Operacao();
    return TMotivoDesoneracaoController::getInstancia()->ExigeIcmsDesonerado(
        g.texto(QStringLiteral("CT")).trimmed(), op ? op->GetGeraicmsdesonerado() : 0, Cliente(),
        g.valor(QStringLiteral("AliqIcm")), g.valor(QStringLiteral("BaseIcm")), 0, false);
}

bool TGravacaoItemDigEmNf::Contexto::IcmsDesonerado()
{
    IVisaoDigEmNf& v = g.m_.Visao();
    if (!v.Visivel(QStringLiteral("chkIcmsDesonerado")) && ExigeDesoneracao())
        return true;
    return v.Texto(QStringLiteral("chkIcmsDesonerado")) == QLatin1String("S");
}

// --- The checks --------------------------------------------------------------

bool TGravacaoItemDigEmNf::FValidaValorMaiorZero(const QString& Campo, const QString& Descricao)
{
    if (!m_.Visao().Habilitado(Campo) || valor(Campo) > 0)
        return true;
    TMessageUtil::MostrarAlerta(Descricao + QStringLiteral(" não pode ser menor ou igual a zero!"));
    m_.Visao().Focar(Campo);
    return false;
}

bool TGravacaoItemDigEmNf::verificacoes(Contexto& C)
{
    IVisaoDigEmNf& v = m_.Visao();
    const TOperacoesItemDigEmNf& o = operacoes_;
    const auto chamar = [](const auto& f, auto&&... a) { return Contexto::chamar(f, a...); };
    // A check of a subject the form does not handle yet: the item passes
    // when it does not have that subject.
    const TProduto* produto = C.Produto();
    const TCdoperc* op = C.Operacao();
    const auto parafat = C.Parafat();
    const QString codProd = texto(QStringLiteral("CodProd")).trimmed();

    // 1-5: product, grouped product, grade, unit, the quantity and value fields.
    if (!chamar(o.CodProdExit2, true, true))
        return false;
    if (!CodProdAgrupExit2(C))
        return false;
    if (m_.Quadro().OpcaoItem() == QLatin1String("I") && !m_.RegrasItem().Grades().FGradeExit2())
        return false;
    if (!chamar(o.UnidadeExit2))
        return false;
    for (const auto* f : {&o.QuantidadeExit2, &o.PrecoNfExit2, &o.DescVlrExit2, &o.AliqIcmExit2, &o.BaseIcmExit2})
        if (!chamar(*f))
            return false;
    // 6-8: CFOP among the header's, its link to the CST, the unit price.
    if (!chamar(o.CFOPItensExit2))
        return false;
    if (!m_.GravacaoCab().CRTSimplesNacional() &&
        !TFuncoes::ValidarVinculoCSTCFOP(m_.Conexao(), texto(QStringLiteral("CT")), texto(QStringLiteral("CFOPItens")),
                                         QString(), 0))
        return false;
    if (!FValidaValorMaiorZero(QStringLiteral("PrecoNf"), QStringLiteral("Preço unitário")))
        return false;
    // 9-11: grouping agreement, CST, discount percentage.
    if (!FChecaAgrupamento())
        return false;
    if (!chamar(o.CTExit2))
        return false;
    if (!chamar(o.DescPercExit2))
        return false;
    // 12-21: ST fields, services, purchase-order line, IPI, returns, lots,
    // serials, ICMS credit note, IPI decimals and untaxed IPI CST.
    TTributosItemDigEmNf& t = m_.Tributos();
    if (!t.FValidaValorIcmsST() || !t.FValidaBaseST() || !t.FValidaAliquotaST() || !t.FValidaBaseValorST())
        return false;
    if (!t.FValidaAtividadeNFSe() || !t.FValidaAliquotaISS())
        return false;
    if (!t.LinhaPedidoCompraExit2())
        return false;
    if (!t.FValidaCSTIPI() || !t.FValidaCstIpiItem())
        return false;
    // Only a purchase return, and a sales return made item by item, take
    // their items' origin documents at the item (the other returns name
    // their origin in the header).
    TDocumentosOrigemDigEmNf origens(m_, op);
    if (!origens.FValidaDevolucaoVendaItem() || !origens.FValidaDevolucaoCompraItem())
        return false;
    if (!m_.RegrasItem().Lotes().FVerificaLote())
        return false;
    if (!FValidaSeriaisReservados() || !FConfereQuantidadeSeriais())
        return false;
    if (op && op->GetNotaCreditoICMS() == 1) {
        TCreditoIcmsDigEmNf credito(m_);
        if (!credito.FValidaValorCreditoICMS() || !credito.FValidaObsFiscal())
            return false;
    }
    if (!t.VerificaDecimalIPI() || !t.FValidaCSTIPISemTributacao(texto(QStringLiteral("edtCstIpi")).trimmed()))
        return false;
    // 22: warnings only.
    consultasTributarias::PAvisaCSTIPICFOP(texto(QStringLiteral("CFOPItens")), texto(QStringLiteral("edtCstIpi")));
    m_.Devolucao().FValidaCFOPDevolucao(texto(QStringLiteral("CFOPItens")));
    // 23: ICMS relief.
    if (!verificaMotivoDesoneracao(C))
        return false;
    // 24-25: CSOSN, unit data of the product.
    if (!chamar(o.FValidaCsosn))
        return false;
    if (!chamar(o.FValidaFatorConversao, codProd))
        return false;
    // 26: with lots chosen, a word when the product has no maximum sale
    // price; a warning only.
    if (m_.MvLotesTmp().Active() && m_.MvLotesTmp().RecordCount() > 0)
        TProdutoVendaDigEmNf(m_).PAvisaPrecoMaximo();
    // 27-33: ST region; ST without an NF-e group; additional quantity; place
    // and CFPS of services; the sundry product's description; ST consistency.
    if (!t.FValidaRegiaoST(codProd))
        return false;
    if (FSTSemReferenciaNFe())
        return false;
    if (!t.FValidaQuantidadeAdicional(produto))
        return false;
    if (m_.GravacaoCab().UFEmpresa() == QLatin1String("DF") && !t.FValidaMunicipioItem())
        return false;
    if (!t.FValidaCFPS())
        return false;
    if ((codProd.startsWith(QLatin1Char('S')) || codProd.startsWith(QLatin1Char('P')))
        && texto(QStringLiteral("DescLivre")).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A descrição do produto avulso não pode ficar em branco."), nullptr,
                                    QStringLiteral("Atenção"));
        v.Clicar(QStringLiteral("btDescAvulsa"));
        return false;
    }
    t.FValidaConsistenciaST();
    // 34-38: maximum discounts, FCP ST, PIS and COFINS, benefit code.
    if (!verificaDescontoMaximoProduto(C))
        return false;
    if (!verificaDescontoMaximoGrupo(C))
        return false;
    if (!verificaFcpSt(C))
        return false;
    if (!verificaPisCofins(C))
        return false;
    return t.FValidaCodigoBeneficio();
}

TProdutoSimplificado TGravacaoItemDigEmNf::FProdutoSimplificadoItem() const
{
    TProdutoSimplificado p;
    p.CodProd = texto(QStringLiteral("CodProd"));
    p.Descricao = texto(QStringLiteral("MostraProduto"));
    p.Quantidade = valor(QStringLiteral("Quantidade"));
    p.Grade = m_.Visao().Texto(QStringLiteral("ComboGrade"));
    p.PrecoVenda = valor(QStringLiteral("PrecoNf"));
    return p;
}

bool TGravacaoItemDigEmNf::verificaDescontoMaximoGrupo(Contexto& C)
{
    const auto parafat = C.Parafat();
    const int regra = parafat ? parafat->GetUltrapassarDescontoMaximoGrupo() : 0;
    if (regra <= 0)
        return true;
    IDescontoGrupoDigEmNf* grupos = Registro<IDescontoGrupoDigEmNf>::atual();
    if (!grupos) {
        // Without the group limits only an item sold at its price passes.
        const TProduto* produto = C.Produto();
        if (valor(QStringLiteral("DescVlr")) > 0 || (produto && valor(QStringLiteral("PrecoNf")) < produto->GetPreco()))
            registroDetalhe::naoImplementada();
        return true;
    }
    if (grupos->ValidaDescontoItem(FProdutoSimplificadoItem(),
                                   valor(QStringLiteral("PrecoNf")) - valor(QStringLiteral("DescVlr"))))
        return true;
    if (regra == 1) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O limite máximo de desconto do grupo deste produto foi excedido!"));
        return false;
    }
    return TMessageUtil::Perguntar(QStringLiteral("O limite máximo de desconto do grupo deste produto foi excedido.\r"
                                                  "Na finalização do documento será solicitada a senha para "
                                                  "liberação.\rDeseja prosseguir?"));
}

// --- Grouped products and the purchase-order line -------------------------------

void TGravacaoItemDigEmNf::CodProdAgrupChange()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString atual = texto(QStringLiteral("CodProdAgrup"));
    QString digitos;
    for (const QChar c : atual)
        if (c.isDigit())
            digitos += c;
    if (digitos != atual)
        v.DefinirTexto(QStringLiteral("CodProdAgrup"), digitos);
    if (digitos.size() <= 1)
        v.DefinirTexto(QStringLiteral("MostraProdAgrup"), QString());
}

void TGravacaoItemDigEmNf::CodProdAgrupExit()
{
    if (m_.Quadro().UltimaTecla() != 13)
        return;
    Contexto c(*this);
    CodProdAgrupExit2(c);
}

bool TGravacaoItemDigEmNf::CodProdAgrupExit2(Contexto& C)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString campo = QStringLiteral("CodProdAgrup");
    if (!v.Habilitado(campo) || !v.Visivel(campo))
        return true;
    v.DefinirTexto(QStringLiteral("MostraProdAgrup"), QString());
    if (texto(campo).trimmed().isEmpty()) {
        // Pressing OK with no grouped product means none; elsewhere the
        // clerk is offered the product search.
        if (v.Focado() != QLatin1String("BtOkItem"))
            v.DefinirTexto(campo, TMotorDigEmNf::Dialogos().PesquisaProdutoAgrupado());
        if (texto(campo).trimmed().isEmpty())
            return true;
    }
    const auto recusa = [&](const QString& Mensagem, const QString& Foco) {
        TMessageUtil::MostrarAlerta(Mensagem);
        v.DefinirTexto(campo, QString());
        v.Focar(Foco);
        return false;
    };
    if (texto(QStringLiteral("MostraProduto")).trimmed().isEmpty())
        return recusa(QStringLiteral("Informe o produto antes de informar o produto agrupado."),
                      QStringLiteral("CodProd"));
    const QString codigo = FStrZero(texto(campo).trimmed(), 6);
    v.DefinirTexto(campo, codigo);
    const QHash<QString, QVariant> agrupado = TProdutoDaoImpl(m_.Conexao()).ColunasDoProduto(
        codigo, {QStringLiteral("DESCRICAO"), QStringLiteral("CODGRUPO")});
    if (agrupado.isEmpty())
        return recusa(QStringLiteral("Produto não cadastrado."), campo);
    const QString grupo = agrupado.value(QStringLiteral("CODGRUPO")).toString().trimmed();
    const auto parafat = C.Parafat();
    const TProduto* produto = C.Produto();
    if (parafat && parafat->GetImprimeqtd1agrupaveis().isEmpty() && produto
        && produto->GetCodgrupo().trimmed() != grupo)
        return recusa(QStringLiteral("Escolha produtos de mesmo grupo."), campo);
    if (!(parafat && !grupo.isEmpty() && TQuadroDigEmNf::FExisteGrupo(parafat->GetGruposagrupaveis(), grupo))
        && codigo != texto(QStringLiteral("CodProd")).trimmed())
        return recusa(QStringLiteral("Produto não está relacionado com nenhum grupo configurado."), campo);
    v.DefinirTexto(QStringLiteral("MostraProdAgrup"), agrupado.value(QStringLiteral("DESCRICAO")).toString());
    return true;
}

bool TGravacaoItemDigEmNf::FChecaAgrupamento()
{
    const QString campo = QStringLiteral("CodProdAgrup");
    const QString codigo = texto(campo).trimmed();
    if (!m_.Visao().Habilitado(campo) || codigo.isEmpty())
        return true;
    const QVariantHash agrupamento = TPedidoiDaoImpl(m_.Conexao())
                                         .DadosDoAgrupamento(ValoresLogin().FilialLogada, gravacaoItem::TipoPedido,
                                                             texto(QStringLiteral("CodPedido")), codigo);
    if (agrupamento.isEmpty())
        return true;
    const QList<std::array<QString, 3>> comparacoes = {
        {QStringLiteral("CODGRADE"), codGradeDoPainel(), QStringLiteral("- A grade está diferente")},
        {QStringLiteral("CODTRIBUT"), texto(QStringLiteral("CT")),
         QStringLiteral("- O código tributário está diferente")},
        {QStringLiteral("UNIDADESAIDA"), texto(QStringLiteral("Unidade")),
         QStringLiteral("- A unidade de saída está diferente")},
        {QStringLiteral("MENSAGEMTRIB"), m_.ImpostosItem().CodMensagemTrib(),
         QStringLiteral("- A mensagem tributária está diferente")},
        {QStringLiteral("CFOP"), texto(QStringLiteral("CFOPItens")), QStringLiteral("- O CFOP está diferente")},
    };
    QString diferencas;
    for (const auto& [coluna, doItem, linha] : comparacoes)
        if (agrupamento.value(coluna).toString().trimmed() != doItem.trimmed())
            diferencas += linha + QLatin1Char('\r');
    if (diferencas.isEmpty())
        return true;
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Para agrupar um produto, todos os produtos a serem agrupados tem que ter os dados iguais.\r")
        + diferencas);
    return false;
}

bool TGravacaoItemDigEmNf::verificaMotivoDesoneracao(Contexto& C)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString caixa = QStringLiteral("chkIcmsDesonerado");
    const bool marcada = v.Visivel(caixa) && texto(caixa) == QLatin1String("S");
    if (!((!v.Visivel(caixa) && C.ExigeDesoneracao()) || marcada))
        return true;
    if (m_.ImpostosItem().MotivoDesoneracaoItem() <= 0 || !m_.Tributos().FValidaMotivoDesoneracao()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe o motivo de desoneração de ICMS."));
        const QString cst = FStrZero(texto(QStringLiteral("CT")).trimmed(), 3);
        m_.ImpostosItem().DefinirMotivoDesoneracaoItem(
            TMotorDigEmNf::Dialogos().FInformaMotivoDesoneracao(cst, texto(QStringLiteral("CodCliente"))));
        if (m_.ImpostosItem().MotivoDesoneracaoItem() == -5) {
            v.DefinirTexto(caixa, QStringLiteral("N"));
            m_.ImpostosItem().DefinirMotivoDesoneracaoItem(0);
        }
    }
    if (m_.ImpostosItem().MotivoDesoneracaoItem() > 0)
        return true;
    if (v.Visivel(caixa) && texto(caixa) == QLatin1String("S")) {
        m_.ImpostosItem().DefinirMotivoDesoneracaoItem(9);
        return true;
    }
    return false;
}

bool TGravacaoItemDigEmNf::verificaDescontoMaximoProduto(Contexto& C)
{
    const auto paracad = C.Paracad();
    const TCdoperc* op = C.Operacao();
    const TProduto* produto = C.Produto();
    if (!paracad || !sim(paracad->GetUsardescmaxprod()) || !op || !produto)
        return true;
    if (sim(op->GetDevcmp()))
        return true;
    static const QStringList tiposDeNota = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                            QStringLiteral("4")};
    if (!tiposDeNota.contains(op->GetTpoperacao()))
        return true;
    const QString codProd = texto(QStringLiteral("CodProd")).trimmed();
    const double padrao = Contexto::chamar(operacoes_.FPrecoPadrao, false, codProd, QString());
    if (padrao <= 0)
        return true;
    const double desconto = FArredondaFormato(
        2, (1 - (valor(QStringLiteral("PrecoNf")) - valor(QStringLiteral("DescVlr"))) / padrao) * 100);
    if (produto->GetDescontomaximo() >= desconto)
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("O preço digitado do produto menos o desconto do item não pode\r"
                                               "resultar em um desconto maior que o liberado no cadastro de produtos."));
    for (;;) {
        QString senha;
        if (!TMotorDigEmNf::Dialogos().FInputSenha(QStringLiteral("Informe a senha de liberação"),
                                                   QStringLiteral("Senha:"), senha)) {
            m_.Visao().Focar(QStringLiteral("PrecoNf"));
            return false;
        }
        if (senha == paracad->GetSenhalib())
            return true;
        TMessageUtil::MostrarInformacao(QStringLiteral("Senha de liberação incorreta."));
    }
}

bool TGravacaoItemDigEmNf::verificaFcpSt(Contexto& C)
{
    const TCdoperc* op = C.Operacao();
    if (!op || !(sim(op->GetDevcmp()) || sim(op->GetSubstribmanual())))
        return true;
    const TCliente* cliente = C.Cliente();
    if (cliente && cliente->GetTipocliente() == QLatin1String("0"))
        return true;
    // A value counts once it is above a thousandth: the fields keep more
    // places than the invoice prints.
    const auto preenchido = [&](const QString& Campo) { return valor(Campo) - 0.001 > 1e-9; };
    const auto recusa = [&](const QString& Campo, const QString& Mensagem) {
        TMessageUtil::MostrarAlerta(Mensagem);
        m_.Visao().Focar(Campo);
        return false;
    };
    const QString aliq = QStringLiteral("edtaliqFCPST");
    const QString base = QStringLiteral("edtBaseFCPST");
    const QString valorFcp = QStringLiteral("edtValorFCPST");
    if (preenchido(valorFcp)) {
        if (!preenchido(aliq))
            return recusa(aliq, QStringLiteral("Ao informar o valor de FCP ST, é necessário também informar a alíquota."));
        if (!preenchido(base))
            return recusa(base, QStringLiteral(
                                    "Ao informar o valor de FCP ST, é necessário também informar a base de cálculo."));
    }
    if ((preenchido(base) || preenchido(aliq) || preenchido(valorFcp)) && !preenchido(QStringLiteral("VlrIcmsST")))
        return recusa(QStringLiteral("VlrIcmsST"),
                      QStringLiteral("Ao informar os dados de FCP ST, é necessário também informar o valor de ICMS ST."));
    return true;
}

bool TGravacaoItemDigEmNf::verificaPisCofins(Contexto& C)
{
    m_.VendaNF().PCriaValidaPisCofins();
    TValidaPisCofins& validador = *m_.ValidaPisCofins();
    const TCdoperc* op = C.Operacao();
    const bool naoGera = op && op->GetNaogerapiscofins() == 1;
    TCampoPainelDigEmNf cstPis(m_.Visao(), QStringLiteral("CSTPis"));
    TCampoPainelDigEmNf aliqPis(m_.Visao(), QStringLiteral("AliqPis"));
    if (!validador.ValidaCSTPis(cstPis, aliqPis, true, naoGera, true, false))
        return false;
    TCampoPainelDigEmNf cstCofins(m_.Visao(), QStringLiteral("CSTCofins"));
    TCampoPainelDigEmNf aliqCofins(m_.Visao(), QStringLiteral("AliqCofins"));
    return validador.ValidaCSTCofins(cstCofins, aliqCofins, true, naoGera, true, false);
}
