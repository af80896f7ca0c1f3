// The supplier register's "Histórico" page of a large supplier: 5,000
// purchase orders (three items each) and 5,000 entry invoices of one
// supplier among 45,000 orders and invoices of others, with 2,000 payables
// and their movements, in a fresh embedded database; then the best and
// worst of five loads of the page (the queries, the summaries and the real
// page's grids), against one second.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target fornecedores_historico_bench
//   QT_QPA_PLATFORM=offscreen build-bench-release/bench/fornecedores_historico_bench
#include "banco_novo_bench.h"

#include "core/funcoes/apresentador_mensagens.h"
#include "core/funcoes/registro.h"
#include "registers/partners/controles_cad_forne.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/historico_fornecedor.h"
#include "registers/partners/screens/aba_historico_fornecedor.h"
#include "registers/partners/visao_cad_forne.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <algorithm>
#include <cstdio>

namespace {

// The supplier gets one document in every (kDocumentos + kOutros) / kDocumentos, an integer
// division: 50,000 / 5,000 = 10. Keep kOutros a multiple of kDocumentos, or the supplier's share
// drifts from 5,000; with 47,000 others the step would still be 10 and the share 5,200.
constexpr int kDocumentos = 5000;
constexpr int kOutros = 45000;
constexpr int kRodadas = 5;

// Stands in for the message dialogs, so that a message goes to stderr and cannot stop an
// unattended run. Mostrar answers false to whatever is asked.
class MensagensBench : public IApresentadorMensagens {
public:
    bool Mostrar(TipoMensagem, const QString& Texto, const QString&) override
    {
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(Texto));
        return false;
    }
    void Focar(QWidget*) override {}
};

// The register's screen as the page's engine reads it: the code field.
class CadastroBench : public IVisaoCadForne {
public:
    // A field that was never set reads as an empty string, because QHash::value returns a default
    // for an unknown key. Only CodFornec is filled in main.
    QString Texto(const QString& C) const override { return textos.value(C); }
    void DefinirTexto(const QString& C, const QString& V) override { textos[C] = V; }
    QStringList Itens(const QString&) const override { return {}; }
    bool Habilitado(const QString&) const override { return true; }
    void Habilitar(const QString&, bool) override {}
    bool Visivel(const QString&) const override { return true; }
    void Mostrar(const QString&, bool) override {}
    void Focar(const QString&) override {}
    QString Focado() const override { return {}; }
    void DefinirCor(const QString&, const QColor&) override {}
    void DefinirDica(const QString&, const QString&) override {}
    void Clicar(const QString&) override {}
    void MostrarAba(const QString& Aba) override { aba = Aba; }
    QString AbaAtual() const override { return aba; }
    QString Status(int) const override { return {}; }
    void DefinirStatus(int, const QString&) override {}
    void DefinirItens(const QString&, const QStringList&) override {}
    int Indice(const QString&) const override { return -1; }
    void DefinirIndice(const QString&, int) override {}
    void DefinirMascara(const QString&, const QString&) override {}

    QHash<QString, QString> textos;
    // AbaAtual returns this, so from the start the screen reports the history tab as the one in
    // front, without a call to MostrarAba.
    QString aba = QStringLiteral("Histórico");
};

