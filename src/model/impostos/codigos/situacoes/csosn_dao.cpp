/*
 * Reads the CSOSN table whole, by exact code or by a text search, and hands the results over to
 * the caller. An empty table gives nullptr from RetornarLista, whereas a search without matches
 * gives an empty list.
 */
#include "model/impostos/codigos/situacoes/csosn_dao.h"

TCsosnDao::TCsosnDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CSOSN"), {QStringLiteral("CODCSOSN")})
{
}

std::unique_ptr<TColCsosn> TCsosnDao::RetornarLista()
{
    auto lista = std::make_unique<TColCsosn>();
    if (Acrescentar(*lista) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TCsosn> TCsosnDao::RetornarCsosn(const QString& Codcsosn)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODCSOSN = :CODCSOSN"), {{QStringLiteral("CODCSOSN"), Codcsosn}}));
}

bool TCsosnDao::FExisteCsosn(const QString& Codcsosn)
{
    return RetornarCsosn(Codcsosn) != nullptr;
}

std::unique_ptr<TColCsosn> TCsosnDao::Pesquisar(const QString& Texto)
{
    // " 101 " becomes "%101%", which finds "0101"; an empty text becomes "%%", which matches any
    // code.
    const QString filtro = QLatin1Char('%') + Texto.trimmed() + QLatin1Char('%');
    // One pattern serves both parameters. The condition has no text of its own and only carries
    // the bound values.
    TSQLQuery& q = Consulta(QStringLiteral("Select Csosn.Codcsosn, Csosn.Descricao From Csosn Where "
                                           "(Cast(Csosn.Codcsosn As Varchar(80)) Like :Codigo) Or "
                                           "(Csosn.Descricao Like Upper(:Descricao)) Order By 1"),
                            TCondicaoSQL({}, {{QStringLiteral("Codigo"), filtro}, {QStringLiteral("Descricao"), filtro}}));
    auto lista = std::make_unique<TColCsosn>();
    Acrescentar(*lista, q);
    return lista;
}
