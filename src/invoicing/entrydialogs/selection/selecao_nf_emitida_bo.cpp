/*
 * Finds the issued invoices that a document being entered may refer to, checks the one chosen and
 * hands its items back as returned-item or related-item rows. The mode (delivery, DIFAL or
 * reversal) decides the search conditions, where each item's taxes come from and which checks run.
 * Pesquisa or CarregaEstorno produces the notes, ValidaNotaSelecionada and ValidaItens check them,
 * and RetornaSelecao writes the rows. Serials, lots and suggested CFOPs gather in members along
 * the way, so the calls depend on one another: ValidaNotaSelecionada must run before
 * RetornaSelecao, which loads serials by the movement type stored there.
 */
#include "invoicing/entrydialogs/selection/selecao_nf_emitida_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/dialogs/taxes/cfop_bo.h"
#include "model/fiscal/devolucoes/cfop_operacao_dao.h"
#include "invoicing/entrydialogs/selection/pedidoi_relacionado_controller.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/devolucoes/pedidoestorno.h"
#include "model/pedidos/devolucoes/pedidoestorno_dao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/parceiros/clientes/compclie.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "refdata/grades/grade.h"
#include "model/produto/grades/grade_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/parafat.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paratlm.h"
#include "rotinas/diarios/movlog.h"
#include "rotinas/diarios/movlog_dao.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais_dao.h"

#include <QDate>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace selNfEmitidaDetalhe {

// A masked date field left blank reads "  /  /    ", which trims to "/  /"; both that and an empty
// text count as no date. A partly typed date counts as filled.
bool snfDataVazia(const QString& Data)
{
    const QString t = Data.trimmed();
    return t.isEmpty() || t == QLatin1String("/  /");
}

QString snfSimNao(bool Sim) { return Sim ? u"Sim"_s : u"Não"_s; }
// The comparison is exact after trimming, so a lower-case "s", an empty text or any other value
// counts as no.
bool snfEhS(const QString& Valor) { return Valor.trimmed() == QLatin1String("S"); }

QString snfData(const QDateTime& Data) { return Data.isValid() ? Data.toString(u"dd/MM/yyyy"_s) : QString(); }

// The CFOPs of a header CFOP text: characters 1-4 and 6-9.
QPair<QString, QString> snfCfopsDe(const QString& Texto)
{
    // "5102/6102" gives "5102" and "6102", whatever the separator at the fifth character is. A
    // text of four characters or fewer gives an empty second CFOP, since mid() past the end
    // returns an empty text.
    return {Texto.mid(0, 4).trimmed(), Texto.mid(5, 4).trimmed()};
}

// Shared by snfCfopEstorno and by the list of suggestions in ValidaItens, so that the check and
// the list shown to the user draw on the same rows.
const QString kSnfFiltroEstorno = u"TABELA = 'PEDIDOESTORNO' AND CAMPO = 'NFESTORNO' AND VALOR = '1'"_s;

// Returns one reversal CFOP row whose code begins with Prefixo, or null when none does. The prefix
// may be a single digit, as CFOPEstornoSugerido passes, or a whole CFOP, as the checks pass. An
// empty prefix drops the restriction, so any reversal row may answer.
std::unique_ptr<TCfop_operacao> snfCfopEstorno(TSQLConnection* Conexao, const QString& Prefixo)
{
    TCondicaoSQL onde(kSnfFiltroEstorno);
    if (!Prefixo.isEmpty()) {
        // STARTING WITH is Firebird's prefix match: "1" accepts every code of that group, and
        // "1202" accepts "1202" but also a longer text beginning with it. A caller needing the
        // exact code must compare the result.
        onde.Texto += u" AND CFOP STARTING WITH :PREFIXO"_s;
        onde.Parametros.append({u"PREFIXO"_s, Prefixo});
    }
    return TCfop_operacaoDAO(Conexao).Retornar(onde, u"ID"_s);
}

}  // namespace selNfEmitidaDetalhe

using namespace selNfEmitidaDetalhe;

// With the mode given directly, operacao_ stays empty. In reversal mode ValidaNotaSelecionada then
// has no current operation to compare and answers with the configuration message. CfopsDocumento
// is kept as it comes and is later compared with trimmed codes, so its entries must already be
// trimmed.
TSelecaoNFEmitidaBO::TSelecaoNFEmitidaBO(TSQLConnection* Conexao, TModo Modo, QStringList CfopsDocumento)
    : conexao_(Conexao), modo_(Modo), cfopsDocumento_(std::move(CfopsDocumento))
{
}

// Takes the mode from the operation of the document being entered and keeps that operation,
// because the pricing of the items and the comparison in ValidaNotaSelecionada both need it.
TSelecaoNFEmitidaBO::TSelecaoNFEmitidaBO(TSQLConnection* Conexao, const QString& CodOper,
                                         const QStringList& CfopsDocumento)
    : conexao_(Conexao)
{
    operacao_ = std::shared_ptr<TCdoperc>(TCdopercDaoImpl(Conexao).BuscaPorCodigo(CodOper.trimmed()));
    // An unknown operation code leaves operacao_ null, which ModoDaOperacao answers with the
    // reversal mode.
    modo_ = ModoDaOperacao(operacao_.get());
    // Blank entries are left out: one kept here would make an empty CFOP pass CFOPPermitido and
    // put an empty line in its message.
    for (const QString& c : CfopsDocumento)
        if (!c.trimmed().isEmpty())
            cfopsDocumento_ << c.trimmed();
}

TSelecaoNFEmitidaBO::~TSelecaoNFEmitidaBO() = default;

// The tests run in order of precedence: an operation set both for future delivery and for DIFAL
// works as a delivery. Whatever fits neither test, a null operation included, is a reversal.
TSelecaoNFEmitidaBO::TModo TSelecaoNFEmitidaBO::ModoDaOperacao(const TCdoperc* Operacao)
{
    // 2 marks the operation that delivers; the invoices it may deliver from carry operations with
    // the value 1, which FiltroNotas asks for.
    if (Operacao && Operacao->GetFaturamentoEntregaFutura() == 2)
        return mdEntrega;
    if (Operacao && Operacao->GetNotacomplementodifal())
        return mdDifal;
    return mdEstorno;
}

// Returns the text of the refusal, or an empty text when the search may run.
QString TSelecaoNFEmitidaBO::ValidaFiltros(const QString& DataIni, const QString& DataFim, const QString& CodCliente,
                                           const QString& NumNF, const QString& Serie) const
{
    const bool semFiltro = snfDataVazia(DataIni) && snfDataVazia(DataFim) && CodCliente.trimmed().isEmpty() &&
                           NumNF.trimmed().isEmpty() && Serie.trimmed().isEmpty();
    // A delivery may be searched with no filter at all, because FiltroNotas already narrows it to
    // invoices billed for future delivery. The other modes would otherwise bring nearly every
    // invoice of the branch.
    if (semFiltro && modo_ != mdEntrega)
        return QStringLiteral("Informe pelo menos um filtro.");
    return {};
}

