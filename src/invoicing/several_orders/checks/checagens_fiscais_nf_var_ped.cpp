// The fiscal checks of the billing over the items of the marked orders: what
// an electronic document cannot carry, the registered CFOP/CST pairs, the
// services inside an NF-e, the ISS credit and the walk-in recipient.

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/dialogs/customer/dados_cli_avulso_bo.h"
#include "invoicing/dialogs/taxes/dm_impostos.h"
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/fiscal/consultas_tributarias.h"

#include <QRegularExpression>
#include <functional>

namespace {

// Passed with the alert by the two checks that gather every offending product into one message,
// FValidaItensNFe and FValidaAtividadeNFSe.
const QString kOperacaoCancelada = QStringLiteral("Operação Cancelada");

// Holds only while CheckImprimir reads exactly "S". Both withholding checks test it first, so they
// leave before any database read when the invoice is not being issued.
bool emitirNF(IVisaoNfVarPed& Visao) { return Visao.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S"); }

using TItemFiscal = TConsultasNfVarPed::TItemFiscal;

// The not-cancelled items of an order with their product's kind.
std::vector<TItemFiscal> itensPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    // Nothing is cached: each call queries again, so a check that walks the marked orders costs
    // one query per order.
    return TConsultasNfVarPed(conexaoNfVarPed()).ItensFiscaisPedido(CodEmpresa, TipoPedido, CodPedido);
}

// Runs Passo over the service items of the marked orders until it answers
// false; whether every item passed.
bool paraServicosMarcados(const std::vector<TLinhaPedidoNfVarPed>& Pedidos,
                          const std::function<bool(const TItemFiscal& Item)>& Passo)
{
    for (const TLinhaPedidoNfVarPed& l : Pedidos) {
        if (l.Selecionado != 1)
            continue;
        // The type is tested before Passo is called, so the callback sees services alone. The
        // first false leaves both loops, and the items of later orders are then not even read.
        for (const TItemFiscal& i : itensPedido(l.Codempresa, l.Tipopedido, l.Codpedido))
            if (i.TipoProd == QLatin1String("S") && !Passo(i))
                return false;
    }
    return true;
}

}  // namespace

bool TChecagensNfVarPed::FSimplesNacional()
{
    return TDadosEmissaoFilial::FRetornaCRT(conexaoNfVarPed(), sessaoAtual::codigoFilial()) == QLatin1String("1");
}

bool TChecagensNfVarPed::FProdutoServico(const QString& CodProd)
{
    // A product without a type on record yields an empty text and so counts as not being a
    // service.
    return TProdutoDaoImpl(conexaoNfVarPed()).TipoProduto(CodProd).value_or(QString()) == QLatin1String("S");
}

// Answers true when the withholding is refused, with the alert already shown, and false when the
// billing may go on. This is the reverse of the checks below, where true means passed.
bool TChecagensNfVarPed::FRetencaoISSMEI()
{
    if (!emitirNF(v_))
        return false;
    const std::unique_ptr<TParanfse> paranfse = TParanfseDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
    const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
    const std::unique_ptr<TCliente> cliente =
        TClienteBO::getInstancia()->RetornaCliente(v_.Texto(QStringLiteral("CodCliente")).trimmed());
    // The refusal needs all three records and all four conditions: special regime "5", Simples
    // option "1", a branch that generates ISS withholding and a customer that withholds it. A
    // record that is not found ends the check without a refusal.
    if (!paranfse || !filial || !cliente || paranfse->GetRegimeespecialtributacao().trimmed() != QLatin1String("5") ||
        paranfse->GetOptantesimples().trimmed() != QLatin1String("1") || filial->GetGeraRetencaoISS() != 1 ||
        cliente->GetRetemiss() != QLatin1String("S"))
        return false;
    TMessageUtil::MostrarAlerta(
        QStringLiteral("Não é permitida retenção de ISS para contribuintes configurados como MEI Simples Nacional."));
    return true;
}

