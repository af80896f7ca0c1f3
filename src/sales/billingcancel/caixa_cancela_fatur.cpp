/*
 * Takes back the cash rows a billing wrote. A row dated inside the open cash period of its branch
 * is deleted; one outside it stays and is answered by a counter-entry at the session's movement
 * date. PEstornaCaixa finds its rows by source document and PEstornaFinanciamento by history text;
 * both then test the date with FDataNoPeriodoCaixa and go on to PExcluiMovimentoCaixa or, through
 * contaEstornoConferida, to PInsereMovimen. The branch, the document and the connections come from
 * the shared context, which must be filled before these steps run.
 */
#include "sales/billingcancel/caixa_cancela_fatur.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_texto.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/formas/forma_financiamento_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "params/faturamento/parafat.h"
#include "params/financeiro/paracxa.h"
#include "params/parametros_bo.h"
#include "refdata/financeiro/pericxa_dao.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"
#include "sales/billingcancel/consultas_cancelamento_caixa.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "sales/billingcancel/receber_cancela_fatur.h"

namespace {

const char16_t* const kCaixaCancTextoSemContaEstorno =
    u"Conta de estorno não definida. Não é possível fazer o movimento de estorno.\r"
    u"Defina a conta em Caixa -> Cadastro -> Parâmetros -> Conta de Estorno de Vendas.";
const char16_t* const kCaixaCancTextoSaldoNaoInicializado =
    u"Saldo desta Empresa não foi inicializado .\rEste Movimento não será realizado.";

QString caixaCancDataMovimento()
{
    return ValoresLogin().DataMovimento;
}

}  // namespace

TCaixaCancelaFatur::TCaixaCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TCaixaCancelaFatur::~TCaixaCancelaFatur() = default;

TConsultasCancelamentoCaixa TCaixaCancelaFatur::consultas() const
{
    return TConsultasCancelamentoCaixa(c_.Conexao);
}

// Builds the key under which the cash rows were posted. With an order it is type plus document, so
// "55" and "001234" give "55001234". Without one it is "VP" plus either the sale code, the
// invoice's own number and series, or the first invoice of the order, tried in that order.
QString TCaixaCancelaFatur::documentoOrigemCaixa(bool UsarCodigoVenda)
{
    if (!c_.CodPedido.trimmed().isEmpty())
        return c_.TipoDocto + c_.CodDocto;
    if (UsarCodigoVenda && !c_.CodDocto.trimmed().isEmpty())
        return QStringLiteral("VP") + c_.CodDocto;
    if (c_.NFMultiSeries && c_.FaturamentoIncompleto)
        return QStringLiteral("VP") + c_.NumNF + c_.Serie;
    QString primeira;
    c_.Receber().FRetornaPrimeiraNFPedido(c_.NumNF, c_.Serie, primeira);
    // The series is part of the key only when invoices run in several series: first invoice
    // "000120" with series "1" gives "VP0001201", otherwise "VP000120".
    return QStringLiteral("VP") + primeira + (c_.NFMultiSeries ? c_.Serie : QString());
}

QString TCaixaCancelaFatur::contaEstornoConferida(const QString& CodEmpresaCaixa)
{
    // The date tested is the session's movement date and not that of the original row, because the
    // counter-entry is written with it.
    if (!FDataNoPeriodoCaixa(CodEmpresaCaixa, caixaCancDataMovimento())) {
        QString mensagem;
        FMensagemPeriodoCaixa(mensagem);
        c_.Recusa(mensagem);
    }
    const auto paracxa = TParametrosBO::get(c_.Conexao)->BuscaParacxa();
    const QString conta = paracxa ? paracxa->GetContaestvd() : QString();
    if (conta.isEmpty())
        throw Exception(QString::fromUtf16(kCaixaCancTextoSemContaEstorno));
    return conta;
}

