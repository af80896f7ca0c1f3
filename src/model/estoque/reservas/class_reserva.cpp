/*
 * Turns a stored order into a new stock reservation and answers the settings and stock questions
 * this depends on. GravaReservaPedido drives the work: it draws a code, loads the header into a
 * TReserva, adds the order's items that pass ValidaItem, and hands the result to GravaReserva for
 * writing. The class keeps no state, so the caller's connection is passed down through each step,
 * and the reads and writes share its transaction. FUsaReserva and PGeraReservaPedido merely
 * forward to these services.
 */
#include "model/estoque/reservas/class_reserva.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/estoque/series/item_reserva_serie.h"
#include "model/estoque/reservas/consultas_reserva.h"
#include "model/estoque/reservas/reserva.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/estoque/reservas/reservasi_dao.h"
#include "model/estoque/reservas/reservasiseries_dao.h"
#include "model/pedidos/kits/kitpadrao_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"

namespace {

// The settings are read afresh on the caller's connection at each call, as
// the reservation may run right after a screen changed them.
std::unique_ptr<TParametrosBO> parametrosDaReserva(TCustomConnection* Conexao)
{
    // The cast yields null for a connection that is not a TSQLConnection, and the facade is then
    // asked for an instance without one.
    return TParametrosBO::NovaInstancia(dynamic_cast<TSQLConnection*>(Conexao));
}

std::unique_ptr<TParapdv> parapdvDaReserva(TCustomConnection* Conexao)
{
    return parametrosDaReserva(Conexao)->BuscaParapdv();
}

bool simNaReserva(const QString& Valor)
{
    // The match is exact and case-sensitive: "s", "S " or an empty value counts as off.
    return Valor == QLatin1String("S");
}

}  // namespace

bool TClassReserva::ReservaEstoque(TCustomConnection* Conexao)
{
    const auto p = parapdvDaReserva(Conexao);
    // A missing parameter record counts as the setting being off; the other yes/no settings below
    // follow the same rule.
    return p && simNaReserva(p->GetReservaestoque());
}

bool TClassReserva::UsaReserva(TCustomConnection* Conexao)
{
    const auto p = parametrosDaReserva(Conexao)->BuscaParafat();
    return p && simNaReserva(p->GetUsareserva());
}

bool TClassReserva::ReservaAtiva(TCustomConnection* Conexao)
{
    // The second setting is not read when the first is already off.
    return ReservaEstoque(Conexao) && UsaReserva(Conexao);
}

bool TClassReserva::ValidaReserva(TCustomConnection* Conexao)
{
    const auto p = parapdvDaReserva(Conexao);
    return p && simNaReserva(p->GetValidareserva());
}

bool TClassReserva::ExisteReservaPedido(TCustomConnection* Conexao, const QString& CodEmpresa,
                                        const QString& CodPedido)
{
    if (CodPedido.isEmpty())
        return false;
    return TReservascDaoImpl(Conexao).ContaReservasPedido(CodEmpresa, CodPedido) > 0;
}

bool TClassReserva::EhKit(TCustomConnection* Conexao, const QString& CodProd)
{
    return TKitpadraoDao(Conexao).EhKit(CodProd);
}

bool TClassReserva::ProdutoGrade2(TCustomConnection* Conexao, const QString& CodProd)
{
    int grade = 0;
    // The grade is compared only after a successful read, so a product whose grade could not be
    // read counts as not being of kind 2.
    return TProdutoDaoImpl::RetornaGrade(Conexao, CodProd, grade) && grade == 2;
}

QString TClassReserva::RetornaPrecoKit(TCustomConnection* Conexao)
{
    const auto p = parapdvDaReserva(Conexao);
    // Without a parameter record the switch gets 0 and falls to the default column, so the result
    // is always a usable column name for the kit query.
    switch (p ? p->GetPrecokit() : 0) {
    case 2:
        return QStringLiteral("PRODUTO.PRECO2");
    case 3:
        return QStringLiteral("PRODUTO.PRECO3");
    case 4:
        return QStringLiteral("PRODUTO.PRECO4");
    default:
        return QStringLiteral("PRODUTO.PRECO");
    }
}

int TClassReserva::ProximoCodigoReserva(TCustomConnection* Conexao)
{
    try {
        return TReservascDaoImpl(Conexao).ProximoCodigo();
    } catch (const std::exception& e) {
        // The DAO's failure already opens with "Erro ao obter próximo código
        // para reserva."; it leaves as the plain exception it always was.
        throw Exception(MensagemDe(e));
    }
}

