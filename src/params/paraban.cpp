#include "params/paraban.h"

#include "core/db/objeto_rtti.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/linha_parametros.h"

#include <QMetaProperty>
#include <QStringList>

std::unique_ptr<TParabanco> TParabanDAO::Busca()
{
    // Every column of the model, named with the table, in the model's order.
    QStringList colunas;
    const QMetaObject& classe = TParabanco::staticMetaObject;
    for (int i = classe.propertyOffset(); i < classe.propertyCount(); ++i)
        colunas << QStringLiteral("PARABAN.") + QString::fromLatin1(classe.property(i).name()).toUpper();

    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) << QStringLiteral("FROM PARABAN");
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto parabanco = std::make_unique<TParabanco>();
    linhaParametros::LerModelo(q, parabanco.get());
    q.Close();
    return parabanco;
}
