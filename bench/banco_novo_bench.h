#pragma once

// A new database for a benchmark, built by the program's own builder in a
// temporary program folder, with the business layer's connection, the
// session and the parameters pointed at it (as the test fixture does), and
// a connection of the benchmark's own open on it. Frees those singletons
// when it goes.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "dbupgrade/construtor_banco.h"
#include "params/parametros_bo.h"

#include <QTemporaryDir>

class BancoNovoBench {
    // Built first and gone last: the folder outlives the connection.
    QTemporaryDir pasta_;
    QString caminho_;

public:
    explicit BancoNovoBench(const QString& Arquivo)
        : caminho_(pasta_.filePath(Arquivo))
    {
        ConstruirBancoNovo(caminho_);
        qputenv("CAMINHOBANCOMOVANTA", caminho_.toLocal8Bit());
        qputenv("USUARIOBANCOMOVANTA", "SYSDBA");
        qputenv("SENHABANCOMOVANTA", "masterkey");
        qputenv("MOVANTA_HOME", pasta_.path().toLocal8Bit());
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::getInstancia()->GetConexao(); });
        cn.Params << QStringLiteral("Database=") + caminho_ << QStringLiteral("User_Name=SYSDBA");
        cn.Open();
    }
    ~BancoNovoBench()
    {
        TSessao::destruirInstancia();
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        TConexao::destruirInstancia();
    }
    BancoNovoBench(const BancoNovoBench&) = delete;
    BancoNovoBench& operator=(const BancoNovoBench&) = delete;

    // Runs one statement on the benchmark's connection.
    void executar(const QString& Sql)
    {
        TSQLQuery q(&cn);
        q.SQL() << Sql;
        q.ExecSQL();
    }

    TSQLConnection cn;
};
