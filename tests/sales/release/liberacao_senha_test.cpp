// "Informa a senha" without its window: the release password, the remote
// request written in a transaction of its own and approved from another
// attachment, and the request numbers.
#include "sales/release/liberacao_senha.h"

#include "liberacao_teste.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_release_liberacao_senha_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

class LiberacaoSenha : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;
    std::unique_ptr<LiberacaoFaturaTeste> fatura;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        relogio::fixar(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
        fatura = std::make_unique<LiberacaoFaturaTeste>(cn.get());
    }
    void TearDown() override
    {
        relogio::fixar({});
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
    }
    void senhaLib(const QString& Senha)
    {
        banco.executar(u"UPDATE PARACAD SET SENHALIB = '"_s + Senha + u"'"_s);
        TParametrosBO::destruirInstancia();
    }
    QString requisicoes() const
    {
        return banco
            .valor(u"SELECT LIST(CODLIBERACAO || ':' || TIPOPEDIDO || ':' || CODEMPRESA || ':' || STATUS || ':' || "
                   "COALESCE(CODSENHA, ''), ' ') FROM (SELECT * FROM LIBERAPEDIDO ORDER BY CODLIBERACAO, CODEMPRESA)"_s)
            .toString();
    }
};

// The release password alone: what was typed against PARACAD.SenhaLib,
// an empty password matched by an empty entry, and no request written.
TEST_F(LiberacaoSenha, SenhaLocalLibera)
{
    struct Caso {
        const char* senhaLib;
        const char* digitada;
        bool libera;
    };
    for (const Caso& c : {Caso{"LIBERA", "LIBERA", true}, Caso{"LIBERA", "ERRADA", false}, Caso{"LIBERA", "", false},
                          Caso{"", "", true}, Caso{"", "X", false}, Caso{"libera", "LIBERA", false}}) {
        SCOPED_TRACE(std::string(c.senhaLib) + "/" + c.digitada);
        senhaLib(QString::fromUtf8(c.senhaLib));
        dialogos.limpar();
        fatura->liberada = true;
        TLiberacaoSenha motor(u"08"_s, fatura.get());
        EXPECT_FALSE(fatura->liberada);  // lowered when the dialog starts
        EXPECT_EQ(motor.BtOkClick(QString::fromUtf8(c.digitada)), c.libera);
        EXPECT_EQ(motor.Liberado(), c.libera);
        EXPECT_EQ(fatura->liberada, c.libera);
        EXPECT_EQ(dialogos.textos(), c.libera ? QStringList{} : QStringList{u"Senha inválida."_s});
    }
    EXPECT_EQ(requisicoes(), QString());
}

// A request, "&Ok" before the approval, the approval from another
// attachment, and a later dialog that the same approval no longer releases.
TEST_F(LiberacaoSenha, RequisicaoAprovadaPorOutraEstacaoLiberaUmaVez)
{
    senhaLib(u"LIBERA"_s);
    TLiberacaoSenha motor(u"05"_s, fatura.get());
    EXPECT_FALSE(motor.BtLiberacaoClick({}));
    EXPECT_EQ(motor.SolicitouLiberacao(), u"S"_s);
    EXPECT_EQ(motor.LbSenha(), u"Código de liberação : 00000001\rInforme ao gerente"_s);
    EXPECT_EQ(requisicoes(), u"00000001:51:01:R:05"_s);
    EXPECT_EQ(banco.valor(u"SELECT DADOS FROM LIBERAPEDIDO"_s).toString(), u"Nº. Liberação: 00000001"_s);
    EXPECT_EQ(banco.valor(u"SELECT DATAREQ FROM LIBERAPEDIDO"_s).toDateTime(), QDateTime(QDate(2026, 12, 10), {}));

    EXPECT_FALSE(motor.BtOkClick({}));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Senha inválida."_s));
    EXPECT_FALSE(motor.BtLiberacaoClick({}));
    EXPECT_EQ(dialogos.textos().last(), u"Já foi solicitado uma senha de liberação"_s);
    EXPECT_EQ(requisicoes(), u"00000001:51:01:R:05"_s);

    QString erro;
    ASSERT_EQ(aprovarRequisicao(banco.caminho(), cn.get(), u"1"_s, &erro), 0) << erro.toStdString();
    // Only a pending request is approved.
    EXPECT_EQ(aprovarRequisicao(banco.caminho(), cn.get(), u"1"_s), 1);
    EXPECT_EQ(aprovarRequisicao(banco.caminho(), cn.get(), u"x"_s), 1);
    dialogos.limpar();
    EXPECT_TRUE(motor.BtOkClick({}));
    EXPECT_TRUE(fatura->liberada);
    EXPECT_EQ(dialogos.textos(), QStringList{});  // no message for reason "05"

    TLiberacaoSenha depois(u"05"_s, fatura.get());
    EXPECT_FALSE(depois.BtOkClick({}));
    EXPECT_FALSE(fatura->liberada);
}

