/*
 * Decides whether a sales order may be imported into the invoice being typed, and hands back its
 * key once it may. The list and the typed number read orders through the same row reader, which
 * adds the stock flags of the order's operation type. ValidaPedido then runs a fixed chain of
 * checks that ends at the first refusal and reports what the form should clear. Confirma runs that
 * chain again, adds the tax profile, printing, financial and usage checks, and for products
 * registers the order as selected at the very end. The invoice's operation code and the services
 * mode, both set at construction, steer many of the rules in both methods.
 */
#include "invoicing/dialogs/imports/importacao_pedido_bo.h"

#include "access/usuarios/cadusua.h"
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/registro.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "invoicing/dialogs/imports/consultas_importacao_pedido.h"
#include "invoicing/documents/nf_varios_pedidos_bo.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QHash>
#include <memory>
#include <utility>

namespace importacaoPedidoDetalhe {

using TLimpeza = TImportacaoPedidoBO::TLimpeza;

// The branch of the session, which may differ from the branch the clerk picked for the order.
// Receivables and branch parameters are searched under this one, the order itself under the other.
QString filialLogadaImportacao() { return TSessao::get()->RetornaFilial()->GetCodempresa(); }

// Gives an empty name when the session has no user, so callers get a string in either case.
QString usuarioLogadoImportacao()
{
    TCadusua* u = TSessao::get()->RetornaUsuario();
    return u ? u->GetUsuario().trimmed() : QString();
}

// Reads the current row; the stock flags come from the order's operation
// type, read once per code through Operacoes.
TPedidoImportavel lePedidoImportavel(TSQLQuery& q, TSQLConnection* Conexao,
                                     QHash<QString, std::pair<QString, QString>>& Operacoes)
{
    TPedidoImportavel p;
    auto texto = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
    p.Codempresa = texto("CODEMPRESA");
    p.Tipopedido = texto("TIPOPEDIDO");
    p.Codpedido = texto("CODPEDIDO");
    p.Codcliente = texto("CODCLIENTE");
    p.Nome = texto("NOME");
    p.Faturado = texto("FATURADO");
    p.Datapedido = q.FieldByName(QStringLiteral("DATAPEDIDO")).AsDateTime();
    p.Totalpedido = q.FieldByName(QStringLiteral("TOTALPEDIDO")).AsFloat();
    p.Statuspedido = texto("STATUSPEDIDO");
    p.Conferido = texto("CONFERIDO");
    p.Sistemaorigem = texto("SISTEMAORIGEM");
    const QString codoper = texto("CODOPER");
    // A listing usually repeats a few operation codes, so the flags are kept per code. A code that
    // is not found is stored too, with two empty flags: it is not searched again, and it later
    // counts as not "S".
    auto it = Operacoes.find(codoper);
    if (it == Operacoes.end()) {
        std::pair<QString, QString> flags;
        // Trimmed and upper-cased once here because the later rules compare with exactly "S": a
        // stored "s " becomes "S".
        if (const auto op = TCdopercDaoImpl(Conexao).BuscaPorCodigo(codoper))
            flags = {op->GetAtualest().trimmed().toUpper(), op->GetSimplesfat().trimmed().toUpper()};
        it = Operacoes.insert(codoper, flags);
    }
    p.Atualest = it->first;
    p.Simplesfat = it->second;
    return p;
}

// Builds a refusal: Ok and Pedido keep their defaults and just the clearing instruction is filled
// in. An empty message means the clerk has already been told, so no second alert appears.
TImportacaoPedidoBO::TValidacao recusa(const QString& Mensagem, TLimpeza Limpeza)
{
    if (!Mensagem.isEmpty())
        TMessageUtil::MostrarAlerta(Mensagem);
    TImportacaoPedidoBO::TValidacao v;
    v.Limpeza = Limpeza;
    return v;
}

}  // namespace importacaoPedidoDetalhe

using namespace importacaoPedidoDetalhe;

// Runs no query. The operation is kept as a code and read again by the checks that need it, so a
// change to its settings takes effect at the next check.
TImportacaoPedidoBO::TImportacaoPedidoBO(TSQLConnection* Conexao, const QString& CodOperNota, bool ModoServicos)
    : conexao_(Conexao), codOperNota_(CodOperNota), modoServicos_(ModoServicos)
{
}

QList<QPair<QString, QString>> TImportacaoPedidoBO::ListaFiliais()
{
    return TFiliaisDao(conexao_).CodigosENomes();
}

