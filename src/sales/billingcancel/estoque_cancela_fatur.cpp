/*
 * Reverses the stock movements of a cancelled document, with one path for orders of type "51" and
 * another for the remaining types. Both walk the items not cancelled, work out which product and
 * grade really moved, and call PEstornaMvGeral for kit components and for the product itself; it
 * looks the movements up and deletes them through one shared stored procedure. Serials, lots and
 * consignment are passed on to c_.Lotes(). Queries and the procedure are created on first use and
 * kept, and a missing settings row counts as all options off.
 */
#include "sales/billingcancel/estoque_cancela_fatur.h"

#include "sales/billingcancel/consultas_cancelamento_estoque.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "sales/billingcancel/lotes_cancela_fatur.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/several_orders/billing/pedidosagrupados_dao.h"
#include "model/pagamentos/formas/forma_convenio_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QList>

namespace {

const QString kEstoqueCancelaSim = QStringLiteral("S");
const QString kEstoqueCancelaSemGrade = QStringLiteral("0000");
const QString kEstoqueCancelaNota = QStringLiteral("51");
const QString kEstoqueCancelaPreVenda = QStringLiteral("55");
const QString kEstoqueCancelaTroca = QStringLiteral("09");

// Grades 1 and 3 move stock by grade; any other kind on "0000".
QString gradeEstornoEstoque(int Grade, const QString& CodGrade)
{
    return Grade == 1 || Grade == 3 ? CodGrade : kEstoqueCancelaSemGrade;
}

}  // namespace

TEstoqueCancelaFatur::TEstoqueCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TEstoqueCancelaFatur::~TEstoqueCancelaFatur() = default;

// Two query objects exist because there are two connections: this one reads through ConexaoNF,
// where movements are also written, while consultas() reads through Conexao. Each is built once
// and stays bound to the connection the context had at that moment.
TConsultasCancelamentoEstoque& TEstoqueCancelaFatur::consultasNF()
{
    if (!consultasNF_)
        consultasNF_ = std::make_unique<TConsultasCancelamentoEstoque>(c_.ConexaoNF);
    return *consultasNF_;
}

TConsultasCancelamentoEstoque& TEstoqueCancelaFatur::consultas()
{
    if (!consultas_)
        consultas_ = std::make_unique<TConsultasCancelamentoEstoque>(c_.Conexao);
    return *consultas_;
}

std::shared_ptr<const TParafat> TEstoqueCancelaFatur::parafat() const
{
    // A table without its row reads as the settings all off.
    auto p = TParametrosBO::get(c_.Conexao)->RetornaParafat();
    // Callers dereference the result without a check, so a null must not get out; the default
    // object answers instead.
    return p ? p : std::make_shared<const TParafat>();
}

std::shared_ptr<const TParacad> TEstoqueCancelaFatur::paracad() const
{
    // A table without its row reads as the settings all off.
    auto p = TParametrosBO::get(c_.Conexao)->RetornaParacad();
    return p ? p : std::make_shared<const TParacad>();
}

std::shared_ptr<const TParatlm> TEstoqueCancelaFatur::paratlm() const
{
    // A table without its row reads as the settings all off.
    auto p = TParametrosBO::get(c_.Conexao)->RetornaParatlm();
    return p ? p : std::make_shared<const TParatlm>();
}

// Gives the company whose stock is moved: the one the branch names in CODEMPRESAMVGERAL, or the
// branch itself when that is blank. Orders and exchanges use it, while the "51" path works on
// c_.CodEmpresa directly.
QString TEstoqueCancelaFatur::empresaEstoque() const
{
    const QString outra = c_.PRetornaCampoFilial(QStringLiteral("FILIAIS"), QStringLiteral("CODEMPRESAMVGERAL"),
                                                 c_.CodEmpresa)
                              .trimmed();
    return outra.isEmpty() ? c_.CodEmpresa : outra;
}

// --- one product's movements -------------------------------------------------------------

bool TEstoqueCancelaFatur::FLocalizaMvGeral(const QString& CodEmpresa, const QString& TipoAgente,
                                            const QString& CodigoAgente, const QString& Documento,
                                            const QString& CodProd, const QString& CodGrade,
                                            const QDate& Dt_Movimento, const QString& TipoMov)
{
    // Company and product are brought to widths 2 and 6 to match the stored keys. Empty values are
    // passed on as they are, since padding them would turn a missing criterion into a code.
    qryMvGeral_ = consultasNF().Movimentos(
        CodEmpresa.isEmpty() ? QString() : FStrZero(CodEmpresa, 2), TipoAgente, CodigoAgente, Documento,
        CodProd.isEmpty() ? QString() : FStrZero(CodProd, 6), CodGrade, Dt_Movimento, TipoMov);
    return !qryMvGeral_.isEmpty();
}

