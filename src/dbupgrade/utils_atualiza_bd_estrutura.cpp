// Schema changes of TUtilsAtualizaBD: domains, tables, fields, NOT NULL,
// descriptions, indexes, generators and exceptions. Each asks the catalogue
// first and changes only what differs.

#include "dbupgrade/utils_atualiza_bd.h"

#include "core/db/sql_query.h"
#include "dbupgrade/utils_atualiza_bd_internos.h"

using namespace atualiza_bd;


// Brings a Firebird database's structure up to what the caller describes, one object per call,
// building DDL text and running it through executarFQuery. The field routine is the centre: it
// creates a missing table, adds or retypes the column, settles NOT NULL, writes descriptions and
// fills NULL rows with the default, handing narrowing to estreitarCampo. A domain has to exist
// before a field that uses it. A false result mostly means a refusal that was logged or a field
// that is absent, while engine errors are rethrown. Since callers up the chain catch and log too,
// one failure can be recorded at several levels.
bool TUtilsAtualizaBD::fbAtualizaEstruturaDominio(const QString& Dominio, const QString& Definicao,
                                                  const QString& Restricao)
{
    try {
        const QString dominio = Ident(Dominio);
        // Existence is the whole test: a domain already present keeps its current type and
        // restriction, even when Definicao or Restricao says something else.
        if (!FVerificaExistencia(dominio, QString(), 0)) {
            executarFQuery(QStringLiteral("CREATE DOMAIN ") + dominio + QStringLiteral(" AS ") + Definicao
                           + QLatin1Char(' ') + Restricao,
                           QStringLiteral("fbAtualizaEstruturaDominio DOM:") + Dominio);
        }
        return true;
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("fbAtualizaEstruturaDominio:") + Dominio, kExcecao + MensagemDe(e));
        throw;
    }
}

// Creates the table with a single column, because the engine accepts no table without one; further
// fields are added by later calls to fbAtualizaEstruturaCampo. It does not ask whether the table
// exists, so the caller does that first.
bool TUtilsAtualizaBD::fbAtualizaEstruturaTabela(const QString& Tabela, const QString& Campo, const QString& Dominio,
                                                 const QString& Restricao)
{
    const QString texto = QStringLiteral("CREATE TABLE ") + Ident(Tabela) + QLatin1Char('(') + Ident(Campo)
                          + QLatin1Char(' ') + Ident(Dominio) + QLatin1Char(' ') + Restricao + QLatin1Char(')');
    try {
        PIniciaTransacao(1);
        executarFQuery(texto);
    } catch (const std::exception& e) {
        // A table that turns out to exist already is not logged, only its transaction is
        // cancelled. The exception still goes up in both cases, so the caller never takes this
        // path for a success.
        if (JaExiste(e)) {
            PCancelaTransacao(1);
        } else {
            FRegistraErro(QStringLiteral("fbAtualizaEstruturaTabela TAB:") + Tabela + QStringLiteral(" CAMP:") + Campo,
                          MensagemDe(e));
        }
        throw;
    }
    return true;
}

// Shorthand for fbAtualizaEstruturaCampo with AjustaNotNull on, so an existing field's NOT NULL
// state is made to follow Restricao.
bool TUtilsAtualizaBD::fbAtualizaEstruturaCampoPadrao(const QString& Tabela, const QString& Campo,
                                                      const QString& Dominio, const QString& Restricao,
                                                      const QString& ValorPadrao, const QString& DescricaoTabela,
                                                      const QString& DescricaoCampo)
{
    return fbAtualizaEstruturaCampo(Tabela, Campo, Dominio, Restricao, ValorPadrao, true, DescricaoTabela,
                                    DescricaoCampo);
}

