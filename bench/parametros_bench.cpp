// The billing parameters screen at the size of a large installation: 1,000
// operation types (the lists of operations that write no cost and no sale
// price hold them all), 5,000 cash accounts and 50 branches, each with its
// own bank-slip settings, in a fresh embedded database. Times, on the real
// form (offscreen):
//   (a) the screen opened: built, every parameter loaded and every tab shown
//       once (limit 1 s);
//   (b) "&Ok": the checks and the save of every table in one transaction
//       (limit 1 s).
// Prints the median and the slowest of several runs of each and the
// statements of the last run.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target parametros_bench
//   build-bench/bench/parametros_bench
#include "banco_novo_bench.h"
#include "login_bench.h"
#include "medicao_bench.h"

#include "core/funcoes/apresentador_mensagens.h"
#include "core/funcoes/registro.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/settings/parametros_faturamento.h"
#include "registers/settings/screens/cd_pa_fa.h"

#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

namespace {

constexpr int kOperacoesBench = 1000;
constexpr int kContasBench = 5000;
constexpr int kFiliaisBench = 50;
constexpr int kRodadasBench = 7;
constexpr double kLimiteBenchMs = 1000;

// Questions are answered Yes; anything else shown is printed, so a check
// that stops the save shows up in the output.
class MensagensParametrosBench : public IApresentadorMensagens {
public:
    bool Mostrar(TipoMensagem Tipo, const QString& Texto, const QString&) override
    {
        if (Tipo != TipoMensagem::Pergunta && Tipo != TipoMensagem::PerguntaNao)
            std::fprintf(stderr, "mensagem: %s\n", qPrintable(Texto));
        return true;
    }
    void Focar(QWidget*) override {}
};

void preencherParametrosBench(BancoNovoBench& Banco)
{
    for (const char* t : {"PARAFAT", "PARACAD", "PARANF", "PARATLM", "PARAPDV"})
        Banco.executar(
            QStringLiteral("EXECUTE BLOCK AS BEGIN IF (NOT EXISTS(SELECT 1 FROM %1)) THEN INSERT INTO %1 DEFAULT "
                           "VALUES; END")
                .arg(QLatin1String(t)));
}

void preencherBench(BancoNovoBench& Banco)
{
    // Operation types: a third write no cost ("9"), a third are returns
    // ("A"), the rest sales; every tenth sale is a default sale operation.
    Banco.executar(QStringLiteral(
                       "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE T VARCHAR(1); BEGIN "
                       "WHILE (I <= %1) DO BEGIN "
                       "T = DECODE(MOD(I, 3), 0, '9', 1, 'A', '1'); "
                       "INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, ATIVO) VALUES "
                       "(LPAD(:I, 3, '0'), '5102', 'OPERACAO ' || LPAD(:I, 4, '0'), :T, 'S'); "
                       "I = I + 1; END END")
                       .arg(kOperacoesBench - 1));
    // The cash accounts: analytic credit ones with their synthetic parents.
    Banco.executar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                                  "WHILE (I <= %1) DO BEGIN "
                                  "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES "
                                  "(LPAD(:I, 7, '0'), 'CONTA ' || :I, IIF(MOD(:I, 5) = 0, 'D', 'C')); "
                                  "I = I + 1; END END")
                       .arg(kContasBench));
    Banco.executar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                                  "WHILE (I <= %1) DO BEGIN "
                                  "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO, REGIMETRIBUTARIO) "
                                  "VALUES (LPAD(:I, 2, '0'), 'FILIAL ' || :I, 'SP', 'R') MATCHING (CODEMPRESA); "
                                  "UPDATE OR INSERT INTO PARAFATEMP (CODEMPRESA, BANCOBOLETONF, CARTEIRABOLETONF, "
                                  "IMPBOLETOAPOSFATURAR, TIPOBOLETO) VALUES (LPAD(:I, 2, '0'), '001', '009', 1, 0) "
                                  "MATCHING (CODEMPRESA); "
                                  "I = I + 1; END END")
                       .arg(kFiliaisBench));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO 1') "
                                  "MATCHING (CODBANCO)"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('NF', 'NOTA') "
                                  "MATCHING (TIPODOCTO)"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('PD', 'PEDIDO') "
                                  "MATCHING (TIPODOCTO)"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO CARTEIR (CODCART, DESCRICAO) VALUES ('009', 'SIMPLES') "
                                  "MATCHING (CODCART)"));
    preencherParametrosBench(Banco);
    Banco.executar(QStringLiteral("UPDATE PARAFAT SET TIPODOCTONF = 'NF', TIPODOCTOPED = 'PD', CONTROLESERIE = 'N', "
                                  "TAMANHOSERIAL = 10, GRAVACUSTO = '003#006#009#', USAPARAMPORFILIAL = 1, "
                                  "FORMULAPC = 'MF_PRECONF', DECIMAISQTDEENT = 2, DECIMAISVLRENT = 2, "
                                  "DECIMAISPRECODIGNF = 2"));
    Banco.executar(QStringLiteral("UPDATE PARATLM SET DECIMAISQTDEDIGNF = 2"));
    Banco.executar(QStringLiteral("DELETE FROM PARAPESQ"));
    Banco.executar(QStringLiteral("INSERT INTO PARAPESQ (CHAVE1, CHAVE2, CHAVE3) VALUES ('Código Produto', "
                                  "'Referência', 'Referência Fabricante')"));
}

void imprimirBench(const char* Nome, const Tempos& T)
{
    std::printf("%-28s mediana %7.1f ms, pior %7.1f ms, %6.0f comandos (alvo %.0f ms)\n", Nome, T.mediana, T.pior,
                T.comandos, kLimiteBenchMs);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("parametros_bench.fdb"));
    LoginBench login;
    ValoresLogin().EstadoFilial = QStringLiteral("SP");
    MensagensParametrosBench mensagens;
    Registro<IApresentadorMensagens>::registrar(&mensagens);
    preencherBench(banco);

    QPointer<TFCdPaFa> tela;
    const auto fechar = [&] {
        delete tela.data();
        TParametrosBO::destruirInstancia();
    };
    const Tempos abrir = medir(
        kRodadasBench, fechar, [&] {
            tela = new TFCdPaFa;
            tela->resize(1000, 640);
            tela->show();
            auto* abas = tela->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
            // Each tab clicked, as the user opens them.
            for (int i = 0; abas && i < abas->count(); ++i) {
                if (abas->isTabVisible(i))
                    QTest::mouseClick(abas->tabBar(), Qt::LeftButton, {}, abas->tabBar()->tabRect(i).center());
                QApplication::processEvents();
            }
        });
    imprimirBench("abrir (todas as abas)", abrir);

    bool salvou = true;
    const Tempos ok = medir(kRodadasBench, [] {}, [&] { salvou = tela->Motor().BtOkClick() && salvou; });
    imprimirBench("\"&Ok\"", ok);
    fechar();
    Registro<IApresentadorMensagens>::registrar(nullptr);
    if (!salvou)
        std::printf("o \"&Ok\" não gravou\n");
    return salvou && abrir.pior <= kLimiteBenchMs && ok.pior <= kLimiteBenchMs ? 0 : 1;
}