bool TImportacaoPedidoBO::FilialExiste(const QString& CodEmpresa)
{
    return TFiliaisDao(conexao_).ContaFilial(CodEmpresa) > 0;
}

// A blank branch or type is refused with an alert and an empty list, the same result as a search
// that finds nothing; the return value alone does not tell the two apart.
QList<TPedidoImportavel> TImportacaoPedidoBO::ListaPedidos(const QString& CodEmpresa, const QString& TipoPedido,
                                                           bool UltimosDias)
{
    if (CodEmpresa.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Filial não pode ficar em branco!"));
        return {};
    }
    if (TipoPedido.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Tipo do pedido não pode ficar em branco!"));
        return {};
    }
    // The last two days of movement only, when asked.
    QDateTime inicio, fim;
    // Without the flag both limits stay invalid date-times, and the query receives them like that.
    if (UltimosDias) {
        const QDate movimento = TSessao::get()->RetornaDataMovimento().date();
        // Counted from the session's movement date, not the computer's clock. An invalid QTime
        // beside a valid date means midnight, so a movement date of 10 March gives 9 March
        // 00:00:00 to 10 March 23:59:59.
        inicio = QDateTime(movimento.addDays(-1), QTime());
        fim = QDateTime(movimento, QTime(23, 59, 59));
    }
    TSQLQuery q(conexao_);
    TConsultasImportacaoPedido(conexao_).AbrePedidos(q, CodEmpresa, TipoPedido, modoServicos_, inicio, fim);
    QList<TPedidoImportavel> lista;
    // Lives for one listing, so the flags are fresh the next time the list is loaded.
    QHash<QString, std::pair<QString, QString>> operacoes;
    for (; !q.Eof(); q.Next())
        lista << lePedidoImportavel(q, conexao_, operacoes);
    return lista;
}