// Takes one of three paths: table missing, field missing, or field present. In the last, the
// domain is compared first and NOT NULL only if the domain already matches, so a call changes one
// or the other. Returns false, after logging, when the domain does not exist, when NULL rows block
// NOT NULL, or when estreitarCampo refuses; engine errors are logged and rethrown. AjustaNotNull
// false leaves the nullability of an existing field of the right domain untouched.
bool TUtilsAtualizaBD::fbAtualizaEstruturaCampo(const QString& Tabela, const QString& Campo, const QString& Dominio,
                                                const QString& Restricao, const QString& ValorPadrao,
                                                bool AjustaNotNull, const QString& DescricaoTabela,
                                                const QString& DescricaoCampo)
{
    const QString rotulo = QStringLiteral("fbAtualizaEstruturaCampo TAB:") + Tabela + QStringLiteral(" CAMP:") + Campo;
    try {
        const QString tabela = Ident(Tabela);
        const QString campo = Ident(Campo);
        const QString dominio = Ident(Dominio);
        // Only the exact words count, ignoring case and outer blanks: " not null " gives true,
        // while an empty text or "NOT NULL" followed by a CHECK gives false. For an existing
        // field, false means that NOT NULL is to be dropped.
        const bool querNotNull = Restricao.trimmed().toUpper() == QLatin1String("NOT NULL");
        // The field's questions share one read transaction.
        LeituraCompartilhada leitura(*this);
        // Sets the field's NULL rows to the default.
        auto preencherNulos = [&] {
            // The default travels as a parameter, not as SQL text, and the IS NULL condition keeps
            // values already entered from being overwritten.
            fbAtualizaDadosParametros(QStringLiteral("A"), tabela, campo + QStringLiteral(" = :VALORPADRAO"),
                                      campo + QStringLiteral(" IS NULL"), {{"VALORPADRAO", ValorPadrao}});
        };

        PInformaProgresso(QStringLiteral("Campo: ") + Campo + QStringLiteral(" Tabela: ") + Tabela, 1);

        if (!FVerificaExistencia(QString(), tabela, 1)) {
            // The new table starts with this field already carrying its domain and restriction.
            // The method returns before the description steps, so descriptions are written by a
            // later call that finds the table in place.
            fbAtualizaEstruturaTabela(tabela, campo, dominio, Restricao);
            if (!ValorPadrao.isEmpty())
                preencherNulos();
            return true;
        }

        VerificaDescricaoTabela(tabela, DescricaoTabela);

        // Checked before any ALTER, since a column cannot be given a domain the database does not
        // have. By now the table's description may already have been updated.
        if (!FVerificaExistencia(dominio, QString(), 0)) {
            PInformaProgresso(QStringLiteral("Dominio Não Existe \"") + Dominio
                                  + QStringLiteral("\". Atualizações serão canceladas"),
                              1);
            FRegistraErro(QStringLiteral("fbAtualizaEstruturaCampo"),
                          QStringLiteral("Exceção: Dominio não existe ") + Dominio);
            return false;
        }

        // NOT NULL is set only on rows that all hold a value: the rows that
        // hold none are kept as they are and reported, and the field stays
        // nullable until they are filled.
        auto notNullSemNulos = [&] {
            // Counts after any filling, so what remains are rows no default could reach. With 3
            // NULL rows and no default, the 3 are reported, the field stays nullable and the
            // caller returns false. A later call with AjustaNotNull on finds the field present but
            // still nullable and tries again.
            const int nulos = contarLinhas(QStringLiteral("SELECT COUNT(*) FROM ") + tabela + QStringLiteral(" WHERE ")
                                           + campo + QStringLiteral(" IS NULL"));
            if (nulos > 0) {
                FRegistraErro(rotulo, kExcecao + QStringLiteral("%1 registro(s) da tabela %2 sem valor no campo %3: o "
                                                                "campo continua aceitando valores nulos até que sejam "
                                                                "preenchidos.")
                                                     .arg(nulos)
                                                     .arg(Tabela, Campo));
                return false;
            }
            fbAtualizaNotNull(tabela, campo, QStringLiteral("NOT NULL"));
            return true;
        };

        // These two flags decide the final NULL check: alterado says the column changed in this
        // call, nulosPreenchidos that the default has already gone into the NULL rows, so they
        // need not be counted again.
        bool alterado = false;
        bool nulosPreenchidos = false;
        if (!FVerificaExistencia(campo, tabela, 2)) {
            // Without a default clause the engine cannot add a NOT NULL field
            // to a table that has rows: it is added nullable, filled with the
            // default (a blank one too) and then made NOT NULL.
            const bool semClausula = ValorPadrao.trimmed().isEmpty();
            // Rows are counted only if the first two conditions hold. For NOT NULL with default
            // "0", the column is added in one statement with its DEFAULT clause. With default " "
            // on a table of 10 rows, semClausula is true, so the column goes in nullable, the 10
            // rows receive the blank and NOT NULL follows. On an empty table NOT NULL can go
            // straight into the ADD.
            const bool notNullDepois = querNotNull && semClausula
                                       && contarLinhas(QStringLiteral("SELECT COUNT(*) FROM ") + tabela) > 0;
            QString texto = QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ADD ") + campo + QLatin1Char(' ')
                            + dominio;
            if (!semClausula)
                texto += QStringLiteral(" DEFAULT ") + Literal(ValorPadrao);
            // Restricao is left out when NOT NULL has to wait; otherwise the engine would meet
            // existing rows that have no value for the new column.
            if (!notNullDepois)
                texto += QLatin1Char(' ') + Restricao;
            executarFQuery(texto, rotulo);
            alterado = true;
            if (notNullDepois) {
                // Tests the untrimmed default on purpose: a default of blanks has no DEFAULT
                // clause but is still a value to put in the rows. A truly empty default fills
                // nothing, and the NULL count below then decides.
                if (!ValorPadrao.isEmpty()) {
                    preencherNulos();
                    nulosPreenchidos = true;
                }
                if (!notNullSemNulos())
                    return false;
            }
        } else {
            QString dominioAtual;
            FRetornaDominioCampo(tabela, campo, dominio, dominioAtual);
            // The catalogue keeps unquoted names in upper case, so the wanted domain is raised to
            // upper case before comparing; a difference in case alone must not trigger a retype.
            if (dominioAtual != dominio.toUpper()) {
                // Both lengths are in characters, with 0 standing for a type that is not text.
                // From 60 to 40 the field goes through the copy, from 40 to 60 through a plain
                // ALTER. An INTEGER becoming VARCHAR(10) gives atual 0 and novo 10, hence the
                // copy. A text becoming a number gives novo 0, hence the plain ALTER.
                const int atual = comprimentoTexto(QStringLiteral("SELECT F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH "
                                                                  "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
                                                                  "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE "
                                                                  "RF.RDB$RELATION_NAME = :TABELA AND "
                                                                  "RF.RDB$FIELD_NAME = :CAMPO"),
                                                   {{"TABELA", tabela.toUpper()}, {"CAMPO", campo.toUpper()}});
                const int novo = comprimentoTexto(QStringLiteral("SELECT RDB$FIELD_TYPE, RDB$CHARACTER_LENGTH FROM "
                                                                 "RDB$FIELDS WHERE RDB$FIELD_NAME = :DOMINIO"),
                                                  {{"DOMINIO", dominio.toUpper()}});
                // A field turning from a number (or any other kind) into a
                // text takes the same copy as a narrower text: the engine
                // refuses a text narrower than the widest number it could
                // hold (an INTEGER becoming VARCHAR(1)).
                if (novo > 0 && (atual == 0 || novo < atual)) {
                    if (!estreitarCampo(tabela, campo, dominio, novo, ValorPadrao, rotulo))
                        return false;
                } else {
                    // The engine keeps the field's NOT NULL state and converts
                    // the rows; a conversion it cannot make fails here.
                    executarFQuery(QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ALTER COLUMN ") + campo
                                       + QStringLiteral(" TYPE ") + dominio,
                                   rotulo);
                }
                alterado = true;
            } else {
                const bool ehNotNull = FVerificaExistencia(campo, tabela, 8);
                // Reached only when the domain already matches. If the state is as wanted, nothing
                // is altered and the NULL check at the end is skipped as well.
                if (querNotNull != ehNotNull && AjustaNotNull) {
                    // The engine refuses NOT NULL while rows hold NULL, so the
                    // default goes into those rows first.
                    if (querNotNull && !ValorPadrao.isEmpty()) {
                        preencherNulos();
                        nulosPreenchidos = true;
                    }
                    if (querNotNull) {
                        if (!notNullSemNulos())
                            return false;
                    } else {
                        // Dropping NOT NULL needs no look at the rows, since rows that met the
                        // stricter rule also meet the looser one.
                        fbAtualizaNotNull(tabela, campo, Restricao);
                    }
                    alterado = true;
                }
            }
        }

        VerificaDescricaoCampo(campo, tabela, DescricaoCampo);

        // Covers changes that did not fill rows themselves, such as a nullable field added with a
        // default: the DEFAULT clause serves later inserts, while rows already there can still
        // hold NULL. If 500 rows come back as NULL, one update fills them; with none, no update is
        // run.
        if (alterado && !ValorPadrao.isEmpty() && !nulosPreenchidos) {
            prepararFQuery(QStringLiteral(" SELECT COUNT(*) QTD FROM ") + tabela + QStringLiteral("   WHERE ") + campo
                           + QStringLiteral(" IS NULL"));
            FQuery->Open();
            const int qtd = FQuery->FieldByName("QTD").AsInteger();
            FQuery->Close();
            if (qtd >= 1)
                preencherNulos();
        }
        return true;
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("AtualizaEstruturaCampo:") + Tabela + QLatin1Char('|') + Campo,
                      kExcecao + MensagemDe(e));
        throw;
    }
}

