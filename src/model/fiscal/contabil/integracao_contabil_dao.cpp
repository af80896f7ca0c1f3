#include "model/fiscal/contabil/integracao_contabil_dao.h"

TIntcontabilcDao::TIntcontabilcDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("INTCONTABILC")) {}

std::unique_ptr<TIntcontabilc> TIntcontabilcDao::Retorna(const QString& CodEmpresa, const QString& CodOper,
                                                         const QString& Form)
{
    QString texto = QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODOPER = :CODOPER");
    QList<QPair<QString, QVariant>> valores{{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODOPER"), CodOper}};
    if (!Form.isEmpty()) {
        texto += QStringLiteral(" AND FORM = :FORM ");
        valores.append({QStringLiteral("FORM"), Form});
    }
    return Primeiro(TCondicaoSQL(texto, valores));
}

TIntcontabiliDao::TIntcontabiliDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("INTCONTABILI")) {}

std::unique_ptr<TColIntcontabili> TIntcontabiliDao::RetornaLista(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColIntcontabili>();
    if (Acrescentar(*lista, Filtro) == 0)
        return nullptr;
    return lista;
}

THistctbDao::THistctbDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("HISTCTB"), {QStringLiteral("CODIGOHIS")})
{
}

std::unique_ptr<THistctb> THistctbDao::Busca(const QString& Codigohis)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("1 = 1 AND CODIGOHIS = :CODIGOHIS"),
                                 {{QStringLiteral("CODIGOHIS"), Codigohis}}));
}

TIntcontactiDao::TIntcontactiDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("INTCONTACTI")) {}

std::unique_ptr<TIntcontacti> TIntcontactiDao::Retorna(const TCondicaoSQL& Filtro)
{
    return Primeiro(Filtro);
}

// The record classes of the rules live in a header of their own.
#include "moc_integracao_contabil.cpp"