// Builds the WHERE text and its parameters together for one of two searches: the regular invoices,
// or those marked as substituted in COMPLNFE. Pesquisa runs both and joins the results, so a
// condition meant for both must be added outside the Substituidas branches.
TCondicaoSQL TSelecaoNFEmitidaBO::FiltroNotas(bool Substituidas, const TFiltros& Filtros) const
{
    TCondicaoSQL f;
    const QString empresa = sessaoAtual::codigoFilial();
    f.Parametros.append({u"EMPRESA"_s, empresa});
    // The text starts with a bare CODEMPRESA because the users below write the table name and the
    // dot just before it. arg() then replaces both %1 with the same table name.
    const QString mesmaNota =
        u"CODEMPRESA = NFSAIDC.CODEMPRESA AND %1.NUMNF = NFSAIDC.NUMNF AND %1.SERIE = NFSAIDC.SERIE"_s;
    // These two EXISTS are left open on purpose: whoever appends them adds its further conditions
    // and the closing parenthesis. Forgetting that parenthesis breaks the whole statement.
    const QString itens = u"EXISTS (SELECT 1 FROM NFSAIDI WHERE NFSAIDI."_s + mesmaNota.arg(u"NFSAIDI"_s);
    const QString complemento = u"EXISTS (SELECT 1 FROM COMPLNFE WHERE COMPLNFE."_s + mesmaNota.arg(u"COMPLNFE"_s);
    QString t = u"WHERE NFSAIDC.CODEMPRESA = :EMPRESA AND NFSAIDC.CANCELADO <> 'S'"_s;
    QString estado;
    if (modo_ == mdDifal)
        TFiliaisDao(conexao_).RetornaEstado(empresa, estado);
    // The operations the invoices may carry: billing of a future delivery,
    // an interstate sale (DIFAL), any other.
    const auto operacoes = [&](const QString& Onde) {
        // The operation codes are read first and bound as parameters, not joined as a subquery. f
        // is passed along to receive them, so the text returned is only valid within this same
        // condition. An empty Onde asks for the codes without restriction.
        return u" AND NFSAIDC.CODOPER IN "_s
               + ListaEmParametros(u"OPER"_s, TCdopercDaoImpl(conexao_).Codigos(TCondicaoSQL(Onde)), f);
    };
    // Counterpart of the value 2 tested in ModoDaOperacao: these are the operations that bill now
    // and deliver later.
    const QString opFaturamento = u"FATURAMENTOENTREGAFUTURA = 1"_s;
    // NOP holds the operation's CFOP text, and a first digit 6 marks an operation with another
    // state. The three types are those ValidaNotaSelecionada accepts again in DIFAL mode.
    const QString opDifal = u"TPOPERACAO IN ('2','3','4') AND SUBSTRING(NOP FROM 1 FOR 1) = '6'"_s;
    if (modo_ == mdEntrega) {
        if (!Substituidas) {
            // Items with a balance: billed deliveries and billed returns
            // below the quantity.
            const QString soma =
                u"COALESCE((SELECT SUM(R.QUANTIDADE) FROM %1 R INNER JOIN PEDIDOC P ON P.CODEMPRESA = R.CODEMPRESA "
                "AND P.TIPOPEDIDO = R.TIPOPEDIDO AND P.CODPEDIDO = R.CODPEDIDO AND P.FATURADO = 'S' WHERE "
                "R.CODEMPRESA = NFSAIDI.CODEMPRESA AND R.DOCTOORIGEM = NFSAIDI.NUMNF AND R.COMPDOCTOORIGEM = "
                "NFSAIDI.SERIE AND R.CODPROD = NFSAIDI.CODPROD AND R.CODGRADE = NFSAIDI.CODGRADE AND "
                "R.ID_ITEMORIGEM = NFSAIDI.ID_ITEM), 0)"_s;
            // The same sum runs once over the related items and once over the returned ones. For
            // 10 billed, 4 delivered and 5 returned leave 1, so the invoice is listed; 4 and 6
            // leave 0 and it is not. The COALESCE matters, since SUM over no rows is NULL and
            // would drop an item of which nothing was delivered yet.
            t += u" AND "_s + itens + u" AND (NFSAIDI.QUANTIDADE - ("_s + soma.arg(u"PEDIDOIRELACIONADO"_s)
                 + u" + "_s + soma.arg(u"PEDIDOIDEVOLUCAO"_s) + u")) > 0)"_s;
            // The order behind the invoice must be billed too, besides the orders counted in the
            // sums above.
            t += u" AND EXISTS (SELECT 1 FROM PEDIDOC WHERE PEDIDOC.CODEMPRESA = NFSAIDC.CODEMPRESA AND "
                 "PEDIDOC.TIPOPEDIDO = NFSAIDC.TIPOPEDIDO AND PEDIDOC.CODPEDIDO = NFSAIDC.CODPEDIDO AND "
                 "PEDIDOC.FATURADO = 'S')"_s;
            t += u" AND "_s + complemento + u" AND COMPLNFE.NFSUBSTITUIDASVC <> 1)"_s;
            t += operacoes(opFaturamento);
        } else {
            // No balance is tested for substituted invoices here; preencheItem leaves out their
            // fully delivered items one by one.
            t += u" AND "_s + itens + u")"_s;
            t += u" AND "_s + complemento + u" AND COMPLNFE.NFSUBSTITUIDASVC = 1 AND COMPLNFE.STATUS <> 'S')"_s;
            t += operacoes(opFaturamento);
        }
    } else {
        t += u" AND "_s + itens + u")"_s;
        // Only the regular DIFAL search limits the operations by type. A reversal, and the
        // substituted invoices in either mode, are searched over the codes of all operations.
        t += operacoes(modo_ == mdDifal && !Substituidas ? opDifal : QString());
        if (modo_ == mdDifal && !Substituidas) {
            // Keeps customers of type "0" outside the branch's state, the same two tests
            // ValidaClienteNota repeats on the invoice chosen, and adds the ICMS contributor flag,
            // which is tested only here.
            t += u" AND EXISTS (SELECT 1 FROM CLIENTE WHERE CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE AND "
                 "CLIENTE.TIPOCLIENTE = '0' AND CLIENTE.CONTRIBUINTEICMS = '0' AND CLIENTE.ESTADO <> :ESTADO)"_s;
            f.Parametros.append({u"ESTADO"_s, estado});
        }
        t += u" AND "_s + complemento
             + (Substituidas ? u" AND COMPLNFE.NFSUBSTITUIDASVC = 1 AND COMPLNFE.STATUS <> 'S')"_s
                             : u" AND COMPLNFE.NFSUBSTITUIDASVC <> 1)"_s);
        // Neither an invoice already reversed nor the invoice of a reversal.
        t += u" AND NOT EXISTS (SELECT 1 FROM PEDIDOESTORNO WHERE PEDIDOESTORNO.CODEMPRESA = NFSAIDC.CODEMPRESA "
             "AND PEDIDOESTORNO.CODPEDIDO = NFSAIDC.CODPEDIDO AND PEDIDOESTORNO.TIPOPEDIDO = '51')"_s;
        // A PEDIDOESTORNO row keeps the order of the reversal itself and the number and series of
        // the invoice reversed. The condition above matches the former and so drops reversal
        // invoices; this one matches the latter and drops invoices already reversed.
        t += u" AND NOT EXISTS (SELECT 1 FROM PEDIDOESTORNO WHERE PEDIDOESTORNO.CODEMPRESA = NFSAIDC.CODEMPRESA "
             "AND PEDIDOESTORNO.NUMNF = NFSAIDC.NUMNF AND PEDIDOESTORNO.SERIE = NFSAIDC.SERIE)"_s;
    }
    // The period is applied only when both dates are filled; BETWEEN includes the first and the
    // last day.
    if (!snfDataVazia(Filtros.DataIni) && !snfDataVazia(Filtros.DataFim)) {
        t += u" AND NFSAIDC.DT_EMISSAO BETWEEN :DATAINI AND :DATAFIM"_s;
        f.Parametros.append({u"DATAINI"_s, QDate::fromString(Filtros.DataIni.trimmed(), u"dd/MM/yyyy"_s)});
        f.Parametros.append({u"DATAFIM"_s, QDate::fromString(Filtros.DataFim.trimmed(), u"dd/MM/yyyy"_s)});
    }
    if (!Filtros.NumNF.trimmed().isEmpty()) {
        t += u" AND NFSAIDC.NUMNF = :NUMNF"_s;
        f.Parametros.append({u"NUMNF"_s, Filtros.NumNF.trimmed()});
    }
    const QString serie = Filtros.Serie.trimmed();
    // A series typed with one character is also looked for with a leading zero: "1" finds both
    // "01" and "1". "01" has two characters and finds only "01".
    if (serie.size() == 1) {
        t += u" AND (NFSAIDC.SERIE = :SERIE0 OR NFSAIDC.SERIE = :SERIE)"_s;
        f.Parametros.append({u"SERIE0"_s, u"0"_s + serie});
        f.Parametros.append({u"SERIE"_s, serie});
    } else if (!serie.isEmpty()) {
        t += u" AND NFSAIDC.SERIE = :SERIE"_s;
        f.Parametros.append({u"SERIE"_s, serie});
    }
    if (!Filtros.CodCliente.trimmed().isEmpty()) {
        t += u" AND NFSAIDC.CODCLIENTE = :CODCLIENTE"_s;
        f.Parametros.append({u"CODCLIENTE"_s, Filtros.CodCliente.trimmed()});
    }
    f.Texto = t;
    return f;
}

// Fills the header of a note only; the callers append the items and decide whether it is selected.
TSelecaoNFEmitidaBO::TNota TSelecaoNFEmitidaBO::notaDe(const TNfsaidc& Nf) const
{
    TNota n;
    n.NumNF = Nf.GetNumnf();
    n.Serie = Nf.GetSerie();
    n.TipoPedido = Nf.GetTipopedido();
    n.CodPedido = Nf.GetCodpedido();
    n.DataEmissao = snfData(Nf.GetDt_emissao());
    n.CodCliente = Nf.GetCodcliente();
    n.Cliente = Nf.GetCliente() ? Nf.GetCliente()->GetNome() : QString();
    n.CodVendedor = Nf.GetCodvendedor();
    n.TotalFCPUFDest = Nf.GetTotalFCPUFDest();
    n.TotalICMSUFDest = Nf.GetTotalICMSUFDest();
    n.TotalICMSUFRemet = Nf.GetTotalICMSUFRemet();
    // Each of the two NOP fields may carry two CFOPs, so a note has up to four. "5102/5405" and
    // "5949" become CFOP1 to CFOP3 and leave CFOP4 empty.
    const auto [c1, c2] = snfCfopsDe(Nf.GetNop());
    const auto [c3, c4] = snfCfopsDe(Nf.GetNop2());
    n.CFOP1 = c1;
    n.CFOP2 = c2;
    n.CFOP3 = c3;
    n.CFOP4 = c4;
    QStringList presentes;
    for (const QString& c : {c1, c2, c3, c4})
        if (!c.isEmpty())
            presentes << c;
    // Only the CFOPs present are joined, which gives "5102/5405/5949" in that case, with no stray
    // separator for the empty fourth.
    n.CFOPs = presentes.join(u"/"_s);
    // When the operation is not found CodOper stays empty, and ValidaNotaSelecionada refuses such
    // a note.
    if (const auto op = TCdopercDaoImpl(conexao_).BuscaPorCodigo(Nf.GetCodoper())) {
        n.CodOper = op->GetCodoper();
        n.TipoOperacao = op->GetCodoper() + u" - "_s + op->GetDescricao();
    }
    return n;
}

// Appends the current serials of a product to series_, found by the document that reserved them
// when both reservation values are given, otherwise by movement type and document. preencheItem
// uses the first way and RetornaSelecao the second. Nothing is cleared here, and a search without
// result leaves series_ as it was.
void TSelecaoNFEmitidaBO::carregaSeries(const QString& TipoReserva, const QString& DocReserva, const QString& TipoMov,
                                        const QString& Documento, const QString& CodProd)
{
    TCondicaoSQL f;
    f.Parametros.append({u"EMPRESA"_s, sessaoAtual::codigoFilial()});
    f.Parametros.append({u"CODPROD"_s, CodProd});
    if (!TipoReserva.isEmpty() && !DocReserva.isEmpty()) {
        f.Texto = u"CONTSER.CODEMPRESA = :EMPRESA AND CONTSER.TIPODOCRESERVA = :TIPO AND CONTSER.DOCTORESERVA = :DOC "
                  "AND CONTSER.CODPROD = :CODPROD AND CONTSER.MOVATUAL = 'S'"_s;
        f.Parametros.append({u"TIPO"_s, TipoReserva});
        f.Parametros.append({u"DOC"_s, DocReserva});
    } else {
        f.Texto = u"CONTSER.CODEMPRESA = :EMPRESA AND CONTSER.TIPOMOV = :TIPO AND CONTSER.DOCUMENTO = :DOC AND "
                  "CONTSER.CODPROD = :CODPROD AND CONTSER.MOVATUAL = 'S'"_s;
        f.Parametros.append({u"TIPO"_s, TipoMov});
        f.Parametros.append({u"DOC"_s, Documento});
    }
    const auto lista = TContserDaoImpl(conexao_).RetornarLista(f);
    if (!lista)
        return;
    // Kept as product and serial pairs. ValidaLotesSeries counts runs of equal products, so the
    // serials of one product must stay next to each other.
    for (int i = 0; i < lista->Count(); ++i)
        series_.append({lista->GetItem(i)->GetCodprod(), lista->GetItem(i)->GetNumserie()});
}

