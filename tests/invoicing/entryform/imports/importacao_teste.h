/*
 * Prepares a sale header and two products on which the import tests run. SetUp lets the base
 * fixture build its scenario, adds the place, tax and product rows, then loads the operation into
 * the engine and fills the form. A derived fixture calls it before storing its own source
 * document, because that document refers to the products created here. After an import, the
 * helpers count what was written under type 51 and number 00000200, or make the writing of one
 * product fail.
 */
#pragma once

#include "invoicing/entryform/header/gravacao_cabecalho_fixture.h"

#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "params/faturamento/cdoperc.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"

#include <string>

// Messages shown in a failure's report as text.
inline std::string textosLegiveis(const QStringList& Textos)
{
    return Textos.join(QStringLiteral(" | ")).toStdString();
}

// A client and a branch of the same city in São Paulo, the pens 000123
// (with grades) and 000456 taxed in full, and the clerk including a new
// header 00000200 under the sale operation 007 (CFOP 5102).
class ImportacaoTeste : public GravacaoCabecalhoTeste {
protected:
    void SetUp() override
    {
        GravacaoCabecalhoTeste::SetUp();
        banco.executar("UPDATE PARACAD SET USARLOG = 'N'");
        // MATCHING updates the state if it is already there and inserts it if not, so the setup
        // works with either starting point.
        banco.executar("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18) MATCHING (ESTADO)");
        banco.executar("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CIDADE', 'SP') "
                       "MATCHING (CODCIDADE)");
        banco.executar("UPDATE CLIENTE SET CODCIDADE = '00001'");
        banco.executar("UPDATE FILIAIS SET CODCIDADE = '00001'");
        banco.executar("UPDATE OR INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('01', '22011000') "
                       "MATCHING (CODCLASFIS)");
        banco.executar("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000') MATCHING (CODTRIBUT)");
        produto("000123", "CANETA", 5, 1);
        produto("000456", "LAPIS", 2, 0);
        // Operation 007 is looked up and not created here, so it has to be in the database by now.
        motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("007"));
        motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("2"));
        digitarCabecalhoNovo();
        visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("00000200");
        visao.textos[QStringLiteral("CFOPCabec")] = QStringLiteral("5102");
        banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5102')");
        visao.Mostrar(QStringLiteral("TipoVenda"), false);
    }

    // A goods product taxed in full (CST "000").
    void produto(const char* Codigo, const char* Descricao, double Preco, int Grade)
    {
        // Products start as type 'R' with no lot or serial control; a test that needs a service or
        // a lot changes the row afterwards.
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, CODCLASFIS, GRADE, "
                                      "UNIDADESAIDA, UNIDADEENT, PRECO, CODTRIBUT00, CODTIPOPRODUTO, CONTROLELOTE, "
                                      "CONTROLESERIE) VALUES ('%1', '%2', 'S', 'R', '01', %3, 'UN', 'UN', %4, '000', "
                                      "'00', 'N', 'N')")
                           .arg(QLatin1String(Codigo), QLatin1String(Descricao))
                           .arg(Grade)
                           .arg(Preco));
        banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('%1')").arg(QLatin1String(Codigo)));
    }

    TImportacaoDigEmNf& importacao() { return motor->Importacao(); }
    // Header and items are added together: zero means that neither was left, while one header with
    // two items gives 3.
    int linhasImportadas()
    {
        return contar("SELECT COUNT(*) FROM PEDIDOC WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '00000200'") +
               contar("SELECT COUNT(*) FROM PEDIDOI WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '00000200'");
    }
    // A database failure on writing an item of that product.
    void falhaAoGravar(const char* CodProd)
    {
        // The exception comes first because the trigger body names it. Both names are fixed, so a
        // second call on the same database would clash.
        banco.executar("CREATE EXCEPTION E_TESTE_IMPORTACAO 'falha do teste'");
        // The condition on type 51 lets source documents of other types still store the same
        // product in PEDIDOI.
        banco.executar(QStringLiteral("CREATE TRIGGER T_TESTE_IMPORTACAO FOR PEDIDOI BEFORE INSERT AS BEGIN IF "
                                      "(NEW.TIPOPEDIDO = '51' AND NEW.CODPROD = '%1') THEN EXCEPTION "
                                      "E_TESTE_IMPORTACAO; END")
                           .arg(QLatin1String(CodProd)));
    }
};
