/*
 * Checks what a return document needs before it can be saved or issued, and performs the small
 * lookups and copies that go with it. The methods read the operation and the typed header fields
 * from the form's motor and view, and ask the DAOs over the form's own connection. A validation
 * shows its own alert and answers false, so its caller has only to stop. Two fields carry data
 * between calls: the returned document's number, which must be set before the professional is
 * copied, and the chosen incoming invoice, which is dropped when the returned number changes.
 */
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/documentos/devolucao_bo.h"
#include "model/fiscal/devolucoes/cfop_operacao_dao.h"
#include "model/fiscal/notas/entrada/nfentrc_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"
#include "model/pedidos/pedido/comppedidoc_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

namespace {

// Flags are compared exactly with this upper-case letter, so an empty flag or any other value
// counts as "no".
const QString S = QStringLiteral("S");

// Text for the alert of FValidaCFOPDevolucao only; a code missing from these lists can still be
// accepted, as the check itself asks the DAO and the fiscal probe. Codes starting with 5, 6 or 7
// stand here and those starting with 1, 2 or 3 in the next list.
const QString kSugestoesSaida = QStringLiteral(
    "5201 / 5202 / 5208 / 5209 / 5210 / 5410 / 5411 / 5412 / 5413 / 5503 / 5553 / 5555 / 5556 / 5660\r"
    "5661 / 5662 / 5918 / 5919 / 6201 / 6202 / 6208 / 6209 / 6210 / 6410 / 6411 / 6412 / 6413 / 6503\r"
    "6553 / 6555 / 6556 / 6660 / 6661 / 6662 / 6918 / 6919 / 7201 / 7202 / 7210 / 7211 / 7553 / 7556");
const QString kSugestoesEntrada = QStringLiteral(
    "1202 / 1203 / 1204 / 1208 / 1209 / 1411 / 1503 / 1504 / 1505 / 1506 / 1553 / 1660 / 1661 / 1662\r"
    "1918 / 1919 / 2201 / 2202 / 2203 / 2204 / 2208 / 2209 / 2410 / 2411 / 2503 / 2504 / 2505 / 2506\r"
    "2553 / 2660 / 2661 / 2662 / 2918 / 2919 / 3201 / 3202 / 3211 / 3503 / 3553");

}  // namespace

// Looks the professional up by the returned order's key and stores it under the new document's
// key. DefinirDocumentoDevolvido must have run before, because the number comes from
// documentoDevolvido_ and not from the screen. Without an operation of kind "A", or without a
// professional on that order, nothing is written.
void TChecagensDevolucaoDigEmNf::PCopiaProfissionalDevolucao()
{
    if (!m_.CdOperc() || m_.CdOperc()->GetTpoperacao() != QLatin1String("A"))
        return;
    IVisaoDigEmNf& v = m_.Visao();
    const QString empresa = sessaoAtual::codigoFilial();
    const QString cliente = v.Texto(QStringLiteral("CodCliente"));
    TSQLConnection* cn = m_.Conexao();
    // The lookup uses the type of the returned order, while the writes below use the fixed type
    // "51". Returning order 00000123 of type "55" therefore reads the "55" row and writes a "51"
    // row under the number in CodPedido.
    const auto profissional = TComppedidocDaoImpl(cn).ProfissionalDoPedido(
        empresa, v.Texto(QStringLiteral("TipoPedidoDevol")), documentoDevolvido_, cliente);
    if (!profissional)
        return;
    // The DAO is built on the same connection that runs the transaction, so its write belongs to
    // that transaction. Header option "I" inserts the row; any other option takes the update path
    // and so relies on a row being there already.
    cn->ExecutarEmTransacao([&] {
        TComppedidocDaoImpl complementos(cn);
        const QString pedido = v.Texto(QStringLiteral("CodPedido"));
        if (m_.Quadro().OpcaoCab() == QLatin1String("I"))
            complementos.InsereProfissional(empresa, QStringLiteral("51"), pedido, cliente, *profissional);
        else
            complementos.AtualizaProfissional(empresa, QStringLiteral("51"), pedido, cliente, *profissional);
    });
}

bool TChecagensDevolucaoDigEmNf::FOperacaoProntaEntregaDevolucao()
{
    const QString oper = m_.Visao().Texto(QStringLiteral("CodOper")).trimmed();
    // A blank code has to leave here: if the parameter were blank too, the comparison below would
    // match and treat an untyped operation as a ready-delivery return.
    if (oper.isEmpty())
        return false;
    const auto paratlm = TParametrosBO::get(m_.Conexao())->RetornaParatlm();
    return paratlm && oper == paratlm->GetCodoperprontaentredev();
}

