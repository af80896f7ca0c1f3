#pragma once

#include <QString>

class TSQLConnection;

// The audit row of a settings change released by a manager: MOVLOG with
// NomeTab "PARAMETRO", the screen's description (its first 20 characters)
// as the key, action "A", the releasing user, the server's date and its
// time as hh:mm, and the running system's code. Written and committed in a
// transaction of its own, beside any the caller holds on the connection,
// which it leaves as it is; a failure rolls the row back and is raised.
namespace liberacaoParametro {

void PRegistraLiberacao(TSQLConnection* Conexao, const QString& Descricao, const QString& Usuario);

// The release check of the manager typed: a user on file, with that
// password, active and a manager. A failed read of the user raises.
enum class TRecusaGerente { Nenhuma, NaoCadastrado, SenhaInvalida, Inativo, NaoGerente };
TRecusaGerente FValidaGerente(TSQLConnection* Conexao, const QString& Usuario, const QString& Senha);

}  // namespace liberacaoParametro
