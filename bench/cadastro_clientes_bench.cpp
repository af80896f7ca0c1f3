// The customer register's search list and browsing over a large register:
// 200,000 customers (one in fifty with a code beginning with "F") in a fresh
// embedded database, then the best of five times of the list's first page
// for each kind of search, and the mean and worst of a hundred steps of
// "&Próximo" and "A&nterior" by name and by code.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target cadastro_clientes_bench
//   build-bench-release/bench/cadastro_clientes_bench
#include "banco_novo_bench.h"

#include "core/db/sql_direto.h"
#include "core/funcoes/apresentador_mensagens.h"
#include "core/funcoes/registro.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "registers/customers/pesquisa_clientes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kClientes = 200000;
constexpr int kRodadas = 5;
constexpr int kPassos = 100;

// Messages of the engine (none expected but the not-found ones) are
// printed, never shown.
class MensagensBench : public IApresentadorMensagens {
public:
    bool Mostrar(TipoMensagem, const QString& Texto, const QString&) override
    {
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(Texto));
        return false;
    }
    void Focar(QWidget*) override {}
};

void preencher(BancoNovoBench& Banco)
{
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE N VARCHAR(20); BEGIN "
        "WHILE (I < %1) DO BEGIN "
        "N = DECODE(MOD(I, 10), 0, 'MARIA', 1, 'JOSE', 2, 'ANA', 3, 'JOAO', 4, 'ANTONIO', 5, 'FRANCISCO', "
        "6, 'CARLOS', 7, 'PAULO', 8, 'PEDRO', 'LUCAS'); "
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, CGCCPF, FONE, PREFIXCELULAR, CELULAR, EMAIL, ATIVO, "
        "CODCIDADE) "
        "VALUES (IIF(MOD(:I, 50) = 0, 'F' || LPAD(:I, 7, '0'), LPAD(:I, 8, '0')), "
        ":N || ' ' || LPAD(MOD(:I * 7919, 100003), 6, '0'), 'LOJA ' || :N || ' ' || :I, "
        "LPAD(:I, 11, '0'), '(11) 3' || LPAD(:I, 7, '0'), '(11)', '9' || LPAD(:I, 8, '0'), "
        "'cliente' || :I || '@exemplo.com.br', IIF(MOD(:I, 20) = 0, 'N', 'S'), '00001'); "
        "I = I + 1; END END")
                       .arg(kClientes));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("cadastro_clientes_bench.fdb"));
    MensagensBench mensagens;
    Registro<IApresentadorMensagens>::registrar(&mensagens);

    QElapsedTimer relogio;
    relogio.start();
    preencher(banco);
    std::printf("%d clientes gravados em %lld ms\n", kClientes, static_cast<long long>(relogio.elapsed()));

    TPesquisaClientes pesquisa(&banco.cn);
    pesquisa.BtPesqClick();
    bool dentro = true;
    struct Caso {
        const char* rotulo;
        TTipoFiltroCliente tipo;
        const char* texto;
        double alvo;  // ms; 0: no target
    };
    const Caso casos[] = {
        {"Iniciado por 'MARIA 05'", TTipoFiltroCliente::IniciadoPor, "MARIA 05", 100},
        {"Iniciado por 'PE'", TTipoFiltroCliente::IniciadoPor, "PE", 100},
        {"Iniciado por (vazio)", TTipoFiltroCliente::IniciadoPor, "", 100},
        {"Contendo 'ARIA'", TTipoFiltroCliente::Contendo, "ARIA", 1000},
        {"Contendo '12345' (raro)", TTipoFiltroCliente::Contendo, "12345", 1000},
        {"Contendo 'XYZ' (nenhum)", TTipoFiltroCliente::Contendo, "XYZ", 1000},
        {"E-Mail", TTipoFiltroCliente::Email, "cliente123456@exemplo.com.br", 0},
        {"Nome Fantasia 'LOJA ANA 1'", TTipoFiltroCliente::NomeFantasia, "LOJA ANA 1", 0},
        {"CNPJ/CPF", TTipoFiltroCliente::CnpjCpf, "00000123456", 0},
        {"Telefone/Cel '3012345'", TTipoFiltroCliente::TelefoneCelular, "3012345", 1000},
        {"Telefone/Cel '(11) 3001234'", TTipoFiltroCliente::TelefoneCelular, "(11) 3001234", 1000},
        {"Telefone/Cel '900012345'", TTipoFiltroCliente::TelefoneCelular, "900012345", 1000},
        {"Telefone/Cel '11'", TTipoFiltroCliente::TelefoneCelular, "11", 1000},
        {"Telefone/Cel '1'", TTipoFiltroCliente::TelefoneCelular, "1", 1000},
    };
    for (const auto& c : casos) {
        double melhor = 1e18;
        int linhas = 0;
        for (int r = 0; r < kRodadas; ++r) {
            QElapsedTimer t;
            t.start();
            pesquisa.BtLocalizarClick(static_cast<int>(c.tipo), QString::fromLatin1(c.texto));
            melhor = std::min(melhor, t.nsecsElapsed() / 1e6);
            linhas = pesquisa.QConsClie().Active() ? pesquisa.QConsClie().RecordCount() : 0;
        }
        const bool ok = c.alvo <= 0 || melhor < c.alvo;
        dentro = dentro && ok;
        std::printf("%-32s primeira página: %3d linhas em %7.1f ms%s%s\n", c.rotulo, linhas, melhor,
                    c.alvo > 0 ? qPrintable(QStringLiteral(" (alvo < %1 ms)").arg(c.alvo)) : "",
                    ok ? "" : "  ACIMA DO ALVO");
    }

    // Browsing from a customer in the middle of the names, step after step.
    const QVariantHash meio = db::PrimeiraLinha(
        &banco.cn,
        QStringLiteral("SELECT FIRST 1 CODCLIENTE, NOME FROM CLIENTE WHERE NOME >= 'JOSE 05' ORDER BY NOME"));
    struct Passeio {
        const char* rotulo;
        bool porNome;
        bool proximo;
        double alvo;
    };
    const Passeio passeios[] = {
        {"Próximo por nome", true, true, 20},
        {"Anterior por nome", true, false, 0},
        {"Próximo por código", false, true, 0},
        {"Anterior por código", false, false, 0},
    };
    for (const auto& p : passeios) {
        QString codigo = meio.value(QStringLiteral("CODCLIENTE")).toString();
        QString nome = meio.value(QStringLiteral("NOME")).toString();
        double total = 0, pior = 0;
        for (int i = 0; i < kPassos; ++i) {
            QElapsedTimer t;
            t.start();
            const QString opcao = QStringLiteral("C");
            codigo = p.proximo ? pesquisa.BtProximoClick(opcao, p.porNome, codigo, nome)
                               : pesquisa.BtAnteriorClick(opcao, p.porNome, codigo, nome);
            const double ms = t.nsecsElapsed() / 1e6;
            total += ms;
            pior = std::max(pior, ms);
            nome = db::PrimeiroValor(&banco.cn, QStringLiteral("SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :C"),
                                     {{QStringLiteral("C"), codigo}})
                       .toString();
        }
        const bool ok = p.alvo <= 0 || pior < p.alvo;
        dentro = dentro && ok;
        std::printf("%-32s %d passos: média %.2f ms, pior %.2f ms%s%s\n", p.rotulo, kPassos, total / kPassos, pior,
                    p.alvo > 0 ? qPrintable(QStringLiteral(" (alvo < %1 ms)").arg(p.alvo)) : "",
                    ok ? "" : "  ACIMA DO ALVO");
    }
    Registro<IApresentadorMensagens>::registrar(nullptr);
    return dentro ? 0 : 1;
}