// The checks run in the order of their numbers and the first refusal ends the chain, so moving one
// changes which message the clerk sees. Some alerts are mere warnings and let the chain go on.
// Callers must test Pedido as well as Ok, since a blank number succeeds without an order.
TImportacaoPedidoBO::TValidacao TImportacaoPedidoBO::ValidaPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                                  QString& CodPedido, bool NoOk)
{
    if (CodPedido.trimmed().isEmpty()) {
        TValidacao v;
        v.Ok = true;
        return v;
    }
    // Written back to the caller's string, so "123" turns into "00000123" there too, even when the
    // order is refused afterwards.
    CodPedido = FStrZero(CodPedido.trimmed(), 8);
    // 1. the order itself
    TConsultasImportacaoPedido consultas(conexao_);
    TSQLQuery q(conexao_);
    consultas.AbrePedido(q, CodEmpresa, TipoPedido, modoServicos_, CodPedido);
    if (q.Eof())
        return recusa(QStringLiteral("Pedido não localizado!"), TLimpeza::NumeroETotal);
    QHash<QString, std::pair<QString, QString>> operacoes;
    const TPedidoImportavel pedido = lePedidoImportavel(q, conexao_, operacoes);
    // The row has been copied into pedido by now, so the cursor is not needed by the checks below.
    q.Close();

    // 2. an order of services already made from it
    if (TPedidocDaoImpl(conexao_).ContaPedidosDeServicos(pedido.Codempresa, pedido.Tipopedido, pedido.Codpedido) > 0)
        return recusa(QStringLiteral("Este pedido já foi importado!"), TLimpeza::NumeroETotal);

    // The invoice's own operation, not the order's. If it is not found, the settled receivables
    // check is skipped, the stock flag is empty and future delivery is 0, so the invoice is
    // treated as one that does not move stock.
    const auto operacao = TCdopercDaoImpl(conexao_).BuscaPorCodigo(codOperNota_);
    const QString atualestNota = operacao ? operacao->GetAtualest().trimmed().toUpper() : QString();
    const int entregaFutura = operacao ? operacao->GetFaturamentoEntregaFutura() : 0;
    const QString filialLogada = filialLogadaImportacao();
    // Receivables are searched by type and number joined: type "51" and number "00000123" give
    // "5100000123".
    const QString numDocOrig = pedido.Tipopedido + pedido.Codpedido;
    const auto paratlm = TParametrosBO::get()->RetornaParatlm();

    // 3. receivables already settled
    if (!modoServicos_ && operacao && operacao->GetGerarec() == QLatin1String("S")
        && !instalacao::ImpPedidoIgnoraReceberLiquidado()) {
        TDocurecDao receber(conexao_);
        int liquidados = receber.ContaLiquidadosDoDocumento(filialLogada, numDocOrig);
        // A second search is needed because the order's titles may have been grouped under a
        // "fatura": none of its own may be settled while the grouped one is. The group is looked
        // up just when the first count is zero.
        if (liquidados == 0) {
            const QString fatura = receber.FaturaDoDocumento(filialLogada, pedido.Codcliente, numDocOrig).trimmed();
            if (!fatura.isEmpty())
                liquidados = receber.ContaLiquidadosDaFatura(filialLogada, pedido.Codcliente, fatura);
        }
        if (liquidados > 0) {
            return recusa(QStringLiteral("Este pedido não pode ser importado.\r\nUm ou mais dos documentos do contas a "
                                         "receber foi total ou parcialmente liquidado."),
                          TLimpeza::Numero);
        }
    }
    // 4, 5. not billed
    if (pedido.Faturado != QLatin1String("S")) {
        // Confirma passes true here; with false an unbilled order draws no such alert. The
        // parameter value 1 turns the warning into a refusal, given an empty message because the
        // alert has just been shown.
        if (NoOk) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Atenção: Pedido não está faturado!"));
            if (paratlm && paratlm->GetImportapdvnf() == 1)
                return recusa({}, TLimpeza::NumeroETotal);
        }
        // Warns without refusing, and does so whatever NoOk is, so the clerk may see it both on
        // validation and on confirmation.
        if (TReservascDaoImpl(conexao_).ContaReservasPedido(pedido.Codempresa, pedido.Codpedido) > 0) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O pedido importado gerou reserva e não foi faturado. A reserva só "
                                                       "será desfeita quando o PDV for faturado."));
        }
    }
    // A services import skips both of the next checks, whereas the search for service orders in
    // check 2 runs in either mode.
    if (!modoServicos_) {
        // 6. imported by another order
        const QString gerado = TPedidoBO::get()->RetornaCodigoPedidoImportador(pedido.Codempresa, pedido.Tipopedido,
                                                                               pedido.Codpedido);
        if (!gerado.isEmpty()) {
            return recusa(QStringLiteral("Pedido já importado! Número do pedido gerado: ") + gerado,
                          TLimpeza::NumeroETotal);
        }
        // 7. held by an invoice of several orders
        const QString nota =
            consultas.PedidoDaNotaVariosPedidos(pedido.Codempresa, pedido.Tipopedido, pedido.Codpedido);
        if (!nota.isEmpty()) {
            return recusa(QStringLiteral("Pedido já importado para nota fiscal de vários pedidos! \rNúmero da NF "
                                         "gerada: ")
                              + nota,
                          TLimpeza::NumeroETotal);
        }
    }
    // 8. delivery control
    if (paratlm && paratlm->GetExigecontroleentrega() == QLatin1String("S") && pedido.Statuspedido != QLatin1String("06"))
        return recusa(QStringLiteral("Pedido não pode ser importado pois o mesmo não passou pela conferência."),
                      TLimpeza::NumeroETotal);
    // 9. stock of products with serials already moved
    if (pedido.Tipopedido == QLatin1String("51") && pedido.Atualest == QLatin1String("S")
        && atualestNota == QLatin1String("S") && PedidoMoveuSeries(pedido)) {
        // Applies when the order's operation and the invoice's both update stock, as the same
        // serials would otherwise be moved twice. The serial count stands last in the condition,
        // so it is queried just for orders that meet the rest.
        return recusa(QStringLiteral("Pedido não pode ser importado, pois o mesmo já atualizou o estoque de produtos "
                                     "com série!"),
                      TLimpeza::NumeroELista);
    }
    // 10. made of services only
    const int linhas = TPedidoiDaoImpl(conexao_).ContaItens(pedido.Codempresa, pedido.Tipopedido, pedido.Codpedido);
    const int servicos = consultas.ContaItensDeServico(pedido.Codempresa, pedido.Tipopedido, pedido.Codpedido);
    // The test for lines keeps an order without items from passing as services only, since 0 would
    // equal 0. With 3 lines, 3 services give true, while 2 services make a mixed order that goes
    // on to the stock rules.
    const bool soServicos = linhas > 0 && servicos == linhas;
    if (soServicos && !modoServicos_) {
        return recusa(QStringLiteral("Pedido não pode ser importado para NF-e pois contém serviços.\rPara isso, utilize "
                                     "a rotina de importação de serviços."),
                      TLimpeza::Numero);
    }
    // A services-only order reaches this point in services mode alone, and then passes without the
    // future delivery and stock rules. A mixed or product order goes through them in either mode.
    if (!soServicos) {
        // 11. future delivery
        if (entregaFutura == 1 && pedido.Atualest == QLatin1String("S")) {
            // Nothing is cleared here, as the conflict lies between the order and the invoice's
            // operation rather than in the number typed.
            return recusa(QStringLiteral("Atenção!\rO tipo de operação selecionado na NF-e está configurado para "
                                         "operação de simples faturamento (Venda), portanto os pedidos importados não "
                                         "podem estar com a sua operação configurados para atualizar o estoque."),
                          TLimpeza::Nenhuma);
        }
        // With this setting the order's own flags do not matter: whatever has products is refused.
        if (entregaFutura == 2) {
            return recusa(
                QStringLiteral("Para emissão de NF-e com tipo de operação configurado para \"Simples Remessa "
                               "(Entrega)\" não será permitido importar pedidos.Selecione a NF-e de \"Simples "
                               "Faturamento (Venda)\" atravéz do botão de seleção de notas posicionado à direita do "
                               "campo de CFOP da rotina de \"Digitação e Emissão de NF\" para executar esta ação."),
                TLimpeza::Nenhuma);
        }
        // 12. stock consistency
        if (instalacao::ImpPedidoIgnoraConferenciaEstoque()) {
            // This installation switch drops the stock consistency rule alone; the refusals above,
            // future delivery included, have already been applied.
            TValidacao v;
            v.Ok = true;
            v.Pedido = pedido;
            return v;
        }
        const auto paramecf = TParametrosBO::get()->RetornaParamecf();
        // An absent parameter record or an empty value counts as "N", which leaves origemQZ false.
        const QString mostraBotoes =
            paramecf && !paramecf->GetMostrabotoesimportacao().isEmpty() ? paramecf->GetMostrabotoesimportacao()
                                                                         : QStringLiteral("N");
        const bool origemQZ = pedido.Sistemaorigem == QLatin1String("QZ") && mostraBotoes == QLatin1String("S");
        const QString semBaixa = QStringLiteral("Atenção!\rPara importar um pedido para NF sem baixar estoque, "
                                                "certifique-se\rde que o pedido em questão esteja faturado e que o "
                                                "mesmo\rtenha baixado estoque.");
        // Stock should move once between order and invoice. If the invoice does not move it, the
        // order must have: flags "N" and "N" with no simple billing or future delivery are
        // refused, while an order with "S" passes. If the invoice does move it, a billed order
        // with "S" from the logged branch is refused, but the same order from another branch
        // passes. The origemQZ case turns both answers round.
        if (atualestNota != QLatin1String("S")) {
            if (origemQZ
                || (pedido.Atualest != QLatin1String("S") && pedido.Simplesfat != QLatin1String("S") && entregaFutura != 1))
                return recusa(semBaixa, TLimpeza::NumeroETotal);
        } else if (CodEmpresa == filialLogada && pedido.Faturado == QLatin1String("S")
                   && pedido.Atualest == QLatin1String("S") && !origemQZ) {
            return recusa(QStringLiteral("Atenção!\rPara importar um pedido para NF da mesma empresa e baixando "
                                         "estoque,\rcertifique-se de que o Pedido em questão não esteja faturado ou que "
                                         "o mesmo\rnão tenha baixado estoque."),
                          TLimpeza::NumeroETotal);
        }
    }
    TValidacao v;
    v.Ok = true;
    v.Pedido = pedido;
    return v;
}

