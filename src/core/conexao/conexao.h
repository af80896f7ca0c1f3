#pragma once

#include "core/db/sql_connection.h"

#include <QString>
#include <exception>
#include <memory>

// The business layer's way to the database: one shared connection for the
// main thread, private connections for threads and services, and the one
// transaction the business layer frames its work with (identifier 1, read
// committed, no nesting: later starts join, the first commit or rollback ends
// it for everybody).
//
// Where the database is comes from, in this order, each replacing the
// earlier: the environment ("CAMINHOBANCOMOVANTA", "USUARIOBANCOMOVANTA",
// "SENHABANCOMOVANTA", only when all three are set), "Caminho.ini",
// "Caminho.Dir", the alias "MOVANTA" (AliasBDE.ini), "Movanta.ini" and
// "MovantaCheckout.ini", all in the program folder.
class TConexao {
public:
    static TConexao* getInstancia();
    static TConexao* get() { return getInstancia(); }
    // Closes the shared connection and frees the singleton (end of the
    // process, and between tests).
    static void destruirInstancia();

    // The resolved settings of one resolution.
    struct Configuracao {
        QString caminho;
        QString usuario;
        QString senha;
    };
    // Resolves the settings without touching the singleton's fields: what a
    // thread creating a private connection uses.
    static Configuracao ResolverConfiguracao();

    TSQLConnection* GetConexao();
    // A new, open connection that belongs to the caller.
    std::unique_ptr<TSQLConnection> CriarConexao();
    void CarregarConfiguracao();
    void IniciarTransacao(int ID = 1, TSQLConnection* Conexao = nullptr);
    void ConfirmarTransacao(int ID = 1, TSQLConnection* Conexao = nullptr);
    void CancelarTransacao(int ID = 1, TSQLConnection* Conexao = nullptr);
    QString GetCaminhoBanco();
    void FecharConexao();

    const QString& CaminhoBanco() const { return caminho_; }
    const QString& Usuario() const { return usuario_; }

private:
    TConexao() = default;
    static std::unique_ptr<TSQLConnection> abrir(const Configuracao& c);
    void encerrarTransacao(bool confirmar, TSQLConnection* Conexao);

    std::unique_ptr<TSQLConnection> conexao_;
    TTransactionDesc descritor_{};
    QString caminho_;
    QString usuario_;
    QString senha_;  // kept only to open the connection; never logged or shown
};

// The advice shown to the user for a database failure (by its text, and by
// its codes when it is a database error).
void TraduzirMensagemErroBanco(const std::exception& E, QString& Texto);
QString TraduzirMensagemErroBanco(const std::exception& E);