// Passes at once when there is no operation or it is not a sales return. Otherwise three checks
// run in order, and the first that fails shows its message and ends the method: serial quantities,
// presence of items, then services.
bool TChecagensDevolucaoDigEmNf::FValidaDevolVendaProd()
{
    if (!m_.CdOperc() || m_.CdOperc()->GetDevvenda() != S)
        return true;
    const auto parafat = TParametrosBO::get(m_.Conexao())->RetornaParafat();
    // Serials are compared only when the operation returns several orders and the billing
    // parameters turn serial control on. An empty item list passes this loop untouched and is
    // caught by the next check.
    if (m_.CdOperc()->GetDevolucaovariospedidos() == S && parafat && parafat->GetControleserie() == S) {
        TDevolucaoBO devolucao(m_.Conexao());
        for (const TPedidoi& item : m_.PedidoI()) {
            if (!devolucao.ValidarQuantidadeSeries(item.GetCodprod(), m_.Visao().Texto(QStringLiteral("CodPedido")),
                                                   item.GetQuantidade())) {
                QString texto;
                // The text is fetched from the same object that has just refused the item, so
                // devolucao must outlive the call that failed.
                devolucao.RetornaMensagem(texto);
                TMessageUtil::MostrarAlerta(texto);
                return false;
            }
        }
    }
    if (m_.PedidoI().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Não é possível realizar a devolução de venda sem o(s) item(ns) a ser(em) devolvido(s)."));
        return false;
    }
    QStringList servicos;
    TProdutoDaoImpl produtos(m_.Conexao());
    // All services are gathered before alerting, so the user sees every offending code at once:
    // items 10, 20 and 30 with types S, P and S give "10,30". A product whose type isn't found
    // becomes an empty text and is not taken for a service.
    for (const TPedidoi& item : m_.PedidoI()) {
        const QString tipo = produtos.TipoProduto(item.GetCodprod()).value_or(QString());
        if (tipo == S)
            servicos << item.GetCodprod();
    }
    if (!servicos.isEmpty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não é possível realizar a devolução de serviços. Abaixo o(s) código(s) deste(s) "
                           "iten(s):\r\"") +
            servicos.join(QLatin1Char(',')) + QStringLiteral("\"."));
        return false;
    }
    return true;
}

// Must run after the type list is filled, because the size of that list decides. Two entries mean
// the PDV type was left out, so the information button appears; with any other count it is hidden
// and disabled. If the order field is not visible the button keeps its present state.
void TChecagensDevolucaoDigEmNf::PInfoDevolucaoPDV()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (!v.Visivel(QStringLiteral("CodPedidoDevol")))
        return;
    const bool duas = v.Itens(QStringLiteral("MostraTipoPedidoDevol")).size() == 2;
    v.Mostrar(QStringLiteral("SbInfPedidoDevol"), duas);
    v.Habilitar(QStringLiteral("SbInfPedidoDevol"), duas);
}

void TChecagensDevolucaoDigEmNf::SbInfPedidoDevolClick()
{
    TMessageUtil::MostrarInformacao(QStringLiteral(
        "Não será permitida emissão de nota fiscal de devolução de venda originada de pedido não fiscal (55 - PDV)."));
}

void TChecagensDevolucaoDigEmNf::FNumeroNFOriginal(const QString& NumeroNF, const QString& CodFornec,
                                                   QString& Resultado)
{
    // The given number is set first as the fallback and replaced only by a non-blank original:
    // "123" stays "123" when the original is blank, and becomes "4567" when it is " 4567 ". The
    // issue date is read because the DAO call returns it, and is not used.
    Resultado = NumeroNF;
    QString original;
    QDateTime emissao;
    TNfentrcDao(m_.Conexao()).LeNumeroOriginal(NumeroNF, CodFornec, sessaoAtual::codigoFilial(), original, emissao);
    if (!original.trimmed().isEmpty())
        Resultado = original.trimmed();
}

void TChecagensDevolucaoDigEmNf::FFornecedorDoCliente(const QString& CodCliente, QString& CodFornec)
{
    CodFornec = TClienteDao(m_.Conexao()).RetornaCodFornecedor(CodCliente);
}

// The chosen invoice belonged to the previous number. Code that fills CodPedidoDevol and also sets
// the invoice must set the invoice last, or this handler may clear it.
void TChecagensDevolucaoDigEmNf::CodPedidoDevolChange() { notaEntradaEscolhida_.clear(); }

bool TChecagensDevolucaoDigEmNf::FCfopGeraNotaEstorno(const QString& CFOP)
{
    return TCfop_operacaoDAO(m_.Conexao()).EhCfopEstorno(CFOP);
}