void TCaixaCancelaFatur::PEstornaCaixa(bool UsarCodigoVenda)
{
    const QString documento = documentoOrigemCaixa(UsarCodigoVenda);
    // Without a document key there is nothing to search the cash rows by, so the step ends with no
    // change.
    if (FVazio(documento))
        return;

    // The cash of a "51" invoice may be kept in another branch: its rows
    // are found by their expense branch, and counter-entered there.
    const auto parafat = TParametrosBO::get(c_.Conexao)->RetornaParafat();
    const QString empresaCxaNf = parafat ? parafat->GetCodempcxanf() : QString();
    const bool caixaEmOutraFilial = !empresaCxaNf.isEmpty() && c_.TipoPedido == u"51";
    const QString empresaCaixa = caixaEmOutraFilial ? empresaCxaNf : c_.CodEmpresa;

    TMovimenDao movimentos(c_.Conexao);
    const auto linhas = movimentos.RetornarNaoEstornados(documento, c_.CodEmpresa, caixaEmOutraFilial);
    if (!linhas)
        return;
    for (const TMovimen* linha : linhas->Itens()) {
        const QString dataLinha = formatoBR::data(linha->GetDt_movimento().date());
        // Each row is judged by the period of its own branch, so rows of one document can take
        // different paths. A deleted row needs neither a counter-entry nor a mark.
        if (FDataNoPeriodoCaixa(linha->GetCodempresa(), dataLinha)) {
            PExcluiMovimentoCaixa(linha->GetNumord());
            continue;
        }
        const QString conta = contaEstornoConferida(empresaCaixa);
        const QString nomeCliente = c_.Cliente ? c_.Cliente->GetNome() : QString();
        // PInsereMovimen keeps 50 characters of the history, which is why the client's name comes
        // last. With type "51", a six-character order and a ten-character date, 40 are already
        // used and ten of the name remain.
        PInsereMovimen(empresaCaixa, caixaCancDataMovimento(), linha->GetValormov(), {}, QStringLiteral("N"),
                       c_.CodEmpresa, {}, {}, QStringLiteral("D"),
                       QStringLiteral("Ref Estorno Doc ") + c_.TipoPedido + QLatin1Char('/') + c_.CodPedido +
                           QStringLiteral(" em:") + dataLinha + QLatin1Char(' ') + nomeCliente,
                       conta);
        // The mark is set after the counter-entry is in. The search above asks for rows not yet
        // reversed, so this keeps a second run from counter-entering the same row.
        PMarcaCaixaEstornado(linha->GetCodempresa(), linha->GetNumord());
    }
}

void TCaixaCancelaFatur::PEstornaFinanciamento()
{
    const auto financiamento = consultas().Financiamento(c_.CodEmpresa, c_.CodDocto, c_.TipoDocto);
    if (!financiamento)
        return;

    TMovimenDao movimentos(c_.Conexao);
    // This cash row is found by its history text, not by a document key, so the wording must stay
    // equal to the one the row was posted with.
    const auto linhas = movimentos.RetornarPorHistorico(financiamento->CodEmpresaCxa,
                                                        QStringLiteral("Ref. Financ. PDV ") + c_.CodPedido);
    if (linhas) {
        const TMovimen& linha = *linhas->GetItem(0);
        const QString dataLinha = formatoBR::data(linha.GetDt_movimento().date());
        if (FDataNoPeriodoCaixa(linha.GetCodempresa(), dataLinha)) {
            PExcluiMovimentoCaixa(linha.GetNumord());
        } else {
            // The finance company's own cash row stays as it is: only the
            // counter-entry records the reversal.
            const QString conta = contaEstornoConferida(c_.CodEmpresa);
            PInsereMovimen(c_.CodEmpresa, caixaCancDataMovimento(), linha.GetValormov(), {}, QStringLiteral("N"), {},
                           {}, {}, QStringLiteral("D"),
                           QStringLiteral("Ref Estorno de Financiamento do Doc ") + c_.TipoPedido + QLatin1Char('/') +
                               c_.CodPedido + QStringLiteral(" em:") + dataLinha,
                           conta);
        }
    }
    // Runs with or without a cash row found, but after the financing record has given the branch
    // that the cash search needs.
    TFormaFinanciamentoDAO(c_.Conexao).ExcluirFinanciamentoVenda(c_.CodEmpresa, c_.CodDocto, c_.TipoDocto);
}

