// The supplier register's OK, deactivation and deletion on a real database:
// the row and what goes with it in one transaction, the journals of each
// operation, the movements that turn a deletion into a deactivation, the
// customers that forbid it, and a failure that leaves nothing behind.
#include "registers/partners/cad_forne_teste.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <gmock/gmock.h>

namespace teste_registers_partners_gravacao_fornecedor_test {

using namespace cadForneTeste;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds to the supplier fixture a short way to the recording engine and readers for the two
// journals, MOVLOG and MVINTEG, so each test can compare the actions written for one supplier.
class GravacaoFornecedor : public CadForne {
protected:
    TGravacaoFornecedor& g() { return motor->Gravacao(); }
    void journals()
    {
        // Both journals are switched on by parameters. A test that expects them to be empty after
        // a failure has to call this first, or the empty tables would prove nothing.
        parametros(u"UPDATE PARACAD SET USARLOG = 'S', USARINTEG = 'S'"_s);
    }
    // Returns the actions recorded for one supplier key, trimmed of column padding. The query has
    // no ORDER BY, so a test that expected several entries could not rely on their order.
    QStringList movlog(const QString& Chave)
    {
        QStringList acoes;
        for (const QVariant& v : db::ValoresColuna(
                 cn.get(), u"SELECT ACAO FROM MOVLOG WHERE UPPER(NOMETAB) = 'FORNECE' AND CHAVE = :C"_s, {{u"C"_s, Chave}}))
            acoes << v.toString().trimmed();
        return acoes;
    }
    // Same reading for MVINTEG, whose table name column is TABELA and not NOMETAB.
    QStringList mvinteg(const QString& Chave)
    {
        QStringList acoes;
        for (const QVariant& v : db::ValoresColuna(
                 cn.get(), u"SELECT ACAO FROM MVINTEG WHERE UPPER(TABELA) = 'FORNECE' AND CHAVE = :C"_s,
                 {{u"C"_s, Chave}}))
            acoes << v.toString().trimmed();
        return acoes;
    }
};

TEST_F(GravacaoFornecedor, InclusaoGravaARegraDosCamposEDizOCodigo)
{
    journals();
    // With 000041 as the highest code in the table, the inclusion is expected to draw 000042.
    fornecedor(u"000041"_s, u"OUTRO"_s);
    cliente(u"00000010"_s, u"ACME CLIENTE"_s);
    preencher();
    visao.textos[u"CodCliente"_s] = u"00000010"_s;
    caracteristica.codigo = 4;
    DialogosRoteirizados dialogos;
    // The state carries the operation as well as the method called: "I" goes with PInclui and "A"
    // with PAltera throughout these tests.
    estado.Opcao = u"I"_s;
    ASSERT_TRUE(g().PInclui());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O código do fornecedor ACME LTDA é '000042'."_s));
    // The code field is filled by the inclusion itself, so the screen ends up showing the code
    // that the message announced.
    EXPECT_EQ(visao.textos[u"CodFornec"_s], u"000042"_s);

    const QVariantHash f =
        db::PrimeiraLinha(cn.get(), u"SELECT * FROM FORNECE WHERE CODFORNEC = '000042'"_s);
    // Text columns are compared after trimming, so fixed-width padding does not matter. The
    // numeric ones are checked separately below with their own types.
    const QPair<const char*, const char*> esperados[] = {
        {"ATIVO", "S"},         {"NOME", "ACME LTDA"},      {"CEP", "01001000"},     {"FONE", "1133334444"},
        {"CGCCPF", "11222333000181"}, {"PESSOA_FJ", "J"},   {"CONTACX", "1122333"},  {"CTCTBRED", "123"},
        {"TIPOFORNECE", "2"},   {"CODCLIENTE", "00000010"}, {"OBSERVACAO", "linha 1\nlinha 2"},
    };
    for (const auto& [coluna, valor] : esperados)
        EXPECT_EQ(f.value(QLatin1String(coluna)).toString().trimmed(), QString::fromUtf8(valor)) << coluna;
    EXPECT_DOUBLE_EQ(f.value(u"COMISSAO"_s).toDouble(), 1.5);
    EXPECT_EQ(f.value(u"IDENTIFICACAO"_s).toInt(), 1);
    EXPECT_EQ(f.value(u"CARACTERISTICA_TRIBUTARIA"_s).toInt(), 4);
    EXPECT_EQ(f.value(u"REGIMETRIBUTARIO"_s).toInt(), 2);
    EXPECT_EQ(f.value(u"DETALHE_REGIME"_s).toInt(), 1);
    // The customer in the field points to the new supplier.
    EXPECT_EQ(valor(u"SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '00000010'"_s), u"000042"_s);
    // The topics wrote their rows with it.
    EXPECT_THAT(contas.chamadas, ElementsAre(u"Gravar 000042"_s));
    // The account and contact topics receive the code drawn during the inclusion, not the content
    // the field had before, which was empty.
    EXPECT_THAT(contatos.gravados, ElementsAre(u"000042"_s));
    // An inclusion leaves one entry in each journal. MOVLOG stores the action in the form
    // FAcaoMovLog gives it, so the expectation calls the same function instead of a literal.
    EXPECT_THAT(movlog(u"000042"_s), ElementsAre(FAcaoMovLog(u"I"_s, true)));
    EXPECT_THAT(mvinteg(u"000042"_s), ElementsAre(u"I"_s));
}

TEST_F(GravacaoFornecedor, UmaFalhaDepoisDoFornecedorNaoDeixaNada)
{
    journals();
    // With this setting the code starts with the branch: after 010007 the branch 01 draws 010008,
    // and its counter in NFORNECE holds only the 8.
    parametros(u"UPDATE PARACAD SET CODFORNECEMP = 'S'"_s);
    fornecedor(u"010007"_s, u"OUTRO"_s);
    cliente(u"00000010"_s, u"ACME CLIENTE"_s);
    fornecedor(u"000003"_s, u"ANTERIOR"_s, u"CODCLIENTE"_s, u"'00000010'"_s);
    // Customer and former supplier point to each other before the test, so the failure below can
    // be seen to restore both sides of the link.
    banco.executar(u"UPDATE CLIENTE SET CODFORNEC = '000003' WHERE CODCLIENTE = '00000010'"_s);
    preencher();
    visao.textos[u"CodCliente"_s] = u"00000010"_s;
    // A pending link: customer 00000010 is to leave supplier 000003 for the one being written. It
    // waits in the state until a write succeeds.
    estado.Vinculo = {true, u"00000010"_s, u"000003"_s};
    // The contacts fail after the supplier row has been handled, which is what makes the rollback
    // visible: by then there is something to undo.
    contatos.falhar = true;
    DialogosRoteirizados dialogos;
    estado.Opcao = u"I"_s;
    EXPECT_FALSE(g().PInclui());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Atenção: Ocorreu um erro ao fazer a inclusão do fornecedor : \rfalha ao gravar os contatos"_s));
    // The assertion stops the test if the list has another size, since the next line reads its
    // first element.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Alerta"_s);
    // The supplier, the counter, the link and the journals are gone.
    EXPECT_EQ(contagem(u"SELECT COUNT(*) FROM FORNECE WHERE CODFORNEC = '010008'"_s), 0);
    // An invalid value means that no counter row exists for the branch, so even the creation of
    // the counter was undone, not just its increment.
    EXPECT_FALSE(banco.valor(u"SELECT CODFORNEC FROM NFORNECE WHERE CODEMPRESA = '01'"_s).isValid());
    EXPECT_EQ(valor(u"SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '00000010'"_s), u"000003"_s);
    EXPECT_EQ(valor(u"SELECT CODCLIENTE FROM FORNECE WHERE CODFORNEC = '000003'"_s), u"00000010"_s);
    EXPECT_EQ(contagem(u"SELECT COUNT(*) FROM MOVLOG"_s), 0);
    EXPECT_EQ(contagem(u"SELECT COUNT(*) FROM MVINTEG"_s), 0);
    // The fields stay as typed, the link still waits.
    EXPECT_EQ(visao.textos[u"CodFornec"_s], QString());
    EXPECT_EQ(visao.textos[u"Nome"_s], u"ACME LTDA"_s);
    // The link must still be pending, or a second OK would write the supplier without moving the
    // customer to it.
    EXPECT_TRUE(estado.Vinculo.Pendente);

    // The next try draws the same code again.
    contatos.falhar = false;
    dialogos.limpar();
    // Same fields and same state as in the failed attempt, with nothing filled in again. Getting
    // 010008 and not 010009 shows that the failure did not use up a number.
    ASSERT_TRUE(g().PInclui());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O código do fornecedor ACME LTDA é '010008'."_s));
    EXPECT_EQ(banco.valor(u"SELECT CODFORNEC FROM NFORNECE WHERE CODEMPRESA = '01'"_s).toInt(), 8);
    // Only the successful write clears the pending flag.
    EXPECT_FALSE(estado.Vinculo.Pendente);
}

TEST_F(GravacaoFornecedor, CodigoTomadoNoMeioTempoFalhaAGravacao)
{
    // With this setting the code is the one typed by the user: "7" is taken as 000007, which
    // already belongs to another supplier.
    parametros(u"UPDATE PARACAD SET CODFORNECEMP = 'M'"_s);
    fornecedor(u"000007"_s, u"JA EXISTE"_s);
    preencher();
    visao.textos[u"CodFornec"_s] = u"7"_s;
    DialogosRoteirizados dialogos;
    estado.Opcao = u"I"_s;
    EXPECT_FALSE(g().PInclui());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Atenção: Ocorreu um erro ao fazer a inclusão do fornecedor : \rCódigo já cadastrado."_s));
    // The existing supplier keeps its name and stays the only row, so the inclusion neither
    // overwrote it nor added a second one.
    EXPECT_EQ(valor(u"SELECT NOME FROM FORNECE WHERE CODFORNEC = '000007'"_s), u"JA EXISTE"_s);
    EXPECT_EQ(contagem(u"SELECT COUNT(*) FROM FORNECE"_s), 1);
    // The field keeps "7" as typed, without the padding used for the comparison, so the user can
    // correct it.
    EXPECT_EQ(visao.textos[u"CodFornec"_s], u"7"_s);
}

TEST_F(GravacaoFornecedor, AlteracaoLevaOVinculoDoClienteSoNoOk)
{
    journals();
    // The starting point is a mutual link between customer 00000010 and supplier 000003, while
    // 000005, the one to be altered, has no customer.
    cliente(u"00000010"_s, u"ACME CLIENTE"_s, u"000003"_s);
    fornecedor(u"000003"_s, u"ANTERIOR"_s, u"CODCLIENTE"_s, u"'00000010'"_s);
    fornecedor(u"000005"_s, u"ACME LTDA"_s);
    preencher();
    visao.textos[u"CodFornec"_s] = u"000005"_s;
    visao.textos[u"CodCliente"_s] = u"00000010"_s;
    visao.textos[u"Desativado"_s] = u"S"_s;
    // The check decided the link: nothing is written yet.
    estado.Vinculo = {true, u"00000010"_s, u"000003"_s};
    // Read before PAltera runs: filling the field and holding a pending link must not touch the
    // customer.
    EXPECT_EQ(valor(u"SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '00000010'"_s), u"000003"_s);
    estado.Opcao = u"A"_s;
    DialogosRoteirizados dialogos;
    ASSERT_TRUE(g().PAltera());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Three rows change together: the customer now names 000005, the former supplier 000003 loses
    // its customer, and 000005 receives it. Leaving one of them out would keep two suppliers
    // claiming the same customer.
    EXPECT_EQ(valor(u"SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '00000010'"_s), u"000005"_s);
    EXPECT_EQ(valor(u"SELECT CODCLIENTE FROM FORNECE WHERE CODFORNEC = '000003'"_s), QString());
    EXPECT_EQ(valor(u"SELECT CODCLIENTE FROM FORNECE WHERE CODFORNEC = '000005'"_s), u"00000010"_s);
    // The screen field says deactivated while the column says active, so "S" on the screen is
    // stored as "N".
    EXPECT_EQ(valor(u"SELECT ATIVO FROM FORNECE WHERE CODFORNEC = '000005'"_s), u"N"_s);
    EXPECT_EQ(valor(u"SELECT ENDERECO FROM FORNECE WHERE CODFORNEC = '000005'"_s), u"RUA A"_s);
    EXPECT_FALSE(estado.Vinculo.Pendente);
    // The peer reads the alteration as an inclusion.
    EXPECT_THAT(movlog(u"000005"_s), ElementsAre(FAcaoMovLog(u"A"_s, true)));
    EXPECT_THAT(mvinteg(u"000005"_s), ElementsAre(u"I"_s));
}

TEST_F(GravacaoFornecedor, AlteracaoQueFalhaNaoMudaNada)
{
    journals();
    fornecedor(u"000005"_s, u"ACME LTDA"_s);
    // The new name is only on the screen. The row still holds ACME LTDA, which is what has to be
    // found after the failure.
    preencher(u"NOVO NOME"_s);
    visao.textos[u"CodFornec"_s] = u"000005"_s;
    // The alteration fails at the same place as the inclusion did, once the supplier has been
    // handled, so its UPDATE has to be undone too.
    contatos.falhar = true;
    DialogosRoteirizados dialogos;
    estado.Opcao = u"A"_s;
    EXPECT_FALSE(g().PAltera());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Atenção: Ocorreu um erro ao fazer a alteracão no fornecedor : \rfalha ao gravar os contatos"_s));
    EXPECT_EQ(valor(u"SELECT NOME FROM FORNECE WHERE CODFORNEC = '000005'"_s), u"ACME LTDA"_s);
    // Both journals are switched on, so a sum of zero shows that their entries were undone with
    // the supplier.
    EXPECT_EQ(contagem(u"SELECT COUNT(*) FROM MOVLOG"_s) + contagem(u"SELECT COUNT(*) FROM MVINTEG"_s), 0);
}

TEST_F(GravacaoFornecedor, ExclusaoPelosMovimentosDoFornecedor)
{
    journals();
    // One case per kind of movement. The movement decides whether the supplier row is kept with
    // ATIVO = 'N' or is removed, and the carrier case expects a warning of its own besides.
    struct Caso {
        const char* nome;
        const char* movimento;  // SQL for supplier 000009; null: none
        bool avisoTransportadora;
        const char* ativo;      // after answering Yes; null: row deleted
    };
    const Caso casos[] = {
        {"pagamentos",
         "INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV) "
         "VALUES ('01', 'DP', '1', '000009', '1', 'PG')",
         false, "N"},
        {"nota de entrada", "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC) VALUES ('01', '000009')", false, "N"},
        {"nota de materiais", "INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF) VALUES ('01', '000009', '1')", false, "N"},
        {"transportadora", "INSERT INTO TRANSPT (CODTRANSPT, NOME, CODEMFORNECE) VALUES ('0001', 'T', '000009')",
         true, "N"},
        {"nenhum", nullptr, false, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Tables are emptied in each round because the cases share one database: a movement left
        // from the round before would turn the last case into a deactivation, and old journal
        // entries would spoil the single-entry checks.
        for (const char* t : {"FORNECE", "MOVIPAG", "NFENTRC", "NFENTRCMAT", "TRANSPT", "MOVLOG", "MVINTEG", "CLIENTE"})
            banco.executar(u"DELETE FROM "_s + QLatin1String(t));
        // The supplier names customer 00000020, but the customer is created without naming the
        // supplier. This one-sided link does not forbid the deletion.
        fornecedor(u"000009"_s, u"FORNEC"_s, u"CODCLIENTE"_s, u"'00000020'"_s);
        cliente(u"00000020"_s, u"MESMO"_s);
        if (caso.movimento)
            banco.executar(QString::fromUtf8(caso.movimento));
        visao.textos[u"CodFornec"_s] = u"000009"_s;
        visao.textos[u"CodCliente"_s] = u"00000020"_s;
        vinculo->amarras.clear();
        DialogosRoteirizados dialogos;
        // The answers are given in the order of the questions: first the deletion, then, only
        // where a movement exists, the deactivation. The carrier warning takes no answer from the
        // script.
        dialogos.responder(true);
        if (caso.ativo)
            dialogos.responder(true);
        // Deactivation and real deletion end with the same result, so the caller cannot tell them
        // apart by it; the checks below look at the row.
        EXPECT_EQ(g().PExclui(u"3"_s), TGravacaoFornecedor::TFimExclusao::Concluida);
        QStringList esperados{u"Confirma a exclusão deste fornecedor?"_s};
        if (caso.avisoTransportadora)
            esperados << u"Este Fornecedor está vinculado ao cadastro de uma Transportadora.\rA exclusão do "
                         u"Fornecedor só poderá ocorrer se a Transportadora for excluída antes."_s;
        if (caso.ativo)
            esperados << u"Existem movimentos para este fornecedor.\rDeseja desativá-lo?"_s;
        // The whole list is compared, so the order counts: confirmation, carrier warning, then the
        // offer to deactivate.
        EXPECT_EQ(dialogos.textos(), esperados);
        if (caso.ativo) {
            EXPECT_EQ(valor(u"SELECT ATIVO FROM FORNECE WHERE CODFORNEC = '000009'"_s), QLatin1String(caso.ativo));
            // The two journals name a deactivation differently: D in MOVLOG, but A, an alteration,
            // in MVINTEG. A real deletion is E in both.
            EXPECT_THAT(movlog(u"000009"_s), ElementsAre(FAcaoMovLog(u"D"_s, true)));
            EXPECT_THAT(mvinteg(u"000009"_s), ElementsAre(u"A"_s));
            // A deactivated supplier still exists, so its customer must not be released.
            EXPECT_THAT(vinculo->amarras, IsEmpty());
        } else {
            EXPECT_EQ(contagem(u"SELECT COUNT(*) FROM FORNECE"_s), 0);
            EXPECT_THAT(movlog(u"000009"_s), ElementsAre(FAcaoMovLog(u"E"_s, true)));
            EXPECT_THAT(mvinteg(u"000009"_s), ElementsAre(u"E"_s));
            // The customer that was the same party loses its link.
            EXPECT_THAT(vinculo->amarras, ElementsAre(u"00000020>"_s));
            EXPECT_EQ(valor(u"SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '00000020'"_s), QString());
        }
    }
}

TEST_F(GravacaoFornecedor, DesativacaoRecusadaOuSemDireitoNaoMudaNada)
{
    journals();
    fornecedor(u"000009"_s, u"FORNEC"_s);
    // The incoming invoice is the movement that makes the deletion turn into the offer to
    // deactivate, which the first block then refuses.
    banco.executar(u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC) VALUES ('01', '000009')"_s);
    visao.textos[u"CodFornec"_s] = u"000009"_s;
    {
        // No to the deactivation.
        DialogosRoteirizados dialogos;
        // Yes to the deletion and No to the deactivation: the result is still Concluida, although
        // nothing was written.
        dialogos.responder(true).responder(false);
        EXPECT_EQ(g().PExclui(u"3"_s), TGravacaoFornecedor::TFimExclusao::Concluida);
    }
    {
        // No to the deletion.
        DialogosRoteirizados dialogos;
        dialogos.responder(false);
        g().PExclui(u"3"_s);
    }
    {
        // Without level 3, or a B2B distributor's supplier: not even asked.
        DialogosRoteirizados dialogos;
        g().PExclui(u"2"_s);
        // The refusal by the guard is tried with level 3, so that the level cannot be what stops
        // this call.
        guarda.pode = false;
        g().PExclui(u"3"_s);
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
    // Checked once after the four calls, since none of them may change the row or leave a journal
    // entry.
    EXPECT_EQ(valor(u"SELECT ATIVO FROM FORNECE WHERE CODFORNEC = '000009'"_s), u"S"_s);
    EXPECT_EQ(contagem(u"SELECT COUNT(*) FROM MOVLOG"_s) + contagem(u"SELECT COUNT(*) FROM MVINTEG"_s), 0);
}

TEST_F(GravacaoFornecedor, ClientesVinculadosImpedemAExclusaoListandoDez)
{
    fornecedor(u"000009"_s, u"FORNEC"_s);
    // Customers go in from 12 down to 1, so the list in the message can only be in code order if
    // it was sorted. Code 12 becomes 00000012, and the comma in each name must reach the message
    // unchanged.
    for (int i = 12; i >= 1; --i)
        cliente(u"%1"_s.arg(i, 8, 10, QLatin1Char('0')), u"CLIENTE, %1"_s.arg(i), u"000009"_s);
    // This customer belongs to another supplier and must not be mixed in with the twelve linked
    // ones.
    cliente(u"00000099"_s, u"OUTRO"_s, u"000008"_s);
    visao.textos[u"CodFornec"_s] = u"000009"_s;
    DialogosRoteirizados dialogos;
    // No answer is scripted, and the message below is the only text expected: the linked customers
    // stop the deletion before any confirmation is asked.
    EXPECT_EQ(g().PExclui(u"3"_s), TGravacaoFornecedor::TFimExclusao::VinculadoACliente);
    QStringList linhas;
    // Ten of the twelve are expected, 00000001 to 00000010; customers 11 and 12 fall beyond the
    // limit.
    for (int i = 1; i <= 10; ++i)
        linhas << u"%1-CLIENTE, %2"_s.arg(i, 8, 10, QLatin1Char('0')).arg(i);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"O fornecedor não pode ser excluído porque está vinculado ao(s) cliente(s) abaixo:\n\n"_s +
                            linhas.join(u'\n') + u"\n\nOBS: Listagem limitada a 10 registros por vez."_s));
    EXPECT_EQ(contagem(u"SELECT COUNT(*) FROM FORNECE"_s), 1);
}

}  // namespace teste_registers_partners_gravacao_fornecedor_test