// Answers from the count of serial lines alone. Whether stock was updated is settled by the two
// callers, which test the order type and both operations' flags first; a new caller has to do the
// same.
bool TImportacaoPedidoBO::PedidoMoveuSeries(const TPedidoImportavel& Pedido)
{
    // The order's own lines: branch, type and number.
    return TConsultasImportacaoPedido(conexao_).ContaItensComSerie(Pedido.Codempresa, Pedido.Tipopedido,
                                                                   Pedido.Codpedido)
           > 0;
}

// Applies check 9 by itself when an order is picked, with true meaning refused and the clerk told.
// A false result does not make the order importable, as the remaining checks still belong to
// ValidaPedido and Confirma.
bool TImportacaoPedidoBO::RecusaSeriesNaEscolha(const TPedidoImportavel& Pedido)
{
    // Tested on values already in the row, so most picks that cannot be refused cost no query.
    if (Pedido.Tipopedido != QLatin1String("51") || Pedido.Atualest != QLatin1String("S"))
        return false;
    const auto operacao = TCdopercDaoImpl(conexao_).BuscaPorCodigo(codOperNota_);
    if (!operacao || operacao->GetAtualest().trimmed().toUpper() != QLatin1String("S") || !PedidoMoveuSeries(Pedido))
        return false;
    TMessageUtil::MostrarAlerta(QStringLiteral("Pedido não pode ser importado, pois o mesmo já atualizou o estoque de "
                                               "produtos com série!"));
    return true;
}

