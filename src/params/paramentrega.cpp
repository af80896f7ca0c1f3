#include "params/paramentrega.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/linha_parametros.h"

#include <QSet>

namespace colunasParamentrega {

// Columns added by later versions of the schema, or by other programs of the
// product line: read only when the database has them.
const QSet<QString>& colunasOpcionais()
{
    static const QSet<QString> colunas{
        QStringLiteral("OCULTARITENSENTREGUESEXPEDICAO"),
        QStringLiteral("VISUALIZAPRECOSRELDISTRIBUICAO"),
        QStringLiteral("EXIBEPREVENDASEMFINANCEIRO"),
        QStringLiteral("ENTREGASAPENASCOMDOCFISCAL"),
    };
    return colunas;
}

}  // namespace colunasParamentrega

TParamentregaDAO::TParamentregaDAO(TSQLConnection* Conexao)
    : conexao_(Conexao),
      opcionais_(std::make_unique<linhaParametros::TColunasOpcionais>(Conexao, QStringLiteral("PARAMENTREGA")))
{
}

TParamentregaDAO::~TParamentregaDAO() = default;

std::unique_ptr<TParamentrega> TParamentregaDAO::Busca()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT") << QStringLiteral("*") << QStringLiteral("FROM")
            << QStringLiteral("PARAMENTREGA");
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto paramentrega = std::make_unique<TParamentrega>();
    for (const QMetaProperty& p : linhaParametros::Propriedades(TParamentrega::staticMetaObject)) {
        const QString coluna = QString::fromLatin1(p.name()).toUpper();
        if (colunasParamentrega::colunasOpcionais().contains(coluna) && !opcionais_->Existe(coluna))
            continue;
        linhaParametros::Ler(p, paramentrega.get(), q.FieldByName(coluna));
    }
    return paramentrega;
}
