// One-off key migrations and the password reset of TUtilsAtualizaBD.

#include "utils_atualiza_bd_fixture.h"

#include "core/funcoes/excecao.h"

namespace teste_dbupgrade_utils_atualiza_bd_migracoes_test {

namespace {

class MigracoesUtilsAtualizaBD : public UtilsAtualizaBDTeste {
protected:
    void SetUp() override
    {
        UtilsAtualizaBDTeste::SetUp();
        dominio("INTEIRO", "INTEGER");
    }

    // Starts a test table from scratch; a table the database already holds
    // with dependants cannot be replaced, and the test then does not apply.
    bool recriar(const QString& tabela, const QString& ddl)
    {
        if (existeTabela(tabela)) {
            try {
                sql(QStringLiteral("DROP TABLE ") + tabela);
            } catch (const std::exception&) {
                return false;
            }
        }
        sql(ddl);
        return true;
    }
};

TEST_F(MigracoesUtilsAtualizaBD, RelPrFoGanhaNovaChaveUmaVez)
{
    if (!recriar("RELPRFO", "CREATE TABLE RELPRFO (CODPROD VARCHAR(14) NOT NULL, CODFORNEC VARCHAR(6) NOT NULL, "
                            "PRINCIPAL CHAR(1) NOT NULL, CODPRODFORNEC VARCHAR(20))"))
        GTEST_SKIP() << "RELPRFO tem dependentes neste banco";
    sql("ALTER TABLE RELPRFO ADD CONSTRAINT PK_RELPRFO PRIMARY KEY (CODPROD, CODFORNEC, PRINCIPAL)");
    sql("INSERT INTO RELPRFO VALUES ('P1', 'F1', 'S', NULL)");
    sql("INSERT INTO RELPRFO VALUES ('P2', 'F1', 'S', 'X9')");

    utils->PAjustaChaveRelPrFo();
    EXPECT_TRUE(utils->FComparaCamposPK("PK_RELPRFO", "CODPROD,CODFORNEC,PRINCIPAL,CODPRODFORNEC"));
    EXPECT_TRUE(utils->FVerificaExistencia("CODPRODFORNEC", "RELPRFO", 8));
    EXPECT_EQ(valor("SELECT '[' || CODPRODFORNEC || ']' FROM RELPRFO WHERE CODPROD = 'P1'").toString(), "[]");

    const QString antes = estado("RELPRFO");
    utils->PAjustaChaveRelPrFo();
    EXPECT_EQ(estado("RELPRFO"), antes);
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(MigracoesUtilsAtualizaBD, LocalizacaoEstoqueNumeradaPorFilialELocal)
{
    if (!recriar("FILIAIS", "CREATE TABLE FILIAIS (CODEMPRESA CHAR(2) NOT NULL, FILIALATIVA CHAR(1))")
        || !recriar("LOCALIZACAOESTOQUEFILIAL",
                    "CREATE TABLE LOCALIZACAOESTOQUEFILIAL (CODEMPRESA CHAR(2) NOT NULL, CODLOCALIZACAO INTEGER NOT "
                    "NULL)"))
        GTEST_SKIP() << "tabelas com dependentes neste banco";
    sql("ALTER TABLE LOCALIZACAOESTOQUEFILIAL ADD CONSTRAINT PK_LOCALESTOQUEFILIAL PRIMARY KEY (CODEMPRESA, "
        "CODLOCALIZACAO)");
    sql("INSERT INTO FILIAIS VALUES ('02', 'S')");
    sql("INSERT INTO FILIAIS VALUES ('01', 'S')");
    sql("INSERT INTO FILIAIS VALUES ('03', 'N')");
    for (const char* linha : {"'02', 5", "'01', 9", "'01', 3", "'03', 1"})
        sql(QStringLiteral("INSERT INTO LOCALIZACAOESTOQUEFILIAL VALUES (%1)").arg(QLatin1String(linha)));

    utils->PAjustaChaveLocalizacaoEstoqueFilial();
    EXPECT_FALSE(utils->FVerificaExistencia("PK_LOCALESTOQUEFILIAL", "LOCALIZACAOESTOQUEFILIAL", 4));
    EXPECT_TRUE(utils->FVerificaExistencia("ID_LOCALIZACAO", "LOCALIZACAOESTOQUEFILIAL", 8));
    EXPECT_EQ(coluna("SELECT CODEMPRESA || '/' || CODLOCALIZACAO || '=' || ID_LOCALIZACAO FROM "
                     "LOCALIZACAOESTOQUEFILIAL ORDER BY CODEMPRESA, CODLOCALIZACAO"),
              QStringList({"01/3=1", "01/9=2", "02/5=3", "03/1=0"}));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(MigracoesUtilsAtualizaBD, RessarcimentoStGanhaIdNumerado)
{
    if (!recriar("NFSAIDIRESSARCIMENTOST",
                 "CREATE TABLE NFSAIDIRESSARCIMENTOST (CODEMPRESA CHAR(2) NOT NULL, NUMNF CHAR(6) NOT NULL, "
                 "SERIE CHAR(3) NOT NULL, CODPROD VARCHAR(14) NOT NULL, CODGRADE CHAR(4) NOT NULL, CODITEM INTEGER "
                 "NOT NULL)"))
        GTEST_SKIP() << "NFSAIDIRESSARCIMENTOST tem dependentes neste banco";
    sql("ALTER TABLE NFSAIDIRESSARCIMENTOST ADD CONSTRAINT PK_NFSAIDIRESSARCIMENTOST PRIMARY KEY (CODEMPRESA, NUMNF, "
        "SERIE, CODPROD, CODGRADE, CODITEM)");
    sql("INSERT INTO NFSAIDIRESSARCIMENTOST VALUES ('01', '000001', '1', 'P''1', '0000', 1)");
    sql("INSERT INTO NFSAIDIRESSARCIMENTOST VALUES ('01', '000001', '1', 'P2', '0000', 2)");

    utils->PAjustaChaveNfSaidiRessarcimentoSt();
    EXPECT_EQ(coluna("SELECT ID FROM NFSAIDIRESSARCIMENTOST ORDER BY ID"), QStringList({"1", "2"}));
    EXPECT_TRUE(utils->FVerificaExistencia("ID", "NFSAIDIRESSARCIMENTOST", 8));
    EXPECT_EQ(utils->FRetornaNomePK("NFSAIDIRESSARCIMENTOST"), "");  // the caller creates the new key
    sql("INSERT INTO NFSAIDIRESSARCIMENTOST (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, CODITEM) "
        "VALUES ('01', '000002', '1', 'P3', '0000', 1)");
    EXPECT_EQ(valor("SELECT ID FROM NFSAIDIRESSARCIMENTOST WHERE NUMNF = '000002'").toInt(), 3);
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(MigracoesUtilsAtualizaBD, SenhaRedefinidaSalvoInstalacaoIsenta)
{
    if (!recriar("CADUSUA", "CREATE TABLE CADUSUA (USUARIO VARCHAR(20) NOT NULL, SENHA VARCHAR(100))"))
        GTEST_SKIP() << "CADUSUA tem dependentes neste banco";
    sql("INSERT INTO CADUSUA VALUES ('ADMIN', 'antiga')");
    utils->PAlteraSenhaUsuario("LOJA", "ADMIN", "nova'hash");
    EXPECT_EQ(valor("SELECT SENHA FROM CADUSUA").toString(), "nova'hash");
    utils->PAlteraSenhaUsuario("LOJA", "NINGUEM", "outra");
    EXPECT_EQ(valor("SELECT SENHA FROM CADUSUA").toString(), "nova'hash");

    banco.pasta().escrever("MovantaInstalacao.ini", "[Instalacao]\nIsentaRedefinicaoSenhaAdmin=1\n");
    utils->PAlteraSenhaUsuario("LOJA", "ADMIN", "outra");
    EXPECT_EQ(valor("SELECT SENHA FROM CADUSUA").toString(), "nova'hash");
    EXPECT_TRUE(erros.isEmpty());
}

}  // namespace

}  // namespace teste_dbupgrade_utils_atualiza_bd_migracoes_test
