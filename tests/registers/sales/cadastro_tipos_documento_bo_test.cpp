// The document types register without its window: what keeps a type from
// being deleted, and the writes with their journal rows.
#include "core/sessao/valores_sistema.h"
#include "registers/sales/cadastro_tipos_documento_bo.h"
#include "support/banco_dbmovanta.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_registers_sales_cadastro_tipos_documento_bo_test {

namespace {

// Checks the document types register by calling a new business object on bde and reading the
// tables back through banco. Its writes go to TIPODOC and, while UsaIntegracao is on, each also
// leaves a row in MVINTEG. That switch lives in the global ValoresSistema, so TearDown puts the
// defaults back before the base fixture ends, and a test that turns it on does not affect the
// next.
class CadastroTiposDocumento : public TesteComDbMovanta {
protected:
    void TearDown() override
    {
        ValoresSistema() = TValoresSistema{};
        TesteComDbMovanta::TearDown();
    }
    TCadastroTiposDocumentoBO bo() { return TCadastroTiposDocumentoBO(&bde); }
    ConexaoDosParametros parametros;
};

}  // namespace

TEST_F(CadastroTiposDocumento, TipoUsadoPorOutraTabelaNaoSaiDoCadastro)
{
    // Each statement makes the type "XX" used.
    for (const char* uso : {
             "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('01', '1', 'XX', '1')",
             "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO) VALUES ('01', 'XX', "
             "'1', '1', '2026-03-10')",
             "UPDATE PARAFAT SET TIPODOCTONF = 'XX'",
             "UPDATE PARAFAT SET TIPODOCTOPED = 'XX'",
             "UPDATE PARANF SET TIPODOCTONFS = 'XX'",
         }) {
        // The type must be unused again at the start of each pass. This shows that the undo worked
        // and that the one statement which follows is enough by itself to make the type used.
        EXPECT_FALSE(bo().EmUso("XX")) << uso;
        banco.executar(QLatin1String(uso));
        EXPECT_TRUE(bo().EmUso("XX")) << uso;
        EXPECT_FALSE(bo().EmUso("YY")) << uso;
        // All the undo statements run whichever use was made, so the list of uses can grow within
        // these tables without matching pairs.
        for (const char* desfaz : {"DELETE FROM DOCUREC", "DELETE FROM DOCUPAG",
                                   "UPDATE PARAFAT SET TIPODOCTONF = NULL, TIPODOCTOPED = NULL",
                                   "UPDATE PARANF SET TIPODOCTONFS = NULL"})
            banco.executar(QLatin1String(desfaz));
    }
    // The type is bound, never quoted into the statement.
    EXPECT_FALSE(bo().EmUso("'"));
}

TEST_F(CadastroTiposDocumento, AlteracaoMudaSoADescricao)
{
    ValoresSistema().UsaIntegracao = true;
    bo().Grava("DP", "DUPLICATA", true);
    // Written past the register: the alteration below must keep a column that its caller never
    // passes.
    banco.executar("UPDATE TIPODOC SET ULTDOCRECEBER = '00000042' WHERE TIPODOCTO = 'DP'");
    bo().Grava("DP", "DUPLIC. MERC.", false);
    EXPECT_EQ(banco.valor("SELECT DESCTIPO || '/' || ULTDOCRECEBER FROM TIPODOC").toString(),
              QStringLiteral("DUPLIC. MERC./00000042"));
    bo().Exclui("DP");
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM TIPODOC").toInt(), 0);
    EXPECT_EQ(banco.valor("SELECT LIST(TRIM(TABELA) || ' ' || TRIM(CHAVE) || ' ' || TRIM(ACAO), ',') FROM "
                          "(SELECT TABELA, CHAVE, ACAO FROM MVINTEG ORDER BY ACAO)")
                  .toString(),
              QStringLiteral("TIPODOC DP A,TIPODOC DP E,TIPODOC DP I"));
}

TEST_F(CadastroTiposDocumento, SemIntegracaoNadaVaiAoDiarioEFalhaNaoDeixaNada)
{
    bo().Grava("DP", "DUPLICATA", true);
    // The switch is still off here, so MVINTEG is empty when the failing deletion starts and the
    // final count of 0 speaks for that deletion alone.
    bo().Grava("DP", "DUPLICATA", false);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVINTEG").toInt(), 0);

    // A failure after the journal row leaves neither the row nor the change.
    ValoresSistema().UsaIntegracao = true;
    banco.executar("CREATE EXCEPTION E_TESTE_TIPODOC 'tipo preso'");
    // The trigger refuses the deletion inside the database, so a journal row already written can
    // only disappear if both belong to one transaction.
    banco.executar("CREATE TRIGGER T_TESTE_TIPODOC FOR TIPODOC BEFORE DELETE AS BEGIN EXCEPTION E_TESTE_TIPODOC; END");
    EXPECT_ANY_THROW(bo().Exclui("DP"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM TIPODOC").toInt(), 1);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVINTEG").toInt(), 0);
}

}  // namespace teste_registers_sales_cadastro_tipos_documento_bo_test
