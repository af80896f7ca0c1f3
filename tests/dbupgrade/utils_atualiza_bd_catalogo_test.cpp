// Catalogue questions, the upgrader's transaction and error reporting, the
// run-once log SCRIPTS and the text functions of TUtilsAtualizaBD.

#include "utils_atualiza_bd_fixture.h"

#include "core/funcoes/excecao.h"

namespace teste_dbupgrade_utils_atualiza_bd_catalogo_test {

namespace {

// A small schema with one object of each kind is built for every test, and the catalogue questions
// of TUtilsAtualizaBD are asked against it. The tests go from plain existence questions to keys
// and indexes, then to what a failed statement leaves behind: an error row in erros, a closed
// transaction and the flag read by FHouveErro.
class CatalogoUtilsAtualizaBD : public UtilsAtualizaBDTeste {
protected:
    void SetUp() override
    {
        UtilsAtualizaBDTeste::SetUp();
        // The domains come first because the table's columns are declared with them; the index,
        // trigger and comments need the table.
        dominio("TK_INTEIRO", "INTEGER");
        dominio("TK_VARCHAR20", "VARCHAR(20)");
        // UF and COD are filled to their full CHAR width by the row below, so UF||COD gives MG010
        // with no padding blanks between the parts.
        sql("CREATE TABLE TK_CLIENTE (CODIGO TK_INTEIRO NOT NULL, NOME TK_VARCHAR20, UF CHAR(2), COD CHAR(3))");
        sql("ALTER TABLE TK_CLIENTE ADD CONSTRAINT PK_TK_CLIENTE PRIMARY KEY (CODIGO)");
        sql("CREATE INDEX TK_CLIENTE_IDX1 ON TK_CLIENTE (NOME, UF)");
        sql("CREATE PROCEDURE TK_PROC AS BEGIN END");
        sql("CREATE TRIGGER TK_CLIENTE_BI0 FOR TK_CLIENTE ACTIVE BEFORE INSERT POSITION 0 AS BEGIN END");
        sql("CREATE GENERATOR TK_GEN");
        sql("CREATE EXCEPTION TK_EXC 'mensagem'");
        sql("INSERT INTO TK_CLIENTE VALUES (1, 'D''Ávila', 'MG', '010')");
        sql("COMMENT ON TABLE TK_CLIENTE IS 'Clientes da loja'");
        sql("COMMENT ON COLUMN TK_CLIENTE.NOME IS 'Nome do cliente'");
    }
};

// One question and its answer: caso names it in a failure message, the next four members are the
// arguments of FVerificaExistencia in order.
struct Pergunta {
    const char* caso;
    const char* nome;
    const char* tabela;
    int tipo;
    const char* conteudo;
    bool esperado;
};

TEST_F(CatalogoUtilsAtualizaBD, VerificaExistenciaResponde_CadaTipo)
{
    // The meaning of the two names depends on tipo: type 1 takes the table from tabela and leaves
    // nome empty, type 9 takes a second exception name in tabela, and types 10 to 12 also compare
    // conteudo. Most kinds appear as a pair, one true and one false.
    const Pergunta perguntas[] = {
        {"dominio existe, nome em minusculas", "tk_inteiro", "", 0, "", true},
        {"dominio falta", "TK_NAOHA", "", 0, "", false},
        {"tabela existe", "", "tk_cliente", 1, "", true},
        {"tabela falta", "", "TK_NAOHA", 1, "", false},
        {"campo existe", "NOME", "TK_CLIENTE", 2, "", true},
        {"campo de outra tabela", "NOME", "TK_NAOHA", 2, "", false},
        {"indice existe", "TK_CLIENTE_IDX1", "TK_CLIENTE", 3, "", true},
        {"indice falta", "TK_CLIENTE_IDX9", "TK_CLIENTE", 3, "", false},
        {"constraint pelo nome", "PK_TK_CLIENTE", "TK_CLIENTE", 4, "", true},
        {"constraint falta", "UNQ_TK_CLIENTE", "TK_CLIENTE", 4, "", false},
        {"procedure existe", "tk_proc", "", 5, "", true},
        {"procedure falta", "TK_PROC2", "", 5, "", false},
        {"trigger da tabela", "TK_CLIENTE_BI0", "TK_CLIENTE", 6, "", true},
        {"trigger em outra tabela", "TK_CLIENTE_BI0", "TK_OUTRA", 6, "", false},
        {"generator existe", "TK_GEN", "", 7, "", true},
        {"generator falta", "TK_GEN2", "", 7, "", false},
        {"campo NOT NULL", "CODIGO", "TK_CLIENTE", 8, "", true},
        {"campo que aceita NULL", "NOME", "TK_CLIENTE", 8, "", false},
        {"campo que falta", "NAOHA", "TK_CLIENTE", 8, "", false},
        {"excecao existe", "TK_EXC", "", 9, "", true},
        {"excecao falta, segundo nome em branco", "TK_EXC2", " ", 9, "", false},
        {"segunda excecao existe", "TK_EXC2", "TK_EXC", 9, "", true},
        {"registro com o valor, aspas no valor", "NOME", "TK_CLIENTE", 10, "D'Ávila", true},
        {"registro sem o valor", "NOME", "TK_CLIENTE", 10, "Outro", false},
        {"registro por expressao concatenada", "UF||COD", "TK_CLIENTE", 10, "MG010", true},
        {"descricao da tabela igual", "", "TK_CLIENTE", 11, "Clientes da loja", true},
        {"descricao da tabela diferente", "", "TK_CLIENTE", 11, "Clientes", false},
        {"descricao do campo igual", "NOME", "TK_CLIENTE", 12, "Nome do cliente", true},
        {"descricao do campo diferente", "NOME", "TK_CLIENTE", 12, "nome do cliente", false},
    };
    for (const Pergunta& p : perguntas) {
        SCOPED_TRACE(p.caso);
        // The literals are UTF-8 and one of them is accented, so the conversion is explicit.
        EXPECT_EQ(utils->FVerificaExistencia(QString::fromUtf8(p.nome), QString::fromUtf8(p.tabela), p.tipo,
                                             QString::fromUtf8(p.conteudo)),
                  p.esperado);
    }
    // 13 lies past the last type asked above and throws instead of answering false. Type 10
    // accepts an expression such as UF||COD as the field, but not a text with a second statement
    // in it. Neither refusal adds an error row.
    EXPECT_THROW(utils->FVerificaExistencia("X", "Y", 13), EMovanta);
    EXPECT_THROW(utils->FVerificaExistencia("NOME; DROP TABLE X", "TK_CLIENTE", 10, "x"), EMovanta);
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(CatalogoUtilsAtualizaBD, ChavesEIndices)
{
    QString dominio;
    utils->FRetornaDominioCampo("tk_cliente", "nome", "QUALQUER", dominio);
    EXPECT_EQ(dominio, "TK_VARCHAR20");
    // dominio still holds TK_VARCHAR20 here, so the empty result shows that the output is cleared
    // when the field is missing.
    utils->FRetornaDominioCampo("TK_CLIENTE", "NAOHA", "", dominio);
    EXPECT_EQ(dominio, "");

    // Catalogue names can come padded with blanks, hence the trimmed() on each name found.
    EXPECT_EQ(utils->FRetornaNomePK("TK_CLIENTE").trimmed(), "PK_TK_CLIENTE");
    EXPECT_EQ(utils->FRetornaNomePK("TK_NAOHA"), "");
    EXPECT_EQ(utils->FRetornaNomeUnique("TK_CLIENTE"), "");
    sql("ALTER TABLE TK_CLIENTE ADD CONSTRAINT UNQ_TK_CLIENTE UNIQUE (UF, COD)");
    QString unq;
    utils->FRetornaNomeUNQ("TK_CLIENTE", unq);
    EXPECT_EQ(unq.trimmed(), "UNQ_TK_CLIENTE");

    sql("CREATE TABLE TK_PEDIDO (CODEMPRESA CHAR(2) NOT NULL, CODPEDIDO CHAR(6) NOT NULL)");
    sql("ALTER TABLE TK_PEDIDO ADD CONSTRAINT PK_TK_PEDIDO PRIMARY KEY (CODEMPRESA, CODPEDIDO)");
    // For a primary key neither case nor blanks after the commas matter, but the order and the
    // number of the columns do.
    EXPECT_TRUE(utils->FComparaCamposPK("PK_TK_PEDIDO", "CODEMPRESA, CODPEDIDO"));
    EXPECT_TRUE(utils->FComparaCamposPK("pk_tk_pedido", "codempresa,codpedido"));
    EXPECT_FALSE(utils->FComparaCamposPK("PK_TK_PEDIDO", "CODPEDIDO,CODEMPRESA"));
    EXPECT_FALSE(utils->FComparaCamposPK("PK_TK_PEDIDO", "CODEMPRESA"));

    // For an index blanks are ignored too, but the column names must match in case: "nome,uf" is
    // taken as a different index.
    EXPECT_TRUE(utils->FComparaCamposIndice("TK_CLIENTE_IDX1", "NOME, UF"));
    EXPECT_FALSE(utils->FComparaCamposIndice("TK_CLIENTE_IDX1", "nome,uf"));
    EXPECT_FALSE(utils->FComparaCamposIndice("TK_CLIENTE_IDX1", "UF,NOME"));
    EXPECT_EQ(utils->FRetornaCamposIndice("tk_cliente_idx1"), QStringList({"NOME", "UF"}));
    EXPECT_TRUE(utils->FRetornaCamposIndice("TK_NAOHA").isEmpty());

    // The second list must be found in the first, in any order and with the same case. An empty
    // second list answers false, and so does a blank item, even when both lists have it.
    EXPECT_TRUE(TUtilsAtualizaBD::FListaContemTodos({"A", "B", "C"}, {"C", "A"}));
    EXPECT_FALSE(TUtilsAtualizaBD::FListaContemTodos({"A", "B"}, {"a"}));
    EXPECT_FALSE(TUtilsAtualizaBD::FListaContemTodos({"A"}, {}));
    EXPECT_FALSE(TUtilsAtualizaBD::FListaContemTodos({" "}, {" "}));

    QString v;
    utils->FRetornaValorCampo("TK_CLIENTE", "UF", "CODIGO = 1", v);
    EXPECT_EQ(v, "MG");
    // No row has CODIGO 2; v must lose the "MG" of the call before.
    utils->FRetornaValorCampo("TK_CLIENTE", "UF", "CODIGO = 2", v);
    EXPECT_EQ(v, "");
}

TEST_F(CatalogoUtilsAtualizaBD, ExecutaSQLComFalhaRegistraErroERelanca)
{
    EXPECT_FALSE(utils->FHouveErro());
    // The label passed with the statement becomes the first half of the error row, and the
    // exception still reaches the caller after the row is written.
    EXPECT_THROW(utils->fbExecutaSQL("UPDATE TK_NAOHA SET X = 1", "ROTULO DO PASSO", true), EMovanta);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0].first, "ROTULO DO PASSO");
    EXPECT_TRUE(erros[0].second.startsWith(QStringLiteral("Exceção: ")));
    EXPECT_TRUE(erros[0].second.contains("TK_NAOHA"));
    // The failed statement's transaction is already closed, so the caller has nothing to roll
    // back.
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_TRUE(utils->FHouveErro());
    utils->PLimpaErro();
    EXPECT_FALSE(utils->FHouveErro());