// Both ends of the period count: with 01/03 to 31/03 open, a row of 31/03 is inside and one of
// 01/04 is not. A branch without a period answers false, which sends the callers to a
// counter-entry instead of a deletion. An unreadable date raises.
bool TCaixaCancelaFatur::FDataNoPeriodoCaixa(const QString& CodEmpresa, const QString& Data)
{
    const auto periodo = TPericxaDao(c_.Conexao).Periodo(CodEmpresa);
    if (!periodo)
        return false;
    const QDate dia = formatoBR::lerData(Data.trimmed());
    if (!dia.isValid())
        throw Exception(QStringLiteral("'%1' is not a valid date").arg(Data));
    return periodo->first <= dia && dia <= periodo->second;
}

void TCaixaCancelaFatur::PExcluiMovimentoCaixa(const QString& NumOrd)
{
    TMovimenDao(c_.Conexao).ExcluirPorNumOrd(NumOrd);
}

void TCaixaCancelaFatur::PMarcaCaixaEstornado(const QString& CodEmpresa, const QString& NumOrd)
{
    TMovimenDao(c_.Conexao).MarcarEstornado(CodEmpresa, NumOrd);
}

void TCaixaCancelaFatur::PInsereMovimen(const QString& CodEmpresa, const QString& Data, double ValorMov,
                                        const QString& CentroCusto, const QString& Simulado,
                                        const QString& CodEmpresaDespesa, const QString& LancAvulso,
                                        const QString& NumDocOrig, const QString& DC, const QString& Historico,
                                        const QString& ContaCx)
{
    if (!consultas().SaldoInicializado(CodEmpresa))
        throw Exception(QString::fromUtf16(kCaixaCancTextoSaldoNaoInicializado));
    const QDate dia = formatoBR::lerData(Data.trimmed());
    if (!dia.isValid())
        throw Exception(QStringLiteral("'%1' is not a valid date").arg(Data));

    TMovimen m;
    // The posting number is drawn once the balance and the date have passed, so a refused entry
    // does not ask for one.
    m.SetNumord(consultas().ProximoNumOrd());
    m.SetCodempresa(CodEmpresa);
    m.SetContacx(ContaCx);
    m.SetDt_movimento(QDateTime(dia, QTime(0, 0)));
    m.SetHistorico(Historico.left(50));
    m.SetValormov(ValorMov);
    m.SetDc(DC);
    m.SetNumdocorig(NumDocOrig);
    m.SetLancavulso(LancAvulso);
    // An empty expense branch falls back to the cash branch; the financing reversal relies on
    // this.
    m.SetCodempresadespesa(CodEmpresaDespesa.isEmpty() ? CodEmpresa : CodEmpresaDespesa);
    m.SetSimulado(Simulado);
    m.SetCentrocusto(CentroCusto);
    m.SetUsuario(sessaoAtual::nomeUsuario());
    TMovimenDao movimentos(c_.Conexao);
    // The insert comes first because the expense branch of a coupon is cleared on the stored row,
    // found by its posting number.
    movimentos.Inserir(m);
    // A consumer coupon's cash belongs to no expense branch.
    if (NumDocOrig.startsWith(u"56"))
        movimentos.AnularEmpresaDespesa(m.GetNumord());
}

QString TCaixaCancelaFatur::PRetornaClienteNF(const QString& NumNF, const QString& Serie)
{
    // Reads through the invoice connection, since the invoices may live in a database of their
    // own, and by the logged branch rather than the context's.
    return TConsultasCancelamentoCaixa(c_.ConexaoNF).ClienteDaNota(sessaoAtual::codigoFilial(), NumNF, Serie);
}
