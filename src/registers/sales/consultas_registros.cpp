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
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT LIST(NOME) AS LISTA FROM "
                                            "(SELECT FIRST 10 CODCLIENTE||'-'||NOME AS NOME FROM CLIENTE "
                                            "WHERE CODTVENDA = :PCODTVENDA ORDER BY CODTVENDA, CODCLIENTE)"),
                             {{QStringLiteral("PCODTVENDA"), CodTVenda}})
        .toString();
}

QString TConsultasRegistros::NotasDoTipoVenda(const QString& CodTVenda)
{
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
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT LIST(NOME) AS LISTA FROM "
                                            "(SELECT FIRST 10 CODPEDIDO AS NOME FROM PEDIDOC "
                                            "WHERE CODTVENDA = :PCODTVENDA ORDER BY CODPEDIDO)"),
                             {{QStringLiteral("PCODTVENDA"), CodTVenda}})
        .toString();
}

int TConsultasRegistros::FaixasDescontoProgressivo(const QString& CodTVenda)
{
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
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT COUNT(*) FROM PRECOSESPECIAIS WHERE CODCLIENTE_STATUS = :STATUS "
                                            "AND DATAINICIAL <= :DIA AND DATAFINAL >= :DIA"),
                             {{QStringLiteral("STATUS"), QStringLiteral("TVEN") + CodTVenda},
                              {QStringLiteral("DIA"), Dia}})
        .toInt();
}

// Units

// Document types

// Routes

// Customer statuses, market segments and manufacturers
