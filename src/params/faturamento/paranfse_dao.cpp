/*
 * Reads and updates the branches' NFS-e settings in PARANFSE. Busca goes through the execution
 * cache and hands out copies, while the single-value reads query the table directly.
 * LiberaAlteracaoISS updates the row and then tells the cache to forget its entries. The static
 * methods take a TCustomConnection, so they can be used without building a DAO.
 */
#include "params/faturamento/paranfse.h"

#include "core/db/cache_execucao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/dao_parametros.h"

#include <typeinfo>

TParanfseDao::TParanfseDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARANFSE")) {}

namespace {
// Start of the cache keys, followed by the connection's address in decimal, a bar and the branch
// code. The second bar keeps the two parts apart: address 12 with branch 3 gives "12|3", address 1
// with branch 23 gives "1|23", where without it both would be "123".
const QString kChaveParanfse = QStringLiteral("PARANFSE|");
}

// Primeiro runs only when the cache calls the loader, and its result is then held as a shared
// constant row.
std::unique_ptr<TParanfse> TParanfseDao::Busca(const QString& Codempresa)
{
    // An NFS-e run reads the branch's settings at every step of every RPS:
    // within a run's scope the row is read once per connection and branch,
    // and each caller gets its own copy.
    const auto lido = TCacheExecucao::Obter<TParanfse>(
        kChaveParanfse + QString::number(reinterpret_cast<quintptr>(Conexao())) + QLatin1Char('|') + Codempresa,
        [&] { return std::shared_ptr<const TParanfse>(Primeiro(parametros::DaFilial(Codempresa))); });
    // A copy, because the cached row is shared: a caller may change its own model without altering
    // what others read.
    return lido ? std::make_unique<TParanfse>(*lido) : nullptr;
}

void TParanfseDao::LiberaAlteracaoISS(const QString& Codempresa)
{
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE PARANFSE SET PERMITEALTERARISS = 'S' WHERE CODEMPRESA = :CODEMPRESA"),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Codempresa}}));
    q.ExecSQL();
    // Called after the update has run, so that a later Busca does not get the old permission. The
    // key given is the bare prefix, without connection or branch.
    TCacheExecucao::Esquecer(kChaveParanfse);
}

// Asks the database on each call with a non-blank code, without going through the cached row.
// Failures are raised again with the reason and class name added to the text.
int TParanfseDao::RetornaIdPrefeitura(const QString& Codempresa)
{
    if (Codempresa.trimmed().isEmpty())
        return 0;
    try {
        TSQLQuery& q = Consulta(
            QStringLiteral("SELECT PARANFSE.PREFEITURA FROM PARANFSE WHERE PARANFSE.CODEMPRESA = :CODEMPRESA"),
            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Codempresa}}));
        // The query belongs to the DAO's Consulta, not to this method, so it is closed explicitly
        // after the value is read.
        q.Open();
        const int prefeitura = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("PREFEITURA")).AsInteger();
        q.Close();
        return prefeitura;
    } catch (const db::EDatabaseError& e) {
        // The database's codes go along for callers that react to them.
        throw db::EDatabaseError(QStringLiteral("Houve um erro ao consultar o ID da prefeitura \r") + e.Message()
                                     + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()),
                                 e.SqlCode(), e.GdsCodes(), e.Sql());
    } catch (const std::exception& e) {
        const auto* nossa = dynamic_cast<const EMovanta*>(&e);
        const QString classe = QString::fromLatin1(nossa ? nossa->ClassName() : typeid(e).name());
        throw Exception(QStringLiteral("Houve um erro ao consultar o ID da prefeitura \r") + MensagemDe(e)
                        + QLatin1Char('\r') + classe);
    }
}

// Compares with an exact capital "S", untrimmed: "s" or "N" gives false, as does a branch without
// a row.
bool TParanfseDao::PermiteAlterarISS(const QString& Codempresa)
{
    TSQLQuery q(Conexao());
    q.SQL().append(QStringLiteral("Select PermiteAlterarISS From ParaNFSe Where CodEmpresa = :PCodEmpresa"));
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(Codempresa);
    q.Open();
    const bool permite = !q.Eof() && q.FieldByName(QStringLiteral("PermiteAlterarISS")).AsString() == QLatin1String("S");
    q.Close();
    return permite;
}

void TParanfseDao::GravaColuna(const QString& Codempresa, const QString& Coluna, const QString& Valor)
{
    TSQLQuery q(Conexao());
    // A column name cannot be a bound parameter, so Coluna goes into the statement as it stands
    // and must be a constant of the program, not typed text. The value and the branch code are
    // bound.
    q.SQL().append(QStringLiteral("Update ParaNFSe Set ") + Coluna + QStringLiteral(" = :PValor ")
                   + QStringLiteral("Where CodEmpresa = :PCodEmpresa"));
    q.ParamByName(QStringLiteral("PValor")).SetAsString(Valor);
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(Codempresa);
    q.ExecSQL();
}

// Selects only the key column, since the presence of a row is the whole answer.
bool TParanfseDao::ExisteFilial(TCustomConnection* Conexao, const QString& Codempresa)
{
    TSQLQuery busca(Conexao);
    busca.SQL() << QStringLiteral("select ParaNfse.CodEmpresa from ParaNfse where ParaNfse.CodEmpresa = :Empresa");
    busca.ParamByName(QStringLiteral("Empresa")).SetAsString(Codempresa);
    busca.Open();
    const bool existe = !busca.IsEmpty();
    busca.Close();
    return existe;
}

// Binds the value as an integer, although the model reads the same column as text. Without a row
// for the branch nothing is written and no error is raised.
void TParanfseDao::GravaOptanteSimples(TCustomConnection* Conexao, const QString& Codempresa, int Valor)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(
        "update paranfse set paranfse.optantesimples = :Simples where paranfse.codempresa = :Empresa");
    q.ParamByName(QStringLiteral("Simples")).SetAsInteger(Valor);
    q.ParamByName(QStringLiteral("Empresa")).SetAsString(Codempresa);
    q.ExecSQL();
}