// The integer value 1 turns the default on and other values leave it off.
bool TImportacaoPedidoBO::AlterarInfoItensPadrao()
{
    return TParametrosBO::get()->BuscaParaDiv(QStringLiteral("PADRAOALTINFOITENSNF"))->GetCampoInteger() == 1;
}

// Runs the cheap checks of the typed keys first, then the full validation, then the checks
// specific to confirming. An empty result means refused, with ultimaLimpeza_ telling the form what
// to clear; CodPedido may come back zero-filled.
std::optional<TSelecaoImportacaoPedido> TImportacaoPedidoBO::Confirma(const QString& CodEmpresa,
                                                                      const QString& TipoPedido, QString& CodPedido)
{
    // Reset first so that a refusal below does not make the form clear fields because of an
    // earlier attempt. The refusals that go through avisa leave it at this value.
    ultimaLimpeza_ = TLimpeza::Nenhuma;
    if (CodEmpresa.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Filial não pode ficar em branco!"));
        return std::nullopt;
    }
    if (TipoPedido.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Tipo do pedido não pode ficar em branco!"));
        return std::nullopt;
    }
    if (CodPedido.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Pedido não pode ficar em branco!"));
        return std::nullopt;
    }
    // Compared without trimming, so "51 " is not blank but is refused here. ValidaPedido has no
    // such limit on the type.
    if (TipoPedido != QLatin1String("51") && TipoPedido != QLatin1String("55") && TipoPedido != QLatin1String("66")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Tipo pedido inválido."));
        return std::nullopt;
    }
    const TValidacao validacao = ValidaPedido(CodEmpresa, TipoPedido, CodPedido, true);
    // Pedido is tested along with Ok because it is dereferenced just below.
    if (!validacao.Ok || !validacao.Pedido) {
        ultimaLimpeza_ = validacao.Limpeza;
        return std::nullopt;
    }
    // A reference into validacao, which therefore has to live until the key is built at the end.
    const TPedidoImportavel& pedido = *validacao.Pedido;
    const QString filialLogada = filialLogadaImportacao();
    const QString usuario = usuarioLogadoImportacao();
    auto avisa = [](const QString& Texto) {
        TMessageUtil::MostrarAlerta(Texto);
        return std::nullopt;
    };

    // The reason is shown through the inconsistency list instead of an alert, and the list is
    // opened just when it holds entries.
    if (!FPerfisSimplesNacionalValidos(pedido)) {
        if (listaInconsistencias::Quantidade() > 0)
            listaInconsistencias::Exibir();
        ultimaLimpeza_ = TLimpeza::NumeroELista;
        return std::nullopt;
    }
    // a branch with NF-e and NFS-e takes no loose product or service
    if (configuracoesFiscais::FUtilizaNFe(conexao_) && configuracoesFiscais::FUtilizaNFSe(conexao_)
        && TPedidoBO::get()->PossuiItemAvulso(pedido.Codempresa, pedido.Tipopedido, pedido.Codpedido)) {
        return avisa(QStringLiteral("Pedido não pode ser importado para NF-e pois o mesmo possui produto ou serviço "
                                    "avulso."));
    }
    // blind check of the PDV
    const auto parapdv = TParametrosBO::get()->RetornaParapdv();
    // Refuses when three things hold together: the parameter is on, the status is outside the four
    // listed and Conferido is exactly "N". Status "09" passes even with "N", and a blank Conferido
    // passes with any status.
    if (parapdv && parapdv->GetUsaconfcegapdv() == QLatin1String("S")
        && !QStringList{QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("02"), QStringLiteral("06")}.contains(
            pedido.Statuspedido)
        && pedido.Conferido == QLatin1String("N")) {
        return avisa(QStringLiteral("Pedido não pode ser importado pois o mesmo não passou pelo controle de entregas ou "
                                    "não foi conferido."));
    }
    // already printed
    if (TipoPedido == QLatin1String("51") && !modoServicos_) {
        // Either sign is enough: one recorded printing, or one invoice found for the order. The
        // printing count also matches the customer; the invoice count goes by number and branch.
        const int vezes = TPedidocDaoImpl(conexao_).VezesImpresso(pedido.Codempresa, pedido.Tipopedido,
                                                                  pedido.Codpedido, pedido.Codcliente);
        const int notas = TConsultasImportacaoPedido(conexao_).ContaNotasDoPedido(pedido.Codpedido, pedido.Codempresa);
        if (vezes >= 1 || notas > 0)
            return avisa(QStringLiteral("Pedido não pode ser importado pois o mesmo já foi impresso"));
    }
    // May come back null, in which case the financial settings and grouped receivables checks are
    // both skipped.
    const auto operacao = TPedidoBO::get()->RetornaOperacao(codOperNota_);
    if (!modoServicos_) {
        // financial settings
        if (operacao) {
            auto cab = TPedidoBO::get()->RetornaPedido(pedido.Codempresa, pedido.Tipopedido, pedido.Codpedido, {}, 0);
            QString mensagem;
            // The verdict is read from mensagem, where empty means accepted. Its text continues
            // the sentence begun by "O " in the alert, so it has to read as a fragment. cab owns
            // the order header and must outlive this call, which gets a bare pointer.
            TFormaPagamentoBO::getInstancia(conexao_, filialLogada)->ValidarImportacaoFinanceiro(*operacao, cab.get(), mensagem);
            if (!mensagem.isEmpty()) {
                return avisa(QStringLiteral("As operações do documento importado e da nota fiscal\r\npossuem "
                                            "configurações para geração do financeiro divergentes:\r\nO ")
                             + mensagem + QStringLiteral(".\r\n") + QStringLiteral("O documento não poderá ser importado."));
            }
        }
        // receivables grouped into an invoice
        const QString fatura = TDocurecDao(conexao_).FaturaDoDocumento(filialLogada, pedido.Codcliente,
                                                                       pedido.Tipopedido + pedido.Codpedido);
        // Stricter than check 3, which asks whether something was settled: here grouping alone
        // refuses the order, even with nothing paid. It also applies to operations whose Gerarec
        // is neither "S" nor "N", and the installation switch of check 3 does not turn it off.
        if (!fatura.isNull() && !fatura.trimmed().isEmpty() && operacao && operacao->GetGerarec() != QLatin1String("N")) {
            return avisa(QStringLiteral("Os documentos a receber do pedido ") + pedido.Codpedido
                         + QStringLiteral(" já foram agrupados \r\n") + QStringLiteral("e geraram o documento fatura ")
                         + fatura.trimmed() + QStringLiteral(".\r\n") + QStringLiteral("O pedido não será importado."));
        }
        // invoice of several orders
        if (TNfepediDao(conexao_).ContaNotasDoPedido(pedido.Codpedido, pedido.Tipopedido,
                                                     CodEmpresa.isEmpty() ? filialLogada : CodEmpresa)
            > 0) {
            return avisa(QStringLiteral("O pedido ") + pedido.Codpedido + QStringLiteral(", tipo ") + pedido.Tipopedido
                         + QStringLiteral(", ") + QStringLiteral(" já foi importado na Nota Fiscal de vários pedidos.\r\n")
                         + QStringLiteral("O pedido não será importado."));
        }
    }
    // Every check of the order passed before anything is locked.
    if (TPedidoBO::get()->PedidoEmUso(pedido.Codempresa, pedido.Tipopedido, pedido.Codpedido, usuario)) {
        return avisa(QStringLiteral("O pedido não poderá ser importado pois está em uso pelo usuário ")
                     + TPedidoBO::get()->RetornaUsuarioEmUso(pedido.Codempresa, pedido.Tipopedido, pedido.Codpedido,
                                                             usuario)
                     + QLatin1Char('.'));
    }
    // Applies to products and services alike, unlike the selection below.
    if (TTrocaBO::get()->ExisteTrocaDocumento(pedido.Tipopedido, pedido.Codpedido, pedido.Codempresa))
        return avisa(QStringLiteral("Já existem trocas geradas para esse pedido.\rO pedido não poderá ser importado."));
    if (!modoServicos_) {
        // The first call asks whether another user holds the order and the second registers it for
        // this one; a false from either gives the same alert. Registering comes last on purpose of
        // order: nothing after it can refuse, so a registered order is handed back to the caller.
        TNFVariosPedidosBO* selecao = TNFVariosPedidosBO::getInstancia();
        const QString outroUsuario = QStringLiteral("O pedido selecionado já foi importado por outro usuário.\rO "
                                                    "pedido não poderá ser importado.");
        if (selecao->PedidoSelecionadoOutroUsuario(usuario, pedido.Codempresa, pedido.Tipopedido, pedido.Codpedido))
            return avisa(outroUsuario);
        // Another station may have taken it since the check.
        if (!selecao->RegistraPedidoSelecionado(usuario, pedido.Codempresa, pedido.Tipopedido, pedido.Codpedido))
            return avisa(outroUsuario);
    }
    // The number comes from the row read, not from what was typed, and the branch is filled to two
    // digits: "1" gives "01".
    return TSelecaoImportacaoPedido{FStrZero(CodEmpresa, 2), TipoPedido, pedido.Codpedido};
}