// Runs the ALTER without checking the rows, so whoever asks for NOT NULL must first make sure no
// row holds NULL. Any Restricao other than NOT NULL, an empty one included, drops the constraint.
bool TUtilsAtualizaBD::fbAtualizaNotNull(const QString& Tabela, const QString& Campo, const QString& Restricao)
{
    try {
        const QString tabela = Ident(Tabela);
        const QString campo = Ident(Campo);
        const bool querNotNull = Restricao.trimmed().toUpper() == QLatin1String("NOT NULL");
        executarFQuery(QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ALTER ") + campo
                       + (querNotNull ? QStringLiteral(" SET NOT NULL") : QStringLiteral(" DROP NOT NULL")),
                       QStringLiteral("fbAtualizaNotNull TAB:") + Tabela + QStringLiteral(" CAMP:") + Campo);
        return true;
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("fbAtualizaNotNull:") + Tabela + QLatin1Char('|') + Campo,
                      kExcecao + MensagemDe(e));
        throw;
    }
}

// Expects a statement whose first column is a number, such as SELECT COUNT(*), and answers 0 if no
// row comes back. The text is run as given, so names in it must already have been prepared by the
// caller.
int TUtilsAtualizaBD::contarLinhas(const QString& Texto)
{
    // A statement of its own, gone before the next change: one kept prepared
    // on a user table would hold that table.
    TSQLQuery q(FConexao);
    q.SQL() << Texto;
    q.Open();
    const int quantidade = q.Eof() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    return quantidade;
}

