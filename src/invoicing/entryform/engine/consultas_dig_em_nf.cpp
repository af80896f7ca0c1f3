/*
 * Builds the WHERE texts and named parameters that select orders, invoices and kit write-offs.
 * Each public function feeds a local CondicoesConsulta, which collects tests and values side by
 * side and joins them at the end. Two styles exist: fixed keys, bound even when blank, and
 * optional filters, where a blank argument drops its test and widens the result. Nothing is run
 * here; the caller gets a TCondicaoSQL to apply.
 */
#include "invoicing/entryform/engine/consultas_dig_em_nf.h"

#include "core/db/field.h"

#include <QStringList>

namespace digEmNf {

namespace {

// Conditions joined by "AND ", each with its parameter.
class CondicoesConsulta {
public:
    // Parametro is written without the colon and must be the name used in Teste. Test and value
    // are added together or not at all, so no parameter is left without its place in the text.
    // Valor is computed by the caller even when Dado is false, and is then dropped.
    void se(bool Dado, const QString& Teste, const QString& Parametro, const QVariant& Valor)
    {
        if (!Dado)
            return;
        partes_ << Teste;
        c_.Parametros.append({Parametro, Valor});
    }
    // For tests without a parameter; they leave Parametros untouched, which matters to a caller
    // that judges by that list.
    void sempre(const QString& Teste) { partes_ << Teste; }
    TCondicaoSQL fim()
    {
        // With no test collected this yields a bare "WHERE ", so a function whose tests are all
        // optional has to handle that case itself.
        c_.Texto = QStringLiteral("WHERE ") + partes_.join(QStringLiteral(" AND "));
        return c_;
    }

private:
    QStringList partes_;
    TCondicaoSQL c_;
};

// Trims only for the test; the value is bound later as it was given, outer spaces included.
bool informado(const QString& Valor) { return !Valor.trimmed().isEmpty(); }

}  // namespace

QString CodEmpresaConsulta(const QString& CodEmpresa)
{
    // " 1 " becomes "01" and "12" stays; "123" is not cut, and a blank code becomes "00".
    return CodEmpresa.trimmed().rightJustified(2, QLatin1Char('0'));
}

TCondicaoSQL CondicaoPedidoC(const QString& CodEmpresa, const QString& TipoPedido, const CodPedido& Pedido)
{
    CondicoesConsulta c;
    c.se(true, QStringLiteral("PEDIDOC.CODEMPRESA = :PCODEMPRESA"), QStringLiteral("PCODEMPRESA"),
         CodEmpresaConsulta(CodEmpresa));
    c.se(true, QStringLiteral("PEDIDOC.TIPOPEDIDO = :PTIPOPEDIDO"), QStringLiteral("PTIPOPEDIDO"), TipoPedido);
    c.se(true, QStringLiteral("PEDIDOC.CODPEDIDO = :PCODPEDIDO"), QStringLiteral("PCODPEDIDO"), Pedido.texto());
    // COALESCE keeps orders whose FATURADO is NULL: a bare NULL <> 'X' is not true in SQL and
    // would drop them.
    c.sempre(QStringLiteral("COALESCE(PEDIDOC.FATURADO, 'N') <> 'X'"));
    return c.fim();
}

// With branch "1", order "123" and the rest at their defaults, the text tests CODEMPRESA,
// CODPEDIDO and CANCELADO, with "01" and "123" bound. An empty filter leaves just the CANCELADO
// test and so matches the live items of all orders.
TCondicaoSQL CondicaoPedidoI(const FiltroPedidoI& f)
{
    CondicoesConsulta c;
    c.se(informado(f.CodEmpresa), QStringLiteral("PEDIDOI.CODEMPRESA = :PCODEMPRESA"), QStringLiteral("PCODEMPRESA"),
         CodEmpresaConsulta(f.CodEmpresa));
    c.se(informado(f.TipoPedido), QStringLiteral("PEDIDOI.TIPOPEDIDO = :PTIPOPEDIDO"), QStringLiteral("PTIPOPEDIDO"),
         f.TipoPedido);
    c.se(!f.Pedido.vazia(), QStringLiteral("PEDIDOI.CODPEDIDO = :PCODPEDIDO"), QStringLiteral("PCODPEDIDO"),
         f.Pedido.texto());
    c.se(!f.Cliente.vazia(), QStringLiteral("PEDIDOI.CODCLIENTE = :PCODCLIENTE"), QStringLiteral("PCODCLIENTE"),
         f.Cliente.texto());
    c.se(!f.Produto.vazia(), QStringLiteral("PEDIDOI.CODPROD = :PCODPROD"), QStringLiteral("PCODPROD"),
         f.Produto.texto());
    c.se(!f.Grade.vazia(), QStringLiteral("PEDIDOI.CODGRADE = :PCODGRADE"), QStringLiteral("PCODGRADE"),
         f.Grade.texto());
    // 0 is the default of IdItem and stands for "not given"; negative ids are ignored as well.
    c.se(f.Item.valor() > 0, QStringLiteral("PEDIDOI.ID_ITEM = :PID_ITEM"), QStringLiteral("PID_ITEM"),
         f.Item.valor());
    c.se(!f.ProdutoAgrupado.vazia(), QStringLiteral("PEDIDOI.CODPRODAGRUPADO = :PCodProdAgrupado"),
         QStringLiteral("PCodProdAgrupado"), f.ProdutoAgrupado.texto());
    // Stricter than a test for <> 'S': NULL counts as 'N', but any other mark leaves the item out.
    c.sempre(QStringLiteral("COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'"));
    return c.fim();
}

// No test on CANCELADO here: a cancelled invoice is found too, unlike in CondicaoNfSaidCMP.
TCondicaoSQL CondicaoNfSaidC(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    CondicoesConsulta c;
    c.se(true, QStringLiteral("NFSAIDC.CODEMPRESA = :PCODEMPRESA"), QStringLiteral("PCODEMPRESA"),
         CodEmpresaConsulta(CodEmpresa));
    c.se(true, QStringLiteral("NFSAIDC.NUMNF = :PNUMNF"), QStringLiteral("PNUMNF"), NumNF);
    c.se(true, QStringLiteral("NFSAIDC.SERIE = :PSERIE"), QStringLiteral("PSERIE"), Serie);
    return c.fim();
}

TCondicaoSQL CondicaoNfSaidCMP(const QString& CodEmpresa, const QString& TipoPedido, const CodPedido& Pedido)
{
    CondicoesConsulta c;
    c.se(true, QStringLiteral("NFSAIDC.CODEMPRESA = :PCODEMPRESA"), QStringLiteral("PCODEMPRESA"),
         CodEmpresaConsulta(CodEmpresa));
    c.se(true, QStringLiteral("NFSAIDC.TIPOPEDIDO = :PTIPOPEDIDO"), QStringLiteral("PTIPOPEDIDO"), TipoPedido);
    c.se(true, QStringLiteral("NFSAIDC.CODPEDIDO = :PCODPEDIDO"), QStringLiteral("PCODPEDIDO"), Pedido.texto());
    // Only 'S' excludes an invoice; NULL counts as not cancelled.
    c.sempre(QStringLiteral("COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S'"));
    return c.fim();
}

TCondicaoSQL CondicaoNfSaidI(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                             const CodProd& Produto)
{
    CondicoesConsulta c;
    c.se(informado(CodEmpresa), QStringLiteral("NFSAIDI.CODEMPRESA = :PCODEMPRESA"), QStringLiteral("PCODEMPRESA"),
         CodEmpresaConsulta(CodEmpresa));
    c.se(informado(NumNF), QStringLiteral("NFSAIDI.NUMNF = :PNUMNF"), QStringLiteral("PNUMNF"), NumNF);
    c.se(informado(Serie), QStringLiteral("NFSAIDI.SERIE = :PSERIE"), QStringLiteral("PSERIE"), Serie);
    c.se(!Produto.vazia(), QStringLiteral("NFSAIDI.CODPROD = :PCODPROD"), QStringLiteral("PCODPROD"),
         Produto.texto());
    TCondicaoSQL r = c.fim();
    // Each test above brings a parameter, so an empty list means that no test was added and the
    // bare "WHERE " must go. A test added with sempre would break this reasoning and be wiped out
    // here.
    if (r.Parametros.isEmpty())
        r.Texto.clear();
    return r;
}

TCondicaoSQL CondicaoBaixaNf(const QString& CodEmpresa, const QString& TipoPedido, const CodPedido& Pedido,
                             const CodProd& Kit)
{
    CondicoesConsulta c;
    c.se(true, QStringLiteral("BAIXANF.CODEMPRESA = :PCODEMPRESA"), QStringLiteral("PCODEMPRESA"),
         CodEmpresaConsulta(CodEmpresa));
    c.se(true, QStringLiteral("BAIXANF.TIPOPEDIDO = :PTIPOPEDIDO"), QStringLiteral("PTIPOPEDIDO"), TipoPedido);
    c.se(true, QStringLiteral("BAIXANF.CODPEDIDO = :PCODPEDIDO"), QStringLiteral("PCODPEDIDO"), Pedido.texto());
    // The kit is bound even when blank, so a missing code never widens the result to the order's
    // other kits.
    c.se(true, QStringLiteral("BAIXANF.CODKIT = :pCodKit"), QStringLiteral("pCodKit"), Kit.texto());
    return c.fim();
}

}  // namespace digEmNf
