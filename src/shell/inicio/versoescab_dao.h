#pragma once

// The version register's header row (VERSOESCAB) as the start-up and the
// update client read and write it, and the versions it lists (VERSOESITEM),
// on the connection given (not owned), in its transaction. Database errors
// reach the caller.

#include <QDate>
#include <QString>

class TCustomConnection;

class TVersoescabDao {
public:
    // The scheduled update: day, time and user; false without a row or
    // without a day.
    static bool Agendamento(TCustomConnection* Conexao, QDate& Dia, QString& Hora, QString& Usuario);
    // DT_AGENDAMENTO (left as given when null) and HR_AGENDAMENTO; false
    // without a row.
    static bool DiaHoraAgendamento(TCustomConnection* Conexao, QDate& Dia, QString& Hora);
    // Schedules the update; the rows changed.
    static int GravaAgendamento(TCustomConnection* Conexao, const QDate& Data, const QString& Hora,
                                const QString& Usuario);
    // USAATUALIZADORONLINE and NOMESERVIDOR; false without a row.
    static bool AtualizadorOnline(TCustomConnection* Conexao, QString& Usa, QString& Servidor);
    // USUARIOSATUALIZAVERSAO; empty without a row.
    static QString UsuariosAtualizacao(TCustomConnection* Conexao);
    // Keeps the first refusal of an update: its day and version.
    static void RegistraRecusa(TCustomConnection* Conexao, const QDate& Data, const QString& Versao);
    // Whether the database has the table, and how many of the two columns
    // of the versions folder (CAMINHOVERSOES, CAMINHOVALIDO) it has.
    static bool ExisteTabela(TCustomConnection* Conexao);
    static int ColunasCaminhoVersoes(TCustomConnection* Conexao);
    // CAMINHOVERSOES and CAMINHOVALIDO (-1 when null); false without a row.
    static bool CaminhoVersoes(TCustomConnection* Conexao, QString& Caminho, int& Valido);
    // The versions folder as the billing parameters edit it: CAMINHOVERSOES
    // of the first row (empty without one); written into every row, or into
    // a new row when the table has none.
    static QString PrimeiroCaminhoVersoes(TCustomConnection* Conexao);
    static void GravaCaminhoVersoes(TCustomConnection* Conexao, const QString& Caminho);
    // Whether VERSOESITEM lists a system other than 0000 and 0131.
    static bool ExistemNovasVersoes(TCustomConnection* Conexao);
};
