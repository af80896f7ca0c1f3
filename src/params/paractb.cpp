#include "params/paractb.h"

#include "core/db/objeto_rtti.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/linha_parametros.h"

#include <QMetaProperty>
#include <QStringList>

namespace {

const QString kPartidasDobradas = QStringLiteral("NAOUTILIZARLANCPARTIDASDOBRADAS");

}  // namespace

std::unique_ptr<TParactb> TParactbDao::Busca()
{
    // Every column of the model, named with the table, in the model's order.
    QStringList colunas;
    const QMetaObject& classe = TParactb::staticMetaObject;
    for (int i = classe.propertyOffset(); i < classe.propertyCount(); ++i)
        colunas << QStringLiteral("Paractb.") + QString::fromLatin1(classe.property(i).name());

    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select ") + colunas.join(QStringLiteral(", "))
            << QStringLiteral("From Paractb")
            << QStringLiteral("Where 1=1");
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto paractb = std::make_unique<TParactb>();
    linhaParametros::LerModelo(q, paractb.get(), {kPartidasDobradas});
    // The one 31-character column may come back under its first 30
    // characters, as some clients cut result names there.
    const TField* partidasDobradas = q.FindField(kPartidasDobradas);
    paractb->SetNAOUTILIZARLANCPARTIDASDOBRADAS(
        (partidasDobradas ? *partidasDobradas : q.FieldByName(kPartidasDobradas.left(30))).AsString());
    q.Close();
    return paractb;
}
