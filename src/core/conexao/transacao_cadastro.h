#pragma once

#include <QString>
#include <functional>

class TCustomConnection;
class TDatabase;
class TSQLConnection;

// The transaction of a register's save or delete. The older registers' data
// sets work on the main window's database (DbMovanta); the others on the
// screens' connection (CnMovanta) under the identifier that nested routines
// share, so a routine already running one joins it. Failures are raised
// again as the one exception type with their message.
class TTransacaoCadastro {
public:
    TTransacaoCadastro(bool Bde, TSQLConnection* Conexao);

    void Iniciar();
    void Confirmar();
    void Cancelar();
    // Runs Escrita between Iniciar and Confirmar; when anything fails the
    // transaction is undone (a failing undo does not hide the first failure)
    // and the failure raised again with its text.
    void Executar(const std::function<void()>& Escrita);
    // Executar for the screens that report the failure themselves: Mostrar
    // gets the text and the answer is false.
    bool Tentar(const std::function<void()>& Escrita, const std::function<void(const QString&)>& Mostrar);

    // The connection the transaction runs on.
    TCustomConnection* Banco() const;

private:
    void passo(void (*Bde)(TDatabase*), void (*Sql)(TSQLConnection*, int));

    bool bde_;
    TSQLConnection* conexao_;
};
