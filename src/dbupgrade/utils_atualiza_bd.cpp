/*
 * Gives the upgrade steps their tools: running statements, asking the Firebird catalogue what
 * exists, logging finished steps in SCRIPTS and shaping text. Each change starts or joins the
 * connection's one transaction, runs, commits and is then announced; the labelled paths turn a
 * failure into a rollback, an error row and a rethrow. Catalogue questions go through consultar,
 * which keeps its statements prepared, and LeituraCompartilhada lets a series of them share a
 * transaction. The error flag stays set until PLimpaErro, so a caller can run several steps and
 * ask once with FHouveErro.
 */
#include "dbupgrade/utils_atualiza_bd.h"

#include "core/db/sql_query.h"
#include "dbupgrade/utils_atualiza_bd_internos.h"

#include <exception>

using namespace atualiza_bd;

namespace {

// FExisteAtualizacaoBase looks this text up in SCRIPTS by equality, so changing one character
// makes databases that recorded it look as if they had not.
const QString kBaseLegado = QStringLiteral("ATUALIZANDO BANCO 9.03A");

// A failed start, commit or rollback carries the routine's text; a database
// failure keeps its codes (data-definition statements fail at commit, and
// their callers tell duplicate keys and existing objects apart by the codes).
[[noreturn]] void relancarTransacao(const QString& prefixo, const std::exception& e)
{
    // The database type is tested first because the general branch below carries just the message
    // and would lose the SQL and engine codes.
    if (const auto* d = dynamic_cast<const db::EDatabaseError*>(&e))
        throw db::EDatabaseError(prefixo + d->Message(), d->SqlCode(), d->GdsCodes(), d->Sql());
    throw Exception(prefixo + MensagemDe(e));
}

}  // namespace

TUtilsAtualizaBD::TUtilsAtualizaBD(TSQLConnection* Conexao, TEventoProgresso OnProgresso, TEventoErro OnErro,
                                   bool IgnoraChaveEstrangeira)
    : FQuery(nullptr),
      FOnProgresso(std::move(OnProgresso)),
      FOnErro(std::move(OnErro)),
      FErroRegistrado(false),
      FIgnoraChaveEstrangeira(IgnoraChaveEstrangeira),
      FConexao(Conexao),
      query_(std::make_unique<TSQLQuery>(Conexao))
{
    // FQuery is a plain alias of the object query_ owns; it stays valid for this object's life and
    // must not be deleted.
    FQuery = query_.get();
    FTransacao.TransactionID = 1;
    FTransacao.IsolationLevel = xilREADCOMMITTED;
}

TUtilsAtualizaBD::~TUtilsAtualizaBD() = default;

// ---- reporting ---------------------------------------------------------------

void TUtilsAtualizaBD::PInformaProgresso(const QString& Mensagem, int Nivel)
{
    if (FOnProgresso)
        FOnProgresso(Mensagem, Nivel);
}

// The execution methods call this after their commit, so a listener hears of changes that took
// effect and not of those rolled back.
void TUtilsAtualizaBD::PInformaAlteracao(const QString& Comando)
{
    if (FOnAlteracao)
        FOnAlteracao(Comando);
}

bool TUtilsAtualizaBD::FRegistraErro(const QString& Titulo, const QString& Detalhe)
{
    // The rollback must not hide the failure being reported.
    try {
        // The rollback comes before the callback, so the listener runs with the failed work
        // already undone and, if the rollback succeeded, no transaction open.
        PCancelaTransacao(1);
    } catch (...) {
    }
    FErroRegistrado = true;
    if (FOnErro)
        FOnErro(Titulo, Detalhe);
    return true;
}

bool TUtilsAtualizaBD::FHouveErro()
{
    // Asking has a side effect: a transaction still open is rolled back, so pending work must be
    // committed before this call. PLimpaErro does the same.
    PCancelaTransacao(1);
    return FErroRegistrado;
}