TStoredProc& TEstoqueCancelaFatur::spGravaMvGeral()
{
    // Built once and reused by every movement deletion, so the procedure name is set a single
    // time; it runs on ConexaoNF, the same connection the movements are read from.
    if (!spGravaMvGeral_) {
        spGravaMvGeral_ = std::make_unique<TStoredProc>(c_.ConexaoNF);
        spGravaMvGeral_->StoredProcName = QStringLiteral("PGRAVA_MVGERAL");
    }
    return *spGravaMvGeral_;
}

void TEstoqueCancelaFatur::PEstornaMvGeral(const QString& CodEmpresa, const QString& TipoMov,
                                           const QString& CodigoAgente, const QString& Documento,
                                           const QString& CodProd, const QString& CodGrade)
{
    // Finding no movement is a normal result, not an error. Callers rely on this to try kit
    // components, substitute products and the product itself in turn without knowing which of them
    // moved. The agent type is fixed at "C" and the date left open.
    if (!FLocalizaMvGeral(CodEmpresa, QStringLiteral("C"), CodigoAgente, Documento, CodProd, CodGrade, {}, TipoMov))
        return;
    // The loop runs over a copy because qryMvGeral_ belongs to the last lookup and any other call
    // to FLocalizaMvGeral would replace it.
    const auto movimentos = qryMvGeral_;
    const bool auditar = paracad()->GetUsarlog().trimmed() == kEstoqueCancelaSim;
    for (const auto& m : movimentos) {
        const QString data = formatoBR::data(m.Dt_Movimento);
        // The log key is the movement's full key in one string, and it is written before the
        // deletion is attempted.
        if (auditar) {
            TSQLQuery log(c_.Conexao);
            PGravaMovLogDbx(QStringLiteral("MVGERAL"),
                            m.CodEmpresa + m.CodProd + m.CodGrade + data + m.TipoAgente + m.CodigoAgente + m.TipoMov
                                + m.Documento,
                            QStringLiteral("E"), log, {});
        }
        // Products swapped in for this one are reversed first, using the movement's own date and
        // document, since their movements share those keys.
        PEstornaMvGeralPermutas(m.CodEmpresa, m.TipoAgente, m.CodProd, m.Dt_Movimento, m.Documento, m.TipoMov,
                                m.CodigoAgente);
        // Keys and quantity come from the row that was found, so the deletion targets exactly that
        // movement. A refusal raises an exception and stops the remaining movements too.
        if (!FGrava_MvGeralDbx(spGravaMvGeral(), m.CodEmpresa, m.CodProd, m.CodGrade, data, m.TipoAgente, m.CodigoAgente,
                               m.TipoMov, m.Documento, m.Quantidade, 0, 0, 0, {}, {}, QStringLiteral("N"),
                               QStringLiteral("N"), QStringLiteral("E")))
            throw Exception(QStringLiteral("A última exclusão na MvGeral foi cancelada."));
    }
}

void TEstoqueCancelaFatur::PEstornaMvGeralPermutas(const QString& CodEmpresa, const QString& TipoAgente,
                                                   const QString& CodProd, const QDate& Dt_Movimento,
                                                   const QString& Documento, const QString& TipoMov,
                                                   const QString& CodigoAgente)
{
    // Swaps are looked up only when serial control is on.
    if (parafat()->GetControleserie().trimmed() != kEstoqueCancelaSim)
        return;
    const QString data = formatoBR::data(Dt_Movimento);
    for (const auto& [usado, quantidade] : consultas().PermutasDoProduto(CodEmpresa, TipoMov, Documento, CodProd)) {
        // The swap is searched by the original movement type but deleted under type "07" and grade
        // "0000", whatever the grade of the main product.
        if (!FGrava_MvGeralDbx(spGravaMvGeral(), CodEmpresa, usado, kEstoqueCancelaSemGrade, data, TipoAgente, CodigoAgente,
                               QStringLiteral("07"), Documento, quantidade, 0, 0, 0, {}, {}, QStringLiteral("N"),
                               QStringLiteral("N"), QStringLiteral("E"))) {
            // Unlike the main movement, a failure here only informs the user and gives up on the
            // remaining swaps; the caller then goes on to delete the main movement.
            TMessageUtil::MostrarInformacao(QStringLiteral("Atenção. Não conseguiu excluir o MvGeral das Permutas."));
            break;
        }
    }
}

