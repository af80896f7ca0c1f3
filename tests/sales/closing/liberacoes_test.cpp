// The closing's remote release requests: the request row and its text, one
// request per page, the approval of the manager's station found once, and
// only for this branch and reason; the local release password.
#include "fechamento_teste.h"
#include "../release/liberacao_teste.h"
#include "sales/closing/liberacoes_pdv_enc.h"

#include <gtest/gtest.h>

namespace teste_sales_closing_liberacoes_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Leaves a sale ready whose closing engine, enc, works on the fake view visaoEnc. The tests drive
// TLiberacoesPDVEnc and read the outcome from the LIBERAPEDIDO table, the boxes of the view and
// the messages in dialogos.
class LiberacoesFechamento : public FechamentoTeste {
protected:
    void SetUp() override
    {
        FechamentoTeste::SetUp();
        cria();
        ASSERT_TRUE(digita(1, u"000001"_s, u"2"_s));
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        visao.textos[u"MostraCliente"_s] = u"MARIA"_s;
        enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
        banco.executar(u"UPDATE PARACAD SET SENHALIB = 'LIBERA'"_s);
        // The password was changed straight in the table, so the parameter object is dropped and
        // the next use reads LIBERA instead of a value loaded earlier.
        TParametrosBO::destruirInstancia();
    }
    TLiberacoesPDVEnc& lib() { return enc->Liberacoes(); }
    // Gives the requests as one text, number:type:branch:status:reason, in order of number.
    // Concatenating NULL gives NULL and LIST leaves NULLs out, so without COALESCE a request with
    // no reason would vanish from the result.
    QString requisicoes() const
    {
        return banco
            .valor(u"SELECT LIST(R, ' ') FROM (SELECT CODLIBERACAO || ':' || TIPOPEDIDO || ':' || CODEMPRESA || "
                   "':' || STATUS || ':' || COALESCE(CODSENHA, '') AS R FROM LIBERAPEDIDO ORDER BY CODLIBERACAO)"_s)
            .toString();
    }
    // Writes a request already in status A, with no request click before it, so a test can choose
    // its number, branch and reason.
    void aprovada(const QString& Numero, const QString& Filial, const QString& Motivo)
    {
        banco.executar(u"INSERT INTO LIBERAPEDIDO (CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, STATUS, CODSENHA) "
                       "VALUES ('%1', '55', '%2', 'A', '%3')"_s.arg(Numero, Filial, Motivo));
    }
};

