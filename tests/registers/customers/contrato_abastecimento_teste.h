/*
 * Puts the database, the session and a fake view into the state a supply contract test starts
 * from, then opens the engine's form on that view. Helpers drive the engine as a user would, by
 * setting text and sending key 13, or store a contract straight by SQL. Engine and test share the
 * view, the connection and the session singleton, so the order of setup and teardown matters.
 */
#pragma once

// The fixture of the supply contract's engine tests: a fresh database with
// two customers, a payment term, a fuel and a lubricant of the branch's
// fuel group and another, the logged branch and user, the engine on a fake
// screen.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "registers/customers/contrato_abastecimento.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "visao_aut_abast_falsa.h"

#include <QDate>
#include <memory>

namespace testeContratoAbastecimento {

class ContratoAbastecimentoTeste : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar("UPDATE PARACAD SET USARINTEG = 'N'");
        // MATCHING updates branch 01 when it exists and inserts it otherwise, so the step works on
        // either kind of starting database.
        banco.executar("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) "
                       "VALUES ('01', 'POSTO TESTE', 'S') MATCHING (CODEMPRESA)");
        // Group 010 is what makes product 000001 the fuel; 000002 and 000003, in group 020, fall
        // outside it.
        banco.executar("UPDATE OR INSERT INTO PARAMECF (CODEMPRESA, GRUPOCOMBUSTIVEL) VALUES ('01', '010') "
                       "MATCHING (CODEMPRESA)");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BETO')");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('007', '7 DIAS')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, PRECO, ATIVO) "
                       "VALUES ('000001', 'GASOLINA', '010', 6.5, 'S')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, PRECO, ATIVO) "
                       "VALUES ('000002', 'OLEO', '020', 30, 'S')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, PRECO, ATIVO) "
                       "VALUES ('000003', 'FILTRO', '020', 12, 'S')");
        parametros = std::make_unique<ConexaoDosParametros>();
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        // A fixed movement date keeps results independent of the day of the run. The contract
        // stored by contratoGravado is dated 2026-12-01, a month earlier.
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2027, 1, 2), QTime()));
        motor = std::make_unique<TContratoAbastecimento>(visao, cn.get());
        // The lambdas capture this and read motor when a click comes, so they can be stored before
        // the form is opened.
        visao.Cliques[QStringLiteral("BtCancelar")] = [this] { motor->BtCancelarClick(); };
        visao.Cliques[QStringLiteral("BtVoltar")] = [this] { motor->BtVoltarClick(); };
        motor->FormCreate();
        motor->FormShow();
    }
    void TearDown() override
    {
        // The engine goes first, while the session and connection it was opened with still exist.
        motor.reset();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
        parametros.reset();
        ValoresLogin() = TValoresLogin();
    }

    // The code typed and left with Enter.
    bool cliente(const QString& Codigo)
    {
        visao.DefinirTexto(QStringLiteral("CodCliente"), Codigo);
        visao.foco = QStringLiteral("CodCliente");
        // Key down, exit and key up follow the order of a real Enter that leaves the field; the
        // exit's answer is what the helper returns.
        motor->FormKeyDown(13);
        const bool ok = motor->CodClienteExit2();
        motor->FormKeyUp();
        return ok;
    }
    // Enter in a grid's cell after typing Texto into it.
    void digitar(const char* Grade, int Coluna, int Linha, const QString& Texto)
    {
        GradeTextoFalsa& g = visao.grade(Grade);
        // The key call carries just the grid's name and the key, so the cell is selected and
        // filled beforehand.
        g.Selecionar(Coluna, Linha);
        g.DefinirCelula(Coluna, Linha, Texto);
        motor->Grades().TeclaPressionada(QString::fromLatin1(Grade), 13);
    }
    // A contract stored directly, with two plates, a price and a product.
    void contratoGravado(const char* Codigo)
    {
        banco.executar(QStringLiteral("INSERT INTO CLIENTEAUT (CODCLIENTE, DATAAUT, TIPOPAGTO, CODPRAZO, USACTF) "
                                      "VALUES ('%1', '2026-12-01', 1, '007', 'S')")
                           .arg(QLatin1String(Codigo)));
        // Without a column list the values depend on the table's column order and count.
        banco.executar(QStringLiteral("INSERT INTO CLIENTEPLACA VALUES ('%1', 'AAA-1111', 'CAMINHAO')")
                           .arg(QLatin1String(Codigo)));
        banco.executar(QStringLiteral("INSERT INTO CLIENTEPLACA VALUES ('%1', 'BBB-2222', 'CARRO')")
                           .arg(QLatin1String(Codigo)));
        banco.executar(QStringLiteral("INSERT INTO CLIENTEPROM VALUES ('%1', '000001', '0000', 6, 100, 500)")
                           .arg(QLatin1String(Codigo)));
        banco.executar(QStringLiteral("INSERT INTO PRODUTOAUT VALUES ('%1', '000002', '0000', 2, 60)")
                           .arg(QLatin1String(Codigo)));
    }
    QString texto(const QString& Sql) const { return banco.valor(Sql).toString().trimmed(); }
    // A NULL result also reads as 0.
    int conta(const QString& Sql) const { return banco.valor(Sql).toInt(); }

    std::unique_ptr<ConexaoDosParametros> parametros;
    DialogosRoteirizados dialogos;
    VisaoAutAbastFalsa visao;
    std::unique_ptr<TContratoAbastecimento> motor;
};

}  // namespace testeContratoAbastecimento
