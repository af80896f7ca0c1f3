// The customer register's satellites at the size of a large installation:
// 200,000 customers, 100,000 of them with a delivery place and one with 300,
// and 100,000 registration sheets. Times what the invoice entry's
// delivery-place dialog does when it opens for that customer (its lists and
// the customer's places through the registered controller; limit 200 ms),
// and the sheet screen's search by the beginning of the name, a narrow and a
// wide one, rows for the grid included (limit 300 ms). Prints the median and
// the slowest of several runs.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench --target satelites_clientes_bench
//   build-bench/bench/satelites_clientes_bench
#include "banco_novo_bench.h"
#include "medicao_bench.h"

#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/funcoes/excecao.h"
#include "invoicing/entrydialogs/invoicedata/define_local_entrega_bo.h"
#include "registers/customers/armazenamento_ficha_cadastral.h"
#include "registers/customers/estado_ficha_cadastral.h"
#include "registers/customers/local_entrega_controller.h"
#include "registers/customers/visao_ficha_cadastral.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int kClientesSatelites = 200000;
constexpr int kClientesComLocal = 100000;
// The label printed by main has this 300 written out, so change both together.
constexpr int kLocaisDoCliente = 300;
constexpr int kFichas = 100000;
constexpr int kExecucoesSatelites = 11;
constexpr double kLimiteLocaisMs = 200;
constexpr double kLimiteFichasMs = 300;
// In the eight-digit form LPAD gives the codes. Customer 777 is among the first 100,000 and so
// already has a 'DEPOSITO'; with the 300 'OBRA' rows it ends up with 301 places.
const QString kClienteDosLocais = QStringLiteral("00000777");

// Loops inside the engine with EXECUTE BLOCK, so each fill is one statement and not one per row.
// The state 'SP' and city '00001' written here are rows that main inserts first.
void gerarClientesSatelites(BancoNovoBench& Banco)
{
    // K scatters the names so that their order is not that of the codes: customer 1 is 'CLIENTE
    // 007919', customer 13 'CLIENTE 002944' (102947 - 100003). The remainders repeat after 100,003
    // customers, so 1 and 100004 share a name. The largest product, 200000 * 7919 = 1,583,800,000,
    // still fits a 32-bit integer.
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE K INTEGER; BEGIN WHILE (I <= %1) DO BEGIN "
        "K = MOD(I * 7919, 100003); "
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, ENDERECO, NUMERO, BAIRRO, CEP, ESTADO, CODCIDADE, ATIVO) "
        "VALUES (LPAD(:I, 8, '0'), 'CLIENTE ' || LPAD(:K, 6, '0'), LPAD(:I, 11, '0'), 'RUA ' || :I, '1', "
        "'CENTRO', '01001000', 'SP', '00001', 'S'); I = I + 1; END END")
                       .arg(kClientesSatelites));
    // One place for each of the first customers, then the many of one.
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "INSERT INTO LOCAL_ENTREGA (ID, CODCLIENTE, DESCRICAO, CEP, ENDERECO, NUMERO, BAIRRO, ESTADO, CODCIDADE) "
        "VALUES (GEN_ID(GEN_LOCAL_ENTREGA_ID, 1), LPAD(:I, 8, '0'), 'DEPOSITO', '01001000', 'RUA B ' || :I, '2', "
        "'CENTRO', 'SP', '00001'); I = I + 1; END END")
                       .arg(kClientesComLocal));
    // Numbered 'OBRA 001' to 'OBRA 300'. From 1000 on, LPAD would cut the number to three
    // characters and descriptions would repeat.
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "INSERT INTO LOCAL_ENTREGA (ID, CODCLIENTE, DESCRICAO, CEP, ENDERECO, NUMERO, BAIRRO, ESTADO, CODCIDADE) "
        "VALUES (GEN_ID(GEN_LOCAL_ENTREGA_ID, 1), '%2', 'OBRA ' || LPAD(:I, 3, '0'), '01001000', "
        "'AVENIDA ' || :I, :I, 'CENTRO', 'SP', '00001'); I = I + 1; END END")
                       .arg(kLocaisDoCliente)
                       .arg(kClienteDosLocais));
    // Firebird does not refresh an index's selectivity as rows are inserted, so it is computed
    // here, after both fills; otherwise the optimizer would plan from the figures the index had
    // before the load.
    Banco.executar(QStringLiteral("SET STATISTICS INDEX IDX_LOCAL_ENTREGA"));
}

void gerarFichasSatelites(BancoNovoBench& Banco)
{
    // Ten first names in turn, each with a number: "MARIA 012345".
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE K INTEGER; DECLARE R INTEGER; DECLARE N VARCHAR(20); "
        "BEGIN WHILE (I <= %1) DO BEGIN K = MOD(I * 7919, 100003); R = MOD(I, 10); "
        "N = DECODE(R, 0, 'MARIA', 1, 'JOSE', 2, 'ANA', 3, 'JOAO', 4, 'ANTONIO', 5, 'FRANCISCO', "
        "6, 'CARLOS', 7, 'PAULO', 8, 'PEDRO', 'LUCAS'); "
        "INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, NOMECLI, DATANASCIMENTOCLI, CGCCPFCLI, DOCUMENTOCLI, "
        "ORGAOEMISSORCLI, UFCLI, ESTADOCIVILCLI, NOMEMAECLI, ENDERECORESCLI, BAIRRORESCLI, CEPRESCLI, "
        "TIPORESIDENCIARESCLI, TELEFONECLI, RENDACLI) VALUES (LPAD(:I, 8, '0'), :I, :N || ' ' || LPAD(:K, 6, '0'), "
        "'1980-01-01', LPAD(:I, 11, '0'), '1', 'SSP', 'SP', 'S', 'MAE ' || :I, 'RUA ' || :I, 'CENTRO', "
        "'01001000', 'P', '1133334444', 1500); I = I + 1; END END")
                       .arg(kFichas));
    Banco.executar(QStringLiteral("SET STATISTICS INDEX FICHACADASTRAL_IDX1"));
}

