// Two workstations billing one branch on its invoice counter: the second
// waits while the first holds the branch's row and, once the first
// committed, takes the next number instead of failing.
#include "banco_servidor.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace teste_servidor_numeracao_servidor_test {

namespace {

struct CasoContador {
    const char* nome;
    // Draws the branch's next invoice number on the connection.
    int (*sorteia)(TSQLConnection*);
};

class ContadorEntreEstacoes : public TesteNoServidor, public ::testing::WithParamInterface<CasoContador> {};

TEST_P(ContadorEntreEstacoes, ASegundaEsperaAPrimeiraEFicaComONumeroSeguinte)
{
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=30\n"));
    executar(QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES ('01', 41, 1, 1)"));
    auto estacao1 = conectar();
    auto estacao2 = conectar(remotoSemPorta());

    estacao1->StartTransaction({});
    EXPECT_EQ(GetParam().sorteia(estacao1.get()), 42);

    std::atomic<bool> terminou{false};
    int numero2 = 0;
    QString falha;
    std::thread segunda([&] {
        try {
            estacao2->StartTransaction({});
            numero2 = GetParam().sorteia(estacao2.get());
            estacao2->Commit({});
        } catch (const std::exception& e) {
            falha = MensagemDe(e);
        }
        terminou = true;
    });
    // The second station waits on the branch's row while the first's run
    // goes on.
    QThread::msleep(1500);
    EXPECT_FALSE(terminou);
    estacao1->Commit({});
    segunda.join();

    EXPECT_TRUE(falha.isEmpty()) << falha.toStdString();
    EXPECT_EQ(numero2, 43);
    EXPECT_EQ(valor(QStringLiteral("SELECT NUMNF FROM NUMERNF WHERE CODEMPRESA = '01'")).toInt(), 43);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ContadorEntreEstacoes,
    ::testing::Values(CasoContador{"issuing_form",
                                   [](TSQLConnection* Conexao) {
                                       TNumernfDao contadores(Conexao);
                                       contadores.AvancaContador(TNumernfDao::Contador::Nota, QStringLiteral("01"));
                                       return contadores.ValorContador(TNumernfDao::Contador::Nota, QStringLiteral("01"))
                                           .toInt();
                                   }},
                      CasoContador{"several_orders",
                                   [](TSQLConnection* Conexao) {
                                       return TNumernfDao(Conexao).AvancaNumNF(QStringLiteral("01")).toInt();
                                   }}),
    [](const auto& Info) { return std::string(Info.param.nome); });

}  // namespace

}  // namespace teste_servidor_numeracao_servidor_test
