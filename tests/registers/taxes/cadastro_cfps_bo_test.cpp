// The service fiscal codes without their window: the list going round at
// both ends, codes stored with three digits, an inclusion refused when the
// code matches a row's code or description, each write kept or undone with
// the transaction it runs in, database errors passed on with their message,
// and the pages of the printed listing.
#include "core/conexao/transacoes.h"
#include "core/funcoes/excecao.h"
#include "registers/taxes/cad_cfps_dao.h"
#include "registers/taxes/cadastro_cfps_bo.h"
#include "registers/taxes/lista_cfps.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_cadastro_cfps_bo_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

TCFPS cfps(const QString& Codigo, const QString& Descricao = {})
{
    TCFPS c;
    c.SetCodigo(Codigo);
    c.SetDescricao(Descricao);
    return c;
}

TListaCFPS lista(std::initializer_list<const char*> Codigos)
{
    TListaCFPS l;
    for (const char* c : Codigos)
        l.Adicionar(cfps(QLatin1String(c), QStringLiteral("SERVIÇO ") + QLatin1String(c)));
    return l;
}

class CadastroCFPS : public TesteComConexao {
protected:
    int linhas() const { return banco.valor("SELECT COUNT(*) FROM CFPS").toInt(); }
};

}  // namespace

TEST(ListaCFPS, AnteriorEProximoDaoAVoltaNasPontas)
{
    const TListaCFPS l = lista({"001", "005", "010"});
    EXPECT_EQ(l.UltimoIndice(), 2);
    struct Caso {
        const char* codigo;
        int indice;
        const char* anterior;
        const char* proximo;
    };
    // A code not in the list counts as the first entry.
    const Caso casos[] = {{"001", 0, "010", "005"},
                          {"005", 1, "001", "010"},
                          {"010", 2, "005", "001"},
                          {"999", 0, "010", "005"}};
    for (const Caso& c : casos) {
        const QString codigo = QLatin1String(c.codigo);
        EXPECT_EQ(l.IndiceDe(codigo), c.indice) << c.codigo;
        EXPECT_EQ(l.Anterior(codigo).GetCodigo(), QLatin1String(c.anterior)) << c.codigo;
        EXPECT_EQ(l.Proximo(codigo).GetCodigo(), QLatin1String(c.proximo)) << c.codigo;
    }
    const TListaCFPS um = lista({"007"});
    EXPECT_EQ(um.Anterior(QStringLiteral("007")).GetCodigo(), QStringLiteral("007"));
    EXPECT_EQ(um.Proximo(QStringLiteral("007")).GetCodigo(), QStringLiteral("007"));
}

TEST_F(CadastroCFPS, InclusaoGuardaTresDigitosERecusaCodigoOuDescricaoJaExistentes)
{
    TCadastroCFPSBO bo(cn.get());
    for (const auto& [digitado, guardado] :
         {std::pair{"5", "005"}, {" 42 ", "042"}, {"123", "123"}, {"", ""}})
        EXPECT_EQ(TCadastroCFPSBO::Codigo(QLatin1String(digitado)), QLatin1String(guardado)) << digitado;

    EXPECT_TRUE(bo.Incluir(cfps(TCadastroCFPSBO::Codigo(QStringLiteral("5")), QStringLiteral("LIMPEZA"))));
    EXPECT_EQ(banco.valor("SELECT DESCRICAO FROM CFPS WHERE CODIGO = '005'").toString(), QStringLiteral("LIMPEZA"));
    EXPECT_FALSE(bo.Incluir(cfps(QStringLiteral("005"), QStringLiteral("OUTRA"))));
    // The lookup compares the typed code with both columns.
    bo.Incluir(cfps(QStringLiteral("007"), QStringLiteral("008")));
    EXPECT_FALSE(bo.Incluir(cfps(QStringLiteral("008"), QStringLiteral("CONSERTO"))));
    EXPECT_EQ(linhas(), 2);
    ASSERT_NE(bo.Retornar(QStringLiteral("008")), nullptr);
    EXPECT_EQ(bo.Retornar(QStringLiteral("008"))->GetCodigo(), QStringLiteral("007"));
    EXPECT_EQ(bo.Retornar(QStringLiteral("009")), nullptr);

    bo.Alterar(cfps(QStringLiteral("005"), QStringLiteral("LIMPEZA GERAL")));
    bo.Excluir(cfps(QStringLiteral("007")));
    const auto l = bo.Lista();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->Count(), 1);
    EXPECT_EQ(l->Item(0).GetDescricao(), QStringLiteral("LIMPEZA GERAL"));
    bo.Excluir(cfps(QStringLiteral("005")));
    EXPECT_EQ(bo.Lista(), nullptr);
}

