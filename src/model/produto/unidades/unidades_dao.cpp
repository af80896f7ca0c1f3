/*
 * Reads the unit register through one routine, ler, which both public readers use, so each returns
 * trimmed codes and nullptr when nothing matches.
 */
#include "model/produto/unidades/unidades_dao.h"

#include "core/db/sql_query.h"

namespace {
const QString SelecaoUnidades = QStringLiteral("Select Unidade, Descricao, FatorConversao, MultDivide From Unidades");
}

TUnidadesDao::TUnidadesDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("UNIDADES"), {QStringLiteral("UNIDADE")})
{
}

std::unique_ptr<TColUnidades> TUnidadesDao::ler(const TCondicaoSQL& Filtro)
{
    QString texto = SelecaoUnidades;
    // The filter text is appended as it stands, so it must bring its own WHERE, unlike the filter
    // of TProdunidDao::RetornaProdunids.
    if (!Filtro.Texto.trimmed().isEmpty())
        texto += QLatin1Char('\n') + Filtro.Texto;
    auto lista = std::make_unique<TColUnidades>();
    Acrescentar(*lista, Consulta(texto, Filtro));
    if (lista->Count() == 0)
        return nullptr;
    for (TUnidades* u : lista->Itens())
        u->SetUnidade(u->GetUnidade().trimmed());
    return lista;
}

std::unique_ptr<TColUnidades> TUnidadesDao::RetornaUnidades(const TCondicaoSQL& Filtro)
{
    return ler(Filtro);
}

std::unique_ptr<TUnidades> TUnidadesDao::RetornaUnidade(const QString& Unidade)
{
    auto lista = ler(TCondicaoSQL(QStringLiteral("Where Unidade = :UNIDADE"), {{QStringLiteral("UNIDADE"), Unidade}}));
    if (!lista)
        return nullptr;
    // Item 0 exists here, because ler returns nullptr in place of an empty list.
    auto* primeira = lista->GetItem(0);
    // The list owns its rows: hand over a copy of the first.
    return std::make_unique<TUnidades>(*primeira);
}
