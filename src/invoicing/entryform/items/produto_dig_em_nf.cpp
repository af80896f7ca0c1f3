#include "invoicing/entryform/items/produto_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/mapeamento.h"
#include "core/db/sql_query.h"
#include "core/texto/formato_br.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "rotinas/rotinas_pedido_documento.h"

namespace digEmNf {

std::unique_ptr<TProduto> LerProduto(TSQLConnection* Conexao, const QString& CodProd)
{
    const auto parafat = TParametrosBO::getInstancia(Conexao)->RetornaParafat();
    QString sql;
    FMontaSQLProduto(parafat ? parafat->GetPrecoporfilial() : QString(), sql);
    TSQLQuery q(Conexao);
    q.SQL().append(sql + QStringLiteral(" and (PRODUTO.CODPROD = :PCODPROD)"));
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    db::TLeitorModelo leitor(db::TMapeamento::De(TProduto::staticMetaObject), q, db::ColunaAusente::Ignorar);
    return std::unique_ptr<TProduto>(leitor.Novo<TProduto>());
}

std::unique_ptr<TColPedidoi> ItensVivos(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedido, const QString& CodCliente)
{
    return TPedidoiDaoImpl(Conexao).RetornaItens(
        TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = "
                                    ":CODPEDIDO AND CODCLIENTE = :CODCLIENTE AND COALESCE(CANCELADO, 'N') = 'N'"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                      {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                      {QStringLiteral("CODPEDIDO"), CodPedido},
                      {QStringLiteral("CODCLIENTE"), CodCliente}}),
        QStringLiteral("SEQUENCIA"));
}

std::optional<QString> UsaSusNF(TSQLConnection* Conexao, const QString& CodOper)
{
    if (!TCdopercDaoImpl::TemColuna(Conexao, QStringLiteral("USASUSNF")))
        return std::nullopt;
    QVariant valor;
    TCdopercDaoImpl(Conexao).RetornarCampo(
        TCondicaoSQL(QStringLiteral("CODOPER = :CODOPER"), {{QStringLiteral("CODOPER"), CodOper}}),
        QStringLiteral("USASUSNF"), valor, QString());
    return valor.toString();
}

QString TextoPreco(TSQLConnection* Conexao, double Preco)
{
    const auto parafat = TParametrosBO::getInstancia(Conexao)->RetornaParafat();
    const int casas = parafat && parafat->GetDecimaisprecodignf() > 0
                          ? static_cast<int>(parafat->GetDecimaisprecodignf())
                          : 2;
    return formatoBR::numero(Preco, casas);
}

double ValorDoTexto(const QString& Texto)
{
    return formatoBR::lerNumero(Texto.trimmed()).value_or(0);
}

}  // namespace digEmNf
