#pragma once

#include "support/banco_teste.h"

#include <QFile>
#include <QString>
#include <QStringList>

// Two branches, two customers and their credits: ANA has a balance of 30
// before February (a credit of 50 and a write-off of 20 in January); in
// February she gets the credit of order 00000100 (100, 40 of it used by
// order 00000200 on the 5th) and the credit of order 00000101 (80, all of
// it used); BRUNO gets the open credit of order 00000300 in branch 02 on
// the 2nd. Order 00000100 has two items and an exchange order 00000150
// with one; the other orders have none.
class CreditosDeTeste : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The seed rows hold branch 01 already.
        for (const char* f : {"('01', 'LOJA CENTRO')", "('02', 'LOJA NORTE')", "('03', 'LOJA SUL')"})
            banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES %1 "
                                          "MATCHING (CODEMPRESA)")
                               .arg(QLatin1String(f)));
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BRUNO')");
        credito("01", "PD", "00000090", "00000001", "C", "", "", "2026-01-10", 50, 20);
        credito("01", "PD", "00000090", "00000001", "M", "PV", "00000190", "2026-01-15", 20, 0);
        credito("01", "PD", "00000100", "00000001", "C", "", "", "2026-02-01", 100, 40);
        credito("01", "PD", "00000100", "00000001", "M", "PV", "00000200", "2026-02-05", 40, 0);
        credito("01", "PD", "00000101", "00000001", "C", "", "", "2026-02-03", 80, 80);
        credito("02", "PD", "00000300", "00000002", "C", "", "", "2026-02-02", 200, 0);
        // Outside the branch range and outside the period.
        credito("03", "PD", "00000400", "00000002", "C", "", "", "2026-02-02", 999, 0);
        credito("01", "PD", "00000500", "00000002", "C", "", "", "2026-03-01", 999, 0);

        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'CAMISA POLO AZUL')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000011', "
                       "'CALCA JEANS MASCULINA TRADICIONAL COM ELASTANO')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000012', 'MEIA')");
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPEDIDOTROCA, FATURADO) "
                       "VALUES ('01', 'PD', '00000100', '00000001', '00000150', 'S')");
        item("00000100", "000010", 1, 30, 2, 60, "N");
        item("00000100", "000011", 2, 90, 1.6, 140, "");
        item("00000100", "000012", 3, 10, 5, 50, "S");  // cancelled
        item("00000150", "000012", 1, 10, 10, 100, "N");
    }

    void credito(const char* Filial, const char* Tipo, const char* Documento, const char* Cliente, const char* Registro,
                 const char* TipoBaixa, const char* Baixa, const char* Data, double Valor, double Usado)
    {
        banco.executar(QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                                      "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, "
                                      "VALORMOVIMENTO, VALORAPROVEITADO, CODEMPRESAORIGEM) VALUES ('%1', '%2', '%3', "
                                      "'%4', '%5', '%6', '%7', '%8', %9, %10, '%1')")
                           .arg(QLatin1String(Filial), QLatin1String(Tipo), QLatin1String(Documento),
                                QLatin1String(Cliente), QLatin1String(Registro), QLatin1String(TipoBaixa),
                                QLatin1String(Baixa), QLatin1String(Data))
                           .arg(Valor)
                           .arg(Usado));
    }

    void item(const char* Pedido, const char* Produto, int Sequencia, double Preco, double Quantidade,
              double Rateado, const char* Cancelado)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, NUMSERIE, CONTRATO, ID_ITEM, IDSEQKIT, PRECOUNIT, "
                                      "QUANTIDADE, TOTALRATEADO, CANCELADO) VALUES ('01', 'PD', '%1', '00000001', "
                                      "'%2', '0000', %3, '', '', %3, 0, %4, %5, %6, '%7')")
                           .arg(QLatin1String(Pedido), QLatin1String(Produto))
                           .arg(Sequencia)
                           .arg(Preco)
                           .arg(Quantidade)
                           .arg(Rateado)
                           .arg(QLatin1String(Cancelado)));
    }

    // The expected page of a listing, its lines without trailing blanks.
    static QStringList esperado(const char* Arquivo)
    {
        QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/finance/history/dados/") + QLatin1String(Arquivo));
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("(sem arquivo)")};
        QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        while (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        return linhas;
    }
};
