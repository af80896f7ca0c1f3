/*
 * Writes stock reservations again when a billing is cancelled, either for the budget behind the
 * order or for an imported order. Both paths fill a header, have insereCabecalho store it under a
 * free code, and then write the item lines with that code, so the header comes first. The budget
 * path splits kits into their components and prices them by a setting, while the imported-order
 * path writes one line per product. Reservations are written through Conexao of the shared
 * context; the imported order itself is read through ConexaoNF.
 */
#include "sales/billingcancel/reservas_cancela_fatur.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/sessao/sessao_atual.h"
#include "model/estoque/reservas/reservasc.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/estoque/reservas/reservasi.h"
#include "model/estoque/reservas/reservasi_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/kits/kitpadrao_dao.h"
#include "model/pedidos/pedido/orcamentos/orccabe_dao.h"
#include "model/pedidos/pedido/orcamentos/orcitem_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraorc.h"
#include "params/vendas/paratlm.h"
#include "sales/billingcancel/consultas_cancelamento_reservas.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"

namespace {

// A settings row read afresh; one that cannot be read counts as empty.
template <class F>
auto reservasCancelaParametro(TSQLConnection* Conexao, F&& Leitura) -> decltype(Leitura(*TParametrosBO::get(Conexao)))
{
    try {
        return Leitura(*TParametrosBO::get(Conexao));
    } catch (const std::exception&) {
        // The empty result tests false in the callers, so an unreadable setting acts like an
        // option that is off instead of ending the run, and FPrecoKit falls back to its default
        // price.
        return {};
    }
}

}  // namespace

// The context is held by reference and must outlive this object.
TReservasCancelaFatur::TReservasCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TReservasCancelaFatur::~TReservasCancelaFatur() = default;

void TReservasCancelaFatur::PRestauraOrcamento()
{
    // The pre-sale number was the budget's: the budget lets it go.
    const auto parafat = reservasCancelaParametro(c_.Conexao, [](TParametrosBO& P) { return P.BuscaParafat(); });
    // A type "51" order keeps the code even with the option on. The reservation is looked at in
    // either case.
    if (c_.TipoPedido != u"51" && parafat && parafat->GetNumpdvigualorc().trimmed() == u"S")
        TOrccabeDaoImpl(c_.Conexao).LimpaCodigoFeed(c_.CodEmpresa, c_.CodPedido);
    PRecriaReservaOrcamento();
}

void TReservasCancelaFatur::PRecriaReservaOrcamento()
{
    // Stock lowered when the pre-sale was saved: the budget holds no
    // reservation.
    const auto paratlm = reservasCancelaParametro(c_.Conexao, [](TParametrosBO& P) { return P.BuscaParatlm(); });
    if (paratlm && paratlm->GetBaixaestgrvpdv().trimmed() == u"S")
        return;
    const auto orcamento = TConsultasCancelamentoReservas(c_.Conexao)
                               .OrcamentoDoPedido(c_.CodEmpresa, c_.CodPedido, c_.TipoPedido, c_.CodCliente);
    // Leaving here, before a header is built, also means no reservation code is drawn for a budget
    // that is not to reserve.
    if (!orcamento.Achou || orcamento.GeraReserva != u"S")
        return;

    TReservasc cabecalho;
    cabecalho.SetDatareserva(orcamento.DataOrcamento);
    cabecalho.SetCodempresa(orcamento.CodEmpresa);
    cabecalho.SetCodvendedor(orcamento.CodVendedor);
    cabecalho.SetCodcliente(orcamento.CodCliente);
    cabecalho.SetUsuario(sessaoAtual::nomeUsuario());
    // The budget header carries the budget code and an empty order code;
    // PRecriaReservaPedidoImportado fills them the other way round.
    cabecalho.SetCodpedido({});
    cabecalho.SetCodorc(orcamento.CodOrc);
    const int codigo = insereCabecalho(cabecalho);

    TKitpadraoDao kits(c_.Conexao);
    for (const QVariantHash& item : TOrcitemDaoImpl(c_.Conexao).Itens(orcamento.CodEmpresa, orcamento.CodOrc)) {
        const QString produto = item.value(QStringLiteral("CODPROD")).toString();
        const QString grade = item.value(QStringLiteral("CODGRADE")).toString();
        const double quantidade = item.value(QStringLiteral("QUANTIDADE")).toDouble();
        if (kits.EhKit(produto)) {
            // A kit is reserved through its components: 3 kits with 2 of a component each reserve
            // 6 of it. Each component takes the grade of the kit's line, and its price comes from
            // FPrecoKit because the budget line prices the kit as a whole.
            for (const auto& [componente, porKit] : kits.Componentes(produto))
                gravaItem(codigo, componente, grade, quantidade * porKit, FPrecoKit(componente));
        } else {
            // The price is net of the unit discount: 50.00 less 5.00 is stored as 45.00.
            gravaItem(codigo, produto, grade, quantidade,
                      item.value(QStringLiteral("PRECOUNIT")).toDouble()
                          - item.value(QStringLiteral("DESCONTOVLR")).toDouble());
        }
    }
}