// --- kits and deducted products ------------------------------------------------------------

void TEstoqueCancelaFatur::PEstornaKitBaixaNF(const QString& CodEmpresa, const QString& TipoMov,
                                              const QString& CodCliente, const QString& CodKit,
                                              const QString& CodPedido)
{
    // Takes the kit's products from the invoice deduction records of this order, so what is
    // reversed is what was deducted then, not the kit's present composition. Components move
    // without a grade, hence "0000".
    for (const QString& produto : consultas().ProdutosBaixaNF(CodEmpresa, TipoMov, CodPedido, CodKit))
        PEstornaMvGeral(CodEmpresa, TipoMov, CodCliente, CodPedido, produto, kEstoqueCancelaSemGrade);
}

void TEstoqueCancelaFatur::PEstornaKitPedidoIKit(const QString& CodEmpresa, const QString& TipoMov,
                                                 const QString& CodCliente, const QString& CodKit,
                                                 const QString& CodPedido)
{
    // Same reversal as PEstornaKitBaixaNF, with the products taken from the order's own kit
    // records; orders and exchanges use this one.
    for (const QString& produto : consultas().ProdutosPedidoIKit(CodEmpresa, TipoMov, CodPedido, CodKit))
        PEstornaMvGeral(CodEmpresa, TipoMov, CodCliente, CodPedido, produto, kEstoqueCancelaSemGrade);
}

bool TEstoqueCancelaFatur::FRetornaGradeBaixar(const QString& CodProd, const QString& CodGrade,
                                               QString& CodGradeBaixar)
{
    // The output is overwritten even when nothing is found, so the caller's variable ends up empty
    // and needs its own fallback.
    CodGradeBaixar = consultas().GradeBaixar(CodProd, CodGrade);
    return !CodGradeBaixar.isEmpty();
}

bool TEstoqueCancelaFatur::FTemProdutoBaixa(const QString& CodProd)
{
    const auto p = consultas().Produto(CodProd);
    // A product that is not registered counts as having no substitute.
    return p && !p->CodProdBaixa.isEmpty();
}

bool TEstoqueCancelaFatur::FKitComProdutoBaixa(const QString& CodKit)
{
    return consultas().KitComProdutoBaixa(CodKit);
}

// --- lots of one item ---------------------------------------------------------------------

void TEstoqueCancelaFatur::estornaLotesItem(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodProd, const QString& CodPedido)
{
    // With an operation of type "A" and a customer who is also registered as a supplier, the lots
    // are removed under the supplier code. Otherwise, including when the operation or customer is
    // missing, they are removed under the order type.
    if (c_.Operacao && c_.Operacao->GetTpoperacao() == QStringLiteral("A") && c_.Cliente
        && !c_.Cliente->GetCodfornec().trimmed().isEmpty())
        c_.Lotes().PExcluiLotesFornecedor(CodEmpresa, c_.Cliente->GetCodfornec(), CodProd, CodPedido);
    else
        c_.Lotes().PExcluiLoteMovBaixa(CodEmpresa, TipoPedido, CodProd, CodPedido);
}

// --- invoiced orders ------------------------------------------------------------------------