// Expects the type in the first column and the character length in the second. A query that finds
// no row also answers 0, so the caller cannot tell a missing field or domain from one that is not
// text.
int TUtilsAtualizaBD::comprimentoTexto(const QString& Texto, const Valores& Parametros)
{
    TSQLQuery& q = consultar(Texto, Parametros);
    // CHAR (14) and VARCHAR (37) hold text; any other type answers 0.
    int comprimento = 0;
    if (!q.Eof()) {
        const int tipo = q.Fields(0).AsInteger();
        if (tipo == 14 || tipo == 37)
            comprimento = q.Fields(1).AsInteger();
    }
    q.Close();
    return comprimento;
}

// Works in two stages: refusals first, while nothing has changed, then the column swap. Each
// refusal is logged and returns false with the field as it was. Tabela, Campo and Dominio go into
// the SQL as received, so they must already have passed through Ident, as fbAtualizaEstruturaCampo
// does.
bool TUtilsAtualizaBD::estreitarCampo(const QString& Tabela, const QString& Campo, const QString& Dominio,
                                      int Comprimento, const QString& ValorPadrao, const QString& Rotulo)
{
    // The engine converts a text field only to a wider one. A narrower field
    // takes a new column of the new domain, the rows' values copied into it,
    // the old column's name and place: possible only when no value is longer
    // than the new width (none is cut) and nothing else (an index, a key, a
    // trigger, a procedure, a view) uses the field.
    const QString longos = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CHAR_LENGTH(TRIM(TRAILING FROM %2)) > %3")
                               .arg(Tabela, Campo)
                               .arg(Comprimento);
    // Trailing blanks do not count, which matters for CHAR columns padded to full width: "AB"
    // stored in a CHAR(10) measures 2 and fits a width of 5. One row measuring 6 is enough to
    // refuse the change for the whole table.
    if (const int quantidade = contarLinhas(longos); quantidade > 0) {
        FRegistraErro(Rotulo, kExcecao + QStringLiteral("%1 registro(s) da tabela %2 com mais de %3 caracteres no "
                                                        "campo %4: o campo mantém o tamanho atual até que sejam "
                                                        "corrigidos.")
                                             .arg(quantidade)
                                             .arg(Tabela)
                                             .arg(Comprimento)
                                             .arg(Campo));
        return false;
    }
    const Valores chave = {{"TABELA", Tabela.toUpper()}, {"CAMPO", Campo.toUpper()}};
    // Two catalogue queries are needed because RDB$DEPENDENCIES lists users such as triggers,
    // procedures and views, while the columns of an index, including one behind a key, are in
    // RDB$INDEX_SEGMENTS. The names found are joined into the message so the user knows what holds
    // the field.
    QStringList usos = lerColuna(QStringLiteral("SELECT DISTINCT RDB$DEPENDENT_NAME FROM RDB$DEPENDENCIES WHERE "
                                                "RDB$DEPENDED_ON_NAME = :TABELA AND RDB$DEPENDED_ON_TYPE = 0 AND "
                                                "RDB$FIELD_NAME = :CAMPO"),
                                 chave);
    usos << lerColuna(QStringLiteral("SELECT DISTINCT S.RDB$INDEX_NAME FROM RDB$INDEX_SEGMENTS S JOIN RDB$INDICES I "
                                     "ON I.RDB$INDEX_NAME = S.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = :TABELA "
                                     "AND S.RDB$FIELD_NAME = :CAMPO"),
                      chave);
    if (!usos.isEmpty()) {
        FRegistraErro(Rotulo, kExcecao + QStringLiteral("o campo %1 da tabela %2 não pode ser reduzido a %3 "
                                                        "caracteres enquanto é usado por: %4.")
                                             .arg(Campo, Tabela)
                                             .arg(Comprimento)
                                             .arg(usos.join(QStringLiteral(", "))));
        return false;
    }
    // Position and NOT NULL state are read now because they leave the catalogue together with the
    // old column.
    const int posicao = primeiroValor(QStringLiteral("SELECT RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS WHERE "
                                                     "RDB$RELATION_NAME = :TABELA AND RDB$FIELD_NAME = :CAMPO"),
                                      chave)
                            .toInt();
    const bool notNull = FVerificaExistencia(Campo, Tabela, 8);
    // The temporary name stays within 31 characters, the classic Firebird limit for identifiers: a
    // 31-character name is cut to 29 and gains the 2 of "$N", and NOME becomes NOME$N.
    const QString novo = Campo.left(29) + QStringLiteral("$N");
    const QString alterar = QStringLiteral("ALTER TABLE ") + Tabela + QLatin1Char(' ');
    // The column is added without NOT NULL even if the old one had it, since the existing rows
    // have no value in it until the copy below has run.
    executarFQuery(alterar + QStringLiteral("ADD ") + novo + QLatin1Char(' ') + Dominio, Rotulo);
    try {
        // The length check above means SUBSTRING can take off nothing but trailing blanks. Rows
        // with NULL are skipped because the new column already holds NULL there. The copy must
        // finish before the old column is dropped, as that column is the only source of the
        // values.
        fbAtualizaDados(QStringLiteral("A"), Tabela,
                        QStringLiteral("%1 = SUBSTRING(%2 FROM 1 FOR %3)").arg(novo, Campo).arg(Comprimento),
                        Campo + QStringLiteral(" IS NOT NULL"));
        executarFQuery(alterar + QStringLiteral("DROP ") + Campo, Rotulo);
    } catch (...) {
        // The table is left as it was: the old column with every value.
        try {
            // A failure while removing the temporary column is swallowed so that the original
            // error, the one that explains what went wrong, is the one rethrown.
            executarFQuery(alterar + QStringLiteral("DROP ") + novo);
        } catch (...) {
        }
        throw;
    }
    executarFQuery(alterar + QStringLiteral("ALTER COLUMN ") + novo + QStringLiteral(" TO ") + Campo, Rotulo);
    // RDB$FIELD_POSITION counts from 0 and the POSITION clause from 1, so a column stored at
    // position 4 is put back with POSITION 5.
    executarFQuery(alterar + QStringLiteral("ALTER COLUMN ") + Campo + QStringLiteral(" POSITION ")
                       + QString::number(posicao + 1),
                   Rotulo);
    // The new column does not inherit the old one's default, so the clause is set from the
    // caller's value. A blank default gets no clause, the same rule as when a field is added.
    if (!ValorPadrao.trimmed().isEmpty())
        executarFQuery(alterar + QStringLiteral("ALTER COLUMN ") + Campo + QStringLiteral(" SET DEFAULT ")
                           + Literal(ValorPadrao),
                       Rotulo);
    // No NULL count is needed here: the old column was NOT NULL, so every row had a value and the
    // copy reached every row. The description is not carried over either; fbAtualizaEstruturaCampo
    // sees to it after this returns.
    if (notNull)
        fbAtualizaNotNull(Tabela, Campo, QStringLiteral("NOT NULL"));
    return true;
}

