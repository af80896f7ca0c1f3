/*
 * Reads, numbers and maintains the fiscal classifications in CLASFISC. Single rows read by
 * RetornarClasfisc are shared through TCacheExecucao while a run is open, and Inserir, Alterar and
 * Excluir drop those entries before they write. For a new row, CodigoPrevisto gives the code to
 * display and GerarCodigo draws the one to save; both use the generator GEN_COD_CLASFISC and skip
 * codes that ExisteCodigo finds. The remaining methods are small lookups that go to the database
 * at each call.
 */
#include "model/impostos/codigos/classificacao/clasfisc_dao.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"

TClasfiscDao::TClasfiscDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CLASFISC"), {QStringLiteral("CODCLASFIS")})
{
}

std::unique_ptr<TColClasfisc> TClasfiscDao::RetornarLista()
{
    auto lista = std::make_unique<TColClasfisc>();
    // The zero count becomes nullptr; ListaPorCodigo ignores the same count and returns an empty
    // list instead.
    if (Acrescentar(*lista, {}, QStringLiteral("CODIGONCM")) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TClasfisc> TClasfiscDao::RetornarClasfisc(const QString& CodClasfis)
{
    // The one place that reads the row, used directly when no run is open and as the loader of the
    // cache otherwise.
    const auto ler = [&] {
        return Primeiro(TCondicaoSQL(QStringLiteral("CODCLASFIS = :CODCLASFIS"), {{QStringLiteral("CODCLASFIS"), CodClasfis}}));
    };
    if (!TCacheExecucao::Ativo())
        return ler();
    // The products of a document share few NCMs: each is read once per run
    // and every caller gets a copy.
    const auto guardada = TCacheExecucao::Obter<TClasfisc>(
        QStringLiteral("CLASFISC|%1|%2").arg(reinterpret_cast<quintptr>(Conexao())).arg(CodClasfis),
        [&] { return std::shared_ptr<const TClasfisc>(ler()); });
    // The cached object is const and shared; the copy lets each caller change or keep its own
    // without touching what later callers get.
    return guardada ? std::make_unique<TClasfisc>(*guardada) : nullptr;
}

bool TClasfiscDao::Inserir(const TClasfisc& Clasfisc)
{
    // Rows read earlier in the run would be out of date after this write. The prefix carries
    // neither connection nor code, so it covers the keys of both kinds that RetornarClasfisc
    // builds.
    TCacheExecucao::Esquecer(QStringLiteral("CLASFISC|"));
    try {
        // InserirModelo works on a private copy, which leaves the caller's const model as it was.
        TClasfisc linha(Clasfisc);
        InserirModelo(&linha);
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TClasfiscDao.\rMotivo: ")
                        + MensagemDe(e));
    }
}

QString TClasfiscDao::GerarCodigo()
{
    QString codigo;
    // The number is tested before it is padded for the result, since ExisteCodigo pads its own
    // argument: a drawn 57 is looked up as "0057". The generator stands outside the transaction,
    // so a number drawn for a row that is later rolled back is not reused.
    do {
        // Each opening draws the next value.
        TSQLQuery& q = Consulta(QStringLiteral("SELECT GEN_ID(GEN_COD_CLASFISC, 1) AS CODCLASFIS FROM RDB$DATABASE"));
        q.Open();
        codigo = QString::number(q.Fields(0).AsLargeInt());
        q.Close();
    } while (ExisteCodigo(codigo));
    return TFuncoes::PreencherZerosEsquerda(codigo, 4);
}

bool TClasfiscDao::ExisteCodigo(const QString& CodClasfis)
{
    // Stored codes are compared in their padded form, so "7" and "0007" ask for the same row.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT COUNT(*) AS CONTADOR FROM CLASFISC WHERE CLASFISC.CODCLASFIS = :PCODCLASFIS"),
                            TCondicaoSQL({}, {{QStringLiteral("PCODCLASFIS"), TFuncoes::PreencherZerosEsquerda(CodClasfis, 4)}}));
    q.Open();
    const bool existe = q.FieldByName(QStringLiteral("CONTADOR")).AsInteger() > 0;
    q.Close();
    return existe;
}

QString TClasfiscDao::RetornarCodigoPorNCM(const QString& CodigoNcm)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT CODCLASFIS FROM CLASFISC WHERE CODIGONCM = :CODIGONCM"),
                            TCondicaoSQL({}, {{QStringLiteral("CODIGONCM"), CodigoNcm}}));
    q.Open();
    // The code is returned as stored; PrimeiroCodigoPorNCM is the variant that trims it.
    const QString codigo = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODCLASFIS")).AsString();
    q.Close();
    return codigo;
}

QString TClasfiscDao::PrimeiroCodigoPorNCM(const QString& CodigoNcm)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 CODCLASFIS FROM CLASFISC WHERE CODIGONCM = :N");
    q.ParamByName(QStringLiteral("N")).SetAsString(CodigoNcm);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

QString TClasfiscDao::SqlMaiorCodigo()
{
    return QStringLiteral("SELECT MAX(CODCLASFIS) FROM CLASFISC");
}

