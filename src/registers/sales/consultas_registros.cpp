/*
 * Finds the customers, products, orders, invoices, sellers and financial documents that refer to a
 * given key, so that a register can tell what depends on a row. Each method runs a single SELECT
 * with the key bound as a parameter and writes nothing. Depending on the method, the answer is a
 * list, a count, or a yes or no. The methods share only the connection, so they can be called in
 * any order.
 */
#include "registers/sales/consultas_registros.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Sale types

// Every statement of a sale type's usage is keyed by its code: CLIENTE and
// PEDIDOC have an index that starts with it and goes on in the order of the
// lists, DESCONTOPROGRESSIVO one on it, and NFSAIDC one on its order. The
// lists are ordered by the code first (one value) so that the first ten are
// read along that index instead of walking every customer or invoice.

QString TConsultasRegistros::ClientesDoTipoVenda(const QString& CodTVenda)
{
    // FIRST 10 has to sit in the inner select: LIST is an aggregate that gives a single row, so a
    // limit beside it would cut nothing. A customer whose name is NULL makes the whole
    // concatenation NULL, and LIST skips it, though it still takes one of the ten places.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT LIST(NOME) AS LISTA FROM "
                                            "(SELECT FIRST 10 CODCLIENTE||'-'||NOME AS NOME FROM CLIENTE "
                                            "WHERE CODTVENDA = :PCODTVENDA ORDER BY CODTVENDA, CODCLIENTE)"),
                             {{QStringLiteral("PCODTVENDA"), CodTVenda}})
        .toString();
}

QString TConsultasRegistros::NotasDoTipoVenda(const QString& CodTVenda)
{
    // Branch, order type and order number are all matched; on the number alone, the invoice of
    // another branch's order with the same number would be listed too. The limit applies after the
    // join, so it counts invoices, and orders without one take up no place.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT LIST(NOME) AS LISTA FROM "
                                            "(SELECT FIRST 10 N.NUMNF AS NOME FROM PEDIDOC P "
                                            "INNER JOIN NFSAIDC N ON N.CODEMPRESA = P.CODEMPRESA "
                                            "AND N.TIPOPEDIDO = P.TIPOPEDIDO AND N.CODPEDIDO = P.CODPEDIDO "
                                            "WHERE P.CODTVENDA = :PCODTVENDA "
                                            "ORDER BY P.CODTVENDA, P.CODEMPRESA, P.TIPOPEDIDO, P.CODPEDIDO)"),
                             {{QStringLiteral("PCODTVENDA"), CodTVenda}})
        .toString();
}

QString TConsultasRegistros::PedidosDoTipoVenda(const QString& CodTVenda)
{
    // The number goes in without its branch or order type, so two orders that share a number show
    // up as two equal entries.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT LIST(NOME) AS LISTA FROM "
                                            "(SELECT FIRST 10 CODPEDIDO AS NOME FROM PEDIDOC "
                                            "WHERE CODTVENDA = :PCODTVENDA ORDER BY CODPEDIDO)"),
                             {{QStringLiteral("PCODTVENDA"), CodTVenda}})
        .toString();
}

int TConsultasRegistros::FaixasDescontoProgressivo(const QString& CodTVenda)
{
    // This table names the column CODTIPOVENDA, unlike the CODTVENDA of CLIENTE and PEDIDOC. COUNT
    // gives a row even when nothing matches, so no ranges comes back as 0.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT COUNT(1) AS QTD FROM DESCONTOPROGRESSIVO "
                                            "WHERE CODTIPOVENDA = :PCODTVENDA"),
                             {{QStringLiteral("PCODTVENDA"), CodTVenda}})
        .toInt();
}

int TConsultasRegistros::ClientesComTipoVenda(const QString& CodTVenda)
{
    // A customer without a sale type (NULL) never matches a code.
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE CODTVENDA = :PCODTVENDA"),
                             {{QStringLiteral("PCODTVENDA"), CodTVenda}})
        .toInt();
}

int TConsultasRegistros::PrecosEspeciaisVigentes(const QString& CodTVenda, const QDateTime& Dia)
{
    // A special price made for a sale type carries "TVEN" and the code in CODCLIENTE_STATUS, so
    // type "0012" is looked up as "TVEN0012"; the code must come in exactly as it is stored. Both
    // ends of the period count as valid, and a price with a NULL date at either end is not
    // counted.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT COUNT(*) FROM PRECOSESPECIAIS WHERE CODCLIENTE_STATUS = :STATUS "
                                            "AND DATAINICIAL <= :DIA AND DATAFINAL >= :DIA"),
                             {{QStringLiteral("STATUS"), QStringLiteral("TVEN") + CodTVenda},
                              {QStringLiteral("DIA"), Dia}})
        .toInt();
}

// Units

QStringList TConsultasRegistros::ProdutosDaUnidade(const QString& Unidade)
{
    // A product that has the unit both as entry and as output unit is still one row, so it is
    // listed once. The empty result is handled apart below because splitting an empty string gives
    // a list with one empty entry, which would look like a product using the unit.
    const QString nomes =
        db::PrimeiroValor(conexao_,
                          QStringLiteral("SELECT LIST(NOME) AS NOMES FROM\n"
                                         "(SELECT FIRST 10 CODPROD||'-'||DESCRICAO AS NOME FROM PRODUTO\n"
                                         "WHERE (UNIDADEENT = :PUNIDADE)\n"
                                         "OR (UNIDADESAIDA = :PUNIDADE)\n"
                                         "ORDER BY CODPROD)"),
                          {{QStringLiteral("PUNIDADE"), Unidade}})
            .toString();
    // The list comes back joined by commas: one product per entry.
    return nomes.isEmpty() ? QStringList() : nomes.split(QLatin1Char(','));
}