    // Success commits at once: another attachment sees the row.
    utils->fbExecutaSQL("INSERT INTO TK_CLIENTE (CODIGO) VALUES (2)", "X", true);
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM TK_CLIENTE").toInt(), 2);
}

TEST_F(CatalogoUtilsAtualizaBD, RegistraErroSemCallbackMarcaEDesfaz)
{
    // Both callbacks are null: the error can only be seen through FHouveErro and the rollback.
    auto semCallbacks = std::make_unique<TUtilsAtualizaBD>(conexao, nullptr, nullptr, false);
    semCallbacks->PIniciaTransacao(1);
    // Runs on the same connection, inside the transaction just opened, so FRegistraErro undoes it
    // and the count below is 0.
    sql("INSERT INTO TK_CLIENTE (CODIGO) VALUES (5)");
    EXPECT_TRUE(semCallbacks->FRegistraErro("T", "D"));
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TK_CLIENTE WHERE CODIGO = 5").toInt(), 0);
    EXPECT_TRUE(semCallbacks->FHouveErro());
    // With no progress callback the call must simply return.
    semCallbacks->PInformaProgresso("nada acontece", 0);
}

TEST_F(CatalogoUtilsAtualizaBD, TransacaoAbertaEhReaproveitada)
{
    utils->PIniciaTransacao(1);
    ASSERT_TRUE(conexao->InTransaction());
    auto* antes = conexao->TransacaoAtiva();
    // A second start inside an open transaction keeps it: the same pointer comes back, and one
    // PConfirmaTransacao is enough to close it.
    utils->PIniciaTransacao(1);
    EXPECT_EQ(conexao->TransacaoAtiva(), antes);
    utils->PConfirmaTransacao(1);
    EXPECT_FALSE(conexao->InTransaction());
    utils->PConfirmaTransacao(1);  // nothing open: nothing happens
    utils->PCancelaTransacao(1);
    utils->PIniciaTransacao(1);
    EXPECT_TRUE(conexao->InTransaction());
    utils->PCancelaTransacao(1);
}

// The tests need the log table SCRIPTS, which is created only when the database does not bring its
// own.
class ScriptsUtilsAtualizaBD : public UtilsAtualizaBDTeste {
protected:
    void SetUp() override
    {
        UtilsAtualizaBDTeste::SetUp();
        if (!existeTabela("SCRIPTS"))
            sql("CREATE TABLE SCRIPTS (SCRIPT VARCHAR(100))");
    }
};

TEST_F(ScriptsUtilsAtualizaBD, PassoRodaUmaVez)
{
    // The quotes in the step's name check that it is written and searched as the same text.
    const QString passo = QStringLiteral("ATUALIZANDO BANCO 22.06 'TESTE'");
    EXPECT_TRUE(utils->FScriptPendente(passo));
    utils->PGravaScript(passo, true);
    EXPECT_FALSE(utils->FScriptPendente(passo));
    // The log is compared with case: the lower-case name counts as another step, still pending.
    EXPECT_TRUE(utils->FScriptPendente(passo.toLower()));
    // Each entry is the line number, a colon and the text, so these two are both progress lines
    // being blanked.
    EXPECT_EQ(progresso, QStringList({"0:", "1:"}));

    progresso.clear();
    // With false the step is not recorded and stays pending, yet the progress lines are blanked
    // all the same.
    utils->PGravaScript("ATUALIZANDO ECF 9.11c", false);
    EXPECT_TRUE(utils->FScriptPendente("ATUALIZANDO ECF 9.11c"));
    EXPECT_EQ(progresso, QStringList({"0:", "1:"}));

    // The 22.06 step recorded above does not count as the base update; recording 9.03A does.
    EXPECT_FALSE(utils->FExisteAtualizacaoBase());
    utils->PGravaScript("ATUALIZANDO BANCO 9.03A", true);
    EXPECT_TRUE(utils->FExisteAtualizacaoBase());
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(ScriptsUtilsAtualizaBD, FalhaAoGravarRegistraERelanca)
{
    // The CHECK makes the engine refuse this one name, which forces the failure inside
    // PGravaScript.
    sql("ALTER TABLE SCRIPTS ADD CONSTRAINT CK_TK_SCRIPTS CHECK (SCRIPT <> 'PROIBIDO')");
    EXPECT_THROW(utils->PGravaScript("PROIBIDO", true), EMovanta);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0].first, "Grava Script. REGISTRO:PROIBIDO");
    // Unlike the rows written by fbExecutaSQL, this description carries no "Exceção" prefix.
    EXPECT_FALSE(erros[0].second.startsWith(QStringLiteral("Exceção")));
    EXPECT_TRUE(utils->FScriptPendente("PROIBIDO"));
    EXPECT_TRUE(utils->FHouveErro());
}