QString TClasfiscDao::MaiorCodigo()
{
    TSQLQuery q(Conexao());
    q.SQL() << SqlMaiorCodigo();
    q.Open();
    // MAX returns one row even for an empty table, so an empty register shows as a null field and
    // not as Eof.
    const QString maior = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return maior;
}

void TClasfiscDao::InsereComNCM(const QString& CodClasfis, const QString& CodigoNcm)
{
    TSQLQuery q(Conexao());
    // One NCM value fills both CODNBM and CODIGONCM. Columns not named here take the table's own
    // defaults.
    q.SQL() << QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, CODIGONCM, "
                              "ALIQIPI, PISCONFRETIDO) VALUES (:C, :N, :N, 0, '1')");
    q.ParamByName(QStringLiteral("C")).SetAsString(CodClasfis);
    q.ParamByName(QStringLiteral("N")).SetAsString(CodigoNcm);
    q.ExecSQL();
}

std::optional<QString> TClasfiscDao::RetornaCodigoNcm(const QString& CodClasfis)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODIGONCM FROM CLASFISC WHERE CODCLASFIS = :CODCLASFIS");
    q.ParamByName(QStringLiteral("CODCLASFIS")).SetAsString(CodClasfis);
    q.Open();
    // Stays without a value only when the row is missing; a row whose NCM is blank still yields a
    // string, so callers can tell the two cases apart.
    std::optional<QString> ncm;
    if (!q.Eof())
        ncm = q.FieldByName(QStringLiteral("CODIGONCM")).AsString();
    q.Close();
    return ncm;
}

QStringList TClasfiscDao::Codigos()
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT CODCLASFIS FROM CLASFISC ORDER BY CODCLASFIS"));
    q.Open();
    QStringList codigos;
    for (; !q.Eof(); q.Next())
        codigos << q.Fields(0).AsString().trimmed();
    q.Close();
    return codigos;
}

std::unique_ptr<TColClasfisc> TClasfiscDao::ListaPorCodigo()
{
    auto lista = std::make_unique<TColClasfisc>();
    Acrescentar(*lista, {}, QStringLiteral("CODCLASFIS"));
    return lista;
}

QString TClasfiscDao::CodigoPrevisto()
{
    // A step of 0 reads the generator without moving it, so showing a code uses up no number. Two
    // screens opened together can therefore show the same code.
    const auto proximo = [this] {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT GEN_ID(GEN_COD_CLASFISC, 0) + 1 FROM RDB$DATABASE"));
        q.Open();
        const QString codigo = TFuncoes::PreencherZerosEsquerda(QString::number(q.Fields(0).AsLargeInt()), 4);
        q.Close();
        return codigo;
    };
    QString codigo = proximo();
    // With the generator at 41 the forecast is "0042"; if that code is taken, the generator moves
    // to 42 and the forecast becomes "0043". GerarCodigo would then draw 43 as well, unless
    // another user draws first.
    while (ExisteCodigo(codigo)) {
        // The value drawn is not read, because proximo asks for the generator's position again.
        TSQLQuery& q = Consulta(QStringLiteral("SELECT GEN_ID(GEN_COD_CLASFISC, 1) FROM RDB$DATABASE"));
        q.Open();
        q.Close();
        codigo = proximo();
    }
    return codigo;
}

void TClasfiscDao::Alterar(const TClasfisc& Clasfisc)
{
    TCacheExecucao::Esquecer(QStringLiteral("CLASFISC|"));
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE CLASFISC SET CODNBM = :CODNBM, ALIQIPI = :ALIQIPI, CODIGONCM = :CODIGONCM, "
                              "PISCONFRETIDO = :PISCONFRETIDO, CODDCTF_PIS = :CODDCTF_PIS, "
                              "CODDCTF_COFINS = :CODDCTF_COFINS WHERE CODCLASFIS = :CODCLASFIS");
    q.ParamByName(QStringLiteral("CODNBM")).SetAsString(Clasfisc.GetCodnbm());
    q.ParamByName(QStringLiteral("ALIQIPI")).SetAsInteger(Clasfisc.GetAliqipi());
    q.ParamByName(QStringLiteral("CODIGONCM")).SetAsString(Clasfisc.GetCodigoncm());
    q.ParamByName(QStringLiteral("PISCONFRETIDO")).SetAsString(Clasfisc.GetPisconfretido());
    q.ParamByName(QStringLiteral("CODDCTF_PIS")).SetAsString(Clasfisc.GetCoddctf_pis());
    q.ParamByName(QStringLiteral("CODDCTF_COFINS")).SetAsString(Clasfisc.GetCoddctf_cofins());
    // The code is only the key of the update and cannot be changed here; a code without a row
    // changes nothing and raises no error.
    q.ParamByName(QStringLiteral("CODCLASFIS")).SetAsString(Clasfisc.GetCodclasfis());
    q.ExecSQL();
}

void TClasfiscDao::Excluir(const QString& CodClasfis)
{
    TCacheExecucao::Esquecer(QStringLiteral("CLASFISC|"));
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("DELETE FROM CLASFISC WHERE CODCLASFIS = :CODCLASFIS");
    q.ParamByName(QStringLiteral("CODCLASFIS")).SetAsString(CodClasfis);
    q.ExecSQL();
}
