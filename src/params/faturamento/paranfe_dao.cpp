/*
 * Reads a branch's PARANFE row and updates selected groups of its columns, without ever writing
 * the whole model back. Short statements go through Consulta with named parameters, or through a
 * local query for the certificate alert. The writes of the contingency switch, the schema flag,
 * the grade reference and the issuing settings then drop the "PARANFE|" entries of the execution
 * cache, so that a run holding the branch's parameters does not go on using the values from before
 * the write.
 */
#include "params/faturamento/paranfe.h"

#include "core/db/cache_execucao.h"
#include "core/db/erro_banco.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/dao_parametros.h"

#include <QDateTime>

namespace {

// The text ends in "Motivo: " because both handlers append the cause directly to it.
const QString kFalhaContingencia =
    QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da Contingencia.\rMotivo: ");


}  // namespace

TParanfeDao::TParanfeDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARANFE")) {}

std::unique_ptr<TParanfe> TParanfeDao::Busca(const QString& Codempresa)
{
    auto paranfe = Primeiro(parametros::DaFilial(Codempresa));
    // The substitute model has an empty Codempresa, which is how a caller can tell that the branch
    // has no row.
    return paranfe ? std::move(paranfe) : std::make_unique<TParanfe>();
}

bool TParanfeDao::AtualizaContingencia(const QString& Codempresa, bool Ligada)
{
    try {
        // The condition's text stays empty because the statement has its own WHERE; the object
        // only carries the two parameter values.
        TSQLQuery& q = Consulta(QStringLiteral("UPDATE PARANFE SET PARANFE.CONTINGENCIA = :CONTINGENCIA "
                                               "WHERE PARANFE.CODEMPRESA = :CODEMPRESA"),
                                TCondicaoSQL({}, {{QStringLiteral("CONTINGENCIA"),
                                                   Ligada ? QStringLiteral("S") : QStringLiteral("N")},
                                                  {QStringLiteral("CODEMPRESA"), Codempresa}}));
        q.ExecSQL();
        // A run that keeps the branch's parameters reads them again.
        TCacheExecucao::Esquecer(QStringLiteral("PARANFE|"));
        // An UPDATE that matches no row is not an error: a branch without a PARANFE row gives
        // false and nothing is inserted.
        return q.RowsAffected() > 0;
    } catch (const db::EDatabaseError& e) {
        // The database's codes go along for callers that react to them.
        throw db::EDatabaseError(kFalhaContingencia + e.Message(), e.SqlCode(), e.GdsCodes(), e.Sql());
    } catch (const std::exception& e) {
        // Other failures have no SQL or GDS codes to pass on, so just their text is joined to the
        // prefix.
        throw Exception(kFalhaContingencia + MensagemDe(e));
    }
}

void TParanfeDao::MarcaAtualizouXSD(const QString& Codempresa)
{
    Consulta(QStringLiteral("UPDATE PARANFE SET ATUALIZOUXSD = 'S' WHERE CODEMPRESA = :CODEMPRESA"),
             parametros::DaFilial(Codempresa))
        .ExecSQL();
    // Forgetting comes after ExecSQL: if the statement raises, the cached parameters stay, and
    // they still match the unchanged row.
    TCacheExecucao::Esquecer(QStringLiteral("PARANFE|"));
}

bool TParanfeDao::AtualizouXSD(const QString& Codempresa)
{
    TSQLQuery& q =
        Consulta(QStringLiteral("SELECT ATUALIZOUXSD FROM PARANFE WHERE CODEMPRESA = :CODEMPRESA"),
                 parametros::DaFilial(Codempresa));
    q.Open();
    // Trimming lets a blank-padded "S " count as written; "N", a lower-case "s" or a missing row
    // gives false.
    const bool atualizou = !q.IsEmpty() && q.Fields(0).AsString().trimmed() == QLatin1String("S");
    q.Close();
    return atualizou;
}

bool TParanfeDao::AlertaCertificado(const QString& Codempresa, int& Dias, QDate& Confirmado)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT NRODIASALERTACERT, DATALERTACERT FROM PARANFE WHERE CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.Open();
    // Without a row both output arguments keep what the caller passed in, so they mean something
    // only when the result is true.
    if (q.Eof())
        return false;
    Dias = q.Fields(0).AsInteger();
    // A NULL date leaves Confirmado untouched. A caller passing a default QDate gets it back
    // invalid, but one reusing a variable would keep its earlier date.
    if (!q.Fields(1).IsNull())
        Confirmado = q.Fields(1).AsDateTime().date();
    return true;
}

void TParanfeDao::GravaDataAlertaCertificado(const QString& Codempresa, const QDate& Data)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE PARANFE SET DATALERTACERT = :PDATAMOV WHERE CODEMPRESA = :CODEMPRESA");
    // With a valid date and an invalid QTime, QDateTime takes midnight, so 5 March is stored as 5
    // March 00:00.
    q.ParamByName(QStringLiteral("PDATAMOV")).SetAsDateTime(QDateTime(Data, QTime()));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ExecSQL();
}

