/*
 * Searches and maintains MUNICIPIOS through the model helpers of the base class, with conditions
 * built here and values bound by name. The import uses BuscaPorNome to find a municipality, then
 * Exclui and Inclui to replace it.
 */
#include "refdata/localidades/municipios_dao.h"

#include <QStringList>

TMunicipiosDao::TMunicipiosDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MUNICIPIOS"), {QStringLiteral("CODMUNICIPIO")})
{
}

std::unique_ptr<TColMunicipios> TMunicipiosDao::Pesquisa(const QString& Codigo, const QString& Cidade,
                                                         const QString& Estado)
{
    QStringList condicoes;
    QList<QPair<QString, QVariant>> valores;
    const auto filtro = [&](const char* Coluna, const QString& Texto) {
        if (Texto.trimmed().isEmpty())
            return;
        // The placeholder takes the column's name, as in "UPPER(CIDADE) STARTING WITH :CIDADE".
        // Only the column is upper-cased, so the text must come in capitals to match.
        condicoes << QStringLiteral("UPPER(%1) STARTING WITH :%1").arg(QLatin1String(Coluna));
        valores.append({QLatin1String(Coluna), Texto.trimmed()});
    };
    filtro("CODMUNICIPIO", Codigo);
    filtro("CIDADE", Cidade);
    filtro("ESTADO", Estado);
    auto lista = std::make_unique<TColMunicipios>();
    // With all three texts blank the condition is empty and every row is listed.
    Acrescentar(*lista, TCondicaoSQL(condicoes.join(QStringLiteral(" AND ")), valores),
                QStringLiteral("CIDADE, ESTADO"));
    return lista;
}

std::unique_ptr<TMunicipios> TMunicipiosDao::BuscaPorNome(const QString& Cidade, const QString& Estado)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CIDADE = :CIDADE AND ESTADO = :ESTADO"),
                                 {{QStringLiteral("CIDADE"), Cidade}, {QStringLiteral("ESTADO"), Estado}}));
}

void TMunicipiosDao::Inclui(const TMunicipios& Municipio)
{
    // InserirModelo takes a pointer that is not const, hence the cast.
    InserirModelo(const_cast<TMunicipios*>(&Municipio));
}

void TMunicipiosDao::Exclui(const QString& Codmunicipio)
{
    // Only the key is filled in, as the row is found by the CODMUNICIPIO named in the constructor.
    TMunicipios chave;
    chave.SetCodmunicipio(Codmunicipio);
    ExcluirModelo(&chave);
}
