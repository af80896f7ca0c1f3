#pragma once

#include <QString>
#include <memory>

class TSQLConnection;

// The copy of the operation types to the installation's secondary fiscal
// database: the optional section DATABASEFISCAL of "Caminho.ini" (CAMINHO,
// USUARIO, SENHA), opened as a second attachment when it is set and names
// another database than the one the register works on. The copy is active
// exactly then; the register shows "E&xportar" while Ativa() holds.
//
// Both operations are best effort, after the register's own save: each runs
// in a transaction of its own on the secondary database, and a failure is
// warned with its reason and rolled back there, leaving the main database
// as it was saved.
class TCopiaTipoOperacao {
public:
    // Local is the register's connection (not owned). A secondary database
    // that cannot be opened leaves the copy inactive.
    explicit TCopiaTipoOperacao(TSQLConnection* Local);
    ~TCopiaTipoOperacao();
    TCopiaTipoOperacao(const TCopiaTipoOperacao&) = delete;
    TCopiaTipoOperacao& operator=(const TCopiaTipoOperacao&) = delete;

    bool Ativa() const { return remota_ != nullptr; }
    // The secondary database's connection; nullptr while inactive.
    TSQLConnection* Remota() const { return remota_.get(); }

    // The stored type of that code, added or replaced in the secondary
    // database (the columns both databases have). Nothing while inactive.
    void PCopiaCdOperc(const QString& CodOper);
    // The type of that code, gone from the main database, deleted from the
    // secondary one (no message when it was never there). Nothing while
    // inactive.
    void PApagaCdOpercRemoto(const QString& CodOper);

private:
    TSQLConnection* local_;
    std::unique_ptr<TSQLConnection> remota_;
};