// An empty Descricao means "no opinion", not "erase": the comment in the database stays. The text
// is compared first, so an unchanged description causes no DDL.
void TUtilsAtualizaBD::VerificaDescricaoTabela(const QString& Tabela, const QString& Descricao)
{
    if (Descricao.isEmpty())
        return;
    const QString tabela = Ident(Tabela);
    if (FVerificaExistencia(QString(), tabela, 11, Descricao))
        return;
    try {
        executarFQuery(QStringLiteral("COMMENT ON TABLE ") + tabela + QStringLiteral(" IS ") + Literal(Descricao));
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("VerificaDescricaoTabela TAB:") + Tabela, kExcecao + MensagemDe(e));
        throw;
    }
}

// Follows the same rules as VerificaDescricaoTabela, for a column. The field must exist by now,
// which is why fbAtualizaEstruturaCampo calls it after adding or retyping.
void TUtilsAtualizaBD::VerificaDescricaoCampo(const QString& Campo, const QString& Tabela, const QString& Descricao)
{
    if (Descricao.isEmpty())
        return;
    const QString tabela = Ident(Tabela);
    const QString campo = Ident(Campo);
    if (FVerificaExistencia(campo, tabela, 12, Descricao))
        return;
    try {
        executarFQuery(QStringLiteral("COMMENT ON COLUMN ") + tabela + QLatin1Char('.') + campo + QStringLiteral(" IS ")
                       + Literal(Descricao));
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("VerificaDescricaoCampo TAB:") + Tabela + QStringLiteral(" CAMP:") + Campo,
                      kExcecao + MensagemDe(e));
        throw;
    }
}

