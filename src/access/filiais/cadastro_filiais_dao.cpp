/*
 * Reads and writes the FILIAIS table, with look-ups in the state, city, account and
 * opening-balance tables, through one short-lived query per call on the connection the object was
 * given. Values travel as named parameters, and rows come back as maps keyed by upper-case column
 * name, the form the register's column map expects. Include and alter take a list of column and
 * value pairs and build their statement from the columns the database really has. No method here
 * opens or ends a transaction: a caller that needs several writes kept or undone together must
 * hold one around them. A branch that does not exist is not an error; reads answer empty values
 * and updates simply change no row.
 */
#include "access/filiais/cadastro_filiais_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"

#include <QDateTime>

#include <QSet>

namespace {

const QString kTabelaFiliais = QStringLiteral("FILIAIS");

// Copies the row the query stands on, which must be open and not at its end. Names are put in
// upper case so that look-ups do not depend on how the statement or the database spells them; two
// fields of the same name would leave just the later one in the map.
QVariantMap linhaAtual(TSQLQuery& Q)
{
    QVariantMap linha;
    for (int i = 0; i < Q.FieldCount(); ++i)
        linha.insert(Q.Fields(i).FieldName().toUpper(), Q.Fields(i).AsVariant());
    return linha;
}

// Runs a query whose text and parameters are already set and leaves it closed. The rows keep the
// order of the statement's Order By; no match gives an empty list.
QList<QVariantMap> todasLinhas(TSQLQuery& Q)
{
    QList<QVariantMap> linhas;
    Q.Open();
    for (; !Q.Eof(); Q.Next())
        linhas << linhaAtual(Q);
    Q.Close();
    return linhas;
}

// The count of a query with one text parameter.
int contagemCadastroFiliais(TCustomConnection* Conexao, const QString& Sql, const QString& Parametro,
                            const QString& Valor)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    // An empty parameter name means the statement has none, as in EstadosVazio; Valor is then
    // ignored.
    if (!Parametro.isEmpty())
        q.ParamByName(Parametro).SetAsString(Valor);
    q.Open();
    // No end test is needed, since Count(*) without Group By gives one row even for an empty
    // table.
    return q.Fields(0).AsInteger();
}

}  // namespace

// The order matters to callers: browsing steps through this list and the next code is taken from
// its last entry. It is text order, so "02" comes before "10" only because the codes are padded to
// two digits.
QStringList TCadastroFiliaisDao::Codigos()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select CodEmpresa From Filiais Order By CodEmpresa");
    QStringList codigos;
    q.Open();
    for (; !q.Eof(); q.Next())
        codigos << q.Fields(0).AsString();
    q.Close();
    return codigos;
}

bool TCadastroFiliaisDao::Existe(const QString& CodEmpresa)
{
    return contagemCadastroFiliais(conexao_, QStringLiteral("Select Count(*) From Filiais Where CodEmpresa = :CodEmpresa"),
                                   QStringLiteral("CodEmpresa"), CodEmpresa) > 0;
}

// Selects all columns, so the map follows whatever the database has, and a newly added column
// reaches the register without a change here. An empty map means no such branch.
QVariantMap TCadastroFiliaisDao::Le(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select * From Filiais Where CodEmpresa = :CodEmpresa");
    q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    return q.Eof() ? QVariantMap() : linhaAtual(q);
}

QList<QVariantMap> TCadastroFiliaisDao::ListaPorNome()
{
    TSQLQuery q(conexao_);
    // The code breaks ties, so branches of the same name are listed in a fixed order.
    q.SQL() << QStringLiteral("Select CodEmpresa, NomeEmpresa, CGC, InscEst From Filiais Order By NomeEmpresa, CodEmpresa");
    return todasLinhas(q);
}

QList<QVariantMap> TCadastroFiliaisDao::ListaRelatorio()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select CodEmpresa, NomeEmpresa, CGC, InscEst, Estado, CodCidade, Endereco, Bairro, CEP "
                              "From Filiais Order By CodEmpresa");
    return todasLinhas(q);
}

// Lets one column list serve databases whose FILIAIS differs: a column the table lacks is skipped
// by Inclui and Altera instead of making the whole statement fail. The skip is silent, so a
// misspelt column name in the map shows up only as a value that is never stored.
bool TCadastroFiliaisDao::TemColuna(const QString& Coluna)
{
    return conexao_->ColunasDaTabela(kTabelaFiliais).contains(Coluna.toUpper());
}

