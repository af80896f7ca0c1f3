// The invoices' default observation and additional data on a real
// database: per branch and for the installation, written together.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "invoicing/dialogs/invoicedata/conf_observ_bo.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_invoicedata_conf_observ_bo_test {

namespace {

// TConfObservBO is run against two branches and the installation's parameter row: Le reads the
// current texts, Grava writes them to the session's branch and to PARAFAT. The tests then read the
// columns back with plain SQL, and once through the session's branch object. Branch 02 is there to
// show that other branches are left alone. The session must be on branch 01 before the first call.
class ConfObserv : public TesteComBanco {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};

    void SetUp() override
    {
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, OBSERVACAONF) VALUES ('01', 'VELHA') "
                                      "MATCHING (CODEMPRESA)"));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, OBSERVACAONF, DADOSADICNF) VALUES "
                                      "('02', 'DA 02', 'ADIC 02') MATCHING (CODEMPRESA)"));
        TSessao::get()->DefineFilial(QStringLiteral("01"));
    }
    void TearDown() override
    {
        // The singleton goes before its connection source is emptied, so the next test builds a
        // new one from its own source.
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
    }
    QString coluna(const QString& Sql) { return banco.valor(Sql).toString(); }
};

TEST_F(ConfObserv, GravaFilialLogadaEParametros)
{
    TConfObservBO bo(TConexao::get()->GetConexao());
    EXPECT_EQ(bo.Le().first, QStringLiteral("VELHA"));
    // The CRLF inside the text must come back unchanged from both tables.
    const QString obs = QStringLiteral("LINHA UM\r\nLINHA DOIS");
    bo.Grava(obs, QStringLiteral("ADICIONAIS"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT OBSERVACAONF FROM FILIAIS WHERE CODEMPRESA = '01'")), obs);
    EXPECT_EQ(coluna(QStringLiteral("SELECT OBSERVACAONF FROM PARAFAT")), obs);
    EXPECT_EQ(coluna(QStringLiteral("SELECT DADOSADICNF FROM PARAFAT")), QStringLiteral("ADICIONAIS"));
    // Joining both columns checks them in one query: neither text of branch 02 may have moved.
    EXPECT_EQ(coluna(QStringLiteral("SELECT OBSERVACAONF || DADOSADICNF FROM FILIAIS WHERE CODEMPRESA = '02'")),
              QStringLiteral("DA 02ADIC 02"));
    // DefineFilial is not called again after Grava, so the session's own branch object has to show
    // the new text too.
    EXPECT_EQ(TSessao::get()->RetornaFilial()->GetDadosadicnf(), QStringLiteral("ADICIONAIS"));
    // Clearing is a valid save. COALESCE lets the check accept either NULL or an empty text in the
    // column.
    bo.Grava(QString(), QString());
    EXPECT_EQ(coluna(QStringLiteral("SELECT COALESCE(OBSERVACAONF, '') FROM FILIAIS WHERE CODEMPRESA = '01'")), QString());
    EXPECT_EQ(coluna(QStringLiteral("SELECT COALESCE(DADOSADICNF, '') FROM PARAFAT")), QString());
}

TEST_F(ConfObserv, FalhaNosParametrosNaoGravaAFilial)
{
    banco.executar(QStringLiteral("CREATE EXCEPTION E_CONF_OBSERV 'falhou'"));
    // The trigger makes the PARAFAT update raise, which is the failure Grava has to survive
    // without a half-done save.
    banco.executar(QStringLiteral("CREATE TRIGGER T_CONF_OBSERV FOR PARAFAT BEFORE UPDATE AS BEGIN EXCEPTION "
                                  "E_CONF_OBSERV; END"));
    TConfObservBO bo(TConexao::get()->GetConexao());
    EXPECT_ANY_THROW(bo.Grava(QStringLiteral("NOVA"), QStringLiteral("NOVOS")));
    // The old text must still stand, whichever table Grava writes first: one failing write undoes
    // or prevents the other.
    EXPECT_EQ(coluna(QStringLiteral("SELECT OBSERVACAONF FROM FILIAIS WHERE CODEMPRESA = '01'")), QStringLiteral("VELHA"));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_invoicedata_conf_observ_bo_test