TEST_F(CadastroCFPS, EscritaEntraNaTransacaoEmCursoEFalhaPassaComAMensagem)
{
    TCadastroCFPSBO bo(cn.get());
    // Inside a caller's run the write waits for the caller: its rollback
    // leaves nothing.
    PIniciaTransacao(cn.get(), 1);
    bo.Incluir(cfps(QStringLiteral("001"), QStringLiteral("A")));
    EXPECT_EQ(linhas(), 0);
    PCancelaTransacao(cn.get(), 1);
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(bo.Lista(), nullptr);

    // A duplicate key reaches the caller as an Exception with the server's
    // message, and the failed write is rolled back.
    TCadCFPS(cn.get()).Incluir(cfps(QStringLiteral("002"), QStringLiteral("B")));
    try {
        TCadCFPS(cn.get()).Incluir(cfps(QStringLiteral("002"), QStringLiteral("C")));
        FAIL() << "a second row with the same code was written";
    } catch (const Exception& e) {
        EXPECT_THAT(MensagemDe(e).toStdString(), HasSubstr("PK_CFPS"));
    }
    EXPECT_EQ(linhas(), 1);
}

TEST(ListagemCFPS, CabecalhoEmCadaPaginaELinhasNaOrdemDaLista)
{
    TListaCFPS l;
    for (int i = 1; i <= TFormListaCFPS::kLinhasPorPagina + 2; ++i)
        l.Adicionar(cfps(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("SERVIÇO %1").arg(i)));
    const auto paginas = TFormListaCFPS::Paginas(l, QStringLiteral("MATRIZ LTDA"), QStringLiteral("Sistema de Pedidos"),
                                                 QDateTime(QDate(2027, 1, 20), QTime(9, 30, 5)));
    ASSERT_EQ(paginas.size(), 2);
    const QStringList texto = paginasDesenhadas::Texto(paginas);
    const QString regua(120, u'-');
    const QStringList cabecalho{QStringLiteral("20/01/2027 09:30:05"), QStringLiteral("Relatório de CFPS"),
                                QStringLiteral("Pagina: 2"),           QStringLiteral("MATRIZ LTDA"),
                                QStringLiteral("Sistema de Pedidos"),  QStringLiteral("Código"),
                                QStringLiteral("Descrição"),           regua};
    const int segunda = texto.indexOf(QStringLiteral("--- página 2"));
    ASSERT_GT(segunda, 0);
    const QStringList ultimas{QStringLiteral("049"), QStringLiteral("SERVIÇO 49"), QStringLiteral("050"),
                              QStringLiteral("SERVIÇO 50")};
    EXPECT_EQ(texto.mid(segunda + 1), cabecalho + ultimas);
    EXPECT_EQ(texto.at(3), QStringLiteral("Pagina: 1"));
    EXPECT_EQ(texto.at(9), QStringLiteral("001"));
    EXPECT_EQ(segunda, 1 + 8 + 2 * TFormListaCFPS::kLinhasPorPagina);
}

}  // namespace teste_registers_taxes_cadastro_cfps_bo_test