// Unlike VerificaDescricaoCampo, this writes the description without comparing it and accepts an
// empty one, which replaces the current text. It also manages the transaction itself and returns
// false, without logging, when the field does not exist.
bool TUtilsAtualizaBD::fbAtualizaDescricaoCampo(const QString& Campo, const QString& Tabela, const QString& Descricao)
{
    try {
        const QString tabela = Ident(Tabela);
        const QString campo = Ident(Campo);
        // Pending work is committed first, so the field is looked up and commented in a fresh
        // transaction. A caller must therefore not count on rolling back earlier changes after
        // this call.
        PConfirmaTransacao(1);
        PIniciaTransacao(1);
        PInformaProgresso(QStringLiteral("Alterando Campo ") + Campo + QStringLiteral(" da tabela ") + Tabela, 1);
        if (!FVerificaExistencia(campo, tabela, 2)) {
            // Closes the transaction started just above, which would otherwise stay open after the
            // early return.
            PConfirmaTransacao(1);
            return false;
        }
        executarFQuery(QStringLiteral("COMMENT ON COLUMN ") + tabela + QLatin1Char('.') + campo
                       + QStringLiteral(" IS ") + Literal(Descricao),
                       QStringLiteral("fbAtualizaDescricaoCampo TAB:") + Tabela + QStringLiteral(" CAMP:") + Campo);
        return true;
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("fbAtualizaDescricaoCampo:") + Tabela + QLatin1Char('|') + Campo,
                      kExcecao + MensagemDe(e));
        throw;
    }
}

