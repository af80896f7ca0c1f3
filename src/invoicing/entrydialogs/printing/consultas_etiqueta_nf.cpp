/*
 * Answers what the catalogue knows about table columns, and builds and tries out the SELECT behind
 * a label layout. The catalogue questions go to Firebird's RDB$ system tables with bound names.
 * MontaComando needs no connection and leaves the text without a WHERE, which TestaComando depends
 * on.
 */
#include "invoicing/entrydialogs/printing/consultas_etiqueta_nf.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

QStringList TConsultasEtiquetaNF::ColunasDaTabela(const QString& Tabela)
{
    QStringList colunas;
    for (const QVariant& coluna :
         db::ValoresColuna(conexao_,
                           QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS COLUNA FROM RDB$RELATION_FIELDS WHERE "
                                          "RDB$RELATION_NAME = :TABELA ORDER BY RDB$FIELD_POSITION"),
                           {{QStringLiteral("TABELA"), Tabela}}))
        colunas << db::comoTexto(coluna).trimmed();
    return colunas;
}

// A column's type is held in RDB$FIELDS, reached through its RDB$FIELD_SOURCE. NUMERIC and DECIMAL
// columns kept as scaled integers have these type codes too, so they also count as numeric.
bool TConsultasEtiquetaNF::ColunaNumerica(const QString& Tabela, const QString& Coluna)
{
    // SMALLINT, INTEGER, BIGINT, FLOAT and DOUBLE PRECISION.
    return db::ExisteLinha(conexao_,
                      QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
                                     "RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :TABELA AND "
                                     "RF.RDB$FIELD_NAME = :COLUNA AND F.RDB$FIELD_TYPE IN (7, 8, 10, 16, 27)"),
                      {{QStringLiteral("TABELA"), Tabela}, {QStringLiteral("COLUNA"), Coluna}});
}

QString TConsultasEtiquetaNF::MontaComando(const QStringList& Campos)
{
    // CamposDoComando skips the first 8 characters and looks for "From", so the leading blank and
    // this spelling must stay.
    QString comando = QStringLiteral(" Select ") + Campos.join(QLatin1Char(',')) + QStringLiteral(" From ") +
                      QStringLiteral("NFSAIDC ");
    // A plain text search, so the field NFSAIDC.CODTRANSPT brings in this join as well.
    if (comando.contains(QLatin1String("TRANSPT")))
        comando += QStringLiteral(" LEFT JOIN TRANSPT ON (NFSAIDC.CODTRANSPT = TRANSPT.CODTRANSPT) ");
    // The city is reached through the customer, so CLIENTE is joined first even when only CIDADES
    // fields are listed.
    if (comando.contains(QLatin1String("CLIENTE")) || comando.contains(QLatin1String("CIDADES")))
        comando += QStringLiteral(" LEFT JOIN CLIENTE ON (NFSAIDC.CODCLIENTE = CLIENTE.CODCLIENTE) ") +
                   QStringLiteral(" LEFT JOIN CIDADES ON (CIDADES.CODCIDADE  = CLIENTE.CODCIDADE)  ");
    if (comando.contains(QLatin1String("FILIAIS")))
        comando += QStringLiteral(" LEFT JOIN FILIAIS ON (FILIAIS.CODEMPRESA = NFSAIDC.CODEMPRESA) ");
    return comando;
}

void TConsultasEtiquetaNF::TestaComando(const QString& Comando)
{
    TSQLQuery teste(conexao_);
    // The false condition makes the server check tables, columns and joins without returning a
    // row.
    teste.SQL() << Comando + QStringLiteral(" WHERE 1 = 0");
    teste.Open();
}
