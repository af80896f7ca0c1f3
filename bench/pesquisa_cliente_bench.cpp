// The customer search over a large register: 200,000 customers in a fresh
// embedded database, then the search dialog's first page timed for each way
// of searching (best of five runs each), through the dialog itself, driven
// headless.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target pesquisa_cliente_bench
//   QT_QPA_PLATFORM=offscreen build-bench-release/bench/pesquisa_cliente_bench
#include "banco_novo_bench.h"

#include "core/funcoes/apresentador_mensagens.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/radio_group.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kClientes = 200000;
constexpr int kRodadas = 5;

// Messages of the dialog (none expected) are counted, never shown.
class MensagensBench : public IApresentadorMensagens {
public:
    // Goes to stderr to stay apart from the results, and answers false at once, so a message
    // cannot block a run that has nobody at the screen.
    bool Mostrar(TipoMensagem, const QString& Texto, const QString&) override
    {
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(Texto));
        return false;
    }
    void Focar(QWidget*) override {}
};

// Fills the register in one server-side block. The number in the name is MOD(I * 7919, 100003),
// which scatters the names instead of leaving them in code order: customer 13 becomes JOAO 002944.
// Every twentieth customer is inactive, and as multiples of 20 are also multiples of 10, those are
// all named MARIA: half of the MARIA rows.
void preencher(BancoNovoBench& Banco)
{
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE N VARCHAR(20); BEGIN "
        "WHILE (I < %1) DO BEGIN "
        "N = DECODE(MOD(I, 10), 0, 'MARIA', 1, 'JOSE', 2, 'ANA', 3, 'JOAO', 4, 'ANTONIO', 5, 'FRANCISCO', "
        "6, 'CARLOS', 7, 'PAULO', 8, 'PEDRO', 'LUCAS'); "
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, CGCCPF, FONE, PREFIXCELULAR, CELULAR, ATIVO, CODCIDADE) "
        "VALUES (LPAD(:I, 8, '0'), :N || ' ' || LPAD(MOD(:I * 7919, 100003), 6, '0'), 'LOJA ' || :N || ' ' || :I, "
        "LPAD(:I, 11, '0'), '(11) 3' || LPAD(:I, 7, '0'), '(11)', '9' || LPAD(:I, 8, '0'), "
        "IIF(MOD(:I, 20) = 0, 'N', 'S'), '00001'); "
        "I = I + 1; END END")
                       .arg(kClientes));
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. A platform
    // already set by the caller is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("pesquisa_cliente_bench.fdb"));
    MensagensBench mensagens;
    Registro<IApresentadorMensagens>::registrar(&mensagens);

    QElapsedTimer relogio;
    relogio.start();
    preencher(banco);
    std::printf("%d clientes gravados em %lld ms\n", kClientes, static_cast<long long>(relogio.elapsed()));
    // Registered before the dialog is created, and after the fill, which uses banco directly.
    Registro<TFrmBasico::TConexaoPrincipal>::registrar(&banco.cn);

    struct Caso {
        const char* rotulo;
        int modo;
        const char* texto;
    };
    // The texts are chosen to fit the generated data. The CPF/CNPJ is the whole number of customer
    // 123456, while 3012345 begins the phones of customers 123450 to 123459. The very short texts
    // test searches that match a large share of the rows.
    const Caso casos[] = {
        {"todos (campo vazio)", mpcNome, ""},
        {"nome 'MARIA 05'", mpcNome, "MARIA 05"},
        {"nome 'PE'", mpcNome, "PE"},
        {"nome fantasia 'LOJA ANA 1'", mpcNomeFantasia, "LOJA ANA 1"},
        {"CPF/CNPJ", mpcCnpjCpf, "00000123456"},
        {"telefone '3012345'", mpcTelefone, "3012345"},
        {"telefone '(11) 3001234'", mpcTelefone, "(11) 3001234"},
        {"celular '900012345'", mpcTelefone, "900012345"},
        {"telefone '11'", mpcTelefone, "11"},
        {"telefone '1'", mpcTelefone, "1"},
        {"telefone '3%45' (LIKE)", mpcTelefone, "3%45"},
    };
    auto* tela = new TFPesqCliente;
    tela->show();
    for (const auto& c : casos) {
        // -1 means no run yet, because 0 is a real result for a search that takes less than a
        // millisecond.
        qint64 melhor = -1;
        int linhas = 0;
        for (int r = 0; r < kRodadas; ++r) {
            // Clearing, choosing the mode and typing the text come before the clock is restarted,
            // so only the search itself is timed and each run starts from an emptied dialog.
            tela->Limpar();
            tela->rgPesquisarPor->SetItemIndex(c.modo);
            tela->edtPesquisa->setText(QString::fromLatin1(c.texto));
            relogio.restart();
            tela->Pesquisa();
            const qint64 ms = relogio.elapsed();
            melhor = melhor < 0 ? ms : std::min(melhor, ms);
            linhas = tela->Resultado()->RecordCount();
        }
        std::printf("%-30s primeira página: %3d linhas em %lld ms\n", c.rotulo, linhas, static_cast<long long>(melhor));
    }
    // The dialog goes first, while the connection and the message presenter are still registered.
    // Both entries are then cleared before the locals they point to are destroyed at the end of
    // main.
    delete tela;
    Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
    Registro<IApresentadorMensagens>::registrar(nullptr);
    return 0;
}
