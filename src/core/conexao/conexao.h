#pragma once

#include "core/db/sql_connection.h"

#include <QString>
#include <exception>
#include <memory>

// The business layer's way to the database: one shared connection for the
// main thread, private connections for threads and services, and the one
// transaction the business layer frames its work with (identifier 1, read
// committed: a start while the connection runs one joins it, a commit by a
// routine that joined only lets go of its hold and the outermost holder's
// commit commits; a rollback by a routine that joined cancels the run,
// whose commit then raises, see TCustomConnection::JuntarTransacao).
//
// Where the database is, is resolved here and nowhere else: every connection
// of the program (the main window's DbMovanta and CnMovanta included) opens
// on this one answer. It comes from, in this order, each replacing the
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

    // The source the database path of a resolution came from: the last one
    // that gave it.
    enum class Origem { Ambiente, CaminhoIni, CaminhoDir, Alias, Checkout };

    // The resolved settings of one resolution.
    struct Configuracao {
        QString caminho;
        QString usuario;
        QString senha;
        Origem origem = Origem::Alias;
    };
    // Resolves the settings without touching the singleton's fields: what a
    // thread creating a private connection uses.
    static Configuracao ResolverConfiguracao();
    // The source the path will come from, known from the environment and
    // which files exist alone: nothing is read, so it answers before the
    // alias exists.
    static Origem OrigemDoCaminho();

    // "Caminho.ini" also names the installation's further databases, one
    // section each ("DATABASEPAGAR" the payables database,
    // "DATABASEINTEGRAOC" the purchase-order integration database), with
    // the keys CAMINHO, USUARIO and SENHA, the login kept scrambled.
    static bool TemCaminhoIni();
    // A section's path, user and password (the login unscrambled when not
    // blank); all empty without the file or the section.
    static Configuracao BancoAdicional(const QString& Secao);
    // The same values as the file holds them, each trimmed, nothing
    // unscrambled: for the connections that try the stored password first.
    static Configuracao BancoAdicionalComoGravado(const QString& Secao);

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
