/*
 * Answers questions about cash openings by querying ABERTURACAIXA, either through the inherited
 * model reader, which fills TAberturacaixa objects, or through hand-written SQL whose result is a
 * single yes or no. The conditions carry their values as named parameters, so a filter's text and
 * its parameter must be added together. Three of the lookups send errors through one helper that
 * raises the common message; the day check lets them pass. Whether a cash is still open is read
 * from a closing column being null, and the lookups do not all use the same column.
 */
#include "access/usuarios/aberturacaixa_dao.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

namespace {

// Being noreturn, it can end a catch block in a function that returns a value without a dummy
// return after it.
[[noreturn]] void falhaConsultaAbertura(const std::exception& e)
{
    throw Exception(QStringLiteral("Ocorreu um erro ao tentar consulta os dados da TAberturacaixaDao.\rMotivo: ") +
                    MensagemDe(e));
}

// Dates of the openings are whole days.
QDateTime diaAbertura(const QDateTime& Data)
{
    // Keeps the day and drops the time, so 15:42 becomes 00:00 of the same day and an equality
    // test on DT_ABERTURA can match. An invalid date stays invalid.
    return QDateTime(Data.date(), QTime(0, 0));
}

}  // namespace

TAberturacaixaDao::TAberturacaixaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ABERTURACAIXA"), {QStringLiteral("ID")})
{
}

// Builds the condition step by step and counts the rows. Here open means HORA_FH is null, while
// RetornaTurno tests DT_FECHA.
bool TAberturacaixaDao::ExisteCaixaAberto(const QString& CodEmpresa, const QString& Usuario, int AberturaECF,
                                          const QDateTime& Data, int IdCaixa)
{
    QString texto = QStringLiteral("SELECT COUNT(*) AS QUANTIDADE FROM ABERTURACAIXA WHERE USUARIO = :USUARIO "
                                   "AND CODEMPRESA = :CODEMPRESA AND ABERTURAECF = :ABERTURAECF AND HORA_FH IS NULL");
    TCondicaoSQL valores({}, {{QStringLiteral("USUARIO"), Usuario},
                              {QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("ABERTURAECF"), AberturaECF}});
    // Without a usable date the filter is left out altogether, since comparing with an empty date
    // would match no row.
    if (Data.isValid() && !Data.isNull()) {
        texto += QStringLiteral(" AND DT_ABERTURA = :DT_ABERTURA");
        valores.Parametros.append({QStringLiteral("DT_ABERTURA"), diaAbertura(Data)});
    }
    if (IdCaixa > 0) {
        texto += QStringLiteral(" AND IDCAIXA = :IDCAIXA");
        valores.Parametros.append({QStringLiteral("IDCAIXA"), IdCaixa});
    }
    TSQLQuery& q = Consulta(texto, valores);
    q.Open();
    try {
        // COUNT gives one row even when nothing matches, so the field can be read without an
        // emptiness test. It is read before Close.
        const bool existe = q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
        q.Close();
        return existe;
    } catch (const std::exception& e) {
        falhaConsultaAbertura(e);
    }
}

QString TAberturacaixaDao::RetornaTurno(const QString& CodEmpresa, const QString& Usuario, int AberturaECF,
                                        const QDateTime& Data, QString& CodTurno)
{
    // Cleared first, so no earlier shift survives when nothing is found or the query fails. For
    // the same reason CodTurno must not be the variable passed as CodEmpresa or Usuario.
    CodTurno.clear();
    try {
        auto aberta = Primeiro(TCondicaoSQL(QStringLiteral("USUARIO = :USUARIO AND CODEMPRESA = :CODEMPRESA "
                                                           "AND DT_ABERTURA = :DT_ABERTURA "
                                                           "AND ABERTURAECF = :ABERTURAECF AND DT_FECHA IS NULL"),
                                            {{QStringLiteral("USUARIO"), Usuario},
                                             {QStringLiteral("CODEMPRESA"), CodEmpresa},
                                             {QStringLiteral("DT_ABERTURA"), diaAbertura(Data)},
                                             {QStringLiteral("ABERTURAECF"), AberturaECF}}));
        if (aberta)
            CodTurno = aberta->GetCodturno();
    } catch (const std::exception& e) {
        falhaConsultaAbertura(e);
    }
    return CodTurno;
}

std::unique_ptr<TAberturacaixa> TAberturacaixaDao::BuscaUltimaAbertura(const QString& CodEmpresa,
                                                                       const QString& CodTurno,
                                                                       const QString& Usuario)
{
    try {
        // Descending ids make the first row the newest: of openings 7, 9 and 12 it returns 12,
        // even if 12 is closed and 9 is not.
        return Primeiro(TCondicaoSQL(QStringLiteral("USUARIO = :USUARIO AND CODEMPRESA = :CODEMPRESA "
                                                    "AND CODTURNO = :CODTURNO"),
                                     {{QStringLiteral("USUARIO"), Usuario},
                                      {QStringLiteral("CODEMPRESA"), CodEmpresa},
                                      {QStringLiteral("CODTURNO"), CodTurno}}),
                        QStringLiteral("ID DESC"));
    } catch (const std::exception& e) {
        falhaConsultaAbertura(e);
    }
}

bool TAberturacaixaDao::CaixaAbertoNoDia(const QString& Usuario, const QDateTime& Data)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT 1 FROM ABERTURACAIXA WHERE USUARIO = :U AND DT_ABERTURA = :D AND "
                                           "DT_FECHA IS NULL"),
                            TCondicaoSQL({}, {{QStringLiteral("U"), Usuario}, {QStringLiteral("D"), Data}}));
    q.Open();
    // The query selects the constant 1, so a non-null value means that a row was found. It is
    // copied out before the query is closed.
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return !v.isNull();
}
