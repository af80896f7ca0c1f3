// Keys and triggers of TUtilsAtualizaBD, with the integration triggers that
// journal every change of a table into MVINTEGGERAL.

#include "dbupgrade/utils_atualiza_bd.h"

#include "core/db/sql_query.h"
#include "dbupgrade/utils_atualiza_bd_internos.h"

using namespace atualiza_bd;

namespace {


// Adds, changes and drops primary, unique and foreign keys in a Firebird database, and keeps the
// triggers that journal row changes into MVINTEGGERAL in step with the table's key. A key request
// ends up in fbAtualizaConstraint, which tests for the constraint first and sends SQL only when it
// is absent or, for a primary key, when its columns differ. Once a primary key is in place,
// AtualizaTriggersOffline rebuilds the _INC, _ALT and _EXC triggers that exist, through
// fbAtualizaTrigger, and reorders older journal rows of three tables. Database failures are thrown
// again after clean-up, so callers must expect exceptions rather than a false result.
QString TextoTipoTrigger(TTipoTrigger tipo)
{
    switch (tipo) {
    case ttBeforeInsert: return QStringLiteral("BEFORE INSERT");
    case ttAfterInsert: return QStringLiteral("AFTER INSERT");
    case ttBeforeUpdate: return QStringLiteral("BEFORE UPDATE");
    case ttAfterUpdate: return QStringLiteral("AFTER UPDATE");
    case ttBeforeDelete: return QStringLiteral("BEFORE DELETE");
    case ttAfterDelete: return QStringLiteral("AFTER DELETE");
    // fbAtualizaTrigger asks for a text only for the six event types and writes its own DROP
    // statement, so this entry never becomes part of a trigger header.
    case ttDrop: return QStringLiteral("DROP");
    }
    // Reached only by a value outside the cases above; the caller's range test keeps such a value
    // from producing a header with no event in it.
    return QString();
}

}  // namespace

// Shorthand for fbAtualizaConstraint with error recording switched on. The primary key branch
// there also calls back into this method after dropping a key whose columns differ, so the two are
// mutually recursive.
bool TUtilsAtualizaBD::fbAtualizaEstruturaConstraint(const QString& Tipo, const QString& Nome, const QString& Campos,
                                                     const QString& Tabela, const QString& CamposReferencia,
                                                     const QString& TabelaReferencia)
{
    return fbAtualizaConstraint(Tipo, Nome, Campos, Tabela, CamposReferencia, TabelaReferencia, true);
}

