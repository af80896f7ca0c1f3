#pragma once

#include "core/db/sql_connection.h"
#include "support/pasta_temporaria.h"

#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// A fresh database for one test: a copy of the run's template database
// (dialect 1, WIN1252, made once per build of the test executable) in a
// program folder of the test's own, with "Caminho.Dir" pointing at it, so the
// program's own settings resolution finds it. The business layer's
// connection singleton is freed before and after.
class BancoDeTeste {
public:
    BancoDeTeste();
    ~BancoDeTeste();

    const QString& caminho() const { return caminho_; }
    PastaProgramaTemporaria& pasta() { return pasta_; }

    // A new open connection of the caller's to the test database.
    std::unique_ptr<TSQLConnection> novaConexao() const;
    // Runs statements on a connection of its own, each committed.
    void executar(const QString& sql) const;
    // The first column of the first row of a query, null when no row.
    QVariant valor(const QString& sql) const;

    // Path of the template the copies come from (built when missing).
    static QString modelo();
    // Writes at `destino` a copy of the template whose pages after the
    // header are zeroed: a database the engine finds damaged when it opens it.
    static void copiaDanificada(const QString& destino);

private:
    PastaProgramaTemporaria pasta_;
    QString caminho_;
    QByteArray envAnterior_[3];
};

// Rows of the table read through the connection's attachment so far, as the
// server's monitoring counts them: a check that a read is not repeated.
int leiturasDaTabela(TSQLConnection* Conexao, const QString& Tabela);

// Base of tests that need a database.
class TesteComBanco : public ::testing::Test {
protected:
    BancoDeTeste banco;
};

// A fresh database and a connection of the test's own to it.
class TesteComConexao : public TesteComBanco {
protected:
    void SetUp() override { cn = banco.novaConexao(); }
    std::unique_ptr<TSQLConnection> cn;
};