// A field that is already gone counts as done, so the call can be repeated. If the engine refuses
// the drop, for example because something still depends on the field, the transaction is cancelled
// and the error goes up without being logged here.
void TUtilsAtualizaBD::fbExcluiCampo(const QString& Tabela, const QString& Campo)
{
    const QString tabela = Ident(Tabela);
    const QString campo = Ident(Campo);
    if (!FVerificaExistencia(campo, tabela, 2))
        return;
    try {
        executarFQuery(QStringLiteral("Alter table ") + tabela + QStringLiteral(" Drop ") + campo);
    } catch (...) {
        PCancelaTransacao(1);
        throw;
    }
}

// Creates the index when the name is not found, and replaces it when its columns differ from
// Campos. Earlier work is committed before the catalogue is asked, so it can no longer be rolled
// back by the caller.
bool TUtilsAtualizaBD::fbAtualizaEstruturaIndex(const QString& Indice, const QString& Tabela, const QString& Campos,
                                                bool Unico, bool Descendente)
{
    const QString continuacao = Tabela + QStringLiteral(" CAMP:") + Campos;
    try {
        const QString indice = Ident(Indice);
        const QString tabela = Ident(Tabela);
        const QString campos = ListaCampos(Campos);
        PConfirmaTransacao(1);
        PInformaProgresso(QStringLiteral("Alterando Indice ") + Indice + QStringLiteral(" da tabela ") + Tabela, 1);

        if (!FVerificaExistencia(indice, tabela, 3)) {
            QString tipo = QStringLiteral("CREATE INDEX ");
            if (Unico && Descendente)
                tipo = QStringLiteral("CREATE UNIQUE DESCENDING INDEX ");
            else if (Unico)
                tipo = QStringLiteral("CREATE UNIQUE INDEX ");
            executarFQuery(tipo + indice + QStringLiteral(" ON ") + tabela + QLatin1Char('(') + campos
                           + QLatin1Char(')'),
                           QStringLiteral("fbAtualizaEstruturaIndex TAB:") + continuacao);
            return true;
        }
        // Only the index name and the column list go into this comparison; an index whose columns
        // match is kept as it is.
        if (FComparaCamposIndice(indice.toUpper(), Campos))
            return true;

        // The columns of an existing index cannot be altered, so it has to be dropped and created
        // again. The drop must come before the create, because index names are unique in the
        // database.
        executarFQuery(QStringLiteral("ALTER INDEX ") + indice + QStringLiteral(" INACTIVE"),
                       QStringLiteral("fbAtualizaEstruturaIndex/ALTER INDEX TAB:") + continuacao);
        executarFQuery(QStringLiteral("DROP INDEX ") + indice,
                       QStringLiteral("fbAtualizaEstruturaIndex/DROP INDEX TAB:") + continuacao);
        return fbAtualizaEstruturaIndex(Indice, Tabela, Campos, Unico, false);
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("fbAtualizaEstruturaIndex:") + Tabela + QLatin1Char('|') + Campos,
                      kExcecao + MensagemDe(e));
        throw;
    }
}