void TUtilsAtualizaBD::PLimpaErro()
{
    PCancelaTransacao(1);
    FErroRegistrado = false;
}

// ---- transactions ----------------------------------------------------------------

void TUtilsAtualizaBD::PIniciaTransacao(int Id)
{
    try {
        // An already open transaction is joined when Id is the current number, 1. The sign test
        // comes first because -1 cast to quint32 becomes 4294967295. Another Id does not open a
        // second, separate transaction: it goes on to StartTransaction, again under number 1.
        if (Id >= 0 && static_cast<quint32>(Id) == FTransacao.TransactionID && FConexao->InTransaction())
            return;
        FTransacao.TransactionID = 1;
        FTransacao.IsolationLevel = xilREADCOMMITTED;
        FConexao->StartTransaction(FTransacao);
    } catch (const std::exception& e) {
        relancarTransacao(QStringLiteral("Não foi possível iniciar a transação. \r"), e);
    }
}

// The number is ignored: whatever transaction the connection has open is the one committed,
// including work that earlier callers left pending in it. PCancelaTransacao treats its argument
// the same way.
void TUtilsAtualizaBD::PConfirmaTransacao(int)
{
    encerrarTransacao(true);
}

void TUtilsAtualizaBD::PCancelaTransacao(int)
{
    encerrarTransacao(false);
}

void TUtilsAtualizaBD::encerrarTransacao(bool Confirmar)
{
    // Cleared before anything can return or throw, so a LeituraCompartilhada still in scope knows
    // its transaction is over and does not end a later one that belongs to someone else.
    leituraCompartilhada_ = false;
    try {
        // Ending nothing is no error, which lets failure paths cancel twice, as the labelled
        // executarFQuery does after FRegistraErro.
        if (!FConexao->InTransaction())
            return;
        FTransacao.TransactionID = 1;
        FTransacao.IsolationLevel = xilREADCOMMITTED;
        if (Confirmar)
            FConexao->Commit(FTransacao);
        else
            FConexao->Rollback(FTransacao);
    } catch (const std::exception& e) {
        relancarTransacao(Confirmar ? QStringLiteral("Não foi possível confirmar a transação. \r")
                                    : QStringLiteral("Não foi possível cancelar a transação. \r"),
                          e);
    }
}

// ---- statements ------------------------------------------------------------------

void TUtilsAtualizaBD::fbExecutaSQL(const QString& SQL, const QString& RotuloErro, bool ParamCheck)
{
    // Without parameter parsing the text reaches the server as it stands; the
    // statement layer already leaves procedure and trigger bodies alone, and
    // no value is bound here either way.
    Q_UNUSED(ParamCheck);
    // A statement object of its own leaves FQuery's text and cursor undisturbed.
    TSQLQuery q(FConexao);
    try {
        q.SQL() << SQL;
        // If the caller already has a transaction open, the statement joins it, and the commit
        // below then commits the caller's earlier work too.
        PIniciaTransacao(1);
        q.ExecSQL();
        q.Close();
        PConfirmaTransacao(1);
        PInformaAlteracao(SQL);
    } catch (const std::exception& e) {
        // The caller gets both signals: an error row under its label and the original exception. A
        // step that wants to go on after a failure must catch it.
        FRegistraErro(RotuloErro, kExcecao + MensagemDe(e));
        throw;
    }
}

// Only loads the text, without running it; the caller opens the transaction and executes. The
// returned object is the shared FQuery, so the next call replaces its text and closes its cursor.
TSQLQuery* TUtilsAtualizaBD::prepararFQuery(const QString& Texto)
{
    // The statement layer prepares a schema change again at every run, so
    // the one statement object serves every text.
    FQuery->Close();
    FQuery->SetSQLConnection(FConexao);
    FQuery->SQL().clear();
    FQuery->SQL() << Texto;
    return FQuery;
}

