/*
 * Loads the payment-form row of one company into a new model, or answers nullptr when the company
 * has none.
 */
#include "params/formapagtodav.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/linha_parametros.h"

// CARTEIRADIGITAL is declared optional here; BuscaPorEmpresa passes what Ausentes answers to
// LerModelo along with the row.
TFormapagtodavDaoImpl::TFormapagtodavDaoImpl(TSQLConnection* Conexao)
    : conexao_(Conexao),
      opcionais_(std::make_unique<linhaParametros::TColunasOpcionais>(
          Conexao, QStringLiteral("FORMAPAGTODAV"), QStringList{QStringLiteral("CARTEIRADIGITAL")}))
{
}

// Defined where linha_parametros.h is included, since destroying opcionais_ needs the complete
// type.
TFormapagtodavDaoImpl::~TFormapagtodavDaoImpl() = default;

std::unique_ptr<TFormapagtodav> TFormapagtodavDaoImpl::BuscaPorEmpresa(const QString& Codempresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM Formapagtodav WHERE CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto modelo = std::make_unique<TFormapagtodav>();
    linhaParametros::LerModelo(q, modelo.get(), opcionais_->Ausentes());
    return modelo;
}
