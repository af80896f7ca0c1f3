/*
 * Builds the database that the quote import tests start from. SetUp writes the branches, customer,
 * payment terms and groups first, then uses produto, estoque and item for the goods, and last
 * gives the parameter tables their values. A test or a derived fixture changes these rows by
 * UPDATE, so it has to do so after this SetUp has run.
 */
#pragma once

// A database for the quote import: branch 01 (login) and 02, customer
// 00000001, quote 01/00000123 of two items (products 000001 "CAFE" and
// 000002 "ACUCAR", groups BEBIDAS and MERCEARIA) with stock in branch 01.
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QString>

class BancoOrcamentoImportacao : public TesteComBanco {
protected:
    // gtest constructs the members before it calls SetUp, so the session of branch 01 already
    // exists while the rows are written.
    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        // Matching on CODEMPRESA updates a branch row that already exists, where a plain INSERT
        // could fail on a duplicate.
        for (const char* f : {"('01', 'MATRIZ', 'SP')", "('02', 'FILIAL', 'SP')"})
            banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) VALUES %1 "
                                          "MATCHING (CODEMPRESA)")
                               .arg(QLatin1String(f)));
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO) VALUES ('00000001', 'MARIA', 'N')");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TIPOVENDA) VALUES ('001', 'A VISTA', 1)");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TIPOVENDA) VALUES ('030', '30 DIAS', 2)");
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('01', 'BEBIDAS')");
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('02', 'MERCEARIA')");
        produto("000001", "CAFE", "01");
        produto("000002", "ACUCAR", "02");
        estoque("000001", 10);
        estoque("000002", 10);
        // The total of 40 is the sum of the two items below: 2 x 10 + 4 x 5.
        banco.executar("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, DATAORCAMENTO, TOTALORCAMENTO, "
                       "CODPRAZO) VALUES ('01', '00000123', '00000001', '2026-12-19', 40, '001')");
        item("000001", 2, 10);
        item("000002", 4, 5);
        // Emptying the tables first leaves one row in each after the inserts below, so a test can
        // change a parameter with an UPDATE that has no WHERE.
        for (const char* t : {"PARAFAT", "PARANF", "PARAPDV", "PARATLM", "PARAORC"})
            banco.executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        banco.executar("INSERT INTO PARAFAT (USAKIT, USARESERVA, BLOQIMPORCINV) VALUES ('S', 'S', 'N')");
        banco.executar("INSERT INTO PARANF (PERMITEORCNFPDV, IMPORTCOMPITENS) VALUES ('N', 'S')");
        banco.executar("INSERT INTO PARAPDV (IMPORCMOTIVONAOVENDA, BLOQUEIAPRODUTOSAVULSOS, BLOQUEIAITENSSEMCUSTO) "
                       "VALUES ('S', 'N', 'N')");
        banco.executar("INSERT INTO PARATLM (IMPORTAORCAMENTOFAT) VALUES ('N')");
        banco.executar("INSERT INTO PARAORC (PRECOKIT) VALUES (2)");
    }
    // Extra and Valores are pasted as raw SQL at the end of the column and value lists, so both
    // start with a comma and must name equally many entries, as in ", REFERENCIA" with ",
    // '789SAL'".
    void produto(const char* Codigo, const char* Descricao, const char* Grupo, const char* Extra = "",
                 const char* Valores = "") const
    {
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, TIPOPROD, PRECO, PRECO2%1) "
                                      "VALUES ('%2', '%3', '%4', 'M', 8, 7%5)")
                           .arg(QLatin1String(Extra), QLatin1String(Codigo), QLatin1String(Descricao),
                                QLatin1String(Grupo), QLatin1String(Valores)));
    }
    void estoque(const char* Produto, double Estoque, double Bloqueada = 0, const char* Empresa = "01") const
    {
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, QUANTBLOQUEADA, "
                                      "PRECOCUSTO) VALUES ('%1', '%2', '0000', %3, %4, 1)")
                           .arg(QLatin1String(Empresa), QLatin1String(Produto))
                           .arg(Estoque)
                           .arg(Bloqueada));
    }
    // The prices here differ from the 8 and 7 that produto writes, so a test can tell a quote's
    // price from the product's own.
    void item(const char* Produto, double Quantidade, double Preco, const char* Orc = "00000123") const
    {
        banco.executar(QStringLiteral("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, "
                                      "PRECOUNIT, DESCONTOVLR) VALUES ('01', '%1', '%2', '0000', %3, %4, 0)")
                           .arg(QLatin1String(Orc), QLatin1String(Produto))
                           .arg(Quantidade)
                           .arg(Preco));
    }
};