// Reports nothing itself: a failure leaves as it came, with the transaction possibly still open.
// The caller must cancel it, as the overload with a label does.
void TUtilsAtualizaBD::executarFQuery(const QString& Texto)
{
    prepararFQuery(Texto);
    PIniciaTransacao(1);
    FQuery->ExecSQL();
    FQuery->Close();
    PConfirmaTransacao(1);
    PInformaAlteracao(Texto);
}

void TUtilsAtualizaBD::executarFQuery(const QString& Texto, const QString& Rotulo, const QString& Prefixo)
{
    try {
        executarFQuery(Texto);
    } catch (const std::exception& e) {
        FRegistraErro(Rotulo, Prefixo + MensagemDe(e));
        // Normally finds nothing open, since FRegistraErro has rolled back already. It matters
        // when that rollback failed and was swallowed there: this second attempt raises its own
        // error.
        PCancelaTransacao(1);
        throw;
    }
}

// For statements with values to bind. Like the plain executarFQuery it neither catches nor
// reports, so PGravaScript wraps it in its own handling.
void TUtilsAtualizaBD::executarComParametros(const QString& Texto, const QList<QPair<QString, QVariant>>& Valores)
{
    TSQLQuery q(FConexao);
    q.SQL() << Texto;
    for (const auto& v : Valores)
        q.ParamByName(v.first).Value = v.second;
    PIniciaTransacao(1);
    q.ExecSQL();
    q.Close();
    PConfirmaTransacao(1);
    PInformaAlteracao(Texto);
}

// ---- catalogue questions ------------------------------------------------------------

TSQLQuery& TUtilsAtualizaBD::consultar(const QString& Texto, const Valores& Parametros)
{
    // One prepared statement per question, kept for the object's life: an
    // upgrade asks the same few questions for every field of the dictionary.
    std::unique_ptr<TSQLQuery>& q = consultas_[Texto];
    // The cache key is the exact SQL text. Values must therefore be bound as parameters; written
    // into the text, each value would leave one more prepared statement behind.
    if (!q) {
        q = std::make_unique<TSQLQuery>(FConexao);
        q->SQL() << Texto;
    }
    q->SetSQLConnection(FConexao);
    for (const auto& v : Parametros)
        q->ParamByName(v.first).Value = v.second;
    q->Open();
    // The cursor goes out open and is shared by everyone who asks the same text. Read it and close
    // it before that question is asked again.
    return *q;
}

// Expects a query whose first column is a count: 0 or no row gives false, 1 or more gives true.
bool TUtilsAtualizaBD::existe(const QString& Texto, const Valores& Parametros)
{
    TSQLQuery& q = consultar(Texto, Parametros);
    const bool existe = !q.Eof() && q.Fields(0).AsInteger() > 0;
    q.Close();
    return existe;
}

// Hands over the first row's value untrimmed, unlike lerColuna, and a null string when there is no
// row.
QString TUtilsAtualizaBD::primeiroValor(const QString& Texto, const Valores& Parametros)
{
    TSQLQuery& q = consultar(Texto, Parametros);
    const QString valor = q.Eof() ? QString() : q.Fields(0).AsString();
    q.Close();
    return valor;
}

QStringList TUtilsAtualizaBD::lerColuna(const QString& Texto, const Valores& Parametros)
{
    TSQLQuery& q = consultar(Texto, Parametros);
    QStringList valores;
    // Catalogue names are blank-padded CHAR columns; without the trim, FListaContemTodos would not
    // find "CODPROD" in the list.
    for (; !q.Eof(); q.Next())
        valores << q.Fields(0).AsString().trimmed();
    q.Close();
    return valores;
}

TUtilsAtualizaBD::LeituraCompartilhada::LeituraCompartilhada(TUtilsAtualizaBD& Utils) : utils_(Utils)
{
    Retomar();
}