// Hands on the answer of FRetencaoISSMEI unchanged, so here too true means refused. A failure
// while reading the registers leaves as an Exception that names this validation and carries the
// original reason.
bool TChecagensNfVarPed::FValidaRetencaoISSMEI()
{
    try {
        return FRetencaoISSMEI();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao realizar validação do regime tributário MEI:\rMotivo: ") +
                        MensagemDe(e));
    }
}

bool TChecagensNfVarPed::FValidaRetencaoNFe(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido)
{
    if (!emitirNF(v_) || !m_.UsaNFe())
        return true;
    TSQLConnection* conexao = conexaoNfVarPed();
    const auto retencoes = TConsultasNfVarPed(conexao).RetencoesClientePedido(CodEmpresa, TipoPedido, CodPedido);
    // Without a row for the order both flags stay empty. That is not "N", so the shortcut below
    // does not apply, but the item loop marks nothing without an "S" and the order still passes.
    const QString retemPisCofins = retencoes ? retencoes->first.trimmed() : QString();
    const QString retemIss = retencoes ? retencoes->second.trimmed() : QString();
    const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexao).Busca(sessaoAtual::codigoFilial());
    const bool geraRetencaoISS = filial && filial->GetGeraRetencaoISS() == 1;
    // With PIS/COFINS at "N", and ISS either not generated by the branch or at "N", no item could
    // set a mark, so the operation, the parameters and the items need not be read.
    if (retemPisCofins == QLatin1String("N") && (!geraRetencaoISS || retemIss == QLatin1String("N")))
        return true;
    const auto operacao = TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    // An operation that is not found counts as 0, which switches off the PIS/COFINS half of the
    // loop and leaves only the ISS test.
    const int naoGeraPisCofins = operacao ? operacao->GetNaogerapiscofins() : 0;
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    const bool simples = FSimplesNacional();
    bool marcaISS = false;
    bool marcaPisCofins = false;
    for (const TItemFiscal& i : itensPedido(CodEmpresa, TipoPedido, CodPedido)) {
        // ISS counts for a service with a rate above 0, in an order of a type other than "56", and
        // only while NFS-e is not in use.
        if (i.TipoProd == QLatin1String("S") && i.AliqIss > 0 && geraRetencaoISS && retemIss == QLatin1String("S") &&
            i.TipoPedido != QLatin1String("56") && !m_.UsaNFSe())
            marcaISS = true;
        if (naoGeraPisCofins != 0) {
            TDadosPisCofins pisCofins;
            consultasTributarias::PRetornaPisCofinsSaida(
                conexao, sessaoAtual::codigoFilial(), i.CodProd,
                simples ? QStringLiteral("1") : QStringLiteral("3"), QString::number(naoGeraPisCofins),
                paratlm ? paratlm->GetPercpis() : 0, paratlm ? paratlm->GetPerccofins() : 0, pisCofins);
            // Either tax is enough, provided its rate is above 0 and it is not flagged ST. For
            // example, a PIS rate of 1.65 with PisST false marks the order even when the COFINS
            // rate is 0.
            if (((pisCofins.AliqPis > 0 && !pisCofins.PisST) || (pisCofins.AliqCofins > 0 && !pisCofins.CofinsST)) &&
                retemPisCofins == QLatin1String("S"))
                marcaPisCofins = true;
        }
    }
    // The marks weigh differently: PIS/COFINS refuses in every state, while ISS alone is let
    // through when the branch is in "DF".
    if (marcaPisCofins || (marcaISS && !(filial && filial->GetEstado().trimmed() == QLatin1String("DF")))) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não é permitida emissão de NF-e com retenção de PIS/COFINS e/ou ISS."));
        return false;
    }
    return true;
}

