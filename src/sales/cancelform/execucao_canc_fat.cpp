// The OK click of the billing-cancellation screen: the checks in their
// order, then one run that undoes the billing and its follow-up steps.
#include "sales/cancelform/motor_canc_fat.h"

#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/log/log_arquivo.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/issuing/base/consulta_fatura.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/estoque/movimento/mvgeral.h"
#include "model/estoque/movimento/mvgeral_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/impostos/codigos/cfop/cfop.h"
#include "model/impostos/codigos/cfop/cfop_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/venda/logpedidoentrega_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/precos/preco_custo_bo.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paratlm.h"

using namespace Qt::Literals::StringLiterals;

namespace cancFatDetalhe {
// A failure of the stock reversal after the billing was undone in the run.
class TFalhaEstorno : public Exception {
public:
    using Exception::Exception;
};
}  // namespace cancFatDetalhe

using cancFatDetalhe::TFalhaEstorno;

void TMotorCancFat::BtOkClick()
{
    // Undone in the destructor of fim, so the keyboard preview comes back on each early return
    // below and also when a check throws.
    visao_.DefinirPreviaTeclado(false);
    struct TFim {
        TMotorCancFat& m;
        ~TFim()
        {
            GetLogArquivo()->Info(&m, u"Finalizando cancelamento do pedido"_s);
            m.visao_.DefinirPreviaTeclado(true);
        }
    } fim{*this};
    GetLogArquivo()->Info(this, u"Iniciando cancelamento do pedido"_s);
    const QString f = filial();
    GetLogArquivo()->Info(this, u"Validando pedido em uso"_s);
    if (FPedidoEmUso(f, texto(u"TipoPedido"_s), texto(u"CodPedido"_s)))
        return;
    // Reloading repeats the checks of the load; their deferred writes are
    // gathered again.
    escritasAdiadas_.clear();
    // The type is checked before the code, and a failure of the first skips the second.
    if (!TipoPedidoExit2() || !CodPedidoExit2())
        return;
    // Without an order code the billing has to be found by its invoice.
    if (texto(u"CodPedido"_s).isEmpty() && !FCarregaNota())
        return;
    // Read only now, so that they hold what the fields show after the reload above.
    const QString tipo = texto(u"TipoPedido"_s), cod = texto(u"CodPedido"_s);
    if (!FValidaEntregaOrcamento(cod, tipo, f))
        return;
    // A refusal here resets the screen through BtDesistirClick, while most of the other checks
    // just return and leave the fields for the user to correct.
    if (!FConfirmaDevolucaoCompra()) {
        BtDesistirClick();
        return;
    }
    // The last argument tells the two calls of this method apart: true here, before anything is
    // changed, and false inside the run, once the billing is undone.
    if (!FValidaEntrega(cod, tipo, f, true))
        return;
    // Only a notice, with no result to test. The key is type and code run together, so order 123
    // of type 55 is looked up as 55123.
    if (texto(u"NumNf"_s).isEmpty())
        PAvisaCheques(tipo + cod);
    if (!PVerificaBonusProfissional(f, cod, tipo, texto(u"CodCliente"_s)))
        return;
    const TDadosNota n = PRetornaNumeroSerie();
    if (!n.NumNf.isEmpty() && FPossuiNotaComplementar(n.NumNf))
        return;
    // Comes before FValidaParteNFe, which may call the authority's service; a reason of the wrong
    // length is thus turned down without that call.
    if (!FValidaMotivoServico())
        return;
    const auto paratlm = TParametrosBO::getInstancia(conexao_)->RetornaParatlm();
    // Applies to type 55 alone, and only when both operation codes are set up. FSemPedidinhos
    // stands last so that its search is skipped in all other cases.
    if (tipo == u"55"_s && paratlm && !paratlm->GetCodoperprontaentre().trimmed().isEmpty()
        && !paratlm->GetCodoperprontaentredev().trimmed().isEmpty() && !FSemPedidinhos(f, tipo, cod)) {
        TMessageUtil::MostrarAlerta(u"Esse pedido possui pedidinhos vinculados à ele. Seu faturamento  não pode ser "
                                    "cancelado a menos que os pedidinhos sejam excluídos ou cancelados.\r\r"
                                    "Pedidinhos vinculados:\r"_s
                                    + PedidosVinculados + u"."_s);
        visao_.Focar(u"CodPedido"_s);
        return;
    }
    if (!tipo.isEmpty() && !cod.isEmpty() && FGerouComissao(f, cod, tipo)) {
        TMessageUtil::MostrarAlerta(u"Esse pedido gerou comissão para o profissional vinculado a ele.\rSeu faturamento "
                                    "não pode ser cancelado a menos que a comissão gerada seja estornada."_s);
        visao_.Focar(u"CodPedido"_s);
        return;
    }
    TDadosNota e;
    if (!FValidaParteNFe(n, e))
        return;
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    // Auditing asks only that the reason is not blank, whatever the invoice; the lengths demanded
    // by the checks above hold for the cases named there.
    if (paracad && paracad->GetAuditoriaCancelamento() && texto(u"Motivo"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O motivo do cancelamento não pode ficar em branco."_s);
        visao_.Focar(u"Motivo"_s);
        return;
    }
    if (!FValidaPrazoCancelamento())
        return;
    // Asked last, so the release of a closed cash register is not requested for a cancellation
    // that another check would refuse anyway.
    if (cancela_->GetCaixaFechado() && !FLiberaCaixaFechado()) {
        BtDesistirClick();
        return;
    }
    PExecutaCancelamento(n, e);
}

void TMotorCancFat::PExecutaCancelamento(const TDadosNota& N, const TDadosNota& E)
{
    // Set back by the destructor of fim, so an exception out of the run cannot leave the screen
    // marked as busy.
    executando_ = true;
    struct TFim {
        TMotorCancFat& m;
        ~TFim() { m.executando_ = false; }
    } fim{*this};
    // Off for the whole run, so that a second click cannot start or leave it halfway.
    for (const QString& b : {u"BtOk"_s, u"BtDesistir"_s, u"BtSair"_s})
        visao_.Habilitar(b, false);
    define(u"StatusBar1"_s, u"Aguarde."_s);
    const QString f = filial();
    const QString tipo = texto(u"TipoPedido"_s), cod = texto(u"CodPedido"_s);
    const QString u = PRetornaUltimaNF(f, texto(u"NumNf"_s), N.Serie);
    GetLogArquivo()->Info(this, u"Entrando nas funções de cancelamento de pedido"_s);
    TOpcoesCancelaFaturamento o;
    o.PreVenda = true;
    o.SemPermissao = true;
    o.Regerar = true;
    o.PorNota = FNotaVariosPedidos();
    o.AcaoCancelamento = true;
    // Lives outside the run because the handlers and the follow-up steps below have to know
    // whether the billing was undone.
    bool cancelado = false;
    // Called on each way out of the run, whether it worked or not. Of the three buttons it turns
    // on BtSair alone.
    auto encerra = [&] {
        // Without an NF-e layer there is no contingency switch to turn off.
        if (IServicosNFeCancFat* nfe = Registro<IServicosNFeCancFat>::atual(); nfe && UtilizaNFe)
            nfe->DesligaContingenciaSVC();
        define(u"StatusBar1"_s, {});
        visao_.Habilitar(u"BtSair"_s, true);
    };
    try {
        // One run: the checks' writes, the cancellation, the quote, the
        // stock and the deliveries are kept together.
        conexao_->ExecutarEmTransacao([&] {
            // The writes the checks put off are made first, inside the run, so they are rolled
            // back with it if a later step fails.
            for (const auto& escrita : escritasAdiadas_)
                escrita();
            // u is cut by position: characters 1 to 8, then 9 and 10, so "1234567801" gives
            // "12345678" and "01". The first part has to fill its 8 places, or the second cut
            // lands in the wrong spot.
            cancelado = cancela_->FCancelaFaturamento(f, tipo, cod, u.left(8), u.mid(8, 2), texto(u"Motivo"_s), o);
            // The empty message marks a refusal: the throw rolls the run back, and the handler
            // below lets it pass without an error.
            if (!cancelado) {
                // Nothing of the checks' writes stays when the billing is not
                // undone.
                throw Exception(QString());
            }
            GetLogArquivo()->Info(this, u"Pedido cancelado"_s);
            PReabreOrcamento();
            try {
                // The stock movements may be filed under a type other than the order's, so it is
                // worked out before they are searched.
                const QString tipoMov = PRetornaTipoMovimento(f, cod, tipo, texto(u"NumNf"_s), texto(u"Serie"_s));
                // The movements are found by order code, so a cancellation by invoice alone
                // reverses none here.
                if (!cod.trimmed().isEmpty()) {
                    const auto movimentos = TMvgeralDao(conexao_).RetornarLista(TCondicaoSQL(
                        u"WHERE MVGERAL.CODEMPRESA = :CODEMPRESA AND MVGERAL.DOCUMENTO = :DOCUMENTO "
                        "AND MVGERAL.TIPOMOV = :TIPOMOV"_s,
                        {{u"CODEMPRESA"_s, f}, {u"DOCUMENTO"_s, cod}, {u"TIPOMOV"_s, tipoMov}}));
                    if (movimentos)
                        for (const TMvgeral* m : movimentos->Itens())
                            cancela_->PEstornaMvGeral(m->GetCodempresa(), m->GetTipomov(), m->GetCodgrade(),
                                                      m->GetCodprod(), m->GetDocumento(), m->GetCodigoagente());
                }
            } catch (const EMovanta& e) {
                // Given a type of its own so that the handler below can tell a stock failure from
                // the rest and log it. That handler has to stay ahead of the one for Exception,
                // its base class, or it would never be reached.
                throw TFalhaEstorno(e.Message());
            }
            FValidaEntrega(cod, tipo, f, false);
        });
    } catch (const TFalhaEstorno& e) {
        // The run is undone: the billing stays as it was, with its stock.
        gravaCancFat(E);
        encerra();
        // Thrown again as a plain Exception, so the internal type does not leave this method.
        throw Exception(e.Message());
    } catch (const Exception& e) {
        // Only the empty message thrown above, with cancelado still false, gets past this test;
        // the code then goes on to clear the screen. Anything else is a real failure and is passed
        // on.
        if (cancelado || !e.Message().isEmpty()) {
            encerra();
            throw;
        }
    } catch (...) {
        encerra();
        throw;
    }
    encerra();
    if (cancelado) {
        // From here on the cancellation is already kept. The question FRetornaCustoAnterior may
        // ask therefore does not hold the transaction open while the user decides.
        if (FRetornaCustoAnterior())
            PRetornaCustoAnterior();
        // The summary needs both the invoice on the screen and the NF-e found for it, as E stays
        // blank when there is none.
        if (FNotaEletronica(N.Serie) && !N.NumNf.isEmpty() && !E.NumNf.isEmpty() && !E.Serie.isEmpty())
            TMessageUtil::MostrarInformacao(
                Registro<IServicosNFeCancFat>::exigido().PResumoCancelamento(conexao_, f, E.Serie, E.NumNf));
        QVariant saldo;
        saldo = TPedidocDaoImpl(conexao_).SaldoMangaDoPedido(cod.trimmed());
        // A null balance counts as zero, so no message is shown for it.
        const double v = saldo.isNull() ? 0 : saldo.toDouble();
        // The margin of 0.001 keeps rounding residue from counting as a balance. The sign picks
        // the word and the amount is shown without it: -12.5 is announced as a "débito" of 12.5
        // with two decimals.
        if (tipo == u"55"_s && qAbs(v) > 0.001)
            TMessageUtil::MostrarInformacao(u"Este pedido gerou um "_s + (v > 0 ? u"crédito"_s : u"débito"_s)
                                            + u" de R$ "_s + formatoBR::numero(qAbs(v), 2)
                                            + u" como desconto de manga para o vendedor.\r"_s
                                            + u"Caso deseje alterar os valores do saldo do vendedor,"_s
                                            + u" efetue o ajuste manual após o mesmo efetuar a próxima descarga de "
                                              "pedidos."_s);
        PGravaConferenciaCega();
    }
    GetLogArquivo()->Info(this, u"Finalizando cancelamento do pedido"_s);
    // Has to come last, because the cost and delivery steps above still read the order from the
    // screen's fields.
    PCamposLimpa();
}

QString TMotorCancFat::PRetornaTipoMovimento(const QString& CodEmpresa, const QString& CodPedido,
                                             const QString& TipoPedido, const QString& NumNf, const QString& Serie)
{
    // The operation is taken from the order when code and type are filled, otherwise from the
    // invoice. With neither, or when no operation is found, the order type itself is the answer.
    std::optional<QString> codOper;
    if (!CodPedido.trimmed().isEmpty() && !TipoPedido.trimmed().isEmpty())
        codOper = TNfsaidcDao(conexao_).OperacaoDoPedido(CodEmpresa, CodPedido, TipoPedido);
    else if (!NumNf.trimmed().isEmpty() && !Serie.trimmed().isEmpty())
        codOper = TNfsaidcDao(conexao_).OperacaoDaNota(CodEmpresa, NumNf, Serie);
    else
        return TipoPedido;
    if (!codOper)
        return TipoPedido;
    const auto operacao = TCdopercDaoImpl(conexao_).BuscaPorCodigo(*codOper);
    // For an operation of type A, or one marked as a sales return, the movements are sought under
    // 06. A type 55 order with such an operation therefore gives 06, not 55.
    if (operacao
        && (operacao->GetTpoperacao().trimmed() == u"A"_s || operacao->GetDevvenda().trimmed() == u"S"_s))
        return u"06"_s;
    return TipoPedido;
}

bool TMotorCancFat::FRetornaCustoAnterior()
{
    if (!RetornaCusto)
        return false;
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    // Mode 1 restores the earlier cost without asking, mode 2 asks the user, and any other value,
    // 0 for missing parameters included, leaves the cost alone.
    const int modo = paracad ? paracad->GetRetcustoantnf() : 0;
    if (modo == 1)
        return true;
    if (modo == 2)
        return TMessageUtil::Perguntar(u"Você deseja retornar o preço de custo anterior dos produtos?"_s);
    return false;
}

bool TMotorCancFat::FCfopCalculaCusto(const QString& Cfop)
{
    const auto cfop = TCfopDao(conexao_).RetornarCfop(Cfop);
    // A CFOP that is not on file counts as one that forms the cost; only a nonzero flag on an
    // existing row leaves the item out.
    return !cfop || cfop->GetNaocalcprecocustoentrada() == 0;
}

void TMotorCancFat::PRetornaCustoAnterior()
{
    const QString f = filial();
    const QList<TPedidoi> itens = TPedidoiDaoImpl(conexao_).RetornaLinhas(
        TCondicaoSQL(u"WHERE CODEMPRESA = :E AND CODPEDIDO = :C AND TIPOPEDIDO = :T"_s,
                     {{u"E"_s, f}, {u"C"_s, texto(u"CodPedido"_s)}, {u"T"_s, texto(u"TipoPedido"_s)}}));
    QString semCusto;
    // The date comes from the screen's field, with the time set to midnight.
    const QDateTime data(formatoBR::lerData(texto(u"Data"_s)), QTime(0, 0));
    for (const TPedidoi& i : itens) {
        if (!FCfopCalculaCusto(i.GetCfop()))
            continue;
        auto produto = TProdutoDaoImpl(conexao_).RetornaProduto(i.GetCodprod(), f, false, true);
        // The same semCusto is handed to each call, so the products without an earlier cost gather
        // in it and one alert after the loop names them all.
        if (produto)
            TPrecoCustoBO::getInstancia()->RetornaPrecoCustoAnterior(f, u"06"_s, u"C"_s, data, *produto,
                                                                     i.GetCodgrade(), semCusto);
    }
    if (!semCusto.isEmpty())
        TMessageUtil::MostrarAlerta(u"Não foi possível retornar o custo para o(s) produto(s): \r"_s + semCusto
                                    + u"\rProvavelmente pela inexistência de outra nf de entrada anterior a esta."_s);
}

void TMotorCancFat::PReabreOrcamento()
{
    const QString f = filial(), cod = texto(u"CodPedido"_s), tipo = texto(u"TipoPedido"_s);
    if (cod.trimmed().isEmpty() || tipo.trimmed().isEmpty())
        return;
    TPedidocDaoImpl pedidos(conexao_);
    const auto q = pedidos.OrcamentoDaVenda(f, cod, tipo);
    // The quote is reopened only while fewer than two orders import it: with Importadores at 1 it
    // is, with 2 it stays closed because another order still uses it.
    if (!q || q->Importadores >= 2 || q->Tipopedido != u"55"_s || q->Codpedido.trimmed().isEmpty())
        return;
    pedidos.ReabreOrcamentoDaVenda(f, q->Codpedido);
}

void TMotorCancFat::PGravaConferenciaCega()
{
    const auto parapdv = TParametrosBO::getInstancia(conexao_)->RetornaParapdv();
    if (!parapdv || parapdv->GetUsaconfcegapdv() != u"S"_s)
        return;
    // The delivery history has a transaction of its own: the cancellation
    // is already kept when it fails.
    try {
        // The notice follows the history entry in the same run, so a failure in its read takes the
        // entry back too.
        conexao_->ExecutarEmTransacao([&] {
            PGravaLogEntrega();
            PAvisaPedidoControle();
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a gravação do log:\r"_s + MensagemDe(e) + u"\r"_s
                                    + u"A operação de gravação do log será cancelada."_s);
    }
}

void TMotorCancFat::PGravaLogEntrega()
{
    const QString tipo = texto(u"TipoPedido"_s), cod = texto(u"CodPedido"_s), f = filial();
    if (tipo.trimmed().isEmpty())
        return;
    QString importado;
    // A type 51 order stands for the one it imported, so the history is written under that order's
    // code instead of its own.
    if (tipo == u"51"_s)
        importado = TPedidocDaoImpl(conexao_).ImportadoDoControle(cod).toString();
    QString historico = u"Nota fiscal cancelada"_s;
    // The wording changes only for a type 55 order whose importing order is not marked S; in the
    // other cases the text stays that of a cancelled invoice.
    if (tipo == u"55"_s
        && TPedidocDaoImpl(conexao_).FaturadoDoImportador(cod).toString() != u"S"_s)
        historico = u"Faturamento de pedido cancelado"_s;
    const QDateTime agora = relogio::agora();
    TLogpedidoentregaDao(conexao_).InsereCancelamento(f, tipo == u"51"_s ? importado : cod, texto(u"CodCliente"_s),
                                                      historico, agora.toString(u"dd.MM.yyyy"_s),
                                                      agora.toString(u"HH:mm"_s), sessaoAtual::nomeUsuario());
    // The delivery restarts on the imported order, or on the order itself when there is none: a 51
    // numbered 900 that imported 123 restarts 123, and without an import it restarts 900.
    const QString reinicia = tipo == u"51"_s && !importado.trimmed().isEmpty() ? importado : cod;
    TPedidocDaoImpl(conexao_).ReiniciaEntrega(reinicia);
}

void TMotorCancFat::PAvisaPedidoControle()
{
    if (texto(u"TipoPedido"_s) != u"51"_s)
        return;
    // This look-up is limited to the screen's branch, unlike the one in PGravaLogEntrega, so it
    // can come back blank where that one found an order; no notice is shown then.
    const QString importado =
        TPedidocDaoImpl(conexao_).ImportadoDoControleDaFilial(filial(), texto(u"CodPedido"_s)).toString();
    if (importado.trimmed().isEmpty())
        return;
    TMessageUtil::MostrarAlerta(u"Para importar novamente o PDV(55) número "_s + importado
                                + u" é necessário excluir o pedido(51) número "_s + texto(u"CodPedido"_s) + u"!"_s
                                + u"\r"_s
                                + u"É importante anotar o numero do pedido(51), pois o mesmo é um pedido de controle, "
                                  "não estando disponível para consulta dentro do sistema!"_s);
}