TEST_F(LiberacoesFechamento, OPedidoDoContasAReceberGravaUmaRequisicaoComOTextoDoPedidoEUmaSoPorPagina)
{
    visaoEnc.textos[u"SenhaLib"_s] = u"X"_s;
    lib().BtLibRecClick();
    EXPECT_EQ(requisicoes(), u"00000001:55:01:R:06"_s);
    EXPECT_EQ(lib().NumLiberacao, 1);
    EXPECT_EQ(lib().SolicitouLiberacaoReceber, u"S"_s);
    EXPECT_EQ(visaoEnc.textos.value(u"SenhaLib"_s), QString());
    EXPECT_EQ(visaoEnc.textos.value(u"LbSenhaRec"_s), u"Código de liberação : 00000001\rInforme ao gerente"_s);
    // Nothing approved it yet.
    EXPECT_FALSE(lib().LiberadoRemoto);
    // The reason stays pending until an approval for it is used; 06 goes with the receivables page
    // and 07 with the proposal.
    EXPECT_EQ(lib().CodSenha, u"06"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();

    const QStringList dados = banco.valor(u"SELECT DADOS FROM LIBERAPEDIDO"_s).toString().split(u"\r\n"_s);
    // Fatal, because the list is indexed below. If the items title were missing, indexOf would
    // give -1 and cab would be 1, so even cab + 2 stays inside the thirteen or more entries.
    ASSERT_GT(dados.size(), 12);
    EXPECT_EQ(dados[0], u"Pedido......: 00000001"_s);
    EXPECT_EQ(dados[1], u"Usuário.....: JOAO"_s);
    EXPECT_TRUE(dados[5].startsWith(u"Cliente.....: 00000001 MARIA"_s)) << dados[5].toStdString();
    EXPECT_TRUE(dados.contains(u"Itens do Pedido:"_s));
    const qsizetype cab = dados.indexOf(u"Itens do Pedido:"_s) + 2;
    EXPECT_TRUE(dados[cab].startsWith(u"Código  Descrição"_s)) << dados[cab].toStdString();
    EXPECT_EQ(dados[cab + 1], QString(dados[cab].size(), u'-'));
    EXPECT_TRUE(dados[cab + 2].startsWith(u"000001"_s)) << dados[cab + 2].toStdString();

    // The proposal page asks on its own; each page once.
    lib().BtLibPropostaClick();
    EXPECT_EQ(requisicoes(), u"00000001:55:01:R:06 00000002:55:01:R:07"_s);
    EXPECT_EQ(visaoEnc.textos.value(u"LbSenhaProp"_s), u"Código de liberação : 00000002\rInforme ao gerente"_s);
    lib().BtLibRecClick();
    lib().BtLibPropostaClick();
    EXPECT_EQ(dialogos.textos(), QStringList(2, u"Já foi solicitado pedido de liberação."_s));
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM LIBERAPEDIDO"_s).toInt(), 2);

    // Cleared, the screen may ask again.
    lib().Limpar();
    EXPECT_EQ(lib().NumLiberacao, -1);
    // Limpar forgets the request on the screen, not its row: the new one is added beside the two
    // already written.
    lib().BtLibRecClick();
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM LIBERAPEDIDO"_s).toInt(), 3);
}

TEST_F(LiberacoesFechamento, AAprovacaoDeOutraEstacaoLiberaOContasAReceberUmaSoVez)
{
    lib().BtLibRecClick();
    QString erro;
    ASSERT_EQ(aprovarRequisicao(banco.caminho(), cn.get(), u"00000001"_s, &erro), 0) << erro.toStdString();

    visaoEnc.textos[u"SenhaLibRec"_s] = u"ERRADA"_s;
    lib().PSenhaLibRec();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // The wrong password is not even refused: the approval puts the configured one in the box and
    // presses the page's OK through the view. The emptied CodSenha marks the approval as used.
    EXPECT_EQ(visaoEnc.cliques, QStringList{u"BtOkRec"_s});
    EXPECT_EQ(visaoEnc.textos.value(u"SenhaLibRec"_s), u"LIBERA"_s);
    EXPECT_EQ(lib().CodSenha, QString());

    // The approval was used: the next check finds nothing.
    lib().LiberadoRemoto = true;
    // Raising the flag by hand is not enough: with CodSenha empty there is no pending reason to
    // match, so the check lowers it again.
    lib().ChecaLibRemota();
    EXPECT_FALSE(lib().LiberadoRemoto);
    visaoEnc.textos[u"SenhaLibRec"_s] = u"ERRADA"_s;
    lib().PSenhaLibRec();
    EXPECT_EQ(dialogos.textos(), QStringList{u"Senha inválida."_s});
    EXPECT_EQ(visaoEnc.textos.value(u"SenhaLibRec"_s), QString());
    EXPECT_EQ(visaoEnc.foco, u"SenhaLibRec"_s);
    EXPECT_EQ(visaoEnc.cliques.size(), 1);
    // The release password typed releases the page.
    visaoEnc.textos[u"SenhaLibRec"_s] = u"LIBERA"_s;
    lib().PSenhaLibRec();
    EXPECT_EQ(visaoEnc.cliques.size(), 2);
}

TEST_F(LiberacoesFechamento, SoAAprovacaoDestaFilialEDoMotivoPendenteLibera)
{
    aprovada(u"00000005"_s, u"02"_s, u"06"_s);
    aprovada(u"00000006"_s, u"01"_s, u"07"_s);
    aprovada(u"00000007"_s, u"01"_s, u"06"_s);
    aprovada(u"00000008"_s, u"01"_s, u"07"_s);
    const struct {
        int Numero;
        const char* Motivo;
        bool Libera;
    } casos[] = {
        {5, "06", false},  // another branch's
        {6, "06", false},  // approved for the proposal
        {7, "06", true},
        {8, "07", true},   // the proposal's, without a message
        {9, "06", false},  // no such request
        {7, "", false},    // the approval already used
    };
    // The cases run in this order on the same engine, with number, reason and flag set anew for
    // each. The last repeats number 7 with an empty reason, the state its release left behind.
    for (const auto& c : casos) {
        lib().NumLiberacao = c.Numero;
        lib().CodSenha = QString::fromLatin1(c.Motivo);
        lib().LiberadoRemoto = true;
        lib().ChecaLibRemota();
        EXPECT_EQ(lib().LiberadoRemoto, c.Libera) << c.Numero << " " << c.Motivo;
        // A release empties the reason and a refusal keeps it: number 5 leaves 06 in place, number
        // 7 empties it. The second half of the condition covers the last case, which starts out
        // empty.
        EXPECT_EQ(lib().CodSenha.isEmpty(), c.Libera || !*c.Motivo) << c.Numero;
    }
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // Not armed: nothing is looked for.
    lib().NumLiberacao = 7;
    // The same number and reason were released in the table above; with the flag down they stay
    // untouched.
    lib().CodSenha = u"06"_s;
    lib().LiberadoRemoto = false;
    lib().ChecaLibRemota();
    EXPECT_FALSE(lib().LiberadoRemoto);
    EXPECT_EQ(lib().CodSenha, u"06"_s);
}

TEST_F(LiberacoesFechamento, SemSenhaDeLiberacaoConfiguradaAAprovacaoNaoEProcuradaEASenhaVaziaLibera)
{
    banco.executar(u"UPDATE PARACAD SET SENHALIB = ''"_s);
    TParametrosBO::destruirInstancia();
    aprovada(u"00000003"_s, u"01"_s, u"06"_s);
    lib().NumLiberacao = 3;
    lib().CodSenha = u"06"_s;
    lib().PSenhaLibRec();
    // An approved request for this reason does exist; CodSenha still holding 06 shows that it was
    // not used.
    EXPECT_EQ(lib().CodSenha, u"06"_s);
    EXPECT_EQ(visaoEnc.cliques, QStringList{u"BtOkRec"_s});
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(LiberacoesFechamento, UmaRequisicaoQueNaoSeGravaAvisaEPedeQueALimpeATela)
{
    // A code that is not a number makes the writing of the next request fail, although its type is
    // 51 and not 55.
    banco.executar(u"INSERT INTO LIBERAPEDIDO (CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, STATUS) VALUES ('ABC', '51', "
                   "'01', 'R')"_s);
    try {
        lib().BtLibRecClick();
        ADD_FAILURE() << "the request was written";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            u"Ocorreu um erro durante a gravação da requisição de autorização de venda:\r"_s))
            << e.what();
    }
    // The page counts as having asked even though the write failed, so a second click gets the
    // refusal message instead of a new attempt.
    EXPECT_EQ(lib().SolicitouLiberacaoReceber, u"S"_s);
    lib().BtLibRecClick();
    EXPECT_EQ(dialogos.textos(), QStringList{u"Já foi solicitado pedido de liberação."_s});
}

}  // namespace

}  // namespace teste_sales_closing_liberacoes_test