void TEstoqueCancelaFatur::PEstornaEstoqueNF()
{
    // The counterpart of the check in PEstornaEstoquePedido: type "51" is handled here and the
    // rest there, so calling both for one order does not reverse its items twice.
    if (c_.CodPedido.isEmpty() || c_.TipoPedido != kEstoqueCancelaNota)
        return;
    TPedidosagrupadosDao(c_.Conexao).ExcluiDoPedidoGerado(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido);

    // Movements were stored under "06" for operations of type "A" and for sales returns, so
    // searching them as "51" would find nothing. With Tpoperacao "A" the type becomes "06"; an
    // ordinary sale stays "51". An order without an operation code also stays "51", after a
    // warning.
    QString tipoMov = c_.TipoPedido;
    if (c_.Pedido && !c_.Pedido->GetCodoper().trimmed().isEmpty()) {
        if (c_.Operacao
            && (c_.Operacao->GetTpoperacao() == QStringLiteral("A") || c_.Operacao->GetDevvenda() == kEstoqueCancelaSim))
            tipoMov = QStringLiteral("06");
    } else {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não encontrou a operação para o pedido ")
                                    + (c_.Pedido ? c_.Pedido->GetCodpedido() : c_.CodPedido) + QStringLiteral("\r")
                                    + QStringLiteral("Assumindo tipo de pedido 51 (mais comum). Comunique ao suporte de Qvd."));
    }

    // Cancelled items are dropped once here, so the serial pass and the main loop work on the same
    // list.
    QList<const TPedidoi*> itens;
    if (c_.ItensPedido)
        for (const TPedidoi* i : c_.ItensPedido->Itens())
            if (i->GetCancelado().isEmpty() || i->GetCancelado() == QStringLiteral("N"))
                itens << i;

    // Serials are released for all items in a pass of their own, before any stock movement is
    // deleted.
    const bool serie = parafat()->GetControleserie().trimmed() == kEstoqueCancelaSim;
    if (serie && (tipoMov == kEstoqueCancelaNota || tipoMov == QStringLiteral("06")))
        for (const TPedidoi* i : itens)
            c_.Lotes().PLiberaSeriais(tipoMov, i->GetCodprod(), i->GetCodempresa(), i->GetCodpedido());

    const bool baixaAutomatica =
        paratlm()->GetBaixaestoquenfauto().trimmed() == kEstoqueCancelaSim;
    const bool controleLote = parafat()->GetControlelote().trimmed() == kEstoqueCancelaSim;
    const bool atualizaEstoque = c_.Operacao && c_.Operacao->GetAtualest() == kEstoqueCancelaSim;
    const bool saidaConsignacao = c_.Operacao && c_.Operacao->GetSaidconsig() == kEstoqueCancelaSim;
    for (const TPedidoi* i : itens) {
        const auto produto = consultas().Produto(i->GetCodprod());
        const QString grade = gradeEstornoEstoque(produto ? produto->Grade : 0, i->GetCodgrade());
        // Stock moves on the substitute product when there is one: an item of product A that
        // deducts from B is reversed on B. The grade is still chosen by the grade kind of A.
        const QString estornar = produto && !produto->CodProdBaixa.isEmpty() ? produto->CodProdBaixa : i->GetCodprod();
        // With automatic deduction on, no movement is reversed here, while lots and consignment
        // are still handled below. Otherwise recorded kit products come first, then the kit's
        // registered components, then the product itself; those already reversed or never moved
        // are passed over because their lookup comes back empty.
        if (!baixaAutomatica) {
            PEstornaKitBaixaNF(c_.CodEmpresa, tipoMov, i->GetCodcliente(), estornar, i->GetCodpedido());
            for (const QString& componente : consultas().ComponentesDoKit(estornar, false))
                PEstornaMvGeral(c_.CodEmpresa, tipoMov, i->GetCodcliente(), i->GetCodpedido(), componente,
                                kEstoqueCancelaSemGrade);
            PEstornaMvGeral(c_.CodEmpresa, tipoMov, i->GetCodcliente(), i->GetCodpedido(), estornar, grade);
        }
        // Lots are touched only if the operation updates stock and both the general setting and
        // the product ask for lot control. Products whose TipoProd is "S" are left out.
        if (atualizaEstoque && controleLote && produto && produto->ControleLote == kEstoqueCancelaSim
            && produto->TipoProd != kEstoqueCancelaSim) {
            // The operation can be used without a null check because atualizaEstoque is true only
            // when there is one. An item that an imported order brought with its reservation keeps
            // its lots here: TDavCancelaFatur::PRecriaLotesItemDAV reads those rows to move them
            // to the DAV, and would find none if they had been deleted first.
            if (c_.Operacao->GetTpoperacao() == QStringLiteral("A") && c_.Cliente
                && !c_.Cliente->GetCodfornec().trimmed().isEmpty())
                c_.Lotes().PExcluiLotesFornecedor(i->GetCodempresa(), c_.Cliente->GetCodfornec(), i->GetCodprod(),
                                                  i->GetCodpedido());
            else if (!c_.Pedido || c_.Pedido->GetCodpedidoimportado().trimmed().isEmpty()
                     || !i->GetImportadoComReserva())
                c_.Lotes().PExcluiLoteMovBaixa(i->GetCodempresa(), i->GetTipopedido(), i->GetCodprod(),
                                               i->GetCodpedido());
        }
        if (saidaConsignacao)
            c_.Lotes().PChecaConsignacaoItem(*i);
    }
    // Runs once after the loop, when each item has been checked, and does so whether or not the
    // operation is a consignment.
    c_.Lotes().PEstornaConsignacao();
}