// Brings one constraint to the requested state and is harmless to repeat. "PK" and "UNQ" choose
// their branches, and whatever else is in Tipo is handled as a foreign key. For unique and foreign
// keys only the name is tested: if a constraint of that name exists it is kept, even when Campos
// asks for other columns. Only a primary key is compared column by column and rebuilt. InformaErro
// governs recording alone; a failed statement is thrown in either case. The last parameter is
// ignored.
bool TUtilsAtualizaBD::fbAtualizaConstraint(const QString& Tipo, const QString& Nome, const QString& Campos,
                                            const QString& Tabela, const QString& CamposReferencia,
                                            const QString& TabelaReferencia, bool InformaErro, const QString&)
{
    // The converted names go into the SQL, while progress and error texts keep the names as the
    // caller wrote them.
    const QString nome = Ident(Nome);
    const QString tabela = Ident(Tabela);
    const QString campos = ListaCampos(Campos);
    const QString rotuloCampo = QStringLiteral("fbAtualizaEstruturaConstraint TAB:") + Tabela + QStringLiteral(" CAMP:")
                                + Nome;
    const QString rotuloConst = QStringLiteral("fbAtualizaEstruturaConstraint TAB:") + Tabela
                                + QStringLiteral(" CONST:") + Nome;

    PInformaProgresso(QStringLiteral("Alterando Indice ") + Nome + QStringLiteral(" da tabela ") + Tabela, 1);
    // Work left pending by an earlier operation is committed first, so that cancelling after a
    // failure below cannot take that work with it.
    PConfirmaTransacao(1);
    PIniciaTransacao(1);

    if (Tipo == QLatin1String("PK")) {
        if (!FVerificaExistencia(nome, tabela, 4)) {
            // A key column must be NOT NULL before the key can be added.
            for (const QString& c : campos.split(QLatin1Char(',')))
                if (!FVerificaExistencia(c, tabela, 8))
                    fbAtualizaNotNull(tabela, c, QStringLiteral("NOT NULL"));
            try {
                // The start, commit, start sequence closes whatever the NOT NULL changes above
                // left pending and opens a new transaction for the key. Firebird puts structural
                // changes into effect at commit, so the key must not be requested while the column
                // change is still uncommitted.
                PIniciaTransacao(1);
                PConfirmaTransacao(1);
                PIniciaTransacao(1);
                executarFQuery(QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ADD CONSTRAINT ") + nome
                               + QStringLiteral(" PRIMARY KEY (") + campos + QLatin1Char(')'));
                // Runs only after the key was added, because the triggers must pass the new key
                // columns to the journal. It sits inside the same try, so a failure here is also
                // reported as a failure of this constraint.
                AtualizaTriggersOffline(tabela, campos);
            } catch (const std::exception& e) {
                // A failing cancel is swallowed so that the final throw still carries the original
                // error and not the one from the clean-up.
                try {
                    PCancelaTransacao(1);
                } catch (...) {
                }
                // An error meaning that the key already exists is left out of the log but is still
                // thrown. For duplicate rows the engine's text is replaced by a sentence naming
                // the table, since the user has to find and remove those rows before the key can
                // be added.
                if (InformaErro && !JaExiste(e)) {
                    QString mensagem = MensagemDe(e);
                    if (EhDuplicidade(e))
                        FTraduzErroDuplicidade(Tabela, QStringLiteral("attempt to store duplicate value (visible to "
                                                                      "active transactions) in unique index"),
                                               mensagem);
                    FRegistraErro(rotuloCampo, kExcecao + mensagem);
                }
                throw;
            }
        } else if (!FComparaCamposPK(nome, campos)) {
            try {
                // The journal test comes before the DROP, so that a refusal leaves the old key
                // standing. After the drop the method is entered again with the same arguments;
                // the key is now absent, so the second pass takes the branch that adds it and
                // adapts the triggers.
                PIniciaTransacao(1);
                PAjustaChaveIntegracao(tabela, campos);
                executarFQuery(QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" DROP CONSTRAINT ") + nome);
                return fbAtualizaEstruturaConstraint(Tipo, Nome, Campos, Tabela, CamposReferencia, TabelaReferencia);
            } catch (const std::exception& e) {
                FRegistraErro(rotuloCampo, kExcecao + MensagemDe(e));
                throw;
            }
        }
    } else if (Tipo == QLatin1String("UNQ")) {
        if (!FVerificaExistencia(nome, tabela, 4)) {
            try {
                PIniciaTransacao(1);
                executarFQuery(QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ADD CONSTRAINT ") + nome
                               + QStringLiteral(" UNIQUE (") + campos + QLatin1Char(')'));
            } catch (const std::exception& e) {
                try {
                    PCancelaTransacao(1);
                } catch (...) {
                }
                if (InformaErro)
                    FRegistraErro(rotuloConst, kExcecao + MensagemDe(e));
                throw;
            }
        }
    } else if (!FIgnoraChaveEstrangeira) {
        if (!FVerificaExistencia(nome, tabela, 4)) {
            try {
                // The referenced table and columns are converted only here, as the other two kinds
                // of key do not use them and callers may pass them empty.
                const QString referencia = Ident(TabelaReferencia);
                const QString camposReferencia = ListaCampos(CamposReferencia);
                PIniciaTransacao(1);
                executarFQuery(QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ADD CONSTRAINT ") + nome
                               + QStringLiteral(" FOREIGN KEY (") + campos + QStringLiteral(") REFERENCES ")
                               + referencia + QStringLiteral(" (") + camposReferencia + QLatin1Char(')'));
            } catch (const std::exception& e) {
                try {
                    PCancelaTransacao(1);
                } catch (...) {
                }
                if (InformaErro)
                    FRegistraErro(rotuloConst, kExcecao + MensagemDe(e));
                throw;
            }
        }
    }
    // Nothing stays open between operations.
    PConfirmaTransacao(1);
    return true;
}

