#pragma once

#include "model/impostos/parceiros/parceiro_tributario.h"

#include <QString>
#include <memory>

class TSQLConnection;

// Whether the logged company takes its tax rules from an outside tax-data
// partner, which one, and the operation its queries use by default. Every
// screen asks the shared instance; the partner's web client reaches it
// through get.
//
// The instance keeps the partner row of the logged company, read on its
// connection, and reads it again when the logged company is another (a
// company without a row, whose kept row has no company code, is read at
// every call) or when the row was read on another connection or database:
// a switch of company or database never answers with the previous one's
// partner. Database errors and a missing session branch reach the caller.
// Main thread only.
class TParceiroTributarioBO {
public:
    // The shared instance, created on the first call; every call puts it on
    // the connection given, or on the business layer's shared one when none
    // is given.
    static TParceiroTributarioBO* getInstancia(TSQLConnection* Conexao = nullptr);
    static TParceiroTributarioBO* get(TSQLConnection* Conexao = nullptr) { return getInstancia(Conexao); }
    // An instance of the caller's on the connection given (none: the shared
    // one).
    static std::unique_ptr<TParceiroTributarioBO> NovaInstancia(TSQLConnection* Conexao = nullptr);
    // Frees the shared instance; the next getInstancia creates a new one.
    static void DestroyInstancia();
    static void destruirInstancia() { DestroyInstancia(); }

    TParceiroTributarioBO(const TParceiroTributarioBO&) = delete;
    TParceiroTributarioBO& operator=(const TParceiroTributarioBO&) = delete;
    ~TParceiroTributarioBO();

    TSQLConnection* Conexao() const { return conexao_; }

    // The logged company's partner row, owned by the instance (valid until
    // its next read).
    const TParceiroTributario& RetornaParceiroTributario();
    // The company's partner code is above 0.
    bool UtilizaParceiroTributario();
    // Nome becomes "imendes" for partner 1; any other partner leaves it as
    // the caller passed it.
    void RetornaNomeParceiro(QString& Nome);

private:
    explicit TParceiroTributarioBO(TSQLConnection* Conexao);
    void definirConexao(TSQLConnection* Conexao);

    TSQLConnection* conexao_ = nullptr;
    std::unique_ptr<TParceiroTributario> parceiro_;
    // Where the kept row was read: the connection and its database.
    TSQLConnection* conexaoLida_ = nullptr;
    QString bancoLido_;
};