TEST(TextoUtilsAtualizaBD, FuncoesDeTexto)
{
    QString r;
    // Too long a text keeps its last digits (12345 gives 345); a short one is trimmed first and
    // then filled with zeros on the left.
    TUtilsAtualizaBD::FStrZero("12345", 3, r);
    EXPECT_EQ(r, "345");
    TUtilsAtualizaBD::FStrZero(" 7 ", 3, r);
    EXPECT_EQ(r, "007");
    TUtilsAtualizaBD::FDireitaPreenchida("abcdef", 3, r);
    EXPECT_EQ(r, "def");
    TUtilsAtualizaBD::FDireitaPreenchida("ab", 4, r);
    EXPECT_EQ(r, "  ab");
    // The cut comes before the trim: " ab cd" cut to 4 is " ab ", trimmed to "ab", then filled to
    // "ab  ". Trimming first would have given "ab c".
    TUtilsAtualizaBD::FEsquerdaPreenchida(" ab cd", 4, r);
    EXPECT_EQ(r, "ab  ");
    TUtilsAtualizaBD::FEspacos(0, r);
    EXPECT_EQ(r, "");
    TUtilsAtualizaBD::FEspacos(2, r);
    EXPECT_EQ(r, "  ");
    // An empty search text is found nowhere, unlike QString::contains, which would answer true.
    EXPECT_FALSE(TUtilsAtualizaBD::FContemTexto("", "abc"));
    EXPECT_TRUE(TUtilsAtualizaBD::FContemTexto("b", "abc"));
    TUtilsAtualizaBD::FSubstituiTexto("a-b-c", "-", r, false, "");
    EXPECT_EQ(r, "abc");
    EXPECT_EQ(TUtilsAtualizaBD::FIIf(false, 1, 2).toInt(), 2);
}

}  // namespace

}  // namespace teste_dbupgrade_utils_atualiza_bd_catalogo_test
