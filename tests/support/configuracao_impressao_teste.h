/*
 * Gives each test known process-wide login and print values and puts the defaults back afterwards,
 * because those objects outlive a single test. Rows are written and checked by plain SQL through
 * banco, while relatorP and rlPadrao read them over a separate connection. Those two stay null
 * until abrirConsultasDeConfiguracao runs, so a test that reads a set-up through them calls it
 * first.
 */
#pragma once

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"
#include "support/maquina_teste.h"

#include <QString>
#include <memory>

// A workstation named ESTACAO1 running the program "KWF" on branch 03, with
// the print dialogs' shared values as a fresh run has them, and the stored
// print set-ups of the text reports (RELATORP, RLPADRAO).
class TesteConfigImpressao : public TesteComBanco {
protected:
    void SetUp() override
    {
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        ValoresLogin().FilialLogada = QStringLiteral("03");
        ValoresImpressao() = TValoresImpressao{};
    }
    void TearDown() override
    {
        // The queries go first because they were built on the raw pointer of conexaoConsultas,
        // which lives on until the fixture is destroyed.
        relatorP.reset();
        rlPadrao.reset();
        ValoresImpressao() = TValoresImpressao{};
        ValoresLogin() = TValoresLogin{};
    }

    TSQLConnection* conexao() { return TConexao::getInstancia()->GetConexao(); }

    // The main window's two queries a report's set-up is read through: the
    // RELATORP row of a system, option and workstation, and RLPADRAO; on a
    // connection of their own.
    void abrirConsultasDeConfiguracao()
    {
        conexaoConsultas = banco.novaConexao();
        relatorP = std::make_unique<TSQLQuery>(conexaoConsultas.get());
        // Only the text is set here: the three parameters need values before the query is opened.
        relatorP->SQL() << QStringLiteral("Select * From RelatorP Where Sistema = :Sistema and OpcaoMenu = :OpcaoMenu "
                                          "and ConfigLocal = :ConfigLocal");
        rlPadrao = std::make_unique<TSQLQuery>(conexaoConsultas.get());
        rlPadrao->SQL() << QStringLiteral("Select * From RlPadrao");
    }

    // A RELATORP row with the dialog's columns.
    void linha(const QString& opcao, const QString& local, int tamanho, const QString& porta = QString(),
               const QString& negrito = QStringLiteral("F"), const QString& windows = QStringLiteral("F"),
               const QString& paisagem = QStringLiteral("F"))
    {
        // The placeholders are filled in three steps, lowest number first: option and workstation,
        // then the size, then the last four. linha("X", "ESTACAO1", 66) stores size 66 with 2
        // header and 3 footer lines, an empty port and F for the three optional flags.
        banco.executar(QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, "
                                      "TAMANHOFORM, LINHASCABECALHO, LINHASRODAPE, PORTA, COMPRESSAO, NEGRITO, "
                                      "EXPANDIDO, XL_P, IMPRESSORA, ESTILOWINDOWS, PAISAGEM) VALUES ('KWF', '%1', "
                                      "'%2', 0, %3, 2, 3, '%4', 'pCompr175', '%5', 'F', 'F', 'pfRima', '%6', '%7')")
                           .arg(opcao, local)
                           .arg(tamanho)
                           .arg(porta, negrito, windows, paisagem));
    }
    void padrao(const QString& sistema, const QString& opcao, int tamanho, const QString& negrito = QStringLiteral("F"))
    {
        // The fixed values differ from those of linha (1 header line against 2, EXPANDIDO V
        // against F), so a result shows which table it came from.
        banco.executar(QStringLiteral("INSERT INTO RLPADRAO (SISTEMA, OPCAOMENU, TAMANHOFORM, LINHASCABECALHO, "
                                      "LINHASRODAPE, PORTA, IMPRESSORA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P) "
                                      "VALUES ('%1', '%2', %3, 1, 1, 'LPT2', 'pfEpson24pinos', 'pElite12', '%4', "
                                      "'V', 'F')")
                           .arg(sistema, opcao)
                           .arg(tamanho)
                           .arg(negrito));
    }
    QVariant valor(const QString& coluna, const QString& opcao, const QString& local)
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM RELATORP WHERE SISTEMA = 'KWF' AND OPCAOMENU = '%2' "
                                          "AND CONFIGLOCAL = '%3'")
                               .arg(coluna, opcao, local));
    }
    int contar(const QString& opcao)
    {
        // Counts over all systems and workstations, unlike valor, which filters on KWF and one
        // workstation; with no match COUNT still returns a row holding 0.
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM RELATORP WHERE OPCAOMENU = '%1'").arg(opcao)).toInt();
    }

    MaquinaDeTeste maquina;
    // Declared before the queries so that it is destroyed after them.
    std::unique_ptr<TSQLConnection> conexaoConsultas;
    std::unique_ptr<TSQLQuery> relatorP;
    std::unique_ptr<TSQLQuery> rlPadrao;
};
