/*
 * Reads special prices, either by a free filter or for many products on a given day, and moves
 * those of one sale type to another. The day-based methods treat both ends of the validity period
 * as included.
 */
#include "model/produto/precos/precosespeciais_dao.h"
#include "core/db/sql_direto.h"

TPrecosespeciaisDao::TPrecosespeciaisDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRECOSESPECIAIS"))
{
}

std::unique_ptr<TColPrecosespeciais> TPrecosespeciaisDao::RetornaPrecosespeciais(const TCondicaoSQL& Filtro)
{
    QString texto = QStringLiteral(
        "Select CodProd, CodCliente_Status, DataInicial, DataFinal, Preco, MenorPreco, CodGrade From PrecosEspeciais");
    // The filter follows the table name directly, so its text must bring its own WHERE or ORDER
    // BY. A blank one reads the whole table.
    if (!Filtro.Texto.trimmed().isEmpty())
        texto += QLatin1Char('\n') + Filtro.Texto;
    auto lista = std::make_unique<TColPrecosespeciais>();
    // No rows gives nullptr, not an empty list, so callers must test the result.
    if (Acrescentar(*lista, Consulta(texto, Filtro)) == 0)
        return nullptr;
    return lista;
}

void TPrecosespeciaisDao::PercorrerDosProdutos(const QStringList& CodProds, const QDateTime& Dia,
                                               const std::function<void(std::unique_ptr<TPrecosespeciais>)>& Linha)
{
    PercorrerEmLotes(QStringLiteral("CODPROD"), CodProds, Linha,
                     TCondicaoSQL(QStringLiteral("DATAINICIAL <= :DIA AND DATAFINAL >= :DIA"),
                                  {{QStringLiteral("DIA"), Dia}}));
}

// The sale types register (registers/sales).

int TPrecosespeciaisDao::TrocaTipoVenda(const QString& De, const QString& Para, const QDateTime& Dia)
{
    // The prefix limits the change to sale type prices: from 01 to 02, TVEN01 becomes TVEN02.
    // Prices expired or not yet started on that day keep the old type.
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("UPDATE PRECOSESPECIAIS SET CODCLIENTE_STATUS = :PARA "
                                          "WHERE CODCLIENTE_STATUS = :DE AND DATAINICIAL <= :DIA AND DATAFINAL >= :DIA"),
                           {{QStringLiteral("PARA"), QStringLiteral("TVEN") + Para},
                            {QStringLiteral("DE"), QStringLiteral("TVEN") + De},
                            {QStringLiteral("DIA"), Dia}});
}