QList<QPair<QString, QString>> TConsultasRegistros::ProdutosComUnidadeAlternativa(const QString& Unidade)
{
    QList<QPair<QString, QString>> r;
    // The LEFT JOIN keeps a PRODUNID row whose product is not in PRODUTO: it is still returned by
    // its code, without a description, where an inner join would hide it. Unlike
    // ProdutosDaUnidade, this list has no limit of ten.
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_,
             QStringLiteral("SELECT U.CODPROD, P.DESCRICAO FROM PRODUNID U LEFT JOIN PRODUTO P ON P.CODPROD = "
                            "U.CODPROD WHERE U.UNIDADE = :UNIDADE ORDER BY U.CODPROD"),
             {{QStringLiteral("UNIDADE"), Unidade}}))
        r << qMakePair(db::TextoDaLinha(l, QStringLiteral("CODPROD")).trimmed(),
                       db::TextoDaLinha(l, QStringLiteral("DESCRICAO")).trimmed());
    return r;
}

// Document types

bool TConsultasRegistros::TipoDocumentoEmReceber(const QString& TipoDocto)
{
    // The count is one row even when no document has the type, so the answer comes from comparing
    // it with 0, not from whether a row exists.
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT COUNT(*) FROM DOCUREC WHERE TIPODOCTO = :TIPODOCTO"),
                             {{QStringLiteral("TIPODOCTO"), TipoDocto}})
               .toInt()
           > 0;
}

bool TConsultasRegistros::TipoDocumentoEmPagar(const QString& TipoDocto)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT COUNT(*) FROM DOCUPAG WHERE TIPODOCTO = :TIPODOCTO"),
                             {{QStringLiteral("TIPODOCTO"), TipoDocto}})
               .toInt()
           > 0;
}

// Routes

int TConsultasRegistros::ClientesDaRota(const QString& CodRota)
{
    // Counted from CLIENTE at the time of the call, not taken from ROTAS.NUMCLIENTES, which is a
    // stored figure and can lag behind.
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT COUNT(*) AS QTE FROM CLIENTE WHERE CODROTA = :CODROTA"),
                             {{QStringLiteral("CODROTA"), CodRota}})
        .toInt();
}

bool TConsultasRegistros::RotaComClientes(const QString& CodRota)
{
    // One matching row settles the question, so this avoids the full count that ClientesDaRota
    // makes.
    return db::ExisteLinha(conexao_, QStringLiteral("SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE CODROTA = :CODROTA"),
                           {{QStringLiteral("CODROTA"), CodRota}});
}

bool TConsultasRegistros::RotaComVendedores(const QString& CodRota)
{
    // Builds the condition over the seller's ten route columns. The first column has no number: i
    // = 1 gives "CODROTA = :CODROTA", i = 2 adds " OR CODROTA2 = :CODROTA", and so on up to
    // CODROTA10. All ten use the same parameter name, so the code is bound once.
    QString onde;
    for (int i = 1; i <= 10; ++i)
        onde += (i == 1 ? QString() : QStringLiteral(" OR "))
                + (i == 1 ? QStringLiteral("CODROTA") : QStringLiteral("CODROTA%1").arg(i))
                + QStringLiteral(" = :CODROTA");
    // Only column names made from the loop counter are joined into the text; the route code stays
    // bound. The OR chain is the whole WHERE, so a further AND condition would need brackets
    // around the chain, since AND binds tighter than OR.
    return db::ExisteLinha(conexao_, QStringLiteral("SELECT FIRST 1 CODVENDEDOR FROM VENDEND V WHERE ") + onde,
                           {{QStringLiteral("CODROTA"), CodRota}});
}

// Customer statuses, market segments and manufacturers

namespace {

// Runs a statement that has one text parameter and tells whether it gives at least one row.
// Parametro must be the name that follows the colon in Sql.
bool algumaLinha(TCustomConnection* Conexao, const QString& Sql, const QString& Parametro, const QString& Valor)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(Parametro).SetAsString(Valor);
    q.Open();
    // Right after Open the cursor is on the first row if there is one, so Eof here can only mean
    // an empty result.
    return !q.Eof();
}

}  // namespace

bool TConsultasRegistros::StatusEmUso(const QString& CodClasCli)
{
    // The parameter is spelled with a double S, unlike the column CODCLASCLI. The name in the
    // statement and the one passed after it must stay the same.
    return algumaLinha(conexao_,
                       QStringLiteral("SELECT FIRST 1 CLIENTE.CODCLIENTE FROM CLIENTE WHERE CLIENTE.CODCLASCLI = "
                                      ":CODCLASSCLI"),
                       QStringLiteral("CODCLASSCLI"), CodClasCli);
}

bool TConsultasRegistros::SegmentoEmUso(const QString& CodSegmento)
{
    return algumaLinha(conexao_,
                       QStringLiteral("SELECT FIRST 1 CLIENTE.CODCLIENTE FROM CLIENTE WHERE CLIENTE.CODSEGMENTO = "
                                      ":CODSEG"),
                       QStringLiteral("CODSEG"), CodSegmento);
}

bool TConsultasRegistros::FabricanteEmUso(const QString& CodFabric)
{
    // The manufacturer is looked up in PRODUTO, while the two checks above look in CLIENTE.
    return algumaLinha(conexao_,
                       QStringLiteral("SELECT FIRST 1 PRODUTO.CODPROD FROM PRODUTO WHERE PRODUTO.CODFABRIC = "
                                      ":CODFABRIC"),
                       QStringLiteral("CODFABRIC"), CodFabric);
}