// --- other orders ----------------------------------------------------------------------------

void TEstoqueCancelaFatur::estornaPedidoTroca()
{
    // An exchange keeps the returned goods in a second order, named by the first; without that
    // code there is nothing more to reverse.
    const QString codTroca = c_.Pedido ? c_.Pedido->GetCodpedidotroca().trimmed() : QString();
    if (codTroca.isEmpty())
        return;
    // The customer is read from the exchange order itself, because its movements are stored under
    // that customer; if none is found, the exchange is left alone.
    const auto cliente = consultasNF().ClienteDoPedidoTroca(c_.CodEmpresa, c_.TipoPedido, codTroca);
    if (!cliente)
        return;
    const bool serie = parafat()->GetControleserie().trimmed() == kEstoqueCancelaSim;
    // Both settings are needed before the grade is looked up through FRetornaGradeBaixar.
    const bool receitas = paracad()->GetGravarreceitas().trimmed() == QStringLiteral("P")
                          && paracad()->GetDadosoftalmologicoscli().trimmed()
                                 == kEstoqueCancelaSim;
    const bool baixaNaGravacao =
        paratlm()->GetBaixaestgrvpdv().trimmed() == kEstoqueCancelaSim;
    const bool checaGravacao = parafat()->GetChecagrvcancfat().trimmed() == kEstoqueCancelaSim;
    const QString empresa = empresaEstoque();
    for (const auto& item : consultasNF().ItensDoPedidoTroca(c_.CodEmpresa, *cliente, c_.TipoPedido, codTroca)) {
        const auto doItem = consultas().Produto(item.CodProd);
        const QString estornar = doItem && !doItem->CodProdBaixa.isEmpty() ? doItem->CodProdBaixa : item.CodProd;
        // From here on the data is that of the product actually moved. The second query is spared
        // when the item has no substitute.
        const auto produto = estornar == item.CodProd ? doItem : consultas().Produto(estornar);
        if (serie)
            c_.Lotes().PLiberaSeriais(kEstoqueCancelaTroca, estornar, item.CodEmpresa, item.CodPedido);
        QString grade = kEstoqueCancelaSemGrade;
        if (produto && (produto->Grade == 1 || produto->Grade == 3)) {
            grade = item.CodGrade;
            if (receitas && produto->CodProdBaixa.isEmpty()) {
                QString baixar;
                FRetornaGradeBaixar(estornar, grade, baixar);
                // A lookup without a result falls back to the item's grade; an empty grade would
                // not name the grade that moved.
                grade = baixar.isEmpty() ? item.CodGrade : baixar;
            }
        }
        PEstornaKitPedidoIKit(empresa, kEstoqueCancelaTroca, *cliente, estornar, item.CodPedido);
        for (const QString& componente : consultas().ComponentesDoKit(estornar, true))
            PEstornaMvGeral(empresa, kEstoqueCancelaTroca, *cliente, item.CodPedido, componente,
                            kEstoqueCancelaSemGrade);
        // For type "55" with deduction at saving time the product's own movement is not reversed,
        // though the kit steps above still ran.
        if (!(baixaNaGravacao && c_.TipoPedido == kEstoqueCancelaPreVenda))
            PEstornaMvGeral(empresa, kEstoqueCancelaTroca, *cliente, item.CodPedido, estornar, grade);
        if (checaGravacao)
            PVerificaGravacaoMvGeral(c_.ConexaoNF, item.CodEmpresa, QStringLiteral("C"), *cliente, estornar,
                                     kEstoqueCancelaTroca, item.CodPedido, 0,
                                     produto && produto->ControleSerie == kEstoqueCancelaSim);
    }
    // Done after all items, so the exchange order loses its billed mark only once its stock was
    // reversed; an exception in the loop leaves it marked.
    TPedidocDaoImpl(c_.ConexaoNF).DesmarcaFaturadoTroca(c_.CodEmpresa, c_.TipoPedido, codTroca, *cliente);
}

