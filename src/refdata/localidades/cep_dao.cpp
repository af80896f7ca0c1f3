#include "refdata/localidades/cep_dao.h"

#include <QStringList>

TCepDao::TCepDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("CEP"))
{
}

std::unique_ptr<TColCepEndereco> TCepDao::Pesquisa(const QString& Rua, const QString& Bairro, const QString& Cidade,
                                                   const QString& Estado, const QString& Cep, Ordem Por)
{
    QStringList condicoes;
    QList<QPair<QString, QVariant>> valores;
    const auto filtro = [&](const char* Coluna, const QString& Texto) {
        if (Texto.trimmed().isEmpty())
            return;
        condicoes << QStringLiteral("%1 STARTING WITH :%1").arg(QLatin1String(Coluna));
        valores.append({QLatin1String(Coluna), Texto});
    };
    filtro("RUA", Rua);
    filtro("BAIRRO1", Bairro);
    filtro("CIDADE", Cidade);
    filtro("UF", Estado);
    filtro("CEP", Cep);
    static const char* const colunas[] = {"RUA", "BAIRRO1", "CIDADE", "UF", "CEP"};
    auto lista = std::make_unique<TColCepEndereco>();
    Acrescentar(*lista, TCondicaoSQL(condicoes.join(QStringLiteral(" AND ")), valores),
                QLatin1String(colunas[static_cast<int>(Por)]));
    return lista;
}
