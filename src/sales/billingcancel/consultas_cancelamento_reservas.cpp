/*
 * Answers the lookups of the reservation re-creation with one parameterised query per method, all
 * on the single connection handed to the constructor, which this class uses but does not own.
 * Nothing is kept between calls, so the methods can be called in any order. The order and budget
 * reads report a missing row through Achou, the price read through zeros and the product read
 * through an empty list.
 */
#include "sales/billingcancel/consultas_cancelamento_reservas.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

bool TConsultasCancelamentoReservas::CodigoReservaOcupado(int CodReserva)
{
    // RDB$DATABASE is Firebird's one-row system table, so the query yields one row when either
    // EXISTS holds and none otherwise. A code 57 left only in RESERVASI therefore still counts as
    // taken.
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT FIRST 1 1 FROM RDB$DATABASE WHERE "
                                          "EXISTS (SELECT 1 FROM RESERVASI WHERE CODRESERVA = :C) OR "
                                          "EXISTS (SELECT 1 FROM RESERVASC WHERE CODRESERVA = :C)"),
                           {{QStringLiteral("C"), CodReserva}});
}

TConsultasCancelamentoReservas::TOrcamentoDoPedido
TConsultasCancelamentoReservas::OrcamentoDoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                                  const QString& TipoPedido, const QString& CodCliente)
{
    // COALESCE keeps orders whose FATURADO is null: in SQL, NULL <> 'X' is not true, so the bare
    // comparison would drop them. An order with a null CODORC matches nothing in the join and ends
    // as not found.
    const auto linha = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT O.CODEMPRESA, O.CODORC, O.CODVENDEDOR, O.CODCLIENTE, O.GERARESERVA, O.DATAORCAMENTO "
                       "FROM ORCCABE O JOIN PEDIDOC P ON P.CODEMPRESA = O.CODEMPRESA AND P.CODORC = O.CODORC "
                       "WHERE P.CODEMPRESA = :E AND P.CODPEDIDO = :P AND P.TIPOPEDIDO = :T AND P.CODCLIENTE = :C "
                       "AND COALESCE(P.FATURADO, 'N') <> 'X'"),
        {{QStringLiteral("E"), CodEmpresa},
         {QStringLiteral("P"), CodPedido},
         {QStringLiteral("T"), TipoPedido},
         {QStringLiteral("C"), CodCliente}});
    TOrcamentoDoPedido o;
    // Achou stays false and the other fields keep their defaults, so callers must test it before
    // they use the codes.
    if (linha.isEmpty())
        return o;
    const db::TLinhaLida l(linha);
    o.Achou = true;
    o.CodEmpresa = l.Texto("CODEMPRESA");
    o.CodOrc = l.Texto("CODORC");
    o.CodVendedor = l.Texto("CODVENDEDOR");
    o.CodCliente = l.Texto("CODCLIENTE");
    // Trimmed so that padding blanks cannot defeat a comparison with a one-letter flag.
    o.GeraReserva = l.Texto("GERARESERVA").trimmed();
    // A null date becomes an invalid QDateTime, even though Achou is true.
    o.DataOrcamento = linha.value(QStringLiteral("DATAORCAMENTO")).toDateTime();
    return o;
}

TConsultasCancelamentoReservas::TPrecosProduto TConsultasCancelamentoReservas::PrecosProduto(const QString& CodProd)
{
    // There is no found flag here: a missing product and one priced at zero look the same to the
    // caller.
    const db::TLinhaLida l =
        db::PrimeiraLinha(conexao_,
                          QStringLiteral("SELECT PRECO, PRECO2, PRECO3, PRECO4 FROM PRODUTO WHERE CODPROD = :C"),
                          {{QStringLiteral("C"), CodProd}});
    TPrecosProduto p;
    p.Preco = l.Real("PRECO");
    p.Preco2 = l.Real("PRECO2");
    p.Preco3 = l.Real("PRECO3");
    p.Preco4 = l.Real("PRECO4");
    return p;
}

TConsultasCancelamentoReservas::TCabecalhoPedido
TConsultasCancelamentoReservas::CabecalhoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedido)
{
    // Unlike OrcamentoDoPedido, this does not filter on FATURADO, so a voided order is found too.
    const auto linha = db::PrimeiraLinha(conexao_,
                                         QStringLiteral("SELECT DATAPEDIDO, CODVENDEDOR, CODCLIENTE FROM PEDIDOC WHERE "
                                                        "CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
                                         {{QStringLiteral("E"), CodEmpresa},
                                          {QStringLiteral("T"), TipoPedido},
                                          {QStringLiteral("P"), CodPedido}});
    TCabecalhoPedido c;
    if (linha.isEmpty())
        return c;
    const db::TLinhaLida l(linha);
    c.Achou = true;
    c.DataPedido = linha.value(QStringLiteral("DATAPEDIDO")).toDateTime();
    c.CodVendedor = l.Texto("CODVENDEDOR");
    c.CodCliente = l.Texto("CODCLIENTE");
    return c;
}

QStringList TConsultasCancelamentoReservas::ProdutosDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                             const QString& CodPedido)
{
    QStringList produtos;
    // DISTINCT folds repeated items: lines with products B, A, B give A, B. An order without items
    // gives an empty list.
    for (const QVariant& v :
         db::ValoresColuna(conexao_,
                           QStringLiteral("SELECT DISTINCT CODPROD FROM PEDIDOI WHERE CODEMPRESA = :E AND "
                                          "TIPOPEDIDO = :T AND CODPEDIDO = :P ORDER BY CODPROD"),
                           {{QStringLiteral("E"), CodEmpresa},
                            {QStringLiteral("T"), TipoPedido},
                            {QStringLiteral("P"), CodPedido}}))
        produtos << v.toString();
    return produtos;
}