// The sheet screen as its storage sees it: nothing shown.
class VisaoFichaSatelites : public IVisaoFichaCadastral {
public:
    QString Texto(const QString&) const override { return {}; }
    // Writes are dropped, so Texto stays empty even after a DefinirTexto; the search gets its
    // prefix as an argument and not from a field of the screen.
    void DefinirTexto(const QString&, const QString&) override {}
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
    void MostrarPagina(int, int) override {}
    int PaginaAtual() const override { return 0; }
    int PaginaInterna(const QString&) const override { return 0; }
    void DefinirMascara(const QString&, const QString&) override {}
    QString Mascara(const QString&) const override { return {}; }
    void SomenteLeitura(const QString&, bool) override {}
    bool EhSomenteLeitura(const QString&) const override { return false; }
    void DefinirItens(const QString&, const QStringList&) override {}
    int Indice(const QString&) const override { return -1; }
    void DefinirIndice(const QString&, int) override {}
    void DefinirCidades(const QString&, const QList<QPair<QString, QString>>&) override {}
    QString Status(int) const override { return {}; }
    void DefinirStatus(int, const QString&) override {}
    void DestacarStatus(bool) override {}
    // Rows handed to the grid are dropped, so no drawing enters the times; main counts them
    // through LinhasPesquisa.
    void DefinirGrade(const QList<QStringList>&) override {}
    int LinhaGrade() const override { return -1; }
    void DefinirLinhaGrade(int) override {}
    void FocarProximo(bool) override {}
    void AbrirLista(const QString&) override {}
    bool TeclaPressionada(int) const override { return false; }
    void Beep() override {}
    void Fechar() override {}
    void CursorEspera(bool) override {}
    QString NivelAcesso() const override { return QStringLiteral("3"); }
};

// Prints one measurement and returns 1 when its median is over the limit, else 0, for main to add
// up. A median equal to the limit passes, and the slowest run has no say.
int informarSatelites(const char* Nome, const Tempos& T, double Limite)
{
    std::printf("%s:\n  mediana %8.3f ms   pior %8.3f ms   (limite %.0f ms)   comandos %.0f\n", Nome, T.mediana,
                T.pior, Limite, T.comandos);
    return T.mediana > Limite ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("satelites_clientes_bench.fdb"));
    int falhas = 0;
    try {
        banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO) VALUES ('SP')"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', "
                                      "'SAO PAULO', 'SP')"));
        gerarClientesSatelites(banco);
        gerarFichasSatelites(banco);
        // The dialog reaches the customer's places through the registered controller, so this
        // comes before the first dialog is made.
        TLocalEntregaController::Registrar();
        TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
        {
            // RDB$DATABASE has a single row, so the three counts come back together; with these
            // constants they are 200000, 100300 and 100000. The block ends the query before timing
            // starts.
            TSQLQuery q(conexao);
            q.SQL() << QStringLiteral("SELECT (SELECT COUNT(*) FROM CLIENTE), (SELECT COUNT(*) FROM LOCAL_ENTREGA), "
                                      "(SELECT COUNT(*) FROM FICHACADASTRAL) FROM RDB$DATABASE");
            q.Open();
            std::printf("%d clientes, %d locais de entrega, %d fichas cadastrais\n", q.Fields(0).AsInteger(),
                        q.Fields(1).AsInteger(), q.Fields(2).AsInteger());
        }

        int listados = 0;
        falhas += informarSatelites("local de entrega: abertura do diálogo (300 locais do cliente)",
                                    medir(kExecucoesSatelites, [] {}, [&] {
                                        // The dialog is made anew in each run, so that its
                                        // construction is timed too and no list kept in the object
                                        // shortens the next run.
                                        TDefineLocalEntregaBO dialogo(conexao, kClienteDosLocais);
                                        dialogo.CarregaLocais();
                                        listados = dialogo.Locais().size();
                                    }),
                                    kLimiteLocaisMs);
        std::printf("  locais listados: %d\n", listados);

        VisaoFichaSatelites visao;
        TEstadoFichaCadastral estado;
        // The narrow prefix spans the numbers 012300 to 012399, the wide one 010000 to 019999: 100
        // against 10,000, of which only those that fell to a MARIA can match.
        for (const char* prefixo : {"MARIA 0123", "MARIA 01"}) {
            int achadas = 0;
            const QString rotulo =
                QStringLiteral("ficha cadastral: pesquisa pelo início do nome \"%1\"").arg(QLatin1String(prefixo));
            // The temporary from toUtf8 lives until the end of this whole statement, so the
            // pointer stays valid while informarSatelites prints it.
            falhas += informarSatelites(rotulo.toUtf8().constData(), medir(kExecucoesSatelites, [] {}, [&] {
                                            TArmazenamentoFichaCadastral fichas(visao, estado, conexao);
                                            fichas.Pesquisar(QLatin1String(prefixo));
                                            achadas = fichas.LinhasPesquisa().size();
                                        }),
                                        kLimiteFichasMs);
            std::printf("  fichas achadas: %d\n", achadas);
        }
    } catch (const std::exception& e) {
        std::printf("falhou: %s\n", MensagemDe(e).toLocal8Bit().constData());
        return 2;
    }
    // The number of measurements over their limit, 0 to 3. An error returns 2 as well, and its
    // 'falhou:' line tells the two apart.
    return falhas;
}