// Gathers the problems of all marked orders before telling them in a single alert, instead of
// stopping at the first. ServicosEmPapel switches off the service type test, while goods are
// checked either way.
bool TChecagensNfVarPed::FValidaItensNFe(bool ServicosEmPapel)
{
    if (!m_.UsaNFe())
        return true;
    const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
    const bool regimeSimples = filial && filial->GetRegimetributario().trimmed() == QLatin1String("S");
    const QString codCliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    const QString codOper = v_.Texto(QStringLiteral("CodOper")).trimmed();
    // Created at the first goods item that needs its taxes worked out and then reused for the
    // remaining items and orders, so selections without such items never build it.
    std::unique_ptr<TdmImpostos> impostos;
    QString mensagem;
    for (const TLinhaPedidoNfVarPed& l : m_.Pedidos()) {
        // Orders of types "55" and "65" are left out of this check even when marked.
        if (l.Selecionado != 1 || l.Tipopedido == QLatin1String("55") || l.Tipopedido == QLatin1String("65"))
            continue;
        QStringList semTipo;
        QStringList semCodigo;
        for (const TItemFiscal& i : itensPedido(l.Codempresa, l.Tipopedido, l.Codpedido)) {
            const QString produto = i.CodProd;
            if (i.TipoProd == QLatin1String("S")) {
                if (!ServicosEmPapel && !m_.Selecao().FProdutoTipoServico(produto))
                    semTipo << produto;
            } else if (l.Tipopedido != QLatin1String("56")) {
                // In these order types the item carries its own tax code, so looking at the stored
                // value is enough.
                if (i.CodTribut.trimmed().isEmpty())
                    semCodigo << produto;
            } else if (!regimeSimples) {
                // Goods of a type "56" order are judged by the CST worked out for the product, the
                // customer and the operation, not by the code on the item. A branch of tax regime
                // "S" skips this test.
                if (!impostos)
                    impostos = std::make_unique<TdmImpostos>(conexaoNfVarPed());
                TImpostosProd tributacao;
                impostos->CarregaImpostos(produto, codCliente, tributacao, false, codOper);
                if (tributacao.CST.trimmed().isEmpty())
                    semCodigo << produto;
            }
        }
        // One order can add two lines, one for each kind of gap. Products are listed once per
        // item, so a product on two failing items appears twice.
        if (!semTipo.isEmpty())
            mensagem += QStringLiteral("No pedido %1 o(s) produto(s): %2 não contém a informação \"Tipo serviço\".")
                            .arg(l.Codpedido, semTipo.join(QLatin1Char(','))) +
                        QLatin1Char('\r');
        if (!semCodigo.isEmpty())
            mensagem +=
                QStringLiteral("No pedido %1 o(s) produto(s): %2 não contém a informação \"Código Tributário\".")
                    .arg(l.Codpedido, semCodigo.join(QLatin1Char(','))) +
                QLatin1Char('\r');
    }
    if (mensagem.isEmpty())
        return true;
    // Each line ends in a carriage return, so the last one is cut before the text is shown.
    mensagem.chop(1);
    TMessageUtil::MostrarAlerta(mensagem, nullptr, kOperacaoCancelada);
    return false;
}

bool TChecagensNfVarPed::FValidaAtividadeNFSe()
{
    // The city comes from the record made by the header's PMontaClienteNota, which therefore has
    // to run first. Before that the fallback city is empty.
    const QString cidade = m_.Cabecalho().ClienteNota() ? m_.Cabecalho().ClienteNota()->GetCodcidade() : QString();
    QString lista;
    // The callback answers true for each service, so the walk covers all of them and its result is
    // not needed; the collected list decides.
    paraServicosMarcados(m_.Pedidos(), [&](const TItemFiscal& i) {
        const QString cidadeItem = i.CodCidadeServPrest.trimmed();
        // The city where the service is rendered, when the item has one, takes precedence over the
        // customer's city in finding the activity code.
        if (m_.FCodigoServico(i.CodProd, cidadeItem.isEmpty() ? cidade : cidadeItem).isEmpty())
            lista += i.CodProd + QLatin1Char('-') + i.Descricao + QLatin1Char('\r');
        return true;
    });
    if (lista.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("Nota fiscal de serviço eletrônica não poderá ser emitida. O código da "
                                               "atividade NFS-e deverá ser informada no cadastro produto.\r\n\r") +
                                    lista,
                                nullptr, kOperacaoCancelada);
    return false;
}