// True means valid or not applicable. The conditions narrow step by step from branch to customer,
// parameter, operation and document, and a record that is not found ends the check with true. Just
// an order that meets them all has its items' tax profiles validated.
bool TImportacaoPedidoBO::FPerfisSimplesNacionalValidos(const TPedidoImportavel& Pedido)
{
    const QString filial = filialLogadaImportacao();
    std::shared_ptr<TFiliais> dadosFilial(TFiliaisDao(conexao_).Busca(filial));
    if (!dadosFilial || dadosFilial->GetEstado().trimmed() != QLatin1String("BA") ||
        dadosFilial->GetRegimetributario().trimmed() != QLatin1String("S"))
        return true;
    std::shared_ptr<TCliente> cliente(TClienteDao(conexao_).RetornaCliente(Pedido.Codcliente));
    if (!cliente || cliente->GetEstado().trimmed() != QLatin1String("BA") ||
        cliente->GetTipocliente().trimmed() != QLatin1String("0") ||
        cliente->GetPessoa_fj().trimmed() != QLatin1String("F"))
        return true;
    const TLinhaParaDivEmp prioriza =
        TParametrosBO::get()->RetornaParaDivEmp(filial, QStringLiteral("PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL"));
    // No parameter row for the logged branch counts as switched off.
    if (!prioriza || prioriza->GetCampoInteger() != 1)
        return true;
    const auto operacao = TCdopercDaoImpl(conexao_).BuscaPorCodigo(codOperNota_);
    // The two flags treat blanks differently: a blank Imprimenf goes on, as just "N" ends the
    // check, while a blank Devvenda ends it, as "N" is required there.
    if (!operacao || operacao->GetImprimenf().trimmed() == QLatin1String("N") ||
        operacao->GetDevvenda().trimmed() != QLatin1String("N"))
        return true;
    std::shared_ptr<TPedidoc> documento(
        TPedidoBO::get()->RetornaPedido(Pedido.Codempresa, Pedido.Tipopedido, Pedido.Codpedido, {}, 0));
    if (!documento)
        return true;
    const std::shared_ptr<TVenda> venda = TVendaBO(conexao_).ConsultaDAV(documento, 9);
    // The tax engine validates items against an invoice, so the order is first read as a sale and
    // then turned into one in memory.
    std::unique_ptr<TVendaNF> vendaNF = TVendaNF::CreateDeVenda(*venda);
    // The branch and customer read above are shared with the header, so the engine works on the
    // same records that passed the conditions.
    vendaNF->vCabecalho->SetFilial(dadosFilial);
    vendaNF->vCabecalho->SetCliente(cliente);
    // The new collection is given a bare pointer to the invoice, so it can be made just after the
    // invoice exists and the invoice must stay alive while it is used.
    vendaNF->vItens = std::make_shared<TColItens>(vendaNF.get());
    // The engine instance is that of the order's branch, whereas the parameter above was read for
    // the logged branch.
    return TImpostoBO::getInstancia(conexao_, Pedido.Codempresa)->ValidaPerfilImpostoItens(*documento, *vendaNF);
}