namespace selNfEmitidaDetalhe {

// The invoice item as the document being entered would tax it.
struct TSnfItemPrecificado {
    // item keeps a pointer to venda, so venda is declared first and outlives it: members are
    // destroyed in reverse order. For the same reason an object of this type must not be copied or
    // moved, or the pointer would still lead to the old venda.
    TVendaNF venda;
    TItem item;
    // Sets up a one-item sale in memory, with the operation of the document being entered and the
    // customer, quantity and price of the invoice, and lets the tax engine load the item's rates.
    // The results are then read from item.GetImpostos().
    TSnfItemPrecificado(TSQLConnection* Conexao, const std::shared_ptr<TCdoperc>& Operacao, const TNfsaidc& Nf,
                    const std::shared_ptr<TProduto>& Produto, const TNfsaidi& I)
    {
        auto cab = std::make_shared<TPedidoc>();
        cab->SetCodempresa(sessaoAtual::codigoFilial());
        cab->SetCodpedido(I.GetCodpedido());
        // Without an operation the header simply carries none; the customer, date and item are
        // still set.
        if (Operacao) {
            cab->SetCodoper(Operacao->GetCodoper());
            cab->SetCdoperc(Operacao);
        }
        cab->SetCodcliente(Nf.GetCodcliente());
        cab->SetCliente(std::shared_ptr<TCliente>(TClienteBO::get()->RetornaCliente(Nf.GetCodcliente())));
        // The sale is dated now, not at the invoice's emission, because it stands for the document
        // being entered.
        cab->SetDatapedido(QDateTime::currentDateTime());
        venda.vCabecalho = cab;
        item.SetProduto(Produto);
        item.SetSequencial(1);
        item.SetQuantidade(I.GetQuantidade());
        item.SetPrecoVenda(I.GetPrecounit());
        item.SetVenda(&venda);
        // Must come last: the engine receives only the item and reaches the product, the quantity,
        // the price and, through the sale, the header from it.
        TImpostoBO::getInstancia(Conexao, sessaoAtual::codigoFilial())->CarregarAliquotasItem(&item);
    }
};

}  // namespace selNfEmitidaDetalhe

// Fills r from one invoice item and answers false, with r untouched, when the item should not be
// offered: it has no product code or, in a delivery, no balance left. It also changes members:
// serials go to series_, an empty lot collection may be created, and the CFOP suggested for a
// reversal is remembered in sugeridos_.
bool TSelecaoNFEmitidaBO::preencheItem(const TNfsaidc& Nf, const TNfsaidi& I, TItemNota& r)
{
    if (I.GetCodprod().trimmed().isEmpty())
        return false;
    if (modo_ == mdEntrega) {
        // What was already delivered from this invoice item, identified by invoice, product, grade
        // and item id, so that two items of the same product keep separate balances.
        const double entregue = TPedidoIRelacionadoController::get()->FRetornaQuantidadeRelacionada(
            TPedidoIRelacionadoController::trEntregaFutura, sessaoAtual::codigoFilial(), {}, {}, I.GetSerie(),
            I.GetNumnf(), I.GetCodprod(), I.GetCodgrade(), {}, I.GetIdItem(), 0, true);
        const double devolvido = TPedidoidevolucaoDao(conexao_).RetornaTotalDevolvido(
            Nf.GetCodempresa(), {}, {}, I.GetNumnf(), I.GetCodprod(), I.GetCodgrade(), I.GetSerie(), {},
            I.GetIdItem(), 0);
        // The 0.001 absorbs rounding. With 10 billed, 6 delivered and 4 returned, 10 is not below
        // 9.999 and the item is left out; with 3 delivered and 2 returned it goes on.
        if (!(entregue + devolvido < I.GetQuantidade() - 0.001))
            return false;
        // For 10 billed, 3 delivered and 2 returned the balance is 5. All of it is proposed for
        // delivery, so nothing remains until AlteraQuantidadeEntregar changes the quantity.
        r.SaldoEntregar = I.GetQuantidade() - (entregue + devolvido);
        r.QtdeEntregar = r.SaldoEntregar;
        r.SaldoRestante = 0;
    }
    r.NumNF = I.GetNumnf();
    r.Serie = I.GetSerie();
    r.TipoPedido = I.GetTipopedido();
    r.CodPedido = I.GetCodpedido();
    r.CodProd = I.GetCodprod();
    std::shared_ptr<TProduto> produto(TProdutoBO::getInstancia()->BuscaProduto(I.GetCodprod(), true));
    if (produto)
        r.Produto = produto->GetDescricao() + produto->GetDescricao2() + produto->GetDescricao3();
    // A product not found gets -1, which matches none of the kinds below, and the item goes on as
    // "N" with no description.
    const int tipo = produto ? produto->GetTipoEstoque() : -1;
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    if (tipo >= 3 && tipo <= 5) {
        r.TipoEstoque = u"G"_s;
        r.DescricaoEstoque = tipo == 3 ? u"Grade comum"_s : tipo == 4 ? u"Grade especial"_s : u"Grade composta"_s;
        // The invoice's own grade code is the starting value; the register's code and description
        // replace it only when the grade is found there with a code.
        r.CodGrade = I.GetCodgrade();
        r.CodEstoque = I.GetCodgrade();
        if (auto g = grades::TGradeDaoImpl(conexao_).RetornarPorCodigo(I.GetCodgrade());
            g && !g->GetCodgrade().trimmed().isEmpty()) {
            r.CodGrade = g->GetCodgrade();
            r.CodEstoque = g->GetCodgrade();
            r.Grade = g->GetCodgrade() + u" - "_s + g->GetDescricao();
        }
    } else if (tipo == 1 && parafat && snfEhS(parafat->GetControleserie())) {
        // A product of type 1 counts as serial-controlled only while the billing parameters have
        // serial control on; with it off the item falls through to "N".
        r.TipoEstoque = u"S"_s;
        r.DescricaoEstoque = u"Série"_s;
        // Takes the serials reserved by the invoice's own order, so the delivery starts from those
        // already set aside for the customer.
        carregaSeries(I.GetTipopedido(), I.GetCodpedido(), {}, {}, I.GetCodprod());
    } else if (tipo == 0) {
        r.TipoEstoque = u"L"_s;
        // Only makes sure the collection exists; the lots themselves are put in by SelecionaLotes.
        if (!lotes_)
            lotes_ = std::make_shared<TColLotemovbaixa>();
    } else {
        r.TipoEstoque = u"N"_s;
    }
    r.IdItem = I.GetIdItem();
    r.IdItemOrigem = I.GetIdItem();
    r.Fracionado = produto && snfEhS(produto->GetFracionado());
    r.Quantidade = I.GetQuantidade();
    r.PrecoVenda = I.GetPrecounit();
    r.DescontoVlr = I.GetDescontovlr();
    r.DescRateado = I.GetDescrateado();
    r.Unidade = I.GetUnidadesaida();

    // Built in every mode, since the PIS and COFINS CSTs come from the current operation even when
    // the rest of the taxes is copied from the invoice.
    TSnfItemPrecificado p(conexao_, operacao_, Nf, produto, I);
    const TImposto& imp = *p.item.GetImpostos();
    r.CSTPIS = imp.GetPIS()->GetCST();
    r.CSTCOFINS = imp.GetCOFINS()->GetCST();
    if (modo_ == mdEntrega) {
        const TICMS& icms = *imp.GetICMS();
        // When no tax profile was applied (id below 1) the engine's CFOP is passed over for the
        // first CFOP of the document. If the document has none, the engine's value is taken after
        // all.
        r.CFOP = p.item.GetId_PerfilImposto_Tributacao() < 1 && !cfopsDocumento_.isEmpty() ? cfopsDocumento_.value(0)
                                                                                           : imp.GetCFOP();
        r.CSTIcms = icms.GetCST();
        r.CSOSN = icms.GetCSOSN();
        r.AliqICMS = icms.GetAliquota();
        r.PercBaseICMS = icms.GetBasePerc();
        r.AliqIPI = imp.GetIPI()->GetAliquota();
        r.ValorIPI = imp.GetIPI()->GetValor();
        r.CSTIPI = imp.GetIPI()->GetCST();
        r.CodEnquadramentoIPI = imp.GetIPI()->GetCodEnq();
        r.AliqPIS = imp.GetPIS()->GetAliquota();
        r.ValorPIS = imp.GetPIS()->GetValor();
        r.PercBasePIS = imp.GetPIS()->GetBase();
        r.AliqCOFINS = imp.GetCOFINS()->GetAliquota();
        r.ValorCOFINS = imp.GetCOFINS()->GetValor();
        r.PercBaseCOFINS = imp.GetCOFINS()->GetBase();
        r.AliqST = icms.GetAliquotaICMSST();
        r.BaseST = icms.GetBaseICMSST();
        r.PercMVAST = icms.GetPercMVAICMSST();
        r.ValorST = icms.GetValorICMSST();
        r.BaseDest = icms.GetBaseDest();
        r.AliqFCPUfDest = icms.GetAliqFCPUFDest();
        r.AliqIcmsUfDest = icms.GetAliqIcmsUfDest();
        r.AliqIcmsInter = icms.GetAliqIcmsInter();
        r.AliqIcmsOpInterestadual = icms.GetAliqIcmsOpInterestadual();
        r.VlrFCPUfDest = icms.GetVlrFCPUFDest();
        r.VlrIcmsUfDest = icms.GetVlrIcmsUfDest();
        r.VlrIcmsUfOrig = icms.GetVlrIcmsUfOrig();
    } else {
        // Outside a delivery the taxes repeat those recorded on the invoice item, so that the new
        // document mirrors them. Only the CFOP changes, to the suggested opposite one, which may
        // be empty.
        r.CFOP = CFOPEstornoSugerido(I.GetCfop());
        r.CSTIcms = I.GetCodtribut();
        r.CSOSN = I.GetCodcsosn();
        r.AliqICMS = I.GetAliqicm();
        r.PercBaseICMS = I.GetPercBaseICMS();
        r.AliqIPI = I.GetAliqipi();
        r.ValorIPI = I.GetValoripi();
        r.CSTIPI = I.GetCSTIPI();
        r.CodEnquadramentoIPI = I.GetCodEnqIPI();
        // Despite the field's name, what goes in here is the invoice's IPI base value;
        // snfCopiaImpostos later hands it to the IPI as its base.
        r.PercBaseIPI = I.GetVlrbaseipi();
        r.AliqPIS = I.GetAliqpis();
        r.ValorPIS = I.GetVlrpis();
        r.PercBasePIS = I.GetBasepis();
        r.AliqCOFINS = I.GetAliqcofins();
        r.ValorCOFINS = I.GetVlrcofins();
        r.PercBaseCOFINS = I.GetBasecofins();
        r.AliqST = I.GetPercicmssubstribsaida();
        r.BaseST = I.GetVlrbaseicmsst();
        r.PercMVAST = I.GetPercivasubstribsaida();
        r.ValorST = I.GetVlricmsst();
        r.BaseDest = I.GetBaseDest();
        r.AliqFCPUfDest = I.GetAliqFCPUfDest();
        r.AliqIcmsUfDest = I.GetAliqIcmsUfDest();
        r.AliqIcmsInter = I.GetAliqIcmsInter();
        r.AliqIcmsOpInterestadual = I.GetAliqIcmsOpInterestadual();
        r.VlrFCPUfDest = I.GetVlrFCPUfDest();
        r.VlrIcmsUfDest = I.GetVlrIcmsUfDest();
        r.VlrIcmsUfOrig = I.GetVlrIcmsUfOrig();
    }
    return true;
}

