/*
 * Prepares the supplier and product that entry invoices with ICMS-ST refer to, and offers nota and
 * item to add the invoices themselves. Both helpers fix branch 01 and number 000123, so the
 * supplier code is what ties an item to its invoice and tells two invoices apart.
 */
#pragma once

// A database for the entry invoices of an ICMS-ST refund: branch 01 logged
// in, supplier 0001 "DISTRIBUIDORA", product 000001 "CAFE", and helpers for
// inbound invoices 000123/1 and their items.
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/sessao_teste.h"

#include <QString>

class BancoNotasEntradaST : public TesteComBanco {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;

    void SetUp() override
    {
        // The shared instances are dropped before and after each test, so nothing they hold
        // carries over from one database to the next.
        TFornecedorBO::destruirInstancia();
        TProdutoBO::destruirInstancia();
        banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('0001', 'DISTRIBUIDORA')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000001', 'CAFE', 0)");
    }
    void TearDown() override
    {
        TFornecedorBO::destruirInstancia();
        TProdutoBO::destruirInstancia();
    }
    // The supplier code also ends the access key, so supplier 0001 gets CHAVE0001.
    void nota(const char* Fornecedor, double ST, const char* Data) const
    {
        banco.executar(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, SERIE, ICMSUBSTIT, "
                                      "DT_EMISSAO, CHAVENFE) VALUES ('01', '000123', '%1', '1', %2, '%3', 'CHAVE%1')")
                           .arg(QLatin1String(Fornecedor))
                           .arg(ST)
                           .arg(QLatin1String(Data)));
    }
    // BASEICM is fixed at 100, so a rate of 18 corresponds to an ICMS of 18.
    void item(const char* Fornecedor, const char* Produto, int Seq, double ST, double Aliq) const
    {
        banco.executar(QStringLiteral("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, "
                                      "VALORSUBSTRIB, SEQUENCIADIGITACAO, ALIQICM, BASEICM) VALUES ('01', '000123', "
                                      "'%1', '%2', '0000', %3, %4, %5, 100)")
                           .arg(QLatin1String(Fornecedor), QLatin1String(Produto))
                           .arg(ST)
                           .arg(Seq)
                           .arg(Aliq));
    }
};
