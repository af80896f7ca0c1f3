/*
 * Loads the PARAECOM row of one branch by walking the Qt properties of TParaecom: each property
 * name, upper-cased, is the column it is filled from. Columns listed as optional are first looked
 * up in the database and skipped where absent. A branch without a row yields an object with its
 * default values, not null.
 */
#include "params/paraecom.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/linha_parametros.h"

#include <QSet>

namespace colunasParaecom {

// Columns added by later versions of the schema: read only when the database
// has them.
const QSet<QString>& colunasOpcionais()
{
    static const QSet<QString> colunas{
        QStringLiteral("USUARIO"),     QStringLiteral("QUANTIDADEMINIMAESTOQUE"),
        QStringLiteral("DIMENSAOUM"),  QStringLiteral("DIMENSAODOIS"),
        QStringLiteral("VENDEPRODUTOSEMESTOQUEPROMOCAO"), QStringLiteral("TIPOINTEGRACAO"),
        QStringLiteral("VERIFICASKU"), QStringLiteral("CAMPOSKU"),
        QStringLiteral("ENVIADOWS"),   QStringLiteral("CODCARTEIRA"),
        QStringLiteral("CONTACAIXA"),
    };
    return colunas;
}

}  // namespace colunasParaecom

TParaecomDAO::TParaecomDAO(TSQLConnection* Conexao)
    : conexao_(Conexao),
      opcionais_(std::make_unique<linhaParametros::TColunasOpcionais>(Conexao, QStringLiteral("PARAECOM")))
{
}

// Defined here because deleting the unique_ptr member needs the complete TColunasOpcionais.
TParaecomDAO::~TParaecomDAO() = default;

std::unique_ptr<TParaecom> TParaecomDAO::Busca(const QString& Codempresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT") << QStringLiteral("*") << QStringLiteral("FROM") << QStringLiteral("PARAECOM")
            << QStringLiteral("WHERE") << QStringLiteral("PARAECOM.CODEMPRESAECOM = :PCODEMPRESAECOM");
    q.ParamByName(QStringLiteral("PCODEMPRESAECOM")).SetAsString(Codempresa);
    q.Open();
    auto paraecom = std::make_unique<TParaecom>();
    if (q.IsEmpty())
        return paraecom;
    for (const QMetaProperty& p : linhaParametros::Propriedades(TParaecom::staticMetaObject)) {
        // The set holds upper-case names, so the comparison works only after toUpper. A property
        // for a newly added column has to be listed there as well, or it is read unconditionally.
        const QString coluna = QString::fromLatin1(p.name()).toUpper();
        if (colunasParaecom::colunasOpcionais().contains(coluna) && !opcionais_->Existe(coluna))
            continue;
        linhaParametros::Ler(p, paraecom.get(), q.FieldByName(coluna));
    }
    return paraecom;
}