// The number is the highest of the whole table plus one, whatever branch or
// kind holds it; an approval counts only for the request's own number,
// kind and branch.
TEST_F(LiberacaoSenha, NumeroSeguindoOMaiorEAprovacaoDaPropriaRequisicao)
{
    banco.executar(u"INSERT INTO LIBERAPEDIDO (CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, STATUS) VALUES ('00000123', '55', "
                   "'02', 'R')"_s);
    TLiberacaoSenha motor(u"08"_s, fatura.get());
    motor.BtLiberacaoClick({});
    EXPECT_EQ(fatura->numero, 124);
    EXPECT_EQ(motor.LbSenha(), u"Código de liberação : 00000124\rInforme ao gerente"_s);
    banco.executar(u"INSERT INTO LIBERAPEDIDO (CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, STATUS) VALUES ('00000124', '51', "
                   "'02', 'A')"_s);
    banco.executar(u"INSERT INTO LIBERAPEDIDO (CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, STATUS) VALUES ('00000124', '55', "
                   "'01', 'A')"_s);
    EXPECT_FALSE(motor.BtOkClick(u"X"_s));
    ASSERT_EQ(aprovarRequisicao(banco.caminho(), cn.get(), u"00000124"_s), 0);
    EXPECT_TRUE(motor.BtOkClick(u"X"_s));
}

// A number that another station commits between the draw and the insert is
// drawn again; the request is written in a transaction of its own, so the
// caller's running transaction keeps its writes uncommitted.
TEST_F(LiberacaoSenha, NumeroTomadoETransacaoPropria)
{
    auto outra = banco.novaConexao();
    int chamadas = 0;
    banco.executar(u"UPDATE PARACAD SET SENHALIB = 'ANTES'"_s);
    cn->StartTransaction(TTransactionDesc{});
    db::ExecutarSql(cn.get(), u"UPDATE PARACAD SET SENHALIB = 'DURANTE'"_s, {});
    const int numero =
        requisicaoLiberacao::Gravar(cn.get(), requisicaoLiberacao::kTipoFatura, u"01"_s, u"08"_s, [&](int N) {
            if (++chamadas == 1)
                db::ExecutarSql(outra.get(),
                                u"INSERT INTO LIBERAPEDIDO (CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, STATUS) VALUES "
                                "(:L, '51', '01', 'R')"_s,
                                {{u"L"_s, requisicaoLiberacao::Numero(N)}});
            return QString();
        });
    EXPECT_EQ(numero, 2);
    EXPECT_EQ(chamadas, 2);
    EXPECT_EQ(requisicoes(), u"00000001:51:01:R: 00000002:51:01:R:08"_s);
    // Seen committed from outside while the caller's run is still open.
    EXPECT_EQ(banco.valor(u"SELECT SENHALIB FROM PARACAD"_s).toString(), u"ANTES"_s);
    cn->Rollback(TTransactionDesc{});
}

// Without a screen that keeps requests nothing is written and no number is
// shown; a failure to write leaves the dialog able to ask again.
TEST_F(LiberacaoSenha, SemTelaDeRequisicoesOuComFalha)
{
    senhaLib(u"LIBERA"_s);
    TLiberacaoSenha semTela(u"10"_s, nullptr);
    EXPECT_FALSE(semTela.BtLiberacaoClick({}));
    EXPECT_EQ(semTela.LbSenha(), QString());
    EXPECT_EQ(requisicoes(), QString());
    EXPECT_TRUE(semTela.BtOkClick(u"LIBERA"_s));

    banco.executar(u"INSERT INTO LIBERAPEDIDO (CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, STATUS) VALUES ('ABC', '51', "
                   "'01', 'R')"_s);
    TLiberacaoSenha motor(u"08"_s, fatura.get());
    EXPECT_THROW(motor.BtLiberacaoClick({}), EMovanta);
    EXPECT_EQ(motor.SolicitouLiberacao(), QString());
    banco.executar(u"DELETE FROM LIBERAPEDIDO"_s);
    motor.BtLiberacaoClick({});
    EXPECT_EQ(motor.SolicitouLiberacao(), u"S"_s);
}

// The confirmation of a remote approval by reason.
TEST_F(LiberacaoSenha, MensagemDaAprovacaoPorMotivo)
{
    senhaLib(u"LIBERA"_s);
    for (const auto& [codigo, mensagem] : {std::pair{"01", "Desconto liberado."},
                                           std::pair{"06", "Operação liberada."},
                                           std::pair{"11", "Operação liberada."}, std::pair{"10", ""}}) {
        SCOPED_TRACE(codigo);
        dialogos.limpar();
        TLiberacaoSenha motor(QString::fromUtf8(codigo), fatura.get());
        motor.BtLiberacaoClick({});
        ASSERT_EQ(aprovarRequisicao(banco.caminho(), cn.get(), QString::number(fatura->numero)), 0);
        EXPECT_TRUE(motor.BtOkClick({}));
        EXPECT_EQ(dialogos.textos(), *mensagem ? QStringList{QString::fromUtf8(mensagem)} : QStringList{});
    }
}

}  // namespace

}  // namespace teste_sales_release_liberacao_senha_test