// The registered list restricts only when it exists. If a tax code is registered with 5102 and
// 6102, then 5102 passes and 5405 is refused; a tax code with no CFOP registered accepts any.
bool TChecagensNfVarPed::FCFOPCadastradoCST(const QString& CFOP, const QString& CodTribut, const QString& Descricao,
                                            const QString& CodProd)
{
    bool algum = false;
    for (const QString& cfop : TConsultasNfVarPed(conexaoNfVarPed()).CfopsDoCodigoTributario(CodTribut)) {
        algum = true;
        if (cfop.trimmed() == CFOP.trimmed())
            return true;
    }
    if (!algum)
        return true;
    // CodProd only chooses the wording: with it the alert names the product, plus Descricao when
    // given, and without it the alert names the CFOP alone.
    if (!CodProd.isEmpty())
        TMessageUtil::MostrarAlerta(QStringLiteral("CFOP do produto ") +
                                    (Descricao.isEmpty() ? CodProd : CodProd + QStringLiteral(" - ") + Descricao) +
                                    QStringLiteral(" não cadastrado para o código tributário ") + CodTribut +
                                    QLatin1Char('.'));
    else
        TMessageUtil::MostrarAlerta(QStringLiteral("CFOP ") + CFOP +
                                    QStringLiteral(" não cadastrado para este código tributário."));
    return false;
}

bool TChecagensNfVarPed::FValidaCFOPCSTPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido)
{
    if (FSimplesNacional())
        return true;
    // Type "65" takes its items from the orders loaded in the engine, the other types from the
    // database. A CFOP left blank on a database item is not checked.
    if (TipoPedido != QLatin1String("65")) {
        for (const TItemFiscal& i : itensPedido(CodEmpresa, TipoPedido, CodPedido)) {
            const QString cfop = i.CFOP.trimmed();
            if (!cfop.isEmpty() && !FCFOPCadastradoCST(cfop, i.CodTribut, {}, i.CodProd))
                return false;
        }
        return true;
    }
    // The type "65" path depends on the orders having been loaded beforehand; with none loaded the
    // check passes.
    if (!m_.PedidosCarregados())
        return true;
    for (int i = 0; i < m_.PedidosCarregados()->Count(); ++i) {
        const TPedidoc* p = m_.PedidosCarregados()->GetItem(i);
        // Orders are matched by number alone and the loop does not end at a match, so each loaded
        // order with that number has its items checked.
        if (!p || p->GetCodpedido() != CodPedido || !p->GetItens())
            continue;
        for (int j = 0; j < p->GetItens()->Count(); ++j) {
            const TPedidoi* item = p->GetItens()->GetItem(j);
            if (item && !FCFOPCadastradoCST(item->GetCfop(), item->GetCodtribut(), {}, item->GetCodprod()))
                return false;
        }
    }
    return true;
}

// Stops at the first order refused, whose alert has already been shown. Types "55" and "65" are
// excluded, so the branch of FValidaCFOPCSTPedido that reads the loaded orders is not reached from
// here.
bool TChecagensNfVarPed::FValidaCFOPCSTPedidos()
{
    for (const TLinhaPedidoNfVarPed& l : m_.Pedidos())
        if (l.Selecionado == 1 && l.Tipopedido != QLatin1String("55") && l.Tipopedido != QLatin1String("65") &&
            !FValidaCFOPCSTPedido(l.Codempresa, l.Tipopedido, l.Codpedido))
            return false;
    return true;
}