// Runs the regular and the substituted search in one transaction and turns each invoice into a
// note with its offered items. The serials and lots of an earlier search are thrown away first, so
// choices made on its results do not survive. Progresso, when given, gets a text for each step.
QList<TSelecaoNFEmitidaBO::TNota> TSelecaoNFEmitidaBO::Pesquisa(const TFiltros& Filtros,
                                                               const std::function<void(const QString&)>& Progresso)
{
    const auto mostra = [&](const QString& Texto) {
        // The callback is optional, and calling an empty std::function would throw.
        if (Progresso)
            Progresso(Texto);
    };
    QList<TNota> notas;
    // Must happen before the items are filled, since preencheItem only appends to series_.
    series_.clear();
    lotes_.reset();
    try {
        conexao_->ExecutarEmTransacao([&] {
            TNfsaidcDao dao(conexao_);
            const auto a = dao.RetornaNotas(FiltroNotas(false, Filtros), true, true);
            const auto b = dao.RetornaNotasSubstituicao(FiltroNotas(true, Filtros), true);
            QList<std::shared_ptr<TNfsaidc>> todas;
            if (a)
                todas = a->Itens();
            // Substituted invoices that came without an item collection are skipped; the regular
            // ones are taken as they come.
            if (b)
                for (const auto& nf : b->Itens())
                    if (nf->GetItens())
                        todas.append(nf);
            const QString total = QString::number(todas.size());
            mostra(u"Processando registros 0/"_s + total);
            for (int k = 0; k < todas.size(); ++k) {
                const auto& nf = todas[k];
                const QString nota = u"Processando registros "_s + QString::number(k + 1) + u"/"_s + total +
                                     u" | NF-e: "_s + nf->GetNumnf() + u" | Série: "_s + nf->GetSerie();
                mostra(nota);
                TNota n = notaDe(*nf);
                if (const auto& itens = nf->GetItens())
                    for (int i = 0; i < itens->Count(); ++i) {
                        TItemNota item;
                        if (preencheItem(*nf, *itens->Get(i), item)) {
                            mostra(nota + u" || Produto: "_s + item.CodProd + u" "_s + item.Produto);
                            n.Itens.append(item);
                        }
                    }
                // The note is kept even if every item was left out; ValidaItens refuses it later
                // for having no items.
                notas.append(n);
            }
        });
    } catch (const std::exception& e) {
        // Any failure inside the transaction reaches the caller as one exception that carries the
        // cause in its text; no partial list is returned.
        throw Exception(u"Falha buscar os dados das notas fiscais de saída. \r"_s + MensagemDe(e));
    }
    // The numbers are compared as texts, so "10" comes before "9" unless they are padded with
    // zeros. Being stable, the sort keeps a regular invoice ahead of a substituted one with the
    // same number.
    std::stable_sort(notas.begin(), notas.end(), [](const TNota& x, const TNota& y) { return x.NumNF < y.NumNF; });
    for (TNota& n : notas)
        std::stable_sort(n.Itens.begin(), n.Itens.end(),
                         [](const TItemNota& x, const TItemNota& y) { return x.CodProd < y.CodProd; });
    return notas;
}

// Rebuilds, for a reversal saved before, the note it reversed, with the CFOPs stored on the
// reversal's own items. Returns nothing when the order has no reversal record, the record has no
// invoice number or the invoice is not found; Justificativa is written only once the invoice was
// found.
std::optional<TSelecaoNFEmitidaBO::TNota> TSelecaoNFEmitidaBO::CarregaEstorno(const QString& TipoPedido,
                                                                             const QString& CodPedido,
                                                                             QString& Justificativa)
{
    try {
        const QString empresa = sessaoAtual::codigoFilial();
        const auto estorno = TPedidoestornoDAO(conexao_).RetornaPedidoestorno(empresa, TipoPedido, CodPedido);
        if (!estorno || estorno->GetNumnf().trimmed().isEmpty())
            return std::nullopt;
        const auto nf = TNfsaidcDao(conexao_).Busca(empresa, estorno->GetNumnf(), estorno->GetSerie(), true);
        if (!nf)
            return std::nullopt;
        Justificativa = estorno->GetJustificativa();
        TNota n = notaDe(*nf);
        // The note and all its items come back selected, as a reversal takes the items with their
        // whole quantity.
        n.Selecionado = true;
        if (const auto& itens = nf->GetItens())
            for (int i = 0; i < itens->Count(); ++i) {
                const TNfsaidi& I = *itens->Get(i);
                TItemNota r;
                r.Selecionado = true;
                r.NumNF = nf->GetNumnf();
                r.Serie = nf->GetSerie();
                r.TipoPedido = nf->GetTipopedido();
                r.CodPedido = nf->GetCodpedido();
                r.CodProd = I.GetCodprod();
                r.IdItem = I.GetIdItem();
                r.Quantidade = I.GetQuantidade();
                std::unique_ptr<TProduto> produto(TProdutoBO::getInstancia()->BuscaProduto(I.GetCodprod(), true));
                if (produto) {
                    r.Produto = produto->GetDescricao() + produto->GetDescricao2() + produto->GetDescricao3();
                    // Types from 3 up have a grade. For the others, or when the grade is not
                    // found, CodGrade stays empty, and the CFOP lookup below is made with that
                    // empty grade.
                    if (produto->GetTipoEstoque() >= 3)
                        if (auto g = grades::TGradeDaoImpl(conexao_).RetornarPorCodigo(I.GetCodgrade())) {
                            r.CodGrade = g->GetCodgrade();
                            r.Grade = g->GetCodgrade() + u" - "_s + g->GetDescricao();
                        }
                }
                // The reversal's item of this product, grade and item id (the
                // database numbers its sequence).
                if (const std::optional<QString> cfop = TPedidoiDaoImpl(conexao_).CfopDoItem(
                        empresa, TipoPedido, CodPedido, r.CodProd, r.CodGrade, r.IdItem))
                    r.CFOP = *cfop;
                n.Itens.append(r);
            }
        return n;
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao buscar nota fiscal de estorno. \r"_s + MensagemDe(e));
    }
}

// Exchanges the first digit for that of the opposite direction (1 and 5, 2 and 6, 3 and 7) and
// returns the reversal CFOP found for it. "5102" has its 5 at index 3, where the second text holds
// "1", so a reversal CFOP starting with 1 is looked for. Returns an empty text for an empty origin
// or when no row is found.
QString TSelecaoNFEmitidaBO::CFOPEstornoSugerido(const QString& CfopOrigem)
{
    const QString origem = CfopOrigem.trimmed();
    if (origem.isEmpty())
        return {};
    static const QString de = QStringLiteral("123567"), para = QStringLiteral("567123");
    const qsizetype i = de.indexOf(origem.at(0));
    // A first digit outside the table, such as 4, gives an empty prefix, and the lookup then
    // accepts a reversal CFOP of any group.
    const QString prefixo = i < 0 ? QString() : QString(para.at(i));
    const auto linha = snfCfopEstorno(conexao_, prefixo);
    if (!linha || linha->GetCfop().trimmed().isEmpty())
        return {};
    const QString cfop = linha->GetCfop().trimmed();
    // Remembered so that CFOPPermitido accepts the suggestion later. Codes the document already
    // allows are not added, which keeps them from appearing twice in its message.
    if (!sugeridos_.contains(cfop) && !cfopsDocumento_.contains(cfop))
        sugeridos_.append(cfop);
    return cfop;
}

// The quotient must be a whole number within 0.0001. 7.5 by 2.5 is 3 and passes; 7 by 2.5 is 2.8,
// which is 0.2 away from 3, and fails. The tolerance is needed because a division such as 0.3 by
// 0.1 does not give exactly 3 in floating point. A multiple of zero or less means no restriction.
bool TSelecaoNFEmitidaBO::QuantidadeMultipla(double Quantidade, double Multiplo)
{
    if (Multiplo <= 0)
        return true;
    const double vezes = Quantidade / Multiplo;
    return std::fabs(vezes - std::round(vezes)) < 0.0001;
}

// Returns the refusal text, or an empty text when the customer will do. The NF-e address is
// checked in every mode, the customer type and state only for DIFAL.
QString TSelecaoNFEmitidaBO::ValidaClienteNota(const TNota& Nota) const
{
    // A customer not found, or one without complementary data, passes the address check; in DIFAL
    // mode the customer not found is refused further down.
    const auto cliente = TClienteBO::get()->RetornaCliente(Nota.CodCliente);
    if (cliente && cliente->GetCompclie()
        && (cliente->GetCompclie()->GetEndereconfe().trimmed().isEmpty()
            || cliente->GetCompclie()->GetNumeronfe().trimmed().isEmpty()))
        return u"Os dados de endereço de NF-e do cliente \""_s + cliente->GetCodcliente() + u" - "_s
               + cliente->GetNome() + u"\" não estão preenchidos.\rAcesse o cadastro do cliente para realizar a "
                                      "alteração."_s;
    if (modo_ != mdDifal)
        return {};
    QString estado;
    TFiliaisDao(conexao_).RetornaEstado(sessaoAtual::codigoFilial(), estado);
    // Both conditions are needed: type "0" and a state other than the branch's, each compared
    // without surrounding blanks.
    if (cliente && cliente->GetTipocliente().trimmed() == QLatin1String("0")
        && cliente->GetEstado().trimmed() != estado.trimmed())
        return {};
    return u"A NF-e de origem deve ser para fora do estado e o cliente da mesma deve ser consumidor final."_s;
}

