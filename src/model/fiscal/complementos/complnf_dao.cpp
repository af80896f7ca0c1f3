/*
 * Reads and writes the COMPLNF and TRANSPNF rows of an invoice through two DAOs built on the same
 * model base. Single-row reads share one condition on branch, number and series. Inserts and
 * updates of whole models go through the base class, which finds the row by the key columns given
 * in each constructor, and their exceptions are handed to pedidos::FalhaDeEscrita. The statements
 * written out by hand bind their own values and let exceptions pass straight to the caller. The
 * two constructors differ in one point that matters for updates: the series is part of the key of
 * TRANSPNF but not of COMPLNF.
 */
#include "model/fiscal/complementos/complnf_dao.h"

#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"

namespace {

// Takes the number before the series, while RetornarComplnf and ExisteComplnf receive the series
// first. All three are QString, so the compiler does not notice a swapped pair and the search
// would simply find nothing.
TCondicaoSQL chaveNotaSerie(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("NUMNF"), NumNF},
                         {QStringLiteral("SERIE"), Serie}});
}

// Whether the query of a key finds its row.
bool achaLinhaDaChave(TSQLQuery& Consulta)
{
    Consulta.Open();
    // The answer is taken while the query is still open, because Close gives up the result it
    // depends on.
    const bool achou = !Consulta.IsEmpty();
    Consulta.Close();
    return achou;
}

}  // namespace

// The key leaves out the series, so Atualizar can change it. With a row for branch 1, number 100,
// series 1, updating with a model of series 2 turns that same row into series 2, and
// RetornarComplnf for series 1 then finds nothing.
TComplnfDao::TComplnfDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("COMPLNF"), {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNF")})
{
}

std::unique_ptr<TComplnf> TComplnfDao::RetornarComplnf(const QString& CodEmpresa, const QString& Serie,
                                                       const QString& NumNF)
{
    return Primeiro(chaveNotaSerie(CodEmpresa, NumNF, Serie));
}

bool TComplnfDao::ExisteComplnf(const QString& CodEmpresa, const QString& Serie, const QString& NumNF)
{
    const TCondicaoSQL chave = chaveNotaSerie(CodEmpresa, NumNF, Serie);
    // The condition is used twice: its text completes the SELECT and the object itself supplies
    // the parameter values.
    return achaLinhaDaChave(Consulta(QStringLiteral("SELECT 1 FROM COMPLNF WHERE ") + chave.Texto, chave));
}

bool TComplnfDao::Inserir(const TComplnf& Complnf)
{
    try {
        // InserirModelo takes a pointer to a non-const model, unlike AtualizarModelo below, hence
        // the cast.
        InserirModelo(const_cast<TComplnf*>(&Complnf));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TComplnfDao", e);
    }
    // The result is never false: a failed write shows only through what FalhaDeEscrita does with
    // the exception. The other Inserir and Atualizar methods here follow the same pattern.
    return true;
}

bool TComplnfDao::Atualizar(const TComplnf& Complnf)
{
    try {
        AtualizarModelo(&Complnf);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TComplnfDao", e);
    }
    return true;
}

// The model's key has no series, so the statement is written out with all three columns.
void TComplnfDao::ExcluiComplementosDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("DELETE FROM COMPLNF") << QStringLiteral("WHERE (CODEMPRESA = :PCODEMPRESA)")
            << QStringLiteral("AND   (NUMNF      = :PNUMNF)") << QStringLiteral("AND   (SERIE      = :PSERIE)");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.ExecSQL();
}

// With the series in the key, the same number in two series has two separate rows, and Atualizar
// cannot move a row from one series to another.
TTranspnfDao::TTranspnfDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("TRANSPNF"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNF"), QStringLiteral("SERIE")})
{
}

std::unique_ptr<TTranspnf> TTranspnfDao::RetornarTranspnf(const QString& CodEmpresa, const QString& NumNF,
                                                          const QString& Serie)
{
    return Primeiro(chaveNotaSerie(CodEmpresa, NumNF, Serie));
}

bool TTranspnfDao::Inserir(const TTranspnf& Transpnf)
{
    try {
        InserirModelo(const_cast<TTranspnf*>(&Transpnf));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TTranspnfDao", e);
    }
    return true;
}

bool TTranspnfDao::Atualizar(const TTranspnf& Transpnf)
{
    try {
        AtualizarModelo(&Transpnf);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TTranspnfDao", e);
    }
    return true;
}

// Serves callers that do not know whether the row exists, where Inserir and Atualizar each need to
// be chosen beforehand.
void TTranspnfDao::Gravar(const TTranspnf& Transpnf)
{
    try {
        GravarModelo(&Transpnf);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("gravar", "TTranspnfDao", e);
    }
}

// Rows with an empty e-mail are returned as well, so the caller has to skip them. The list is
// empty when the invoice has no row.
QList<QPair<QString, QString>> TComplnfDao::RetornaEmails(const QString& CodEmpresa, const QString& NumNF,
                                                          const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT NOME, EMAIL FROM COMPLNF WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                              "SERIE = :PSERIE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.Open();
    QList<QPair<QString, QString>> emails;
    for (; !q.Eof(); q.Next())
        emails.append({q.FieldByName(QStringLiteral("NOME")).AsString().trimmed(),
                       q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed()});
    q.Close();
    return emails;
}


// The EXISTS repeats the join of the SET for two reasons. Without it, an invoice with no customer
// row would have its e-mail set to NULL by the empty subquery. It also skips rows that already
// agree, and IS DISTINCT FROM makes that hold for NULL: a NULL e-mail against a filled one is
// written, NULL against NULL is not. A customer whose e-mail is NULL does clear a filled one.
void TComplnfDao::AtualizaEmailDoCliente(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNF SET EMAIL = (SELECT CLIENTE.EMAIL FROM NFSAIDC JOIN CLIENTE ON "
                              "CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE WHERE NFSAIDC.CODEMPRESA = "
                              "COMPLNF.CODEMPRESA AND NFSAIDC.NUMNF = COMPLNF.NUMNF AND NFSAIDC.SERIE = "
                              "COMPLNF.SERIE) WHERE COMPLNF.CODEMPRESA = :PCODEMPRESA AND COMPLNF.NUMNF = "
                              ":PNUMNF AND COMPLNF.SERIE = :PSERIE AND EXISTS (SELECT 1 FROM NFSAIDC JOIN "
                              "CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE WHERE NFSAIDC.CODEMPRESA = "
                              "COMPLNF.CODEMPRESA AND NFSAIDC.NUMNF = COMPLNF.NUMNF AND NFSAIDC.SERIE = "
                              "COMPLNF.SERIE AND CLIENTE.EMAIL IS DISTINCT FROM COMPLNF.EMAIL)");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.ExecSQL();
}
