/*
 * Prepares settings, database rows and session so that the client under test talks to a server
 * inside the test process. SetUp works from the bottom up: old singletons go first, then the ini
 * file and the rows are written, then the parameter connection is made, and last the session logs
 * in, so that it finds the data in place. TearDown releases the clock and frees the singletons
 * while the parameter connection still exists.
 */
#pragma once

// The tax-data partner's stand-in: a local HTTP server whose address is the
// key/value parameter APITRIBUTARIA_URL, the installation's token key and a
// one-second wait, and branch 01 (SP, Simples Nacional) logged in with the
// partner in use. Every singleton the client reaches is freed before and
// after.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/log/log_arquivo.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "platform/ini_file.h"
#include "registers/taxes/gtin_controller.h"
#include "registers/taxes/parceiro/api_tributaria_controller.h"
#include "registers/taxes/parceiro/api_tributaria_service.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/servidor_http_falso.h"

#include <QFile>
#include <memory>

// Written to the ini file and used again by the tests to recompute the expected token.
inline const QString kChaveParceiroTeste = QStringLiteral("ChaveDoParceiroTeste0/");

class TesteParceiroTributario : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Instances left by an earlier test could still hold its settings, so they go before
        // anything is written.
        liberar();
        TIniFile ini(banco.pasta().arquivo(QStringLiteral("MovantaInstalacao.ini")));
        ini.WriteString(QStringLiteral("Instalacao"), QStringLiteral("ChaveAPITributaria"), kChaveParceiroTeste);
        ini.WriteString(QStringLiteral("Instalacao"), QStringLiteral("TempoEsperaServicos"), QStringLiteral("1"));
        ini.WriteString(QStringLiteral("Instalacao"), QStringLiteral("TamanhoMaximoResposta"), QStringLiteral("1"));
        // The MATCHING clause overwrites an existing row, so the address is that of this test's
        // server.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) "
                                      "VALUES ('APITRIBUTARIA_URL', 'S', '%1') MATCHING (ID_DESCRICAO)")
                           .arg(servidor.endereco()));
        banco.executar(
            "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO, CGC, CODCNAE, FILIALATIVA) "
            "VALUES ('01', 'SP', 'S', '11222333000181', '4711302', 'S') MATCHING (CODEMPRESA)");
        banco.executar(
            "INSERT INTO PARCEIROTRIBUTARIO (CODEMPRESA, CODIGO_PARCEIRO_TRIBUTARIO, CODOPER) "
            "VALUES ('01', 1, '001')");
        parametros = std::make_unique<ConexaoDosParametros>();
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineColecaoFiliais();
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
    }
    void TearDown() override
    {
        // The empty date-time keeps a moment fixed by one test from reaching the next.
        relogio::fixar({});
        liberar();
        parametros.reset();
    }
    // Must also work when no instance exists yet, as SetUp calls it first. The connection is freed
    // last, after the objects that may use it.
    void liberar()
    {
        TAPITributariaController::destruirInstancia();
        TAPITributariaService::destruirInstancia();
        TParceiroTributarioBO::destruirInstancia();
        TGTINController::destruirInstancia();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }
    // What the partner's log holds so far.
    QString logParceiro() const
    {
        // Waits for pending log writes; reading earlier could miss the last lines.
        AguardarGravacaoLog();
        QFile f(PastaLog() + QStringLiteral("LogParceiroTributario.txt"));
        // A file that cannot be opened reads as empty, which makes a check for absent text pass by
        // itself.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    ServidorHttpFalso servidor;
    std::unique_ptr<ConexaoDosParametros> parametros;
};
