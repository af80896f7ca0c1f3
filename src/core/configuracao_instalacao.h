#pragma once

#include <QString>
#include <optional>

// Settings of one installation that the program does not keep in the shared
// database: they live in "MovantaInstalacao.ini" in the program folder,
// section [Instalacao], and are read again at every call, so a change made by
// the installer takes effect without restarting.
//
//   SenhaPadraoAdministrador  the database server administrator's default
//                             password (empty: the embedded engine needs none)
//   ChaveCredenciais          the key of the stored-credential scrambler shared
//                             with the product line's configuration tools
//                             (0..65535; there is no built-in key)
//   TempoEsperaBloqueio       seconds a transaction waits on a locked row
//                             before the wait becomes an error (default 60)
//   SenhaInicialAdministrador the password the program's user ADMIN gets in a
//                             new database (stored only as a hash; empty:
//                             ADMIN gets no usable password)
//   PrefixoMotorRecusado      the start of a server engine version the login
//                             refuses (for example "3."); empty: none refused
namespace instalacao {

QString arquivo();

QString SenhaPadraoAdministrador();
// Nothing when the setting is missing or not a number in range.
std::optional<quint16> ChaveCredenciais();
int TempoEsperaBloqueio();
QString SenhaInicialAdministrador();
QString PrefixoMotorRecusado();

}  // namespace instalacao
