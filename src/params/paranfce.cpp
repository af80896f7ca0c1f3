/*
 * Loads a branch's PARANFCE row into a new model, or gives nullptr when the branch has none. The
 * constructor names the columns a database may lack; each read selects whatever the table has and
 * passes the absent ones to linhaParametros::LerModelo. A column added to the model but not to
 * every database belongs in that list.
 */
#include "params/paranfce.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/linha_parametros.h"

TParanfceDao::TParanfceDao(TSQLConnection* Conexao)
    : conexao_(Conexao),
      opcionais_(std::make_unique<linhaParametros::TColunasOpcionais>(
          Conexao, QStringLiteral("PARANFCE"),
          QStringList{QStringLiteral("GERARGRUPOCOMBUSTIVEL"), QStringLiteral("ENDERECOAPI"),
                      QStringLiteral("PERMITECONTINGENCIA"), QStringLiteral("EXIBEDESCONTOITENS"),
                      QStringLiteral("USAENDENTREGAVENDADOMICILIO"), QStringLiteral("ACEITAPAGAMENTOPIX"),
                      QStringLiteral("TIPOLANCBANCARIO"), QStringLiteral("IMPRIMECOMPROVANTECARTDIGITAL"),
                      QStringLiteral("NUMEROVIASCARTDIGITAL"), QStringLiteral("INFORMA_PRECO_MANUAL_CHECKOUT"),
                      QStringLiteral("CODOPER_PAGTO_ELETRONICO"), QStringLiteral("CODAJUSTE_PAGTO_ELETRONICO"),
                      QStringLiteral("CODPROD_PAGTO_ELETRONICO"), QStringLiteral("CODBARRVENDINC")}))
{
}

// Defined here, where TColunasOpcionais is a complete type, because the unique_ptr needs the full
// type to delete it.
TParanfceDao::~TParanfceDao() = default;

std::unique_ptr<TParanfce> TParanfceDao::Busca(const QString& Codempresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select * From Paranfce Where CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto paranfce = std::make_unique<TParanfce>();
    linhaParametros::LerModelo(q, paranfce.get(), opcionais_->Ausentes());
    return paranfce;
}
