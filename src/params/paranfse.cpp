/*
 * Reads a branch's PARANFSE settings, either as a whole model or as the city hall's id alone. The
 * full read tolerates the absence of the columns listed in the constructor and lets errors pass
 * unchanged. The id lookup selects a single column, skips the model, and rewraps errors with a
 * message that ends in the class of the original exception.
 */
#include "params/paranfse.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/linha_parametros.h"

#include <typeinfo>

TParanfseDao::TParanfseDao(TSQLConnection* Conexao)
    : conexao_(Conexao),
      opcionais_(std::make_unique<linhaParametros::TColunasOpcionais>(
          Conexao, QStringLiteral("PARANFSE"),
          QStringList{QStringLiteral("TIMEOUT"), QStringLiteral("USAARREDONDAMENTOABNT"),
                      QStringLiteral("USAMODOASSINCRONO"), QStringLiteral("ENVIACODIGOCNAE"),
                      QStringLiteral("ALIQISSPREFEITURA"), QStringLiteral("USUARIOPREFEITURA"),
                      QStringLiteral("SENHAPREFEITURA")}))
{
}

// The unique_ptr can delete TColunasOpcionais only where the type is complete, as it is here.
TParanfseDao::~TParanfseDao() = default;

std::unique_ptr<TParanfse> TParanfseDao::Busca(const QString& Codempresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select * From Paranfse Where CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto paranfse = std::make_unique<TParanfse>();
    linhaParametros::LerModelo(q, paranfse.get(), opcionais_->Ausentes());
    return paranfse;
}

int TParanfseDao::RetornaIdPrefeitura(const QString& Codempresa)
{
    // Trimming serves this test only: a blank code gives 0 without a query, while any other code
    // is bound exactly as it came.
    if (Codempresa.trimmed().isEmpty())
        return 0;
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT PARANFSE.PREFEITURA FROM PARANFSE WHERE PARANFSE.CODEMPRESA = :CODEMPRESA");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
        q.Open();
        // 0 stands for a branch without a row, the same answer as for a blank code.
        return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("PREFEITURA")).AsInteger();
    } catch (const db::EDatabaseError& e) {
        // The database's codes go along for callers that react to them.
        throw db::EDatabaseError(QStringLiteral("Houve um erro ao consultar o ID da prefeitura \r") + e.Message()
                                     + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()),
                                 e.SqlCode(), e.GdsCodes(), e.Sql());
    } catch (const std::exception& e) {
        // The program's own exceptions give their class name; for others typeid supplies one,
        // whose spelling depends on the compiler and may be mangled.
        const auto* nossa = dynamic_cast<const EMovanta*>(&e);
        const QString classe = QString::fromLatin1(nossa ? nossa->ClassName() : typeid(e).name());
        throw Exception(QStringLiteral("Houve um erro ao consultar o ID da prefeitura \r") + MensagemDe(e)
                        + QLatin1Char('\r') + classe);
    }
}