// Drops a constraint if it exists; an absent one is a normal outcome and returns without touching
// the table. The error label carries the name of the update method, so a log search for that name
// also finds failed drops.
void TUtilsAtualizaBD::fbExcluiConstraint(const QString& NomeConstraint, const QString& Tabela)
{
    try {
        const QString nome = Ident(NomeConstraint);
        const QString tabela = Ident(Tabela);
        PInformaProgresso(QStringLiteral("Alterando Indice ") + NomeConstraint + QStringLiteral(" da tabela ") + Tabela,
                          1);
        if (!FVerificaExistencia(nome, tabela, 4))
            return;
        executarFQuery(QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" DROP CONSTRAINT ") + nome,
                       QStringLiteral("fbAtualizaEstruturaConstraint TAB:") + Tabela + QStringLiteral(" CAMP:")
                       + NomeConstraint);
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("fbAtualizaEstruturaConstraint:") + Tabela + QLatin1Char('|') + NomeConstraint,
                      kExcecao + MensagemDe(e));
        throw;
    }
}

// Unlike fbExcluiConstraint, this one does not test whether the constraint exists: a wrong name
// reaches the engine and comes back as an exception. Blank names are the only input that is passed
// over silently.
void TUtilsAtualizaBD::PExcluiConstraint(const QString& Tabela, const QString& NomeConstraint)
{
    if (Tabela.trimmed().isEmpty() || NomeConstraint.trimmed().isEmpty())
        return;
    try {
        const QString texto = QStringLiteral("ALTER TABLE ") + Ident(Tabela) + QStringLiteral(" DROP CONSTRAINT ")
                              + Ident(NomeConstraint);
        executarComParametros(texto, {});
    } catch (const std::exception& e) {
        try {
            PCancelaTransacao(1);
        } catch (...) {
        }
        FRegistraErro(QStringLiteral("PExcluiConstraint Tabela:") + Tabela + QStringLiteral(" Nome Indice:")
                          + NomeConstraint,
                      kExcecao + MensagemDe(e));
        throw;
    }
}

// Drops the table's primary key only when its name is not PK_ followed by the table name. For
// table Cliente, a key called PK_CLIENTE is kept, while one called INTEG_12 is dropped, which
// frees the table for a key under the expected name. A table with no primary key is left alone.
void TUtilsAtualizaBD::pexcluirpk(const QString& Tabela)
{
    const QString tabela = Ident(Tabela);
    QString nome;
    {
        TSQLQuery q(FConexao);
        q.SQL() << "SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS"
                << " WHERE RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND RDB$RELATION_NAME = :VERIFICATABELA";
        q.ParamByName("VERIFICATABELA").SetAsString(tabela.toUpper());
        q.Open();
        // Catalogue names are stored padded with blanks, so without the trim the comparison with
        // the PK_ name below would fail.
        if (!q.Eof())
            nome = q.Fields(0).AsString().trimmed();
        q.Close();
    }
    // The catalogue keeps names in upper case; a mixed-case table name in the
    // call must not make the right key look foreign.
    if (nome.isEmpty() || nome == QStringLiteral("PK_") + tabela.toUpper())
        return;
    try {
        executarComParametros(QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" DROP CONSTRAINT ") + Ident(nome),
                              {});
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("pexcluirpk  TAB:") + Tabela + QStringLiteral(" Nome PK:") + nome,
                      kExcecao + MensagemDe(e));
        throw;
    }
}

// Turns the engine's duplicate-value message into a sentence for the user and copies other
// messages unchanged. The match is on the exact English wording, which fbAtualizaConstraint passes
// in literally once EhDuplicidade has recognised the error.
void TUtilsAtualizaBD::FTraduzErroDuplicidade(const QString& Tabela, const QString& Mensagem, QString& Resultado)
{
    if (Mensagem.contains(
            QStringLiteral("attempt to store duplicate value (visible to active transactions) in unique index")))
        Resultado = QStringLiteral("Existem registros duplicados em relação a chave primaria da tabela ") + Tabela;
    else
        Resultado = Mensagem;
}

void TUtilsAtualizaBD::PAjustaChaveIntegracao(const QString& Tabela, const QString& Campos)
{
    // Only a table journaled for the integration (its three _INC, _ALT and
    // _EXC triggers) has journal rows and triggers to adapt to a new key. The
    // adaptation belongs to the core's constraint data access, which the
    // integration journal brings; until then a key change on such a table is
    // refused, so that the journal is never left keyed by the old columns.
    Q_UNUSED(Campos);
    const QString tabela = Ident(Tabela).toUpper();
    // One absent trigger is enough to let the key change go on. A table with only _INC and _ALT,
    // for example, passes here, and AtualizaTriggersOffline later rewrites those two for the new
    // key.
    for (const char* sufixo : {"_INC", "_ALT", "_EXC"}) {
        if (!FVerificaExistencia(tabela + QLatin1String(sufixo), tabela, 6))
            return;
    }
    throw Exception(QStringLiteral("A chave da tabela %1 não pode ser alterada: o ajuste do diário de integração "
                                   "ainda não está disponível.")
                        .arg(tabela));
}