void TEstoqueCancelaFatur::PEstornaEstoquePedido()
{
    // Stands before the type check on purpose of order: the agreement rows are deleted for type
    // "51" as well, although the rest of the method does not apply to it.
    TFormaConvenioDAO(c_.Conexao).ExcluiDoPedido(c_.CodEmpresa.trimmed(), c_.TipoPedido, c_.CodPedido);
    if (c_.CodPedido.isEmpty() || c_.TipoPedido == kEstoqueCancelaNota)
        return;
    // The exchange order has its own items, so it is reversed even when the main order's item list
    // turns out to be null below.
    estornaPedidoTroca();

    const bool serie = parafat()->GetControleserie().trimmed() == kEstoqueCancelaSim;
    const bool receitas = paracad()->GetGravarreceitas().trimmed() == QStringLiteral("P")
                          && paracad()->GetDadosoftalmologicoscli().trimmed()
                                 == kEstoqueCancelaSim;
    const bool baixaNaGravacao =
        paratlm()->GetBaixaestgrvpdv().trimmed() == kEstoqueCancelaSim;
    const bool checaGravacao = parafat()->GetChecagrvcancfat().trimmed() == kEstoqueCancelaSim;
    const bool controleLote = parafat()->GetControlelote().trimmed() == kEstoqueCancelaSim;
    const QString empresa = empresaEstoque();
    if (!c_.ItensPedido)
        return;
    for (const TPedidoi* i : c_.ItensPedido->Itens()) {
        // An item counts as active when the flag is empty or "N"; any other value skips it.
        if (!i->GetCancelado().isEmpty() && i->GetCancelado() != QStringLiteral("N"))
            continue;
        const auto produto = consultas().Produto(i->GetCodprod());
        if (serie)
            c_.Lotes().PLiberaSeriais(kEstoqueCancelaPreVenda, i->GetCodprod(), i->GetCodempresa(), i->GetCodpedido());
        const int tipoGrade = produto ? produto->Grade : 0;
        QString grade = gradeEstornoEstoque(tipoGrade, i->GetCodgrade());
        QString estornar = i->GetCodprod();
        if (produto && !produto->CodProdBaixa.isEmpty()) {
            estornar = produto->CodProdBaixa;
            // The grade for the substitute is looked up from the item's product and current grade,
            // and may come back empty. The next check then restores the usual choice: the item's
            // grade for kinds 1 and 3, otherwise "0000".
            if (receitas) {
                QString baixar;
                FRetornaGradeBaixar(i->GetCodprod(), grade, baixar);
                grade = baixar;
            }
            if (grade.isEmpty())
                grade = gradeEstornoEstoque(tipoGrade, i->GetCodgrade());
            // In a "55" order, a kit having a component with a substitute is passed over from here
            // on, lots included; its serials were already released above.
            if (c_.TipoPedido == kEstoqueCancelaPreVenda && FKitComProdutoBaixa(i->GetCodprod()))
                continue;
        }
        // Deduction at saving time leaves out only the kit steps. The product's own movement below
        // is reversed in both cases, unlike in the exchange routine, where it depends on this
        // setting.
        if (!baixaNaGravacao) {
            PEstornaKitPedidoIKit(empresa, c_.TipoPedido, i->GetCodcliente(), estornar, i->GetCodpedido());
            for (const QString& componente : consultas().ComponentesDoKit(estornar, true))
                PEstornaMvGeral(empresa, c_.TipoPedido, i->GetCodcliente(), i->GetCodpedido(), componente,
                                kEstoqueCancelaSemGrade);
        }
        PEstornaMvGeral(empresa, c_.TipoPedido, i->GetCodcliente(), i->GetCodpedido(), estornar, grade);
        // The check is made against the item's own product, even when the reversal just above went
        // to its substitute.
        if (checaGravacao)
            PVerificaGravacaoMvGeral(c_.ConexaoNF, i->GetCodempresa(), QStringLiteral("C"), i->GetCodcliente(),
                                     i->GetCodprod(), kEstoqueCancelaPreVenda, i->GetCodpedido(), 0,
                                     produto && produto->ControleSerie == kEstoqueCancelaSim);
        // Comes after the stock reversal and needs both the general setting and the product's lot
        // control; estornaLotesItem then chooses between supplier lots and the order's own.
        if (controleLote && produto && produto->ControleLote == kEstoqueCancelaSim
            && produto->TipoProd != kEstoqueCancelaSim)
            estornaLotesItem(i->GetCodempresa(), i->GetTipopedido(), i->GetCodprod(), i->GetCodpedido());
    }
}
