/*
 * Seeds one customer's delivery places and provides a fixture whose tests start from that data.
 * SetUp creates the parameter connection, fills the login values and then seeds through banco;
 * TearDown undoes this, destroying the TConexao instance before it releases the parameter
 * connection. Tests change a parameter through parametro and count rows through conta, and both
 * work on that same banco.
 */
#pragma once

#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <QString>
#include <memory>

// Two states and their cities, a customer with a standard delivery address
// and two stored places ("OBRA", "DEPOSITO"), and a user of each level of
// "LOCENTRG" ("CONSULTA" 1, "INCLUI" 2, "EXCLUI" 3).
inline void semearLocaisEntrega(BancoDeTeste& banco)
{
    banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18)");
    banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('MG', 18)");
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SANTA RITA', 'SP')");
    // SANTA RITA exists in both states, so a look-up by name needs the state to tell 00001 from
    // 00002.
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'SANTA RITA', 'MG')");
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00003', 'CAMPINAS', 'SP')");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CEPENT, ENDERECOENT, NUMEROENT, COMPLEMENTOENT, "
                   "BAIRROENT, ESTADOENT, CODCIDADEENT) VALUES ('00000001', 'ANA', '13000000', 'RUA A', '10', "
                   "'FUNDOS', 'CENTRO', 'SP', '00003')");
    banco.executar("INSERT INTO LOCAL_ENTREGA (ID, CODCLIENTE, DESCRICAO, CEP, ENDERECO, NUMERO, BAIRRO, ESTADO, "
                   "CODCIDADE) VALUES (0, '00000001', 'OBRA', '13000001', 'RUA B', '5', 'VILA', 'SP', '00001')");
    banco.executar("INSERT INTO LOCAL_ENTREGA (ID, CODCLIENTE, DESCRICAO, CEP, ENDERECO, NUMERO, BAIRRO, ESTADO, "
                   "CODCIDADE) VALUES (0, '00000001', 'DEPOSITO', '37000000', 'RUA C', '7', 'ALTO', 'MG', "
                   "'00002')");
    // The pairs hold plain C strings, so the three have one type and the braced list can be looped
    // over.
    for (const auto& [usuario, nivel] :
         {std::pair{"CONSULTA", "1"}, std::pair{"INCLUI", "2"}, std::pair{"EXCLUI", "3"}}) {
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('%1', '%1')")
                           .arg(QLatin1String(usuario)));
        banco.executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES "
                                      "('%1', 'KWF', 'LOCENTRG', '%2')")
                           .arg(QLatin1String(usuario), QLatin1String(nivel)));
    }
}

// The delivery places window's engine tests: that database, the parameters
// read through the shared connection, ADMIN logged in.
class TesteLocaisEntrega : public TesteComBanco {
protected:
    void SetUp() override
    {
        parametros_ = std::make_unique<ConexaoDosParametros>();
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        semearLocaisEntrega(banco);
    }
    void TearDown() override
    {
        TConexao::destruirInstancia();
        parametros_.reset();
        // The login values outlive the fixture, so they go back to a fresh object; otherwise ADMIN
        // would still be logged in for the next test.
        ValoresLogin() = TValoresLogin();
    }

    // Runs the statement and then drops the parameters instance, so that one built before the
    // change does not go on answering with old values.
    void parametro(const char* Sql)
    {
        banco.executar(Sql);
        TParametrosBO::destruirInstancia();
    }
    qlonglong conta(const char* Sql) const { return banco.valor(Sql).toLongLong(); }

private:
    std::unique_ptr<ConexaoDosParametros> parametros_;
};