int TParanfeDao::GravaUsarRefGrade(const QString& Codempresa, const QString& Valor)
{
    // DaFilial already supplies the CODEMPRESA parameter; VALOR is added beside it, and both names
    // must match the placeholders in the statement.
    TCondicaoSQL valores = parametros::DaFilial(Codempresa);
    valores.Parametros.append({QStringLiteral("VALOR"), Valor});
    TSQLQuery& q =
        Consulta(QStringLiteral("UPDATE PARANFE SET USARREFGRADE = :VALOR WHERE CODEMPRESA = :CODEMPRESA"), valores);
    q.ExecSQL();
    TCacheExecucao::Esquecer(QStringLiteral("PARANFE|"));
    // Zero tells the caller that the branch has no row, as this UPDATE never creates one.
    return q.RowsAffected();
}

// The model's Codempresa decides which row is written. A model that Busca made up for a branch
// without a row has it empty, so the caller must fill it in before saving.
void TParanfeDao::GravaConfiguracaoEmissao(const TParanfe& Paranfe)
{
    // The column list and VALUES pair up by position, while the values below are bound by name. A
    // new setting therefore needs an entry in all three, at the same position in the first two.
    // Each listed column is overwritten on an existing row, so a model not first loaded with Busca
    // would replace stored settings with its start values, for example USAENVIOSINCRONO with 0.
    TSQLQuery& q = Consulta(
        QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, UFWS, VERSAOLAYOUT, VERSAOCABECXML, "
                       "VERSAODADOSCABECXML, VERSAOENVILOTEXML, VERSAOPROCLOTEXML, VERSAOPROCDISTXML, VERSAOCONSSITXML, "
                       "VERSAOINUTXML, VERSAOCANCXML, VERSAOCONTIGXML, PORTALFISCAL, VERSAOAPL, DIRETORIOXML, "
                       "DIRETORIOXSD, CODREGTRIBUT, USAENVIOSINCRONO, CERTIFICADOA3, GERARVENCPDV) "
                       "VALUES (:CODEMPRESA, :TIPOAMBIENTE, :UFWS, :VERSAOLAYOUT, :VERSAOCABECXML, "
                       ":VERSAODADOSCABECXML, :VERSAOENVILOTEXML, :VERSAOPROCLOTEXML, :VERSAOPROCDISTXML, "
                       ":VERSAOCONSSITXML, :VERSAOINUTXML, :VERSAOCANCXML, :VERSAOCONTIGXML, :PORTALFISCAL, "
                       ":VERSAOAPL, :DIRETORIOXML, :DIRETORIOXSD, :CODREGTRIBUT, :USAENVIOSINCRONO, :CERTIFICADOA3, "
                       ":GERARVENCPDV) MATCHING (CODEMPRESA)"),
        TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Paranfe.GetCodempresa()},
                          {QStringLiteral("TIPOAMBIENTE"), Paranfe.GetTipoambiente()},
                          {QStringLiteral("UFWS"), Paranfe.GetUfws()},
                          {QStringLiteral("VERSAOLAYOUT"), Paranfe.GetVersaolayout()},
                          {QStringLiteral("VERSAOCABECXML"), Paranfe.GetVersaocabecxml()},
                          {QStringLiteral("VERSAODADOSCABECXML"), Paranfe.GetVersaodadoscabecxml()},
                          {QStringLiteral("VERSAOENVILOTEXML"), Paranfe.GetVersaoenvilotexml()},
                          {QStringLiteral("VERSAOPROCLOTEXML"), Paranfe.GetVersaoproclotexml()},
                          {QStringLiteral("VERSAOPROCDISTXML"), Paranfe.GetVersaoprocdistxml()},
                          {QStringLiteral("VERSAOCONSSITXML"), Paranfe.GetVersaoconssitxml()},
                          {QStringLiteral("VERSAOINUTXML"), Paranfe.GetVersaoinutxml()},
                          {QStringLiteral("VERSAOCANCXML"), Paranfe.GetVersaocancxml()},
                          {QStringLiteral("VERSAOCONTIGXML"), Paranfe.GetVersaocontigxml()},
                          {QStringLiteral("PORTALFISCAL"), Paranfe.GetPortalfiscal()},
                          {QStringLiteral("VERSAOAPL"), Paranfe.GetVersaoapl()},
                          {QStringLiteral("DIRETORIOXML"), Paranfe.GetDiretorioxml()},
                          {QStringLiteral("DIRETORIOXSD"), Paranfe.GetDiretorioxsd()},
                          {QStringLiteral("CODREGTRIBUT"), Paranfe.GetCodregtribut()},
                          {QStringLiteral("USAENVIOSINCRONO"), Paranfe.GetUsaenviosincrono()},
                          {QStringLiteral("CERTIFICADOA3"), Paranfe.GetCertificadoa3()},
                          {QStringLiteral("GERARVENCPDV"), Paranfe.GetGerarvencpdv()}}));
    q.ExecSQL();
    // A newly inserted branch matters here too: the whole "PARANFE|" prefix is dropped, not one
    // branch's entry.
    TCacheExecucao::Esquecer(QStringLiteral("PARANFE|"));
}