// Builds the insert with numbered parameters, P0 for the branch's code and P1 onwards for the
// columns kept. With FILIALATIVA and NOMEEMPRESA given, the statement is "Insert Into Filiais
// (CODEMPRESA, FILIALATIVA, NOMEEMPRESA) Values (:P0, :P1, :P2)".
void TCadastroFiliaisDao::Inclui(const QString& CodEmpresa, const Colunas& Valores)
{
    QStringList nomes{QStringLiteral("CODEMPRESA")};
    QStringList marcas{QStringLiteral(":P0")};
    Colunas usadas;
    for (const auto& [coluna, valor] : Valores) {
        // CODEMPRESA is already bound as P0; accepting it from the list too would name the column
        // twice in the insert.
        if (coluna.compare(QLatin1String("CODEMPRESA"), Qt::CaseInsensitive) == 0 || !TemColuna(coluna))
            continue;
        usadas << qMakePair(coluna, valor);
        nomes << coluna.toUpper();
        // Numbered after the append, so the first kept column gets P1, and a skipped one uses up
        // no number. The binding loop below relies on this: usadas[i] belongs to parameter i + 1.
        marcas << QStringLiteral(":P%1").arg(usadas.size());
    }
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Insert Into Filiais (%1) Values (%2)").arg(nomes.join(QStringLiteral(", ")),
                                                                           marcas.join(QStringLiteral(", ")));
    q.ParamByName(QStringLiteral("P0")).SetAsString(CodEmpresa);
    for (int i = 0; i < usadas.size(); ++i)
        q.ParamByName(QStringLiteral("P%1").arg(i + 1)).Value = usadas[i].second;
    q.ExecSQL();
}

// Sets only the columns given and present in the table; the others keep their values. Numbering
// works as in Inclui, with P0 as the key in the Where.
void TCadastroFiliaisDao::Altera(const QString& CodEmpresa, const Colunas& Valores)
{
    QStringList atribuicoes;
    Colunas usadas;
    for (const auto& [coluna, valor] : Valores) {
        // The key is never reassigned here, so an alter cannot move a branch to another code.
        if (coluna.compare(QLatin1String("CODEMPRESA"), Qt::CaseInsensitive) == 0 || !TemColuna(coluna))
            continue;
        usadas << qMakePair(coluna, valor);
        atribuicoes << QStringLiteral("%1 = :P%2").arg(coluna.toUpper()).arg(usadas.size());
    }
    // With no column left the Set clause would be empty and the statement invalid, so there is
    // nothing to run.
    if (usadas.isEmpty())
        return;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Update Filiais Set %1 Where CodEmpresa = :P0").arg(atribuicoes.join(QStringLiteral(", ")));
    q.ParamByName(QStringLiteral("P0")).SetAsString(CodEmpresa);
    for (int i = 0; i < usadas.size(); ++i)
        q.ParamByName(QStringLiteral("P%1").arg(i + 1)).Value = usadas[i].second;
    q.ExecSQL();
}

// Removes the branch's own row and nothing else. What depends on the branch has to be removed by
// the caller in the same transaction, before this call.
void TCadastroFiliaisDao::Exclui(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Delete From Filiais Where CodEmpresa = :CodEmpresa");
    q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(CodEmpresa);
    q.ExecSQL();
}

// Lets a caller tell an unfilled state table from a state that is really unknown, which
// EstadoExiste alone answers with the same false.
bool TCadastroFiliaisDao::EstadosVazio()
{
    return contagemCadastroFiliais(conexao_, QStringLiteral("Select Count(*) From Estados"),
                                   QString(), QString()) == 0;
}

bool TCadastroFiliaisDao::EstadoExiste(const QString& Estado)
{
    return contagemCadastroFiliais(conexao_, QStringLiteral("Select Count(*) From Estados Where Estado = :Estado"),
                                   QStringLiteral("Estado"), Estado) > 0;
}

// Code and state must match together, so a city's code typed under another state is not found. No
// value means no such city; an empty text means the city exists with a blank name.
std::optional<QString> TCadastroFiliaisDao::Cidade(const QString& CodCidade, const QString& Estado)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Cidade From Cidades Where CodCidade = :CodCidade And Estado = :Estado");
    q.ParamByName(QStringLiteral("CodCidade")).SetAsString(CodCidade);
    q.ParamByName(QStringLiteral("Estado")).SetAsString(Estado);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return q.Fields(0).AsString().trimmed();
}

QList<QPair<QString, QString>> TCadastroFiliaisDao::CidadesDoEstado(const QString& Estado)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select CodCidade, Cidade From Cidades Where Estado = :Estado Order By Cidade");
    q.ParamByName(QStringLiteral("Estado")).SetAsString(Estado);
    QList<QPair<QString, QString>> cidades;
    q.Open();
    for (; !q.Eof(); q.Next())
        cidades << qMakePair(q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed());
    q.Close();
    return cidades;
}

bool TCadastroFiliaisDao::TemContas(const QString& CodEmpresa)
{
    return contagemCadastroFiliais(conexao_, QStringLiteral("Select Count(*) From Contact Where CodEmpresa = :CodEmpresa"),
                                   QStringLiteral("CodEmpresa"), CodEmpresa) > 0;
}