// Rewrites the journal triggers of a table for the key columns in Campos, a comma-separated list.
// Only triggers that already exist are touched, so a table that is not journaled does not become
// so. An empty list, or one holding nothing but commas and blanks, ends the method before a
// transaction is started.
void TUtilsAtualizaBD::AtualizaTriggersOffline(const QString& Tabela, const QString& Campos)
{
    if (Campos.isEmpty())
        return;
    try {
        const QString tabela = Ident(Tabela);
        QStringList colunas;
        for (const QString& c : Campos.split(QLatin1Char(','))) {
            if (!c.trimmed().isEmpty())
                colunas << Ident(c);
        }
        if (colunas.isEmpty())
            return;
        QStringList novos;
        QStringList velhos;
        // The journal procedure takes exactly ten key values, so short keys are padded with empty
        // strings. Key CODEMPRESA,NUMNF gives NEW.CODEMPRESA, NEW.NUMNF and then eight times ''.
        // Columns after the tenth are not passed on.
        for (int i = 0; i < 10; ++i) {
            if (i < colunas.size()) {
                novos << QStringLiteral("NEW.") + colunas[i];
                velhos << QStringLiteral("OLD.") + colunas[i];
            } else {
                novos << QStringLiteral("''");
                velhos << QStringLiteral("''");
            }
        }
        const QString listaNovos = novos.join(QStringLiteral(", "));
        const QString listaVelhos = velhos.join(QStringLiteral(", "));
        const QString nomeLiteral = Literal(tabela.toUpper());
        auto chamada = [&](const QString& letra, const QString& tab, const QString& valores) {
            return QStringLiteral("EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL('") + letra + QStringLiteral("', ") + tab
                   + QStringLiteral(", ") + valores + QStringLiteral(");\r");
        };

        PIniciaTransacao(1);

        const QString inc = tabela + QStringLiteral("_INC");
        if (FVerificaExistencia(inc, tabela, 6))
            fbAtualizaTrigger(tabela, inc, ttAfterInsert,
                              QStringLiteral("BEGIN\r") + chamada("I", nomeLiteral, listaNovos) + QStringLiteral("END"));

        const QString alt = tabela + QStringLiteral("_ALT");
        if (FVerificaExistencia(alt, tabela, 6)) {
            const QString t = tabela.toUpper();
            QString corpo;
            // Nothing is journaled when TURNO is '%' before or after the update. The inner IF
            // governs only the first call: the E row for the old key is written when CODIGOAGENTE
            // changed, while the A row is written whenever the outer condition holds. Swapping the
            // two calls would change what is conditional.
            if (t == QLatin1String("MVGERAL")) {
                corpo = QStringLiteral("BEGIN\rIF ((OLD.TURNO <> '%') AND (NEW.TURNO <> '%')) THEN\rBEGIN\r"
                                       "IF (OLD.CODIGOAGENTE <> NEW.CODIGOAGENTE) THEN\r")
                        + chamada("E", QStringLiteral("'MVGERAL'"), listaVelhos)
                        + chamada("A", QStringLiteral("'MVGERAL'"), listaNovos) + QStringLiteral("END\rEND");
            } else if (t == QLatin1String("PEDIDOC") || t == QLatin1String("PEDIDOI") || t == QLatin1String("PEDIDOCCOMPL")
                       || t == QLatin1String("PEDIDOICOMPL")) {
                // Same shape as MVGERAL, with FLAGINTEGRACAO as the gate and CODCLIENTE as the
                // column whose change also journals the old key as deleted.
                corpo = QStringLiteral("BEGIN\rIF ((OLD.FLAGINTEGRACAO <> '%') AND (NEW.FLAGINTEGRACAO <> '%')) THEN\r"
                                       "BEGIN\rIF ( OLD.CODCLIENTE <> NEW.CODCLIENTE ) THEN\r")
                        + chamada("E", nomeLiteral, listaVelhos) + chamada("A", nomeLiteral, listaNovos)
                        + QStringLiteral("END\rEND");
            } else if (t == QLatin1String("OCITENS")) {
                // Every update is journaled as a delete of the old key followed by an insert of
                // the new one, in that order, even when the key did not change.
                corpo = QStringLiteral("BEGIN\r") + chamada("E", QStringLiteral("'OCITENS'"), listaVelhos)
                        + chamada("I", QStringLiteral("'OCITENS'"), listaNovos) + QStringLiteral("END");
            } else {
                corpo = QStringLiteral("BEGIN\r") + chamada("A", nomeLiteral, listaNovos) + QStringLiteral("END");
            }
            fbAtualizaTrigger(tabela, alt, ttAfterUpdate, corpo);
        }

        const QString exc = tabela + QStringLiteral("_EXC");
        if (FVerificaExistencia(exc, tabela, 6))
            fbAtualizaTrigger(tabela, exc, ttAfterDelete,
                              QStringLiteral("BEGIN\r") + chamada("E", nomeLiteral, listaVelhos) + QStringLiteral("END"));

        // Journal rows written under the old key order are put in the new
        // order; the key lengths tell the old rows apart.
        static const struct {
            const char* tabela;
            const char* nome;  // as the failure names it
            // ENCERRA shows how the length test works. Old rows have key lengths 4, 6, 2; the
            // update moves CHAVE2 to the front and shifts the others, giving 2, 4, 6. That no
            // longer meets the WHERE, so a second run does not rotate the row again.
            const char* sql;
        } reordenacoes[] = {
            {"ENCERRA", "Encerra",
                  "UPDATE MVINTEGGERAL SET MVINTEGGERAL.CHAVE0 = MVINTEGGERAL.CHAVE2, "
                  "MVINTEGGERAL.CHAVE1 = MVINTEGGERAL.CHAVE0, MVINTEGGERAL.CHAVE2 = MVINTEGGERAL.CHAVE1 "
                  "WHERE MVINTEGGERAL.TABELA = 'ENCERRA' AND CHAR_LENGTH(MVINTEGGERAL.CHAVE0) = 4 "
                  "AND CHAR_LENGTH(MVINTEGGERAL.CHAVE1) = 6 AND CHAR_LENGTH(MVINTEGGERAL.CHAVE2) = 2"},
            {"VENDPDV", "VENDPDV",
                  "UPDATE MVINTEGGERAL SET MVINTEGGERAL.CHAVE0 = MVINTEGGERAL.CHAVE5, "
                  "MVINTEGGERAL.CHAVE1 = MVINTEGGERAL.CHAVE0, MVINTEGGERAL.CHAVE2 = MVINTEGGERAL.CHAVE1, "
                  "MVINTEGGERAL.CHAVE3 = MVINTEGGERAL.CHAVE2, MVINTEGGERAL.CHAVE4 = MVINTEGGERAL.CHAVE3, "
                  "MVINTEGGERAL.CHAVE5 = MVINTEGGERAL.CHAVE4, MVINTEGGERAL.CHAVE6 = MVINTEGGERAL.CHAVE6 "
                  "WHERE MVINTEGGERAL.TABELA = 'VENDPDV' AND CHAR_LENGTH(MVINTEGGERAL.CHAVE0) = 4 "
                  "AND CHAR_LENGTH(MVINTEGGERAL.CHAVE1) = 6 AND CHAR_LENGTH(MVINTEGGERAL.CHAVE2) = 3 "
                  "AND CHAR_LENGTH(MVINTEGGERAL.CHAVE3) = 6 AND CHAR_LENGTH(MVINTEGGERAL.CHAVE4) = 4 "
                  "AND CHAR_LENGTH(MVINTEGGERAL.CHAVE5) = 2 AND ((CHAR_LENGTH(MVINTEGGERAL.CHAVE6) = 1) "
                  "OR (CHAR_LENGTH(MVINTEGGERAL.CHAVE6) = 2))"},
            {"MVGERAL", "MVGERAL",
                  "UPDATE MVINTEGGERAL SET MVINTEGGERAL.CHAVE0 = MVINTEGGERAL.CHAVE0, "
                  "MVINTEGGERAL.CHAVE1 = MVINTEGGERAL.CHAVE4, MVINTEGGERAL.CHAVE2 = MVINTEGGERAL.CHAVE5, "
                  "MVINTEGGERAL.CHAVE3 = MVINTEGGERAL.CHAVE7, MVINTEGGERAL.CHAVE4 = MVINTEGGERAL.CHAVE1, "
                  "MVINTEGGERAL.CHAVE5 = MVINTEGGERAL.CHAVE2, MVINTEGGERAL.CHAVE6 = MVINTEGGERAL.CHAVE3, "
                  "MVINTEGGERAL.CHAVE7 = MVINTEGGERAL.CHAVE6 "
                  "WHERE MVINTEGGERAL.TABELA = 'MVGERAL' AND CHAR_LENGTH(MVINTEGGERAL.CHAVE0) = 2 "
                  "AND CHAR_LENGTH(MVINTEGGERAL.CHAVE1) = 6 AND CHAR_LENGTH(MVINTEGGERAL.CHAVE2) = 4 "
                  "AND CHAR_LENGTH(MVINTEGGERAL.CHAVE4) = 1 AND CHAR_LENGTH(MVINTEGGERAL.CHAVE6) = 2 "
                  "AND ((CHAR_LENGTH(MVINTEGGERAL.CHAVE8) = 1) OR (CHAR_LENGTH(MVINTEGGERAL.CHAVE8) = 2))"},
        };
        // At most one entry matches the table, and for other tables the loop does nothing. The
        // rows are reordered after the triggers were rewritten, so that old and new journal rows
        // share one key order.
        for (const auto& r : reordenacoes)
            if (tabela.toUpper() == QLatin1String(r.tabela))
                fbExecutaSQL(QString::fromLatin1(r.sql),
                             QStringLiteral("Falha ao atualizar sequencia %1 na MVINTEGGERAL.")
                                 .arg(QString::fromLatin1(r.nome)),
                             true);

        PConfirmaTransacao(1);
    } catch (const std::exception& e) {
        try {
            PCancelaTransacao(1);
        } catch (...) {
        }
        FRegistraErro(QStringLiteral("AtualizaTriggersOffline"),
                      QStringLiteral("Erro ao atualizar triggers o Offline: ") + MensagemDe(e));
        throw;
    }
}