bool TClassReserva::TemEstoque(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodProd,
                               const QString& CodGrade, double Quantidade)
{
    double livre = 0;
    double estoque = 0;
    double bloqueada = 0;
    // When no row is read, livre stays 0, so any real quantity is refused while a quantity of 0
    // still passes.
    if (TCompprodDaoImpl::RetornaEstoqueBloqueado(Conexao, CodEmpresa, CodProd, CodGrade, estoque, bloqueada))
        livre = estoque - bloqueada;
    // Quantities are kept to four decimals: a sum of fractions that comes
    // out a hair under zero is no shortage.
    return TFuncoes::Arredondar(4, livre - Quantidade) >= 0;
}

bool TClassReserva::ValidaItem(TCustomConnection* Conexao, const QString& CodEmpresa, const TItemReserva& Item)
{
    // With the setting off the stock is not queried at all.
    return !ValidaReserva(Conexao) || VerificaEstoqueItem(Conexao, CodEmpresa, Item);
}

bool TClassReserva::VerificaEstoqueItem(TCustomConnection* Conexao, const QString& CodEmpresa,
                                        const TItemReserva& Item)
{
    if (EhKit(Conexao, Item.GetCodProd())) {
        for (const auto& c : RetornaItensKit(Conexao, Item.GetCodProd()))
            if (TemEstoque(Conexao, CodEmpresa, c->GetCodProd(), Item.GetCodGrade(), c->GetQuantidade()))
                return true;
        return false;
    }
    // The grade kind is asked of the database here, after the kit branch, so kits never reach this
    // rule and their components are checked on the item's own grade.
    const QString grade = ProdutoGrade2(Conexao, Item.GetCodProd()) ? QStringLiteral("0000") : Item.GetCodGrade();
    return TemEstoque(Conexao, CodEmpresa, Item.GetCodProd(), grade, Item.GetQuantidade());
}

std::vector<std::unique_ptr<TItemReserva>> TClassReserva::RetornaItensKit(TCustomConnection* Conexao,
                                                                          const QString& CodKit)
{
    // The price column is one of the program's four, chosen by the setting.
    return TConsultasReserva(Conexao).RetornaItensKit(CodKit, RetornaPrecoKit(Conexao));
}

void TClassReserva::GravaReservaPedido(TCustomConnection* Conexao, const QString& CodEmpresa,
                                       const QString& CodPedido, const QString& TipoPedido,
                                       const QString& CodCliente, bool UsaSerie)
{
    const int codigo = ProximoCodigoReserva(Conexao);

    TReserva reserva(Conexao, UsaSerie);
    // This call both tests that the order exists and fills the reservation's header, so it has to
    // come before the setters and the item loop.
    if (!TPedidocDaoImpl::LeCabecalhoReserva(Conexao, CodPedido, CodEmpresa, TipoPedido, CodCliente, reserva))
        return;
    // Set after the header was loaded, so that the code just drawn and the empty CodOrc are what
    // gets written, whatever the load put there.
    reserva.SetCodReserva(codigo);
    reserva.SetCodOrc({});

    for (auto& item : TConsultasReserva(Conexao).RetornaItensPedido(CodPedido, CodEmpresa, TipoPedido, CodCliente)) {
        // A refused item is skipped without an error and the remaining items are still tried.
        if (!ValidaItem(Conexao, CodEmpresa, *item))
            continue;
        // With serials the item itself moves into the reservation and must not be used afterwards.
        // Otherwise a plain TItemReserva is copied from it, which leaves the serial and contract
        // data behind.
        if (UsaSerie)
            reserva.AdicionarSerie(std::move(item));
        else
            reserva.Adicionar(std::make_unique<TItemReserva>(*item));
    }
    GravaReserva(Conexao, reserva);
}

void TClassReserva::GravaReserva(TCustomConnection* Conexao, const TReserva& Reserva)
{
    TReservascDaoImpl(Conexao).InsereCabecalhoReserva(Reserva);
    // The reservation's own flag picks the lines table, so it has to be built with the same choice
    // that decided how its items were added.
    if (Reserva.UsaSerie())
        TReservasiseriesDao(Conexao).InsereItens(Reserva);
    else
        TReservasiDaoImpl(Conexao).InsereItensReserva(Reserva);
    // Written past the reservation DAOs' run caches: a run reads them again.
    TReservascDaoImpl::EsquecerCabecalhos(Conexao);
    TReservasiDaoImpl::EsquecerReservas(Conexao);
}

bool TClassReserva::FUsaReserva(TCustomConnection* Conexao)
{
    return ReservaAtiva(Conexao);
}

void TClassReserva::PGeraReservaPedido(TCustomConnection* Conexao, const QString& CodEmpresa, bool Serial,
                                       const QString& CodCliente, const QString& TipoPedido,
                                       const QString& CodPedido)
{
    // The order of the arguments differs between the two methods: customer, type and order code
    // come in, order code, type and customer go out. All are strings, so a swap would compile
    // unnoticed.
    GravaReservaPedido(Conexao, CodEmpresa, CodPedido, TipoPedido, CodCliente, Serial);
}
