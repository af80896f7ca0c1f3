/*
 * Reads issued invoices through the DAOs and copies them into the plain structures that the return
 * checks and the billing work with. Registrar installs factories for both interfaces; each factory
 * call builds a new reader on the connection it is handed. A header that is not found comes back
 * as nullptr, while an invoice with no listed orders comes back as an empty list. The copies hold
 * no pointer to the DAO rows, which are released when each method returns.
 */
#include "model/fiscal/notas/notas_saida_emitidas.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_connection.h"
#include "model/estoque/documentos/devolucao_bo.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/pedidos/pedido/pedidoc.h"

TNotasSaidaEmitidas::TNotasSaidaEmitidas(TSQLConnection* Conexao) : conexao_(Conexao) {}

void TNotasSaidaEmitidas::Registrar()
{
    // The class implements both interfaces, so one lambda body serves two registries, and each
    // keeps its own factory type.
    Registro<TDevolucaoBO::TFabricaNotasSaida>::registrar(
        [](TSQLConnection* Conexao) { return std::make_shared<TNotasSaidaEmitidas>(Conexao); });
    Registro<TFormaPagamentoBO::TFabricaNotasSaida>::registrar(
        [](TSQLConnection* Conexao) { return std::make_shared<TNotasSaidaEmitidas>(Conexao); });
}

std::unique_ptr<TNotaSaida> TNotasSaidaEmitidas::Busca(const QString& CodEmpresa, const QString& NumNF,
                                                       bool ComItens, const QString& Serie)
{
    const std::shared_ptr<TNfsaidc> lida = TNfsaidcDao(conexao_).Busca(CodEmpresa, NumNF, Serie, ComItens);
    if (!lida)
        return nullptr;
    auto nota = std::make_unique<TNotaSaida>();
    nota->Codempresa = lida->GetCodempresa();
    nota->Numnf = lida->GetNumnf();
    // The orders of the invoice are keyed by the series as stored, the one
    // the header was just found by.
    nota->Serie = Serie;
    nota->Codpedido = lida->GetCodpedido();
    nota->Tipopedido = lida->GetTipopedido();
    nota->Codoper = lida->GetCodoper();
    nota->Cancelado = lida->GetCancelado();
    // Itens stays empty both when the caller did not ask for items and when the header has no item
    // list, so an empty list alone does not tell the two apart.
    if (ComItens && lida->GetItens())
        for (int i = 0; i < lida->GetItens()->Count(); ++i) {
            const TNfsaidi* item = lida->GetItens()->Get(i);
            nota->Itens << TNotaSaidaItem{item->GetCodprod(), item->GetCodgrade(), item->GetQuantidade(),
                                          item->GetPrecounit()};
        }
    return nota;
}

QList<TPedidoNota> TNotasSaidaEmitidas::RetornaPedidosNota(const QString& CodEmpresa, const QString& NumNF,
                                                           const QString& Serie)
{
    QList<TPedidoNota> pedidos;
    const auto lidos = TNfepediDao(conexao_).RetornaPedidosNota(CodEmpresa, NumNF, Serie);
    // A null list from the DAO becomes an empty QList, so callers can loop over the result without
    // a null test.
    if (lidos)
        for (int i = 0; i < lidos->Count(); ++i) {
            const TNfepedi* p = lidos->Get(i);
            pedidos << TPedidoNota{p->GetCodempresa(), p->GetNumnf(),    p->GetSerie(),
                                   p->GetCodpedido(),  p->GetTipopedido(), p->GetCodempresapedido()};
        }
    return pedidos;
}

// The DAO takes the order type before the order code; both are order keys, so swapping them would
// look up another order.
bool TNotasSaidaEmitidas::NumeroSerie(const TPedidoc& Pedido, QString& Numero, QString& Serie)
{
    return TNfsaidcDao(conexao_).RetornaNotaDoPedido(Pedido.GetCodempresa(), Pedido.GetTipopedido(),
                                                      Pedido.GetCodpedido(), Numero, Serie);
}
