/*
 * Maps supplier credits to CREDITO_FORNECEDOR and answers questions about the credit made by an
 * order's invoice. The plain reads and writes hand the model to the generic DAO, which works from
 * the table name and meta-object set in the constructor. The check for use and the fetch of an
 * invoice's credit share one condition, so both look at the same rows; the list of uses has its
 * own query, because it looks for rows of type "M" instead of "C". An order is tied to a credit
 * through its invoice's number and series.
 */
#include "model/pedidos/parceiros/fornecedores/credito_fornecedor_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"

namespace {

// The credit rows of an order's invoice: the invoice of that branch, order
// type and order whose number and series make the credit's document, unless
// it was cancelled.
TCondicaoSQL creditoDaNotaFiscal(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                 const std::optional<QString>& Codfornec)
{
    // EXISTS keeps one result per credit row even if several invoices match, which a join would
    // not. COALESCE counts a null CANCELADO as not cancelled; without it the comparison with 'S'
    // would be null and the invoice would be left out.
    TCondicaoSQL c(QStringLiteral(
                       "CREDITO_FORNECEDOR.TIPOREGISTRO = 'C' AND EXISTS (SELECT 1 FROM NFSAIDC "
                       "WHERE NFSAIDC.CODEMPRESA = :CODEMPRESA AND NFSAIDC.TIPOPEDIDO = :TIPOPEDIDO "
                       "AND NFSAIDC.CODPEDIDO = :CODPEDIDO AND COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S' "
                       "AND NFSAIDC.NUMNF || '-' || NFSAIDC.SERIE = CREDITO_FORNECEDOR.DOCUMENTO)"),
                   {{QStringLiteral("CODEMPRESA"), Codempresa},
                    {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                    {QStringLiteral("CODPEDIDO"), Codpedido}});
    // The text and its parameter are added together, since a placeholder without a value could not
    // be bound. An absent supplier means no filter, while an empty one still filters.
    if (Codfornec) {
        c.Texto += QStringLiteral(" AND CREDITO_FORNECEDOR.CODFORNEC = :CODFORNEC");
        c.Parametros.append({QStringLiteral("CODFORNEC"), *Codfornec});
    }
    return c;
}

}  // namespace

TCreditoFornecedorDao::TCreditoFornecedorDao(TSQLConnection* Conexao)
{
    // These fields belong to the base class and must be set before its methods run. The connection
    // is stored, not owned.
    NomeTabela = QStringLiteral("CREDITO_FORNECEDOR");
    ClasseModelo = &TCreditoFornecedor::staticMetaObject;
    this->Conexao = Conexao;
}

bool TCreditoFornecedorDao::Inserir(const TCreditoFornecedor& Credito)
{
    // The qualifier is needed because this class's own Inserir hides the base's; the same holds
    // for the three methods that follow.
    return TGenericDAO::Inserir(TObjetoRtti(&Credito));
}

bool TCreditoFornecedorDao::Atualizar(const TCreditoFornecedor& Credito, const TCondicaoSQL& Where)
{
    return TGenericDAO::Atualizar(TObjetoRtti(&Credito), Where);
}

std::unique_ptr<TCreditoFornecedor> TCreditoFornecedorDao::Retornar(const TCondicaoSQL& Where)
{
    return TGenericDAO::Retornar<TCreditoFornecedor>(Where);
}

std::unique_ptr<TListaDe<TCreditoFornecedor>> TCreditoFornecedorDao::RetornarLista(const TCondicaoSQL& Where)
{
    return TGenericDAO::RetornarLista<TCreditoFornecedor>(Where);
}

int TCreditoFornecedorDao::VerificaAproveitamento(const QString& Codempresa, const QString& Tipopedido,
                                                  const QString& Codfornec, const QString& Codpedido)
{
    // Blank arguments answer 0 before the connection is used. This includes the empty supplier
    // code the controller passes for a customer without a supplier.
    for (const QString* t : {&Codempresa, &Tipopedido, &Codfornec, &Codpedido}) {
        if (t->trimmed().isEmpty())
            return 0;
    }
    try {
        const TCondicaoSQL onde = creditoDaNotaFiscal(Codempresa, Tipopedido, Codpedido, Codfornec);
        TSQLQuery q(Conexao);
        // The cast fixes the used amount at three decimals, so a tiny remainder does not count as
        // use: 0.0004 becomes 0.000 and gives 1, while 0.25 gives 2.
        q.SQL() << ComCondicao(QStringLiteral("SELECT CREDITO_FORNECEDOR.ID, CAST(CREDITO_FORNECEDOR.VALOR_APROVEITADO "
                                              "AS NUMERIC(8,3)) AS VALOR_APROVEITADO FROM CREDITO_FORNECEDOR"),
                               onde);
        for (const auto& [nome, valor] : onde.Parametros)
            q.ParamByName(nome).Value = valor;
        q.Open();
        // Must come before the field is read: no row means no credit, which differs from a credit
        // with nothing used.
        if (q.IsEmpty())
            return 0;
        return q.FieldByName(QStringLiteral("VALOR_APROVEITADO")).AsFloat() > 0 ? 2 : 1;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(
            QString::fromUtf8("Houve um erro ao verificar se o pedido aproveitou algum crédito de fornecedor."), e);
    }
}

std::unique_ptr<TCreditoFornecedor> TCreditoFornecedorDao::RetornaCreditoNotaFiscal(const QString& Codempresa,
                                                                                    const QString& Tipopedido,
                                                                                    const QString& Codpedido,
                                                                                    const std::optional<QString>& Codfornec)
{
    return Retornar(creditoDaNotaFiscal(Codempresa, Tipopedido, Codpedido, Codfornec));
}

QList<QPair<QString, QDateTime>> TCreditoFornecedorDao::UsosDoCreditoDaNota(const QString& Codempresa,
                                                                             const QString& Tipopedido,
                                                                             const QString& Codpedido,
                                                                             const std::optional<QString>& Codfornec)
{
    // The join brings in the invoice so that uses can be selected by order, which the credit row
    // does not hold.
    QString sql = QStringLiteral(
        "SELECT C.DOCUMENTOBAIXA, C.DATA_MOVIMENTO FROM CREDITO_FORNECEDOR C "
        "JOIN NFSAIDC N ON N.CODEMPRESA = C.CODEMPRESA AND N.TIPOPEDIDO = C.TIPODOCUMENTO "
        "AND C.DOCUMENTO = N.NUMNF || '-' || N.SERIE "
        "WHERE COALESCE(N.CANCELADO, 'N') <> 'S' AND C.TIPOREGISTRO = 'M' AND N.CODEMPRESA = :E "
        "AND N.TIPOPEDIDO = :T AND N.CODPEDIDO = :P");
    db::ValoresSql valores{{QStringLiteral("E"), Codempresa}, {QStringLiteral("T"), Tipopedido},
                           {QStringLiteral("P"), Codpedido}};
    if (Codfornec) {
        sql += QStringLiteral(" AND C.CODFORNEC = :F");
        valores.append({QStringLiteral("F"), *Codfornec});
    }
    QList<QPair<QString, QDateTime>> usos;
    // Without a matching use the loop does not run and the list comes back empty. Nothing is
    // caught here, so a failure reaches the caller without a message of this class.
    for (const QVariantHash& l : db::TodasLinhas(Conexao, sql, valores))
        usos.append({db::TextoDaLinha(l, QStringLiteral("DOCUMENTOBAIXA")),
                     l.value(QStringLiteral("DATA_MOVIMENTO")).toDateTime()});
    return usos;
}
