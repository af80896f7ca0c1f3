/*
 * Fills a test database with products, kits and settings before each test and makes the parameter
 * singleton read from that same database. The login values, the registered connection source and
 * the singletons are shared by the whole process, so TearDown puts them back for the next test. A
 * test may change a setting halfway through with parametro, which also discards the loaded
 * parameters.
 */
#pragma once

#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QString>

// Products for kit components: the kit 000010 (two 000001 and one
// 000002), a second kit 000011, a kit 000020 of the zero-priced 000013,
// and one product for each reason a component is refused. Prices 2
// (PRECO2) of the components are their price +2. The product search keys
// are the code, then the reference.
class KitTeste : public TesteComConexao {
protected:
    // Records the messages shown and gives the queued answers, so a test queues its answer before
    // the action that asks.
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        // The lambda holds this fixture's pointer, so TearDown must replace it before the fixture
        // is destroyed.
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        // Each entry closes the column list itself and leaves VALUES open; the loop below adds the
        // start of the INSERT and the last parenthesis. 000013 has PRECO 3 but PRECO2 0, so it
        // costs 0 when kits use PRECO2.
        const char* produtos[] = {
            "CODPROD, DESCRICAO, PRECO, PRECO2, REFERENCIA) VALUES ('000001', 'CAFÉ', 10, 12, 'REF-CAFE'",
            "CODPROD, DESCRICAO, PRECO, PRECO2) VALUES ('000002', 'AÇÚCAR', 5, 7",
            "CODPROD, DESCRICAO, PRECO, PRECO2) VALUES ('000010', 'CESTA', 0, 0",
            "CODPROD, DESCRICAO, PRECO) VALUES ('000011', 'CESTA PEQUENA', 0",
            "CODPROD, DESCRICAO, PRECO) VALUES ('000020', 'JOGO DE PRATOS', 0",
            "CODPROD, DESCRICAO, PRECO, PRECO2) VALUES ('000013', 'PRATO', 3, 0",
            "CODPROD, DESCRICAO, PRODBLOQUEADO) VALUES ('000003', 'BLOQUEADO', 'S'",
            "CODPROD, DESCRICAO, GRADE) VALUES ('000004', 'CAMISA', 1",
            "CODPROD, DESCRICAO, CONTROLESERIE) VALUES ('000005', 'CELULAR', 'S'",
            "CODPROD, DESCRICAO, CONTROLELOTE) VALUES ('000006', 'REMEDIO', 'S'",
            "CODPROD, DESCRICAO, CODPRODBAIXA) VALUES ('000007', 'CAFÉ 500G', '000001'",
            "CODPROD, DESCRICAO, CODTIPOPRODUTO) VALUES ('000008', 'PAPEL', '07'",
            "CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, FATORCONVERSAO) VALUES ('000009', 'OVOS', 'CX', 'UN', 0",
            "CODPROD, DESCRICAO, ATIVO) VALUES ('000012', 'INATIVO', 'N'",
        };
        for (const char* p : produtos)
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (") + QString::fromUtf8(p) + QStringLiteral(")"));
        // The PRODUTO rows carry no kit mark; these rows tie each kit to its components.
        for (const char* k : {"('000010', '000001', 2)", "('000010', '000002', 1)", "('000011', '000001', 1)",
                              "('000020', '000013', 1)"})
            banco.executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ") +
                           QString::fromUtf8(k));
        parametro(QStringLiteral("PARAFAT"), QStringLiteral("MASCQUANT"), QStringLiteral("'#,##0.000'"));
        parametro(QStringLiteral("PARAFAT"), QStringLiteral("MASCPRECO"), QStringLiteral("'#,##0.00'"));
        parametro(QStringLiteral("PARAPESQ"), QStringLiteral("CHAVE1"), QStringLiteral("'Código Produto'"));
        parametro(QStringLiteral("PARAPESQ"), QStringLiteral("CHAVE2"), QStringLiteral("'Referência'"));
        parametro(QStringLiteral("PARAPESQ"), QStringLiteral("CHAVE3"), QStringLiteral("'Outra'"));
        // With 2 a component takes PRECO2, so 000001 costs 12; a test that sets 0 gets PRECO, 10.
        parametro(QStringLiteral("PARAORC"), QStringLiteral("PRECOKIT"), QStringLiteral("2"));
        parametro(QStringLiteral("PARAPED"), QStringLiteral("VALIDACOMPONENTESKIT"), QStringLiteral("'S'"));
        parametro(QStringLiteral("PARACAD"), QStringLiteral("SENHALIB"), QStringLiteral("'segredo'"));
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        ValoresLogin() = TValoresLogin();
        TConexao::destruirInstancia();
    }
    // One column of a one-row settings table (SQL literal), read afresh.
    void parametro(const QString& Tabela, const QString& Coluna, const QString& Valor)
    {
        // An UPDATE on an empty table would change nothing, so the first value inserts the row and
        // later ones update it: in an empty PARAPESQ, CHAVE1 inserts, then CHAVE2 and CHAVE3
        // update. Valor goes into the SQL as it is, so text needs its own quotes.
        if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt() > 0)
            banco.executar(QStringLiteral("UPDATE %1 SET %2 = %3").arg(Tabela, Coluna, Valor));
        else
            banco.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(Tabela, Coluna, Valor));
        TParametrosBO::destruirInstancia();
    }
};