// Tells the user how the current operation must be set to reverse the invoice, with the values
// read from the invoice's operation o. For a substituted invoice several are a fixed "Não"
// instead. Its lines mirror the comparisons in ValidaNotaSelecionada, so a condition changed there
// has to be changed here too.
QString TSelecaoNFEmitidaBO::mensagemConfiguracao(const TCdoperc& o, const QString& Rotulo, const QString& Devolucao,
                                                  bool Substituida) const
{
    const auto linha = [](const QString& t) { return t + u"\r"_s; };
    QString m;
    m += linha(u"Atenção!"_s.leftJustified(75, u' '));
    m += linha(QString(75, u' '));
    m += linha(u"Para estornar a nota indicada, o tipo de operação atual deverá ser do tipo "_s);
    m += linha(u"\""_s + Rotulo + u"\" e estar configurado da seguinte forma:"_s + QString(12, u' '));
    m += linha(QString(75, u' '));
    m += linha(u"Na aba \"Complementos\": "_s);
    // A substituted invoice calls for an operation that does not move stock, whatever its own
    // operation did.
    m += linha(u" - Atualiza estoque: "_s + (Substituida ? u"Não"_s : snfSimNao(snfEhS(o.GetAtualest()))));
    m += linha(u" - ICMS: "_s + snfSimNao(snfEhS(o.GetIcms())));
    m += linha(u" - IPI: "_s + snfSimNao(snfEhS(o.GetIpi())));
    if (!Devolucao.isEmpty())
        m += linha(Devolucao + u" "_s);
    if (Substituida) {
        m += linha(u" - Considerar em Vendas: Não"_s);
        m += linha(u" - Considerar em Comissão: Não"_s);
        m += linha(u" - Considerar Sugestão Compra: Não"_s);
    }
    m += linha(u"Na aba \"PIS/COFINS\" na parte \"Incluir na base de cálculo\": "_s);
    m += linha(u" - Frete: "_s + snfSimNao(snfEhS(o.GetPiscofinsincidefrete())));
    m += linha(u" - Encargos: "_s + snfSimNao(snfEhS(o.GetPiscofinsincideencargos())));
    m += linha(u" - Descontos: "_s + snfSimNao(snfEhS(o.GetPiscofinsincidedescontos())));
    m += linha(u" - IPI: "_s + snfSimNao(snfEhS(o.GetPiscofinsincideipi())));
    m += linha(u" - ICMS ST: "_s + snfSimNao(snfEhS(o.GetPiscofinsincideicmsst())));
    m += linha(u" - Seguro: "_s + snfSimNao(snfEhS(o.GetPiscofinsincideseguro())));
    m += linha(u" - Outras Despesas: "_s + snfSimNao(snfEhS(o.GetPiscofinsincideoutrasdespesas())));
    m += linha(u" - Imposto de Importação: "_s + snfSimNao(snfEhS(o.GetPiscofinsincideimpimportacao())));
    if (Substituida) {
        m += linha(u"Na aba \"Integração\": "_s);
        m += linha(u" - Integração Bancária: Não"_s);
        m += linha(u" - Integração com o Caixa: Não"_s);
        m += linha(u" - Integ. Com Pré-Datados: Não"_s);
        m += linha(u"Na aba \"Dados Iniciais\": "_s);
        m += linha(u" - Gera Receber: Não"_s);
        // The last line is added without the line break that linha() puts after the others.
        m += u" - Usa forma de pagamento: Não"_s;
    }
    return m;
}

// Returns an empty text when the note may be used, otherwise the reason. The customer is checked
// in every mode; a delivery needs no more, DIFAL only asks for a sale operation, and a reversal
// compares the current operation with the invoice's, setting by setting. It also stores in
// tipoMovSeries_ the movement type RetornaSelecao needs for the serials.
QString TSelecaoNFEmitidaBO::ValidaNotaSelecionada(const TNota& Nota)
{
    try {
        // An empty code, which notaDe leaves when the operation is not registered, is not looked
        // up and ends in the same refusal as a code not found.
        const auto origem = Nota.CodOper.trimmed().isEmpty() ? nullptr
                                                             : TCdopercDaoImpl(conexao_).BuscaPorCodigo(Nota.CodOper);
        if (!origem)
            return u"Nota fiscal emitida anteriormente, não foi selecionada."_s;
        if (const QString c = ValidaClienteNota(Nota); !c.isEmpty())
            return c;
        if (modo_ == mdEntrega)
            return {};
        const QString tipoOrigem = origem->GetTpoperacao().trimmed();
        if (modo_ == mdDifal) {
            if (tipoOrigem == QLatin1String("2") || tipoOrigem == QLatin1String("3") || tipoOrigem == QLatin1String("4"))
                return {};
            return u"A nota fiscal selecionada deve ser referente ao uma movimentação de venda.\r\r(Tipo de operação "
                   "configurado como \"2 - Venda\", \"3 - Revenda/Serviço\" ou \"4 - Revenda\")"_s;
        }
        // Decides which of two sets of rules applies below; an invoice without a complement record
        // counts as not substituted.
        const auto complemento = TComplnfeDao(conexao_).RetornarComplnfe(sessaoAtual::codigoFilial(), Nota.NumNF, Nota.Serie);
        const bool substituida = complemento && complemento->Getnfsubstituidasvc() == 1;
        QString exigido, rotulo, devolucao;
        // The current operation must be of the opposite type: a sale (1 to 4) or B asks for A, A
        // asks for B, C for D and D for C. Any other type leaves exigido empty, which refuses the
        // note.
        if (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"B"_s}.contains(tipoOrigem)) {
            exigido = u"A"_s;
            rotulo = u"A - Ent. via Doc. Próprio"_s;
            // Kept for RetornaSelecao, which finds the serials of a reversal by this movement type
            // and the invoice's order. The C and D cases do not set it.
            tipoMovSeries_ = u"51"_s;
        } else if (tipoOrigem == QLatin1String("A")) {
            exigido = u"B"_s;
            rotulo = u"B - Outras Saídas"_s;
            tipoMovSeries_ = u"06"_s;
        } else if (tipoOrigem == QLatin1String("C")) {
            exigido = u"D"_s;
            rotulo = u"D - Nota de Compl.de Entr."_s;
        } else if (tipoOrigem == QLatin1String("D")) {
            exigido = u"C"_s;
            rotulo = u"C - Nota de Compl. de Saída"_s;
        }
        if (exigido == QLatin1String("A"))
            devolucao = u" - Devolução de Venda: Sim"_s;
        else if (exigido == QLatin1String("B"))
            devolucao = u" - Devolução de Compra: Sim"_s;
        const TCdoperc* atual = operacao_.get();
        // Without a current operation nothing can match, so the answer is the configuration
        // message.
        bool aceita = atual && !exigido.isEmpty() && atual->GetTpoperacao().trimmed() == exigido;
        if (aceita) {
            const TCdoperc& a = *atual;
            const TCdoperc& o = *origem;
            // For a substituted invoice the current operation must not update stock; otherwise its
            // stock setting must equal that of the invoice's operation.
            aceita = substituida ? !snfEhS(a.GetAtualest()) : a.GetAtualest().trimmed() == o.GetAtualest().trimmed();
            if (exigido == QLatin1String("A"))
                aceita = aceita && snfEhS(a.GetDevvenda());
            if (exigido == QLatin1String("B"))
                aceita = aceita && snfEhS(a.GetDevcmp());
            const auto igual = [](const QString& x, const QString& y) { return x.trimmed() == y.trimmed(); };
            // These settings must match on both operations, so that the reversal computes taxes on
            // the same bases as the invoice. They are compared as trimmed texts, so an empty value
            // and "N" count as different.
            aceita = aceita && igual(a.GetIcms(), o.GetIcms()) && igual(a.GetIpi(), o.GetIpi())
                     && igual(a.GetPiscofinsincidefrete(), o.GetPiscofinsincidefrete())
                     && igual(a.GetPiscofinsincideencargos(), o.GetPiscofinsincideencargos())
                     && igual(a.GetPiscofinsincidedescontos(), o.GetPiscofinsincidedescontos())
                     && igual(a.GetPiscofinsincideipi(), o.GetPiscofinsincideipi())
                     && igual(a.GetPiscofinsincideicmsst(), o.GetPiscofinsincideicmsst())
                     && igual(a.GetPiscofinsincideseguro(), o.GetPiscofinsincideseguro())
                     && igual(a.GetPiscofinsincideoutrasdespesas(), o.GetPiscofinsincideoutrasdespesas())
                     && igual(a.GetPiscofinsincideimpimportacao(), o.GetPiscofinsincideimpimportacao());
            // For a substituted invoice the current operation must also stay out of commission,
            // purchase suggestion, sales figures and payment method. The three integration fields
            // must be "1", the value mensagemConfiguracao words as "Não".
            if (substituida)
                aceita = aceita && !snfEhS(a.GetComissao()) && !snfEhS(a.GetMapacompras()) && !snfEhS(a.GetMapavenda())
                         && a.GetIntban().trimmed() == QLatin1String("1")
                         && a.GetIntcxa().trimmed() == QLatin1String("1")
                         && a.GetIntpredata().trimmed() == QLatin1String("1") && !snfEhS(a.GetUsaformadepagamento());
        }
        if (aceita)
            return {};
        return mensagemConfiguracao(*origem, rotulo, devolucao, substituida);
    } catch (const std::exception& e) {
        // An error while checking is returned as text just like a refusal, so the caller has a
        // single result to look at.
        return MensagemDe(e);
    }
}

// Returns an empty text for an accepted CFOP, otherwise a message listing the accepted ones. The
// document's CFOPs are accepted in every mode; those suggested by CFOPEstornoSugerido only outside
// a delivery, which is why a delivery returns before they are tested or listed.
QString TSelecaoNFEmitidaBO::CFOPPermitido(const QString& Cfop) const
{
    const QString cfop = Cfop.trimmed();
    if (cfopsDocumento_.contains(cfop))
        return {};
    QString t = u"O CFOP \""_s + Cfop + u"\" do item não corresponde a um dos CFOPs \r"_s
                + u"permitido ou do tipo de operação da nota em que está sendo emitida.\r"_s
                + u"Informe um dos seguintes CFOPs listados abaixo:\r"_s + u"\r"_s + cfopsDocumento_.join(u"\r"_s);
    if (modo_ == mdEntrega)
        return t;
    if (sugeridos_.contains(cfop))
        return {};
    for (const QString& s : sugeridos_)
        t += u"\r"_s + s;
    return t;
}

