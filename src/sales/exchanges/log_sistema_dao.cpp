/*
 * Writes one journal entry to LOGSISTEMA through a single parameterised INSERT on the connection
 * given. Inserir copies the entry's fields into the parameters, shortening most texts on the way,
 * and runs the statement without starting or committing a transaction itself. Success or failure
 * is reported only through the returned bool.
 */
#include "sales/exchanges/log_sistema_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "sales/exchanges/log_sistema.h"

TLogSistemaDao::TLogSistemaDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

bool TLogSistemaDao::Inserir(const TLogSistema& Log)
{
    // The number comes from the table's trigger; the texts are cut to the
    // columns' widths.
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral(
            "INSERT INTO LOGSISTEMA (CODEMPRESA, ROTINA, NUMNF, SERIE, ID_CAIXA, CADOPER, USUARIO, DATA, HORA, "
            "CODTURNO, LIBERADOPOR, TIPOLIBERACAO, DESCRICAO, HISTORICO, CODCLIENTE, VALORTOTALNFCE, "
            "DESCONTOGLOBAL, ACRESCIMOGLOBAL) VALUES (:CODEMPRESA, :ROTINA, :NUMNF, :SERIE, :ID_CAIXA, :CADOPER, "
            ":USUARIO, :DATA, :HORA, :CODTURNO, :LIBERADOPOR, :TIPOLIBERACAO, :DESCRICAO, :HISTORICO, :CODCLIENTE, "
            ":VALORTOTALNFCE, :DESCONTOGLOBAL, :ACRESCIMOGLOBAL)");
        // left() leaves shorter texts as they are and keeps the beginning of longer ones, so a
        // time "14:05:09" is stored in HORA as "14:05".
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Log.Codempresa.left(2));
        q.ParamByName(QStringLiteral("ROTINA")).SetAsString(Log.Rotina.left(30));
        q.ParamByName(QStringLiteral("NUMNF")).SetAsString(Log.Numnf.left(8));
        q.ParamByName(QStringLiteral("SERIE")).SetAsString(Log.Serie.left(2));
        q.ParamByName(QStringLiteral("ID_CAIXA")).SetAsInteger(Log.IdCaixa);
        q.ParamByName(QStringLiteral("CADOPER")).SetAsString(Log.Cadoper.left(5));
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Log.Usuario.left(10));
        // To the second, as the journal keeps it.
        const QDateTime data = Log.Data.isValid() ? Log.Data : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
        // Built again from hour, minute and second so that the milliseconds are dropped:
        // 14:05:09.730 is stored as 14:05:09. An invalid date has already been replaced by
        // midnight of 30 December 1899.
        q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(
            QDateTime(data.date(), QTime(data.time().hour(), data.time().minute(), data.time().second())));
        q.ParamByName(QStringLiteral("HORA")).SetAsString(Log.Hora.left(5));
        q.ParamByName(QStringLiteral("CODTURNO")).SetAsString(Log.Codturno.left(2));
        q.ParamByName(QStringLiteral("LIBERADOPOR")).SetAsString(Log.Liberadopor.left(10));
        q.ParamByName(QStringLiteral("TIPOLIBERACAO")).SetAsString(Log.Tipoliberacao.left(10));
        q.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(Log.Descricao.left(50));
        // The history goes in as a memo and is not shortened.
        q.ParamByName(QStringLiteral("HISTORICO")).SetAsMemo(Log.Historico);
        q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Log.GetCodcliente());
        q.ParamByName(QStringLiteral("VALORTOTALNFCE")).SetAsFloat(Log.GetValortotalnfce());
        q.ParamByName(QStringLiteral("DESCONTOGLOBAL")).SetAsFloat(Log.GetDescontoglobal());
        q.ParamByName(QStringLiteral("ACRESCIMOGLOBAL")).SetAsFloat(Log.GetAcrescimoglobal());
        q.ExecSQL();
        return true;
    } catch (...) {
        // The cause is lost here, so a caller that must not go on without the journal entry has to
        // test the result.
        return false;
    }
}