bool TChecagensNfVarPed::FValidaNFeConjugada()
{
    // The check concerns services carried inside the NF-e, so it applies only when NF-e is in use
    // and NFS-e is not.
    if (!m_.UsaNFe() || m_.UsaNFSe())
        return true;
    const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
    static const QRegularExpression formato(QStringLiteral("\\d{2}\\.\\d{2}"));
    bool primeiro = true;
    return paraServicosMarcados(m_.Pedidos(), [&](const TItemFiscal& i) {
        const QString produto = i.CodProd;
        TListaServicosNfe iss;
        consultasTributarias::PRetornaDadosISS(conexaoNfVarPed(), produto, sessaoAtual::codigoFilial(), QString(), iss);
        const QString codigo = iss.CodigoListaServico.trimmed();
        if (codigo.isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Código da lista de serviço não informado para o serviço ") +
                                        produto + QLatin1Char('.'));
            return false;
        }
        // The code is padded with zeros to five characters before matching two digits, a point and
        // two digits. "7.02" becomes "07.02" and passes, while "702" becomes "00702" and is
        // refused for want of the point.
        if (!formato.match(codigo.rightJustified(5, QLatin1Char('0'))).hasMatch()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Código da lista de serviço informado para o serviço ") +
                                        produto + QStringLiteral(" inválido."));
            return false;
        }
        // The branch's indicators are tested once, at the first service whose code passed. A
        // selection without services never asks for them, and a branch that is not found is
        // refused like one with the indicators unset.
        if (primeiro && !(filial && filial->GetINDEXIGIBILIDADEISS() >= 1 && filial->GetINDINCENTIVOFISCAL() > 0)) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Para emissão de nota fiscal conjugada os indicadores da exigibilidade do ISS  \re incentivo fiscal "
                "devem ser informados (Cadastros => Filiais => Complemento)."));
            return false;
        }
        primeiro = false;
        return true;
    });
}

// Answers the credit rate in percent, or 0 for no credit. The order of the cases matters, since
// the first that fits wins: the branch's own regime comes first, then customer type "8", then
// natural persons, then the customer's Simples option.
double TChecagensNfVarPed::FAliquotaCreditoISS()
{
    try {
        const std::unique_ptr<TParanfse> p = TParanfseDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
        // Credit needs a parameter record with Prefeitura 1, GerarCreditoISS "S" and Integg2ka
        // other than "S".
        if (!p || p->GetIntegg2ka().trimmed() == QLatin1String("S") || p->GetPrefeitura() != 1 ||
            p->GetGerarcreditoiss().trimmed() != QLatin1String("S"))
            return 0;
        if (FSimplesNacional() && p->GetRegimeespecialtributacao().trimmed() == QLatin1String("6"))
            return p->GetAliqcreditoissmeepp();
        const std::unique_ptr<TCliente> c =
            TClienteBO::getInstancia()->RetornaCliente(v_.Texto(QStringLiteral("CodCliente")).trimmed());
        const QString tipo = c ? c->GetTipocliente().trimmed() : QString();
        // Tested before the person kind, so a natural person of type "8" gets this rate and not
        // the one for "F".
        if (tipo == QLatin1String("8"))
            return p->GetAliqcreditoissce();
        if (c && c->GetPessoa_fj() == QLatin1String("F"))
            return p->GetAliqcreditoisspf();
        // A customer that is not found ends here too, with the same rate as a legal entity outside
        // Simples.
        if (!c || c->GetOptantesimples() != QLatin1String("S"))
            return p->GetAliqcreditoisspj();
        // Among Simples customers only types "1" and "2" get the Simples rate; the others fall
        // back to the general rate for legal entities.
        if (tipo == QLatin1String("1") || tipo == QLatin1String("2"))
            return p->GetAliqcreditoisssn();
        return p->GetAliqcreditoisspj();
    } catch (const std::exception& e) {
        // The failure is shown and then turned into 0, so FConfirmaCreditoISS lets the billing go
        // on without asking its question.
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorre um erro ao buscar alíquota de Crédito de ISS. ") +
                                    MensagemDe(e));
        return 0;
    }
}

