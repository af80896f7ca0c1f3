/*
 * Looks a day up in FERIADOS through one prepared statement that the constructor fills and each
 * call to Feriado binds, opens and closes again.
 */
#include "core/negocio/feriados_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

TFeriadosDao::TFeriadosDao(TSQLConnection* Conexao) : q_(std::make_unique<TSQLQuery>(Conexao))
{
    q_->SQL() << QStringLiteral("SELECT DATA FROM FERIADOS WHERE DATA = :DATA");
}

// Defaulted here because the unique_ptr needs the complete TSQLQuery to delete it, and the header
// just declares that class.
TFeriadosDao::~TFeriadosDao() = default;

bool TFeriadosDao::Feriado(const QString& DiaMes)
{
    q_->ParamByName(QStringLiteral("DATA")).SetAsString(DiaMes);
    q_->Open();
    const bool feriado = !q_->IsEmpty();
    q_->Close();
    return feriado;
}