void TUtilsAtualizaBD::LeituraCompartilhada::Retomar()
{
    // An open transaction is left to whoever started it, so a nested guard does nothing. Calling
    // this again after a statement has committed in between opens a new shared transaction for the
    // questions that follow.
    if (utils_.FConexao->InTransaction())
        return;
    utils_.PIniciaTransacao(1);
    utils_.leituraCompartilhada_ = true;
    iniciada_ = true;
}

TUtilsAtualizaBD::LeituraCompartilhada::~LeituraCompartilhada()
{
    // Both flags are needed: iniciada_ says this guard opened a transaction, leituraCompartilhada_
    // that it is still the open one. If fbExecutaSQL ran inside the guard, its commit cleared the
    // second flag and nothing is left to end here.
    if (!iniciada_ || !utils_.leituraCompartilhada_)
        return;
    // Only questions are pending (every change is committed or undone where
    // it runs); on the way out of a failure they are undone instead.
    try {
        // Exceptions are swallowed below because one leaving a destructor, above all during
        // unwinding, would terminate the program.
        if (std::uncaught_exceptions() > 0)
            utils_.PCancelaTransacao(1);
        else
            utils_.PConfirmaTransacao(1);
    } catch (...) {
    }
}

void TUtilsAtualizaBD::encerrarLeituraCompartilhada()
{
    // Without the flag the open transaction, if there is one, was started for other work and is
    // left alone.
    if (leituraCompartilhada_)
        PConfirmaTransacao(1);
}