// Asks only when there is a rate to apply, and then the user's answer is the result. The rate is
// rounded to a whole number for the text alone.
bool TChecagensNfVarPed::FConfirmaCreditoISS()
{
    const double aliquota = FAliquotaCreditoISS();
    if (!(aliquota > 0))
        return true;
    return TMessageUtil::Confirmar(
        QStringLiteral("O parâmetro \"Gerar crédito sobre ISS\"\" (NFS-e => parâmetros => aba geral) está "
                       "configurado,       \ra alíquota que será utilizada para o cálculo do crédito depende da "
                       "configuração                   \rde regime tributário do cliente (cadastros => filiais), do "
                       "tipo do cliente                        \r(cadastros => clientes => clientes => aba "
                       "complementares => tipo cliente) e se o cliente é pessoa \rfísica ou jurídica.              "
                       "                                                                 \rPara o cálculo nessa nota "
                       "será utilizada a alíquota de ") +
        QString::number(qRound(aliquota)) + QStringLiteral("% sobre o ISS.Deseja prosseguir?"));
}

// Either answers true or throws; it never answers false. A caller stops the billing through the
// exception, not through the result.
bool TChecagensNfVarPed::FDadosClienteAvulso(IDialogosNfVarPed& Dialogos)
{
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    const QString codCliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    // The data is asked for only when the parameters allow invoices to the walk-in customer and
    // the typed code is that customer's; otherwise there is nothing to collect.
    if (!parafat || parafat->GetGeranfclienteav().trimmed() != QLatin1String("S") ||
        codCliente != parafat->GetClienteav().trimmed())
        return true;
    TClienteAvulso dados;
    try {
        // When nothing is registered for the customer, the window starts from an empty record.
        dados = TDadosCliAvulsoBO(conexaoNfVarPed()).DoCadastro(codCliente).value_or(TClienteAvulso());
        // The customer's electronic address replaces the district, city,
        // state and postal code only when it has all four.
        if (const auto endereco = TCompclieDao(conexaoNfVarPed()).EnderecoNFe(codCliente)) {
            const QString bairro = endereco->Bairro.trimmed();
            const QString cidade = endereco->CodCidade.trimmed();
            const QString estado = endereco->Estado.trimmed();
            const QString cep = endereco->Cep.trimmed();
            if (!bairro.isEmpty() && !cidade.isEmpty() && !estado.isEmpty() && !cep.isEmpty()) {
                dados.Bairro = bairro;
                dados.CodCidade = cidade;
                dados.Estado = estado;
                dados.Cep = cep;
            }
        }
    } catch (const std::exception&) {
        // A failure in either query, the registration or the electronic address, is replaced by
        // this one message.
        throw Exception(QStringLiteral("Houve um problema ao consultar o número do endereço do cliente avulso."));
    }
    Dialogos.FDadosClienteAvulso(dados);
    TClienteAvulsoNfVarPed avulso;
    // The values are matched by position, so their order must follow the field order of
    // TClienteAvulsoNfVarPed. Swapping two texts would still compile and put the data in the wrong
    // fields. The copy comes after the window so that it takes the record as the window left it.
    avulso = {dados.Nome,     dados.Endereco, dados.Bairro,  dados.CodCidade,  dados.Estado, dados.Telefone,
              dados.Cep,      dados.CGCCPF,   dados.InscEst, dados.TipoPessoa, dados.Numero, dados.Complemento};
    // Stored before the name is tested, so the header keeps what was typed even when the missing
    // name throws just below.
    m_.Cabecalho().DefinirClienteAvulso(avulso);
    if (avulso.Nome.trimmed().isEmpty())
        throw Exception(QStringLiteral("É necessário informar os dados do cliente avulso."));
    return true;
}
