/*
 * Reads the relief motives, either as a list of models or only their CST lists as one text.
 */
#include "model/impostos/beneficios/motivo_desoneracao_dao.h"

#include "core/db/sql_query.h"

TMotivoDesoneracaoDAO::TMotivoDesoneracaoDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MOTIVO_DESONERACAO"), {QStringLiteral("CODIGO_MOTIVO")})
{
}

std::unique_ptr<TColMotivoDesoneracao> TMotivoDesoneracaoDAO::RetornaMotivos(const TCondicaoSQL& Filtro)
{
    const QString texto = ComCondicao(
        QStringLiteral("SELECT CODIGO_MOTIVO, DESCRICAO_MOTIVO, CODIGOS_TRIBUTARIOS FROM MOTIVO_DESONERACAO"), Filtro);
    auto motivos = std::make_unique<TColMotivoDesoneracao>();
    if (Acrescentar(*motivos, Consulta(texto, Filtro)) == 0)
        return nullptr;
    return motivos;
}

QString TMotivoDesoneracaoDAO::RetornaCodigosTributarios()
{
    // Grouping makes whole lists distinct, not single CSTs: "40,41" and "40,50" give
    // "40,41,40,50", which still serves a search for one code.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT CODIGOS_TRIBUTARIOS FROM MOTIVO_DESONERACAO "
                                           "GROUP BY CODIGOS_TRIBUTARIOS"));
    QString codigos;
    q.Open();
    while (!q.Eof()) {
        // The comma waits until something has been gathered, so an empty first list leaves no
        // leading comma.
        if (!codigos.trimmed().isEmpty())
            codigos += QLatin1Char(',');
        codigos += q.FieldByName(QStringLiteral("CODIGOS_TRIBUTARIOS")).AsString();
        q.Next();
    }
    q.Close();
    return codigos;
}
