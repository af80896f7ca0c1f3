#pragma once

#include <QString>
#include <QStringList>

class TCustomConnection;
class TSQLConnection;
class TSQLQuery;

// The checks the login screen runs before a user may work: the Firebird
// engine of the server, the Firebird of this workstation and the on-disk
// structure of the database must fit together, the four stock triggers of
// MVGERAL must be active, and no other machine may be upgrading the database.
// Each check shows its own dialog; a refusal is answered to the caller, which
// ends the program (the login screen's exit action). Database errors of the
// queries pass unchanged to the caller.
namespace checagensInicio {

// The first thing the start-up does with the database: the one the
// connection settings name is opened once and closed. When it cannot be
// opened, raises an error that names the database and carries the advice for
// the engine's message followed by the engine's own text (the advice alone
// hides the cause); a message that has no advice is given as it stands.
void AbrirBancoNaPartida();

// The three versions the engine checks compare.
struct VersoesFirebird {
    QString Motor;  // engine of the server ("3.0.11")
    QString Ods;    // on-disk structure ("12.0")
    QString Local;  // Firebird of this workstation ("3.0"); blank: none found
};

// Engine version of the server the connection is on.
QString FVersaoMotor(TCustomConnection* Conexao);
// On-disk structure of the database, major and minor joined by a full stop.
QString FVersaoODS(TCustomConnection* Conexao);
// The workstation's Firebird: for a database opened through the embedded
// engine, the engine library the program runs on; for a server, the client
// library of this machine.
QString FVersaoFirebirdLocal(TCustomConnection* Conexao);
VersoesFirebird LerVersoes(TCustomConnection* Conexao);

// The engine checks on the versions given, in their fixed order, with the
// engine prefix the installation refuses (empty: none). False when the login
// is refused; the two warnings about an older structure let it go on.
bool FVersoesCompativeis(const VersoesFirebird& Versoes, const QString& PrefixoMotorRecusado);
// The engine checks on the main connection ("CnMovanta") with the refused
// prefix of the installation settings.
bool FChecaVersoesFirebird(TCustomConnection* CnMovanta);

// Sets the text of the query that counts inactive MVGERAL stock triggers.
void PMontaSqlTrigger_MvGeral_Desativos(TSQLQuery* Trigger_MvGeral_Desativos);
// Reopens the query; true when the triggers are not usable (no row, or one
// or more inactive). A missing trigger is not counted.
bool FTrigger_MvGeral_Desativos(TSQLQuery* Trigger_MvGeral_Desativos);
// The trigger check as the login runs it: when the triggers are not usable,
// shows why and answers false (the program must end).
bool FChecaTriggersMvGeral(TSQLQuery* Trigger_MvGeral_Desativos);

// Upgrade of the database by another machine (the key/value setting
// "ATUALIZANDO_BD" is 1):
// every user but ADMIN is told which machine runs it and refused (false);
// for ADMIN the mark is cleared and the login goes on. Reads and writes
// through the parameters facade on its connection.
bool FPermiteLoginDuranteAtualizacao(const QString& Usuario);

}  // namespace checagensInicio
