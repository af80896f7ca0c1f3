#pragma once

#include <QString>

// How the installation sends e-mail: the account of "ConfigMail.ini" in the
// program folder, section [Email], or an account that a caller keeps (the
// fiscal-document alerts). User and password are kept in the stored form of
// passwords (three digits per character, keyed by the installation).
struct TConfigEmail {
    int OpcaoEnvio = 0;  // 0 SMTP, 1 the desktop's mail program
    QString NomeEmpresa;
    QString De;
    QString Servidor;
    bool Autenticado = true;
    QString Usuario;  // stored form
    QString Senha;    // stored form; never logged
    bool SSL = true;
    bool AutenticaServidorHH = true;
    // Read from the file only: "S" when user and password are in the stored
    // form (files of older versions kept them in the clear).
    bool Criptografia = false;
};

namespace configMail {

// The file's path: "ConfigMail.ini" in the program folder.
QString arquivo();
bool existe();

// The file's values with their defaults. An account whose "Criptografia" is
// not "S" has its user and password taken as plain text: they come back in
// the stored form and the file is rewritten in that form at once.
TConfigEmail ler();
// Writes every key; "Criptografia" is "S" with "Autenticado". User and
// password go as given (the stored form) when authenticated, empty
// otherwise. False when the file could not be written.
bool gravar(const TConfigEmail& Conta);

// The stored form of a credential and back. A stored text of 2 characters
// or fewer is returned as it is.
QString codificar(const QString& Texto);
QString decodificar(const QString& Texto);

}  // namespace configMail