void TReservasCancelaFatur::PRecriaReservaPedidoImportado(const QString& CodEmpresa, const QString& CodPedido,
                                                          const QString& TipoPedido)
{
    // Two connections are in play: the order and its items are read through ConexaoNF, the
    // reservation is written through Conexao.
    TConsultasCancelamentoReservas consultas(c_.ConexaoNF);
    const auto pedido = consultas.CabecalhoPedido(CodEmpresa, TipoPedido, CodPedido);

    TReservasc cabecalho;
    cabecalho.SetDatareserva(pedido.DataPedido);
    cabecalho.SetCodempresa(CodEmpresa);
    cabecalho.SetCodvendedor(pedido.CodVendedor);
    cabecalho.SetCodcliente(pedido.CodCliente);
    cabecalho.SetUsuario(sessaoAtual::nomeUsuario());
    cabecalho.SetCodpedido(CodPedido);
    cabecalho.SetCodorc({});
    cabecalho.SetTipoPedido(TipoPedido);
    const int codigo = insereCabecalho(cabecalho);

    // One line per product: its quantity summed and its price averaged over
    // the items not cancelled (a product only cancelled reserves nothing).
    TPedidoiDaoImpl itens(c_.ConexaoNF);
    TReservasiDaoImpl linhas(c_.Conexao);
    for (const QString& produto : consultas.ProdutosDoPedido(CodEmpresa, TipoPedido, CodPedido)) {
        const auto [quantidade, preco] = itens.QuantidadeEPrecoMedioDoProduto(CodEmpresa, TipoPedido, CodPedido, produto);
        TReservasi linha;
        linha.SetCodreserva(codigo);
        linha.SetCodprod(produto);
        linha.SetQuantidade(quantidade);
        linha.SetPreco(preco);
        linha.SetBaixado(QStringLiteral("N"));
        // The sum and average are taken by product without regard to grade, so the line gets this
        // fixed grade.
        linha.SetCodgrade(QStringLiteral("0000"));
        linhas.Inserir(linha);
    }
}

double TReservasCancelaFatur::FPrecoKit(const QString& CodProd)
{
    const auto precos = TConsultasCancelamentoReservas(c_.Conexao).PrecosProduto(CodProd);
    const auto paraorc = reservasCancelaParametro(c_.Conexao, [](TParametrosBO& P) { return P.BuscaParaorc(); });
    // The settings 2, 3 and 4 pick the price of that number. Anything else, including 0 for
    // missing settings, gives the base price.
    switch (paraorc ? paraorc->GetPrecokit() : 0) {
    case 2:
        return precos.Preco2;
    case 3:
        return precos.Preco3;
    case 4:
        return precos.Preco4;
    default:
        return precos.Preco;
    }
}

int TReservasCancelaFatur::ProximoCodigoReserva()
{
    int codigo = TReservascDaoImpl(c_.Conexao).ProximoCodigo();
    // Codes written by hand or by an older program may stand above the
    // generator: those are stepped over without drawing them. A header
    // without items counts as taken too, or its insert would fail.
    TConsultasCancelamentoReservas consultas(c_.Conexao);
    // If the generator gives 120 and both 120 and 121 are taken, 122 is returned. The generator
    // has still moved only to 120, so the next call may step over the same codes again.
    while (consultas.CodigoReservaOcupado(codigo))
        ++codigo;
    return codigo;
}

int TReservasCancelaFatur::insereCabecalho(TReservasc& Cabecalho)
{
    const int codigo = ProximoCodigoReserva();
    // The code is set on the caller's object as well as returned, and the caller needs it to tie
    // the item lines to this header.
    Cabecalho.SetCodreserva(codigo);
    TReservascDaoImpl(c_.Conexao).Inserir(Cabecalho);
    return codigo;
}

void TReservasCancelaFatur::gravaItem(int CodReserva, const QString& CodProd, const QString& CodGrade,
                                      double Quantidade, double Preco)
{
    TReservasi linha;
    linha.SetCodreserva(CodReserva);
    linha.SetCodprod(CodProd);
    linha.SetQuantidade(Quantidade);
    linha.SetPreco(Preco);
    linha.SetBaixado(QStringLiteral("N"));
    linha.SetCodgrade(CodGrade);
    TReservasiDaoImpl(c_.Conexao).Gravar(linha, true);
}
