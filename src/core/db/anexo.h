#pragma once

#include "core/db/posse.h"

#include <QString>
#include <QtGlobal>
#include <set>

namespace db {

class Comando;
class Transacao;

struct OpcoesAnexo {
    QString banco;    // a file path (embedded engine) or "host:path", "host/port:path"
    QString usuario;
    QString senha;
    int esperaBloqueioSegundos = 60;  // lock wait of this attachment's transactions
};

// One attachment to a database, always in SQL dialect 1 with the WIN1252
// connection character set. Statements prepared on it are released before it
// detaches, so a statement outliving its attachment only fails when used.
class Anexo {
public:
    explicit Anexo(OpcoesAnexo opcoes);
    ~Anexo();
    Anexo(const Anexo&) = delete;
    Anexo& operator=(const Anexo&) = delete;

    // Creates a new, empty database file (dialect 1, WIN1252) and detaches.
    static void criarBanco(const OpcoesAnexo& opcoes, int tamanhoPagina = 8192);
    // True when the path names a server ("host:path", "host/port:path",
    // "inet://..."); a drive letter ("C:\...") is not a host.
    static bool ehRemoto(const QString& banco);

    Firebird::IAttachment* handle() const { return att_.get(); }
    const OpcoesAnexo& opcoes() const { return opcoes_; }
    // Engine version of the server the attachment is on ("3.0.11").
    QString versaoMotor();

    // Statements run and prepared on this attachment since it was opened.
    quint64 executados() const { return executados_; }
    quint64 preparados() const { return preparados_; }
    void contarExecucao() { ++executados_; }
    void contarPreparacao() { ++preparados_; }

    void registrar(Comando* c) { comandos_.insert(c); }
    void desregistrar(Comando* c) { comandos_.erase(c); }
    void registrar(Transacao* t) { transacoes_.insert(t); }
    void desregistrar(Transacao* t) { transacoes_.erase(t); }

private:
    OpcoesAnexo opcoes_;
    Posse<Firebird::IAttachment> att_;
    std::set<Comando*> comandos_;
    std::set<Transacao*> transacoes_;
    quint64 executados_ = 0;
    quint64 preparados_ = 0;
};

}  // namespace db
