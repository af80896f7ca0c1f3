// The ICMS rows of a product per branch on a real database: the list read
// with the branch's name and the classification's NBM, the rows a write
// replaces, and a write that runs in the caller's transaction.
#include "core/db/sql_connection.h"
#include "registers/taxes/tribut_icms_empresa_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_registers_taxes_tribut_icms_empresa_dao_test {

namespace {

class TributIcmsEmpresa : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar("DELETE FROM FILIAIS");
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ')");
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'LOJA CENTRO')");
        banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODNBM) VALUES ('0123', '22021000')");
    }
    static TIcmsPorEmpresa* linha(const char* Empresa, double Aliq, const char* Classif, const char* CodProd = "")
    {
        auto* i = new TIcmsPorEmpresa;
        i->SetCodEmpresa(QLatin1String(Empresa));
        i->SetCodProd(QLatin1String(CodProd));
        i->SetAliqIcms(Aliq);
        i->SetBaseIcms(100);
        i->SetAliqIcmsEcf(Aliq / 2);
        i->SetSubstrib(QStringLiteral("S"));
        i->SetCodClasFis(QLatin1String(Classif));
        return i;
    }
    QString linhas() const
    {
        return banco
            .valor("SELECT LIST(L, ' ; ') FROM (SELECT CODEMPRESA || ' ' || CODPROD || ' ' || "
                   "CAST(ALIQICMS AS NUMERIC(9,2)) || ' ' || CAST(BASEICMS AS NUMERIC(9,2)) || ' ' || "
                   "CAST(ALIQICMSECF AS NUMERIC(9,2)) || ' ' || COALESCE(SUBSTRIB, '') || ' ' || "
                   "COALESCE(CODCLASFIS, '') AS L "
                   "FROM TRIBUTACAOICMSEMPRESA ORDER BY CODPROD, CODEMPRESA)")
            .toString();
    }
};

TEST_F(TributIcmsEmpresa, GravarERetornarComNomeENbm)
{
    TTributIcmsEmpresaDao dao(cn.get());
    const auto vazia = dao.RetornarLista("000123");
    ASSERT_NE(vazia, nullptr);
    EXPECT_EQ(vazia->Count(), 0);

    TColTributIcmsEmpresa lista;
    lista.Adicionar(linha("02", 12, "0123", "999999"));  // the entry's own product does not count
    lista.Adicionar(linha("01", 18, ""));
    dao.Gravar(lista, "000123");
    EXPECT_EQ(linhas(), "01 000123 18.00 100.00 9.00 S  ; 02 000123 12.00 100.00 6.00 S 0123");

    const auto lida = dao.RetornarLista("000123");
    ASSERT_EQ(lida->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TIcmsPorEmpresa& e = (*lida)[i];
        SCOPED_TRACE(e.CodEmpresa().toStdString());
        EXPECT_EQ(e.CodProd(), "000123");
        if (e.CodEmpresa() == "02") {
            EXPECT_EQ(e.NomeEmpresa(), "LOJA CENTRO");
            EXPECT_EQ(e.CodClasFis(), "0123");
            EXPECT_EQ(e.CodNbm(), "22021000");
            EXPECT_DOUBLE_EQ(e.AliqIcms(), 12);
            EXPECT_DOUBLE_EQ(e.AliqIcmsEcf(), 6);
        } else {
            EXPECT_EQ(e.NomeEmpresa(), "MATRIZ");
            EXPECT_EQ(e.CodNbm(), "");
        }
    }
}

TEST_F(TributIcmsEmpresa, FilialQueSumiuNaoVoltaESomeNaProximaGravacao)
{
    TTributIcmsEmpresaDao dao(cn.get());
    banco.executar("INSERT INTO TRIBUTACAOICMSEMPRESA (CODEMPRESA, CODPROD, ALIQICMS) VALUES ('09', '000123', 7)");
    banco.executar("INSERT INTO TRIBUTACAOICMSEMPRESA (CODEMPRESA, CODPROD, ALIQICMS) VALUES ('01', '000123', 7)");
    banco.executar("INSERT INTO TRIBUTACAOICMSEMPRESA (CODEMPRESA, CODPROD, ALIQICMS) VALUES ('01', '000555', 4)");
    const auto lida = dao.RetornarLista("000123");
    ASSERT_EQ(lida->Count(), 1);
    EXPECT_EQ((*lida)[0].CodEmpresa(), "01");
    dao.Gravar(*lida, "000123");
    EXPECT_EQ(banco.valor("SELECT LIST(CODEMPRESA) FROM TRIBUTACAOICMSEMPRESA WHERE CODPROD = '000123'").toString(),
              "01");

    // An empty list deletes every row of the product, and only its own.
    dao.Gravar(TColTributIcmsEmpresa(), "000123");
    EXPECT_EQ(linhas(), "01 000555 4.00 0.00 0.00  ");
    dao.Excluir("000555");
    EXPECT_EQ(linhas(), "");
}

TEST_F(TributIcmsEmpresa, GravarFicaNaTransacaoDeQuemChama)
{
    TTributIcmsEmpresaDao dao(cn.get());
    TColTributIcmsEmpresa lista;
    lista.Adicionar(linha("01", 18, ""));
    lista.Adicionar(linha("01", 12, ""));  // the same branch twice: the key refuses it
    EXPECT_THROW(cn->ExecutarEmTransacao([&] { dao.Gravar(lista, "000123"); }), std::exception);
    EXPECT_EQ(linhas(), "");
    lista.Limpar();
    EXPECT_EQ(lista.Count(), 0);
}

}  // namespace

}  // namespace teste_registers_taxes_tribut_icms_empresa_dao_test
