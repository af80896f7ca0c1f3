/*
 * Provides the data behind the stock reversal tests and the queries that check it. A test writes
 * products first, then movements, then loads the order with pedido and adds its items with item,
 * before running a step on the context. Products and movements go to the database, while the order
 * and its items exist only as objects in the context. Branch 01 and one customer are the defaults
 * throughout, so the keys of movements and orders agree unless a test changes them.
 */
#pragma once

#include "cancela_fatur_teste.h"

#include "core/db/stored_proc.h"
#include "core/negocio/rotinas_estoque.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"

#include <QString>
#include <memory>

// The billing cancellation's stock steps over rows written as a billing
// leaves them: products, stock movements written through the stock
// procedure (so COMPPROD holds their balance) and the order the context
// carries, customer "000001" of branch "01".
class EstoqueCancelaTeste : public CancelaFaturTeste {
protected:
    // Default agent of a movement and customer of the order, so a reversal by customer finds the
    // movement.
    static inline const QString kCliente = QStringLiteral("000001");

    // A product; Grade 0 moves on "0000".
    void produto(const QString& CodProd, int Grade = 0, const QString& CodProdBaixa = {},
                 const QString& ControleLote = QStringLiteral("N"), const QString& TipoProd = QStringLiteral("P"),
                 const QString& CodGrupo = {})
    {
        // Writes an empty value as NULL and any other in quotes: "" gives NULL and "000043" gives
        // '000043'. That is why %3 and %6 have no quotes in the insert.
        const auto ou = [](const QString& v) { return v.isEmpty() ? QStringLiteral("NULL") : "'" + v + "'"; };
        // %1 stands twice, so the first arg fills both the code and the description.
        executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, CODPRODBAIXA, "
                                "CONTROLELOTE, TIPOPROD, CODGRUPO) VALUES ('%1', 'PRODUTO %1', 'UN', %2, %3, '%4', "
                                "'%5', %6)")
                     .arg(CodProd)
                     .arg(Grade)
                     .arg(ou(CodProdBaixa), ControleLote, TipoProd, ou(CodGrupo)));
    }

    // A stock movement through the stock procedure, committed on its own.
    void movimento(const QString& CodProd, const QString& TipoMov, const QString& Documento, double Quantidade,
                   const QString& CodGrade = QStringLiteral("0000"), const QString& Data = QStringLiteral("10/03/2026"),
                   const QString& Empresa = QStringLiteral("01"), const QString& Agente = kCliente)
    {
        TStoredProc proc(cn.get());
        proc.StoredProcName = QStringLiteral("PGRAVA_MVGERAL");
        // On failure ASSERT_TRUE leaves only this helper; the calling test goes on, with the
        // failure recorded.
        ASSERT_TRUE(FGrava_MvGeralDbx(proc, Empresa, CodProd, CodGrade, Data, QStringLiteral("C"), Agente, TipoMov,
                                      Documento, Quantidade, 0, 0, 0, {}, QStringLiteral("UN"), QStringLiteral("N"),
                                      QStringLiteral("N"), QStringLiteral("I")));
    }

    double estoque(const QString& CodProd, const QString& CodGrade = QStringLiteral("0000"),
                   const QString& Empresa = QStringLiteral("01")) const
    {
        // A product without a balance row sums to null, which COALESCE turns into 0.
        return valor(QStringLiteral("SELECT COALESCE(SUM(ESTOQUE), 0) FROM COMPPROD WHERE CODPROD = '%1' "
                                    "AND CODGRADE = '%2' AND CODEMPRESA = '%3'")
                         .arg(CodProd, CodGrade, Empresa))
            .toDouble();
    }
    int movimentos(const QString& Onde) const
    {
        // Onde is appended as it stands, so it must be a complete condition with its own quotes.
        return valor(QStringLiteral("SELECT COUNT(*) FROM MVGERAL WHERE ") + Onde).toInt();
    }

    // The order the preliminaries would have loaded: its header, operation
    // and customer.
    TPedidoc& pedido(const QString& Tipo, const QString& Codigo, const QString& CodOper = QStringLiteral("5102"))
    {
        // Replaces the header, items, operation and customer together. Call it before item and
        // before changing the operation, and do not keep the returned reference past the next
        // call.
        ctx().CodEmpresa = QStringLiteral("01");
        ctx().TipoPedido = Tipo;
        ctx().CodPedido = Codigo;
        ctx().CodCliente = kCliente;
        ctx().Pedido = std::make_unique<TPedidoc>();
        ctx().Pedido->SetCodempresa(QStringLiteral("01"));
        ctx().Pedido->SetTipopedido(Tipo);
        ctx().Pedido->SetCodpedido(Codigo);
        ctx().Pedido->SetCodcliente(kCliente);
        ctx().Pedido->SetCodoper(CodOper);
        ctx().ItensPedido = std::make_unique<TColPedidoi>();
        ctx().Operacao = std::make_unique<TCdoperc>();
        ctx().Operacao->SetAtualest(QStringLiteral("S"));
        ctx().Cliente = std::make_unique<TCliente>();
        return *ctx().Pedido;
    }
    TPedidoi& item(const QString& CodProd, double Quantidade = 1, const QString& CodGrade = QStringLiteral("0000"))
    {
        // Takes type and number from the context, so pedido must have run; it also creates the
        // list the item goes into.
        auto i = std::make_unique<TPedidoi>();
        i->SetCodempresa(QStringLiteral("01"));
        i->SetTipopedido(ctx().TipoPedido);
        i->SetCodpedido(ctx().CodPedido);
        i->SetCodcliente(kCliente);
        i->SetCodprod(CodProd);
        i->SetCodgrade(CodGrade);
        i->SetQuantidade(Quantidade);
        // Taken before the move, which leaves the pointer empty; the object itself stays in place
        // under its new owner, so the reference can be returned.
        TPedidoi& ref = *i;
        ctx().ItensPedido->Add(std::move(i));
        return ref;
    }
};