// Answers the latest AnoMes of the branch. Max without Group By gives a row even when nothing
// matches, holding null, so a branch without opening balances is not told by the end test.
QString TCadastroFiliaisDao::InicioSaldo(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Max(AnoMes) AnoMes From InicioSaldoCtb Where InicioSaldoCtb.CodEmpresa = :CodEmpresa");
    q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

// A missing branch answers two empty texts, the same as a branch with both notes blank.
QPair<QString, QString> TCadastroFiliaisDao::ObservacaoPadrao(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT OBSERVACAONF, DADOSADICNF FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    if (q.Eof())
        return {};
    return {q.Fields(0).AsString(), q.Fields(1).AsString()};
}

// Replaces both notes at once; to change just one, the caller must pass the other as read from
// ObservacaoPadrao, or it is overwritten.
void TCadastroFiliaisDao::AtualizaObservacaoPadrao(const QString& CodEmpresa, const QString& Observacao,
                                                   const QString& DadosAdic)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE FILIAIS SET OBSERVACAONF = :OBSERVACAONF, DADOSADICNF = :DADOSADICNF WHERE "
                              "CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("OBSERVACAONF")).SetAsMemo(Observacao);
    q.ParamByName(QStringLiteral("DADOSADICNF")).SetAsMemo(DadosAdic);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ExecSQL();
}

QString TCadastroFiliaisDao::EnvioXmlEmProcessamento(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT ENVXML_EMPROCESSAMENTO FROM FILIAIS WHERE FILIAIS.CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("ENVXML_EMPROCESSAMENTO")).AsString().trimmed();
}

void TCadastroFiliaisDao::GravaEnvioXmlEmProcessamento(const QString& CodEmpresa, const QString& Valor)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE FILIAIS SET FILIAIS.ENVXML_EMPROCESSAMENTO = :EMPROCESSAMENTO")
            << QStringLiteral("WHERE FILIAIS.CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("EMPROCESSAMENTO")).SetAsString(Valor);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ExecSQL();
}

void TCadastroFiliaisDao::RegistraDisparoEnvioXml(const QString& CodEmpresa, const QDate& Dia, const QString& Usuario)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE FILIAIS SET FILIAIS.ENVXML_DATA_ULT_DISPARO = :DTDISPARO,")
            << QStringLiteral("FILIAIS.ENVXML_USUARIO_DISPARO = :USERDISPARO")
            << QStringLiteral("WHERE FILIAIS.CODEMPRESA = :CODEMPRESA");
    // Only the day is kept, with the time set to midnight.
    q.ParamByName(QStringLiteral("DTDISPARO")).SetAsDateTime(QDateTime(Dia, QTime(0, 0)));
    q.ParamByName(QStringLiteral("USERDISPARO")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ExecSQL();
}

// The two results are written only when the branch is found. Otherwise Regime and Excesso keep
// what the caller put there, so they must be given a starting value before the call.
void TCadastroFiliaisDao::RegimeTributario(const QString& CodEmpresa, QString& Regime, int& Excesso)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "Select RegimeTributario, Excesso_sublimite_rec_bruta From Filiais Where CodEmpresa = :PCodEmpresa");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    if (!q.IsEmpty()) {
        Regime = q.Fields(0).AsString();
        Excesso = q.Fields(1).AsInteger();
    }
    q.Close();
}

// Null, empty and blank-only names all count as missing, through Trim and Coalesce. A branch that
// does not exist gives false, so false does not prove that a name is stored.
bool TCadastroFiliaisDao::SemNomeCidade(const QString& CodEmpresa)
{
    TSQLQuery c(conexao_);
    c.SQL() << QStringLiteral("SELECT FIRST 1 1 FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "COALESCE(TRIM(CIDADE), '') = ''");
    c.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    c.Open();
    const bool semCidade = !c.IsEmpty();
    c.Close();
    return semCidade;
}

// Copies the name from CIDADES by the branch's stored city code, so that code has to be written
// first. With no matching city the subselect gives null, and the name is set to null.
void TCadastroFiliaisDao::GravaNomeCidade(const QString& CodEmpresa)
{
    TSQLQuery u(conexao_);
    u.SQL() << QStringLiteral("UPDATE FILIAIS SET CIDADE = (SELECT CIDADES.CIDADE FROM CIDADES WHERE "
                              "CIDADES.CODCIDADE = FILIAIS.CODCIDADE) WHERE FILIAIS.CODEMPRESA = :PCODEMPRESA");
    u.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    u.ExecSQL();
}

void TCadastroFiliaisDao::GravaCnae(const QString& CodEmpresa, const QString& CodCnae)
{
    TSQLQuery u(conexao_);
    u.SQL() << QStringLiteral("UPDATE FILIAIS SET CODCNAE = :CODCNAE WHERE CODEMPRESA = :PCODEMPRESA");
    u.ParamByName(QStringLiteral("CODCNAE")).SetAsString(CodCnae);
    u.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    u.ExecSQL();
}

// Reads LOGOFILIAL, a different column from the LOGO_PRINCIPAL that the register's save writes;
// changing one leaves the other as it was. Empty bytes come back for a missing branch.
QByteArray TCadastroFiliaisDao::LogoFilial(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT LOGOFILIAL FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return q.Eof() ? QByteArray() : q.Fields(0).AsBytes();
}

void TCadastroFiliaisDao::GravaLogoFilial(const QString& CodEmpresa, const QByteArray& Imagem)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE FILIAIS SET LOGOFILIAL = :IMAGEM WHERE CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("IMAGEM")).SetAsBlob(Imagem);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ExecSQL();
}