// The check of a CFOP while it is typed. An empty one passes here and is refused only by
// ValidaItens, so the user can leave the field blank for the moment.
QString TSelecaoNFEmitidaBO::ValidaCFOPDigitado(const QString& Cfop) const
{
    const QString cfop = Cfop.trimmed();
    if (cfop.isEmpty())
        return {};
    if (cfop.size() < 4)
        return u"CFOP do item inválido."_s;
    // A CFOP configured for reversals is accepted without looking at the document's list. The
    // equality test is needed because the lookup matches by prefix and could return a longer text.
    if (modo_ != mdEntrega)
        if (const auto linha = snfCfopEstorno(conexao_, cfop); linha && linha->GetCfop().trimmed() == cfop)
            return {};
    if (!TCfopBO::get()->ExisteCfop(cfop))
        return u"CFOP do item não cadastrado."_s;
    return CFOPPermitido(cfop);
}

// Reads the setting from the pre-sale parameters when the branch uses them (UTILIZADAV not zero),
// otherwise from the PDV ones. Parameters that cannot be found give an empty text, which is not
// "S".
QString TSelecaoNFEmitidaBO::ParametroValidaMultiplo() const
{
    TParametrosBO* p = TParametrosBO::getInstancia(conexao_);
    const auto dav = p->RetornaParaDivEmp(sessaoAtual::codigoFilial(), u"UTILIZADAV"_s);
    if (dav && dav->GetCampoInteger() != 0) {
        const auto paramdav = p->RetornaParamdav(sessaoAtual::codigoFilial());
        return paramdav ? paramdav->GetValidamultiplo().trimmed() : QString();
    }
    const auto parapdv = p->RetornaParapdv();
    return parapdv ? parapdv->GetValidarmultiplos().trimmed() : QString();
}

// Applies the quantity typed for a delivery. A quantity refused becomes zero, the item is
// unselected and its whole balance is open again. The text returned can be empty although the
// quantity was zeroed, as when the user declines the password question, so Item.Selecionado tells
// whether it was accepted.
QString TSelecaoNFEmitidaBO::AlteraQuantidadeEntregar(TItemNota& Item, double Quantidade, const QString& CodCliente)
{
    QString recusa;
    double q = Quantidade;
    if (q > 0) {
        // The small margin lets the full balance be typed when the stored one is a hair lower
        // through floating-point subtraction. The checks run in the order balance, multiple,
        // fraction, and the first refusal is the one reported.
        if (q > Item.SaldoEntregar + 0.0000001) {
            recusa = u"A quantidade a entregar não pode ser maior que o saldo a entregar."_s;
        } else if (parametroMultiplo_ == QLatin1String("S")) {
            const double multiplo = TProdutoDaoImpl(conexao_).RetornaMultiplo(Item.CodProd);
            if (!QuantidadeMultipla(q, multiplo)) {
                const auto dav = TParametrosBO::getInstancia(conexao_)->RetornaParaDivEmp(sessaoAtual::codigoFilial(),
                                                                                         u"UTILIZADAV"_s);
                // Points to the screen the setting was read from, following the same UTILIZADAV
                // choice as ParametroValidaMultiplo.
                recusa = (dav && dav->GetCampoInteger() != 0
                              ? u"A validação de múltiplos está configurada nos parâmetros do \rPré-Venda (Movimentos > "
                                "Vendas > Pré-Venda > Pré-Venda >\rBotão 'Configurações' > Aba 'Produtos e Preços' > "
                                "Validar múltiplos).\r\rQuantidade informada não é múltiplo de "_s
                              : u"A validação de múltiplos está configurada nos parâmetros do \rPDV (Movimentos > "
                                "Vendas > PDV > Botão 'Configurar' > \rAba 'Produtos' > Validar múltiplos).\r\r"
                                "Quantidade informada não é múltiplo de "_s)
                         + QString::number(multiplo, 'g', 15).replace(u'.', u',') + u".\rCorrija a quantidade para continuar."_s;
            }
        }
        // A product not sold in fractions takes whole numbers only: 2.5 is 0.5 away from its
        // rounded value and is refused.
        if (recusa.isEmpty() && !Item.Fracionado && std::fabs(q - std::round(q)) > 0.0000001)
            recusa = u"O item não pode ser fracionado."_s;
        if (!recusa.isEmpty())
            q = 0;
    }
    // Set before the stock check, because ValidaEstoqueItem compares the item's quantity with the
    // one released by a supervisor, and LiberaSemEstoque records it.
    Item.QtdeEntregar = q;
    if (q > 0 && !ValidaEstoqueItem(Item, q, CodCliente, recusa))
        q = Item.QtdeEntregar = 0;
    Item.Selecionado = q > 0;
    // With a balance of 10, delivering 4 leaves 6; a refused quantity leaves the 10.
    Item.SaldoRestante = Item.SaldoEntregar - q;
    return recusa;
}

// Checks that Quantidade of the item can leave the stock, by the product's kind. While a quantity
// is typed it opens the choice of serials or lots; while ValidaItens confirms (confirmando_ set)
// it does not open either again. False with an empty Recusa means the user declined or the
// supervisor did not release, and there is nothing more to show.
bool TSelecaoNFEmitidaBO::ValidaEstoqueItem(TItemNota& Item, double Quantidade, const QString& CodCliente,
                                            QString& Recusa)
{
    Recusa.clear();
    const QString empresa = sessaoAtual::codigoFilial();
    std::shared_ptr<TProduto> produto(TProdutoBO::getInstancia()->BuscaProduto(Item.CodProd, true));
    if (!produto) {
        Recusa = u"Não foi possível carregar os dados do produto."_s;
        return false;
    }
    const QString rotulo = produto->GetCodprod() + u" - "_s + produto->GetDescricao();
    TEstoqueBO* estoque = TEstoqueBO::getInstancia(conexao_);
    const int tipo = produto->GetTipoEstoque();
    if (tipo == TProduto::EstoqueSerie) {
        // On confirmation the number of serials was already compared by ValidaLotesSeries, which
        // ValidaItens runs first.
        if (confirmando_)
            return true;
        // Offers the branch's current serials that are free or reserved by the invoice's own
        // order; serials held for another document are left out.
        TCondicaoSQL f(u"CONTSER.CODPROD = :CODPROD AND CONTSER.CODEMPRESA = :EMPRESA AND CONTSER.TIPOMOV < 50 AND "
                       "CONTSER.MOVATUAL = 'S' AND (COALESCE(CONTSER.DOCTORESERVA, '') = '' OR "
                       "(CONTSER.TIPODOCRESERVA = :TIPORESERVA AND CONTSER.DOCTORESERVA = :DOCRESERVA))"_s,
                       {{u"CODPROD"_s, produto->GetCodprod()},
                        {u"EMPRESA"_s, empresa},
                        {u"TIPORESERVA"_s, Item.TipoPedido},
                        {u"DOCRESERVA"_s, Item.CodPedido}});
        const auto disponiveis = estoque->RetornaListaSeries(f);
        if (!disponiveis || disponiveis->Count() == 0) {
            Recusa = u"Nenhuma série disponível para esse produto."_s;
            return false;
        }
        // Without an object to ask the user through, nothing is chosen and the item is refused.
        std::unique_ptr<TColContser> escolhidas;
        if (escolhas_)
            escolhidas = escolhas_->EscolheSeries(*disponiveis, Quantidade, produto->GetCodprod(),
                                                  produto->GetDescricao());
        if (!escolhidas || escolhidas->Count() == 0) {
            Recusa = u"Não foi identificado a(s) série(s) para o produto "_s + rotulo + u"."_s;
            return false;
        }
        // The new choice replaces the product's earlier one, so choosing twice does not add up.
        // Appending the new serials together also keeps them in the single run that
        // ValidaLotesSeries counts.
        series_.erase(std::remove_if(series_.begin(), series_.end(),
                                     [&](const auto& s) { return s.first.trimmed() == produto->GetCodprod(); }),
                      series_.end());
        for (const TContser* c : escolhidas->Itens())
            series_.append({c->GetCodprod().trimmed(), c->GetNumserie().trimmed()});
        return true;
    }
    if (tipo == TProduto::EstoqueLote) {
        // While typing only success matters, so the collection returned is dropped; SelecionaLotes
        // has already stored the lots in lotes_.
        if (!confirmando_)
            return SelecionaLotes(produto->GetCodprod(), produto->GetDescricao(), Quantidade,
                                  produto->GetFracionado(), CodCliente, Recusa) != nullptr;
        bool algum = false;
        if (lotes_)
            for (const auto& l : lotes_->Itens()) {
                if (l->GetCodProd().trimmed() != produto->GetCodprod())
                    continue;
                algum = true;
                if (l->GetQuantPrevista() < Quantidade - 0.001) {
                    Recusa = u"A quantidade informado para o lote, não corresponde a quantidade informada para o "
                             "item \r"_s
                             + rotulo + u"."_s;
                    return false;
                }
            }
        if (!algum) {
            Recusa = u"Não foi identificado o(s) lote(s) para o produto "_s + rotulo + u"."_s;
            return false;
        }
        return true;
    }

    // Every other kind of product is checked through a temporary item, which carries just the
    // product, quantity, grade and stock variation.
    TItem item;
    item.SetProduto(produto);
    item.SetQuantidade(Quantidade);
    // A product of special grade is checked under the grade "0000" instead of the item's own.
    const QString grade = tipo == TProduto::EstoqueGradeEspecial ? u"0000"_s : Item.CodGrade;
    item.SetCodGrade(grade);
    item.SetEstoqueVariacao(estoque->RetornaVariacaoProduto(*produto, grade, empresa));
    QString falta;
    if (estoque->ValidarEstoqueItem(item, empresa, falta))
        return true;
    // What follows a lack of stock is a sales parameter: "B" refuses, "A" shows the text and goes
    // on, "S" asks for a supervisor, and any other value, or none, lets the item through silently.
    const auto paratlm = TParametrosBO::getInstancia(conexao_)->RetornaParatlm();
    const QString acao = paratlm ? paratlm->GetAcaonfsemestoque().trimmed() : QString();
    if (acao == QLatin1String("B")) {
        Recusa = falta;
        return false;
    }
    if (acao == QLatin1String("A")) {
        TMessageUtil::MostrarInformacao(falta);
        return true;
    }
    if (acao != QLatin1String("S"))
        return true;
    // A release holds for the quantity it was given for. Released for 5, the item passes again at
    // 5 without asking, also on confirmation, but changing it to 7 asks once more.
    if (Item.Liberou && std::fabs(Item.QtdeEntregar - Item.QtdeLiberado) < 0.0000001)
        return true;
    if (!TMessageUtil::Perguntar(falta + u"\rDeseja informar a senha para continuar?"_s))
        return false;
    return LiberaSemEstoque(Item);
}