// Works in both directions: a return operation refuses a CFOP that is neither return nor reversal,
// and an operation with no return flag refuses a return CFOP.
bool TChecagensDevolucaoDigEmNf::FValidaCFOPDevolucao(const QString& CFOP)
{
    if (CFOP.trimmed().isEmpty())
        return true;
    // An empty operation stands in when none is loaded, which spares the tests below a null check.
    const TCdoperc vazio;
    const TCdoperc& op = m_.CdOperc() ? *m_.CdOperc() : vazio;
    const QString tipo = op.GetTpoperacao();
    // The purchase flag counts only with kind "B", the sales and several-orders flags only with
    // kind "A", and the symbolic flag with any kind.
    const bool devolucao = (op.GetDevcmp() == S && tipo == QLatin1String("B")) ||
                           (op.GetDevvenda() == S && tipo == QLatin1String("A")) || op.GetDevolucaosimbolica() == S ||
                           (op.GetDevolucaovariospedidos() == S && tipo == QLatin1String("A"));
    if (devolucao) {
        if (FCfopGeraNotaEstorno(CFOP) || sondasFiscais::FCFOPDevolucao(CFOP))
            return true;
        // The first digit only picks which suggestions to show: 5202 gives 5 and the outgoing
        // list, 1202 gives 1 and the incoming one. Text that doesn't start with a digit converts
        // to 0 and gets the incoming list.
        const bool saida = CFOP.trimmed().left(1).toInt() > 3;
        TMessageUtil::MostrarAlerta(
            QStringLiteral("CFOP de devolução/retorno inválido. Baseado no anexo \"XI–A.CFOP de devolução/retorno\"  "
                           "         \rda nota técnica \"Versao_Nacional_2013\". Alguns CFOPs sugeridos são:       "
                           "                      \r") +
            (saida ? kSugestoesSaida : kSugestoesEntrada) + QStringLiteral("\r\r") +
            QStringLiteral("Alinhe com a sua contabilidade o CFOP correto a ser utilizado, pois há outros além dos "
                           "sugeridos."));
        return false;
    }
    // Looser than the test above, as the kind is ignored. An operation with the purchase flag but
    // kind "A" is no return above, yet counts as one here, so it passes with any CFOP.
    const bool algumaDevolucao = op.GetDevcmp() == S || op.GetDevvenda() == S || op.GetDevolucaosimbolica() == S ||
                                 op.GetDevolucaovariospedidos() == S;
    if (!algumaDevolucao && sondasFiscais::FCFOPDevolucao(CFOP)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("CFOP de devolução/retorno informado mas tipo de operação não configurado para notas de "
                           "devolução.\rVerifique as configurações do tipo de operação."));
        return false;
    }
    return true;
}

// Follows the link there and back: customer to supplier, then supplier to customer. If customer
// 100 points to supplier 7 and supplier 7 points to customer 200, the check fails. The codes are
// trimmed for the comparison, so padding makes no difference.
bool TChecagensDevolucaoDigEmNf::FValidaAmarracaoClienteFornecedor()
{
    const QString cliente = m_.Visao().Texto(QStringLiteral("CodCliente"));
    QString fornecedor;
    FFornecedorDoCliente(cliente, fornecedor);
    if (fornecedor.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O cliente informado não possui amaração com nenhum fornecedor."));
        return false;
    }
    const QString clienteDoFornecedor = TFornecedorDaoImpl(m_.Conexao()).ClienteDoFornecedor(fornecedor);
    if (clienteDoFornecedor.trimmed() == cliente.trimmed())
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("A amarração entre o cliente ") + cliente +
                                QStringLiteral(" e fornecedor ") + fornecedor + QStringLiteral(" está incorreta.") +
                                QStringLiteral("\r") + QStringLiteral("Verifique o cadastro dos dois."));
    return false;
}

// In spite of the name, the argument enables or disables the five return-order controls and leaves
// their visibility alone. The origin-series controls are hidden whatever the argument, so a caller
// that needs them must show them after this call.
void TChecagensDevolucaoDigEmNf::PDevolucaoVisivel(bool Habilitar)
{
    IVisaoDigEmNf& v = m_.Visao();
    for (const char* nome : {"LbTipoPedidoDevol", "TipoPedidoDevol", "MostraTipoPedidoDevol", "LbCodPedidoDevol",
                             "CodPedidoDevol"})
        v.Habilitar(QString::fromLatin1(nome), Habilitar);
    v.DefinirTexto(QStringLiteral("LbCodPedidoDevol"), QStringLiteral("Nº Pedido Devol."));
    for (const char* nome : {"lblSerieNfOrigem", "edSerieNfOrigem", "lblNFOrigCompl"})
        v.Mostrar(QString::fromLatin1(nome), false);
}