// Fills the tables with blocks that loop inside the server, so 50,000 orders with their items and
// invoices cost one statement from the client. J counts 0 to 9 and picks the supplier at 0; K
// counts 0 to 996 and names the others. Row 0 goes to '000001', row 1 (K = 1) to '000003'. K + 2
// starts at 2, so another supplier never takes the code '000001'. Dates advance a day per row and
// return to 2020-01-01 after 2024-01-01.
void preencher(BancoNovoBench& Banco)
{
    // One order and one invoice in ten are the supplier's: its 5,000 are
    // spread among the others'.
    const int total = kDocumentos + kOutros;
    // Counters stand in for MOD, whose dialect-1 arithmetic is not integer.
    Banco.executar(QStringLiteral(
                       "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER = 0; DECLARE K INTEGER = 0; "
                       "DECLARE N VARCHAR(12); DECLARE F VARCHAR(6); DECLARE D DATE; BEGIN "
                       "D = CAST('2020-01-01' AS DATE); "
                       "WHILE (I < %1) DO BEGIN N = LPAD(I, 8, '0'); "
                       "IF (J = 0) THEN F = '000001'; ELSE F = LPAD(K + 2, 6, '0'); "
                       "INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, DT_EMISSAO, VLRFRETE, CODPRAZO) VALUES "
                       "(:N, :F, :D, 5, '001'); "
                       "INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, QUANTIDADE, PRECOUNIT, DESCONTO) "
                       "VALUES (:N, '01', '000001', 2, :K, 0); "
                       "INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, QUANTIDADE, PRECOUNIT, DESCONTO) "
                       "VALUES (:N, '01', '000002', 1, 10, 1); "
                       "INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, QUANTIDADE, PRECOUNIT, DESCONTO) "
                       "VALUES (:N, '01', '000003', 5, 3, 0); "
                       "INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, NUMERONFORIGINAL, DT_EMISSAO, "
                       "TOTALNF, CODOPER, CODPRAZO) VALUES ('01', :N, :F, :N, :D, :K + 1, '101', '001'); "
                       "I = I + 1; J = J + 1; IF (J = %2) THEN J = 0; K = K + 1; IF (K = 997) THEN K = 0; "
                       "D = D + 1; IF (D > CAST('2024-01-01' AS DATE)) THEN D = CAST('2020-01-01' AS DATE); "
                       "END END")
                       .arg(total)
                       .arg(total / kDocumentos));
    // S runs from 1 to 7 and T from 0 to 9. As 7 and 10 share no factor, every pair of situation
    // and movement type turns up within the first 70 payables. Each payable has one movement with
    // the same code and date, and the dates go forward a day per row, from 2024-01-01 to
    // 2029-06-22.
    Banco.executar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE S INTEGER = 1; "
                                  "DECLARE T INTEGER = 0; DECLARE C VARCHAR(15); DECLARE D DATE; BEGIN "
                                  "D = CAST('2024-01-01' AS DATE); "
                                  "WHILE (I < 2000) DO BEGIN C = I; "
                                  "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, VALORDOCTO, "
                                  "VALORDESC, VALORPAGO, DT_VENCIMENTO, SITUACAO) VALUES ('01', 'DP', :C, '000001', "
                                  "100, 0, 0, :D, :S); "
                                  "INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV, "
                                  "DT_MOVIMENTO, VALORMOV) VALUES ('01', 'DP', :C, '000001', '1', :T, :D, 100); "
                                  "I = I + 1; S = S + 1; IF (S = 8) THEN S = 1; T = T + 1; IF (T = 10) THEN T = 0; "
                                  "D = D + 1; END END"));
    // Every invoice above carries operation '101'; this row gives that code a description.
    Banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('101', 'COMPRA')"));
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the application object is built, so this has to come first. A
    // platform chosen by the caller is kept; otherwise the run needs no display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("fornecedores_historico_bench.fdb"));
    MensagensBench mensagens;
    Registro<IApresentadorMensagens>::registrar(&mensagens);

    QElapsedTimer relogio;
    relogio.start();
    preencher(banco);
    std::printf("%d ordens e %d notas gravadas em %lld ms\n", kDocumentos + kOutros, kDocumentos + kOutros,
                static_cast<long long>(relogio.elapsed()));

    TEstadoCadForne estado;
    estado.Opcao = QStringLiteral("C");
    CadastroBench cadastro;
    // Must be the code that preencher gives to one document in ten; another code would time a much
    // smaller history.
    cadastro.textos[QStringLiteral("CodFornec")] = QStringLiteral("000001");
    TAbaHistoricoFornecedor aba;
    // Engine and page need each other: the engine is built over the page, and Ligar then hands the
    // engine to the page. The page is declared first for that reason.
    THistoricoFornecedor historico(&banco.cn, estado, cadastro, aba);
    aba.Ligar(&historico);
    // The page is sized, shown and its events are handled before the clock starts, so the first
    // layout and paint don't weigh on the first round.
    aba.resize(1300, 600);
    aba.show();
    QApplication::processEvents();

    // A negative value means that no round has been timed yet; the first round then sets the best
    // time whatever it is.
    qint64 melhor = -1;
    qint64 pior = 0;
    for (int r = 0; r < kRodadas; ++r) {
        relogio.restart();
        historico.PanFornecChange();
        // Handled inside the timed stretch, so that painting and other work queued by the load
        // counts as part of it.
        QApplication::processEvents();
        const qint64 ms = relogio.elapsed();
        melhor = melhor < 0 ? ms : std::min(melhor, ms);
        pior = std::max(pior, ms);
    }
    // The row counts show that the grids were really filled. They are for the reader and don't
    // affect the exit code.
    std::printf("aba Histórico: %d OCs, %d NFs, %d docs. em aberto, %d movimentos\n", aba.Linhas(QStringLiteral("GridOCs")),
                aba.Linhas(QStringLiteral("GridNFs")), aba.Linhas(QStringLiteral("GridDocuPags")),
                aba.Linhas(QStringLiteral("GridMoviPags")));
    std::printf("carga da aba: melhor %lld ms, pior %lld ms (alvo 1000 ms)\n", static_cast<long long>(melhor),
                static_cast<long long>(pior));
    // The slowest round decides: four loads of 400 ms and one of 1001 ms give exit code 1, while
    // exactly 1000 ms still passes.
    return pior <= 1000 ? 0 : 1;
}