// Lets the user choose lots of the product and stores them in lotes_ in place of those chosen
// before for it; the lots of other products stay. Returns the choice, or null with the reason in
// Recusa, in which case the earlier choice is left as it was.
std::unique_ptr<TColLotemovbaixa> TSelecaoNFEmitidaBO::SelecionaLotes(const QString& CodProd, const QString& Descricao,
                                                                      double Quantidade, const QString& Fracionado,
                                                                      const QString& CodCliente, QString& Recusa)
{
    Recusa.clear();
    const auto lotes = TEstoqueBO::getInstancia(conexao_)->RetornaLotes(sessaoAtual::codigoFilial(), CodProd);
    if (!lotes || lotes->Count() == 0) {
        Recusa = u"Nenhum lote disponível para esse produto."_s;
        return nullptr;
    }
    std::unique_ptr<TColLotemovbaixa> escolhidos;
    if (escolhas_)
        escolhidos = escolhas_->EscolheLotes(*lotes, CodCliente, Quantidade, casasQuantidade_,
                                             snfEhS(Fracionado) ? u"S"_s : u"N"_s);
    if (!escolhidos || escolhidos->Count() == 0) {
        Recusa = u"Não foi identificado o(s) lote(s) para o produto "_s + CodProd + u" - "_s + Descricao + u"."_s;
        return nullptr;
    }
    // The collection may still be empty of an object, as Pesquisa resets it and creates it only on
    // meeting a lot product.
    if (!lotes_)
        lotes_ = std::make_shared<TColLotemovbaixa>();
    // Walked backwards so that a removal does not shift the positions still to be visited.
    for (int i = lotes_->Count() - 1; i >= 0; --i)
        if (lotes_->GetItem(i)->GetCodProd().trimmed() == CodProd.trimmed())
            lotes_->Remover(i);
    for (const auto& l : escolhidos->Itens())
        lotes_->Adicionar(l);
    return escolhidos;
}

// Asks for a supervisor's release to deliver without stock. Once given, it is noted on the item,
// where ValidaEstoqueItem finds it, and written to the log; false leaves the item unchanged.
bool TSelecaoNFEmitidaBO::LiberaSemEstoque(TItemNota& Item)
{
    const TResultadoLiberacaoGerente liberacao = ILiberacaoGerente::SolicitaRegistrada(true);
    if (!liberacao.Liberado)
        return false;
    // The quantity is kept with the release because a different one later needs a new release.
    Item.QtdeLiberado = Item.QtdeEntregar;
    Item.Liberou = true;
    const QDateTime agora = relogio::agora();
    TMovlog log;
    log.SetNometab(u"PEDIDOIRELACIONADO"_s);
    // The log key joins branch, invoice, series, product, grade and the day, without separators.
    log.SetChave(sessaoAtual::codigoFilial() + Item.NumNF + Item.Serie + Item.CodProd + Item.CodGrade
                 + agora.toString(u"dd/MM/yyyy"_s));
    log.SetAcao(u"Liberou"_s);
    log.SetUsuario(liberacao.UsuarioLiberacao);
    // The date goes in with its time at midnight; the time of day is kept apart, as text, in
    // SetHora. Both come from the same reading of the clock, so they cannot fall on different
    // days.
    log.SetData(QDateTime(agora.date(), QTime(0, 0)));
    log.SetHora(agora.toString(u"hh:mm:ss"_s));
    log.SetSistema(ValoresLogin().CodigoSistema);
    log.SetObservacao(u"Usuário liberou quantidade sem estoque "_s);
    // The release was given whatever becomes of the document: its record
    // is committed on its own.
    conexao_->ExecutarEmTransacaoPropria([&] { TMovlogDao(conexao_).Insere(log); });
    return true;
}

// The three amounts are judged by their sum, so one above zero is enough when the others are zero.
// RetornaSelecao uses the same sum to decide that only the amounts are returned.
QString TSelecaoNFEmitidaBO::ValidaValoresDifal(double Fcp, double IcmsDestino, double IcmsOrigem)
{
    if (Fcp + IcmsDestino + IcmsOrigem > 0)
        return {};
    return u"É necessário informa algum valor para complementar."_s;
}

// Blanks alone do not count as a justification.
QString TSelecaoNFEmitidaBO::ValidaJustificativa(const QString& Justificativa)
{
    if (!Justificativa.trimmed().isEmpty())
        return {};
    return u"A justificativa de estorno ao fisco deve ser preenchida."_s;
}

// The last check before RetornaSelecao. Refusals go to Recusa and stop at the first one; remarks
// that do not prevent the document go to Informacoes. The items are passed as changeable because a
// lot, serial or release still needed may be asked for on the way.
bool TSelecaoNFEmitidaBO::ValidaItens(TNota& Nota, QStringList& Informacoes, QString& Recusa)
{
    Recusa.clear();
    if (Nota.Itens.isEmpty()) {
        Recusa = u"Nota fiscal emitida anteriormente, não foi selecionada."_s;
        return false;
    }
    // A DIFAL complement is made of amounts and not of items, so nothing about the items is
    // checked beyond their presence.
    if (modo_ == mdDifal)
        return true;
    // Clears confirmando_ on every way out, exceptions included; left set, the next quantity typed
    // would no longer open the choice of serials or lots. The assignment in the initialiser sets
    // the flag and yields the member itself, to which the reference binds.
    struct TConfirmando {
        bool& b;
        ~TConfirmando() { b = false; }
    } confirmando{confirmando_ = true};
    // Runs before the loop because ValidaEstoqueItem accepts a serial product without any check
    // while confirming.
    if (modo_ == mdEntrega && !ValidaLotesSeries(Nota, Recusa))
        return false;
    bool algum = false;
    for (TItemNota& i : Nota.Itens) {
        if (!i.Selecionado)
            continue;
        algum = true;
        if (modo_ == mdEntrega) {
            if (!ValidaEstoqueItem(i, i.QtdeEntregar, Nota.CodCliente, Recusa))
                return false;
            if (i.QtdeEntregar <= 0) {
                Recusa = u"Existem itens com quantidade a entregar menor ou igual a zero."_s;
                return false;
            }
        }
        const QString cfop = i.CFOP.trimmed();
        if (cfop.isEmpty()) {
            Recusa = u"Existem produtos sem a informação do CFOP."_s;
            return false;
        }
        if (cfop.size() < 4) {
            Recusa = u"CFOP do item inválido."_s;
            return false;
        }
        // A CFOP not configured for reversals only adds a remark. Whether it is accepted is
        // decided by CFOPPermitido below, so an item can give a remark and still be refused.
        if (modo_ != mdEntrega && !snfCfopEstorno(conexao_, cfop)) {
            QString info = u"Atenção:\r\rO CFOP "_s + cfop
                           + u" não é compatível para uma nota de estorno e pode ocorrer rejeição junto à SEFAZ na "
                             "emissão da NF-e."_s;
            // The whole list of reversal CFOPs is read by the filter alone, without the prefix, to
            // offer the user the alternatives.
            if (const auto todos = TCfop_operacaoDAO(conexao_).Listar(TCondicaoSQL(kSnfFiltroEstorno))) {
                QStringList lista;
                for (int k = 0; k < todos->Count(); ++k)
                    lista << todos->GetItem(k)->GetCfop().trimmed();
                info += u"\rLista de CFOPs sugeridos: "_s + lista.join(u"/"_s) + u"."_s;
            }
            Informacoes << info;
        }
        Recusa = CFOPPermitido(cfop);
        if (!Recusa.isEmpty())
            return false;
    }
    // Only a delivery must have a selected item; the other modes pass without one.
    if (modo_ == mdEntrega && !algum) {
        Recusa = u"Nenhum item foi selecionado. \rPara prosseguir com a NF-e de Simples Remessa (Entrega), \rselecione "
                 "pelo menos um item e informe a quantidade a entregar."_s;
        return false;
    }
    return true;
}