// Has the engine recompute the selectivity of each index of the table, which the optimizer uses to
// choose plans and which goes stale as rows change. Tabela is compared as given, so it must be
// written as the catalogue stores it, normally in upper case. The first index that fails stops the
// loop.
void TUtilsAtualizaBD::ReCalculaIndice(const QString& Tabela)
{
    const QStringList indices =
        lerColuna(QStringLiteral(" SELECT RDB$INDEX_NAME AS NOME FROM RDB$INDICES  WHERE RDB$RELATION_NAME = :TABELA"),
                  {{"TABELA", Tabela}});
    for (const QString& indice : indices) {
        try {
            executarFQuery(QStringLiteral("SET STATISTICS INDEX ") + Ident(indice));
        } catch (const std::exception& e) {
            FRegistraErro(QStringLiteral("ReCalculaIndice TAB:") + Tabela + QStringLiteral(" Indice:") + indice,
                          kExcecao + MensagemDe(e));
            throw;
        }
    }
}

// Creates the generator if it is missing, then raises it to Valor when that is not 0. Zero means
// "just make sure it exists", since a new generator already starts at 0. Pending work is committed
// first.
bool TUtilsAtualizaBD::fbAtualizaGenerator(const QString& Nome, qint64 Valor)
{
    const QString nome = Ident(Nome);
    PConfirmaTransacao(1);
    PInformaProgresso(QStringLiteral("Criando Generator ") + Nome, 1);
    if (!FVerificaExistencia(nome, QString(), 7)) {
        try {
            executarFQuery(QStringLiteral("Create Generator ") + nome);
        } catch (const std::exception& e) {
            FRegistraErro(QStringLiteral("fbAtualizaGenerator GEN:") + Nome, kExcecao + MensagemDe(e));
            throw;
        }
    }
    if (Valor != 0)
        return fbAjustaValorGenerator(Nome, Valor);
    return true;
}

// Moves the generator up but not down, since lowering it would hand out numbers already used. With
// the generator at 120, a Valor of 100 changes nothing, while 500 sets it to 500 and the next step
// of 1 gives 501. The generator must already exist.
bool TUtilsAtualizaBD::fbAjustaValorGenerator(const QString& Nome, qint64 Valor)
{
    try {
        const QString nome = Ident(Nome);
        // Gen_Id with a step of 0 reads the current value without consuming a number, and
        // RDB$DATABASE serves as the source because it holds exactly one row.
        prepararFQuery(QStringLiteral("Select Gen_Id(") + nome + QStringLiteral(",0) As Valor From Rdb$DataBase"));
        FQuery->Open();
        const qint64 atual = FQuery->FieldByName("VALOR").AsLargeInt();
        FQuery->Close();
        if (atual < Valor) {
            executarFQuery(QStringLiteral("SET GENERATOR ") + nome + QStringLiteral(" TO ") + QString::number(Valor),
                           QStringLiteral("FbAtualizaGenerator GEN:") + Nome);
        }
        return true;
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("FbAtualizaGenerator:") + Nome, kExcecao + MensagemDe(e));
        throw;
    }
}

// An existing exception has its message rewritten on each call, without comparing it to the
// current one. ALTER is used instead of drop and create, so triggers and procedures that raise the
// exception can keep referring to it.
void TUtilsAtualizaBD::fbAtualizaException(const QString& Nome, const QString& Mensagem)
{
    try {
        const QString nome = Ident(Nome);
        const QString verbo = FVerificaExistencia(nome, QString(), 9) ? QStringLiteral("ALTER EXCEPTION ")
                                                                       : QStringLiteral("CREATE EXCEPTION ");
        executarFQuery(verbo + nome + QLatin1Char(' ') + Literal(Mensagem),
                       QStringLiteral("fbAtualizaException EXCEPTION:") + Nome, QStringLiteral(" Exceção: "));
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("fbAtualizaException:") + Nome, kExcecao + MensagemDe(e));
        throw;
    }
}