// Creates, replaces or drops one trigger and returns true in each case that does not throw. Asking
// to drop an absent trigger, or passing a type outside the enumeration, builds no text and runs
// nothing.
bool TUtilsAtualizaBD::fbAtualizaTrigger(const QString& Tabela, const QString& NomeTrigger, TTipoTrigger Tipo,
                                         const QString& Corpo)
{
    try {
        const QString tabela = Ident(Tabela);
        const QString nome = Ident(NomeTrigger);
        const bool existe = FVerificaExistencia(nome, tabela, 6);
        QString texto;
        // The test relies on the enumeration order: the six event types must stay contiguous
        // between ttBeforeInsert and ttAfterDelete, with ttDrop outside them. ALTER names no table
        // because a trigger stays on the table it was created for; its header still says ACTIVE,
        // so a trigger that was switched off becomes active when rewritten.
        if (Tipo >= ttBeforeInsert && Tipo <= ttAfterDelete) {
            const QString cabecalho = QStringLiteral("ACTIVE ") + TextoTipoTrigger(Tipo) + QStringLiteral(" POSITION 0 \r");
            if (existe)
                texto = QStringLiteral("ALTER TRIGGER ") + nome + QStringLiteral("\r") + cabecalho
                        + QStringLiteral("as \r") + Corpo;
            else
                texto = QStringLiteral("CREATE TRIGGER ") + nome + QStringLiteral(" FOR ") + tabela + QStringLiteral("\r")
                        + cabecalho + QStringLiteral("AS \r") + Corpo;
        } else if (Tipo == ttDrop && existe) {
            texto = QStringLiteral("DROP TRIGGER ") + nome;
        }
        if (!texto.isEmpty()) {
            executarFQuery(texto,
                           QStringLiteral("fbAtualizaTrigger TAB:") + Tabela + QStringLiteral(" TRIGGER:") + NomeTrigger);
        }
        return true;
    } catch (const std::exception& e) {
        FRegistraErro(QStringLiteral("fbAtualizaTrigger:") + Tabela + QLatin1Char('|') + NomeTrigger,
                      kExcecao + MensagemDe(e));
        throw;
    }
}