// Makes sure, before a delivery is confirmed, that the selected items have their serials and lots.
// Serials must match the quantity exactly; where lots or serials are still to be chosen, the
// choice is opened here.
bool TSelecaoNFEmitidaBO::ValidaLotesSeries(TNota& Nota, QString& Recusa)
{
    Recusa.clear();
    const auto quantidade = [this](double v) { return formatoBR::numero(v, casasQuantidade_, false); };
    // The serials chosen, walked in their order by runs of one product,
    // must be as many as the selected serial item of that product delivers.
    const auto itemSerie = [&](const QString& CodProd) -> const TItemNota* {
        // The first selected serial item of the product answers for it, and the number of serials
        // is compared with that item's quantity.
        for (const TItemNota& i : Nota.Itens)
            if (i.Selecionado && i.TipoEstoque == QLatin1String("S") && i.CodProd.trimmed() == CodProd.trimmed())
                return &i;
        return nullptr;
    };
    int k = 0;
    while (k < series_.size()) {
        const QString codProd = series_[k].first;
        const TItemNota* item = itemSerie(codProd);
        if (!item) {
            // Serials of a product no longer selected are discarded. k is not advanced, because
            // the removal brings the next serial into this position.
            series_.removeAt(k);
            continue;
        }
        // Counts the run of one product and leaves k at the start of the next. With serials A, A,
        // A, B and 3 of A to deliver the run matches; with 2 to deliver the note is refused, the
        // message giving 2 as the quantity and 3 as the serials.
        int contagem = 0;
        for (; k < series_.size() && series_[k].first == codProd; ++k)
            ++contagem;
        if (std::fabs(contagem - item->QtdeEntregar) > 0.0000001) {
            Recusa = u"Para o produto \""_s + item->CodProd + u" - "_s + item->Produto + u"\" foi informado a "
                     "quantidade "_s + quantidade(item->QtdeEntregar) + u", porém foram inseridas "_s
                     + quantidade(contagem) + u" séries."_s;
            return false;
        }
    }
    // Only a notice: whether or not it is shown, the items without lots are dealt with one by one
    // below.
    if (!lotes_ || lotes_->Count() == 0)
        avisaLotesNaoInformados(Nota);
    const auto temLotes = [this](const QString& CodProd) {
        if (lotes_)
            for (const auto& l : lotes_->Itens())
                if (l->GetCodProd().trimmed() == CodProd.trimmed())
                    return true;
        return false;
    };
    for (TItemNota& i : Nota.Itens) {
        if (!i.Selecionado || i.QtdeEntregar <= 0)
            continue;
        // Opens the choice of lots for an item that has none yet, then checks the lots just stored
        // against its quantity. Declining the choice refuses the note.
        if (i.TipoEstoque == QLatin1String("L") && !temLotes(i.CodProd)) {
            if (!SelecionaLotes(i.CodProd, i.Produto, i.QtdeEntregar, i.Fracionado ? u"S"_s : u"N"_s,
                                Nota.CodCliente, Recusa))
                return false;
            if (!ValidaEstoqueItem(i, i.QtdeEntregar, Nota.CodCliente, Recusa))
                return false;
        }
        const bool semSeries = std::none_of(series_.cbegin(), series_.cend(),
                                            [&](const auto& s) { return s.first.trimmed() == i.CodProd.trimmed(); });
        if (i.TipoEstoque == QLatin1String("S") && semSeries) {
            TMessageUtil::MostrarAlerta(u"Existem produtos com controle de série marcados, porém não foram informadas "
                                        "suas respectivas séries."_s);
            // The flag is lowered for this call alone: with it set ValidaEstoqueItem would accept
            // the serial item at once instead of opening the choice. It is raised again before the
            // result is tested, so the remaining items are still checked as on confirmation.
            confirmando_ = false;
            const bool passou = ValidaEstoqueItem(i, i.QtdeEntregar, Nota.CodCliente, Recusa);
            confirmando_ = true;
            if (!passou)
                return false;
        }
    }
    return true;
}

// Shows the alert for each selected item whose product is controlled by lot, and only while lot
// control is on in the billing parameters. It never stops the confirmation.
void TSelecaoNFEmitidaBO::avisaLotesNaoInformados(const TNota& Nota) const
{
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    if (!parafat || !snfEhS(parafat->GetControlelote()))
        return;
    for (const TItemNota& i : Nota.Itens) {
        if (!i.Selecionado)
            continue;
        const std::optional<QString> lote = TProdutoDaoImpl(conexao_).RetornaControleLote(i.CodProd);
        if (lote && snfEhS(*lote))
            TMessageUtil::MostrarAlerta(u"Existem produtos com controle de lote marcados, porém não foram informados "
                                        "seus respectivos lotes."_s);
    }
}

// Gives the letter of the stock kind by the same rules as preencheItem, but read again from the
// product register. RetornaSelecao relies on it because the items rebuilt by CarregaEstorno carry
// no kind. A product not found counts as type 2 and gives "N".
QString TSelecaoNFEmitidaBO::tipoEstoqueProduto(const QString& CodProd) const
{
    std::unique_ptr<TProduto> p(TProdutoBO::getInstancia()->BuscaProduto(CodProd, true));
    const int tipo = p ? p->GetTipoEstoque() : 2;
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    if (tipo >= 3 && tipo <= 5)
        return u"G"_s;
    if (tipo == 1 && parafat && snfEhS(parafat->GetControleserie()))
        return u"S"_s;
    if (tipo == 0)
        return u"L"_s;
    return u"N"_s;
}

namespace selNfEmitidaDetalhe {

// Copies the item's tax fields one by one into the tax object of the row handed back. A tax field
// added to preencheItem has to be added here as well, or it will not reach the document.
void snfCopiaImpostos(const TSelecaoNFEmitidaBO::TItemNota& i, TImposto& imp)
{
    TICMS& icms = *imp.GetICMS();
    icms.SetCST(i.CSTIcms);
    icms.SetCSOSN(i.CSOSN);
    icms.SetAliquota(i.AliqICMS);
    icms.SetBasePerc(i.PercBaseICMS);
    imp.SetCFOP(i.CFOP);
    imp.GetIPI()->SetAliquota(i.AliqIPI);
    imp.GetIPI()->SetValor(i.ValorIPI);
    imp.GetIPI()->SetCST(i.CSTIPI);
    imp.GetIPI()->SetBase(i.PercBaseIPI);
    imp.GetIPI()->SetCodEnq(i.CodEnquadramentoIPI);
    imp.GetPIS()->SetAliquota(i.AliqPIS);
    imp.GetPIS()->SetValor(i.ValorPIS);
    imp.GetPIS()->SetCST(i.CSTPIS);
    imp.GetPIS()->SetBase(i.PercBasePIS);
    imp.GetCOFINS()->SetAliquota(i.AliqCOFINS);
    imp.GetCOFINS()->SetValor(i.ValorCOFINS);
    imp.GetCOFINS()->SetCST(i.CSTCOFINS);
    imp.GetCOFINS()->SetBase(i.PercBaseCOFINS);
    icms.SetAliquotaICMSST(i.AliqST);
    icms.SetBaseICMSST(i.BaseST);
    icms.SetPercMVAICMSST(i.PercMVAST);
    icms.SetValorICMSST(i.ValorST);
    icms.SetBaseDest(i.BaseDest);
    icms.SetAliqFCPUFDest(i.AliqFCPUfDest);
    icms.SetAliqIcmsUfDest(i.AliqIcmsUfDest);
    icms.SetAliqIcmsInter(i.AliqIcmsInter);
    icms.SetAliqIcmsOpInterestadual(i.AliqIcmsOpInterestadual);
    icms.SetVlrFCPUFDest(i.VlrFCPUfDest);
    icms.SetVlrIcmsUfDest(i.VlrIcmsUfDest);
    icms.SetVlrIcmsUfOrig(i.VlrIcmsUfOrig);
}

// Fills what returned-item and related-item rows have in common; the template serves both because
// their setters bear the same names. Sequence, item id and quantities are left to RetornaSelecao,
// since they differ between the two.
template <class T>
void snfPreencheLinha(T& l, const TSelecaoNFEmitidaBO::TItemNota& i, const QString& TipoEstoque)
{
    l.SetCodprod(i.CodProd);
    l.SetCodgrade(i.CodGrade);
    l.SetTipoEstoque(TipoEstoque);
    // The stock code is the grade code as well, so for a product without a grade it is whatever
    // CodGrade holds, possibly empty.
    l.SetCodEstoque(i.CodGrade);
    l.SetPreco(i.PrecoVenda);
    l.SetDesconto(i.DescontoVlr);
    l.SetDoctoOrigem(i.NumNF);
    l.SetTipoDoctoOrigem(u"NF"_s);
    l.SetCompDoctoOrigem(i.Serie);
    l.SetUnidade(i.Unidade);
    snfCopiaImpostos(i, *l.GetImpostos());
}

}  // namespace selNfEmitidaDetalhe

// Returns the data of the origin invoice and appends the selected items to the collection of the
// mode: Relacionados for a delivery, Devolucoes otherwise. Either pointer may be null, and then no
// rows are made for it. Nothing is checked here, so ValidaNotaSelecionada and ValidaItens must
// have accepted the note before.
TSelecaoNFEmitidaBO::TEscolha TSelecaoNFEmitidaBO::RetornaSelecao(const TNota& Nota, double Fcp, double IcmsDestino,
                                                                  double IcmsOrigem, TColPedidoidevolucao* Devolucoes,
                                                                  TColPedidoIRelacionado* Relacionados)
{
    TEscolha e;
    e.NumNF = Nota.NumNF;
    e.Serie = Nota.Serie;
    e.TipoPedidoOrigem = Nota.TipoPedido;
    e.CodPedidoOrigem = Nota.CodPedido;
    e.CodClienteOrigem = Nota.CodCliente;
    e.CodVendedorOrigem = Nota.CodVendedor;
    e.ValorFCPUFDestino = Fcp;
    e.ValorICMSUFDestino = IcmsDestino;
    e.ValorICMSUFOrigem = IcmsOrigem;
    // With a complement amount given, the document consists of the amounts alone and no item rows
    // are made.
    if (Fcp + IcmsDestino + IcmsOrigem > 0)
        return e;
    int numero = 0;
    for (const TItemNota& i : Nota.Itens) {
        if (!i.Selecionado)
            continue;
        const QString tipoEstoque = tipoEstoqueProduto(i.CodProd);
        if (modo_ == mdEntrega) {
            if (!Relacionados)
                continue;
            auto l = std::make_shared<TPedidoIRelacionado>();
            snfPreencheLinha(*l, i, tipoEstoque);
            // Rows are numbered by selected items only: with the first and third of three items
            // selected, the rows are 1 and 2. The link to the invoice is kept by the origin item
            // id, not by this number.
            ++numero;
            l->SetSequencia(numero);
            l->SetId_item(numero);
            l->SetId_itemOrigem(i.IdItemOrigem);
            // The row carries both the quantity delivered now and the invoice item's whole
            // quantity, for instance 4 of 10.
            l->SetQuantidade(i.QtdeEntregar);
            l->SetQuantidadeOrigem(i.Quantidade);
            Relacionados->Add(l);
        } else {
            if (!Devolucoes)
                continue;
            auto l = std::make_shared<TPedidoidevolucao>();
            snfPreencheLinha(*l, i, tipoEstoque);
            // A reversal keeps the invoice item's own id and takes its full quantity, unlike a
            // delivery, which numbers its rows anew.
            l->SetSequencia(i.Sequencia);
            l->SetId_item(i.IdItem);
            l->SetQuantidade(i.Quantidade);
            Devolucoes->Adiciona(l);
            // The serials of the reversed item are found by the movement type
            // ValidaNotaSelecionada stored and the invoice's order, and are added to series_.
            if (tipoEstoque == QLatin1String("S"))
                carregaSeries({}, {}, tipoMovSeries_, Nota.CodPedido, i.CodProd);
        }
    }
    return e;
}