bool TUtilsAtualizaBD::FVerificaExistencia(const QString& Nome, const QString& Tabela, TTipoVerificacao Tipo,
                                           const QString& Conteudo)
{
    // Unquoted identifiers are stored in upper case, so the names are folded to match. What Nome,
    // Tabela and Conteudo mean depends on Tipo: type 0 ignores the table, type 1 ignores the name,
    // and type 9 takes Tabela as a second exception name.
    const QString nome = Nome.trimmed().toUpper();
    const QString tabela = Tabela.trimmed().toUpper();
    switch (Tipo) {
    case 0:
        return existe(QStringLiteral("SELECT COUNT(*) EXISTE FROM RDB$FIELDS WHERE RDB$FIELD_NAME = :VERIFICACAO"),
                      {{"VERIFICACAO", nome}});
    // Counts the relation's columns rather than the relation itself, so a view answers true as
    // well.
    case 1:
        return existe(QStringLiteral("SELECT COUNT(*) EXISTE FROM RDB$RELATION_FIELDS"
                                     " WHERE RDB$RELATION_NAME = :VERIFICATABELA"),
                      {{"VERIFICATABELA", tabela}});
    case 2:
        return existe(QStringLiteral("SELECT COUNT(*) EXISTE FROM RDB$RELATION_FIELDS"
                                     " WHERE RDB$FIELD_NAME = :VERIFICACAMPO AND RDB$RELATION_NAME = :VERIFICATABELA"),
                      {{"VERIFICACAMPO", nome}, {"VERIFICATABELA", tabela}});
    case 3:
        return existe(QStringLiteral("SELECT COUNT(*) EXISTE FROM RDB$INDICES"
                                     " WHERE RDB$INDEX_NAME = :VERIFICAINDEX AND RDB$RELATION_NAME = :VERIFICATABELA"),
                      {{"VERIFICAINDEX", nome}, {"VERIFICATABELA", tabela}});
    // Nome may be the constraint's name or that of the index behind it, since the two can differ.
    case 4:
        return existe(QStringLiteral("SELECT COUNT(*) EXISTE FROM RDB$RELATION_CONSTRAINTS"
                                     " WHERE (RDB$CONSTRAINT_NAME = :VERIFICACONSTRAINT"
                                     " OR RDB$INDEX_NAME = :VERIFICACONSTRAINT)"
                                     " AND RDB$RELATION_NAME = :VERIFICATABELA"),
                      {{"VERIFICACONSTRAINT", nome}, {"VERIFICATABELA", tabela}});
    case 5:
        return existe(QStringLiteral("SELECT COUNT(*) AS EXISTE FROM RDB$PROCEDURES"
                                     " WHERE UPPER(RDB$PROCEDURE_NAME) = :NOME"),
                      {{"NOME", nome}});
    case 6:
        // Only the user's own triggers: the engine keeps the triggers of CHECK
        // constraints with the same flag, marked as system triggers.
        return existe(QStringLiteral("SELECT COUNT(*) AS EXISTE FROM RDB$TRIGGERS"
                                     " WHERE RDB$TRIGGER_NAME = :NOME AND RDB$RELATION_NAME = :TABELA"
                                     " AND RDB$FLAGS = 1 AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
                      {{"NOME", nome}, {"TABELA", tabela}});
    case 7:
        return existe(QStringLiteral("SELECT COUNT(*) EXISTE FROM RDB$GENERATORS"
                                     " WHERE RDB$GENERATOR_NAME = :VERIFICACAO"),
                      {{"VERIFICACAO", nome}});
    // Tells whether the column is NOT NULL, not whether it exists: a missing column also gives
    // false. The flag read is the column's own; a NOT NULL that comes from its domain is kept in
    // RDB$FIELDS and is not seen here.
    case 8: {
        TSQLQuery& q = consultar(QStringLiteral("SELECT RDB$NULL_FLAG FROM RDB$RELATION_FIELDS"
                                                " WHERE RDB$FIELD_NAME = :CAMPO AND RDB$RELATION_NAME = :TABELA"),
                                 {{"CAMPO", nome}, {"TABELA", tabela}});
        const bool notNull = !q.Eof() && !q.Fields(0).IsNull() && q.Fields(0).AsInteger() == 1;
        q.Close();
        return notNull;
    }
    // With a table name given, one of the two exceptions existing is enough for true.
    case 9:
        if (tabela.isEmpty())
            return existe(QStringLiteral("SELECT COUNT(*) AS EXISTE FROM RDB$EXCEPTIONS"
                                         " WHERE (RDB$EXCEPTION_NAME = :NOME)"),
                          {{"NOME", nome}});
        return existe(QStringLiteral("SELECT COUNT(*) AS EXISTE FROM RDB$EXCEPTIONS"
                                     " WHERE (RDB$EXCEPTION_NAME = :NOME) OR (RDB$EXCEPTION_NAME = :SEGUNDO)"),
                      {{"NOME", nome}, {"SEGUNDO", tabela}});
    case 10: {
        // Table and column expression as the caller wrote them; the value is
        // bound. A question about the data, asked on a statement of its own:
        // a statement kept prepared on a user table would hold that table.
        TSQLQuery q(FConexao);
        q.SQL() << QStringLiteral(" SELECT count(*) AS existe FROM %1 WHERE %2 = :CONTEUDO")
                       .arg(Ident(Tabela), ExpressaoCampos(Nome));
        q.ParamByName("CONTEUDO").SetAsString(Conteudo);
        q.Open();
        const bool existe = !q.Eof() && q.Fields(0).AsInteger() > 0;
        q.Close();
        return existe;
    }
    // True when the table's description equals Conteudo exactly; a table without a description
    // gives false, because NULL equals nothing in SQL. Type 12 asks the same of a column.
    case 11:
        return existe(QStringLiteral("SELECT COUNT(*) AS EXISTE FROM RDB$RELATIONS"
                                     " WHERE RDB$RELATIONS.RDB$SYSTEM_FLAG = 0"
                                     " AND RDB$RELATIONS.RDB$RELATION_NAME = :VERIFICATABELA"
                                     " AND RDB$RELATIONS.RDB$DESCRIPTION = :CONTEUDO"),
                      {{"VERIFICATABELA", tabela}, {"CONTEUDO", Conteudo}});
    case 12:
        return existe(QStringLiteral("SELECT COUNT(*) AS EXISTE FROM RDB$RELATION_FIELDS"
                                     " WHERE RDB$RELATION_FIELDS.RDB$RELATION_NAME = :VERIFICATABELA"
                                     " AND RDB$RELATION_FIELDS.RDB$FIELD_NAME = :VERIFICACAMPO"
                                     " AND RDB$RELATION_FIELDS.RDB$DESCRIPTION = :CONTEUDO"),
                      {{"VERIFICATABELA", tabela}, {"VERIFICACAMPO", nome}, {"CONTEUDO", Conteudo}});
    default:
        // Raised instead of answering false, which a caller would read as "missing" and might
        // answer by creating the object.
        throw Exception(QStringLiteral("Tipo de verificação inválido: %1.").arg(Tipo));
    }
}

void TUtilsAtualizaBD::FRetornaDominioCampo(const QString& Tabela, const QString& Campo, const QString&,
                                            QString& Resultado)
{
    // A column declared with a plain type has a domain too, one the engine named itself, such as
    // RDB$12. An unknown table or column gives an empty text.
    Resultado = primeiroValor(QStringLiteral("SELECT RDB$FIELD_SOURCE TIPO FROM RDB$RELATION_FIELDS"
                                             " WHERE RDB$RELATION_NAME = :VERIFICATABELA"
                                             " AND RDB$FIELD_NAME = :VERIFICACAMPO"),
                              {{"VERIFICATABELA", Tabela.trimmed().toUpper()},
                               {"VERIFICACAMPO", Campo.trimmed().toUpper()}})
                    .trimmed()
                    .toUpper();
}

namespace {

// Ordering by position gives the columns in index order, which mesmosCampos needs because it
// compares the joined lists as text.
const QString kCamposIndice = QStringLiteral("SELECT RDB$INDEX_SEGMENTS.RDB$FIELD_NAME AS NOME FROM RDB$INDEX_SEGMENTS"
                                             " WHERE RDB$INDEX_SEGMENTS.RDB$INDEX_NAME = :INDICE"
                                             " ORDER BY RDB$INDEX_SEGMENTS.RDB$FIELD_POSITION");

// Two column lists name the same columns in the same order, blanks aside.
bool mesmosCampos(const QStringList& Atuais, const QString& Campos, Qt::CaseSensitivity Caixa)
{
    // The list {CODEMPRESA, CODPEDIDO} becomes "CODEMPRESA,CODPEDIDO" and equals "CODEMPRESA,
    // CODPEDIDO" once blanks are gone; "CODPEDIDO,CODEMPRESA" differs, because order counts.
    QString a = Atuais.join(QLatin1Char(','));
    QString b = Campos;
    a.remove(QLatin1Char(' '));
    b.remove(QLatin1Char(' '));
    return a.compare(b, Caixa) == 0;
}

}  // namespace

bool TUtilsAtualizaBD::FComparaCamposPK(const QString& NomeConstraint, const QString& Campos)
{
    // Goes from the constraint to its index and on to the index's columns. An unknown constraint
    // yields an empty list, which differs from whatever columns the caller names.
    return mesmosCampos(lerColuna(QStringLiteral("SELECT B.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS A"
                                                 " INNER JOIN RDB$INDEX_SEGMENTS B"
                                                 " ON (B.RDB$INDEX_NAME = A.RDB$INDEX_NAME)"
                                                 " WHERE A.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"
                                                 " AND A.RDB$CONSTRAINT_NAME = :NOME"
                                                 " ORDER BY B.RDB$FIELD_POSITION"),
                                  {{"NOME", NomeConstraint.trimmed().toUpper()}}),
                        Campos, Qt::CaseInsensitive);
}

QString TUtilsAtualizaBD::FRetornaNomePK(const QString& Tabela)
{
    // The join returns one row per key column, all with the same name, so reading the first is
    // enough. Tabela is bound as given and must be in the catalogue's upper case.
    return primeiroValor(QStringLiteral("SELECT A.RDB$CONSTRAINT_NAME NOME FROM RDB$RELATION_CONSTRAINTS A"
                                        " INNER JOIN RDB$INDEX_SEGMENTS B ON (B.RDB$INDEX_NAME = A.RDB$INDEX_NAME)"
                                        " WHERE A.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"
                                        " AND A.RDB$RELATION_NAME = :PNOMETABELA"),
                         {{"PNOMETABELA", Tabela}});
}

// A table may have several UNIQUE constraints; the query sets no order, so which of them is
// returned is not fixed.
QString TUtilsAtualizaBD::FRetornaNomeUnique(const QString& Tabela)
{
    return primeiroValor(QStringLiteral("SELECT C.RDB$CONSTRAINT_NAME NOME FROM RDB$RELATION_CONSTRAINTS C"
                                        " WHERE C.RDB$CONSTRAINT_TYPE = 'UNIQUE' AND C.RDB$RELATION_NAME = :PNOMETABELA"),
                         {{"PNOMETABELA", Tabela}});
}

bool TUtilsAtualizaBD::FComparaCamposIndice(const QString& Indice, const QString& Campos)
{
    // Stricter than FComparaCamposPK: the index name is neither trimmed nor folded and the columns
    // are compared with case, so the caller must use the catalogue's spelling.
    return mesmosCampos(lerColuna(kCamposIndice, {{"INDICE", Indice}}), Campos, Qt::CaseSensitive);
}

QStringList TUtilsAtualizaBD::FRetornaCamposIndice(const QString& Indice)
{
    // Also serves for primary keys, as camposChaveAtual uses it: Firebird by default names the
    // key's index after the constraint. An unknown index gives an empty list.
    return lerColuna(kCamposIndice, {{"INDICE", Indice.trimmed().toUpper()}});
}

bool TUtilsAtualizaBD::FListaContemTodos(const QStringList& Lista, const QStringList& Esperados)
{
    // An empty or all-blank list on either side gives false, so a table without a key counts as
    // lacking the expected columns and PAtualizaChavesPedidoItens rebuilds it.
    if (Lista.isEmpty() || Esperados.isEmpty() || Lista.join(QString()).trimmed().isEmpty()
        || Esperados.join(QString()).trimmed().isEmpty())
        return false;
    // Order and extra columns do not matter: A,B,C contains C,A. The comparison is case-sensitive.
    for (const QString& e : Esperados)
        if (!Lista.contains(e))
            return false;
    return true;
}

void TUtilsAtualizaBD::FRetornaValorCampo(const QString& Tabela, const QString& Campo, const QString& Condicao,
                                          QString& Valor)
{
    // Reads one value from the first row found; with no Condicao and several rows, which row that
    // is depends on the server. No row gives an empty text, which PAtualizaChavesPedidoItens takes
    // as 1. Condicao is the SQL that follows WHERE, without the keyword.
    TSQLQuery q(FConexao);
    q.SQL() << QStringLiteral(" SELECT %1 from %2").arg(Ident(Campo), Ident(Tabela));
    if (!Condicao.isEmpty())
        q.SQL() << QStringLiteral("  WHERE ") + Condicao;
    q.Open();
    Valor = q.Eof() ? QString() : q.Fields(0).AsString();
    q.Close();
}

// ---- run-once log ----------------------------------------------------------------------

void TUtilsAtualizaBD::PGravaScript(const QString& NomePasso, bool Grava)
{
    // Both status panels are blanked even when Grava is false; in that case nothing is recorded
    // and FScriptPendente keeps answering true.
    PInformaProgresso(QString(), 0);
    PInformaProgresso(QString(), 1);
    if (!Grava)
        return;
    try {
        // The INSERT names no columns, so it works as long as SCRIPTS has exactly one; adding a
        // column to that table would make this statement fail.
        executarComParametros(QStringLiteral("INSERT INTO SCRIPTS VALUES (:SCRIPT) "), {{"SCRIPT", NomePasso}});
    } catch (const std::exception& e) {
        try {
            PCancelaTransacao(1);
        } catch (...) {
        }
        FRegistraErro(QStringLiteral("Grava Script. REGISTRO:") + NomePasso, MensagemDe(e));
        throw;
    }
}

bool TUtilsAtualizaBD::FScriptPendente(const QString& NomePasso)
{
    // A database error, such as a missing SCRIPTS table, is raised and not taken for a pending
    // step.
    TSQLQuery q(FConexao);
    q.SQL() << "SELECT * FROM SCRIPTS WHERE SCRIPT = :PSCRIPT";
    q.ParamByName("PSCRIPT").SetAsString(NomePasso);
    q.Open();
    const bool pendente = q.Eof() || q.FieldByName("SCRIPT").IsNull();
    q.Close();
    return pendente;
}

bool TUtilsAtualizaBD::FExisteAtualizacaoBase()
{
    return !FScriptPendente(kBaseLegado);
}

// ---- text functions ------------------------------------------------------------------------

void TUtilsAtualizaBD::FStrZero(const QString& Texto, int Tamanho, QString& Resultado)
{
    // With Tamanho 2, "7" becomes "07", "123" becomes "23" and an empty text "00". The qMax
    // matters because QString::right with a negative count returns the whole text.
    QString t = Texto.trimmed();
    if (t.size() > Tamanho)
        t = t.right(qMax(Tamanho, 0));
    Resultado = t.rightJustified(qMax(Tamanho, 0), QLatin1Char('0'));
}

void TUtilsAtualizaBD::FDireitaPreenchida(const QString& Texto, int Tamanho, QString& Resultado)
{
    // Keeps the end of the text and pads on the left: width 3 turns "ABCDE" into "CDE", width 4
    // turns "AB" into two blanks and "AB".
    const int n = qMax(Tamanho, 0);
    Resultado = Texto.right(n).rightJustified(n, QLatin1Char(' '));
}

void TUtilsAtualizaBD::FEsquerdaPreenchida(const QString& Texto, int Tamanho, QString& Resultado)
{
    // The cut comes before the trim, so leading blanks use up width: "  ABC" at width 3 is cut to
    // "  A", trimmed to "A" and padded to "A" with two blanks.
    const int n = qMax(Tamanho, 0);
    Resultado = Texto.left(n).trimmed().leftJustified(n, QLatin1Char(' '));
}

void TUtilsAtualizaBD::FEspacos(int N, QString& Resultado)
{
    Resultado = N > 0 ? QString(N, QLatin1Char(' ')) : QString();
}

bool TUtilsAtualizaBD::FContemTexto(const QString& Procurado, const QString& Texto)
{
    // Qt finds an empty text in every string; here an empty Procurado counts as not found.
    return !Procurado.isEmpty() && Texto.contains(Procurado);
}

void TUtilsAtualizaBD::FSubstituiTexto(const QString& Texto, const QString& Procurado, QString& Resultado,
                                       bool ManterTamanho, const QString& Novo)
{
    Resultado = Texto;
    // Replacing an empty text would make Qt insert Novo around each character, so the text goes
    // back unchanged.
    if (Procurado.isEmpty())
        return;
    // The width-keeping mode pads or cuts each replacement to the width of
    // the text it replaces.
    const QString substituto = ManterTamanho ? Novo.leftJustified(Procurado.size(), QLatin1Char(' '), true) : Novo;
    // With ManterTamanho, replacing "ABC" by "X" writes "X" and two blanks, and by "WXYZ" writes
    // "WXY", so the text keeps its length and fixed columns stay aligned.
    Resultado.replace(Procurado, substituto);
}
