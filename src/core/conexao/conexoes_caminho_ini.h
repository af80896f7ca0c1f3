#pragma once

#include <QString>

class TSQLConnection;

// The main window's own database file "caminho.ini" in the program folder:
// one section per database ("DATABASEESTOQUE" the main one,
// "DATABASEPAGAR" the installation's payables database,
// "DATABASEINTEGRAOC" the purchase-order integration database), each with
// the keys CAMINHO, USUARIO and SENHA. User and password are kept scrambled,
// as in the sections the business layer's connection reads from the same
// file.
namespace caminhoIni {

// The file's path; empty when the program folder has none.
QString arquivo();

struct Banco {
    QString Caminho;
    QString Usuario;
    QString Senha;  // in the clear only in memory; never logged or shown
};

// The section's values (user and password unscrambled when not blank).
Banco ler(const QString& Arquivo, const QString& Secao);

// Gives the connection the section's database, user and password.
void aplicar(TSQLConnection* Conexao, const Banco& Dados);

}  // namespace caminhoIni
